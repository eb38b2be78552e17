// Basic blocks: the control-flow graph of one pass, with the gen and kill sets of every block.
#include "flow/blocks.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string_view>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

#include "frontend/tree_print.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "model/node_values.h"
#include "values/fatal.h"

namespace {

bool isStatementBlock(int block) { return block > 0 && block <= flow.blockIndex; }

// Adds the edge source -> destination once; never an edge of a block to itself or to block 0.
void addEdge(int source, int destination) {
    if (source == destination || !isStatementBlock(source) || !isStatementBlock(destination)) return;
    std::vector<int> &successors = blockRecord(source)->successors;
    if (std::find(successors.begin(), successors.end(), destination) != successors.end()) return;
    successors.push_back(destination);
    blockRecord(destination)->predecessors.push_back(source);
}

// What linking the returns by routine needs (callGraph BY_ROUTINE), gathered while building.
struct RoutineCall {
    int label;  // the label block the call enters, 0 when it may enter every label
    int next;   // the block after the call, where a RETURN leads back to
};
struct RoutineLinks {
    std::vector<std::vector<int>> localSuccessors;  // by block: the edges other than call entries and returns
    std::vector<RoutineCall> calls;
    std::vector<int> returns;                       // the blocks of the RETURN statements
};
RoutineLinks routineLinks;

void linkToItself(int block) {
    BasicBlock *record = blockRecord(block);
    if (record == nullptr) return;
    for (int s : record->successors)
        if (s == block) return;
    record->successors.push_back(block);
    record->predecessors.push_back(block);
}

void addToGen(int block, const nnode *definition) { blockRecord(block)->generated.push_back(definitionId(definition)); }

bool hasValidIndex(const nnode *node) {
    return node->index >= 0 && node->index < programScan.nodeIndex && programScan.nodeTable[node->index] == node;
}

// ---- Calls ----

// The blocks a call may enter: the label it names when the name is a literal that is a label of
// the program, otherwise every label.
// (By routine: also when the name is a plain symbol that names a label, which the call enters as
// the code generator translates it.)
int namedLabel(const nnode *call) {
    const nnode *name = call->left.np;
    if (name == nullptr || symbols.labelTable == nullptr) return 0;
    bool named = name->op == STRING ||
                 (flow.callGraph == CallGraph::BY_ROUTINE && (name->op == SIMPLE || name->op == STEM));
    if (!named) return 0;
    symbol *label = find_symbol(symbols.labelTable, name->left.string);
    return label != nullptr ? label->value : 0;
}

std::vector<int> callTargets(const nnode *call) {
    if (int label = namedLabel(call)) return {label};
    return programScan.labelPlaceTable;
}

// Blocks whose label is followed by a PROCEDURE that exposes no simple variable: a call that
// can only enter such blocks leaves every variable of its caller as it was.
std::unordered_set<int> closedProcedureBlocks(nnode *root) {
    std::unordered_set<int> blocks;
    std::vector<nnode *> pending{root};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == LABEL && node->right.np != nullptr && node->right.np->op == PROCEDURE) {
            ItemFacts facts;
            analyseItem(node->right.np, facts);
            if (facts.exposed.empty()) blocks.insert(node->block);
        }
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
    return blocks;
}

// Marks the blocks after calls that only enter closed procedures: no RETURN leads there, because
// the caller's variables come back as they were before the call.
void findProcedureOnlyReturns(nnode *root) {
    std::unordered_set<int> closed = closedProcedureBlocks(root);
    flow.flowPass.procedureOnlyReturn.assign(static_cast<size_t>(flow.blockIndex) + 2, 0);
    std::vector<nnode *> pending{root};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == CALL || node->op == FUNCTION) {
            std::vector<int> targets = callTargets(node);
            bool onlyProcedures = !targets.empty() &&
                                  std::all_of(targets.begin(), targets.end(), [&](int t) { return closed.count(t); });
            int follow = node->block + 1;
            if (onlyProcedures && isStatementBlock(follow)) flow.flowPass.procedureOnlyReturn[follow] = 1;
        }
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
}

// A call's block flows into the routines it may enter and, past them, into the block after the
// call: the caller's values that a procedure leaves alone, and those read before the call by
// the rest of the statement, reach on there.
void linkCall(const nnode *call) {
    for (int target : callTargets(call)) addEdge(call->block, target);
    LinkBlock(call->block, call->block + 1);
    if (flow.callGraph == CallGraph::BY_ROUTINE) routineLinks.calls.push_back({namedLabel(call), call->block + 1});
}

// The blocks after calls that a RETURN may come back to, in call order; found once per pass, so
// that linking a RETURN costs its edges and not a walk over every call of the program.
std::vector<int> returnPlaces;

void findReturnPlaces() {
    returnPlaces.clear();
    for (const CallPlace &place : programScan.callTable)
        if (!flow.flowPass.procedureOnlyReturn[place.nextBlock]) returnPlaces.push_back(place.nextBlock);
}

void linkReturn(int block) {
    if (flow.callGraph == CallGraph::BY_ROUTINE) {
        routineLinks.returns.push_back(block);
        return;
    }
    for (int next : returnPlaces) addEdge(block, next);
}

