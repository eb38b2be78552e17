// Parse tables: the LALR(1) tables that the table builder writes from the grammar data, and the
// encoding of their entries.
#pragma once

#include <cstdint>

#include "frontend/tree.h"

// Columns of the action table: $end, then the token codes 256 to LAST_OPERATOR_CODE.
constexpr int PARSE_TERMINAL_COUNT = LAST_OPERATOR_CODE - FIRST_OPERATOR_CODE + 1;

// Action entries: a positive number shifts to that state, a negative one reduces by that
// production, and these three stand apart. State 0 is never a shift target, production 0 is
// never reduced.
constexpr int16_t PARSE_DEFAULT = 0;      // the state's default reduction, or an error without one
constexpr int16_t PARSE_ERROR = 32767;    // a syntax error even where a default reduction exists
constexpr int16_t PARSE_ACCEPT = 32766;   // the program is complete

// The action column of a token code, or -1 for a code the grammar does not know.
inline int parseTerminalIndex(int code) {
    if (code == 0) return 0;
    if (code >= 256 && code < 256 + PARSE_TERMINAL_COUNT - 1) return code - 255;
    return -1;
}

extern const int parseStateCount;
extern const int parseRuleCount;         // production 0 ($accept) included
extern const int parseNonterminalCount;

extern const int16_t parseActions[];         // [state * PARSE_TERMINAL_COUNT + column]
extern const int16_t parseDefaultRule[];     // [state]: 0 when the state has none
extern const bool parseNeedsLookahead[];     // [state]: false when the default is the only action
extern const int16_t parseGotos[];           // [state * parseNonterminalCount + nonterminal], -1 none
extern const int16_t parseRuleLength[];      // [production]: symbols on its right-hand side
extern const int16_t parseRuleLhs[];         // [production]: its nonterminal
