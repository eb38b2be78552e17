// Program scan: numbers the tree's blocks and nodes and fills the tables later stages read.
#pragma once

#include <vector>

#include "frontend/tree.h"
#include "model/stable.h"

// One routine call: the block that holds the call and the block that follows it.
struct CallPlace {
    int callBlock;
    int nextBlock;
};

// The scan's tables, rebuilt in every pass. They grow with the program; none has a fixed capacity.
extern int currentBlock;                 // block being filled; 1 when a pass starts
extern std::vector<nnode *> nodeTable;   // entry i is the node whose index is i
extern int nodeIndex;                    // entries of nodeTable filled in this pass
extern symbol_table *constantTable;      // a literal's text -> index of its first node this pass
extern std::vector<int> compoundTable;   // entry k: index of the tail of the k-th COMPOUND met
extern int compoundIndex;                // entries of compoundTable
extern std::vector<int> labelPlaceTable; // block of every label occurrence, in scan order
extern int labelIndex;                   // entries of labelPlaceTable
extern std::vector<CallPlace> callTable; // every CALL and FUNCTION, in scan order
extern int callIndex;                    // entries of callTable
extern int maxParseTemplates;            // largest template count of any PARSE; never reset

// One pass's scan of the tree; firstPass 1 also puts the variables' initialising assignments in
// front of the program. With flowGraph the pass also builds the basic blocks with their gen and
// kill sets, which only the optimising passes read. Returns the (possibly new) root.
nnode *BuildBasicBlocks(nnode *root, int firstPass, bool flowGraph = true);

// Releases the pass's blocks and resets the per-pass counters. nodeTable keeps its entries and
// constantTable, compoundTable and maxParseTemplates stay: the code generator reads them after
// the last pass.
void FreeBlocks();

// Gives the node the next index and enters it at that position of nodeTable.
void AddToNodeTable(nnode *node);

// After SwapNodes has exchanged the contents of two records (their indexes with them), points
// the nodeTable entries of those indexes at the records that now hold them, so that an index
// still leads to the node that carries it.
void RepointNodeTable(nnode *first, nnode *second);
