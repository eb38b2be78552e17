// DO loop translation: loops become straight-line C with a test at the top label and a jump back
// from the bottom; no C loop statement is used.
#include "codegen/codegen.h"

namespace {

// The parts of a repetitor: a TOBYFOR with its TO, BY and FOR parts, FOREVER with none, or a bare
// repetition count, which counts like a FOR part.
struct Repetitor {
    nnode *to = nullptr;     // TO part: control variable and limit
    nnode *by = nullptr;     // BY part: control variable and step
    nnode *count = nullptr;  // FOR count or bare count
};

Repetitor partsOf(nnode *repetitor) {
    Repetitor parts;
    if (repetitor->op == TOBYFOR) {
        parts.to = repetitor->left.np;
        parts.by = repetitor->right.np;
        if (nnode *forPart = repetitor->third.np) parts.count = forPart->right.np;
    } else if (repetitor->op != FOREVER) {
        parts.count = repetitor;
    }
    return parts;
}

bool isConstant(const nnode *node) { return node->op == INTEGER || node->op == FLOATING || node->op == STRING; }

// REXX evaluates the limit, the step and the count once, when the loop begins, so a body that
// changes a variable they name does not change the loop. A constant needs no copy; any other
// expression is kept in a record of the frame, declared by the head of REXXC_Function. The copy
// is the value plus 0: REXX takes these as numbers, and a number owns no text that a frame
// left by RETURN or EXIT would lose.
std::string evaluateOnce(nnode *expressionNode, const char *copy, std::set<int> &copiedLoops, int n) {
    if (isConstant(expressionNode)) return std::string();
    copiedLoops.insert(n);
    std::string value = singleValue(expressionNode);
    ++codegen.jcounter;
    emitLine(format("REXXC_AssignNumber(&%s%d, REXXC_AddVN(%s, 0, %s));", copy, n, value.c_str(), RESULT_SLOT));
    emitBookkeeping();
    return format("&%s%d", copy, n);
}

// Which way a loop with a TO part counts: up while its step is 0 or more, down while it is
// negative, so that the loop ends once the control variable passes the limit either way.
enum class Direction { UP, DOWN, AT_ENTRY };

// A whole-number step fixes the direction now; any other step is looked at once, when the loop
// begins, after it has been evaluated: a body that changes what the step names cannot turn it.
Direction stepDirection(const Repetitor &parts, const std::string &step, int n) {
    nnode *stepNode = parts.by->right.np;
    if (stepNode->op == INTEGER) return stepNode->left.number < 0 ? Direction::DOWN : Direction::UP;
    codegen.downLoops.insert(n);
    std::string stepText = step.empty() ? expression(stepNode) : step;
    emitLine(format("loopDown%d = REXXC_LessVN_(%s, 0);", n, stepText.c_str()));
    return Direction::AT_ENTRY;
}

// The test that the control variable is past the limit, with the comparison of that direction.
// A typed control variable is compared as a C integer while its shadow and the limit are whole.
std::string pastLimit(const Repetitor &parts, const std::string &limit, const char *comparison, int n) {
    std::string general;
    if (limit.empty()) general = BinaryExpression(comparison, parts.to->left.np, parts.to->right.np, 1);
    else general = format("REXXC_%s_(%s, %s)", comparison, expression(parts.to->left.np).c_str(), limit.c_str());
    std::string typed = typedPastLimit(parts.to->left.np, parts.to->right.np, n, comparison[0] == 'L', general);
    return typed.empty() ? general : typed;
}

void emitLimitTest(const Repetitor &parts, const std::string &limit, Direction direction, int n) {
    std::string test;
    switch (direction) {
        case Direction::UP: test = pastLimit(parts, limit, "Greater", n); break;
        case Direction::DOWN: test = pastLimit(parts, limit, "Less", n); break;
        case Direction::AT_ENTRY:
            test = format("loopDown%d ? %s : %s", n, pastLimit(parts, limit, "Less", n).c_str(),
                          pastLimit(parts, limit, "Greater", n).c_str());
            break;
    }
    emitTest(format("if (%s)", test.c_str()), format("goto DO_%d_BOTTOM;", n));
}

void emitCountTest(const Repetitor &parts, const std::string &count, int n) {
    if (parts.count->op == INTEGER) {
        emitStmt("if (loopCounter%d == %d)", n, parts.count->left.number);
        ++codegen.indentLevel;
        emitStmt("goto DO_%d_BOTTOM;", n);
        --codegen.indentLevel;
        return;
    }
    std::string countText = count.empty() ? expression(parts.count) : count;
    ++codegen.jcounter;  // the CN wrapper's slot
    emitTest(format("if (REXXC_Equal_(CN(loopCounter%d), %s))", n, countText.c_str()), format("goto DO_%d_BOTTOM;", n));
}

void emitStep(const Repetitor &parts, const std::string &step, int n) {
    nnode *stepNode = parts.by->right.np;
    std::string variable = mangle(parts.by->left.np->left.variable);
    nnode *control = parts.by->left.np;
    if (isTyped(control)) {
        std::string record = expression(control);
        std::string stepText = stepNode->op == INTEGER ? std::to_string(stepNode->left.number)
                               : step.empty()          ? expression(stepNode)
                                                       : step;
        const char *form = stepNode->op == INTEGER ? "IncrementN" : "Increment";
        emitTypedStep(control, stepNode, n, format("REXXC_%s(%s, %s);", form, record.c_str(), stepText.c_str()));
        return;
    }
    if (stepNode->op == INTEGER) {
        emitStmt("REXXC_IncrementN(&%s, %d);", variable.c_str(), stepNode->left.number);
        return;
    }
    std::string stepText = step.empty() ? expression(stepNode) : step;
    emitLine(format("REXXC_Increment(&%s, %s);", variable.c_str(), stepText.c_str()));
}

// The body of a loop, with the loop open for the LEAVE and ITERATE statements inside it. The
// label DO_n_NEXT, where an ITERATE continues, stands after the body when one needs it.
void loopBody(nnode *body, const std::string &controlVariable, int n, bool continuesAtTop) {
    codegen.openLoops.push_back({controlVariable, n, true, continuesAtTop, false});
    xlate(body);
    if (codegen.openLoops.back().iterated) emitLabel("DO_%d_NEXT:", n);
    codegen.openLoops.pop_back();
}

std::string controlVariableOf(nnode *repetitor) {
    if (repetitor->op != TOBYFOR || repetitor->right.np == nullptr) return std::string();
    return repetitor->right.np->left.np->left.variable;
}

// In a program that sets the HALT trap, every turn of a loop may take a waiting interrupt, on
// the DO's line, even where its body records no line of its own.
void emitHaltPoint(const nnode *loop) {
    if (!codegen.haltPoints) return;
    codegen.knownLine = 0;
    emitLineStore(loop);
}

void emitLoopEnd(int n) {
    emitStmt("goto DO_%d_TOP;", n);
    emitLabel("DO_%d_BOTTOM:", n);
    emitStmt("loopIndex--;");
}

std::string conditionText(nnode *condition) { return truthValue(condition->left.np); }

// The tests at the top and the step after the body run again and again after the body's
// statements have recorded their own lines: each records the DO's line before it.
void repetitiveLoop(nnode *loop, nnode *repetitor, nnode *condition, nnode *body) {
    int n = codegen.nextLoopCounter++;
    Repetitor parts = partsOf(repetitor);
    if (parts.count != nullptr) {
        codegen.counterLoops.insert(n);
        emitStmt("loopCounter%d = 0;", n);
    }
    bool evaluatesFirst = (parts.to && !isConstant(parts.to->right.np)) || (parts.by && !isConstant(parts.by->right.np)) ||
                          (parts.count && !isConstant(parts.count));
    if (evaluatesFirst) emitLineStore(loop);
    std::string limit = parts.to ? evaluateOnce(parts.to->right.np, "loopLimit", codegen.limitLoops, n) : "";
    if (!limit.empty() && isTyped(parts.to->left.np)) {
        codegen.wholeLimitLoops.insert(n);
        emitStmt("loopWhole%d = REXXC_LoadWhole(&loopLimit%d, &loopLimitWhole%d);", n, n, n);
    }
    std::string step = parts.by ? evaluateOnce(parts.by->right.np, "loopStep", codegen.stepLoops, n) : "";
    if (!step.empty() && isTyped(parts.by->left.np)) {
        codegen.wholeStepLoops.insert(n);
        emitStmt("loopStepIsWhole%d = REXXC_LoadWhole(&loopStep%d, &loopStepWhole%d);", n, n, n);
    }
    std::string count = parts.count ? evaluateOnce(parts.count, "loopCount", codegen.countLoops, n) : "";
    Direction direction = parts.to && parts.by ? stepDirection(parts, step, n) : Direction::UP;
    emitStmt("activeLoopStack[loopIndex++] = %d;", n);
    emitLabel("DO_%d_TOP:", n);
    emitHaltPoint(loop);
    int kind = condition ? condition->op : 0;
    bool testsAtTop = parts.to != nullptr || (parts.count != nullptr && parts.count->op != INTEGER) || kind == WHILE;
    if (testsAtTop) emitLineStore(loop);
    if (parts.to != nullptr) emitLimitTest(parts, limit, direction, n);
    if (parts.count != nullptr) emitCountTest(parts, count, n);
    if (kind == WHILE)
        emitTest(format("if (!%s)", conditionText(condition).c_str()), format("goto DO_%d_BOTTOM;", n));
    if (kind == WHILE_NEVER) emitStmt("goto DO_%d_BOTTOM;", n);
    loopBody(body, controlVariableOf(repetitor), n, false);
    if (kind == UNTIL || parts.by != nullptr) emitLineStore(loop);
    if (kind == UNTIL)
        emitTest(format("if (%s)", conditionText(condition).c_str()), format("goto DO_%d_BOTTOM;", n));
    if (kind == UNTIL_NEVER) emitStmt("goto DO_%d_BOTTOM;", n);
    if (parts.count != nullptr) emitStmt("loopCounter%d++;", n);
    if (parts.by != nullptr) emitStep(parts, step, n);
    emitBookkeeping();
    emitLoopEnd(n);
}

int beginConditionalLoop(const nnode *loop) {
    int n = codegen.nextLoopCounter++;
    emitStmt("activeLoopStack[loopIndex++] = %d;", n);
    emitLabel("DO_%d_TOP:", n);
    emitHaltPoint(loop);
    return n;
}

void conditionalLoop(nnode *loop, nnode *condition, nnode *body) {
    switch (condition->op) {
        case WHILE: {
            int n = beginConditionalLoop(loop);
            emitLineStore(loop);
            emitTest(format("if (!%s)", conditionText(condition).c_str()), format("goto DO_%d_BOTTOM;", n));
            loopBody(body, "", n, true);
            emitLoopEnd(n);
            break;
        }
        case UNTIL: {
            int n = beginConditionalLoop(loop);
            loopBody(body, "", n, false);
            emitLineStore(loop);
            emitTest(format("if (!%s)", conditionText(condition).c_str()), format("goto DO_%d_TOP;", n));
            emitLabel("DO_%d_BOTTOM:", n);
            emitStmt("loopIndex--;");
            break;
        }
        case WHILE_ALWAYS:
        case UNTIL_ALWAYS: {
            int n = beginConditionalLoop(loop);
            loopBody(body, "", n, true);
            emitLoopEnd(n);
            break;
        }
        case UNTIL_NEVER: {
            // The body runs once and has no labels, unless a LEAVE or ITERATE needs its end.
            codegen.openLoops.push_back({"", 0, false, false, false});
            xlate(body);
            if (int n = codegen.openLoops.back().number) emitLabel("DO_%d_BOTTOM:", n);
            codegen.openLoops.pop_back();
            break;
        }
        default: break;  // WHILE_NEVER: the body never runs
    }
}

}  // namespace

