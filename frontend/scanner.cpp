// Scanner: turns REXX source into the token stream the parser reads.
//
// Every call of yylex runs all rules of the table below against the unconsumed input and takes
// the longest text that some rule matches; of the rules matching that text the earliest wins.
// Each rule is a small pattern compiled to a nondeterministic automaton; the automata run side by
// side as one deterministic automaton, one character at a time, and a character is read from the
// source only while some rule can still grow its match. The source is read into one buffer of
// 100 characters that holds the current token's text and everything read ahead, given back or
// inserted after it. Comments, quoted strings and runs of blanks have no length limit: they are
// read past the buffer, one character at a time. Symbols that start with a digit or a period
// (numbers and other constant symbols) and the tails of compound variables are scanned by hand,
// as REXX classifies them.
//
// A clause end directly after another, or before the first clause, is a null clause and yields
// no token; a last clause without a line end after it gets its clause end from the end of input.
#include "frontend/scanner.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "frontend/grammar.h"
#include "frontend/literals.h"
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

// The next byte of the source, the ones read ahead first. A carriage return before a line end
// is dropped, so that CRLF line ends are line ends.
int sourceByte() {
    int c;
    if (!scanner.pending.empty()) {
        c = static_cast<unsigned char>(scanner.pending.front());
        scanner.pending.erase(0, 1);
    } else {
        c = yygetc();
    }
    if (c != '\r') return c;
    if (!scanner.pending.empty()) {
        if (scanner.pending.front() != '\n') return c;
        scanner.pending.erase(0, 1);
        return '\n';
    }
    int next = yygetc();
    if (next == '\n') return next;
    if (next >= 0) std::ungetc(next, scanner.yyin);  // read again from the source, as a located report does
    return c;
}

// Reads bytes ahead until count of them wait, or the source ends.
void readAhead(size_t count) {
    for (int c; scanner.pending.size() < count && (c = yygetc()) >= 0;) scanner.pending.push_back(static_cast<char>(c));
}

// A UTF-8 byte order mark at the start of the source is dropped, and so is a first line that
// starts with "#!" (the interpreter line of a script), all but its line end. Bytes are read
// ahead only as far as these need.
void startSource() {
    scanner.sourceStarted = true;
    readAhead(1);
    if (scanner.pending == "\xEF") {
        readAhead(3);
        if (scanner.pending == "\xEF\xBB\xBF") scanner.pending.clear();
        readAhead(1);
    }
    if (scanner.pending != "#") return;
    readAhead(2);
    if (scanner.pending != "#!") return;
    scanner.pending.clear();
    for (int c; (c = sourceByte()) >= 0;)
        if (c == '\n') {
            scanner.pending.assign(1, '\n');
            return;
        }
}

