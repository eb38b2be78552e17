// Parser: the LALR(1) grammar of REXX statements and expressions, building the parse tree.
#pragma once

#include "frontend/tree.h"

extern int yydebug;                 // 1: print the parser trace on standard output
extern const char *const versionString;

// Parses the whole input and leaves the tree in progNode (null for a source without clauses).
// Returns 0 when the input was accepted and 1 when the parse was abandoned. A syntax error ends
// the process.
int yyparse();
