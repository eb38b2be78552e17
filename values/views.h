/* Inline fast paths of the value library, shared by its operators and the runtime's operand forms. */
#ifndef QUILLFEN_VALUES_VIEWS_H
#define QUILLFEN_VALUES_VIEWS_H

#include <stdbool.h>
#include <stdint.h>

#include "values/values.h"
#include "values/decimal.h"

/* Records whose contents belong to the current depth, or to none, need no scope step. Every fast
   path below is taken only then, so it answers exactly what the full operation would. */
static inline bool REXXC_InScope(const SYMBOL_ENTRY *entry) {
    return entry->scopeLevel == scope || entry->scopeLevel == -1;
}

/* setType and getNumber answer the integer view of such a record without changing it. */
static inline bool REXXC_HasInteger(const SYMBOL_ENTRY *entry) {
    return entry->v.number_ok && REXXC_InScope(entry);
}

static inline int16_t REXXC_TypeOf(SYMBOL_ENTRY *entry) {
    return REXXC_HasInteger(entry) ? REXXC_TYPE_NUMBER : setType(entry);
}

/* A text written without point or exponent: its number has no decimal places. */
static inline bool REXXC_IsWholeText(const char *text) {
    for (; *text != '\0'; ++text)
        if (*text == '.' || *text == 'e' || *text == 'E') return false;
    return true;
}

/* The number of a record that holds a whole number below the precision's limit exactly: the
   integer view, or a floating view that is whole, beside no text or a text without decimal
   places. Such numbers are computed as 64-bit integers; the fast paths take only records in
   scope, so they answer what the full operation would. */
static inline bool REXXC_WholeValue(const SYMBOL_ENTRY *entry, int64_t *whole) {
    if (!REXXC_InScope(entry)) return false;
    if (entry->v.number_ok) {
        *whole = entry->v.number;
        return true;
    }
    if (!entry->v.floating_ok) return false;
    long double floating = entry->v.floating;
    if (!(floating > -(long double)REXXC_WholeLimit && floating < (long double)REXXC_WholeLimit)) return false;
    int64_t truncated = (int64_t)floating;
    if ((long double)truncated != floating) return false;
    if (entry->v.string_ok && !REXXC_IsWholeText(entry->v.string)) return false;
    *whole = truncated;
    return true;
}

/* Whether a floating value below 2^63 in magnitude is whole: adding 2^63 leaves no bits for a
   fraction in the 64-bit mantissa, so the round trip gives the value back only when it has none.
   (No conversion to an integer type, which costs a change of the rounding mode.) */
static inline bool REXXC_IsWholeFloating(long double floating) {
    long double magnitude = floating < 0 ? -floating : floating;
    return magnitude < 0x1p63L && (magnitude + 0x1p63L) - 0x1p63L == magnitude;
}

/* A floating view that setType turns into the integer view as well. */
static inline bool REXXC_IsSmallInteger(long double floating) {
    return floating >= -32768.0L && floating <= 32767.0L && (long double)(int16_t)floating == floating;
}

/* The operations with two operands, as the operators and the runtime's forms name them. */
typedef enum RexxOperation {
    REXXC_OP_ADD,
    REXXC_OP_SUBTRACT,
    REXXC_OP_MULTIPLY,
    REXXC_OP_DIVIDE,
    REXXC_OP_INTEGER_DIVIDE,
    REXXC_OP_REMAINDER,
    REXXC_OP_POWER,
    REXXC_OP_EQUAL,
    REXXC_OP_NOT_EQUAL,
    REXXC_OP_GREATER,
    REXXC_OP_NOT_GREATER,
    REXXC_OP_LESS,
    REXXC_OP_NOT_LESS,
    /* The strict comparisons compare the texts byte by byte; never numbers. */
    REXXC_OP_STRICT_EQUAL,
    REXXC_OP_STRICT_NOT_EQUAL,
    REXXC_OP_STRICT_GREATER,
    REXXC_OP_STRICT_NOT_GREATER,
    REXXC_OP_STRICT_LESS,
    REXXC_OP_STRICT_NOT_LESS,
    /* The logical operators read their operands as booleans, never as numbers. */
    REXXC_OP_AND,
    REXXC_OP_OR,
    REXXC_OP_XOR
} RexxOperation;

/* The operations that read their operands as numbers: arithmetic and the plain comparisons. */
static inline bool REXXC_IsNumericOperation(RexxOperation operation) { return operation <= REXXC_OP_NOT_LESS; }

/* The comparisons that compare numbers as numbers. */
static inline bool REXXC_IsPlainComparison(RexxOperation operation) {
    return operation >= REXXC_OP_EQUAL && operation <= REXXC_OP_NOT_LESS;
}

