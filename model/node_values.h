// Node and value helpers: literal nodes as value records and back, and new heap texts.
#pragma once

#include <cstdint>

#include "frontend/tree.h"
#include "values/values.h"

// 1 for the literals the optimizer folds (INTEGER and STRING leaves), else 0.
int16_t isCompileTimeLiteral(const nnode *node);

// A new value record for a literal or variable leaf: its text is the key of the constant, so the
// integer 5 and the text 5 share one. Other nodes give a record with no view. Release it with
// FreeValue.
SYMBOL_ENTRY *NodeToValue(const nnode *node);

// Rewrites node into the literal leaf of the value's first current view (integer, floating,
// text) and returns it. Only `op` and `left` change; the value is not touched.
nnode *ValueToNode(nnode *node, const SYMBOL_ENTRY *value);

// Releases a record from NodeToValue together with the text it owns.
void FreeValue(SYMBOL_ENTRY *value);

// New heap texts of any length, owned by the caller (release with free).
char *string(const char *format, ...) __attribute__((format(printf, 1, 2)));
char *Concatonate(const char *first, const char *second);
char *ConcatonateWithSpace(const char *first, const char *second);

// The two records exchange all their contents; children move with their parents' contents.
void SwapNodes(nnode *first, nnode *second);
