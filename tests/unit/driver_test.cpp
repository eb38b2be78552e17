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

// The tests compare whole streams with these texts, so any change to the driver's wording or
// spacing must be made here too.
const std::string banner = "QUILLFEN REXX to C compiler, version 2.0. Copyright (c) 2026 the QUILLFEN developers.\n";
const std::string help =
    "\nOptions\t-o\tOptimize REXX program.\n"
    "\t-p\tDebug parser.\n"
    "\t-z\tDebug peephole optimizer.\n"
    "\t-u\tDebug du & ud chain generation.\n"
    "\t-g\tDebug constant and copy propagations.\n"
    "\t-b\tDump basic block information.\n"
    "\t-q\tPrint no banner.\n"
    "\t-h\tDisplay this message.\n"
    "\t-?\tDisplay this message.\n"
    "\t--output FILE\tWrite the C file to FILE.\n"
    "\t--version\tPrint the version and stop.\n";
const std::string noClause = "No clause in the source: nothing to compile.\n";
// The 2 is the system's error number for a missing file, so this helper fits only that case. Other
// reasons, such as 20 or 21, are spelled out in their own tests.
std::string cannotOpen(const std::string &name) {
    return "Can't open source file: 2\nquillfen: cannot open '" + name + "': No such file or directory\n";
}

// Each test gets its own temporary directory, writes sources into it and runs the real binary
// there, so relative names on the command line and the C files both belong to that directory.
class DriverTest : public ::testing::Test {
protected:
    // Held by pointer so that a test can swap in a fresh directory between its cases.
    std::unique_ptr<TemporaryDirectory> dir = std::make_unique<TemporaryDirectory>();

    // Takes the arguments without the program name and puts the binary's path in front. That path
    // is also what the option parser prints at the start of its own messages.
    ProcessResult run(std::vector<std::string> args, std::vector<std::string> env = {}) {
        args.insert(args.begin(), QUILLFEN_BINARY);
        ProcessOptions options;
        options.directory = dir->path();
        options.setEnvironment = std::move(env);
        // Either variable in the caller's environment could stop options from being recognised
        // after the file name. The test that wants this order sets one of them itself through env.
        options.unsetEnvironment = {"_POSIX_OPTION_ORDER", "POSIXLY_CORRECT"};
        return runProcess(args, options);
    }

    // Creates the directories in the name first. Only '/' separates them here: a name such as
    // src\prog.rex makes one file with a backslash in its name. Without text the source is empty,
    // which takes a run past its options and ends it with the "No clause" message.
    void source(const std::string &name, const std::string &text = "") {
        fs::path path = dir->path() / name;
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        writeFile(path, text);
    }

    // Searches subdirectories too and gives names relative to the test directory. The iterator
    // promises no order, so a test expecting several C files would have to sort the result; those
    // here expect one at most.
    std::vector<std::string> generatedFiles() {
        std::vector<std::string> names;
        for (const auto &entry : fs::recursive_directory_iterator(dir->path()))
            if (entry.path().extension() == ".c") names.push_back(fs::relative(entry.path(), dir->path()).string());
        return names;
    }
};

TEST_F(DriverTest, NoFileName) {
    ProcessResult r = run({});
    // Only the banner is expected, without the blank line that follows it once a file name has
    // been accepted.
    EXPECT_EQ(r.out, banner);
    EXPECT_EQ(r.err, "No file name specified.\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, HelpAloneStillWantsAFileName) {
    for (const char *option : {"-h", "-?"}) {
        ProcessResult r = run({option});
        EXPECT_EQ(r.out, banner + help) << option;
        EXPECT_EQ(r.err, "No file name specified.\n") << option;
        EXPECT_EQ(r.status, 1);
    }
}

TEST_F(DriverTest, HelpThenFileGoesOnCompiling) {
    source("prog.rex");
    ProcessResult r = run({"-h", "prog.rex"});
    // The order shows the sequence of the run: banner, help while the options are read, then the
    // blank line after the file name is accepted.
    EXPECT_EQ(r.out, banner + help + "\n");
    EXPECT_EQ(r.err, noClause);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{}) << "a failed run leaves no C file";
}

TEST_F(DriverTest, UnknownOptionIsReportedAndPrintsHelp) {
    source("prog.rex");
    ProcessResult r = run({"-x", "prog.rex"});
    // The message comes from the option parser, which starts it with the program path as run()
    // passed it.
    EXPECT_EQ(r.err, std::string(QUILLFEN_BINARY) + ": invalid option -- 'x'\n" + noClause);
    EXPECT_EQ(r.out, banner + help + "\n");
}

