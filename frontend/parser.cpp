// Parser: the LALR(1) parsing engine over the tables built from the grammar data.
//
// A state is pushed with the value of the symbol that led to it. A look-ahead token is read only
// when the state's action depends on it; otherwise the state's default reduction runs. At the
// first syntax error the parser reports it and uncovers a state that accepts the error token,
// whose error production ends the run.
#include "frontend/parser.h"

#include <cstdarg>
#include <cstdio>

#include "driver/diagnostics.h"
#include "frontend/grammar.h"
#include "frontend/parse_tables.h"
#include "frontend/scanner.h"
#include "frontend/tree_print.h"

int yydebug = 0;

namespace {

constexpr int STACK_SIZE = 150;
constexpr int NO_TOKEN = -1;
constexpr int ERROR_COLUMN = 1;  // the error token, code 256

struct ParserState {
    ParserStackEntry stack[STACK_SIZE];
    int top = -1;
    int lookahead = NO_TOKEN;
    bool recovering = false;  // the error token was shifted: a further error discards tokens
};

ParserState parser;

void trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

void trace(const char *format, ...) {
    if (yydebug != 1) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// The engine found its tables inconsistent: the parse is abandoned.
int tableBug(const char *format, int number) {
    std::printf("\nyacc bug: ");
    std::printf(format, number);
    return 1;
}

bool push(int state, YYSTYPE value, const char *text, int line, bool holdsNode = false) {
    if (parser.top + 1 >= STACK_SIZE) {
        yyerror("Parser stack overflow");
        return false;
    }
    ParserStackEntry &entry = parser.stack[++parser.top];
    entry.state = state;
    entry.value = value;
    entry.text = text;
    entry.holdsNode = holdsNode;
    entry.line = line;
    trace("state %d (%d), char %s (%d)\n", state, state, yyptok(parser.lookahead), parser.lookahead);
    return true;
}

void readToken() {
    int token = yylex();
    if (token < 0) token = 0;
    parser.lookahead = token;
    trace("read %s (%d)\n", yyptok(token), token);
}

int actionFor(int state) {
    int action = PARSE_DEFAULT;
    if (parser.lookahead != NO_TOKEN) {
        int column = parseTerminalIndex(parser.lookahead);
        action = column < 0 ? PARSE_ERROR : parseActions[state * PARSE_TERMINAL_COUNT + column];
    }
    if (action == PARSE_DEFAULT) action = parseDefaultRule[state] != 0 ? -parseDefaultRule[state] : PARSE_ERROR;
    return action;
}

bool shift(int target) {
    trace("shift %d (%d)\n", target, target);
    parser.lookahead = NO_TOKEN;
    return push(target, yylval, scannerTokenText(), yylineno);
}

// Runs a production's action on the top entries, pops them and pushes the state it leads to.
// Returns 0 to go on, 1 when the parse is abandoned.
int reduce(int rule) {
    if (rule <= 0 || rule >= parseRuleCount) return tableBug("reduce %d\n", rule);
    int length = parseRuleLength[rule];
    int uncovered = parser.stack[parser.top - length].state;
    trace("reduce %d (%d), pops %d (%d)\n", rule, rule, uncovered, uncovered);
    // The nodes the action makes belong to the line of the production's first token; an empty
    // production stands where the look-ahead token does.
    int line = length > 0 ? parser.stack[parser.top - length + 1].line : yylineno;
    nodeLine = line;
    YYSTYPE value{};
    value.np = grammarRules[rule - 1].action(&parser.stack[parser.top - length + 1]);
    parser.top -= length;
    int target = parseGotos[uncovered * parseNonterminalCount + parseRuleLhs[rule]];
    if (target < 0) return tableBug("state %d\n", uncovered);
    return push(target, value, "", line, true) ? 0 : 1;
}

// After a syntax error: uncovers the nearest state that shifts the error token and shifts it.
// Returns 0 to go on, 1 when no state accepts it.
int recover() {
    if (parser.recovering) {
        if (parser.lookahead == 0) return 1;
        trace("Error recovery discards %s (%d), ", yyptok(parser.lookahead), parser.lookahead);
        parser.lookahead = NO_TOKEN;
        return 0;
    }
    yyerror("Syntax error");
    parser.recovering = true;
    for (; parser.top >= 0; --parser.top) {
        int state = parser.stack[parser.top].state;
        int action = parseActions[state * PARSE_TERMINAL_COUNT + ERROR_COLUMN];
        if (action > 0 && action != PARSE_ERROR && action != PARSE_ACCEPT) {
            trace("shift %d (%d)\n", action, action);
            return push(action, YYSTYPE{}, "", yylineno) ? 0 : 1;
        }
        ParserStackEntry &popped = parser.stack[parser.top];
        if (popped.holdsNode && popped.value.np != nullptr) releaseTree(popped.value.np);
        if (parser.top > 0) {
            int below = parser.stack[parser.top - 1].state;
            trace("Error recovery pops state %d (%d), uncovers %d (%d)\n", state, state, below, below);
        }
    }
    return 1;
}

}  // namespace

int yyparse() {
    parser.top = -1;
    parser.lookahead = NO_TOKEN;
    parser.recovering = false;
    if (!push(0, YYSTYPE{}, "", yylineno)) return 1;
    for (;;) {
        int state = parser.stack[parser.top].state;
        if (state < 0 || state >= parseStateCount) return tableBug("state %d\n", state);
        if (parseNeedsLookahead[state] && parser.lookahead == NO_TOKEN) readToken();
        int action = actionFor(state);
        int abandoned = 0;
        if (action == PARSE_ACCEPT) {
            nodeLine = 0;  // nodes the passes add stand for no clause of the source
            return 0;
        }
        if (action == PARSE_ERROR) abandoned = recover();
        else if (action > 0) abandoned = shift(action) ? 0 : 1;
        else abandoned = reduce(-action);
        if (abandoned) return 1;
    }
}

const char *yyptok(int token) {
    static char character[8];
    if (token >= 256) return operatorName(token) ? operatorName(token) : "";
    if (token == 0) return "$end";
    if (token < 0) return "";
    if (token < 32) std::snprintf(character, sizeof character, "'^%c'", token + 64);
    else std::snprintf(character, sizeof character, "'%c'", token);
    return character;
}

nnode *parseForTest(const std::string &source) {
    resetScanner();
    progNode = nullptr;
    std::string text = source;
    yyin = fmemopen(text.data(), text.size(), "r");
    int abandoned = yyparse();
    std::fclose(yyin);
    yyin = nullptr;
    return abandoned ? nullptr : progNode;
}
