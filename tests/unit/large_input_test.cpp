// Large and deeply nested sources: long statement lists compile whatever their length, nesting
// up to the limit compiles, and a source nested deeper is refused with a message and status 1.
// No shape may crash the compiler, also in a sanitizer build.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/process.h"

namespace {

// Compared with the whole of stderr, so the wording, the number and the final line end must all
// match what the compiler prints.
const char *const TOO_DEEP =
    "Program nested too deeply: its statements and expressions nest more than 10000 levels.\n";

struct Compilation {
    ProcessResult result;
    bool wroteC = false;
};

// Runs the compiler on `source` in a directory of its own, where big.c is looked for afterwards.
// `options` becomes a single argument, so it can carry one option but not several separated by
// blanks.
Compilation compile(const std::string &source, const char *options = "") {
    TemporaryDirectory work;
    writeFile(work.path() / "big.rex", source);
    std::vector<std::string> command{QUILLFEN_BINARY};
    // Without this test the default would reach the compiler as an empty argument.
    if (*options) command.push_back(options);
    command.push_back("big.rex");
    ProcessOptions processOptions;
    processOptions.directory = work.path();
    processOptions.timeoutSeconds = 300;
    Compilation compilation;
    compilation.result = runProcess(command, processOptions);
    // Read before the return, while `work` still exists. An empty big.c counts as not written.
    compilation.wroteC = !readFile(work.path() / "big.c").empty();
    return compilation;
}

// Joins `times` copies of the text: repeated(" + 1", 2) is " + 1 + 1". The count must not be
// negative, as the cast for reserve() would turn it into a huge size.
std::string repeated(const std::string &text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(LargeInputTest, HundredThousandStatementsOnOneLineCompile) {
    std::string source = "x = 1" + repeated("; x = 1", 99999) + "\nsay x\n";
    for (const char *options : {"", "-o"}) {
        Compilation compilation = compile(source, options);
        EXPECT_EQ(compilation.result.status, 0) << options << "\n" << compilation.result.err;
        EXPECT_EQ(compilation.result.err, "") << options;
        EXPECT_TRUE(compilation.wroteC) << options;
    }
}

// Parentheses make no nodes of their own: only the parser's stack grows with them.
TEST(LargeInputTest, HundredThousandParenthesesCompile) {
    // Ten times the nesting limit in parentheses, and still accepted, because the limit applies to
    // the tree.
    Compilation compilation = compile("say " + repeated("(", 100000) + "1" + repeated(")", 100000) + "\n");
    EXPECT_EQ(compilation.result.status, 0) << compilation.result.err;
    EXPECT_EQ(compilation.result.err, "");
    EXPECT_TRUE(compilation.wroteC);
}

// Each shape is one chain of 100,000 operators: far deeper than any walk may recurse.
TEST(LargeInputTest, HundredThousandDeepExpressionsAreRefused) {
    // Each source joins 100,000 operands with 99,999 operators, about ten times the limit of
    // 10,000 levels. In the second shape the blank after `say` only ends the keyword; the blanks
    // between the items are the operators.
    const struct {
        const char *shape;
        std::string source;
    } cases[] = {
        {"1 + 1 + ...", "x = 1" + repeated(" + 1", 99999) + "\nsay x\n"},
        {"blank-separated items", "say" + repeated(" a", 100000) + "\n"},
        {"|| chain", "x = 'a'" + repeated(" || 'a'", 99999) + "\nsay x\n"},
    };
    for (const auto &c : cases) {
        Compilation compilation = compile(c.source);
        EXPECT_EQ(compilation.result.status, 1) << c.shape << "\n" << compilation.result.err;
        EXPECT_EQ(compilation.result.err, TOO_DEEP) << c.shape;
        const std::string &out = compilation.result.out;
        // Drops the first line of the output and expects a lone line end after it. Were there no
        // line end at all, find() would give npos, npos + 1 wraps to 0, and the whole output would
        // be compared and fail.
        EXPECT_EQ(out.substr(out.find('\n') + 1), "\n") << c.shape << ": the banner alone\n" << out;
    }
}

TEST(LargeInputTest, ExpressionsNestedUpToTheLimitCompile) {
    // The first shape has 8,999 operators, close below the limit of 10,000. The shapes with
    // variables or blanks stop at 2,000 terms.
    const struct {
        const char *shape;
        std::string source;
    } cases[] = {
        {"1 + 1 + ... of 9,000 terms", "x = 1" + repeated(" + 1", 8999) + "\nsay x\n"},
        {"y + y + ... of 2,000 terms", "x = y" + repeated(" + y", 1999) + "\nsay x\n"},
        {"2,000 blank-separated items", "say" + repeated(" a", 2000) + "\n"},
        {"y || y || ... of 2,000 terms", "x = y" + repeated(" || y", 1999) + "\nsay x\n"},
    };
    for (const auto &c : cases) {
        Compilation compilation = compile(c.source);
        EXPECT_EQ(compilation.result.status, 0) << c.shape << "\n" << compilation.result.out << compilation.result.err;
        EXPECT_EQ(compilation.result.err, "") << c.shape;
    }
}

// IF inside DO inside IF ..., and SELECT inside SELECT, 1,000 levels deep.
TEST(LargeInputTest, ThousandDeepStatementsCompile) {
    // In the first shape one `end` closes each level. In the second each level opens both a SELECT
    // and a DO, so it needs two: "end;" for the DO and "end" for the SELECT, which makes 2,000
    // open blocks at the innermost `say`.
    const struct {
        const char *shape;
        std::string source;
    } cases[] = {
        {"IF in DO", "a = 1\n" + repeated("if a then do\n", 1000) + "say a\n" + repeated("end\n", 1000)},
        {"SELECT in SELECT",
         "a = 1\n" + repeated("select\nwhen a = 1 then do\n", 1000) + "say a\n" + repeated("end;\nend\n", 1000)},
    };
    for (const auto &c : cases) {
        for (const char *options : {"", "-o"}) {
            Compilation compilation = compile(c.source, options);
            EXPECT_EQ(compilation.result.status, 0) << c.shape << " " << options << "\n" << compilation.result.err;
            EXPECT_EQ(compilation.result.err, "") << c.shape << " " << options;
            EXPECT_TRUE(compilation.wroteC) << c.shape << " " << options;
        }
    }
}

}  // namespace
