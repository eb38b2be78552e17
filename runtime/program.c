/* The running program: start-up, label lookup, and the fatal reports that end it. */
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

/* Indexed by the REXXC_ERR_ category, so the order of the names must follow those numbers, and
   categoryName repeats the size 6 as its bound. */
const char *const rexxErrorList[6] = {"System", "Out of memory", "Math", "Logic function", "Comparison", "Parse"};

int16_t wasFatalError = 0;
char *sourceFileName = NULL;

int REXXC_line = 0;
const char *REXXC_file = NULL;

static char programName[256] = "program";

/* Keeps what follows the last slash, so /usr/bin/demo is reported as demo, cut to 255 characters.
   A null or empty name leaves the default in place. */
void REXXC_InitializeProgram(const char *name) {
    if (name != NULL && *name != '\0') {
        const char *base = strrchr(name, '/');
        snprintf(programName, sizeof programName, "%s", base != NULL ? base + 1 : name);
    }
    sourceFileName = programName;
    initializeSlots();
    char nearStackTop;
    installStackGuard(&nearStackTop);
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

void REXXC_NumericDigits(const char *value) {
    long whole = 0;
    /* The tests run left to right, so REXXC_SetDigits sees only whole numbers from 5 up; its false
       result reports the others it refuses. */
    if (value == NULL || !wholeIntegerOf(value, &whole) || whole < 5 || !REXXC_SetDigits(whole))
        REXXC_FatalError(1, REXXC_ERR_SYSTEM, "NUMERIC DIGITS must be a whole number from 5 to 18; found \"%s\"",
                         value != NULL ? value : "");
}

/* ---- Fatal reports: the same frame as the compiler's, on the error stream ---- */

static const char *categoryName(int16_t category) {
    return (category >= 0 && category < 6) ? rexxErrorList[category] : rexxErrorList[0];
}

const char *reportedFile(void) {
    if (REXXC_file != NULL) return REXXC_file;
    return sourceFileName != NULL ? sourceFileName : programName;
}

int formatReportHead(int16_t category, char *head, size_t size) {
    return snprintf(head, size, "\n%s error in file %s line ", categoryName(category), reportedFile());
}

void REXXC_FatalErrorArg(int16_t exitCode, int16_t category, const char *format, va_list args) {
    char head[512];
    formatReportHead(category, head, sizeof head);
    /* What the program said so far comes first, wherever the two streams lead. */
    fflush(stdout);
    fprintf(stderr, "%s%d\n%s", head, REXXC_line, format != NULL ? "(" : "");
    if (format != NULL) vfprintf(stderr, format, args);
    fprintf(stderr, "%s\n", format != NULL ? ")" : "");
    /* The flag is set before exit because exit runs handlers that may report again. Such a second
       report is printed, but returns to its caller instead of entering exit twice. */
    if (wasFatalError == 0) {
        wasFatalError = 1;
        exit(exitCode);
    }
}

void REXXC_FatalError(int16_t exitCode, int16_t category, const char *format, ...) {
    va_list args;
    va_start(args, format);
    REXXC_FatalErrorArg(exitCode, category, format, args);
    va_end(args);
}

/* ---- The runtime's own failures ---- */

static const struct {
    /* Entries are placed by their RuntimeFailure value, so a new value needs its own entry here or
       its message is null. */
    int16_t category;
    const char *message;
} failures[] = {
    [NO_VALUE_SLOT] = {REXXC_ERR_SYSTEM, "Recursion too deep: no value slot is left"},
    [NO_TEXT_BUFFER] = {REXXC_ERR_SYSTEM, "Recursion too deep: no text buffer is left"},
    [NO_STACK] = {REXXC_ERR_SYSTEM, "Recursion too deep: the program's stack is exhausted"},
    [NO_MEMORY] = {REXXC_ERR_OUT_OF_MEMORY, "No memory is left"},
    [NO_RESULT] = {REXXC_ERR_SYSTEM, "Function did not return data"},
};

const char *failureMessage(RuntimeFailure failure) { return failures[failure].message; }

int16_t failureCategory(RuntimeFailure failure) { return failures[failure].category; }

_Noreturn void runtimeFailure(RuntimeFailure failure) {
    REXXC_FatalError(1, failures[failure].category, "%s", failures[failure].message);
    /* The report returns only while the program is already ending. */
    fflush(stdout);
    /* Unlike exit, _Exit runs no exit handlers and need not flush streams, hence the flush before
       it. */
    _Exit(1);
}
