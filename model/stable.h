// Symbol tables: 251-bucket chained hash tables from a name to an integer value.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

struct symbol {
    symbol *next;   // next entry of the same bucket
    char *name;     // the table's own copy of the name
    int value;      // whatever the creator stores: a block, a node index, a variable number
};

constexpr int SYMBOL_TABLE_BUCKETS = 251;

// An array of SYMBOL_TABLE_BUCKETS chain heads; each chain lists its entries newest first. The
// buckets fix the order of every walk; lookups go through the index, so that a program with
// thousands of names does not search long chains.
struct symbol_table {
    symbol *bucket[SYMBOL_TABLE_BUCKETS];
    std::unordered_map<std::string_view, symbol *> index;  // name (the entry's own copy) -> entry
};

// The label, simple-variable and stem tables of the program, rebuilt in every pass.
extern symbol_table *labelTable;
extern symbol_table *sTable;
extern symbol_table *stemTable;

// A new empty table. Exhausted memory ends the run with an "Out of memory" report, status 1.
symbol_table *new_symbol_table();

// Releases every entry (buckets from 0, each chain from its head) and the table itself.
void free_symbol_table(symbol_table *table);

// The entry for the name (exact byte comparison), or null.
symbol *find_symbol(symbol_table *table, const char *name);

// The existing entry for the name, unchanged; else a new one with the value, put at the head of
// its bucket. Exhausted memory ends the run as in new_symbol_table.
symbol *new_symbol(symbol_table *table, const char *name, int value);

// Calls visit on every entry: buckets from 0 to 250, each chain newest first.
template <typename Visit>
void walk_symbol_table(const symbol_table *table, Visit visit) {
    for (symbol *const *head = table->bucket; head != table->bucket + SYMBOL_TABLE_BUCKETS; ++head)
        for (symbol *entry = *head; entry != nullptr; entry = entry->next) visit(*entry);
}
