// Definition maps: persistent maps from variables to definitions, checked against ordinary maps.
#include "flow/defmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using Reference = std::map<unsigned, std::set<int>>;

// Rebuilds an ordinary map by asking for each key of keysToAsk; the sets stored there are ignored.
// A variable without a list is left out, so it compares equal to a missing entry in the reference.
// A variable held under a key that is not asked for goes unnoticed, so the caller must pass every
// key that could occur.
Reference contents(DefinitionMap map, const Reference &keysToAsk) {
    Reference found;
    for (const auto &[key, definitions] : keysToAsk)
        if (const std::vector<int> *list = definitionsOf(map, key)) found[key] = {list->begin(), list->end()};
    return found;
}

// allDefinitions is held to no particular order here, so its results are sorted before they are
// compared.
std::vector<int> sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

class DefinitionMapTest : public ::testing::Test {
protected:
    DefinitionMaps maps;
    // An empty argument gives null, which assign takes as the removal of the variable.
    const std::vector<int> *list(std::vector<int> definitions) { return maps.list(std::move(definitions)); }
};

TEST_F(DefinitionMapTest, EmptyMapHoldsNothing) {
    // The null pointer is itself the empty map: lookups, comparison and listing must accept it
    // without any map having been made.
    EXPECT_EQ(definitionsOf(nullptr, 0), nullptr);
    EXPECT_TRUE(sameMaps(nullptr, nullptr));
    EXPECT_TRUE(allDefinitions(nullptr).empty());
    EXPECT_EQ(maps.list({}), nullptr);
}

TEST_F(DefinitionMapTest, AssignReplacesAndRemovesOneVariable) {
    DefinitionMap map = maps.assign(nullptr, 5, list({1, 2}));
    map = maps.assign(map, 12, list({7}));
    map = maps.assign(map, 0, list({3}));
    // The result goes into a new variable so that map, the older version, can still be read after
    // the change.
    DefinitionMap replaced = maps.assign(map, 5, list({9}));
    EXPECT_EQ(*definitionsOf(replaced, 5), (std::vector<int>{9}));
    EXPECT_EQ(*definitionsOf(map, 5), (std::vector<int>{1, 2}));  // the earlier map is unchanged
    DefinitionMap removed = maps.assign(replaced, 12, nullptr);
    EXPECT_EQ(definitionsOf(removed, 12), nullptr);
    EXPECT_EQ(sorted(allDefinitions(removed)), (std::vector<int>{3, 9}));
    EXPECT_EQ(maps.assign(removed, 40, nullptr), removed);  // removing an absent variable changes nothing
}

TEST_F(DefinitionMapTest, UnchangedMapsAreShared) {
    DefinitionMap map = maps.assign(maps.assign(nullptr, 1, list({1})), 2, list({2, 3}));
    // The list is built anew with equal contents, yet the very same map pointer must come back.
    // Equal contents in a new map would fail here.
    EXPECT_EQ(maps.assign(map, 2, list({2, 3})), map);
    // This map holds only definition 3 of variable 2, which is already in map's {2, 3}. The union
    // therefore adds nothing, and map itself must be returned whichever side it stands on.
    DefinitionMap part = maps.assign(nullptr, 2, list({3}));
    EXPECT_EQ(maps.unite(map, part), map);
    EXPECT_EQ(maps.unite(part, map), map);
    EXPECT_EQ(maps.unite(map, map), map);
}

