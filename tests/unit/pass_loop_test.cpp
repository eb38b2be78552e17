// The passes over parsed sources: the tree the last pass leaves, and the numbers and tables the
// code generator reads from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/parser.h"
#include "flow/flow.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "model/node_values.h"
#include "optimize/peep.h"
#include "tests/unit/tree_notation.h"

using tree_notation::formatTree;

namespace {

// Takes whole sources to a finished tree and leaves the last pass's symbol tables in place, so a
// test can look up numbers and constants after compile() returns.
class PassLoopTest : public ::testing::Test {
protected:
    tree_notation::TreesLiveOn treesLiveOn;
    int passes = 0;

    void TearDown() override { dropTables(); }

    // Parses the source and runs passes as the driver does without -o, until one changes nothing.
    nnode *compile(const std::string &source) {
        nnode *root = parseForTest(source);
        if (root == nullptr) {
            // ADD_FAILURE records the error and goes on; the ASSERT macros need a function
            // returning void. The null return tells the caller to stop.
            ADD_FAILURE() << "no tree for " << source;
            return nullptr;
        }
        int firstPass = 1, changed;
        passes = 0;
        do {
            // Each pass numbers the variables from empty tables. Dropping the old ones at the
            // start of a round, not at its end, keeps the last pass's tables for the test.
            dropTables();
            symbols.labelTable = new_symbol_table();
            symbols.sTable = new_symbol_table();
            symbols.stemTable = new_symbol_table();
            root = BuildBasicBlocks(root, firstPass);
            firstPass = 0;
            optimizer.peepChanged = 0;
            changed = peep(0, root);
            NumberUnvisitedVariables(root);
            FreeBlocks();
            ++passes;
        } while (changed == 1);
        return root;
    }

