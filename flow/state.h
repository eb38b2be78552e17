// Flow analysis state: the records one pass's analysis fills, kept in one record, and the
// tables of definitions and uses that block building and the chains share.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "flow/defmap.h"
#include "flow/uses.h"
#include "frontend/tree.h"

// One item of a block's node list or of a chain. Block lists leave `flag` unset and own the
// facts of their item; chain items record where a use was found and what may replace it.
struct NodeListItem {
    nnode *node = nullptr;
    int16_t flag = 0;
    NodeListItem *previous = nullptr;
    NodeListItem *next = nullptr;
    ItemFacts *facts = nullptr;      // block lists: what the item uses and defines
    int block = 0;                   // chains: the block whose list held the use
    NodeListItem *site = nullptr;    // chains: the block-list item that held the use
    int16_t context = USE_ANY_VALUE; // chains: what a constant may replace the use with
};

struct BasicBlock;

// One definition: an ASSIGN, TARGET or BY node, or the first SIMPLE node of a variable that an
// opaque statement may redefine. Its chain starts with a head item whose `next` is the first use.
struct DefinitionEntry {
    nnode *node;
    NodeListItem *uses;
    int block;              // the block where the definition takes effect
    NodeListItem *item;     // the block-list item after which it holds
    bool handled;           // propagation removed it: its chain is not taken for empty again
    std::vector<NodeListItem *> restarts;  // later items of its block that make it hold again
};

// One use: a SIMPLE node with its can-propagate flag and the definitions that reach it, in
// duTable order (the chain, and their positions in duTable).
struct UseEntry {
    nnode *node;
    int16_t flag;
    NodeListItem *definitions;
    std::vector<int> definitionIds;
};

// How calls and returns are linked. EVERY_LABEL: a call whose name is not a literal text enters
// every label, and every RETURN leads back to every call; the graph of a small program stays as
// its traces show it. BY_ROUTINE: a call by a plain name that is a label enters that label only,
// and a RETURN leads back only to the calls that may have entered its routine (a label from which
// control reaches the RETURN without a call or a return in between), so that the graph of a large
// program grows with its calls and routines, not with their product.
enum class CallGraph { EVERY_LABEL, BY_ROUTINE };

// How many uses one pass propagates. One at a time keeps the trace of a small program readable
// pass by pass; a large program propagates every use that is safe in the pass, so that it needs
// a few passes instead of one per use.
enum class PropagationsPerPass { ONE, ALL };

// What block building learnt about the pass beyond the graph itself.
struct ProcedureEntry {
    int block;                  // the label's block, which begins with the PROCEDURE
    NodeListItem *item;         // the PROCEDURE's item there
};
struct FlowPassFacts {
    std::vector<ProcedureEntry> procedures;
    std::vector<char> procedureOnlyReturn;  // by block number: follows a call that only enters procedures
    std::unordered_set<const nnode *> controlVariables;  // control variables of DO loops
    bool unsound = false;       // the graph cannot describe the program: nothing is propagated
};

// Everything the flow analysis keeps. The blocks and both chain tables are the pass's and go
// with FreeBlocks; callGraph and propagationsPerPass are the run's, set by the driver once.
struct FlowState {
    DefinitionMaps flowMaps;                 // the maps of the pass's blocks
    // Block n is at position n - 1; blockIndex blocks exist in this pass.
    std::vector<BasicBlock *> blockTable;
    int blockIndex = 0;
    // The pending exits: blocks whose control falls through to whatever statement comes next,
    // with 0 as the marker between nested statement lists. Position 0 is never written and reads 0.
    std::vector<int> blockStack{0};
    int blockStackTop = 0;
    FlowPassFacts flowPass;
    std::vector<DefinitionEntry *> duTable;
    int definitionCount = 0;
    std::vector<UseEntry *> udTable;
    int useCount = 0;
    // The chain tables' indexes, so that no lookup rescans a table.
    std::unordered_map<const nnode *, int> definitionPositions;  // definition node -> duTable position
    std::unordered_map<const nnode *, int> usePositions;         // use node -> udTable position
    CallGraph callGraph = CallGraph::EVERY_LABEL;
    PropagationsPerPass propagationsPerPass = PropagationsPerPass::ONE;
};
extern FlowState flow;

// Empties both tables (releasing what a pass without optimisation left in them).
void InitializeChainTables();
// Registers a definition that takes effect after `item` of `block`; returns 0 when the node is
// registered already, and then only notes that it holds again after that item.
int AddDefinitionAt(nnode *definition, int block, NodeListItem *item);
// Registers a use; 0, and nothing changed, when the node has an entry already.
int AddUse(nnode *use, int16_t flag);
// The position of a definition node in duTable, or -1.
int definitionId(const nnode *definition);
// The position of a registered use node in udTable.
int usePosition(const nnode *use);

// Release the tables with every chain they hold.
void FreeDUChains();
void FreeUDChains();

// Appends an item for the node after the last item reached from `chain` (its head, or any item
// of it); returns the new item.
NodeListItem *appendToChain(NodeListItem *chain, nnode *node, int16_t flag);
// Releases a chain from its head on.
void releaseChain(NodeListItem *head);
