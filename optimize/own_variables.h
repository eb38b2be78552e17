// Own variables: the simple variables of PROCEDURE routines that no code outside the routine's
// own activation can reach, which the code generator gives records of their own. Such a record
// needs no saving and restoring of its caller's contents on every call: at the routine's entry
// it only becomes unset at the new depth.
#pragma once

#include <map>
#include <set>
#include <string>

#include "frontend/tree.h"

// By the first label of each such routine, the names (upper case) of its own variables.
//
// A routine qualifies when its clauses, from its label up to the next label of the main
// statement list, begin with PROCEDURE, hold no other label, end with RETURN or EXIT (so nothing
// runs on into the next label), call no label other than PROCEDURE routines, and the routine can
// never be called again while it runs (no chain of calls and runs-on leads back to it). No
// routine qualifies in a program that has SIGNAL or condition traps (code of any depth could run
// at the routine's), reads or sets variables by name (VALUE, SYMBOL, DROP or EXPOSE of a list),
// calls a name it computes, or repeats a label.
//
// Its own variables are the simple variables its clauses name, but for those that some
// PROCEDURE exposes anywhere, that are part of a compound's tail anywhere, the special variables
// RESULT, RC and SIGL, and the names in `kept` (the variables held in C integers).
std::map<std::string, std::set<std::string>> FindOwnVariables(nnode *program, const std::set<std::string> &kept);
