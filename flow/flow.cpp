// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
#include "flow/flow.h"

int blockStackTop = 0;

int AddNewBlock(int) { return 0; }
void PushBlock(int) {}
void buildBlocks(nnode *) {}
void TweakGenSets() {}
void MakeKillSets() {}
void FreeAllBasicBlocks() {}

void DumpBlocks(int) {}
void SolveDataFlow() {}
void InitializeChainTables() {}
void BuildDUChains() {}
void BuildUDChains() {}
void FreeDUChains() {}
void FreeUDChains() {}
int16_t CPropagation() { return 0; }