    // The program after its initialising assignments: SLIST(ASSIGN(SIMPLE V, STRING "V"), rest),
    // one level per variable, in front of the program's own statement list.
    static nnode *program(nnode *root) {
        while (root->op == SLIST && root->right.np->op == SLIST && isInitialisation(root->left.np)) root = root->right.np;
        // The program's own list has EXIT on its right, not another SLIST, so the loop stops there
        // even if the only statement is x = 'X'.
        return root;
    }
    static bool isInitialisation(const nnode *statement) {
        // The op tests come first because they decide whether left is to be read as a node, a name
        // or a string.
        return statement->op == ASSIGN && statement->left.np->op == SIMPLE && statement->right.np->op == STRING &&
               std::string(statement->left.np->left.variable) == statement->right.np->left.string;
    }

private:
    void dropTables() {
        if (symbols.sTable == nullptr) return;
        free_symbol_table(symbols.labelTable);
        free_symbol_table(symbols.sTable);
        free_symbol_table(symbols.stemTable);
        symbols.labelTable = symbols.sTable = symbols.stemTable = nullptr;
    }
};

struct SourceCase {
    const char *source;
    const char *tree;  // the program after the last pass, without its initialising assignments
    // Counts the closing pass that changes nothing, so 1 is the least possible and 2 means one
    // changing pass and one that confirms it.
    int passes;
};

// In a + 1 + 2 operands are only swapped, which does not count as a change, so one pass is enough;
// 1 + 2 folds to 3 and needs a second. With say 'a' and say 'c', the first pass turns the IF into
// a NOP and the second drops it. Results above 32767 become strings, as 200 * 200 does.
const SourceCase sourceCases[] = {
    {"say 1 + 2\n", "SLIST(SAY(INTEGER 3), EXIT)", 2},
    {"say a + 1 + 2\n", "SLIST(SAY(PLUS(INTEGER 2, PLUS(INTEGER 1, SIMPLE A))), EXIT)", 1},
    {"say (a & 1) & 1\n", "SLIST(SAY(AND(INTEGER 1, SIMPLE A)), EXIT)", 2},
    {"say n + 1\n", "SLIST(SAY(PLUS(INTEGER 1, SIMPLE N)), EXIT)", 1},
    {"say 200 * 200\n", "SLIST(SAY(STRING \"40000\"), EXIT)", 2},
    {"say 32767 + 1\n", "SLIST(SAY(STRING \"32768\"), EXIT)", 2},
    {"say 'ab' || 'cd' 'Total:' 5 'x' || 3\n", "SLIST(SAY(STRING \"abcd Total: 5 x3\"), EXIT)", 2},
    {"if 1 = 1 then say 'yes'\nelse say 'no'\n", "SLIST(SAY(STRING \"yes\"), EXIT)", 2},
    {"if 0 then say 'a'\nsay 'b'\n", "SLIST(SAY(STRING \"b\"), EXIT)", 2},
    {"say 'a'\nif 0 then say 'b'\nsay 'c'\n", "SLIST(SLIST(SAY(STRING \"a\"), SAY(STRING \"c\")), EXIT)", 2},
    {"do while 1\n  say 'x'\nend\n", "SLIST(DO(-, WHILE_ALWAYS, SAY(STRING \"x\")), EXIT)", 2},
    {"do until 1 > 2\n  say 'x'\nend\n", "SLIST(DO(-, UNTIL_ALWAYS, SAY(STRING \"x\")), EXIT)", 2},
    {"say 5 - 2\n", "SLIST(SAY(INTEGER 3), EXIT)", 2},
};

TEST_F(PassLoopTest, TreeAfterTheLastPass) {
    for (const SourceCase &c : sourceCases) {
        nnode *root = compile(c.source);
        // Ends the test before program() would follow a null root.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(formatTree(program(root)), c.tree) << c.source;
        EXPECT_EQ(passes, c.passes) << c.source;
    }
}

// Each new variable goes in front of the earlier ones: x is met first and y second, so the
// assignment of Y is outermost.
TEST_F(PassLoopTest, InitialisingAssignmentsComeInReverseOrderOfFirstUse) {
    nnode *root = compile("x = 1\nsay y\n");
    EXPECT_EQ(formatTree(root),
              "SLIST(ASSIGN(SIMPLE Y, STRING \"Y\"), SLIST(ASSIGN(SIMPLE X, STRING \"X\"), "
              "SLIST(SLIST(ASSIGN(SIMPLE X, INTEGER 1), SAY(SIMPLE Y)), EXIT)))");
}

// What the code generator needs of every node: a number for each variable and stem, a constant
// for each literal, a compound number for each compound tail.
void expectEverythingNamed(nnode *root) {
    // The first compoundIndex entries are the ones in use; each is the nodeTable index of a
    // compound's tail.
    std::vector<int> tails(programScan.compoundTable.begin(), programScan.compoundTable.begin() + programScan.compoundIndex);
    for (nnode *node : tree_notation::preorder(root)) {
        switch (node->op) {
            case SIMPLE: EXPECT_NE(find_symbol(symbols.sTable, node->left.variable), nullptr) << node->left.variable; break;
            case STEM: EXPECT_NE(find_symbol(symbols.stemTable, node->left.variable), nullptr) << node->left.variable; break;
            case INTEGER: case FLOATING: case STRING: {
                SYMBOL_ENTRY *value = NodeToValue(node);
                symbol *constant = find_symbol(programScan.constantTable, getString(value));
                // The entry's value is used below as a nodeTable index, so a missing one must stop
                // here. ASSERT leaves only this helper; the calling test goes on.
                ASSERT_NE(constant, nullptr) << getString(value);
                SYMBOL_ENTRY *filed = NodeToValue(programScan.nodeTable[constant->value]);
                EXPECT_STREQ(getString(filed), getString(value)) << "the constant's node carries it";
                FreeValue(filed);
                FreeValue(value);
                break;
            }
            case COMPOUND: {
                bool filed = false;
                // Compares pointers, so another node with equal contents does not count as this
                // compound's tail.
                for (int tail : tails) filed = filed || programScan.nodeTable[tail] == node->right.np;
                EXPECT_TRUE(filed) << "compound " << node->left.np->left.variable;
                break;
            }
            default: break;
        }
    }
}

TEST_F(PassLoopTest, SelectMinusCallAndReturnLeaveNothingUnnamed) {
    // Some names occur in one place only: E and T. in the expose list, P in the return. They are
    // found only if those parts are numbered too.
    nnode *root = compile(
        "n = 10\n"
        "select\n"
        "  when n = 1 then say 'one';\n"
        "  when n - 2 = k.j then say 'two' m;\n"
        "  otherwise say 'many' 7\n"
        "end\n"
        "call sub n - 3, 4 * w, s.i 'x'\n"
        "say -q 6 / q 5 // r 2 ** q 9 % q\n"
        "exit\n"
        "sub: procedure expose e t.\n"
        "return p - 1 5\n");
    ASSERT_NE(root, nullptr);
    expectEverythingNamed(root);
    for (const char *name : {"N", "J", "M", "W", "I", "Q", "R", "P", "E", "SUB"})
        EXPECT_NE(find_symbol(symbols.sTable, name), nullptr) << name;
    for (const char *stem : {"K.", "S.", "T."}) EXPECT_NE(find_symbol(symbols.stemTable, stem), nullptr) << stem;
    for (const char *constant : {"10", "1", "2", "one", "two", "many", "7", "3", "4", "x", "6", "5", "9"})
        EXPECT_NE(find_symbol(programScan.constantTable, constant), nullptr) << constant;
}

TEST_F(PassLoopTest, NumbersOfTheLastPassAreFreshAndDistinct) {
    // The counter runs on from pass to pass, so the test measures from its present value.
    int before = optimizer.sCount;
    compile("a = 1 + 2\nsay a b\n");
    EXPECT_EQ(passes, 2);
    // Two passes, two variables each: the last pass numbered A and B after the first pass's two.
    int a = find_symbol(symbols.sTable, "A")->value, b = find_symbol(symbols.sTable, "B")->value;
    // The first pass takes before and before + 1, the second before + 2 and before + 3. Which of A
    // and B gets the lower number is left open.
    EXPECT_GE(a, before + 2);
    EXPECT_GE(b, before + 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(optimizer.sCount, before + 4);
}

}  // namespace
