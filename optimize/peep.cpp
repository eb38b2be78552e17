// Peephole optimizer: folds constants, removes dead branches and numbers the variables.
#include "optimize/peep.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/tree_print.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "optimize/debug_trace.h"
#include "model/node_values.h"

OptimizerState optimizer;

namespace {

// One fixed trace line.
void trace(int indentation, const char *line) { Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "%s", line); }

struct FoldingOperator {
    int op;
    const char *name;
    BinaryOperatorFunction fold;
    int commutative;
    bool associative;  // (a op b) op c = a op (b op c): nested operands may be regrouped
    bool numeric;      // the result depends on the precision of arithmetic
};

// The operators folded at compile time. Comparisons other than equality are not commutative
// here: swapping their operands would need the mirrored relation. Equality is commutative but not
// associative: (x = y) = 0 is not y = (x = 0). Neither are addition and multiplication, since
// every step of REXX arithmetic is rounded to the precision: (b * 1.5) * 2 with b = 123456789
// rounds the inner product up to 185185184 and gives 370370368, where b * 3 gives 370370367.
const FoldingOperator foldingOperators[] = {
    {EQ, "EQ", REXXC_Equal, 1, false, true},
    {EQEQ, "EQEQ", REXXC_StrictEqual, 1, false, false},
    {NEQ, "NEQ", REXXC_NotEqual, 1, false, true},
    {NEQEQ, "NEQEQ", REXXC_StrictNotEqual, 1, false, false},
    {GT, "GT", REXXC_Greater, 0, false, true},
    {LT, "LT", REXXC_Less, 0, false, true},
    {GTGT, "GTGT", REXXC_StrictGreater, 0, false, false},
    {LTLT, "LTLT", REXXC_StrictLess, 0, false, false},
    {NLT, "NLT", REXXC_NotLess, 0, false, true},
    {NLTLT, "NLTLT", REXXC_StrictNotLess, 0, false, false},
    {NGT, "NGT", REXXC_NotGreater, 0, false, true},
    {NGTGT, "NGTGT", REXXC_StrictNotGreater, 0, false, false},
    {AND, "AND", REXXC_And, 1, true, false},
    {OR, "OR", REXXC_Or, 1, true, false},
    {XOR, "XOR", REXXC_Xor, 1, true, false},
    {PLUS, "PLUS", REXXC_Add, 1, false, true},
    {MULT, "MULT", REXXC_Multiply, 1, false, true},
    {MINUS, "MINUS", REXXC_Subtract, 0, false, true},
    {DIV, "DIV", REXXC_Divide, 0, false, true},
    {DIVINT, "DIVINT", REXXC_IntegerDivide, 0, false, true},
    {DIVREM, "DIVREM", REXXC_Remainder, 0, false, true},
    {MULTMULT, "MULTMULT", REXXC_Power, 0, false, true},
};

const FoldingOperator *findFoldingOperator(int op) {
    for (const FoldingOperator &candidate : foldingOperators)
        if (candidate.op == op) return &candidate;
    return nullptr;
}

// Whether the operator folds in this program: with a NUMERIC statement the precision is known
// only at run time, so arithmetic and numeric comparisons are left to the program.
bool folds(const FoldingOperator &folding) { return !folding.numeric || !optimizer.programSetsPrecision; }

bool isAssociative(int op) {
    const FoldingOperator *folding = findFoldingOperator(op);
    return folding != nullptr && folding->associative;
}

// Exchanges two operand records and keeps nodeTable pointing at the nodes that carry each index
// (the code generator reaches a constant's literal through it after the last pass).
void exchangeOperands(nnode *first, nnode *second) {
    SwapNodes(first, second);
    RepointNodeTable(first, second);
}

// A record whose value is a fresh operator result: no name, no text, no saved contents.
SYMBOL_ENTRY emptyResult() {
    SYMBOL_ENTRY result{};
    result.scopeLevel = -1;
    return result;
}

// ---- Numbering ----

// Enters the name with the counter's next number unless the pass has numbered it already;
// true when it was new.
bool numberName(symbol_table *table, int &counter, const char *name) {
    if (find_symbol(table, name) != nullptr) return false;
    new_symbol(table, name, counter++);
    return true;
}

void peepSimple(int indentation, nnode *node) {
    if (numberName(symbols.sTable, optimizer.sCount, node->left.variable))
        Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "SIMPLE %s (new)", node->left.variable);
    else
        Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "SIMPLE %s", node->left.variable);
}

