// Program scan: initialising assignments, block and node numbering, and the tables it fills.
#include "flow/flow.h"
#include "model/program_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/stable.h"
#include "optimize/peep.h"
#include "tests/unit/tree_notation.h"

using tree_notation::buildTree;
using tree_notation::formatTree;

namespace {

// The first node in preorder that prints as `text`.
nnode *find(nnode *root, const std::string &text, int occurrence = 1) {
    // The && skips the decrement for nodes whose text differs, so occurrence counts matches only.
    // With the default of 1 the first match brings it to 0 and is returned.
    for (nnode *node : tree_notation::preorder(root))
        if (formatTree(node) == text && --occurrence == 0) return node;
    // ADD_FAILURE records the miss without ending the test, so the caller still receives the null.
    // The text asked for has to match the output of formatTree exactly, quotes and commas
    // included.
    ADD_FAILURE() << "no " << text << " in " << formatTree(root);
    return nullptr;
}

// The value kept with a constant is the index of its node in nodeTable. Index 0 is a valid answer,
// so -1 marks a text that was not entered, and presence is tested with >= 0.
int constantIndex(const char *text) {
    symbol *entry = find_symbol(programScan.constantTable, text);
    return entry ? entry->value : -1;
}

class ProgramScanTest : public ::testing::Test {
protected:
    tree_notation::TreesLiveOn treesLiveOn;
    // Each test starts with empty symbol tables. maxParseTemplates is cleared by hand because it
    // survives FreeBlocks, and a larger count from an earlier test would otherwise carry over.
    void SetUp() override {
        symbols.labelTable = new_symbol_table();
        symbols.sTable = new_symbol_table();
        symbols.stemTable = new_symbol_table();
        programScan.maxParseTemplates = 0;
    }
    // FreeBlocks sets the block, node, call and label counters back, so the next test numbers from
    // block 1 and index 0. A test that scans twice calls it between the scans for the same reason.
    void TearDown() override {
        FreeBlocks();
        free_symbol_table(symbols.labelTable);
        free_symbol_table(symbols.sTable);
        free_symbol_table(symbols.stemTable);
    }
    // One scan of the tree written as text, as a later pass (no initialising assignments).
    nnode *scan(const std::string &tree, int firstPass = 0) { return BuildBasicBlocks(buildTree(tree), firstPass); }
};

// Each variable's assignment is wrapped around the program built so far. X is met first and ends
// up inside, Y is met later and ends up outermost, so Y is initialised first. The new statements
// belong to block 1.
TEST_F(ProgramScanTest, FirstPassInitialisesVariablesInReverseOrderOfFirstUse) {
    nnode *root = scan("SLIST(SLIST(ASSIGN(SIMPLE X, INTEGER 1), SAY(SIMPLE Y)), EXIT)", 1);
    EXPECT_EQ(formatTree(root),
              "SLIST(ASSIGN(SIMPLE Y, STRING \"Y\"), SLIST(ASSIGN(SIMPLE X, STRING \"X\"), "
              "SLIST(SLIST(ASSIGN(SIMPLE X, INTEGER 1), SAY(SIMPLE Y)), EXIT)))");
    EXPECT_EQ(root->block, 1);
    EXPECT_EQ(root->left.np->block, 1);
}

TEST_F(ProgramScanTest, InitialisationCountsEightNodesPerStatementAndCopiesTheName) {
    nnode *program = buildTree("SLIST(SAY(SIMPLE N), EXIT)");
    int before = parseTree.numNodes;
    nnode *root = BuildBasicBlocks(program, 1);
    // The tree gains four nodes for N (SLIST, ASSIGN, SIMPLE and STRING) while the counter is
    // expected to rise by 8, so numNodes cannot be read as a plain count of the added nodes.
    EXPECT_EQ(parseTree.numNodes - before, 8);
    char *name = program->left.np->left.np->left.variable;
    // These compare addresses, not text: the program's name, the new target and the new string
    // value must each have storage of their own, though all three spell N.
    EXPECT_NE(root->left.np->left.np->left.variable, name);
    EXPECT_NE(root->left.np->right.np->left.string, name);
    EXPECT_NE(root->left.np->left.np->left.variable, root->left.np->right.np->left.string);
}

// Z appears only as a function argument, so even a first pass adds nothing for it. A is an
// ordinary target that a first pass would initialise, and only the 0 keeps its tree unchanged.
TEST_F(ProgramScanTest, InitialisationSkipsFunctionArgumentsAndLaterPasses) {
    const char *program = "SLIST(SAY(FUNCTION(STRING \"F\", SIMPLE Z)), EXIT)";
    EXPECT_EQ(formatTree(scan(program, 1)), program);
    FreeBlocks();
    const char *assignment = "SLIST(ASSIGN(SIMPLE A, INTEGER 1), EXIT)";
    EXPECT_EQ(formatTree(scan(assignment, 0)), assignment);
}

// The table goes by text, so the number 5 and the string "5" are one constant. INTEGER 5 is
// numbered 0 and the string 2; the later node must not replace the stored 0.
TEST_F(ProgramScanTest, ConstantIsEnteredOnceWithItsFirstNode) {
    nnode *root = scan("SLIST(SLIST(ASSIGN(SIMPLE A, INTEGER 5), ASSIGN(SIMPLE B, STRING \"5\")), EXIT)");
    nnode *first = find(root, "INTEGER 5");
    EXPECT_EQ(constantIndex("5"), first->index);
    EXPECT_EQ(programScan.nodeTable[first->index], first);
}

TEST_F(ProgramScanTest, EveryNumberedNodeSitsAtItsIndex) {
    nnode *root = scan(
        "SLIST(SLIST(ASSIGN(SIMPLE A, PLUS(SIMPLE B, INTEGER 1)), IF(EQ(SIMPLE A, INTEGER 2), SAY(SIMPLE A))), EXIT)");
    // IF takes 5 before its condition takes 6 to 8, whereas SAY takes 10 after its operand took 9.
    // The assertion is fatal because the loop below relies on this count.
    ASSERT_EQ(programScan.nodeIndex, 12);  // B, 1, PLUS, ASSIGN, A, IF, A, 2, EQ, A, SAY, EXIT
    for (int i = 0; i < programScan.nodeIndex; ++i) {
        EXPECT_EQ(programScan.nodeTable[i]->index, i);
        EXPECT_NE(programScan.nodeTable[i]->op, SLIST);  // statement lists get a block but no index
    }
    // Operands before their operator, the value before the assignment's target.
    EXPECT_EQ(find(root, "SIMPLE B")->index, 0);
    EXPECT_EQ(find(root, "PLUS(SIMPLE B, INTEGER 1)")->index, 2);
    EXPECT_EQ(find(root, "ASSIGN(SIMPLE A, PLUS(SIMPLE B, INTEGER 1))")->index, 3);
}

// The first label opens block 2 even though it is the first statement, and the second opens block
// 3. Both go into labelPlaceTable, but a lookup by name still finds 2.
TEST_F(ProgramScanTest, RepeatedLabelKeepsItsFirstBlock) {
    scan("SLIST(SLIST(SLIST(LABEL L(SAY(INTEGER 1)), SAY(INTEGER 2)), LABEL L(SAY(INTEGER 3))), EXIT)");
    EXPECT_EQ(find_symbol(symbols.labelTable, "L")->value, 2);
    EXPECT_EQ(programScan.labelIndex, 2);
    EXPECT_EQ(programScan.labelPlaceTable, (std::vector<int>{2, 3}));
}

// The condition is in block 1 and its SAY in 2, so the CALL after the IF lands in 3. The call
// closes that block, and the statement behind it starts 4, which the call table records as
// nextBlock.
TEST_F(ProgramScanTest, CallEndsItsBlock) {
    nnode *root = scan(
        "SLIST(SLIST(SLIST(IF(SIMPLE C, SAY(INTEGER 1)), CALL(SIMPLE SUB)), SAY(INTEGER 2)), EXIT)");
    EXPECT_EQ(find(root, "CALL(SIMPLE SUB)")->block, 3);
    ASSERT_EQ(programScan.callIndex, 1);
    EXPECT_EQ(programScan.callTable[0].callBlock, 3);
    EXPECT_EQ(programScan.callTable[0].nextBlock, 4);
    EXPECT_EQ(find(root, "SAY(INTEGER 2)")->block, 4);
}

// The condition, the two branches and the statement after them take one block each, 1 to 4. The
// last one stays current through EXIT.
TEST_F(ProgramScanTest, IfElseBlocks) {
    nnode *root = scan(
        "SLIST(SLIST(IF(SIMPLE C, ASSIGN(SIMPLE X, INTEGER 1), ASSIGN(SIMPLE X, INTEGER 2)), "
        "ASSIGN(SIMPLE Y, INTEGER 3)), EXIT)");
    EXPECT_EQ(find(root, "SIMPLE C")->block, 1);
    EXPECT_EQ(find(root, "INTEGER 1")->block, 2);
    EXPECT_EQ(find(root, "INTEGER 2")->block, 3);
    EXPECT_EQ(find(root, "INTEGER 3")->block, 4);
    EXPECT_EQ(programScan.currentBlock, 4);
}

// do i = 1 to 10 by 2 while x; say i; end; return i
TEST_F(ProgramScanTest, LoopClausesConditionBodyAndReturnBlocks) {
    nnode *program = buildTree(
        "SLIST(SLIST(SLIST(ASSIGN(SIMPLE I, INTEGER 1), DO(TOBYFOR(TO(SIMPLE I, INTEGER 10), BY(-, INTEGER 2)), "
        "WHILE(SIMPLE X), SAY(SIMPLE I))), RETURN(SIMPLE I)), EXIT)");
    nnode *loop = program->left.np->left.np->right.np;
    nnode *repetitor = loop->left.np;
    // The text form gives BY an empty first operand, so the sharing is set up by hand before the
    // scan. The shared node is then reached twice, and the later visit through BY replaces block 2
    // with 3.
    repetitor->right.np->left.np = repetitor->left.np->left.np;  // TO and BY share the control variable
    nnode *root = BuildBasicBlocks(program, 0);
    EXPECT_EQ(loop->block, 1);
    EXPECT_EQ(loop->left.np->left.np->block, 2);          // TO
    EXPECT_EQ(loop->left.np->right.np->block, 3);         // BY
    EXPECT_EQ(loop->left.np->left.np->left.np->block, 3); // the control variable, numbered through BY
    EXPECT_EQ(loop->right.np->block, 4);                  // WHILE
    EXPECT_EQ(loop->third.np->block, 5);                  // body
    nnode *ret = find(root, "RETURN(SIMPLE I)");
    EXPECT_EQ(ret->left.np->block, 6);  // the result stays in the block after the loop
    EXPECT_EQ(ret->block, 7);
    EXPECT_EQ(find(root, "EXIT")->block, 7);
}

// The count follows the TARGET leaves of one PARSE: four targets joined by three TLIST nodes give
// 4. The second program has a single target and must leave the maximum at 4.
TEST_F(ProgramScanTest, ParseTemplatesCountAndNeverShrink) {
    const char *big = "SLIST(PARSE(-, PULL, TLIST(TLIST(TLIST(TARGET(SIMPLE A), TARGET(SIMPLE B)), TARGET(SIMPLE C)), "
                      "TARGET(SIMPLE D))), EXIT)";
    scan(big);
    EXPECT_EQ(programScan.maxParseTemplates, 4);
    FreeBlocks();
    scan("SLIST(PARSE(-, ARG, TARGET(SIMPLE A)), EXIT)");
    EXPECT_EQ(programScan.maxParseTemplates, 4);
}

TEST_F(ProgramScanTest, CompoundTailsInScanOrder) {
    nnode *root = scan(
        "SLIST(SLIST(ASSIGN(COMPOUND(STEM A., SIMPLE I), INTEGER 1), SAY(COMPOUND(STEM B., CLIST(SIMPLE J, INTEGER 2)))), "
        "EXIT)");
    ASSERT_EQ(programScan.compoundIndex, 2);
    // compoundTable holds node indexes, not pointers, so each entry is resolved through nodeTable.
    // It names the tail, the right operand of COMPOUND, and not the COMPOUND node itself.
    EXPECT_EQ(programScan.nodeTable[programScan.compoundTable[0]], find(root, "SIMPLE I"));
    EXPECT_EQ(programScan.nodeTable[programScan.compoundTable[1]], find(root, "CLIST(SIMPLE J, INTEGER 2)"));
}

// The scan enters SELECT, WHEN and every arithmetic operator, so their literals are constants
// and their compound tails are filed.
TEST_F(ProgramScanTest, SelectAndArithmeticOperandsAreEntered) {
    scan("SLIST(SLIST(SLIST(SELECT(SLIST(WHEN(EQ(SIMPLE A, INTEGER 1), SAY(STRING \"one\")), "
         "WHEN(EQ(SIMPLE A, INTEGER 2), SAY(STRING \"two\"))), SAY(STRING \"other\")), "
         "SAY(MINUS(SIMPLE A, INTEGER 3))), SAY(NEG(MULTMULT(DIV(INTEGER 4, DIVINT(INTEGER 5, "
         "DIVREM(INTEGER 6, COMPOUND(STEM S., SIMPLE K)))), INTEGER 7)))), EXIT)");
    // The operators are nested so that one left unentered loses everything below it: skipping DIV
    // would drop 4, 5, 6 and the tail K of S.
    for (const char *text : {"1", "2", "3", "4", "5", "6", "7", "one", "two", "other"})
        EXPECT_GE(constantIndex(text), 0) << text;
    EXPECT_EQ(programScan.compoundIndex, 1);
}

// A SELECT is numbered like IF A THEN ... ELSE IF B THEN ... ELSE ...
TEST_F(ProgramScanTest, SelectBlocksMatchAnIfChain) {
    nnode *root = scan(
        "SLIST(SLIST(SELECT(SLIST(WHEN(SIMPLE A, SAY(INTEGER 1)), WHEN(SIMPLE B, SAY(INTEGER 2))), SAY(INTEGER 3)), "
        "SAY(INTEGER 4)), EXIT)");
    EXPECT_EQ(find(root, "SIMPLE A")->block, 1);
    EXPECT_EQ(find(root, "INTEGER 1")->block, 2);
    EXPECT_EQ(find(root, "SIMPLE B")->block, 3);
    EXPECT_EQ(find(root, "INTEGER 2")->block, 4);
    EXPECT_EQ(find(root, "INTEGER 3")->block, 5);
    EXPECT_EQ(find(root, "INTEGER 4")->block, 6);
    FreeBlocks();
    // Without a final alternative no block is set aside for one: the condition is 1, the action 2
    // and the next statement 3.
    nnode *single = scan("SLIST(SLIST(SELECT(WHEN(SIMPLE A, SAY(INTEGER 1))), SAY(INTEGER 4)), EXIT)");
    EXPECT_EQ(find(single, "INTEGER 1")->block, 2);
    EXPECT_EQ(find(single, "INTEGER 4")->block, 3);
}

TEST_F(ProgramScanTest, FreeBlocksResetsThePassButKeepsWhatCodeGenerationReads) {
    nnode *root = scan("SLIST(SLIST(CALL(SIMPLE S, SIMPLE A), LABEL S(SAY(COMPOUND(STEM X., INTEGER 1)))), EXIT)");
    nnode *first = programScan.nodeTable[0];
    FreeBlocks();
    EXPECT_EQ(programScan.currentBlock, 1);
    EXPECT_EQ(programScan.nodeIndex, 0);
    EXPECT_EQ(programScan.callIndex, 0);
    EXPECT_EQ(programScan.labelIndex, 0);
    // Only the counter went back to 0; the table entry itself is still readable after the reset.
    EXPECT_EQ(programScan.nodeTable[0], first);
    EXPECT_EQ(programScan.compoundIndex, 1);
    EXPECT_GE(constantIndex("1"), 0);
    // The next pass numbers from the start again.
    BuildBasicBlocks(root, 0);
    EXPECT_EQ(programScan.nodeTable[0], first);
    // The call ends block 1 and moves on to 2, then the label opens 3.
    EXPECT_EQ(programScan.currentBlock, 3);
}

TEST_F(ProgramScanTest, ForCountStartsEveryPassAtZero) {
    // SetUp does not touch the optimizer, so a value other than 0 is planted here to show that the
    // scan itself clears it.
    optimizer.forCount = 5;
    scan("SLIST(SAY(INTEGER 1), EXIT)");
    EXPECT_EQ(optimizer.forCount, 0);
}

// Long programs are deep chains of statement lists; tables grow past any fixed size.
TEST_F(ProgramScanTest, TwentyThousandStatementsAndFiveThousandVariables) {
    nnode *list = nullptr;
    for (int i = 0; i < 20000; ++i) {
        // The names repeat every 5000 statements, so each of V0 to V4999 is assigned four times
        // but initialised once.
        std::string name = "V" + std::to_string(i % 5000);
        YYSTYPE *target = new YYSTYPE{}, *value = new YYSTYPE{};
        target->variable = newLeafText(name.c_str(), static_cast<unsigned>(name.size()));
        value->number = static_cast<int16_t>(i % 100);
        nnode *statement = triple(ASSIGN, leaf(SIMPLE, target), leaf(INTEGER, value), nullptr);
        // Each new statement becomes the right child of a list whose left child is everything
        // before it, so the chain is about 20000 levels deep on the left.
        list = list ? triple(SLIST, list, statement, nullptr) : statement;
    }
    nnode *root = BuildBasicBlocks(triple(SLIST, list, triple(EXIT, nullptr, nullptr, nullptr), nullptr), 1);
    // An assignment numbers three nodes: itself, its target and its value. That gives 15000 for
    // the initialisations, 60000 for the program and 1 for EXIT, 75001 in all, with the lists
    // uncounted.
    EXPECT_EQ(programScan.nodeIndex, 5000 * 3 + 20000 * 3 + 1);
    for (int i = 0; i < programScan.nodeIndex; ++i) ASSERT_EQ(programScan.nodeTable[i]->index, i);
    // The counter may already have moved on, so the expected numbers are taken relative to its
    // value before peep.
    int firstNumber = optimizer.sCount;
    optimizer.peepChanged = 0;
    EXPECT_EQ(peep(0, root), 0);
    // The variable met last in the program is initialised first, so it is numbered first.
    EXPECT_EQ(find_symbol(symbols.sTable, "V4999")->value, firstNumber);
    EXPECT_EQ(find_symbol(symbols.sTable, "V0")->value, firstNumber + 4999);
    // Repeated assignments to a name take no further number, so 20000 statements advance the
    // counter by just 5000.
    EXPECT_EQ(optimizer.sCount, firstNumber + 5000);
}

}  // namespace
