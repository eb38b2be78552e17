// Operators: sums and products at the edges of the integer view and the precision, the twelve
// comparisons, the logical operators with their fatal reports, and strcmpg.
#include "values/values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/process.h"

namespace {

// An operand as the test tables write it: a text, an integer or a floating value.
struct Operand {
    // Decides which of the next three members counts; the factories below set the other two to
    // null or zero, so test the kind before reading a value.
    char kind;  // 't', 'n' or 'f'
    const char *text;
    int64_t number;
    long double floating;
};
// Keeps the pointer and copies nothing, so the characters must outlive the operand; the tables
// pass string literals, which last for the whole run.
Operand text(const char *t) { return {'t', t, 0, 0}; }
Operand integer(int64_t n) { return {'n', nullptr, n, 0}; }
Operand floating(long double f) { return {'f', nullptr, 0, f}; }

std::string describe(const Operand &operand) {
    switch (operand.kind) {
        case 't': return std::string("text \"") + operand.text + "\"";
        case 'n': return "integer " + std::to_string(operand.number);
        default: return "floating " + std::to_string(static_cast<double>(operand.floating));
    }
}

// A record made from an operand; it releases its text at the end of the test.
struct Record {
    // The braces give the entry its initial values before any setter runs; a record that gets no
    // text then has a null pointer, on which free does nothing.
    SYMBOL_ENTRY entry{};
    explicit Record(const Operand &operand) {
        if (operand.kind == 't') setString(&entry, operand.text);
        if (operand.kind == 'n') setNumber(&entry, operand.number);
        if (operand.kind == 'f') setFloating(&entry, operand.floating);
    }
    Record() = default;
    // The text goes to free, so whatever stands in v.string must come from the malloc family. The
    // symbol name is not released, which lets a test point it at a literal.
    ~Record() { std::free(entry.v.string); }
    // A copy would hold the same text pointer and both destructors would free it, so tests pass
    // the address of the entry instead.
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;
};

using Binary = SYMBOL_ENTRY *(*)(SYMBOL_ENTRY *, SYMBOL_ENTRY *, SYMBOL_ENTRY *);

class OperatorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because the global goes on pointing at the array after SetUp has returned, while
        // the test body runs.
        static char name[] = "prog.rex";
        sourceFileName = name;
        sourceLineNumber = 4;
    }
};

// The result record keeps its name, text and hash, and holds exactly one numeric view.
void expectIntegerResult(const SYMBOL_ENTRY &result, int64_t number) {
    EXPECT_EQ(result.scopeLevel, -1);
    EXPECT_TRUE(result.v.number_ok);
    EXPECT_FALSE(result.v.floating_ok);
    // The flag says nothing about the pointer: a result that held a text before may still own that
    // buffer, with string_ok cleared so that the stale text is not used.
    EXPECT_FALSE(result.v.string_ok);
    EXPECT_FALSE(result.v.hash_ok);
    EXPECT_EQ(result.v.number, number);
}

// A result that is no whole number within the precision holds the decimal view, and its printed
// text only when that text's form depends on the settings; the floating view is made when the
// number is asked for.
void expectDecimalResult(SYMBOL_ENTRY &result, const char *printed, long double floating) {
    // The flags are checked first because getNumber, further down, adds the floating view to the
    // record. That is also why the result comes in as a non-const reference.
    EXPECT_EQ(result.scopeLevel, -1);
    EXPECT_FALSE(result.v.number_ok);
    EXPECT_FALSE(result.v.floating_ok);
    EXPECT_TRUE(result.v.decimal_ok);
    // Hence the negation: a coefficient and exponent that REXXC_SettledDecimal accepts must come
    // without a stored text, any other pair with one.
    EXPECT_EQ(result.v.string_ok, !REXXC_SettledDecimal({result.v.coefficient, result.v.exponent}));
    EXPECT_FALSE(result.v.hash_ok);
    EXPECT_STREQ(getString(&result), printed);
    int64_t whole = 0;
    long double number = 0;
    EXPECT_EQ(getNumber(&result, &whole, &number), REXXC_TYPE_FLOATING);
    EXPECT_TRUE(result.v.floating_ok);
    // Compared without a tolerance: the table writes the value with its digits already rounded,
    // such as 1000014130.0L for 31623 * 31623 = 1000014129.
    EXPECT_EQ(number, floating);
}

