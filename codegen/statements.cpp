// Statement translation: each statement of the tree becomes the C lines that do its work inside
// the segment of the program that holds it.
#include <cstring>
#include <vector>

#include "codegen/codegen.h"
#include "flow/uses.h"
#include "frontend/tree_print.h"
#include "model/stable.h"
#include "optimize/typed_variables.h"

namespace {

// Gives back slots one level deeper than the current line.
void giveBack(int j, int k) {
    ++codegen.indentLevel;
    if (j > 0) emitStmt("j-=%d;", j);
    if (k > 0) emitStmt("k-=%d;", k);
    --codegen.indentLevel;
}

void translateSay(nnode *node) {
    nnode *value = node->left.np;
    if (value->op == STRING) {
        emitStmt("puts(\"%s\");", cString(value->left.string).c_str());
        return;
    }
    emitLine(format("REXXC_Say(%s, NULL);", valueList(value).c_str()));
    emitBookkeeping();
}

// The C name of a special variable that the program reads somewhere, or "" when it reads none:
// then nothing needs to set it.
std::string specialVariable(const char *name) {
    return find_symbol(symbols.sTable, name) != nullptr ? mangle(name) : std::string();
}

// RC takes the command's exit status when the program reads RC; in a program that sets traps,
// the status may raise ERROR or FAILURE.
void translateRun(nnode *node) {
    nnode *command = node->left.np;
    std::string rc = specialVariable("RC");
    if (codegen.traps) {
        std::string text = command->op == STRING ? format("\"%s\"", cString(command->left.string).c_str())
                                                 : format("getString(%s)", singleValue(command).c_str());
        emitLine(format("REXXC_Command(%s, %s);", rc.empty() ? "NULL" : ("&" + rc).c_str(), text.c_str()));
        emitBookkeeping();
        return;
    }
    if (command->op == STRING) {
        std::string call = format("system(\"%s\")", cString(command->left.string).c_str());
        if (rc.empty()) emitStmt("%s;", call.c_str());
        else emitStmt("REXXC_SetRc(&%s, %s);", rc.c_str(), call.c_str());
        return;
    }
    std::string value = singleValue(command);
    if (rc.empty()) emitLine(format("REXXC_Run(%s, NULL);", value.c_str()));
    else emitLine(format("REXXC_SetRc(&%s, REXXC_System(getString(%s)));", rc.c_str(), value.c_str()));
    emitBookkeeping();
}

// One piece of a concatenation chain: an operand, and whether a blank joins it to what precedes.
struct Piece {
    nnode *operand;
    bool blank;
};

// The operands of a concatenation, in order, through every || and blank concatenation: the
// operator is associative, so a || (b c) is a || b || ' ' || c. Walked with a stack of its own.
std::vector<Piece> concatenationPieces(nnode *value) {
    std::vector<Piece> pieces;
    std::vector<Piece> pending{{value, false}};
    while (!pending.empty()) {
        Piece next = pending.back();
        pending.pop_back();
        nnode *node = next.operand;
        if (node->op == CONCAT || node->op == ELIST) {
            pending.push_back({node->right.np, node->op == ELIST});
            pending.push_back({node->left.np, next.blank});
        } else {
            pieces.push_back(next);
        }
    }
    return pieces;
}

// x = x || a || b, x = x a b and their mixtures, where x stands first and no other operand can
// change anything: the other operands' texts are appended to x's own in place. One operand
// joined without a blank is evaluated before x changes, and may read x (x = x || x appends x's
// own text); of several, none may read x, since x would change under the later ones. The
// operands, after x, or none when the assignment is no such chain.
std::vector<Piece> appendedPieces(const nnode *target, nnode *value) {
    if (target->op != SIMPLE || (value->op != CONCAT && value->op != ELIST)) return {};
    std::vector<Piece> pieces = concatenationPieces(value);
    const nnode *first = pieces.front().operand;
    if (first->op != SIMPLE || mangle(first->left.variable) != mangle(target->left.variable)) return {};
    pieces.erase(pieces.begin());
    if (pieces.size() == 1 && !pieces[0].blank) return hasEffects(pieces[0].operand) ? std::vector<Piece>{} : pieces;
    for (const Piece &piece : pieces) {
        std::set<std::string> read;
        collectSimpleNames(piece.operand, read);
        if (hasEffects(piece.operand) || read.count(target->left.variable) != 0) return {};
    }
    return pieces;
}

bool translateAppend(nnode *target, nnode *value) {
    std::vector<Piece> pieces = appendedPieces(target, value);
    if (pieces.empty()) return false;
    std::string name = mangle(target->left.variable);
    if (pieces.size() == 1 && !pieces[0].blank) {
        emitLine(format("REXXC_Append(&%s, %s);", name.c_str(), expression(pieces[0].operand).c_str()));
    } else {
        std::string blanks, operands;
        for (const Piece &piece : pieces) {
            blanks += piece.blank ? '1' : '0';
            operands += expression(piece.operand) + ", ";
        }
        emitLine(format("REXXC_AppendPieces(&%s, \"%s\", %sNULL);", name.c_str(), blanks.c_str(), operands.c_str()));
    }
    emitBookkeeping();
    return true;
}

void translateAssign(nnode *node) {
    nnode *target = node->left.np;
    // The program scan starts every variable with its own name as its value (line 0), which a
    // record without a value reads as anyway; where SYMBOL may ask, the record stays without one.
    if (codegen.readsByName && node->line == 0 && isOwnNameAssignment(node)) return;
    if (translateAppend(target, node->right.np)) return;
    if (isTyped(target)) {
        translateTypedAssign(target, node->right.np);
        return;
    }
    std::string value = singleValue(node->right.np);
    switch (target->op) {
        case SIMPLE: emitLine(format("REXXC_Assign(&%s, %s);", mangle(target->left.variable).c_str(), value.c_str())); break;
        case STEM:
            emitLine(format("REXXC_SetStem(&%s, %s);", mangleStem(target->left.variable).c_str(), value.c_str()));
            break;
        case COMPOUND: {
            const char *stem = target->left.np->left.variable;
            if (isTyped(target->right.np))
                emitLine(format("REXXC_SetElement(&%s, %s, %s, compound%d);", mangleStem(stem).c_str(), value.c_str(),
                                typedIndex(target->right.np).c_str(), compoundNumber(target->right.np, stem)));
            else
                emitLine(format("REXXC_SetCompound(&%s, %s, compound%d);", mangleStem(stem).c_str(), value.c_str(),
                                compoundNumber(target->right.np, stem)));
            break;
        }
        default: break;
    }
    emitBookkeeping();
}

void translateIf(nnode *node) {
    std::string condition = format("if (!%s)", truthValue(node->left.np).c_str());
    int n = ++codegen.ifCount;
    bool hasElse = node->third.np != nullptr;
    emitTest(condition, format(hasElse ? "goto IF_ELSE_%d_LABEL;" : "goto IF_END_%d_LABEL;", n));
    xlate(node->right.np);
    if (hasElse) {
        emitStmt("goto IF_END_%d_LABEL;\n", n);
        emitLabel("IF_ELSE_%d_LABEL:", n);
        xlate(node->third.np);
    }
    emitLabel("IF_END_%d_LABEL:", n);
}

// "break;" leaves the SELECT's do-while at the end of the WHEN that matched. REXX loops are
// written with labels and jumps, so no C loop stands between a WHEN and its SELECT.
void translateSelect(nnode *node) {
    emitStmt("do");
    emitStmt("{");
    ++codegen.indentLevel;
    xlate(node->left.np);
    xlate(node->right.np);
    // Without OTHERWISE, the third operand is the END clause, reported when no WHEN matched.
    if (node->right.np == nullptr && node->third.np != nullptr) {
        emitLineStore(node->third.np);
        emitStmt("REXXC_NoWhenMatched(\"%s\");", cString(node->third.np->left.string).c_str());
    }
    --codegen.indentLevel;
    emitStmt("}");
    emitStmt("while (0);");
    codegen.knownLine = 0;
}

// The condition's slots are given back on both paths: first thing in the block where it matched,
// after the block where it did not.
void translateWhen(nnode *node) {
    emitLine(format("if (%s)", truthValue(node->left.np).c_str()));
    int j = codegen.jcounter, k = codegen.kcounter;
    codegen.jcounter = codegen.kcounter = 0;
    emitStmt("{");
    giveBack(j, k);
    int lineAfterTest = codegen.knownLine;
    ++codegen.indentLevel;
    xlate(node->right.np);
    emitStmt("break;");
    --codegen.indentLevel;
    emitStmt("}");
    codegen.knownLine = lineAfterTest;  // only the path where the condition failed goes on here
    if (j > 0) emitStmt("j-=%d;", j);
    if (k > 0) emitStmt("k-=%d;", k);
}

// Calls reach a repeated label at its first place, as in REXX; a second C label of the same
// name would not compile.
void translateLabel(nnode *node) {
    if (codegen.placedLabels.insert(node->left.string).second) {
        codegen.knownLine = 0;
        --codegen.indentLevel;
        emitStmt(" ");
        emitStmt("%s_LABEL:\n", labelName(node->left.string).c_str());
        codegen.afterLabel = true;
        codegen.segmentLabels.push_back(node->left.string);
        ++codegen.indentLevel;
    }
    xlate(node->right.np);
}

// One exposed name. A name that the program uses nowhere else has no C name, and sharing it
// could change nothing.
void exposeName(const nnode *name) {
    if (name->op == SIMPLE && find_symbol(symbols.sTable, name->left.variable) != nullptr)
        emitStmt("REXXC_Expose(&%s);", mangle(name->left.variable).c_str());
    else if (name->op == STEM && find_symbol(symbols.stemTable, name->left.variable) != nullptr)
        emitStmt("REXXC_ExposeStem(&%s);", mangleStem(name->left.variable).c_str());
}

// The exposed names are the caller's variables and stems from here on; a variable in parentheses
// is exposed, then the names its value holds, looked up in the program's table. The parser reads
// "expose a. b" as the compound A.B, so a compound in the list stands for its stem and the
// names of its tail; a number or string in such a tail names nothing that can be exposed.
void translateProcedure(nnode *node) {
    emitTypedWriteBack(true);
    emitStmt("scope++;");
    emitStmt("activation->killScope = TRUE;");
    // The routine's own variables start unset at this depth, with no caller's contents to save.
    if (codegen.routineVariables != nullptr)
        for (const std::string &name : *codegen.routineVariables) emitStmt("REXXC_OwnVariable(&%s);", mangle(name.c_str()).c_str());
    for (const nnode *name : exposedNames(node)) {
        if (name->op == EXPOSE) {
            exposeName(name->left.np);
            emitStmt("REXXC_ExposeNames(&%s);", mangle(name->left.np->left.variable).c_str());
            continue;
        }
        if (name->op != COMPOUND) {
            exposeName(name);
            continue;
        }
        exposeName(name->left.np);
        for (const nnode *part : tailParts(name->right.np)) {
            if (part->op == SIMPLE) exposeName(part);
            else internalError(Fault::ExposedCompound, name->left.np->left.variable);
        }
    }
}

// RESULT takes what the routine returned when the program reads RESULT.
void translateCall(nnode *node) {
    std::string arguments = argumentText(node->right.np);
    codegen.lineCalls = true;
    nnode *name = node->left.np;
    bool named = name->op == STRING || name->op == SIMPLE || name->op == STEM;
    std::string call;
    if (named && find_symbol(symbols.labelTable, name->left.string) != nullptr)
        call = format("REXXC_Function(%s_L, NULL, %s)", labelName(name->left.string).c_str(), arguments.c_str());
    else if (name->op == STRING)
        call = format("REXXC_Function(UNKNOWN, \"%s\", %s)", cString(name->left.string).c_str(), arguments.c_str());
    else
        call = format("REXXC_Function(UNKNOWN, getString(%s), %s)", expression(name).c_str(), arguments.c_str());
    std::string result = specialVariable("RESULT");
    if (result.empty()) emitLine(call + ";");
    else emitLine(format("REXXC_SetResult(&%s, %s);", result.c_str(), call.c_str()));
    emitBookkeeping();
}

// A RETURN with a value that ends the main program ends it like EXIT with that value. The value
// is copied into the runtime's result record, since a routine's own variables get their
// caller's contents back as it returns; a literal's constant never changes and is handed back
// itself.
void translateReturn(nnode *node) {
    if (nnode *returned = node->left.np) {
        std::string value = singleValue(returned);
        bool literal = returned->op == INTEGER || returned->op == FLOATING || returned->op == STRING;
        emitLine(format(literal ? "activation->returnValue = %s;" : "activation->returnValue = REXXC_Return(%s);",
                        value.c_str()));
        emitBookkeeping();
        emitStmt("if (fn == MAIN_PROGRAM_L)");
        emitStmt("    REXXC_Exit(getString(activation->returnValue));");
    }
    emitStmt("goto RETURN_LABEL;");
}

// Statements that evaluate something record their line first; labels, PROCEDURE, NOP, and EXIT
// and RETURN without a value cannot fail, and a DO records its line where its parts run (loops.cpp).
bool recordsLine(const nnode *node) {
    switch (node->op) {
        case SAY:
        case RUN:
        case ASSIGN:
        case IF:
        case WHEN:
        case CALL:
        case NUMERIC:
        case DROP:
        case PUSH:
        case QUEUE:
        case ADDRESS:
        case TRACE:
        case SIGNAL:
        case PARSE: return true;
        case RETURN:
        case EXIT: return node->left.np != nullptr;
        default: return false;
    }
}

// True when the program has a label: only then can a routine run on to the end of the program.
bool hasLabels() {
    bool any = false;
    walk_symbol_table(symbols.labelTable, [&](const symbol &) { any = true; });
    return any;
}

// EXIT alone leaves through the frame's exit point with status 0; with a value, the runtime ends
// the program with the status it gives. The program ends there, so its slots need no giving back.
void translateExit(nnode *node) {
    if (node->left.np == nullptr) {
        // The end of the program's text ends a routine that has run on to it like RETURN.
        if (node == parseTree.programEnd && hasLabels()) {
            emitStmt("if (fn != MAIN_PROGRAM_L)");
            emitStmt("    goto RETURN_LABEL;");
        }
        emitStmt("goto EXIT_LABEL;");
        return;
    }
    emitLine(format("REXXC_Exit(getString(%s));", singleValue(node->left.np).c_str()));
    codegen.jcounter = codegen.kcounter = 0;
}

// NUMERIC DIGITS sets the precision of the arithmetic that follows, NUMERIC FORM how exponents
// print, NUMERIC FUZZ the digits comparisons ignore; alone, DIGITS and FUZZ restore their
// defaults and FORM changes nothing, as the reference has it.
void translateNumeric(nnode *node) {
    static const char *const functions[] = {"REXXC_NumericDigits", "REXXC_NumericForm", "REXXC_NumericFuzz"};
    static const char *const defaults[] = {"9", nullptr, "0"};
    const nnode *named = node->right.np;  // null for DIGITS, else the STRING leaf FORM or FUZZ
    int setting = named == nullptr ? 0 : std::strcmp(named->left.string, "FORM") == 0 ? 1 : 2;
    if (node->left.np == nullptr) {
        if (defaults[setting] != nullptr) emitLine(format("%s(\"%s\");", functions[setting], defaults[setting]));
        return;
    }
    emitLine(format("%s(getString(%s));", functions[setting], singleValue(node->left.np).c_str()));
    emitBookkeeping();
}

// PUSH and QUEUE put the value in front of the data queue's lines or after them.
void translateQueueing(nnode *node) {
    const char *call = node->op == PUSH ? "REXXC_Push" : "REXXC_Queue";
    if (node->left.np->op == STRING) {
        emitStmt("%s(\"%s\");", call, cString(node->left.np->left.string).c_str());
        return;
    }
    emitLine(format("%s(getString(%s));", call, singleValue(node->left.np).c_str()));
    emitBookkeeping();
}

// The items of an XLIST chain, which grows to the left, in the order written.
std::vector<nnode *> listItems(nnode *list) {
    std::vector<nnode *> items;
    for (; list != nullptr && list->op == XLIST; list = list->left.np) items.push_back(list->right.np);
    if (list != nullptr) items.push_back(list);
    return {items.rbegin(), items.rend()};
}

// DROP: each name in turn. The names a variable holds are looked up when the statement runs,
// and any variable may be among them: the records hold every value first, and the typed
// shadows take them back from the records afterwards, as around a routine call.
void translateDrop(nnode *node) {
    for (nnode *name : listItems(node->left.np)) {
        switch (name->op) {
            case SIMPLE: emitStmt("REXXC_Drop(&%s);", mangle(name->left.variable).c_str()); break;
            case STEM: emitStmt("REXXC_DropStem(&%s);", mangleStem(name->left.variable).c_str()); break;
            case COMPOUND: {
                const char *stem = name->left.np->left.variable;
                emitStmt("REXXC_DropCompound(&%s, compound%d);", mangleStem(stem).c_str(), compoundNumber(name->right.np, stem));
                break;
            }
            case VAR:
                codegen.lineCalls = true;
                emitLine(format("REXXC_DropNamed(getString(%s));", expression(name->left.np).c_str()));
                emitBookkeeping();
                break;
            default: break;
        }
    }
}

// ADDRESS: a new environment, the one before it again, or one command sent to an environment
// (with its input and output redirected to stems); RC takes the command's status when the
// program reads RC.
void translateAddress(nnode *node) {
    nnode *environment = node->left.np, *command = node->right.np;
    if (environment == nullptr) {
        emitStmt("REXXC_AddressSwap();");
        return;
    }
    if (environment->op == VALUE) {
        emitLine(format("REXXC_Address(getString(%s));", singleValue(environment->left.np).c_str()));
        emitBookkeeping();
        return;
    }
    std::string name = cString(environment->left.string);
    if (command == nullptr) {
        emitStmt("REXXC_Address(\"%s\");", name.c_str());
        return;
    }
    std::vector<nnode *> redirections = listItems(node->third.np);
    std::string table = "NULL";
    if (!redirections.empty()) {
        table = "(const RexxRedirection[]){";
        for (size_t i = 0; i < redirections.size(); ++i)
            table += format("%s{%d, &%s}", i == 0 ? "" : ", ", redirections[i]->left.np->left.number,
                            mangleStem(redirections[i]->right.np->left.variable).c_str());
        table += "}";
    }
    std::string rc = specialVariable("RC");
    if (codegen.traps) {
        emitLine(format("REXXC_TrappedAddressCommand(%s, \"%s\", getString(%s), %s, %zu);",
                        rc.empty() ? "NULL" : ("&" + rc).c_str(), name.c_str(), singleValue(command).c_str(),
                        table.c_str(), redirections.size()));
        emitBookkeeping();
        return;
    }
    std::string call = format("REXXC_AddressCommand(\"%s\", getString(%s), %s, %zu)", name.c_str(),
                              singleValue(command).c_str(), table.c_str(), redirections.size());
    if (rc.empty()) emitLine(call + ";");
    else emitLine(format("REXXC_SetRc(&%s, %s);", rc.c_str(), call.c_str()));
    emitBookkeeping();
}

// TRACE: the setting that TRACE() gives; a compiled program writes no trace.
void translateTrace(nnode *node) {
    nnode *setting = node->left.np;
    if (setting->op == STRING) {
        emitStmt("REXXC_Trace(\"%s\");", cString(setting->left.string).c_str());
        return;
    }
    emitLine(format("REXXC_Trace(getString(%s));", singleValue(setting->left.np).c_str()));
    emitBookkeeping();
}

// SIGNAL leaves the segment through its SIGNAL_LABEL with the number of the label to go on at,
// which the call's loop over the segments enters; the loops it was in end with the segment.
// SIGNAL VALUE finds the label by the expression's value at run time.
void translateSignal(nnode *node) {
    if (node->left.string != nullptr) {
        emitStmt("activation->signalled = %s_L;", labelName(node->left.string).c_str());
    } else {
        emitLine(format("activation->signalled = REXXC_SignalTarget(getString(%s), labelTable);",
                        singleValue(node->right.np).c_str()));
        emitBookkeeping();
    }
    emitStmt("goto SIGNAL_LABEL;");
}

// SIGNAL ON and CALL ON set the condition's trap to their label, SIGNAL OFF and CALL OFF take it down.
void translateTrap(nnode *node) {
    if (node->op == OFF) {
        emitStmt("REXXC_TrapOff(REXXC_CONDITION_%s);", node->left.string);
        return;
    }
    emitStmt("REXXC_TrapOn(REXXC_CONDITION_%s, %s, %s_L);", node->left.string,
             node->third.number ? "REXXC_TRAP_CALL" : "REXXC_TRAP_SIGNAL", labelName(node->right.string).c_str());
}

void translateStatement(nnode *node) {
    if (recordsLine(node)) emitLineStore(node);
    switch (node->op) {
        case SAY: translateSay(node); break;
        case RUN: translateRun(node); break;
        case ASSIGN: translateAssign(node); break;
        case IF: translateIf(node); break;
        case SELECT: translateSelect(node); break;
        case WHEN: translateWhen(node); break;
        case LABEL: translateLabel(node); break;
        case PROCEDURE: translateProcedure(node); break;
        case CALL: translateCall(node); break;
        case RETURN: translateReturn(node); break;
        case EXIT: translateExit(node); break;
        case NUMERIC: translateNumeric(node); break;
        case DO: translateDo(node); break;
        case LEAVE: case ITERATE: translateLoopJump(node); break;
        case SIGNAL: translateSignal(node); break;
        case ON: case OFF: translateTrap(node); break;
        case PARSE: translateParse(node); break;
        case PUSH: case QUEUE: translateQueueing(node); break;
        case DROP: translateDrop(node); break;
        case ADDRESS: translateAddress(node); break;
        case TRACE: translateTrace(node); break;
        case DOT:
        case IGNORE:
        case LITERAL:
        case RELPOS:
        case RELNEG:
        case ABSOLUTE:
        case PATTERN:
        case TARGET:
        case COMMA: translateTemplateItem(node); break;
        default: break;
    }
    bool simpleClause = node->op == SAY || node->op == RUN || node->op == ASSIGN || node->op == CALL ||
                        node->op == PARSE || node->op == PUSH || node->op == QUEUE;
    if (codegen.notReadyPoints && simpleClause) emitStmt("if (REXXC_halting) REXXC_Halt();");
}

}  // namespace

