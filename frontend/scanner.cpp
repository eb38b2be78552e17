// Scanner: turns REXX source into the token stream the parser reads.
#include "frontend/scanner.h"

FILE *yyin = nullptr;
FILE *yyout = nullptr;
YYSTYPE yylval;
int yylineno = 1;
int16_t cFlag = 0;

int yylex() { return 0; }
