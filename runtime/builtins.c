/* Built-in functions: the one dispatch point, which counts the arguments and runs the function. */
#include "runtime/builtin_call.h"

/* ---- The dispatch table, made from the one list ---- */

typedef struct BuiltinEntry {
    int fewest, most;
    SYMBOL_ENTRY *(*entry)(int argc, SYMBOL_ENTRY **argv);
} BuiltinEntry;

static const BuiltinEntry builtins[REXXC_BUILTIN_COUNT] = {
#define REXXC_BUILTIN_ENTRY(name, fewest, most) [REXXC_BUILTIN_##name] = {fewest, most, REXXC_Builtin##name},
    REXXC_BUILTIN_FUNCTIONS(REXXC_BUILTIN_ENTRY)
#undef REXXC_BUILTIN_ENTRY
};

/* The arguments are counted first, then every one the function cannot do without must be there:
   an omitted required argument counts as too few, as REXX reports it. */
static void checkArgumentCount(const BuiltinCall *call) {
    const BuiltinEntry *entry = &builtins[call->function];
    if (entry->most != REXXC_ANY_NUMBER && call->argc > entry->most) builtinError(call, TOO_MANY_ARGUMENTS, entry->most);
    if (call->argc < entry->fewest) builtinError(call, TOO_FEW_ARGUMENTS, entry->fewest);
    for (int n = 1; n <= entry->fewest; ++n)
        if (!argumentGiven(call, n)) builtinError(call, TOO_FEW_ARGUMENTS, entry->fewest);
}

/* A call whose count of arguments the compiler could not tell right: counted, then run by the
   function's own entry. */
SYMBOL_ENTRY *REXXC_Builtin(int function, int argc, SYMBOL_ENTRY **argv) {
    BuiltinCall call = {function, argc, argv, NULL};
    checkArgumentCount(&call);
    return builtins[function].entry(argc, argv);
}
