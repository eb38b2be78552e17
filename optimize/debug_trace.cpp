// Trace switches and the indented trace printer of the optimizer and the flow analysis.
#include "optimize/debug_trace.h"

int16_t fDebugPeepholeOptimizer = 0;
int16_t fDebugDUChains = 0;
int16_t fDebugCPropagation = 0;
