// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
#include "flow/flow.h"

void DumpBlocks(int) {}
void SolveDataFlow() {}
void InitializeChainTables() {}
void BuildDUChains() {}
void BuildUDChains() {}
void FreeDUChains() {}
void FreeUDChains() {}
int16_t CPropagation() { return 0; }
