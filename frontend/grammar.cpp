// Grammar: the productions of REXX with the tree each one builds, its precedences and its
// conflict resolutions. Production 0 of the parse tables, "$accept : program $end", is implied.
#include "frontend/grammar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "frontend/literals.h"
#include "frontend/tree_print.h"

const char *const versionString = "QUILLFEN 2.0 18 May 1992";

namespace {

using V = const ParserStackEntry *;

nnode *node(int16_t op, nnode *left = nullptr, nnode *right = nullptr, nnode *third = nullptr) {
    return triple(op, left, right, third);
}

// A leaf holding a token's value.
nnode *tokenLeaf(int16_t op, const ParserStackEntry &token) { return leaf(op, new YYSTYPE(token.value)); }

nnode *textLeaf(const char *text) {
    YYSTYPE *cell = new YYSTYPE;
    cell->string = newLeafText(text, static_cast<unsigned>(std::strlen(text)));
    return leaf(STRING, cell);
}

// program : statementlist, followed by the EXIT at the end of the program's text.
nnode *endProgram(nnode *statements) {
    parseTree.programEnd = node(EXIT);
    parseTree.progNode = node(SLIST, statements, parseTree.programEnd);
    return nullptr;
}

// A stem alone, or a compound variable when a tail follows.
nnode *variable(const ParserStackEntry &stem, nnode *tail) {
    nnode *stemLeaf = tokenLeaf(STEM, stem);
    return tail == nullptr ? stemLeaf : node(COMPOUND, stemLeaf, tail);
}

// Digits that are the decimal form of a 16-bit integer: no leading zero, at most 32767.
bool isIntegerForm(const std::string &digits) {
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) return false;
    return digits.size() < 5 || (digits.size() == 5 && digits <= "32767");
}

// A whole number in an expression, a compound tail or a template: an INTEGER leaf when its
// digits are those of a 16-bit integer, else a STRING leaf with the digits as written, so that a
// long number keeps its exact value and 007 stays 007 (v.01 is not v.1).
nnode *number(const std::string &digits) {
    if (!isIntegerForm(digits)) return textLeaf(digits.c_str());
    YYSTYPE *cell = new YYSTYPE;
    cell->number = static_cast<int16_t>(std::stoi(digits));
    return leaf(INTEGER, cell);
}

nnode *number(const ParserStackEntry &token) { return number(token.text); }

