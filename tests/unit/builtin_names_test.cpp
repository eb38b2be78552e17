// Built-in function names: the lookup, and the first pass's resolution of CALL statements, which
// turns a call of a built-in function that no label takes into an assignment to RESULT.
#include "model/builtin_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/parser.h"
#include "frontend/tree_print.h"
#include "values/builtins.h"

namespace {

TEST(BuiltinNamesTest, FindsTheListsNamesInUpperCaseWithOrWithoutQuotes) {
    EXPECT_EQ(BuiltinNumber("SUBSTR"), REXXC_BUILTIN_SUBSTR);
    EXPECT_EQ(BuiltinNumber("'X2D'"), REXXC_BUILTIN_X2D);
    EXPECT_EQ(BuiltinNumber("\"CENTRE\""), REXXC_BUILTIN_CENTRE);
    EXPECT_EQ(BuiltinNumber("substr"), -1);
    EXPECT_EQ(BuiltinNumber("SUBST"), -1);
    EXPECT_EQ(BuiltinNumber("'SUBSTR"), -1);
    EXPECT_STREQ(BuiltinName(REXXC_BUILTIN_WORDPOS), "WORDPOS");
    EXPECT_TRUE(BuiltinHasEffects(REXXC_BUILTIN_LINEOUT));
    EXPECT_TRUE(BuiltinHasEffects(REXXC_BUILTIN_RANDOM));
    EXPECT_TRUE(BuiltinHasEffects(REXXC_BUILTIN_QUEUED));  // PUSH and PULL change it
    EXPECT_FALSE(BuiltinHasEffects(REXXC_BUILTIN_SUBSTR));
}

// Which calls the generated program may make without the count's check: those whose count lies
// within the function's fewest and most, with every argument up to the fewest given.
TEST(BuiltinNamesTest, ArgumentsFitTheFunctionsCounts) {
    struct Case {
        int function;
        std::vector<bool> given;
        bool fits;
    };
    const Case cases[] = {
        {REXXC_BUILTIN_LEFT, {true, true}, true},
        {REXXC_BUILTIN_LEFT, {true, true, true}, true},
        {REXXC_BUILTIN_LEFT, {true, true, false}, true},        // an optional pad omitted
        {REXXC_BUILTIN_LEFT, {true}, false},                    // too few
        {REXXC_BUILTIN_LEFT, {true, false}, false},             // a required one omitted
        {REXXC_BUILTIN_LEFT, {false, true}, false},
        {REXXC_BUILTIN_LEFT, {true, true, true, true}, false},  // too many
        {REXXC_BUILTIN_FORMAT, {true, false, true}, true},
        {REXXC_BUILTIN_FORMAT, {true, true, true, true, true}, true},
        {REXXC_BUILTIN_FORMAT, {true, true, true, true, true, true}, false},
        {REXXC_BUILTIN_DIGITS, {}, true},
        {REXXC_BUILTIN_DIGITS, {false}, false},
        {REXXC_BUILTIN_DATE, {false, false, true}, true},
        {REXXC_BUILTIN_MAX, {true, false, true}, true},  // MAX itself reports an omitted one
        {REXXC_BUILTIN_MAX, std::vector<bool>(40, true), true},
        {REXXC_BUILTIN_MAX, {}, false},
        {REXXC_BUILTIN_CHANGESTR, {true, true}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BuiltinArgumentsFit(c.function, c.given), c.fits) << BuiltinName(c.function) << " of " << c.given.size();
}

// The printed tree of the program's statements after the resolution.
std::string resolved(const std::string &source) {
    nnode *root = parseForTest(source);
    // A program that does not parse gives a text that matches no expected tree, so the test fails
    // without following a null pointer.
    if (root == nullptr) return "no tree";
    ResolveBuiltinCalls(root);
    // The text is made before the tree is released, as it is all that outlives it.
    std::string text = formatTree(root->left.np);
    releaseTree(root);
    return text;
}

TEST(BuiltinNamesTest, CallOfABuiltinFunctionAssignsItsResult) {
    EXPECT_EQ(resolved("call substr 'abc', 2\n"),
              "ASSIGN\n  SIMPLE RESULT\n  FUNCTION\n    STRING \"SUBSTR\"\n    PARAM\n      STRING \"abc\"\n      INTEGER 2\n");
    // No arguments print as null directly under FUNCTION; in the next case the omitted first
    // argument is a null inside PARAM.
    EXPECT_EQ(resolved("call date\n"), "ASSIGN\n  SIMPLE RESULT\n  FUNCTION\n    STRING \"DATE\"\n    null\n");
    EXPECT_EQ(resolved("call charout , 'x'\n"),
              "ASSIGN\n  SIMPLE RESULT\n  FUNCTION\n    STRING \"CHAROUT\"\n    PARAM\n      null\n      STRING \"x\"\n");
}

TEST(BuiltinNamesTest, ALabelOfTheProgramWinsUnlessTheNameIsAString) {
    const std::string program = "call left 'abc', 1\ncall 'LEFT' 'abc', 1\nexit\nleft: return 1\n";
    nnode *root = parseForTest(program);
    ASSERT_NE(root, nullptr);
    ResolveBuiltinCalls(root);
    // The statement list nests to the left, so its innermost node holds the two calls as left and
    // right child. Adding or removing statements in the program changes the number of steps.
    const nnode *first = root->left.np->left.np->left.np->left.np;
    const nnode *second = root->left.np->left.np->left.np->right.np;
    EXPECT_EQ(formatTree(first), "CALL\n  SIMPLE LEFT\n  PARAM\n    STRING \"abc\"\n    INTEGER 1\n");
    EXPECT_EQ(formatTree(second),
              "ASSIGN\n  SIMPLE RESULT\n  FUNCTION\n    STRING \"'LEFT'\"\n    PARAM\n      STRING \"abc\"\n      INTEGER 1\n");
    releaseTree(root);
}

TEST(BuiltinNamesTest, OtherCallsStayCalls) {
    EXPECT_EQ(resolved("call nosuch 1\n"), "CALL\n  SIMPLE NOSUCH\n  INTEGER 1\n");
    // A quoted name keeps its case, so 'substr' misses the upper-case SUBSTR, while the unquoted
    // substr above finds it.
    EXPECT_EQ(resolved("call 'substr' 1\n"), "CALL\n  STRING \"substr\"\n  INTEGER 1\n");
}

}  // namespace
