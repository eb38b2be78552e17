// Scanner: tokens, values, clause ends, abuttal, line counters and the buffer limits, scanned
// from sources held in memory.
#include "frontend/scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/diagnostics.h"

namespace {

std::string describe(int token) {
    std::string text = operatorName(token) ? operatorName(token) : std::to_string(token);
    if (token == INTEGER) text += ":" + std::to_string(yylval.number);
    if (token == STRING || token == SIMPLE || token == STEM || token == FUNCTION) text += ":" + std::string(yylval.string);
    return text;
}

// Every token of the source with its value, blank-separated; each token also gets "@line" when
// withLines is set.
std::string scan(const std::string &source, bool withLines = false) {
    resetScanner();
    std::string copy = source;
    yyin = fmemopen(copy.data(), copy.size(), "r");
    std::string result;
    for (int token; (token = yylex()) != 0;) {
        if (!result.empty()) result += ' ';
        result += describe(token);
        if (withLines) result += "@" + std::to_string(yylineno);
    }
    std::fclose(yyin);
    yyin = nullptr;
    return result;
}

struct TokenCase {
    const char *source;
    const char *tokens;
};

void PrintTo(const TokenCase &c, std::ostream *out) { *out << c.source; }

class TokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTest, Scans) {
    testing::internal::CaptureStdout();
    std::string tokens = scan(GetParam().source);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tokens, GetParam().tokens) << "source: " << GetParam().source;
    EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, TokenTest,
    ::testing::Values(
        // A comment swallows the line end after it: the two lines are one clause.
        TokenCase{"x = 1 /* note */\ny = 2\n", "SIMPLE:X EQ INTEGER:1 SIMPLE:Y EQ INTEGER:2 EOS"},
        TokenCase{"say \"a\"b\n", "SAY STRING:a CONCAT SIMPLE:B EOS"},
        TokenCase{"'it''s'", "STRING:it STRING:s"},
        TokenCase{"x = foo(1,2)\n", "SIMPLE:X EQ FUNCTION:FOO LPAREN INTEGER:1 COMMA INTEGER:2 RPAREN EOS"},
        TokenCase{"\"ab\"(", "FUNCTION:\"AB\" LPAREN"},
        TokenCase{"'ab'(", "FUNCTION:'AB' LPAREN"},
        TokenCase{"call foo a,\n b\n", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B EOS"},
        TokenCase{"call foo a ,  \t\n b", "CALL SIMPLE:FOO SIMPLE:A SIMPLE:B"},
        TokenCase{"a , b", "SIMPLE:A COMMA SIMPLE:B"},
        // Abuttal of strings, names and numbers.
        TokenCase{"\"a\"\"b\"", "STRING:a CONCAT STRING:b"},
        TokenCase{"'a'\"b\"", "STRING:a CONCAT STRING:b"},
        TokenCase{"\"a\"'b'", "STRING:a STRING:b"},
        TokenCase{"'a'1", "STRING:a CONCAT INTEGER:1"},
        TokenCase{"\"ff\"x", "STRING:ff CONCAT SIMPLE:X"},
        TokenCase{"ab\"c\"", "SIMPLE:AB CONCAT STRING:c"},
        TokenCase{"ab'c'", "SIMPLE:AB CONCAT STRING:c"},
        TokenCase{"\"two\nlines\"", "STRING:two\nlines"},
        TokenCase{"'Mixed Case'", "STRING:Mixed Case"},
        // A period after a string is scanned again as one DOT.
        TokenCase{"'abc'. x", "STRING:abc DOT SIMPLE:X"},
        TokenCase{"\"abc\".", "STRING:abc DOT"},
        // Keywords are lower case only and whole words.
        TokenCase{"say Say SAY sayx", "SAY SIMPLE:SAY SIMPLE:SAY SIMPLE:SAYX"},
        TokenCase{"nop select when otherwise if then else do while until to by for forever end",
                  "NOP SELECT WHEN OTHERWISE IF THEN ELSE DO WHILE UNTIL TO BY FOR FOREVER END"},
        TokenCase{"parse version var arg pull value with upper call procedure expose return exit",
                  "PARSE VERSION VAR ARG PULL VALUE WITH UPPER CALL PROCEDURE EXPOSE RETURN EXIT"},
        TokenCase{"rxfuncadd rxduncdrop rxfuncdrop", "RXFUNCADD RXFUNCDROP SIMPLE:RXFUNCDROP"},
        // Built-in functions only with the parenthesis attached; any name before "(" is a call.
        TokenCase{"linein( lines( length( linein", "LINEIN LINES LENGTH LINEIN"},
        TokenCase{"lines (x) length (x)", "SIMPLE:LINES LPAREN SIMPLE:X RPAREN SIMPLE:LENGTH LPAREN SIMPLE:X RPAREN"},
        TokenCase{"LINEIN( say(1)", "FUNCTION:LINEIN LPAREN FUNCTION:SAY LPAREN INTEGER:1 RPAREN"},
        // Numbers: a period after digits is given back; values keep 16 bits where they fit.
        TokenCase{"1.5", "INTEGER:1 DOT INTEGER:5"},
        TokenCase{"1.05 007", "INTEGER:1 DOT INTEGER:5 INTEGER:7"},
        TokenCase{"32767 32768 40000 65536", "INTEGER:32767 INTEGER:32767 INTEGER:32767 INTEGER:32767"},
        TokenCase{"1e5", "INTEGER:1 SIMPLE:E5"},
        // Compound variables.
        TokenCase{"a.b.c", "STEM:A. SIMPLE:B DOT SIMPLE:C"},
        TokenCase{"a.1 a.", "STEM:A. INTEGER:1 STEM:A."},
        TokenCase{"a.1.2", "STEM:A. INTEGER:1 DOT INTEGER:2"},
        TokenCase{"a.b.c.d x.y", "STEM:A. SIMPLE:B DOT SIMPLE:C DOT SIMPLE:D STEM:X. SIMPLE:Y"},
        TokenCase{"a.'x'.b", "STEM:A. STRING:x DOT SIMPLE:B"},
        TokenCase{"a.b.c.", "STEM:A. SIMPLE:B DOT STEM:C."},
        // Operators, longest first.
        TokenCase{": = ( ) ** * / + - % // == \\== \\= > < >> <<",
                  "COLON EQ LPAREN RPAREN MULTMULT MULT DIV PLUS MINUS DIVINT DIVREM EQEQ NEQEQ NEQ GT LT GTGT LTLT"},
        TokenCase{">< <> >= \\< >>= \\<< <= \\> <<= \\>> & | || && \\ . ,",
                  "NEQ NEQ NLT NLT NLTLT NLTLT NGT NGT NGTGT NGTGT AND OR CONCAT XOR NOT DOT COMMA"},
        TokenCase{"a||b", "SIMPLE:A CONCAT SIMPLE:B"},
        // Comments run to the last "*/" of their line; one that does not close begins with DIV.
        TokenCase{"a /* one */ b /* two */ c\nd", "SIMPLE:A SIMPLE:C EOS SIMPLE:D"},
        TokenCase{"a /* open\nb", "SIMPLE:A DIV MULT SIMPLE:OPEN EOS SIMPLE:B"},
        TokenCase{"/* alone */\n\n  \nsay 1\n", "SAY INTEGER:1 EOS"},
        // Clause ends: a run of line ends is one EOS, up to the last line end that follows another.
        TokenCase{"a\n\n\nb\n", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"a\n  \n \t\nb", "SIMPLE:A EOS EOS EOS SIMPLE:B"},
        TokenCase{"a\n\n  \nb", "SIMPLE:A EOS EOS SIMPLE:B"},
        TokenCase{"a\n  b", "SIMPLE:A EOS SIMPLE:B"},
        TokenCase{"a\n\n  b", "SIMPLE:A EOS SIMPLE:B"},
        TokenCase{"a;b;", "SIMPLE:A EOS SIMPLE:B EOS"},
        TokenCase{"\nsay 1", "EOS SAY INTEGER:1"},
        TokenCase{"", ""}));

