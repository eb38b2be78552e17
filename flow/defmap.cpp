// Definition maps: for every variable, the definitions of it that reach a point of the program.
#include "flow/defmap.h"

#include <algorithm>
#include <iterator>

namespace {

// A branch's bit is a nonzero power of two, so zero is free to mark a leaf.
bool isLeaf(const MapNode *node) { return node->bit == 0; }

// The key's bits below `bit` are the branch's prefix.
bool matches(unsigned key, unsigned prefix, unsigned bit) { return (key & (bit - 1)) == prefix; }
bool takesZero(unsigned key, unsigned bit) { return (key & bit) == 0; }
// Adding one to the complement leaves only the lowest set bit in common with x: 12 (binary 1100)
// gives 4. Zero would give zero, the mark of a leaf, so join must get prefixes that differ.
unsigned lowestBit(unsigned x) { return x & (~x + 1); }

// Lists built separately can hold the same definitions, so contents decide when the pointers
// differ.
bool sameLists(const std::vector<int> *a, const std::vector<int> *b) { return a == b || *a == *b; }

}  // namespace

// The deque only grows at its end until clear, so the addresses handed out here and in leaf and
// branch stay valid while other maps share them.
const std::vector<int> *DefinitionMaps::list(std::vector<int> ascending) {
    if (ascending.empty()) return nullptr;
    lists.push_back(std::move(ascending));
    return &lists.back();
}

const MapNode *DefinitionMaps::leaf(unsigned key, const std::vector<int> *definitions) {
    nodes.push_back({key, 0, nullptr, nullptr, definitions});
    return &nodes.back();
}

// A branch with an empty side is that side's other one.
const MapNode *DefinitionMaps::branch(unsigned prefix, unsigned bit, const MapNode *zero, const MapNode *one) {
    if (zero == nullptr) return one;
    if (one == nullptr) return zero;
    nodes.push_back({prefix, bit, zero, one, nullptr});
    return &nodes.back();
}

// Two trees whose prefixes differ: a branch on the lowest bit in which they differ.
const MapNode *DefinitionMaps::join(unsigned p0, const MapNode *t0, unsigned p1, const MapNode *t1) {
    // For keys 5 (101) and 1 (001) the difference is 4, so the branch gets bit 4 and prefix 5 & 3
    // = 1; key 1 goes to the zero side and key 5 to the one side.
    unsigned bit = lowestBit(p0 ^ p1);
    unsigned prefix = p0 & (bit - 1);
    return takesZero(p0, bit) ? branch(prefix, bit, t0, t1) : branch(prefix, bit, t1, t0);
}

// Hands back one of its arguments when that list already contains the other, so a union that adds
// nothing allocates nothing.
const std::vector<int> *DefinitionMaps::uniteLists(unsigned key, const std::vector<int> *a, const std::vector<int> *b) {
    if (a == b) return a;
    auto full = saturated.find(key);
    // A saturated list is recognised by its address, not its contents. This test must come before
    // the inclusion tests: an ordinary list that happens to contain the two representatives would
    // otherwise be returned as the larger one.
    if (full != saturated.end() && (a == full->second || b == full->second)) {
        escape(a == full->second ? *b : *a);
        return full->second;
    }
    if (std::includes(a->begin(), a->end(), b->begin(), b->end())) return a;
    if (std::includes(b->begin(), b->end(), a->begin(), a->end())) return b;
    std::vector<int> both;
    both.reserve(a->size() + b->size());
    std::set_union(a->begin(), a->end(), b->begin(), b->end(), std::back_inserter(both));
    if (both.size() <= saturationLimit) return list(std::move(both));
    // All the definitions are marked before the list shrinks to two, because those left out lose
    // this use from their chains and would look useless to the removal of assignments. Lists of 40
    // and 30 distinct definitions make 70, over the limit of 64, and all 70 are marked.
    escape(both);
    // The first overflow fixes the variable's pair; later ones return the same list, which the
    // address test above relies on.
    if (full == saturated.end()) full = saturated.emplace(key, list({both[0], both[1]})).first;
    return full->second;
}

void DefinitionMaps::escape(const std::vector<int> &definitions) {
    for (int d : definitions) {
        // Growing to twice the position plus one, such as 201 entries for definition 100, keeps
        // ascending positions from resizing each time.
        if (static_cast<size_t>(d) >= escapes.size()) escapes.resize(static_cast<size_t>(d) * 2 + 1, 0);
        escapes[static_cast<size_t>(d)] = 1;
    }
}

bool DefinitionMaps::escaped(int definition) const {
    return static_cast<size_t>(definition) < escapes.size() && escapes[static_cast<size_t>(definition)] != 0;
}

