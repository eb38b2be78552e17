// Parser: the LALR(1) parser of REXX statements and expressions, building the parse tree.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "frontend/grammar.h"
#include "frontend/tree.h"

constexpr int PARSER_NO_TOKEN = -1;

// What the parser keeps: the trace switch, and the stack and look-ahead of the parse.
struct ParserState {
    int yydebug = 0;                      // 1: print the parser trace on standard output
    std::vector<ParserStackEntry> stack;  // grows with the nesting of the program; [0, top] in use
    int top = -1;
    int lookahead = PARSER_NO_TOKEN;
    SourcePosition lookaheadAt;  // where the look-ahead token starts
    YYSTYPE lookaheadValue{};    // its value and its text as written
    std::string lookaheadText;
    bool recovering = false;     // the error token was shifted: a further error discards tokens
    int previousToken = 0;       // the last token the scanner gave
    bool pending = false;        // a join was put before the scanner's last token, which waits
};
extern ParserState &parser;


// Parses the whole input and leaves the tree in progNode (null for a source without clauses).
// Returns 0 when the input was accepted and 1 when the parse was abandoned. A syntax error ends
// the process.
int yyparse();

// The printable name of a token code for the trace: the code's name from 256 on, "$end" for 0,
// "" for a negative code, and the character in quotes otherwise ('^A' for control characters).
// The text of a character lives in a buffer that the next call overwrites.
const char *yyptok(int token);

// For tests: parses a source held in memory, from a fresh scanner and a null progNode, and
// returns progNode (null also when the parse was abandoned). A syntax error still ends the
// process.
nnode *parseForTest(const std::string &source);
