// Scanner: turns REXX source into the token stream the parser reads.
//
// Every call of yylex runs all rules of the table below against the unconsumed input and takes
// the longest text that some rule matches; of the rules matching that text the earliest wins.
// Each rule is a small pattern compiled to a nondeterministic automaton; the automata run side by
// side as one deterministic automaton, one character at a time, and a character is read from the
// source only while some rule can still grow its match. The source is read into one buffer of 100 characters that holds the
// current token's text and everything read ahead, given back or inserted after it. Comments and
// quoted strings have no length limit: they are read past the buffer, one character at a time.
//
// A clause end directly after another, or before the first clause, is a null clause and yields
// no token; a last clause without a line end after it gets its clause end from the end of input.
#include "frontend/scanner.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "values/blank.h"
#include "values/fatal.h"

ScannerState scanner;

namespace {

constexpr int BUFFER_SIZE = SCANNER_BUFFER_SIZE;
constexpr int SKIPPED = -1;  // what an action returns when its text yields no token

// yyerror prefixes the line of the current token; a located report reads the rest of its line.
[[maybe_unused]] const bool scannerFollowed = (followScanner(&scanner.yylineno, &scanner.yyin), true);

// Only a name or a number can fill the buffer: comments and strings are read past it.
[[noreturn]] void bufferOverflow(const char *what) {
    std::fflush(stdout);
    std::fprintf(stderr, "yylex: %s\n", what);
    if (scanner.filled > 0)
        reportAt(scanner.positions[0], "this name or number is too long: names and numbers have at most %d characters",
                 BUFFER_SIZE - 1);
    std::exit(1);
}

// ---- patterns --------------------------------------------------------------------------------
//
// The pattern language: literal characters; \n \t \f for line end, tab and form feed, and a
// backslash before any other character for that character itself; [...] classes with ranges
// and ^ for the complement; ( ) groups; postfix * and +; and {N} {C} {D} for a name, a name
// character and a digit. Only 7-bit characters belong to any class, so bytes from 128 to 255
// match nothing and end every token.

using CharSet = std::bitset<128>;

struct NfaState {
    enum Kind { CHAR, SPLIT, ACCEPT } kind;
    CharSet set;   // CHAR: the characters it consumes
    int out = -1;  // CHAR and SPLIT: the next state
    int out2 = -1; // SPLIT: the other next state
};

struct Nfa {
    std::vector<NfaState> states;
    int start = -1;
};

std::string expandMacros(const std::string &pattern) {
    static const struct { const char *name, *body; } macros[] = {
        {"{N}", "[A-Za-z_?!@#$][A-Za-z0-9_?!@#$]*"}, {"{C}", "[A-Za-z0-9_?!@#$]"}, {"{D}", "[0-9]"}};
    std::string text = pattern;
    for (const auto &macro : macros)
        for (size_t at; (at = text.find(macro.name)) != std::string::npos;) text.replace(at, 3, macro.body);
    return text;
}

// Thompson construction by recursive descent. A fragment is a start state and the list of
// outgoing links still to be connected.
class PatternCompiler {
public:
    PatternCompiler(const std::string &text, Nfa &nfa) : text_(text), nfa_(nfa) {}

    void compile() {
        Fragment whole = sequence();
        int accept = add({NfaState::ACCEPT, {}, -1, -1});
        patch(whole, accept);
        nfa_.start = whole.start;
    }

private:
    struct Link {
        int state;
        bool second;
    };
    struct Fragment {
        int start;
        std::vector<Link> open;
    };

    const std::string &text_;
    Nfa &nfa_;
    size_t at_ = 0;

    int add(NfaState state) {
        nfa_.states.push_back(state);
        return static_cast<int>(nfa_.states.size()) - 1;
    }

    void patch(const Fragment &fragment, int target) {
        for (Link link : fragment.open) (link.second ? nfa_.states[link.state].out2 : nfa_.states[link.state].out) = target;
    }

