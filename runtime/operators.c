/* Operators in every operand form the code generator writes, subtraction, and the loop steps. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"
#include "values/views.h"

typedef SYMBOL_ENTRY *(*Operator)(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);

/* ---- Operands written in the C text ---- */

/* An integer beyond the precision also gets its exact text, kept in the caller's storage (the
   floating view's own text would round it). */
enum { INTEGER_TEXT_SIZE = 24 };

/* Operand records are built whole, each with one initialiser, straight into the caller's storage. */
static inline void integerOperand(SYMBOL_ENTRY *operand, long number, char *text) {
    if (REXXC_WithinPrecision(number)) {
        *operand = (SYMBOL_ENTRY){NULL, {0, number, 0.0L, NULL, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        return;
    }
    snprintf(text, INTEGER_TEXT_SIZE, "%ld", number);
    *operand = (SYMBOL_ENTRY){NULL, {0, 0, (long double)number, text, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
}

/* The literal is only read: the value library replaces a text only when its view is not current. */
static inline void textOperand(SYMBOL_ENTRY *operand, const char *text) {
    *operand = (SYMBOL_ENTRY){NULL, {0, 0, 0.0L, (char *)text, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
}

/* The views of the texts that SV and VS forms were given, worked out once per text. The generated
   code passes string literals there, so a call site finds its own entry again, keyed by the
   text's address; the entry also keeps the text itself and is used only while that still
   matches, since a caller may pass any text. Arithmetic and the plain comparisons type each
   operand with setType before anything else, so starting from the views setType gave changes
   nothing; the strict comparisons and the logical operators read the bare text. */
enum { LITERAL_VIEWS = 1024, LITERAL_TEXT_SIZE = 32 };

static struct LiteralView {
    const char *address;
    char text[LITERAL_TEXT_SIZE];
    SYMBOL_VALUE value;
    bool whole; /* the text is a whole number below the precision's limit: wholeValue */
    int64_t wholeValue;
} literalViews[LITERAL_VIEWS];

static bool rememberedText(const struct LiteralView *view, const char *text) {
    if (view->address != text) return false;
    const char *kept = view->text;
    while (*kept == *text && *kept != '\0') ++kept, ++text;
    return *kept == *text;
}

static struct LiteralView *viewOf(const char *text) {
    uintptr_t address = (uintptr_t)text;
    return &literalViews[(address ^ (address >> 10)) % LITERAL_VIEWS];
}

static void literalOperand(SYMBOL_ENTRY *operand, RexxOperation operation, const char *text) {
    textOperand(operand, text);
    if (!REXXC_IsNumericOperation(operation)) return;
    struct LiteralView *view = viewOf(text);
    if (rememberedText(view, text)) {
        *operand = (SYMBOL_ENTRY){NULL, view->value, -1, NULL};
        operand->v.string = (char *)text;
        return;
    }
    size_t length = strlen(text);
    if (length >= LITERAL_TEXT_SIZE) return;
    setType(operand);
    view->address = text;
    memcpy(view->text, text, length + 1);
    view->value = operand->v;
    view->whole = REXXC_WholeValue(operand, &view->wholeValue);
}

/* Releases a text the value library built for an operand; a text of the caller's stays. */
static void releaseOperand(SYMBOL_ENTRY *operand, const char *literal) {
    if (operand->v.string != literal) free(operand->v.string);
}

/* Two current integer views are computed here at once while the result is a whole number;
   everything else goes to the operator. */
static inline SYMBOL_ENTRY *operate(RexxOperation operation, Operator full, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right,
                                    SYMBOL_ENTRY *result) {
    if (REXXC_IsNumericOperation(operation) && REXXC_HasInteger(left) && REXXC_HasInteger(right)) {
        SYMBOL_ENTRY *integer = REXXC_IntegerOperation(operation, left->v.number, right->v.number, result);
        if (integer != NULL) return integer;
    }
    return full(left, right, result);
}

/* Whether a plain comparison holds for the order of its operands (-1, 0, 1). */
static inline bool holdsRelation(RexxOperation relation, int order) {
    switch (relation) {
        case REXXC_OP_EQUAL: return order == 0;
        case REXXC_OP_NOT_EQUAL: return order != 0;
        case REXXC_OP_GREATER: return order > 0;
        case REXXC_OP_NOT_GREATER: return order <= 0;
        case REXXC_OP_LESS: return order < 0;
        default: return order >= 0;
    }
}

/* The operand forms: one side is a C integer (N) or a C text (S), the other a value (V). */
typedef enum { INTEGER_LEFT, INTEGER_RIGHT, TEXT_LEFT, TEXT_RIGHT } OperandForm;

/* The cases answered without an operand record, or null: a C integer and a value, or a
   remembered literal and a value, that are both whole numbers within the precision. */
static inline SYMBOL_ENTRY *quickForm(RexxOperation operation, OperandForm form, long number, const char *text,
                                      SYMBOL_ENTRY *value, SYMBOL_ENTRY *result) {
    if (!REXXC_IsNumericOperation(operation)) return NULL;
    bool left = form == INTEGER_LEFT || form == TEXT_LEFT;
    if (form == INTEGER_LEFT || form == INTEGER_RIGHT) {
        int64_t whole;
        RexxDecimal held, constant = {number, 0};
        if (!REXXC_WithinPrecision(number)) return NULL;
        /* An exact sum, product or quotient by a power of ten comes first: no division. */
        bool decimal = !REXXC_IsPlainComparison(operation) && REXXC_HeldDecimal(value, &held);
        if (decimal) {
            SYMBOL_ENTRY *exact = left ? REXXC_ExactArithmetic(operation, constant, held, result)
                                       : REXXC_ExactArithmetic(operation, held, constant, result);
            if (exact != NULL) return exact;
        }
        if (REXXC_WholeValue(value, &whole)) {
            SYMBOL_ENTRY *integer = left ? REXXC_IntegerOperation(operation, number, whole, result)
                                         : REXXC_IntegerOperation(operation, whole, number, result);
            if (integer != NULL) return integer;
        }
        /* Arithmetic whose result is no exact whole number (370 / 100, 0.95 * 3) on a value whose
           decimal or integer view is current: the decimal arithmetic at once, as the full
           operation would reach it. */
        if (!decimal) return NULL;
        return left ? REXXC_HeldArithmetic(operation, constant, held, result)
                    : REXXC_HeldArithmetic(operation, held, constant, result);
    }
    const struct LiteralView *view = viewOf(text);
    int64_t valueWhole;
    /* The literal was whole within the precision when it was remembered; NUMERIC DIGITS may
       have lowered the precision since. */
    if (!rememberedText(view, text) || !view->whole || !REXXC_WithinPrecision(view->wholeValue) || !REXXC_InScope(value))
        return NULL;
    if (REXXC_IsPlainComparison(operation) && !value->v.string_ok &&
        (value->v.number_ok || value->v.floating_ok || value->v.decimal_ok)) {
        /* A value without text is a result or a floating view read at the precision: its
           number is its view. A decimal view compares as the decimal arithmetic compares (the
           precision may have changed since it was made); the others as they stand. */
        int order = 0;
        if (value->v.decimal_ok) {
            RexxDecimal number = {value->v.coefficient, value->v.exponent}, literal = {view->wholeValue, 0};
            order = left ? REXXC_CompareDecimals(literal, number) : REXXC_CompareDecimals(number, literal);
            order = (order > 0) - (order < 0);
        } else {
            long double number = value->v.number_ok ? (long double)value->v.number : value->v.floating;
            long double literal = (long double)view->wholeValue;
            order = left ? (literal > number) - (literal < number) : (number > literal) - (number < literal);
        }
        result->scopeLevel = -1;
        return REXXC_NumberResult(result, holdsRelation(operation, order));
    }
    if (!REXXC_WholeValue(value, &valueWhole)) return NULL;
    return left ? REXXC_IntegerOperation(operation, view->wholeValue, valueWhole, result)
                : REXXC_IntegerOperation(operation, valueWhole, view->wholeValue, result);
}

static SYMBOL_ENTRY *generalForm(RexxOperation operation, Operator full, OperandForm form, long number, const char *text,
                                 SYMBOL_ENTRY *value, SYMBOL_ENTRY *result) {
    char digits[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand;
    bool integer = form == INTEGER_LEFT || form == INTEGER_RIGHT;
    if (integer)
        integerOperand(&operand, number, digits);
    else
        literalOperand(&operand, operation, text);
    if (form == INTEGER_LEFT || form == TEXT_LEFT)
        operate(operation, full, &operand, value, result);
    else
        operate(operation, full, value, &operand, result);
    releaseOperand(&operand, integer ? digits : text);
    return result;
}

static inline SYMBOL_ENTRY *applyForm(RexxOperation operation, Operator full, OperandForm form, long number, const char *text,
                                      SYMBOL_ENTRY *value, SYMBOL_ENTRY *result) {
    SYMBOL_ENTRY *quick = quickForm(operation, form, number, text, value, result);
    return quick != NULL ? quick : generalForm(operation, full, form, number, text, value, result);
}

/* A result used as a condition: 0 or 1, else the value library's boolean report. */
static inline int truthOf(SYMBOL_ENTRY *result) {
    if (result->v.number_ok && (result->v.number == 0 || result->v.number == 1)) return result->v.number;
    int truth = getBoolean(result);
    free(result->v.string);
    return truth;
}

static inline int truthVV(RexxOperation operation, Operator full, SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {
    SYMBOL_ENTRY result = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return truthOf(operate(operation, full, left, right, &result));
}

static inline int truthForm(RexxOperation operation, Operator full, OperandForm form, long number, const char *text,
                            SYMBOL_ENTRY *value) {
    SYMBOL_ENTRY result = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return truthOf(applyForm(operation, full, form, number, text, value, &result));
}

/* The forms of one operator; the header's REXXC_GENERATED_OPERATORS lists them all with the
   operation each computes. */
#define DEFINE_OPERATOR_FORMS(name, op)                                                                                   \
    SYMBOL_ENTRY *REXXC_##name##NV(long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {                              \
        return applyForm(op, (REXXC_##name), INTEGER_LEFT, left, NULL, right, checkedSlot(result));    \
    }                                                                                                                   \
    SYMBOL_ENTRY *REXXC_##name##VN(SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result) {                              \
        return applyForm(op, (REXXC_##name), INTEGER_RIGHT, right, NULL, left, checkedSlot(result));   \
    }                                                                                                                   \
    SYMBOL_ENTRY *REXXC_##name##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {                       \
        return applyForm(op, (REXXC_##name), TEXT_LEFT, 0, left, right, checkedSlot(result));          \
    }                                                                                                                   \
    SYMBOL_ENTRY *REXXC_##name##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result) {                       \
        return applyForm(op, (REXXC_##name), TEXT_RIGHT, 0, right, left, checkedSlot(result));         \
    }                                                                                                                   \
    int REXXC_##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {                                                      \
        return truthVV(op, (REXXC_##name), left, right);                                               \
    }                                                                                                                   \
    int REXXC_##name##NV_(long left, SYMBOL_ENTRY *right) {                                                             \
        return truthForm(op, (REXXC_##name), INTEGER_LEFT, left, NULL, right);                         \
    }                                                                                                                   \
    int REXXC_##name##VN_(SYMBOL_ENTRY *left, long right) {                                                             \
        return truthForm(op, (REXXC_##name), INTEGER_RIGHT, right, NULL, left);                        \
    }                                                                                                                   \
    int REXXC_##name##SV_(const char *left, SYMBOL_ENTRY *right) {                                                      \
        return truthForm(op, (REXXC_##name), TEXT_LEFT, 0, left, right);                               \
    }                                                                                                                   \
    int REXXC_##name##VS_(SYMBOL_ENTRY *left, const char *right) {                                                      \
        return truthForm(op, (REXXC_##name), TEXT_RIGHT, 0, right, left);                              \
    }

REXXC_GENERATED_OPERATORS(DEFINE_OPERATOR_FORMS)

/* ---- Loop steps ---- */

static void addStep(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step) {
    SYMBOL_ENTRY sum = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_Add(variable, step, &sum);
    REXXC_Assign(variable, &sum);
    free(sum.v.string); /* a decimal sum holds its printed text */
}

/* A whole variable and step whose sum stays within the precision: the sum replaces the views at
   once, as REXXC_Assign of the integer sum would (the stale text stays with the record). */
void REXXC_IncrementN(SYMBOL_ENTRY *variable, long step) {
    int64_t whole;
    if (REXXC_WithinPrecision(step) && REXXC_WholeValue(variable, &whole) && REXXC_WithinPrecision(whole + step)) {
        REXXC_NumberResult(variable, whole + step);
        return;
    }
    char text[INTEGER_TEXT_SIZE];
    SYMBOL_ENTRY operand;
    integerOperand(&operand, step, text);
    addStep(variable, &operand);
    releaseOperand(&operand, text);
}

void REXXC_Increment(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step) { addStep(variable, step); }
