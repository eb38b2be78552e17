// Value library: blanks, number recognition, text and numeric views, booleans, assignment,
// scoping, the name hash, and the fatal reports of the conversions.
#include "values/values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "values/blank.h"

namespace {

// The flags of a record as a list of their names, so a test can assert all of them at once.
std::string flagsOf(const SYMBOL_ENTRY &entry) {
    std::string flags;
    auto add = [&](bool on, const char *name) {
        if (!on) return;
        if (!flags.empty()) flags += ' ';
        flags += name;
    };
    add(entry.v.number_ok, "number");
    add(entry.v.floating_ok, "floating");
    add(entry.v.decimal_ok, "decimal");
    add(entry.v.string_ok, "string");
    add(entry.v.hash_ok, "hash");
    add(entry.v.notnumber_ok, "notnumber");
    return flags;
}

// A record that owns its text and releases it, with its saved copies, at the end of the test.
struct Value {
    // The braces zero the record, so it starts with no current view, at scope level 0 and with
    // nothing saved.
    SYMBOL_ENTRY entry{};
    // The record keeps the pointer and not a copy, so the name must outlive the Value; the tests
    // pass literals. Without a name the record is nameless, which changes what it reads as when
    // unset or at a deeper level.
    explicit Value(const char *name = nullptr) { entry.symbolName = name; }
    ~Value() {
        // Unwinds the scope levels from the innermost out. The pointer to the saved copy is taken
        // first because the assignment overwrites entry.saved; the text of the current level is
        // freed before its pointer is lost; then the saved contents move into entry and their
        // block is freed. The outermost text remains for the last free.
        while (entry.saved != nullptr) {
            SYMBOL_ENTRY *saved = entry.saved;
            std::free(entry.v.string);
            entry = *saved;
            std::free(saved);
        }
        std::free(entry.v.string);
    }
    // A copy would hold the same text pointer, and both destructors would free it.
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;
    // Lets the tests write &value where the library takes a SYMBOL_ENTRY pointer. The address of
    // the Value itself is therefore not available through a plain &.
    SYMBOL_ENTRY *operator&() { return &entry; }
};

// Every fatal report names this file and line.
class ValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The array is static because sourceFileName keeps pointing at it after SetUp has
        // returned.
        static char name[] = "prog.rex";
        sourceFileName = name;
        sourceLineNumber = 3;
        scope = 0;
    }
    // A test that stops at a failed ASSERT while scope is 1 must not leave that level behind for
    // tests outside this fixture.
    void TearDown() override { scope = 0; }

    // Builds the expected report from the file name and line that SetUp stores; the two must be
    // changed together.
    static std::string mathReport(const std::string &detail) {
        return "\nMath error in file prog.rex line 3\n(" + detail + ")\n";
    }
};

// ---- Blanks ----