// ---- Arithmetic ----

TEST_F(OperatorsTest, SumsAndProducts) {
    // At nine digits 999999998 + 1 is still a whole number, while 999999999 + 1 needs ten and
    // turns decimal. 31623 * 31623 = 1000014129 is rounded in its last digit and prints
    // 1.00001413E+9. The rows around 32767 and -32768 cross the edge of 16 bits and stay integers.
    // The % operator cuts towards zero, so -7 % 2 is -3 and the remainder is -1, with the sign of
    // the left operand.
    const struct {
        Binary operation;
        const char *name;
        Operand left, right;
        const char *printed;  // null: the integer result
        long double result;
    } cases[] = {
        {REXXC_Add, "+", integer(100), integer(200), nullptr, 300},
        {REXXC_Add, "+", integer(32767), integer(1), nullptr, 32768},
        {REXXC_Add, "+", integer(-32768), integer(-1), nullptr, -32769},
        {REXXC_Subtract, "-", text("32768"), integer(1), nullptr, 32767},
        {REXXC_Add, "+", text("999999998"), integer(1), nullptr, 999999999},
        {REXXC_Add, "+", text("999999999"), integer(1), "1.00000000E+9", 1e9L} /* beyond the precision */,
        {REXXC_Subtract, "-", text("-999999999"), integer(1), "-1.00000000E+9", -1e9L},
        {REXXC_Subtract, "-", text("-999999999"), text("-999999999"), nullptr, 0},
        {REXXC_Add, "+", text("1000000000"), integer(-1), "1.00000000E+9", 1e9L} /* an operand beyond it: the sum keeps the digits counted from its first digit, as regina has it */,
        {REXXC_Add, "+", integer(-32768), integer(32767), nullptr, -1},
        {REXXC_Add, "+", floating(1.5L), integer(1), "2.5", 2.5L},
        {REXXC_Add, "+", text("3"), text(" 4 "), nullptr, 7},
        {REXXC_Add, "+", text("1e3"), text("1"), nullptr, 1001},
        {REXXC_Add, "+", text("1.50"), text("1"), "2.50", 2.5L} /* the scale of 1.50 stays */,
        {REXXC_Add, "+", text("-10"), text("+5"), nullptr, -5} /* signed texts are numbers */,
        {REXXC_Add, "+", floating(2.0L), integer(1), nullptr, 3} /* a floating view has no scale */,
        {REXXC_Add, "+", text("999999"), integer(2), nullptr, 1000001},
        {REXXC_Multiply, "*", integer(181), integer(181), nullptr, 32761},
        {REXXC_Multiply, "*", integer(182), integer(182), nullptr, 33124},
        {REXXC_Multiply, "*", integer(-31623), integer(31622), nullptr, -999982506},
        {REXXC_Multiply, "*", integer(31623), integer(31623), "1.00001413E+9", 1000014130.0L},
        {REXXC_Multiply, "*", text("999999999"), text("-999999999"), "-9.99999998E+17", -999999998000000000.0L},
        {REXXC_Multiply, "*", integer(-256), integer(128), nullptr, -32768},
        {REXXC_Multiply, "*", text("1.5"), integer(2), "3.0", 3.0L},
        {REXXC_Multiply, "*", text("12345678"), integer(1000), "1.23456780E+10", 12345678000.0L},
        {REXXC_Multiply, "*", text("0.5"), floating(0.5L), "0.25", 0.25L},
        {REXXC_Divide, "/", integer(7), integer(2), "3.5", 3.5L},
        {REXXC_Divide, "/", integer(6), integer(2), nullptr, 3},
        {REXXC_Divide, "/", text("1000000"), integer(1000), nullptr, 1000},
        {REXXC_Divide, "/", text("-1000000"), integer(1000), nullptr, -1000},
        {REXXC_Divide, "/", text("1000001"), integer(1000), "1000.001", 1000.001L},
        {REXXC_Divide, "/", text("999999999"), integer(2), nullptr, 500000000} /* 499999999.5 rounded */,
        {REXXC_IntegerDivide, "%", text("999999999"), integer(-2), nullptr, -499999999},
        {REXXC_Remainder, "//", text("-999999999"), integer(2), nullptr, -1},
        {REXXC_Divide, "/", integer(1), text("10000000000"), "1E-10", 1e-10L},
        {REXXC_IntegerDivide, "%", integer(-7), integer(2), nullptr, -3},
        {REXXC_Remainder, "//", integer(-7), integer(2), nullptr, -1},
        {REXXC_Remainder, "//", text("5.5"), integer(2), "1.5", 1.5L},
        {REXXC_Power, "**", integer(2), integer(-2), "0.25", 0.25L},
        {REXXC_Power, "**", integer(2), integer(40), "1.09951163E+12", 1099511630000.0L},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.left) + " " + c.name + " " + describe(c.right));
        // New records for each row, since an operator may add views to its operands and a reused
        // result would bring its old flags along.
        Record left(c.left), right(c.right), result;
        EXPECT_EQ(c.operation(&left.entry, &right.entry, &result.entry), &result.entry);
        if (c.printed == nullptr)
            expectIntegerResult(result.entry, static_cast<int64_t>(c.result));
        else
            expectDecimalResult(result.entry, c.printed, c.result);
    }
}

