// Tree walking aids: the printed form of a tree, for tests and debugging, and the release of a
// whole tree.
#pragma once

#include <string>
#include <vector>

#include "frontend/tree.h"

// The child slots of a node by the shape of its kind: childCount(n) of them, child(n, 0) to
// child(n, childCount(n) - 1), each possibly null. Leaves have none (a folded leaf may keep stale
// pointers in its other slots); a label has one, the labelled statement.
int childCount(const nnode *n);
nnode *child(const nnode *n, int slot);

// Every node of the tree, parents before children, through the child slots (a node with two
// parents comes twice). The walk keeps its own stack.
std::vector<nnode *> allNodes(nnode *root);

// The statements of the main statement list in order. The list is a chain as long as the
// program, so it is walked with a stack of its own.
std::vector<nnode *> mainStatements(nnode *program);

// The names a PROCEDURE exposes (its XLIST chain, which grows to the left), in the order written.
std::vector<const nnode *> exposedNames(const nnode *procedure);
// Whether a PROCEDURE of the program exposes the names a variable holds (`expose (list)`): its
// routine may then share any variable with its caller, which no pass can tell from the text.
bool exposesByName(nnode *root);
// The parts of a compound tail (a CLIST chain, which grows to the left, or a single part), in order.
std::vector<const nnode *> tailParts(const nnode *tail);

// One node per line, children indented by two blanks under their parent, every child slot of a
// node kind printed (an empty one as "null"): "SLIST", "  SAY", "    SIMPLE N", ... Leaves show
// their value: INTEGER 5, FLOATING 1.5, SIMPLE N, STEM A., STRING "text"; LABEL shows its name.
std::string formatTree(const nnode *root);

// How deep the recursive walks over the tree go: the number of nodes on its longest path from the
// root, where a statement list directly inside a statement list does not count (every walk
// follows a chain of statement lists with a loop). Measured without recursion.
int nestingDepth(const nnode *root);

// Releases every node of the tree once (the control variable of a DO has two parents), but no
// leaf text. For trees the front end built, before any pass rewrote them.
void releaseTree(nnode *root);