    char escaped(char c) { return c == 'n' ? '\n' : c == 't' ? '\t' : c == 'f' ? '\f' : c; }

    Fragment sequence() {
        Fragment result{-1, {}};
        while (at_ < text_.size() && text_[at_] != ')') {
            Fragment next = repeated();
            if (result.start < 0) result = next;
            else {
                patch(result, next.start);
                result.open = next.open;
            }
        }
        return result;
    }

    Fragment repeated() {
        Fragment base = atom();
        while (at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '+')) {
            bool atLeastOnce = text_[at_++] == '+';
            int split = add({NfaState::SPLIT, {}, base.start, -1});
            patch(base, split);
            base = {atLeastOnce ? base.start : split, {{split, true}}};
        }
        return base;
    }

    Fragment atom() {
        char c = text_[at_++];
        if (c == '(') {
            Fragment inner = sequence();
            ++at_;  // the closing parenthesis
            return inner;
        }
        CharSet set;
        if (c == '[') set = charClass();
        else set.set(static_cast<unsigned char>(c == '\\' ? escaped(text_[at_++]) : c));
        int state = add({NfaState::CHAR, set, -1, -1});
        return {state, {{state, false}}};
    }

    CharSet charClass() {
        CharSet set;
        bool complement = text_[at_] == '^';
        if (complement) ++at_;
        while (text_[at_] != ']') {
            char first = text_[at_++];
            if (first == '\\') first = escaped(text_[at_++]);
            char last = first;
            if (text_[at_] == '-' && text_[at_ + 1] != ']') {
                last = text_[at_ + 1];
                at_ += 2;
            }
            for (int ch = static_cast<unsigned char>(first); ch <= static_cast<unsigned char>(last); ++ch) set.set(ch);
        }
        ++at_;
        return complement ? ~set : set;
    }
};

Nfa compilePattern(const char *pattern) {
    Nfa nfa;
    std::string text = expandMacros(pattern);
    PatternCompiler(text, nfa).compile();
    return nfa;
}

// A word or an operator: its characters in order.
Nfa compileLiteral(const char *literal) {
    Nfa nfa;
    size_t length = std::strlen(literal);
    for (size_t i = 0; i < length; ++i) {
        CharSet set;
        set.set(static_cast<unsigned char>(literal[i]));
        nfa.states.push_back({NfaState::CHAR, set, static_cast<int>(i) + 1, -1});
    }
    nfa.states.push_back({NfaState::ACCEPT, {}, -1, -1});
    nfa.start = 0;
    return nfa;
}

// ---- the buffer ------------------------------------------------------------------------------

// One character from the source, with its place; -1 at the end.
int readSourceCharacter(SourcePosition *where) {
    if (scanner.sourceEnded) return -1;
    int c = yygetc();
    if (c < 0) {
        scanner.sourceEnded = true;
        return c;
    }
    *where = scanner.reader;
    keepSourceCharacter(c);
    if (c == '\n') scanner.reader = {scanner.reader.line + 1, 1};
    else ++scanner.reader.column;
    return c;
}

// The character at a position of the match, read from the source when it is not yet buffered;
// -1 at the end of the source.
int characterAt(int position) {
    if (position < scanner.filled) return static_cast<unsigned char>(scanner.buffer[position]);
    if (position >= BUFFER_SIZE) bufferOverflow("Token buffer overflow");
    int c = readSourceCharacter(&scanner.positions[scanner.filled]);
    if (c >= 0) scanner.buffer[scanner.filled++] = static_cast<char>(c);
    return c;
}

// Takes the next unconsumed character at the start of a token: from the buffer while it holds
// any, then straight from the source, so that a comment or a string may be of any length.
int takeCharacter(SourcePosition *where) {
    if (scanner.filled == 0) return readSourceCharacter(where);
    int c = static_cast<unsigned char>(scanner.buffer[0]);
    *where = scanner.positions[0];
    --scanner.filled;
    std::memmove(scanner.buffer, scanner.buffer + 1, scanner.filled);
    std::memmove(scanner.positions, scanner.positions + 1, scanner.filled * sizeof(SourcePosition));
    return c;
}