void peepStem(int indentation, nnode *node) {
    if (numberName(symbols.stemTable, optimizer.stemCount, node->left.variable))
        Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "STEM %s (new)", node->left.variable);
    else
        Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "STEM %s", node->left.variable);
}

// ---- Folding ----

// The node becomes the literal leaf of an operator's result, whose text (a number's printed
// form) the result record owns; the node's former operands have been released.
// A whole number with an exponent (15E+2 + 0, -15E+2) takes part in later arithmetic with its own
// digits only, which the text it prints as ("1500") no longer says: its operation stays for the
// run. A text in exponential form says them (1.07380736E+9), and folds. The result's text is
// released when the operation stays.
bool keepsOperation(SYMBOL_ENTRY *result) {
    if (!result->v.decimal_ok || result->v.exponent <= 0) return false;
    if (result->v.string_ok && std::strchr(result->v.string, 'E') != nullptr) return false;
    std::free(result->v.string);
    result->v.string = nullptr;
    return true;
}

void becomeValue(nnode *node, SYMBOL_ENTRY *value) {
    ValueToNode(node, value);
    if (node->op == STRING) {  // the leaf's text joins the tree's text store, as every leaf text
        char *text = node->left.string;
        node->left.string = newLeafText(text, static_cast<unsigned>(std::strlen(text)));
        std::free(text);
    }
    node->right.np = nullptr;
    node->third.np = nullptr;
    std::free(value->v.string);
    value->v.string = nullptr;
}

std::string literalText(const nnode *literal) {
    return literal->op == INTEGER ? std::to_string(literal->left.number) : std::string(literal->left.string);
}

// ELIST and CONCAT of two literals become one text literal, joined with or without a blank.
// The operands' records are released; leaf texts stay in the tree's text store, which keeps
// every leaf text until the process ends.
void foldText(int indentation, nnode *node, const char *foldingLine, bool withBlank) {
    if (!isCompileTimeLiteral(node->left.np) || !isCompileTimeLiteral(node->right.np)) return;
    trace(indentation, foldingLine);
    std::string left = literalText(node->left.np), right = literalText(node->right.np);
    char *joined = withBlank ? ConcatonateWithSpace(left.c_str(), right.c_str()) : Concatonate(left.c_str(), right.c_str());
    char *text = newLeafText(joined, static_cast<unsigned>(std::strlen(joined)));
    std::free(joined);
    freeall(node->left.np);
    freeall(node->right.np);
    node->op = STRING;
    node->left.string = text;
    node->right.np = nullptr;
    node->third.np = nullptr;
    optimizer.peepChanged = 1;
}

void peepText(int indentation, nnode *node, const char *name, const char *leftLine, const char *rightLine,
              bool withBlank) {
    trace(indentation, leftLine);
    peep(indentation + 1, node->left.np);
    trace(indentation, rightLine);
    peep(indentation + 1, node->right.np);
    std::string foldingLine = std::string(name) + " - folding constants";
    foldText(indentation, node, foldingLine.c_str(), withBlank);
}

// NOT and NEG: the operand is visited, and a literal operand is folded.
void peepPrefix(int indentation, nnode *node, const char *name, SYMBOL_ENTRY *(*fold)(SYMBOL_ENTRY *, SYMBOL_ENTRY *)) {
    std::string prefix = std::string(name) + " - ";
    trace(indentation, (prefix + "operand").c_str());
    peep(indentation + 1, node->left.np);
    if (!isCompileTimeLiteral(node->left.np)) return;
    trace(indentation, (prefix + "folding constants").c_str());
    SYMBOL_ENTRY *operand = NodeToValue(node->left.np);
    SYMBOL_ENTRY result = emptyResult();
    fold(operand, &result);
    FreeValue(operand);
    if (keepsOperation(&result)) return;
    freeall(node->left.np);
    becomeValue(node, &result);
    optimizer.peepChanged = 1;
}

// ---- Constant conditions ----

// The boolean of a literal condition; a literal other than 0 or 1 ends the compilation.
int literalBoolean(nnode *condition) {
    SYMBOL_ENTRY *value = NodeToValue(condition);
    int truth = getBoolean(value);
    FreeValue(value);
    return truth;
}

// Puts the surviving statement's contents into the IF's record, which the parent points to.
void replaceBy(nnode *node, nnode *survivor) {
    SwapNodes(node, survivor);
    releaseNode(survivor);
}

