// File-case runner: compiles one REXX case with quillfen and compares everything it produced
// with the expectations stored beside the source.
//
//   case_runner QUILLFEN DIR/NAME [--update] [--cc COMPILER]... [--include DIR]...
//               [--runtime LIBRARY]... [--cflag FLAG]...
//
// A case is DIR/NAME.rex with, beside it:
//   NAME.opts    options placed before the file name (optional; blank-separated)
//   NAME.stdout  the compiler's standard output
//   NAME.stderr  the compiler's error stream
//   NAME.status  the compiler's exit status
//   NAME.c       the generated C file; when it is absent, no C text may be generated
//   NAME.run     the standard output of the compiled program (optional)
//   NAME.input   the compiled program's standard input (optional)
//   NAME.exit    the compiled program's exit status (optional; 0 when absent)
//   NAME.runerr  the compiled program's error stream (optional; empty when absent)
// The source is copied into an empty directory as NAME.rex and compiled there, so the file name
// in messages and in the C file is NAME.rex. --update rewrites the expectations from what the
// compiler printed: review the diff before committing it.
//
// Every generated C file that the compiler reported as a success must compile with each --cc
// compiler at -std=c11 -Wall -Wextra -pedantic against the --include directories, without a
// single diagnostic. With --runtime
// libraries given, a case with NAME.run is also built by each compiler at -O0 and at -O2 and run;
// every build must print NAME.run and NAME.runerr exactly and end with the status of NAME.exit. --cflag options go to every
// build of a program (the sanitizers, when the runtime library was built with them).
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Prints where two texts first differ, with the line on each side.
void reportDifference(const std::string &what, const std::string &expected, const std::string &actual) {
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (int line = 1;; ++line) {
        bool he = static_cast<bool>(std::getline(e, el)), ha = static_cast<bool>(std::getline(a, al));
        if (!he && !ha) break;
        if (he != ha || el != al) {
            std::cerr << what << " differs at line " << line << "\n  expected: "
                      << (he ? "\"" + el + "\"" : "<end>") << "\n  actual:   " << (ha ? "\"" + al + "\"" : "<end>")
                      << "\n";
            break;
        }
    }
    std::cerr << "---- whole " << what << " ----\n" << actual << "---- end ----\n";
}

bool compare(const std::string &what, const std::string &expected, const std::string &actual) {
    if (expected == actual) return true;
    reportDifference(what, expected, actual);
    return false;
}

// What a run of the compiled program must print and end with.
struct RunExpectation {
    std::string out;
    std::string err;
    int status = 0;
    std::string input;
};

struct CCheck {
    std::vector<std::string> compilers;
    std::vector<std::string> includes;
    std::vector<std::string> libraries;
    std::vector<std::string> buildFlags;
};

std::vector<std::string> compileCommand(const std::string &compiler, const CCheck &check) {
    std::vector<std::string> command{compiler, "-std=c11", "-Wall", "-Wextra", "-pedantic"};
    for (const std::string &include : check.includes) command.push_back("-I" + include);
    return command;
}

// The generated C of a successful compilation must be warning-free C for every compiler.
bool checkSyntax(const fs::path &work, const std::string &file, const CCheck &check) {
    bool ok = true;
    for (const std::string &compiler : check.compilers) {
        std::vector<std::string> command = compileCommand(compiler, check);
        command.insert(command.end(), {"-fsyntax-only", file});
        ProcessOptions options;
        options.directory = work;
        ProcessResult result = runProcess(command, options);
        if (result.status != 0 || !result.err.empty()) {
            std::cerr << compiler << " rejects or warns about the generated C:\n" << result.err;
            ok = false;
        }
    }
    return ok;
}

