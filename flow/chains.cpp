// Definition-use and use-definition chains: which uses each definition reaches, and back.
#include "flow/chains.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "optimize/debug_trace.h"

std::vector<DefinitionEntry *> duTable;
int definitionCount = 0;
std::vector<UseEntry *> udTable;
int useCount = 0;

namespace {

// One use as the search found it: the node, its flag and context, and where it stood.
struct FoundUse {
    nnode *node;
    int16_t flag;
    int16_t context;
    int block;
    NodeListItem *site;
};

// The chain tables' indexes, so that no lookup rescans a table.
struct ChainIndexes {
    std::unordered_map<const nnode *, int> definitions;           // definition node -> duTable position
    std::unordered_map<const nnode *, int> uses;                  // use node -> udTable position
    std::unordered_map<const nnode *, std::vector<int>> reachers; // use node -> definitions, in table order
};
ChainIndexes indexes;

void releaseChainTables();

// A fatal error ends the run in the middle of a pass; the entries go before their tables.
struct ReleaseChainsAtExit {
    ~ReleaseChainsAtExit() { releaseChainTables(); }
} releaseChainsAtExit;

NodeListItem *newHead() { return new NodeListItem; }

void releaseChain(NodeListItem *head) {
    while (head != nullptr) {
        NodeListItem *next = head->next;
        delete head;
        head = next;
    }
}

void traceUse(const char *variable, const FoundUse &use) {
    Debug(TRACE_DU_CHAINS, 2, "%s used in %d (%s)", variable, use.node->index,
          use.flag == 1 ? "Can propagate" : "Cannot propagate");
}

// The uses each definition reaches: one walk over every block's list, carrying for each
// variable the definitions that are live at that point. A definition reaches the uses after
// it in its own block (after every PROCEDURE too, for an assignment of a variable's own name),
// and from the head of every block whose in set holds it, until the variable is redefined.
class UseFinder {
public:
    UseFinder() : afterDefinition(duTable.size()), fromBlockHead(duTable.size()) {
        for (size_t d = 0; d < duTable.size(); ++d) {
            const DefinitionEntry *entry = duTable[d];
            startsAt[entry->item].push_back(static_cast<int>(d));
            for (const NodeListItem *restart : entry->restarts) startsAt[restart].push_back(static_cast<int>(d));
            byVariable[definedVariable(entry->node)].push_back(static_cast<int>(d));
            if (isOwnNameAssignment(entry->node)) ownNameDefinitions.push_back(static_cast<int>(d));
        }
        for (const ProcedureEntry &procedure : flowPass.procedures)
            for (int d : ownNameDefinitions) startsAt[procedure.item].push_back(d);
    }

    void walkBlock(int b);
    void traceDefinition(int d) const;
    NodeListItem *chainOf(int d) const;

private:
    using Live = std::vector<std::pair<int, bool>>;  // (definition, found after its own item)
    std::vector<std::vector<FoundUse>> afterDefinition, fromBlockHead;
    std::unordered_map<const NodeListItem *, std::vector<int>> startsAt;
    std::unordered_map<std::string_view, std::vector<int>> byVariable;
    std::vector<int> ownNameDefinitions;

    void startBlock(const BasicBlock *block, std::unordered_map<std::string_view, Live> &live);
    void traceFound(const std::vector<FoundUse> &found, int block) const;
};

// Only variables used in the block need following; they start with the definitions in the in set.
void UseFinder::startBlock(const BasicBlock *block, std::unordered_map<std::string_view, Live> &live) {
    for (const NodeListItem *item = block->nodes; item != nullptr; item = item->next)
        for (const VariableUse &use : item->facts->uses) {
            auto [place, isNew] = live.try_emplace(use.node->left.variable);
            if (!isNew) continue;
            for (int d : byVariable[place->first])
                if (IsElement(block->in, d)) place->second.push_back({d, false});
        }
}

void UseFinder::walkBlock(int b) {
    const BasicBlock *block = blockRecord(b);
    std::unordered_map<std::string_view, Live> live;
    startBlock(block, live);
    for (NodeListItem *item = block->nodes; item != nullptr; item = item->next) {
        const ItemFacts &facts = *item->facts;
        for (const VariableUse &use : facts.uses)
            for (auto [d, after] : live[use.node->left.variable])
                (after ? afterDefinition : fromBlockHead)[d].push_back({use.node, use.flag, use.context, b, item});
        if (facts.definesAll)
            for (auto &[variable, definitions] : live)
                if (!namesContain(facts.exposed, std::string(variable).c_str())) definitions.clear();
        for (const char *variable : facts.defines)
            if (auto place = live.find(variable); place != live.end()) place->second.clear();
        if (auto starting = startsAt.find(item); starting != startsAt.end())
            for (int d : starting->second)
                if (auto place = live.find(definedVariable(duTable[d]->node)); place != live.end())
                    place->second.push_back({d, true});
    }
}

void UseFinder::traceFound(const std::vector<FoundUse> &found, int block) const {
    for (const FoundUse &use : found)
        if (use.block == block) traceUse(use.node->left.variable, use);
}

void UseFinder::traceDefinition(int d) const {
    const DefinitionEntry *entry = duTable[d];
    Debug(TRACE_DU_CHAINS, 0, "Looking for uses of %s (defined in %d)", definedVariable(entry->node),
          entry->node->index);
    std::vector<int> own{entry->block};
    if (isOwnNameAssignment(entry->node))
        for (const ProcedureEntry &procedure : flowPass.procedures) own.push_back(procedure.block);
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (int b : own) {
        Debug(TRACE_DU_CHAINS, 1, "Block %d (post definition)", b);
        traceFound(afterDefinition[d], b);
    }
    for (int b = 1; b <= blockIndex; ++b) {
        if (!IsElement(blockRecord(b)->in, d)) continue;
        Debug(TRACE_DU_CHAINS, 1, "Block %d", b);
        traceFound(fromBlockHead[d], b);
    }
}

NodeListItem *UseFinder::chainOf(int d) const {
    NodeListItem *head = newHead(), *last = head;
    for (const auto *found : {&afterDefinition[d], &fromBlockHead[d]})
        for (const FoundUse &use : *found) {
            NodeListItem *item = appendToChain(last, use.node, use.flag);
            last = item;
            item->block = use.block;
            item->site = use.site;
            item->context = use.context;
        }
    return head;
}

NodeListItem *findItem(int block, const nnode *node) {
    if (const BasicBlock *record = blockRecord(block))
        for (NodeListItem *item = record->nodes; item != nullptr; item = item->next)
            if (item->node == node) return item;
    return nullptr;
}

}  // namespace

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

