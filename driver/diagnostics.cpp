// Diagnostics: fatal value reports and yyerror.
#include "driver/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "frontend/scanner.h"

extern "C" {

const char *const rexxErrorList[6] = {"System", "Out of memory", "Math", "Logic function", "Comparison", "Parse"};

int sourceLineNumber = 0;
int16_t wasFatalError = 0;
char *sourceFileName = nullptr;

void REXXC_FatalErrorArg(int16_t exitCode, int16_t category, const char *format, va_list args) {
    // A category outside 0 to 5 is reported as "System": 6, for example, takes entry 0 instead of
    // reading past the table.
    const char *name = (category >= 0 && category < 6) ? rexxErrorList[category] : rexxErrorList[0];
    std::printf("\n%s error in file %s line %d\n%s", name, sourceFileName ? sourceFileName : "(null)",
                sourceLineNumber, format ? "(" : "");
    if (format) std::vprintf(format, args);
    std::printf("%s\n", format ? ")" : "");
    // Only the first fatal error ends the run. One raised while exit runs its handlers finds the
    // flag set, prints its report and returns, so exit is not entered twice.
    if (wasFatalError == 0) {
        wasFatalError = 1;
        std::fflush(stdout);
        std::exit(exitCode);
    }
}

void REXXC_FatalError(int16_t exitCode, int16_t category, const char *format, ...) {
    va_list args;
    va_start(args, format);
    REXXC_FatalErrorArg(exitCode, category, format, args);
    va_end(args);
}

}  // extern "C"

void yyerror(const char *format, ...) {
    // Standard output may be buffered; flushing it first keeps earlier output ahead of this
    // message when both streams share a destination.
    std::fflush(stdout);
    if (yylineno != 0) std::fprintf(stderr, "%d: ", yylineno);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

int yywrap() { return 1; }
