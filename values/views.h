/* Inline fast paths of the value library, shared by its operators and the runtime's operand forms. */
#ifndef QUILLFEN_VALUES_VIEWS_H
#define QUILLFEN_VALUES_VIEWS_H

#include <stdbool.h>
#include <stdint.h>

#include "values/values.h"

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

/* A floating view that setType turns into the integer view as well. */
static inline bool REXXC_IsSmallInteger(long double floating) {
    return floating >= -32768.0L && floating <= 32767.0L && (long double)(int16_t)floating == floating;
}

/* The numeric value of a record whose numeric view setType would answer without changing the
   record: a current integer view, or a current floating view that is no small integer. */
static inline bool REXXC_ReadyNumber(const SYMBOL_ENTRY *entry, long double *number) {
    if (!REXXC_InScope(entry)) return false;
    if (entry->v.number_ok) {
        *number = entry->v.number;
        return true;
    }
    if (!entry->v.floating_ok || REXXC_IsSmallInteger(entry->v.floating)) return false;
    *number = entry->v.floating;
    return true;
}

/* The operations with two operands, as the operators and the runtime's forms name them. Each
   strict comparison computes what its plain twin computes, so it shares its code. */
typedef enum RexxOperation {
    REXXC_OP_ADD,
    REXXC_OP_SUBTRACT,
    REXXC_OP_MULTIPLY,
    REXXC_OP_EQUAL,
    REXXC_OP_NOT_EQUAL,
    REXXC_OP_GREATER,
    REXXC_OP_NOT_GREATER,
    REXXC_OP_LESS,
    REXXC_OP_NOT_LESS,
    REXXC_OP_XOR /* a logical operator: its operands are read as booleans, never as numbers */
} RexxOperation;

/* Arithmetic and comparisons; the operators of values.h and REXXC_Subtract are these. */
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

static inline SYMBOL_ENTRY *REXXC_FloatingResult(SYMBOL_ENTRY *result, long double floating) {
    result->v.floating = floating;
    result->v.number_ok = 0;
    result->v.floating_ok = 1;
    result->v.string_ok = 0;
    result->v.hash_ok = 0;
    return result;
}

/* The result of two integer views: arithmetic stays an integer while it fits 16 bits and becomes
   the exact floating value when it does not; a comparison gives 0 or 1. Not for REXXC_OP_XOR. */
static inline SYMBOL_ENTRY *REXXC_IntegerOperation(RexxOperation operation, int16_t left, int16_t right, SYMBOL_ENTRY *result) {
    int32_t exact = 0;
    result->scopeLevel = -1;
    switch (operation) {
        case REXXC_OP_ADD: exact = (int32_t)left + right; break;
        case REXXC_OP_SUBTRACT: exact = (int32_t)left - right; break;
        case REXXC_OP_MULTIPLY: exact = (int32_t)left * right; break;
        case REXXC_OP_EQUAL: return REXXC_NumberResult(result, left == right);
        case REXXC_OP_NOT_EQUAL: return REXXC_NumberResult(result, left != right);
        case REXXC_OP_GREATER: return REXXC_NumberResult(result, left > right);
        case REXXC_OP_NOT_GREATER: return REXXC_NumberResult(result, left <= right);
        case REXXC_OP_LESS: return REXXC_NumberResult(result, left < right);
        case REXXC_OP_NOT_LESS: return REXXC_NumberResult(result, left >= right);
        case REXXC_OP_XOR: break;
    }
    if (exact >= INT16_MIN && exact <= INT16_MAX) return REXXC_NumberResult(result, (int16_t)exact);
    return REXXC_FloatingResult(result, (long double)exact);
}

/* The result of two numeric values of which at least one is floating: arithmetic gives the
   floating result (never turned back into an integer), a comparison 0 or 1. Not for REXXC_OP_XOR. */
static inline SYMBOL_ENTRY *REXXC_FloatingOperation(RexxOperation operation, long double left, long double right, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    switch (operation) {
        case REXXC_OP_ADD: return REXXC_FloatingResult(result, left + right);
        case REXXC_OP_SUBTRACT: return REXXC_FloatingResult(result, left - right);
        case REXXC_OP_MULTIPLY: return REXXC_FloatingResult(result, left * right);
        case REXXC_OP_EQUAL: return REXXC_NumberResult(result, left == right);
        case REXXC_OP_NOT_EQUAL: return REXXC_NumberResult(result, left != right);
        case REXXC_OP_GREATER: return REXXC_NumberResult(result, left > right);
        case REXXC_OP_NOT_GREATER: return REXXC_NumberResult(result, left <= right);
        case REXXC_OP_LESS: return REXXC_NumberResult(result, left < right);
        case REXXC_OP_NOT_LESS: return REXXC_NumberResult(result, left >= right);
        case REXXC_OP_XOR: break;
    }
    return REXXC_NumberResult(result, 0);
}

#endif