// One character from the source, with its place; -1 at the end. Columns count characters: the
// continuation bytes of a UTF-8 character take no column of their own.
int readSourceCharacter(SourcePosition *where) {
    if (scanner.sourceEnded) return -1;
    if (!scanner.sourceStarted) startSource();
    int c = sourceByte();
    if (c < 0) {
        scanner.sourceEnded = true;
        return c;
    }
    *where = scanner.reader;
    keepSourceCharacter(c);
    if (c == '\n') scanner.reader = {scanner.reader.line + 1, 1};
    else if ((c & 0xC0) != 0x80) ++scanner.reader.column;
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

// ---- actions ---------------------------------------------------------------------------------

struct Rule;
using Action = int (*)(const Rule &rule);

struct Rule {
    int order;
    Nfa nfa;
    Action action;
    int16_t token = 0;
};


int yield(const Rule &rule) { return rule.token; }

// A name directly before "(": a function call.
int functionName(const Rule &) {
    giveBack(1);
    nameValue();
    return FUNCTION;
}

bool isSymbolCharacter(int c);

// A name and a period: the stem of a compound variable, whose tail (if any) is scanned next; or,
// with the rest of the symbol directly before "(", the name of a function (a.b(1)).
int stem(const Rule &) {
    int length = scanner.yyleng;
    while (isSymbolCharacter(characterAt(length))) ++length;
    if (characterAt(length) == '(') {
        scanner.yyleng = length;
        nameValue();
        return FUNCTION;
    }
    nameValue();
    scanner.tailMayFollow = true;
    return STEM;
}

int name(const Rule &) {
    nameValue();
    return SIMPLE;
}

Rule pattern(int order, const char *text, Action action, int16_t token = 0) {
    return {order, compilePattern(text), action, token};
}
Rule literal(int order, const char *text, int16_t token) { return {order, compileLiteral(text), yield, token}; }

// The rules in the order that breaks ties between equally long matches. Blanks, quoted strings,
// comments, symbols that start with a digit or a period, and tails have no rule here: nextToken
// reads them by hand, and no buffer limits blanks, strings and comments. Keywords have no rule
// either: every symbol is a name here, and the keyword layer (keywords.cpp) tells where one is a
// keyword.
const std::vector<Rule> rules = {
    pattern(4, R"(;)", yield, EOS),
    pattern(5, R"(\n)", yield, EOS),
    pattern(10, R"({N}\()", functionName),
    pattern(56, R"({N}\.)", stem),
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
    literal(94, ",", COMMA),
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

bool isSymbolCharacter(int c) { return isNameCharacter(c) || c == '.'; }

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The bytes that the digits of a hexadecimal string (bits 4) or a binary string (bits 1) stand
// for, with blanks between groups of digits: every group but the first holds whole bytes (for a
// binary string, whole groups of four), and the first is filled with zeros on the left. Returns
// what is wrong with the string, or "" when nothing is.
std::string packedBytes(const std::string &written, int bits, std::string &bytes) {
    std::string kind = bits == 4 ? "invalid hexadecimal string: " : "invalid binary string: ";
    std::string misplacedBlank =
        kind + "blanks may stand only between groups of " + (bits == 4 ? "two digits" : "four digits");
    if (!written.empty() && (written.front() == ' ' || written.back() == ' ')) return misplacedBlank;
    std::string digits;
    size_t groupLength = 0, perGroup = bits == 4 ? 2 : 4;
    bool firstGroup = true;
    for (size_t i = 0; i <= written.size(); ++i) {
        char c = i < written.size() ? written[i] : ' ';
        if (c == ' ') {
            if (groupLength == 0) continue;  // a run of blanks
            if (!firstGroup && groupLength % perGroup != 0) return misplacedBlank;
            firstGroup = false;
            groupLength = 0;
            continue;
        }
        bool valid = bits == 4 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c == '0' || c == '1';
        if (!valid)
            return kind + "only " + (bits == 4 ? "0-9, a-f, A-F" : "0, 1") + " and blanks may stand in it, not " +
                   inBackticks(std::string(1, c));
        digits += c;
        ++groupLength;
    }
    bytes = bytesOfDigits(digits, bits);
    return "";
}

// A quoted string: its text up to the next quote of the same kind that is not doubled, of any
// length, line ends included; a doubled quote stands for one. What follows decides the token:
// "(" makes it a function name (with its quotes); an X or B that no symbol character follows
// makes it a hexadecimal or binary string, the text of the bytes its digits stand for.
int quotedString() {
    SourcePosition start, at;
    int quote = takeCharacter(&start);
    scanner.quoted.clear();
    scanner.tokenText.assign(1, static_cast<char>(quote));
    int lineEnds = 0;
    for (int c;;) {
        c = takeCharacter(&at);
        if (c < 0) unterminatedString(start);
        if (c == quote && characterAt(0) != quote) break;
        if (c == quote) scanner.tokenText.push_back(static_cast<char>(takeCharacter(&at)));
        lineEnds += c == '\n';
        scanner.quoted += static_cast<char>(c);
        scanner.tokenText.push_back(static_cast<char>(c));
    }
    scanner.lineEndsInMatch = lineEnds;
    if (lineEnds > 0 && scanner.firstLongString == 0) scanner.firstLongString = start.line;
    scanner.tokenPosition = start;
    scanner.tokenText.push_back(static_cast<char>(quote));
    int next = characterAt(0);
    int radix = next == 'x' || next == 'X' ? 4 : next == 'b' || next == 'B' ? 1 : 0;
    if (radix != 0 && !isSymbolCharacter(characterAt(1))) {
        scanner.tokenText.push_back(static_cast<char>(takeCharacter(&at)));
        std::string bytes;
        std::string problem = packedBytes(scanner.quoted, radix, bytes);
        // The texts of the tree end at a NUL byte: the grammar builds a string that holds one
        // when the program runs (bytesHoldingNul), which a function's name cannot be.
        next = characterAt(0);
        if (problem.empty() && next == '(' && bytes.find('\0') != std::string::npos)
            problem = "a function's name cannot hold the byte '00'x";
        if (!problem.empty()) syntaxErrorAt(start, problem);
        scanner.quoted = bytes;
    }
    if (next == '(') {
        std::string name = std::string(1, static_cast<char>(quote)) + scanner.quoted + static_cast<char>(quote);
        scanner.yylval.string = keepText(name.data(), static_cast<int>(name.size()), true);
        return FUNCTION;
    }
    scanner.yylval.string = keepText(scanner.quoted.data(), static_cast<int>(scanner.quoted.size()), false);
    return STRING;
}

// Whether the text is the mantissa of a number followed by its exponent's E: digits with at
// most one period among them.
bool isMantissaThenE(const char *text, int length) {
    if (length < 2 || (text[length - 1] != 'e' && text[length - 1] != 'E')) return false;
    int digits = 0, periods = 0;
    for (int i = 0; i + 1 < length; ++i) {
        if (isDigit(text[i])) ++digits;
        else if (text[i] == '.') ++periods;
        else return false;
    }
    return digits > 0 && periods <= 1;
}

// Whether the symbol is a number: digits with at most one period among them, and an optional
// exponent (E, a sign or none, digits).
bool isNumber(const std::string &text) {
    size_t at = 0, digits = 0, periods = 0;
    for (; at < text.size() && (isDigit(text[at]) || text[at] == '.'); ++at) text[at] == '.' ? ++periods : ++digits;
    if (digits == 0 || periods > 1) return false;
    if (at == text.size()) return true;
    if (text[at] != 'e' && text[at] != 'E') return false;
    if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at == text.size()) return false;
    for (; at < text.size(); ++at)
        if (!isDigit(text[at])) return false;
    return true;
}

// The symbol at the front of the input: its symbol characters and, after the E of a number's
// exponent, a sign (1e+6, 2.5E-1). Sets yyleng.
void symbolLength() {
    int length = 0;
    while (isSymbolCharacter(characterAt(length))) {
        ++length;
        int c = characterAt(length);
        if ((c == '+' || c == '-') && isDigit(characterAt(length + 1)) && isMantissaThenE(scanner.buffer, length))
            ++length;
    }
    scanner.yyleng = length;
}

bool isBlank(int c);

// Whether the symbol at the front of the buffer starts its clause and "=" follows it (after
// blanks that the buffer holds): the clause would assign to it.
bool startsAssignment() {
    if (scanner.lastToken != EOS && scanner.lastToken != SCANNER_NO_TOKEN_YET) return false;
    int at = scanner.yyleng;
    while (at + 1 < BUFFER_SIZE && isBlank(characterAt(at))) ++at;
    return characterAt(at) == '=';
}

// A symbol that starts with a digit or a period: a constant symbol. Whole numbers are INTEGER
// tokens and numbers with a fraction (1.5) FLOATING ones, as written; every other number (.5,
// 5., 1e3) and every other constant symbol (1.2.3, 43b0421, .abc) is a STRING of its text in
// upper case. A period alone is the DOT of templates (and the text "." in an expression). Before
// ":" the symbol is the name of a label, and a symbol that starts with a period names a function
// before "(".
int constantSymbol() {
    scanner.tokenPosition = scanner.positions[0];
    symbolLength();
    std::string text(scanner.buffer, scanner.yyleng);
    int next = characterAt(scanner.yyleng);
    if (startsAssignment())
        syntaxErrorAt(scanner.tokenPosition, inBackticks(text) +
                                                 " is a constant symbol and cannot be assigned: a variable's name starts "
                                                 "with neither a digit nor a period");
    if (text == ".") return DOT;
    if (next == ':' || (next == '(' && text[0] == '.')) {
        nameValue();
        return next == ':' ? SIMPLE : FUNCTION;
    }
    if (std::all_of(text.begin(), text.end(), isDigit)) {
        integerValue();
        return INTEGER;
    }
    nameValue();
    bool fraction = isNumber(text) && text.find_first_of("eE") == std::string::npos && text.front() != '.' &&
                    text.back() != '.';
    return fraction ? FLOATING : STRING;
}

// The tail of a compound variable, right after its stem: every symbol character up to the
// first other one, in upper case. The grammar takes it apart at its periods.
int tail() {
    scanner.tokenPosition = scanner.positions[0];
    int length = 0;
    while (isSymbolCharacter(characterAt(length))) ++length;
    scanner.yyleng = length;
    nameValue();
    return CLIST;
}

// A byte that starts no token ends the compilation. The report shows the character it starts
// when that is a printable one (a UTF-8 character is shown whole) and its bytes in hexadecimal.
[[noreturn]] void invalidCharacter() {
    std::string character(1, scanner.buffer[0]);
    unsigned char lead = static_cast<unsigned char>(character[0]);
    for (int i = 1; lead >= 0xC0 && i < 4 && (characterAt(i) & 0xC0) == 0x80; ++i)
        character += static_cast<char>(characterAt(i));
    std::string hex;
    for (char c : character) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        hex += digits;
    }
    bool printable = (lead > ' ' && lead < 127) || character.size() > 1;
    std::string shown = printable ? inBackticks(character) + " " : "";
    syntaxErrorAt(scanner.positions[0], "invalid character in the program: " + shown + "('" + hex + "'x)");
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

// At the start of a clause, a symbol followed by ":" is a label, whatever its characters: periods
// and a first digit or period are allowed there (dot.:, 2circ:, .sq:). Its name is the symbol in
// upper case. Looks no further than the buffer holds.
bool labelAhead() {
    bool clauseStart = scanner.lastToken == EOS || scanner.lastToken == SCANNER_NO_TOKEN_YET || scanner.lastToken == COLON;
    if (!clauseStart || !isSymbolCharacter(characterAt(0))) return false;
    int length = 1;
    while (length < BUFFER_SIZE - 1 && isSymbolCharacter(characterAt(length))) ++length;
    int colon = length;
    while (colon < BUFFER_SIZE - 1 && isBlank(characterAt(colon))) ++colon;
    if (colon >= BUFFER_SIZE - 1 || characterAt(colon) != ':') return false;
    scanner.yyleng = length;
    return true;
}

// Skips the blanks at the front of the input, one at a time, and a comment from "--" to the end
// of its line. Returns whether there were blanks.
bool skippedBlanks() {
    SourcePosition at;
    bool blanks = false;
    for (; isBlank(characterAt(0)); blanks = true) takeCharacter(&at);
    if (characterAt(0) == '-' && characterAt(1) == '-')
        while (characterAt(0) >= 0 && characterAt(0) != '\n') takeCharacter(&at);
    return blanks;
}

// A token that the rules' automaton does not read: a string, a tail, a constant symbol; 0 for
// none.
int tokenReadByHand() {
    bool afterStem = scanner.tailMayFollow;
    scanner.tailMayFollow = false;
    int c = characterAt(0);
    if (c == '"' || c == '\'') return quotedString();
    int token = afterStem && isSymbolCharacter(c) ? tail() : isDigit(c) || c == '.' ? constantSymbol() : 0;
    if (token != 0) keepTokenText();
    return token;
}

// The next token of the source, null clauses included; 0 at the end of the input.
int nextToken() {
    scanner.blankBefore = false;
    for (;;) {
        startMatch();
        if (skippedBlanks()) {
            scanner.blankBefore = true;
            scanner.tailMayFollow = false;
            continue;
        }
        if (characterAt(0) < 0 && yywrap()) {
            scanner.tokenText.clear();
            scanner.tokenPosition = endOfInput();
            return 0;
        }
        if (startsComment()) {
            skipComment();
            scanner.tailMayFollow = false;
            continue;
        }
        if (labelAhead()) {
            scanner.tokenPosition = scanner.positions[0];
            scanner.tailMayFollow = false;
            keepTokenText();
            nameValue();
            return SIMPLE;
        }
        if (int token = tokenReadByHand()) return token;
        Match match = longestMatch();
        if (match.rule < 0) invalidCharacter();
        scanner.yyleng = match.length;
        scanner.tokenPosition = scanner.positions[0];
        // A comma with comments between it and the line end continues the clause all the same.
        if (rules[match.rule].token == COMMA) {
            keepTokenText();
            if (continuesAfterComma()) {
                scanner.blankBefore = true;
                continue;
            }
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
int scanToken() {
    for (;;) {
        int token = nextToken();
        bool afterClauseEnd = scanner.lastToken == EOS || scanner.lastToken == SCANNER_NO_TOKEN_YET;
        if (token == EOS && afterClauseEnd) continue;
        if (token == 0 && !afterClauseEnd) token = EOS;
        scanner.lastToken = token;
        return token;
    }
}

const char *scannedTokenText() { return scanner.tokenText.c_str(); }

SourcePosition scannedTokenPosition() { return scanner.tokenPosition; }

bool scannedBlankBefore() { return scanner.blankBefore; }

void resetScanner() {
    FILE *input = scanner.yyin;
    scanner = ScannerState{};
    scanner.yyin = input;
    resetKeywords();
    forgetSourceLines();
    sourceLineNumber = 0;
}

int yywrap() { return 1; }
