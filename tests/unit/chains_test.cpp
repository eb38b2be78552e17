// The chain tables: registering definitions and uses, and emptying them between passes.
#include "flow/chains.h"

#include <gtest/gtest.h>

namespace {

// Checks how uses and definitions are registered and how the chains that hang from them grow. The
// tables belong to the shared flow object rather than to the fixture, so they are emptied both
// before and after each test. Two zeroed nodes stand for the program's nodes, and the entries are
// checked by their addresses.
class ChainTablesTest : public ::testing::Test {
protected:
    nnode first{}, second{};
    void SetUp() override { InitializeChainTables(); }
    void TearDown() override { InitializeChainTables(); }
};

TEST_F(ChainTablesTest, UseIsRegisteredOnce) {
    EXPECT_EQ(AddUse(&first, 1), 1);
    EXPECT_EQ(AddUse(&second, 0), 1);
    // The repeated use returns 0 and its flag is dropped: the entry keeps the 1 of the first call.
    EXPECT_EQ(AddUse(&first, 0), 0);
    ASSERT_EQ(flow.useCount, 2);
    EXPECT_EQ(flow.udTable[0]->node, &first);
    EXPECT_EQ(flow.udTable[0]->flag, 1);
    EXPECT_EQ(flow.udTable[1]->flag, 0);
    // A new chain is a head item without a successor; entries start at its next.
    EXPECT_EQ(flow.udTable[0]->definitions->next, nullptr);
}

TEST_F(ChainTablesTest, DefinitionsKeepTableOrderAndNoteWhereTheyHoldAgain) {
    NodeListItem at, later;
    EXPECT_EQ(AddDefinitionAt(&second, 3, &at), 1);
    EXPECT_EQ(AddDefinitionAt(&first, 4, nullptr), 1);
    EXPECT_EQ(AddDefinitionAt(&second, 3, &later), 0);
    ASSERT_EQ(flow.definitionCount, 2);
    // Numbers follow the order of registering, not the nodes' addresses, and the repeat takes no
    // number.
    EXPECT_EQ(definitionId(&second), 0);
    EXPECT_EQ(definitionId(&first), 1);
    EXPECT_EQ(flow.duTable[0]->block, 3);
    EXPECT_EQ(flow.duTable[0]->item, &at);
    EXPECT_EQ(flow.duTable[0]->restarts, (std::vector<NodeListItem *>{&later}));
    EXPECT_EQ(flow.duTable[0]->uses->next, nullptr);
}

TEST_F(ChainTablesTest, InitializingEmptiesBothTables) {
    AddDefinitionAt(&first, 1, nullptr);
    AddUse(&second, 1);
    InitializeChainTables();
    EXPECT_EQ(flow.definitionCount, 0);
    EXPECT_EQ(flow.useCount, 0);
    EXPECT_TRUE(flow.duTable.empty());
    EXPECT_TRUE(flow.udTable.empty());
    EXPECT_EQ(definitionId(&first), -1);
    // A result of 1 shows that the node's earlier registration is forgotten too.
    EXPECT_EQ(AddUse(&second, 1), 1);
}

TEST_F(ChainTablesTest, ChainsAppendAtTheirEnd) {
    AddDefinitionAt(&first, 1, nullptr);
    NodeListItem *head = flow.duTable[0]->uses;
    NodeListItem *a = appendToChain(head, &first, 1);
    NodeListItem *b = appendToChain(head, &second, 0);
    EXPECT_EQ(head->next, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->previous, a);
    EXPECT_EQ(b->flag, 0);
}

}  // namespace