TEST(ScannerTest, BlankLineBeforeAClauseYieldsASecondClauseEnd) {
    EXPECT_EQ(scan("a\n\n  \n  \nb"), "SIMPLE:A EOS EOS EOS SIMPLE:B");
    EXPECT_EQ(scan("a\n   \nb"), "SIMPLE:A EOS EOS SIMPLE:B");
    // A line end right after another takes the blank line before it into the same clause end.
    EXPECT_EQ(scan("a\n\n   \n\n   b"), "SIMPLE:A EOS SIMPLE:B");
}

TEST(ScannerTest, CharactersThatStartNoTokenAreReportedAndSkipped) {
    testing::internal::CaptureStdout();
    std::string tokens = scan("a # b\r\n@");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Scanner error: #\nScanner error: \r\nScanner error: @\n");
    EXPECT_EQ(tokens, "SIMPLE:A SIMPLE:B EOS");
}

TEST(ScannerTest, UnclosedQuoteIsReportedAndTheRestScannedAgain) {
    testing::internal::CaptureStdout();
    std::string tokens = scan("say 'abc\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Scanner error: '\n");
    EXPECT_EQ(tokens, "SAY SIMPLE:ABC EOS");
}

TEST(ScannerTest, EightBitBytesEndTokensAndAreCopiedThrough) {
    testing::internal::CaptureStdout();
    std::string tokens = scan("ab\xe9" "cd '\xff'");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\xe9Scanner error: '\n\xffScanner error: '\n");
    EXPECT_EQ(tokens, "SIMPLE:AB SIMPLE:CD");
}

