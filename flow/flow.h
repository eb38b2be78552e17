// Flow analysis: basic blocks, reaching definitions, definition-use chains and propagation.
// The driver and the program scan reach the whole module through this header.
#pragma once

#include "flow/bitset.h"
#include "flow/blocks.h"
#include "flow/chains.h"
#include "flow/dataflow.h"
#include "flow/propagation.h"