/* Arithmetic and comparisons; the operators of values.h are these. */
SYMBOL_ENTRY *REXXC_Arithmetic(RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Compare(RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);

/* A result holds exactly one numeric view; its text, hash and name are left as they were. */
static inline SYMBOL_ENTRY *REXXC_NumberResult(SYMBOL_ENTRY *result, int16_t number) {
    result->v.number = number;
    result->v.number_ok = 1;
    result->v.floating_ok = 0;
    result->v.string_ok = 0;
    result->v.hash_ok = 0;
    return result;
}

/* The views of a whole number below the precision's limit: the integer view when it fits 16
   bits, else the floating view alone. Name, scope level and the stale text stay as they were. */
static inline SYMBOL_ENTRY *REXXC_WholeViews(SYMBOL_ENTRY *entry, int64_t whole) {
    if (whole >= INT16_MIN && whole <= INT16_MAX) return REXXC_NumberResult(entry, (int16_t)whole);
    entry->v.floating = (long double)whole;
    entry->v.number_ok = 0;
    entry->v.floating_ok = 1;
    entry->v.string_ok = 0;
    entry->v.hash_ok = 0;
    return entry;
}

/* A whole result: the integer view when it fits 16 bits, the floating view alone (no text: it
   prints as its digits) below the precision's limit, else rounded by REXXC_WholeResult. */
static inline SYMBOL_ENTRY *REXXC_WholeNumberResult(SYMBOL_ENTRY *result, int64_t whole) {
    result->scopeLevel = -1;
    if (whole <= -REXXC_WholeLimit || whole >= REXXC_WholeLimit) return REXXC_WholeResult(result, whole);
    return REXXC_WholeViews(result, whole);
}

/* The result of two whole numbers below the precision's limit, or null when the decimal
   arithmetic must compute it (an inexact division, a power, a product beyond 62 bits). */
static inline SYMBOL_ENTRY *REXXC_WholeOperation(RexxOperation operation, int64_t left, int64_t right, SYMBOL_ENTRY *result) {
    int64_t exact = 0;
    const int64_t half = (int64_t)1 << 31;
    switch (operation) {
        case REXXC_OP_ADD: exact = left + right; break;
        case REXXC_OP_SUBTRACT: exact = left - right; break;
        case REXXC_OP_MULTIPLY:
            if (left <= -half || left >= half || right <= -half || right >= half) return NULL;
            exact = left * right;
            break;
        case REXXC_OP_DIVIDE:
            if (right == 0 || left % right != 0) return NULL;
            exact = left / right;
            break;
        case REXXC_OP_INTEGER_DIVIDE:
            if (right == 0) return NULL;
            exact = left / right;
            break;
        case REXXC_OP_REMAINDER:
            if (right == 0) return NULL;
            exact = left % right;
            break;
        case REXXC_OP_EQUAL: exact = left == right; break;
        case REXXC_OP_NOT_EQUAL: exact = left != right; break;
        case REXXC_OP_GREATER: exact = left > right; break;
        case REXXC_OP_NOT_GREATER: exact = left <= right; break;
        case REXXC_OP_LESS: exact = left < right; break;
        case REXXC_OP_NOT_LESS: exact = left >= right; break;
        default: return NULL;
    }
    return REXXC_WholeNumberResult(result, exact);
}

/* The result of two integer views, or null when the decimal arithmetic must compute it (an
   inexact division, a power). Sums, differences, products and quotients that fit 16 bits stay
   integers, wider whole results go through REXXC_WholeResult (which rounds them to the
   precision); a comparison gives 0 or 1. Only for numeric operations. */
static inline SYMBOL_ENTRY *REXXC_IntegerOperation(RexxOperation operation, int16_t left, int16_t right, SYMBOL_ENTRY *result) {
    int32_t exact = 0;
    result->scopeLevel = -1;
    switch (operation) {
        case REXXC_OP_ADD: exact = (int32_t)left + right; break;
        case REXXC_OP_SUBTRACT: exact = (int32_t)left - right; break;
        case REXXC_OP_MULTIPLY: exact = (int32_t)left * right; break;
        case REXXC_OP_DIVIDE:
            if (right == 0 || left % right != 0) return NULL;
            exact = (int32_t)left / right;
            break;
        case REXXC_OP_INTEGER_DIVIDE:
            if (right == 0) return NULL;
            exact = (int32_t)left / right; /* C truncates towards zero, as REXX does */
            break;
        case REXXC_OP_REMAINDER:
            if (right == 0) return NULL;
            exact = (int32_t)left % right; /* with the sign of the dividend, as REXX has it */
            break;
        case REXXC_OP_EQUAL: return REXXC_NumberResult(result, left == right);
        case REXXC_OP_NOT_EQUAL: return REXXC_NumberResult(result, left != right);
        case REXXC_OP_GREATER: return REXXC_NumberResult(result, left > right);
        case REXXC_OP_NOT_GREATER: return REXXC_NumberResult(result, left <= right);
        case REXXC_OP_LESS: return REXXC_NumberResult(result, left < right);
        case REXXC_OP_NOT_LESS: return REXXC_NumberResult(result, left >= right);
        default: return NULL;
    }
    if (exact >= INT16_MIN && exact <= INT16_MAX) return REXXC_NumberResult(result, (int16_t)exact);
    return REXXC_WholeResult(result, exact);
}

#endif
