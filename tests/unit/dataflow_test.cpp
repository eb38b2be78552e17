// Reaching definitions over hand-made block graphs: in and out sets at the fixpoint.
#include "flow/dataflow.h"

#include <gtest/gtest.h>

#include <vector>

#include "flow/blocks.h"

namespace {

constexpr int DEFINITIONS = 8;

std::vector<int> members(const BitSet *set) {
    std::vector<int> result;
    for (int e = NextElement(set, 0); e >= 0; e = NextElement(set, e + 1)) result.push_back(e);
    return result;
}

class DataFlowTest : public ::testing::Test {
protected:
    void TearDown() override { FreeAllBasicBlocks(); }

    // Blocks 1 to count with empty sets and no edges.
    void blocks(int count) {
        for (int b = 0; b < count; ++b) {
            AddNewBlock(DEFINITIONS);
            BasicBlock *block = blockRecord(b + 1);
            block->in = NewSet(DEFINITIONS);
            block->out = NewSet(DEFINITIONS);
            block->gen = NewSet(DEFINITIONS);
            block->kill = NewSet(DEFINITIONS);
        }
    }
    void gen(int block, std::vector<int> definitions) {
        for (int d : definitions) AddElement(blockRecord(block)->gen, d);
    }
    void kill(int block, std::vector<int> definitions) {
        for (int d : definitions) AddElement(blockRecord(block)->kill, d);
    }
    std::vector<int> in(int block) { return members(blockRecord(block)->in); }
    std::vector<int> out(int block) { return members(blockRecord(block)->out); }
};

TEST_F(DataFlowTest, OneBlockKeepsItsGenSet) {
    blocks(1);
    gen(1, {2, 5});
    SolveDataFlow();
    EXPECT_EQ(in(1), (std::vector<int>{}));
    EXPECT_EQ(out(1), (std::vector<int>{2, 5}));
}

TEST_F(DataFlowTest, BlockWithoutPredecessorsHasAnEmptyInSet) {
    blocks(3);
    gen(1, {0});
    gen(3, {1});
    LinkBlock(1, 2);
    SolveDataFlow();
    EXPECT_EQ(in(2), (std::vector<int>{0}));
    EXPECT_EQ(in(3), (std::vector<int>{}));
    EXPECT_EQ(out(3), (std::vector<int>{1}));
}

// 1 -> 2 (test) -> 3 (body) -> 2, and 2 -> 4 after the loop: the body's definition travels round
// the loop to the test and out of it, and the definition before the loop is killed in the body.
TEST_F(DataFlowTest, DefinitionsTravelRoundALoop) {
    blocks(4);
    gen(1, {0});
    kill(1, {1});
    gen(3, {1});
    kill(3, {0});
    LinkBlock(1, 2);
    LinkBlock(2, 3);
    LinkBlock(3, 2);
    LinkBlock(2, 4);
    SolveDataFlow();
    EXPECT_EQ(in(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(out(3), (std::vector<int>{1}));
    EXPECT_EQ(in(4), (std::vector<int>{0, 1}));
}

// A long chain with a back edge from its end: the definition at the end reaches the start.
TEST_F(DataFlowTest, LongChainWithBackEdgeReachesItsStart) {
    blocks(6);
    gen(6, {3});
    for (int b = 1; b < 6; ++b) LinkBlock(b, b + 1);
    LinkBlock(6, 2);
    SolveDataFlow();
    EXPECT_EQ(in(1), (std::vector<int>{}));
    for (int b = 2; b <= 6; ++b) EXPECT_EQ(in(b), (std::vector<int>{3})) << "block " << b;
}

TEST_F(DataFlowTest, KilledOnTheWayButOwnDefinitionStays) {
    blocks(3);
    gen(1, {0});
    gen(2, {4});
    kill(2, {0, 4});
    LinkBlock(1, 2);
    LinkBlock(2, 3);
    SolveDataFlow();
    EXPECT_EQ(out(2), (std::vector<int>{4}));
    EXPECT_EQ(in(3), (std::vector<int>{4}));
}

TEST_F(DataFlowTest, EdgesAreMadeOnceAndNeverToTheSameBlockOrBlockZero) {
    blocks(2);
    LinkBlock(1, 2);
    LinkBlock(1, 2);
    LinkBlock(1, 1);
    LinkBlock(1, 0);
    LinkBlock(0, 2);
    EXPECT_EQ(blockRecord(1)->successors, (std::vector<int>{2}));
    EXPECT_EQ(blockRecord(2)->predecessors, (std::vector<int>{1}));
    EXPECT_EQ(blockRecord(1)->predecessors, (std::vector<int>{}));
}

TEST_F(DataFlowTest, ExtractZeroJoinsThePendingExits) {
    PushBlock(0);
    PushBlock(3);
    PushBlock(0);
    PushBlock(5);
    PushBlock(6);
    ExtractZero();
    EXPECT_EQ(blockStackTop, 4);
    EXPECT_EQ(PopBlock(), 6);
    EXPECT_EQ(PopBlock(), 5);
    EXPECT_EQ(PopBlock(), 3);
    EXPECT_EQ(PopBlock(), 0);
    EXPECT_EQ(PopBlock(), 0);  // an empty stack reads 0 and stays empty
    EXPECT_EQ(blockStackTop, 0);
}

}  // namespace
