// Test support: REXX sources with their symbols spelled in other cases, which must mean the same.
#pragma once

#include <cstdint>
#include <string>

// The source with each symbol outside strings and comments ("/* */", nested, and "--" to the end
// of the line) in lower case, in upper case, capitalised or with each letter's case drawn, as a
// generator seeded by `seed` chooses; every other character stays as it is.
std::string recased(const std::string &source, uint64_t seed);

// A seed made from a name (FNV-1a), so that a case's spellings repeat from run to run.
uint64_t seedOfName(const std::string &name);