// The labels that calls enter and from which control reaches each block without a call or a
// return in between, as a short sorted list; a block reached from more labels than that is
// taken as reached from all.
constexpr size_t MAX_ROUTINES_OF_A_BLOCK = 8;
struct RoutinesOfBlock {
    std::vector<int> labels;
    bool many = false;
};

bool addRoutines(RoutinesOfBlock &to, const RoutinesOfBlock &from) {
    if (to.many) return false;
    if (from.many) {
        to.many = true;
        to.labels.clear();
        return true;
    }
    bool grew = false;
    for (int label : from.labels) {
        auto place = std::lower_bound(to.labels.begin(), to.labels.end(), label);
        if (place != to.labels.end() && *place == label) continue;
        to.labels.insert(place, label);
        grew = true;
    }
    if (to.labels.size() > MAX_ROUTINES_OF_A_BLOCK) {
        to.many = true;
        to.labels.clear();
    }
    return grew;
}

std::vector<RoutinesOfBlock> routinesOfBlocks(const std::vector<int> &entered) {
    std::vector<RoutinesOfBlock> routines(static_cast<size_t>(flow.blockIndex) + 1);
    std::deque<int> pending;
    for (int label : entered) {
        routines[label].labels.push_back(label);
        pending.push_back(label);
    }
    std::vector<char> queued(static_cast<size_t>(flow.blockIndex) + 1, 0);
    for (int label : entered) queued[label] = 1;
    while (!pending.empty()) {
        int b = pending.front();
        pending.pop_front();
        queued[b] = 0;
        for (int s : routineLinks.localSuccessors[b])
            if (addRoutines(routines[s], routines[b]) && !queued[s]) {
                queued[s] = 1;
                pending.push_back(s);
            }
    }
    return routines;
}

// Links each RETURN to the blocks after the calls that may have entered its routine. A RETURN
// that no called label reaches ends the main program and leads nowhere.
void linkReturnsByRoutine() {
    std::vector<std::vector<int>> nextByLabel(static_cast<size_t>(flow.blockIndex) + 1);
    std::vector<int> nextOfAnyLabel, entered;
    for (const RoutineCall &call : routineLinks.calls) {
        if (!isStatementBlock(call.next) || flow.flowPass.procedureOnlyReturn[call.next]) continue;
        if (call.label == 0) nextOfAnyLabel.push_back(call.next);
        else nextByLabel[call.label].push_back(call.next);
    }
    for (int label = 1; label <= flow.blockIndex; ++label)
        if (!nextByLabel[label].empty()) entered.push_back(label);
    if (!nextOfAnyLabel.empty()) {
        entered = programScan.labelPlaceTable;
        std::sort(entered.begin(), entered.end());
        entered.erase(std::unique(entered.begin(), entered.end()), entered.end());
    }
    std::vector<RoutinesOfBlock> routines = routinesOfBlocks(entered);
    for (int block : routineLinks.returns) {
        const RoutinesOfBlock &of = routines[block];
        std::vector<int> next;
        if (of.many) next = returnPlaces;
        for (int label : of.labels) next.insert(next.end(), nextByLabel[label].begin(), nextByLabel[label].end());
        if (of.many || !of.labels.empty()) next.insert(next.end(), nextOfAnyLabel.begin(), nextOfAnyLabel.end());
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        for (int n : next) addEdge(block, n);
    }
}

// An opaque statement may redefine every variable it names: each gets a definition of its own,
// the first SIMPLE node that names it there.
void defineMentions(int block, NodeListItem *item) {
    for (nnode *simple : item->facts->mentions) {
        if (!hasValidIndex(simple)) {
            flow.flowPass.unsound = true;
            continue;
        }
        if (AddDefinitionAt(simple, block, item)) addToGen(block, simple);
    }
}

// Adds a statement or expression to a block's list, with what follows from its contents.
NodeListItem *addItem(int block, nnode *node) {
    NodeListItem *item = AddNodeToBlock(block, node);
    if (item == nullptr) return nullptr;
    item->facts = new ItemFacts;
    analyseItem(node, *item->facts);
    for (const nnode *call : item->facts->calls) linkCall(call);
    if (item->facts->opaque) defineMentions(block, item);
    if (item->facts->dropsByName) flow.flowPass.unsound = true;  // the graph cannot say which variables go
    if (node->op == PROCEDURE) flow.flowPass.procedures.push_back({block, item});
    return item;
}

void addDefinitionItem(int block, nnode *definition) {
    NodeListItem *item = addItem(block, definition);
    if (item == nullptr || !hasValidIndex(definition)) {
        flow.flowPass.unsound = true;
        return;
    }
    AddDefinitionAt(definition, block, item);
    addToGen(block, definition);
}

// ---- Where statements begin and end ----

// The smallest block of a call inside the subtree, or 0.
int firstCallBlock(const nnode *node) {
    int first = 0;
    std::vector<const nnode *> pending{node};
    while (!pending.empty()) {
        const nnode *n = pending.back();
        pending.pop_back();
        if (n == nullptr) continue;
        if ((n->op == CALL || n->op == FUNCTION) && (first == 0 || n->block < first)) first = n->block;
        for (int slot = childCount(n); slot-- > 0;) pending.push_back(child(n, slot));
    }
    return first;
}

