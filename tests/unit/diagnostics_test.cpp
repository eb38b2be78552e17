// Diagnostics: the layout and channel of fatal reports and of yyerror.
#include "diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "frontend/scanner.h"
#include "values/fatal.h"

namespace {

// Runs a fatal report in a child process and checks its exact standard output and status.
void expectFatal(void (*report)(), const std::string &expected) {
    EXPECT_EXIT(
        {
            report();
            std::exit(99);
        },
        ::testing::ExitedWithCode(1), "")
        << "the report must end the process with status 1";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Print the same report without ending: a second report while ending only prints.
    wasFatalError = 1;
    report();
    wasFatalError = 0;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "reports go to the error stream";
}

TEST(DiagnosticsTest, FatalReportWithDetail) {
    static char name[] = "prog.rex";
    sourceFileName = name;
    sourceLineNumber = 12;
    expectFatal([] { REXXC_FatalError(1, REXXC_ERR_MATH, "%s is not a number", "abc"); },
                "\nMath error in file prog.rex line 12\n(abc is not a number)\n");
}

TEST(DiagnosticsTest, FatalReportWithoutDetailEndsWithAnEmptyLine) {
    static char name[] = "dir/prog.rex";
    sourceFileName = name;
    sourceLineNumber = 3;
    expectFatal([] { REXXC_FatalError(1, REXXC_ERR_SYSTEM, nullptr); },
                "\nSystem error in file dir/prog.rex line 3\n\n");
}

TEST(DiagnosticsTest, CategoryNames) {
    const char *expected[] = {"System", "Out of memory", "Math", "Logic function", "Comparison", "Parse"};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(rexxErrorList[i], expected[i]);
}

TEST(DiagnosticsTest, YyerrorPrefixesTheLineNumber) {
    int saved = scanner.yylineno;
    testing::internal::CaptureStderr();
    scanner.yylineno = 7;
    yyerror("%s", "Syntax error");
    scanner.yylineno = 0;
    yyerror("Out of memory!");
    scanner.yylineno = saved;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "7: Syntax error\nOut of memory!\n");
}

TEST(DiagnosticsTest, YywrapAlwaysEndsTheInput) { EXPECT_EQ(yywrap(), 1); }

}  // namespace
