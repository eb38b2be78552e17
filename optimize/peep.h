// Peephole optimizer: folds constants, removes dead branches and numbers the variables.
#pragma once

#include <cstdint>

#include "frontend/tree.h"
#include "values/values.h"

// What the peephole optimizer keeps across its calls.
struct OptimizerState {
    // Set when the optimizer changes the tree; the driver clears it before every call of peep.
    int16_t peepChanged = 0;
    // Numbers given so far to simple variables and to stems. Never reset: every pass gives each
    // variable a fresh, larger number, and the last pass's numbers name them in the generated C.
    int sCount = 0;
    int stemCount = 0;
    // FOR clauses met by this pass's walk; set to 0 when a pass's blocks are built.
    int forCount = 0;
    // Whether the program has a NUMERIC statement: then arithmetic and numeric comparisons are
    // not folded, since their results depend on a precision known only at run time. A program
    // that traps conditions folds none either: a bad operation raises SYNTAX where it runs.
    bool programSetsPrecision = false;
};
extern OptimizerState optimizer;

// Visits the subtree at node (indentation only indents the trace) and returns peepChanged.
int16_t peep(int indentation, nnode *node);

// A folding operator of the value library: (left, right, result record) -> the result record.
using BinaryOperatorFunction = SYMBOL_ENTRY *(*)(SYMBOL_ENTRY *, SYMBOL_ENTRY *, SYMBOL_ENTRY *);

// One two-operand operator node: visits both operands, then folds two literals with `fold`, or,
// when `commutative` is 1, moves a literal operand to the left and re-associates a nested
// application of the same operator. `name` is what the trace prints. Returns peepChanged.
int16_t PeepBinaryOperator(const char *name, int op, BinaryOperatorFunction fold, int indentation,
                           nnode *node, int commutative);

// Sets programSetsPrecision from the tree; the driver runs it once, before the first pass.
void FindPrecisionStatements(nnode *root);

// Gives every simple variable and stem of the tree that has no number in this pass yet (those
// below nodes the walk does not enter) the next number, in tree order, without trace lines.
// The driver runs it after peep in every pass, so the code generator finds every variable.
void NumberUnvisitedVariables(nnode *root);
