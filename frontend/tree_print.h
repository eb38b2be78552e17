// Tree walking aids: the printed form of a tree, for tests and debugging, and the release of a
// whole tree.
#pragma once

#include <string>

#include "frontend/tree.h"

// One node per line, children indented by two blanks under their parent, every child slot of a
// node kind printed (an empty one as "null"): "SLIST", "  SAY", "    SIMPLE N", ... Leaves show
// their value: INTEGER 5, FLOATING 1.5, SIMPLE N, STEM A., STRING "text"; LABEL shows its name.
std::string formatTree(const nnode *root);

// Releases every node of the tree once (the control variable of a DO has two parents), but no
// leaf text. For trees the front end built, before any pass rewrote them.
void releaseTree(nnode *root);