// At 18 digits whole numbers reach 10^18: their sums stay in 64 bits, their products may not.
TEST_F(OperatorsTest, WholeNumbersAtEighteenDigits) {
    // 4294967296 times its negative is -2^64, which would wrap to 0 in 64 bits, so the product has
    // to be made wider. 3037000499 squared is 9223372030926249001: it still fits a signed 64-bit
    // integer but has nineteen digits, so it is rounded to eighteen. The rows with 7 need
    // 17636684144620811 and remainder 1 exact to the last digit, which a double could not hold.
    const struct {
        Binary operation;
        const char *name;
        const char *left, *right;
        const char *printed;
    } cases[] = {
        {REXXC_Multiply, "*", "999999999999999999", "999999999999999999", "9.99999999999999998E+35"},
        {REXXC_Multiply, "*", "4294967296", "-4294967296", "-1.84467440737095516E+19"},
        {REXXC_Multiply, "*", "3037000499", "3037000499", "9.22337203092624900E+18"},
        {REXXC_Multiply, "*", "999999999", "999999999", "999999998000000001"},
        {REXXC_Add, "+", "999999999999999999", "1", "1.00000000000000000E+18"},
        {REXXC_Subtract, "-", "-999999999999999999", "999999999999999999", "-2.00000000000000000E+18"},
        {REXXC_Add, "+", "999999999999999998", "1", "999999999999999999"},
        {REXXC_IntegerDivide, "%", "123456789012345678", "7", "17636684144620811"},
        {REXXC_Remainder, "//", "123456789012345678", "7", "1"},
        {REXXC_Divide, "/", "-123456789012345678", "2", "-61728394506172839"},
        {REXXC_Divide, "/", "123456789012345677", "2", "61728394506172838.5"},
    };
    ASSERT_TRUE(REXXC_SetDigits(18));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.name + " " + c.right);
        Record left(text(c.left)), right(text(c.right)), result;
        c.operation(&left.entry, &right.entry, &result.entry);
        EXPECT_STREQ(getString(&result.entry), c.printed);
        // A point or an exponent marks a decimal result, plain digits an integer view:
        // 61728394506172838.5 expects false here and 999999998000000001 true.
        EXPECT_EQ(result.entry.v.number_ok, std::string(c.printed).find_first_of(".E") == std::string::npos);
    }
    // Puts the shared precision back, or later tests would round at eighteen digits. The EXPECTs
    // in the loop carry on after a failure, so this line is still reached.
    REXXC_SetDigits(REXXC_DEFAULT_DIGITS);
}

