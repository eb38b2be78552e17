// Tree walking aids: printing a tree and releasing all of it.
#include "frontend/tree_print.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// How many of a node's slots hold child nodes, by the shape of each node kind.
int childSlots(int op) {
    if (isBinaryOperator(op)) return 2;
    switch (op) {
        case IF: case DO: case TOBYFOR: case PARSE: case ADDRESS:
            return 3;
        case SLIST: case ELIST: case CLIST: case XLIST: case TLIST: case ASSIGN: case CALL:
        case WHEN: case TO: case BY: case FOR: case FUNCTION: case PARAM: case COMPOUND:
            return 2;
        case SAY: case RUN: case RETURN: case WHILE: case UNTIL: case WHILE_ALWAYS: case WHILE_NEVER:
        case UNTIL_ALWAYS: case UNTIL_NEVER: case PROCEDURE: case TARGET: case PATTERN: case LITERAL:
        case ABSOLUTE: case RELPOS: case RELNEG: case NEG: case NOT: case LENGTH: case LINES: case LINEIN:
        case LEAVE: case ITERATE: case DROP: case PUSH: case QUEUE: case TRACE: case VALUE: case VAR:
        case CASELESS: case EXPOSE:
            return 1;
        case NUMERIC: return 2;  // the value, and the setting other than DIGITS as a STRING leaf
        default:
            return 0;
    }
}

// childSlots of every operator code, looked up by the walks that visit every node.
struct SlotTable {
    signed char slots[LAST_OPERATOR_CODE - FIRST_OPERATOR_CODE + 1];
    SlotTable() {
        for (int op = FIRST_OPERATOR_CODE; op <= LAST_OPERATOR_CODE; ++op)
            slots[op - FIRST_OPERATOR_CODE] = static_cast<signed char>(childSlots(op));
    }
};
const SlotTable slotTable;

}  // namespace

nnode *child(const nnode *n, int slot) {
    if (n->op == LABEL || n->op == SIGNAL) return n->right.np;
    return slot == 0 ? n->left.np : slot == 1 ? n->right.np : n->third.np;
}

std::vector<nnode *> allNodes(nnode *root) {
    std::vector<nnode *> nodes, pending{root};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        nodes.push_back(node);
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
    return nodes;
}

std::vector<nnode *> mainStatements(nnode *program) {
    std::vector<nnode *> statements, pending{program};
    while (!pending.empty()) {
        nnode *next = pending.back();
        pending.pop_back();
        if (next == nullptr) continue;
        if (next->op == SLIST) {
            pending.push_back(next->right.np);
            pending.push_back(next->left.np);
        } else {
            statements.push_back(next);
        }
    }
    return statements;
}

int childCount(const nnode *n) {
    if (n->op == LABEL || n->op == SIGNAL) return 1;
    if (n->op == EXIT) return n->left.np != nullptr ? 1 : 0;  // the value of EXIT, when written
    if (n->op == SELECT) return n->third.np != nullptr ? 3 : 2;  // without OTHERWISE, its END clause
    if (n->op == FUNCTION) return n->third.np != nullptr ? 3 : 2;  // the variables read by name
    if (n->op < FIRST_OPERATOR_CODE || n->op > LAST_OPERATOR_CODE) return 0;
    return slotTable.slots[n->op - FIRST_OPERATOR_CODE];
}

namespace {

std::string heading(const nnode *n) {
    std::string name;
    if (operatorName(n->op) != nullptr) {
        name = operatorName(n->op);
    } else {
        name = "?";
        name += std::to_string(n->op);
    }
    switch (n->op) {
        case INTEGER: return name + " " + std::to_string(n->left.number);
        case FLOATING: {
            char text[64];
            std::snprintf(text, sizeof text, "%.18Lg", n->left.floating);
            return name + " " + text;
        }
        case SIMPLE: case STEM: case LABEL: return name + " " + n->left.string;
        case SIGNAL: return n->left.string != nullptr ? name + " " + n->left.string : name;
        case STRING: return name + " \"" + n->left.string + "\"";
        default: return name;
    }
}

}  // namespace

// Both walks keep their own stack, children pushed last first so that they come out in order: a
// long program is a deep chain of statement lists, a long expression a deep chain of operators.
std::string formatTree(const nnode *root) {
    std::string out;
    std::vector<std::pair<const nnode *, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [n, depth] = pending.back();
        pending.pop_back();
        out.append(2 * static_cast<size_t>(depth), ' ');
        if (n == nullptr) {
            out += "null\n";
            continue;
        }
        out += heading(n) + "\n";
        for (int slot = childCount(n); slot-- > 0;) pending.push_back({child(n, slot), depth + 1});
    }
    return out;
}

int nestingDepth(const nnode *root) {
    int deepest = 0;
    std::vector<std::pair<const nnode *, int>> pending{{root, 1}};
    while (!pending.empty()) {
        auto [n, depth] = pending.back();
        pending.pop_back();
        if (n == nullptr) continue;
        deepest = std::max(deepest, depth);
        for (int slot = 0; slot < childCount(n); ++slot) {
            const nnode *c = child(n, slot);
            bool chained = n->op == SLIST && c != nullptr && c->op == SLIST;
            pending.push_back({c, chained ? depth : depth + 1});
        }
    }
    return deepest;
}

// A node met once is marked with an operator code no node has, so that one met again through its
// second parent is neither followed nor released twice; every marked node is released at the end.
void releaseTree(nnode *root) {
    constexpr int16_t COLLECTED = -1;
    std::vector<nnode *> order, pending{root};
    while (!pending.empty()) {
        nnode *n = pending.back();
        pending.pop_back();
        if (n == nullptr || n->op == COLLECTED) continue;
        for (int slot = childCount(n); slot-- > 0;) pending.push_back(child(n, slot));
        n->op = COLLECTED;
        order.push_back(n);
    }
    for (nnode *n : order) {
        if (n == parseTree.programEnd) parseTree.programEnd = nullptr;
        releaseNode(n);
    }
}

namespace {

// The right parts of a chain of `op` nodes that grows to the left, then its leftmost part.
std::vector<const nnode *> leftChainParts(const nnode *chain, int op) {
    std::vector<const nnode *> parts;
    for (const nnode *link = chain; link != nullptr; link = link->op == op ? link->left.np : nullptr)
        parts.push_back(link->op == op ? link->right.np : link);
    return {parts.rbegin(), parts.rend()};
}

}  // namespace

std::vector<const nnode *> exposedNames(const nnode *procedure) { return leftChainParts(procedure->left.np, XLIST); }

std::vector<const nnode *> tailParts(const nnode *tail) { return leftChainParts(tail, CLIST); }

bool exposesByName(nnode *root) {
    for (const nnode *node : allNodes(root))
        if (node->op == EXPOSE) return true;
    return false;
}