// The block where an expression's evaluation ends: after the last call it makes.
int afterCalls(const nnode *expression, int block) {
    std::vector<const nnode *> pending{expression};
    while (!pending.empty()) {
        const nnode *n = pending.back();
        pending.pop_back();
        if (n == nullptr) continue;
        if (n->op == CALL || n->op == FUNCTION) block = std::max(block, n->block + 1);
        for (int slot = childCount(n); slot-- > 0;) pending.push_back(child(n, slot));
    }
    return block;
}

// The block where control enters a statement: a statement that calls routines begins in the
// block of its first call, which the scan numbered before the statement's own node.
int entryBlock(const nnode *statement) {
    while (statement != nullptr && statement->op == SLIST) statement = statement->left.np;
    if (statement == nullptr) return 0;
    switch (statement->op) {
        case LABEL: case DO: case IF: case PARSE: case SELECT:
            return statement->block;
        case RETURN: {
            int first = statement->left.np != nullptr ? firstCallBlock(statement->left.np) : 0;
            return first != 0 ? first : statement->block;
        }
        default: {
            int first = firstCallBlock(statement);
            return first != 0 ? first : statement->block;
        }
    }
}

// ---- Pending exits ----

// Pops the pending exits of a finished level, linking each to the destination.
int popLinking(int destination) {
    int last = 0;
    for (int popped; (popped = PopBlock()) != 0;) {
        LinkBlock(popped, destination);
        last = popped;
    }
    return last;
}

// Links every pending exit down to (not including) the first marker, without popping it. A loop
// whose body is its own first block comes back to it through an edge to itself.
void linkPending(int destination, bool loopsBack) {
    for (int i = flow.blockStackTop; i > 0 && flow.blockStack[i] != 0; --i) {
        if (loopsBack && flow.blockStack[i] == destination) linkToItself(destination);
        else LinkBlock(flow.blockStack[i], destination);
    }
}

void releaseBlocks();

// ---- Building ----

void build(nnode *node);

// A statement list: the exits of each statement lead to the next one. The left-deep chain of a
// long list, and the right-deep chain of initialising statements, are followed with loops.
void buildList(nnode *list) {
    while (list != nullptr && list->op == SLIST) {
        std::vector<nnode *> spine;
        for (nnode *s = list; s != nullptr && s->op == SLIST; s = s->left.np) spine.push_back(s);
        build(spine.back()->left.np);
        list = nullptr;
        for (size_t i = spine.size(); i-- > 0;) {
            nnode *right = spine[i]->right.np;
            int entry = entryBlock(right);
            int last = popLinking(entry);
            PushBlock(0);
            // A statement that continues the same block keeps it pending.
            if (last != 0 && last == entry) PushBlock(last);
            if (i == 0 && right != nullptr && right->op == SLIST) {
                list = right;
                break;
            }
            build(right);
        }
    }
}

void buildIf(nnode *node) {
    int test = afterCalls(node->left.np, node->block);
    addItem(test, node);
    LinkBlock(test, entryBlock(node->right.np));
    build(node->right.np);
    if (node->third.np == nullptr) {
        PushBlock(test);
        return;
    }
    LinkBlock(test, entryBlock(node->third.np));
    PushBlock(0);
    build(node->third.np);
    ExtractZero();
}

// The loops whose body is being built, innermost last, with the blocks of the LEAVE and ITERATE
// statements that act on each.
struct OpenLoop {
    const char *controlVariable;  // null for a loop without one
    std::vector<int> leaves, iterates;
};
std::vector<OpenLoop> openLoops;

const char *controlVariableOf(const nnode *repetitor) {
    if (repetitor == nullptr || repetitor->op != TOBYFOR || repetitor->right.np == nullptr) return nullptr;
    return repetitor->right.np->left.np->left.variable;
}

// LEAVE and ITERATE end their block without falling through to the next statement; the loop
// they act on links their block when it is complete.
void buildLoopJump(nnode *node) {
    addItem(node->block, node);
    const char *name = node->left.np != nullptr ? node->left.np->left.string : nullptr;
    for (auto loop = openLoops.rbegin(); loop != openLoops.rend(); ++loop) {
        if (name != nullptr && (loop->controlVariable == nullptr || std::string_view(loop->controlVariable) != name))
            continue;
        (node->op == LEAVE ? loop->leaves : loop->iterates).push_back(node->block);
        return;
    }
    flow.flowPass.unsound = true;  // no loop to act on: the graph would miss its edges
}

// SIGNAL leads to the label it names, or with VALUE to any label, and not to the next statement;
// the loops it is in end there.
void buildSignal(nnode *node) {
    addItem(node->block, node);
    symbol *label = node->left.string != nullptr ? find_symbol(symbols.labelTable, node->left.string) : nullptr;
    if (node->left.string != nullptr && label == nullptr) flow.flowPass.unsound = true;
    if (label != nullptr) LinkBlock(node->block, label->value);
    else
        for (int target : programScan.labelPlaceTable) LinkBlock(node->block, target);
}