// The one blank of words, numbers and templates: the space and the tab, no other control character
// and no byte of the upper half.
TEST(BlankTest, OnlyTheSpaceAndTheTabAreBlanks) {
    const struct {
        char c;
        bool blank;
    } cases[] = {{' ', true},   {'\t', true},  {'\f', false}, {'\n', false},  {'\v', false},
                 {'\r', false}, {'\0', false}, {'a', false},  {'\xA0', false}, {'\xFF', false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(isRexxBlank(c.c), c.blank);
    }
}

// ---- Number recognition ----

struct NumberCase {
    // A row of type 1 uses number and a row of type 2 uses floating; the other field is 0 and is
    // not compared.
    const char *text;
    int16_t type;
    int64_t number;       // when type is 1
    long double floating; // when type is 2
};

const NumberCase numberCases[] = {
    {"12", 1, 12, 0},
    {"  12\t", 1, 12, 0},
    {"\t12  ", 1, 12, 0},
    {"007", 1, 7, 0},
    {"32767", 1, 32767, 0},
    {"32768", 1, 32768, 0},
    {"-32768", 1, -32768, 0},
    {"-32769", 1, -32769, 0},
    {"999999999", 1, 999999999, 0},
    {"-999999999", 1, -999999999, 0},
    {" 0999999999 ", 1, 999999999, 0},
    {"1000000000", 2, 0, 1e9L} /* beyond the precision */,
    {"-1000000000", 2, 0, -1e9L},
    {"123456789012", 2, 0, 123456789012.0L},
    {"1.5", 2, 0, 1.5L},
    {".5", 2, 0, 0.5L},
    {"5.", 2, 0, 5.0L},
    {"1e3", 2, 0, 1000.0L},
    {"1E+3", 2, 0, 1000.0L},
    {"1e-12", 2, 0, 1.0L / 1000000000000.0L},
    {"1e-0012", 2, 0, 1.0L / 1000000000000.0L},
    {"1e", 2, 0, 1.0L},
    {"1e+", 2, 0, 1.0L},
    {".", 2, 0, 0.0L},
    {"0e99999999999999", 2, 0, 0.0L},
    {"-10", 1, -10, 0} /* a sign, with blanks around it, belongs to the number */,
    {" + 5 ", 1, 5, 0},
    {" -2.5 ", 2, 0, -2.5L},
    {"-1e3", 2, 0, -1000.0L},
};

TEST_F(ValuesTest, TextsThatAreNumbers) {
    for (const NumberCase &c : numberCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        Value value;
        setString(&value, c.text);
        value.entry.v.hash_ok = 1;
        EXPECT_EQ(setType(&value), c.type);
        EXPECT_EQ(flagsOf(value.entry), c.type == 1 ? "number string" : "floating decimal string");
        if (c.type == 1) {
            EXPECT_EQ(value.entry.v.number, c.number);
        }
        if (c.type == 2) {
            EXPECT_EQ(value.entry.v.floating, c.floating);
        }
        EXPECT_STREQ(value.entry.v.string, c.text);

        Value again;
        setString(&again, c.text);
        int64_t number = -1;
        long double floating = -1;
        EXPECT_EQ(getNumber(&again, &number, &floating), c.type);
        if (c.type == 1) {
            EXPECT_EQ(number, c.number);
        }
        if (c.type == 2) {
            EXPECT_EQ(floating, c.floating);
        }
    }
}

// A text read as a number keeps its decimal view, with its scale, only when the view holds every
// digit of the text: one of more significant digits than a coefficient holds keeps the floating
// view alone, and arithmetic reads its text again.
TEST_F(ValuesTest, DecimalViewOfATextHoldsEveryDigitOrNone) {
    const struct {
        const char *text;
        bool decimal;
        int64_t coefficient;
        int64_t exponent;
    } cases[] = {
        {"1.50", true, 150, -2},
        {" -2.5 ", true, -25, -1},
        {"3.0", true, 30, -1},
        {"1e3", true, 1, 3},
        {"0.000", true, 0, 0},
        {"123456789.123456789", true, 123456789123456789, -9},
        {"1234567890.1234567890123", false, 0, 0},
        {"12345678901234567800000", false, 0, 0} /* digits dropped, even zeros: counted inexact */,
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        Value value;
        setString(&value, c.text);
        EXPECT_EQ(setType(&value), REXXC_TYPE_FLOATING);
        EXPECT_EQ(value.entry.v.decimal_ok, c.decimal);
        if (c.decimal) {
            EXPECT_EQ(value.entry.v.coefficient, c.coefficient);
            EXPECT_EQ(value.entry.v.exponent, c.exponent);
        }
        EXPECT_STREQ(getString(&value), c.text);
    }
}

// Settled numbers print the same at every precision and form: a fraction whose first digit lies
// at 10^-6 or above. Whole numbers and smaller fractions take an exponent at some setting.
TEST(DecimalTest, SettledNumbersAndTheirPrintedForm) {
    const struct {
        RexxDecimal number;
        const char *printed; // null: not settled
    } cases[] = {
        {{15, -1}, "1.5"},
        {{-150, -2}, "-1.50"},
        {{30, -1}, "3.0"},
        {{1, -6}, "0.000001"},
        {{12, -7}, "0.0000012"},
        {{1, -7}, nullptr},
        {{999999999999999999, -23}, "0.00000999999999999999999"},
        {{123456789012345678, -24}, nullptr},
        {{15, 0}, nullptr},
        {{15, 3}, nullptr},
        {{0, -2}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.number.coefficient) + "E" + std::to_string(c.number.exponent));
        EXPECT_EQ(REXXC_SettledDecimal(c.number), c.printed != nullptr);
        if (c.printed == nullptr) continue;
        char text[REXXC_NUMBER_TEXT_SIZE];
        EXPECT_EQ(REXXC_FormatSettled(c.number, text), std::strlen(c.printed));
        EXPECT_STREQ(text, c.printed);
        REXXC_SetDigits(3); // the settings the printed form must not depend on
        REXXC_Engineering = true;
        EXPECT_EQ(REXXC_FormatSettled(c.number, text), std::strlen(c.printed));
        EXPECT_STREQ(text, c.printed);
        REXXC_SetDigits(REXXC_DEFAULT_DIGITS);
        REXXC_Engineering = false;
    }
}

// 1e1000000000 is one past the largest exponent, 999999999. The longer ones would not fit 64 bits;
// REXXC_ReadDecimal stops adding digits once the value is past the limit, so they are refused
// instead of wrapping round. A zero mantissa is exempt, which is why 0e99999999999999 stands among
// the numbers above.
TEST_F(ValuesTest, ExponentsBeyondNineDigitsAreNoNumbers) {
    for (const char *text : {"1e99999999999999999999", "1e-99999999999999999999", "1e1000000000"}) {
        SCOPED_TRACE(text);
        Value value;
        setString(&value, text);
        EXPECT_EQ(setType(&value), 4);
    }
}