// A routine called on the way gives the line back when it returns, so only labels, and the end
// of a SELECT that WHEN blocks leave, make the line unknown.
void emitLineStore(const nnode *node) {
    if (node->line <= 0) return;
    // A clause on the line of the one before may follow a condition that raised NOTREADY.
    if (node->line == codegen.knownLine && codegen.notReadyPoints) emitStmt("if (REXXC_halting) REXXC_Halt();");
    if (node->line == codegen.knownLine) return;
    emitStmt("REXXC_line = %d;", node->line);
    if (codegen.haltPoints) emitStmt("if (REXXC_halting) REXXC_Halt();");
    codegen.knownLine = node->line;
}

void emitBookkeeping() {
    if (codegen.jcounter > 0) emitStmt("j-=%d;", codegen.jcounter);
    if (codegen.kcounter > 0) emitStmt("k-=%d;", codegen.kcounter);
    codegen.jcounter = codegen.kcounter = 0;
}

void emitLine(const std::string &text) {
    // A routine reads and sets variables by their records, so the records hold every value
    // before the line runs, and the shadows take them back from the records afterwards.
    if (codegen.lineCalls) emitTypedWriteBack(true);
    codegen.lineCalls = false;
    codegen.typedTemporariesInLine = 0;
    for (const std::string &held : codegen.pendingHolds) emitStmt("%s", held.c_str());
    codegen.pendingHolds.clear();
    codegen.holdsInLine = 0;
    emitStmt("%s", text.c_str());
}

void emitTest(const std::string &condition, const std::string &jump) {
    emitLine(condition);
    int j = codegen.jcounter, k = codegen.kcounter;
    codegen.jcounter = codegen.kcounter = 0;
    emitStmt("{");
    giveBack(j, k);
    ++codegen.indentLevel;
    emitStmt("%s", jump.c_str());
    --codegen.indentLevel;
    emitStmt("}");
    emitStmt("else");
    emitStmt("{");
    giveBack(j, k);
    emitStmt("}");
}

// Statement lists and templates are chains as long as the program, so they are walked with a
// stack of their own instead of by recursion: left part first, then right.
void xlate(nnode *node) {
    std::vector<nnode *> pending{node};
    while (!pending.empty()) {
        nnode *next = pending.back();
        pending.pop_back();
        if (next == nullptr) continue;
        if (next->op == SLIST || next->op == TLIST) {
            pending.push_back(next->right.np);
            pending.push_back(next->left.np);
        } else {
            translateStatement(next);
        }
    }
}