void peepIf(int indentation, nnode *node) {
    trace(indentation, "IF - conditional expression");
    peep(indentation + 1, node->left.np);
    nnode *condition = node->left.np, *thenPart = node->right.np, *elsePart = node->third.np;
    if (!isCompileTimeLiteral(condition)) {
        peep(indentation + 1, thenPart);
        peep(indentation + 1, elsePart);
        return;
    }
    trace(indentation, "IF - eliminating constant conditional");
    optimizer.peepChanged = 1;
    int truth = literalBoolean(condition);
    // Dead branches are released whole: no other node refers into them.
    releaseTree(condition);
    if (truth) {
        if (elsePart != nullptr) {
            trace(indentation, "IF - eliminating dead ELSE statements");
            releaseTree(elsePart);
        }
        replaceBy(node, thenPart);
    } else if (elsePart != nullptr) {
        trace(indentation, "IF - eliminating dead IF statements");
        releaseTree(thenPart);
        replaceBy(node, elsePart);
    } else {
        releaseTree(thenPart);
        node->op = NOP;
        node->left.np = node->right.np = node->third.np = nullptr;
    }
    peep(indentation + 1, node);  // the statement that took the IF's place
}

// WHILE and UNTIL with a literal condition: the node records whether the loop repeats.
void peepLoopCondition(int indentation, nnode *node, const char *expressionLine, const char *eliminatingLine) {
    trace(indentation, expressionLine);
    peep(indentation + 1, node->left.np);
    if (!isCompileTimeLiteral(node->left.np)) return;
    trace(indentation, eliminatingLine);
    optimizer.peepChanged = 1;
    int truth = literalBoolean(node->left.np);
    releaseTree(node->left.np);
    node->left.np = nullptr;
    if (node->op == WHILE) node->op = truth ? WHILE_ALWAYS : WHILE_NEVER;
    else node->op = truth ? UNTIL_NEVER : UNTIL_ALWAYS;
}

// ---- Statements ----

// A statement list on one side that holds a NOP is replaced by its other statement; when both
// are NOPs the left one goes. One level per visit: deeper NOPs go in later passes.
void removeNop(nnode *&side) {
    nnode *list = side;
    if (list == nullptr || list->op != SLIST) return;
    nnode *left = list->left.np, *right = list->right.np;
    if (left != nullptr && left->op == NOP) {
        side = right;
        releaseNode(left);
    } else if (right != nullptr && right->op == NOP) {
        side = left;
        releaseNode(right);
    } else {
        return;
    }
    releaseNode(list);
}

// SLIST: each side has its NOPs removed and is visited one level deeper. A statement list is a
// left-deep chain of SLIST records and the initialising statements form a right-deep one; both
// chains are followed with loops so that a long program cannot exhaust the stack. The trace is
// that of the plain recursion.
void peepStatementList(int indentation, nnode *list) {
    while (list != nullptr && list->op == SLIST) {
        std::vector<std::pair<nnode *, int>> spine;
        nnode *s = list;
        for (int depth = indentation;; ++depth) {
            trace(depth, "SLIST - left list");
            removeNop(s->left.np);
            spine.push_back({s, depth});
            if (s->left.np == nullptr || s->left.np->op != SLIST) {
                peep(depth + 1, s->left.np);
                break;
            }
            s = s->left.np;
        }
        list = nullptr;
        for (size_t i = spine.size(); i-- > 0;) {
            auto [statementList, depth] = spine[i];
            trace(depth, "SLIST - right list");
            removeNop(statementList->right.np);
            nnode *right = statementList->right.np;
            if (i == 0 && right != nullptr && right->op == SLIST) {
                list = right;  // the outermost right side is the walk's last step: go on in the loop
                indentation = depth + 1;
                break;
            }
            peep(depth + 1, right);
        }
    }
}

void peepDo(int indentation, nnode *node) {
    if (node->left.np != nullptr) {
        trace(indentation, "DO - repetitor expression");
        peep(indentation + 1, node->left.np);
    }
    if (node->right.np != nullptr) {
        trace(indentation, "DO - conditional expression");
        peep(indentation + 1, node->right.np);
    }
    trace(indentation, "DO - statements");
    peep(indentation + 1, node->third.np);
}

