// Parse tree: node construction, the operator names table and the release order of freeall.
#include "frontend/tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nodes in the order freeall handed them over. By the time a test looks, each has already gone to
// releaseNode, so compare the pointers as addresses and never read through them.
std::vector<nnode *> released;

// Given to freeall as its callback. It has to release the node itself as well as note it, because
// freeall leaves that step to the callback.
void recordRelease(nnode *node) {
    released.push_back(node);
    releaseNode(node);
}

nnode *integerLeaf(int16_t value) {
    YYSTYPE *cell = new YYSTYPE;
    cell->number = value;
    return leaf(INTEGER, cell);
}

class FreeallTest : public ::testing::Test {
protected:
    // The list is shared by the whole namespace and outlives a test, so nodes of an earlier test
    // would otherwise show up in the next comparison.
    void SetUp() override { released.clear(); }
};

TEST_F(FreeallTest, IfWithoutElseReleasesThenConditionThenItself) {
    nnode *condition = integerLeaf(1);
    nnode *then = triple(NOP, nullptr, nullptr, nullptr);
    nnode *ifNode = triple(IF, condition, then, nullptr);
    freeall(ifNode, recordRelease);
    // Three entries for four slots: the null else branch must not reach the callback.
    EXPECT_EQ(released, (std::vector<nnode *>{then, condition, ifNode}));
}

TEST_F(FreeallTest, IfWithElseReleasesElseFirst) {
    nnode *condition = integerLeaf(1), *then = integerLeaf(2), *otherwise = integerLeaf(3);
    nnode *ifNode = triple(IF, condition, then, otherwise);
    freeall(ifNode, recordRelease);
    // Children go last to first and the parent after them: 3, 2, 1, then the IF.
    EXPECT_EQ(released, (std::vector<nnode *>{otherwise, then, condition, ifNode}));
}

TEST_F(FreeallTest, BinaryOperatorsReleaseRightThenLeft) {
    for (int op : {EQ, NGTGT, XOR, PLUS, DIVREM, MULTMULT}) {
        // SetUp runs once per test, not once per operator, so the loop has to empty the list
        // itself.
        released.clear();
        nnode *left = integerLeaf(1), *right = integerLeaf(2);
        nnode *node = triple(static_cast<int16_t>(op), left, right, nullptr);
        freeall(node, recordRelease);
        EXPECT_EQ(released, (std::vector<nnode *>{right, left, node})) << operatorName(op);
    }
}

TEST_F(FreeallTest, NegAndNotReleaseTheirOperand) {
    for (int op : {NEG, NOT}) {
        released.clear();
        nnode *operand = integerLeaf(4);
        nnode *node = triple(static_cast<int16_t>(op), operand, nullptr, nullptr);
        freeall(node, recordRelease);
        EXPECT_EQ(released, (std::vector<nnode *>{operand, node})) << operatorName(op);
    }
}

TEST_F(FreeallTest, OtherNodesReleaseOnlyThemselves) {
    // Both children are reused under all five parents. That works only while freeall leaves them
    // alone; otherwise the second round would build on released nodes.
    nnode *statement = integerLeaf(5), *other = integerLeaf(6);
    for (int op : {SLIST, SAY, ELIST, CALL, DO}) {
        released.clear();
        nnode *node = triple(static_cast<int16_t>(op), statement, other, nullptr);
        freeall(node, recordRelease);
        EXPECT_EQ(released, (std::vector<nnode *>{node})) << operatorName(op);
    }
    // No freeall above took the children along, so they are released by hand.
    releaseNode(statement);
    releaseNode(other);
}

TEST(TreeTest, EveryAllocationRaisesNumNodes) {
    // Other tests in the same process raise this counter too, so only differences from the
    // starting value mean anything.
    int before = parseTree.numNodes;
    nnode *node = nalloc();
    EXPECT_EQ(parseTree.numNodes, before + 1);
    releaseNode(node);
    nnode *made = triple(SLIST, nullptr, nullptr, nullptr);
    nnode *leafNode = integerLeaf(7);
    EXPECT_EQ(parseTree.numNodes, before + 3);
    releaseNode(made);
    releaseNode(leafNode);
    // The counter tells allocations, not live nodes: after three allocations and three releases it
    // still stands at before + 3.
    EXPECT_EQ(parseTree.numNodes, before + 3);
}

TEST(TreeTest, LeafTakesTheCellsTextOver) {
    char text[] = "hello";
    YYSTYPE *cell = new YYSTYPE;
    cell->string = text;
    nnode *node = leaf(STRING, cell);
    EXPECT_EQ(node->op, STRING);
    // Compares addresses, not characters: leaf must pass the pointer on without copying. The text
    // is a local array, so releaseNode must not free it.
    EXPECT_EQ(node->left.string, text);
    releaseNode(node);
}

TEST(TreeTest, TripleStoresItsChildren) {
    nnode *a = integerLeaf(1), *b = integerLeaf(2), *c = integerLeaf(3);
    nnode *node = triple(IF, a, b, c);
    EXPECT_EQ(node->op, IF);
    EXPECT_EQ(node->left.np, a);
    EXPECT_EQ(node->right.np, b);
    EXPECT_EQ(node->third.np, c);
    // Without a callback freeall still releases the three children, so a, b and c need no release
    // of their own.
    freeall(node);
}

TEST(TreeTest, OperatorNamesFollowTheCodes) {
    struct Case {
        int code;
        const char *name;
    } cases[] = {{256, "error"}, {257, "SLIST"}, {283, "INTEGER"}, {291, "STRING"}, {300, "UPPER"},
                 {309, "FUNCTION"}, {323, "ASSIGN"}, {345, "DIVREM"}, {348, "MULTMULT"}, {350, "RPAREN"},
                 {351, "LEAVE"}, {352, "ITERATE"}, {353, "NUMERIC"}, {354, "DIGITS"}, {355, "DROP"}, {358, "ADDRESS"},
                 {363, "CASELESS"},
                 {364, "SIGNAL"}, {365, "ON"}, {366, "OFF"}, {367, "NAME"}};
    for (const Case &c : cases) EXPECT_STREQ(operatorName(c.code), c.name) << c.code;
    // One below the first code, 256, and one above the last must both give null rather than read
    // outside the names.
    EXPECT_EQ(operatorName(255), nullptr);
    EXPECT_EQ(operatorName(LAST_OPERATOR_CODE + 1), nullptr);
}

}  // namespace