// Builds the program with every compiler at -O0 and -O2, whose argument orders differ, and
// compares what each build prints.
bool checkRuns(const fs::path &work, const std::string &file, const RunExpectation &expected, const CCheck &check) {
    bool ok = true;
    for (const std::string &compiler : check.compilers) {
        for (const char *level : {"-O0", "-O2"}) {
            std::string what = "run of the " + fs::path(compiler).filename().string() + " " + level + " build";
            std::vector<std::string> command = compileCommand(compiler, check);
            command.insert(command.end(), check.buildFlags.begin(), check.buildFlags.end());
            command.insert(command.end(), {level, file, "-o", "program"});
            command.insert(command.end(), check.libraries.begin(), check.libraries.end());
            command.push_back("-lgmp");
            command.push_back("-lm");
            ProcessOptions options;
            options.directory = work;
            ProcessResult built = runProcess(command, options);
            if (built.status != 0 || !built.err.empty()) {
                std::cerr << what << ": the build failed or warned:\n" << built.err;
                ok = false;
                continue;
            }
            options.input = expected.input;
            options.timeoutSeconds = 20;
            ProcessResult run = runProcess({(work / "program").string()}, options);
            ok = compare(what, expected.out, run.out) && ok;
            ok = compare(what + " (error stream)", expected.err, run.err) && ok;
            if (run.status != expected.status) {
                std::cerr << what << " ended with status " << run.status << ", not " << expected.status << ":\n"
                          << run.err;
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: case_runner QUILLFEN DIR/NAME [--update]\n";
        return 2;
    }
    fs::path compiler = fs::absolute(argv[1]);
    fs::path base = argv[2];
    bool update = false;
    CCheck check;
    for (int i = 3; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--update") update = true;
        else if (i + 1 < argc && option == "--cc") check.compilers.push_back(argv[++i]);
        else if (i + 1 < argc && option == "--include") check.includes.push_back(argv[++i]);
        else if (i + 1 < argc && option == "--runtime") check.libraries.push_back(argv[++i]);
        else if (i + 1 < argc && option == "--cflag") check.buildFlags.push_back(argv[++i]);
    }
    std::string name = base.filename().string();
    auto expectation = [&](const char *extension) { return fs::path(base.string() + extension); };

    bool found = false;
    std::string source = readFile(expectation(".rex"), &found);
    if (!found) {
        std::cerr << "no source " << expectation(".rex") << "\n";
        return 2;
    }

    TemporaryDirectory work;
    writeFile(work.path() / (name + ".rex"), source);
    std::vector<std::string> command{compiler.string()};
    for (const std::string &option : words(readFile(expectation(".opts")))) command.push_back(option);
    command.push_back(name + ".rex");
    ProcessOptions options;
    options.directory = work.path();
    ProcessResult result = runProcess(command, options);
    std::string generated = readFile(work.path() / (name + ".c"));
    std::string status = std::to_string(result.status) + "\n";

    if (update) {
        writeFile(expectation(".stdout"), result.out);
        writeFile(expectation(".stderr"), result.err);
        writeFile(expectation(".status"), status);
        if (!generated.empty()) writeFile(expectation(".c"), generated);
        else fs::remove(expectation(".c"));
        std::cout << "updated " << base.string() << "\n";
        return 0;
    }

    bool ok = true;
    for (const char *extension : {".stdout", ".stderr", ".status"}) {
        bool present = false;
        readFile(expectation(extension), &present);
        if (!present) {
            std::cerr << "missing expectation " << expectation(extension) << "\n";
            ok = false;
        }
    }
    ok = compare("standard output", readFile(expectation(".stdout")), result.out) && ok;
    ok = compare("error stream", readFile(expectation(".stderr")), result.err) && ok;
    ok = compare("exit status", readFile(expectation(".status")), status) && ok;
    ok = compare("generated C", readFile(expectation(".c")), generated) && ok;
    if (result.status == 0 && !generated.empty()) {
        std::string file = name + ".c";
        ok = checkSyntax(work.path(), file, check) && ok;
        bool runExpected = false, exitExpected = false;
        RunExpectation run;
        run.out = readFile(expectation(".run"), &runExpected);
        run.err = readFile(expectation(".runerr"));
        std::string exitStatus = readFile(expectation(".exit"), &exitExpected);
        run.status = exitExpected ? std::stoi(exitStatus) : 0;
        run.input = readFile(expectation(".input"));
        if (runExpected && !check.libraries.empty()) ok = checkRuns(work.path(), file, run, check) && ok;
    }
    return ok ? 0 : 1;
}
