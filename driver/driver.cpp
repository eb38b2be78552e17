// Compiler driver: the command line, the two files, the pass loop and emission.
#include "driver/driver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "diagnostics/diagnostics.h"
#include "flow/flow.h"
#include "frontend/parser.h"
#include "frontend/scanner.h"
#include "frontend/tree.h"
#include "frontend/tree_print.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "optimize/debug_trace.h"
#include "optimize/peep.h"
#include "values/fatal.h"
#include "values/values.h"

int16_t fDumpBasicBlockInformation = 0;

namespace {

// The name buffer holds this many characters, terminator included; the output name may need two
// more for ".c".
constexpr size_t NAME_BUFFER_SIZE = 256;

// The passes walk nested statements and expressions by recursion, and the code generator builds
// an expression's text from its operands' texts, so its work grows with the square of the depth.
// Real programs nest a few dozen levels; 10,000 keeps both the stack (COMPILER_STACK_BYTES,
// main.cpp, with room to spare even in a sanitizer build) and the time in bounds. Long
// statement lists do not count: every walk follows them with a loop.
constexpr int MAX_NESTING_DEPTH = 10000;

constexpr size_t OUTPUT_BUFFER_BYTES = size_t{1} << 16;

const char *const banner = "QUILLFEN REXX to C compiler, version 2.0. Copyright (c) 2026 the QUILLFEN developers.";

const char *const helpText =
    "\nOptions\t-o\tOptimize REXX program.\n"
    "\t-p\tDebug parser.\n"
    "\t-z\tDebug peephole optimizer.\n"
    "\t-u\tDebug du & ud chain generation.\n"
    "\t-g\tDebug constant and copy propagations.\n"
    "\t-b\tDump basic block information.\n"
    "\t-h\tDisplay this message.\n"
    "\t-?\tDisplay this message.\n";

[[noreturn]] void fail(const char *format, ...) __attribute__((format(printf, 1, 2)));

[[noreturn]] void fail(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    std::exit(1);
}

bool isDirectoryMark(char c) { return c == ':' || c == '\\'; }

}  // namespace

// The C file's name: the source's base name (after the last colon or backslash; a forward slash is
// an ordinary character) with its extension replaced by ".c", or ".c" appended when it has none.
std::string outputFileName(const std::string &sourceName) {
    size_t base = 0;
    for (size_t i = 0; i < sourceName.size(); ++i)
        if (isDirectoryMark(sourceName[i])) base = i + 1;
    size_t end = sourceName.size();
    for (size_t i = sourceName.size(); i-- > 0;) {
        if (isDirectoryMark(sourceName[i])) break;
        if (sourceName[i] == '.') {
            end = i;
            break;
        }
    }
    return sourceName.substr(base, end - base) + ".c";
}

namespace {

struct Options {
    int optimize = 0;
};

Options readOptions(int argc, char **argv) {
    Options options;
    // Without _POSIX_OPTION_ORDER the arguments are permuted so that options may follow the name.
    const char *optionString = std::getenv("_POSIX_OPTION_ORDER") ? "+pobgzhu?" : "pobgzhu?";
    int letter;
    while ((letter = getopt(argc, argv, optionString)) != -1) {
        switch (letter) {
            case 'o': options.optimize = 1; break;
            case 'p': parser.yydebug = 1; break;
            case 'b': fDumpBasicBlockInformation = 1; break;
            case 'g': fDebugCPropagation = 1; break;
            case 'z': fDebugPeepholeOptimizer = 1; break;
            case 'u': fDebugDUChains = 1; break;
            default: std::fputs(helpText, stdout); break;
        }
    }
    return options;
}

// Takes the source name and lists any further arguments; returns the name.
std::string takeSourceName(int argc, char **argv) {
    if (optind == argc) fail("No file name specified.\n");
    std::string name = argv[optind++];
    if (name.size() + 2 >= NAME_BUFFER_SIZE)
        fail("Source file name too long: at most %zu characters.\n", NAME_BUFFER_SIZE - 3);
    if (optind < argc) {
        std::fputs("Extra information ignored: ", stdout);
        while (optind < argc) std::printf("%s ", argv[optind++]);
    }
    std::fputs("\n", stdout);
    return name;
}

void openFiles(const std::string &name) {
    scanner.yyin = std::fopen(name.c_str(), "r");
    if (scanner.yyin == nullptr) fail("Can't open source file: %d\n", errno);
    sourceFile = std::fopen(outputFileName(name).c_str(), "w");
    if (sourceFile == nullptr) fail("Can't open C source file: %d\n", errno);
    // The C file is written a line at a time; a large buffer makes that few writes.
    std::setvbuf(sourceFile, nullptr, _IOFBF, OUTPUT_BUFFER_BYTES);
    // Every way the run can end before its end below removes the C file.
    removeOutputFileOnFailure(outputFileName(name));
}

void runPasses(int optimize) {
    int16_t firstPass = 1;
    int16_t changed;
    FindPrecisionStatements(parseTree.progNode);
    do {
        changed = 0;
        NewSymbolTables();
        InitializeChainTables();
        // Without -o nothing reads the blocks and their sets: they are not built.
        parseTree.progNode = BuildBasicBlocks(parseTree.progNode, firstPass, optimize == 1);
        firstPass = 0;
        if (optimize == 1) {
            SolveDataFlow();
            if (fDumpBasicBlockInformation == 1) DumpBlocks(1);
            BuildDUChains();
            BuildUDChains();
            changed = CPropagation();
        }
        optimizer.peepChanged = 0;
        changed |= peep(0, parseTree.progNode);
        NumberUnvisitedVariables(parseTree.progNode);
        if (optimize == 1) {
            FreeDUChains();
            FreeUDChains();
        }
        FreeBlocks();
    } while (changed == 1);
}

}  // namespace

namespace {

Options options;

}  // namespace

void readProgram(int argc, char **argv) {
    scope = 0;
    std::printf("%s\n", banner);
    parser.yydebug = 0;
    options = readOptions(argc, argv);
    std::string name = takeSourceName(argc, argv);
    sourceFileName = strdup(name.c_str());
    openFiles(name);

    int abandoned = yyparse();
    if (abandoned) fail("Parse abandoned: nothing to compile.\n");
    if (parseTree.progNode == nullptr) fail("No clause in the source: nothing to compile.\n");
    if (nestingDepth(parseTree.progNode) > MAX_NESTING_DEPTH)
        fail("Program nested too deeply: its statements and expressions nest more than %d levels.\n",
             MAX_NESTING_DEPTH);
}

void translateProgram() {
    // A large program propagates every safe use in a pass and links its calls by routine; a small
    // one keeps the graph and the pass-by-pass traces that are easy to follow.
    bool large = sourceLineNumber >= ALL_USES_PER_PASS_LINES;
    flow.propagationsPerPass = large ? PropagationsPerPass::ALL : PropagationsPerPass::ONE;
    flow.callGraph = large ? CallGraph::BY_ROUTINE : CallGraph::EVERY_LABEL;
    runPasses(options.optimize);

    emitTop();
    emitProgram(parseTree.progNode);
    emitBottom();
    // freeall follows only expression operands and IF branches; the end of the run releases
    // every node once, so that no part of the tree outlives it.
    releaseTree(parseTree.progNode);
    std::fclose(scanner.yyin);
    std::fclose(sourceFile);
    std::free(sourceFileName);
    sourceFileName = nullptr;
    std::fflush(stdout);
    // A C file with an untranslatable expression in it is not a complete compilation: it goes.
    if (translationFailed()) std::exit(1);
    keepOutputFile();
    std::exit(0);
}
