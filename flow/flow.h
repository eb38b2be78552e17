// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
#pragma once

#include <cstdint>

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
