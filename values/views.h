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

/* Whole numbers of smaller magnitude than 10^precision (REXXC_WholeLimit, which the fuzz lowers
   and 10^18 caps) are exact as they stand: arithmetic on them needs no rounding of its operands,
   and they compare as C compares them. One unsigned comparison: whole + limit - 1 wraps below
   2 × limit - 1 exactly for the magnitudes below the limit. */
static inline bool REXXC_WithinPrecision(int64_t whole) {
    return (uint64_t)whole + (uint64_t)(REXXC_WholeLimit - 1) < (uint64_t)(2 * REXXC_WholeLimit - 1);
}


/* setType and getNumber answer the integer view of such a record without changing it, and it is a
   whole number within the precision (an integer view made under a larger NUMERIC DIGITS may not
   be: it is left to the full operations, which round it). */
static inline bool REXXC_HasInteger(const SYMBOL_ENTRY *entry) {
    return entry->v.number_ok && REXXC_InScope(entry) && REXXC_WithinPrecision(entry->v.number);
}

static inline int16_t REXXC_TypeOf(SYMBOL_ENTRY *entry) {
    return entry->v.number_ok && REXXC_InScope(entry) ? REXXC_TYPE_NUMBER : setType(entry);
}

/* Whether the record holds a number; a current decimal view says so without the floating view
   that setType would make beside it. */
static inline bool REXXC_IsNumber(SYMBOL_ENTRY *entry) {
    return (entry->v.decimal_ok && REXXC_InScope(entry)) || REXXC_TypeOf(entry) != REXXC_TYPE_STRING;
}

/* The number of a record whose decimal or integer view is current, without typing it. */
static inline bool REXXC_HeldDecimal(const SYMBOL_ENTRY *entry, RexxDecimal *number) {
    if (!REXXC_InScope(entry)) return false;
    if (entry->v.decimal_ok) {
        *number = (RexxDecimal){entry->v.coefficient, entry->v.exponent};
        return true;
    }
    if (!entry->v.number_ok) return false;
    *number = (RexxDecimal){entry->v.number, 0};
    return true;
}

/* A text written without point or exponent: its number has no decimal places. */
static inline bool REXXC_IsWholeText(const char *text) {
    for (; *text != '\0'; ++text)
        if (*text == '.' || *text == 'e' || *text == 'E') return false;
    return true;
}

/* Whether a floating value below 2^63 in magnitude is whole: adding 2^63 leaves no bits for a
   fraction in the 64-bit mantissa, so the round trip gives the value back only when it has none.
   (No conversion to an integer type, which costs a change of the rounding mode.) */
static inline bool REXXC_IsWholeFloating(long double floating) {
    long double magnitude = floating < 0 ? -floating : floating;
    return magnitude < 0x1p63L && (magnitude + 0x1p63L) - 0x1p63L == magnitude;
}

/* A floating value that setType turns into the integer view as well: whole, within the precision. */
static inline bool REXXC_IsIntegerFloating(long double floating) {
    return floating > -(long double)REXXC_WholeLimit && floating < (long double)REXXC_WholeLimit &&
           REXXC_IsWholeFloating(floating);
}

/* The number of a record that holds a whole number within the precision exactly: the integer
   view, or a floating view that is whole, beside no decimal view (which keeps a scale) and no
   text or a text without decimal places. Such
   numbers are computed as 64-bit integers; the fast paths take only records in scope, so they
   answer what the full operation would. */
