// Grammar: the productions of REXX statements and expressions with the tree each one builds, the
// operator precedences and the chosen resolutions of shift-reduce conflicts. The parse table
// builder reads this data at build time; the parser runs the actions as it reduces.
#pragma once

#include <string>

#include "diagnostics/diagnostics.h"
#include "frontend/tree.h"

// One entry of the parser's stack: a state, the value of the symbol that brought the parser
// there and, for a token, its text as written.
struct ParserStackEntry {
    int state = 0;
    YYSTYPE value{};
    std::string text;
    bool holdsNode = false;  // the value is a production's node (or null), not a token's value
    SourcePosition where;    // where the symbol's first token starts
    int symbol = 0;          // the token code, or GRAMMAR_NONTERMINAL + the nonterminal's number
};

constexpr int GRAMMAR_NONTERMINAL = 1000;

// Builds the value of a production from the entries of its right-hand side (v[0] is the first
// symbol). Every production's value is a node or null.
using GrammarAction = nnode *(*)(const ParserStackEntry *v);

// "lhs : symbol symbol ...", optionally ending in "%prec NAME" to take the precedence of NAME.
struct GrammarRule {
    const char *production;
    GrammarAction action;
};

enum class Associativity { LEFT, RIGHT, NONE };

// One level of binding strength: the blank-separated names of its operators.
struct PrecedenceLevel {
    Associativity associativity;
    const char *names;
};

// A shift-reduce conflict that the language settles by shifting: the production that could be
// reduced and the token that is shifted instead.
struct ShiftPreference {
    const char *production;
    const char *token;
};

extern const GrammarRule grammarRules[];
extern const int grammarRuleCount;
extern const PrecedenceLevel precedenceLevels[];  // from the loosest binding to the tightest
extern const int precedenceLevelCount;
extern const ShiftPreference shiftPreferences[];
extern const int shiftPreferenceCount;

// What PARSE VERSION gives.
extern const char *const versionString;

// Turns the chain of TO, BY and FOR clauses of a controlled DO (the last written at the top) into
// one TOBYFOR node, with the control variable's leaf in the TO and BY nodes and BY 1 supplied
// when no BY was written. A repeated clause is reported and the one written last is kept. Null
// for a null chain.
nnode *CollapseToByFor(nnode *controlVariable, nnode *clauses);

// Source text as the located messages quote it: `text`.
std::string inBackticks(const std::string &text);

// Forgets the DO groups that a parse left open (a parse that ended at a syntax error).
void resetOpenGroups();
