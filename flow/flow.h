// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
// The driver reaches the whole module through this header.
#pragma once

#include "flow/bitset.h"
#include "flow/blocks.h"
#include "flow/chains.h"
#include "flow/dataflow.h"
#include "flow/propagation.h"
#include "flow/state.h"
#include "frontend/tree.h"

// One pass's program scan, then (with flowGraph) the basic blocks with their gen and kill sets,
// which only the optimising passes read; the optimizer's FOR count starts again. firstPass 1
// also puts the variables' initialising assignments in front of the program. Returns the
// (possibly new) root.
nnode *BuildBasicBlocks(nnode *root, int firstPass, bool flowGraph = true);

// Releases the pass's blocks and chains and resets the scan's per-pass counters; what the code
// generator reads after the last pass stays.
void FreeBlocks();
