// Bit sets: fixed-capacity sets of node indexes, combined a whole word at a time.
#pragma once

#include <cstdint>
#include <vector>

// The elements are 0 to size - 1. Bits beyond size - 1 in the last word stay 0, so whole-word
// comparisons and unions never see stray members.
struct BitSet {
    int size;
    std::vector<uint64_t> words;
};

// The mask under which element e lives in byte e / 8: element 8k is the lowest bit of byte k.
extern const uint8_t BitSetTable[8];

// A new empty set of that capacity; null when it cannot be allocated or the size is negative.
BitSet *NewSet(int size);
void DeleteSet(BitSet *set);

// 1 on success; 0, and no change, when the element is not below size.
int AddElement(BitSet *set, int element);
int RemoveElement(BitSet *set, int element);

// The element's mask bit (BitSetTable[element % 8]) when present; 0 when absent or out of range.
int IsElement(const BitSet *set, int element);

// 1 when the sizes are equal and so is every element; sets of different sizes are unequal.
int EqualSets(const BitSet *a, const BitSet *b);

// New sets a ∪ b, a minus b, a ∩ b; null when the sizes differ or allocation fails.
BitSet *NewUnionSet(const BitSet *a, const BitSet *b);
BitSet *NewDifferenceSet(const BitSet *a, const BitSet *b);
BitSet *NewIntersectSet(const BitSet *a, const BitSet *b);

// destination = a ∪ b, a minus b, a ∩ b; the destination may be an operand. These report success
// as 0 (unlike the operations above) and 1, with nothing changed, when b's or the destination's
// size differs from a's.
int UnionSets(const BitSet *a, const BitSet *b, BitSet *destination);
int DifferenceSets(const BitSet *a, const BitSet *b, BitSet *destination);
int IntersectSets(const BitSet *a, const BitSet *b, BitSet *destination);

// destination takes the source's size and members.
void AssignSet(BitSet *destination, const BitSet *source);
void EmptySet(BitSet *set);

// The smallest member not below `from`, or -1 when there is none.
int NextElement(const BitSet *set, int from);

// Prints one "1" or "0" per element from 0 to size - 1, then a blank and a line end.
void DumpSet(const BitSet *set);
