/* stems.c: stems.rex written by hand in plain C, the measure of what the machine can do: an array
   for the whole-number tails and an open-addressing hash table of copied names for the text
   tails, as a C programmer would keep them. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
    char *name;
    long value;
} Entry;

typedef struct {
    Entry *entries;
    size_t mask;
} Table;

static uint32_t hashOf(const char *name) {
    uint32_t hash = 2166136261u;
    for (; *name != '\0'; ++name) hash = (hash ^ (unsigned char)*name) * 16777619u;
    return hash;
}

static Entry *slotOf(Table *table, const char *name) {
    size_t slot = hashOf(name) & table->mask;
    while (table->entries[slot].name != NULL && strcmp(table->entries[slot].name, name) != 0)
        slot = (slot + 1) & table->mask;
    return &table->entries[slot];
}

static void *allocate(size_t size) {
    void *block = calloc(1, size);
    if (block == NULL) {
        fputs("out of memory\n", stderr);
        exit(1);
    }
    return block;
}

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 1000;
    long *numbered = allocate(((size_t)n + 1) * sizeof *numbered);
    Table table = {NULL, 1};
    while (table.mask + 1 < 2 * (size_t)n) table.mask = table.mask * 2 + 1;
    table.entries = allocate((table.mask + 1) * sizeof *table.entries);
    char name[32];
    for (long i = 1; i <= n; ++i) {
        numbered[i] = i;
        snprintf(name, sizeof name, "K%ld", i);
        Entry *entry = slotOf(&table, name);
        if (entry->name == NULL) {
            entry->name = allocate(strlen(name) + 1);
            strcpy(entry->name, name);
        }
        entry->value = i * 2;
    }
    long total = 0, found = 0;
    for (long i = 1; i <= n; ++i) {
        snprintf(name, sizeof name, "K%ld", i);
        long value = slotOf(&table, name)->value;
        total = (total + numbered[i] + value) % 1000000;
        if (value % 3 == 0) found = found + 1;
    }
    printf("elements %ld total %ld found %ld\n", 2 * n, total, found);
    for (size_t slot = 0; slot <= table.mask; ++slot) free(table.entries[slot].name);
    free(table.entries);
    free(numbered);
    return 0;
}
