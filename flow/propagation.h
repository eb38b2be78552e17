// Constant and copy propagation: uses replaced by constants and copies, useless assignments removed.
#pragma once

#include <cstdint>

// Programs of at least this many lines propagate every safe use in a pass.
constexpr int ALL_USES_PER_PASS_LINES = 500;

// Replaces uses by the constant or variable that their only reaching assignment gives them
// (one, or every safe one, per pass), then turns assignments whose values are never used into
// NOP statements. 1 when the tree changed.
int16_t CPropagation();