void translateDo(nnode *node) {
    nnode *repetitor = node->left.np, *condition = node->right.np, *body = node->third.np;
    if (repetitor != nullptr)
        repetitiveLoop(node, repetitor, condition, body);
    else if (condition != nullptr)
        conditionalLoop(node, condition, body);
    else
        xlate(body);
}

// After a WHILE test and in a loop without a test of its own, the next iteration begins at the
// top; after an UNTIL test or a step, at DO_n_NEXT. A body that runs once only ends. The places
// inner loops took on activeLoopStack are given back first.
void translateLoopJump(nnode *node) {
    bool leave = node->op == LEAVE;
    const char *name = node->left.np != nullptr ? node->left.np->left.string : nullptr;
    int target = static_cast<int>(codegen.openLoops.size()) - 1;
    while (target >= 0 && name != nullptr && codegen.openLoops[target].controlVariable != name) --target;
    if (target < 0) {
        internalError(Fault::NoLoop, leave ? "LEAVE" : "ITERATE");
        return;
    }
    int inner = 0;
    for (size_t i = target + 1; i < codegen.openLoops.size(); ++i) inner += codegen.openLoops[i].counted;
    if (inner > 0) emitStmt("loopIndex -= %d;", inner);
    OpenLoop &loop = codegen.openLoops[target];
    if (!loop.counted) {
        if (loop.number == 0) loop.number = codegen.nextLoopCounter++;
        emitStmt("goto DO_%d_BOTTOM;", loop.number);
    } else if (leave) {
        emitStmt("goto DO_%d_BOTTOM;", loop.number);
    } else if (loop.continuesAtTop) {
        emitStmt("goto DO_%d_TOP;", loop.number);
    } else {
        loop.iterated = true;
        emitStmt("goto DO_%d_NEXT;", loop.number);
    }
}
