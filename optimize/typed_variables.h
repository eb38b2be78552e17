// Typed variables: the simple variables that can only ever hold whole numbers, which the code
// generator keeps in C integers beside their REXX values.
#pragma once

#include <set>
#include <string>

#include "frontend/tree.h"

// The largest magnitude a typed value may reach, plus one: 10 to the power of the default
// precision of nine digits. A whole result at or beyond it prints in exponential notation, so it
// leaves the C integer for the general value.
constexpr long long WHOLE_LIMIT = 1000000000LL;

// The names (upper case) of the variables whose every assignment is a whole-number literal, a
// typed variable, a length (isTypedLength), or +, -, *, % or // of such operands (or a DO loop's
// control variable stepped by a whole-number literal, its negation or such typed arithmetic),
// besides the values a PARSE template gives them (ARG and PULL too: the shadow takes such a
// value when it is a whole number written as its plain digits), and that nothing reads or sets by
// its name: no EXPOSE, no DROP, no tail of more than one part, no special variable. Of these, the
// ones kept in C are the control variables and the variables computed by arithmetic, with the
// typed variables their assignments read. A program with a NUMERIC statement has none: the
// precision could change.
std::set<std::string> FindTypedVariables(const nnode *program);

// Adds the name of every simple variable below root (root included) to names.
void collectSimpleNames(const nnode *root, std::set<std::string> &names);

// True for a literal that is a whole number below WHOLE_LIMIT written as its digits (an optional
// minus sign, no leading zero); its value is stored through value when that is not null.
bool isWholeLiteral(const nnode *node, long long *value);

// True for LENGTH of nothing, of a literal or of a simple variable: a whole number, found without
// a call that could change anything.
bool isTypedLength(const nnode *node);

// True when the expression is typed arithmetic: whole literals, such lengths and variables of
// `typed`, under +, -, *, %, // and prefix minus.
bool isTypedArithmetic(const nnode *node, const std::set<std::string> &typed);
