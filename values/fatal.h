/* Fatal value errors: the framed report that ends a run, shared by the compiler and the runtime. */
#ifndef QUILLFEN_VALUES_FATAL_H
#define QUILLFEN_VALUES_FATAL_H

#include <stdarg.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Error categories, indexes into rexxErrorList. */
enum {
    REXXC_ERR_SYSTEM = 0,
    REXXC_ERR_OUT_OF_MEMORY = 1,
    REXXC_ERR_MATH = 2,
    REXXC_ERR_LOGIC = 3,
    REXXC_ERR_COMPARISON = 4,
    REXXC_ERR_PARSE = 5
};

extern const char *const rexxErrorList[6];

/* Line ends read from the source so far; printed in every fatal report. */
extern int sourceLineNumber;
/* 1 once a fatal report has started ending the process. */
extern int16_t wasFatalError;
/* The source file name as the command line typed it. */
extern char *sourceFileName;

/* Print the framed report on the error stream; the first report ends the process with exitCode.
   The program linking the value library provides these (the compiler's diagnostics, or the runtime). */
void REXXC_FatalErrorArg(int16_t exitCode, int16_t category, const char *format, va_list args);
void REXXC_FatalError(int16_t exitCode, int16_t category, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

/* The faults of the numeric settings and of arithmetic that end a run with REXX's numbered
   report (two lines: "Error 26 running ...: Invalid whole number", then the detail) and status
   1. Each takes up to two texts for its detail. */
typedef enum RexxNumberFault {
    REXXC_DIGITS_NOT_WHOLE,      /* 26.5: NUMERIC DIGITS of no whole number, negative, too large */
    REXXC_FUZZ_NOT_WHOLE,        /* 26.6: NUMERIC FUZZ likewise */
    REXXC_DIGITS_NOT_ABOVE_FUZZ, /* 33.1: NUMERIC DIGITS at or below NUMERIC FUZZ */
    REXXC_FUZZ_NOT_BELOW_DIGITS, /* 33.1: NUMERIC FUZZ at or above NUMERIC DIGITS */
    REXXC_FORM_NOT_KEYWORD,      /* 25.11: NUMERIC FORM VALUE of another text */
    REXXC_ARITHMETIC_OVERFLOW    /* 42: an exponent beyond nine digits */
} RexxNumberFault;

/* Provided, like REXXC_FatalError, by whoever links the value library. */
#ifdef __cplusplus
[[noreturn]] void REXXC_NumberFault(int fault, const char *first, const char *second);
#else
_Noreturn void REXXC_NumberFault(RexxNumberFault fault, const char *first, const char *second);
#endif

#ifdef __cplusplus
}
#endif

#endif