// Where the end of the input stands: just after the last character of the last line.
SourcePosition endOfInput() {
    SourcePosition end = scanner.reader;
    if (end.column == 1 && end.line > 1) end = {end.line - 1, static_cast<int>(sourceLine(end.line - 1).size()) + 1};
    return end;
}

// The last n characters of the token's text are scanned again.
void giveBack(int n) { scanner.yyleng -= n; }

// Drops the previous token's text from the front of the buffer.
void startMatch() {
    scanner.yylineno += scanner.lineEndsInMatch;
    scanner.lineEndsInMatch = 0;
    std::memmove(scanner.buffer, scanner.buffer + scanner.yyleng, scanner.filled - scanner.yyleng);
    std::memmove(scanner.positions, scanner.positions + scanner.yyleng,
                 (scanner.filled - scanner.yyleng) * sizeof(SourcePosition));
    scanner.filled -= scanner.yyleng;
    scanner.yyleng = 0;
}

int lineEndsInToken() {
    int count = 0;
    for (int i = 0; i < scanner.yyleng; ++i) count += scanner.buffer[i] == '\n';
    return count;
}

// ---- token values ----------------------------------------------------------------------------

char *keepText(const char *text, int length, bool upperCase) {
    char *copy = newLeafText(text, length);
    if (upperCase)
        for (char *c = copy; *c; ++c)
            if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    return copy;
}

// SIMPLE, STEM and FUNCTION values: the token's text in upper case.
void nameValue() { scanner.yylval.string = keepText(scanner.buffer, scanner.yyleng, true); }

// INTEGER values. A number too large for 16 bits saturates at 32767; the grammar reads the
// token's digits instead wherever the value does not fit.
void integerValue() {
    long value = 0;
    for (int i = 0; i < scanner.yyleng && value <= INT16_MAX; ++i) value = value * 10 + (scanner.buffer[i] - '0');
    scanner.yylval.number = static_cast<int16_t>(value > INT16_MAX ? INT16_MAX : value);
}

// Two characters of the CONCAT operator in front of the unconsumed input.
void insertConcatenation() {
    unput('|');
    unput('|');
}

// ---- actions ---------------------------------------------------------------------------------

struct Rule;
using Action = int (*)(const Rule &rule);

struct Rule {
    int order;
    Nfa nfa;
    Action action;
    int16_t token = 0;
};

int skip(const Rule &) { return SKIPPED; }
int yield(const Rule &rule) { return rule.token; }

// A name directly before "(": a function call.
int functionName(const Rule &) {
    giveBack(1);
    nameValue();
    return FUNCTION;
}

int integerThenPeriod(const Rule &) {
    giveBack(1);
    integerValue();
    return INTEGER;
}

// A number with an exponent (1e10, 1.5E-3): a constant symbol, whose value is its text in
// upper case; it stands in the program as that text.
int exponentNumber(const Rule &) {
    scanner.yylval.string = keepText(scanner.buffer, scanner.yyleng, true);
    scanner.cFlag = 0;
    return STRING;
}

int integer(const Rule &) {
    integerValue();
    scanner.cFlag = 0;
    return INTEGER;
}

// A name, a period and a tail character: the stem of a compound variable, or, inside its tail,
// one name of the tail.
int compoundPart(const Rule &) {
    if (scanner.cFlag == 0) {
        giveBack(1);
        nameValue();
        scanner.cFlag = 1;
        return STEM;
    }
    giveBack(2);
    nameValue();
    return SIMPLE;
}

int stem(const Rule &) {
    nameValue();
    return STEM;
}

// A name abutting a string: an explicit concatenation.
int nameThenString(const Rule &) {
    giveBack(1);
    nameValue();
    insertConcatenation();
    scanner.cFlag = 0;
    return SIMPLE;
}

