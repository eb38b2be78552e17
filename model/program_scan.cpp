// Program scan: numbers the tree's blocks and nodes and fills the tables later stages read.
#include "model/program_scan.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "frontend/tree_print.h"
#include "model/builtin_names.h"
#include "model/node_values.h"
#include "values/values.h"

ProgramScanTables programScan;

namespace {

// ---- Initialising assignments (first pass only) ----

nnode *nameLeaf(int16_t op, const char *name) {
    YYSTYPE *cell = new YYSTYPE{};
    cell->string = newLeafText(name, static_cast<unsigned>(std::strlen(name)));
    return leaf(op, cell);
}

// Puts SLIST(ASSIGN(SIMPLE name, STRING name), root) in front of the program, so that the
// variable starts with its own name as its value and flow analysis sees one definition of it at
// the start.
void prependInitialisation(const char *name) {
    nnode *assign = triple(ASSIGN, nameLeaf(SIMPLE, name), nameLeaf(STRING, name), nullptr);
    nnode *statement = triple(SLIST, assign, programScan.root, nullptr);
    assign->block = statement->block = 1;
    // numNodes runs 4 ahead per initialising statement; it only bounds the flow analysis' sets.
    parseTree.numNodes += 4;
    programScan.root = statement;
}

// Node kinds whose children the initialisation step does not look into: leaves, function calls
// (a variable used only among a call's arguments gets no initialisation) and constant conditions.
bool endsInitialisationWalk(int op) {
    switch (op) {
        case SIMPLE: case STRING: case FLOATING: case INTEGER: case NOP: case STEM: case FUNCTION:
        case WHILE_ALWAYS: case WHILE_NEVER: case UNTIL_ALWAYS: case UNTIL_NEVER: case ON: case OFF:
            return true;
        default:
            return false;
    }
}

// A preorder walk of the tree as it stood when the step began (the new statements stand above
// it). The walk keeps its own stack: a long program is a deep chain of statement lists.
void CreateInitNodes(nnode *node, symbol_table *seen) {
    std::vector<nnode *> pending{node};
    while (!pending.empty()) {
        nnode *n = pending.back();
        pending.pop_back();
        if (n == nullptr) continue;
        if (n->op == SIMPLE && find_symbol(seen, n->left.variable) == nullptr) {
            new_symbol(seen, n->left.variable, 0);
            prependInitialisation(n->left.variable);
        }
        if (endsInitialisationWalk(n->op)) continue;
        pending.push_back(n->third.np);
        pending.push_back(n->right.np);
        if (n->op != LABEL && n->op != SIGNAL) pending.push_back(n->left.np);  // their left is a label's name
    }
}

// ---- Loop starts (first pass only) ----

// REXX evaluates a loop's start value, then its TO, BY and FOR expressions, and sets the control
// variable only then: in `do t = 1 to t` the limit is T's value before the loop. The parser puts
// the start's assignment in front of the loop, so where a part may read the control variable,
// the start and the parts are first evaluated into variables of the loop's own. Their names are
// lower case, which no REXX name is.

using LabelSet = std::unordered_set<std::string>;

// A call of a routine of the program or of an external one, which may read any variable; a
// built-in function reads only its arguments.
bool callsRoutine(const nnode *call, const LabelSet &labels) {
    const nnode *name = call->left.np;
    if (name == nullptr || name->op != STRING) return true;
    return labels.count(name->left.string) != 0 || BuiltinNumber(name->left.string) < 0;
}

bool mayRead(nnode *expression, const char *variable, const LabelSet &labels) {
    std::vector<nnode *> pending{expression};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == SIMPLE && std::strcmp(node->left.variable, variable) == 0) return true;
        if (node->op == FUNCTION && callsRoutine(node, labels)) return true;
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
    return false;
}

bool isLiteral(const nnode *node) { return node->op == INTEGER || node->op == FLOATING || node->op == STRING; }

// A TO, BY or FOR expression that is no literal: the slot that holds it and what it is.
struct LoopPart {
    nnode **slot;
    const char *role;
};

std::vector<LoopPart> evaluatedParts(nnode *repetitor) {
    std::vector<LoopPart> parts;
    const std::pair<nnode *, const char *> all[] = {
        {repetitor->left.np, "to"}, {repetitor->right.np, "by"}, {repetitor->third.np, "for"}};
    for (auto [part, role] : all)
        if (part != nullptr && part->right.np != nullptr && !isLiteral(part->right.np))
            parts.push_back({&part->right.np, role});
    return parts;
}

