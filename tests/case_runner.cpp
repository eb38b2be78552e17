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
//
// Every case is compiled a second time with its symbols, keywords among them, in other cases
// (below): it must compile, and run, the same. --print-recased prints that source.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/spelling.h"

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

std::string lowerCase(std::string text) {
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What a run of the compiled program must print and end with.
struct RunExpectation {
    std::string out;
    std::string err;
    int status = 0;
    std::string input;
    bool errorInAnyCase = false;   // the error stream may differ in the case of its letters
    bool outputInAnyCase = false;  // and so may the standard output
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
bool checkRuns(const fs::path &work, const std::string &file, const RunExpectation &expected, const CCheck &check,
               const std::vector<std::string> &levels = {"-O0", "-O2"}) {
    bool ok = true;
    for (const std::string &compiler : check.compilers) {
        for (const std::string &level : levels) {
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
            auto output = [&](const std::string &text) { return expected.outputInAnyCase ? lowerCase(text) : text; };
            ok = compare(what, output(expected.out), output(run.out)) && ok;
            auto letters = [&](const std::string &text) { return expected.errorInAnyCase ? lowerCase(text) : text; };
            ok = compare(what + " (error stream)", letters(expected.err), letters(run.err)) && ok;
            if (run.status != expected.status) {
                std::cerr << what << " ended with status " << run.status << ", not " << expected.status << ":\n"
                          << run.err;
                ok = false;
            }
        }
    }
    return ok;
}

// ---- The same case with its symbols in other cases ----
//
// A REXX symbol means the same in any case, keywords included: the source with each symbol
// outside strings and comments spelled anew must compile to the same standard output and status,
// and to the same error stream and C file but for the case of their letters (messages and
// run-time reports quote the source as written). A case with an expected run is built from it
// by the first compiler at -O0 and must print the same (in any case if it calls SOURCELINE, which
// prints the source as spelled). The spellings are seeded by the case's
// name, so that a failure repeats.

struct Compilation {
    ProcessResult result;
    std::string generated;
};

Compilation compile(const fs::path &compiler, const std::vector<std::string> &options, const std::string &name,
                    const std::string &source, const fs::path &work) {
    writeFile(work / (name + ".rex"), source);
    std::vector<std::string> command{compiler.string()};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(name + ".rex");
    ProcessOptions here;
    here.directory = work;
    Compilation compiled{runProcess(command, here), ""};
    compiled.generated = readFile(work / (name + ".c"));
    return compiled;
}

bool sameInAnyCase(const Compilation &original, const fs::path &compiler, const std::vector<std::string> &options,
                   const std::string &name, const std::string &source, const RunExpectation *run, const CCheck &check) {
    TemporaryDirectory work;
    Compilation recompiled = compile(compiler, options, name, recased(source, seedOfName(name)), work.path());
    const std::string what = " with the symbols spelled anew";
    bool ok = compare("standard output" + what, original.result.out, recompiled.result.out);
    ok = compare("error stream" + what + " (letter case aside)", lowerCase(original.result.err),
                 lowerCase(recompiled.result.err)) && ok;
    ok = compare("generated C" + what + " (letter case aside)", lowerCase(original.generated),
                 lowerCase(recompiled.generated)) && ok;
    if (original.result.status != recompiled.result.status) {
        std::cerr << "exit status" << what << ": " << recompiled.result.status << ", not " << original.result.status << "\n";
        ok = false;
    }
    if (recompiled.result.status == 0 && !recompiled.generated.empty() && run != nullptr && !check.libraries.empty() &&
        !check.compilers.empty()) {
        CCheck first = check;
        first.compilers.resize(1);
        RunExpectation anyCase = *run;
        anyCase.errorInAnyCase = true;
        // A program that reads its own lines prints them as they are spelled.
        anyCase.outputInAnyCase = lowerCase(source).find("sourceline") != std::string::npos;
        ok = checkRuns(work.path(), name + ".c", anyCase, first, {"-O0"}) && ok;
    }
    if (!ok) std::cerr << "---- the source spelled anew ----\n" << recased(source, seedOfName(name)) << "---- end ----\n";
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: case_runner QUILLFEN DIR/NAME [--update | --print-recased]\n";
        return 2;
    }
    fs::path compiler = fs::absolute(argv[1]);
    fs::path base = argv[2];
    bool update = false, printRecased = false;
    CCheck check;
    for (int i = 3; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--update") update = true;
        else if (option == "--print-recased") printRecased = true;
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

    if (printRecased) {
        std::cout << recased(source, seedOfName(name));
        return 0;
    }

    TemporaryDirectory work;
    std::vector<std::string> options = words(readFile(expectation(".opts")));
    Compilation compiled = compile(compiler, options, name, source, work.path());
    const ProcessResult &result = compiled.result;
    const std::string &generated = compiled.generated;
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
    bool runExpected = false, exitExpected = false;
    RunExpectation run;
    run.out = readFile(expectation(".run"), &runExpected);
    run.err = readFile(expectation(".runerr"));
    std::string exitStatus = readFile(expectation(".exit"), &exitExpected);
    run.status = exitExpected ? std::stoi(exitStatus) : 0;
    run.input = readFile(expectation(".input"));
    ok = sameInAnyCase(compiled, compiler, options, name, source, runExpected ? &run : nullptr, check) && ok;
    if (result.status == 0 && !generated.empty()) {
        std::string file = name + ".c";
        ok = checkSyntax(work.path(), file, check) && ok;
        if (runExpected && !check.libraries.empty()) ok = checkRuns(work.path(), file, run, check) && ok;
    }
    return ok ? 0 : 1;
}
