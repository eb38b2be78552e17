// Constant and copy propagation: one use replaced per pass, and useless assignments removed.
#pragma once

#include <cstdint>

// Replaces one use by the constant or variable that its only reaching assignment gives it, then
// turns assignments whose values are never used into NOP statements. 1 when the tree changed.
int16_t CPropagation();