const char *const notNumbers[] = {"", "   ", "\t", "-", "+ ", "--5", "5-", "+-5", "- e5", "e5", "1 2", "1.2.3", "0x10", "1,5", "1e 5", "abc", "1e5e"};

TEST_F(ValuesTest, TextsThatAreNotNumbersAreTypedAsText) {
    for (const char *text : notNumbers) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        Value value;
        setString(&value, text);
        EXPECT_EQ(setType(&value), 4);
        EXPECT_EQ(flagsOf(value.entry), "string notnumber");
        EXPECT_STREQ(value.entry.v.string, text);
        EXPECT_EQ(setType(&value), 4) << "answered from the flag";
    }
}

// The flag that a text is no number lasts exactly as long as the text: every write of a new
// text, or of a number, clears it, and an assignment carries it with the text.
TEST_F(ValuesTest, NotANumberIsRememberedUntilTheTextChanges) {
    Value value, copy;
    setString(&value, "1 of 2");
    EXPECT_EQ(setType(&value), 4);
    // The copy is taken while the flag is set and keeps it until the end of the test, where it is
    // assigned a number.
    REXXC_Assign(&copy, &value);
    EXPECT_EQ(flagsOf(copy.entry), "string notnumber");
    setText(&value, "12", 2);
    EXPECT_EQ(flagsOf(value.entry), "string");
    EXPECT_EQ(setType(&value), 1);
    setString(&value, "x1");
    EXPECT_EQ(setType(&value), 4);
    setNumber(&value, 32768);
    EXPECT_EQ(flagsOf(value.entry), "number");
    EXPECT_STREQ(getString(&value), "32768");
    EXPECT_EQ(setType(&value), 1);
    setString(&value, "x");
    // Called for its effect: it sets the notnumber flag. Without this call the check after the
    // append would pass even if the append never cleared the flag.
    setType(&value);
    REXXC_AppendText(&value, "5", 1);
    EXPECT_EQ(flagsOf(value.entry), "string");
    setString(&value, "5x");
    setType(&value);
    Value number;
    setNumber(&number, 7);
    REXXC_Assign(&value, &number);
    EXPECT_EQ(flagsOf(value.entry), "number");
    // The copy still carries the flag from its first assignment. If it survived here, setType
    // would answer 4 for a record that holds 7.
    REXXC_Assign(&copy, &number);
    EXPECT_EQ(setType(&copy), 1);
    EXPECT_STREQ(getString(&copy), "7");
}

TEST_F(ValuesTest, GetNumberOfTextThatIsNotANumberEndsTheRun) {
    for (const char *text : notNumbers) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        ProcessResult run = runInChild([&] {
            Value value;
            setString(&value, text);
            int64_t number;
            long double floating;
            getNumber(&value, &number, &floating);
        });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, mathReport(std::string(text) + " is not a number"));
        EXPECT_EQ(run.out, "");
    }
}

// ---- Numeric view of floating values ----

TEST_F(ValuesTest, IntegralFloatingValuesGainTheIntegerView) {
    // A value becomes an integer when it is whole and has at most nine digits: 999999999 gains the
    // view, 1e9 has ten digits and does not, and 999999998.5 fails on its fraction. Negative zero
    // gives plain 0.
    const struct {
        long double floating;
        int16_t type;
        int64_t number;
    } cases[] = {{3.0L, 1, 3},         {-32768.0L, 1, -32768},          {32767.0L, 1, 32767},
                 {-0.0L, 1, 0},        {3.5L, 2, 0},                    {70000.0L, 1, 70000},
                 {32768.0L, 1, 32768}, {-32769.0L, 1, -32769},          {999999999.0L, 1, 999999999},
                 {1e9L, 2, 0},         {-999999999.0L, 1, -999999999}, {999999998.5L, 2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "floating " << static_cast<double>(c.floating));
        Value value;
        setFloating(&value, c.floating);
        int64_t number = -1;
        long double floating = -1;
        EXPECT_EQ(getNumber(&value, &number, &floating), c.type);
        // The integer view is added beside the floating one, which stays current, so a whole value
        // ends with both flags.
        EXPECT_EQ(flagsOf(value.entry), c.type == 1 ? "number floating" : "floating");
        if (c.type == 1) {
            EXPECT_EQ(number, c.number);
        }
        if (c.type == 2) {
            EXPECT_EQ(floating, c.floating);
        }
    }
}

// ---- Text view ----