// The TO and BY clauses are visited through their control variable; the FOR count is visited
// and counted.
void peepRepetitor(int indentation, nnode *node) {
    nnode *to = node->left.np, *by = node->right.np, *count = node->third.np;
    if (to != nullptr) {
        trace(indentation, "TO - expression");
        peep(indentation + 1, to->left.np);
    }
    trace(indentation, "BY - expression");
    peep(indentation + 1, by->left.np);
    if (count != nullptr) {
        trace(indentation, "FOR - expression");
        peep(indentation + 1, count->right.np);
        ++optimizer.forCount;
    }
}

void peepTwo(int indentation, nnode *node, const char *leftLine, const char *rightLine) {
    trace(indentation, leftLine);
    peep(indentation + 1, node->left.np);
    trace(indentation, rightLine);
    peep(indentation + 1, node->right.np);
}

void peepOne(int indentation, nnode *node, const char *line) {
    trace(indentation, line);
    peep(indentation + 1, node->left.np);
}

// ---- The numbering step after the walk ----

// The node slots that hold children: leaves have none (a folded leaf may keep stale pointers in
// its other slots), a label's left is its name.
void pushChildren(std::vector<nnode *> &pending, nnode *node) {
    switch (node->op) {
        case INTEGER: case FLOATING: case STRING: case SIMPLE: case STEM: case ON: case OFF: return;
        case LABEL: case SIGNAL: pending.push_back(node->right.np); return;
        default:
            pending.push_back(node->third.np);
            pending.push_back(node->right.np);
            pending.push_back(node->left.np);
            return;
    }
}

}  // namespace

// Whether folding the arithmetic on two literals would end the compilation (an exponent beyond
// nine digits): such an operation is left to the program, which reports it where it runs.
bool foldFails(int op, const nnode *left, const nnode *right) {
    RexxDecimalOperation operation = REXXC_DECIMAL_ADD;
    switch (op) {
        case PLUS: break;
        case MINUS: operation = REXXC_DECIMAL_SUBTRACT; break;
        case MULT: operation = REXXC_DECIMAL_MULTIPLY; break;
        default: return false;
    }
    SYMBOL_ENTRY *leftValue = NodeToValue(left), *rightValue = NodeToValue(right);
    bool fails = false;
    if (setType(leftValue) != REXXC_TYPE_STRING && setType(rightValue) != REXXC_TYPE_STRING) {
        const char *text = nullptr;
        size_t length = 0;
        const char *leftText = getString(leftValue);
        fails = REXXC_TextOperation(operation, leftText, getString(rightValue), &text, &length) != REXXC_DECIMAL_OK;
    }
    FreeValue(leftValue);
    FreeValue(rightValue);
    return fails;
}

int16_t PeepBinaryOperator(const char *name, int op, BinaryOperatorFunction fold, int indentation, nnode *node,
                           int commutative) {
    std::string prefix = std::string(name) + " - ";
    auto line = [&](const char *what) { trace(indentation, (prefix + what).c_str()); };
    line("left operand");
    peep(indentation + 1, node->left.np);
    line("right operand");
    peep(indentation + 1, node->right.np);
    nnode *left = node->left.np, *right = node->right.np;
    if (isCompileTimeLiteral(left) && isCompileTimeLiteral(right) && !foldFails(op, left, right)) {
        line("folding constants");
        SYMBOL_ENTRY *leftValue = NodeToValue(left);
        SYMBOL_ENTRY *rightValue = NodeToValue(right);
        SYMBOL_ENTRY result = emptyResult();
        fold(leftValue, rightValue, &result);
        FreeValue(leftValue);
        FreeValue(rightValue);
        if (keepsOperation(&result)) {
            line("not folding a whole number with an exponent");
            return optimizer.peepChanged;
        }
        freeall(left);
        freeall(right);
        becomeValue(node, &result);
        optimizer.peepChanged = 1;
    } else if (commutative == 1 && isCompileTimeLiteral(right)) {
        // The literal goes left; if the other operand applies the same operator, this literal
        // and that operator's right operand trade places, so that two literals meet below; only
        // an associative operator may be regrouped so.
        line("swapping operands");
        exchangeOperands(left, right);
        if (node->right.np->op == op && isAssociative(op)) {
            line("swapping left and right->right operands");
            exchangeOperands(node->left.np, node->right.np->right.np);
            peep(indentation + 1, node);
        }
    }
    return optimizer.peepChanged;
}

