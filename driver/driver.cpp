// Compiler driver: the command line, the two files, the pass loop and emission.
#include "driver/driver.h"

#include <getopt.h>
#include <sys/stat.h>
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

const char *const banner =
    "QUILLFEN REXX to C compiler, version " QUILLFEN_VERSION ". Copyright (c) 2026 the QUILLFEN developers.";

const char *const helpText =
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

[[noreturn]] void fail(const char *format, ...) __attribute__((format(printf, 1, 2)));

[[noreturn]] void fail(const char *format, ...) {
    std::fflush(stdout);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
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
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::string output;  // the C file's name when given; else it is named after the source
};

// The long options have no letter: their codes lie above every character.
enum LongOption { OUTPUT_OPTION = 256, VERSION_OPTION };

const option longOptions[] = {
    {"output", required_argument, nullptr, OUTPUT_OPTION},
    {"version", no_argument, nullptr, VERSION_OPTION},
    {nullptr, 0, nullptr, 0},
};

Options readOptions(int argc, char **argv) {
    Options options;
    // Without _POSIX_OPTION_ORDER the arguments are permuted so that options may follow the name.
    const char *optionString = std::getenv("_POSIX_OPTION_ORDER") ? "+pobgzhqu?" : "pobgzhqu?";
    int letter;
    while ((letter = getopt_long(argc, argv, optionString, longOptions, nullptr)) != -1) {
        switch (letter) {
            case 'o': options.optimize = 1; break;
            case 'p': parser.yydebug = 1; break;
            case 'b': fDumpBasicBlockInformation = 1; break;
            case 'g': fDebugCPropagation = 1; break;
            case 'z': fDebugPeepholeOptimizer = 1; break;
            case 'u': fDebugDUChains = 1; break;
            case 'q': options.quiet = true; break;
            case OUTPUT_OPTION: options.output = optarg; break;
            case VERSION_OPTION: options.version = true; break;
            default: options.help = true; break;
        }
    }
    return options;
}

// Takes the source name and lists any further arguments; returns the name.
std::string takeSourceName(int argc, char **argv, const Options &options) {
    if (optind == argc) fail("No file name specified.\n");
    std::string name = argv[optind++];
    if (name.size() + 2 >= NAME_BUFFER_SIZE)
        fail("Source file name too long: at most %zu characters.\n", NAME_BUFFER_SIZE - 3);
    if (optind < argc) {
        std::fputs("Extra information ignored: ", stderr);
        while (optind < argc) std::fprintf(stderr, "%s ", argv[optind++]);
        std::fputs("\n", stderr);
    }
    if (!options.quiet) std::fputs("\n", stdout);
    return name;
}

// A first line "#!..." names the program that runs the file as a script: it is no REXX. Its text
// is skipped and its line end kept, so that the lines keep their numbers.
void skipScriptLine(FILE *input) {
    if (std::fgetc(input) == '#' && std::fgetc(input) == '!') {
        int c;
        while ((c = std::fgetc(input)) != EOF && c != '\n') {
        }
        if (c == '\n') std::ungetc(c, input);
    } else {
        std::rewind(input);
    }
}

bool isDirectory(const std::string &name) {
    struct stat status;
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the name is that of the open file (the source, which writing the C file would destroy).
bool namesFile(const std::string &name, FILE *file) {
    struct stat named, opened;
    return stat(name.c_str(), &named) == 0 && fstat(fileno(file), &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

bool isRegularFile(FILE *file) {
    struct stat status;
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

void openFiles(const std::string &name, const std::string &output) {
    if (isDirectory(name)) fail("Can't open source file: %d\nquillfen: '%s' is a directory\n", EISDIR, name.c_str());
    scanner.yyin = std::fopen(name.c_str(), "r");
    if (scanner.yyin == nullptr) {
        int reason = errno;
        fail("Can't open source file: %d\nquillfen: cannot open '%s': %s\n", reason, name.c_str(), std::strerror(reason));
    }
    // Only a file that can go back to its start is looked at for a script line (not a pipe).
    if (std::fseek(scanner.yyin, 0, SEEK_SET) == 0) skipScriptLine(scanner.yyin);
    if (namesFile(output, scanner.yyin)) fail("quillfen: cannot write '%s': it is the source\n", output.c_str());
    sourceFile = std::fopen(output.c_str(), "w");
    if (sourceFile == nullptr) {
        int reason = errno;
        fail("Can't open C source file: %d\nquillfen: cannot write '%s': %s\n", reason, output.c_str(),
             std::strerror(reason));
    }
    // The C file is written a line at a time; a large buffer makes that few writes.
    std::setvbuf(sourceFile, nullptr, _IOFBF, OUTPUT_BUFFER_BYTES);
    // Every way the run can end before its end below removes the C file (a file: a device or pipe
    // named with --output stays).
    if (isRegularFile(sourceFile)) removeOutputFileOnFailure(output);
}

void runPasses(int optimize) {
    int16_t firstPass = 1;
    int16_t changed;
    FindPrecisionStatements(parseTree.progNode);
    // A routine that exposes the names a variable holds may read and set any variable of its
    // callers, and a variable of its own starts as its name or as the caller's: the flow analysis
    // cannot follow a value into or out of such a call, so it leaves the whole program alone.
    if (exposesByName(parseTree.progNode)) optimize = 0;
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
    parser.yydebug = 0;
    options = readOptions(argc, argv);
    if (options.version) {
        std::printf("%s\n", banner);
        std::exit(0);
    }
    if (!options.quiet) std::printf("%s\n", banner);
    if (options.help) std::fputs(helpText, stdout);
    std::string name = takeSourceName(argc, argv, options);
    sourceFileName = strdup(name.c_str());
    openFiles(name, options.output.empty() ? outputFileName(name) : options.output);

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
