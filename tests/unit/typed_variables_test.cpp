// Typed variables: which variables the compiler keeps in C integers.
#include "optimize/typed_variables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "tests/unit/tree_notation.h"

using tree_notation::buildTree;

namespace {

// One program and the variables expected to live in C integers. An empty set means that no
// variable qualifies.
struct TypedCase {
    const char *what;
    // Text for buildTree. COUNTER is pasted in by joining adjacent string literals and expands to
    // two statements separated by a comma, so it needs an SLIST( ) around it to form one tree.
    const char *tree;
    // Compared as a whole set, so a variable typed by mistake fails the case just as a missing one
    // does.
    std::set<std::string> typed;
};

// N = N + 1 after N = 0, the shape of every counter below.
#define COUNTER "ASSIGN(SIMPLE N, INTEGER 0), ASSIGN(SIMPLE N, PLUS(SIMPLE N, INTEGER 1))"

// Many rows take a counter that would be typed alone and add one thing that spoils it: a text
// assignment, a division, an exposed name, a NUMERIC. Others show that variables stand or fall
// together. K = 3000000 is typed because N = K - 1 reads it, while K = 5 that is only said is not.
// When M receives a function result it drops out, and N = M + 1 drops with it. A new rule deserves
// a row on each side, one kept and one dropped.
const TypedCase typedCases[] = {
    {"a counter", "SLIST(" COUNTER ")", {"N"}},
    {"the scan's assignment of the name does not count",
     "SLIST(ASSIGN(SIMPLE N, STRING \"N\"), SLIST(" COUNTER "))", {"N"}},
    {"text on one path", "SLIST(SLIST(" COUNTER "), IF(SIMPLE C, ASSIGN(SIMPLE N, STRING \"two\")))", {}},
    {"a division can make a fraction", "SLIST(ASSIGN(SIMPLE N, INTEGER 6), ASSIGN(SIMPLE N, DIV(SIMPLE N, INTEGER 4)))", {}},
    {"integer division and remainder stay whole",
     "SLIST(ASSIGN(SIMPLE N, INTEGER 6), ASSIGN(SIMPLE N, DIVREM(DIVINT(SIMPLE N, INTEGER 4), SIMPLE N)))", {"N"}},
    {"a literal alone is no reason", "SLIST(ASSIGN(SIMPLE K, INTEGER 5), SAY(SIMPLE K))", {}},
    {"a literal read by a counter is kept with it",
     "SLIST(ASSIGN(SIMPLE K, STRING \"3000000\"), ASSIGN(SIMPLE N, MINUS(SIMPLE K, INTEGER 1)))", {"K", "N"}},
    {"a literal of ten digits leaves the precision",
     "SLIST(ASSIGN(SIMPLE N, STRING \"1000000000\"), ASSIGN(SIMPLE N, PLUS(SIMPLE N, INTEGER 1)))", {}},
    {"leading zeros are kept as text",
     "SLIST(ASSIGN(SIMPLE N, STRING \"007\"), ASSIGN(SIMPLE N, PLUS(SIMPLE N, INTEGER 1)))", {}},
    {"a negative literal", "SLIST(ASSIGN(SIMPLE N, STRING \"-5\"), ASSIGN(SIMPLE N, NEG(SIMPLE N)))", {"N"}},
    {"an operand that is no typed variable drops the counter",
     "SLIST(ASSIGN(SIMPLE M, STRING \"x\"), ASSIGN(SIMPLE N, PLUS(SIMPLE M, INTEGER 1)))", {}},
    {"dropping one variable drops those computed from it",
     "SLIST(SLIST(ASSIGN(SIMPLE M, INTEGER 1), ASSIGN(SIMPLE N, PLUS(SIMPLE M, INTEGER 1))), "
     "ASSIGN(SIMPLE M, FUNCTION(STRING \"F\")))", {}},
    {"a counter that PARSE also sets stays typed", "SLIST(SLIST(" COUNTER "), PARSE(-, ARG, TARGET(SIMPLE N)))", {"N"}},
    {"a variable that only PARSE sets is not worth a C integer", "PARSE(-, ARG, TARGET(SIMPLE W))", {}},
    {"a PARSE target that a counter adds is kept with it",
     "SLIST(SLIST(" COUNTER "), SLIST(PARSE(-, ARG, TARGET(SIMPLE W)), ASSIGN(SIMPLE N, PLUS(SIMPLE N, SIMPLE W))))",
     {"N", "W"}},
    {"a PARSE target set again by a text is dropped, with the counter that adds it",
     "SLIST(SLIST(" COUNTER "), SLIST(PARSE(-, ARG, TARGET(SIMPLE W)), SLIST(ASSIGN(SIMPLE N, PLUS(SIMPLE N, SIMPLE W)), "
     "ASSIGN(SIMPLE W, STRING \"x\"))))",
     {}},
    {"an exposed name", "SLIST(SLIST(" COUNTER "), LABEL SUB(PROCEDURE(XLIST(SIMPLE N))))", {}},
    {"a part of a longer tail", "SLIST(SLIST(" COUNTER "), SAY(COMPOUND(STEM A., CLIST(SIMPLE N, INTEGER 1))))", {}},
    {"a tail of one part", "SLIST(SLIST(" COUNTER "), SAY(COMPOUND(STEM A., SIMPLE N)))", {"N"}},
    {"a special variable", "SLIST(ASSIGN(SIMPLE RC, INTEGER 0), ASSIGN(SIMPLE RC, PLUS(SIMPLE RC, INTEGER 1)))", {}},
    {"a program with NUMERIC", "SLIST(SLIST(" COUNTER "), NUMERIC(INTEGER 12))", {}},
    {"a control variable stepped by a literal",
     "SLIST(ASSIGN(SIMPLE I, INTEGER 1), DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, INTEGER 2)), -, NOP))", {"I"}},
    {"a control variable stepped down by a literal",
     "SLIST(ASSIGN(SIMPLE I, INTEGER 1), DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, NEG(INTEGER 2))), -, NOP))", {"I"}},
    {"a control variable stepped by a variable that is no number",
     "SLIST(ASSIGN(SIMPLE I, INTEGER 1), DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, SIMPLE S)), -, NOP))", {}},
    {"a control variable stepped by a typed variable",
     "SLIST(SLIST(" COUNTER "), SLIST(ASSIGN(SIMPLE I, MULT(SIMPLE N, SIMPLE N)), "
     "DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, SIMPLE N)), -, NOP)))", {"I", "N"}},
    {"a control variable stepped by typed arithmetic",
     "SLIST(SLIST(" COUNTER "), SLIST(ASSIGN(SIMPLE I, INTEGER 1), "
     "DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, MINUS(INTEGER 1, SIMPLE N))), -, NOP)))", {"I", "N"}},
    {"a control variable stepped by a fraction",
     "SLIST(ASSIGN(SIMPLE I, INTEGER 1), DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, FLOATING 0.500000)), -, NOP))", {}},
    {"a length is whole, and its argument is not typed by it",
     "SLIST(SLIST(ASSIGN(SIMPLE N, INTEGER 0), PARSE(-, ARG, TARGET(SIMPLE W))), "
     "ASSIGN(SIMPLE N, PLUS(SIMPLE N, LENGTH(SIMPLE W))))", {"N"}},
    {"a length of a literal",
     "SLIST(ASSIGN(SIMPLE N, INTEGER 0), ASSIGN(SIMPLE N, MINUS(SIMPLE N, LENGTH(STRING \"ab\"))))", {"N"}},
    {"a length of an expression may call a routine",
     "SLIST(ASSIGN(SIMPLE N, INTEGER 0), ASSIGN(SIMPLE N, PLUS(SIMPLE N, LENGTH(FUNCTION(STRING \"F\")))))", {}},
    {"a control variable that starts at a fraction",
     "SLIST(ASSIGN(SIMPLE I, FLOATING 0.500000), DO(TOBYFOR(TO(SIMPLE I, SIMPLE L), BY(SIMPLE I, INTEGER 1)), -, NOP))", {}},
};

// Test names and failure reports show what a case is about.
void PrintTo(const TypedCase &typedCase, std::ostream *out) { *out << typedCase.what; }

class TypedVariablesTest : public ::testing::TestWithParam<TypedCase> {
protected:
    // As a fixture member it is built before the test body and destroyed after it, so it spans
    // both buildTree and the analysis of the tree.
    tree_notation::TreesLiveOn treesLiveOn;
};

TEST_P(TypedVariablesTest, FindsTheVariablesThatOnlyHoldWholeNumbers) {
    const TypedCase &typedCase = GetParam();
    // The tree is built afresh from its text for each row, so no row can see what the analysis did
    // to another.
    EXPECT_EQ(FindTypedVariables(buildTree(typedCase.tree)), typedCase.typed) << typedCase.what;
}

// Turns each row into a test of its own, so a failing row does not stop the rest, and a row added
// to the table runs without further registration.
INSTANTIATE_TEST_SUITE_P(Programs, TypedVariablesTest, ::testing::ValuesIn(typedCases));

TEST(WholeLiteralTest, ReadsDigitsBelowTheLimit) {
    // Nothing reads this object; it matters only by its lifetime, which must cover all the
    // buildTree calls below. This test has no fixture to hold it.
    [[maybe_unused]] tree_notation::TreesLiveOn treesLiveOn;
    long long value = 0;
    // Nine nines is the largest value accepted. One more, 1000000000, has ten digits and is among
    // the refusals below.
    EXPECT_TRUE(isWholeLiteral(buildTree("STRING \"999999999\""), &value));
    EXPECT_EQ(value, 999999999);
    // A leading minus is part of the literal, so a STRING node can give a negative value.
    EXPECT_TRUE(isWholeLiteral(buildTree("STRING \"-12\""), &value));
    EXPECT_EQ(value, -12);
    // An INTEGER node counts as well as a STRING whose text is a number.
    EXPECT_TRUE(isWholeLiteral(buildTree("INTEGER 7"), &value));
    EXPECT_EQ(value, 7);
    // Each text is refused for its own reason: no digits at all, a sign without digits, a negative
    // zero whose text an integer would not give back, a point, a leading blank, an exponent, a
    // tenth digit. FLOATING 2.000000 is refused although its value is whole, and SIMPLE X is a
    // variable, not a literal. These calls pass null for the result, so a refusal must not write
    // through the pointer.
    for (const char *text : {"STRING \"\"", "STRING \"-\"", "STRING \"-0\"", "STRING \"1.0\"", "STRING \" 1\"",
                             "STRING \"1E3\"", "STRING \"1000000000\"", "FLOATING 2.000000", "SIMPLE X"})
        EXPECT_FALSE(isWholeLiteral(buildTree(text), nullptr)) << text;
}

}  // namespace