int16_t peep(int indentation, nnode *node) {
    if (node == nullptr) return optimizer.peepChanged;
    switch (node->op) {
        case SLIST: peepStatementList(indentation, node); break;
        case CLIST:
            peep(indentation, node->left.np);
            peep(indentation, node->right.np);
            break;
        case ELIST: peepText(indentation, node, "ELIST", "ELIST - left portion", "ELIST - right portion", true); break;
        case CONCAT: peepText(indentation, node, "CONCAT", "CONCAT - left operand", "CONCAT - right operand", false); break;
        case SAY: peepOne(indentation, node, "SAY - expressions"); break;
        case RUN: peepOne(indentation, node, "RUN - expressions"); break;
        case CALL: peepOne(indentation, node, "CALL - label"); break;  // the arguments are not visited
        case RETURN: trace(indentation, "RETURN"); break;               // nor is the result expression
        case NOP: break;
        case LEAVE: trace(indentation, "LEAVE"); break;
        case ITERATE: trace(indentation, "ITERATE"); break;
        case SIGNAL: trace(indentation, "SIGNAL"); break;  // the expression of SIGNAL VALUE is not visited
        case LABEL:
            Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "LABEL: \"%s\"", node->left.string);
            peep(indentation + 1, node->right.np);
            break;
        case ASSIGN: peepTwo(indentation, node, "ASSIGN - assignee", "ASSIGN - expression"); break;
        case WHEN: peepTwo(indentation, node, "WHEN - conditional expressions", "WHEN - THEN statement"); break;
        case IF: peepIf(indentation, node); break;
        case DO: peepDo(indentation, node); break;
        case WHILE: peepLoopCondition(indentation, node, "WHILE - expression", "WHILE - eliminating constant conditional"); break;
        case UNTIL: peepLoopCondition(indentation, node, "UNTIL - expression", "UNTIL - eliminating constant conditional"); break;
        case TOBYFOR: peepRepetitor(indentation, node); break;
        case COMPOUND: peepTwo(indentation, node, "COMPOUND - stem", "COMPOUND - bits"); break;
        case SIMPLE: peepSimple(indentation, node); break;
        case STEM: peepStem(indentation, node); break;
        case INTEGER: Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "INTEGER: %d", node->left.number); break;
        case STRING: Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "STRING: \"%s\"", node->left.string); break;
        case NOT: peepPrefix(indentation, node, "NOT", REXXC_Not); break;
        case NEG:
            if (optimizer.programSetsPrecision) peepOne(indentation, node, "NEG - operand");
            else peepPrefix(indentation, node, "NEG", REXXC_Negate);
            break;
        case NUMERIC: peepOne(indentation, node, "NUMERIC - expression"); break;
        case PUSH: peepOne(indentation, node, "PUSH - expressions"); break;
        case QUEUE: peepOne(indentation, node, "QUEUE - expressions"); break;
        // Names and settings: nothing in them folds. The command of an ADDRESS folds as a
        // command clause's does.
        case DROP: trace(indentation, "DROP"); break;
        case ADDRESS:
            trace(indentation, "ADDRESS - command");
            peep(indentation + 1, node->right.np);
            break;
        case TRACE: trace(indentation, "TRACE"); break;
        default:
            if (const FoldingOperator *folding = findFoldingOperator(node->op); folding != nullptr && !folds(*folding))
                peepTwo(indentation, node, (std::string(folding->name) + " - left operand").c_str(),
                        (std::string(folding->name) + " - right operand").c_str());
            else if (folding != nullptr)
                PeepBinaryOperator(folding->name, folding->op, folding->fold, indentation, node, folding->commutative);
            else
                Debug(TRACE_PEEPHOLE_OPTIMIZER, indentation, "Unknown node type %d", node->op);  // children not visited
            break;
    }
    return optimizer.peepChanged;
}


void FindPrecisionStatements(nnode *root) {
    optimizer.programSetsPrecision = false;
    std::vector<nnode *> pending{root};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        // A program that traps conditions raises SYNTAX where a bad operation runs: it too leaves
        // its arithmetic to the run.
        if (node->op == NUMERIC || node->op == ON) optimizer.programSetsPrecision = true;
        pushChildren(pending, node);
    }
}

void NumberUnvisitedVariables(nnode *root) {
    std::vector<nnode *> pending{root};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == SIMPLE) numberName(symbols.sTable, optimizer.sCount, node->left.variable);
        else if (node->op == STEM) numberName(symbols.stemTable, optimizer.stemCount, node->left.variable);
        pushChildren(pending, node);
    }
}