TEST(ScannerTest, CompoundFlagFollowsTheTail) {
    scan("a.b");
    EXPECT_EQ(cFlag, 0);  // the last name of the tail clears it
    scan("a.b.");
    EXPECT_EQ(cFlag, 1);  // a period ends the source while the tail is open
    scan("a.1");
    EXPECT_EQ(cFlag, 0);
}

TEST(ScannerTest, LineNumberIsTheLineWhereTheTokenStarts) {
    EXPECT_EQ(scan("a\nb\n\n\nc 'x\ny' d\n", true), "SIMPLE:A@1 EOS@1 SIMPLE:B@2 EOS@2 SIMPLE:C@5 STRING:x\ny@5 SIMPLE:D@6 EOS@6");
    EXPECT_EQ(scan("x = 1 /* c */\n\n y", true), "SIMPLE:X@1 EQ@1 INTEGER:1@1 SIMPLE:Y@3");
    EXPECT_EQ(scan("a,\nb", true), "SIMPLE:A@1 SIMPLE:B@2");
}

TEST(ScannerTest, SourceLineNumberCountsLineEndsReadAhead) {
    resetScanner();
    std::string source = "a\n\n\n";
    yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), SIMPLE);
    EXPECT_EQ(sourceLineNumber, 1);  // the line end after the name was read to end it
    EXPECT_EQ(yylex(), EOS);
    EXPECT_EQ(sourceLineNumber, 3);
    EXPECT_EQ(yylineno, 1);
    EXPECT_EQ(yylex(), 0);
    EXPECT_EQ(yylineno, 4);
    std::fclose(yyin);
}

TEST(ScannerTest, TokenTextIsKeptAsWritten) {
    resetScanner();
    std::string source = "0050 abc";
    yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), INTEGER);
    EXPECT_STREQ(scannerTokenText(), "0050");
    EXPECT_EQ(yylex(), SIMPLE);
    EXPECT_STREQ(scannerTokenText(), "abc");
    std::fclose(yyin);
}

TEST(ScannerTest, InsertedCharactersAreScannedFirst) {
    resetScanner();
    std::string source = "b c";
    yyin = fmemopen(source.data(), source.size(), "r");
    EXPECT_EQ(yylex(), SIMPLE);
    unput('=');
    EXPECT_EQ(yylex(), EQ);
    EXPECT_EQ(yylex(), SIMPLE);
    EXPECT_STREQ(yylval.string, "C");
    std::fclose(yyin);
}

// The buffer limits end the process: checked in a child.
void expectScanExit(const std::string &source, const std::string &message) {
    EXPECT_EXIT(scan(source), ::testing::ExitedWithCode(1), "^yylex: " + message + "\n$") << source;
}

TEST(ScannerDeathTest, LongNameOverflowsTheTokenBuffer) {
    expectScanExit("x = " + std::string(150, 'n') + "\n", "Token buffer overflow");
    expectScanExit(std::string(100, 'n'), "Token buffer overflow");
    EXPECT_EQ(scan(std::string(99, 'n')), "SIMPLE:" + std::string(99, 'N'));
}

TEST(ScannerDeathTest, LongStringOverflowsTheTokenBuffer) {
    expectScanExit("'" + std::string(120, 's') + "'", "Token buffer overflow");
    EXPECT_EQ(scan("'" + std::string(97, 's') + "'"), "STRING:" + std::string(97, 's'));
}

TEST(ScannerDeathTest, InsertionIntoAFullBufferOverflows) {
    // The two inserted bars need two free places after the string, its quotes and the name.
    expectScanExit("'" + std::string(97, 's') + "'x", "Push-back buffer overflow");
    expectScanExit("'" + std::string(96, 's') + "'x", "Push-back buffer overflow");
    EXPECT_EQ(scan("'" + std::string(95, 's') + "'x"), "STRING:" + std::string(95, 's') + " CONCAT SIMPLE:X");
}

}  // namespace
