// Keyword layer: tells REXX's keywords from names between the scanner and the parser.
//
// REXX reserves no word: a symbol is a keyword only where an instruction expects one. The scanner
// delivers every symbol as a name (SIMPLE, or FUNCTION before "("); this layer knows where in its
// clause a token stands and which instruction the clause is, and hands the parser a keyword's
// token where the symbol is that keyword, in any case. A clause whose first token is a symbol
// followed by "=" is an assignment and one followed by ":" a label, whatever the symbol; a first
// symbol that names an instruction starts it; any other clause is a command. Inside a clause the
// sub-keywords (THEN, TO, WITH, EXPOSE, ...) are keywords only at their instruction's places and
// outside parentheses.
#include <deque>
#include <string>

#include "diagnostics/diagnostics.h"
#include "frontend/grammar.h"
#include "frontend/scanner.h"

namespace {

struct Token {
    int code = 0;
    YYSTYPE value{};
    std::string text;
    SourcePosition where;
    int line = 1;              // the scanner's yylineno after it read the token
    bool blankBefore = false;  // blanks stood between it and the token before
};

// Where PARSE stands: before its source keyword, in the expression of PARSE VALUE, or after the
// source (a variable or the templates, where no word is a keyword).
enum class ParseStep { SOURCE, VALUE, TEMPLATES };

struct KeywordState {
    std::deque<Token> ahead;      // tokens read from the scanner and not yet handed out
    Token current;                // the token handed out last
    bool clauseStart = true;      // the next token starts a clause
    int instruction = 0;          // the keyword of the clause being read; COLON after a label's name
    int wordsAfterKeyword = 0;    // tokens of the clause after its keyword
    int depth = 0;                // parentheses open in the clause
    bool controlled = false;      // a DO with a control variable, where TO, BY and FOR are keywords
    bool trap = false;            // a SIGNAL ON or CALL ON clause, where NAME is a keyword
    ParseStep parseStep = ParseStep::SOURCE;
    bool numericForm = false;     // a NUMERIC FORM clause, where VALUE after FORM is a keyword
};

KeywordState keywords;

struct Keyword {
    const char *name;
    int16_t token;
};

// The words that start an instruction at the start of a clause. THEN and ELSE start a clause of
// their own after the clause of their IF, and the clause after them starts right behind them.
const Keyword instructionKeywords[] = {
    {"ADDRESS", ADDRESS}, {"ARG", ARG},     {"CALL", CALL},     {"DO", DO},
    {"DROP", DROP},     {"ELSE", ELSE},     {"END", END},       {"EXIT", EXIT},
    {"IF", IF},         {"ITERATE", ITERATE}, {"LEAVE", LEAVE}, {"NOP", NOP},
    {"NUMERIC", NUMERIC}, {"OPTIONS", OPTIONS}, {"OTHERWISE", OTHERWISE}, {"PARSE", PARSE},
    {"PROCEDURE", PROCEDURE}, {"PULL", PULL}, {"PUSH", PUSH},   {"QUEUE", QUEUE},
    {"RETURN", RETURN}, {"SAY", SAY},       {"SELECT", SELECT}, {"THEN", THEN},
    {"TRACE", TRACE},   {"UPPER", UPPER},   {"WHEN", WHEN},     {"SIGNAL", SIGNAL},
};

// REXX instructions that are not translated: a clause that starts with one is a compile error,
// never a command.
const char *const untranslatedInstructions[] = {"INTERPRET"};

// The sources of PARSE and the tokens they become.
const Keyword parseSources[] = {{"ARG", ARG},         {"PULL", PULL},       {"VAR", VAR},
                                {"VALUE", VALUE},     {"LINEIN", LINEIN},   {"VERSION", VERSION},
                                {"SOURCE", SOURCE}};

// The words of PARSE before its source that say how it treats case.
const Keyword parseCaseWords[] = {{"UPPER", UPPER}, {"LOWER", LOWER}, {"CASELESS", CASELESS}};

// Built-in functions with nodes of their own: their name and "(" are one token.
const Keyword ownFunctions[] = {{"LENGTH", LENGTH}, {"LINES", LINES}, {"LINEIN", LINEIN}};

// The token of a word in one of the tables above, or 0.
template <size_t N>
int tokenNamed(const std::string &word, const Keyword (&table)[N]) {
    for (const Keyword &keyword : table)
        if (word == keyword.name) return keyword.token;
    return 0;
}

std::string lowerCase(std::string text) {
    for (char &c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The word a token is, in upper case: a name or a function name without quotes; "" for any
// other token.
std::string wordOf(const Token &token) {
    if (token.code == SIMPLE) return token.value.string;
    if (token.code == FUNCTION && token.value.string[0] != '"' && token.value.string[0] != '\'')
        return token.value.string;
    return std::string();
}

Token scanned() {
    Token token;
    token.code = scanToken();
    token.value = scanner.yylval;
    token.text = scannedTokenText();
    token.where = scannedTokenPosition();
    token.blankBefore = scannedBlankBefore();
    token.line = scanner.yylineno;
    return token;
}

Token take() {
    if (keywords.ahead.empty()) return scanned();
    Token token = keywords.ahead.front();
    keywords.ahead.pop_front();
    return token;
}

const Token &peek() {
    if (keywords.ahead.empty()) keywords.ahead.push_back(scanned());
    return keywords.ahead.front();
}

[[noreturn]] void notTranslated(const Token &token, const std::string &what) {
    syntaxErrorAt(token.where, what + " is not supported");
}

// The first token of a clause: an assignment, a label, an instruction or a command.
void startClause(Token &token) {
    keywords = KeywordState{std::move(keywords.ahead), keywords.current};
    keywords.clauseStart = false;
    std::string word = wordOf(token);
    if (word.empty()) return;
    if (token.code == SIMPLE) {
        int next = peek().code;
        if (next == EQ) return;
        if (next == COLON) {
            keywords.instruction = COLON;
            return;
        }
    }
    for (const char *untranslated : untranslatedInstructions)
        if (word == untranslated) notTranslated(token, "the " + inBackticks(lowerCase(word)) + " instruction");
    int keyword = tokenNamed(word, instructionKeywords);
    if (keyword == 0) return;
    token.code = keyword;
    keywords.instruction = keyword;
    keywords.clauseStart = keyword == THEN || keyword == ELSE || keyword == OTHERWISE;
}

// A word of a DO clause: the control variable or FOREVER first, then the words of its
// repetitor and condition outside parentheses.
void doWord(Token &token, const std::string &word) {
    if (keywords.wordsAfterKeyword == 0) {
        if (token.code == SIMPLE && peek().code == EQ) {
            keywords.controlled = true;
            return;
        }
        if (word == "FOREVER") {
            token.code = FOREVER;
            return;
        }
    }
    if (keywords.depth > 0) return;
    if (word == "WHILE") token.code = WHILE;
    else if (word == "UNTIL") token.code = UNTIL;
    else if (!keywords.controlled) return;
    else if (word == "TO") token.code = TO;
    else if (word == "BY") token.code = BY;
    else if (word == "FOR") token.code = FOR;
}

// A word of a PARSE clause: UPPER and the source, WITH after the expression of PARSE VALUE.
void parseWord(Token &token, const std::string &word) {
    if (keywords.parseStep == ParseStep::VALUE) {
        if (keywords.depth == 0 && word == "WITH") {
            token.code = WITH;
            keywords.parseStep = ParseStep::TEMPLATES;
        }
        return;
    }
    if (keywords.parseStep != ParseStep::SOURCE) return;
    // UPPER or LOWER, and CASELESS, in either order; the grammar refuses any other mix.
    if (int caseWord = tokenNamed(word, parseCaseWords); caseWord != 0 && keywords.wordsAfterKeyword < 2) {
        token.code = caseWord;
        return;
    }
    int source = tokenNamed(word, parseSources);
    if (source == 0) return;
    token.code = source;
    keywords.parseStep = source == VALUE ? ParseStep::VALUE : ParseStep::TEMPLATES;
}

// The words of CALL ON and SIGNAL ON: the condition, then NAME and the label; after OFF, the
// condition. True for a word of such a clause.
bool trapWord(Token &token, const std::string &word) {
    if (keywords.wordsAfterKeyword == 0 && (word == "ON" || word == "OFF")) {
        token.code = word == "ON" ? ON : OFF;
        keywords.trap = true;
        return true;
    }
    if (!keywords.trap || word.empty()) return keywords.trap;
    token.code = keywords.wordsAfterKeyword == 2 && word == "NAME" ? NAME : SIMPLE;
    return true;
}

// The name after CALL: any symbol, also one directly before "(" (call f(1 + 2) passes the one
// argument (1 + 2)). CALL ON and CALL OFF set up conditions.
void callWord(Token &token, const std::string &word) {
    if (trapWord(token, word) || keywords.wordsAfterKeyword != 0 || word.empty()) return;
    token.code = SIMPLE;
}

// ADDRESS and TRACE: VALUE first says that an expression gives the environment or the setting.
// After the command of ADDRESS, WITH starts its redirections, whose words the grammar reads.
void valueWord(Token &token, const std::string &word) {
    if (keywords.wordsAfterKeyword == 0 && word == "VALUE") {
        token.code = VALUE;
        keywords.parseStep = ParseStep::VALUE;
    } else if (keywords.instruction == ADDRESS && keywords.parseStep != ParseStep::VALUE && keywords.depth == 0 &&
               keywords.wordsAfterKeyword > 0 && word == "WITH") {
        token.code = WITH;
        keywords.parseStep = ParseStep::VALUE;
    }
}

// The word after SIGNAL: VALUE before an expression, else the label, also one directly before
// "(". SIGNAL ON and SIGNAL OFF set up conditions.
void signalWord(Token &token, const std::string &word) {
    if (trapWord(token, word) || keywords.wordsAfterKeyword != 0 || word.empty()) return;
    token.code = word == "VALUE" ? VALUE : SIMPLE;
}

// A token inside a clause, after its first.
void continueClause(Token &token) {
    std::string word = wordOf(token);
    switch (keywords.instruction) {
        case COLON:
            keywords.clauseStart = token.code == COLON;
            break;
        case IF:
        case WHEN:
            if (keywords.depth == 0 && word == "THEN") {
                token.code = THEN;
                keywords.clauseStart = true;
            }
            break;
        case DO: doWord(token, word); break;
        case PARSE: parseWord(token, word); break;
        case CALL: callWord(token, word); break;
        case SIGNAL: signalWord(token, word); break;
        case PROCEDURE:
            if (keywords.wordsAfterKeyword == 0 && word == "EXPOSE") token.code = EXPOSE;
            break;
        case NUMERIC:
            if (keywords.wordsAfterKeyword == 0) {
                if (word == "DIGITS") token.code = DIGITS;
                keywords.numericForm = word == "FORM";
            } else if (keywords.wordsAfterKeyword == 1 && keywords.numericForm && word == "VALUE") {
                token.code = VALUE;
            }
            break;
        case ADDRESS:
        case TRACE: valueWord(token, word); break;
        default: break;
    }
    ++keywords.wordsAfterKeyword;
}

// LENGTH(, LINES( and LINEIN( in any case become one token with their parenthesis.
void joinOwnFunction(Token &token) {
    if (token.code != FUNCTION) return;
    int own = tokenNamed(wordOf(token), ownFunctions);
    if (own == 0) return;
    take();  // the "(" the scanner gave back after the name
    token.code = own;
    token.text += "(";
    ++keywords.depth;
}

void classify(Token &token) {
    if (token.code == EOS || token.code == 0) {
        keywords.clauseStart = true;
        return;
    }
    if (keywords.clauseStart) startClause(token);
    else continueClause(token);
    joinOwnFunction(token);
    if (token.code == LPAREN) ++keywords.depth;
    else if (token.code == RPAREN && keywords.depth > 0)
        --keywords.depth;
}

}  // namespace

int yylex() {
    Token token = take();
    classify(token);
    keywords.current = token;
    scanner.yylval = token.value;
    scanner.yylineno = token.line;
    return token.code;
}

const char *scannerTokenText() { return keywords.current.text.c_str(); }

SourcePosition scannerTokenPosition() { return keywords.current.where; }

bool scannerBlankBefore() { return keywords.current.blankBefore; }

void resetKeywords() { keywords = KeywordState{}; }
