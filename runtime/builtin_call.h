/* What the built-in functions share: their call record, argument readers, results and the one
   report of a bad call (all in builtin_call.c), and the functions themselves. Only the runtime's
   builtin_call.c and builtins*.c files include this. */
#ifndef QUILLFEN_RUNTIME_BUILTIN_CALL_H
#define QUILLFEN_RUNTIME_BUILTIN_CALL_H

#include <stdbool.h>
#include <stddef.h>

#include "runtime/internal.h"
#include "values/decimal.h"
#include "values/number.h"

/* One call of a built-in function: its number, its arguments (argv[0] is argument 1; an omitted
   argument is a null pointer) and the value slot that receives the result. */
typedef struct BuiltinCall {
    int function;
    int argc;
    SYMBOL_ENTRY **argv;
    SYMBOL_ENTRY *result;
} BuiltinCall;

/* The ways a call can be wrong, each with its REXX error number and text (in builtins.c). */
typedef enum BuiltinFault {
    TOO_FEW_ARGUMENTS,  /* the lowest count */
    TOO_MANY_ARGUMENTS, /* the highest count */
    NOT_A_NUMBER,       /* argument n, its text */
    NOT_WHOLE,          /* argument n, its text */
    NOT_NONNEGATIVE,    /* argument n, its text */
    NOT_POSITIVE,       /* argument n, its text */
    NOT_A_CHARACTER,    /* argument n, its text */
    NOT_BINARY,         /* argument n, its text */
    NOT_HEXADECIMAL,    /* argument n, its text */
    BAD_OPTION,         /* argument n, the option letters, its text */
    RANGE_REVERSED,     /* the texts of arguments 1 and 2 */
    RANGE_TOO_WIDE,     /* the texts of arguments 1 and 2 */
    FORMAT_TOO_NARROW,  /* argument n, the number */
    NOT_IN_FORMAT,      /* the text of argument 2, the letter of its format */
    YEAR_OUT_OF_RANGE,  /* nothing */
    BEYOND_LAST_LINE,   /* the text of argument 1, the number of lines */
    BAD_STREAM_COMMAND, /* the command's text */
    NOT_A_SYMBOL,       /* argument n, its text */
    NOT_A_POOL,         /* argument n, its text */
    NOT_ZERO_OR_ONE,    /* argument n, its text */
    BAD_STREAM_OPTION   /* the command's words so far, the words that may follow, what followed */
} BuiltinFault;

/* Ends the program with REXX's report of the fault on the error stream and status 1. The
   arguments after the fault are those its comment above names. */
_Noreturn void builtinError(const BuiltinCall *call, BuiltinFault fault, ...);

/* The function's REXX name, as reports print it. */
const char *builtinName(const BuiltinCall *call);

/* ---- Arguments, numbered from 1 as REXX numbers them ---- */

static inline bool argumentGiven(const BuiltinCall *call, int n) {
    return n >= 1 && n <= call->argc && call->argv[n - 1] != NULL;
}
/* The text of the argument, or the fallback when it was omitted. */
const char *textArgument(const BuiltinCall *call, int n, const char *fallback);
/* The same, with its length: a text may hold any byte, '00'x included, so a function that reads
   a text to its end measures it by this length and never by a terminator. A record whose
   current text's length is known answers here; measuredArgument does the rest. */
const char *measuredArgument(const BuiltinCall *call, int n, const char *fallback, size_t *length);
static inline const char *sizedArgument(const BuiltinCall *call, int n, const char *fallback, size_t *length) {
    if (argumentGiven(call, n)) {
        const SYMBOL_ENTRY *entry = call->argv[n - 1];
        if (entry->v.string_ok && entry->v.capacity != 0 && REXXC_InScope(entry)) {
            *length = entry->v.length;
            return entry->v.string;
        }
    }
    return measuredArgument(call, n, fallback, length);
}

typedef enum WholeRange { ANY_WHOLE, NONNEGATIVE, POSITIVE } WholeRange;
/* A count or a position: a whole number in the range (the fallback when omitted) of at most
   WHOLE_ARGUMENT_LIMIT in magnitude, whatever the precision; anything else is reported. A record
   that holds a whole number within the precision (a constant, a counter) answers here without
   reading its text; readWholeNumberArgument reads every other given argument, and reports it. */
