// Code generator pieces: the line writers, C names of variables and labels, C string contents
// and the per-line result slots.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "codegen/codegen.h"
#include "frontend/tree_print.h"
#include "model/stable.h"

namespace {

// Captures what the writers put into the C file.
class WriterTest : public ::testing::Test {
protected:
    // The writers print to the global sourceFile, so an unnamed temporary file takes the place of
    // the generated C file. The generator's state is global as well; without the reset, an indent
    // level or dry run set by one test would carry over to the next.
    void SetUp() override {
        resetCodegen();
        sourceFile = std::tmpfile();
        ASSERT_NE(sourceFile, nullptr);
    }
    void TearDown() override {
        std::fclose(sourceFile);
        sourceFile = nullptr;
        resetCodegen();
    }
    std::string written() {
        // The C library requires a flush or a reposition between writing to a stream and reading
        // from it.
        std::fflush(sourceFile);
        std::rewind(sourceFile);
        std::string text;
        // An int is needed here, so that EOF stays distinct from the byte 0xFF.
        for (int c; (c = std::fgetc(sourceFile)) != EOF;) text += static_cast<char>(c);
        return text;
    }
};

TEST_F(WriterTest, StatementLinesIndentByFourBlanksPerLevel) {
    codegen.indentLevel = 0;
    emitStmt("a;");
    codegen.indentLevel = 2;
    emitStmt("b%d;", 7);
    // A level below zero writes no blanks, just as level 0 does.
    codegen.indentLevel = -1;
    emitStmt("c;");
    EXPECT_EQ(written(), "a;\n        b7;\nc;\n");
}

TEST_F(WriterTest, FormatEndingInNewlineLeavesAnEmptyLine) {
    // The writer adds its own line end, so the one in the format makes the empty line that
    // follows.
    emitStmt("#include <setjmp.h>\n");
    EXPECT_EQ(written(), "#include <setjmp.h>\n\n");
}

TEST_F(WriterTest, PercentSignFromTheArgumentsIsWrittenOnce) {
    codegen.indentLevel = 2;
    // The finished line must not serve as a format again, or the "%d" inside the argument would
    // ask for a value that was never passed.
    emitStmt("puts(\"%s\");", "100% sure %d");
    EXPECT_EQ(written(), "        puts(\"100% sure %d\");\n");
}

TEST_F(WriterTest, LabelLinesStandOneLevelOutBetweenEmptyLines) {
    // Levels 0 and 1 both give column one, since a label cannot stand further out; level 2 gives
    // four blanks.
    for (int level : {0, 1, 2}) {
        codegen.indentLevel = level;
        emitLabel("L%d:", level);
    }
    EXPECT_EQ(written(), "\nL0:\n\n\nL1:\n\n\n    L2:\n\n");
}

// C labels a statement: a label directly before the end of a block gets the null statement.
TEST_F(WriterTest, LabelBeforeAClosingBraceGetsTheNullStatement) {
    // END_1 is followed by a brace, so a lone semicolon is written between them, one level deeper
    // than the statements, at twelve blanks. END_2 has a statement after it and gets none.
    codegen.indentLevel = 2;
    emitLabel("END_1:");
    emitStmt("}");
    emitLabel("END_2:");
    emitStmt("x;");
    emitStmt("}");
    EXPECT_EQ(written(), "\n    END_1:\n\n            ;\n        }\n\n    END_2:\n\n        x;\n        }\n");
}

TEST_F(WriterTest, DryRunWritesNothing) {
    codegen.dryRun = true;
    emitStmt("a;");
    emitLabel("B:");
    EXPECT_EQ(written(), "");
}

TEST_F(WriterTest, OnlyTheFirstResultSlotOfALineAdvancesJItself) {
    // C does not fix the order in which arguments are evaluated, and two j++ in one call would be
    // undefined behaviour. So one slot of a line advances j in place and the later ones go through
    // a function call. The second line starts afresh with j++.
    emitStmt("f(g(1, %s), h(2, %s), %s);", RESULT_SLOT, RESULT_SLOT, RESULT_SLOT);
    emitStmt("x(%s);", RESULT_SLOT);
    EXPECT_EQ(written(), "f(g(1, &constBuf[j++]), h(2, REXXC_Slot()), REXXC_Slot());\nx(&constBuf[j++]);\n");
}

// The writer does texts and whole numbers itself and leaves every other conversion to the C
// library: both ways give what snprintf gives.
TEST(LibraryCallsTest, CallsOnlyTheFunctionsWhoseFastPathAnswersTheSame) {
    // A function-like macro is expanded only when its name is directly followed by an opening
    // parenthesis. Putting the name in parentheses therefore calls the function itself, also where
    // the call is nested in another call's arguments.
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"REXXC_Assign(&A_1, REXXC_AddNV(1, &B_2, &constBuf[j++]));",
         "(REXXC_Assign)(&A_1, (REXXC_AddNV)(1, &B_2, &constBuf[j++]));"},
        {"if (!REXXC_GreaterVN_(&A_1, 5))", "if (!(REXXC_GreaterVN_)(&A_1, 5))"},
        {"REXXC_Say(getString(&A_1), REXXC_EvalCompound(&T_0_S, compound3), NULL);",
         "REXXC_Say((getString)(&A_1), (REXXC_EvalCompound)(&T_0_S, compound3), NULL);"},
        {"x = REXXC_NotEqualSV_(\"a\", &B_2) || REXXC_StrictEqual_(&A_1, &B_2);",
         "x = (REXXC_NotEqualSV_)(\"a\", &B_2) || (REXXC_StrictEqual_)(&A_1, &B_2);"},
        // The plain forms check their result slot in the macro; CN and CS have no function of
        // their name; a name that is not called stays.
        {"REXXC_Assign(&A_1, REXXC_Add(&A_1, CN(3), &constBuf[j++]));",
         "(REXXC_Assign)(&A_1, REXXC_Add(&A_1, CN(3), &constBuf[j++]));"},
        {"REXXC_Negate(CS(text), REXXC_Slot()); f = REXXC_Assign;", "REXXC_Negate(CS(text), REXXC_Slot()); f = REXXC_Assign;"},
        {"REXXC_AssignAll(&A_1); MY_REXXC_Assign(&A_1);", "REXXC_AssignAll(&A_1); MY_REXXC_Assign(&A_1);"},
        // Literals keep their text, escaped quotes included.
        {"REXXC_Parse(\"getString(x) \\\" REXXC_Assign(\", t, FALSE);",
         "REXXC_Parse(\"getString(x) \\\" REXXC_Assign(\", t, FALSE);"},
        {"c = '\"'; REXXC_Assign(&A_1, &B_2);", "c = '\"'; (REXXC_Assign)(&A_1, &B_2);"},
    };
    for (const auto &c : cases) EXPECT_EQ(withLibraryCalls(c.text), c.expected) << c.text;
}

