// Peephole optimizer: folds constants, removes dead branches and numbers the variables.
#pragma once

#include <cstdint>

#include "frontend/tree.h"

// Set when the optimizer changes the tree; the driver clears it before every call of peep.
extern int16_t peepChanged;

// Visits the subtree at node (indentation only indents the trace) and returns peepChanged.
int16_t peep(int16_t indentation, nnode *node);
