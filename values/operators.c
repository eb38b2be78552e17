/* REXX operators on value records: arithmetic, comparisons, logic, and the plain order of texts. */
#include "values/values.h"
#include "values/views.h"

#include <stdio.h>
#include <stdbool.h>
#include <string.h>

/* ---- Arithmetic ---- */

static RexxDecimalOperation decimalOperation(RexxOperation operation) {
    /* REXXC_OP_ADD has no case of its own and reaches the default, as would an operation not
       listed here. An operator added to the switch needs its twin in operatorText, or a failure
       report would print it as "+". */
    switch (operation) {
        case REXXC_OP_SUBTRACT: return REXXC_DECIMAL_SUBTRACT;
        case REXXC_OP_MULTIPLY: return REXXC_DECIMAL_MULTIPLY;
        case REXXC_OP_DIVIDE: return REXXC_DECIMAL_DIVIDE;
        case REXXC_OP_INTEGER_DIVIDE: return REXXC_DECIMAL_INTEGER_DIVIDE;
        case REXXC_OP_REMAINDER: return REXXC_DECIMAL_REMAINDER;
        case REXXC_OP_POWER: return REXXC_DECIMAL_POWER;
        default: return REXXC_DECIMAL_ADD;
    }
}

static const char *operatorText(RexxOperation operation) {
    switch (operation) {
        case REXXC_OP_SUBTRACT: return "-";
        case REXXC_OP_MULTIPLY: return "*";
        case REXXC_OP_DIVIDE: return "/";
        case REXXC_OP_INTEGER_DIVIDE: return "%";
        case REXXC_OP_REMAINDER: return "//";
        case REXXC_OP_POWER: return "**";
        default: return "+";
    }
}

/* An operand's text for a report. An integer without a text is written into buffer, not given a
   text of its own: the operand may be a record on its caller's stack, which a trapped report
   leaves without freeing what it holds. */
static const char *operandText(SYMBOL_ENTRY *operand, char *buffer, size_t size) {
    if (!operand->v.string_ok && operand->v.number_ok) {
        snprintf(buffer, size, "%lld", (long long)operand->v.number);
        return buffer;
    }
    return getString(operand);
}

