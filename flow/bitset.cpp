// Bit sets: fixed-capacity sets of node indexes, combined a whole word at a time.
#include "flow/bitset.h"

#include <bit>
#include <cstdio>
#include <new>

// Stores membership in 64-bit words and runs the two-operand operations through two templates, one
// that allocates its result and one that writes into a given set. Single-element calls check the
// range first, then touch one word. Nothing masks the unused high bits of the last word: they stay
// 0 because additions are range-checked and no combining function makes a 1 from two 0 bits. The
// caller owns each set that a New function returns and releases it with DeleteSet.
const uint8_t BitSetTable[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

namespace {

constexpr int WORD_BITS = 64;

// Element e is bit e % 64 of word e / 64; on every machine this keeps byte e / 8's mask
// BitSetTable[e % 8] at bit e % 64 of the word, so the two descriptions agree.
uint64_t wordMask(int element) { return uint64_t{1} << (element % WORD_BITS); }

// Tests against size, not the word count: with size 70, element 100 would still land in the
// existing word 1 and set an unused bit.
bool inRange(const BitSet *set, int element) { return element >= 0 && element < set->size; }

bool sameSize(const BitSet *a, const BitSet *b) { return a->size == b->size; }

template <typename Combine>
BitSet *newCombined(const BitSet *a, const BitSet *b, Combine combine) {
    if (!sameSize(a, b)) return nullptr;
    BitSet *result = NewSet(a->size);
    if (result == nullptr) return nullptr;
    for (size_t w = 0; w < result->words.size(); ++w) result->words[w] = combine(a->words[w], b->words[w]);
    return result;
}

template <typename Combine>
int combineInto(const BitSet *a, const BitSet *b, BitSet *destination, Combine combine) {
    // Both checks come before the first write, so a mismatch leaves the destination untouched;
    // equal sizes also mean equal word counts.
    if (!sameSize(a, b) || !sameSize(a, destination)) return 1;
    for (size_t w = 0; w < destination->words.size(); ++w)
        destination->words[w] = combine(a->words[w], b->words[w]);
    return 0;
}

uint64_t unite(uint64_t a, uint64_t b) { return a | b; }
// ~b turns the unused high bits to 1, but a has 0 there, so the result keeps them 0.
uint64_t subtract(uint64_t a, uint64_t b) { return a & ~b; }
uint64_t intersect(uint64_t a, uint64_t b) { return a & b; }

}  // namespace

BitSet *NewSet(int size) {
    if (size < 0) return nullptr;
    try {
        // Rounds up to whole words: size 0 gives none, 64 gives one, 65 gives two. Widening before
        // the addition keeps a size near the int limit from overflowing.
        return new BitSet{size, std::vector<uint64_t>((static_cast<size_t>(size) + WORD_BITS - 1) / WORD_BITS, 0)};
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void DeleteSet(BitSet *set) { delete set; }

int AddElement(BitSet *set, int element) {
    if (!inRange(set, element)) return 0;
    set->words[element / WORD_BITS] |= wordMask(element);
    return 1;
}

int RemoveElement(BitSet *set, int element) {
    if (!inRange(set, element)) return 0;
    set->words[element / WORD_BITS] &= ~wordMask(element);
    return 1;
}

int IsElement(const BitSet *set, int element) {
    if (!inRange(set, element)) return 0;
    // Test the result against 0, not 1: element 70, when present, yields BitSetTable[6], which is
    // 0x40.
    return (set->words[element / WORD_BITS] & wordMask(element)) != 0 ? BitSetTable[element % 8] : 0;
}

int EqualSets(const BitSet *a, const BitSet *b) { return sameSize(a, b) && a->words == b->words ? 1 : 0; }

BitSet *NewUnionSet(const BitSet *a, const BitSet *b) { return newCombined(a, b, unite); }
BitSet *NewDifferenceSet(const BitSet *a, const BitSet *b) { return newCombined(a, b, subtract); }
BitSet *NewIntersectSet(const BitSet *a, const BitSet *b) { return newCombined(a, b, intersect); }

int UnionSets(const BitSet *a, const BitSet *b, BitSet *destination) { return combineInto(a, b, destination, unite); }
int DifferenceSets(const BitSet *a, const BitSet *b, BitSet *destination) {
    return combineInto(a, b, destination, subtract);
}
int IntersectSets(const BitSet *a, const BitSet *b, BitSet *destination) {
    return combineInto(a, b, destination, intersect);
}

void AssignSet(BitSet *destination, const BitSet *source) {
    destination->size = source->size;
    destination->words = source->words;
}

void EmptySet(BitSet *set) {
    for (uint64_t &word : set->words) word = 0;
}

int NextElement(const BitSet *set, int from) {
    if (from < 0) from = 0;
    if (from >= set->size) return -1;
    size_t w = static_cast<size_t>(from / WORD_BITS);
    // Drops members below the start within its word: from 70 clears bits 0 to 5 of word 1.
    uint64_t word = set->words[w] & (~uint64_t{0} << (from % WORD_BITS));
    while (word == 0) {
        if (++w == set->words.size()) return -1;
        word = set->words[w];
    }
    // The word is not 0 here, so the bit count is at most 63; word 1 with lowest bit 6 gives 70.
    // No check against size is needed while the unused bits are 0.
    return static_cast<int>(w) * WORD_BITS + std::countr_zero(word);
}

void DumpSet(const BitSet *set) {
    for (int element = 0; element < set->size; ++element) std::putchar(IsElement(set, element) ? '1' : '0');
    std::fputs(" \n", stdout);
}
