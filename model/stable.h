// Symbol tables: 251-bucket chained hash tables from a name to an integer value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct symbol {
    symbol *next;   // next entry of the same bucket
    char *name;     // the table's own copy of the name
    int value;      // whatever the creator stores: a block, a node index, a variable number
};

constexpr int SYMBOL_TABLE_BUCKETS = 251;

// One place of a table's index: the full hash of a name and its entry (null while free).
struct symbol_index_slot {
    uint64_t hash;
    symbol *entry;
};

// An array of SYMBOL_TABLE_BUCKETS chain heads; each chain lists its entries newest first. The
// buckets fix the order of every walk; lookups go through the index, so that a program with
// thousands of names does not search long chains. The index is open addressing over a power of
// two of slots, at most half of them used.
struct symbol_table {
    symbol *bucket[SYMBOL_TABLE_BUCKETS];
    std::vector<symbol_index_slot> index;
    size_t indexed = 0;  // entries in the index
};

// The label, simple-variable and stem tables of the program, rebuilt in every pass; those of
// the last pass stay for the code generator.
struct SymbolTables {
    symbol_table *labelTable = nullptr;
    symbol_table *sTable = nullptr;
    symbol_table *stemTable = nullptr;
};
extern SymbolTables symbols;

// Releases the three tables a pass left (labels, variables, stems, in this order), if any, and
// creates them empty in the same order: the start of every pass.
void NewSymbolTables();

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
