/* REXX operators on value records: addition, multiplication, comparisons, logic, and strcmpg. */
#include "values/values.h"

#include <stdbool.h>

/* A result holds exactly one numeric view; its text, hash and name are left as they were. */
static SYMBOL_ENTRY *numberResult(SYMBOL_ENTRY *result, int16_t number) {
    result->v.number = number;
    result->v.number_ok = 1;
    result->v.floating_ok = 0;
    result->v.string_ok = 0;
    result->v.hash_ok = 0;
    return result;
}

static SYMBOL_ENTRY *floatingResult(SYMBOL_ENTRY *result, long double floating) {
    result->v.floating = floating;
    result->v.number_ok = 0;
    result->v.floating_ok = 1;
    result->v.string_ok = 0;
    result->v.hash_ok = 0;
    return result;
}

/* ---- Addition and multiplication ---- */

typedef enum { ADDITION, MULTIPLICATION } Arithmetic;

static long double applyFloating(Arithmetic operation, long double left, long double right) {
    return operation == ADDITION ? left + right : left * right;
}

/* Two integers give an integer while the result fits 16 bits, and the exact floating value when
   it does not; any floating operand makes the result floating. */
static SYMBOL_ENTRY *arithmetic(Arithmetic operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    int16_t leftNumber = 0, rightNumber = 0;
    long double leftFloating = 0.0L, rightFloating = 0.0L;
    result->scopeLevel = -1;
    int16_t leftType = getNumber(left, &leftNumber, &leftFloating);
    int16_t rightType = getNumber(right, &rightNumber, &rightFloating);
    if (leftType == REXXC_TYPE_NUMBER && rightType == REXXC_TYPE_NUMBER) {
        int32_t exact = operation == ADDITION ? (int32_t)leftNumber + rightNumber : (int32_t)leftNumber * rightNumber;
        if (exact >= INT16_MIN && exact <= INT16_MAX) return numberResult(result, (int16_t)exact);
        return floatingResult(result, (long double)exact);
    }
    if (leftType == REXXC_TYPE_NUMBER) leftFloating = leftNumber;
    if (rightType == REXXC_TYPE_NUMBER) rightFloating = rightNumber;
    return floatingResult(result, applyFloating(operation, leftFloating, rightFloating));
}

SYMBOL_ENTRY *REXXC_Add(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return arithmetic(ADDITION, left, right, result);
}

SYMBOL_ENTRY *REXXC_Multiply(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return arithmetic(MULTIPLICATION, left, right, result);
}

/* ---- Comparisons ---- */

typedef enum { EQUAL, NOT_EQUAL, GREATER, NOT_GREATER, LESS, NOT_LESS } Relation;

static bool holds(Relation relation, long double left, long double right) {
    switch (relation) {
        case EQUAL: return left == right;
        case NOT_EQUAL: return left != right;
        case GREATER: return left > right;
        case NOT_GREATER: return left <= right;
        case LESS: return left < right;
        case NOT_LESS: return left >= right;
    }
    return false;
}

static long double numericValue(const SYMBOL_ENTRY *entry, int16_t type) {
    return type == REXXC_TYPE_NUMBER ? (long double)entry->v.number : entry->v.floating;
}

/* Numbers compare as numbers (integers convert to extended exactly); as soon as one side is no
   number, the two texts compare with strcmpg against 0. */
static SYMBOL_ENTRY *compare(Relation relation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    long double leftValue, rightValue = 0.0L;
    result->scopeLevel = -1;
    int16_t leftType = setType(left);
    if (leftType == REXXC_TYPE_STRING) {
        const char *leftText = left->v.string;
        leftValue = strcmpg(leftText, getString(right));
    } else {
        int16_t rightType = setType(right);
        if (rightType == REXXC_TYPE_STRING) {
            const char *leftText = getString(left);
            leftValue = strcmpg(leftText, right->v.string);
        } else {
            leftValue = numericValue(left, leftType);
            rightValue = numericValue(right, rightType);
        }
    }
    return numberResult(result, holds(relation, leftValue, rightValue) ? 1 : 0);
}

/* The strict comparisons compute exactly what their plain twins compute. */
#define COMPARISON(name, relation)                                                              \
    SYMBOL_ENTRY *name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {         \
        return compare(relation, left, right, result);                                           \
    }
COMPARISON(REXXC_Equal, EQUAL)
COMPARISON(REXXC_NotEqual, NOT_EQUAL)
COMPARISON(REXXC_StrictEqual, EQUAL)
COMPARISON(REXXC_StrictNotEqual, NOT_EQUAL)
COMPARISON(REXXC_Greater, GREATER)
COMPARISON(REXXC_NotGreater, NOT_GREATER)
COMPARISON(REXXC_StrictGreater, GREATER)
COMPARISON(REXXC_StrictNotGreater, NOT_GREATER)
COMPARISON(REXXC_Less, LESS)
COMPARISON(REXXC_NotLess, NOT_LESS)
COMPARISON(REXXC_StrictLess, LESS)
COMPARISON(REXXC_StrictNotLess, NOT_LESS)
#undef COMPARISON

/* ---- Logical operators: both operands are always evaluated ---- */

typedef enum { CONJUNCTION, DISJUNCTION, EXCLUSIVE_DISJUNCTION } Logic;

static SYMBOL_ENTRY *logical(Logic operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    int16_t leftTruth = getBoolean(left);
    int16_t rightTruth = getBoolean(right);
    switch (operation) {
        case CONJUNCTION: return numberResult(result, (int16_t)(leftTruth & rightTruth));
        case DISJUNCTION: return numberResult(result, (int16_t)(leftTruth | rightTruth));
        case EXCLUSIVE_DISJUNCTION: break;
    }
    return numberResult(result, (int16_t)(leftTruth ^ rightTruth));
}

SYMBOL_ENTRY *REXXC_And(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return logical(CONJUNCTION, left, right, result);
}

SYMBOL_ENTRY *REXXC_Or(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return logical(DISJUNCTION, left, right, result);
}

SYMBOL_ENTRY *REXXC_Xor(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return logical(EXCLUSIVE_DISJUNCTION, left, right, result);
}

SYMBOL_ENTRY *REXXC_Not(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    return numberResult(result, (int16_t)(1 - getBoolean(operand)));
}

/* ---- Text comparison ---- */

static bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int strcmpg(const char *first, const char *second) {
    while (isWhiteSpace(*first)) ++first;
    while (isWhiteSpace(*second)) ++second;
    for (;;) {
        if (*first == '\0' && *second == '\0') return 0;
        if (*first == *second) {
            ++first;
            ++second;
        } else if (*first == '\0' && isWhiteSpace(*second)) {
            ++second;
        } else if (*second == '\0' && isWhiteSpace(*first)) {
            ++first;
        } else {
            return (signed char)*first - (signed char)*second;
        }
    }
}
