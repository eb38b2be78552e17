/* Variables by name: the pool that VALUE and SYMBOL reach, the compiled program's records by
   their names and the records made for names only a running program computes, and the two
   functions themselves. A name reaches the record of the current procedure depth through the
   records' own scope steps, so a procedure sees its own and its exposed variables only. */
#define _POSIX_C_SOURCE 200809L /* setenv */

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/builtin_call.h"

/* ---- The pool ---- */

/* A record made at run time for a name the program's text never names. */
typedef struct MadeVariable {
    struct MadeVariable *next;
    bool isStem;
    SYMBOL_ENTRY variable;
    RexxStemType stem;
    char name[];
} MadeVariable;

enum { MADE_BUCKETS = 256 };

static struct {
    const RexxNamedVariable *variables;
    int variableCount;
    const RexxNamedStem *stems;
    int stemCount;
    MadeVariable *made[MADE_BUCKETS];
} pool;

void REXXC_NamedVariables(const RexxNamedVariable *variables, int variableCount, const RexxNamedStem *stems, int stemCount) {
    pool.variables = variables;
    pool.variableCount = variableCount;
    pool.stems = stems;
    pool.stemCount = stemCount;
}

static unsigned nameBucket(const char *name) {
    unsigned hash = 2166136261u;
    for (; *name != '\0'; ++name) hash = (hash ^ (unsigned char)*name) * 16777619u;
    return hash % MADE_BUCKETS;
}

/* The record made for the name (a stem's name ends in its period), made on first use with no
   value: it reads as its own name, as the program's own records do. */
static MadeVariable *madeVariable(const char *name, bool isStem) {
    MadeVariable **bucket = &pool.made[nameBucket(name)];
    for (MadeVariable *made = *bucket; made != NULL; made = made->next)
        if (made->isStem == isStem && strcmp(made->name, name) == 0) return made;
    size_t size = strlen(name) + 1;
    MadeVariable *made = REXXC_Allocate(sizeof *made + size);
    memset(made, 0, sizeof *made);
    memcpy(made->name, name, size);
    made->isStem = isStem;
    made->variable = unscopedValue();
    made->variable.symbolName = made->name;
    made->variable.scopeLevel = 0;
    if (isStem) {
        /* As main sets up the program's own stems: the stem's value is its name. */
        made->stem.name = made->variable;
        made->stem.name.v.string = made->name;
        made->stem.name.v.string_ok = 1;
    }
    made->next = *bucket;
    *bucket = made;
    return made;
}

static int compareVariableNames(const void *key, const void *entry) {
    return strcmp(key, ((const RexxNamedVariable *)entry)->name);
}

static int compareStemNames(const void *key, const void *entry) {
    return strcmp(key, ((const RexxNamedStem *)entry)->name);
}

SYMBOL_ENTRY *variableNamed(const char *name) {
    const RexxNamedVariable *found = pool.variableCount == 0 ? NULL
        : bsearch(name, pool.variables, (size_t)pool.variableCount, sizeof *pool.variables, compareVariableNames);
    return found != NULL ? found->variable : &madeVariable(name, false)->variable;
}

RexxStemType *stemNamed(const char *name) {
    const RexxNamedStem *found = pool.stemCount == 0 ? NULL
        : bsearch(name, pool.stems, (size_t)pool.stemCount, sizeof *pool.stems, compareStemNames);
    return found != NULL ? found->stem : &madeVariable(name, true)->stem;
}

/* ---- Names ---- */

/* A number in exponent form with a sign, such as 1E+5 or .5e-3: a constant symbol too. */
static bool isSignedExponent(const char *text) {
    const char *c = text;
    bool digits = false;
    while (isdigit((unsigned char)*c)) ++c, digits = true;
    if (*c == '.') ++c;
    while (isdigit((unsigned char)*c)) ++c, digits = true;
    if (!digits || (*c != 'e' && *c != 'E') || (c[1] != '+' && c[1] != '-') || !isdigit((unsigned char)c[2])) return false;
    for (c += 2; isdigit((unsigned char)*c); ++c) {}
    return *c == '\0';
}

typedef enum SymbolKind { BAD_SYMBOL, CONSTANT_SYMBOL, SIMPLE_SYMBOL, STEM_SYMBOL, COMPOUND_SYMBOL } SymbolKind;

static SymbolKind symbolKind(const char *text) {
    if (*text == '\0') return BAD_SYMBOL;
    if (isdigit((unsigned char)text[0]) || text[0] == '.') {
        for (const char *c = text; *c != '\0'; ++c)
            if (!isSymbolCharacter((unsigned char)*c)) return isSignedExponent(text) ? CONSTANT_SYMBOL : BAD_SYMBOL;
        return CONSTANT_SYMBOL;
    }
    for (const char *c = text; *c != '\0'; ++c)
        if (!isSymbolCharacter((unsigned char)*c)) return BAD_SYMBOL;
    const char *period = strchr(text, '.');
    if (period == NULL) return SIMPLE_SYMBOL;
    return period[1] == '\0' ? STEM_SYMBOL : COMPOUND_SYMBOL;
}

bool isVariableName(const char *name) { return symbolKind(name) >= SIMPLE_SYMBOL; }

/* The name in upper case, in a block of its own that the caller frees. */
static char *upperName(const char *text) {
    char *name = REXXC_CopyText(text);
    for (char *c = name; *c != '\0'; ++c) *c = (char)toupper((unsigned char)*c);
    return name;
}

/* A compound name's tail with each part that is a simple symbol replaced by that variable's
   value, as REXX derives it: "A.I.2" with I = 7 is the element of A. whose tail is "7.2". The
   text lives in the buffer until its next use. */
