// Symbol tables: 251-bucket chained hash tables from a name to an integer value.
#include "model/stable.h"

#include <cstring>
#include <new>

symbol_table *labelTable = nullptr;
symbol_table *sTable = nullptr;
symbol_table *stemTable = nullptr;

int symbolBucket(const char *name) {
    uint16_t h = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(name); *c != 0; ++c) {
        // Each byte counts as a signed char widened to 16 bits.
        uint16_t extended = static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(*c)));
        h = static_cast<uint16_t>((h << 1) ^ extended);
    }
    return h % SYMBOL_TABLE_BUCKETS;
}

symbol_table *new_symbol_table() {
    symbol_table *table = new (std::nothrow) symbol_table;
    if (table == nullptr) return nullptr;
    for (symbol *&head : table->bucket) head = nullptr;
    return table;
}

void free_symbol_table(symbol_table *table) {
    for (symbol *head : table->bucket) {
        while (head != nullptr) {
            symbol *next = head->next;
            delete[] head->name;
            delete head;
            head = next;
        }
    }
    delete table;
}

symbol *find_symbol(symbol_table *table, const char *name) {
    for (symbol *entry = table->bucket[symbolBucket(name)]; entry != nullptr; entry = entry->next)
        if (std::strcmp(entry->name, name) == 0) return entry;
    return nullptr;
}

symbol *new_symbol(symbol_table *table, const char *name, int value) {
    if (symbol *existing = find_symbol(table, name)) return existing;
    size_t length = std::strlen(name);
    char *copy = new (std::nothrow) char[length + 1];
    symbol *entry = copy ? new (std::nothrow) symbol : nullptr;
    if (entry == nullptr) {
        delete[] copy;
        return nullptr;
    }
    std::memcpy(copy, name, length + 1);
    symbol *&head = table->bucket[symbolBucket(name)];
    *entry = symbol{head, copy, value};
    head = entry;
    return entry;
}