// An integer view made at a larger precision is rounded where arithmetic reads it at a smaller
// one, exactly as the text it stands for.
TEST_F(OperatorsTest, IntegerViewsBeyondALoweredPrecision) {
    // 123454 + 1 shows when the rounding happens: the sum 123455 has six digits and its last 5
    // rounds up to 1.2346E+5, whereas cutting the operand to five digits first would give 123450 +
    // 1 and print 1.2345E+5. 12345 * 3 = 37035 fits and stays plain.
    const struct {
        int64_t number;
        Binary operation;
        const char *name;
        int64_t other;
        const char *printed;
    } cases[] = {
        {123456, REXXC_Add, "+", 0, "1.2346E+5"},      {123454, REXXC_Add, "+", 1, "1.2346E+5"},
        {99999, REXXC_Add, "+", 1, "1.0000E+5"},       {12345, REXXC_Multiply, "*", 3, "37035"},
        {-123456, REXXC_Subtract, "-", 0, "-1.2346E+5"}, {-99999, REXXC_Subtract, "-", 1, "-1.0000E+5"},
    };
    // Tried while the default precision is in force, so that the next line can show that a refused
    // value leaves the setting alone.
    EXPECT_FALSE(REXXC_SetDigits(0)) << "a precision has at least one digit";
    EXPECT_EQ(REXXC_Digits, REXXC_DEFAULT_DIGITS);
    ASSERT_TRUE(REXXC_SetDigits(5));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.name + " " + std::to_string(c.other));
        Record left(integer(c.number)), right(integer(c.other)), result;
        c.operation(&left.entry, &right.entry, &result.entry);
        EXPECT_STREQ(getString(&result.entry), c.printed);
    }
    REXXC_SetDigits(REXXC_DEFAULT_DIGITS);
}