// The assignment of the statement `do T = start ...`, or null: the parser makes such a statement
// SLIST(ASSIGN(T, start), DO(TOBYFOR(TO, BY(T, step), FOR), ...)).
nnode *controlledStart(const nnode *statement) {
    if (statement->op != SLIST || statement->left.np == nullptr || statement->right.np == nullptr) return nullptr;
    nnode *assignment = statement->left.np, *loop = statement->right.np;
    if (assignment->op != ASSIGN || assignment->left.np->op != SIMPLE || loop->op != DO) return nullptr;
    const nnode *repetitor = loop->left.np;
    if (repetitor == nullptr || repetitor->op != TOBYFOR || repetitor->right.np == nullptr) return nullptr;
    const nnode *control = repetitor->right.np->left.np;
    if (std::strcmp(control->left.variable, assignment->left.np->left.variable) != 0) return nullptr;
    return assignment;
}

nnode *loopValue(const char *role, int loop) {
    std::string name = role + std::to_string(loop);
    return nameLeaf(SIMPLE, name.c_str());
}

nnode *onLine(nnode *node, int line) {
    node->line = line;
    return node;
}

// SLIST(ASSIGN(T, start), DO) becomes SLIST(SLIST(..., ASSIGN(T, startN)), DO) after startN =
// start and the parts' toN, byN and forN, which the loop then reads. A literal start needs no
// variable of its own.
void sequenceStart(nnode *statement, nnode *assignment, const std::vector<LoopPart> &parts, int loop) {
    int line = assignment->line;
    nnode *list = nullptr;
    auto append = [&](const char *role, nnode *value) {
        nnode *step = onLine(triple(ASSIGN, loopValue(role, loop), value, nullptr), line);
        list = list == nullptr ? step : onLine(triple(SLIST, list, step, nullptr), line);
        return loopValue(role, loop);
    };
    if (!isLiteral(assignment->right.np)) assignment->right.np = append("start", assignment->right.np);
    for (const LoopPart &part : parts) *part.slot = append(part.role, *part.slot);
    statement->left.np = onLine(triple(SLIST, list, assignment, nullptr), line);
}

void SequenceLoopStarts(nnode *root) {
    std::vector<nnode *> nodes, pending{root};
    LabelSet labels;
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        nodes.push_back(node);
        if (node->op == LABEL) labels.insert(node->left.string);
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
    int loop = 0;
    for (nnode *statement : nodes) {
        nnode *assignment = controlledStart(statement);
        if (assignment == nullptr) continue;
        const char *control = assignment->left.np->left.variable;
        std::vector<LoopPart> parts = evaluatedParts(statement->right.np->left.np);
        bool reads = false;
        for (const LoopPart &part : parts) reads = reads || mayRead(*part.slot, control, labels);
        if (reads) sequenceStart(statement, assignment, parts, ++loop);
    }
}

// ---- The walk ----

void beginBlock() {
    ++programScan.currentBlock;
}

void number(nnode *node) {
    node->block = programScan.currentBlock;
    AddToNodeTable(node);
}

// Statements after which the statement list begins a new block. A SELECT is a chain of
// IF/ELSE in disguise and ends its block the same way. LEAVE, ITERATE and SIGNAL jump away: what
// follows them is reached, if at all, by another way. A label ends its block where its statement
// does.
bool endsBlock(const nnode *statement) {
    while (statement != nullptr && statement->op == LABEL) statement = statement->right.np;
    if (statement == nullptr) return false;
    switch (statement->op) {
        case IF: case DO: case SELECT: case LEAVE: case ITERATE: case SIGNAL: return true;
        default: return false;
    }
}

void markBlocks(nnode *node);

