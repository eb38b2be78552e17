// Parser: the LALR(1) parsing engine over the tables built from the grammar data.
//
// A state is pushed with the value of the symbol that led to it. A look-ahead token is read only
// when the state's action depends on it; otherwise the state's default reduction runs. At the
// first syntax error the parser reports it and uncovers a state that accepts the error token,
// whose error production ends the run.
#include "frontend/parser.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "frontend/grammar.h"
#include "frontend/parse_tables.h"
#include "frontend/scanner.h"
#include "frontend/tree_print.h"

// Never destroyed: a syntax error ends the process from inside the parse, and the nodes on the
// stack must stay reachable until then.
ParserState &parser = *new ParserState;

namespace {

constexpr int NO_TOKEN = PARSER_NO_TOKEN;
constexpr int ERROR_COLUMN = 1;  // the error token, code 256

// Callers test tracing() first where the arguments cost something to make (token names).
bool tracing() { return parser.yydebug == 1; }

void trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

void trace(const char *format, ...) {
    if (!tracing()) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// The engine found its tables inconsistent: the parse is abandoned.
int tableBug(const char *format, int number) {
    std::fflush(stdout);
    std::fputs("\nyacc bug: ", stderr);
    std::fprintf(stderr, format, number);
    return 1;
}

bool push(int state, YYSTYPE value, const char *text, SourcePosition where, int symbol, bool holdsNode = false) {
    if (parser.top + 1 == static_cast<int>(parser.stack.size())) parser.stack.emplace_back();
    ParserStackEntry &entry = parser.stack[++parser.top];
    entry.state = state;
    entry.value = value;
    entry.text = text;
    entry.holdsNode = holdsNode;
    entry.where = where;
    entry.symbol = symbol;
    if (tracing()) trace("state %d (%d), char %s (%d)\n", state, state, yyptok(parser.lookahead), parser.lookahead);
    return true;
}

// Tokens that end a term, and tokens that start one.
bool endsTerm(int token) {
    switch (token) {
        case SIMPLE: case STEM: case CLIST: case STRING: case INTEGER: case FLOATING: case DOT: case RPAREN: return true;
        default: return false;
    }
}

bool startsTerm(int token) {
    switch (token) {
        case SIMPLE: case STEM: case STRING: case INTEGER: case FLOATING: case DOT: case FUNCTION: case LPAREN: case NOT:
        case LINES: case LINEIN: case LENGTH:
            return true;
        default: return false;
    }
}

bool wouldShift(int token);

// The operator between two terms that stand side by side in an expression: ELIST (joined with a
// blank) when blanks stood between them, CONCAT when they abut; 0 where the parser takes the
// second one otherwise (the next target or pattern of a template, the arguments after CALL's
// name).
int joinBefore(int token, bool blankBefore) {
    if (!endsTerm(parser.previousToken) || !startsTerm(token)) return 0;
    int join = blankBefore ? ELIST : CONCAT;
    return wouldShift(join) ? join : 0;
}

void readToken() {
    if (parser.pending) {
        parser.pending = false;
        parser.lookahead = parser.previousToken;
        parser.lookaheadAt = scannerTokenPosition();
        parser.lookaheadValue = scanner.yylval;
        parser.lookaheadText = scannerTokenText();
    } else {
        int token = yylex();
        if (token < 0) token = 0;
        int join = joinBefore(token, scannerBlankBefore());
        parser.previousToken = token;
        parser.pending = join != 0;
        parser.lookahead = join != 0 ? join : token;
        parser.lookaheadAt = scannerTokenPosition();
        parser.lookaheadValue = join != 0 ? YYSTYPE{} : scanner.yylval;
        parser.lookaheadText = join != 0 ? "" : scannerTokenText();
    }
    if (tracing()) trace("read %s (%d)\n", yyptok(parser.lookahead), parser.lookahead);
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
    int token = parser.lookahead;
    parser.lookahead = NO_TOKEN;
    return push(target, parser.lookaheadValue, parser.lookaheadText.c_str(), parser.lookaheadAt, token);
}

// Runs a production's action on the top entries, pops them and pushes the state it leads to.
// Returns 0 to go on, 1 when the parse is abandoned.
int reduce(int rule) {
    if (rule <= 0 || rule >= parseRuleCount) return tableBug("reduce %d\n", rule);
    int length = parseRuleLength[rule];
    int uncovered = parser.stack[parser.top - length].state;
    trace("reduce %d (%d), pops %d (%d)\n", rule, rule, uncovered, uncovered);
    // An empty production starts where the next token does. The nodes the action makes belong
    // to the line where the production starts.
    SourcePosition where = length > 0 ? parser.stack[parser.top - length + 1].where : parser.lookaheadAt;
    parseTree.nodeLine = where.line;
    YYSTYPE value{};
    value.np = grammarRules[rule - 1].action(&parser.stack[parser.top - length + 1]);
    parser.top -= length;
    int target = parseGotos[uncovered * parseNonterminalCount + parseRuleLhs[rule]];
    if (target < 0) return tableBug("state %d\n", uncovered);
    return push(target, value, "", where, GRAMMAR_NONTERMINAL + parseRuleLhs[rule], true) ? 0 : 1;
}

// ---- What a syntax error expected ------------------------------------------------------------

// The action of a state on a token, with the state's default reduction where it has no entry.
int tableAction(int state, int token) {
    int action = parseActions[state * PARSE_TERMINAL_COUNT + parseTerminalIndex(token)];
    if (action == PARSE_DEFAULT) action = parseDefaultRule[state] != 0 ? -parseDefaultRule[state] : PARSE_ERROR;
    return action;
}

// Whether the parser, from the states on its stack, would come to shift the token: the
// reductions it makes first are run on the states above the ones they uncover, so that
// look-aheads the tables merged from other contexts do not count.
bool wouldShift(int token) {
    int below = parser.top;    // the entries of the stack up to here still stand
    std::vector<int> pushed;   // the states the reductions pushed above them
    auto topState = [&] { return pushed.empty() ? parser.stack[below].state : pushed.back(); };
    for (int step = 0; step < 1000; ++step) {
        int action = tableAction(topState(), token);
        if (action == PARSE_ERROR) return false;
        if (action == PARSE_ACCEPT || action > 0) return true;
        int rule = -action;
        if (rule >= parseRuleCount) return false;
        int length = parseRuleLength[rule];
        if (length >= below + 1 + static_cast<int>(pushed.size())) return false;
        int fromPushed = std::min(length, static_cast<int>(pushed.size()));
        pushed.resize(pushed.size() - fromPushed);
        below -= length - fromPushed;
        int target = parseGotos[topState() * parseNonterminalCount + parseRuleLhs[rule]];
        if (target < 0) return false;
        pushed.push_back(target);
    }
    return false;
}

// The tokens that the parser could go on with, in the order of their codes.
std::vector<int> acceptedTokens() {
    std::vector<int> accepted;
    for (int code = FIRST_OPERATOR_CODE + 2; code <= LAST_OPERATOR_CODE; ++code)
        if (wouldShift(code)) accepted.push_back(code);
    return accepted;
}

bool contains(const std::vector<int> &tokens, int token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

// A token's text for a one-line message: up to its first line end, and at most 24 characters.
std::string shortened(const std::string &text) {
    constexpr size_t LONGEST = 24;
    size_t end = std::min(text.find('\n'), LONGEST);
    return end == std::string::npos || end >= text.size() ? text : text.substr(0, end) + "...";
}

// A place word as the source writes it: a keyword in lower case, a mark as its character.
std::string spelling(int token) {
    if (token == RPAREN) return "`)`";
    if (token == COLON) return "`:`";
    std::string name = yyptok(token);
    for (char &c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return inBackticks(name);
}

// Keywords and marks that stand at a fixed place of a statement, which a message may name.
bool isPlaceWord(int token) {
    switch (token) {
        case THEN: case END: case WHEN: case OTHERWISE: case WITH: case RPAREN: case TO: case BY: case FOR:
        case WHILE: case UNTIL: case COLON:
            return true;
        default:
            return false;
    }
}

// The stack symbol of a nonterminal, by its name in the grammar.
int nonterminalNamed(const char *name) {
    size_t length = std::strlen(name);
    for (int r = 0; r < grammarRuleCount; ++r)
        if (std::strncmp(grammarRules[r].production, name, length) == 0 && grammarRules[r].production[length] == ' ')
            return GRAMMAR_NONTERMINAL + parseRuleLhs[r + 1];
    return -1;
}

// The innermost DO header or SELECT still waiting for its END, or null.
const ParserStackEntry *openBlock() {
    static const int doHeader = nonterminalNamed("dohead");
    for (int i = parser.top; i >= 0; --i)
        if (parser.stack[i].symbol == SELECT || parser.stack[i].symbol == doHeader) return &parser.stack[i];
    return nullptr;
}

std::string joined(const std::vector<std::string> &words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

// What the parser expected where it found the look-ahead token, from its tables.
std::string expectation() {
    std::vector<int> accepted = acceptedTokens();
    bool expression = contains(accepted, LPAREN) || contains(accepted, NOT);
    bool clauseEnd = contains(accepted, EOS);
    std::vector<std::string> words;
    for (int token : accepted)
        if (isPlaceWord(token)) words.push_back(spelling(token));
    int token = parser.lookahead;
    std::string found = token == 0 ? "the end of the program"
                        : token == EOS ? "the end of the clause"
                                       : inBackticks(shortened(scannerTokenText()));
    if (token == 0)
        if (const ParserStackEntry *block = openBlock())
            return "expected `end` for the `" + std::string(block->symbol == SELECT ? "select" : "do") + "` on line " +
                   std::to_string(block->where.line);
    if (token == FUNCTION && contains(accepted, SIMPLE) && !contains(accepted, FUNCTION))
        return "expected a name, not the function call " + inBackticks(shortened(scannerTokenText()) + "(") +
               ": write a blank before the `(`";
    if (contains(accepted, SAY) && contains(accepted, IF))
        return std::string(contains(accepted, END) ? "expected a statement or `end`" : "expected a statement") +
               ", not " + found;
    if (!words.empty() && words.size() <= 3 && !clauseEnd) return "expected " + joined(words) + ", not " + found;
    if (contains(accepted, THEN)) return "expected `then`, not " + found;
    if (expression && !clauseEnd) return "expected an expression, not " + found;
    if (contains(accepted, SIMPLE) && !clauseEnd) return "expected a name, not " + found;
    if (accepted.size() == 1 && accepted[0] == INTEGER) return "expected a number, not " + found;
    if (clauseEnd && !expression && words.empty()) return "expected the end of the clause, not " + found;
    return "unexpected " + (token == 0 ? "end of the program" : token == EOS ? "end of the clause" : found);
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
    reportSyntaxError(parser.lookaheadAt, expectation());
    parser.recovering = true;
    for (; parser.top >= 0; --parser.top) {
        int state = parser.stack[parser.top].state;
        int action = parseActions[state * PARSE_TERMINAL_COUNT + ERROR_COLUMN];
        if (action > 0 && action != PARSE_ERROR && action != PARSE_ACCEPT) {
            trace("shift %d (%d)\n", action, action);
            return push(action, YYSTYPE{}, "", parser.lookaheadAt, error) ? 0 : 1;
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
    parser.stack.clear();
    parser.top = -1;
    parser.lookahead = NO_TOKEN;
    parser.recovering = false;
    parser.previousToken = 0;
    parser.pending = false;
    resetOpenGroups();
    if (!push(0, YYSTYPE{}, "", SourcePosition{1, 1}, 0)) return 1;
    for (;;) {
        int state = parser.stack[parser.top].state;
        if (state < 0 || state >= parseStateCount) return tableBug("state %d\n", state);
        if (parseNeedsLookahead[state] && parser.lookahead == NO_TOKEN) readToken();
        int action = actionFor(state);
        int abandoned = 0;
        if (action == PARSE_ACCEPT) {
            parseTree.nodeLine = 0;  // nodes the passes add stand for no clause of the source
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
    parseTree.progNode = nullptr;
    std::string text = source;
    scanner.yyin = fmemopen(text.data(), text.size(), "r");
    int abandoned = yyparse();
    std::fclose(scanner.yyin);
    scanner.yyin = nullptr;
    return abandoned ? nullptr : parseTree.progNode;
}