// A LEAVE leads to whatever follows the loop, an ITERATE to where the next iteration begins.
// An ITERATE's block is a pending exit as well, since that beginning may end the loop.
void linkLoopJumps(const OpenLoop &loop, int next) {
    for (int block : loop.iterates) {
        if (block == next) linkToItself(block);
        else if (next != 0) LinkBlock(block, next);
        PushBlock(block);
    }
    for (int block : loop.leaves) PushBlock(block);
}

// The blocks of a loop's repetitor and condition, as block building goes through them.
struct LoopBlocks {
    int firstTest = 0;   // where every iteration begins with a test
    int step = 0;        // the BY block, entered after the body
    int stepExit = 0;    // where the step ends (after any calls in it)
    int previous = 0;    // the block that flows into the next part
};

// TO and FOR: a test that ends the loop, so its block is a pending exit.
void buildTest(nnode *test, LoopBlocks &loop) {
    int exit = afterCalls(test->right.np, test->block);
    if (loop.firstTest == 0) loop.firstTest = test->block;
    addItem(exit, test);
    LinkBlock(loop.previous, test->block);
    loop.previous = exit;
    PushBlock(exit);
}

// The step's value is computed once, when the loop begins: its uses are where the loop is
// entered, not in the step block, which only the body's end reaches.
void buildRepetitor(nnode *repetitor, LoopBlocks &loop) {
    nnode *to = repetitor->left.np, *by = repetitor->right.np, *forCount = repetitor->third.np;
    if (by != nullptr && by->right.np != nullptr) addItem(loop.previous, by->right.np);
    if (to != nullptr) buildTest(to, loop);
    if (forCount != nullptr) buildTest(forCount, loop);
    if (by == nullptr) return;
    loop.step = by->block;
    loop.stepExit = afterCalls(by->right.np, by->block);
    flow.flowPass.controlVariables.insert(by->left.np);
    if (to != nullptr) flow.flowPass.controlVariables.insert(to->left.np);
    addDefinitionItem(loop.stepExit, by);
}

// A WHILE or UNTIL test: added to its block, which is a pending exit of the loop.
void buildCondition(nnode *condition) {
    addItem(condition->block, condition);
    PushBlock(condition->block);
}

int conditionEntry(const nnode *condition) {
    int first = firstCallBlock(condition->left.np);
    return first != 0 ? first : condition->block;
}

// A DO: the repetitor's tests, the WHILE test, the body and the way back to the first test.
// A loop without a test block (a bare count, FOREVER, a constant condition, a control variable
// without TO or FOR) comes back to the first block of its body.
void buildDo(nnode *node) {
    nnode *repetitor = node->left.np, *condition = node->right.np, *body = node->third.np;
    LoopBlocks loop;
    bool isCount = repetitor != nullptr && repetitor->op != TOBYFOR && repetitor->op != FOREVER;
    loop.previous = isCount ? afterCalls(repetitor, node->block) : node->block;
    addItem(loop.previous, node);
    // A count of 0 leaves the loop before its body and before any condition is tested. (TO,
    // FOR and WHILE tests are pending exits of their own.)
    if (isCount) PushBlock(loop.previous);
    if (repetitor != nullptr && repetitor->op == TOBYFOR) buildRepetitor(repetitor, loop);
    if (condition != nullptr && condition->op == WHILE) {
        if (loop.firstTest == 0) loop.firstTest = conditionEntry(condition);
        LinkBlock(loop.previous, conditionEntry(condition));
        buildCondition(condition);
        loop.previous = condition->block;
    }
    int bodyEntry = entryBlock(body);
    PushBlock(0);
    bool repeats = repetitor != nullptr || condition != nullptr;
    if (repeats) openLoops.push_back({controlVariableOf(repetitor), {}, {}});
    if (body != nullptr) {
        LinkBlock(loop.previous, bodyEntry);
        build(body);
    } else {
        PushBlock(loop.previous);  // an empty body falls through from the header
        bodyEntry = loop.previous;
    }
    int head = loop.firstTest != 0 ? loop.firstTest : bodyEntry;
    // Without a body and a test at the top, the next iteration begins with the UNTIL test: the
    // header's block also holds what runs once before the loop (the control variable's start).
    bool untilTest = condition != nullptr && condition->op == UNTIL;
    if (body == nullptr && loop.firstTest == 0 && untilTest) head = conditionEntry(condition);
    int next = condition != nullptr && condition->op == UNTIL ? conditionEntry(condition)
               : loop.step != 0                               ? loop.step
                                                              : head;
    if (condition != nullptr && condition->op == UNTIL) {
        popLinking(conditionEntry(condition));
        buildCondition(condition);
        if (loop.step != 0) {
            LinkBlock(condition->block, loop.step);
            LinkBlock(loop.stepExit, head);
        } else {
            LinkBlock(condition->block, head);
        }
    } else if (loop.step != 0) {
        popLinking(loop.step);
        LinkBlock(loop.stepExit, head);
    } else {
        ExtractZero();
        if (repeats) linkPending(head, loop.firstTest == 0);
    }
    if (repeats) {
        linkLoopJumps(openLoops.back(), next);
        openLoops.pop_back();
    }
}