TEST_F(ValuesTest, TextViewsOfNumbers) {
    // The first column picks the setter, and the value for the other setter is ignored. 0.1L has
    // no exact binary form, yet its text must be 0.1 without a tail of stray digits.
    const struct {
        bool integer;
        int64_t number;
        long double floating;
        const char *text;
    } cases[] = {
        {true, -32768, 0, "-32768"}, {true, 0, 0, "0"},           {true, 32767, 0, "32767"},
        {false, 0, 0.1L, "0.1"},     {false, 0, 100000.0L, "100000"}, {false, 0, 1234567.0L, "1234567"},
        {false, 0, -2.5L, "-2.5"},   {false, 0, 32768.0L, "32768"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Value value;
        if (c.integer)
            setNumber(&value, c.number);
        else
            setFloating(&value, c.floating);
        EXPECT_STREQ(getString(&value), c.text);
        EXPECT_EQ(flagsOf(value.entry), c.integer ? "number string" : "floating string");
    }
}

// The digits of every length, each side of every power of ten, and the ends of the 64-bit range,
// as printf writes them; the text view of an integer is the same text.
TEST_F(ValuesTest, FormatWholeWritesTheDigitsOfEveryLength) {
    std::vector<long long> numbers = {0, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min(),
                                      std::numeric_limits<long long>::min() + 1};
    for (long long power = 1;; power *= 10) {
        for (long long near : {power - 1, power, power + 1, 2 * power + 3, 9 * power + (power - 1) / 9})
            for (long long sign : {1, -1}) numbers.push_back(sign * near);
        if (power > std::numeric_limits<long long>::max() / 10) break; /* the next power is beyond the range */
    }
    for (long long number : numbers) {
        char expected[32], text[REXXC_WHOLE_TEXT_SIZE];
        std::snprintf(expected, sizeof expected, "%lld", number);
        SCOPED_TRACE(expected);
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(REXXC_FormatWhole(number, text), std::strlen(expected));
        EXPECT_STREQ(text, expected);
        Value value;
        setNumber(&value, number);
        EXPECT_STREQ(getString(&value), expected);
    }
}

// A whole number's text goes into the block the record kept from an older text when it fits
// there, and into a block of its own when that block is too small or many times too big; the
// text, its length and the views are the same either way, and a block kept is written in place.
TEST_F(ValuesTest, WholeNumberTextsInKeptAndNewBlocks) {
    const struct {
        size_t oldLength;
        long long number;
        bool samePlace;
    } cases[] = {
        {3, 42, true},
        {3, -7, true},
        {14, -99999999999999, true}, // 15 characters in a block of 16
        {3, 1234567890123456, false}, // 16 characters need 17 bytes
        {3, std::numeric_limits<long long>::min(), false},
        {40, std::numeric_limits<long long>::min(), true},
        {200, 5, false}, // a short text does not keep a long text's block
        {0, 0, true},
    };
    for (const auto &c : cases) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%lld", c.number);
        SCOPED_TRACE(expected);
        Value value;
        std::string old(c.oldLength, 'o');
        setString(&value, old.c_str());
        const char *block = value.entry.v.string;
        setNumber(&value, c.number);
        EXPECT_STREQ(getString(&value), expected);
        EXPECT_EQ(REXXC_TextLength(&value), std::strlen(expected));
        EXPECT_EQ(value.entry.v.string == block, c.samePlace);
        EXPECT_EQ(value.entry.v.number, c.number);
        EXPECT_EQ(flagsOf(value.entry), "number string");
    }
}

TEST_F(ValuesTest, FloatingFormWinsWhenBothNumericViewsAreCurrent) {
    Value value;
    setNumber(&value, 5);
    // The fields are written directly because setFloating would clear the integer view. The two
    // views disagree on purpose, 5 against 2.5, so the text shows which of them was read.
    value.entry.v.floating = 2.5L;
    value.entry.v.floating_ok = 1;
    EXPECT_STREQ(getString(&value), "2.5");
    EXPECT_EQ(flagsOf(value.entry), "number floating string");
}

TEST_F(ValuesTest, TextViewReplacesTheStaleText) {
    Value value;
    setString(&value, "old");
    setNumber(&value, 42);
    EXPECT_STREQ(value.entry.v.string, "old") << "the stale text stays until the view is rebuilt";
    EXPECT_STREQ(getString(&value), "42");
    // The second read finds the text view current and must give the same answer as the one that
    // built it.
    EXPECT_STREQ(getString(&value), "42");
}

TEST_F(ValuesTest, NamelessRecordWithoutAnyViewHasTheEmptyText) {
    Value value;
    EXPECT_STREQ(getString(&value), "");
    EXPECT_EQ(flagsOf(value.entry), "string");
}

// A variable declared by a generated program holds no view until it is assigned; read before
// that (a variable used only among a function call's arguments), its value is its name.
TEST_F(ValuesTest, UnsetVariableReadsAsItsName) {
    Value text("ZED"), typed("ZED"), truth("ONE"), source("Q"), target("T");
    EXPECT_STREQ(getString(&text), "ZED");
    EXPECT_EQ(flagsOf(text.entry), "string hash");
    EXPECT_EQ(setType(&typed), REXXC_TYPE_STRING);
    EXPECT_STREQ(typed.entry.v.string, "ZED");
    REXXC_Assign(&target, &source);
    EXPECT_STREQ(getString(&target), "Q");
    EXPECT_EXIT(getBoolean(&truth), ::testing::ExitedWithCode(1), "");
}

