/* REXX operators on value records: addition, multiplication, comparisons, logic, and strcmpg. */
#include "values/values.h"
#include "values/views.h"

#include <stdbool.h>

/* ---- Addition, subtraction and multiplication ---- */

/* Two integers give an integer while the result fits 16 bits, and the exact floating value when
   it does not; any floating operand makes the result floating. */
SYMBOL_ENTRY *REXXC_Arithmetic(RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    if (REXXC_HasInteger(left) && REXXC_HasInteger(right))
        return REXXC_IntegerOperation(operation, left->v.number, right->v.number, result);
    long double leftReady, rightReady; /* one of them is floating when both are ready */
    if (REXXC_ReadyNumber(left, &leftReady) && REXXC_ReadyNumber(right, &rightReady))
        return REXXC_FloatingOperation(operation, leftReady, rightReady, result);
    int16_t leftNumber = 0, rightNumber = 0;
    long double leftFloating = 0.0L, rightFloating = 0.0L;
    result->scopeLevel = -1;
    int16_t leftType = getNumber(left, &leftNumber, &leftFloating);
    int16_t rightType = getNumber(right, &rightNumber, &rightFloating);
    if (leftType == REXXC_TYPE_NUMBER && rightType == REXXC_TYPE_NUMBER)
        return REXXC_IntegerOperation(operation, leftNumber, rightNumber, result);
    if (leftType == REXXC_TYPE_NUMBER) leftFloating = leftNumber;
    if (rightType == REXXC_TYPE_NUMBER) rightFloating = rightNumber;
    return REXXC_FloatingOperation(operation, leftFloating, rightFloating, result);
}

SYMBOL_ENTRY *REXXC_Add(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return REXXC_Arithmetic(REXXC_OP_ADD, left, right, result);
}

SYMBOL_ENTRY *REXXC_Multiply(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return REXXC_Arithmetic(REXXC_OP_MULTIPLY, left, right, result);
}

/* ---- Comparisons ---- */

static long double numericValue(const SYMBOL_ENTRY *entry, int16_t type) {
    return type == REXXC_TYPE_NUMBER ? (long double)entry->v.number : entry->v.floating;
}

/* Numbers compare as numbers (integers convert to extended exactly); as soon as one side is no
   number, the two texts compare with strcmpg against 0. */
SYMBOL_ENTRY *REXXC_Compare(RexxOperation relation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    if (REXXC_HasInteger(left) && REXXC_HasInteger(right))
        return REXXC_IntegerOperation(relation, left->v.number, right->v.number, result);
    long double leftValue, rightValue = 0.0L;
    result->scopeLevel = -1;
    if (REXXC_ReadyNumber(left, &leftValue) && REXXC_ReadyNumber(right, &rightValue))
        return REXXC_FloatingOperation(relation, leftValue, rightValue, result);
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
    return REXXC_FloatingOperation(relation, leftValue, rightValue, result);
}

/* The strict comparisons compute exactly what their plain twins compute. */
#define COMPARISON(name, relation)                                                              \
    SYMBOL_ENTRY *name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {         \
        return REXXC_Compare(relation, left, right, result);                                     \
    }
COMPARISON(REXXC_Equal, REXXC_OP_EQUAL)
COMPARISON(REXXC_NotEqual, REXXC_OP_NOT_EQUAL)
COMPARISON(REXXC_StrictEqual, REXXC_OP_EQUAL)
COMPARISON(REXXC_StrictNotEqual, REXXC_OP_NOT_EQUAL)
COMPARISON(REXXC_Greater, REXXC_OP_GREATER)
COMPARISON(REXXC_NotGreater, REXXC_OP_NOT_GREATER)
COMPARISON(REXXC_StrictGreater, REXXC_OP_GREATER)
COMPARISON(REXXC_StrictNotGreater, REXXC_OP_NOT_GREATER)
COMPARISON(REXXC_Less, REXXC_OP_LESS)
COMPARISON(REXXC_NotLess, REXXC_OP_NOT_LESS)
COMPARISON(REXXC_StrictLess, REXXC_OP_LESS)
COMPARISON(REXXC_StrictNotLess, REXXC_OP_NOT_LESS)
#undef COMPARISON

/* ---- Logical operators: both operands are always evaluated ---- */

typedef enum { CONJUNCTION, DISJUNCTION, EXCLUSIVE_DISJUNCTION } Logic;

static SYMBOL_ENTRY *logical(Logic operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    int16_t leftTruth = getBoolean(left);
    int16_t rightTruth = getBoolean(right);
    switch (operation) {
        case CONJUNCTION: return REXXC_NumberResult(result, (int16_t)(leftTruth & rightTruth));
        case DISJUNCTION: return REXXC_NumberResult(result, (int16_t)(leftTruth | rightTruth));
        case EXCLUSIVE_DISJUNCTION: break;
    }
    return REXXC_NumberResult(result, (int16_t)(leftTruth ^ rightTruth));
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
    return REXXC_NumberResult(result, (int16_t)(1 - getBoolean(operand)));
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
