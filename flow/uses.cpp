// Uses and definitions of one statement: what the chain builder searches in each node-list item.
#include "flow/uses.h"

#include <cstring>
#include <unordered_set>
#include <string_view>

#include "frontend/tree_print.h"
#include "model/builtin_names.h"
#include "model/stable.h"
#include "values/builtins.h"

namespace {

// Node kinds whose values the flow analysis does not follow: a statement holding one is taken as
// using and redefining every variable it names.
bool isOpaque(int op) {
    switch (op) {
        case SELECT: case WHEN:
            return true;
        default:
            return false;
    }
}

bool isComparison(int op) { return op >= EQ && op <= NGTGT; }

// The context of an operator's operands, given the context of the operator itself. The peephole
// optimizer folds additions, multiplications and logical operators whose operands are literals,
// and a fold of an unsuitable literal ends the compilation; comparisons and joins never fail.
int16_t operandContext(int op, int16_t context) {
    if (isComparison(op)) return USE_ANY_VALUE;
    switch (op) {
        // The folds of these can fail on numbers too (a zero divisor, a quotient of too many
        // digits, an exponent that is no whole number): no constant is put into their operands.
        case DIV: case DIVINT: case DIVREM: case MULTMULT:
            return USE_NO_CONSTANT;
        case PLUS: case MULT: case MINUS: case NEG:
            return context == USE_ANY_VALUE || context == USE_NUMBER ? USE_NUMBER : USE_NO_CONSTANT;
        case AND: case OR: case XOR: case NOT:
            return context == USE_NO_CONSTANT ? USE_NO_CONSTANT : USE_BOOLEAN;
        case ELIST: case CONCAT:
            return context == USE_ANY_VALUE ? USE_ANY_VALUE : USE_NO_CONSTANT;
        default:
            return USE_ANY_VALUE;
    }
}

// The special variables that CALL and commands set.
const char *const RESULT_VARIABLE = "RESULT";
// A call of a routine sets SIGL to its line.
const char *const SIGL_VARIABLE = "SIGL";
const char *const RC_VARIABLE = "RC";

class ItemSearch {
public:
    explicit ItemSearch(ItemFacts &facts) : facts(facts) {}

    void finish() {
        for (const char *variable : facts.implicitDefines)
            if (!namesContain(facts.defines, variable)) facts.defines.push_back(variable);
        if (!facts.opaque) return;
        // Every variable named is used where nothing may replace it, and may be redefined.
        facts.uses.clear();
        std::unordered_set<std::string_view> named;
        for (nnode *simple : simples) {
            facts.uses.push_back({simple, 0, USE_NO_CONSTANT});
            if (!named.insert(simple->left.variable).second) continue;
            facts.mentions.push_back(simple);
            if (!namesContain(facts.defines, simple->left.variable)) facts.defines.push_back(simple->left.variable);
        }
    }

    void search(nnode *n, int16_t flag, int16_t context);

private:
    ItemFacts &facts;
    std::vector<nnode *> simples;  // every SIMPLE node of the item, in search order

    void use(nnode *simple, int16_t flag, int16_t context) {
        facts.uses.push_back({simple, flag, context});
        simples.push_back(simple);
    }

    void define(nnode *simple) {
        facts.defines.push_back(simple->left.variable);
        simples.push_back(simple);
    }

    void searchOperands(nnode *n, int16_t context) {
        int16_t inner = operandContext(n->op, context);
        search(n->left.np, 1, inner);
        search(n->right.np, 1, inner);
    }

    void setsImplicitly(const char *variable) {
        if (!namesContain(facts.implicitDefines, variable)) facts.implicitDefines.push_back(variable);
    }