TEST_F(DefinitionMapTest, UniteJoinsTheDefinitionsOfEachVariable) {
    DefinitionMap a = maps.assign(maps.assign(nullptr, 3, list({1, 4})), 8, list({2}));
    DefinitionMap b = maps.assign(maps.assign(nullptr, 3, list({0, 4})), 9, list({5}));
    DefinitionMap both = maps.unite(a, b);
    // Definition 4 is on both sides and appears once: {1, 4} and {0, 4} give {0, 1, 4}. The list
    // is compared unsorted, so unite must keep it in ascending order.
    EXPECT_EQ(*definitionsOf(both, 3), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(*definitionsOf(both, 8), (std::vector<int>{2}));
    EXPECT_EQ(*definitionsOf(both, 9), (std::vector<int>{5}));
    EXPECT_TRUE(sameMaps(both, maps.unite(b, a)));
    EXPECT_FALSE(sameMaps(both, a));
}

// Maps built along different roads that hold the same are the same map.
TEST_F(DefinitionMapTest, EqualContentsCompareEqualWhateverTheOrderOfBuilding) {
    DefinitionMap forward = nullptr, backward = nullptr;
    for (unsigned k = 0; k < 50; ++k) forward = maps.assign(forward, k * 7, list({static_cast<int>(k)}));
    // The unsigned counter is tested before it is lowered, so the body sees 49 down to 0 and the
    // loop ends without wrapping round inside it.
    for (unsigned k = 50; k-- > 0;) backward = maps.assign(backward, k * 7, list({static_cast<int>(k)}));
    // Different pointers make sure that the next check compares contents and cannot succeed by
    // identity alone.
    EXPECT_NE(forward, backward);
    EXPECT_TRUE(sameMaps(forward, backward));
    // Variable 14 holds definition 2 in both maps (k = 2), so changing it to 99 makes exactly one
    // variable differ.
    EXPECT_FALSE(sameMaps(forward, maps.assign(backward, 14, list({99}))));
}

// Random changes and unions, each checked against an ordinary map of sets.
TEST_F(DefinitionMapTest, RandomChangesAgreeWithOrdinaryMaps) {
    // The fixed seed makes each run repeat the same steps, so a failing version number can be
    // reproduced.
    std::mt19937 random(16);
    // versions and expected run in parallel: entry v of one describes entry v of the other,
    // starting with the empty map. Each step changes any earlier version, not just the newest, so
    // the histories branch.
    std::vector<DefinitionMap> versions{nullptr};
    std::vector<Reference> expected{{}};
    Reference allKeys;
    for (int step = 0; step < 2000; ++step) {
        size_t from = random() % versions.size();
        DefinitionMap map = versions[from];
        Reference reference = expected[from];
        if (random() % 3 == 0) {
            size_t other = random() % versions.size();
            map = maps.unite(map, versions[other]);
            for (const auto &[key, definitions] : expected[other]) reference[key].insert(definitions.begin(), definitions.end());
        } else {
            unsigned key = random() % 300;
            std::set<int> definitions;
            // Zero to three draws are made and duplicates merge in the set. With no draw the list
            // is null and assign removes the key, which the reference mirrors with erase.
            for (int n = random() % 4; n > 0; --n) definitions.insert(static_cast<int>(random() % 1000));
            map = maps.assign(map, key, list({definitions.begin(), definitions.end()}));
            if (definitions.empty()) reference.erase(key);
            else reference[key] = definitions;
        }
        for (const auto &[key, definitions] : reference) allKeys[key];
        versions.push_back(map);
        expected.push_back(reference);
    }
    // Keys that no step used are asked for too, and must be absent from every version.
    for (unsigned key = 0; key < 300; ++key) allKeys[key];
    // The checks wait until all steps are done, so a later change that altered an older version
    // would show up here.
    for (size_t v = 0; v < versions.size(); ++v) {
        ASSERT_EQ(contents(versions[v], allKeys), expected[v]) << "version " << v;
        std::vector<int> every;
        // A definition held by two variables is added twice, so allDefinitions must list it once
        // for each variable.
        for (const auto &[key, definitions] : expected[v]) every.insert(every.end(), definitions.begin(), definitions.end());
        ASSERT_EQ(sorted(allDefinitions(versions[v])), sorted(every)) << "version " << v;
    }
    // The strides take a sample of about two thousand pairs instead of comparing all four million.
    for (size_t v = 1; v < versions.size(); v += 37)
        for (size_t w = 0; w < versions.size(); w += 53)
            EXPECT_EQ(sameMaps(versions[v], versions[w]), expected[v] == expected[w]) << v << " " << w;
}

}  // namespace

namespace {

// Definitions of one variable joined one by one: the list holds each of them up to the limit,
// then the union turns into the variable's saturated list (its first two definitions) and every
// definition folded into it is marked escaped. Later unions keep that same list; another variable
// is left alone, and a definition no union took in is not escaped.
TEST_F(DefinitionMapTest, UnionsPastTheLimitSaturateAndEscapeTheirDefinitions) {
    const int limit = static_cast<int>(DefinitionMaps::saturationLimit);
    DefinitionMap map = maps.assign(nullptr, 4, list({1000, 1001}));
    // Variable 3 gains one definition per union and ends with 0 to limit - 1, exactly at the limit
    // and not yet saturated.
    for (int d = 0; d < limit; ++d) map = maps.unite(map, maps.assign(nullptr, 3, list({d})));
    ASSERT_NE(definitionsOf(map, 3), nullptr);
    EXPECT_EQ(definitionsOf(map, 3)->size(), DefinitionMaps::saturationLimit);
    EXPECT_FALSE(maps.escaped(0));

    map = maps.unite(map, maps.assign(nullptr, 3, list({limit})));
    const std::vector<int> *saturated = definitionsOf(map, 3);
    EXPECT_EQ(*saturated, (std::vector<int>{0, 1}));
    // The bound is inclusive: the definition that tipped the list over the limit escapes along
    // with those already in it.
    for (int d = 0; d <= limit; ++d) EXPECT_TRUE(maps.escaped(d)) << d;

    // The saturated list is now on the right-hand side, and its pointer must still survive the
    // union.
    DefinitionMap later = maps.unite(maps.assign(nullptr, 3, list({limit + 5})), map);
    EXPECT_EQ(definitionsOf(later, 3), saturated);
    EXPECT_TRUE(maps.escaped(limit + 5));
    EXPECT_FALSE(maps.escaped(limit + 6));
    EXPECT_EQ(*definitionsOf(later, 4), (std::vector<int>{1000, 1001}));
    EXPECT_FALSE(maps.escaped(1000));

    // Clearing drops the escape marks as well, so definition numbers can be used afresh
    // afterwards.
    maps.clear();
    EXPECT_FALSE(maps.escaped(0));
}

}  // namespace
