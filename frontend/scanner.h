// Scanner: turns REXX source into the token stream the parser reads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "diagnostics/diagnostics.h"
#include "frontend/tree.h"

// The buffer holds a name or a number whole: at most SCANNER_BUFFER_SIZE - 1 characters.
constexpr int SCANNER_BUFFER_SIZE = 100;
constexpr int SCANNER_NO_TOKEN_YET = -1;

// Everything the scanner keeps between tokens. resetScanner starts it again, keeping the files.
struct ScannerState {
    FILE *yyin = nullptr;      // the source, opened by the driver
    YYSTYPE yylval{};          // value of the last INTEGER, STRING, SIMPLE, STEM or FUNCTION token
    int yylineno = 1;          // line on which the current token starts, from 1

    char buffer[SCANNER_BUFFER_SIZE];               // the token's text, then the unconsumed characters
    SourcePosition positions[SCANNER_BUFFER_SIZE];  // where each buffered character stands in the source
    int filled = 0;                          // characters held in the buffer
    int yyleng = 0;                          // length of the token's text at the front of the buffer
    int lineEndsInMatch = 0;                 // line ends of the previous match, added to yylineno before the next
    bool sourceEnded = false;                // yygetc reported the end of the file
    SourcePosition reader{1, 1};             // where the next character read from the source stands
    std::string tokenText;                   // the last token as written
    SourcePosition tokenPosition{1, 1};      // where it starts
    std::string quoted;                      // the text between the quotes of the string being scanned
    int firstLongString = 0;                 // line of the first string that ran over a line end
    int lastToken = SCANNER_NO_TOKEN_YET;    // the last token handed out
    bool blankBefore = false;                // blanks stood between the last token and the one before
    bool tailMayFollow = false;              // the last token was a stem: its tail is scanned next
    bool sourceStarted = false;              // the byte order mark and the #! line are behind
    std::string pending;                     // bytes read ahead at the start of the source, in order
};
extern ScannerState scanner;

// The next token code for the parser, or 0 at the end of the input. Null clauses yield no token.
// A symbol is a keyword's token where its clause makes it one, in any case, and a name elsewhere
// (keywords.cpp).
int yylex();

// The next token as the scanner reads it, before keywords are told from names: every symbol is a
// SIMPLE, STEM, INTEGER, FUNCTION or constant token. Null clauses yield no token; 0 at the end of the input.
int scanToken();
// The text and the place of the token scanToken returned last, and whether blanks stood before it.
const char *scannedTokenText();
SourcePosition scannedTokenPosition();
bool scannedBlankBefore();
// Forgets the tokens the keyword layer read ahead and the clause it was in.
void resetKeywords();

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

// The scanner's end-of-input hook: there is never a further input, so always 1.
int yywrap();
