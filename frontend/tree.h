// Parse tree: the node record, its value union, the operator codes and the node constructors.
#pragma once

#include <cstdint>

// Operator codes, consecutive from 256. The same numbering is the parser's token codes, and the
// names below are the token names that the parser trace prints: keep the list in this order.
#define QUILLFEN_OPERATORS(X)                                                                          \
    X(error) X(SLIST) X(ELIST) X(CLIST) X(XLIST) X(TLIST) X(NOP) X(SAY) X(SELECT) X(WHEN) X(OTHERWISE) \
    X(IF) X(THEN) X(ELSE) X(DO) X(WHILE) X(UNTIL) X(WHILE_ALWAYS) X(WHILE_NEVER) X(UNTIL_ALWAYS)       \
    X(UNTIL_NEVER) X(TO) X(BY) X(FOR) X(TOBYFOR) X(FOREVER) X(END) X(INTEGER) X(FLOATING) X(SIMPLE)    \
    X(STEM) X(COMPOUND) X(EOS) X(LABEL) X(COLON) X(STRING) X(VERSION) X(PARSE) X(DOT) X(VAR) X(PULL)   \
    X(ARG) X(VALUE) X(WITH) X(UPPER) X(LINEIN) X(LINES) X(LENGTH) X(PROCEDURE) X(CALL) X(RETURN)       \
    X(EXIT) X(COMMA) X(FUNCTION) X(RXFUNCADD) X(RXFUNCDROP) X(RUN) X(PARAM) X(EXPOSE) X(INCREMENT)     \
    X(IGNORE) X(LITERAL) X(RELPOS) X(RELNEG) X(ABSOLUTE) X(PATTERN) X(TARGET) X(ASSIGN) X(EQ) X(EQEQ)  \
    X(NEQ) X(NEQEQ) X(GT) X(LT) X(GTGT) X(LTLT) X(NLT) X(NLTLT) X(NGT) X(NGTGT) X(AND) X(OR) X(XOR)    \
    X(MINUS) X(PLUS) X(CONCAT) X(MULT) X(DIV) X(DIVINT) X(DIVREM) X(NEG) X(NOT) X(MULTMULT) X(LPAREN)  \
    X(RPAREN) X(LEAVE) X(ITERATE) X(NUMERIC) X(DIGITS) X(DROP) X(PUSH) X(QUEUE) X(ADDRESS)   \
    X(TRACE) X(OPTIONS) X(SOURCE) X(LOWER) X(CASELESS)  \
    X(SIGNAL) X(ON) X(OFF) X(NAME)

enum OperatorCode : int16_t {
    FIRST_OPERATOR_CODE = 255,
#define QUILLFEN_OPERATOR_ENUM(name) name,
    QUILLFEN_OPERATORS(QUILLFEN_OPERATOR_ENUM)
#undef QUILLFEN_OPERATOR_ENUM
    LAST_OPERATOR_CODE_PLUS_ONE
};
constexpr int16_t LAST_OPERATOR_CODE = LAST_OPERATOR_CODE_PLUS_ONE - 1;

// The name of an operator code from 256 to LAST_OPERATOR_CODE, or null for any other number.
const char *operatorName(int code);

struct nnode;

// One slot of a node, and the parser's value type. `string` and `variable` are the same member
// under two names: texts of literals and names of variables.
union YYSTYPE {
    int16_t number;
    long double floating;
    char *string;
    char *variable;
    nnode *np;
};

// One node. `op` is the operator code. `block` and `index` are written by the program scan of a
// pass and mean nothing before it. `line` is the source line of the clause the node was built
// for (the line of its first token); 0 for nodes made outside the parser.
struct nnode {
    int16_t op;
    int block;
    int index;
    YYSTYPE left;
    YYSTYPE right;
    YYSTYPE third;
    int line;
};

// What the tree keeps for the whole run.
struct ParseTree {
    nnode *progNode = nullptr;  // the root (set by the parser, replaced by every pass)
    // The EXIT the parser puts after the program's last clause: a routine that runs on to the
    // end of the program returns from there.
    nnode *programEnd = nullptr;
    // Node records ever allocated, plus 4 for every initialising statement the first pass adds:
    // the capacity of the flow analysis' bit sets. Never decreases.
    int numNodes = 0;
    // The line every node made from now on records: the parser sets it before each production's
    // action, and sets it back to 0 when the parse ends.
    int nodeLine = 0;
};
extern ParseTree parseTree;

// A new node record, cleared, with `line` = nodeLine. Out of memory ends the run with status 1 after "Out of memory".
nnode *nalloc();

// A leaf whose `left` is a copy of *cell; the cell (allocated with new) is released.
nnode *leaf(int16_t op, YYSTYPE *cell);

// A heap copy of length characters of text, for the text of a leaf: leaf texts live until the
// process ends.
char *newLeafText(const char *text, unsigned length);

// An operator node with three children, any of which may be null.
nnode *triple(int16_t op, nnode *left, nnode *right, nnode *third);

// Releases the node and, by operator, the children it owns: IF its ELSE (when present), THEN and
// condition; every two-operand operator its right then left operand; NEG and NOT their operand.
// Nodes of other kinds release only their own record. Leaf texts are never released.
// `release` frees one record; tests pass their own to observe the order.
void releaseNode(nnode *node);
void freeall(nnode *node, void (*release)(nnode *) = releaseNode);

// True for the two-operand operators EQ through DIVREM, and MULTMULT.
bool isBinaryOperator(int op);
