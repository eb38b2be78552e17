// Definition-use and use-definition chains: which uses each definition reaches, and back.
#include "flow/chains.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "optimize/debug_trace.h"

namespace {

// One use as the search found it: the node, its flag and context, and where it stood.
struct FoundUse {
    nnode *node;
    int16_t flag;
    int16_t context;
    int block;
    NodeListItem *site;
};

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
    UseFinder() : afterDefinition(flow.duTable.size()), fromBlockHead(flow.duTable.size()) {
        for (int b = 1; b <= flow.blockIndex; ++b)
            for (NodeListItem *item = blockRecord(b)->nodes; item != nullptr; item = item->next)
                item->facts->starting.clear();
        for (size_t d = 0; d < flow.duTable.size(); ++d) {
            const DefinitionEntry *entry = flow.duTable[d];
            if (entry->item != nullptr) entry->item->facts->starting.push_back(static_cast<int>(d));
            for (NodeListItem *restart : entry->restarts) restart->facts->starting.push_back(static_cast<int>(d));
            if (isOwnNameAssignment(entry->node))
                ownNames[definedVariable(entry->node)].push_back(static_cast<int>(d));
        }
    }

    void walkBlock(int b);
    void traceDefinition(int d) const;
    NodeListItem *chainOf(int d) const;

private:
    using Live = std::vector<std::pair<int, bool>>;  // (definition, found after its own item)
    std::vector<std::vector<FoundUse>> afterDefinition, fromBlockHead;
    // The assignments of each variable's own name, which hold again after every PROCEDURE that
    // does not expose the variable.
    std::unordered_map<std::string_view, std::vector<int>> ownNames;

    void startBlock(const BasicBlock *block, std::unordered_map<std::string_view, Live> &live);
    void traceFound(const std::vector<FoundUse> &found, int block) const;
};

// Only variables used in the block need following; they start with the definitions in the in set.
void UseFinder::startBlock(const BasicBlock *block, std::unordered_map<std::string_view, Live> &live) {
    for (const NodeListItem *item = block->nodes; item != nullptr; item = item->next)
        for (const VariableUse &use : item->facts->uses) {
            auto [place, isNew] = live.try_emplace(use.node->left.variable);
            if (!isNew) continue;
            int v = variableNumber(use.node->left.variable);
            if (v < 0) continue;
            if (const std::vector<int> *reaching = definitionsOf(block->in, static_cast<unsigned>(v)))
                for (int d : *reaching) place->second.push_back({d, false});
        }
}

void UseFinder::walkBlock(int b) {
    const BasicBlock *block = blockRecord(b);
    // Made afresh for each block: a table that one long block made large would cost its size in
    // every later block if it were only emptied.
    std::unordered_map<std::string_view, Live> live;
    startBlock(block, live);
    for (NodeListItem *item = block->nodes; item != nullptr; item = item->next) {
        const ItemFacts &facts = *item->facts;
        for (const VariableUse &use : facts.uses) {
            auto place = live.find(use.node->left.variable);
            if (place == live.end()) continue;
            for (auto [d, after] : place->second)
                (after ? afterDefinition : fromBlockHead)[d].push_back({use.node, use.flag, use.context, b, item});
        }
        if (facts.definesAll)
            for (auto &[variable, definitions] : live) {
                if (namesContain(facts.exposed, std::string(variable).c_str())) continue;
                definitions.clear();
                if (auto own = ownNames.find(variable); own != ownNames.end())
                    for (int d : own->second) definitions.push_back({d, true});
            }
        for (const char *variable : facts.defines)
            if (auto place = live.find(variable); place != live.end()) place->second.clear();
        for (int d : facts.starting)
            if (auto place = live.find(definedVariable(flow.duTable[d]->node)); place != live.end())
                place->second.push_back({d, true});
    }
}

void UseFinder::traceFound(const std::vector<FoundUse> &found, int block) const {
    for (const FoundUse &use : found)
        if (use.block == block) traceUse(use.node->left.variable, use);
}

void UseFinder::traceDefinition(int d) const {
    const DefinitionEntry *entry = flow.duTable[d];
    Debug(TRACE_DU_CHAINS, 0, "Looking for uses of %s (defined in %d)", definedVariable(entry->node),
          entry->node->index);
    std::vector<int> own{entry->block};
    if (isOwnNameAssignment(entry->node))
        for (const ProcedureEntry &procedure : flow.flowPass.procedures)
            if (!namesContain(procedure.item->facts->exposed, definedVariable(entry->node)))
                own.push_back(procedure.block);
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (int b : own) {
        Debug(TRACE_DU_CHAINS, 1, "Block %d (post definition)", b);
        traceFound(afterDefinition[d], b);
    }
    unsigned v = static_cast<unsigned>(variableNumber(definedVariable(entry->node)));
    for (int b = 1; b <= flow.blockIndex; ++b) {
        const std::vector<int> *reaching = definitionsOf(blockRecord(b)->in, v);
        if (reaching == nullptr || !std::binary_search(reaching->begin(), reaching->end(), d)) continue;
        Debug(TRACE_DU_CHAINS, 1, "Block %d", b);
        traceFound(fromBlockHead[d], b);
    }
}

NodeListItem *UseFinder::chainOf(int d) const {
    NodeListItem *head = new NodeListItem, *last = head;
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

void AddDefinition(nnode *definition) { AddDefinitionAt(definition, definition->block, findItem(definition->block, definition)); }

void BuildDUChains() {
    UseFinder finder;
    for (int b = 1; b <= flow.blockIndex; ++b) finder.walkBlock(b);
    for (size_t d = 0; d < flow.duTable.size(); ++d) {
        if (fDebugDUChains) finder.traceDefinition(static_cast<int>(d));
        releaseChain(flow.duTable[d]->uses);
        flow.duTable[d]->uses = finder.chainOf(static_cast<int>(d));
    }
}

// Every use in a definition-use chain gets one entry listing every definition that reaches it,
// in table order: the definitions are taken in table order, and an entry is made at the first
// one whose chain holds the use. The trace lists each entry as it stands at the end.
void BuildUDChains() {
    std::vector<NodeListItem *> lastOf;  // by udTable position: the chain's last item, where the next goes
    for (size_t d = 0; d < flow.duTable.size(); ++d)
        for (const NodeListItem *item = flow.duTable[d]->uses->next; item != nullptr; item = item->next) {
            AddUse(item->node, item->flag);
            int position = usePosition(item->node);
            UseEntry *use = flow.udTable[position];
            if (!use->definitionIds.empty() && use->definitionIds.back() == static_cast<int>(d)) continue;
            use->definitionIds.push_back(static_cast<int>(d));
            if (static_cast<size_t>(position) >= lastOf.size()) lastOf.resize(static_cast<size_t>(position) + 1, nullptr);
            lastOf[position] = appendToChain(lastOf[position] != nullptr ? lastOf[position] : use->definitions,
                                             flow.duTable[d]->node, 0);
        }
    if (!fDebugDUChains) return;
    for (const UseEntry *use : flow.udTable) {
        const char *variable = use->node->left.variable;
        Debug(TRACE_DU_CHAINS, 0, "Looking for definitions of %s (used in %d)", variable, use->node->index);
        for (int d : use->definitionIds) Debug(TRACE_DU_CHAINS, 1, "%s defined in %d", variable, flow.duTable[d]->node->index);
    }
}