// SLIST: the block of the list, then each side, a new block after an IF, DO or SELECT. A
// statement list is a left-deep chain of SLIST records and the initialising statements form a
// right-deep one; both chains are followed with loops so that a long program cannot exhaust the
// stack.
void markStatementList(nnode *list) {
    while (list != nullptr && list->op == SLIST) {
        std::vector<nnode *> spine;
        for (nnode *s = list; s != nullptr && s->op == SLIST; s = s->left.np) {
            s->block = programScan.currentBlock;
            spine.push_back(s);
        }
        markBlocks(spine.back()->left.np);
        list = nullptr;
        for (size_t i = spine.size(); i-- > 0;) {
            nnode *s = spine[i];
            if (endsBlock(s->left.np)) beginBlock();
            if (i == 0 && s->right.np != nullptr && s->right.np->op == SLIST) {
                list = s->right.np;  // nothing follows the outermost right side: go on in the loop
                break;
            }
            markBlocks(s->right.np);
            if (endsBlock(s->right.np)) beginBlock();
        }
    }
}

// The WHEN list of a SELECT, numbered like IF c1 THEN s1 ELSE IF c2 THEN s2 ...: every WHEN after
// the first begins a block of its own. The list is a left-deep chain of SLIST records as long as
// the SELECT, followed with a loop: the first WHEN stands at the bottom of the chain.
void markWhenList(nnode *list) {
    std::vector<nnode *> spine;
    for (; list != nullptr && list->op == SLIST; list = list->left.np) {
        list->block = programScan.currentBlock;
        spine.push_back(list);
    }
    markBlocks(list);
    for (size_t i = spine.size(); i-- > 0;) {
        beginBlock();
        markBlocks(spine[i]->right.np);
    }
}

void markSelect(nnode *node) {
    number(node);
    markWhenList(node->left.np);
    if (node->right.np != nullptr) {
        beginBlock();
        markBlocks(node->right.np);
    }
}

void markIf(nnode *node) {
    number(node);
    markBlocks(node->left.np);
    beginBlock();
    markBlocks(node->right.np);
    if (node->third.np != nullptr) {
        beginBlock();
        markBlocks(node->third.np);
    }
}

// The repetitor stays in the DO's block; the condition and the body each begin one (the
// condition before the body, even for UNTIL).
void markDo(nnode *node) {
    number(node);
    markBlocks(node->left.np);
    if (node->right.np != nullptr) {
        beginBlock();
        markBlocks(node->right.np);
    }
    beginBlock();
    markBlocks(node->third.np);
}

void markLabel(nnode *node) {
    beginBlock();
    node->block = programScan.currentBlock;
    new_symbol(symbols.labelTable, node->left.string, programScan.currentBlock);  // a repeated label keeps its first block
    programScan.labelPlaceTable.push_back(programScan.currentBlock);
    ++programScan.labelIndex;
    markBlocks(node->right.np);
}

// The arguments are evaluated before the call; the statement after the call begins a block.
void markCall(nnode *node) {
    markBlocks(node->right.np);
    number(node);
    if (node->op == FUNCTION) markBlocks(node->third.np);  // the variables VALUE or SYMBOL reads
    markBlocks(node->left.np);
    programScan.callTable.push_back({programScan.currentBlock, programScan.currentBlock + 1});
    ++programScan.callIndex;
    beginBlock();
}

// The result expression stays in the block before the RETURN.
void markReturn(nnode *node) {
    markBlocks(node->left.np);
    beginBlock();
    node->block = programScan.currentBlock;
}

void markParse(nnode *node) {
    number(node);
    markBlocks(node->right.np);
    programScan.tempParseTemplates = 1;
    markBlocks(node->third.np);
    if (programScan.tempParseTemplates > programScan.maxParseTemplates) programScan.maxParseTemplates = programScan.tempParseTemplates;
}

// Literals are filed under their value's text, so the integer 5 and the text 5 share a constant.
void markLiteral(nnode *node) {
    number(node);
    SYMBOL_ENTRY *value = NodeToValue(node);
    new_symbol(programScan.constantTable, getString(value), node->index);
    FreeValue(value);
}

void markCompound(nnode *node) {
    number(node);
    markBlocks(node->left.np);
    markBlocks(node->right.np);
    programScan.compoundTable.push_back(node->right.np->index);
    ++programScan.compoundIndex;
}

// Children first, then the node.
void markOperands(nnode *node) {
    markBlocks(node->left.np);
    markBlocks(node->right.np);
    number(node);
}

void markOperand(nnode *node) {
    markBlocks(node->left.np);
    number(node);
}

