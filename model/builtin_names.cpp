// Built-in function names and the resolution of CALL statements that reach them.
#include "model/builtin_names.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "frontend/tree_print.h"
#include "values/builtins.h"

namespace {

struct BuiltinEntry {
    const char *name;
    bool effects;
};

#define QUILLFEN_BUILTIN_ENTRY(name, fewest, most) {#name, false},
BuiltinEntry builtins[] = {REXXC_BUILTIN_FUNCTIONS(QUILLFEN_BUILTIN_ENTRY)};
#undef QUILLFEN_BUILTIN_ENTRY

bool markEffects() {
    for (int number : {REXXC_BUILTIN_CHARIN, REXXC_BUILTIN_CHAROUT, REXXC_BUILTIN_CHARS, REXXC_BUILTIN_DATE,
                       REXXC_BUILTIN_LINEIN, REXXC_BUILTIN_LINEOUT, REXXC_BUILTIN_LINES, REXXC_BUILTIN_QUEUED,
                       REXXC_BUILTIN_RANDOM, REXXC_BUILTIN_STREAM, REXXC_BUILTIN_TIME})
        builtins[number].effects = true;
    return true;
}
const bool effectsMarked = markEffects();

std::string withoutQuotes(const char *name) {
    std::string text = name;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

nnode *textLeaf(int16_t op, const std::string &text) {
    YYSTYPE *cell = new YYSTYPE{};
    cell->string = newLeafText(text.c_str(), static_cast<unsigned>(text.size()));
    return leaf(op, cell);
}

// CALL(name, args) becomes ASSIGN(SIMPLE RESULT, FUNCTION(STRING name, args)).
void assignResult(nnode *call) {
    nnode *name = call->left.np;
    std::string text = name->left.string;
    if (name->op == STRING) {
        text.insert(text.begin(), '\'');
        text.push_back('\'');
    }
    nnode *function = triple(FUNCTION, textLeaf(STRING, text), call->right.np, nullptr);
    releaseNode(name);
    call->op = ASSIGN;
    call->left.np = textLeaf(SIMPLE, "RESULT");
    call->right.np = function;
}

// length(s), linein(...) and lines(...) have nodes of their own. A label of that name takes the
// call from the built-in function, as it does for any function call: the node becomes
// FUNCTION(STRING name, argument). The source of PARSE LINEIN is no call and stays.
void callLabelsOfOwnFunctions(const std::vector<nnode *> &nodes, const std::unordered_set<std::string> &labels) {
    std::unordered_set<const nnode *> parseSources;
    for (const nnode *node : nodes)
        if (node->op == PARSE) parseSources.insert(node->right.np);
    for (nnode *node : nodes) {
        const char *name = node->op == LENGTH ? "LENGTH" : node->op == LINEIN ? "LINEIN" : node->op == LINES ? "LINES" : nullptr;
        if (name == nullptr || labels.count(name) == 0 || parseSources.count(node) != 0) continue;
        node->op = FUNCTION;
        node->right.np = node->left.np;
        node->left.np = textLeaf(STRING, name);
    }
}

}  // namespace

int BuiltinNumber(const char *name) {
    std::string text = withoutQuotes(name);
    for (int number = 0; number < REXXC_BUILTIN_COUNT; ++number)
        if (text == builtins[number].name) return number;
    return -1;
}

const char *BuiltinName(int number) { return builtins[number].name; }

bool BuiltinHasEffects(int number) { return builtins[number].effects; }

void ResolveBuiltinCalls(nnode *root) {
    std::vector<nnode *> nodes = allNodes(root);
    std::unordered_set<std::string> labels;
    for (const nnode *node : nodes)
        if (node->op == LABEL) labels.insert(node->left.string);
    // The calls are all found before any is rewritten: a rewrite releases the call's name node.
    std::vector<nnode *> calls;
    for (nnode *node : nodes) {
        if (node->op != CALL) continue;
        const nnode *name = node->left.np;
        bool named = name->op == STRING || (name->op == SIMPLE && labels.count(name->left.string) == 0);
        if (named && BuiltinNumber(name->left.string) >= 0) calls.push_back(node);
    }
    callLabelsOfOwnFunctions(nodes, labels);
    for (nnode *call : calls) assignResult(call);
}
