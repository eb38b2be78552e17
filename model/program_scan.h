// Program scan: numbers the tree's blocks and nodes and fills the tables later stages read.
#pragma once

#include "frontend/tree.h"

// One pass's scan of the tree; firstPass 1 also puts the variables' initialising assignments in
// front of the program. Returns the (possibly new) root.
nnode *BuildBasicBlocks(nnode *root, int firstPass);

// Releases the pass's blocks and resets the scan's counters.
void FreeBlocks();