    void searchCall(nnode *n);
    void searchByName(nnode *n);
    void searchAssign(nnode *n);
    void searchProcedure(nnode *n);
    void takeWhole(nnode *n);
};

// A routine name that is a label of the program names the routine, not a variable; any other
// simple name is called by its value, so it is a use, but no constant may take its place.
void ItemSearch::searchCall(nnode *n) {
    facts.calls.push_back(n);
    if (n->op == CALL) setsImplicitly(RESULT_VARIABLE);
    setsImplicitly(SIGL_VARIABLE);
    nnode *name = n->left.np;
    if (n->op == CALL && name != nullptr) {
        if (name->op == SIMPLE) {
            if (symbols.labelTable == nullptr || find_symbol(symbols.labelTable, name->left.variable) == nullptr)
                use(name, 0, USE_NO_CONSTANT);
        } else {
            search(name, 0, USE_NO_CONSTANT);
        }
    }
    search(n->right.np, 1, USE_ANY_VALUE);
    if (n->op == FUNCTION && n->third.np != nullptr) searchByName(n);
    if (ReadsByComputedName(n)) facts.readsAnyByName = true;
}

// VALUE and SYMBOL read the variables of the call's third child by their records, where no
// constant may take their place; VALUE with a new value may set any of them, which makes the
// item opaque.
void ItemSearch::searchByName(nnode *n) {
    std::vector<nnode *> pending{n->third.np};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == SIMPLE) use(node, 0, USE_NO_CONSTANT);
        if (node->op == ELIST) {
            pending.push_back(node->right.np);
            pending.push_back(node->left.np);
        }
    }
    nnode *arguments = n->right.np;
    if (arguments != nullptr && arguments->op == PARAM && BuiltinNumber(n->left.np->left.string) == REXXC_BUILTIN_VALUE)
        facts.opaque = true;
}

void ItemSearch::searchAssign(nnode *n) {
    nnode *target = n->left.np;
    if (target->op == SIMPLE) {
        search(n->right.np, 1, USE_ANY_VALUE);
        define(target);
        return;
    }
    if (target->op == COMPOUND) search(target->right.np, 0, USE_NO_CONSTANT);
    search(n->right.np, 1, USE_ANY_VALUE);
}

// The code generator exposes the names in the tail of a compound in the list too ("expose a. b"
// reaches the parser as the compound A.B).
void ItemSearch::searchProcedure(nnode *n) {
    facts.definesAll = true;
    for (const nnode *exposed : exposedNames(n)) {
        if (exposed == nullptr) continue;
        if (exposed->op == SIMPLE) facts.exposed.push_back(exposed->left.variable);
        if (exposed->op != COMPOUND) continue;
        for (const nnode *part : tailParts(exposed->right.np))
            if (part != nullptr && part->op == SIMPLE) facts.exposed.push_back(part->left.variable);
    }
}

// Everything below an opaque node: its variables and the calls it makes.
void ItemSearch::takeWhole(nnode *n) {
    facts.opaque = true;
    std::vector<nnode *> pending{n};
    while (!pending.empty()) {
        nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        switch (node->op) {
            case SIMPLE: simples.push_back(node); break;
            case CALL: case FUNCTION:
                facts.calls.push_back(node);
                if (ReadsByComputedName(node)) facts.readsAnyByName = true;
                break;
            default: break;
        }
        for (int slot = childCount(node); slot-- > 0;) pending.push_back(child(node, slot));
    }
}

