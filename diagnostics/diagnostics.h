// Diagnostics: the two reporting channels of the compiler, and the source lines they show.
//
// This is the base of the compiler: every stage reports through it, and it includes nothing of
// the project. Fatal value errors go through REXXC_FatalError, which the value library declares
// (values/fatal.h) and this module defines for the compiler: a framed report on the error
// stream that ends the run. Front-end and internal errors go through yyerror: one line on the
// error stream, prefixed with the scanner's line number, after which the caller decides. A
// located report adds, after those lines, the file, line and column of the fault, what was
// expected there, and the source line with a caret under the column.
#pragma once

#include <cstdio>
#include <string>

// A place in the source: line and column, both from 1 (0 when unknown).
struct SourcePosition {
    int line = 0;
    int column = 0;
};

// The scanner hands over its counter of the line on which the current token starts (yyerror's
// prefix) and the place of its input file (a located report reads the rest of the last line
// from it). Until then yyerror prints no line and a report reads nothing further.
void followScanner(const int *tokenLine, FILE *const *input);

// Writes "LINE: " (when the scanner's line counter is not 0), the formatted message and a newline
// to the error stream, and returns.
void yyerror(const char *format, ...) __attribute__((format(printf, 1, 2)));

// yyerror with the line given instead of the scanner's counter: for a fault found at a token
// other than the one the scanner has just read.
void yyerrorAtLine(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Writes "FILE:LINE:COLUMN: message", then the source line and a caret under the column, to the
// error stream.
void reportAt(SourcePosition where, const char *format, ...) __attribute__((format(printf, 2, 3)));

// A syntax error found at a place: "LINE: Syntax error" on the error stream with the located
// report of what was expected after it.
void reportSyntaxError(SourcePosition where, const std::string &expected);
// The end of the run after the syntax error reported last: "SYNTAX ERROR: Line LINE" with its
// line on the error stream, and status 1.
[[noreturn]] void endAtSyntaxError();
// Both of them: a syntax error found outside the parser's own error handling.
[[noreturn]] void syntaxErrorAt(SourcePosition where, const std::string &expected);

// The scanner hands every source character here, so that a located report can show its line.
void keepSourceCharacter(int c);
// The text of a source line read so far (without its line end), or "" for a line not read.
std::string sourceLine(int line);
// The number of source lines read so far; a line end at the very end begins no further line.
int sourceLineCount();
// Forgets the source lines kept so far.
void forgetSourceLines();

// The C file being written: it is removed when the process ends before keepOutputFile, so that a
// failed compilation never leaves a C file behind.
void removeOutputFileOnFailure(const std::string &path);
void keepOutputFile();
