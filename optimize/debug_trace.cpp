// Trace switches and the indented trace printer of the optimizer and the flow analysis.
#include "optimize/debug_trace.h"

#include <cstdarg>
#include <cstdio>

// Debug looks up the kind's switch through traceIsOn and returns before any output when it is
// zero, as all three are at start.
int16_t fDebugPeepholeOptimizer = 0;
int16_t fDebugDUChains = 0;
int16_t fDebugCPropagation = 0;

namespace {

bool traceIsOn(int16_t kind) {
    switch (kind) {
        case TRACE_PEEPHOLE_OPTIMIZER: return fDebugPeepholeOptimizer != 0;
        case TRACE_DU_CHAINS: return fDebugDUChains != 0;
        case TRACE_C_PROPAGATION: return fDebugCPropagation != 0;
        // An unknown kind is silently dropped.
        default: return false;
    }
}

}  // namespace

void Debug(int16_t kind, int16_t indentation, const char *format, ...) {
    // Callers' arguments are already evaluated here, even with the switch off.
    if (!traceIsOn(kind)) return;
    // Zero or negative indentation gives no tabs.
    for (int16_t level = 0; level < indentation; ++level) std::putchar('\t');
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
}