int name(const Rule &) {
    nameValue();
    scanner.cFlag = 0;
    return SIMPLE;
}

int scannerError(const Rule &) {
    char text[2] = {scanner.buffer[0], '\0'};
    std::fflush(stdout);
    std::fprintf(stderr, "Scanner error: %s\n", text);
    return SKIPPED;
}

Rule pattern(int order, const char *text, Action action, int16_t token = 0) {
    return {order, compilePattern(text), action, token};
}
Rule literal(int order, const char *text, int16_t token) { return {order, compileLiteral(text), yield, token}; }

// The rules in the order that breaks ties between equally long matches. Quoted strings (11 to
// 20) and comments (21) have no rule here: a token that starts with a quote or "/*" is read by
// quotedString or skipComment, which no buffer limits.
const std::vector<Rule> rules = {
    pattern(1, R"([ \t\f]+)", skip),
    pattern(2, R"(,[ \t\f]*\n)", skip),
    pattern(3, R"(\n([ \t\f]*\n)*\n)", yield, EOS),
    pattern(4, R"(;)", yield, EOS),
    pattern(5, R"(\n)", yield, EOS),
    literal(6, "linein(", LINEIN),
    literal(7, "lines(", LINES),
    literal(8, "length(", LENGTH),
    literal(9, "linein", LINEIN),
    pattern(10, R"({N}\()", functionName),
    literal(22, "nop", NOP),
    literal(23, "say", SAY),
    literal(24, "select", SELECT),
    literal(25, "when", WHEN),
    literal(26, "otherwise", OTHERWISE),
    literal(27, "if", IF),
    literal(28, "then", THEN),
    literal(29, "else", ELSE),
    literal(30, "do", DO),
    literal(31, "while", WHILE),
    literal(32, "until", UNTIL),
    literal(33, "to", TO),
    literal(34, "by", BY),
    literal(35, "for", FOR),
    literal(36, "forever", FOREVER),
    literal(37, "end", END),
    literal(38, "parse", PARSE),
    literal(39, "version", VERSION),
    literal(40, "var", VAR),
    literal(41, "arg", ARG),
    literal(42, "pull", PULL),
    literal(43, "value", VALUE),
    literal(44, "with", WITH),
    literal(45, "upper", UPPER),
    literal(46, "call", CALL),
    literal(47, "procedure", PROCEDURE),
    literal(48, "expose", EXPOSE),
    literal(49, "return", RETURN),
    literal(50, "exit", EXIT),
    literal(51, "rxfuncadd", RXFUNCADD),
    literal(52, "rxduncdrop", RXFUNCDROP),
    literal(52, "leave", LEAVE),
    literal(52, "iterate", ITERATE),
    literal(52, "numeric", NUMERIC),
    literal(52, "digits", DIGITS),
    pattern(53, R"({D}+[eE]{D}+)", exponentNumber),
    pattern(53, R"({D}+[eE][+\-]{D}+)", exponentNumber),
    pattern(53, R"({D}+\.{D}*[eE]{D}+)", exponentNumber),
    pattern(53, R"({D}+\.{D}*[eE][+\-]{D}+)", exponentNumber),
    pattern(53, R"({D}+\.)", integerThenPeriod),
    pattern(54, R"({D}+)", integer),
    pattern(55, R"({N}\.[A-Za-z0-9_?!@#$"])", compoundPart),
    pattern(56, R"({N}\.)", stem),
    pattern(57, R"({N}")", nameThenString),
    pattern(58, R"({N}')", nameThenString),
    pattern(59, R"({N})", name),
    literal(60, ":", COLON),
    literal(61, "=", EQ),
    literal(62, "(", LPAREN),
    literal(63, ")", RPAREN),
    literal(64, "**", MULTMULT),
    literal(65, "*", MULT),
    literal(66, "/", DIV),
    literal(67, "+", PLUS),
    literal(68, "-", MINUS),
    literal(69, "%", DIVINT),
    literal(70, "//", DIVREM),
    literal(71, "==", EQEQ),
    literal(72, "\\==", NEQEQ),
    literal(73, "\\=", NEQ),
    literal(74, ">", GT),
    literal(75, "<", LT),
    literal(76, ">>", GTGT),
    literal(77, "<<", LTLT),
    literal(78, "><", NEQ),
    literal(79, "<>", NEQ),
    literal(80, ">=", NLT),
    literal(81, "\\<", NLT),
    literal(82, ">>=", NLTLT),
    literal(83, "\\<<", NLTLT),
    literal(84, "<=", NGT),
    literal(85, "\\>", NGT),
    literal(86, "<<=", NGTGT),
    literal(87, "\\>>", NGTGT),
    literal(88, "&", AND),
    literal(89, "|", OR),
    literal(90, "||", CONCAT),
    literal(91, "&&", XOR),
    literal(92, "\\", NOT),
    literal(93, ".", DOT),
    literal(94, ",", COMMA),
    pattern(95, R"([^\n])", scannerError),
};

