// Flow analysis state: the one record, and the tables of definitions and uses.
#include "flow/state.h"

FlowState flow;

namespace {

void releaseChainTables() {
    FreeDUChains();
    FreeUDChains();
}

// A fatal error ends the run in the middle of a pass; the entries go before their tables.
struct ReleaseChainsAtExit {
    ~ReleaseChainsAtExit() { releaseChainTables(); }
} releaseChainsAtExit;

}  // namespace

void releaseChain(NodeListItem *head) {
    while (head != nullptr) {
        NodeListItem *next = head->next;
        delete head;
        head = next;
    }
}

NodeListItem *appendToChain(NodeListItem *chain, nnode *node, int16_t flag) {
    NodeListItem *last = chain;
    while (last->next != nullptr) last = last->next;
    NodeListItem *item = new NodeListItem;
    item->node = node;
    item->flag = flag;
    item->previous = last;
    last->next = item;
    return item;
}

void InitializeChainTables() { releaseChainTables(); }

int AddDefinitionAt(nnode *definition, int block, NodeListItem *item) {
    auto [place, isNew] = flow.definitionPositions.try_emplace(definition, flow.definitionCount);
    if (!isNew) {
        DefinitionEntry *entry = flow.duTable[place->second];
        if (item != nullptr && item != entry->item) entry->restarts.push_back(item);
        return 0;
    }
    flow.duTable.push_back(new DefinitionEntry{definition, new NodeListItem, block, item, false, {}});
    ++flow.definitionCount;
    return 1;
}

int AddUse(nnode *use, int16_t flag) {
    if (!flow.usePositions.try_emplace(use, flow.useCount).second) return 0;
    flow.udTable.push_back(new UseEntry{use, flag, new NodeListItem, {}});
    ++flow.useCount;
    return 1;
}

int definitionId(const nnode *definition) {
    auto place = flow.definitionPositions.find(definition);
    return place == flow.definitionPositions.end() ? -1 : place->second;
}

int usePosition(const nnode *use) { return flow.usePositions.at(use); }

namespace {

// Releases every entry of a chain table with its chain, and empties the table and its index.
template <typename Entry>
void releaseTable(std::vector<Entry *> &table, NodeListItem *Entry::*chain, int &count,
                  std::unordered_map<const nnode *, int> &positions) {
    for (Entry *entry : table) {
        releaseChain(entry->*chain);
        delete entry;
    }
    table.clear();
    count = 0;
    positions.clear();
}

}  // namespace

void FreeDUChains() { releaseTable(flow.duTable, &DefinitionEntry::uses, flow.definitionCount, flow.definitionPositions); }

void FreeUDChains() { releaseTable(flow.udTable, &UseEntry::definitions, flow.useCount, flow.usePositions); }