static inline bool REXXC_WholeValue(const SYMBOL_ENTRY *entry, int64_t *whole) {
    if (!REXXC_InScope(entry)) return false;
    if (entry->v.number_ok) {
        *whole = entry->v.number;
        return REXXC_WithinPrecision(*whole);
    }
    /* A decimal view keeps its scale: 3.0 + 1 is 4.0, which integer arithmetic would lose. */
    if (!entry->v.floating_ok || entry->v.decimal_ok || !REXXC_IsIntegerFloating(entry->v.floating)) return false;
    if (entry->v.string_ok && !REXXC_IsWholeText(entry->v.string)) return false;
    *whole = (int64_t)entry->v.floating;
    return true;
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
/* The arithmetic of two numbers held in decimal or integer views, into result, or null (and
   result untouched) where the full operation must answer: above 18 digits, and for an operation
   without result, which the full operation reports. */
SYMBOL_ENTRY *REXXC_HeldArithmetic(RexxOperation operation, RexxDecimal left, RexxDecimal right, SYMBOL_ENTRY *result);

/* No view of the value is current any more: the fields keep what they hold (the text block
   among them) for whoever sets a view next. */
static inline void REXXC_ClearViews(SYMBOL_VALUE *value) {
    value->number_ok = 0;
    value->floating_ok = 0;
    value->string_ok = 0;
    value->hash_ok = 0;
    value->notnumber_ok = 0;
    value->decimal_ok = 0;
}

/* A result holds exactly one numeric view; its text, hash and name are left as they were. */
static inline SYMBOL_ENTRY *REXXC_NumberResult(SYMBOL_ENTRY *result, int64_t number) {
    result->v.number = number;
    REXXC_ClearViews(&result->v);
    result->v.number_ok = 1;
    return result;
}

/* A whole result: the integer view within the precision, else rounded by REXXC_WholeResult. */
static inline SYMBOL_ENTRY *REXXC_WholeNumberResult(SYMBOL_ENTRY *result, int64_t whole) {
    result->scopeLevel = -1;
    if (!REXXC_WithinPrecision(whole)) return REXXC_WholeResult(result, whole);
    return REXXC_NumberResult(result, whole);
}

/* A plain comparison of two whole numbers within the precision is exact, as C compares them; the
   truth forms answer it without a result record. */
static inline int REXXC_IntegerRelation(RexxOperation operation, int64_t left, int64_t right) {
    switch (operation) {
        case REXXC_OP_EQUAL: return left == right;
        case REXXC_OP_NOT_EQUAL: return left != right;
        case REXXC_OP_GREATER: return left > right;
        case REXXC_OP_NOT_GREATER: return left <= right;
        case REXXC_OP_LESS: return left < right;
        case REXXC_OP_NOT_LESS: return left >= right;
        default: return 0; /* only the plain comparisons come here */
    }
}

/* The result of two whole numbers within the precision (so below 10^18: sums and differences fit
   64 bits), or null when the decimal arithmetic must compute it (an inexact division, a power, a
   product of more than one digit beyond the precision). A whole result beyond the precision is rounded by REXXC_WholeResult,
   as the decimal arithmetic would round the exact result; a comparison gives 0 or 1. Only for
   numeric operations. */
static inline SYMBOL_ENTRY *REXXC_IntegerOperation(RexxOperation operation, int64_t left, int64_t right,
                                                   SYMBOL_ENTRY *result) {
    int64_t exact = 0;
    switch (operation) {
        case REXXC_OP_ADD: exact = left + right; break;
        case REXXC_OP_SUBTRACT: exact = left - right; break;
        case REXXC_OP_MULTIPLY:
            /* A product of more than one digit beyond the precision may round twice (see multiply
               in the decimal arithmetic). */
            if (__builtin_mul_overflow(left, right, &exact) || exact >= REXXC_ProductLimit || exact <= -REXXC_ProductLimit)
                return NULL;
            break;
        case REXXC_OP_DIVIDE:
            if (right == 0 || left % right != 0) return NULL;
            exact = left / right;
            break;
        case REXXC_OP_INTEGER_DIVIDE:
            if (right == 0) return NULL;
            exact = left / right; /* C truncates towards zero, as REXX does */
            break;
        case REXXC_OP_REMAINDER:
            if (right == 0) return NULL;
            exact = left % right; /* with the sign of the dividend, as REXX has it */
            break;
        case REXXC_OP_EQUAL:
        case REXXC_OP_NOT_EQUAL:
        case REXXC_OP_GREATER:
        case REXXC_OP_NOT_GREATER:
        case REXXC_OP_LESS:
        case REXXC_OP_NOT_LESS:
            result->scopeLevel = -1;
            return REXXC_NumberResult(result, REXXC_IntegerRelation(operation, left, right));
        default: return NULL;
    }
    return REXXC_WholeNumberResult(result, exact);
}

/* The same, by the name the value library's callers used for wider numbers. */
static inline SYMBOL_ENTRY *REXXC_WholeOperation(RexxOperation operation, int64_t left, int64_t right, SYMBOL_ENTRY *result) {
    return REXXC_IntegerOperation(operation, left, right, result);
}

/* ---- Exact decimal arithmetic ----
   Sums, products and quotients by a power of ten times 1, 2, 4, 5, 8, 16, 25 or 125 of numbers
   held in decimal or integer views, answered at once when the exact result has no more digits than the precision: the full
   arithmetic cuts no operand of theirs and rounds nothing, so it gives that exact number too. */

static inline uint64_t REXXC_MagnitudeOf(int64_t coefficient) {
    return coefficient < 0 ? 0u - (uint64_t)coefficient : (uint64_t)coefficient;
}

/* The record of an exact number within the precision's digits, as REXXC_DecimalResult makes it:
   zero and whole numbers within the precision as the integer view, a fraction of up to six
   places (which prints the same at every setting) as the decimal view alone. */
static inline SYMBOL_ENTRY *REXXC_ExactResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    if (coefficient == 0 || (exponent == 0 && REXXC_WithinPrecision(coefficient))) {
        result->scopeLevel = -1;
        return REXXC_NumberResult(result, coefficient);
    }
    if (exponent >= -6 && exponent < 0) {
        result->scopeLevel = -1;
        result->v.coefficient = coefficient;
        result->v.exponent = (int32_t)exponent;
        REXXC_ClearViews(&result->v);
        result->v.decimal_ok = 1;
        return result;
    }
    return REXXC_DecimalPartsResult(result, coefficient, exponent);
}