#define WHOLE_ARGUMENT_LIMIT 2147483647
long readWholeNumberArgument(const BuiltinCall *call, int n, WholeRange range);
static inline long wholeArgument(const BuiltinCall *call, int n, WholeRange range, long fallback) {
    if (!argumentGiven(call, n)) return fallback;
    int64_t known;
    if (REXXC_WholeValue(call->argv[n - 1], &known) && known <= WHOLE_ARGUMENT_LIMIT && known >= -WHOLE_ARGUMENT_LIMIT &&
        (range == ANY_WHOLE || known > 0 || (known == 0 && range == NONNEGATIVE)))
        return (long)known;
    return readWholeNumberArgument(call, n, range);
}
/* The text of a given argument that is such a whole number, of any size. */
const char *wholeTextArgument(const BuiltinCall *call, int n, WholeRange range);
/* A single character (the fallback when omitted). */
char readPadArgument(const BuiltinCall *call, int n);
static inline char padArgument(const BuiltinCall *call, int n, char fallback) {
    return argumentGiven(call, n) ? readPadArgument(call, n) : fallback;
}
/* The upper-cased first letter of an option, which must be one of the letters (the fallback when
   omitted). */
char optionArgument(const BuiltinCall *call, int n, const char *letters, char fallback);

/* Whether the character (as an unsigned char) may stand in a REXX symbol: a letter, a digit or
   one of . ! ? _ @ # $. */
int isSymbolCharacter(int c);

/* The value of a hexadecimal (base 16) or binary (base 2) digit; -1 for any other character. */
int digitValue(char c, int base);
/* Whether the text is a hexadecimal (base 16) or binary (base 2) string: digits in groups of two
   or four, the first group possibly shorter, with blanks between the groups. */
bool isPackedDigits(const char *text, size_t length, int base);
/* The digits of argument 1, such a string, without its blanks (in the core's scratch buffer,
   until the next use); any other text is reported. */
const char *digitsArgument(const BuiltinCall *call, int base, size_t *count);

/* ---- Results ---- */

void resultText(const BuiltinCall *call, const char *text, size_t length);
void resultString(const BuiltinCall *call, const char *text);
void resultWhole(const BuiltinCall *call, long number);

/* A buffer of the core, reused by every call, for building a result text. */
RexxBuffer builtinScratch(void);

/* ---- REXX numbers (read by readRexxNumber of values/number.h) ---- */

/* The number argument n, rounded; anything else is reported as NOT_A_NUMBER. */
RexxNumber numberArgument(const BuiltinCall *call, int n);
/* Makes the result the number in REXX's form (as number + 0 would print); in builtins_numeric.c,
   beside the printing of numbers. */
void resultNumber(const BuiltinCall *call, const RexxNumber *number);

/* ---- The entries generated programs call ----
   REXXC_BuiltinNAME of quillfen.h runs the function NAME once its count of arguments is known to
   be right: it takes the result slot and releases the numbers the last call read. Each entry
   stands beside its function, in the function's own file, so that the function's body can be
   inlined into it; REXXC_Builtin reaches them all through its table, so none can be missing. */
static inline SYMBOL_ENTRY *runBuiltin(int function, void (*run)(const BuiltinCall *call), int argc, SYMBOL_ENTRY **argv) {
    SYMBOL_ENTRY *result = takeSlot();
    result->symbolName = NULL;
    result->scopeLevel = -1;
    REXXC_ReleaseNumbers(); /* the numbers the last call read */
    BuiltinCall call = {function, argc, argv, result};
    run(&call);
    return result;
}
#define REXXC_BUILTIN_ENTRY_POINT(name) \
    SYMBOL_ENTRY *REXXC_Builtin##name(int argc, SYMBOL_ENTRY **argv) { return runBuiltin(REXXC_BUILTIN_##name, builtin##name, argc, argv); }

/* ---- Built-in functions, one per name of the list, in builtins_text.c, builtins_numeric.c,
   builtins_time.c, builtins_streams.c, builtins_system.c and builtins_variables.c ---- */
#define REXXC_DECLARE_BUILTIN(name, fewest, most) void builtin##name(const BuiltinCall *call);
REXXC_BUILTIN_FUNCTIONS(REXXC_DECLARE_BUILTIN)
#undef REXXC_DECLARE_BUILTIN

#endif
