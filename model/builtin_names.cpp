// Built-in function names and the resolution of CALL statements that reach them.
#include "model/builtin_names.h"

#include <algorithm>
#include <cctype>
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
    int fewest, most;
};

#define QUILLFEN_BUILTIN_ENTRY(name, fewest, most) {#name, false, fewest, most},
// An entry's position is the built-in's number: BuiltinNumber returns it, and the REXXC_BUILTIN_
// constants index by it, so both must follow the order of the list.
BuiltinEntry builtins[] = {REXXC_BUILTIN_FUNCTIONS(QUILLFEN_BUILTIN_ENTRY)};
#undef QUILLFEN_BUILTIN_ENTRY

bool markEffects() {
    for (int number : {REXXC_BUILTIN_CHARIN, REXXC_BUILTIN_CHAROUT, REXXC_BUILTIN_CHARS, REXXC_BUILTIN_DATE,
                       REXXC_BUILTIN_LINEIN, REXXC_BUILTIN_LINEOUT, REXXC_BUILTIN_LINES, REXXC_BUILTIN_QUEUED,
                       REXXC_BUILTIN_RANDOM, REXXC_BUILTIN_STREAM, REXXC_BUILTIN_SYMBOL, REXXC_BUILTIN_TIME,
                       REXXC_BUILTIN_VALUE})
        builtins[number].effects = true;
    return true;
}
const bool effectsMarked = markEffects();

// Strips one matching pair of quotes, so 'ABS' and "ABS" both give ABS; a lone quote or a
// mismatched pair stays.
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
    // A quoted name keeps its quotes in the FUNCTION node, so STRING ABS becomes 'ABS' while
    // SIMPLE ABS stays ABS; BuiltinNumber accepts both.
    if (name->op == STRING) {
        text.insert(text.begin(), '\'');
        text.push_back('\'');
    }
    nnode *function = triple(FUNCTION, textLeaf(STRING, text), call->right.np, nullptr);
    releaseNode(name);
    // The node is rewritten in place, so its parent's pointer and its line stay valid. The
    // argument list moves to the function node uncopied.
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

// ---- Variables reached by name ----

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr(".!?_@#$", c) != nullptr;
}

// The simple variables that VALUE or SYMBOL of a literal name reads: the name itself, or the
// variables of a compound name's tail. A constant, a stem or no symbol at all reads none.
std::vector<std::string> namesOfLiteral(const char *literal) {
    std::string text = withoutQuotes(literal);
    for (char &c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text.empty() || !std::all_of(text.begin(), text.end(), isNameCharacter)) return {};
    if (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.') return {};
    size_t period = text.find('.');
    if (period == std::string::npos) return {text};
    std::vector<std::string> names;
    for (size_t start = period + 1; start <= text.size();) {
        size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        if (!part.empty() && !std::isdigit(static_cast<unsigned char>(part[0]))) names.push_back(part);
        start = end + 1;
    }
    return names;
}

// A balanced tree of ELIST nodes over SIMPLE leaves of the names, so that its depth grows with
// the logarithm of their count.
nnode *nameList(const std::vector<std::string> &names, size_t first, size_t count) {
    if (count == 1) return textLeaf(SIMPLE, names[first]);
    size_t half = count / 2;
    return triple(ELIST, nameList(names, first, half), nameList(names, first + half, count - half), nullptr);
}

bool readsByName(const nnode *node, const std::unordered_set<std::string> &labels) {
    if (node->op != FUNCTION || node->left.np->op != STRING) return false;
    const char *name = node->left.np->left.string;
    int number = BuiltinNumber(name);
    return (number == REXXC_BUILTIN_VALUE || number == REXXC_BUILTIN_SYMBOL) && labels.count(name) == 0;
}

// Each call of VALUE or SYMBOL of a literal name gets, as its third child, the simple variables
// that name reaches.
void attachVariablesByName(const std::vector<nnode *> &nodes, const std::unordered_set<std::string> &labels) {
    for (nnode *call : nodes) {
        if (!readsByName(call, labels)) continue;
        const nnode *name = FirstArgument(call);
        if (name == nullptr || name->op != STRING) continue;
        std::vector<std::string> names = namesOfLiteral(name->left.string);
        if (!names.empty()) call->third.np = nameList(names, 0, names.size());
    }
}

}  // namespace

int BuiltinNumber(const char *name) {
    std::string text = withoutQuotes(name);
    for (int number = 0; number < REXXC_BUILTIN_COUNT; ++number)
        if (text == builtins[number].name) return number;
    return -1;
}

// The number is not checked: it must be from 0 to REXXC_BUILTIN_COUNT - 1, so the -1 of
// BuiltinNumber must be ruled out first.
const char *BuiltinName(int number) { return builtins[number].name; }

const nnode *FirstArgument(const nnode *call) {
    const nnode *arguments = call->right.np;
    while (arguments != nullptr && arguments->op == PARAM) arguments = arguments->left.np;
    return arguments;
}

bool ReadsByComputedName(const nnode *call) {
    if (call->op != FUNCTION || call->left.np == nullptr || call->left.np->op != STRING) return false;
    int number = BuiltinNumber(call->left.np->left.string);
    if (number != REXXC_BUILTIN_VALUE && number != REXXC_BUILTIN_SYMBOL) return false;
    const nnode *name = FirstArgument(call);
    return name == nullptr || name->op != STRING;
}

bool BuiltinHasEffects(int number) { return builtins[number].effects; }

bool BuiltinArgumentsFit(int number, const std::vector<bool> &given) {
    const BuiltinEntry &entry = builtins[number];
    int count = static_cast<int>(given.size());
    if (count < entry.fewest || (entry.most != REXXC_ANY_NUMBER && count > entry.most)) return false;
    return std::all_of(given.begin(), given.begin() + entry.fewest, [](bool present) { return present; });
}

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
    attachVariablesByName(allNodes(root), labels);
}