/* The operands' exponents lie within ±REXXC_EXACT_EXPONENT: their results' exponents are far
   from the limits, and aligning two of them scales by at most 10^(2 × 18), checked against 64
   bits. */
enum { REXXC_EXACT_EXPONENT = 18 };

/* The magnitude of coefficient × 10^shift when it is below 10^precision. */
static inline bool REXXC_AlignedWithinDigits(int64_t coefficient, int64_t shift, uint64_t *aligned) {
    return shift <= REXXC_MAX_DIGITS && !__builtin_mul_overflow(REXXC_MagnitudeOf(coefficient), REXXC_PowersOfTen[shift], aligned) &&
           *aligned < (uint64_t)REXXC_DigitsLimit;
}

/* left + right, exactly: both aligned at the smaller exponent have fewer digits than the
   precision, and so does their sum, so that no digit lies outside the sum's window. Adding zero
   gives the other operand as it stands (15E+2 + 0 stays 15E+2). */
static inline bool REXXC_ExactSum(RexxDecimal left, RexxDecimal right, RexxDecimal *sum) {
    if (left.coefficient == 0 || right.coefficient == 0) {
        *sum = left.coefficient == 0 ? right : left;
        return REXXC_WithinDigits(sum->coefficient);
    }
    int64_t exponent = left.exponent < right.exponent ? left.exponent : right.exponent;
    uint64_t leftAligned, rightAligned;
    if (!REXXC_AlignedWithinDigits(left.coefficient, left.exponent - exponent, &leftAligned) ||
        !REXXC_AlignedWithinDigits(right.coefficient, right.exponent - exponent, &rightAligned))
        return false;
    int64_t total = (left.coefficient < 0 ? -(int64_t)leftAligned : (int64_t)leftAligned) +
                    (right.coefficient < 0 ? -(int64_t)rightAligned : (int64_t)rightAligned);
    if (!REXXC_WithinDigits(total)) return false;
    *sum = total == 0 ? (RexxDecimal){0, 0} : (RexxDecimal){total, exponent};
    return true;
}

/* The multiplier that makes a power of ten of the factor 1, 2, 4, 5, 8, 16, 25 or 125, with that
   power's exponent; false for any other factor. */
static inline bool REXXC_TenthsOf(uint64_t factor, uint64_t *multiplier, int *places) {
    switch (factor) {
        case 1: *multiplier = 1, *places = 0; return true;
        case 2: *multiplier = 5, *places = 1; return true;
        case 4: *multiplier = 25, *places = 2; return true;
        case 5: *multiplier = 2, *places = 1; return true;
        case 8: *multiplier = 125, *places = 3; return true;
        case 16: *multiplier = 625, *places = 4; return true;
        case 25: *multiplier = 4, *places = 2; return true;
        case 125: *multiplier = 8, *places = 3; return true;
        default: return false;
    }
}

/* left / right where right is such a factor times a power of ten, of at most one digit more than
   the precision, and left has no more digits than the precision: the quotient is left times the
   factor's multiplier, its exponent moved, when it has no more digits than the precision; it
   loses the zeros at its end down to the place the operands' own digits reach, as the full
   division has it (370 / 100 is 3.7, 4.00 / 100 is 0.04, 1500 / 10 is 150, 4.00 / 2 is 2, 3 / 8
   is 0.375). */
