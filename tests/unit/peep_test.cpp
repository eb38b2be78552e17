// Peephole optimizer: folds, operand order, constant conditions, NOP removal, numbering and the
// -z trace.
#include "optimize/peep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/flow.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "optimize/debug_trace.h"
#include "tests/support/process.h"
#include "tests/unit/tree_notation.h"

using tree_notation::buildTree;
using tree_notation::formatTree;

namespace {

// Runs single passes over trees written in notation, without the parser, so each case pins down
// what one walk does.
class PeepTest : public ::testing::Test {
protected:
    tree_notation::TreesLiveOn treesLiveOn;
    void SetUp() override {
        // The trace switch is global. It is cleared before and after each test so that one test's
        // setting cannot add output to another's.
        fDebugPeepholeOptimizer = 0;
        tablesMade = false;
    }
    void TearDown() override {
        fDebugPeepholeOptimizer = 0;
        dropTables();
    }

    // One pass as the driver runs it, without flow analysis: fresh tables, the scan, the walk,
    // the numbering of what the walk left out. Returns the walk's change flag.
    int pass(nnode *&root) {
        // Only the previous pass's tables go here. Those made below stay until the next pass or
        // TearDown, so a test can read the numbers after pass() returns.
        dropTables();
        symbols.labelTable = new_symbol_table();
        symbols.sTable = new_symbol_table();
        symbols.stemTable = new_symbol_table();
        tablesMade = true;
        // With 0 no initialising assignments appear in front of the tree, so results compare
        // directly with the short notation. As root is a reference, a second pass(root) goes on
        // from the tree the first one left.
        root = BuildBasicBlocks(root, 0);
        optimizer.peepChanged = 0;
        int changed = peep(0, root);
        // Coming after the walk, this gives the names the walk did not enter higher numbers than
        // those it met.
        NumberUnvisitedVariables(root);
        FreeBlocks();
        return changed;
    }

    // The walk's trace of one pass with -z.
    std::string tracedPass(nnode *&root) {
        fDebugPeepholeOptimizer = 1;
        // Capturing starts just before the pass and ends just after it, so the text holds nothing
        // but that pass's output.
        testing::internal::CaptureStdout();
        pass(root);
        fDebugPeepholeOptimizer = 0;
        return testing::internal::GetCapturedStdout();
    }