// ---- matching --------------------------------------------------------------------------------

// All rules' automata run as one deterministic automaton. Its states are sets of live states of
// every rule, each made the first time the input leads to it; a few hundred sets cover every
// program, so a character costs one table look-up instead of a step of every rule.
struct LiveState {
    int rule;
    int state;
    bool operator<(const LiveState &other) const {
        return rule != other.rule ? rule < other.rule : state < other.state;
    }
};

struct CombinedState {
    int acceptingRule = -1;  // the earliest rule whose match ends here, or -1
    bool canGrow = false;    // some rule can still take a character
    std::array<int, 128> next;  // the state after each character, or UNKNOWN until first taken
};

class CombinedAutomaton {
public:
    static constexpr int UNKNOWN = -1;

    CombinedAutomaton() {
        std::vector<LiveState> starts;
        for (size_t r = 0; r < rules.size(); ++r) starts.push_back({static_cast<int>(r), rules[r].nfa.start});
        start_ = stateOf(closure(starts));
    }

    int start() const { return start_; }
    const CombinedState &state(int id) const { return states_[id]; }

    int after(int id, int c) {
        if (states_[id].next[c] == UNKNOWN) {
            std::vector<LiveState> moved;
            for (LiveState live : sets_[id]) {
                const NfaState &s = rules[live.rule].nfa.states[live.state];
                if (s.kind == NfaState::CHAR && s.set.test(c)) moved.push_back({live.rule, s.out});
            }
            int target = stateOf(closure(moved));
            states_[id].next[c] = target;
        }
        return states_[id].next[c];
    }

private:
    std::vector<CombinedState> states_;
    std::vector<std::vector<LiveState>> sets_;  // by state: its live states, sorted
    std::map<std::vector<LiveState>, int> known_;
    int start_ = 0;

    // The states reached through any number of splits, splits themselves left out.
    static std::vector<LiveState> closure(std::vector<LiveState> pending) {
        std::set<LiveState> seen;
        std::vector<LiveState> result;
        while (!pending.empty()) {
            LiveState live = pending.back();
            pending.pop_back();
            if (!seen.insert(live).second) continue;
            const NfaState &s = rules[live.rule].nfa.states[live.state];
            if (s.kind == NfaState::SPLIT) {
                pending.push_back({live.rule, s.out});
                pending.push_back({live.rule, s.out2});
            } else {
                result.push_back(live);
            }
        }
        std::sort(result.begin(), result.end());
        return result;
    }

    int stateOf(std::vector<LiveState> set) {
        auto [place, added] = known_.emplace(set, static_cast<int>(states_.size()));
        if (!added) return place->second;
        CombinedState combined;
        combined.next.fill(UNKNOWN);
        for (LiveState live : set) {  // sorted by rule: the first accepting one is the earliest
            NfaState::Kind kind = rules[live.rule].nfa.states[live.state].kind;
            if (kind == NfaState::ACCEPT && combined.acceptingRule < 0) combined.acceptingRule = live.rule;
            combined.canGrow |= kind == NfaState::CHAR;
        }
        states_.push_back(combined);
        sets_.push_back(std::move(set));
        return place->second;
    }
};

