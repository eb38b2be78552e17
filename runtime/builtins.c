/* Built-in functions: the one dispatch point, which counts the arguments and runs the function. */
#include "runtime/builtin_call.h"

/* ---- The dispatch table, made from the one list ---- */

typedef struct BuiltinEntry {
    /* The value REXXC_ANY_NUMBER in `most` is -1, so it must be told apart before `most` is
       compared with a count. */
    int fewest, most;
    void (*run)(const BuiltinCall *call);
} BuiltinEntry;

static const BuiltinEntry builtins[REXXC_BUILTIN_COUNT] = {
#define REXXC_BUILTIN_ENTRY(name, fewest, most) [REXXC_BUILTIN_##name] = {fewest, most, builtin##name},
    REXXC_BUILTIN_FUNCTIONS(REXXC_BUILTIN_ENTRY)
#undef REXXC_BUILTIN_ENTRY
};

/* The arguments are counted first, then every one the function cannot do without must be there:
   an omitted required argument counts as too few, as REXX reports it. */
static void checkArgumentCount(const BuiltinCall *call) {
    const BuiltinEntry *entry = &builtins[call->function];
    /* Without the first test, MAX and MIN would fail with any arguments, since every count is
       above -1. */
    if (entry->most != REXXC_ANY_NUMBER && call->argc > entry->most) builtinError(call, TOO_MANY_ARGUMENTS, entry->most);
    if (call->argc < entry->fewest) builtinError(call, TOO_FEW_ARGUMENTS, entry->fewest);
    /* An omitted argument still counts in argc but is a null pointer: TRUNC(,2) passes both counts
       and stops here. Gaps after the required arguments are left to the readers' fallbacks. */
    for (int n = 1; n <= entry->fewest; ++n)
        if (!argumentGiven(call, n)) builtinError(call, TOO_FEW_ARGUMENTS, entry->fewest);
}

/* The call of one function: its result slot, then the function itself. */
static inline SYMBOL_ENTRY *runBuiltin(int function, int argc, SYMBOL_ENTRY **argv, bool counted) {
    SYMBOL_ENTRY *result = takeSlot();
    result->symbolName = NULL;
    result->scopeLevel = -1;
    BuiltinCall call = {function, argc, argv, result};
    REXXC_ReleaseNumbers(); /* the numbers the last call read */
    if (!counted) checkArgumentCount(&call);
    builtins[function].run(&call);
    return result;
}

SYMBOL_ENTRY *REXXC_Builtin(int function, int argc, SYMBOL_ENTRY **argv) { return runBuiltin(function, argc, argv, false); }

#define REXXC_BUILTIN_DIRECT(name, fewest, most) \
    SYMBOL_ENTRY *REXXC_Builtin##name(int argc, SYMBOL_ENTRY **argv) { return runBuiltin(REXXC_BUILTIN_##name, argc, argv, true); }
REXXC_BUILTIN_FUNCTIONS(REXXC_BUILTIN_DIRECT)
#undef REXXC_BUILTIN_DIRECT
