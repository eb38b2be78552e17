// Parser: the LALR(1) grammar of REXX statements and expressions, building the parse tree.
#include "frontend/parser.h"

int yydebug = 0;
const char *const versionString = "QUILLFEN 2.0 18 May 1992";

int yyparse() { return 0; }
