// Definition-use and use-definition chains: which uses each definition reaches, and back.
#pragma once

#include <cstdint>
#include <vector>

#include "flow/blocks.h"
#include "frontend/tree.h"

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
extern std::vector<DefinitionEntry *> duTable;
extern int definitionCount;

// One use: a SIMPLE node with its can-propagate flag and the definitions that reach it, in
// duTable order (the chain, and their positions in duTable).
struct UseEntry {
    nnode *node;
    int16_t flag;
    NodeListItem *definitions;
    std::vector<int> definitionIds;
};
extern std::vector<UseEntry *> udTable;
extern int useCount;

// Empties both tables (releasing what a pass without optimisation left in them).
void InitializeChainTables();
// Registers a definition node; it takes effect after the item that holds it in its block.
void AddDefinition(nnode *definition);
// Registers a definition that takes effect after `item` of `block`; returns 0 when the node is
// registered already, and then only notes that it holds again after that item.
int AddDefinitionAt(nnode *definition, int block, NodeListItem *item);
// Registers a use; 0, and nothing changed, when the node has an entry already.
int AddUse(nnode *use, int16_t flag);

// The position of a definition node in duTable, or -1.
int definitionId(const nnode *definition);

void BuildDUChains();
void BuildUDChains();
void FreeDUChains();
void FreeUDChains();

// Appends an item for the node after the last item reached from `chain` (its head, or any item
// of it); returns the new item.
NodeListItem *appendToChain(NodeListItem *chain, nnode *node, int16_t flag);
