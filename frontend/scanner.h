// Scanner: turns REXX source into the token stream the parser reads.
#pragma once

#include <cstdint>
#include <cstdio>

#include "driver/diagnostics.h"
#include "frontend/tree.h"

extern FILE *yyin;        // the source, opened by the driver
extern YYSTYPE yylval;    // value of the last INTEGER, STRING, SIMPLE, STEM or FUNCTION token
extern int yylineno;      // line on which the current token starts, from 1

// The next token code, or 0 at the end of the input. Null clauses yield no token.
int yylex();

// One character of the source, or -1 at its end; counts line ends in sourceLineNumber.
int yygetc();

// Puts a character in front of the unconsumed input, so that it is the next one scanned.
void unput(int c);

// The text of the token yylex returned last, as written (valid until the next call of yylex).
const char *scannerTokenText();

// Where the token yylex returned last starts in the source.
SourcePosition scannerTokenPosition();

// Whether blanks (or a continuing comma) stood between the token yylex returned last and the
// token before it; comments alone are no blank.
bool scannerBlankBefore();

// Forgets all input and state, so that a new source can be scanned from yyin: the buffer,
// yylineno (back to 1) and sourceLineNumber (back to 0). Texts handed out live on.
void resetScanner();
