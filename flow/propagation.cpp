// Constant and copy propagation: uses replaced by constants and copies, useless assignments removed.
#include "flow/propagation.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "flow/blocks.h"
#include "flow/chains.h"
#include "frontend/tree_print.h"
#include "optimize/debug_trace.h"
#include "optimize/peep.h"
#include "values/decimal.h"


namespace {

bool isComparison(int op) { return op >= EQ && op <= NGTGT; }

bool isIntegerOrText(const nnode *value, int16_t number, const char *text) {
    return (value->op == INTEGER && value->left.number == number) ||
           (value->op == STRING && std::strcmp(value->left.string, text) == 0);
}

// A text literal that REXX arithmetic reads as a number (a folded decimal result such as 3.5).
bool isNumberText(const char *text) {
    RexxDecimal number;
    return REXXC_ReadDecimal(text, &number);
}

// Whether a value may replace a use in its context. A copy is never folded, so it fits
// everywhere; a constant must fold where the peephole optimizer will fold it.
bool fitsContext(int16_t context, const nnode *value) {
    if (value->op == SIMPLE) return true;
    switch (context) {
        case USE_ANY_VALUE: return true;
        case USE_NUMBER:
            return value->op == INTEGER || value->op == FLOATING || (value->op == STRING && isNumberText(value->left.string));
        case USE_BOOLEAN: return isIntegerOrText(value, 0, "0") || isIntegerOrText(value, 1, "1");
        case USE_INTEGER_ONLY: return value->op == INTEGER;
        default: return false;
    }
}

// Values that can be dropped with their assignment: computing them has no effect and cannot
// fail (no call, no input, no arithmetic or logical operator that rejects its operands).
bool isRemovableValue(const nnode *value) {
    std::vector<const nnode *> pending{value};
    while (!pending.empty()) {
        const nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        switch (node->op) {
            case INTEGER: case FLOATING: case STRING: case SIMPLE: case STEM: case COMPOUND: case CLIST:
            case ELIST: case CONCAT: case LENGTH:
                break;
            default:
                if (!isComparison(node->op)) return false;
                break;
        }
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
    return true;
}

bool isValueLeaf(const nnode *value) {
    return value != nullptr &&
           (value->op == INTEGER || value->op == FLOATING || value->op == STRING || value->op == SIMPLE);
}

bool redefines(const NodeListItem *item, const char *variable) {
    return item->facts->definesAll || namesContain(item->facts->defines, variable);
}

// Available copies: a copy Y = X still holds at a point when every path to it passes the copy
// and neither X nor Y is redefined after it. The program's entry, and blocks that no edge
// enters, hold no copy. Asked only of a copy about to be propagated, and answered by a search
// backwards from the use's block that stops at the copy, so that it costs the part of the
// program between the two rather than the whole program for every copy.
class CopyAvailability {
public:
    bool holdsAt(const DefinitionEntry &copy, const std::vector<NodeListItem *> &sites);

private:
    // By copy: blocks at whose entry the copy is known to hold.
    std::unordered_map<const nnode *, std::unordered_set<int>> holdsAtEntry;

    bool holdsAtEntryOf(const DefinitionEntry &copy, int block);
    bool clearBetween(const NodeListItem *from, const NodeListItem *site, const char *source) const;
};

// What a block does to a copy by its exit: makes it, ends it, or leaves it as it came in.
enum class CopyEffect { KEEPS, MAKES, ENDS };

CopyEffect copyEffect(int block, const DefinitionEntry &copy) {
    const char *target = copy.node->left.np->left.variable, *source = copy.node->right.np->left.variable;
    CopyEffect effect = CopyEffect::KEEPS;
    for (const NodeListItem *item = blockRecord(block)->nodes; item != nullptr; item = item->next) {
        const ItemFacts &facts = *item->facts;
        if (facts.definesAll) effect = CopyEffect::ENDS;
        for (const char *variable : facts.defines)
            if (std::strcmp(variable, target) == 0 || std::strcmp(variable, source) == 0) effect = CopyEffect::ENDS;
        if (item->node == copy.node) effect = CopyEffect::MAKES;
    }
    return effect;
}

// The copy holds at the block's entry unless some path back from it reaches the program's
// entry, a block no edge enters, or a block that ends the copy, before a block that makes it.
bool CopyAvailability::holdsAtEntryOf(const DefinitionEntry &copy, int block) {
    std::unordered_set<int> &known = holdsAtEntry[copy.node];
    if (known.count(block)) return true;
    std::vector<int> pending{block};
    std::unordered_set<int> seen{block};
    while (!pending.empty()) {
        int b = pending.back();
        pending.pop_back();
        const std::vector<int> &predecessors = blockRecord(b)->predecessors;
        if (b == 1 || predecessors.empty()) return false;
        for (int p : predecessors) {
            CopyEffect effect = copyEffect(p, copy);
            if (effect == CopyEffect::MAKES) continue;
            if (effect == CopyEffect::ENDS) return false;
            if (!known.count(p) && seen.insert(p).second) pending.push_back(p);
        }
    }
    known.insert(seen.begin(), seen.end());
    return true;
}

// No item from `from` up to and including the use's own item redefines the copy's source.
bool CopyAvailability::clearBetween(const NodeListItem *from, const NodeListItem *site, const char *source) const {
    for (const NodeListItem *item = from; item != nullptr; item = item->next) {
        if (redefines(item, source)) return false;
        if (item == site) return true;
    }
    return false;
}

bool CopyAvailability::holdsAt(const DefinitionEntry &copy, const std::vector<NodeListItem *> &sites) {
    const char *source = copy.node->right.np->left.variable;
    for (const NodeListItem *found : sites) {
        bool afterCopy = found->block == copy.block && clearBetween(copy.item->next, found->site, source);
        bool fromHead = !afterCopy && clearBetween(blockRecord(found->block)->nodes, found->site, source) &&
                        holdsAtEntryOf(copy, found->block);
        if (!afterCopy && !fromHead) return false;
    }
    return true;
}

// For every use that one definition reaches: the items of that definition's chain that hold
// it, in chain order (the search can find one use more than once). Found in one walk over the
// chains, so that looking at a use costs its own items and not its definition's whole chain.
using UseSites = std::unordered_map<const nnode *, std::vector<NodeListItem *>>;

UseSites sitesOfSingleDefinitionUses() {
    UseSites sites;
    for (const UseEntry *use : flow.udTable)
        if (use->definitionIds.size() == 1) sites[use->node];
    for (const DefinitionEntry *entry : flow.duTable)
        for (NodeListItem *item = entry->uses->next; item != nullptr; item = item->next)
            if (auto place = sites.find(item->node); place != sites.end()) place->second.push_back(item);
    return sites;
}

// A use fits its definition's value everywhere the search found it.
bool fitsEverywhere(const std::vector<NodeListItem *> &sites, const nnode *value) {
    for (const NodeListItem *found : sites)
        if (!fitsContext(found->context, value)) return false;
    return true;
}

// The first item of its definition's chain that holds the use leaves the chain.
void unlinkFirstUse(const std::vector<NodeListItem *> &sites) {
    if (sites.empty()) return;
    NodeListItem *item = sites.front();
    item->previous->next = item->next;
    if (item->next != nullptr) item->next->previous = item->previous;
    delete item;
}

// The use takes the value's kind and value; its block and index stay.
void replaceUse(nnode *use, const nnode *value) {
    use->op = value->op;
    if (value->op == STRING || value->op == SIMPLE)
        use->left.string = newLeafText(value->left.string, static_cast<unsigned>(std::strlen(value->left.string)));
    else
        use->left = value->left;
    // A decimal literal keeps the text it was written with (2.50 prints as 2.50).
    if (value->op == FLOATING) use->right = value->right;
}

// The variables that some statement sets without an assignment: RESULT by a CALL, RC by a
// command. Such a setting is no definition in the chains, so a use that it reaches may show one
// reaching definition that does not hold there (the own name of RESULT that a PROCEDURE brings
// back, say, flowing out through the RETURN to the use after the CALL).
std::unordered_set<std::string_view> implicitlySetVariables() {
    std::unordered_set<std::string_view> names;
    for (int b = 1; b <= flow.blockIndex; ++b)
        for (const NodeListItem *item = blockRecord(b)->nodes; item != nullptr; item = item->next)
            for (const char *variable : item->facts->implicitDefines) names.insert(variable);
    return names;
}

// Whether the program calls VALUE or SYMBOL with a computed name somewhere: then any variable of
// the program may be read or set by its record at such a call.
bool readsAnyByName() {
    for (int b = 1; b <= flow.blockIndex; ++b)
        for (const NodeListItem *item = blockRecord(b)->nodes; item != nullptr; item = item->next)
            if (item->facts->readsAnyByName) return true;
    return false;
}

// A name a program can reach by VALUE or SYMBOL: the compiler's own variables are lower case.
bool reachableByName(const char *variable) {
    for (; *variable != '\0'; ++variable)
        if (std::islower(static_cast<unsigned char>(*variable))) return false;
    return true;
}

// In a program that reaches variables by computed names, each variable of the program keeps its
// assignments and its uses read its record: nothing is propagated into them, from them or out.
bool keptForNames(const char *variable, bool byName) { return byName && reachableByName(variable); }

// The use may take the value of its only reaching assignment.
bool canPropagate(const UseEntry &use, const std::vector<NodeListItem *> &sites, CopyAvailability &copies,
                  const std::unordered_set<std::string_view> &implicitlySet, bool byName) {
    if (use.flag == 0 || use.definitionIds.size() != 1 || use.node->op != SIMPLE) return false;
    if (keptForNames(use.node->left.variable, byName)) return false;
    if (implicitlySet.count(use.node->left.variable)) return false;
    if (flow.flowPass.controlVariables.count(use.node)) return false;  // shared by the loop's TO and BY
    const DefinitionEntry &definition = *flow.duTable[use.definitionIds[0]];
    const nnode *assignment = definition.node, *value = assignment->right.np;
    if (assignment->op != ASSIGN || assignment->left.np->op != SIMPLE || !isValueLeaf(value)) return false;
    if (value->op == SIMPLE && std::strcmp(value->left.variable, use.node->left.variable) == 0) return false;
    if (value->op == SIMPLE && keptForNames(value->left.variable, byName)) return false;
    if (!fitsEverywhere(sites, value)) return false;
    return value->op != SIMPLE || copies.holdsAt(definition, sites);
}

// Operators whose operands the peephole optimizer folds when they are all literals.
bool isFoldingOperator(int op) {
    switch (op) {
        case PLUS: case MULT: case CONCAT: case AND: case OR: case XOR: case NOT:
            return true;
        default:
            return isComparison(op);
    }
}

// Assignments whose value is made of literals, variables and folding operators only: once
// every variable in it has become a constant, the value folds to a constant in the same pass,
// and the uses of the assignment that come later in udTable take it at once. So a chain such as
// a = 0; a = a + 1; a = a + 1 ... is followed in one pass instead of one pass per link.
class ValueFolding {
public:
    ValueFolding() {
        for (DefinitionEntry *entry : flow.duTable) {
            const nnode *assignment = entry->node;
            if (assignment->op != ASSIGN || assignment->left.np->op != SIMPLE || isValueLeaf(assignment->right.np))
                continue;
            std::vector<const nnode *> variables;
            if (!foldable(assignment->right.np, variables)) continue;
            for (const nnode *variable : variables) ownerOf[variable] = entry;
            variablesLeft[entry] = static_cast<int>(variables.size());
        }
    }

    // The use has become a constant: fold the value that held it when it holds no variable now.
    void becameConstant(const nnode *use) {
        auto owner = ownerOf.find(use);
        if (owner == ownerOf.end()) return;
        if (--variablesLeft[owner->second] == 0) peep(0, owner->second->node->right.np);
    }

private:
    std::unordered_map<const nnode *, DefinitionEntry *> ownerOf;  // variable in a value -> its assignment
    std::unordered_map<const DefinitionEntry *, int> variablesLeft;

    static bool foldable(const nnode *value, std::vector<const nnode *> &variables) {
        std::vector<const nnode *> pending{value};
        while (!pending.empty()) {
            const nnode *node = pending.back();
            pending.pop_back();
            if (node == nullptr) continue;
            if (node->op == SIMPLE) variables.push_back(node);
            else if (!isValueLeaf(node) && !isFoldingOperator(node->op)) return false;
            for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
        }
        return true;
    }
};

// Propagates in udTable order. Several propagations in one pass stay sound because none changes
// a definition, only uses: the chains and reaching sets still hold for every other use. Two
// guards keep copies right. The source of a copy that has been propagated stays as it is for the
// rest of the pass, so that its definitions keep that use and survive the removal of useless
// assignments (the new use of the source is in no chain yet). And a value node that this pass
// has already turned into another variable is not copied on: the availability of its new name
// was never checked.
bool propagateUses(PropagationsPerPass howMany) {
    CopyAvailability copies;
    UseSites sites = sitesOfSingleDefinitionUses();
    const std::unordered_set<std::string_view> implicitlySet = implicitlySetVariables();
    const bool byName = readsAnyByName();
    std::optional<ValueFolding> folding;
    if (howMany == PropagationsPerPass::ALL) folding.emplace();
    std::unordered_set<const nnode *> keptSources, changed;
    bool propagated = false;
    const std::vector<NodeListItem *> none;
    for (const UseEntry *use : flow.udTable) {
        auto place = sites.find(use->node);
        const std::vector<NodeListItem *> &ofUse = place != sites.end() ? place->second : none;
        if (keptSources.count(use->node) || !canPropagate(*use, ofUse, copies, implicitlySet, byName)) continue;
        DefinitionEntry &definition = *flow.duTable[use->definitionIds[0]];
        const nnode *value = definition.node->right.np;
        if (value->op == SIMPLE && changed.count(value)) continue;
        Debug(TRACE_C_PROPAGATION, 0, "Propagating %s assignment: %d ==> %d", use->node->left.variable, value->index,
              use->node->index);
        replaceUse(use->node, value);
        unlinkFirstUse(ofUse);
        propagated = true;
        if (howMany == PropagationsPerPass::ONE) break;
        changed.insert(use->node);
        if (value->op == SIMPLE) keptSources.insert(value);
        else folding->becameConstant(use->node);
    }
    return propagated;
}

// Assignments whose value reaches no use become NOPs (a definition folded into a saturated list
// may reach uses that its chain does not hold, so it stays). Parsed targets stay (a template splits
// its text by its items), and so do loop steps, the placeholders of an opaque statement, and
// assignments whose value has an effect or may fail; in a program that reaches variables by
// computed names, the assignments of its variables stay too.
bool removeUselessAssignments() {
    bool removed = false;
    const bool byName = readsAnyByName();
    for (size_t d = 0; d < flow.duTable.size(); ++d) {
        DefinitionEntry *entry = flow.duTable[d];
        nnode *assignment = entry->node;
        if (entry->handled || entry->uses->next != nullptr || flow.flowMaps.escaped(static_cast<int>(d))) continue;
        if (assignment->op != ASSIGN || assignment->left.np->op != SIMPLE || !isRemovableValue(assignment->right.np))
            continue;
        if (keptForNames(assignment->left.np->left.variable, byName)) continue;
        Debug(TRACE_C_PROPAGATION, 0, "Removing useless assignment to %s in %d", assignment->left.np->left.variable,
              assignment->index);
        releaseTree(assignment->left.np);
        releaseTree(assignment->right.np);
        assignment->op = NOP;
        assignment->left.np = nullptr;
        assignment->right.np = nullptr;
        entry->handled = true;
        removed = true;
    }
    return removed;
}

}  // namespace

int16_t CPropagation() {
    if (flow.flowPass.unsound || flow.blockIndex == 0) return 0;
    bool propagated = propagateUses(flow.propagationsPerPass);
    bool removed = removeUselessAssignments();
    return propagated || removed ? 1 : 0;
}