void InitializeChainTables() {
    FreeDUChains();
    FreeUDChains();
}

void AddDefinition(nnode *definition) { AddDefinitionAt(definition, definition->block, findItem(definition->block, definition)); }

int AddDefinitionAt(nnode *definition, int block, NodeListItem *item) {
    auto [place, isNew] = indexes.definitions.try_emplace(definition, definitionCount);
    if (!isNew) {
        if (item != nullptr && item != duTable[place->second]->item) duTable[place->second]->restarts.push_back(item);
        return 0;
    }
    duTable.push_back(new DefinitionEntry{definition, newHead(), block, item, false, {}});
    ++definitionCount;
    return 1;
}

int AddUse(nnode *use, int16_t flag) {
    if (!indexes.uses.try_emplace(use, useCount).second) return 0;
    udTable.push_back(new UseEntry{use, flag, newHead(), {}});
    ++useCount;
    return 1;
}

int definitionId(const nnode *definition) {
    auto place = indexes.definitions.find(definition);
    return place == indexes.definitions.end() ? -1 : place->second;
}

void BuildDUChains() {
    UseFinder finder;
    for (int b = 1; b <= blockIndex; ++b) finder.walkBlock(b);
    for (size_t d = 0; d < duTable.size(); ++d) {
        if (fDebugDUChains) finder.traceDefinition(static_cast<int>(d));
        releaseChain(duTable[d]->uses);
        duTable[d]->uses = finder.chainOf(static_cast<int>(d));
        for (const NodeListItem *use = duTable[d]->uses->next; use != nullptr; use = use->next) {
            std::vector<int> &reachers = indexes.reachers[use->node];
            if (reachers.empty() || reachers.back() != static_cast<int>(d)) reachers.push_back(static_cast<int>(d));
        }
    }
}

// Every use in a definition-use chain gets one entry listing every definition that reaches it.
void BuildUDChains() {
    for (const DefinitionEntry *definition : duTable)
        for (const NodeListItem *item = definition->uses->next; item != nullptr; item = item->next) {
            if (!AddUse(item->node, item->flag)) continue;
            const char *variable = item->node->left.variable;
            Debug(TRACE_DU_CHAINS, 0, "Looking for definitions of %s (used in %d)", variable, item->node->index);
            UseEntry *use = udTable.back();
            for (int d : indexes.reachers[item->node]) {
                Debug(TRACE_DU_CHAINS, 1, "%s defined in %d", variable, duTable[d]->node->index);
                appendToChain(use->definitions, duTable[d]->node, 0);
                use->definitionIds.push_back(d);
            }
        }
}

void FreeDUChains() {
    for (DefinitionEntry *entry : duTable) {
        releaseChain(entry->uses);
        delete entry;
    }
    duTable.clear();
    definitionCount = 0;
    indexes.definitions.clear();
    indexes.reachers.clear();
}

namespace {

void releaseChainTables() {
    FreeDUChains();
    FreeUDChains();
}

}  // namespace

void FreeUDChains() {
    for (UseEntry *entry : udTable) {
        releaseChain(entry->definitions);
        delete entry;
    }
    udTable.clear();
    useCount = 0;
    indexes.uses.clear();
}
