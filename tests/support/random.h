// A small random generator of the tests' own, so that a seed gives the same program everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T &pick(const std::vector<T> &items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

private:
    uint64_t state;
};