// One part of a compound's tail: a name, a whole number, or a constant text (1B, or the empty
// part between two periods in a..b).
nnode *tailPart(const std::string &part) {
    if (!part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return number(part);
    if (part.empty() || (part[0] >= '0' && part[0] <= '9')) return textLeaf(part.c_str());
    YYSTYPE *cell = new YYSTYPE;
    cell->string = newLeafText(part.data(), static_cast<unsigned>(part.size()));
    return leaf(SIMPLE, cell);
}

// compound : CLIST. The tail as the scanner read it after the stem, taken apart at its periods:
// one part alone, or a CLIST chain of the parts that grows to the left.
nnode *tailParts(V v) {
    std::string tail = v[0].value.string;
    nnode *parts = nullptr;
    for (size_t start = 0;;) {
        size_t end = tail.find('.', start);
        nnode *part = tailPart(tail.substr(start, end == std::string::npos ? std::string::npos : end - start));
        parts = parts == nullptr ? part : node(CLIST, parts, part);
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A number with a fraction (1.5): the decimal number with every digit of the fraction. The leaf
// keeps the text as written in its `right` slot, so that the number prints as the source wrote it.
nnode *decimal(const std::string &written) {
    YYSTYPE *cell = new YYSTYPE;
    cell->floating = std::strtold(written.c_str(), nullptr);
    nnode *literal = leaf(FLOATING, cell);
    literal->right.string = newLeafText(written.c_str(), static_cast<unsigned>(written.size()));
    return literal;
}

nnode *zeroLeaf() {
    YYSTYPE *cell = new YYSTYPE;
    cell->number = 0;
    return leaf(INTEGER, cell);
}

// lines(...), linein(...) and length(...) with one argument keep their own node, and so do
// lines() and linein() with none (standard input); any other argument list calls the built-in
// function of that name.
nnode *ownFunction(int16_t op, const char *name, nnode *arguments) {
    bool single = arguments != nullptr && arguments->op != PARAM;
    if (single || (op != LENGTH && arguments == nullptr)) return node(op, arguments);
    return node(FUNCTION, textLeaf(name), arguments);
}

// A string term. A hexadecimal or binary string whose bytes hold '00'x, at which the tree's texts
// end, becomes the call 'X2C'('its hexadecimal digits') of the built-in, which makes the bytes
// when the program runs; the quoted name calls the built-in whatever labels the program has.
nnode *stringTerm(const ParserStackEntry &token) {
    std::string bytes = bytesHoldingNul(token.text);
    if (bytes.empty()) return tokenLeaf(STRING, token);
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += hexDigits[c >> 4];
        hex += hexDigits[c & 15];
    }
    return node(FUNCTION, textLeaf("'X2C'"), textLeaf(hex.c_str()));
}

// A string where only a literal may stand: a PARSE pattern or a called name.
nnode *literalString(const ParserStackEntry &token, const char *what) {
    if (!bytesHoldingNul(token.text).empty()) syntaxErrorAt(token.where, std::string(what) + " cannot hold the byte '00'x");
    return tokenLeaf(STRING, token);
}

// A copy of a variable's leaf or compound, tail included.
nnode *copiedVariable(const nnode *variable) {
    if (variable == nullptr) return nullptr;
    if (variable->op == COMPOUND || variable->op == CLIST)
        return node(variable->op, copiedVariable(variable->left.np), copiedVariable(variable->right.np));
    YYSTYPE *cell = new YYSTYPE(variable->left);
    return leaf(variable->op, cell);
}

// PARSE UPPER VAR v v: the variable's value in upper case, assigned back to it.
nnode *upperCased(nnode *variable) {
    return node(PARSE, node(UPPER), variable, node(TARGET, copiedVariable(variable)));
}

// A syntax error was found and reported: the run ends here.
nnode *stopAtSyntaxError(V) { endAtSyntaxError(); }

nnode *first(V v) { return v[0].value.np; }
nnode *nothing(V) { return nullptr; }

// The labels read so far, and the SIGNAL instructions that name a label: each must name one of
// the program's labels, which is known once the whole program is read.
struct SignalledLabels {
    std::set<std::string> labels;
    struct Signal {
        YYSTYPE *label;       // where the label's name goes
        std::string name;     // the name, or the string's text
        std::string clause;   // the clause as the source wrote it, for the report
        SourcePosition where;
    };
    std::vector<Signal> signals;
};
SignalledLabels signalled;

// A label, with its statement or PROCEDURE on the same line or a later one.
nnode *label(V v, nnode *labelled) {
    nnode *n = node(LABEL, nullptr, labelled);
    n->left.string = v[0].value.string;
    signalled.labels.insert(n->left.string);
    return n;
}

// SIGNAL sets SIGL to its line, then jumps: to the label its SIMPLE or STRING token names (left
// holds the label's name once the program is read), or with VALUE to the label its expression
// names at run time (right).
nnode *signalTo(V v, bool named) {
    nnode *jump = node(SIGNAL, nullptr, named ? nullptr : v[2].value.np);
    if (named) signalled.signals.push_back({&jump->left, v[1].value.string, "signal " + v[1].text, v[1].where});
    YYSTYPE *line = new YYSTYPE;
    line->number = static_cast<int16_t>(std::min(v[0].where.line, 32767));
    YYSTYPE *sigl = new YYSTYPE;
    sigl->string = newLeafText("SIGL", 4);
    return node(SLIST, node(ASSIGN, leaf(SIMPLE, sigl), leaf(INTEGER, line)), jump);
}

// SIGNAL ON and CALL ON (on) set up the trap of a condition, which the label of its name or the
// one after NAME (named) handles; SIGNAL OFF and CALL OFF take it down. The node keeps the
// condition in left, the label in right once the program is read, and 1 in third for CALL.
nnode *trap(V v, bool call, bool on, bool named) {
    static const std::set<std::string> signalConditions = {"ERROR",    "FAILURE", "HALT",      "NOVALUE",
                                                           "NOTREADY", "SYNTAX",  "LOSTDIGITS"};
    static const std::set<std::string> callConditions = {"ERROR", "FAILURE", "HALT", "NOTREADY"};
    std::string keywords = std::string(call ? "call " : "signal ") + (on ? "on" : "off");
    std::string condition = v[2].value.string;
    if ((call ? callConditions : signalConditions).count(condition) == 0)
        syntaxErrorAt(v[2].where, inBackticks(keywords) + " must be followed by one of " +
                                      (call ? "ERROR, FAILURE, HALT or NOTREADY"
                                            : "ERROR, FAILURE, HALT, NOVALUE, NOTREADY, SYNTAX or LOSTDIGITS") +
                                      "; found " + inBackticks(v[2].text));
    // The runtime never raises LOSTDIGITS.
    if (condition == "LOSTDIGITS")
        syntaxErrorAt(v[2].where, inBackticks(keywords + " " + v[2].text) + " is not supported");
    nnode *setting = node(on ? ON : OFF);
    setting->left.string = v[2].value.string;
    setting->third.number = call ? 1 : 0;
    const ParserStackEntry &label = named ? v[4] : v[2];
    std::string clause = keywords + " " + v[2].text + (named ? " " + v[3].text + " " + v[4].text : "");
    if (on) signalled.signals.push_back({&setting->right, label.value.string, clause, label.where});
    return setting;
}

// Gives every SIGNAL to a named label the label it reaches: the name as written or, as REXX
// finds it, in upper case. A name that is no label of the program is an error.
void resolveSignals() {
    for (const SignalledLabels::Signal &signal : signalled.signals) {
        std::string upper = signal.name;
        for (char &c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const std::string &found = signalled.labels.count(signal.name) ? signal.name : upper;
        if (signalled.labels.count(found) == 0)
            syntaxErrorAt(signal.where, "label " + inBackticks(signal.name) + " not found: " + inBackticks(signal.clause) +
                                            " names no label of the program");
        signal.label->string = newLeafText(found.c_str(), static_cast<unsigned>(found.size()));
    }
    signalled = SignalledLabels{};
}

// The DO groups whose header has been read and whose END has not: LEAVE, ITERATE and a named END
// are checked against them as the parser reduces them.
struct OpenGroup {
    SourcePosition where;         // of the DO
    std::string controlVariable;  // upper case; empty for a DO without one
    std::string written;          // the control variable as the source wrote it
    bool repeats;                 // a loop, not a plain group
    nnode *loop;                  // the DO node, which receives the body
};
std::vector<OpenGroup> openGroups;

// The END clause of a SELECT without OTHERWISE as written, from END to the end of the clause and
// without the blanks before that, in a STRING leaf on END's line: where no WHEN matches, REXX
// reports that clause, indented by three blanks for each repetitive loop around it.
nnode *selectEnd(const ParserStackEntry &end, const ParserStackEntry &clauseEnd) {
    std::string line = sourceLine(end.where.line);
    size_t from = std::min(line.size(), static_cast<size_t>(std::max(end.where.column - 1, 0)));
    size_t to = line.size();
    if (clauseEnd.where.line == end.where.line && clauseEnd.where.column > end.where.column)
        to = std::min(to, static_cast<size_t>(clauseEnd.where.column - 1));
    std::string clause = line.substr(from, to - from);
    while (!clause.empty() && (clause.back() == ' ' || clause.back() == '\t')) clause.pop_back();
    if (clause.empty()) clause = end.text;
    for (const OpenGroup &group : openGroups)
        if (group.repeats) clause.insert(0, "   ");
    nnode *text = textLeaf(clause.c_str());
    text->line = end.where.line;
    return text;
}

bool repeats(const nnode *loop) { return loop->left.np != nullptr || loop->right.np != nullptr; }

// BY 1, the step of a control variable whose DO writes no BY.
nnode *stepOfOne(nnode *controlVariable) {
    YYSTYPE *one = new YYSTYPE;
    one->number = 1;
    return node(BY, controlVariable, leaf(INTEGER, one));
}

// dohead : DO repetitor conditional EOS
nnode *doHeader(V v) {
    nnode *loop = node(DO, v[1].value.np, v[2].value.np);
    openGroups.push_back({v[0].where, "", "", repeats(loop), loop});
    return loop;
}

// dohead : DO SIMPLE EQ expression rcontrol conditional EOS: the assignment of the start value,
// then the loop. A control variable without TO, BY or FOR still steps by 1 (do k = 1 while k < 4).
// The start is taken as a number, as the value plus 0 (do k = '1e3' starts at 1000); a whole
// number written in digits and the result of arithmetic are that already.
nnode *controlledDoHeader(V v) {
    nnode *start = v[3].value.np;
    switch (start->op) {
        case INTEGER: case PLUS: case MINUS: case MULT: case DIV: case DIVINT: case DIVREM: case MULTMULT: case NEG: break;
        default: start = node(PLUS, zeroLeaf(), start);
    }
    nnode *assignment = node(ASSIGN, tokenLeaf(SIMPLE, v[1]), start);
    nnode *controlVariable = tokenLeaf(SIMPLE, v[1]);
    nnode *repetitor = CollapseToByFor(controlVariable, v[4].value.np);
    if (repetitor == nullptr) repetitor = node(TOBYFOR, nullptr, stepOfOne(controlVariable));
    nnode *loop = node(DO, repetitor, v[5].value.np);
    openGroups.push_back({v[0].where, v[1].value.string, v[1].text, repeats(loop), loop});
    return node(SLIST, assignment, loop);
}

// statement : dohead statementlist doend EOS, and without a statement list: an empty body.
nnode *doGroup(nnode *header, nnode *body) {
    openGroups.back().loop->third.np = body;
    openGroups.pop_back();
    return header;
}

// doend : END SIMPLE: the name must be the control variable of the DO it ends.
nnode *namedEnd(V v) {
    const OpenGroup &group = openGroups.back();
    std::string end = inBackticks("end " + v[1].text);
    std::string line = std::to_string(group.where.line);
    if (group.controlVariable.empty())
        syntaxErrorAt(v[1].where, end + " names a control variable, but the `do` on line " + line + " has none");
    if (group.controlVariable != v[1].value.string)
        syntaxErrorAt(v[1].where, end + " does not match the control variable " + inBackticks(group.written) +
                                      " of the `do` on line " + line);
    return nullptr;
}

// LEAVE and ITERATE act on the innermost loop, or on the loop whose control variable they name:
// one of the open groups must be it. The node keeps the name as a STRING leaf, which no pass
// takes for a use of the variable.
nnode *loopJump(V v, int16_t op, bool named) {
    const char *keyword = op == LEAVE ? "leave" : "iterate";
    for (auto group = openGroups.rbegin(); group != openGroups.rend(); ++group)
        if (group->repeats && (!named || group->controlVariable == v[1].value.string))
            return node(op, named ? tokenLeaf(STRING, v[1]) : nullptr);
    if (!named) syntaxErrorAt(v[0].where, inBackticks(keyword) + " is valid only inside a repetitive `do` loop");
    syntaxErrorAt(v[1].where, inBackticks(std::string(keyword) + " " + v[1].text) +
                                  ": no enclosing loop has the control variable " + inBackticks(v[1].text));
}

// NUMERIC: the node's left is the value (null for the default: 9 digits, scientific form, no
// fuzz), its right null for DIGITS, else a STRING leaf "FORM" or "FUZZ". Every value is checked
// where the statement runs, as REXX reports it there.
enum NumericSetting { NUMERIC_DIGITS, NUMERIC_FORM, NUMERIC_FUZZ };

nnode *numericSetting(NumericSetting setting, nnode *value) {
    if (setting == NUMERIC_DIGITS) return node(NUMERIC, value);
    nnode *name = nalloc();
    name->op = STRING;
    name->left.string = const_cast<char *>(setting == NUMERIC_FORM ? "FORM" : "FUZZ");
    return node(NUMERIC, value, name);
}

// NUMERIC FORM and NUMERIC FUZZ, named by a symbol: FORM takes SCIENTIFIC or ENGINEERING (a
// symbol, not a variable) or nothing; FUZZ an expression or nothing (0).
nnode *numericNamed(V v, nnode *value) {
    std::string keyword = v[1].text;
    for (char &c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keyword == "FUZZ") return numericSetting(NUMERIC_FUZZ, value);
    if (keyword != "FORM") syntaxErrorAt(v[1].where, inBackticks("numeric " + v[1].text) + " is not supported");
    if (value == nullptr) return numericSetting(NUMERIC_FORM, nullptr);
    bool named = value->op == SIMPLE && (std::strcmp(value->left.variable, "SCIENTIFIC") == 0 ||
                                         std::strcmp(value->left.variable, "ENGINEERING") == 0);
    if (!named) syntaxErrorAt(v[2].where, "`numeric form` must be followed by `scientific`, `engineering` or `value`");
    value->op = STRING; /* the symbol's name is the text (variable and string share the slot) */
    return numericSetting(NUMERIC_FORM, value);
}

// NUMERIC FORM VALUE expression: the form is the expression's value.
nnode *numericFormValue(V v) {
    std::string keyword = v[1].text;
    for (char &c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keyword != "FORM") syntaxErrorAt(v[2].where, inBackticks("value") + " follows only `numeric form`");
    return numericSetting(NUMERIC_FORM, v[3].value.np);
}

// Two template lists (either may be empty) with a COMMA item between them.
nnode *templatesJoined(nnode *before, nnode *after) {
    nnode *joined = before != nullptr ? node(TLIST, before, node(COMMA)) : node(COMMA);
    return after != nullptr ? node(TLIST, joined, after) : joined;
}

// expression CONCAT expression. (x y) || z is the same text as x (y || z): the CONCAT moves into
// the last element of a blank join on its left, so that blank joins stay at the top of the tree,
// where SAY writes their elements one by one.
nnode *concatenation(V v) {
    nnode *left = v[0].value.np, *right = v[2].value.np;
    if (left->op != ELIST) return node(CONCAT, left, right);
    nnode *list = left;
    while (list->right.np->op == ELIST) list = list->right.np;
    list->right.np = node(CONCAT, list->right.np, right);
    return left;
}

// One redirection of ADDRESS ... WITH: INPUT, OUTPUT or ERROR, for OUTPUT and ERROR optionally
// APPEND or REPLACE, then STEM and the stem. A PARAM node of the kind, a whole number (0 input,
// 1 output, 2 output appended, 3 error, 4 error appended), and the stem.
nnode *redirection(V v, bool withMode) {
    std::string stream = v[0].value.string, mode = withMode ? v[1].value.string : "REPLACE";
    const ParserStackEntry &stemWord = v[withMode ? 2 : 1], &stem = v[withMode ? 3 : 2];
    int kind = stream == "INPUT" ? 0 : stream == "OUTPUT" ? 1 : stream == "ERROR" ? 3 : -1;
    if (kind < 0) syntaxErrorAt(v[0].where, "expected `input`, `output` or `error`, not " + inBackticks(v[0].text));
    if (withMode && (kind == 0 || (mode != "APPEND" && mode != "REPLACE")))
        syntaxErrorAt(v[1].where, "expected `stem`" + std::string(kind == 0 ? "" : ", `append` or `replace`") + ", not " +
                                      inBackticks(v[1].text));
    if (std::string(stemWord.value.string) != "STEM")
        syntaxErrorAt(stemWord.where, "expected `stem`, not " + inBackticks(stemWord.text) +
                                          " (only stems can take a command's input and output)");
    if (v[withMode ? 4 : 3].value.np != nullptr)
        syntaxErrorAt(stem.where, "expected a stem after `stem`, not a compound variable");
    YYSTYPE *cell = new YYSTYPE;
    cell->number = static_cast<int16_t>(kind + (mode == "APPEND" ? 1 : 0));
    return node(PARAM, leaf(INTEGER, cell), tokenLeaf(STEM, stem));
}

// TRACE setting: a symbol or a string names the setting as written; the letters O (off) and N
// (normal) change nothing, every other setting asks for a trace that a compiled program does not
// write, which is said once here. The node keeps the setting as a STRING leaf.
nnode *traceSetting(V v) {
    nnode *setting = v[1].value.np;
    if (setting->op != SIMPLE && setting->op != STRING && setting->op != INTEGER)
        syntaxErrorAt(v[1].where, "expected a symbol or a string after `trace` (or `trace value`), not an expression");
    std::string text = setting->op == INTEGER ? std::to_string(setting->left.number) : setting->left.string;
    size_t first = text.find_first_not_of("?!");
    char letter = first == std::string::npos ? 'N' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[first])));
    bool whole = letter == '-' || letter == '+' || std::isdigit(static_cast<unsigned char>(letter));
    if (!whole && std::string("ACEFILNOR").find(letter) == std::string::npos)
        syntaxErrorAt(v[1].where, "the `trace` setting must start with one of the letters A C E F I L N O R; found " +
                                      inBackticks(text));
    if ((letter != 'O' && letter != 'N') || first != 0)
        reportAt(v[0].where, "warning: `trace %s` is accepted, but a compiled program writes no trace", text.c_str());
    releaseTree(setting);
    return node(TRACE, textLeaf(text.c_str()));
}

