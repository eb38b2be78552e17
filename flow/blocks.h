// Basic blocks: the control-flow graph of one pass, with the gen and kill sets of every block.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "flow/defmap.h"
#include "flow/state.h"
#include "flow/uses.h"
#include "frontend/tree.h"

// What a block does to the variables that reach it: the definitions it makes that hold at its
// end, and the variables whose earlier definitions end in it. Definitions are positions in
// duTable, variables the numbers of variableNumber.
struct BlockEffect {
    std::vector<int> gen;              // ascending; without the own names a PROCEDURE brings back
    // The block begins with a PROCEDURE: every variable but the exposed ones starts again from its
    // own name (the value X = 'X' gives it), unless the block assigns it.
    bool startsProcedure = false;
    std::vector<unsigned> exposed, assigned;
    // Those whose definitions from before the block matter in it: the exposed ones and those the
    // PROCEDURE reads (an EXPOSE list in parentheses); ascending.
    std::vector<unsigned> entering;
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

// The number of a variable that has a definition in this pass, or -1.
int variableNumber(const char *name);
// What holds at a block's exit, given what reaches its entry.
DefinitionMap blockExit(const BasicBlock &block, DefinitionMap in);
// What the block takes in of a predecessor's out map: all of it, but only the definitions of the
// variables it lets in when it begins with a PROCEDURE. A routine called from many places would
// otherwise gather the definitions of every variable at every call, which it throws away at once.
DefinitionMap blockEntry(const BasicBlock &block, DefinitionMap out);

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
