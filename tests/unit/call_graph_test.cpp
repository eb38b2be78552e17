// The edges of calls and returns in the flow graph of parsed programs, for both ways of linking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/blocks.h"
#include "frontend/parser.h"
#include "flow/flow.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "tests/unit/tree_notation.h"

namespace {

class CallGraphTest : public ::testing::Test {
protected:
    tree_notation::TreesLiveOn treesLiveOn;
    nnode *root = nullptr;

    void TearDown() override {
        FreeBlocks();
        free_symbol_table(symbols.labelTable);
        free_symbol_table(symbols.sTable);
        free_symbol_table(symbols.stemTable);
        flow.callGraph = CallGraph::EVERY_LABEL;
    }

    void build(const std::string &source, CallGraph how) {
        flow.callGraph = how;
        symbols.labelTable = new_symbol_table();
        symbols.sTable = new_symbol_table();
        symbols.stemTable = new_symbol_table();
        root = BuildBasicBlocks(parseForTest(source), 1, true);
    }

    // The successors of the block of the n-th RETURN, as positions in callTable of the calls whose
    // following block they are (-1 for any other block).
    std::vector<int> returnsTo(int n) {
        std::vector<int> calls;
        for (nnode *node : tree_notation::preorder(root)) {
            if (node->op != RETURN || n-- != 0) continue;
            for (int s : blockRecord(node->block)->successors) {
                int found = -1;
                for (size_t c = 0; c < programScan.callTable.size(); ++c)
                    if (programScan.callTable[c].nextBlock == s) found = static_cast<int>(c);
                calls.push_back(found);
            }
        }
        return calls;
    }
};

const char *const ROUTINES =
    "call a\n"
    "call b\n"
    "call a\n"
    "exit\n"
    "a: say 1\n"
    "return\n"
    "b: say 2\n"
    "c: return\n";

TEST_F(CallGraphTest, EveryReturnLeadsToEveryCallOfASmallProgram) {
    build(ROUTINES, CallGraph::EVERY_LABEL);
    EXPECT_EQ(returnsTo(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(returnsTo(1), (std::vector<int>{0, 1, 2}));
}

// B falls through into C, so the RETURN after C ends B; C itself is never called.
TEST_F(CallGraphTest, ByRoutineAReturnLeadsOnlyToTheCallsOfItsRoutine) {
    build(ROUTINES, CallGraph::BY_ROUTINE);
    EXPECT_EQ(returnsTo(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(returnsTo(1), (std::vector<int>{1}));
}

// A call whose name is no label of the program may enter any label, so every RETURN may lead
// back to it; a RETURN that no called label reaches ends the main program and leads nowhere.
TEST_F(CallGraphTest, ByRoutineACallOfAnUnknownNameGetsEveryReturn) {
    build("call a\n"
          "call 'elsewhere'\n"
          "return\n"
          "a: say 1\n"
          "return\n",
          CallGraph::BY_ROUTINE);
    EXPECT_EQ(returnsTo(0), (std::vector<int>{}));
    EXPECT_EQ(returnsTo(1), (std::vector<int>{0, 1}));
}

// A call inside a routine comes back to the routine, whose RETURN then leads to its own caller.
TEST_F(CallGraphTest, ByRoutineNestedCallsReturnToTheirOwnCallers) {
    build("call a\n"
          "exit\n"
          "a: call b\n"
          "say 1\n"
          "return\n"
          "b: return\n",
          CallGraph::BY_ROUTINE);
    EXPECT_EQ(returnsTo(0), (std::vector<int>{0}));
    EXPECT_EQ(returnsTo(1), (std::vector<int>{1}));
}

}  // namespace
