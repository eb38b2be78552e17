// Test support: REXX sources with their symbols spelled in other cases.
#include "tests/support/spelling.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Changes the case of the symbols in a REXX source and leaves the rest as it stands. recased walks
// the text once, copies comments and quoted strings whole, and hands each run of symbol characters
// to spelledAnew. One generator serves the whole walk, so a word's spelling depends on the draws
// before it, and the same source and seed give the same text.
class Spellings {
public:
    // Setting the lowest bit keeps the state from starting at zero, where the shifts and XORs
    // would yield zero for ever.
    explicit Spellings(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull | 1) {}
    unsigned next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<unsigned>(state >> 32);
    }

private:
    uint64_t state;
};

bool isSymbolCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_.!?@#$", c) != nullptr;
}

std::string spelledAnew(const std::string &word, Spellings &spellings) {
    unsigned kind = spellings.next() % 4;
    std::string text = word;
    for (size_t i = 0; i < text.size(); ++i) {
        // Kind 0 falls through to lower case; kind 3 draws once for each character, digits
        // included.
        bool upper = kind == 1 || (kind == 2 && i == 0) || (kind == 3 && spellings.next() % 2 == 0);
        unsigned char c = static_cast<unsigned char>(text[i]);
        text[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return text;
}

// Where the comment that starts at `at` ends: after its matching "*/", or at the end.
size_t commentEnd(const std::string &source, size_t at) {
    size_t end = at + 2;
    for (int depth = 1; depth > 0 && end < source.size(); ++end) {
        if (source.compare(end, 2, "/*") == 0) ++depth, ++end;
        else if (source.compare(end, 2, "*/") == 0) --depth, ++end;
    }
    return std::min(end, source.size());
}

}  // namespace

std::string recased(const std::string &source, uint64_t seed) {
    Spellings spellings(seed);
    std::string text;
    for (size_t i = 0; i < source.size();) {
        char c = source[i];
        size_t end = i + 1;
        // Comments are tried before quotes, so an apostrophe inside a comment opens no string.
        if (source.compare(i, 2, "/*") == 0) end = commentEnd(source, i);
        else if (source.compare(i, 2, "--") == 0) end = std::min(source.find('\n', i), source.size());
        else if (c == '\'' || c == '"') end = std::min(source.find(c, i + 1), source.size() - 1) + 1;
        else if (isSymbolCharacter(c)) {
            while (end < source.size() && isSymbolCharacter(source[end])) ++end;
            text += spelledAnew(source.substr(i, end - i), spellings);
            i = end;
            continue;
        }
        text.append(source, i, end - i);
        i = end;
    }
    return text;
}

uint64_t seedOfName(const std::string &name) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}