// SYMBOL's question: a variable holds a value once something sets it, even its own name, and
// not while it only shows its name for want of one, at its depth.
TEST_F(ValuesTest, HoldsValueTellsASetVariableFromOneThatShowsItsName) {
    Value fresh("ZED"), read("ZED"), own("ZED"), number("N"), copied("C"), deeper("D");
    EXPECT_FALSE(REXXC_HoldsValue(&fresh));
    EXPECT_STREQ(getString(&read), "ZED");
    EXPECT_FALSE(REXXC_HoldsValue(&read));
    setString(&own, "ZED");
    EXPECT_TRUE(REXXC_HoldsValue(&own));
    setNumber(&number, 4);
    EXPECT_TRUE(REXXC_HoldsValue(&number));
    REXXC_Assign(&copied, &read);
    EXPECT_TRUE(REXXC_HoldsValue(&copied));
    EXPECT_STREQ(getString(&copied), "ZED");
    setString(&read, "later");
    EXPECT_TRUE(REXXC_HoldsValue(&read));
    setString(&deeper, "outer");
    scope = 1;
    EXPECT_FALSE(REXXC_HoldsValue(&deeper));
    EXPECT_STREQ(getString(&deeper), "D");
    setString(&deeper, "inner");
    EXPECT_TRUE(REXXC_HoldsValue(&deeper));
    scope = 0;
    EXPECT_TRUE(REXXC_HoldsValue(&deeper));
    EXPECT_STREQ(getString(&deeper), "outer");
}

// ---- Setters ----

TEST_F(ValuesTest, SettersLeaveExactlyTheirView) {
    Value value;
    setString(&value, "abc");
    // No setter here computes a hash; the flag is raised by hand so that setNumber has something
    // to clear.
    value.entry.v.hash_ok = 1;
    setNumber(&value, 7);
    EXPECT_EQ(flagsOf(value.entry), "number");
    EXPECT_EQ(value.entry.v.number, 7);
    setFloating(&value, 1.25L);
    EXPECT_EQ(flagsOf(value.entry), "floating");
    EXPECT_EQ(value.entry.v.floating, 1.25L);
    setString(&value, "xyz");
    EXPECT_EQ(flagsOf(value.entry), "string");
    EXPECT_STREQ(value.entry.v.string, "xyz");
}

TEST_F(ValuesTest, SetStringToItsOwnText) {
    Value value;
    setString(&value, "same");
    // The source pointer is the record's own block. A setter that released or overwrote the block
    // before copying would lose the text.
    setString(&value, value.entry.v.string);
    EXPECT_STREQ(value.entry.v.string, "same");
}

// ---- Known lengths, reused blocks and appending ----

// The known length must be the text's length after every kind of change.
TEST_F(ValuesTest, TextLengthFollowsEveryChange) {
    Value value("V");
    // Reads the text before asking for its length, so that a stale or missing text is rebuilt
    // first, and measures it independently with strlen.
    auto expectLength = [&](const char *step) {
        const char *text = getString(&value);
        EXPECT_EQ(REXXC_TextLength(&value), std::strlen(text)) << step;
    };
    setString(&value, "a longer text than the next");
    expectLength("setString");
    setString(&value, "short");
    expectLength("a shorter text in the same block");
    setNumber(&value, -1234);
    expectLength("text built from the integer view");
    setFloating(&value, 1.5L);
    expectLength("text built from the floating view");
    Value source;
    // Two hundred characters are far more than the earlier texts held, so the target cannot keep
    // using a block sized for them.
    setString(&source, std::string(200, 'y').c_str());
    REXXC_Assign(&value, &source);
    expectLength("assigned a long text");
    // At level 1 the variable is new and reads as its name, so the expected length falls from 200
    // to 1. Back at level 0 the saved text returns, and its length must return with it.
    scope = 1;
    expectLength("read at a deeper level: its name");
    setString(&value, "deeper");
    scope = 0;
    expectLength("back at the outer level");
    EXPECT_STREQ(getString(&value), std::string(200, 'y').c_str());
}

TEST_F(ValuesTest, SetTextTakesAPieceOfALongerText) {
    Value value;
    const char *line = "alpha beta gamma";
    // The piece is not followed by a terminator in the source, so the length 4 alone ends it after
    // "beta". The second call takes two characters from the record's own text, starting at its
    // second one, so source and target share a block.
    setText(&value, line + 6, 4);
    EXPECT_STREQ(value.entry.v.string, "beta");
    setText(&value, value.entry.v.string + 1, 2);
    EXPECT_STREQ(value.entry.v.string, "et");
    EXPECT_EQ(flagsOf(value.entry), "string");
}

