// Symbol tables: 251-bucket chained hash tables from a name to an integer value.
#include "model/stable.h"

#include <cstring>
#include <new>

#include "values/fatal.h"

symbol_table *labelTable = nullptr;
symbol_table *sTable = nullptr;
symbol_table *stemTable = nullptr;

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
            delete[] head->name;
            delete head;
            head = next;
        }
    }
    delete table;
}

symbol *find_symbol(symbol_table *table, const char *name) {
    auto place = table->index.find(name);
    return place == table->index.end() ? nullptr : place->second;
}

symbol *new_symbol(symbol_table *table, const char *name, int value) {
    if (symbol *existing = find_symbol(table, name)) return existing;
    size_t length = std::strlen(name);
    char *copy = checked(new (std::nothrow) char[length + 1]);
    symbol *entry = copy ? checked(new (std::nothrow) symbol) : nullptr;
    if (entry == nullptr) {
        delete[] copy;
        return nullptr;
    }
    std::memcpy(copy, name, length + 1);
    symbol *&head = table->bucket[symbolBucket(name)];
    *entry = symbol{head, copy, value};
    head = entry;
    table->index.emplace(std::string_view(copy, length), entry);
    return entry;
}
