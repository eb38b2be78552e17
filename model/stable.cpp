// Symbol tables: 251-bucket chained hash tables from a name to an integer value.
#include "model/stable.h"

#include <cstring>
#include <new>

#include "values/fatal.h"

SymbolTables symbols;

namespace {

// A 16-bit shift-and-xor of the bytes, each sign-extended, so only the last 16 bytes count.
int symbolBucket(const char *name) {
    uint16_t h = 0;
    for (const char *c = name; *c != '\0'; ++c) {
        uint16_t extended = static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(*c)));
        h = static_cast<uint16_t>((h << 1) ^ extended);
    }
    return h % SYMBOL_TABLE_BUCKETS;
}

// The index's hash of a name (64-bit FNV-1a), which looks at every byte.
uint64_t indexHash(const char *name) {
    uint64_t h = 0xcbf29ce484222325u;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(name); *c != '\0'; ++c)
        h = (h ^ *c) * 0x100000001b3u;
    return h;
}

// The slot that holds the name, or the free slot where it would go.
symbol_index_slot &indexSlot(symbol_table *table, const char *name, uint64_t hash) {
    size_t mask = table->index.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        symbol_index_slot &slot = table->index[at];
        if (slot.entry == nullptr || (slot.hash == hash && std::strcmp(slot.entry->name, name) == 0)) return slot;
    }
}

// Doubles the index when it is half full, so that probe runs stay short.
void growIndex(symbol_table *table) {
    if (2 * (table->indexed + 1) <= table->index.size()) return;
    std::vector<symbol_index_slot> old = std::move(table->index);
    table->index.assign(old.empty() ? 16 : 2 * old.size(), symbol_index_slot{0, nullptr});
    for (const symbol_index_slot &slot : old)
        if (slot.entry != nullptr) indexSlot(table, slot.entry->name, slot.hash) = slot;
}

// Every user relies on its tables and entries existing, so exhausted memory ends the run here.
// The report returns only while the run is already ending; null is all that is left to give.
template <typename T>
T *checked(T *block) {
    if (block == nullptr) REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, nullptr);
    return block;
}

}  // namespace

symbol_table *new_symbol_table() {
    symbol_table *table = checked(new (std::nothrow) symbol_table);
    if (table == nullptr) return nullptr;
    for (symbol *&head : table->bucket) head = nullptr;
    return table;
}

void free_symbol_table(symbol_table *table) {
    for (symbol *head : table->bucket) {
        while (head != nullptr) {
            symbol *next = head->next;
            ::operator delete(head);  // the name is part of the entry's block
            head = next;
        }
    }
    delete table;
}

symbol *find_symbol(symbol_table *table, const char *name) {
    if (table->indexed == 0) return nullptr;
    return indexSlot(table, name, indexHash(name)).entry;
}

// An entry and its copy of the name are one block, the name right after the entry, so that a
// lookup that reaches the entry finds the name beside it.
symbol *new_symbol(symbol_table *table, const char *name, int value) {
    uint64_t hash = indexHash(name);
    if (table->indexed > 0)
        if (symbol *existing = indexSlot(table, name, hash).entry) return existing;
    size_t length = std::strlen(name);
    void *block = checked(::operator new(sizeof(symbol) + length + 1, std::nothrow));
    if (block == nullptr) return nullptr;
    char *copy = static_cast<char *>(block) + sizeof(symbol);
    std::memcpy(copy, name, length + 1);
    symbol *&head = table->bucket[symbolBucket(name)];
    symbol *entry = new (block) symbol{head, copy, value};
    head = entry;
    growIndex(table);
    indexSlot(table, copy, hash) = symbol_index_slot{hash, entry};
    ++table->indexed;
    return entry;
}

void NewSymbolTables() {
    for (symbol_table **table : {&symbols.labelTable, &symbols.sTable, &symbols.stemTable})
        if (*table != nullptr) free_symbol_table(*table);
    for (symbol_table **table : {&symbols.labelTable, &symbols.sTable, &symbols.stemTable})
        *table = new_symbol_table();
}