void markBlocks(nnode *node) {
    if (node == nullptr) return;
    switch (node->op) {
        case SLIST: markStatementList(node); break;
        case IF: markIf(node); break;
        case DO: markDo(node); break;
        case SELECT: markSelect(node); break;
        case TOBYFOR:  // neither blocked nor numbered itself
            markBlocks(node->left.np);
            markBlocks(node->right.np);
            markBlocks(node->third.np);
            break;
        case TO:  // the control variable is numbered through the BY node, which shares it
            beginBlock();
            number(node);
            markBlocks(node->right.np);
            break;
        case BY: case FOR:
            beginBlock();
            number(node);
            markBlocks(node->right.np);
            markBlocks(node->left.np);
            break;
        case WHEN:
            number(node);
            markBlocks(node->left.np);
            beginBlock();
            markBlocks(node->right.np);
            break;
        case LABEL: markLabel(node); break;
        case CALL: case FUNCTION: markCall(node); break;
        case RETURN: markReturn(node); break;
        case SIGNAL:  // the expression of SIGNAL VALUE; a named label is no operand
            markBlocks(node->right.np);
            number(node);
            break;
        case PARSE: markParse(node); break;
        case TLIST:
            ++programScan.tempParseTemplates;
            number(node);
            markBlocks(node->left.np);
            markBlocks(node->right.np);
            break;
        case ASSIGN:  // the value is computed before the target is defined
            markBlocks(node->right.np);
            number(node);
            markBlocks(node->left.np);
            break;
        case ADDRESS: case DROP: case PUSH: case QUEUE: case TRACE: case VALUE: case VAR: case XLIST:
            markBlocks(node->left.np);
            markBlocks(node->right.np);
            markBlocks(node->third.np);
            number(node);
            break;
        case INTEGER: case FLOATING: case STRING: markLiteral(node); break;
        case COMPOUND: markCompound(node); break;
        case ELIST: case CLIST: case PARAM: markOperands(node); break;
        case SAY: case WHILE: case UNTIL: case LINEIN: case LINES: case LENGTH: case RUN: case TARGET:
        case NOT: case NEG: case LITERAL: case RELPOS: case RELNEG: case ABSOLUTE: case PATTERN: case EXIT: case NUMERIC:
            markOperand(node);
            break;
        default:
            // Every two-operand operator enters both operands, so that their literals reach
            // constantTable and their compound tails compoundTable. Any other node (leaves,
            // PROCEDURE with its expose list, NOP, ...) is numbered and not entered.
            if (isBinaryOperator(node->op)) markOperands(node);
            else number(node);
            break;
    }
}

}  // namespace

void AddToNodeTable(nnode *node) {
    node->index = programScan.nodeIndex;
    if (static_cast<size_t>(programScan.nodeIndex) < programScan.nodeTable.size()) programScan.nodeTable[programScan.nodeIndex] = node;
    else programScan.nodeTable.push_back(node);
    ++programScan.nodeIndex;
}

void RepointNodeTable(nnode *first, nnode *second) {
    // Before the exchange entry first->index pointed at `second` and entry second->index at
    // `first`; an index that was not given in this pass matches neither and is left alone.
    auto repoint = [](nnode *holder, nnode *formerHolder) {
        int i = holder->index;
        if (i >= 0 && i < programScan.nodeIndex && programScan.nodeTable[i] == formerHolder) programScan.nodeTable[i] = holder;
    };
    repoint(first, second);
    repoint(second, first);
}

nnode *ScanProgram(nnode *root, int firstPass) {
    programScan.root = root;
    if (firstPass) {
        ResolveBuiltinCalls(programScan.root);
        SequenceLoopStarts(programScan.root);
        symbol_table *seen = new_symbol_table();
        CreateInitNodes(programScan.root, seen);
        free_symbol_table(seen);
    }
    if (programScan.constantTable != nullptr) free_symbol_table(programScan.constantTable);
    programScan.constantTable = new_symbol_table();
    programScan.compoundTable.clear();
    programScan.compoundIndex = 0;
    markBlocks(programScan.root);
    return programScan.root;
}

void EndProgramScan() {
    programScan.currentBlock = 1;
    programScan.nodeIndex = 0;
    programScan.callTable.clear();
    programScan.callIndex = 0;
    programScan.labelPlaceTable.clear();
    programScan.labelIndex = 0;
}
