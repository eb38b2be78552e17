// Symbol tables: buckets of names, lookup and insertion, and the walking order.
#include "model/stable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table that is released at the end of the test.
struct Table {
    // The default member initializer makes the table before any test line runs, and the destructor
    // frees it even when a failed ASSERT returns early, so entry pointers are valid only while the
    // Table is in scope.
    symbol_table *table = new_symbol_table();
    ~Table() { free_symbol_table(table); }
    Table() = default;
    // A copy would hold the same pointer, and both destructors would free one table.
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
};

// The bucket whose chain holds the name, or -1.
int bucketOf(const symbol_table *table, const std::string &name) {
    // Reads the chains directly instead of calling find_symbol, so the bucket is checked
    // independently of lookup. The comparison is by content because name is a std::string.
    for (int bucket = 0; bucket < SYMBOL_TABLE_BUCKETS; ++bucket)
        for (const symbol *entry = table->bucket[bucket]; entry != nullptr; entry = entry->next)
            if (entry->name == name) return bucket;
    return -1;
}

// Copies each name into a string of its own, so the result does not depend on the entries staying
// alive.
std::vector<std::string> walkOrder(const symbol_table *table) {
    std::vector<std::string> names;
    walk_symbol_table(table, [&](const symbol &entry) { names.push_back(entry.name); });
    return names;
}

TEST(SymbolTableTest, NewTableIsEmpty) {
    Table t;
    ASSERT_NE(t.table, nullptr);
    for (const symbol *head : t.table->bucket) EXPECT_EQ(head, nullptr);
    EXPECT_TRUE(walkOrder(t.table).empty());
}

// The expected numbers pin the hash, on which the walking order depends. All cases go into one
// table, so the last name joins the chain that already holds the other name of bucket 141, and
// bucketOf has to look past the chain head. The byte 0xE9 is negative where char is signed, so its
// case also fixes how such bytes count.
TEST(SymbolTableTest, BucketsOfNames) {
    const struct {
        const char *name;
        int bucket;
    } cases[] = {{"A", 65},   {"AB", 192}, {"ABC", 200},
                 {"\xE9", 2}, {"", 0},     {"ABCDEFGHIJKLMNOPQ", 141},
                 {"BBCDEFGHIJKLMNOPQ", 141}};
    Table t;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        symbol *entry = new_symbol(t.table, c.name, 1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(bucketOf(t.table, c.name), c.bucket);
    }
}

TEST(SymbolTableTest, NamesDifferingBeforeTheLastSixteenBytesShareABucketButNotAnEntry) {
    Table t;
    symbol *first = new_symbol(t.table, "ABCDEFGHIJKLMNOPQ", 1);
    symbol *second = new_symbol(t.table, "BBCDEFGHIJKLMNOPQ", 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(find_symbol(t.table, "ABCDEFGHIJKLMNOPQ"), first);
    EXPECT_EQ(find_symbol(t.table, "BBCDEFGHIJKLMNOPQ"), second);
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(second->value, 2);
}

// Inserting a name that is present returns the existing entry and drops the new value: 7 is
// ignored and 3 stays. The walk shows that no second entry was chained.
TEST(SymbolTableTest, NewSymbolKeepsTheFirstValue) {
    Table t;
    symbol *first = new_symbol(t.table, "N", 3);
    symbol *again = new_symbol(t.table, "N", 7);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->value, 3);
    EXPECT_EQ(walkOrder(t.table), std::vector<std::string>{"N"});
}

// Case, length and trailing blanks all count in a lookup, and the empty name is an ordinary key. A
// name that is absent gives a null pointer.
TEST(SymbolTableTest, LookupIsExact) {
    Table t;
    symbol *lower = new_symbol(t.table, "abc", 1);
    symbol *upper = new_symbol(t.table, "ABC", 2);
    new_symbol(t.table, "", 3);
    EXPECT_NE(lower, upper);
    EXPECT_EQ(find_symbol(t.table, "abc"), lower);
    EXPECT_EQ(find_symbol(t.table, "ABC"), upper);
    EXPECT_EQ(find_symbol(t.table, "")->value, 3);
    EXPECT_EQ(find_symbol(t.table, "AB"), nullptr);
    EXPECT_EQ(find_symbol(t.table, "ABC "), nullptr);
    EXPECT_EQ(find_symbol(t.table, "Abc"), nullptr);
}

TEST(SymbolTableTest, EntriesOwnACopyOfTheName) {
    Table t;
    char name[] = "COUNT";
    symbol *entry = new_symbol(t.table, name, 1);
    // The caller's array now reads MOUNT. An entry that merely pointed at it would change its name
    // while staying in the bucket for COUNT.
    name[0] = 'M';
    EXPECT_STREQ(entry->name, "COUNT");
    EXPECT_EQ(find_symbol(t.table, "COUNT"), entry);
}

TEST(SymbolTableTest, WalkGoesByBucketAndNewestFirst) {
    Table t;
    // Buckets: ABC 200, A 65, ABCDEFGHIJKLMNOPQ and BBCDEFGHIJKLMNOPQ 141, AB 192, the empty name 0.
    for (const char *name : {"ABC", "A", "ABCDEFGHIJKLMNOPQ", "BBCDEFGHIJKLMNOPQ", "AB", ""})
        new_symbol(t.table, name, 0);
    // Buckets go upwards: 0, 65, 141, 192, 200. Within 141 the name starting with BB comes first
    // because it was inserted later, at the head of the chain. ABC was inserted first of all yet
    // comes last.
    EXPECT_EQ(walkOrder(t.table),
              (std::vector<std::string>{"", "A", "BBCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ", "AB", "ABC"}));
}

// Thousands of names: the index grows many times while entries go in, and every name is still
// found with its own value, an absent one is not, and the walk lists each entry once.
TEST(SymbolTableTest, ManyNamesAreFoundAfterTheIndexGrows) {
    Table t;
    constexpr int COUNT = 5000;
    for (int i = 0; i < COUNT; ++i) ASSERT_NE(new_symbol(t.table, ("V" + std::to_string(i)).c_str(), i), nullptr);
    for (int i = 0; i < COUNT; ++i) {
        std::string name = "V" + std::to_string(i);
        symbol *entry = find_symbol(t.table, name.c_str());
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->value, i);
        // Inserting again with -1 must hand back the same entry. Had it added one instead, the
        // count at the end would exceed 5000.
        EXPECT_EQ(new_symbol(t.table, name.c_str(), -1), entry);
    }
    // The names run from V0 to V4999, so V5000 is the first one past the end, and V is a bare
    // prefix of them all.
    EXPECT_EQ(find_symbol(t.table, "V5000"), nullptr);
    EXPECT_EQ(find_symbol(t.table, "V"), nullptr);
    EXPECT_EQ(walkOrder(t.table).size(), static_cast<size_t>(COUNT));
}

}  // namespace
