// Generated program frame: the header, the declarations, main and the head and tail of
// REXXC_Function around the translated statements.
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "frontend/tree.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "optimize/node_values.h"
#include "optimize/peep.h"
#include "optimize/typed_variables.h"
#include "values/fatal.h"

namespace {

const char *const ENTRY_INITIALISER = "{0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}";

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
    walk_symbol_table(labelTable, [&](const symbol &label) { names.push_back(label.name); });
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
// exactly; the other constants keep the six-decimal form of their zero.
std::string floatingInitialiser(const SYMBOL_VALUE &v) {
    if (v.floating_ok && std::isfinite(v.floating)) return format("%.*LgL", LDBL_DECIMAL_DIG, v.floating);
    return format("%Lf", v.floating);
}

void emitConstants() {
    int number = 0;
    walk_symbol_table(constantTable, [&](symbol &entry) {
        const nnode *literal = nodeTable[entry.value];
        SYMBOL_ENTRY *value = NodeToValue(literal);
        const SYMBOL_VALUE &v = value->v;
        unsigned hash = literal->op == STRING ? (v.hash << 1) & 0xFFFFu : v.hash;
        emitStmt("SYMBOL_ENTRY constant%d = {NULL, {%u, %lld, %s, \"%s\", %d, %d, %d, %d, %d, 0, 0}, -1, NULL};", number,
                 hash, static_cast<long long>(v.number), floatingInitialiser(v).c_str(), cString(v.string).c_str(),
                 v.number_ok, v.floating_ok, v.string_ok, v.hash_ok, v.notnumber_ok);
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
    for (int m = 0; m < compoundIndex; ++m) {
        nnode *tail = nodeTable[compoundTable[m]];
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

void emitDeclarations(const std::vector<std::string> &labels) {
    emitStmt("/***** Begin DECLARATIONS of all variables ***************************/");
    emitStmt("jmp_buf env;");
    emitLabelArray(labels);
    walk_symbol_table(sTable, [](const symbol &variable) {
        emitStmt("SYMBOL_ENTRY %s = {\"%s\", %s, 0, NULL};", mangle(variable.name).c_str(), cString(variable.name).c_str(),
                 ENTRY_INITIALISER);
    });
    walk_symbol_table(stemTable, [](const symbol &stem) { emitStmt("RexxStemType %s;", mangleStem(stem.name).c_str()); });
    emitConstants();
    emitCompounds();
    emitStmt("/***** End DECLARATIONS of all variables *****************************/\n");
}

void emitMain() {
    emitLines({{0, "int main(int argc, char **argv)"},
               {0, "{"},
               {1, "int argNumber = 2;"},
               {1, "char *argPtr = argv[1];\n"},
               {1, "/***** Begin INITIALIZATION of all variables *********************/"}});
    walk_symbol_table(stemTable, [](const symbol &stem) {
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
    emitLines({{1, "REXXC_Initialize();"},
               {1, "if (setjmp(env) == 0)"},
               {2, "REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));"},
               {1, "return (0);"},
               {0, "}\n\n"}});
}

// Translates the program once without writing it, to learn which loop counters, loop records,
// hold slots and template slots the head must declare. The real translation then numbers
// everything the same way.
void surveyProgram() {
    CodegenState before = codegen;
    codegen.dryRun = true;
    codegen.indentLevel = 2;
    xlate(progNode);
    CodegenState survey = codegen;
    codegen = before;
    codegen.counterLoops = survey.counterLoops;
    codegen.limitLoops = survey.limitLoops;
    codegen.stepLoops = survey.stepLoops;
    codegen.countLoops = survey.countLoops;
    codegen.downLoops = survey.downLoops;
    codegen.maxHolds = survey.maxHolds;
    codegen.maxTemplateSlots = survey.maxTemplateSlots;
    codegen.maxTypedTemporaries = survey.maxTypedTemporaries;
    codegen.wholeLimitLoops = survey.wholeLimitLoops;
}

// The typed variables that the program names (every one of them has a record).
std::set<std::string> typedVariables() {
    std::set<std::string> named;
    for (const std::string &name : FindTypedVariables(progNode))
        if (find_symbol(sTable, name.c_str()) != nullptr) named.insert(name);
    return named;
}

void emitLoopRecords() {
    for (auto n = codegen.counterLoops.rbegin(); n != codegen.counterLoops.rend(); ++n)
        emitStmt("long loopCounter%d;", *n);
    forCount = 0;
    std::set<int> copying = codegen.limitLoops;
    copying.insert(codegen.stepLoops.begin(), codegen.stepLoops.end());
    copying.insert(codegen.countLoops.begin(), codegen.countLoops.end());
    for (auto n = copying.rbegin(); n != copying.rend(); ++n) {
        // Scope level -1: these records belong to the frame and take no part in PROCEDURE scoping.
        if (codegen.limitLoops.count(*n)) emitStmt("SYMBOL_ENTRY loopLimit%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
        if (codegen.stepLoops.count(*n)) emitStmt("SYMBOL_ENTRY loopStep%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
        if (codegen.countLoops.count(*n)) emitStmt("SYMBOL_ENTRY loopCount%d = {NULL, %s, -1, NULL};", *n, ENTRY_INITIALISER);
    }
    for (auto n = codegen.downLoops.rbegin(); n != codegen.downLoops.rend(); ++n) emitStmt("int loopDown%d;", *n);
}

// The dispatch on the label number, and for UNKNOWN on the label name, into the program's labels.
void emitDispatch(const std::vector<std::string> &labels) {
    emitLines({{1, "switch (fn)"}, {1, "{"}, {2, "case MAIN_PROGRAM_L:"}, {2, "    goto MAIN_PROGRAM_LABEL;"}});
    for (const std::string &label : labels) {
        std::string name = labelName(label.c_str());
        emitStmt("case %s_L:", name.c_str());
        emitStmt("    goto %s_LABEL;", name.c_str());
    }
    emitLines({{2, "default:"}, {3, "switch(REXXC_LabelIndex(labelName, labelTable))"}, {3, "{"}});
    codegen.indentLevel = 4;
    for (size_t p = 0; p < labels.size(); ++p) {
        emitStmt("case %zu:", p);
        emitStmt("    goto %s_LABEL;", labelName(labels[p].c_str()).c_str());
    }
    emitLines({{4, "default:"},
               {4, "    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));"},
               {3, "}"},
               {1, "}\n"},
               {1, "MAIN_PROGRAM_LABEL:\n"}});
}

void emitFunctionHead(const std::vector<std::string> &labels) {
    emitLines({{0, "SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)"},
               {0, "{"},
               {1, "SYMBOL_ENTRY *returnValue = NULL;"},
               {1, "int killScope = FALSE;"},
               {1, "int activeLoopStack[64];"},
               {1, "int loopIndex = 0;"},
               {1, "int callerLine = REXXC_line;"}});
    // The scan's count, or more when a PARSE it did not count needs more.
    int slots = std::max(maxParseTemplates != 0 ? maxParseTemplates + 1 : 0, codegen.maxTemplateSlots);
    if (slots != 0) emitStmt("RexxParseArgType parseTemplate[%u];", static_cast<unsigned>(slots));
    emitLoopRecords();
    if (codegen.maxHolds > 0) emitStmt("SYMBOL_ENTRY *hold[%d];", codegen.maxHolds);
    emitTypedDeclarations();
    emitStmt(" ");
    emitDispatch(labels);
    codegen.indentLevel = 2;
}

}  // namespace

CodegenState codegen;

void resetCodegen() { codegen = CodegenState(); }

bool translationFailed() { return codegen.errors > 0; }

void emitTop() {
    std::vector<std::string> labels = labelNames();
    codegen.indentLevel = 0;
    emitHeader(labels);
    emitDeclarations(labels);
    emitMain();
    codegen.typedVariables = typedVariables();
    surveyProgram();
    emitFunctionHead(labels);
}

void emitBottom() {
    emitLabel("RETURN_LABEL:");
    codegen.indentLevel = 2;
    emitTypedWriteBack(false);
    emitLines({{2, "if (killScope == TRUE)"},
               {2, "    REXXC_EndScope();"},
               {2, "REXXC_line = callerLine;"},
               {2, "return (returnValue);"}});
    emitLabel("EXIT_LABEL:");
    emitLines({{2, "longjmp(env, 1);"}, {0, "}"}});
}
