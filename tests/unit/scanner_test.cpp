// Scanner: tokens, values, clause ends, abuttal, line counters and the buffer limits, scanned
// from sources held in memory.
#include "frontend/scanner.h"
#include "values/fatal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "diagnostics/diagnostics.h"
#include "tests/support/process.h"

namespace {

std::string describe(int token) {
    std::string text = operatorName(token) ? operatorName(token) : std::to_string(token);
    if (token == INTEGER) text.append(":").append(std::to_string(scanner.yylval.number));
    if (token == STRING || token == SIMPLE || token == STEM || token == FUNCTION || token == CLIST || token == FLOATING)
        text.append(":").append(scanner.yylval.string);
    return text;
}

// Every token of the source with its value, blank-separated; each token also gets "@line" when
// withLines is set.
std::string scan(const std::string &source, bool withLines = false) {
    resetScanner();
    std::string copy = source;
    scanner.yyin = fmemopen(copy.data(), copy.size(), "r");
    std::string result;
    for (int token; (token = yylex()) != 0;) {
        if (!result.empty()) result += ' ';
        result += describe(token);
        if (withLines) result.append("@").append(std::to_string(scanner.yylineno));
    }
    std::fclose(scanner.yyin);
    scanner.yyin = nullptr;
    return result;
}

struct TokenCase {
    const char *source;
    const char *tokens;
};

void PrintTo(const TokenCase &c, std::ostream *out) { *out << c.source; }

class TokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTest, Scans) {
    testing::internal::CaptureStderr();
    std::string tokens = scan(GetParam().source);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tokens, GetParam().tokens) << "source: " << GetParam().source;
    EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, TokenTest,
    ::testing::Values(
        // The line end after a comment ends the clause, like after any other text.
        TokenCase{"x = 1 /* note */\ny = 2\n", "SIMPLE:X EQ INTEGER:1 EOS SIMPLE:Y EQ INTEGER:2 EOS"},
        TokenCase{"say \"a\"c\n", "SAY STRING:a SIMPLE:C EOS"},
        // A doubled quote stands for one quote.
        TokenCase{"'it''s'", "STRING:it's EOS"},
        TokenCase{"\"say \"\"hi\"\"\"", "STRING:say \"hi\" EOS"},
        TokenCase{"'''' \"'\"'\"'", "STRING:' STRING:' STRING:\" EOS"},
        TokenCase{"x = foo(1,2)\n", "SIMPLE:X EQ FUNCTION:FOO LPAREN INTEGER:1 COMMA INTEGER:2 RPAREN EOS"},
        TokenCase{"\"ab\"(", "FUNCTION:\"AB\" LPAREN EOS"},
        TokenCase{"'ab'(", "FUNCTION:'AB' LPAREN EOS"},
        TokenCase{"call foo a,\n b\n", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B EOS"},
        TokenCase{"call foo a ,  \t\n b", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B EOS"},
        // A form feed (a page break) separates as a blank does, also between a comma and the line end.
        TokenCase{"call foo a,\f\t\n b\fc\n", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B SIMPLE:C EOS"},
        TokenCase{"a , b", "SIMPLE:A COMMA SIMPLE:B EOS"},
        // Comments between a comma and the line end leave it a continuation.
        TokenCase{"call foo a, /* c */ /* d */\n b\n", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B EOS"},
        TokenCase{"a , /* c */ b\n", "SIMPLE:A COMMA SIMPLE:B EOS"},
        TokenCase{"f(a, /* x\n y */ b)\n", "FUNCTION:F LPAREN SIMPLE:A COMMA SIMPLE:B RPAREN EOS"},
        // Strings, names and numbers that abut are separate tokens: the parser joins them.
        TokenCase{"\"a\"\"c\"", "STRING:a\"c EOS"},
        TokenCase{"'a'\"b\"", "STRING:a STRING:b EOS"},
        TokenCase{"\"a\"'b'", "STRING:a STRING:b EOS"},
        TokenCase{"'a'1", "STRING:a INTEGER:1 EOS"},
        TokenCase{"\"ff\"y", "STRING:ff SIMPLE:Y EOS"},
        // Hexadecimal and binary strings: an X or B after the quote that no symbol character
        // follows; blanks may stand between groups of digits.
        TokenCase{"'41 42'x '4142'X '1 42'x \"141  42\"x ''x", "STRING:AB STRING:AB STRING:\x01" "B STRING:\x01" "AB STRING: EOS"},
        TokenCase{"'0100 0001'b '1 0100 0001'B '101'b", "STRING:A STRING:\x01" "A STRING:\x05 EOS"},
        TokenCase{"'41'xy '41'x.y '41'x'42'x '41'x(", "STRING:41 SIMPLE:XY STRING:41 STEM:X. CLIST:Y STRING:A STRING:B FUNCTION:'A' LPAREN EOS"},
        TokenCase{"ab\"c\"", "SIMPLE:AB STRING:c EOS"},
        TokenCase{"ab'c'", "SIMPLE:AB STRING:c EOS"},
        TokenCase{"say\"c\"", "SAY STRING:c EOS"},
        TokenCase{"\"two\nlines\"", "STRING:two\nlines EOS"},
        TokenCase{"'Mixed Case'", "STRING:Mixed Case EOS"},
        // A period after a string is scanned again as one DOT.
        TokenCase{"'abc'. x", "STRING:abc DOT SIMPLE:X EOS"},
        TokenCase{"\"abc\".", "STRING:abc DOT EOS"},
        // A keyword is one where its clause makes it one, in any case (more below, in Keywords).
        TokenCase{"say Say SAY sayx", "SAY SIMPLE:SAY SIMPLE:SAY SIMPLE:SAYX EOS"},
        TokenCase{"nop;Select;WHEN 1 THEN;otherwise;if x then;else;Do while a until b;END",
                  "NOP EOS SELECT EOS WHEN INTEGER:1 THEN EOS OTHERWISE EOS IF SIMPLE:X THEN EOS ELSE EOS DO WHILE "
                  "SIMPLE:A UNTIL SIMPLE:B EOS END EOS"},
        TokenCase{"parse upper version;Parse Var x;PARSE ARG;Parse Pull;parse value 1 With;call f;return;exit",
                  "PARSE UPPER VERSION EOS PARSE VAR SIMPLE:X EOS PARSE ARG EOS PARSE PULL EOS PARSE VALUE INTEGER:1 "
                  "WITH EOS CALL SIMPLE:F EOS RETURN EOS EXIT EOS"},
        TokenCase{"leave iterate Leave", "LEAVE SIMPLE:ITERATE SIMPLE:LEAVE EOS"},
        TokenCase{"rxfuncadd rxfuncdrop", "SIMPLE:RXFUNCADD SIMPLE:RXFUNCDROP EOS"},
        // Built-in functions with nodes of their own, in any case, only with the parenthesis
        // attached; any other name before "(" is a call.
        TokenCase{"x = linein( LINES( Length(", "SIMPLE:X EQ LINEIN LINES LENGTH EOS"},
        TokenCase{"lines (x) length (x)", "SIMPLE:LINES LPAREN SIMPLE:X RPAREN SIMPLE:LENGTH LPAREN SIMPLE:X RPAREN EOS"},
        TokenCase{"'LINEIN'( say(1)", "FUNCTION:'LINEIN' LPAREN FUNCTION:SAY LPAREN INTEGER:1 RPAREN EOS"},
        // Constant symbols: whole numbers keep 16 bits where they fit, numbers with a fraction
        // are FLOATING, every other one is the text of the symbol in upper case; a period
        // alone is DOT. Before ":" a constant symbol names a label, and one that starts with a
        // period names a function before "(".
        TokenCase{"1.5", "FLOATING:1.5 EOS"},
        TokenCase{"1.05 007", "FLOATING:1.05 INTEGER:7 EOS"},
        TokenCase{"32767 32768 40000 65536", "INTEGER:32767 INTEGER:32767 INTEGER:32767 INTEGER:32767 EOS"},
        TokenCase{"1e5 .5 5. 2.5E-1 1E+6 1e+ 1e3+1 12e-1-1",
                  "STRING:1E5 STRING:.5 STRING:5. STRING:2.5E-1 STRING:1E+6 STRING:1E PLUS STRING:1E3 PLUS INTEGER:1 "
                  "STRING:12E-1 MINUS INTEGER:1 EOS"},
        TokenCase{"43b0421 127.0.0.1 1.2.3 . .abc 1x+2", "STRING:43B0421 STRING:127.0.0.1 STRING:1.2.3 DOT STRING:.ABC STRING:1X PLUS INTEGER:2 EOS"},
        TokenCase{"2circ: .sq: .sq(4) 5(", "SIMPLE:2CIRC COLON SIMPLE:.SQ COLON FUNCTION:.SQ LPAREN INTEGER:4 RPAREN INTEGER:5 LPAREN EOS"},
        // Compound variables: the tail is one token right after the stem.
        TokenCase{"a.b.c", "STEM:A. CLIST:B.C EOS"},
        TokenCase{"a.1 a.", "STEM:A. CLIST:1 STEM:A. EOS"},
        TokenCase{"a.1.2", "STEM:A. CLIST:1.2 EOS"},
        TokenCase{"a.b.c.d x.y", "STEM:A. CLIST:B.C.D STEM:X. CLIST:Y EOS"},
        TokenCase{"a.'x'.b", "STEM:A. STRING:x STRING:.B EOS"},
        TokenCase{"a.b.c.", "STEM:A. CLIST:B.C. EOS"},
        TokenCase{"a.b(1) a.(", "FUNCTION:A.B LPAREN INTEGER:1 RPAREN FUNCTION:A. LPAREN EOS"},
        // Operators, longest first.
        TokenCase{": = ( ) ** * / + - % // == \\== \\= > < >> <<",
                  "COLON EQ LPAREN RPAREN MULTMULT MULT DIV PLUS MINUS DIVINT DIVREM EQEQ NEQEQ NEQ GT LT GTGT LTLT EOS"},
        TokenCase{">< <> >= \\< >>= \\<< <= \\> <<= \\>> & | || && \\ . ,",
                  "NEQ NEQ NLT NLT NLTLT NLTLT NGT NGT NGTGT NGTGT AND OR CONCAT XOR NOT DOT COMMA EOS"},
        TokenCase{"a||b", "SIMPLE:A CONCAT SIMPLE:B EOS"},
        // A comment runs to its matching "*/", nesting, across lines; the text between two
        // comments on one line stays.
        TokenCase{"a /* one */ b /* two */ c\nd", "SIMPLE:A SIMPLE:B SIMPLE:C EOS SIMPLE:D EOS"},
        TokenCase{"a /* open\nb */ c\n", "SIMPLE:A SIMPLE:C EOS"},
        TokenCase{"a /* x /* y */ z */ b\n", "SIMPLE:A SIMPLE:B EOS"},
        TokenCase{"a/**/b /*/ c */ d\n", "SIMPLE:A SIMPLE:B SIMPLE:D EOS"},
        TokenCase{"/* alone */\n\n  \nsay 1\n", "SAY INTEGER:1 EOS"},
        TokenCase{"x = 1\n/* a\n * header\n */\ny = 2\n", "SIMPLE:X EQ INTEGER:1 EOS SIMPLE:Y EQ INTEGER:2 EOS"},
        // Clause ends: a null clause (a clause end after another, or before the first clause)
        // yields no token; the end of the input ends a last clause.
        TokenCase{"a\n\n\nb\n", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a\n  \n \t\nb", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a\n\n  \nb", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a\n  b", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a;b;", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a;;\n;b;\n", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"\n  \n;say 1", "SAY INTEGER:1 EOS"},
        TokenCase{"\n\n", ""},
        TokenCase{"", ""}));

TEST(ScannerTest, LinesOfBlanksAreNullClauses) {
    EXPECT_EQ(scan("a\n\n  \n  \nb\n"), "SIMPLE:A EOS SIMPLE:B EOS");
    EXPECT_EQ(scan("a\n   \nb\n"), "SIMPLE:A EOS SIMPLE:B EOS");
    EXPECT_EQ(scan("a\n\n   \n\n   b\n"), "SIMPLE:A EOS SIMPLE:B EOS");
}

// A character that starts no token is a syntax error at its place, whose column counts
// characters; nothing of it reaches standard output.
void expectInvalidCharacter(const std::string &source, const std::string &report) {
    static char name[] = "prog.rex";
    ProcessResult r = runInChild([&] {
        sourceFileName = name;
        scan(source);
    });
    EXPECT_EQ(r.status, 1) << source;
    EXPECT_EQ(r.err, report + "SYNTAX ERROR: Line 1\n") << source;
    EXPECT_EQ(r.out, "") << source;
}

TEST(ScannerTest, CharactersThatStartNoTokenAreSyntaxErrors) {
    expectInvalidCharacter("a ` b\n", "1: Syntax error\nprog.rex:1:3: invalid character in the program: `\x60` ('60'x)\na ` b\n  ^\n");
    expectInvalidCharacter("x = '\xc3\xa9' ~\n", "1: Syntax error\nprog.rex:1:9: invalid character in the program: `~` ('7E'x)\nx = '\xc3\xa9' ~\n        ^\n");
    expectInvalidCharacter("ab\xe9" "cd\n", "1: Syntax error\nprog.rex:1:3: invalid character in the program: ('E9'x)\nab\xe9" "cd\n  ^\n");
    expectInvalidCharacter("a \xc3\xa9\n", "1: Syntax error\nprog.rex:1:3: invalid character in the program: `\xc3\xa9` ('C3A9'x)\na \xc3\xa9\n  ^\n");
    expectInvalidCharacter("a\rb\n", "1: Syntax error\nprog.rex:1:2: invalid character in the program: ('0D'x)\na\rb\n ^\n");
}

TEST(ScannerTest, LinesEndInCrLfAndMayStartWithAMarkOrAnInterpreterLine) {
    EXPECT_EQ(scan("a\r\nb\r\n", true), "SIMPLE:A@1 EOS@1 SIMPLE:B@2 EOS@2");
    EXPECT_EQ(scan("\xEF\xBB\xBFsay 1"), "SAY INTEGER:1 EOS");
    EXPECT_EQ(scan("#!/usr/bin/env rexx\nsay 1", true), "SAY@2 INTEGER:1@2 EOS@2");
    EXPECT_EQ(scan("\xEF\xBB\xBF#! rexx\r\nsay 1", true), "SAY@2 INTEGER:1@2 EOS@2");
    EXPECT_EQ(scan("#a = 1"), "SIMPLE:#A EQ INTEGER:1 EOS");
    EXPECT_EQ(scan("x = 1 -- a comment 'with a quote\ny = 2 - -1 --\n'--'"),
              "SIMPLE:X EQ INTEGER:1 EOS SIMPLE:Y EQ INTEGER:2 MINUS MINUS INTEGER:1 EOS STRING:-- EOS");
    std::string indent(1000, ' ');
    EXPECT_EQ(scan(indent + "a" + indent + "=\t" + indent + "1," + indent + "\n" + indent + "\n\n" + indent + "b"),
              "SIMPLE:A EQ INTEGER:1 EOS SIMPLE:B EOS");
}

TEST(ScannerTest, NameCharactersIncludeTheMarksOfRexx) {
    EXPECT_EQ(scan("#a sum$ @list. !x.y$ a.#\n"), "SIMPLE:#A SIMPLE:SUM$ STEM:@LIST. STEM:!X. CLIST:Y$ STEM:A. CLIST:# EOS");
}

TEST(ScannerTest, EightBitBytesStandInStringsAndComments) {
    EXPECT_EQ(scan("ab '\xff' /* \xe9 */"), "SIMPLE:AB STRING:\xff EOS");
}

TEST(ScannerTest, TailFollowsItsStemDirectly) {
    EXPECT_EQ(scan("a.b a.b.c a.1 a. b a.'x' @.. z..x a.1b.$\n"),
              "STEM:A. CLIST:B STEM:A. CLIST:B.C STEM:A. CLIST:1 STEM:A. SIMPLE:B STEM:A. STRING:x STEM:@. CLIST:. "
              "STEM:Z. CLIST:.X STEM:A. CLIST:1B.$ EOS");
}

TEST(ScannerTest, LineNumberIsTheLineWhereTheTokenStarts) {
    EXPECT_EQ(scan("a\nb\n\n\nc 'x\ny' d\n", true), "SIMPLE:A@1 EOS@1 SIMPLE:B@2 EOS@2 SIMPLE:C@5 STRING:x\ny@5 SIMPLE:D@6 EOS@6");
    EXPECT_EQ(scan("x = 1 /* c */\n\n y", true), "SIMPLE:X@1 EQ@1 INTEGER:1@1 EOS@1 SIMPLE:Y@3 EOS@3");
    EXPECT_EQ(scan("a /* c\n\n */ b\n", true), "SIMPLE:A@1 SIMPLE:B@3 EOS@3");
    EXPECT_EQ(scan("a,\nb", true), "SIMPLE:A@1 SIMPLE:B@2 EOS@2");
    EXPECT_EQ(scan("a, /* c\n */\nb, /* d */ c\n", true), "SIMPLE:A@1 SIMPLE:B@3 COMMA@3 SIMPLE:C@3 EOS@3");
}

// The scanner itself, without the look-ahead of the keyword layer.
TEST(ScannerTest, SourceLineNumberCountsLineEndsReadAhead) {
    resetScanner();
    std::string source = "a\n\n\n";
    scanner.yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(scanToken(), SIMPLE);
    EXPECT_EQ(sourceLineNumber, 1);  // the line end after the name was read to end it
    EXPECT_EQ(scanToken(), EOS);
    EXPECT_EQ(sourceLineNumber, 1);  // nothing after the clause end is read yet
    EXPECT_EQ(scanner.yylineno, 1);
    EXPECT_EQ(scanToken(), 0);
    EXPECT_EQ(scanner.yylineno, 4);
    std::fclose(scanner.yyin);
}

TEST(ScannerTest, TokenTextIsKeptAsWritten) {
    resetScanner();
    std::string source = "0050 abc";
    scanner.yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), INTEGER);
    EXPECT_STREQ(scannerTokenText(), "0050");
    EXPECT_EQ(yylex(), SIMPLE);
    EXPECT_STREQ(scannerTokenText(), "abc");
    std::fclose(scanner.yyin);
}

// The scanner itself: the keyword layer may have read the next token already.
TEST(ScannerTest, InsertedCharactersAreScannedFirst) {
    resetScanner();
    std::string source = "b c";
    scanner.yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(scanToken(), SIMPLE);
    unput('=');
    EXPECT_EQ(scanToken(), EQ);
    EXPECT_EQ(scanToken(), SIMPLE);
    EXPECT_STREQ(scanner.yylval.string, "C");
    std::fclose(scanner.yyin);
}

// The buffer limits end the process: checked in a child. The report names where the long
// token starts.
void expectScanExit(const std::string &source, const std::string &message, const std::string &where = "1:1") {
    static char name[] = "prog.rex";
    sourceFileName = name;
    std::string expected = std::string("^yylex: ").append(message).append("\nprog.rex:").append(where);
    expected += ": this name or number is too long: names and numbers have at most 99 characters\n";
    EXPECT_EXIT(scan(source), ::testing::ExitedWithCode(1), expected) << source;
}

TEST(ScannerDeathTest, LongNameOverflowsTheTokenBuffer) {
    expectScanExit("x = " + std::string(150, 'n') + "\n", "Token buffer overflow", "1:5");
    expectScanExit(std::string(100, 'n'), "Token buffer overflow");
    EXPECT_EQ(scan(std::string(99, 'n')), "SIMPLE:" + std::string(99, 'N') + " EOS");
}

TEST(ScannerTest, StringsAndCommentsHaveNoLengthLimit) {
    std::string text(100000, 's');
    EXPECT_EQ(scan("x = '" + text + "'y /* " + text + " */\n"), "SIMPLE:X EQ STRING:" + text + " SIMPLE:Y EOS");
    EXPECT_EQ(scan("\"" + text + "\"("), "FUNCTION:\"" + std::string(100000, 'S') + "\" LPAREN EOS");
}

TEST(ScannerTest, LongestNameBeforeAStringScans) {
    // Nothing is inserted between a name and the string it abuts: the buffer holds the name.
    EXPECT_EQ(scan(std::string(99, 'n') + "'x'"), "SIMPLE:" + std::string(99, 'N') + " STRING:x EOS");
}

// Each token, marked with "_" when blanks (or a continuing comma) stood before it.
std::string blanks(const std::string &source) {
    resetScanner();
    std::string copy = source;
    scanner.yyin = fmemopen(copy.data(), copy.size(), "r");
    std::string result;
    for (int token; (token = yylex()) != 0;) result.append(scannerBlankBefore() ? "_" : "").append(scannerTokenText()).append(" ");
    std::fclose(scanner.yyin);
    scanner.yyin = nullptr;
    return result;
}

TEST(ScannerTest, KnowsWhetherBlanksStoodBeforeAToken) {
    EXPECT_EQ(blanks("say f(x)'!' (y) \t\"!\"\n"), "say _f ( x ) '!' _( y ) _\"!\" \n ");
    EXPECT_EQ(blanks("a/* c */b a,\n  b a,b\n"), "a b _a _b _a , b \n ");
}

// A string or comment that the source never closes is a syntax error at its start or at the end.
void expectUnterminated(const std::string &source, const std::string &messages) {
    static char name[] = "prog.rex";
    sourceFileName = name;
    EXPECT_EXIT(scan(source), ::testing::ExitedWithCode(1), "^" + messages + "$") << source;
}

TEST(ScannerDeathTest, UnterminatedStringsAndCommentsAreSyntaxErrors) {
    expectUnterminated("say 1\nsay 'abc\nx = 1\n",
                       "2: Syntax error\nprog.rex:2:5: unterminated string that starts here\nsay 'abc\n    \\^\n"
                       "SYNTAX ERROR: Line 2\n");
    expectUnterminated("say 'one\nsay 'two'\n",
                       "2: Syntax error\nprog.rex:2:9: unterminated string that starts here; the string that starts "
                       "on line 1 runs over a line end: is its closing quote missing\\?\nsay 'two'\n        \\^\n"
                       "SYNTAX ERROR: Line 2\n");
    expectUnterminated("x = 1\n/* a /* b */\nc\n",
                       "3: Syntax error\nprog.rex:3:2: unterminated comment that starts on line 2\nc\n \\^\n"
                       "SYNTAX ERROR: Line 3\n");
}

}  // namespace

// The keyword layer: a symbol is a keyword where its clause makes it one, in any case, and a name
// everywhere else.
INSTANTIATE_TEST_SUITE_P(
    Keywords, TokenTest,
    ::testing::Values(
        // A first symbol followed by "=" is an assignment, whatever the symbol; "==" is no "=".
        TokenCase{"value = 5;Say = 1;end = 3;digits = '';then = 1",
                  "SIMPLE:VALUE EQ INTEGER:5 EOS SIMPLE:SAY EQ INTEGER:1 EOS SIMPLE:END EQ INTEGER:3 EOS "
                  "SIMPLE:DIGITS EQ STRING: EOS SIMPLE:THEN EQ INTEGER:1 EOS"},
        TokenCase{"say == 1", "SAY EQEQ INTEGER:1 EOS"},
        // A first symbol followed by ":" is a label, with periods and a first digit or period too.
        TokenCase{"say: nop", "SIMPLE:SAY COLON NOP EOS"},
        TokenCase{"dot.: 2circ: .sq : Exit", "SIMPLE:DOT. COLON SIMPLE:2CIRC COLON SIMPLE:.SQ COLON EXIT EOS"},
        // Any other first word is a command's.
        TokenCase{"value 5;'ls' then", "SIMPLE:VALUE INTEGER:5 EOS STRING:ls SIMPLE:THEN EOS"},
        // Sub-keywords are names outside their places.
        TokenCase{"say value to by for then with", "SAY SIMPLE:VALUE SIMPLE:TO SIMPLE:BY SIMPLE:FOR SIMPLE:THEN SIMPLE:WITH EOS"},
        TokenCase{"x = by + for", "SIMPLE:X EQ SIMPLE:BY PLUS SIMPLE:FOR EOS"},
        TokenCase{"if a then b = 1", "IF SIMPLE:A THEN SIMPLE:B EQ INTEGER:1 EOS"},
        TokenCase{"if (then) Then", "IF LPAREN SIMPLE:THEN RPAREN THEN EOS"},
        TokenCase{"When f(then) THEN", "WHEN FUNCTION:F LPAREN SIMPLE:THEN RPAREN THEN EOS"},
        TokenCase{"if(x) then say(1)", "IF LPAREN SIMPLE:X RPAREN THEN SAY LPAREN INTEGER:1 RPAREN EOS"},
        TokenCase{"if x\nthen\nsay 1\nelse say 2",
                  "IF SIMPLE:X EOS THEN EOS SAY INTEGER:1 EOS ELSE SAY INTEGER:2 EOS"},
        TokenCase{"end end", "END SIMPLE:END EOS"},
        // DO: the control variable or FOREVER first; TO, BY and FOR only after a control variable.
        TokenCase{"do to = 1 To 2 by 1 FOR 3 while x Until y",
                  "DO SIMPLE:TO EQ INTEGER:1 TO INTEGER:2 BY INTEGER:1 FOR INTEGER:3 WHILE SIMPLE:X UNTIL SIMPLE:Y EOS"},
        TokenCase{"do 3 to;do Forever;do forever = 1",
                  "DO INTEGER:3 SIMPLE:TO EOS DO FOREVER EOS DO SIMPLE:FOREVER EQ INTEGER:1 EOS"},
        TokenCase{"Do While(x) until (until)",
                  "DO WHILE LPAREN SIMPLE:X RPAREN UNTIL LPAREN SIMPLE:UNTIL RPAREN EOS"},
        // PARSE: UPPER and the source, WITH after the expression; the templates are names.
        TokenCase{"parse var value with;parse arg upper var",
                  "PARSE VAR SIMPLE:VALUE SIMPLE:WITH EOS PARSE ARG SIMPLE:UPPER SIMPLE:VAR EOS"},
        TokenCase{"PARSE VALUE (with) WITH with", "PARSE VALUE LPAREN SIMPLE:WITH RPAREN WITH SIMPLE:WITH EOS"},
        TokenCase{"parse upper linein a;Parse Upper Pull b", "PARSE UPPER LINEIN SIMPLE:A EOS PARSE UPPER PULL SIMPLE:B EOS"},
        // CALL takes any name, also one before "(", which starts the first argument.
        TokenCase{"call linein 'f', 1;call f(1 + 2);Call Length('ab')",
                  "CALL SIMPLE:LINEIN STRING:f COMMA INTEGER:1 EOS CALL SIMPLE:F LPAREN INTEGER:1 PLUS INTEGER:2 RPAREN "
                  "EOS CALL SIMPLE:LENGTH LPAREN STRING:ab RPAREN EOS"},
        TokenCase{"f: Procedure Expose expose", "SIMPLE:F COLON PROCEDURE EXPOSE SIMPLE:EXPOSE EOS"},
        TokenCase{"Numeric Digits digits", "NUMERIC DIGITS SIMPLE:DIGITS EOS"},
        TokenCase{"upper a b.c;pull x", "UPPER SIMPLE:A STEM:B. CLIST:C EOS PULL SIMPLE:X EOS"},
        // A string abutting a keyword is its operand.
        TokenCase{"say'a';Say\"b\" c'd'", "SAY STRING:a EOS SAY STRING:b SIMPLE:C STRING:d EOS"}));
