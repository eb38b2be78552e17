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
struct ProgramScanTables {
    int currentBlock = 1;                 // block being filled; 1 when a pass starts
    std::vector<nnode *> nodeTable;       // entry i is the node whose index is i
    int nodeIndex = 0;                    // entries of nodeTable filled in this pass
    symbol_table *constantTable = nullptr;  // a literal's text -> index of its first node this pass
    std::vector<int> compoundTable;       // entry k: index of the tail of the k-th COMPOUND met
    int compoundIndex = 0;                // entries of compoundTable
    std::vector<int> labelPlaceTable;     // block of every label occurrence, in scan order
    int labelIndex = 0;                   // entries of labelPlaceTable
    std::vector<CallPlace> callTable;     // every CALL and FUNCTION, in scan order
    int callIndex = 0;                    // entries of callTable
    int maxParseTemplates = 0;            // largest template count of any PARSE; never reset
    nnode *root = nullptr;                // the tree being scanned; the initialisation step replaces it
    int tempParseTemplates = 0;           // template count of the PARSE being scanned
};
extern ProgramScanTables programScan;

// One pass's scan of the tree: numbers its blocks (programScan.currentBlock of them at the end)
// and nodes and fills the tables. firstPass 1 also resolves the calls of built-in functions and
// puts the variables' initialising assignments in front of the program. Returns the (possibly
// new) root.
nnode *ScanProgram(nnode *root, int firstPass);

// Resets the per-pass counters. nodeTable keeps its entries and constantTable, compoundTable and
// maxParseTemplates stay: the code generator reads them after the last pass.
void EndProgramScan();

// Gives the node the next index and enters it at that position of nodeTable.
void AddToNodeTable(nnode *node);

// After SwapNodes has exchanged the contents of two records (their indexes with them), points
// the nodeTable entries of those indexes at the records that now hold them, so that an index
// still leads to the node that carries it.
void RepointNodeTable(nnode *first, nnode *second);
