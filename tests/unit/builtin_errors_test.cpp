// Built-in functions called badly: each call of the table, compiled and run, ends the program with
// REXX's report of the fault (the texts are those regina prints) and status 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

// Takes each row of a table through the whole tool chain. A three-line REXX program is written to
// a temporary directory, translated to C by the compiler binary, built with the C compiler and the
// runtime library, and run. Translation and build must succeed before the next step starts; then
// the run's output, error text and status are compared. The row supplies the call and the second
// line of the report, while the first line is worked out from the error number in that text.
struct BadCall {
    const char *call;     // the REXX expression
    const char *message;  // the report's second line
};

// A row's position is part of its test's name, so a row put in the middle renames the tests after
// it. Omitted arguments count as missing ones: strip(, 'L') fills two places and still has not
// enough, and max(1, , 2) is told that 3 are needed, the number of places in that call. In
// random(1, 200000) the difference is 199999, above the permitted 100000.
const BadCall badCalls[] = {
    {"substr('abc', 0)", "Error 40.14: SUBSTR argument 2 must be positive; found \"0\""},
    {"copies('x', -1)", "Error 40.13: COPIES argument 2 must be zero or positive; found \"-1\""},
    {"copies('x', '-1')", "Error 40.13: COPIES argument 2 must be zero or positive; found \"-1\""},
    {"substr('abc')", "Error 40.3: Not enough arguments in invocation of \"SUBSTR\"; minimum expected is 2"},
    {"left('a', 1, ' ', 4)", "Error 40.4: Too many arguments in invocation of \"LEFT\"; maximum expected is 3"},
    {"strip(, 'L')", "Error 40.3: Not enough arguments in invocation of \"STRIP\"; minimum expected is 1"},
    {"substr('abc', 1.5)", "Error 40.12: SUBSTR argument 2 must be a whole number; found \"1.5\""},
    {"substr('abc', 'x')", "Error 40.12: SUBSTR argument 2 must be a whole number; found \"x\""},
    {"left('abc', 5, 'xy')", "Error 40.23: LEFT argument 3 must be a single character; found \"xy\""},
    {"center('a', 5, '')", "Error 40.23: CENTER argument 3 must be a single character; found \"\""},
    {"strip('a', 'X')", "Error 40.28: STRIP argument 2, option must start with one of \"LTB\"; found \"X\""},
    {"date('Q')", "Error 40.28: DATE argument 1, option must start with one of \"BDEMNOSUWCIT\"; found \"Q\""},
    {"verify('a', 'b', 'Z')", "Error 40.28: VERIFY argument 3, option must start with one of \"MN\"; found \"Z\""},
    {"x2c('1g')", "Error 40.25: X2C argument 1 must be a hexadecimal string; found \"1g\""},
    {"x2d('1 2 3')", "Error 40.25: X2D argument 1 must be a hexadecimal string; found \"1 2 3\""},
    {"b2x('12')", "Error 40.24: B2X argument 1 must be a binary string; found \"12\""},
    {"abs('x')", "Error 40.11: ABS argument 1 must be a number; found \"x\""},
    {"max(1, 'a')", "Error 40.11: MAX argument 2 must be a number; found \"a\""},
    {"max(1, , 2)", "Error 40.3: Not enough arguments in invocation of \"MAX\"; minimum expected is 3"},
    {"format(123.45, 1)", "Error 40.38: FORMAT argument 2 is not large enough to format \"123.45\""},
    {"format(1.5, , '-1')", "Error 40.13: FORMAT argument 3 must be zero or positive; found \"-1\""},
    {"trunc(1, '-1')", "Error 40.13: TRUNC argument 2 must be zero or positive; found \"-1\""},
    {"random(5, 1)", "Error 40.33: RANDOM argument 1 (\"5\") must be less than or equal to argument 2 (\"1\")"},
    {"random(1, 200000)", "Error 40.32: RANDOM the difference between argument 1 (\"1\") and argument 2 (\"200000\") must not exceed 100000"},
    {"d2x('-1')", "Error 40.13: D2X argument 1 must be zero or positive; found \"-1\""},
    {"d2c('a')", "Error 40.12: D2C argument 1 must be a whole number; found \"a\""},
    {"word('a b', 0)", "Error 40.14: WORD argument 2 must be positive; found \"0\""},
    {"datatype(1, 'Q')", "Error 40.28: DATATYPE argument 2, option must start with one of \"ABLMNSUWX\"; found \"Q\""},
    {"stream('x', 'C', 'FOO')", "Error 93.3: [STREAM command must be one of \"CLOSE FLUSH OPEN POSITION QUERY SEEK\"; found \"FOO\"]"},
    {"stream('x', 'Q')", "Error 40.28: STREAM argument 2, option must start with one of \"CSD\"; found \"Q\""},
    {"lines('x', 'Z')", "Error 40.28: LINES argument 2, option must start with one of \"CN\"; found \"Z\""},
    {"translate('a', 'b', 'c', 'dd')", "Error 40.23: TRANSLATE argument 4 must be a single character; found \"dd\""},
    {"wordpos('a')", "Error 40.3: Not enough arguments in invocation of \"WORDPOS\"; minimum expected is 2"},
    {"changestr('a', 'b')", "Error 40.3: Not enough arguments in invocation of \"CHANGESTR\"; minimum expected is 3"},
    {"insert('a', 'b', '-1')", "Error 40.13: INSERT argument 3 must be zero or positive; found \"-1\""},
    {"delword('a b', 0)", "Error 40.14: DELWORD argument 2 must be positive; found \"0\""},
    {"subword('a', 1, '-1')", "Error 40.13: SUBWORD argument 3 must be zero or positive; found \"-1\""},
    {"lastpos('a', 'b', 0)", "Error 40.14: LASTPOS argument 3 must be positive; found \"0\""},
    {"pos('a', 'b', 0)", "Error 40.14: POS argument 3 must be positive; found \"0\""},
    {"abbrev('a', 'b', '-1')", "Error 40.13: ABBREV argument 3 must be zero or positive; found \"-1\""},
    {"compare('a', 'b', 'xx')", "Error 40.23: COMPARE argument 3 must be a single character; found \"xx\""},
    {"digits(1)", "Error 40.4: Too many arguments in invocation of \"DIGITS\"; maximum expected is 0"},
    {"sign('x')", "Error 40.11: SIGN argument 1 must be a number; found \"x\""},
    {"c2d('a', '-1')", "Error 40.13: C2D argument 2 must be zero or positive; found \"-1\""},
    {"x2b('g')", "Error 40.25: X2B argument 1 must be a hexadecimal string; found \"g\""},
    {"linein('x', 0)", "Error 40.14: LINEIN argument 2 must be positive; found \"0\""},
    {"charin('x', 0)", "Error 40.14: CHARIN argument 2 must be positive; found \"0\""},
    {"lineout('x', 'y', 0)", "Error 40.14: LINEOUT argument 3 must be positive; found \"0\""},
    {"countstr()", "Error 40.3: Not enough arguments in invocation of \"COUNTSTR\"; minimum expected is 2"},
    {"wordlength('a b', 'x')", "Error 40.12: WORDLENGTH argument 2 must be a whole number; found \"x\""},
    {"wordindex('a', 0)", "Error 40.14: WORDINDEX argument 2 must be positive; found \"0\""},
    {"space('a b', '-1')", "Error 40.13: SPACE argument 2 must be zero or positive; found \"-1\""},
    {"overlay('a', 'b', 0)", "Error 40.14: OVERLAY argument 3 must be positive; found \"0\""},
    {"delstr('abc', 0)", "Error 40.14: DELSTR argument 2 must be positive; found \"0\""},
    {"reverse()", "Error 40.3: Not enough arguments in invocation of \"REVERSE\"; minimum expected is 1"},
    {"upper('a', 0)", "Error 40.14: UPPER argument 2 must be positive; found \"0\""},
    {"d2x(1, '-1')", "Error 40.13: D2X argument 2 must be zero or positive; found \"-1\""},
};

