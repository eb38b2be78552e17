// Uses and definitions of one statement: what the chain builder searches in each node-list item.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/tree.h"

// What a constant may replace a use with at its place, so that folding the result in the
// peephole optimizer can never fail where the running program would not have failed.
enum UseContext : int16_t {
    USE_ANY_VALUE = 0,     // the value is only read as text or compared
    USE_NUMBER = 1,        // an operand of addition or multiplication
    USE_BOOLEAN = 2,       // a condition, or an operand of a logical operator
    USE_INTEGER_ONLY = 3,  // a position of a template, which must be an integer literal
    USE_NO_CONSTANT = 4,   // a text that is itself folded into a number or a condition
};

// One use of a simple variable: the SIMPLE node, its can-propagate flag and its context.
struct VariableUse {
    nnode *node;
    int16_t flag;
    int16_t context;
};

// What one node-list item does with variables, in the order the chain builder meets it.
struct ItemFacts {
    std::vector<VariableUse> uses;         // every use, in search order
    std::vector<const char *> defines;     // variables the item redefines (the search stops there)
    bool definesAll = false;               // a PROCEDURE: every variable but the exposed ones
    std::vector<const char *> exposed;     // the simple variables a PROCEDURE exposes
    // Variables the item sets without an assignment, also listed in defines: RESULT after a
    // CALL statement (the routine's result, or dropped), RC after a command (its exit status).
    std::vector<const char *> implicitDefines;
    // An operator the flow analysis does not model (MINUS, DIV, DIVINT, DIVREM, NEG,
    // MULTMULT): every variable mentioned is taken as used (never propagated into) and redefined.
    bool opaque = false;
    std::vector<nnode *> mentions;         // first SIMPLE node of every variable an opaque item names
    std::vector<nnode *> calls;            // CALL and FUNCTION nodes inside, in tree order
    bool dropsByName = false;              // DROP (list): the names come at run time, any variable may go
    // A VALUE or SYMBOL of a computed name inside, which may read and set any variable by name.
    bool readsAnyByName = false;
    std::vector<int> starting;             // chain building: definitions that hold after the item
};

// Fills facts for the statement or expression that a node-list item holds.
void analyseItem(nnode *item, ItemFacts &facts);

// The variable a definition node defines: the SIMPLE in the `left` of an ASSIGN, TARGET or BY,
// or the SIMPLE node itself for a variable that an opaque statement may redefine.
const char *definedVariable(const nnode *definition);

// An assignment of a variable's own name to it (X = 'X'): the value every variable has where a
// PROCEDURE makes it new.
bool isOwnNameAssignment(const nnode *definition);

// True when v is in the list.
bool namesContain(const std::vector<const char *> &names, const char *v);
