/* The running program: start-up, label lookup, EXIT and NUMERIC DIGITS. */
#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/error_texts.h"
#include "runtime/internal.h"

void REXXC_InitializeProgram(const char *name) {
    nameReportedProgram(name);
    initializeSlots();
    char nearStackTop;
    installStackGuard(&nearStackTop);
    installInterruptReport();
}

/* The parentheses around the name keep a function-like macro from expanding here; quillfen.h
   defines one of this name for generated programs. */
void(REXXC_Initialize)(void) { REXXC_InitializeProgram(NULL); }

/* The comparison is case-sensitive, and the first of two equal labels wins. */
int REXXC_LabelIndex(const char *name, char **labels) {
    if (name == NULL) return -1;
    for (int index = 0; labels[index] != NULL; ++index)
        if (strcmp(labels[index], name) == 0) return index;
    return -1;
}

/* ---- SIGNAL ---- */

/* REXX's report of error 16 with its subcode's text, which names the label; status 1. */
static _Noreturn void labelNotFound(int subcode, const char *name) {
    reportRexxError(16, rexxErrorText(16, 0));
    fprintf(stderr, subcode == 1 ? "Error 16.1: Label \"%s\" not found\n"
                                 : "Error 16.2: Cannot SIGNAL to label \"%s\" because it is inside an IF, SELECT or DO group\n",
            name);
    exit(1);
}

int REXXC_SignalTarget(const char *name, char **labels) {
    int index = REXXC_LabelIndex(name, labels);
    if (index < 0) {
        char upper[256];
        size_t length = strlen(name);
        if (length < sizeof upper) {
            for (size_t i = 0; i <= length; ++i) upper[i] = (char)toupper((unsigned char)name[i]);
            index = REXXC_LabelIndex(upper, labels);
        }
    }
    if (index < 0) labelNotFound(1, name);
    return index + 1;
}

int REXXC_SignalledSegment(int segment, const char *label) {
    if (segment < 0) labelNotFound(2, label);
    return segment;
}

/* ---- The end of the program ---- */

/* The whole number a text holds, with its sign, when it lies in the range of a C int. */
static bool wholeIntegerOf(const char *text, long *whole) {
    while (isRexxBlank(*text)) ++text;
    /* The sign is taken off before the rest is typed and put back on the magnitude afterwards. The
       record borrows the caller's text without copying it. */
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    SYMBOL_ENTRY value = unscopedValue();
    value.v.string = (char *)text;
    value.v.string_ok = 1;
    long double magnitude;
    switch (setType(&value)) {
        case REXXC_TYPE_NUMBER: magnitude = value.v.number; break;
        case REXXC_TYPE_FLOATING: magnitude = value.v.floating; break;
        default: return false;
    }
    long double number = negative ? -magnitude : magnitude;
    /* The range is tested before the cast, since converting a floating value that long cannot hold
       is undefined. The cast drops a fraction, so 2.5 becomes 2 and is refused, while 3.0 passes. */
    if (number < INT_MIN || number > INT_MAX || number != (long double)(long)number) return false;
    *whole = (long)number;
    return true;
}

_Noreturn void REXXC_Exit(const char *value) {
    long whole = 0;
    if (value == NULL || !wholeIntegerOf(value, &whole)) whole = 0;
    /* Going through unsigned long makes the mask a true modulo for negative numbers: -2 gives 254,
       and 256 gives 0. */
    exit((int)((unsigned long)whole & 255u));
}

_Noreturn void REXXC_NoWhenMatched(const char *clause) {
    offerSyntaxError(7, rexxErrorText(7, 3));
    fflush(stdout);
    fprintf(stderr, "%6d +++ %s\n", REXXC_line, clause);
    reportRexxError(7, rexxErrorText(7, 0));
    exit(1);
}

/* ---- NUMERIC ---- */

/* The whole number of a NUMERIC DIGITS or FUZZ value: 0 or more, of at most nine digits. */
static bool settingOf(const char *value, long *whole) {
    return value != NULL && wholeIntegerOf(value, whole) && *whole >= 0 && *whole <= REXXC_DIGITS_LIMIT;
}

void REXXC_NumericDigits(const char *value) {
    long whole = 0;
    if (!settingOf(value, &whole)) REXXC_NumberFault(REXXC_DIGITS_NOT_WHOLE, value != NULL ? value : "", "");
    if (!REXXC_SetDigits(whole)) {
        char fuzz[24];
        snprintf(fuzz, sizeof fuzz, "%d", REXXC_Fuzz);
        REXXC_NumberFault(REXXC_DIGITS_NOT_ABOVE_FUZZ, value, fuzz);
    }
}

void REXXC_NumericFuzz(const char *value) {
    long whole = 0;
    if (!settingOf(value, &whole)) REXXC_NumberFault(REXXC_FUZZ_NOT_WHOLE, value != NULL ? value : "", "");
    if (!REXXC_SetFuzz(whole)) {
        char digits[24];
        snprintf(digits, sizeof digits, "%d", REXXC_Digits);
        REXXC_NumberFault(REXXC_FUZZ_NOT_BELOW_DIGITS, digits, value);
    }
}

void REXXC_NumericForm(const char *value) {
    if (strcmp(value, "SCIENTIFIC") == 0) REXXC_Engineering = false;
    else if (strcmp(value, "ENGINEERING") == 0) REXXC_Engineering = true;
    else REXXC_NumberFault(REXXC_FORM_NOT_KEYWORD, value, "");
}

RexxNumericSettings REXXC_NumericSettings(void) {
    return (RexxNumericSettings){REXXC_Digits, REXXC_Fuzz, REXXC_Engineering};
}

/* A fuzz of 0 is below any precision, and the saved fuzz was below the saved precision: each
   setting is accepted in this order, whatever the routine left. */
void REXXC_RestoreNumeric(RexxNumericSettings settings) {
    REXXC_Engineering = settings.engineering;
    if (settings.digits == REXXC_Digits && settings.fuzz == REXXC_Fuzz) return;
    REXXC_SetFuzz(0);
    REXXC_SetDigits(settings.digits);
    REXXC_SetFuzz(settings.fuzz);
}
