// Trace switches and the indented trace printer of the optimizer and the flow analysis.
#pragma once

#include <cstdint>

extern int16_t fDebugPeepholeOptimizer;  // -z, trace kind 0
extern int16_t fDebugDUChains;           // -u, trace kind 2
extern int16_t fDebugCPropagation;       // -g, trace kind 3

// The kinds of trace line; each is printed only while its switch is on. Kind 1 has no switch.
enum TraceKind : int16_t {
    TRACE_PEEPHOLE_OPTIMIZER = 0,
    TRACE_DU_CHAINS = 2,
    TRACE_C_PROPAGATION = 3,
};

// When the kind's switch is on, prints one tab per level of indentation, the formatted line and
// a newline on standard output.
void Debug(int16_t kind, int16_t indentation, const char *format, ...) __attribute__((format(printf, 3, 4)));