// Released short blocks go back to use: two records trading texts of every short length must
// each keep exactly their own.
// Pieces of every length of the record's own text, from each of the first places, into the same
// block: the moves overlap by every amount, across each of the short lengths' ways of moving.
TEST_F(ValuesTest, SetTextTakesEveryPieceOfItsOwnText) {
    const std::string whole = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
    for (size_t length = 0; length + 6 <= whole.size(); ++length)
        for (size_t offset = 0; offset <= 5; ++offset) {
            SCOPED_TRACE(std::to_string(length) + " from " + std::to_string(offset));
            Value value;
            setText(&value, whole.c_str(), whole.size());
            setText(&value, value.entry.v.string + offset, length);
            EXPECT_EQ(std::string(value.entry.v.string), whole.substr(offset, length));
            EXPECT_EQ(REXXC_TextLength(&value), length);
            // And back over a longer text of the record's own block, from another record.
            setText(&value, whole.c_str() + offset + 1, length);
            EXPECT_EQ(std::string(value.entry.v.string), whole.substr(offset + 1, length));
        }
}

// Released short blocks go back to use: two records trading texts of every short length must
// each keep exactly their own.
TEST_F(ValuesTest, ReusedBlocksKeepEachTextApart) {
    Value first, second;
    // One text grows from 0 to 149 characters while the other shrinks from 149 to 0, so each
    // passes through the lengths the other has used or will use. A block handed to both records
    // would show the wrong letter in one of them.
    for (int length = 0; length < 150; ++length) {
        std::string one(static_cast<size_t>(length), 'a'), other(static_cast<size_t>(149 - length), 'b');
        setString(&first, one.c_str());
        setString(&second, other.c_str());
        ASSERT_EQ(std::string(getString(&first)), one);
        ASSERT_EQ(std::string(getString(&second)), other);
    }
}

TEST_F(ValuesTest, AppendingBuildsTheJoinedText) {
    Value value("X");
    // The record has no text yet, so the append must first build "5" from the integer and then add
    // to it.
    setNumber(&value, 5);
    REXXC_AppendText(&value, "1", 1);
    EXPECT_STREQ(value.entry.v.string, "51");
    EXPECT_EQ(flagsOf(value.entry), "string");
    // The appended text is the record's own. If the block has to move to grow, the source moves
    // with it, and the characters must still come out right.
    REXXC_AppendText(&value, value.entry.v.string, REXXC_TextLength(&value));
    EXPECT_STREQ(value.entry.v.string, "5151");
    std::string expected = "5151";
    // Adds two of the three characters each time, so a z in the result would mean that the length
    // was ignored. The text ends at 4 + 200000 = 200004 characters, through many changes of size.
    for (int count = 0; count < 100000; ++count) {
        REXXC_AppendText(&value, "xyz", 2);
        expected += "xy";
    }
    EXPECT_EQ(REXXC_TextLength(&value), expected.size());
    EXPECT_EQ(std::string(getString(&value)), expected);
}

TEST_F(ValuesTest, AppendingToAVariableNewAtADeeperLevelStartsFromItsName) {
    Value value("X");
    setString(&value, "outer");
    scope = 1;
    // The append has to set the outer text aside before it writes; otherwise it would extend
    // "outer" and the read back at level 0 would fail.
    REXXC_AppendText(&value, "!", 1);
    EXPECT_STREQ(getString(&value), "X!");
    scope = 0;
    EXPECT_STREQ(getString(&value), "outer");
}

// ---- Booleans ----