// What is searched in each kind of node, and with which can-propagate flag: 0 inside compound
// tails and relative positions, where only a variable may stand, 1 elsewhere.
void ItemSearch::search(nnode *n, int16_t flag, int16_t context) {
    if (n == nullptr) return;
    if (isOpaque(n->op)) {
        takeWhole(n);
        return;
    }
    switch (n->op) {
        case SIMPLE: use(n, flag, context); break;
        case ELIST: case PARAM: case CONCAT: case AND: case OR: case XOR: case PLUS: case MULT:
        case MINUS: case DIV: case DIVINT: case DIVREM: case MULTMULT:
        case EQ: case EQEQ: case NEQ: case NEQEQ: case GT: case LT: case GTGT: case LTLT:
        case NLT: case NLTLT: case NGT: case NGTGT:
            searchOperands(n, context);
            break;
        case NOT: case NEG: search(n->left.np, 1, operandContext(n->op, context)); break;
        case CLIST:
            search(n->left.np, 0, USE_NO_CONSTANT);
            search(n->right.np, 0, USE_NO_CONSTANT);
            break;
        case TLIST:
            search(n->left.np, 1, USE_ANY_VALUE);
            search(n->right.np, 1, USE_ANY_VALUE);
            break;
        case RUN:
            setsImplicitly(RC_VARIABLE);
            search(n->left.np, 1, USE_ANY_VALUE);
            break;
        case SAY: case LINEIN: case LINES: case LENGTH: case PATTERN: case RETURN: case EXIT: case NUMERIC:
            search(n->left.np, 1, USE_ANY_VALUE);
            break;
        case IF: case WHEN: case WHILE: case UNTIL: search(n->left.np, 1, USE_BOOLEAN); break;
        case ABSOLUTE: search(n->left.np, 1, USE_INTEGER_ONLY); break;
        case TO:  // the limit, then the control variable
            search(n->right.np, 1, USE_ANY_VALUE);
            search(n->left.np, 1, USE_ANY_VALUE);
            break;
        case BY:  // the control variable, which the step reads and redefines; the step's value is
                  // computed once when the loop begins, and is searched there
            use(n->left.np, 0, USE_NO_CONSTANT);
            facts.defines.push_back(n->left.np->left.variable);
            break;
        case FOR: search(n->right.np, 1, USE_ANY_VALUE); break;
        case DO:  // a repetition count
            if (n->left.np != nullptr && n->left.np->op != TOBYFOR && n->left.np->op != FOREVER)
                search(n->left.np, 1, USE_ANY_VALUE);
            break;
        case COMPOUND: search(n->right.np, 0, USE_NO_CONSTANT); break;
        case PARSE:
            search(n->right.np, 1, USE_ANY_VALUE);
            search(n->third.np, 1, USE_ANY_VALUE);
            break;
        case CALL: case FUNCTION: searchCall(n); break;
        case RELPOS: case RELNEG: search(n->left.np, 0, USE_NO_CONSTANT); break;
        case TARGET:
            if (n->left.np->op == SIMPLE) define(n->left.np);
            else if (n->left.np->op == COMPOUND) search(n->left.np->right.np, 0, USE_NO_CONSTANT);
            break;
        case PROCEDURE: searchProcedure(n); break;
        case ASSIGN: searchAssign(n); break;
        case PUSH: case QUEUE: case TRACE: case VALUE: search(n->left.np, 1, USE_ANY_VALUE); break;
        case ADDRESS:
            search(n->left.np, 1, USE_ANY_VALUE);
            if (n->right.np != nullptr) setsImplicitly(RC_VARIABLE);
            search(n->right.np, 1, USE_ANY_VALUE);
            break;
        // A dropped variable is read as its own name from here on: the named ones are taken as
        // used and redefined, as in an opaque statement.
        case DROP:
            for (const nnode *node : allNodes(n))
                if (node->op == VAR) facts.dropsByName = true;
            takeWhole(n);
            break;
        case SIGNAL: search(n->right.np, 1, USE_ANY_VALUE); break;
        default: break;
    }
}

}  // namespace

void analyseItem(nnode *item, ItemFacts &facts) {
    facts = ItemFacts{};
    ItemSearch search(facts);
    search.search(item, 1, USE_ANY_VALUE);
    search.finish();
}

const char *definedVariable(const nnode *definition) {
    return definition->op == SIMPLE ? definition->left.variable : definition->left.np->left.variable;
}

bool isOwnNameAssignment(const nnode *definition) {
    return definition->op == ASSIGN && definition->left.np->op == SIMPLE && definition->right.np != nullptr &&
           definition->right.np->op == STRING &&
           std::strcmp(definition->right.np->left.string, definition->left.np->left.variable) == 0;
}

bool namesContain(const std::vector<const char *> &names, const char *v) {
    for (const char *name : names)
        if (std::strcmp(name, v) == 0) return true;
    return false;
}
