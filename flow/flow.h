// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
#pragma once

#include <cstdint>

#include "frontend/tree.h"

// Block building, run by the program scan of every pass after it has numbered the tree.
// Creates the record of block (block count + 1) with sets of the given capacity; returns the count.
int AddNewBlock(int capacity);
// Pushes a block number (0: a level marker) on the stack of pending exits.
void PushBlock(int block);
// Builds the blocks' node lists, edges and gen sets from the numbered tree.
void buildBlocks(nnode *node);
// Keeps only the last assignment of each variable in every block's gen set.
void TweakGenSets();
// Fills every block's kill set from the other blocks' gen sets.
void MakeKillSets();
// Releases every block of the pass and sets the block count to 0.
void FreeAllBasicBlocks();
// Top of the stack of pending exits; 0 when a pass starts.
extern int blockStackTop;

// Prints block `first` and every later block of the pass.
void DumpBlocks(int first);

// Solves reaching definitions over the pass's blocks.
void SolveDataFlow();

// The definition-use and use-definition chain tables of a pass.
void InitializeChainTables();
void BuildDUChains();
void BuildUDChains();
void FreeDUChains();
void FreeUDChains();

// Propagates one constant or copy, or removes useless assignments; 1 when the tree changed.
int16_t CPropagation();
