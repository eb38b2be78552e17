// Reaching definitions over hand-made block graphs: in and out sets at the fixpoint.
#include "flow/dataflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flow/blocks.h"

namespace {

std::vector<int> members(DefinitionMap map) {
    std::vector<int> result = allDefinitions(map);
    std::sort(result.begin(), result.end());
    return result;
}

class DataFlowTest : public ::testing::Test {
protected:
    void TearDown() override { FreeAllBasicBlocks(); }

    // Blocks 1 to count that change nothing, with no edges.
    void blocks(int count) {
        for (int b = 0; b < count; ++b) AddNewBlock(0);
    }
    // The block ends the variable's earlier definitions and makes these (none: it only ends them).
    void defines(int block, unsigned variable, std::vector<int> definitions) {
        blockRecord(block)->effect.ends.push_back({variable, flow.flowMaps.list(std::move(definitions))});
    }
    std::vector<int> in(int block) { return members(blockRecord(block)->in); }
    std::vector<int> out(int block) { return members(blockRecord(block)->out); }
};

TEST_F(DataFlowTest, OneBlockKeepsItsGenSet) {
    blocks(1);
    defines(1, 0, {2});
    defines(1, 1, {5});
    SolveDataFlow();
    EXPECT_EQ(in(1), (std::vector<int>{}));
    EXPECT_EQ(out(1), (std::vector<int>{2, 5}));
}

TEST_F(DataFlowTest, BlockWithoutPredecessorsHasAnEmptyInSet) {
    blocks(3);
    defines(1, 0, {0});
    defines(3, 1, {1});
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
    defines(1, 0, {0});
    defines(3, 0, {1});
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
    defines(6, 0, {3});
    for (int b = 1; b < 6; ++b) LinkBlock(b, b + 1);
    LinkBlock(6, 2);
    SolveDataFlow();
    EXPECT_EQ(in(1), (std::vector<int>{}));
    for (int b = 2; b <= 6; ++b) EXPECT_EQ(in(b), (std::vector<int>{3})) << "block " << b;
}

TEST_F(DataFlowTest, KilledOnTheWayButOwnDefinitionStays) {
    blocks(3);
    defines(1, 0, {0});
    defines(2, 0, {4});
    LinkBlock(1, 2);
    LinkBlock(2, 3);
    SolveDataFlow();
    EXPECT_EQ(out(2), (std::vector<int>{4}));
    EXPECT_EQ(in(3), (std::vector<int>{4}));
}

// Two paths join with different definitions of one variable and the same of another: the join
// holds both of the first and one of the second; a block that only ends a variable lets nothing
// of it through.
TEST_F(DataFlowTest, PathsJoinPerVariableAndAnEndWithoutDefinitionsStopsThem) {
    blocks(5);
    defines(1, 0, {0});
    defines(1, 1, {1});
    defines(2, 0, {2});
    defines(4, 1, {});
    LinkBlock(1, 2);
    LinkBlock(1, 3);
    LinkBlock(2, 3);
    LinkBlock(3, 4);
    LinkBlock(4, 5);
    SolveDataFlow();
    EXPECT_EQ(in(3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(out(4), (std::vector<int>{0, 2}));
    EXPECT_EQ(in(5), (std::vector<int>{0, 2}));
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
    EXPECT_EQ(flow.blockStackTop, 4);
    EXPECT_EQ(PopBlock(), 6);
    EXPECT_EQ(PopBlock(), 5);
    EXPECT_EQ(PopBlock(), 3);
    EXPECT_EQ(PopBlock(), 0);
    EXPECT_EQ(PopBlock(), 0);  // an empty stack reads 0 and stays empty
    EXPECT_EQ(flow.blockStackTop, 0);
}

}  // namespace

namespace {

// Two calls enter a PROCEDURE that exposes variable 1: the routine's in set holds the callers'
// definitions of that variable alone, not those of variable 0 that the PROCEDURE ends.
TEST_F(DataFlowTest, ProcedureTakesInOnlyTheVariablesItLetsIn) {
    blocks(4);
    defines(1, 0, {0});
    defines(1, 1, {2});
    defines(2, 0, {1});
    defines(2, 1, {3});
    BlockEffect &procedure = blockRecord(3)->effect;
    procedure.startsProcedure = true;
    procedure.exposed = {1};
    procedure.entering = {1};
    LinkBlock(1, 3);
    LinkBlock(2, 3);
    LinkBlock(1, 4);
    SolveDataFlow();
    EXPECT_EQ(in(3), (std::vector<int>{2, 3}));
    EXPECT_EQ(out(3), (std::vector<int>{2, 3}));
    EXPECT_EQ(in(4), (std::vector<int>{0, 2}));
}

}  // namespace
