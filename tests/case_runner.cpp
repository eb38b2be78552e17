// File-case runner: compiles one REXX case with quillfen and compares everything it produced
// with the expectations stored beside the source.
//
//   case_runner QUILLFEN DIR/NAME [--update]
//
// A case is DIR/NAME.rex with, beside it:
//   NAME.opts    options placed before the file name (optional; blank-separated)
//   NAME.stdout  the compiler's standard output
//   NAME.stderr  the compiler's error stream
//   NAME.status  the compiler's exit status
//   NAME.c       the generated C file; when it is absent, no C text may be generated
// The source is copied into an empty directory as NAME.rex and compiled there, so the file name
// in messages and in the C file is NAME.rex. --update rewrites the expectations from what the
// compiler printed: review the diff before committing it.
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

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: case_runner QUILLFEN DIR/NAME [--update]\n";
        return 2;
    }
    fs::path compiler = fs::absolute(argv[1]);
    fs::path base = argv[2];
    bool update = argc > 3 && std::string(argv[3]) == "--update";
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
    return ok ? 0 : 1;
}