TEST(FormatTest, GivesWhatTheCLibraryGives) {
    // The reference result is cut off at 255 characters, so it serves for short texts; the long
    // ones below are compared with strings put together by hand.
    auto library = [](const char *f, auto... args) {
        char text[256];
        std::snprintf(text, sizeof text, f, args...);
        return std::string(text);
    };
    EXPECT_EQ(format("%s_%d", "COUNT", 12), library("%s_%d", "COUNT", 12));
    // INT_MIN is the edge case for hand-written digits: its positive counterpart does not fit an
    // int.
    EXPECT_EQ(format("%d %d %d", 0, -7, INT_MIN), library("%d %d %d", 0, -7, INT_MIN));
    EXPECT_EQ(format("%u|%zu", UINT_MAX, SIZE_MAX), library("%u|%zu", UINT_MAX, SIZE_MAX));
    EXPECT_EQ(format("100%% of %s%%", "it"), "100% of it%");
    EXPECT_EQ(format("no conversion"), "no conversion");
    EXPECT_EQ(format("%s", ""), "");
    EXPECT_EQ(format("%s%s", "%d", "%s"), "%d%s");  // a text is never a format
    EXPECT_EQ(format("[%5d|%-3s|%03o]", 42, "a", 8), library("[%5d|%-3s|%03o]", 42, "a", 8));
    EXPECT_EQ(format("%Lg and %d", 1.5L, 3), library("%Lg and %d", 1.5L, 3));
    // The star takes its precision from an int argument of its own, ahead of the value, so this
    // conversion uses up two arguments.
    EXPECT_EQ(format("%.*Lg", 4, 3.14159L), library("%.*Lg", 4, 3.14159L));
    // Long enough to overrun a small fixed buffer, tried once with the plain conversion and once
    // with a width. A width of 5 is a minimum and cuts nothing off.
    std::string longText(2000, 'x');
    EXPECT_EQ(format("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(format("<%5s>", longText.c_str()), "<" + longText + ">");
}

// The program's symbol tables for one test, released afterwards.
class NamesTest : public ::testing::Test {
protected:
    // The naming functions look up numbers in the global symbol tables, so each test starts with
    // empty ones.
    void SetUp() override {
        resetCodegen();
        symbols.sTable = new_symbol_table();
        symbols.stemTable = new_symbol_table();
    }
    void TearDown() override {
        free_symbol_table(symbols.sTable);
        free_symbol_table(symbols.stemTable);
        // Cleared so that no later code reaches the freed tables through these pointers.
        symbols.sTable = symbols.stemTable = nullptr;
        resetCodegen();
    }
};

TEST_F(NamesTest, VariablesAndStemsAreNamedByTheirNumbers) {
    new_symbol(symbols.sTable, "COUNT", 12);
    new_symbol(symbols.sTable, "WHAT?", 3);
    new_symbol(symbols.stemTable, "B.", 0);
    new_symbol(symbols.stemTable, "?X.", 41);
    // The number is the one given to new_symbol. A question mark cannot stand in a C identifier
    // and becomes q; a stem loses its dot and gains _S, so "?X." with 41 is qX_41_S.
    EXPECT_EQ(mangle("COUNT"), "COUNT_12");
    EXPECT_EQ(mangle("WHAT?"), "WHATq_3");
    // A writable array, so that the check after the call can tell whether mangleStem left the
    // caller's dot in place.
    char stem[] = "B.";
    EXPECT_EQ(mangleStem(stem), "B_0_S");
    EXPECT_STREQ(stem, "B.");
    EXPECT_EQ(mangleStem("?X."), "qX_41_S");
    EXPECT_EQ(codegen.errors, 0);
}

TEST_F(NamesTest, UnnumberedVariableIsAnInternalError) {
    codegen.dryRun = true;  // counted, not printed
    mangle("NOWHERE");
    mangleStem("NOSTEM.");
    // One error for the variable and one for the stem; the count is what makes translationFailed
    // true.
    EXPECT_EQ(codegen.errors, 2);
    EXPECT_TRUE(translationFailed());
}

// DO I = 3 TO 1 BY step with a whole-number step: its sign fixes which way the limit is passed.
class LoopDirectionTest : public NamesTest {
protected:
    // Builds the tree of the loop by hand, translates it and returns its first if statement
    // without the indentation. The file is opened and closed within the call, so a test can ask
    // for several steps in turn.
    std::string loopTest(int16_t step) {
        sourceFile = std::tmpfile();
        new_symbol(symbols.sTable, "I", 0);
        char name[] = "I";
        YYSTYPE cell{};
        cell.variable = name;
        nnode *variable = leaf(SIMPLE, new YYSTYPE(cell));
        nnode *to = triple(TO, variable, integer(1), nullptr);
        nnode *by = triple(BY, variable, integer(step), nullptr);
        nnode *loop = triple(DO, triple(TOBYFOR, to, by, nullptr), nullptr, triple(NOP, nullptr, nullptr, nullptr));
        codegen.indentLevel = 2;
        translateDo(loop);
        releaseTree(loop);
        std::fflush(sourceFile);
        std::rewind(sourceFile);
        std::string text;
        for (int c; (c = std::fgetc(sourceFile)) != EOF;) text += static_cast<char>(c);
        std::fclose(sourceFile);
        sourceFile = nullptr;
        size_t test = text.find("if (");
        // Cuts from the "if (" to the end of that line, which leaves out the blanks before it and
        // the statements after it.
        return text.substr(test, text.find('\n', test) - test);
    }
    static nnode *integer(int16_t number) {
        YYSTYPE cell{};
        cell.number = number;
        return leaf(INTEGER, new YYSTYPE(cell));
    }
};

TEST_F(LoopDirectionTest, NegativeWholeStepCountsDown) {
    EXPECT_EQ(loopTest(-1), "if (REXXC_LessVN_(&I_0, 1))");
    EXPECT_EQ(codegen.errors, 0);
}

TEST_F(LoopDirectionTest, ZeroOrPositiveWholeStepCountsUp) {
    EXPECT_EQ(loopTest(0), "if (REXXC_GreaterVN_(&I_0, 1))");
    EXPECT_EQ(loopTest(2), "if (REXXC_GreaterVN_(&I_0, 1))");
}

TEST(CStringTest, EscapesWhatWouldChangeTheCString) {
    // Control and non-ASCII bytes become octal escapes of three digits. C reads at most three, so
    // in "\0071" the 1 stays a character of its own, where a hexadecimal escape would swallow it.
    // A question mark directly after another is escaped, because two in a row could begin a
    // trigraph; single ones stay.
    const struct {
        const char *text;
        const char *quoted;
    } cases[] = {
        {"plain text, 100%", "plain text, 100%"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines\tand tab", "two\\nlines\\tand tab"},
        {"bell\a1", "bell\\0071"},
        {"\x7f", "\\177"},
        {"caf\xc3\xa9", "caf\\303\\251"},
        {"what?" "?!", "what?\\?!"},
        {"???", "?\\?\\?"},
        {"one? two?", "one? two?"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(cString(c.text), c.quoted) << c.text;
}

TEST(LabelNameTest, FrameNamesGetADistinctPrefix) {
    // The prefix keeps a program's labels apart from names such as RETURN and EXIT. IF_END_ and
    // IF_ELSE_ count only with digits alone after them, so IF_END_ and IF_END_1X keep their
    // spelling.
    const struct {
        const char *label;
        const char *name;
    } cases[] = {
        {"LOOP", "LOOP"},           {"ASK?", "ASKq"},
        {"MAIN_PROGRAM", "rexx_MAIN_PROGRAM"}, {"RETURN", "rexx_RETURN"},
        {"EXIT", "rexx_EXIT"},      {"IF_END_1", "rexx_IF_END_1"},
        {"IF_ELSE_12", "rexx_IF_ELSE_12"}, {"IF_END_", "IF_END_"},
        {"IF_END_1X", "IF_END_1X"}, {"DO_1", "DO_1"},
        {"UNKNOWN", "UNKNOWN"},     {"EXIT2", "EXIT2"},
    };
    for (const auto &c : cases) EXPECT_EQ(labelName(c.label), c.name) << c.label;
}

TEST(LabelNameTest, DefineLinePutsTheNumberInTheTwentyNinthColumn) {
    // "#define " takes 8 columns and LOOP_L takes 6, so 14 blanks fill up to column 28.
    EXPECT_EQ(labelDefine("LOOP", 1), "#define LOOP_L              1");
    EXPECT_EQ(labelDefine("RETURN", 2), "#define rexx_RETURN_L       2");
    // 18 characters of name fill the 28 columns exactly; longer names get one blank.
    EXPECT_EQ(labelDefine("ABCDEFGHIJKLMNOPQR", 3), "#define ABCDEFGHIJKLMNOPQR_L 3");
    // With 17 characters the name ends in column 27, and a single blank already brings the number
    // to column 29.
    EXPECT_EQ(labelDefine("ABCDEFGHIJKLMNOPQ", 4), "#define ABCDEFGHIJKLMNOPQ_L 4");
    EXPECT_EQ(labelDefine("A_VERY_LONG_LABEL_NAME_INDEED", 5), "#define A_VERY_LONG_LABEL_NAME_INDEED_L 5");
}

}  // namespace
