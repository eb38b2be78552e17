// Trace switches and the indented trace printer of the optimizer and the flow analysis.
#pragma once

#include <cstdint>

extern int16_t fDebugPeepholeOptimizer;  // -z, trace kind 0
extern int16_t fDebugDUChains;           // -u, trace kind 2
extern int16_t fDebugCPropagation;       // -g, trace kind 3
