// C code generator: writes the translated program to the C file.
#include "codegen/codegen.h"

FILE *sourceFile = nullptr;

void emitTop() {}
void xlate(nnode *) {}
void emitBottom() {}