// The WHEN clauses of a SELECT in the order they are tested: the list is left-deep.
std::vector<nnode *> whenClauses(nnode *list) {
    std::vector<nnode *> whens;
    for (; list != nullptr && list->op == SLIST; list = list->left.np) whens.push_back(list->right.np);
    if (list != nullptr) whens.push_back(list);
    std::reverse(whens.begin(), whens.end());
    return whens;
}

// A SELECT tests its WHEN conditions in turn, like IF c1 THEN s1 ELSE IF c2 THEN s2 ... ELSE
// the OTHERWISE list: each test leads to its statement and to the next test, and the exits of
// every branch are pending together at the end. Without OTHERWISE the last test falls through.
void buildSelect(nnode *node) {
    int previousTest = 0;
    PushBlock(0);
    for (nnode *when : whenClauses(node->left.np)) {
        int entry = conditionEntry(when);
        if (previousTest != 0) LinkBlock(previousTest, entry);
        int test = afterCalls(when->left.np, when->block);
        addItem(test, when);
        LinkBlock(test, entryBlock(when->right.np));
        PushBlock(0);
        build(when->right.np);
        ExtractZero();
        previousTest = test;
    }
    if (node->right.np == nullptr) {
        PushBlock(previousTest);
    } else {
        LinkBlock(previousTest, entryBlock(node->right.np));
        PushBlock(0);
        build(node->right.np);
        ExtractZero();
    }
    ExtractZero();
}

void buildReturn(nnode *node) {
    if (node->left.np != nullptr) {
        int exit = afterCalls(node->left.np, 0);
        if (exit != 0) LinkBlock(exit, node->block);
    }
    addItem(node->block, node);
    linkReturn(node->block);
}

// The label's statement may begin in a block of its own (a RETURN does): the label's block
// leads there, or what reaches the label would not reach the statement.
void buildLabel(nnode *node) {
    popLinking(node->block);
    PushBlock(0);
    int entry = entryBlock(node->right.np);
    if (entry != 0 && entry != node->block) LinkBlock(node->block, entry);
    build(node->right.np);
}

// A CALL statement, or a function call that is the whole value of an assignment or the source
// of a PARSE: the arguments are evaluated in the call's block and stay pending there. Control
// comes back from the routine to the block after the call, which is where the statement ends:
// that block is a pending exit too, or what the routine changed would not reach on from a call
// that ends a loop's body or a branch.
void buildCall(nnode *node) {
    if (node->right.np != nullptr) build(node->right.np);
    addItem(node->block, node);
    PushBlock(node->block + 1);
}

void buildParse(nnode *node) {
    int exit = afterCalls(node->right.np, node->block);
    addItem(exit, node);
    PushBlock(node->block);
    if (exit != node->block) PushBlock(exit);
    build(node->right.np);
    build(node->third.np);
}

void buildTarget(nnode *node) {
    if (node->left.np->op == SIMPLE) addDefinitionItem(node->block, node);
}

void buildAssign(nnode *node) {
    build(node->right.np);
    if (node->left.np->op == SIMPLE) {
        addDefinitionItem(node->block, node);
    } else {
        addItem(node->block, node);
    }
    PushBlock(node->block);
}

// The EXIT after the program's last clause: a routine that runs on to it returns from there to
// its caller, as from a RETURN. Without labels, no routine runs.
void buildProgramEnd(nnode *node) {
    addItem(node->block, node);
    if (!programScan.labelPlaceTable.empty()) linkReturn(node->block);
}

void build(nnode *node) {
    if (node == nullptr) return;
    if (node == parseTree.programEnd && node->op == EXIT) {
        buildProgramEnd(node);
        return;
    }
    switch (node->op) {
        case SLIST: buildList(node); break;
        case IF: buildIf(node); break;
        case DO: buildDo(node); break;
        case SELECT: buildSelect(node); break;
        case RETURN: buildReturn(node); break;
        case LABEL: buildLabel(node); break;
        case CALL: case FUNCTION: buildCall(node); break;
        case PARSE: buildParse(node); break;
        case TLIST:
            build(node->left.np);
            build(node->right.np);
            break;
        case TARGET: buildTarget(node); break;
        case ASSIGN: buildAssign(node); break;
        case LEAVE: case ITERATE: buildLoopJump(node); break;
        case SIGNAL: buildSignal(node); break;
        case ON: case OFF:  // a trapped condition jumps from any clause to the trap's label
            flow.flowPass.unsound = true;
            addItem(node->block, node);
            PushBlock(node->block);
            break;
        default:  // any other statement, and an expression met as a value, an argument or a source
            addItem(node->block, node);
            PushBlock(node->block);
            break;
    }
}

// ---- Block effects ----

// The variables of the pass's definitions, numbered in duTable order, with what a PROCEDURE
// brings back: the definitions that assign each variable its own name.
struct PassVariables {
    std::unordered_map<std::string_view, unsigned> numbers;
    std::vector<unsigned> ofDefinition;              // by duTable position
    std::vector<std::vector<int>> ownNames;          // by variable: ascending
    DefinitionMap ownNameMap = nullptr;              // every variable that has one, to its own names
};
PassVariables passVariables;

