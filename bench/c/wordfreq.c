/* wordfreq.c: wordfreq.rex written by hand in plain C: the same words from the same generator,
   counted in an open-addressing hash table and sorted with qsort. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
    char word[8];
    long count;
} Entry;

static Entry *words;
static long distinct;
static long table[8192]; /* index + 1 into words, 0 for an empty slot */

static unsigned hashOf(const char *word) {
    unsigned hash = 2166136261u;
    for (; *word != '\0'; ++word) hash = (hash ^ (unsigned char)*word) * 16777619u;
    return hash;
}

/* Probes linearly from the hashed slot, wrapping from 8191 to 0, until it meets the word or an
   empty slot. A new word goes at the end of words, and its slot stores the raised distinct, 1 for
   the first word. */
static void count(const char *word) {
    unsigned slot = hashOf(word) & 8191u;
    while (table[slot] != 0 && strcmp(words[table[slot] - 1].word, word) != 0) slot = (slot + 1) & 8191u;
    if (table[slot] == 0) {
        strcpy(words[distinct].word, word);
        words[distinct].count = 0;
        table[slot] = ++distinct;
    }
    ++words[table[slot] - 1].count;
}

/* Higher counts come first and ties go by spelling. The words are unique, so no two entries
   compare equal. */
static int byCount(const void *a, const void *b) {
    const Entry *left = a, *right = b;
    if (left->count != right->count) return left->count > right->count ? -1 : 1;
    return strcmp(left->word, right->word);
}

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 2000;
    static const char *const syllables[] = {"ka", "lo", "mi", "ne", "su", "ta", "ri", "po",
                                            "de", "an", "el", "is", "or", "um", "va", "ze"};
    /* Sixteen syllables in three places give 16 * 16 * 16 = 4096 possible words, which also leaves
       half of table empty, so probing ends. */
    words = malloc(4096 * sizeof *words);
    if (words == NULL) return 1;
    long seed = 7, total = 0;
    for (long l = 1; l <= n / 10; ++l)
        for (int w = 0; w < 10; ++w) {
            seed = (seed * 1105 + 12345) % 65536;
            /* The first seed is 7 * 1105 + 12345 = 20080, so r is 1255 and picks syllables 7, 14
               and 4: "povasu". */
            long r = seed / 16;
            char word[8];
            snprintf(word, sizeof word, "%s%s%s", syllables[r % 16], syllables[r / 16 % 16], syllables[r / 256 % 16]);
            count(word);
            ++total;
        }
    /* Sorting moves the entries, so the indexes in table go stale and count must not be called
       afterwards. */
    qsort(words, (size_t)distinct, sizeof *words, byCount);
    printf("words %ld distinct %ld\n", total, distinct);
    for (long i = 0; i < distinct && i < 10; ++i) printf("%3ld %-8s %ld\n", i + 1, words[i].word, words[i].count);
    long sum = 0;
    for (long i = 0; i < distinct; ++i) sum = (sum + (i + 1) * words[i].count + (long)strlen(words[i].word)) % 1000000;
    printf("last %s check %ld\n", distinct > 0 ? words[distinct - 1].word : "LIST.0", sum);
    free(words);
    return 0;
}