static inline bool REXXC_ExactQuotient(RexxDecimal left, RexxDecimal right, RexxDecimal *quotient) {
    uint64_t divisor = REXXC_MagnitudeOf(right.coefficient), factor = divisor, multiplier = 1, magnitude = 0;
    int tens = 0, places = 0;
    if (divisor == 0 || divisor >= REXXC_PowersOfTen[REXXC_Digits + 1] || !REXXC_WithinDigits(left.coefficient)) return false;
    while (factor % 10 == 0) factor /= 10, ++tens;
    if (!REXXC_TenthsOf(factor, &multiplier, &places) ||
        __builtin_mul_overflow(REXXC_MagnitudeOf(left.coefficient), multiplier, &magnitude))
        return false;
    int64_t own = left.exponent - right.exponent, exponent = own - tens - places, limit = own > 0 ? own : 0;
    while (magnitude != 0 && exponent < limit && magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    if (magnitude >= (uint64_t)REXXC_DigitsLimit) return false;
    if (magnitude == 0) exponent = 0;
    int64_t coefficient = (int64_t)magnitude;
    *quotient = (RexxDecimal){(left.coefficient < 0) != (right.coefficient < 0) ? -coefficient : coefficient, exponent};
    return true;
}

/* The result of the operation when it is one of those exact ones, or null (and result untouched).
   Always inlined: the operation is then a constant at most call sites, and the two numbers stay
   in registers (passed to a call, they go through memory and back). */
static inline __attribute__((always_inline)) SYMBOL_ENTRY *REXXC_ExactArithmetic(RexxOperation operation, RexxDecimal left, RexxDecimal right,
                                                  SYMBOL_ENTRY *result) {
    if (REXXC_LongPrecision() || left.exponent > REXXC_EXACT_EXPONENT || left.exponent < -REXXC_EXACT_EXPONENT ||
        right.exponent > REXXC_EXACT_EXPONENT || right.exponent < -REXXC_EXACT_EXPONENT)
        return NULL;
    RexxDecimal number;
    switch (operation) {
        case REXXC_OP_SUBTRACT:
            right.coefficient = -right.coefficient;
            /* fall through */
        case REXXC_OP_ADD:
            if (!REXXC_ExactSum(left, right, &number)) return NULL;
            break;
        case REXXC_OP_MULTIPLY: {
            uint64_t leftMagnitude = REXXC_MagnitudeOf(left.coefficient), rightMagnitude = REXXC_MagnitudeOf(right.coefficient);
            uint64_t product = leftMagnitude * rightMagnitude;
            if (leftMagnitude > UINT32_MAX || rightMagnitude > UINT32_MAX || product >= (uint64_t)REXXC_DigitsLimit)
                return NULL;
            int64_t coefficient = (left.coefficient < 0) != (right.coefficient < 0) ? -(int64_t)product : (int64_t)product;
            number = product == 0 ? (RexxDecimal){0, 0} : (RexxDecimal){coefficient, left.exponent + right.exponent};
            break;
        }
        case REXXC_OP_DIVIDE:
            if (!REXXC_ExactQuotient(left, right, &number)) return NULL;
            break;
        default: return NULL;
    }
    return REXXC_ExactResult(result, number.coefficient, number.exponent);
}

/* The order (-1, 0, 1) of two numbers held with exponents within ±REXXC_EXACT_EXPONENT whose
   coefficients have no more digits than the comparisons' precision: the comparisons cut neither,
   so their exact order, in 64 bits once aligned, is the one REXXC_CompareDecimals gives. False
   for any other two. */
static inline bool REXXC_ExactOrder(RexxDecimal left, RexxDecimal right, int *order) {
    if (!REXXC_WithinPrecision(left.coefficient) || !REXXC_WithinPrecision(right.coefficient) ||
        left.exponent > REXXC_EXACT_EXPONENT || left.exponent < -REXXC_EXACT_EXPONENT ||
        right.exponent > REXXC_EXACT_EXPONENT || right.exponent < -REXXC_EXACT_EXPONENT)
        return false;
    int64_t exponent = left.exponent < right.exponent ? left.exponent : right.exponent;
    uint64_t leftAligned, rightAligned;
    if (left.exponent - exponent > REXXC_MAX_DIGITS || right.exponent - exponent > REXXC_MAX_DIGITS ||
        __builtin_mul_overflow(REXXC_MagnitudeOf(left.coefficient), REXXC_PowersOfTen[left.exponent - exponent], &leftAligned) ||
        __builtin_mul_overflow(REXXC_MagnitudeOf(right.coefficient), REXXC_PowersOfTen[right.exponent - exponent], &rightAligned) ||
        leftAligned > INT64_MAX || rightAligned > INT64_MAX)
        return false;
    int64_t a = left.coefficient < 0 ? -(int64_t)leftAligned : (int64_t)leftAligned;
    int64_t b = right.coefficient < 0 ? -(int64_t)rightAligned : (int64_t)rightAligned;
    *order = (a > b) - (a < b);
    return true;
}

#endif