struct Match {
    int length = 0;
    int rule = -1;
};

// The longest match at the front of the unconsumed input; rule -1 when no rule matches. A
// character is read only while some rule can still grow its match.
Match longestMatch() {
    static CombinedAutomaton automaton;
    Match best;
    int state = automaton.start();
    for (int position = 0;; ++position) {
        const CombinedState &current = automaton.state(state);
        if (current.acceptingRule >= 0 && position > 0) best = {position, current.acceptingRule};
        if (!current.canGrow) break;
        int c = characterAt(position);
        if (c < 0 || c >= 128) break;
        state = automaton.after(state, c);
    }
    return best;
}

void keepTokenText() { scanner.tokenText.assign(scanner.buffer, scanner.yyleng); }

bool startsComment() { return characterAt(0) == '/' && characterAt(1) == '*'; }

bool isNameCharacter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '?' ||
           c == '!' || c == '@' || c == '#' || c == '$';
}

// A comment: skipped to its matching "*/", nested comments included, across any number of lines.
// It leaves the line end after it, which ends the clause like after any other text.
void skipComment() {
    SourcePosition start, at;
    takeCharacter(&start);
    takeCharacter(&at);
    int depth = 1, previous = 0, lineEnds = 0;
    while (depth > 0) {
        int c = takeCharacter(&at);
        if (c < 0) {
            std::string message = "unterminated comment that starts on line " + std::to_string(start.line);
            syntaxErrorAt(endOfInput(), message);
        }
        lineEnds += c == '\n';
        if (previous == '/' && c == '*') {
            ++depth;
            c = 0;  // the star opens this comment and closes no other
        } else if (previous == '*' && c == '/') {
            --depth;
            c = 0;
        }
        previous = c;
    }
    scanner.lineEndsInMatch = lineEnds;
}

// A string may run over line ends, so a quote left out early shows only at the last quote of the
// source: the report then names the first string that ran over a line end as well.
[[noreturn]] void unterminatedString(SourcePosition start) {
    std::string message = "unterminated string that starts here";
    if (scanner.firstLongString != 0)
        message += "; the string that starts on line " + std::to_string(scanner.firstLongString) +
                   " runs over a line end: is its closing quote missing?";
    syntaxErrorAt(start, message);
}

// A quoted string: its text up to the next quote of the same kind, of any length, line ends
// included. What follows decides the token: "(" makes it a function name (with its quotes);
// a double-quoted string or a name character is joined to it by an inserted "||", a period is
// scanned again on its own.
int quotedString() {
    SourcePosition start, at;
    int quote = takeCharacter(&start);
    scanner.quoted.clear();
    int lineEnds = 0;
    for (int c; (c = takeCharacter(&at)) != quote;) {
        if (c < 0) unterminatedString(start);
        lineEnds += c == '\n';
        scanner.quoted += static_cast<char>(c);
    }
    scanner.lineEndsInMatch = lineEnds;
    if (lineEnds > 0 && scanner.firstLongString == 0) scanner.firstLongString = start.line;
    scanner.tokenPosition = start;
    scanner.tokenText.assign(1, static_cast<char>(quote));
    scanner.tokenText.append(scanner.quoted);
    scanner.tokenText.push_back(static_cast<char>(quote));
    int next = characterAt(0);
    if (next == '(') {
        scanner.yylval.string = keepText(scanner.tokenText.data(), static_cast<int>(scanner.tokenText.size()), true);
        return FUNCTION;
    }
    scanner.yylval.string = keepText(scanner.quoted.data(), static_cast<int>(scanner.quoted.size()), false);
    if (next == '"' || isNameCharacter(next)) insertConcatenation();
    else if (next != '.') scanner.cFlag = 0;
    return STRING;
}