// Copies only the branches on the path to the variable and returns the very same pointer when
// nothing changes, which lets each caller up the recursion keep its own node too.
DefinitionMap DefinitionMaps::assign(DefinitionMap map, unsigned variable, const std::vector<int> *definitions) {
    if (map == nullptr) return definitions != nullptr ? leaf(variable, definitions) : nullptr;
    if (isLeaf(map)) {
        if (map->prefix != variable)
            return definitions != nullptr ? join(variable, leaf(variable, definitions), map->prefix, map) : map;
        if (definitions == nullptr) return nullptr;
        return sameLists(map->definitions, definitions) ? map : leaf(variable, definitions);
    }
    // The variable cannot be in this subtree, so a removal has nothing to do and an insertion goes
    // beside the whole subtree.
    if (!matches(variable, map->prefix, map->bit))
        return definitions != nullptr ? join(variable, leaf(variable, definitions), map->prefix, map) : map;
    if (takesZero(variable, map->bit)) {
        const MapNode *zero = assign(map->zero, variable, definitions);
        // If a removal emptied this side, branch returns the other side, so no branch is left with
        // a null child.
        return zero == map->zero ? map : branch(map->prefix, map->bit, zero, map->one);
    }
    const MapNode *one = assign(map->one, variable, definitions);
    return one == map->one ? map : branch(map->prefix, map->bit, map->zero, one);
}

// The map with the definitions added to the variable's.
const MapNode *DefinitionMaps::insertUniting(DefinitionMap map, unsigned key, const std::vector<int> *definitions) {
    const std::vector<int> *present = definitionsOf(map, key);
    return assign(map, key, present != nullptr ? uniteLists(key, present, definitions) : definitions);
}

// Walks both trees together and descends only where they differ, reusing subtrees of either
// argument where the union adds nothing to them.
DefinitionMap DefinitionMaps::unite(DefinitionMap a, DefinitionMap b) {
    if (a == b || b == nullptr) return a;
    if (a == nullptr) return b;
    if (isLeaf(a)) return insertUniting(b, a->prefix, a->definitions);
    if (isLeaf(b)) return insertUniting(a, b->prefix, b->definitions);
    if (a->bit == b->bit && a->prefix == b->prefix) {
        const MapNode *zero = unite(a->zero, b->zero), *one = unite(a->one, b->one);
        if (zero == a->zero && one == a->one) return a;
        if (zero == b->zero && one == b->one) return b;
        return branch(a->prefix, a->bit, zero, one);
    }
    // The branch on the lower bit stands above the other, when the other's keys fall under it.
    if (a->bit < b->bit && matches(b->prefix, a->prefix, a->bit)) {
        // With a at bit 2, prefix 1, and b at bit 8, prefix 3, all of b's keys have bit 2 set, so
        // b is united with a's one side alone.
        if (takesZero(b->prefix, a->bit)) {
            const MapNode *zero = unite(a->zero, b);
            return zero == a->zero ? a : branch(a->prefix, a->bit, zero, a->one);
        }
        const MapNode *one = unite(a->one, b);
        return one == a->one ? a : branch(a->prefix, a->bit, a->zero, one);
    }
    if (b->bit < a->bit && matches(a->prefix, b->prefix, b->bit)) {
        if (takesZero(a->prefix, b->bit)) {
            const MapNode *zero = unite(a, b->zero);
            return zero == b->zero ? b : branch(b->prefix, b->bit, zero, b->one);
        }
        const MapNode *one = unite(a, b->one);
        return one == b->one ? b : branch(b->prefix, b->bit, b->zero, one);
    }
    // Neither tree's keys fall under the other, so they share no variable and no lists need
    // uniting.
    return join(a->prefix, a, b->prefix, b);
}

void DefinitionMaps::clear() {
    nodes.clear();
    lists.clear();
    // These entries point into the lists just released, so they must go with them.
    saturated.clear();
    escapes.clear();
}

const std::vector<int> *definitionsOf(DefinitionMap map, unsigned variable) {
    while (map != nullptr && !isLeaf(map)) {
        if (!matches(variable, map->prefix, map->bit)) return nullptr;
        map = takesZero(variable, map->bit) ? map->zero : map->one;
    }
    // The descent tests only some of the key's bits, so the leaf it ends at may belong to another
    // variable.
    return map != nullptr && map->prefix == variable ? map->definitions : nullptr;
}

// A map's shape follows from its keys alone, so equal maps have equal shapes.
bool sameMaps(DefinitionMap a, DefinitionMap b) {
    // Shared subtrees end the comparison here, so its cost follows the parts that were rebuilt.
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->bit != b->bit || a->prefix != b->prefix) return false;
    if (isLeaf(a)) return sameLists(a->definitions, b->definitions);
    return sameMaps(a->zero, b->zero) && sameMaps(a->one, b->one);
}

std::vector<int> allDefinitions(DefinitionMap map) {
    std::vector<int> all;
    std::vector<const MapNode *> pending;
    if (map != nullptr) pending.push_back(map);
    while (!pending.empty()) {
        const MapNode *node = pending.back();
        pending.pop_back();
        if (isLeaf(node)) {
            all.insert(all.end(), node->definitions->begin(), node->definitions->end());
            continue;
        }
        // Both sides of a branch are present, so only the root needs a null test.
        pending.push_back(node->zero);
        pending.push_back(node->one);
    }
    return all;
}
