// Parse tree: node allocation and release, and the operator names table.
#include "frontend/tree.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "diagnostics/diagnostics.h"

ParseTree parseTree;

namespace {

const char *const operatorNames[] = {
#define QUILLFEN_OPERATOR_NAME(name) #name,
    QUILLFEN_OPERATORS(QUILLFEN_OPERATOR_NAME)
#undef QUILLFEN_OPERATOR_NAME
};

static_assert(sizeof operatorNames / sizeof operatorNames[0] == LAST_OPERATOR_CODE - FIRST_OPERATOR_CODE,
              "operator codes run from 256 to LAST_OPERATOR_CODE");
static_assert(INTEGER == 283 && STRING == 291 && UPPER == 300 && FUNCTION == 309 && ASSIGN == 323 &&
                  DIVREM == 345 && RPAREN == 350 && LEAVE == 351 && ITERATE == 352 &&
                  NUMERIC == 353 && DIGITS == 354 && DROP == 355 && CASELESS == 363 && SIGNAL == 364 &&
                  NAME == 367,
              "operator codes must keep their numbers");

// Every leaf text ever made, so that they stay reachable until the process ends. Texts are
// packed into blocks of LEAF_TEXT_BLOCK characters; a longer text gets a block of its own.
constexpr size_t LEAF_TEXT_BLOCK = size_t{1} << 16;

struct LeafTextStore {
    std::vector<std::unique_ptr<char[]>> blocks;  // the newest is the one being filled
    std::vector<std::unique_ptr<char[]>> large;   // texts of more than a quarter block
    size_t used = LEAF_TEXT_BLOCK;                // characters taken from the newest block

    char *take(size_t size) {
        if (size > LEAF_TEXT_BLOCK / 4) return large.emplace_back(std::make_unique<char[]>(size)).get();
        if (used + size > LEAF_TEXT_BLOCK) {
            blocks.push_back(std::make_unique<char[]>(LEAF_TEXT_BLOCK));
            used = 0;
        }
        char *place = blocks.back().get() + used;
        used += size;
        return place;
    }
};
LeafTextStore leafTexts;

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
    ++parseTree.numNodes;
    node->line = parseTree.nodeLine;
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
    char *copy = leafTexts.take(size_t{length} + 1);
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

// Releases in the order of a recursive walk that frees the children (ELSE, THEN, condition; right
// then left) before their parent, with a stack of its own: operator chains can be as long as the
// program. A node is released once all the children it owns are.
void freeall(nnode *node, void (*release)(nnode *)) {
    struct Pending {
        nnode *node;
        bool childrenDone;
    };
    std::vector<Pending> pending{{node, false}};
    while (!pending.empty()) {
        Pending &top = pending.back();
        nnode *n = top.node;
        if (top.childrenDone) {
            pending.pop_back();
            release(n);
            continue;
        }
        top.childrenDone = true;
        // Pushed in reverse, so that they are released in the order named above.
        if (n->op == IF) {
            pending.push_back({n->left.np, false});
            pending.push_back({n->right.np, false});
            if (n->third.np != nullptr) pending.push_back({n->third.np, false});
        } else if (isBinaryOperator(n->op)) {
            pending.push_back({n->left.np, false});
            pending.push_back({n->right.np, false});
        } else if (n->op == NEG || n->op == NOT) {
            pending.push_back({n->left.np, false});
        }
    }
}
