// Parser: the tree that every kind of statement and expression builds, the precedences, the DO
// clause collapse, and the trace's tokens, parsed from sources held in memory.
#include "frontend/parser.h"
#include "values/fatal.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/grammar.h"
#include "frontend/tree_print.h"
#include "tests/support/process.h"

namespace {

// The printed tree of a source, released afterwards.
std::string tree(const std::string &source) {
    // The tree belongs to the caller of parseForTest. Its text is made before the release, since
    // it is read from the nodes. A source without a clause gives a null root, which is kept from
    // releaseTree.
    nnode *root = parseForTest(source);
    std::string text = formatTree(root);
    if (root != nullptr) releaseTree(root);
    return text;
}

// The printed tree of the one statement of a source: what the root holds before its EXIT.
std::string statement(const std::string &source) {
    // The root pairs the source's statements with the EXIT that the parser adds, so its left child
    // is the whole statement. That child can be a pair of its own: "do i = 1" prints an SLIST of
    // the assignment and the loop.
    nnode *root = parseForTest(source);
    // A text in place of the tree makes the comparison in the calling test fail with a readable
    // difference, instead of reading through a null root.
    if (root == nullptr) return "no tree";
    std::string text = formatTree(root->left.np);
    // Releasing the root takes the statement with it, so root->left.np must not be released on its
    // own.
    releaseTree(root);
    return text;
}

// Both members point at string literals, so the copies that gtest makes of a case stay valid. The
// expected tree lists a node before its children, indents each level by two blanks, ends each line
// with a newline and writes null for a part left out, as in RETURN without a value.
struct TreeCase {
    const char *source;
    const char *tree;
};

// gtest finds this overload through the namespace of its argument and uses it to show a failing
// case; otherwise it would print the raw bytes of the two pointers.
void PrintTo(const TreeCase &c, std::ostream *out) { *out << c.source; }

class StatementTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(StatementTreeTest, Builds) { EXPECT_EQ(statement(GetParam().source), GetParam().tree) << GetParam().source; }

// Children have fixed places, whatever the order in the source: "do i = 1 by -1 to 0 for n" still
// prints TO, BY, FOR. A clause left out prints null, except BY after a control variable, which
// gets the step 1. Lists grow to the left, so "1 2 3" is an ELIST of the pair 1 2 and then 3, and
// the four names of the DROP case nest three XLISTs. Symbols come out in upper case, while the
// quoted strings here keep their letters.
INSTANTIATE_TEST_SUITE_P(Statements, StatementTreeTest, ::testing::Values(
    TreeCase{"x = 1 2 3\n", "ASSIGN\n  SIMPLE X\n  ELIST\n    ELIST\n      INTEGER 1\n      INTEGER 2\n    INTEGER 3\n"},
    // A blank join binds tighter than a comparison.
    TreeCase{"say 'a' b = c\n", "SAY\n  EQ\n    ELIST\n      STRING \"a\"\n      SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"a.b.c = 1\n",
             "ASSIGN\n  COMPOUND\n    STEM A.\n    CLIST\n      SIMPLE B\n      SIMPLE C\n  INTEGER 1\n"},
    TreeCase{"a.1 = 2\n", "ASSIGN\n  COMPOUND\n    STEM A.\n    INTEGER 1\n  INTEGER 2\n"},
    TreeCase{"a. = 0\n", "ASSIGN\n  STEM A.\n  INTEGER 0\n"},
    // A string right after a stem abuts it; a name or a number right after it is its tail.
    TreeCase{"say a.'x' a.x\n", "SAY\n  ELIST\n    CONCAT\n      STEM A.\n      STRING \"x\"\n    COMPOUND\n      STEM A.\n      SIMPLE X\n"},
    TreeCase{"nop\n", "NOP\n"},
    TreeCase{"exit\n", "EXIT\n"},
    TreeCase{"return\n", "RETURN\n  null\n"},
    TreeCase{"return a b\n", "RETURN\n  ELIST\n    SIMPLE A\n    SIMPLE B\n"},
    TreeCase{"'ls' dir\n", "RUN\n  ELIST\n    STRING \"ls\"\n    SIMPLE DIR\n"},
    TreeCase{"a\n", "RUN\n  SIMPLE A\n"},
    TreeCase{"call foo\n", "CALL\n  SIMPLE FOO\n  null\n"},
    // DROP names in the order written; (name) is the list a variable holds.
    TreeCase{"drop a b. c.i (list)\n", "DROP\n  XLIST\n    XLIST\n      XLIST\n        SIMPLE A\n        STEM B.\n"
                                        "      COMPOUND\n        STEM C.\n        SIMPLE I\n    VAR\n      SIMPLE LIST\n"},
    TreeCase{"push\n", "PUSH\n  STRING \"\"\n"},
    TreeCase{"queue x 1\n", "QUEUE\n  ELIST\n    SIMPLE X\n    INTEGER 1\n"},
    // ADDRESS: the environment as a text, VALUE's expression, the command and its redirections.
    TreeCase{"address\n", "ADDRESS\n  null\n  null\n  null\n"},
    TreeCase{"address system\n", "ADDRESS\n  STRING \"SYSTEM\"\n  null\n  null\n"},
    TreeCase{"address value 'A' e\n", "ADDRESS\n  VALUE\n    ELIST\n      STRING \"A\"\n      SIMPLE E\n  null\n  null\n"},
    TreeCase{"address cmd 'ls' x with input stem i. output append stem o. error stem e.\n",
             "ADDRESS\n  STRING \"CMD\"\n  ELIST\n    STRING \"ls\"\n    SIMPLE X\n  XLIST\n    XLIST\n      PARAM\n"
             "        INTEGER 0\n        STEM I.\n      PARAM\n        INTEGER 2\n        STEM O.\n    PARAM\n"
             "      INTEGER 3\n      STEM E.\n"},
    // TRACE keeps its setting as written; OPTIONS is a NOP.
    TreeCase{"trace\n", "TRACE\n  STRING \"N\"\n"},
    TreeCase{"trace ?r\n", "TRACE\n  STRING \"?R\"\n"},
    TreeCase{"trace value t\n", "TRACE\n  VALUE\n    SIMPLE T\n"},
    TreeCase{"options 'x' y\n", "NOP\n"},
    TreeCase{"parse lower caseless source a b\n",
             "PARSE\n  CASELESS\n    LOWER\n  SOURCE\n  TLIST\n    TARGET\n      SIMPLE A\n    TARGET\n      SIMPLE B\n"},
    TreeCase{"parse caseless var a b\n", "PARSE\n  CASELESS\n    null\n  SIMPLE A\n  TARGET\n    SIMPLE B\n"},
    TreeCase{"parse lower pull x\n", "PARSE\n  LOWER\n  PULL\n  TARGET\n    SIMPLE X\n"},
    TreeCase{"call foo (1)\n", "CALL\n  SIMPLE FOO\n  INTEGER 1\n"},
    TreeCase{"call 'Ext' a b, c\n",
             "CALL\n  STRING \"Ext\"\n  PARAM\n    ELIST\n      SIMPLE A\n      SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"call s.1 x\n", "CALL\n  COMPOUND\n    STEM S.\n    INTEGER 1\n  SIMPLE X\n"},
    TreeCase{"foo: say 'x'\n", "LABEL FOO\n  SAY\n    STRING \"x\"\n"},
    TreeCase{"foo: procedure\n", "LABEL FOO\n  PROCEDURE\n    null\n"},
    TreeCase{"foo: procedure expose a b. c.1\n",
             "LABEL FOO\n  PROCEDURE\n    XLIST\n      XLIST\n        SIMPLE A\n        STEM B.\n"
             "      COMPOUND\n        STEM C.\n        INTEGER 1\n"},
    TreeCase{"foo: procedure expose (list) b\n",
             "LABEL FOO\n  PROCEDURE\n    XLIST\n      EXPOSE\n        SIMPLE LIST\n      SIMPLE B\n"},
    TreeCase{"a: b: nop\n", "LABEL A\n  LABEL B\n    NOP\n"},
    // SIGNAL sets SIGL to its line first; VALUE names the label by an expression.
    TreeCase{"signal value 'a' b\n",
             "SLIST\n  ASSIGN\n    SIMPLE SIGL\n    INTEGER 1\n  SIGNAL\n    ELIST\n      STRING \"a\"\n      SIMPLE B\n"},
    TreeCase{"signal off error\n", "OFF\n"},
    TreeCase{"if a then say 1\n", "IF\n  SIMPLE A\n  SAY\n    INTEGER 1\n  null\n"},
    TreeCase{"if a\nthen\nsay 1\nelse\nsay 2\n", "IF\n  SIMPLE A\n  SAY\n    INTEGER 1\n  SAY\n    INTEGER 2\n"},
    // The ELSE belongs to the nearest IF.
    TreeCase{"if a then if b then say 1\nelse say 2\n",
             "IF\n  SIMPLE A\n  IF\n    SIMPLE B\n    SAY\n      INTEGER 1\n    SAY\n      INTEGER 2\n  null\n"},
    TreeCase{"do 3; nop; end\n", "DO\n  INTEGER 3\n  null\n  NOP\n"},
    TreeCase{"do forever\nnop\nend\n", "DO\n  FOREVER\n  null\n  NOP\n"},
    TreeCase{"do while x\nnop\nend\n", "DO\n  null\n  WHILE\n    SIMPLE X\n  NOP\n"},
    TreeCase{"do n + 1 until x > 2\nnop\nend\n",
             "DO\n  PLUS\n    SIMPLE N\n    INTEGER 1\n  UNTIL\n    GT\n      SIMPLE X\n      INTEGER 2\n  NOP\n"},
    TreeCase{"do\nsay 1\nsay 2\nend\n", "DO\n  null\n  null\n  SLIST\n    SAY\n      INTEGER 1\n    SAY\n      INTEGER 2\n"},
    TreeCase{"do i = 1 to 10 by 2; say i; end\n",
             "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 1\n  DO\n    TOBYFOR\n      TO\n        SIMPLE I\n        INTEGER 10\n"
             "      BY\n        SIMPLE I\n        INTEGER 2\n      null\n    null\n    SAY\n      SIMPLE I\n"},
    // Without BY the step 1 is supplied; FOR has no control variable.
    TreeCase{"do i = 0 for 3 while i < 9\nnop\nend\n",
             "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 0\n  DO\n    TOBYFOR\n      null\n      BY\n        SIMPLE I\n        INTEGER 1\n"
             "      FOR\n        null\n        INTEGER 3\n    WHILE\n      LT\n        SIMPLE I\n        INTEGER 9\n    NOP\n"},
    TreeCase{"do i = 1 by -1 to 0 for n\nnop\nend\n",
             "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 1\n  DO\n    TOBYFOR\n      TO\n        SIMPLE I\n        INTEGER 0\n"
             "      BY\n        SIMPLE I\n        NEG\n          INTEGER 1\n      FOR\n        null\n        SIMPLE N\n    null\n    NOP\n"},
    // A control variable alone still steps by 1.
    TreeCase{"do i = 1\nnop\nend\n",
             "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 1\n  DO\n    TOBYFOR\n      null\n      BY\n        SIMPLE I\n        INTEGER 1\n"
             "      null\n    null\n    NOP\n"},
    TreeCase{"select\nwhen a = 1 then say 'one';\nwhen a = 2\nthen\nsay 'two';\nend\n",
             "SELECT\n  SLIST\n    WHEN\n      EQ\n        SIMPLE A\n        INTEGER 1\n      SAY\n        STRING \"one\"\n"
             "    WHEN\n      EQ\n        SIMPLE A\n        INTEGER 2\n      SAY\n        STRING \"two\"\n  null\n"
             "  STRING \"end\"\n"},
    TreeCase{"select; when a then nop;; otherwise\nsay 1; say 2\nend\n",
             "SELECT\n  WHEN\n    SIMPLE A\n    NOP\n  SLIST\n    SAY\n      INTEGER 1\n    SAY\n      INTEGER 2\n"},
    TreeCase{"parse upper var line first rest\n",
             "PARSE\n  UPPER\n  SIMPLE LINE\n  TLIST\n    TARGET\n      SIMPLE FIRST\n    TARGET\n      SIMPLE REST\n"},
    TreeCase{"parse var x 'abc' . 5 +(n)\n",
             "PARSE\n  null\n  SIMPLE X\n  TLIST\n    TLIST\n      TLIST\n        PATTERN\n          STRING \"abc\"\n        DOT\n"
             "      LITERAL\n        INTEGER 5\n    RELPOS\n      SIMPLE N\n"},
    TreeCase{"parse var s.k =3 -2 +4 (p) =(q) -(r.1) a.\n",
             "PARSE\n  null\n  COMPOUND\n    STEM S.\n    SIMPLE K\n  TLIST\n    TLIST\n      TLIST\n        TLIST\n          TLIST\n"
             "            TLIST\n              ABSOLUTE\n                INTEGER 3\n              RELNEG\n                INTEGER 2\n"
             "            RELPOS\n              INTEGER 4\n          PATTERN\n            SIMPLE P\n        ABSOLUTE\n          SIMPLE Q\n"
             "      RELNEG\n        COMPOUND\n          STEM R.\n          INTEGER 1\n    TARGET\n      STEM A.\n"},
    TreeCase{"parse version v\n",
             "PARSE\n  null\n  STRING \"QUILLFEN 2.0 18 May 1992\"\n  TARGET\n    SIMPLE V\n"},
    TreeCase{"parse pull a\n", "PARSE\n  null\n  PULL\n  TARGET\n    SIMPLE A\n"},
    TreeCase{"parse upper linein a\n", "PARSE\n  UPPER\n  LINEIN\n    null\n  TARGET\n    SIMPLE A\n"},
    TreeCase{"parse arg a\n", "PARSE\n  null\n  ARG\n  TARGET\n    SIMPLE A\n"},
    TreeCase{"arg a\n", "PARSE\n  UPPER\n  ARG\n  TARGET\n    SIMPLE A\n"},
    TreeCase{"parse value x 'y' with a\n",
             "PARSE\n  null\n  ELIST\n    SIMPLE X\n    STRING \"y\"\n  TARGET\n    SIMPLE A\n"},
    // Forms that REXX programs use: say alone, the forms of SELECT, labels alone, an empty DO
    // body, END with a name, LEAVE and ITERATE.
    TreeCase{"say\n", "SAY\n  STRING \"\"\n"},
    TreeCase{"select\n  when a then say 1\n  when b then\n    say 2;\nend\n",
             "SELECT\n  SLIST\n    WHEN\n      SIMPLE A\n      SAY\n        INTEGER 1\n    WHEN\n      SIMPLE B\n      SAY\n"
             "        INTEGER 2\n  null\n  STRING \"end\"\n"},
    // Without OTHERWISE the END clause is kept as written, from END to its clause end.
    TreeCase{"select; when a then nop;   end  ;\n", "SELECT\n  WHEN\n    SIMPLE A\n    NOP\n  null\n  STRING \"end\"\n"},
    TreeCase{"select; when a then nop\n  end /* x */\n", "SELECT\n  WHEN\n    SIMPLE A\n    NOP\n  null\n  STRING \"end /* x */\"\n"},
    TreeCase{"do 2\n select; when a then nop\n end\nend\n",
             "DO\n  INTEGER 2\n  null\n  SELECT\n    WHEN\n      SIMPLE A\n      NOP\n    null\n    STRING \"   end\"\n"},
    TreeCase{"select; when a then nop; otherwise end\n", "SELECT\n  WHEN\n    SIMPLE A\n    NOP\n  NOP\n"},
    TreeCase{"select; when a then nop\notherwise\n  say 1\n  say 2\nend\n",
             "SELECT\n  WHEN\n    SIMPLE A\n    NOP\n  SLIST\n    SAY\n      INTEGER 1\n    SAY\n      INTEGER 2\n"},
    TreeCase{"foo:\nbar:\n  say 1\n", "LABEL FOO\n  LABEL BAR\n    SAY\n      INTEGER 1\n"},
    TreeCase{"foo:\n  procedure expose a\n", "LABEL FOO\n  PROCEDURE\n    SIMPLE A\n"},
    TreeCase{"do 2\nend\n", "DO\n  INTEGER 2\n  null\n  null\n"},
    TreeCase{"do i = 1 to 2; leave; iterate i; end i\n",
             "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 1\n  DO\n    TOBYFOR\n      TO\n        SIMPLE I\n        INTEGER 2\n"
             "      BY\n        SIMPLE I\n        INTEGER 1\n      null\n    null\n    SLIST\n      LEAVE\n        null\n"
             "      ITERATE\n        STRING \"I\"\n"}));

// Null clauses and comments leave no trace in the tree.
TEST(ParserTest, NullClausesAndCommentsBuildTheSameTree) {
    // The yardstick for the two sources below. None of these statements prints its line, as SIGNAL
    // does through SIGL, so moving them down by blank lines cannot change the text.
    std::string plain = tree("x = 1\nsay x\nif x then say 2\nelse say 3\n");
    // Covers empty clauses from blank lines and doubled semicolons, a comment that runs over a
    // line end inside a clause, a semicolon before ELSE, and a last clause with no line end at
    // all.
    EXPECT_EQ(tree("\n  \n;x = 1;\n\n /* one */ \nsay x;;\nif x /* a\n b */ then say 2;\n;\nelse say 3"), plain);
    // Comments nest: the inner one must not close the header, or the rest of the header would be
    // parsed as a clause.
    EXPECT_EQ(tree("/* header\n   /* nested */\n */\nx = 1 /* c */\nsay x /* d */\nif x then say 2\nelse say 3\n"), plain);
}

class ExpressionTreeTest : public ::testing::TestWithParam<TreeCase> {};

// The tree of the expression list after "say ".
TEST_P(ExpressionTreeTest, Builds) {
    // Borrows a SAY statement to get the expression parsed, since an expression standing alone is
    // a command: "a" builds a RUN node.
    std::string said = statement(std::string("say ") + GetParam().source + "\n");
    // Stops the test if the prefix is missing, because the loop below starts at 4, just past
    // "SAY\n", and would otherwise cut into some other tree.
    ASSERT_EQ(said.rfind("SAY\n", 0), 0u) << said;
    std::string expression;
    // Takes off the two blanks that the level of SAY adds to each line. For "SAY\n  PLUS\n" the
    // first round has at = 4 and end = 10, copies the 5 characters "PLUS\n" from 6 and goes on at
    // 11. It counts on a newline at the end of each line.
    for (size_t at = 4; at < said.size();) {
        size_t end = said.find('\n', at);
        expression += said.substr(at + 2, end + 1 - at - 2);
        at = end + 1;
    }
    EXPECT_EQ(expression, GetParam().tree) << GetParam().source;
}

// The nearer an operator is to the top of the tree, the looser it binds. "1 2 + 3" has the blank
// join above PLUS; "-a ** 2" has NEG below MULTMULT, so the power is taken of -a. Both "a || b c"
// and "a b || c" put ELIST on top, with CONCAT under it on either side. 32767 is an INTEGER leaf,
// while 40000 is a STRING leaf with its digits, so code that looks for numbers must accept both.
// FLOATING prints the value, which is why 1.10 shows as 1.1.
INSTANTIATE_TEST_SUITE_P(Expressions, ExpressionTreeTest, ::testing::Values(
    TreeCase{"n + 1", "PLUS\n  SIMPLE N\n  INTEGER 1\n"},
    TreeCase{"(1 + 2) * 3", "MULT\n  PLUS\n    INTEGER 1\n    INTEGER 2\n  INTEGER 3\n"},
    TreeCase{"1 + 2 * 3", "PLUS\n  INTEGER 1\n  MULT\n    INTEGER 2\n    INTEGER 3\n"},
    TreeCase{"a - b - c", "MINUS\n  MINUS\n    SIMPLE A\n    SIMPLE B\n  SIMPLE C\n"},
    TreeCase{"a || b + c", "CONCAT\n  SIMPLE A\n  PLUS\n    SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"a ** b ** c", "MULTMULT\n  MULTMULT\n    SIMPLE A\n    SIMPLE B\n  SIMPLE C\n"},
    TreeCase{"-a ** 2", "MULTMULT\n  NEG\n    SIMPLE A\n  INTEGER 2\n"},
    TreeCase{"-a * 2", "MULT\n  NEG\n    SIMPLE A\n  INTEGER 2\n"},
    TreeCase{"\\a = b", "EQ\n  NOT\n    SIMPLE A\n  SIMPLE B\n"},
    TreeCase{"a // b % c / d", "DIV\n  DIVINT\n    DIVREM\n      SIMPLE A\n      SIMPLE B\n    SIMPLE C\n  SIMPLE D\n"},
    TreeCase{"(a = 1) & (b = 2)", "AND\n  EQ\n    SIMPLE A\n    INTEGER 1\n  EQ\n    SIMPLE B\n    INTEGER 2\n"},
    TreeCase{"a + 1 = b", "EQ\n  PLUS\n    SIMPLE A\n    INTEGER 1\n  SIMPLE B\n"},
    // Comparisons bind tighter than & and |, concatenation tighter than comparisons; every level
    // groups from the left.
    TreeCase{"a = 1 & b = 2", "AND\n  EQ\n    SIMPLE A\n    INTEGER 1\n  EQ\n    SIMPLE B\n    INTEGER 2\n"},
    TreeCase{"a | b & c", "OR\n  SIMPLE A\n  AND\n    SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"a && b | c", "OR\n  XOR\n    SIMPLE A\n    SIMPLE B\n  SIMPLE C\n"},
    TreeCase{"a < b = c", "EQ\n  LT\n    SIMPLE A\n    SIMPLE B\n  SIMPLE C\n"},
    TreeCase{"1 = 1 2", "EQ\n  INTEGER 1\n  ELIST\n    INTEGER 1\n    INTEGER 2\n"},
    TreeCase{"a || b c", "ELIST\n  CONCAT\n    SIMPLE A\n    SIMPLE B\n  SIMPLE C\n"},
    // (a b) || c is a (b || c): the blank join stays on top.
    TreeCase{"a b || c", "ELIST\n  SIMPLE A\n  CONCAT\n    SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"a b c'!'", "ELIST\n  ELIST\n    SIMPLE A\n    SIMPLE B\n  CONCAT\n    SIMPLE C\n    STRING \"!\"\n"},
    // Terms without a blank between them abut, whatever they are.
    TreeCase{"f(x)'!'", "CONCAT\n  FUNCTION\n    STRING \"F\"\n    SIMPLE X\n  STRING \"!\"\n"},
    TreeCase{"(y)y", "CONCAT\n  SIMPLE Y\n  SIMPLE Y\n"},
    TreeCase{"a/* c */b", "CONCAT\n  SIMPLE A\n  SIMPLE B\n"},
    TreeCase{"a. b", "ELIST\n  STEM A.\n  SIMPLE B\n"},
    // A minus sign after an expression in a list is the operator; a blank joins two terms.
    TreeCase{"a -1", "MINUS\n  SIMPLE A\n  INTEGER 1\n"},
    TreeCase{"a (-1)", "ELIST\n  SIMPLE A\n  NEG\n    INTEGER 1\n"},
    TreeCase{"a \\b", "ELIST\n  SIMPLE A\n  NOT\n    SIMPLE B\n"},
    TreeCase{"1 2 + 3", "ELIST\n  INTEGER 1\n  PLUS\n    INTEGER 2\n    INTEGER 3\n"},
    TreeCase{"\"a\"c", "CONCAT\n  STRING \"a\"\n  SIMPLE C\n"},
    TreeCase{"a >> (b \\== c)", "GTGT\n  SIMPLE A\n  NEQEQ\n    SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"foo(a b, c)", "FUNCTION\n  STRING \"FOO\"\n  PARAM\n    ELIST\n      SIMPLE A\n      SIMPLE B\n    SIMPLE C\n"},
    TreeCase{"'f'(1)", "FUNCTION\n  STRING \"'F'\"\n  INTEGER 1\n"},
    TreeCase{"lines()", "LINES\n  null\n"},
    TreeCase{"lines(f) linein(f) length(a b)",
             "ELIST\n  ELIST\n    LINES\n      SIMPLE F\n    LINEIN\n      SIMPLE F\n  LENGTH\n    ELIST\n      SIMPLE A\n      SIMPLE B\n"},
    TreeCase{"a.b.c a.", "ELIST\n  COMPOUND\n    STEM A.\n    CLIST\n      SIMPLE B\n      SIMPLE C\n  STEM A.\n"},
    // Decimal literals keep every digit of the fraction.
    TreeCase{"1.5", "FLOATING 1.5\n"},
    TreeCase{"1.05", "FLOATING 1.05\n"},
    TreeCase{"1.10", "FLOATING 1.1\n"},
    TreeCase{"3.0", "FLOATING 3\n"},
    TreeCase{"0.007", "FLOATING 0.007\n"},
    // Numbers beyond 16 bits keep their digits as a text.
    TreeCase{"32767", "INTEGER 32767\n"},
    TreeCase{"40000", "STRING \"40000\"\n"},
    TreeCase{"00012", "STRING \"00012\"\n"} /* a number keeps its digits as written */,
    TreeCase{"123456789012 + 1", "PLUS\n  STRING \"123456789012\"\n  INTEGER 1\n"},
    TreeCase{"40000.25", "FLOATING 40000.25\n"},
    TreeCase{"a.70000", "COMPOUND\n  STEM A.\n  STRING \"70000\"\n"}));

// A program without clauses is not a tree with just the supplied EXIT but no tree at all, so
// callers must test the root before they follow it. The second source shows that comments and line
// ends add nothing.
TEST(ParserTest, EmptyOrCommentOnlySourceHasNoTree) {
    EXPECT_EQ(parseForTest(""), nullptr);
    EXPECT_EQ(parseForTest("/* nothing */\n/* at all */\n"), nullptr);
}

TEST(ParserTest, ProgramEndsWithAnExitTheSourceDidNotWrite) {
    EXPECT_EQ(tree("say n + 1\n"), "SLIST\n  SAY\n    PLUS\n      SIMPLE N\n      INTEGER 1\n  EXIT\n");
    // The EXIT is added even where the source ends with its own, so two of them stand in the tree.
    // The list grows to the left: the two SAYs are paired first, then the written exit joins them,
    // and the supplied EXIT is the right child of the root.
    EXPECT_EQ(tree("say 1; say 2\nexit\n"),
              "SLIST\n  SLIST\n    SLIST\n      SAY\n        INTEGER 1\n      SAY\n        INTEGER 2\n    EXIT\n  EXIT\n");
}

TEST(ParserTest, TemplateNumberBeyondSixteenBitsKeepsItsDigits) {
    // 40000 is beyond 32767, so the LITERAL holds a STRING leaf, where a small position such as 5
    // holds an INTEGER. Code that reads a template position has to accept both kinds.
    EXPECT_EQ(statement("parse var x a 40000 b\n"),
              "PARSE\n  null\n  SIMPLE X\n  TLIST\n    TLIST\n      TARGET\n        SIMPLE A\n      LITERAL\n        STRING \"40000\"\n"
              "    TARGET\n      SIMPLE B\n");
}

TEST(ParserTest, TailDigitsKeepTheirLeadingZeros) {
    // In REXX v.01 and v.1 are different variables, because a tail is a text. An INTEGER leaf
    // would turn 01 into 1, while 7 reads the same as a number and as a text.
    EXPECT_EQ(statement("say v.01 v.7\n"),
              "SAY\n  ELIST\n    COMPOUND\n      STEM V.\n      STRING \"01\"\n    COMPOUND\n      STEM V.\n      INTEGER 7\n");
}

TEST(ParserTest, DecimalLiteralKeepsItsTextAsWritten) {
    // The printed tree shows the value, 1.1 for 1.10, so it cannot tell whether the written text
    // survived; this test reads the leaf itself. The texts have a trailing zero, a leading zero
    // and a whole part beyond 16 bits.
    for (const char *written : {"1.10", "01.5", "0.260", "40000.25"}) {
        nnode *root = parseForTest(std::string("say ") + written + "\n");
        ASSERT_NE(root, nullptr);
        // From the root down: the SAY that stands before the EXIT, then its expression, which is
        // the literal itself because nothing is joined to it.
        nnode *literal = root->left.np->left.np;
        ASSERT_EQ(literal->op, FLOATING) << written;
        EXPECT_STREQ(literal->right.string, written);
        releaseTree(root);
    }
}

TEST(ParserTest, ControlVariableLeafIsSharedByToAndBy) {
    // The second source has no BY, so the supplied step is checked as well: it must point at the
    // same leaf as a written one.
    for (const char *source : {"do i = 1 to 3 by 2\nnop\nend\n", "do i = 1 to 3\nnop\nend\n"}) {
        nnode *root = parseForTest(source);
        ASSERT_NE(root, nullptr);
        nnode *controlled = root->left.np;
        nnode *assigned = controlled->left.np->left.np;
        // The right child is the DO, which follows the assignment in the list; its left child is
        // the TOBYFOR, with TO on the left and BY on the right.
        nnode *toByFor = controlled->right.np->left.np;
        // Pointers are compared, not names: one leaf node hangs under both TO and BY, so a change
        // made to it through one parent shows through the other.
        EXPECT_EQ(toByFor->left.np->left.np, toByFor->right.np->left.np) << source;
        EXPECT_NE(toByFor->left.np->left.np, assigned) << source;
        EXPECT_EQ(toByFor->left.np->left.np->left.string, assigned->left.string) << "one name text for both leaves";
        // The shared leaf is reached on two paths and its name text on three, counting the
        // assignment, so the release has to free each of them just once; a second free could bring
        // the test down here.
        releaseTree(root);
    }
}

TEST(ParserTest, RepeatedDoClausesAreReportedAndTheLastKept) {
    // The capture starts just before the parse and ends right after it, so the text compared holds
    // the messages of this parse alone. No child process is needed, because a repeated clause is
    // reported without ending the run and still yields a tree.
    testing::internal::CaptureStderr();
    std::string built = statement("do i = 1 to 5 to 7 by 1 by 2 for 3 for 4\nnop\nend\n");
    // The reports come in the order FOR, BY, TO, the reverse of the source, and there is one for
    // each repeated clause.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "1: More than one FOR in DO repetitor\n1: More than one BY in DO repetitor\n"
              "1: More than one TO in DO repetitor\n");
    // The later clause of each pair wins: 7, 2 and 4 are in the tree, while 5, 1 and 3 are gone.
    EXPECT_EQ(built,
              "SLIST\n  ASSIGN\n    SIMPLE I\n    INTEGER 1\n  DO\n    TOBYFOR\n      TO\n        SIMPLE I\n        INTEGER 7\n"
              "      BY\n        SIMPLE I\n        INTEGER 2\n      FOR\n        null\n        INTEGER 4\n    null\n    NOP\n");
}

TEST(ParserTest, CollapseOfNoClausesIsNull) {
    YYSTYPE *cell = new YYSTYPE;
    cell->string = newLeafText("I", 1);
    nnode *variable = leaf(SIMPLE, cell);
    // With no clause there is no TOBYFOR to take the variable in, so it stays with the caller, who
    // has to release it, as the next line does.
    EXPECT_EQ(CollapseToByFor(variable, nullptr), nullptr);
    releaseNode(variable);
}

// Codes below 256 are single characters and come in quotes, while error, at 256, and the tokens of
// the grammar come as bare names. 0 is the end marker rather than a control character, and a code
// that names no token gives an empty text, not a null pointer.
TEST(ParserTest, TokenNamesForTheTrace) {
    EXPECT_STREQ(yyptok(0), "$end");
    EXPECT_STREQ(yyptok(-1), "");
    EXPECT_STREQ(yyptok(256), "error");
    EXPECT_STREQ(yyptok(SIMPLE), "SIMPLE");
    EXPECT_STREQ(yyptok(350), "RPAREN");
    // Control characters use the caret form, which adds 64 to the code: 1 becomes 65, the letter
    // A, and 31 becomes 95, the underscore.
    EXPECT_STREQ(yyptok(1), "'^A'");
    EXPECT_STREQ(yyptok(31), "'^_'");
    EXPECT_STREQ(yyptok('a'), "'a'");
    // A byte above 127 is put between the quotes as it is; passed as 255 it stays apart from -1,
    // which has no name.
    EXPECT_STREQ(yyptok(255), "'\xff'");
}

// The depth of the first-child chain under the SAY: one PLUS per level of parentheses here.
int sayDepth(const nnode *root) {
    int depth = 0;
    // Follows the right children, since each parenthesis opens to the right of its plus: "1 + (1 +
    // (1))" is a PLUS of 1 and a second PLUS, and gives 2. The innermost 1 is no PLUS and ends the
    // walk.
    for (const nnode *n = root->left.np->left.np; n->op == PLUS; n = n->right.np) ++depth;
    return depth;
}

TEST(ParserTest, StackGrowsWithTheNesting) {
    // Each "(" stacks states of its own: 5,000 of them are far beyond any fixed stack.
    std::string source = "say 1";
    // Two rounds would give "say 1 + (1 + (1", which the next line closes with "))". No
    // parenthesis is closed before the last one has opened, so the parser has to keep all the
    // unfinished sums on its stack at once.
    for (int i = 0; i < 5000; ++i) source += " + (1";
    source += std::string(5000, ')') + "\n";
    nnode *root = parseForTest(source);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(sayDepth(root), 5000);
    releaseTree(root);
}

// Every syntax error says where it is and what was expected there, from the parser's tables,
// after the line "N: Syntax error", and "SYNTAX ERROR: Line N" names the same line last, all on the
// error stream.
struct LocatedErrorCase {
    const char *source;
    const char *report;  // the error stream after "LINE: Syntax error"
};

// A syntax error ends the run, so each source is parsed in a child. Its error stream is then taken
// apart: a first message with the line, the located report from the table, and a last message with
// the line again.
TEST(ParserTest, SyntaxErrorsSayWhereAndWhatWasExpected) {
    // Static, so that the pointer stays valid, and assigned inside the child, so that the global
    // of the test process is left as it was.
    static char name[] = "prog.rex";
    // A report has the file, line, column and message, then the source line as written, then a
    // caret under the column. Columns start at 1, and an error at the end of a clause points one
    // past its last character: "say (1 + 2" has 10 characters, so the missing parenthesis is
    // reported at 11. A tab counts as one column and is repeated in front of the caret, which
    // keeps the two lines aligned. A missing END is reported where the program stops, but names
    // the line of the open DO or SELECT.
    const LocatedErrorCase cases[] = {
        {"x = 1\nif x = 1\nsay 'one'\n", "prog.rex:3:1: expected `then`, not `say`\nsay 'one'\n^\n"},
        // Inside the condition, SAY is a name: THEN may still come on the next line.
        {"x = 1\nif x = 1 say 'one'\n", "prog.rex:2:19: expected `then`, not the end of the program\nif x = 1 say 'one'\n                  ^\n"},
        {"say (1 + 2\n", "prog.rex:1:11: expected `)`, not the end of the clause\nsay (1 + 2\n          ^\n"},
        {"x = 1 +\n", "prog.rex:1:8: expected an expression, not the end of the clause\nx = 1 +\n       ^\n"},
        {"say 1\ndo i = 1 to 3\n  say i\n",
         "prog.rex:3:8: expected `end` for the `do` on line 2\n  say i\n       ^\n"},
        {"select\n  when 1 then nop\n", "prog.rex:2:18: expected `end` for the `select` on line 1\n  when 1 then nop\n                 ^\n"},
        {"select\n  say 1\nend\n", "prog.rex:2:3: expected `when`, not `say`\n  say 1\n  ^\n"},
        {"parse value x y\n", "prog.rex:1:16: expected `with`, not the end of the clause\nparse value x y\n               ^\n"},
        {"if a then\nelse nop\n", "prog.rex:2:1: expected a statement, not `else`\nelse nop\n^\n"},
        {"\tsay a = 1 | = b\n", "prog.rex:1:14: expected an expression, not `=`\n\tsay a = 1 | = b\n\t            ^\n"},
        {"signal\n", "prog.rex:1:7: expected a name, not the end of the clause\nsignal\n      ^\n"},
        {"signal on syntax name\nsyntax: nop\n",
         "prog.rex:1:22: expected a name, not the end of the clause\nsignal on syntax name\n                     ^\n"},
        {"signal 12\n", "prog.rex:1:8: expected a name, not `12`\nsignal 12\n       ^\n"},
        {"signal on failures\n", "prog.rex:1:11: `signal on` must be followed by one of ERROR, FAILURE, HALT, NOVALUE, "
                                  "NOTREADY, SYNTAX or LOSTDIGITS; found `failures`\nsignal on failures\n          ^\n"},
        {"call off syntax\n", "prog.rex:1:10: `call off` must be followed by one of ERROR, FAILURE, HALT or NOTREADY; "
                               "found `syntax`\ncall off syntax\n         ^\n"},
        {"signal on lostdigits\nlostdigits: exit\n",
         "prog.rex:1:11: `signal on lostdigits` is not supported\nsignal on lostdigits\n          ^\n"},
        // A string names the label as written or in upper case.
        {"say 1\nsignal 'no where'\nwhere: nop\n", "prog.rex:2:8: label `no where` not found: `signal 'no where'` names "
                                                  "no label of the program\nsignal 'no where'\n       ^\n"},
        {"signal on error name handler\n", "prog.rex:1:22: label `HANDLER` not found: `signal on error name handler` "
                                          "names no label of the program\nsignal on error name handler\n"
                                          "                     ^\n"},
        {"parse var f(1)\n", "prog.rex:1:11: expected a name, not the function call `f(`: write a blank before the `(`\n"
                        "parse var f(1)\n          ^\n"},
        {"say 'a\nb' )\n", "prog.rex:2:4: expected the end of the clause, not `)`\nb' )\n   ^\n"},
        {"/* a header\n   over /* three */\n   lines */\nsay 1 /* and\n one */\nx = = 2\n",
         "prog.rex:6:5: expected the end of the clause, not `=`\nx = = 2\n    ^\n"},  // x = assigns the empty text
        // A clause that would assign to a constant symbol.
        {"x = 1\n  5 = 3\n", "prog.rex:2:3: `5` is a constant symbol and cannot be assigned: a variable's name starts with "
                             "neither a digit nor a period\n  5 = 3\n  ^\n"},
        {".x == 1\n", "prog.rex:1:1: `.x` is a constant symbol and cannot be assigned: a variable's name starts with "
                      "neither a digit nor a period\n.x == 1\n^\n"},
        // A string holding '00'x is made when the program runs: it cannot be a literal that
        // must stand as written.
        {"parse var x a '00'x b\n", "prog.rex:1:15: a PARSE pattern cannot hold the byte '00'x\nparse var x a '00'x b\n"
                                      "              ^\n"},
        {"call '0000 0000'b\n", "prog.rex:1:6: a routine's name cannot hold the byte '00'x\ncall '0000 0000'b\n     ^\n"},
        {"say 'f00'x(1)\n", "prog.rex:1:5: a function's name cannot hold the byte '00'x\nsay 'f00'x(1)\n    ^\n"},
        // A malformed hexadecimal or binary string is reported at its opening quote.
        {"say 'a' '4 1'x\n", "prog.rex:1:9: invalid hexadecimal string: blanks may stand only between groups of two digits\n"
                              "say 'a' '4 1'x\n        ^\n"},
        {"say ' 41'x\n", "prog.rex:1:5: invalid hexadecimal string: blanks may stand only between groups of two digits\n"
                          "say ' 41'x\n    ^\n"},
        {"say \"g1\"X\n", "prog.rex:1:5: invalid hexadecimal string: only 0-9, a-f, A-F and blanks may stand in it, not `g`\n"
                          "say \"g1\"X\n    ^\n"},
        {"say '0100 001'b\n", "prog.rex:1:5: invalid binary string: blanks may stand only between groups of four digits\n"
                              "say '0100 001'b\n    ^\n"},
        {"say 'a'b\n", "prog.rex:1:5: invalid binary string: only 0, 1 and blanks may stand in it, not `a`\nsay 'a'b\n    ^\n"},
        // Columns count characters: the two bytes of an accented letter take one column.
        {"say '\xc3\xa9\xc3\xa9'\t+\n", "prog.rex:1:11: expected an expression, not the end of the clause\n"
                                        "say '\xc3\xa9\xc3\xa9'\t+\n        \t ^\n"},
        {"say x 'two\nlines' + \n", "prog.rex:2:10: expected an expression, not the end of the clause\nlines' + \n         ^\n"},
        // The instructions that name variables, environments and settings.
        {"say 1; drop\n", "prog.rex:1:8: `drop` names nothing: write the variables to drop after it\nsay 1; drop\n       ^\n"},
        {"drop x, y\n", "prog.rex:1:7: expected the end of the clause, not `,`\ndrop x, y\n      ^\n"},
        {"drop (a b)\n", "prog.rex:1:9: expected `)`, not `b`\ndrop (a b)\n        ^\n"},
        {"address system 'ls' with bogus stem s.\n",
         "prog.rex:1:26: expected `input`, `output` or `error`, not `bogus`\naddress system 'ls' with bogus stem s.\n"
         "                         ^\n"},
        {"address system 'ls' with input append stem s.\n",
         "prog.rex:1:32: expected `stem`, not `append`\naddress system 'ls' with input append stem s.\n"
         "                               ^\n"},
        {"address system 'ls' with output stream 'f'\n",
         "prog.rex:1:40: expected a name, not `'f'`\naddress system 'ls' with output stream 'f'\n"
         "                                       ^\n"},
        {"address system 'ls' with error replace file e.\n",
         "prog.rex:1:40: expected `stem`, not `file` (only stems can take a command's input and output)\n"
         "address system 'ls' with error replace file e.\n                                       ^\n"},
        {"address x 'ls' with output stem s.1\n",
         "prog.rex:1:33: expected a stem after `stem`, not a compound variable\naddress x 'ls' with output stem s.1\n"
         "                                ^\n"},
        {"parse upper lower value 'a' with x\n",
         "prog.rex:1:13: unexpected `lower`\nparse upper lower value 'a' with x\n            ^\n"},
        {"trace x\n",
         "prog.rex:1:7: the `trace` setting must start with one of the letters A C E F I L N O R; found `X`\n"
         "trace x\n      ^\n"},
        {"trace 'a' || 'b'\n",
         "prog.rex:1:7: expected a symbol or a string after `trace` (or `trace value`), not an expression\n"
         "trace 'a' || 'b'\n      ^\n"},
    };
    for (const LocatedErrorCase &c : cases) {
        ProcessResult r = runInChild([&] {
            sourceFileName = name;
            // The returned tree is not kept: for these sources the parser ends the child with
            // status 1 before there is one to release.
            parseForTest(c.source);
        });
        EXPECT_EQ(r.status, 1) << c.source;
        size_t colon = r.err.find(": Syntax error\n");
        // Without the marker the offsets below would mean nothing, so the test stops and shows the
        // whole stream.
        ASSERT_NE(colon, std::string::npos) << r.err;
        std::string line = r.err.substr(0, colon);
        // 15 is the length of ": Syntax error\n", so the comparison starts at the located report.
        // It runs to the end of the stream, which means that an extra message after the last line
        // fails it too.
        EXPECT_EQ(r.err.substr(colon + 15), c.report + ("SYNTAX ERROR: Line " + line + "\n")) << c.source;
        EXPECT_EQ(r.out, "") << c.source;
        // Ties the line of the first message to the one inside the located report; matching the
        // table alone would not show the two drifting apart.
        EXPECT_NE(std::string(c.report).find("prog.rex:" + line + ":"), std::string::npos) << "one line on both channels";
    }
}

}  // namespace

namespace {

TEST(GrammarListingTest, CommittedListingMatchesTheTables) {
    bool generated = false, committed = false;
    // This listing is found through a path that the build defines, the other one in the source
    // directory. Comparing them makes a change of the grammar show up as a diff that somebody has
    // to read.
    std::string built = readFile(QUILLFEN_GRAMMAR_LISTING, &generated);
    std::string kept = readFile(std::string(QUILLFEN_SOURCE_DIR) + "/frontend/grammar.listing", &committed);
    // Both reads are checked before the comparison, since two files that could not be read might
    // compare as equal.
    ASSERT_TRUE(generated) << QUILLFEN_GRAMMAR_LISTING;
    ASSERT_TRUE(committed);
    // The equality is tested inside EXPECT_TRUE because EXPECT_EQ would print both listings when
    // they differ and bury the message.
    EXPECT_TRUE(built == kept) << "the grammar changed: copy " << QUILLFEN_GRAMMAR_LISTING
                               << " to frontend/grammar.listing and read its diff";
}

}  // namespace