template <int16_t OP>
nnode *binary(V v) {
    return node(OP, v[0].value.np, v[2].value.np);
}

}  // namespace

// clang-format off
const GrammarRule grammarRules[] = {
    // Program and statement lists.
    {"program :",                                   nothing},
    {"program : statementlist",                     [](V v) {
                                                        resolveSignals();
                                                        return endProgram(v[0].value.np);
                                                    }},
    {"statementlist : statement",                   first},
    {"statementlist : statementlist statement",     [](V v) { return node(SLIST, v[0].value.np, v[1].value.np); }},
    {"statementlist : error",                       stopAtSyntaxError},
    {"statementlist : statementlist error",         stopAtSyntaxError},

    // Statements.
    {"statement : simplestatement EOS",             first},
    {"statement : SIMPLE COLON opteos statement",   [](V v) { return label(v, v[3].value.np); }},
    {"statement : SIMPLE COLON opteos PROCEDURE EOS",
                                                    [](V v) { return label(v, node(PROCEDURE)); }},
    {"statement : SIMPLE COLON opteos PROCEDURE EXPOSE exposelist EOS",
                                                    [](V v) { return label(v, node(PROCEDURE, v[5].value.np)); }},
    {"statement : IF expression opteos THEN opteos statement optelse",
                                                    [](V v) { return node(IF, v[1].value.np, v[5].value.np, v[6].value.np); }},
    {"statement : dohead statementlist doend EOS",  [](V v) { return doGroup(v[0].value.np, v[1].value.np); }},
    {"statement : dohead doend EOS",                [](V v) { return doGroup(v[0].value.np, nullptr); }},
    {"statement : SELECT EOS selectwhenlist END EOS",
                                                    [](V v) { return node(SELECT, v[2].value.np, nullptr, selectEnd(v[3], v[4])); }},
    {"statement : SELECT EOS selectwhenlist OTHERWISE opteos statementlist END EOS",
                                                    [](V v) { return node(SELECT, v[2].value.np, v[5].value.np); }},
    // An empty OTHERWISE: a NOP, so that the SELECT still has one.
    {"statement : SELECT EOS selectwhenlist OTHERWISE opteos END EOS",
                                                    [](V v) { return node(SELECT, v[2].value.np, node(NOP)); }},
    {"dohead : DO repetitor conditional EOS",       doHeader},
    {"dohead : DO SIMPLE EQ expression rcontrol conditional EOS",
                                                    controlledDoHeader},
    {"doend : END",                                 nothing},
    {"doend : END SIMPLE",                          namedEnd},
    {"selectwhenlist : selectwhen",                 first},
    {"selectwhenlist : selectwhenlist selectwhen",  [](V v) { return node(SLIST, v[0].value.np, v[1].value.np); }},
    {"selectwhen : WHEN expression opteos THEN opteos statement",
                                                    [](V v) { return node(WHEN, v[1].value.np, v[5].value.np); }},
    {"optelse :",                                   nothing},
    {"optelse : ELSE opteos statement",             [](V v) { return v[2].value.np; }},
    {"opteos :",                                    nothing},
    {"opteos : EOS",                                nothing},
    {"repetitor :",                                 nothing},
    {"repetitor : FOREVER",                         [](V) { return node(FOREVER); }},
    {"repetitor : expression",                      first},
    {"conditional :",                               nothing},
    {"conditional : WHILE expression",              [](V v) { return node(WHILE, v[1].value.np); }},
    {"conditional : UNTIL expression",              [](V v) { return node(UNTIL, v[1].value.np); }},
    {"rcontrol :",                                  nothing},
    {"rcontrol : rcontrol tobyfor",                 [](V v) { return node(TOBYFOR, v[0].value.np, v[1].value.np); }},
    {"tobyfor : TO expression",                     [](V v) { return node(TO, v[1].value.np); }},
    {"tobyfor : BY expression",                     [](V v) { return node(BY, v[1].value.np); }},
    {"tobyfor : FOR expression",                    [](V v) { return node(FOR, v[1].value.np); }},
    {"exposelist : exposedname",                    first},
    {"exposelist : exposelist exposedname",         [](V v) { return node(XLIST, v[0].value.np, v[1].value.np); }},
    {"exposedname : SIMPLE",                        [](V v) { return tokenLeaf(SIMPLE, v[0]); }},
    {"exposedname : STEM compound",                 [](V v) { return variable(v[0], v[1].value.np); }},
    // A variable in parentheses: it is exposed, and then every name its value holds.
    {"exposedname : LPAREN SIMPLE RPAREN",          [](V v) { return node(EXPOSE, tokenLeaf(SIMPLE, v[1])); }},

    // Simple statements.
    {"simplestatement : NOP",                       [](V) { return node(NOP); }},
    {"simplestatement : EXIT",                      [](V) { return node(EXIT); }},
    {"simplestatement : EXIT expressionlist",       [](V v) { return node(EXIT, v[1].value.np); }},
    {"simplestatement : SIMPLE EQ expressionlist",  [](V v) { return node(ASSIGN, tokenLeaf(SIMPLE, v[0]), v[2].value.np); }},
    {"simplestatement : STEM compound EQ expressionlist",
                                                    [](V v) { return node(ASSIGN, variable(v[0], v[1].value.np), v[3].value.np); }},
    // An assignment without an expression assigns the empty text.
    {"simplestatement : SIMPLE EQ",                 [](V v) { return node(ASSIGN, tokenLeaf(SIMPLE, v[0]), textLeaf("")); }},
    {"simplestatement : STEM compound EQ",          [](V v) { return node(ASSIGN, variable(v[0], v[1].value.np), textLeaf("")); }},
    {"simplestatement : CALL name arguments",       [](V v) { return node(CALL, v[1].value.np, v[2].value.np); }},
    {"simplestatement : RETURN expressionlist",     [](V v) { return node(RETURN, v[1].value.np); }},
    {"simplestatement : RETURN",                    [](V) { return node(RETURN); }},
    {"simplestatement : SAY expressionlist",        [](V v) { return node(SAY, v[1].value.np); }},
    {"simplestatement : SAY",                       [](V) { return node(SAY, textLeaf("")); }},
    {"simplestatement : LEAVE",                     [](V v) { return loopJump(v, LEAVE, false); }},
    {"simplestatement : LEAVE SIMPLE",              [](V v) { return loopJump(v, LEAVE, true); }},
    {"simplestatement : ITERATE",                   [](V v) { return loopJump(v, ITERATE, false); }},
    {"simplestatement : ITERATE SIMPLE",            [](V v) { return loopJump(v, ITERATE, true); }},
    {"simplestatement : NUMERIC DIGITS expression", [](V v) { return numericSetting(NUMERIC_DIGITS, v[2].value.np); }},
    {"simplestatement : NUMERIC DIGITS",            [](V) { return numericSetting(NUMERIC_DIGITS, nullptr); }},
    {"simplestatement : NUMERIC SIMPLE",            [](V v) { return numericNamed(v, nullptr); }},
    {"simplestatement : NUMERIC SIMPLE expression", [](V v) { return numericNamed(v, v[2].value.np); }},
    {"simplestatement : NUMERIC SIMPLE VALUE expression", numericFormValue},
    {"simplestatement : ARG templates",             [](V v) { return node(PARSE, node(UPPER), node(ARG), v[1].value.np); }},
    {"simplestatement : PULL templates",            [](V v) { return node(PARSE, node(UPPER), node(PULL), v[1].value.np); }},
    // PULL and PARSE PULL without a template read a line and drop it, as the template "." does.
    {"simplestatement : PULL",                      [](V) { return node(PARSE, node(UPPER), node(PULL), node(DOT)); }},
    {"simplestatement : PARSE optupper PULL",       [](V v) { return node(PARSE, v[1].value.np, node(PULL), node(DOT)); }},
    {"simplestatement : UPPER uppernames",          [](V v) { return v[1].value.np; }},
    {"simplestatement : PARSE optupper VAR SIMPLE templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, tokenLeaf(SIMPLE, v[3]), v[4].value.np); }},
    {"simplestatement : PARSE optupper VAR STEM compound templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, variable(v[3], v[4].value.np), v[5].value.np); }},
    {"simplestatement : PARSE optupper PULL templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, node(PULL), v[3].value.np); }},
    {"simplestatement : PARSE optupper LINEIN templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, node(LINEIN), v[3].value.np); }},
    {"simplestatement : PARSE optupper VALUE expressionlist WITH templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, v[3].value.np, v[5].value.np); }},
    {"simplestatement : PARSE optupper VERSION templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, textLeaf(versionString), v[3].value.np); }},
    {"simplestatement : PARSE optupper ARG templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, node(ARG), v[3].value.np); }},
    {"simplestatement : expressionlist",            [](V v) { return node(RUN, v[0].value.np); }},
    // UPPER a b.c upper-cases each variable as PARSE UPPER VAR a a does.
    {"uppernames : var",                            [](V v) { return upperCased(v[0].value.np); }},
    {"uppernames : uppernames var",                 [](V v) { return node(SLIST, v[0].value.np, upperCased(v[1].value.np)); }},
    {"optupper :",                                  nothing},
    {"optupper : UPPER",                            [](V) { return node(UPPER); }},

    // Templates of PARSE: one template list, or several separated by commas, each of which
    // may be empty. A comma stands in the TLIST chain as a COMMA item between the lists: the
    // first list parses the first argument (of PARSE ARG) or the source, every further one the
    // next argument (or an empty text). A number in a template is a position.
    {"templates : templatelist",                    first},
    {"templates : commatemplates",                  first},
    {"commatemplates : opttemplatelist COMMA opttemplatelist",
                                                    [](V v) { return templatesJoined(v[0].value.np, v[2].value.np); }},
    {"commatemplates : commatemplates COMMA opttemplatelist",
                                                    [](V v) { return templatesJoined(v[0].value.np, v[2].value.np); }},
    {"opttemplatelist :",                           nothing},
    {"opttemplatelist : templatelist",              first},
    {"templatelist : template",                     first},
    {"templatelist : templatelist template",        [](V v) { return node(TLIST, v[0].value.np, v[1].value.np); }},
    {"template : var",                              [](V v) { return node(TARGET, v[0].value.np); }},
    {"template : INTEGER",                          [](V v) { return node(LITERAL, number(v[0])); }},
    {"template : EQ INTEGER",                       [](V v) { return node(ABSOLUTE, number(v[1])); }},
    {"template : PLUS INTEGER",                     [](V v) { return node(RELPOS, number(v[1])); }},
    {"template : MINUS INTEGER",                    [](V v) { return node(RELNEG, number(v[1])); }},
    {"template : LPAREN var RPAREN",                [](V v) { return node(PATTERN, v[1].value.np); }},
    {"template : DOT",                              [](V) { return node(DOT); }},
    {"template : PLUS LPAREN var RPAREN",           [](V v) { return node(RELPOS, v[2].value.np); }},
    {"template : MINUS LPAREN var RPAREN",          [](V v) { return node(RELNEG, v[2].value.np); }},
    {"template : EQ LPAREN var RPAREN",             [](V v) { return node(ABSOLUTE, v[2].value.np); }},
    {"template : STRING",                           [](V v) { return node(PATTERN, literalString(v[0], "a PARSE pattern")); }},

    // Names and variables.
    {"name : STRING",                               [](V v) { return literalString(v[0], "a routine's name"); }},
    {"name : SIMPLE",                               [](V v) { return tokenLeaf(SIMPLE, v[0]); }},
    {"name : STEM compound",                        [](V v) { return variable(v[0], v[1].value.np); }},
    {"var : SIMPLE",                                [](V v) { return tokenLeaf(SIMPLE, v[0]); }},
    {"var : STEM compound",                         [](V v) { return variable(v[0], v[1].value.np); }},
    // The scanner gives a compound's tail as one CLIST token right after its stem.
    {"compound :",                                  nothing},
    {"compound : CLIST",                            tailParts},

    // Expressions.
    {"expression : INTEGER",                        [](V v) { return number(v[0]); }},
    {"expression : FLOATING",                       [](V v) { return decimal(v[0].text); }},
    // A period alone is a constant symbol: the text ".".
    {"expression : DOT",                            [](V) { return textLeaf("."); }},
    {"expression : STRING",                         [](V v) { return stringTerm(v[0]); }},
    {"expression : SIMPLE",                         [](V v) { return tokenLeaf(SIMPLE, v[0]); }},
    {"expression : STEM compound",                  [](V v) { return variable(v[0], v[1].value.np); }},
    {"expression : expression CONCAT expression",   concatenation},
    {"expression : expression XOR expression",      binary<XOR>},
    {"expression : expression OR expression",       binary<OR>},
    {"expression : expression AND expression",      binary<AND>},
    {"expression : expression NEQEQ expression",    binary<NEQEQ>},
    {"expression : expression NGTGT expression",    binary<NGTGT>},
    {"expression : expression NLTLT expression",    binary<NLTLT>},
    {"expression : expression NGT expression",      binary<NGT>},
    {"expression : expression NLT expression",      binary<NLT>},
    {"expression : expression NEQ expression",      binary<NEQ>},
    {"expression : expression GTGT expression",     binary<GTGT>},
    {"expression : expression LTLT expression",     binary<LTLT>},
    {"expression : expression EQEQ expression",     binary<EQEQ>},
    {"expression : expression GT expression",       binary<GT>},
    {"expression : expression LT expression",       binary<LT>},
    {"expression : expression EQ expression",       binary<EQ>},
    {"expression : expression PLUS expression",     binary<PLUS>},
    {"expression : expression MINUS expression",    binary<MINUS>},
    {"expression : expression MULT expression",     binary<MULT>},
    {"expression : expression DIV expression",      binary<DIV>},
    {"expression : expression DIVINT expression",   binary<DIVINT>},
    {"expression : expression DIVREM expression",   binary<DIVREM>},
    {"expression : expression MULTMULT expression", binary<MULTMULT>},
    {"expression : NOT expression",                 [](V v) { return node(NOT, v[1].value.np); }},
    {"expression : MINUS expression %prec NEG",     [](V v) { return node(NEG, v[1].value.np); }},
    {"expression : LPAREN expression RPAREN",       [](V v) { return v[1].value.np; }},
    {"expression : FUNCTION LPAREN arguments RPAREN",
                                                    [](V v) { return node(FUNCTION, tokenLeaf(STRING, v[0]), v[2].value.np); }},
    {"expression : LINES arguments RPAREN",         [](V v) { return ownFunction(LINES, "LINES", v[1].value.np); }},
    {"expression : LINEIN arguments RPAREN",        [](V v) { return ownFunction(LINEIN, "LINEIN", v[1].value.np); }},
    {"expression : LENGTH arguments RPAREN",        [](V v) { return ownFunction(LENGTH, "LENGTH", v[1].value.np); }},
    {"expressionlist : expression",                 first},
    // Two terms side by side: the parser's reader puts ELIST between them where blanks stood
    // between them, and CONCAT where they abut.
    {"expression : expression ELIST expression",    binary<ELIST>},
    // Arguments of a call, separated by commas. An omitted argument, as in substr(s, , 3), is a
    // null operand of its PARAM node; "f()" and "call f" have no arguments at all, and "f(,)"
    // two omitted ones.
    {"arguments : argument",                        first},
    {"arguments : arguments COMMA argument",        [](V v) { return node(PARAM, v[0].value.np, v[2].value.np); }},
    {"argument :",                                  nothing},
    {"argument : expressionlist",                   first},
    // The prefix plus is 0 + operand, as REXX defines it (+'1e3' is 1000). Listed last so that
    // the numbers of the other productions stay as they were.
    {"expression : PLUS expression %prec NEG",      [](V v) { return node(PLUS, zeroLeaf(), v[1].value.np); }},

    // DROP names: variables, stems and compounds, and (name) for the names a variable holds,
    // which VAR marks.
    {"simplestatement : DROP dropnames",            [](V v) { return node(DROP, v[1].value.np); }},
    {"simplestatement : DROP",                      [](V v) -> nnode * {
                                                        syntaxErrorAt(v[0].where, "`drop` names nothing: write the variables to drop after it");
                                                    }},
    {"dropnames : dropname",                        first},
    {"dropnames : dropnames dropname",              [](V v) { return node(XLIST, v[0].value.np, v[1].value.np); }},
    {"dropname : var",                              first},
    {"dropname : LPAREN SIMPLE RPAREN",             [](V v) { return node(VAR, tokenLeaf(SIMPLE, v[1])); }},
    // PUSH and QUEUE without an expression put an empty line in the data queue.
    {"simplestatement : PUSH",                      [](V) { return node(PUSH, textLeaf("")); }},
    {"simplestatement : PUSH expressionlist",       [](V v) { return node(PUSH, v[1].value.np); }},
    {"simplestatement : QUEUE",                     [](V) { return node(QUEUE, textLeaf("")); }},
    {"simplestatement : QUEUE expressionlist",      [](V v) { return node(QUEUE, v[1].value.np); }},
    // ADDRESS: the environment (a STRING leaf, or VALUE with its expression; null: back to the
    // one before), the command to send it (null: commands go there from now on) and the
    // redirections of that command (an XLIST chain of PARAM nodes).
    {"simplestatement : ADDRESS",                   [](V) { return node(ADDRESS); }},
    {"simplestatement : ADDRESS VALUE expressionlist",
                                                    [](V v) { return node(ADDRESS, node(VALUE, v[2].value.np)); }},
    {"simplestatement : ADDRESS environment",       [](V v) { return node(ADDRESS, v[1].value.np); }},
    {"simplestatement : ADDRESS environment expressionlist",
                                                    [](V v) { return node(ADDRESS, v[1].value.np, v[2].value.np); }},
    {"simplestatement : ADDRESS environment expressionlist WITH redirections",
                                                    [](V v) { return node(ADDRESS, v[1].value.np, v[2].value.np, v[4].value.np); }},
    {"environment : SIMPLE",                        [](V v) { return textLeaf(v[0].value.string); }},
    {"environment : STRING",                        [](V v) { return tokenLeaf(STRING, v[0]); }},
    {"redirections : redirection",                  first},
    {"redirections : redirections redirection",     [](V v) { return node(XLIST, v[0].value.np, v[1].value.np); }},
    {"redirection : SIMPLE SIMPLE STEM compound",   [](V v) { return redirection(v, false); }},
    {"redirection : SIMPLE SIMPLE SIMPLE STEM compound",
                                                    [](V v) { return redirection(v, true); }},
    // TRACE alone is TRACE N; TRACE VALUE sets what the expression gives, at run time.
    {"simplestatement : TRACE",                     [](V) { return node(TRACE, textLeaf("N")); }},
    {"simplestatement : TRACE expressionlist",      traceSetting},
    {"simplestatement : TRACE VALUE expressionlist",
                                                    [](V v) { return node(TRACE, node(VALUE, v[2].value.np)); }},
    // OPTIONS asks for nothing a compiled program does: the clause is a NOP.
    {"simplestatement : OPTIONS",                   [](V) { return node(NOP); }},
    {"simplestatement : OPTIONS expressionlist",    [](V v) { releaseTree(v[1].value.np); return node(NOP); }},
    // PARSE LOWER and PARSE CASELESS: CASELESS holds the UPPER or LOWER written with it.
    {"optupper : LOWER",                            [](V) { return node(LOWER); }},
    {"optupper : CASELESS",                         [](V) { return node(CASELESS); }},
    {"optupper : UPPER CASELESS",                   [](V) { return node(CASELESS, node(UPPER)); }},
    {"optupper : LOWER CASELESS",                   [](V) { return node(CASELESS, node(LOWER)); }},
    {"optupper : CASELESS UPPER",                   [](V) { return node(CASELESS, node(UPPER)); }},
    {"optupper : CASELESS LOWER",                   [](V) { return node(CASELESS, node(LOWER)); }},
    {"simplestatement : PARSE optupper SOURCE templates",
                                                    [](V v) { return node(PARSE, v[1].value.np, node(SOURCE), v[3].value.np); }},
    {"simplestatement : SIGNAL SIMPLE",             [](V v) { return signalTo(v, true); }},
    {"simplestatement : SIGNAL STRING",             [](V v) { return signalTo(v, true); }},
    {"simplestatement : SIGNAL VALUE expressionlist",
                                                    [](V v) { return signalTo(v, false); }},
    {"simplestatement : SIGNAL ON SIMPLE",          [](V v) { return trap(v, false, true, false); }},
    {"simplestatement : SIGNAL ON SIMPLE NAME SIMPLE",
                                                    [](V v) { return trap(v, false, true, true); }},
    {"simplestatement : SIGNAL OFF SIMPLE",         [](V v) { return trap(v, false, false, false); }},
    {"simplestatement : CALL ON SIMPLE",            [](V v) { return trap(v, true, true, false); }},
    {"simplestatement : CALL ON SIMPLE NAME SIMPLE",
                                                    [](V v) { return trap(v, true, true, true); }},
    {"simplestatement : CALL OFF SIMPLE",           [](V v) { return trap(v, true, false, false); }},
};

// REXX's priorities; every level groups from the left.
const PrecedenceLevel precedenceLevels[] = {
    {Associativity::LEFT,  "OR XOR"},
    {Associativity::LEFT,  "AND"},
    {Associativity::LEFT,  "EQ EQEQ NEQ NEQEQ GT LT GTGT LTLT NLT NLTLT NGT NGTGT"},
    // Concatenation: ||, abuttal, and the blank.
    {Associativity::LEFT,  "CONCAT ELIST"},
    {Associativity::LEFT,  "PLUS MINUS"},
    {Associativity::LEFT,  "MULT DIV DIVINT DIVREM"},
    {Associativity::LEFT,  "MULTMULT"},
    // Prefix operators bind tightest: -3 ** 2 is 9.
    {Associativity::RIGHT, "NOT NEG"},
};

const ShiftPreference shiftPreferences[] = {
    // An ELSE belongs to the nearest IF.
    {"optelse :",                      "ELSE"},
    // A clause that starts with a name and "=" is an assignment, and "do name =" a controlled
    // loop, not a comparison.
    {"expression : SIMPLE",            "EQ"},
    {"expression : STEM compound",     "EQ"},
};
// clang-format on

const int grammarRuleCount = static_cast<int>(std::size(grammarRules));
const int precedenceLevelCount = static_cast<int>(std::size(precedenceLevels));
const int shiftPreferenceCount = static_cast<int>(std::size(shiftPreferences));

namespace {

struct ClauseSlot {
    int16_t op;
    const char *repeated;
    nnode *clause = nullptr;
};

// Puts one TO, BY or FOR clause into its slot: its expression moves to `right`, and `left`
// takes the control variable (null for FOR). A clause whose slot is taken is dropped.
void placeClause(ClauseSlot *slots, nnode *clause, nnode *controlVariable) {
    for (int i = 0; i < 3; ++i) {
        ClauseSlot &slot = slots[i];
        if (slot.op != clause->op) continue;
        if (slot.clause != nullptr) {
            yyerror("%s", slot.repeated);
            releaseTree(clause);
            return;
        }
        slot.clause = clause;
        clause->right.np = clause->left.np;
        clause->left.np = clause->op == FOR ? nullptr : controlVariable;
        return;
    }
}

}  // namespace

nnode *CollapseToByFor(nnode *controlVariable, nnode *clauses) {
    if (clauses == nullptr) return nullptr;
    ClauseSlot slots[3] = {{TO, "More than one TO in DO repetitor"},
                           {BY, "More than one BY in DO repetitor"},
                           {FOR, "More than one FOR in DO repetitor"}};
    for (nnode *link = clauses; link != nullptr;) {
        placeClause(slots, link->right.np, controlVariable);
        nnode *earlier = link->left.np;
        if (link != clauses) releaseNode(link);
        link = earlier;
    }
    nnode *by = slots[1].clause;
    if (by == nullptr) by = stepOfOne(controlVariable);
    clauses->left.np = slots[0].clause;
    clauses->right.np = by;
    clauses->third.np = slots[2].clause;
    return clauses;
}

void resetOpenGroups() {
    openGroups.clear();
    signalled = SignalledLabels{};
}

std::string inBackticks(const std::string &text) {
    std::string quoted(1, '`');
    quoted.append(text);
    quoted.push_back('`');
    return quoted;
}
