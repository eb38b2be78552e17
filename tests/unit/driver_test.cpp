// Driver: the command line, the output name rule and the driver's own messages, through the
// quillfen binary run in an empty directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace fs = std::filesystem;

namespace {

const std::string banner = "QUILLFEN REXX to C compiler, version 2.0. Copyright (c) 2026 the QUILLFEN developers.\n";
const std::string help =
    "\nOptions\t-o\tOptimize REXX program.\n"
    "\t-p\tDebug parser.\n"
    "\t-z\tDebug peephole optimizer.\n"
    "\t-u\tDebug du & ud chain generation.\n"
    "\t-g\tDebug constant and copy propagations.\n"
    "\t-b\tDump basic block information.\n"
    "\t-h\tDisplay this message.\n"
    "\t-?\tDisplay this message.\n";
const std::string noClause = "No clause in the source: nothing to compile.\n";

class DriverTest : public ::testing::Test {
protected:
    std::unique_ptr<TemporaryDirectory> dir = std::make_unique<TemporaryDirectory>();

    ProcessResult run(std::vector<std::string> args, std::vector<std::string> env = {}) {
        args.insert(args.begin(), QUILLFEN_BINARY);
        ProcessOptions options;
        options.directory = dir->path();
        options.setEnvironment = std::move(env);
        options.unsetEnvironment = {"_POSIX_OPTION_ORDER", "POSIXLY_CORRECT"};
        return runProcess(args, options);
    }

    void source(const std::string &name, const std::string &text = "") {
        fs::path path = dir->path() / name;
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        writeFile(path, text);
    }

    std::vector<std::string> generatedFiles() {
        std::vector<std::string> names;
        for (const auto &entry : fs::recursive_directory_iterator(dir->path()))
            if (entry.path().extension() == ".c") names.push_back(fs::relative(entry.path(), dir->path()).string());
        return names;
    }
};

TEST_F(DriverTest, NoFileName) {
    ProcessResult r = run({});
    EXPECT_EQ(r.out, banner + "No file name specified.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, HelpAloneStillWantsAFileName) {
    for (const char *option : {"-h", "-?"}) {
        ProcessResult r = run({option});
        EXPECT_EQ(r.out, banner + help + "No file name specified.\n") << option;
        EXPECT_EQ(r.status, 1);
    }
}

TEST_F(DriverTest, HelpThenFileGoesOnCompiling) {
    source("prog.rex");
    ProcessResult r = run({"-h", "prog.rex"});
    EXPECT_EQ(r.out, banner + help + "\n" + noClause);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{}) << "a failed run leaves no C file";
}

TEST_F(DriverTest, UnknownOptionIsReportedAndPrintsHelp) {
    source("prog.rex");
    ProcessResult r = run({"-x", "prog.rex"});
    EXPECT_EQ(r.err, std::string(QUILLFEN_BINARY) + ": invalid option -- 'x'\n");
    EXPECT_EQ(r.out, banner + help + "\n" + noClause);
}

TEST_F(DriverTest, ExtraArgumentsAreListedAndIgnored) {
    source("a.rex");
    ProcessResult r = run({"a.rex", "b.rex", "c"});
    EXPECT_EQ(r.out, banner + "Extra information ignored: b.rex c \n" + noClause);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{});
    source("a.rex", "say 1\n");
    r = run({"a.rex", "b.rex", "c"});
    EXPECT_EQ(r.out, banner + "Extra information ignored: b.rex c \n");
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{"a.c"});
}

TEST_F(DriverTest, OptionsAfterTheNameArePermuted) {
    source("prog.rex");
    ProcessResult r = run({"prog.rex", "-h"});
    EXPECT_EQ(r.out, banner + help + "\n" + noClause);
}

TEST_F(DriverTest, PosixOptionOrderStopsAtTheName) {
    source("prog.rex");
    ProcessResult r = run({"prog.rex", "-h"}, {"_POSIX_OPTION_ORDER=1"});
    EXPECT_EQ(r.out, banner + "Extra information ignored: -h \n" + noClause);
}

TEST_F(DriverTest, DoubleDashEndsTheOptions) {
    ProcessResult r = run({"--", "-h"});
    EXPECT_EQ(r.out, banner + "\nCan't open source file: 2\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, CombinedOptionsBehindOneDash) {
    source("prog.rex");
    ProcessResult r = run({"-oph", "prog.rex"});
    // -p traces the parse of the empty source: the empty program is reduced and accepted.
    const std::string trace =
        "state 0 (0), char  (-1)\nread $end (0)\nreduce 1 (1), pops 0 (0)\nstate 29 (29), char $end (0)\n";
    EXPECT_EQ(r.out, banner + help + "\n" + trace + noClause);
    EXPECT_EQ(r.err, "");
}

TEST_F(DriverTest, UnreadableSource) {
    ProcessResult r = run({"missing.rex"});
    EXPECT_EQ(r.out, banner + "\nCan't open source file: 2\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(generatedFiles().empty());
}

TEST_F(DriverTest, UnwritableOutput) {
    source("prog.rex");
    fs::create_directory(dir->path() / "prog.c");
    ProcessResult r = run({"prog.rex"});
    EXPECT_EQ(r.out, banner + "\nCan't open C source file: 21\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, EmptySourceHasNothingToCompile) {
    source("prog.rex");
    ProcessResult r = run({"prog.rex"});
    EXPECT_EQ(r.out, banner + "\n" + noClause);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(readFile(dir->path() / "prog.c"), "");
}

TEST_F(DriverTest, NameThatDoesNotFitTheBuffer) {
    std::string longest(253, 'n');
    std::string tooLong(254, 'n');
    ProcessResult fits = run({longest});
    EXPECT_EQ(fits.out, banner + "\nCan't open source file: 2\n");
    ProcessResult r = run({tooLong});
    EXPECT_EQ(r.out, banner + "Source file name too long: at most 253 characters.\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, OutputNameRule) {
    struct Case {
        const char *source;
        const char *output;
    } cases[] = {
        {"prog.rex", "prog.c"},          {"src\\prog.rex", "prog.c"}, {"a:prog.rex", "prog.c"},
        {"prog.tar.rex", "prog.tar.c"},  {"prog.", "prog.c"},         {"prog", "prog.c"},
        {"dir.x\\prog", "prog.c"},       {"sub/prog.rex", "sub/prog.c"}, {"a:b\\c.d\\e.f", "e.c"},
    };
    for (const Case &c : cases) {
        dir = std::make_unique<TemporaryDirectory>();
        source(c.source, "say 1\n");
        run({c.source});
        EXPECT_EQ(generatedFiles(), std::vector<std::string>{c.output}) << c.source;
    }
}

// A run that fails after creating the C file removes it, also one that an earlier run left.
TEST_F(DriverTest, FailedRunsLeaveNoCFile) {
    const std::string longName = "x = " + std::string(150, 'n') + "\n";
    struct Case {
        const char *program;
        const char *why;
    } cases[] = {
        {"say 1\nsay (\n", "syntax error"},
        {"say 'open\n", "unterminated string"},
        {"x = 'a' + 1\n", "fatal value error while folding"},
        {"say 1 / 0\n", "division by zero while folding"},
        {longName.c_str(), "token buffer overflow"},
    };
    for (const Case &c : cases) {
        source("prog.rex", c.program);
        writeFile(dir->path() / "prog.c", "stale");
        ProcessResult r = run({"prog.rex"});
        EXPECT_EQ(r.status, 1) << c.why;
        EXPECT_EQ(generatedFiles(), std::vector<std::string>{}) << c.why;
    }
}

}  // namespace
