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

#ifdef __cplusplus
}
#endif

#endif