TEST_F(DriverTest, ExtraArgumentsAreListedAndIgnored) {
    source("a.rex");
    ProcessResult r = run({"a.rex", "b.rex", "c"});
    EXPECT_EQ(r.out, banner + "\n");
    // Each ignored name is followed by a space, including the last one before the line end.
    EXPECT_EQ(r.err, "Extra information ignored: b.rex c \n" + noClause);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{});
    // The second run uses a source that compiles, so the single a.c shows that the extra names
    // caused no output of their own.
    source("a.rex", "say 1\n");
    r = run({"a.rex", "b.rex", "c"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, "Extra information ignored: b.rex c \n");
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{"a.c"});
}

TEST_F(DriverTest, OptionsAfterTheNameArePermuted) {
    source("prog.rex");
    // The option parser moves -h ahead of the name, so the output equals that of "-h prog.rex".
    ProcessResult r = run({"prog.rex", "-h"});
    EXPECT_EQ(r.out, banner + help + "\n");
    EXPECT_EQ(r.err, noClause);
}

TEST_F(DriverTest, PosixOptionOrderStopsAtTheName) {
    source("prog.rex");
    // With this variable set, option reading stops at prog.rex and -h becomes an extra argument
    // instead of asking for help.
    ProcessResult r = run({"prog.rex", "-h"}, {"_POSIX_OPTION_ORDER=1"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, "Extra information ignored: -h \n" + noClause);
}

TEST_F(DriverTest, DoubleDashEndsTheOptions) {
    // After "--", the text -h is a file name. No such file exists, so the run fails on opening it
    // and prints no help.
    ProcessResult r = run({"--", "-h"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, cannotOpen("-h"));
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, CombinedOptionsBehindOneDash) {
    source("prog.rex");
    ProcessResult r = run({"-oph", "prog.rex"});
    // -p traces the parse of the empty source: the empty program is reduced and accepted.
    const std::string trace =
        "state 0 (0), char  (-1)\nread $end (0)\nreduce 1 (1), pops 0 (0)\nstate 38 (38), char $end (0)\n";
    // The help is printed while the options are read and the trace only during the parse, so the
    // blank line stands between them.
    EXPECT_EQ(r.out, banner + help + "\n" + trace);
    EXPECT_EQ(r.err, noClause);
}

TEST_F(DriverTest, UnreadableSource) {
    ProcessResult r = run({"missing.rex"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, cannotOpen("missing.rex"));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(generatedFiles().empty());
}

TEST_F(DriverTest, UnwritableOutput) {
    source("prog.rex");
    // A directory in the place of the C file makes opening it for writing fail with error 21, even
    // for a user whom file permissions would not stop.
    fs::create_directory(dir->path() / "prog.c");
    ProcessResult r = run({"prog.rex"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, "Can't open C source file: 21\nquillfen: cannot write 'prog.c': Is a directory\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, QuietPrintsNoBanner) {
    source("prog.rex", "say 1\n");
    ProcessResult r = run({"-q", "prog.rex"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{"prog.c"});
    // The traces asked for still print, and -h still lists the options.
    r = run({"-qh", "prog.rex"});
    // Neither the banner nor the blank line after it is printed: -q silences both and leaves the
    // help text alone.
    EXPECT_EQ(r.out, help);
}

TEST_F(DriverTest, VersionPrintsTheBannerAndStops) {
    source("prog.rex", "say 1\n");
    // The version is printed whether or not a source is named, and -q does not suppress the banner
    // here.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"--version"},
                                                 std::vector<std::string>{"--version", "prog.rex"},
                                                 std::vector<std::string>{"-q", "--version"}}) {
        ProcessResult r = run(args);
        EXPECT_EQ(r.out, banner);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    EXPECT_TRUE(generatedFiles().empty());
}

TEST_F(DriverTest, OutputOptionNamesTheCFile) {
    source("sub/prog.rex", "say 1\n");
    fs::create_directory(dir->path() / "out");
    // Long options take their value either after '=' or as the next argument. The second form gets
    // that argument added below, before the source name.
    for (const char *form : {"--output=out/a.c", "--output"}) {
        std::vector<std::string> args{"-q", form};
        if (std::string(form) == "--output") args.push_back("out/a.c");
        args.push_back("sub/prog.rex");
        ProcessResult r = run(args);
        EXPECT_EQ(r.status, 0) << form;
        EXPECT_EQ(generatedFiles(), std::vector<std::string>{"out/a.c"}) << form;
        // The C file names the source as it was given.
        EXPECT_NE(readFile(dir->path() / "out/a.c").find("\"sub/prog.rex\""), std::string::npos);
        // Without this, the second form could pass on the file left by the first.
        fs::remove(dir->path() / "out/a.c");
    }
    // A failed compilation removes the C file it was writing under that name too.
    source("bad.rex", "say (\n");
    ProcessResult r = run({"-q", "--output", "out/b.c", "bad.rex"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(generatedFiles().empty());
}

// The C file is never written over the source, and a failed run removes no device it wrote to.
TEST_F(DriverTest, OutputOptionSparesTheSourceAndDevices) {
    source("prog.rex", "say 1\n");
    // The two names differ as text but reach the same file, so the driver cannot rely on comparing
    // the strings.
    ProcessResult r = run({"-q", "--output", "./prog.rex", "prog.rex"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillfen: cannot write './prog.rex': it is the source\n");
    EXPECT_EQ(readFile(dir->path() / "prog.rex"), "say 1\n");
    // Cleaning up after a failed run must spare this name, although it was opened for output like
    // a C file.
    fs::create_symlink("/dev/null", dir->path() / "sink.c");
    source("bad.rex", "say (\n");
    r = run({"-q", "--output", "sink.c", "bad.rex"});
    EXPECT_EQ(r.status, 1);
    // is_symlink looks at the link itself without following it, so it tells whether the link was
    // kept, while the next check looks at the device.
    EXPECT_TRUE(fs::is_symlink(dir->path() / "sink.c")) << "the link to the device was removed";
    EXPECT_TRUE(fs::exists("/dev/null"));
    // On standard output, the C text of a program that compiles.
    r = run({"-q", "--output", "/dev/stdout", "prog.rex"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("int main"), std::string::npos);
}

// A "#!" first line is skipped and the lines after it keep their numbers.
TEST_F(DriverTest, ScriptLineIsSkipped) {
    source("script.rex", "#!/usr/bin/env quillfen-run\nsay 1\nsay (\n");
    ProcessResult r = run({"-q", "script.rex"});
    EXPECT_EQ(r.status, 1);
    // The unfinished clause is the third line of the file, counting the skipped one. Column 6 lies
    // just past the five characters of "say (".
    EXPECT_NE(r.err.find("3: Syntax error\nscript.rex:3:6: "), std::string::npos) << r.err;
    source("script.rex", "#!/usr/bin/env quillfen-run\nsay 1\n");
    r = run({"-q", "script.rex"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(readFile(dir->path() / "script.c").find("#!"), std::string::npos) << "no command for the line";
    // A "#!" anywhere else, or a '#' without '!', is no script line.
    source("hash.rex", "#x = 2\nsay #x\n");
    r = run({"-q", "hash.rex"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(readFile(dir->path() / "hash.c").find("\"#X\""), std::string::npos);
    // The script line has no line end and is the whole file, so nothing remains to compile.
    source("only.rex", "#!");
    r = run({"-q", "only.rex"});
    EXPECT_EQ(r.err, noClause);
}

TEST_F(DriverTest, DirectoryAsSource) {
    // On Linux a directory can be opened for reading and fails only when it is read, so this case
    // has its own message instead of the one from cannotOpen.
    fs::create_directory(dir->path() / "dir.rex");
    ProcessResult r = run({"-q", "dir.rex"});
    EXPECT_EQ(r.err, "Can't open source file: 21\nquillfen: 'dir.rex' is a directory\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(generatedFiles().empty());
}

// The reason is the system's: a path through a file is "Not a directory".
TEST_F(DriverTest, UnreadableSourceGivesTheSystemsReason) {
    source("file.rex", "say 1\n");
    // file.rex is an ordinary file used as a directory, which the system reports as error 20
    // rather than as a missing file.
    ProcessResult r = run({"-q", "file.rex/prog.rex"});
    EXPECT_EQ(r.err, "Can't open source file: 20\nquillfen: cannot open 'file.rex/prog.rex': Not a directory\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(generatedFiles(), std::vector<std::string>{});
}

// Every message goes to the error stream, in its own words; standard output holds only the
// banner and the traces asked for.
TEST_F(DriverTest, MessagesGoToTheErrorStream) {
    // messages is the complete error stream, compared exactly. The cases cover a syntax error
    // found by the parser, a character the scanner rejects and a fatal error while constants are
    // folded.
    struct Case {
        const char *program;
        int status;
        const char *messages;
    } cases[] = {
        {"say 1\nsay (\n", 1,
         "2: Syntax error\nprog.rex:2:6: expected an expression, not the end of the clause\nsay (\n     ^\n"
         "SYNTAX ERROR: Line 2\n"},
        {"say 1 ` 2\n", 1,
         "1: Syntax error\nprog.rex:1:7: invalid character in the program: ``` ('60'x)\nsay 1 ` 2\n      ^\n"
         "SYNTAX ERROR: Line 1\n"},
        {"say 1 / 0\n", 1, "\nMath error in file prog.rex line 1\n(Division by zero in 1 / 0)\n"},
    };
    for (const Case &c : cases) {
        source("prog.rex", c.program);
        ProcessResult r = run({"-q", "prog.rex"});
        EXPECT_EQ(r.status, c.status) << c.program;
        EXPECT_EQ(r.err, c.messages) << c.program;
        EXPECT_EQ(r.out, "") << c.program;
        // With a trace asked for, the trace alone is on standard output.
        r = run({"-qp", "prog.rex"});
        EXPECT_EQ(r.err, c.messages) << c.program;
        // The trace's opening line proves that -p took effect. Without it, the searches below
        // could succeed on an empty output.
        EXPECT_NE(r.out.find("state 0 (0)"), std::string::npos) << c.program;
        for (const char *message : {"Syntax error", "SYNTAX ERROR", "invalid character", "Math error"})
            EXPECT_EQ(r.out.find(message), std::string::npos) << c.program << r.out;
    }
}

TEST_F(DriverTest, EmptySourceHasNothingToCompile) {
    source("prog.rex");
    ProcessResult r = run({"prog.rex"});
    EXPECT_EQ(r.out, banner + "\n");
    EXPECT_EQ(r.err, noClause);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(readFile(dir->path() / "prog.c"), "");
}

TEST_F(DriverTest, NameThatDoesNotFitTheBuffer) {
    // 253 characters is the longest name accepted. It still fits the system's limit for a file
    // name, so the run gets as far as opening it and reports a missing file.
    std::string longest(253, 'n');
    std::string tooLong(254, 'n');
    ProcessResult fits = run({longest});
    EXPECT_EQ(fits.out, banner + "\n");
    EXPECT_EQ(fits.err, cannotOpen(longest));
    ProcessResult r = run({tooLong});
    // The name is refused before the blank line is printed, so the banner stands alone as it does
    // when no name is given.
    EXPECT_EQ(r.out, banner);
    EXPECT_EQ(r.err, "Source file name too long: at most 253 characters.\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, OutputNameRule) {
    // Everything up to the last backslash or colon is dropped, but a '/' path is kept. Then the
    // last extension, if there is one, becomes .c. So a:b\c.d\e.f is cut to e.f and gives e.c,
    // while prog.tar.rex loses only .rex. In dir.x\prog the dot lies in the dropped part, so prog
    // simply gains .c.
    struct Case {
        const char *source;
        const char *output;
    } cases[] = {
        {"prog.rex", "prog.c"},          {"src\\prog.rex", "prog.c"}, {"a:prog.rex", "prog.c"},
        {"prog.tar.rex", "prog.tar.c"},  {"prog.", "prog.c"},         {"prog", "prog.c"},
        {"dir.x\\prog", "prog.c"},       {"sub/prog.rex", "sub/prog.c"}, {"a:b\\c.d\\e.f", "e.c"},
    };
    for (const Case &c : cases) {
        // A new directory for each case keeps the C file of one case from being counted in the
        // next.
        dir = std::make_unique<TemporaryDirectory>();
        source(c.source, "say 1\n");
        run({c.source});
        EXPECT_EQ(generatedFiles(), std::vector<std::string>{c.output}) << c.source;
    }
}

// A run that fails after creating the C file removes it, also one that an earlier run left.
TEST_F(DriverTest, FailedRunsLeaveNoCFile) {
    // The table below keeps a pointer into this string, so it must stay alive and unchanged until
    // the loop ends.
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
        // The old file makes the check stricter: a run that failed without touching prog.c would
        // leave it behind and be caught.
        writeFile(dir->path() / "prog.c", "stale");
        ProcessResult r = run({"prog.rex"});
        EXPECT_EQ(r.status, 1) << c.why;
        EXPECT_EQ(generatedFiles(), std::vector<std::string>{}) << c.why;
    }
}

}  // namespace