    static int numberOf(symbol_table *table, const char *name) {
        symbol *entry = find_symbol(table, name);
        // A missing name gives -1 instead of a null access, so the comparison in the test fails
        // with a readable value.
        return entry ? entry->value : -1;
    }

private:
    // True while pass() has made tables that dropTables() still has to free. A test that makes its
    // own tables leaves this false and must free them itself.
    bool tablesMade = false;
    void dropTables() {
        if (!tablesMade) return;
        free_symbol_table(symbols.labelTable);
        free_symbol_table(symbols.sTable);
        free_symbol_table(symbols.stemTable);
        tablesMade = false;
    }
};

struct RewriteCase {
    const char *before;
    const char *after;
    // The expected change flag, which is not the same as "after differs from before": swapping
    // EQ(SIMPLE A, INTEGER 1) or removing a NOP rewrites the tree and still gives 0. Folds and
    // resolved conditions give 1.
    int changed;
};

// An integer result up to 32767 stays an INTEGER: 181 * 181 = 32761 does, 32767 + 1 becomes a
// STRING. AND may be regrouped, so AND(AND(A, 1), 1) becomes AND(A, AND(1, 1)), folds to AND(A, 1)
// and ends as AND(1, A); the same shape with PLUS is only swapped. A constant UNTIL works the
// opposite way to WHILE: 0 gives UNTIL_ALWAYS and 1 gives UNTIL_NEVER, since the suffix tells
// whether the loop repeats.
const RewriteCase rewriteCases[] = {
    // Folding through the value library.
    {"PLUS(INTEGER 1, INTEGER 2)", "INTEGER 3", 1},
    {"INTEGER 3", "INTEGER 3", 0},
    {"PLUS(PLUS(SIMPLE A, INTEGER 1), INTEGER 2)", "PLUS(INTEGER 2, PLUS(INTEGER 1, SIMPLE A))", 0},
    {"MULT(INTEGER 200, INTEGER 200)", "STRING \"40000\"", 1},
    {"PLUS(INTEGER 32767, INTEGER 1)", "STRING \"32768\"", 1},
    {"MULT(INTEGER 181, INTEGER 181)", "INTEGER 32761", 1},
    {"PLUS(STRING \"3\", STRING \"4\")", "INTEGER 7", 1},
    {"EQ(INTEGER 1, STRING \"1.0\")", "INTEGER 1", 1},
    {"EQ(STRING \"abc\", STRING \"ABC\")", "INTEGER 0", 1},
    {"NEQEQ(STRING \"a\", STRING \"a\")", "INTEGER 0", 1},
    {"LT(INTEGER 1, INTEGER 2)", "INTEGER 1", 1},
    {"NGTGT(INTEGER 3, INTEGER 2)", "INTEGER 0", 1},
    {"AND(INTEGER 1, INTEGER 0)", "INTEGER 0", 1},
    {"OR(INTEGER 1, INTEGER 0)", "INTEGER 1", 1},
    {"XOR(INTEGER 1, INTEGER 1)", "INTEGER 0", 1},
    {"NOT(INTEGER 1)", "INTEGER 0", 1},
    {"NOT(EQ(INTEGER 1, INTEGER 2))", "INTEGER 1", 1},
    // A floating result is no compile-time literal: it is moved left but never folded again.
    {"PLUS(FLOATING 32768.000000, INTEGER 1)", "PLUS(INTEGER 1, FLOATING 32768.000000)", 0},
    // Text folds.
    {"CONCAT(STRING \"ab\", STRING \"cd\")", "STRING \"abcd\"", 1},
    {"ELIST(STRING \"Total:\", INTEGER 5)", "STRING \"Total: 5\"", 1},
    {"CONCAT(STRING \"x\", INTEGER 3)", "STRING \"x3\"", 1},
    {"ELIST(ELIST(STRING \"a\", INTEGER 1), CONCAT(INTEGER 2, STRING \"b\"))", "STRING \"a 1 2b\"", 1},
    {"CONCAT(SIMPLE A, STRING \"b\")", "CONCAT(SIMPLE A, STRING \"b\")", 0},
    // Operand order: literals go left for commutative operators only.
    {"EQ(SIMPLE A, INTEGER 1)", "EQ(INTEGER 1, SIMPLE A)", 0},
    {"GT(SIMPLE A, INTEGER 1)", "GT(SIMPLE A, INTEGER 1)", 0},
    {"PLUS(INTEGER 1, SIMPLE A)", "PLUS(INTEGER 1, SIMPLE A)", 0},
    {"AND(AND(SIMPLE A, INTEGER 1), INTEGER 1)", "AND(INTEGER 1, SIMPLE A)", 1},
    // Rounded arithmetic keeps its grouping: each inner result is rounded before the outer step.
    {"PLUS(PLUS(SIMPLE A, SIMPLE B), INTEGER 1)", "PLUS(INTEGER 1, PLUS(SIMPLE A, SIMPLE B))", 0},
    {"MULT(MULT(INTEGER 2, SIMPLE A), INTEGER 3)", "MULT(INTEGER 3, MULT(INTEGER 2, SIMPLE A))", 0},
    // Equality is commutative but not associative: (x = y) = 0 keeps its grouping.
    {"EQ(EQ(SIMPLE X, SIMPLE Y), INTEGER 0)", "EQ(INTEGER 0, EQ(SIMPLE X, SIMPLE Y))", 0},
    {"NEQEQ(NEQEQ(SIMPLE X, INTEGER 1), INTEGER 0)", "NEQEQ(INTEGER 0, NEQEQ(INTEGER 1, SIMPLE X))", 0},
    {"MULT(MULT(SIMPLE A, INTEGER 2), PLUS(SIMPLE B, INTEGER 3))",
     "MULT(MULT(INTEGER 2, SIMPLE A), PLUS(INTEGER 3, SIMPLE B))", 0},
    // Operators the walk does not name keep their operands as they are.
    {"MINUS(INTEGER 1, INTEGER 2)", "INTEGER -1", 1},
    {"DIV(INTEGER 7, INTEGER 2)", "STRING \"3.5\"", 1},
    {"DIVREM(INTEGER -7, INTEGER 2)", "INTEGER -1", 1},
    {"NEG(STRING \"1.50\")", "STRING \"-1.50\"", 1},
    {"SAY(NEG(PLUS(INTEGER 1, INTEGER 2)))", "SAY(INTEGER -3)", 1},
    // Constant conditions.
    {"IF(INTEGER 1, SAY(SIMPLE A), SAY(SIMPLE B))", "SAY(SIMPLE A)", 1},
    {"IF(INTEGER 0, SAY(SIMPLE A), SAY(SIMPLE B))", "SAY(SIMPLE B)", 1},
    {"IF(INTEGER 0, SAY(SIMPLE A))", "NOP", 1},
    {"IF(INTEGER 1, SAY(SIMPLE A))", "SAY(SIMPLE A)", 1},
    {"IF(STRING \" 1 \", SAY(SIMPLE A))", "SAY(SIMPLE A)", 1},
    {"IF(EQ(INTEGER 1, INTEGER 1), IF(INTEGER 0, SAY(SIMPLE A), SAY(PLUS(INTEGER 1, INTEGER 1))))", "SAY(INTEGER 2)", 1},
    {"IF(SIMPLE C, IF(INTEGER 1, SAY(SIMPLE A)), IF(INTEGER 0, SAY(SIMPLE B)))", "IF(SIMPLE C, SAY(SIMPLE A), NOP)", 1},
    {"DO(-, WHILE(INTEGER 1), SAY(SIMPLE A))", "DO(-, WHILE_ALWAYS, SAY(SIMPLE A))", 1},
    {"DO(-, WHILE(INTEGER 0), SAY(SIMPLE A))", "DO(-, WHILE_NEVER, SAY(SIMPLE A))", 1},
    {"DO(-, UNTIL(INTEGER 1), SAY(SIMPLE A))", "DO(-, UNTIL_NEVER, SAY(SIMPLE A))", 1},
    {"DO(-, UNTIL(EQ(INTEGER 1, INTEGER 2)), SAY(SIMPLE A))", "DO(-, UNTIL_ALWAYS, SAY(SIMPLE A))", 1},
    {"DO(-, WHILE(SIMPLE X), SAY(SIMPLE A))", "DO(-, WHILE(SIMPLE X), SAY(SIMPLE A))", 0},
    // NOP removal: one level per visit, only in a statement list whose parent is a statement list.
    {"SLIST(SLIST(SAY(SIMPLE A), NOP), EXIT)", "SLIST(SAY(SIMPLE A), EXIT)", 0},
    {"SLIST(SLIST(NOP, SAY(SIMPLE A)), EXIT)", "SLIST(SAY(SIMPLE A), EXIT)", 0},
    {"SLIST(SLIST(NOP, NOP), EXIT)", "SLIST(NOP, EXIT)", 0},
    {"SLIST(NOP, EXIT)", "SLIST(NOP, EXIT)", 0},
    {"SLIST(SLIST(SLIST(NOP, SAY(SIMPLE A)), SAY(SIMPLE B)), EXIT)", "SLIST(SLIST(SAY(SIMPLE A), SAY(SIMPLE B)), EXIT)", 0},
    {"DO(-, -, SLIST(NOP, SAY(SIMPLE A)))", "DO(-, -, SLIST(NOP, SAY(SIMPLE A)))", 0},
};

TEST_F(PeepTest, RewritesTheTree) {
    for (const RewriteCase &c : rewriteCases) {
        nnode *root = buildTree(c.before);
        EXPECT_EQ(pass(root), c.changed) << c.before;
        EXPECT_EQ(formatTree(root), c.after) << c.before;
        // Runs on the rewritten tree and checks the flag alone, so uncounted rewrites may still
        // happen here. A 1 would mean that the driver's loop needs yet another pass.
        EXPECT_EQ(pass(root), 0) << c.before << ": a pass over the result changes nothing";
    }
}

TEST_F(PeepTest, NopLeftByAConstantIfGoesInTheNextPass) {
    nnode *root = buildTree("SLIST(SLIST(SAY(SIMPLE A), IF(INTEGER 0, SAY(SIMPLE B))), EXIT)");
    // The IF becomes a NOP during this pass but the NOP stays in its list. The flag of 1 is what
    // makes the driver run the pass that removes it.
    EXPECT_EQ(pass(root), 1);
    EXPECT_EQ(formatTree(root), "SLIST(SLIST(SAY(SIMPLE A), NOP), EXIT)");
    // Dropping the NOP reports no change, so the driver's loop would end after this pass.
    EXPECT_EQ(pass(root), 0);
    EXPECT_EQ(formatTree(root), "SLIST(SAY(SIMPLE A), EXIT)");
}

TEST_F(PeepTest, EveryPassGivesVariablesNewLargerNumbers) {
    nnode *root = buildTree("SLIST(SLIST(ASSIGN(SIMPLE A, SIMPLE B), ASSIGN(STEM S., SIMPLE A)), EXIT)");
    pass(root);
    // Variables and stems are counted separately. A is met before B in the first ASSIGN, and its
    // second use finds the existing entry, so the pass uses up two variable numbers and one stem
    // number.
    int a = numberOf(symbols.sTable, "A"), b = numberOf(symbols.sTable, "B"), s = numberOf(symbols.stemTable, "S.");
    EXPECT_EQ(b, a + 1);  // numbered in the order the walk meets them
    // The tables are new but the counters go on: A and B each move up by two, S. by one.
    pass(root);
    EXPECT_EQ(numberOf(symbols.sTable, "A"), a + 2);
    EXPECT_EQ(numberOf(symbols.sTable, "B"), b + 2);
    EXPECT_EQ(numberOf(symbols.stemTable, "S."), s + 1);
}

// Variables below nodes the walk does not enter get their numbers after the walk, in tree order.
TEST_F(PeepTest, VariablesTheWalkSkipsAreNumberedAfterIt) {
    nnode *root = buildTree(
        "SLIST(SLIST(SLIST(SLIST(CALL(SIMPLE SUB, PARAM(SIMPLE P, MINUS(SIMPLE M, INTEGER 1))), "
        "SELECT(WHEN(EQ(SIMPLE W, INTEGER 1), SAY(STEM T.)), ASSIGN(SIMPLE O, INTEGER 2))), "
        "LABEL SUB(PROCEDURE(XLIST(SIMPLE E, STEM F.)))), RETURN(SIMPLE R)), EXIT)");
    // Read before the pass because the counters are not reset; all expected numbers are offsets
    // from these.
    int first = optimizer.sCount, firstStem = optimizer.stemCount;
    pass(root);
    EXPECT_EQ(numberOf(symbols.sTable, "SUB"), first);  // the walk visits the CALL's name
    const char *skipped[] = {"P", "M", "W", "O", "E", "R"};
    // SUB took first, so P gets first + 1, M first + 2, and so on up to R with first + 6. The
    // stems T. and F. do not use up any of these.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(numberOf(symbols.sTable, skipped[i]), first + 1 + i) << skipped[i];
    EXPECT_EQ(numberOf(symbols.stemTable, "T."), firstStem);
    EXPECT_EQ(numberOf(symbols.stemTable, "F."), firstStem + 1);
}

TEST_F(PeepTest, SwappedOperandsKeepNodeTableInStep) {
    nnode *root = buildTree("SLIST(SAY(ELIST(AND(AND(SIMPLE N, SIMPLE M), INTEGER 1), EQ(SIMPLE A, STRING \"x\"))), EXIT)");
    // The steps of pass() are written out here because nodeTable is to be examined before
    // FreeBlocks(). tablesMade stays false, so the test frees the three tables itself at the end.
    symbols.labelTable = new_symbol_table();
    symbols.sTable = new_symbol_table();
    symbols.stemTable = new_symbol_table();
    root = BuildBasicBlocks(root, 0);
    optimizer.peepChanged = 0;
    peep(0, root);
    // The outer AND is first swapped to AND(1, AND(N, M)), then regrouped to AND(M, AND(N, 1)),
    // whose inner part is swapped to AND(1, N). EQ only has its literal moved left.
    EXPECT_EQ(formatTree(root),
              "SLIST(SAY(ELIST(AND(SIMPLE M, AND(INTEGER 1, SIMPLE N)), EQ(STRING \"x\", SIMPLE A))), EXIT)");
    // Constants are filed by nodeTable position, so a swap must leave each node's index equal to
    // its place in the table.
    for (int i = 0; i < programScan.nodeIndex; ++i) EXPECT_EQ(programScan.nodeTable[i]->index, i);
    // After the swaps the position filed for "1" must still lead to the node that holds 1, or the
    // lookup would yield some other operand.
    EXPECT_EQ(formatTree(programScan.nodeTable[find_symbol(programScan.constantTable, "1")->value]), "INTEGER 1");
    EXPECT_EQ(formatTree(programScan.nodeTable[find_symbol(programScan.constantTable, "x")->value]), "STRING \"x\"");
    FreeBlocks();
    free_symbol_table(symbols.labelTable);
    free_symbol_table(symbols.sTable);
    free_symbol_table(symbols.stemTable);
}

TEST_F(PeepTest, ForClausesAreCounted) {
    nnode *root = buildTree(
        "SLIST(SLIST(DO(TOBYFOR(-, BY(SIMPLE I, INTEGER 1), FOR(-, INTEGER 3)), -, SAY(SIMPLE I)), "
        "DO(TOBYFOR(-, BY(SIMPLE J, INTEGER 1), FOR(-, SIMPLE N)), -, DO(TOBYFOR(-, BY(SIMPLE K, INTEGER 1)), -, NOP))), EXIT)");
    pass(root);
    EXPECT_EQ(optimizer.forCount, 2);
}

struct TraceCase {
    const char *tree;
    const char *trace;
};

// Each level of nesting adds one tab, and "(new)" marks the first time a pass meets a name. EXIT
// and FOREVER give an "Unknown node type" line, with the number fixed in the expected text. Parts
// not entered leave no line: the argument of CALL, the value of RETURN and the dropped branch of a
// constant IF. In the XOR case, regrouping makes the walk visit the node again, so its operands
// are listed twice, the second time around XOR(1, 0), which folds.
const TraceCase traceCases[] = {
    {"SAY(PLUS(INTEGER 1, INTEGER 2))",
     "SAY - expressions\n"
     "\tPLUS - left operand\n"
     "\t\tINTEGER: 1\n"
     "\tPLUS - right operand\n"
     "\t\tINTEGER: 2\n"
     "\tPLUS - folding constants\n"},
    {"SAY(XOR(XOR(SIMPLE X, INTEGER 1), INTEGER 0))",
     "SAY - expressions\n"
     "\tXOR - left operand\n"
     "\t\tXOR - left operand\n"
     "\t\t\tSIMPLE X (new)\n"
     "\t\tXOR - right operand\n"
     "\t\t\tINTEGER: 1\n"
     "\t\tXOR - swapping operands\n"
     "\tXOR - right operand\n"
     "\t\tINTEGER: 0\n"
     "\tXOR - swapping operands\n"
     "\tXOR - swapping left and right->right operands\n"
     "\t\tXOR - left operand\n"
     "\t\t\tSIMPLE X\n"
     "\t\tXOR - right operand\n"
     "\t\t\tXOR - left operand\n"
     "\t\t\t\tINTEGER: 1\n"
     "\t\t\tXOR - right operand\n"
     "\t\t\t\tINTEGER: 0\n"
     "\t\t\tXOR - folding constants\n"
     "\t\tXOR - swapping operands\n"},
    {"SAY(PLUS(PLUS(SIMPLE X, INTEGER 1), INTEGER 2))",
     "SAY - expressions\n"
     "\tPLUS - left operand\n"
     "\t\tPLUS - left operand\n"
     "\t\t\tSIMPLE X (new)\n"
     "\t\tPLUS - right operand\n"
     "\t\t\tINTEGER: 1\n"
     "\t\tPLUS - swapping operands\n"
     "\tPLUS - right operand\n"
     "\t\tINTEGER: 2\n"
     "\tPLUS - swapping operands\n"},
    {"SLIST(SLIST(SLIST(SAY(STRING \"a\"), CALL(SIMPLE S, SIMPLE P)), LABEL S(RETURN(SIMPLE R))), EXIT)",
     "SLIST - left list\n"
     "\tSLIST - left list\n"
     "\t\tSLIST - left list\n"
     "\t\t\tSAY - expressions\n"
     "\t\t\t\tSTRING: \"a\"\n"
     "\t\tSLIST - right list\n"
     "\t\t\tCALL - label\n"
     "\t\t\t\tSIMPLE S (new)\n"
     "\tSLIST - right list\n"
     "\t\tLABEL: \"S\"\n"
     "\t\t\tRETURN\n"
     "SLIST - right list\n"
     "\tUnknown node type 307\n"},
    // The initialising statements form a right-deep chain.
    {"SLIST(ASSIGN(SIMPLE X, STRING \"X\"), SLIST(ASSIGN(COMPOUND(STEM A., CLIST(SIMPLE X, INTEGER 1)), SIMPLE X), EXIT))",
     "SLIST - left list\n"
     "\tASSIGN - assignee\n"
     "\t\tSIMPLE X (new)\n"
     "\tASSIGN - expression\n"
     "\t\tSTRING: \"X\"\n"
     "SLIST - right list\n"
     "\tSLIST - left list\n"
     "\t\tASSIGN - assignee\n"
     "\t\t\tCOMPOUND - stem\n"
     "\t\t\t\tSTEM A. (new)\n"
     "\t\t\tCOMPOUND - bits\n"
     "\t\t\t\tSIMPLE X\n"
     "\t\t\t\tINTEGER: 1\n"
     "\t\tASSIGN - expression\n"
     "\t\t\tSIMPLE X\n"
     "\tSLIST - right list\n"
     "\t\tUnknown node type 307\n"},
    {"IF(INTEGER 0, SAY(SIMPLE A), SAY(SIMPLE B))",
     "IF - conditional expression\n"
     "\tINTEGER: 0\n"
     "IF - eliminating constant conditional\n"
     "IF - eliminating dead IF statements\n"
     "\tSAY - expressions\n"
     "\t\tSIMPLE B (new)\n"},
    {"IF(INTEGER 1, SAY(SIMPLE A), SAY(SIMPLE B))",
     "IF - conditional expression\n"
     "\tINTEGER: 1\n"
     "IF - eliminating constant conditional\n"
     "IF - eliminating dead ELSE statements\n"
     "\tSAY - expressions\n"
     "\t\tSIMPLE A (new)\n"},
    {"IF(SIMPLE C, SAY(SIMPLE A), NOP)",
     "IF - conditional expression\n"
     "\tSIMPLE C (new)\n"
     "\tSAY - expressions\n"
     "\t\tSIMPLE A (new)\n"},
    {"DO(FOREVER, UNTIL(INTEGER 1), RUN(ELIST(STRING \"ls\", STRING \"-l\")))",
     "DO - repetitor expression\n"
     "\tUnknown node type 281\n"
     "DO - conditional expression\n"
     "\tUNTIL - expression\n"
     "\t\tINTEGER: 1\n"
     "\tUNTIL - eliminating constant conditional\n"
     "DO - statements\n"
     "\tRUN - expressions\n"
     "\t\tELIST - left portion\n"
     "\t\t\tSTRING: \"ls\"\n"
     "\t\tELIST - right portion\n"
     "\t\t\tSTRING: \"-l\"\n"
     "\t\tELIST - folding constants\n"},
    {"DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, SIMPLE S), FOR(-, INTEGER 3)), WHILE(NOT(SIMPLE Q)), "
     "SAY(CONCAT(MINUS(SIMPLE I, INTEGER 1), STRING \"x\")))",
     "DO - repetitor expression\n"
     "\tTO - expression\n"
     "\t\tSIMPLE I (new)\n"
     "\tBY - expression\n"
     "\t\tSIMPLE I\n"
     "\tFOR - expression\n"
     "\t\tINTEGER: 3\n"
     "DO - conditional expression\n"
     "\tWHILE - expression\n"
     "\t\tNOT - operand\n"
     "\t\t\tSIMPLE Q (new)\n"
     "DO - statements\n"
     "\tSAY - expressions\n"
     "\t\tCONCAT - left operand\n"
     "\t\t\tMINUS - left operand\n"
     "\t\t\t\tSIMPLE I\n"
     "\t\t\tMINUS - right operand\n"
     "\t\t\t\tINTEGER: 1\n"
     "\t\tCONCAT - right operand\n"
     "\t\t\tSTRING: \"x\"\n"},
    {"SAY(NOT(INTEGER 0))",
     "SAY - expressions\n"
     "\tNOT - operand\n"
     "\t\tINTEGER: 0\n"
     "\tNOT - folding constants\n"},
};

TEST_F(PeepTest, TraceLinesAndIndentation) {
    for (const TraceCase &c : traceCases) {
        nnode *root = buildTree(c.tree);
        // Each case gets new tables through pass(), so a name used in an earlier case is "(new)"
        // again.
        EXPECT_EQ(tracedPass(root), c.trace) << c.tree;
    }
}

TEST_F(PeepTest, NothingIsPrintedWithoutTheSwitch) {
    // This tree has operands to swap at two levels, so the walk has plenty to report if the switch
    // is ignored.
    nnode *root = buildTree("SAY(PLUS(PLUS(SIMPLE X, INTEGER 1), INTEGER 2))");
    testing::internal::CaptureStdout();
    pass(root);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

struct FatalCase {
    const char *tree;
    const char *report;
};

// Arithmetic needs operands that are numbers, so "abc" and "x y" fail. Conditions and AND need 0
// or 1, so 2, 5 and "yes" fail.
const FatalCase fatalCases[] = {
    {"SAY(PLUS(STRING \"abc\", INTEGER 1))", "\nMath error in file prog.rex line 3\n(abc is not a number)\n"},
    {"SAY(MULT(INTEGER 2, STRING \"x y\"))", "\nMath error in file prog.rex line 3\n(x y is not a number)\n"},
    {"IF(INTEGER 2, SAY(SIMPLE A))", "\nMath error in file prog.rex line 3\n((null) = 2 is not valid for boolean operations)\n"},
    {"IF(STRING \"yes\", SAY(SIMPLE A))",
     "\nMath error in file prog.rex line 3\n((null) = yes is not valid for boolean operations)\n"},
    {"DO(-, WHILE(INTEGER 5), NOP)", "\nMath error in file prog.rex line 3\n((null) = 5 is not valid for boolean operations)\n"},
    {"SAY(AND(INTEGER 1, INTEGER 2))", "\nMath error in file prog.rex line 3\n((null) = 2 is not valid for boolean operations)\n"},
};

TEST_F(PeepTest, ConstantsThatCannotBeEvaluatedEndTheCompilation) {
    for (const FatalCase &c : fatalCases) {
        // The error ends the process, so each case runs in a child and the test program lives on
        // to check its status and output.
        ProcessResult result = runInChild([&] {
            // Static, so the name that sourceFileName points to does not vanish when the lambda
            // returns.
            static char name[] = "prog.rex";
            sourceFileName = name;
            sourceLineNumber = 3;
            nnode *root = buildTree(c.tree);
            pass(root);
        });
        EXPECT_EQ(result.status, 1) << c.tree;
        EXPECT_EQ(result.err, c.report) << c.tree;
        // The report belongs on stderr alone; stdout has to stay empty.
        EXPECT_EQ(result.out, "") << c.tree;
    }
}

}  // namespace
