/* Operators in every operand form the code generator writes, subtraction, and the loop steps. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "runtime/internal.h"

typedef SYMBOL_ENTRY *(*Operator)(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);

/* ---- Subtraction: the rules of REXXC_Add with the difference ---- */

SYMBOL_ENTRY *REXXC_Subtract(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    int16_t leftNumber = 0, rightNumber = 0;
    long double leftFloating = 0.0L, rightFloating = 0.0L;
    result->scopeLevel = -1;
    int16_t leftType = getNumber(left, &leftNumber, &leftFloating);
    int16_t rightType = getNumber(right, &rightNumber, &rightFloating);
    SYMBOL_VALUE *value = &result->v;
    int32_t exact = (int32_t)leftNumber - rightNumber;
    if (leftType == REXXC_TYPE_NUMBER && rightType == REXXC_TYPE_NUMBER && exact >= INT16_MIN && exact <= INT16_MAX) {
        value->number = (int16_t)exact;
        value->number_ok = 1;
        value->floating_ok = 0;
    } else {
        if (leftType == REXXC_TYPE_NUMBER) leftFloating = leftNumber;
        if (rightType == REXXC_TYPE_NUMBER) rightFloating = rightNumber;
        value->floating = leftFloating - rightFloating;
        value->number_ok = 0;
        value->floating_ok = 1;
    }
    value->string_ok = 0;
    value->hash_ok = 0;
    return result;
}

/* ---- Operands written in the C text ---- */

/* An integer beyond 16 bits also gets its exact text, kept in the caller's storage (the floating
   view's own text would round it). */
enum { INTEGER_TEXT_SIZE = 24 };

static SYMBOL_ENTRY integerOperand(long number, char *text) {
    SYMBOL_ENTRY operand = unscopedValue();
    if (number >= INT16_MIN && number <= INT16_MAX) {
        operand.v.number = (int16_t)number;
        operand.v.number_ok = 1;
        return operand;
    }
    snprintf(text, INTEGER_TEXT_SIZE, "%ld", number);
    operand.v.string = text;
    operand.v.string_ok = 1;
    operand.v.floating = (long double)number;
    operand.v.floating_ok = 1;
    return operand;
}

/* The literal is only read: the value library replaces a text only when its view is not current. */
static SYMBOL_ENTRY textOperand(const char *text) {
    SYMBOL_ENTRY operand = unscopedValue();
    operand.v.string = (char *)text;
    operand.v.string_ok = 1;
    return operand;
}

/* Releases a text the value library built for an operand; a text of the caller's stays. */
static void releaseOperand(SYMBOL_ENTRY *operand, const char *literal) {
    if (operand->v.string != literal) free(operand->v.string);
}

static SYMBOL_ENTRY *applyNV(Operator operation, long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand = integerOperand(left, text);
    operation(&operand, right, REXXC_CheckSlot(result));
    releaseOperand(&operand, text);
    return result;
}

static SYMBOL_ENTRY *applyVN(Operator operation, SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result) {
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand = integerOperand(right, text);
    operation(left, &operand, REXXC_CheckSlot(result));
    releaseOperand(&operand, text);
    return result;
}

static SYMBOL_ENTRY *applySV(Operator operation, const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    SYMBOL_ENTRY operand = textOperand(left);
    operation(&operand, right, REXXC_CheckSlot(result));
    releaseOperand(&operand, left);
    return result;
}

static SYMBOL_ENTRY *applyVS(Operator operation, SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result) {
    SYMBOL_ENTRY operand = textOperand(right);
    operation(left, &operand, REXXC_CheckSlot(result));
    releaseOperand(&operand, right);
    return result;
}

/* A result used as a condition: 0 or 1, else the value library's boolean report. */
static int truthOf(SYMBOL_ENTRY *result) {
    int truth = getBoolean(result);
    free(result->v.string);
    return truth;
}

static int truthVV(Operator operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {
    SYMBOL_ENTRY result = unscopedValue();
    return truthOf(operation(left, right, &result));
}

static int truthNV(Operator operation, long left, SYMBOL_ENTRY *right) {
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand = integerOperand(left, text), result = unscopedValue();
    int truth = truthOf(operation(&operand, right, &result));
    releaseOperand(&operand, text);
    return truth;
}

static int truthVN(Operator operation, SYMBOL_ENTRY *left, long right) {
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand = integerOperand(right, text), result = unscopedValue();
    int truth = truthOf(operation(left, &operand, &result));
    releaseOperand(&operand, text);
    return truth;
}

static int truthSV(Operator operation, const char *left, SYMBOL_ENTRY *right) {
    SYMBOL_ENTRY operand = textOperand(left), result = unscopedValue();
    int truth = truthOf(operation(&operand, right, &result));
    releaseOperand(&operand, left);
    return truth;
}

static int truthVS(Operator operation, SYMBOL_ENTRY *left, const char *right) {
    SYMBOL_ENTRY operand = textOperand(right), result = unscopedValue();
    int truth = truthOf(operation(left, &operand, &result));
    releaseOperand(&operand, right);
    return truth;
}

/* The forms of one operator; the header's REXXC_GENERATED_OPERATORS lists them all. */
#define DEFINE_OPERATOR_FORMS(name)                                                                                  \
    SYMBOL_ENTRY *REXXC_##name##NV(long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) { return applyNV(REXXC_##name, left, right, result); }        \
    SYMBOL_ENTRY *REXXC_##name##VN(SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result) { return applyVN(REXXC_##name, left, right, result); }        \
    SYMBOL_ENTRY *REXXC_##name##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) { return applySV(REXXC_##name, left, right, result); } \
    SYMBOL_ENTRY *REXXC_##name##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result) { return applyVS(REXXC_##name, left, right, result); } \
    int REXXC_##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) { return truthVV(REXXC_##name, left, right); }                                        \
    int REXXC_##name##NV_(long left, SYMBOL_ENTRY *right) { return truthNV(REXXC_##name, left, right); }                                               \
    int REXXC_##name##VN_(SYMBOL_ENTRY *left, long right) { return truthVN(REXXC_##name, left, right); }                                               \
    int REXXC_##name##SV_(const char *left, SYMBOL_ENTRY *right) { return truthSV(REXXC_##name, left, right); }                                        \
    int REXXC_##name##VS_(SYMBOL_ENTRY *left, const char *right) { return truthVS(REXXC_##name, left, right); }

REXXC_GENERATED_OPERATORS(DEFINE_OPERATOR_FORMS)

/* ---- Loop steps ---- */

static void addStep(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step) {
    SYMBOL_ENTRY sum = unscopedValue();
    REXXC_Add(variable, step, &sum);
    REXXC_Assign(variable, &sum);
}

void REXXC_IncrementN(SYMBOL_ENTRY *variable, long step) {
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand = integerOperand(step, text);
    addStep(variable, &operand);
    releaseOperand(&operand, text);
}

void REXXC_Increment(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step) { addStep(variable, step); }
