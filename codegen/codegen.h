// C code generator: writes the translated program to the C file.
#pragma once

#include <cstdio>

#include "frontend/tree.h"

// The generated C file, opened by the driver.
extern FILE *sourceFile;

// Everything before the first translated statement: header, declarations, main, function head.
void emitTop();
// The statements of the tree.
void xlate(nnode *node);
// Everything after the last statement.
void emitBottom();
