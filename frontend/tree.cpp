// Parse tree: node allocation and release, and the operator names table.
#include "frontend/tree.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <new>

#include "driver/diagnostics.h"

nnode *progNode = nullptr;
int numNodes = 0;
int nodeLine = 0;

namespace {

const char *const operatorNames[] = {
#define QUILLFEN_OPERATOR_NAME(name) #name,
    QUILLFEN_OPERATORS(QUILLFEN_OPERATOR_NAME)
#undef QUILLFEN_OPERATOR_NAME
};

static_assert(sizeof operatorNames / sizeof operatorNames[0] == 97, "operator codes run from 256 to 352");
static_assert(INTEGER == 283 && STRING == 291 && UPPER == 300 && FUNCTION == 309 && ASSIGN == 323 &&
                  DIVREM == 345 && RPAREN == 350 && LEAVE == 351 && ITERATE == 352,
              "operator codes must keep their numbers");

// Every leaf text ever made, so that they stay reachable until the process ends.
std::deque<std::unique_ptr<char[]>> leafTexts;

}  // namespace

const char *operatorName(int code) {
    if (code < error || code > LAST_OPERATOR_CODE) return nullptr;
    return operatorNames[code - error];
}

nnode *nalloc() {
    nnode *node = new (std::nothrow) nnode{};
    if (node == nullptr) {
        yyerror("Out of memory");
        std::exit(1);
    }
    ++numNodes;
    node->line = nodeLine;
    return node;
}

nnode *leaf(int16_t op, YYSTYPE *cell) {
    nnode *node = nalloc();
    node->op = op;
    node->left = *cell;
    delete cell;
    return node;
}

char *newLeafText(const char *text, unsigned length) {
    leafTexts.push_back(std::make_unique<char[]>(length + 1));
    char *copy = leafTexts.back().get();
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

nnode *triple(int16_t op, nnode *left, nnode *right, nnode *third) {
    nnode *node = nalloc();
    node->op = op;
    node->left.np = left;
    node->right.np = right;
    node->third.np = third;
    return node;
}

bool isBinaryOperator(int op) { return (op >= EQ && op <= DIVREM) || op == MULTMULT; }

void releaseNode(nnode *node) { delete node; }

void freeall(nnode *node, void (*release)(nnode *)) {
    if (node->op == IF) {
        if (node->third.np != nullptr) freeall(node->third.np, release);
        freeall(node->right.np, release);
        freeall(node->left.np, release);
    } else if (isBinaryOperator(node->op)) {
        freeall(node->right.np, release);
        freeall(node->left.np, release);
    } else if (node->op == NEG || node->op == NOT) {
        freeall(node->left.np, release);
    }
    release(node);
}
