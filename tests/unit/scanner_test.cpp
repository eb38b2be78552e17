// Scanner: tokens, values, clause ends, abuttal, line counters and the buffer limits, scanned
// from sources held in memory.
#include "frontend/scanner.h"
#include "values/fatal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "diagnostics/diagnostics.h"

namespace {

std::string describe(int token) {
    std::string text = operatorName(token) ? operatorName(token) : std::to_string(token);
    if (token == INTEGER) text.append(":").append(std::to_string(scanner.yylval.number));
    if (token == STRING || token == SIMPLE || token == STEM || token == FUNCTION) text.append(":").append(scanner.yylval.string);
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
        TokenCase{"say \"a\"b\n", "SAY STRING:a CONCAT SIMPLE:B EOS"},
        TokenCase{"'it''s'", "STRING:it STRING:s EOS"},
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
        // Abuttal of strings, names and numbers.
        TokenCase{"\"a\"\"b\"", "STRING:a CONCAT STRING:b EOS"},
        TokenCase{"'a'\"b\"", "STRING:a CONCAT STRING:b EOS"},
        TokenCase{"\"a\"'b'", "STRING:a STRING:b EOS"},
        TokenCase{"'a'1", "STRING:a CONCAT INTEGER:1 EOS"},
        TokenCase{"\"ff\"x", "STRING:ff CONCAT SIMPLE:X EOS"},
        TokenCase{"ab\"c\"", "SIMPLE:AB CONCAT STRING:c EOS"},
        TokenCase{"ab'c'", "SIMPLE:AB CONCAT STRING:c EOS"},
        TokenCase{"\"two\nlines\"", "STRING:two\nlines EOS"},
        TokenCase{"'Mixed Case'", "STRING:Mixed Case EOS"},
        // A period after a string is scanned again as one DOT.
        TokenCase{"'abc'. x", "STRING:abc DOT SIMPLE:X EOS"},
        TokenCase{"\"abc\".", "STRING:abc DOT EOS"},
        // Keywords are lower case only and whole words.
        TokenCase{"say Say SAY sayx", "SAY SIMPLE:SAY SIMPLE:SAY SIMPLE:SAYX EOS"},
        TokenCase{"nop select when otherwise if then else do while until to by for forever end",
                  "NOP SELECT WHEN OTHERWISE IF THEN ELSE DO WHILE UNTIL TO BY FOR FOREVER END EOS"},
        TokenCase{"parse version var arg pull value with upper call procedure expose return exit",
                  "PARSE VERSION VAR ARG PULL VALUE WITH UPPER CALL PROCEDURE EXPOSE RETURN EXIT EOS"},
        TokenCase{"leave iterate Leave", "LEAVE ITERATE SIMPLE:LEAVE EOS"},
        TokenCase{"rxfuncadd rxduncdrop rxfuncdrop", "RXFUNCADD RXFUNCDROP SIMPLE:RXFUNCDROP EOS"},
        // Built-in functions only with the parenthesis attached; any name before "(" is a call.
        TokenCase{"linein( lines( length( linein", "LINEIN LINES LENGTH LINEIN EOS"},
        TokenCase{"lines (x) length (x)", "SIMPLE:LINES LPAREN SIMPLE:X RPAREN SIMPLE:LENGTH LPAREN SIMPLE:X RPAREN EOS"},
        TokenCase{"LINEIN( say(1)", "FUNCTION:LINEIN LPAREN FUNCTION:SAY LPAREN INTEGER:1 RPAREN EOS"},
        // Numbers: a period after digits is given back; values keep 16 bits where they fit.
        TokenCase{"1.5", "INTEGER:1 DOT INTEGER:5 EOS"},
        TokenCase{"1.05 007", "INTEGER:1 DOT INTEGER:5 INTEGER:7 EOS"},
        TokenCase{"32767 32768 40000 65536", "INTEGER:32767 INTEGER:32767 INTEGER:32767 INTEGER:32767 EOS"},
        TokenCase{"1e5", "STRING:1E5 EOS"},
        // Compound variables.
        TokenCase{"a.b.c", "STEM:A. SIMPLE:B DOT SIMPLE:C EOS"},
        TokenCase{"a.1 a.", "STEM:A. INTEGER:1 STEM:A. EOS"},
        TokenCase{"a.1.2", "STEM:A. INTEGER:1 DOT INTEGER:2 EOS"},
        TokenCase{"a.b.c.d x.y", "STEM:A. SIMPLE:B DOT SIMPLE:C DOT SIMPLE:D STEM:X. SIMPLE:Y EOS"},
        TokenCase{"a.'x'.b", "STEM:A. STRING:x DOT SIMPLE:B EOS"},
        TokenCase{"a.b.c.", "STEM:A. SIMPLE:B DOT STEM:C. EOS"},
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

TEST(ScannerTest, CharactersThatStartNoTokenAreReportedAndSkipped) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::string tokens = scan("a ` b\r\n~");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Scanner error: `\nScanner error: \r\nScanner error: ~\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(tokens, "SIMPLE:A SIMPLE:B EOS");
}

TEST(ScannerTest, NameCharactersIncludeTheMarksOfRexx) {
    EXPECT_EQ(scan("#a sum$ @list. !x.y$ a.#\n"), "SIMPLE:#A SIMPLE:SUM$ STEM:@LIST. STEM:!X. SIMPLE:Y$ STEM:A. SIMPLE:# EOS");
}

TEST(ScannerTest, EightBitBytesEndTokensAndAreCopiedThrough) {
    testing::internal::CaptureStdout();
    std::string tokens = scan("ab\xe9" "cd '\xff' /* \xe9 */");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\xe9");
    EXPECT_EQ(tokens, "SIMPLE:AB SIMPLE:CD STRING:\xff EOS");
}

TEST(ScannerTest, CompoundFlagFollowsTheTail) {
    scan("a.b");
    EXPECT_EQ(scanner.cFlag, 0);  // the last name of the tail clears it
    scan("a.b.");
    EXPECT_EQ(scanner.cFlag, 1);  // a period ends the source while the tail is open
    scan("a.1");
    EXPECT_EQ(scanner.cFlag, 0);
}

TEST(ScannerTest, LineNumberIsTheLineWhereTheTokenStarts) {
    EXPECT_EQ(scan("a\nb\n\n\nc 'x\ny' d\n", true), "SIMPLE:A@1 EOS@1 SIMPLE:B@2 EOS@2 SIMPLE:C@5 STRING:x\ny@5 SIMPLE:D@6 EOS@6");
    EXPECT_EQ(scan("x = 1 /* c */\n\n y", true), "SIMPLE:X@1 EQ@1 INTEGER:1@1 EOS@1 SIMPLE:Y@3 EOS@3");
    EXPECT_EQ(scan("a /* c\n\n */ b\n", true), "SIMPLE:A@1 SIMPLE:B@3 EOS@3");
    EXPECT_EQ(scan("a,\nb", true), "SIMPLE:A@1 SIMPLE:B@2 EOS@2");
    EXPECT_EQ(scan("a, /* c\n */\nb, /* d */ c\n", true), "SIMPLE:A@1 SIMPLE:B@3 COMMA@3 SIMPLE:C@3 EOS@3");
}

TEST(ScannerTest, SourceLineNumberCountsLineEndsReadAhead) {
    resetScanner();
    std::string source = "a\n\n\n";
    scanner.yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), SIMPLE);
    EXPECT_EQ(sourceLineNumber, 1);  // the line end after the name was read to end it
    EXPECT_EQ(yylex(), EOS);
    EXPECT_EQ(sourceLineNumber, 3);
    EXPECT_EQ(scanner.yylineno, 1);
    EXPECT_EQ(yylex(), 0);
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

TEST(ScannerTest, InsertedCharactersAreScannedFirst) {
    resetScanner();
    std::string source = "b c";
    scanner.yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), SIMPLE);
    unput('=');
    EXPECT_EQ(yylex(), EQ);
    EXPECT_EQ(yylex(), SIMPLE);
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
    EXPECT_EQ(scan("x = '" + text + "'x /* " + text + " */\n"), "SIMPLE:X EQ STRING:" + text + " CONCAT SIMPLE:X EOS");
    EXPECT_EQ(scan("\"" + text + "\"("), "FUNCTION:\"" + std::string(100000, 'S') + "\" LPAREN EOS");
}

TEST(ScannerDeathTest, InsertionIntoAFullBufferOverflows) {
    // The two inserted bars need two free places after the name and the quote read after it.
    expectScanExit(std::string(98, 'n') + "'x'", "Push-back buffer overflow");
    EXPECT_EQ(scan(std::string(97, 'n') + "'x'"), "SIMPLE:" + std::string(97, 'N') + " CONCAT STRING:x EOS");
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
