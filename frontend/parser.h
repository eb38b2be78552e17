// Parser: the LALR(1) parser of REXX statements and expressions, building the parse tree.
#pragma once

#include <string>

#include "frontend/tree.h"

extern int yydebug;                 // 1: print the parser trace on standard output
extern const char *const versionString;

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