TEST_F(ValuesTest, TextBooleans) {
    // In the two-digit rows the last digit gives the answer: "10" expects 0 and "01" expects 1.
    // Empty and blank texts count as 0 and are not refused.
    const struct {
        const char *text;
        int16_t truth;
    } cases[] = {{"1", 1}, {"0", 0}, {" 0 ", 0}, {"\t1\t", 1}, {"10", 0}, {"01", 1}, {"", 0}, {"  ", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        Value value;
        setString(&value, c.text);
        value.entry.v.hash_ok = 1;
        EXPECT_EQ(getBoolean(&value), c.truth);
        EXPECT_EQ(flagsOf(value.entry), "number string");
        // The integer view left behind holds the truth value, so a later reader finds 0 or 1 there
        // while the text stays as written.
        EXPECT_EQ(value.entry.v.number, c.truth);
    }
}

TEST_F(ValuesTest, NumericBooleans) {
    Value one, zero, floatingOne, floatingZero;
    setNumber(&one, 1);
    setNumber(&zero, 0);
    setFloating(&floatingOne, 1.0L);
    setFloating(&floatingZero, 0.0L);
    EXPECT_EQ(getBoolean(&one), 1);
    EXPECT_EQ(getBoolean(&zero), 0);
    EXPECT_EQ(getBoolean(&floatingOne), 1);
    EXPECT_EQ(floatingOne.entry.v.number, 1);
    EXPECT_EQ(flagsOf(floatingOne.entry), "floating") << "the integer is stored but not made current";
    EXPECT_EQ(getBoolean(&floatingZero), 0);
}

TEST_F(ValuesTest, ValuesThatAreNotBooleansEndTheRun) {
    const struct {
        const char *name;
        char kind;  // 't' text, 'n' integer, 'f' floating
        const char *text;
        int64_t number;
        long double floating;
        const char *detail;
    } cases[] = {
        {nullptr, 't', "1 1", 0, 0, "1 1 is not valid for boolean operations"},
        {nullptr, 't', " 0  x", 0, 0, " 0  x is not valid for boolean operations"},
        {nullptr, 't', "2", 0, 0, "(null) = 2 is not valid for boolean operations"},
        {"FLAG", 't', "yes", 0, 0, "FLAG = yes is not valid for boolean operations"},
        {nullptr, 'n', nullptr, 2, 0, "(null) = 2 is not valid for boolean operations"},
        {"N", 'n', nullptr, -1, 0, "N = -1 is not valid for boolean operations"},
        {nullptr, 'f', nullptr, 0, 0.5L, "(null) = 0.5 is not valid for boolean operations"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.detail);
        ProcessResult run = runInChild([&] {
            Value value(c.name);
            if (c.kind == 't') setString(&value, c.text);
            if (c.kind == 'n') setNumber(&value, c.number);
            if (c.kind == 'f') setFloating(&value, c.floating);
            getBoolean(&value);
        });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, mathReport(c.detail));
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(ValuesTest, ReportsWhileTheRunIsEndingReturnHarmlessValues) {
    // A report made while the run is already ending prints and returns; the value counts as 0.
    Value word, two;
    setString(&word, "abc");
    setNumber(&two, 2);
    int64_t number = -1;
    long double floating = -1;
    wasFatalError = 1;
    testing::internal::CaptureStderr();
    int16_t type = getNumber(&word, &number, &floating);
    int16_t truth = getBoolean(&two);
    std::string out = testing::internal::GetCapturedStderr();
    wasFatalError = 0;
    EXPECT_EQ(type, 1);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(truth, 0);
    EXPECT_EQ(out, mathReport("abc is not a number") + mathReport("(null) = 2 is not valid for boolean operations"));
}

// ---- Assignment ----

TEST_F(ValuesTest, AssignCopiesTheViewsButNotTheIdentity) {
    Value source("SOURCE"), target("TARGET");
    setString(&source, "12");
    setType(&source);
    setFloating(&target, 9.5L);
    // An arbitrary mark. The assignment must clear the hash flag but leave the stored 77 alone,
    // which shows that the field was not copied from the source.
    target.entry.v.hash = 77;
    target.entry.v.hash_ok = 1;
    REXXC_Assign(&target, &source);
    EXPECT_EQ(flagsOf(target.entry), "number string");
    EXPECT_EQ(target.entry.v.number, 12);
    EXPECT_STREQ(target.entry.v.string, "12");
    EXPECT_NE(target.entry.v.string, source.entry.v.string) << "the target owns a copy";
    EXPECT_STREQ(target.entry.symbolName, "TARGET");
    EXPECT_EQ(target.entry.v.hash, 77);
    EXPECT_EQ(target.entry.scopeLevel, 0);
}

// The target takes the source's views and its very block; the source keeps the target's old
// block, with no view, so each still owns one block.
TEST_F(ValuesTest, AssignTakingMovesTheTextBlocks) {
    const struct {
        const char *source, *target;
        bool number;
    } cases[] = {{"12", "a longer old text of the target", true}, {"no number", "", false}, {"3.50", "7", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        Value source, target("TARGET");
        setString(&source, c.source);
        setType(&source);
        setString(&target, c.target);
        const char *sourceBlock = source.entry.v.string, *targetBlock = target.entry.v.string;
        std::string views = flagsOf(source.entry);
        REXXC_AssignTaking(&target, &source);
        EXPECT_EQ(target.entry.v.string, sourceBlock);
        EXPECT_STREQ(getString(&target), c.source);
        EXPECT_EQ(flagsOf(target.entry), views);
        if (c.number) {
            EXPECT_EQ(target.entry.v.number, 12);
        }
        EXPECT_EQ(source.entry.v.string, targetBlock);
        EXPECT_EQ(flagsOf(source.entry), "");
        EXPECT_STREQ(target.entry.symbolName, "TARGET");
        EXPECT_EQ(REXXC_TextLength(&target), std::strlen(c.source));
    }
}

TEST_F(ValuesTest, AssignWithoutTextKeepsTheStaleTextOwned) {
    Value source, target;
    // The source has no text, so the target's "old" is no longer current but still belongs to the
    // target. It must neither leak nor be read as the value: the next getString replaces it with
    // "5".
    setNumber(&source, 5);
    setString(&target, "old");
    REXXC_Assign(&target, &source);
    EXPECT_EQ(flagsOf(target.entry), "number");
    EXPECT_STREQ(getString(&target), "5");
}

TEST_F(ValuesTest, AssignReleasesAStaleTargetText) {
    // Leak checking under the sanitizers shows the stale text released.
    Value source, target;
    setString(&source, "new");
    setString(&target, "stale");
    // Makes "stale" out of date while the record still owns its block. An assignment that released
    // the old text only when its flag is set would leak it.
    setNumber(&target, 1);
    REXXC_Assign(&target, &source);
    EXPECT_EQ(flagsOf(target.entry), "string");
    EXPECT_STREQ(target.entry.v.string, "new");
}

TEST_F(ValuesTest, AssignToItself) {
    Value value;
    setString(&value, "self");
    // Source and target are one record, so releasing the target's text before copying would
    // destroy the source.
    REXXC_Assign(&value, &value);
    EXPECT_STREQ(value.entry.v.string, "self");
    EXPECT_EQ(flagsOf(value.entry), "string");
}

// ---- Scoping ----

TEST_F(ValuesTest, VariableFirstReadAtADeeperLevelHoldsItsName) {
    Value variable("COUNT");
    setString(&variable, "5");
    scope = 1;
    // Changing scope touches no record; the work is done at the next access. This read finds a
    // record of level 0 while scope is 1, moves its contents to saved and starts the new level
    // with the name as its value.
    EXPECT_STREQ(getString(&variable), "COUNT");
    EXPECT_EQ(variable.entry.scopeLevel, 1);
    ASSERT_NE(variable.entry.saved, nullptr);
    EXPECT_STREQ(variable.entry.saved->v.string, "5");
    setNumber(&variable, 9);
    scope = 0;
    // The record is at level 1 and scope is 0 again, so this read drops the 9, brings back the
    // saved "5" and leaves nothing saved.
    EXPECT_STREQ(getString(&variable), "5");
    EXPECT_EQ(variable.entry.scopeLevel, 0);
    EXPECT_EQ(variable.entry.saved, nullptr);
}

TEST_F(ValuesTest, SetterAtADeeperLevelSavesTheOldContents) {
    Value variable("X");
    setString(&variable, "outer");
    // Goes straight from 0 to 2: the record must take the level of the write itself, not the one
    // next to its own.
    scope = 2;
    setNumber(&variable, 3);
    EXPECT_EQ(variable.entry.scopeLevel, 2);
    EXPECT_STREQ(getString(&variable), "3");
    scope = 0;
    EXPECT_STREQ(getString(&variable), "outer");
    EXPECT_EQ(flagsOf(variable.entry), "string");
}

TEST_F(ValuesTest, NamelessValueKeepsItsContentsAtADeeperLevel) {
    Value value;
    setString(&value, "7");
    scope = 1;
    EXPECT_STREQ(getString(&value), "7");
    // Each level's text is released separately, so a shared block would be freed twice. The test
    // ends with the copy still saved, and the destructor of Value unwinds it.
    EXPECT_NE(value.entry.v.string, value.entry.saved->v.string) << "each level owns its text";
}

TEST_F(ValuesTest, UnscopedRecordsAreLeftAloneByReaders) {
    Value value;
    setString(&value, "1");
    // A level of -1 keeps the record out of scoping. Although scope is 1, the read must use the
    // contents as they are, save nothing and leave the -1 in place.
    value.entry.scopeLevel = -1;
    scope = 1;
    EXPECT_EQ(getBoolean(&value), 1);
    EXPECT_EQ(value.entry.scopeLevel, -1);
    EXPECT_EQ(value.entry.saved, nullptr);
}

// ---- Name hash ----

TEST_F(ValuesTest, HashName) {
    // The hash stops at the first point: "a.b" and "a" both give 96, and ".abc" gives 0 like the
    // empty text. The single characters show the sign of a byte: A is 65 and gives 64, one less,
    // while \xE9 taken as a signed byte is -23 and gives -24, which is 65512 in 16 bits.
    const struct {
        const char *text;
        uint16_t hash;
    } cases[] = {{"", 0},         {"A", 64},   {"AB", 323},         {"ABC", 1358},
                 {"HELLO", 23978}, {"a.b", 96}, {"a", 96},           {".abc", 0},
                 {"\xE9", 65512},  {"ABCDEFGHIJ", 36998}, {"COUNTER.I", 23516}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HashName(c.text), c.hash);
    }
}

// ---- Memory ----

TEST_F(ValuesTest, ExhaustedMemoryEndsTheRun) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reports impossible allocations itself";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reports impossible allocations itself";
#endif
#endif
    ProcessResult run = runInChild([] { REXXC_Allocate(SIZE_MAX); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\nOut of memory error in file prog.rex line 3\n\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
