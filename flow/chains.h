// Definition-use and use-definition chains: which uses each definition reaches, and back.
#pragma once

#include <cstdint>
#include <vector>

#include "flow/blocks.h"
#include "flow/state.h"
#include "frontend/tree.h"

// Registers a definition node; it takes effect after the item that holds it in its block.
void AddDefinition(nnode *definition);

void BuildDUChains();
void BuildUDChains();

