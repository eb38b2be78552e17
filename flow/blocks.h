// Basic blocks: the control-flow graph of one pass, with the gen and kill sets of every block.
#pragma once

#include <cstdint>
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

// What a block does to the variables that reach it: the definitions it makes that hold at its
// end, and the variables whose earlier definitions end in it. Definitions are positions in
// duTable, variables the numbers of variableNumber.
struct BlockEffect {
    std::vector<int> gen;              // ascending; without the own names a PROCEDURE brings back
    // The block begins with a PROCEDURE: every variable but the exposed ones starts again from its
    // own name (the value X = 'X' gives it), unless the block assigns it.
    bool startsProcedure = false;
    std::vector<unsigned> exposed, assigned;
    std::vector<unsigned> implicit;    // variables a CALL or a command sets without an assignment
    std::vector<int> removedByImplicit;  // definitions of those that the setter ends in the block
    // The variables whose definitions end in the block, each with the definitions that hold at its
    // end instead (null: none).
    std::vector<std::pair<unsigned, const std::vector<int> *>> ends;
};

// The in and out maps hold, for every variable, the definitions that reach the block's entry
// and its exit; they share what they have in common, so their size follows what the blocks
// change rather than the number of definitions times the number of blocks.
struct BasicBlock {
    int position;                    // block number - 1
    NodeListItem *nodes;             // first item, null when empty
    NodeListItem *last;              // where new items are appended
    DefinitionMap in, out;
    BlockEffect effect;
    std::vector<int> generated;      // definitions found while building, before the effects exist
    std::vector<int> predecessors;   // block numbers, in the order the edges were made
    std::vector<int> successors;
};

// The maps of the pass's blocks.
extern DefinitionMaps flowMaps;

// The number of a variable that has a definition in this pass, or -1.
int variableNumber(const char *name);
// What holds at a block's exit, given what reaches its entry.
DefinitionMap blockExit(const BasicBlock &block, DefinitionMap in);

// Block n is at position n - 1; blockIndex blocks exist in this pass.
extern std::vector<BasicBlock *> blockTable;
extern int blockIndex;

// The pending exits: blocks whose control falls through to whatever statement comes next, with
// 0 as the marker between nested statement lists. Position 0 is never written and reads 0.
extern std::vector<int> blockStack;
extern int blockStackTop;

// How calls and returns are linked. EVERY_LABEL: a call whose name is not a literal text enters
// every label, and every RETURN leads back to every call; the graph of a small program stays as
// its traces show it. BY_ROUTINE: a call by a plain name that is a label enters that label only,
// and a RETURN leads back only to the calls that may have entered its routine (a label from which
// control reaches the RETURN without a call or a return in between), so that the graph of a large
// program grows with its calls and routines, not with their product.
enum class CallGraph { EVERY_LABEL, BY_ROUTINE };
extern CallGraph callGraph;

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
extern FlowPassFacts flowPass;

// Creates block blockIndex + 1 and returns the new count. Its sets come with buildBlocks; the
// capacity the scan passes (numNodes) bounds the node indexes, not the definitions.
int AddNewBlock(int capacity);
// The record of a block number, or null when there is none.
BasicBlock *blockRecord(int block);
// Adds the edge source -> destination once; never an edge of a block to itself or to block 0.
void LinkBlock(int source, int destination);
// Appends an item for the node to the block's list and returns it.
NodeListItem *AddNodeToBlock(int block, nnode *node);
void PushBlock(int block);
int PopBlock();
// Removes the topmost 0 marker, so that the exits above it join those below.
void ExtractZero();

// Builds every block's node list, edges and gen set from the numbered tree.
void buildBlocks(nnode *node);
// Keeps only the last assignment of each variable in every block's gen set.
void TweakGenSets();
// Works out which variables' definitions end in every block, and what holds instead.
void MakeKillSets();
// Releases every block of the pass, the chain tables that point into them, and empties the
// block table and the stack of pending exits.
void FreeAllBasicBlocks();
// Prints the block and every later one: edges and the gen, kill, in and out sets, each as the
// indexes of its definition nodes in increasing order.
void DumpBlocks(int block);