void numberVariables() {
    passVariables = PassVariables{};
    for (int d = 0; d < flow.definitionCount; ++d) {
        auto [place, isNew] = passVariables.numbers.try_emplace(definedVariable(flow.duTable[d]->node),
                                                               static_cast<unsigned>(passVariables.ownNames.size()));
        if (isNew) passVariables.ownNames.emplace_back();
        passVariables.ofDefinition.push_back(place->second);
        if (isOwnNameAssignment(flow.duTable[d]->node)) passVariables.ownNames[place->second].push_back(d);
    }
    for (unsigned v = 0; v < passVariables.ownNames.size(); ++v)
        if (!passVariables.ownNames[v].empty())
            passVariables.ownNameMap =
                flow.flowMaps.assign(passVariables.ownNameMap, v, flow.flowMaps.list(passVariables.ownNames[v]));
}

unsigned variableOf(int definition) { return passVariables.ofDefinition[static_cast<size_t>(definition)]; }

bool listed(const std::vector<unsigned> &ascending, unsigned v) {
    return std::binary_search(ascending.begin(), ascending.end(), v);
}

std::vector<unsigned> numbersOf(const std::vector<const char *> &names) {
    std::vector<unsigned> numbers;
    for (const char *name : names)
        if (int v = variableNumber(name); v >= 0) numbers.push_back(static_cast<unsigned>(v));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// A PROCEDURE brings back the variable's own name unless the block assigns it or it is exposed.
bool bringsBackOwnName(const BlockEffect &effect, unsigned v) {
    return effect.startsProcedure && !listed(effect.assigned, v) && !listed(effect.exposed, v);
}

// A CALL sets RESULT and a command RC without an assignment: the definitions of the variable
// made before the last such item of a block end there, with every one that reaches the block.
// Returns the definitions of the block that the setter leaves standing.
std::vector<int> keepAfterSetter(int b, BlockEffect &effect, unsigned w, const NodeListItem *setter) {
    std::unordered_set<const NodeListItem *> before;
    for (const NodeListItem *item = blockRecord(b)->nodes; item != setter; item = item->next) before.insert(item);
    before.insert(setter);
    std::vector<int> kept, gen;
    for (int d : effect.gen) {
        if (variableOf(d) != w) gen.push_back(d);
        else if (flow.duTable[d]->block == b && before.count(flow.duTable[d]->item) == 0) kept.push_back(d), gen.push_back(d);
        else effect.removedByImplicit.push_back(d);
    }
    effect.gen = std::move(gen);
    return kept;
}

void findEffect(int b) {
    BasicBlock *block = blockRecord(b);
    BlockEffect &effect = block->effect;
    if (effect.startsProcedure) {
        effect.exposed = numbersOf(block->nodes->facts->exposed);
        std::vector<const char *> read;
        for (const VariableUse &use : block->nodes->facts->uses) read.push_back(use.node->left.variable);
        std::vector<unsigned> entering = numbersOf(read);
        entering.insert(entering.end(), effect.exposed.begin(), effect.exposed.end());
        std::sort(entering.begin(), entering.end());
        entering.erase(std::unique(entering.begin(), entering.end()), entering.end());
        effect.entering = std::move(entering);
    }
    std::unordered_map<std::string_view, const NodeListItem *> lastSetter;
    for (const NodeListItem *item = block->nodes; item != nullptr; item = item->next)
        for (const char *variable : item->facts->implicitDefines) lastSetter[variable] = item;
    std::vector<std::pair<unsigned, std::vector<int>>> implicitEnds;
    for (const auto &[variable, setter] : lastSetter) {
        int w = variableNumber(std::string(variable).c_str());
        if (w < 0) continue;
        implicitEnds.push_back({static_cast<unsigned>(w), keepAfterSetter(b, effect, static_cast<unsigned>(w), setter)});
        effect.implicit.push_back(static_cast<unsigned>(w));
    }
    std::sort(effect.implicit.begin(), effect.implicit.end());
    std::map<unsigned, std::vector<int>> ends;
    for (int d : effect.gen) ends[variableOf(d)].push_back(d);
    for (auto &[v, definitions] : ends)
        if (bringsBackOwnName(effect, v)) {
            const std::vector<int> &own = passVariables.ownNames[v];
            std::vector<int> both;
            std::set_union(definitions.begin(), definitions.end(), own.begin(), own.end(), std::back_inserter(both));
            definitions = std::move(both);
        }
    for (auto &[w, kept] : implicitEnds) ends[w] = std::move(kept);
    for (auto &[v, definitions] : ends) effect.ends.push_back({v, flow.flowMaps.list(std::move(definitions))});
}

// ---- The dump ----

// What the block generates, with the own names a PROCEDURE brings back; before the setters of
// RESULT and RC took theirs out, when `removed` holds those.
std::vector<int> generatedAll(const BlockEffect &effect, const std::vector<int> *removed) {
    std::vector<int> all = effect.gen;
    if (removed != nullptr) all.insert(all.end(), removed->begin(), removed->end());
    if (effect.startsProcedure)
        for (unsigned v = 0; v < passVariables.ownNames.size(); ++v)
            if (bringsBackOwnName(effect, v) && (removed != nullptr || !listed(effect.implicit, v)))
                all.insert(all.end(), passVariables.ownNames[v].begin(), passVariables.ownNames[v].end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// The gen sets before the setters of RESULT and RC changed them, and the definitions each holds.
struct GenFacts {
    std::vector<std::vector<int>> before;  // by block number
    std::vector<int> count;                // by definition: how many of those sets hold it
    std::vector<std::vector<int>> ofVariable;  // by variable: the definitions some of them hold
};

GenFacts genFacts() {
    GenFacts facts;
    facts.before.resize(static_cast<size_t>(flow.blockIndex) + 1);
    facts.count.assign(static_cast<size_t>(flow.definitionCount), 0);
    facts.ofVariable.resize(passVariables.ownNames.size());
    for (int b = 1; b <= flow.blockIndex; ++b) {
        const BlockEffect &effect = blockRecord(b)->effect;
        facts.before[b] = generatedAll(effect, &effect.removedByImplicit);
        for (int d : facts.before[b]) ++facts.count[d];
    }
    for (int d = 0; d < flow.definitionCount; ++d)
        if (facts.count[d] > 0) facts.ofVariable[variableOf(d)].push_back(d);
    return facts;
}

// A block kills the other generated definitions of every variable it generates, every
// definition of a variable a PROCEDURE makes new, and those a setter of RESULT or RC ends.
std::vector<int> killed(int b, const GenFacts &facts) {
    const BlockEffect &effect = blockRecord(b)->effect;
    std::vector<char> in(static_cast<size_t>(flow.definitionCount), 0);
    std::vector<char> doneVariable(passVariables.ownNames.size(), 0);
    for (int d : facts.before[b])
        if (!doneVariable[variableOf(d)]) {
            doneVariable[variableOf(d)] = 1;
            for (int other : facts.ofVariable[variableOf(d)]) in[other] = 1;
        }
    for (int d : facts.before[b])
        if (facts.count[d] == 1) in[d] = 0;
    for (int d = 0; d < flow.definitionCount; ++d) {
        unsigned v = variableOf(d);
        if (effect.startsProcedure && !listed(effect.exposed, v)) in[d] = 1;
        if (listed(effect.implicit, v) && !std::binary_search(effect.gen.begin(), effect.gen.end(), d)) in[d] = 1;
    }
    std::vector<int> kill;
    for (int d = 0; d < flow.definitionCount; ++d)
        if (in[d]) kill.push_back(d);
    return kill;
}

void dumpElements(const std::vector<int> &definitions) {
    std::vector<int> indexes;
    for (int d : definitions) indexes.push_back(flow.duTable[d]->node->index);
    std::sort(indexes.begin(), indexes.end());
    for (int index : indexes) std::printf("%d ", index);
}

void releaseList(NodeListItem *item) {
    while (item != nullptr) {
        NodeListItem *next = item->next;
        delete item->facts;
        delete item;
        item = next;
    }
}

}  // namespace

BasicBlock *blockRecord(int block) { return isStatementBlock(block) ? flow.blockTable[block - 1] : nullptr; }

int AddNewBlock(int) {
    BasicBlock *block = new BasicBlock{flow.blockIndex, nullptr, nullptr, nullptr, nullptr, {}, {}, {}, {}};
    if (static_cast<size_t>(flow.blockIndex) < flow.blockTable.size()) flow.blockTable[flow.blockIndex] = block;
    else flow.blockTable.push_back(block);
    return ++flow.blockIndex;
}

void LinkBlock(int source, int destination) {
    addEdge(source, destination);
    if (flow.callGraph == CallGraph::BY_ROUTINE && isStatementBlock(source) && isStatementBlock(destination))
        routineLinks.localSuccessors[source].push_back(destination);
}

NodeListItem *AddNodeToBlock(int block, nnode *node) {
    BasicBlock *record = blockRecord(block);
    if (record == nullptr) {
        flow.flowPass.unsound = true;
        return nullptr;
    }
    NodeListItem *item = new NodeListItem;
    item->node = node;
    item->previous = record->last;
    if (record->last != nullptr) record->last->next = item;
    else record->nodes = item;
    record->last = item;
    return item;
}

void PushBlock(int block) {
    ++flow.blockStackTop;
    if (static_cast<size_t>(flow.blockStackTop) < flow.blockStack.size()) flow.blockStack[flow.blockStackTop] = block;
    else flow.blockStack.push_back(block);
}

int PopBlock() {
    if (flow.blockStackTop == 0) return 0;
    return flow.blockStack[flow.blockStackTop--];
}

void ExtractZero() {
    int marker = flow.blockStackTop;
    while (marker > 0 && flow.blockStack[marker] != 0) --marker;
    if (marker == 0) return;
    for (int i = marker; i < flow.blockStackTop; ++i) flow.blockStack[i] = flow.blockStack[i + 1];
    --flow.blockStackTop;
}

void buildBlocks(nnode *node) {
    findProcedureOnlyReturns(node);
    findReturnPlaces();
    routineLinks = RoutineLinks{};
    if (flow.callGraph == CallGraph::BY_ROUTINE) routineLinks.localSuccessors.resize(static_cast<size_t>(flow.blockIndex) + 1);
    build(node);
    if (flow.callGraph == CallGraph::BY_ROUTINE) linkReturnsByRoutine();
    routineLinks = RoutineLinks{};
}

void TweakGenSets() {
    flow.flowMaps.clear();
    numberVariables();
    for (int b = 1; b <= flow.blockIndex; ++b) {
        BasicBlock *block = blockRecord(b);
        BlockEffect &effect = block->effect;
        // Made afresh for each block: a table that one long block made large would cost its size
        // in every later block if it were only emptied.
        std::unordered_map<std::string_view, int> lastAssignment;
        std::unordered_set<int> overwritten;
        for (NodeListItem *item = block->nodes; item != nullptr; item = item->next) {
            const nnode *node = item->node;
            if (node->op != ASSIGN || node->left.np->op != SIMPLE) continue;
            auto [place, isNew] = lastAssignment.try_emplace(node->left.np->left.variable, definitionId(node));
            if (!isNew) {
                overwritten.insert(place->second);
                place->second = definitionId(node);
            }
        }
        for (int d : block->generated)
            if (d >= 0 && !overwritten.count(d)) effect.gen.push_back(d);
        std::sort(effect.gen.begin(), effect.gen.end());
        effect.gen.erase(std::unique(effect.gen.begin(), effect.gen.end()), effect.gen.end());
        block->generated.clear();
        // After a PROCEDURE every variable has its own name again, as an assignment X = 'X' gives it.
        effect.startsProcedure = block->nodes != nullptr && block->nodes->node->op == PROCEDURE;
        if (!effect.startsProcedure) continue;
        for (const auto &[variable, d] : lastAssignment) effect.assigned.push_back(variableOf(d));
        std::sort(effect.assigned.begin(), effect.assigned.end());
    }
}

void MakeKillSets() {
    for (int b = 1; b <= flow.blockIndex; ++b) findEffect(b);
}

int variableNumber(const char *name) {
    auto place = passVariables.numbers.find(name);
    return place == passVariables.numbers.end() ? -1 : static_cast<int>(place->second);
}

DefinitionMap blockExit(const BasicBlock &block, DefinitionMap in) {
    const BlockEffect &effect = block.effect;
    DefinitionMap out = in;
    if (effect.startsProcedure) {
        out = passVariables.ownNameMap;
        for (unsigned v : effect.exposed) out = flow.flowMaps.assign(out, v, definitionsOf(in, v));
    }
    for (const auto &[v, definitions] : effect.ends) out = flow.flowMaps.assign(out, v, definitions);
    return out;
}

DefinitionMap blockEntry(const BasicBlock &block, DefinitionMap out) {
    if (!block.effect.startsProcedure) return out;
    DefinitionMap entering = nullptr;
    for (unsigned v : block.effect.entering) entering = flow.flowMaps.assign(entering, v, definitionsOf(out, v));
    return entering;
}

void FreeAllBasicBlocks() {
    // Definitions point into the blocks' lists; without optimisation nothing else releases them.
    FreeDUChains();
    FreeUDChains();
    releaseBlocks();
}

namespace {

void releaseBlocks() {
    for (int b = 0; b < flow.blockIndex; ++b) {
        releaseList(flow.blockTable[b]->nodes);
        delete flow.blockTable[b];
        flow.blockTable[b] = nullptr;
    }
    flow.blockIndex = 0;
    flow.blockStackTop = 0;
    flow.flowPass = FlowPassFacts{};
    passVariables = PassVariables{};
    flow.flowMaps.clear();
}

// A fatal error ends the run in the middle of a pass; the blocks go before the table that holds
// them (statics of one file are destroyed in reverse order).
struct ReleaseBlocksAtExit {
    ~ReleaseBlocksAtExit() { releaseBlocks(); }
} releaseBlocksAtExit;

}  // namespace

void DumpBlocks(int block) {
    GenFacts facts = genFacts();
    for (int n = block; blockRecord(n) != nullptr; ++n) {
        const BasicBlock *record = blockRecord(n);
        std::printf("\nBlock %d\n", n);
        std::fputs("Predecessors: ", stdout);
        for (int p : record->predecessors) std::printf("%d ", p);
        std::fputs("\nSuccessors  : ", stdout);
        for (int s : record->successors) std::printf("%d ", s);
        std::fputs("\n", stdout);
        std::fputs("Gen         : ", stdout);
        dumpElements(generatedAll(record->effect, nullptr));
        std::fputs("\nKill        : ", stdout);
        dumpElements(killed(n, facts));
        std::fputs("\nIn          : ", stdout);
        dumpElements(allDefinitions(record->in));
        std::fputs("\nOut         : ", stdout);
        dumpElements(allDefinitions(record->out));
        std::fputs("\n", stdout);
    }
}