// Between tokens a form feed separates as a blank does (a page break in the source); inside
// values it is no blank.
bool isBlank(int c) { return isRexxBlank(static_cast<char>(c)) || c == '\f'; }

// After a comma: the blanks and comments that follow it, and the line end after them if there
// is one, which makes the comma a continuation. Returns whether it does.
bool continuesAfterComma() {
    int lineEnds = 0;
    for (;;) {
        startMatch();
        if (isBlank(characterAt(0))) {
            scanner.yyleng = 1;
        } else if (startsComment()) {
            skipComment();
            lineEnds += scanner.lineEndsInMatch;
            scanner.lineEndsInMatch = 0;
        } else {
            break;
        }
    }
    bool continues = characterAt(0) == '\n';
    if (continues) scanner.yyleng = 1;
    scanner.lineEndsInMatch = lineEnds + (continues ? 1 : 0);
    return continues;
}

// The next token of the source, null clauses included; 0 at the end of the input.
int nextToken() {
    for (;;) {
        startMatch();
        if (characterAt(0) < 0 && yywrap()) {
            scanner.tokenText.clear();
            scanner.tokenPosition = endOfInput();
            return 0;
        }
        if (startsComment()) {
            skipComment();
            continue;
        }
        if (characterAt(0) == '"' || characterAt(0) == '\'') return quotedString();
        Match match = longestMatch();
        if (match.rule < 0) {
            // A byte from 128 to 255 starts no token: copied through and skipped.
            std::fputc(scanner.buffer[0], scanner.yyout ? scanner.yyout : stdout);
            scanner.yyleng = 1;
            continue;
        }
        scanner.yyleng = match.length;
        scanner.tokenPosition = scanner.positions[0];
        // A comma with comments between it and the line end continues the clause all the same.
        if (rules[match.rule].token == COMMA) {
            keepTokenText();
            if (continuesAfterComma()) continue;
            return COMMA;
        }
        int token = rules[match.rule].action(rules[match.rule]);
        scanner.lineEndsInMatch = lineEndsInToken();
        if (token != SKIPPED) {
            keepTokenText();
            return token;
        }
    }
}

}  // namespace

int yygetc() {
    int c = getc_unlocked(scanner.yyin);  // one thread reads the source
    if (c == EOF) return -1;
    if (c == '\n') ++sourceLineNumber;
    return c;
}

void unput(int c) {
    if (scanner.filled >= BUFFER_SIZE) bufferOverflow("Push-back buffer overflow");
    char *front = scanner.buffer + scanner.yyleng;
    SourcePosition *place = scanner.positions + scanner.yyleng;
    // An inserted character stands where the character after it stands.
    SourcePosition where = scanner.filled > scanner.yyleng ? *place : scanner.reader;
    std::memmove(front + 1, front, scanner.filled - scanner.yyleng);
    std::memmove(place + 1, place, (scanner.filled - scanner.yyleng) * sizeof(SourcePosition));
    *front = static_cast<char>(c);
    *place = where;
    ++scanner.filled;
}

// Null clauses vanish here: a clause end right after another, or before the first clause. A
// last clause without a line end after it gets one at the end of the input.
int yylex() {
    for (;;) {
        int token = nextToken();
        bool afterClauseEnd = scanner.lastToken == EOS || scanner.lastToken == SCANNER_NO_TOKEN_YET;
        if (token == EOS && afterClauseEnd) continue;
        if (token == 0 && !afterClauseEnd) token = EOS;
        scanner.lastToken = token;
        return token;
    }
}

const char *scannerTokenText() { return scanner.tokenText.c_str(); }

SourcePosition scannerTokenPosition() { return scanner.tokenPosition; }

void resetScanner() {
    FILE *input = scanner.yyin;
    FILE *output = scanner.yyout;
    scanner = ScannerState{};
    scanner.yyin = input;
    scanner.yyout = output;
    forgetSourceLines();
    sourceLineNumber = 0;
}

int yywrap() { return 1; }
