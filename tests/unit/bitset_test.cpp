// Bit sets: element bounds, the mask results, whole-set operations and their two result conventions.
#include "flow/bitset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets a Set free itself through DeleteSet, also when it is a temporary inside an expectation.
struct SetDeleter {
    void operator()(BitSet *set) const { DeleteSet(set); }
};
using Set = std::unique_ptr<BitSet, SetDeleter>;

// AddElement's result is dropped here, so a member not below size would be left out without a
// failure.
Set make(int size, std::vector<int> members = {}) {
    Set set(NewSet(size));
    for (int e : members) AddElement(set.get(), e);
    return set;
}

// NextElement gives the first element at or above its second argument, or -1 when there is none,
// so the result is ascending. For {1, 64} the starts 0, 2 and 65 give 1, 64 and -1.
std::vector<int> members(const BitSet *set) {
    std::vector<int> result;
    for (int e = NextElement(set, 0); e >= 0; e = NextElement(set, e + 1)) result.push_back(e);
    return result;
}

std::string dumped(const BitSet *set) {
    std::FILE *saved = stdout;
    std::FILE *capture = std::tmpfile();
    // DumpSet takes no stream, so stdout itself points to the temporary file during the call. It
    // is put back before anything else prints, otherwise the test's own output would land in the
    // file.
    stdout = capture;
    DumpSet(set);
    std::fflush(capture);
    stdout = saved;
    std::rewind(capture);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

TEST(BitSetTest, ElementsBelowTheSizeOnly) {
    Set ten = make(10);
    EXPECT_EQ(AddElement(ten.get(), 9), 1);
    // Ten elements need two bytes, which have room for bits 10 to 15, so the refusal must come
    // from the size and not from the storage. Sixteen, below, is the case where the size fills its
    // bytes exactly.
    EXPECT_EQ(AddElement(ten.get(), 10), 0);
    EXPECT_EQ(AddElement(ten.get(), -1), 0);
    EXPECT_EQ(IsElement(ten.get(), 9), 0x02);  // bit 0x02 of byte 1
    EXPECT_EQ(IsElement(ten.get(), 10), 0);
    EXPECT_EQ(members(ten.get()), (std::vector<int>{9}));
    Set sixteen = make(16);
    EXPECT_EQ(AddElement(sixteen.get(), 16), 0);
    EXPECT_EQ(members(sixteen.get()), (std::vector<int>{}));
}

TEST(BitSetTest, IsElementGivesTheMaskBitNotOne) {
    Set set = make(64, {7, 8, 63});
    // Element e is bit e % 8 of byte e / 8: 7 is the top bit of byte 0, 8 the lowest of byte 1, 63
    // the top of byte 7. Callers must therefore test for non-zero, never compare with 1.
    EXPECT_EQ(IsElement(set.get(), 7), 0x80);
    EXPECT_EQ(IsElement(set.get(), 8), 0x01);
    EXPECT_EQ(IsElement(set.get(), 63), 0x80);
    EXPECT_EQ(IsElement(set.get(), 6), 0);
    EXPECT_EQ(RemoveElement(set.get(), 7), 1);
    EXPECT_EQ(IsElement(set.get(), 7), 0);
    EXPECT_EQ(RemoveElement(set.get(), 64), 0);
}

TEST(BitSetTest, SetsOfDifferentSizesAreUnequal) {
    // Both sets are empty, so only their sizes differ.
    EXPECT_EQ(EqualSets(make(8).get(), make(16).get()), 0);
    EXPECT_EQ(EqualSets(make(70, {3, 69}).get(), make(70, {3, 69}).get()), 1);
    // The sets differ only in 69, beyond the first 64 bits, so a comparison that stopped there
    // would miss it.
    EXPECT_EQ(EqualSets(make(70, {3, 69}).get(), make(70, {3}).get()), 0);
}

TEST(BitSetTest, NewSetsOfTwoOperands) {
    // The members lie in three different groups of 64 bits: 1 in the first, 64 and 100 in the
    // second, 129 in the third.
    Set a = make(130, {1, 64, 129}), b = make(130, {64, 100});
    EXPECT_EQ(members(Set(NewUnionSet(a.get(), b.get())).get()), (std::vector<int>{1, 64, 100, 129}));
    EXPECT_EQ(members(Set(NewDifferenceSet(a.get(), b.get())).get()), (std::vector<int>{1, 129}));
    EXPECT_EQ(members(Set(NewIntersectSet(a.get(), b.get())).get()), (std::vector<int>{64}));
    // Sizes 129 and 130 both round up to 17 bytes, yet the operations refuse the pair with a null
    // pointer: the element counts must match exactly.
    Set other = make(129);
    EXPECT_EQ(NewUnionSet(a.get(), other.get()), nullptr);
    EXPECT_EQ(NewDifferenceSet(a.get(), other.get()), nullptr);
    EXPECT_EQ(NewIntersectSet(a.get(), other.get()), nullptr);
    EXPECT_EQ(NewSet(-1), nullptr);
}

// The in-place operations report success as 0, unlike the others.
TEST(BitSetTest, InPlaceOperationsIntoAnOperand) {
    Set a = make(20, {1, 5}), b = make(20, {5, 7});
    // The destination is the left operand here and in the difference; the intersection below
    // writes into the right one. Each result becomes the next step's input: {1, 5, 7}, then {1},
    // then {1, 7} with {5, 7} gives {7}.
    EXPECT_EQ(UnionSets(a.get(), b.get(), a.get()), 0);
    EXPECT_EQ(members(a.get()), (std::vector<int>{1, 5, 7}));
    EXPECT_EQ(DifferenceSets(a.get(), b.get(), a.get()), 0);
    EXPECT_EQ(members(a.get()), (std::vector<int>{1}));
    AddElement(a.get(), 7);
    EXPECT_EQ(IntersectSets(a.get(), b.get(), b.get()), 0);
    EXPECT_EQ(members(b.get()), (std::vector<int>{7}));
}

TEST(BitSetTest, SizeMismatchChangesNothing) {
    Set a = make(20, {1}), b = make(21, {2}), destination = make(20, {3});
    EXPECT_EQ(UnionSets(a.get(), b.get(), destination.get()), 1);
    // Here the operands agree and only the destination has another size, which must be refused as
    // well.
    EXPECT_EQ(DifferenceSets(a.get(), a.get(), b.get()), 1);
    EXPECT_EQ(IntersectSets(a.get(), b.get(), destination.get()), 1);
    EXPECT_EQ(members(destination.get()), (std::vector<int>{3}));
    EXPECT_EQ(members(b.get()), (std::vector<int>{2}));
}

TEST(BitSetTest, AssignAndEmpty) {
    Set source = make(100, {0, 99}), destination = make(100, {50});
    AssignSet(destination.get(), source.get());
    // 50 is gone: assigning replaces the old members and does not merge them.
    EXPECT_EQ(members(destination.get()), (std::vector<int>{0, 99}));
    EXPECT_EQ(EqualSets(source.get(), destination.get()), 1);
    EmptySet(destination.get());
    EXPECT_EQ(members(destination.get()), (std::vector<int>{}));
}

TEST(BitSetTest, NextElementWalksAcrossWords) {
    Set set = make(200, {0, 63, 64, 199});
    // The start itself counts as a candidate, so passing 0 would give 0 again. From 65 the search
    // must cross a stretch without members to reach 199, and a start equal to the size gives -1.
    EXPECT_EQ(NextElement(set.get(), 1), 63);
    EXPECT_EQ(NextElement(set.get(), 65), 199);
    EXPECT_EQ(NextElement(set.get(), 200), -1);
    EXPECT_EQ(NextElement(make(0).get(), 0), -1);
}

TEST(BitSetTest, DumpPrintsOneDigitPerElement) {
    // Element 0 is printed first, so {1, 3} in a set of four reads 0101. A space and a newline
    // follow even when there are no digits.
    EXPECT_EQ(dumped(make(4, {1, 3}).get()), "0101 \n");
    EXPECT_EQ(dumped(make(0).get()), " \n");
}

}  // namespace