// A zero divisor ends the process, so each call is made in a child and judged by its exit status
// and its two streams. The message puts the operands around the operator's symbol, which tells /
// from % and //.
TEST_F(OperatorsTest, DivisionByZeroEndsTheRun) {
    const struct {
        Binary operation;
        Operand left;
        const char *message;
    } cases[] = {
        {REXXC_Divide, integer(7), "(Division by zero in 7 / 0)"},
        {REXXC_IntegerDivide, text("1.5"), "(Division by zero in 1.5 % 0)"},
        {REXXC_Remainder, integer(-3), "(Division by zero in -3 // 0)"},
    };
    for (const auto &c : cases) {
        ProcessResult run = runInChild([&] {
            Record left(c.left), zero(integer(0)), result;
            c.operation(&left.entry, &zero.entry, &result.entry);
        });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("\nMath error in file prog.rex line 4\n") + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(OperatorsTest, ResultKeepsItsNameTextAndHash) {
    Record left(integer(1)), right(integer(2)), result(text("old"));
    result.entry.symbolName = "R";
    result.entry.v.hash = 7;
    result.entry.v.hash_ok = 1;
    // Kept to compare addresses, not characters: an equal pointer means that the buffer was not
    // replaced, and the record's destructor still has it to release.
    char *oldText = result.entry.v.string;
    REXXC_Add(&left.entry, &right.entry, &result.entry);
    expectIntegerResult(result.entry, 3);
    EXPECT_STREQ(result.entry.symbolName, "R");
    EXPECT_EQ(result.entry.v.string, oldText);
    EXPECT_EQ(result.entry.v.hash, 7);
}

// Puts the word on each side in turn, with a sum and then a product, and expects one and the same
// report: it names the operand, not the operation.
TEST_F(OperatorsTest, AddingATextThatIsNotANumberEndsTheRun) {
    for (bool textOnTheLeft : {true, false}) {
        ProcessResult run = runInChild([&] {
            Record word(text("abc")), one(integer(1)), result;
            if (textOnTheLeft)
                REXXC_Add(&word.entry, &one.entry, &result.entry);
            else
                REXXC_Multiply(&one.entry, &word.entry, &result.entry);
        });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "\nMath error in file prog.rex line 4\n(abc is not a number)\n");
        EXPECT_EQ(run.out, "");
    }
}

// ---- Comparisons ----

struct Comparison {
    Binary operation;
    const char *name;
    bool strict;                // compares the texts exactly
    bool less, equal, greater;  // whether the operator holds for each ordering
};

// A negated operator is the complement of its plain one: > holds for greater alone, so \> holds
// for less and equal. A strict operator has the same three answers as its plain partner; the two
// differ in the ordering they are given.
const Comparison comparisons[] = {
    {REXXC_Equal, "=", false, false, true, false},        {REXXC_StrictEqual, "==", true, false, true, false},
    {REXXC_NotEqual, "\\=", false, true, false, true},    {REXXC_StrictNotEqual, "\\==", true, true, false, true},
    {REXXC_Greater, ">", false, false, false, true},      {REXXC_StrictGreater, ">>", true, false, false, true},
    {REXXC_NotGreater, "\\>", false, true, true, false},  {REXXC_StrictNotGreater, "\\>>", true, true, true, false},
    {REXXC_Less, "<", false, true, false, false},         {REXXC_StrictLess, "<<", true, true, false, false},
    {REXXC_NotLess, "\\<", false, false, true, true},     {REXXC_StrictNotLess, "\\<<", true, false, true, true},
};

TEST_F(OperatorsTest, EveryComparisonOnEveryOrdering) {
    // Each pair has two orders because the families can disagree: 10 against 9 is greater as a
    // number, yet the byte 1 sorts before 9. When a side is no number, the plain order ignores
    // outer blanks, while the strict order of "  abc  " and "abc" sets a blank against an a and
    // answers less.
    const struct {
        Operand left, right;
        int order;        // plain: -1 left sorts first, 0 equal, 1 left sorts last
        int strictOrder;  // the same for the texts compared byte by byte
    } cases[] = {
        {floating(2.0L), text("2"), 0, 0},
        {text("1.0"), integer(1), 0, 1},
        {text("10"), text("9"), 1, -1},
        {text("01"), text("1"), 0, -1},
        {text("  abc  "), text("abc"), 0, -1},
        {text("abc"), text("ABC"), 1, 1},
        {text("a"), text("a b"), -1, -1},
        {text("abc"), integer(5), 1, 1},
        {integer(5), text("abc"), -1, -1},
        {floating(1.5L), integer(2), -1, -1},
        {floating(2.5L), floating(1.5L), 1, 1},
        {integer(3), floating(3.5L), -1, -1},
        {integer(-1), integer(1), -1, -1},
        {text("\xE9"), text("a"), 1, 1} /* both compare unsigned bytes */,
        {text("1e3"), text("999"), 1, -1},
        {text("1.0000000001"), integer(1), 0, 1} /* numbers compare at the precision */,
        {text("-2.5"), text(" -2.50 "), 0, 1},
        {floating(70000.0L), text("x"), -1, -1} /* the text 70000 against x */,
        {text("32768"), integer(32767), 1, 1},
        {text("-32769"), integer(-32768), -1, 1},
        {text("070000"), text("70000"), 0, -1},
        {text("999999999"), text("1000000000"), -1, 1},
        {text("1000000001"), text("1000000002"), 0, -1} /* equal at nine digits */,
        {integer(-1000000), text(" -1000000 "), 0, 1},
    };
    for (const auto &c : cases) {
        for (const Comparison &comparison : comparisons) {
            SCOPED_TRACE(describe(c.left) + " " + comparison.name + " " + describe(c.right));
            // Built anew for each operator, because a comparison may add a number view to an
            // operand and the next one should start from what the table wrote.
            Record left(c.left), right(c.right), result;
            int order = comparison.strict ? c.strictOrder : c.order;
            // Maps the sign of the order to a column: for \< and order 1 this picks greater, which
            // is true, so the result must be the integer 1.
            bool expected = order < 0 ? comparison.less : order == 0 ? comparison.equal : comparison.greater;
            EXPECT_EQ(comparison.operation(&left.entry, &right.entry, &result.entry), &result.entry);
            expectIntegerResult(result.entry, expected ? 1 : 0);
        }
    }
}

// Once the left operand turns out to be no number, the texts are compared, and typing the right
// one would be work for nothing. The flags show that the right 5 keeps its text view alone.
TEST_F(OperatorsTest, RightOperandIsNotTypedWhenTheLeftIsText) {
    Record left(text("abc")), right(text("5")), result;
    REXXC_Less(&left.entry, &right.entry, &result.entry);
    EXPECT_FALSE(right.entry.v.number_ok);
    EXPECT_TRUE(right.entry.v.string_ok);
    Record number(text("5")), word(text("abc"));
    REXXC_Less(&number.entry, &word.entry, &result.entry);
    EXPECT_TRUE(number.entry.v.number_ok) << "a numeric left operand is typed";
}

// ---- Logical operators ----

TEST_F(OperatorsTest, LogicalOperators) {
    const struct {
        Operand left, right;
        int16_t conjunction, disjunction, exclusive;
    } cases[] = {
        {text("1"), text(" 1 "), 1, 1, 0},   {integer(0), integer(1), 0, 1, 1},
        {floating(1.0L), text("0"), 0, 1, 1}, {text("0"), integer(0), 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.left) + " with " + describe(c.right));
        // The three operators share these records, so each must leave its operands usable and
        // overwrite the answer of the one before.
        Record left(c.left), right(c.right), result;
        REXXC_And(&left.entry, &right.entry, &result.entry);
        expectIntegerResult(result.entry, c.conjunction);
        REXXC_Or(&left.entry, &right.entry, &result.entry);
        expectIntegerResult(result.entry, c.disjunction);
        REXXC_Xor(&left.entry, &right.entry, &result.entry);
        expectIntegerResult(result.entry, c.exclusive);
    }
    Record zero(text("0")), one(integer(1)), result;
    REXXC_Not(&zero.entry, &result.entry);
    expectIntegerResult(result.entry, 1);
    REXXC_Not(&one.entry, &result.entry);
    expectIntegerResult(result.entry, 0);
}

