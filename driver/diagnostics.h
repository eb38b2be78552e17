// Diagnostics: the two reporting channels of the compiler.
//
// Fatal value errors go through REXXC_FatalError (values/fatal.h): a framed report on standard
// output that ends the run. Front-end and internal errors go through yyerror: one line on the
// error stream, prefixed with the scanner's line number, after which the caller decides.
#pragma once

#include "values/fatal.h"

// Writes "LINE: " (when the scanner's line counter is not 0), the formatted message and a newline
// to the error stream, and returns.
void yyerror(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The scanner's end-of-input hook: there is never a further input, so always 1.
int yywrap();