/* Ends the run for an operation without result, naming the operation and its operands. */
static void reportFailure(RexxDecimalStatus status, RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {
    char leftDigits[32], rightDigits[32];
    const char *leftText = operandText(left, leftDigits, sizeof leftDigits), *symbol = operatorText(operation);
    const char *rightText = operandText(right, rightDigits, sizeof rightDigits);
    switch (status) {
        case REXXC_DECIMAL_DIVISION_BY_ZERO:
            REXXC_FatalError(1, REXXC_ERR_MATH, "Division by zero in %s %s %s", leftText, symbol, rightText);
            break;
        case REXXC_DECIMAL_NOT_WHOLE:
            REXXC_FatalError(1, REXXC_ERR_MATH, "%s is not a whole number in %s %s %s", rightText, leftText, symbol,
                             rightText);
            break;
        case REXXC_DECIMAL_TOO_MANY_DIGITS:
            REXXC_FatalError(1, REXXC_ERR_MATH, "The integer quotient of %s %s %s has more than %d digits", leftText,
                             symbol, rightText, REXXC_Digits);
            break;
        default: REXXC_NumberFault(REXXC_ARITHMETIC_OVERFLOW, leftText, rightText);
    }
}

/* Above 18 digits: the operation on the operands' texts, with coefficients of any length. */
static SYMBOL_ENTRY *longArithmetic(RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right,
                                    SYMBOL_ENTRY *result) {
    /* A text that is no number ends the run here; a number's view says so without reading its
       digits again. */
    RexxDecimal unused;
    if (REXXC_TypeOf(left) == REXXC_TYPE_STRING) REXXC_GetDecimal(left, &unused);
    if (REXXC_TypeOf(right) == REXXC_TYPE_STRING) REXXC_GetDecimal(right, &unused);
    const char *text = NULL;
    size_t length = 0;
    RexxDecimalStatus status =
        REXXC_TextOperation(decimalOperation(operation), getString(left), getString(right), &text, &length);
    if (status != REXXC_DECIMAL_OK) reportFailure(status, operation, left, right);
    return REXXC_LongResult(result, text, length);
}

static SYMBOL_ENTRY *decimalArithmetic(RexxOperation operation, RexxDecimal leftNumber, RexxDecimal rightNumber,
                                       SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    RexxDecimal number = {0, 0};
    RexxDecimalStatus status = REXXC_DecimalOperation(decimalOperation(operation), leftNumber, rightNumber, &number);
    if (status != REXXC_DECIMAL_OK) reportFailure(status, operation, left, right);
    return REXXC_DecimalPartsResult(result, number.coefficient, number.exponent);
}

SYMBOL_ENTRY *REXXC_HeldArithmetic(RexxOperation operation, RexxDecimal left, RexxDecimal right, SYMBOL_ENTRY *result) {
    RexxDecimal number = {0, 0};
    if (REXXC_LongPrecision() ||
        REXXC_DecimalOperation(decimalOperation(operation), left, right, &number) != REXXC_DECIMAL_OK)
        return NULL;
    return REXXC_DecimalPartsResult(result, number.coefficient, number.exponent);
}

/* Two whole numbers below the precision's limit are computed at once while the result stays an
   exact whole number; everything else is decimal arithmetic on the numbers the operands hold,
   read from their decimal or integer views while those are current. */
static inline __attribute__((always_inline)) SYMBOL_ENTRY *arithmetic(RexxOperation operation, SYMBOL_ENTRY *left,
                                                                     SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    RexxDecimal leftNumber, rightNumber;
    if ((left->v.decimal_ok || right->v.decimal_ok) && !REXXC_LongPrecision() && REXXC_HeldDecimal(left, &leftNumber) &&
        REXXC_HeldDecimal(right, &rightNumber)) {
        SYMBOL_ENTRY *exact = REXXC_ExactArithmetic(operation, leftNumber, rightNumber, result);
        return exact != NULL ? exact : decimalArithmetic(operation, leftNumber, rightNumber, left, right, result);
    }
    int64_t leftWhole, rightWhole;
    bool numbers = REXXC_IsNumber(left) && REXXC_IsNumber(right);
    if (numbers && REXXC_WholeValue(left, &leftWhole) && REXXC_WholeValue(right, &rightWhole)) {
        SYMBOL_ENTRY *whole = REXXC_WholeOperation(operation, leftWhole, rightWhole, result);
        if (whole != NULL) return whole;
    }
    if (REXXC_LongPrecision()) return longArithmetic(operation, left, right, result);
    REXXC_GetDecimal(left, &leftNumber);
    REXXC_GetDecimal(right, &rightNumber);
    return decimalArithmetic(operation, leftNumber, rightNumber, left, right, result);
}

SYMBOL_ENTRY *REXXC_Arithmetic(RexxOperation operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    return arithmetic(operation, left, right, result);
}

/* Each operator is the arithmetic with its operation a constant: it computes only its own case. */
#define ARITHMETIC(name, operation)                                                         \
    SYMBOL_ENTRY *name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {     \
        return arithmetic(operation, left, right, result);                                  \
    }
ARITHMETIC(REXXC_Add, REXXC_OP_ADD)
ARITHMETIC(REXXC_Subtract, REXXC_OP_SUBTRACT)
ARITHMETIC(REXXC_Multiply, REXXC_OP_MULTIPLY)
ARITHMETIC(REXXC_Divide, REXXC_OP_DIVIDE)
ARITHMETIC(REXXC_IntegerDivide, REXXC_OP_INTEGER_DIVIDE)
ARITHMETIC(REXXC_Remainder, REXXC_OP_REMAINDER)
ARITHMETIC(REXXC_Power, REXXC_OP_POWER)
#undef ARITHMETIC

/* The prefix operators are the operation with zero on the left. */
static SYMBOL_ENTRY *withZero(RexxOperation operation, SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result) {
    /* Its text too, which long arithmetic reads: a view it made would have no owner. */
    static char zeroText[] = "0";
    SYMBOL_ENTRY zero = {NULL, {0, 0, 0.0L, zeroText, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, -1, NULL};
    return REXXC_Arithmetic(operation, &zero, operand, result);
}

/* The operand is rounded like that of any subtraction: at 9 digits the negation of 1.23456789012
   is -1.23456789. */
SYMBOL_ENTRY *REXXC_Negate(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result) {
    return withZero(REXXC_OP_SUBTRACT, operand, result);
}

/* Not a no-op: adding to zero rounds the operand, turns the text "007" into 7 and ends the run
   when the operand is no number. */
SYMBOL_ENTRY *REXXC_Plus(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result) { return withZero(REXXC_OP_ADD, operand, result); }

/* ---- Comparisons ---- */

static bool holds(RexxOperation relation, int order) {
    /* Strict and plain relations share their answers because the caller has already put the
       difference into order. The default serves both "not less" relations. */
    switch (relation) {
        case REXXC_OP_EQUAL:
        case REXXC_OP_STRICT_EQUAL: return order == 0;
        case REXXC_OP_NOT_EQUAL:
        case REXXC_OP_STRICT_NOT_EQUAL: return order != 0;
        case REXXC_OP_GREATER:
        case REXXC_OP_STRICT_GREATER: return order > 0;
        case REXXC_OP_NOT_GREATER:
        case REXXC_OP_STRICT_NOT_GREATER: return order <= 0;
        case REXXC_OP_LESS:
        case REXXC_OP_STRICT_LESS: return order < 0;
        default: return order >= 0;
    }
}

/* Byte by byte, unsigned, over the texts' lengths ('00'x is a byte like any other); a text that
   is the start of the other sorts first. */
static int strictOrder(const char *left, size_t leftLength, const char *right, size_t rightLength) {
    int order = memcmp(left, right, leftLength < rightLength ? leftLength : rightLength);
    if (order == 0) return leftLength < rightLength ? -1 : leftLength > rightLength;
    return order < 0 ? -1 : 1;
}

/* Plain comparisons: numbers compare as numbers at the precision; as soon as one side is no
   number, the two texts compare with REXXC_OrderTexts. Strict ones compare the texts exactly. */
SYMBOL_ENTRY *REXXC_Compare(RexxOperation relation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    int order = 0;
    int64_t leftWhole, rightWhole;
    RexxDecimal leftNumber, rightNumber;
    if (!REXXC_IsNumericOperation(relation)) {
        /* Reading the right text leaves the left one in place: each belongs to its own record. */
        const char *leftText = getString(left);
        size_t leftLength = REXXC_TextLength(left);
        const char *rightText = getString(right);
        order = strictOrder(leftText, leftLength, rightText, REXXC_TextLength(right));
    } else if (REXXC_HasInteger(left) && REXXC_HasInteger(right)) {
        return REXXC_IntegerOperation(relation, left->v.number, right->v.number, result);
    } else if ((left->v.decimal_ok || right->v.decimal_ok) && !REXXC_LongPrecision() && REXXC_HeldDecimal(left, &leftNumber) &&
               REXXC_HeldDecimal(right, &rightNumber)) {
        if (!REXXC_ExactOrder(leftNumber, rightNumber, &order)) order = REXXC_CompareDecimals(leftNumber, rightNumber);
    } else if (REXXC_TypeOf(left) == REXXC_TYPE_STRING || REXXC_TypeOf(right) == REXXC_TYPE_STRING) {
        /* Reading the right text leaves the left one in place: each belongs to its own record. */
        const char *leftText = getString(left);
        size_t leftLength = REXXC_TextLength(left);
        const char *rightText = getString(right);
        order = REXXC_OrderTexts(leftText, leftLength, rightText, REXXC_TextLength(right));
    } else if (REXXC_WholeValue(left, &leftWhole) && REXXC_WholeValue(right, &rightWhole)) {
        return REXXC_WholeOperation(relation, leftWhole, rightWhole, result);
    } else if (REXXC_LongPrecision()) {
        const char *leftText = getString(left);
        order = REXXC_CompareTexts(leftText, getString(right));
    } else {
        REXXC_DecimalOf(left, &leftNumber);
        REXXC_DecimalOf(right, &rightNumber);
        order = REXXC_CompareDecimals(leftNumber, rightNumber);
    }
    result->scopeLevel = -1;
    return REXXC_NumberResult(result, holds(relation, order));
}

#define COMPARISON(name, relation)                                                              \
    SYMBOL_ENTRY *name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {         \
        return REXXC_Compare(relation, left, right, result);                                     \
    }
COMPARISON(REXXC_Equal, REXXC_OP_EQUAL)
COMPARISON(REXXC_NotEqual, REXXC_OP_NOT_EQUAL)
COMPARISON(REXXC_StrictEqual, REXXC_OP_STRICT_EQUAL)
COMPARISON(REXXC_StrictNotEqual, REXXC_OP_STRICT_NOT_EQUAL)
COMPARISON(REXXC_Greater, REXXC_OP_GREATER)
COMPARISON(REXXC_NotGreater, REXXC_OP_NOT_GREATER)
COMPARISON(REXXC_StrictGreater, REXXC_OP_STRICT_GREATER)
COMPARISON(REXXC_StrictNotGreater, REXXC_OP_STRICT_NOT_GREATER)
COMPARISON(REXXC_Less, REXXC_OP_LESS)
COMPARISON(REXXC_NotLess, REXXC_OP_NOT_LESS)
COMPARISON(REXXC_StrictLess, REXXC_OP_STRICT_LESS)
COMPARISON(REXXC_StrictNotLess, REXXC_OP_STRICT_NOT_LESS)
#undef COMPARISON

/* ---- Logical operators: both operands are always evaluated ---- */

typedef enum { CONJUNCTION, DISJUNCTION, EXCLUSIVE_DISJUNCTION } Logic;

static SYMBOL_ENTRY *logical(Logic operation, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    /* Both truths are taken before the operation is looked at, so 0 & "x" still ends the run over
       the right operand. getBoolean yields only 0 or 1, which lets the bitwise operators below
       serve as logical ones. */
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
    /* Subtracting from 1 swaps 0 and 1 and relies on getBoolean giving nothing else. */
    return REXXC_NumberResult(result, (int16_t)(1 - getBoolean(operand)));
}

/* ---- Text comparison ---- */

static bool isWhiteSpace(char c) {
    /* The set is spelled out, so it does not vary with the locale as isspace can. It is wider than
       isBlank in values.c, which takes only the space and the tab. */
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int REXXC_OrderTexts(const char *first, size_t firstLength, const char *second, size_t secondLength) {
    while (firstLength > 0 && isWhiteSpace(*first)) ++first, --firstLength;
    while (firstLength > 0 && isWhiteSpace(first[firstLength - 1])) --firstLength;
    while (secondLength > 0 && isWhiteSpace(*second)) ++second, --secondLength;
    while (secondLength > 0 && isWhiteSpace(second[secondLength - 1])) --secondLength;
    return strictOrder(first, firstLength, second, secondLength);
}

int strcmpg(const char *first, const char *second) {
    return REXXC_OrderTexts(first, strlen(first), second, strlen(second));
}
