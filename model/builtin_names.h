// Built-in function names: which names the runtime's built-in functions answer to, and the
// first pass's step that turns "call name args" of a built-in function into an assignment to
// RESULT.
#pragma once

#include <vector>

#include "frontend/tree.h"

// The number (REXXC_BUILTIN_...) of the built-in function of that name, or -1. Names are upper
// case; a name written as a string ('SUBSTR') is looked up without its quotes.
int BuiltinNumber(const char *name);
// The function's name as the list spells it.
const char *BuiltinName(int number);
// True for the functions that read or write streams, the data queue, the clock or the random
// generator, and for VALUE and SYMBOL, which read and set variables by name.
bool BuiltinHasEffects(int number);
// Whether a call with these arguments (true for each one given, false for each omitted) passes
// the function's count of arguments: no fewer than its fewest, all of those given, and no more
// than its most. Such a call needs no check of its arguments' count when the program runs.
bool BuiltinArgumentsFit(int number, const std::vector<bool> &given);

// REXX looks for a called name among the program's labels, then the built-in functions. Each
// "call name args" whose name is a built-in function and no label of the program (a name
// written as a string skips the labels) becomes RESULT = name(args): the function's result
// reaches RESULT by an assignment that every later stage knows. The name of such a call written
// as a string keeps its quotes, so that no label can take it later. A call of LENGTH, LINEIN or
// LINES that has a node of its own becomes an ordinary function call where a label of that name
// takes it. Each call of VALUE or SYMBOL of a literal name then gets, as the FUNCTION node's
// third child, the simple variables that name reaches (a balanced tree of ELIST nodes over
// SIMPLE leaves): flow analysis takes them as uses there, and the code generator writes nothing
// for them. A call whose name is computed may reach any variable: see ReadsByComputedName.
void ResolveBuiltinCalls(nnode *root);

// The first argument of a FUNCTION or CALL node, or null when it has none or omits it.
const nnode *FirstArgument(const nnode *call);
// A call of the built-in VALUE or SYMBOL whose name is no literal: it may read (and VALUE set)
// any variable of the program by its record.
bool ReadsByComputedName(const nnode *call);
