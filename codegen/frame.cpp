// Generated program frame: the header, the declarations, main and the head and tail of
// REXXC_Function around the translated statements.
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "diagnostics/diagnostics.h"
#include "frontend/tree.h"
#include "frontend/tree_print.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "model/node_values.h"
#include "optimize/own_variables.h"
#include "optimize/peep.h"
#include "optimize/typed_variables.h"
#include "values/builtins.h"
#include "values/fatal.h"

namespace {

const char *const ENTRY_INITIALISER = "{0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}";

// A fixed line of the frame and the level it stands at.
struct FrameLine {
    int level;
    const char *text;
};

void emitLines(std::initializer_list<FrameLine> lines) {
    for (const FrameLine &line : lines) {
        codegen.indentLevel = line.level;
        emitStmt("%s", line.text);
    }
}

std::vector<std::string> labelNames() {
    std::vector<std::string> names;
    walk_symbol_table(symbols.labelTable, [&](const symbol &label) { names.push_back(label.name); });
    return names;
}

void emitHeader(const std::vector<std::string> &labels) {
    emitStmt("/* QUILLFEN: %s */\n\n", sourceFileName);
    emitStmt("#include <stdio.h>");
    emitStmt("#include <stdlib.h>");
    emitStmt("#include <string.h>");
    emitStmt("#include <setjmp.h>\n");
    emitStmt("#define RUNTIME\n");
    emitStmt("#include \"quillfen.h\"\n");
    emitStmt("#define MAIN_PROGRAM_L      0");
    int number = 0;
    for (const std::string &label : labels) emitStmt("%s", labelDefine(label.c_str(), ++number).c_str());
    emitStmt("#define UNKNOWN             %d", number + 1);
    emitStmt(" ");
}

void emitLabelArray(const std::vector<std::string> &labels) {
    if (labels.empty()) {
        emitStmt("char *labelTable[] = {NULL};");
        return;
    }
    for (size_t i = 0; i < labels.size(); ++i)
        emitStmt(i == 0 ? "char *labelTable[] = {\"%s\"," : "                      \"%s\",", cString(labels[i].c_str()).c_str());
    emitStmt("                      NULL};");
}

// A floating constant is written with all the digits the extended type needs to come back
// exactly; the other constants keep the six-decimal form of their zero. A whole value of 21
// digits prints without point or exponent, which C would read as an integer constant too large
// for its type: it gets a point.
std::string floatingInitialiser(const SYMBOL_VALUE &v) {
    if (v.floating_ok && std::isfinite(v.floating)) {
        std::string digits = format("%.*Lg", LDBL_DECIMAL_DIG, v.floating);
        if (digits.size() > 18 && digits.find_first_of(".e") == std::string::npos) digits += ".0";
        return digits + "L";
    }
    return format("%Lf", v.floating);
}

void emitConstants() {
    int number = 0;
    walk_symbol_table(programScan.constantTable, [&](symbol &entry) {
        const nnode *literal = programScan.nodeTable[entry.value];
        SYMBOL_ENTRY *value = NodeToValue(literal);
        const SYMBOL_VALUE &v = value->v;
        unsigned hash = literal->op == STRING ? (v.hash << 1) & 0xFFFFu : v.hash;
        // The text's length and the literal's size are known here, so that no reader measures
        // the text: the literal's bytes are the record's block, which nothing writes (a constant
        // is never the target of a setter) and nothing releases.
        size_t length = std::strlen(v.string);
        emitStmt("SYMBOL_ENTRY constant%d = {NULL, {%u, %lld, %s, \"%s\", %d, %d, %d, %d, %d, 0, 0, %zu, %zu, 0, 0}, -1, NULL};",
                 number, hash, static_cast<long long>(v.number), floatingInitialiser(v).c_str(), cString(v.string).c_str(),
                 v.number_ok, v.floating_ok, v.string_ok, v.hash_ok, v.notnumber_ok, length, length + 1);
        FreeValue(value);
        entry.value = number++;
    });
}

void collectTailElements(const nnode *node, std::vector<std::string> &elements) {
    switch (node->op) {
        case CLIST:
            collectTailElements(node->left.np, elements);
            collectTailElements(node->right.np, elements);
            break;
        case INTEGER:
        case FLOATING:
        case STRING: elements.push_back(format("&constant%d,", constantNumber(node))); break;
        case SIMPLE: elements.push_back(format("&%s,", mangle(node->left.variable).c_str())); break;
        default: break;
    }
}

void emitCompounds() {
    for (int m = 0; m < programScan.compoundIndex; ++m) {
        nnode *tail = programScan.nodeTable[programScan.compoundTable[m]];
        std::vector<std::string> elements;
        collectTailElements(tail, elements);
        if (elements.empty()) internalError(Fault::EmptyTail, m);
        std::string head = format("SYMBOL_ENTRY *compound%d[] = {", m);
        std::string column(head.size(), ' ');
        elements.push_back("NULL};");
        for (size_t i = 0; i < elements.size(); ++i)
            emitStmt("%s%s", i == 0 ? head.c_str() : column.c_str(), elements[i].c_str());
        tail->index = m;
        codegen.numberedTails.insert(tail);
    }
}

// Whether the program calls the built-in function: the tree is walked before any of it is written.
bool callsBuiltin(int function) {
    for (const nnode *node : allNodes(parseTree.progNode))
        if (node->op == FUNCTION && builtinFunction(node->left.np) == function) return true;
    return false;
}

// A program that reads its own source (SOURCELINE) carries its lines.
void emitSourceLines() {
    int count = sourceLineCount();
    emitStmt("static const char *const sourceLines[] = {");
    for (int line = 1; line <= count; ++line) emitStmt("    \"%s\",", cString(sourceLine(line).c_str()).c_str());
    emitStmt("    NULL};");
}

// The REXX names (upper case) of a symbol table's entries, sorted as strcmp orders them; the
// variables the compiler makes for itself have lower-case names, which no program can reach.
std::vector<std::string> reachableNames(const symbol_table *table) {
    std::vector<std::string> names;
    walk_symbol_table(table, [&](const symbol &entry) {
        std::string name = entry.name;
        if (std::none_of(name.begin(), name.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
            names.push_back(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

// A program that reaches variables by name (VALUE, SYMBOL, DROP (list), EXPOSE (list)) hands the
// runtime its records by name.
void emitNamedVariables() {
    std::vector<std::string> variables = reachableNames(symbols.sTable), stems = reachableNames(symbols.stemTable);
    emitStmt("static const RexxNamedVariable namedVariables[] = {");
    for (const std::string &name : variables)
        emitStmt("    {\"%s\", &%s},", cString(name.c_str()).c_str(), mangle(name.c_str()).c_str());
    emitStmt("    {NULL, NULL}};");
    emitStmt("static const RexxNamedStem namedStems[] = {");
    for (const std::string &name : stems)
        emitStmt("    {\"%s\", &%s},", cString(name.c_str()).c_str(), mangleStem(name.c_str()).c_str());
    emitStmt("    {NULL, NULL}};");
    codegen.namedVariableCount = static_cast<int>(variables.size());
    codegen.namedStemCount = static_cast<int>(stems.size());
}

// The records of the routines' own variables, which keep their REXX names.
void emitOwnRecords() {
    int number = 0;
    for (const auto &[label, names] : codegen.ownVariables) {
        codegen.routineVariables = &names;
        codegen.routineNumber = number++;
        for (const std::string &name : names)
            emitStmt("SYMBOL_ENTRY %s = {\"%s\", %s, 0, NULL};", mangle(name.c_str()).c_str(), cString(name.c_str()).c_str(),
                     ENTRY_INITIALISER);
    }
    codegen.routineVariables = nullptr;
}

// The statements from a label of the main statement list on name the routine's own variables,
// when it has them, until the next such label.
void enterRoutine(const char *label) {
    auto found = codegen.ownVariables.find(label);
    codegen.routineVariables = found != codegen.ownVariables.end() ? &found->second : nullptr;
    codegen.routineNumber = static_cast<int>(std::distance(codegen.ownVariables.begin(), found));
}

void emitDeclarations(const std::vector<std::string> &labels) {
    emitStmt("/***** Begin DECLARATIONS of all variables ***************************/");
    emitStmt("jmp_buf env;");
    emitLabelArray(labels);
    walk_symbol_table(symbols.sTable, [](const symbol &variable) {
        emitStmt("SYMBOL_ENTRY %s = {\"%s\", %s, 0, NULL};", mangle(variable.name).c_str(), cString(variable.name).c_str(),
                 ENTRY_INITIALISER);
    });
    emitOwnRecords();
    walk_symbol_table(symbols.stemTable, [](const symbol &stem) { emitStmt("RexxStemType %s;", mangleStem(stem.name).c_str()); });
    emitConstants();
    emitCompounds();
    if (codegen.keepsSource) emitSourceLines();
    if (codegen.readsByName) emitNamedVariables();
    emitStmt("/***** End DECLARATIONS of all variables *****************************/\n");
}

// The main program runs on the stack that REXXC_RunMain gives it, large enough for deep recursion.
void emitMain() {
    emitLines({{0, "static void runProgram(char *commandLine)"},
               {0, "{"},
               {1, "if (setjmp(env) == 0)"},
               {2, "REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));"},
               {0, "}\n"},
               {0, "int main(int argc, char **argv)"},
               {0, "{"},
               {1, "int argNumber = 2;"},
               {1, "char *argPtr = argv[1];\n"},
               {1, "/***** Begin INITIALIZATION of all variables *********************/"}});
    walk_symbol_table(symbols.stemTable, [](const symbol &stem) {
        std::string name = mangleStem(stem.name);
        emitStmt("%s.name.v.string = \"%s\";", name.c_str(), cString(stem.name).c_str());
        emitStmt("%s.name.v.string_ok = TRUE;", name.c_str());
        emitStmt("%s.name.v.number_ok = FALSE;", name.c_str());
        emitStmt("%s.name.v.floating_ok = FALSE;", name.c_str());
    });
    // The arguments after the first are joined to it in place: each terminator becomes a blank.
    emitLines({{1, "/***** End INITIALIZATION of all variables ***********************/\n"},
               {1, "while(argNumber < argc)"},
               {1, "{"},
               {2, "while(*argPtr != '\\000')"},
               {3, "argPtr++;"},
               {2, "*argPtr = ' ';"},
               {2, "argNumber++;"},
               {1, "}\n"}});
    emitStmt("REXXC_file = \"%s\";", cString(sourceFileName).c_str());
    if (codegen.traps) {
        auto record = [](const char *name) {
            return find_symbol(symbols.sTable, name) != nullptr ? "&" + mangle(name) : std::string("NULL");
        };
        emitStmt("REXXC_TrapRecords(%s, %s);", record("SIGL").c_str(), record("RC").c_str());
    }
    if (codegen.keepsSource) emitStmt("REXXC_SourceLines(sourceLines, %d);", sourceLineCount());
    if (codegen.readsByName)
        emitStmt("REXXC_NamedVariables(namedVariables, %d, namedStems, %d);", codegen.namedVariableCount,
                 codegen.namedStemCount);
    emitLines({{1, "REXXC_Initialize();"},
               {1, "REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);"},
               {1, "return (0);"},
               {0, "}\n\n"}});
}

// A segment ends after the first statement that takes its body to this many lines: the C
// compiler's work on a function grows faster than the function, so a long program gets many
// functions; each function also costs it a fixed amount, so they are not made much smaller.
constexpr int SEGMENT_LINES = 400;

// Labels of the main statement list begin segments; a label inside a statement (a loop's body,
// say) lies within the segment of that statement, which jumps to it when a call enters there.
struct Segments {
    int count = 0;
    std::map<std::string, int> labelSegment;  // the segment each placed label lies in
    std::set<std::string> topLevel;           // the labels of the main statement list's statements
};

Segments segmentPlan;

// The segment being written.
struct OpenSegment {
    bool opensAtLabel = false;  // its first statement is the label a call of it enters at
    int statements = 0;
    bool repeats = false;  // one of its statements can run more than once
    int loopDepth = 0;     // how deep its repeating loops nest
    // Where the statements that run once begin and end in the held lines.
    std::vector<std::pair<size_t, size_t>> runOnce;
};

// What a statement of the main statement list holds that can make code run more than once.
struct Repeats {
    bool loop = false;   // a DO that repeats
    bool label = false;  // a label, which a call or SIGNAL can reach any number of times
    int loopDepth = 0;   // how deep the DOs that repeat nest
};

Repeats repeatsIn(const nnode *statement) {
    Repeats found;
    std::vector<std::pair<const nnode *, int>> pending{{statement, 0}};  // node, loops around it
    while (!pending.empty()) {
        auto [node, around] = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == LABEL) found.label = true;
        if (node->op == DO && (node->left.np != nullptr || node->right.np != nullptr)) {
            found.loop = true;
            found.loopDepth = std::max(found.loopDepth, ++around);
        }
        for (int slot = 0; slot < childCount(node); ++slot) pending.push_back({child(node, slot), around});
    }
    return found;
}

// The C compiler's analyses of a function take time that grows with the cube of how deep its
// loops nest (gcc -O2 takes minutes on 64 nested loops, 0.7 s on 16): a segment whose loops nest
// deeper than this is compiled without optimisation, which takes time in proportion to its size.
constexpr int OPTIMISED_LOOP_DEPTH = 16;

// A segment's loops take a place each on the loop stack while they run.
constexpr int LOOP_STACK_PLACES = 64;

bool beginsRoutine(const nnode *statement) {
    return statement->op == LABEL && codegen.placedLabels.count(statement->left.string) == 0;
}

void beginSegment() {
    codegen.counterLoops.clear();
    codegen.limitLoops.clear();
    codegen.stepLoops.clear();
    codegen.countLoops.clear();
    codegen.downLoops.clear();
    codegen.maxHolds = 0;
    codegen.segmentLabels.clear();
    codegen.heldLines.clear();
    codegen.heldLineCount = 0;
    codegen.holdingLines = true;
    codegen.indentLevel = 2;
    codegen.maxTypedTemporaries = 0;
    codegen.wholeLimitLoops.clear();
    codegen.wholeStepLoops.clear();
    codegen.shadowedInSegment.clear();
}

// The typed variables that the program names (every one of them has a record).
std::set<std::string> typedVariables() {
    std::set<std::string> named;
    for (const std::string &name : FindTypedVariables(parseTree.progNode))
        if (find_symbol(symbols.sTable, name.c_str()) != nullptr) named.insert(name);
    return named;
}

void emitLoopRecords() {
    for (auto n = codegen.counterLoops.rbegin(); n != codegen.counterLoops.rend(); ++n)
        emitStmt("long loopCounter%d;", *n);
    std::set<int> copying = codegen.limitLoops;
    copying.insert(codegen.stepLoops.begin(), codegen.stepLoops.end());
    copying.insert(codegen.countLoops.begin(), codegen.countLoops.end());
    for (auto n = copying.rbegin(); n != copying.rend(); ++n) {
        // Scope level -1: these records belong to the frame and take no part in PROCEDURE scoping.
        if (codegen.limitLoops.count(*n)) emitStmt("REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
        if (codegen.stepLoops.count(*n)) emitStmt("REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
        if (codegen.countLoops.count(*n)) emitStmt("REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
    }
    for (auto n = codegen.downLoops.rbegin(); n != codegen.downLoops.rend(); ++n) emitStmt("int loopDown%d;", *n);
}

// A call that enters at a label inside one of the segment's statements jumps there first.
void emitEntries(const std::vector<std::string> &entries) {
    if (entries.empty()) return;
    emitLines({{1, " "}, {1, "switch (entry)"}, {1, "{"}});
    codegen.indentLevel = 2;
    for (const std::string &label : entries) {
        std::string name = labelName(label.c_str());
        emitStmt("case %s_L:", name.c_str());
        emitStmt("    goto %s_LABEL;", name.c_str());
    }
    emitLines({{1, "}\n"}});
}

bool bodyUses(const char *text) { return codegen.heldLines.find(text) != std::string::npos; }

// The head declares what the held body uses; the body that runs off its end goes on with the
// next segment, if there is one.
void endSegment(const OpenSegment &segment, bool another) {
    codegen.holdingLines = false;
    // A segment of statements that all run once is compiled small as a whole; elsewhere the
    // statements that run once call the library functions without their fast paths.
    if (segment.repeats && !segment.runOnce.empty()) {
        std::string body;
        size_t done = 0;
        for (auto [start, end] : segment.runOnce) {
            body.append(codegen.heldLines, done, start - done);
            body += withLibraryCalls(codegen.heldLines.substr(start, end - start));
            done = end;
        }
        body.append(codegen.heldLines, done, std::string::npos);
        codegen.heldLines.swap(body);
    }
    resolveTypedWriteBacks(codegen.heldLines);
    int number = segmentPlan.count++;
    std::vector<std::string> entries;
    for (size_t i = 0; i < codegen.segmentLabels.size(); ++i) {
        const std::string &label = codegen.segmentLabels[i];
        segmentPlan.labelSegment.emplace(label, number);
        bool opening = i == 0 && segment.opensAtLabel;
        if (!opening && find_symbol(symbols.labelTable, label.c_str()) != nullptr) entries.push_back(label);
    }
    bool afterBody = codegen.afterLabel;
    int lineAfterBody = codegen.knownLine;
    codegen.afterLabel = false;
    // The segment's PARSE template tables stand before it.
    size_t line = 0;
    for (size_t end; (end = codegen.templateTablesText.find('\n', line)) != std::string::npos; line = end + 1) {
        codegen.indentLevel = 0;
        emitStmt("%s", codegen.templateTablesText.substr(line, end - line).c_str());
    }
    if (!codegen.templateTablesText.empty()) emitStmt(" ");
    codegen.templateTablesText.clear();
    std::string head = format("static int segment%d(int fn, RexxArguments *args, Activation *activation, int entry)", number);
    if (!segment.repeats) head = "REXXC_RUNS_ONCE " + head;
    else if (segment.loopDepth > OPTIMISED_LOOP_DEPTH) head = "REXXC_DEEP_LOOPS " + head;
    emitLines({{0, head.c_str()}, {0, "{"}});
    codegen.indentLevel = 1;
    if (bodyUses("loopIndex"))
        emitLines({{1, format("int activeLoopStack[%d];", std::max(LOOP_STACK_PLACES, segment.loopDepth)).c_str()},
                   {1, "int loopIndex = 0;"}});
    emitLoopRecords();
    if (codegen.maxHolds > 0) emitStmt("SYMBOL_ENTRY *hold[%d];", codegen.maxHolds);
    emitTypedDeclarations(codegen.heldLines);
    emitEntries(entries);
    bool returns = bodyUses("goto RETURN_LABEL;"), exits = bodyUses("goto EXIT_LABEL;");
    bool signals = bodyUses("goto SIGNAL_LABEL;");
    std::string body = codegen.heldLines;
    releaseHeldLines();
    codegen.indentLevel = 2;
    codegen.afterLabel = afterBody;
    // The next segment and the caller read the variables by their records.
    emitTypedWriteBackIn(body);
    emitStmt(another ? "return (%d);" : "return (SEGMENT_RETURNS);", number + 1);
    if (returns) {
        emitLabel("RETURN_LABEL:");
        emitTypedWriteBackIn(body);
        emitStmt("return (SEGMENT_RETURNS);");
    }
    if (signals) {
        emitLabel("SIGNAL_LABEL:");
        emitTypedWriteBackIn(body);
        emitStmt("return (SEGMENT_SIGNALS);");
    }
    if (exits) {
        emitLabel("EXIT_LABEL:");
        emitStmt("longjmp(env, 1);");
    }
    emitLines({{0, "}\n"}});
    // The next segment is entered only at its top from here, or at a label.
    codegen.knownLine = lineAfterBody;
}

// The record of one call that its segments share, and what a segment returns when the call's
// RETURN has run.
// A program with SIGNAL also keeps there the label a segment that returns SEGMENT_SIGNALS
// jumps to.
void emitActivation() {
    emitLines({{0, "/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/"},
               {0, "typedef struct Activation"},
               {0, "{"},
               {1, "SYMBOL_ENTRY *returnValue;"},
               {1, "int killScope;"}});
    if (codegen.signals) emitStmt("int signalled;");
    emitLines({{0, "} Activation;\n"}, {0, "#define SEGMENT_RETURNS             (-1)\n"}});
    if (codegen.signals) emitStmt("#define SEGMENT_SIGNALS             (-2)\n");
}

// The segment functions in order, and for each label number the segment it lies in: a call
// runs from there. A label that no segment holds (in a loop body that never runs, say) is
// reached nowhere; a call of it goes the way of a name that is no label.
void emitSegmentTables(const std::vector<std::string> &labels) {
    codegen.indentLevel = 0;
    emitStmt("static int (*const segments[])(int, RexxArguments *, Activation *, int) = {");
    codegen.indentLevel = 1;
    for (int i = 0; i < segmentPlan.count; ++i) emitStmt("segment%d,", i);
    emitLines({{0, "};\n"}, {0, "static const int labelSegment[] = {"}, {1, "0,  /* MAIN_PROGRAM_L */"}});
    for (const std::string &label : labels) {
        auto placed = segmentPlan.labelSegment.find(label);
        int segment = placed != segmentPlan.labelSegment.end() ? placed->second : -1;
        emitStmt("%d,  /* %s_L */", segment, labelName(label.c_str()).c_str());
    }
    emitLines({{1, "-1  /* UNKNOWN */"}, {0, "};\n"}});
    if (!codegen.signals) return;
    // A SIGNAL reaches the labels of the main statement list; one inside a DO, IF or SELECT it
    // cannot.
    emitLines({{0, "static const int signalSegment[] = {"}, {1, "0,  /* MAIN_PROGRAM_L */"}});
    for (const std::string &label : labels) {
        auto placed = segmentPlan.labelSegment.find(label);
        bool reached = placed != segmentPlan.labelSegment.end() && segmentPlan.topLevel.count(label) != 0;
        emitStmt("%d,  /* %s_L */", reached ? placed->second : -1, labelName(label.c_str()).c_str());
    }
    emitLines({{1, "-1  /* UNKNOWN */"}, {0, "};\n"}});
}

}  // namespace

CodegenState codegen;

void resetCodegen() {
    codegen = CodegenState();
    segmentPlan = Segments();
}

bool translationFailed() { return codegen.errors > 0; }

void emitTop() {
    std::vector<std::string> labels = labelNames();
    codegen.indentLevel = 0;
    codegen.keepsSource = callsBuiltin(REXXC_BUILTIN_SOURCELINE);
    bool dropsByName = false;
    for (const nnode *node : allNodes(parseTree.progNode)) {
        dropsByName = dropsByName || node->op == VAR;
        codegen.traps = codegen.traps || node->op == ON || node->op == OFF;
        codegen.setsNumeric = codegen.setsNumeric || node->op == NUMERIC;
        codegen.checksValues =
            codegen.checksValues || (node->op == ON && std::string(node->left.string) == "NOVALUE");
        codegen.haltPoints = codegen.haltPoints || (node->op == ON && std::string(node->left.string) == "HALT");
        codegen.notReadyPoints = codegen.notReadyPoints ||
                                 (node->op == ON && node->third.number && std::string(node->left.string) == "NOTREADY");
        codegen.haltPoints = codegen.haltPoints || codegen.notReadyPoints;
        codegen.signals = codegen.signals || node->op == SIGNAL || codegen.traps;
    }
    // A variable without a value must be told from one that holds its own name.
    codegen.readsByName = codegen.checksValues || dropsByName || exposesByName(parseTree.progNode) ||
                          callsBuiltin(REXXC_BUILTIN_VALUE) || callsBuiltin(REXXC_BUILTIN_SYMBOL);
    codegen.ownVariables = FindOwnVariables(parseTree.progNode, typedVariables());
    emitHeader(labels);
    emitDeclarations(labels);
    emitMain();
    codegen.typedVariables = typedVariables();
}

void emitProgram(nnode *program) {
    emitActivation();
    optimizer.forCount = 0;
    beginSegment();
    emitLines({{1, " "}, {1, "MAIN_PROGRAM_LABEL:\n"}});
    codegen.indentLevel = 2;
    OpenSegment segment;
    bool full = false, labelSeen = false;
    for (nnode *statement : mainStatements(program)) {
        for (const nnode *label = statement; label != nullptr && label->op == LABEL; label = label->right.np)
            segmentPlan.topLevel.insert(label->left.string);
        bool routine = beginsRoutine(statement);
        if (segment.statements > 0 && (routine || full)) {
            endSegment(segment, true);
            beginSegment();
            segment = OpenSegment{routine, 0, false, 0, {}};
        }
        if (routine) enterRoutine(statement->left.string);
        // Before the program's first label, a statement without a repeating loop runs at most once.
        Repeats repeats = repeatsIn(statement);
        labelSeen = labelSeen || repeats.label;
        codegen.runsOnce = !labelSeen && !repeats.loop;
        segment.repeats = segment.repeats || !codegen.runsOnce;
        segment.loopDepth = std::max(segment.loopDepth, repeats.loopDepth);
        size_t start = codegen.heldLines.size();
        xlate(statement);
        if (codegen.runsOnce) segment.runOnce.emplace_back(start, codegen.heldLines.size());
        ++segment.statements;
        full = codegen.heldLineCount >= SEGMENT_LINES;
    }
    codegen.runsOnce = false;
    endSegment(segment, false);
    codegen.routineVariables = nullptr;
}

// A label number picks the segment to begin with; UNKNOWN looks the name up first. Every later
// segment that the call runs on into begins at its top.
void emitBottom() {
    std::vector<std::string> labels = labelNames();
    emitSegmentTables(labels);
    emitLines({{0, "SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)"}, {0, "{"}});
    emitLines({{1, codegen.signals ? "Activation activation = {NULL, FALSE, 0};" : "Activation activation = {NULL, FALSE};"},
               {1, "int callerLine = REXXC_line;"}});
    // A trap's jump comes back to the frame's setjmp, past which these two change.
    if (codegen.traps)
        emitLines({{1, "volatile int entry = fn;"}, {1, "volatile int segment;"}, {1, "RexxTrapFrame frame;\n"}});
    else
        emitLines({{1, "int entry = fn;"}, {1, "int segment;\n"}});
    if (codegen.setsNumeric) emitLines({{1, "RexxNumericSettings numeric = REXXC_NumericSettings();"}});
    emitLines({{1, "if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)"},
               {1, "{"},
               {2, "int index = REXXC_LabelIndex(labelName, labelTable);"},
               {2, "entry = index < 0 ? UNKNOWN : index + 1;"},
               {1, "}"},
               {1, "segment = labelSegment[entry];"},
               {1, "if (segment < 0)"},
               {2, "return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),"},
               {2, "                                    REXXC_ArgLine(args))));"}});
    // A call of a label sets SIGL, where the program reads it, to the call's line: before a
    // PROCEDURE of the routine hides it, so in the caller's variables.
    if (find_symbol(symbols.sTable, "SIGL") != nullptr)
        emitLines({{1, "if (entry != MAIN_PROGRAM_L)"}, {2, format("setNumber(&%s, callerLine);", mangle("SIGL").c_str()).c_str()}});
    // A SIGNAL trap goes on at its label as a SIGNAL does.
    if (codegen.traps)
        emitLines({{1, "REXXC_EnterTraps(&frame);"},
                   {1, "if (setjmp(frame.jump) != 0)"},
                   {1, "{"},
                   {2, "activation.signalled = frame.label;"},
                   {2, "segment = SEGMENT_SIGNALS;"},
                   {1, "}"}});
    emitLines({{1, "for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)"}});
    // A SIGNAL goes on at its label's segment, which it enters at the label.
    const char *run = "segment = segments[segment](fn, args, &activation, entry);";
    if (codegen.signals) {
        emitLines({{1, "{"}});
        if (codegen.traps) emitLines({{2, "if (segment != SEGMENT_SIGNALS)"}, {3, run}});
        else emitLines({{2, run}});
        emitLines({{2, "while (segment == SEGMENT_SIGNALS)"},
                   {3, "segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]"},
                   {3, "                  (fn, args, &activation, activation.signalled);"},
                   {1, "}"}});
    } else {
        emitLines({{2, run}});
    }
    if (codegen.traps) emitLines({{1, "REXXC_LeaveTraps(&frame);"}});
    if (codegen.setsNumeric) emitLines({{1, "REXXC_RestoreNumeric(numeric);"}});
    emitLines({{1, "if (activation.killScope == TRUE)"},
               {2, "REXXC_EndScope();"},
               {1, "REXXC_line = callerLine;"},
               {1, "return (activation.returnValue);"},
               {0, "}"}});
}
