/* Typed variables: the REXX values of variables that generated programs keep in C integers. */
#include <stdio.h>

#include "runtime/internal.h"

void REXXC_SetWhole(SYMBOL_ENTRY *variable, long long whole) { setNumber(variable, whole); }

/* The tail of one value that is the number's decimal form, as a text: the element it names is the
   one a variable holding the number names. */
static SYMBOL_ENTRY numberTail(char *text, size_t size, long long number) {
    snprintf(text, size, "%lld", number);
    SYMBOL_ENTRY tail = {.v = {.string = text, .string_ok = 1}, .scopeLevel = -1};
    return tail;
}

SYMBOL_ENTRY *REXXC_EvalNumbered(RexxStemType *stem, long long number) {
    SYMBOL_ENTRY *value = numberedElementValue(stem, number);
    if (value != NULL) return value;
    char text[24];
    SYMBOL_ENTRY part = numberTail(text, sizeof text, number);
    SYMBOL_ENTRY *tail[] = {&part, NULL};
    return REXXC_EvalCompound(stem, tail);
}

SYMBOL_ENTRY *REXXC_EvalElementKept(RexxStemType *stem, int shadowed, long long number, SYMBOL_ENTRY **tail) {
    if (shadowed != 1) return REXXC_EvalCompoundKept(stem, tail);
    char text[24];
    SYMBOL_ENTRY part = numberTail(text, sizeof text, number);
    SYMBOL_ENTRY *numbered[] = {&part, NULL};
    return REXXC_EvalCompoundKept(stem, numbered);
}

void REXXC_SetNumbered(RexxStemType *stem, SYMBOL_ENTRY *value, long long number) {
    if (setNumberedElement(stem, value, number)) return;
    char text[24];
    SYMBOL_ENTRY part = numberTail(text, sizeof text, number);
    SYMBOL_ENTRY *tail[] = {&part, NULL};
    REXXC_SetCompound(stem, value, tail);
}