static const char *derivedTail(const char *tail, RexxBuffer buffer) {
    size_t used = 0;
    reserveText(buffer, 0)[0] = '\0';
    for (const char *part = tail;;) {
        const char *end = strchr(part, '.');
        size_t length = end != NULL ? (size_t)(end - part) : strlen(part);
        char *name = REXXC_Allocate(length + 1);
        memcpy(name, part, length);
        name[length] = '\0';
        const char *text = name;
        size_t textLength = length;
        if (length > 0 && !isdigit((unsigned char)name[0])) {
            SYMBOL_ENTRY *variable = variableNamed(name);
            text = getString(variable);
            textLength = textLengthOf(variable, text);
        }
        char *built = reserveText(buffer, used + textLength + 1);
        memcpy(built + used, text, textLength);
        used += textLength;
        free(name);
        if (end == NULL) break;
        buffer->text[used++] = '.';
        part = end + 1;
    }
    buffer->text[used] = '\0';
    return buffer->text;
}

/* The record that a name (upper case) reaches at the current depth. */
static SYMBOL_ENTRY *namedRecord(char *name, SymbolKind kind, RexxStemType **stem, SYMBOL_ENTRY *tail) {
    *stem = NULL;
    if (kind == SIMPLE_SYMBOL) return variableNamed(name);
    /* A constant symbol's value is itself; as regina does, VALUE keeps a new value for it, which
       only VALUE reads back. */
    if (kind == CONSTANT_SYMBOL) return &madeVariable(name, false)->variable;
    char *period = strchr(name, '.');
    char saved = period[1];
    period[1] = '\0';
    *stem = stemNamed(name);
    period[1] = saved;
    if (kind == STEM_SYMBOL) return &(*stem)->name;
    static struct RexxBufferRecord tailBuffer;
    const char *text = derivedTail(period + 1, &tailBuffer);
    *tail = unscopedValue();
    setOwnedText(tail, text, strlen(text));
    SYMBOL_ENTRY *parts[] = {tail, NULL};
    return REXXC_EvalCompound(*stem, parts);
}

/* ---- VALUE and SYMBOL ---- */

/* The external pools VALUE reaches by its third argument: the environment's variables. */
static bool isEnvironmentPool(const char *name) {
    return strcmp(name, "ENVIRONMENT") == 0 || strcmp(name, "SYSTEM") == 0 || strcmp(name, "OS2ENVIRONMENT") == 0;
}

static void environmentValue(const BuiltinCall *call) {
    const char *name = textArgument(call, 1, "");
    const char *old = getenv(name);
    resultString(call, old != NULL ? old : "");
    if (argumentGiven(call, 2) && *name != '\0' && strchr(name, '=') == NULL) setenv(name, textArgument(call, 2, ""), 1);
}

/* VALUE(name [, new [, pool]]): the variable's value, which takes the new value after it is read. */
void builtinVALUE(const BuiltinCall *call) {
    if (argumentGiven(call, 3)) {
        const char *poolName = textArgument(call, 3, "");
        if (!isEnvironmentPool(poolName)) builtinError(call, NOT_A_POOL, 3, poolName);
        environmentValue(call);
        return;
    }
    const char *text = textArgument(call, 1, "");
    SymbolKind kind = symbolKind(text);
    if (kind == BAD_SYMBOL) builtinError(call, NOT_A_SYMBOL, 1, text);
    char *name = upperName(text);
    RexxStemType *stem;
    int slots = j; /* a compound's read takes a value slot, given back once its value is copied */
    SYMBOL_ENTRY tail, *record = namedRecord(name, kind, &stem, &tail);
    const char *old = getString(record);
    resultText(call, old, textLengthOf(record, old));
    j = slots;
    if (argumentGiven(call, 2)) {
        if (kind == SIMPLE_SYMBOL || kind == CONSTANT_SYMBOL) REXXC_Assign(record, call->argv[1]);
        else if (kind == STEM_SYMBOL) REXXC_SetStem(stem, call->argv[1]);
        else REXXC_SetCompound(stem, call->argv[1], (SYMBOL_ENTRY *[]){&tail, NULL});
    }
    if (kind == COMPOUND_SYMBOL) free(tail.v.string);
    free(name);
}

/* SYMBOL(name): BAD for no symbol, VAR for a variable that holds a value, else LIT. */
void builtinSYMBOL(const BuiltinCall *call) {
    const char *text = textArgument(call, 1, "");
    SymbolKind kind = symbolKind(text);
    if (kind == BAD_SYMBOL || kind == CONSTANT_SYMBOL) {
        resultString(call, kind == BAD_SYMBOL ? "BAD" : "LIT");
        return;
    }
    char *name = upperName(text);
    RexxStemType *stem;
    int slots = j;
    SYMBOL_ENTRY tail, *record = namedRecord(name, kind, &stem, &tail);
    bool set = kind == SIMPLE_SYMBOL ? REXXC_HoldsValue(record)
             : stemHasValue(stem) || (kind == COMPOUND_SYMBOL && compoundHoldsValue(stem, (SYMBOL_ENTRY *[]){&tail, NULL}));
    j = slots;
    resultString(call, set ? "VAR" : "LIT");
    if (kind == COMPOUND_SYMBOL) free(tail.v.string);
    free(name);
}

/* ---- The entries generated programs call (see builtin_call.h) ---- */

REXXC_BUILTIN_ENTRY_POINT(VALUE)
REXXC_BUILTIN_ENTRY_POINT(SYMBOL)
