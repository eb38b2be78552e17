/* The fatal reports that end a running program: the runtime's own failures and the value
   library's errors, in the same frame as the compiler's, on the error stream. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/failure.h"
#include "runtime/error_texts.h"
#include "values/fatal.h"

const char *const rexxErrorList[6] = {"System", "Out of memory", "Math", "Logic function", "Comparison", "Parse"};

int16_t wasFatalError = 0;
char *sourceFileName = NULL;

/* Declared for generated programs in quillfen.h: they set both as they run. */
int REXXC_line = 0;
const char *REXXC_file = NULL;

static char programName[256] = "program";

void nameReportedProgram(const char *name) {
    if (name != NULL && *name != '\0') {
        const char *base = strrchr(name, '/');
        snprintf(programName, sizeof programName, "%s", base != NULL ? base + 1 : name);
    }
    sourceFileName = programName;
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

void (*syntaxTrap)(int error, const char *description) = NULL;

/* The REXX error number of a value library's or runtime's report, by its message; 0 for a
   failure of the runtime itself, which no trap can handle. */
static int rexxErrorOf(const char *format) {
    static const struct {
        const char *part;
        int error;
    } errors[] = {{"Division by zero", 42},       {"Arithmetic overflow", 42}, {"integer quotient", 26},
                  {"is not a whole number", 26},  {"is not a number", 41},     {"valid for boolean", 34},
                  {"ARG argument", 40},           {"NUMERIC DIGITS", 26}};
    if (format == NULL) return 0;
    for (size_t i = 0; i < sizeof errors / sizeof errors[0]; ++i)
        if (strstr(format, errors[i].part) != NULL) return errors[i].error;
    return 0;
}

void offerSyntaxError(int error, const char *description) {
    if (syntaxTrap != NULL) syntaxTrap(error, description);
}

void reportRexxError(int error, const char *text) {
    offerSyntaxError(error, text);
    fflush(stdout);
    fprintf(stderr, "Error %d running \"%s\", line %d: %s\n", error, reportedFile(), REXXC_line, text);
}

void REXXC_FatalErrorArg(int16_t exitCode, int16_t category, const char *format, va_list args) {
    int error = rexxErrorOf(format);
    if (syntaxTrap != NULL && error != 0) {
        char description[512];
        va_list copy;
        va_copy(copy, args);
        vsnprintf(description, sizeof description, format, copy);
        va_end(copy);
        syntaxTrap(error, description);
    }
    char head[512];
    formatReportHead(category, head, sizeof head);
    /* What the program said so far comes first, wherever the two streams lead. */
    fflush(stdout);
    fprintf(stderr, "%s%d\n%s", head, REXXC_line, format != NULL ? "(" : "");
    if (format != NULL) vfprintf(stderr, format, args);
    fprintf(stderr, "%s\n", format != NULL ? ")" : "");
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

/* ---- REXX's numbered reports of the numeric settings and arithmetic ---- */

/* The error and subcode of each fault; their texts are REXX's (error_texts.c). */
static const struct {
    int error, subcode; /* subcode 0: the error's text alone */
} numberFaults[] = {
    [REXXC_DIGITS_NOT_WHOLE] = {26, 5},      [REXXC_FUZZ_NOT_WHOLE] = {26, 6},
    [REXXC_DIGITS_NOT_ABOVE_FUZZ] = {33, 1}, [REXXC_FUZZ_NOT_BELOW_DIGITS] = {33, 1},
    [REXXC_FORM_NOT_KEYWORD] = {25, 11},     [REXXC_ARITHMETIC_OVERFLOW] = {42, 0},
};

/* Writes the text with its <placeholders> replaced by the values, in order. */
static void writeFilledIn(const char *text, const char *const values[], size_t count) {
    size_t used = 0;
    for (const char *c = text; *c != '\0'; ++c) {
        const char *end = *c == '<' ? strchr(c, '>') : NULL;
        if (end != NULL && used < count) {
            fputs(values[used++], stderr);
            c = end;
        } else {
            fputc(*c, stderr);
        }
    }
}

_Noreturn void REXXC_NumberFault(RexxNumberFault fault, const char *first, const char *second) {
    int error = numberFaults[fault].error, subcode = numberFaults[fault].subcode;
    reportRexxError(error, rexxErrorText(error, 0));
    if (subcode != 0) {
        const char *const keywords[] = {"ENGINEERING SCIENTIFIC", first};
        const char *const values[] = {first, second};
        fprintf(stderr, "Error %d.%d: ", error, subcode);
        writeFilledIn(rexxErrorText(error, subcode), fault == REXXC_FORM_NOT_KEYWORD ? keywords : values, 2);
        fputc('\n', stderr);
    }
    exit(1);
}

/* ---- The runtime's own failures ---- */

static const struct {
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
    _Exit(1);
}
