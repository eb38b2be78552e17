// Definition maps: for every variable, the definitions of it that reach a point of the program.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

// A map is a persistent Patricia tree keyed by variable number: a map made from another by a
// change or a union shares every part the change leaves alone. Reaching definitions of a long
// program are mostly the same from one block to the next, so a block costs what its statements
// change, not the number of definitions of the program. The tree branches on the bits of the
// key, so no operation goes deeper than the key's 32 bits.
struct MapNode {
    unsigned prefix;  // a leaf: its key; a branch: the key bits below `bit` that all its keys share
    unsigned bit;     // 0 for a leaf; a branch: the lowest bit in which its two sides differ
    const MapNode *zero, *one;                // a branch: keys with `bit` clear, and set
    const std::vector<int> *definitions;      // a leaf: ascending duTable positions, never empty
};
using DefinitionMap = const MapNode *;        // null: nothing reaches

// Owns every node and definition list of one pass's maps; they are released together.
class DefinitionMaps {
public:
    // A list of ascending definitions, kept for the maps; null for an empty list.
    const std::vector<int> *list(std::vector<int> ascending);
    // The map with the variable's definitions replaced by the list (removed when it is null).
    DefinitionMap assign(DefinitionMap map, unsigned variable, const std::vector<int> *definitions);
    // Every variable of either map, with the union of its definitions in both.
    DefinitionMap unite(DefinitionMap a, DefinitionMap b);
    // A union that would hold more than this many definitions of one variable gives the
    // variable's saturated list instead: two of its definitions that stand for all of them, so
    // that a use it reaches never seems to have a single definition. Such a use could not take a
    // value anyway, and lists and chains stay bounded where a variable set on many optional paths
    // (in loops that may not run, on one branch of many IFs, in a routine called from many
    // places) would otherwise make them grow with the program.
    static constexpr std::size_t saturationLimit = 64;
    // True when a union folded the definition into a saturated list: its uses are not all in
    // its chain, so it is never found useless.
    bool escaped(int definition) const;
    void clear();

private:
    std::deque<MapNode> nodes;
    std::deque<std::vector<int>> lists;
    std::unordered_map<unsigned, const std::vector<int> *> saturated;  // by variable
    std::vector<char> escapes;                                          // by definition

    const MapNode *leaf(unsigned key, const std::vector<int> *definitions);
    const MapNode *branch(unsigned prefix, unsigned bit, const MapNode *zero, const MapNode *one);
    const MapNode *join(unsigned p0, const MapNode *t0, unsigned p1, const MapNode *t1);
    const std::vector<int> *uniteLists(unsigned key, const std::vector<int> *a, const std::vector<int> *b);
    void escape(const std::vector<int> &definitions);
    const MapNode *insertUniting(DefinitionMap map, unsigned key, const std::vector<int> *definitions);
};

// The definitions of the variable in the map, or null.
const std::vector<int> *definitionsOf(DefinitionMap map, unsigned variable);
// True when the maps hold the same definitions for every variable.
bool sameMaps(DefinitionMap a, DefinitionMap b);
// Every definition in the map, in no particular order.
std::vector<int> allDefinitions(DefinitionMap map);