// A left 1 already settles an or, so the failure of REXXC_Or shows that the right operand is
// checked even then. With And and Xor the right operand is needed in any case.
TEST_F(OperatorsTest, LogicalOperatorsEvaluateBothOperands) {
    const Binary operations[] = {REXXC_And, REXXC_Or, REXXC_Xor};
    for (Binary operation : operations) {
        ProcessResult run = runInChild([&] {
            Record one(integer(1)), two(integer(2)), result;
            operation(&one.entry, &two.entry, &result.entry);
        });
        EXPECT_EQ(run.status, 1);
        // The records were given no symbol name, hence the (null) in front of the value.
        EXPECT_EQ(run.err, "\nMath error in file prog.rex line 4\n((null) = 2 is not valid for boolean operations)\n");
        EXPECT_EQ(run.out, "");
    }
}

// ---- The plain order of texts ----

int sign(int order) { return order < 0 ? -1 : order > 0; }

// Outer blanks do not count, and tab, newline, vertical tab, form feed and carriage return are
// blanks too. A blank inside does count: in "a \x01" another byte follows it, so it stays and the
// text sorts after "a". A text that begins the other one sorts first, and bytes compare unsigned,
// which puts \x80 and \xE9 above the letters.
TEST_F(OperatorsTest, TextOrdering) {
    const struct {
        const char *first, *second;
        int answer;
    } cases[] = {
        {"abc", "abc", 0},          {"  abc", "abc", 0},     {"abc  ", "abc", 0},
        {"abc", "abc \t\n\v\f\r", 0}, {"\r\n\v\fx", "x", 0},  {"", "", 0},
        {"", "   ", 0},             {"a b", "ab", -1},       {"a", "a b", -1},
        {"abc", "ABC", 1},          {"\xE9", "a", 1},        {"a", "", 1},
        {"a\x80", "a", 1},          {"5", "abc", -1},        {"a\x01", "a", 1},
        {"a \x01", "a", 1},         {"a", "a \x01", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.first + "\" against \"" + c.second + "\"");
        EXPECT_EQ(sign(strcmpg(c.first, c.second)), c.answer);
    }
}

// '00'x is a byte like any other within the lengths: no blank, and no end of the text.
TEST_F(OperatorsTest, TextOrderingOverLengths) {
    // Texts with a zero byte are built with an explicit length, because a plain literal would stop
    // at that byte. For " a\0 " against "a\0" the outer blanks go and the zero byte stays, leaving
    // two equal texts of two bytes.
    const struct {
        std::string first, second;
        int answer;
    } cases[] = {
        {std::string("a\0", 2), "a", 1},
        {"a", std::string("a\0", 2), -1},
        {std::string("\0", 1), "", 1},
        {std::string("\0", 1), " ", 1},
        {std::string("a\0b", 3), std::string("a\0c", 3), -1},
        {std::string(" a\0 ", 4), std::string("a\0", 2), 0},
        {std::string("\0a", 2), "a", -1},
    };
    for (const auto &c : cases) {
        // Names the row by its lengths, as a zero byte would not show in a printed trace.
        SCOPED_TRACE(std::to_string(c.first.size()) + " bytes against " + std::to_string(c.second.size()));
        EXPECT_EQ(sign(REXXC_OrderTexts(c.first.data(), c.first.size(), c.second.data(), c.second.size())), c.answer);
    }
}

}  // namespace