// The fixture holds nothing itself; GetParam hands the test its row.
class BuiltinErrorTest : public ::testing::TestWithParam<BadCall> {};

// The program says one line, makes the bad call and would say another: only the first appears.
TEST_P(BuiltinErrorTest, EndsTheProgramWithTheReport) {
    // All rows use the same file names, so each test makes a directory object of its own.
    TemporaryDirectory dir;
    writeFile(dir.path() / "bad.rex", std::string("say 'before'\nsay ") + GetParam().call + "\nsay 'after'\n");
    ProcessOptions options;
    // The commands below name bad.rex and bad.c without a path, so they have to start in this
    // directory.
    options.directory = dir.path();
    ProcessResult compiled = runProcess({QUILLFEN_BINARY, "bad.rex"}, options);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    // The include paths are joined from adjacent literals at compile time, so QUILLFEN_SOURCE_DIR
    // has to expand to a string literal.
    std::vector<std::string> build{QUILLFEN_C_COMPILER, "-std=c11", "-I" QUILLFEN_SOURCE_DIR "/runtime", "-I" QUILLFEN_SOURCE_DIR};
    // The macro expands to the elements of a braced list. Empty elements are dropped, since an
    // empty argument would reach the C compiler as a file name.
    for (const char *flag : {QUILLFEN_PROGRAM_FLAGS})
        if (*flag != '\0') build.push_back(flag);
    // The order matters with static libraries: a linker reading from left to right takes from a
    // library what earlier inputs still need. So bad.c comes before the runtime library, and the
    // runtime library before gmp and m.
    build.insert(build.end(), {"bad.c", "-o", "bad", QUILLFEN_RUNTIME_LIBRARY, "-lgmp", "-lm"});
    ProcessResult built = runProcess(build, options);
    ASSERT_EQ(built.status, 0) << built.err;
    // Named with its directory, because a bare "bad" could be looked for on the search path
    // instead.
    ProcessResult run = runProcess({(dir.path() / "bad").string()}, options);
    std::string error = GetParam().message;
    // Compares the first nine characters: "Error 93.3: ..." gives 93, and a text such as "Error
    // 40.14: ..." gives 40. A row with another main number would need a case of its own here.
    int number = error.compare(0, 9, "Error 93.") == 0 ? 93 : 40;
    // The heading for 93 stands in square brackets, as does the message in its row.
    std::string heading = number == 40 ? "Incorrect call to routine" : "[Incorrect call to routine]";
    // Output said before the fault must still arrive, so the failing program may not lose what it
    // has buffered.
    EXPECT_EQ(run.out, "before\n");
    EXPECT_EQ(run.err, "Error " + std::to_string(number) + " running \"bad.rex\", line 2: " + heading + "\n" + error + "\n");
    EXPECT_EQ(run.status, 1);
}

// "substr_3": the function's name and the row's number.
std::string rowName(const ::testing::TestParamInfo<BadCall> &row) {
    std::string name = row.param.call;
    // GoogleTest wants unique names made of letters, digits and underscores, so the text is cut at
    // the parenthesis. The number tells apart the rows of one function, such as substr_0 and
    // substr_3.
    return name.substr(0, name.find('(')) + "_" + std::to_string(row.index);
}

INSTANTIATE_TEST_SUITE_P(BadCalls, BuiltinErrorTest, ::testing::ValuesIn(badCalls), rowName);

}  // namespace
