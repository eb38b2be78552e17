// Test helper: parse trees written as text and printed back, for shape checks before and after
// the passes.
//
// Notation: an operator node is NAME(child, child, child) with trailing empty children left out
// and "-" for an empty child before a present one; a node without children is its bare NAME.
// Leaves: INTEGER 5, FLOATING 32768.000000, STRING "text", SIMPLE NAME, STEM NAME.
// A label is LABEL NAME(statement).
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/tree.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tree_notation {

// The passes leave leaf texts and the records of removed statements allocated: they live until
// the process ends. Trees made while one of these exists are therefore not reported as leaks.
struct TreesLiveOn {
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker counts disable and enable calls, so these objects may nest, but each
    // disable needs its matching enable.
    TreesLiveOn() { __lsan_disable(); }
    ~TreesLiveOn() { __lsan_enable(); }
#endif
#if !defined(__SANITIZE_ADDRESS__)
    // Declaring the copy constructor below suppresses the implicit default constructor, so it has
    // to be asked for here.
    TreesLiveOn() = default;
#endif
    // A copy would run the enabling destructor without having disabled anything, leaving the calls
    // unbalanced.
    TreesLiveOn(const TreesLiveOn &) = delete;
    TreesLiveOn &operator=(const TreesLiveOn &) = delete;
};

// Recursive descent over one text. The methods share the cursor at_, which only moves forward, so
// a Reader parses a single tree. Malformed text ends in std::invalid_argument with the position.
class Reader {
public:
    explicit Reader(const std::string &text) : text_(text) {}

    // The whole text must be one tree: "NOP NOP" fails at the second word, and an empty text fails
    // in word(). A lone "-" gives a null tree.
    nnode *tree() {
        nnode *node = item();
        skipBlanks();
        if (at_ != text_.size()) fail("text after the tree");
        return node;
    }

private:
    const std::string text_;
    size_t at_ = 0;

    [[noreturn]] void fail(const std::string &what) {
        throw std::invalid_argument(what + " at " + std::to_string(at_) + " in " + text_);
    }
    // The cast matters because isspace is undefined for negative char values.
    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Without a match only blanks are consumed, so callers can try one character after another.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    // A word ends at a blank, parenthesis, comma or quote. A dash does not end it, so "INTEGER -5"
    // reads -5 as the number.
    std::string word() {
        skipBlanks();
        size_t start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) &&
               std::strchr("(),\"", text_[at_]) == nullptr)
            ++at_;
        if (start == at_) fail("expected a word");
        return text_.substr(start, at_ - start);
    }
    // There are no escapes, so the text cannot contain a quote, but commas, parentheses and blanks
    // are taken literally. Two adjacent quotes give an empty text.
    std::string quoted() {
        if (!take('"')) fail("expected a quoted text");
        size_t end = text_.find('"', at_);
        if (end == std::string::npos) fail("unterminated text");
        std::string result = text_.substr(at_, end - at_);
        at_ = end + 1;
        return result;
    }
    // Searches the names by code and returns -1 for an unknown one. Each code in the range must
    // have a name, since comparing a std::string with a null pointer is undefined.
    static int codeOf(const std::string &name) {
        for (int code = error; code <= LAST_OPERATOR_CODE; ++code)
            if (name == operatorName(code)) return code;
        return -1;
    }
    static nnode *textLeaf(int16_t op, const std::string &text) {
        YYSTYPE *cell = new YYSTYPE{};
        cell->string = newLeafText(text.c_str(), static_cast<unsigned>(text.size()));
        return leaf(op, cell);
    }

    // Parses one node and its children. For "IF(INTEGER 1, -, NOP)" the left slot gets the integer
    // leaf, the right slot null and the third slot the NOP node. The dash is tested before word(),
    // which would otherwise take it as a name.
    nnode *item() {
        if (take('-')) return nullptr;
        std::string name = word();
        int code = codeOf(name);
        if (code < 0) fail("unknown operator " + name);
        auto op = static_cast<int16_t>(code);
        if (op == INTEGER) {
            YYSTYPE *cell = new YYSTYPE{};
            cell->number = static_cast<int16_t>(std::stoi(word()));
            return leaf(op, cell);
        }
        if (op == FLOATING) {
            YYSTYPE *cell = new YYSTYPE{};
            cell->floating = std::stold(word());
            return leaf(op, cell);
        }
        if (op == STRING) return textLeaf(op, quoted());
        if (op == SIMPLE || op == STEM) return textLeaf(op, word());
        nnode *node = triple(op, nullptr, nullptr, nullptr);
        // A label keeps its name in the left slot, so its children start at the right slot and it
        // can have two at most.
        if (op == LABEL) {
            std::string label = word();
            node->left.string = newLeafText(label.c_str(), static_cast<unsigned>(label.size()));
        }
        if (!take('(')) return node;
        YYSTYPE *slots[3] = {&node->left, &node->right, &node->third};
        int first = op == LABEL ? 1 : 0;
        for (int slot = first;; ++slot) {
            // Checked before the slot is written, since slots has three elements. Empty
            // parentheses are rejected too, because item() then finds no word.
            if (slot > 2) fail("more than three children");
            slots[slot]->np = item();
            if (take(')')) break;
            if (!take(',')) fail("expected , or )");
        }
        return node;
    }
};

inline nnode *buildTree(const std::string &text) { return Reader(text).tree(); }

// Every node of the tree in preorder, following only the slots that hold children.
inline void collectPreorder(nnode *node, std::vector<nnode *> &out) {
    if (node == nullptr) return;
    out.push_back(node);
    switch (node->op) {
        // The slots are unions: leaves and labels hold a value or text in the left one, and
        // following it as a node pointer would read a wrong address.
        case INTEGER: case FLOATING: case STRING: case SIMPLE: case STEM: return;
        case LABEL: collectPreorder(node->right.np, out); return;
        default:
            collectPreorder(node->left.np, out);
            collectPreorder(node->right.np, out);
            collectPreorder(node->third.np, out);
    }
}

inline std::vector<nnode *> preorder(nnode *root) {
    std::vector<nnode *> nodes;
    collectPreorder(root, nodes);
    return nodes;
}

// The inverse of buildTree. A code without a name prints as "?" and its number, and a null node as
// "-".
inline std::string formatTree(const nnode *node) {
    if (node == nullptr) return "-";
    std::string name = operatorName(node->op) ? operatorName(node->op) : std::string("?").append(std::to_string(node->op));
    switch (node->op) {
        case INTEGER: return name + " " + std::to_string(node->left.number);
        case FLOATING: {
            char text[64];
            std::snprintf(text, sizeof text, "%Lf", node->left.floating);
            return name + " " + text;
        }
        case STRING: return name + " \"" + node->left.string + "\"";
        case SIMPLE: case STEM: return name + " " + node->left.variable;
        default: break;
    }
    // Leaves have returned by now, so these slots hold children, except the left slot of a label,
    // which first = 1 skips.
    const nnode *children[3] = {node->left.np, node->right.np, node->third.np};
    int first = 0;
    if (node->op == LABEL) {
        name += std::string(" ") + node->left.string;
        first = 1;
    }
    // Drops trailing empty children but keeps gaps: with only the first and third present, last
    // stays 2 and the middle prints as "-". A node with no children falls below first and prints
    // as its bare name.
    int last = 2;
    while (last >= first && children[last] == nullptr) --last;
    if (last < first) return name;
    std::string result = name + "(";
    for (int i = first; i <= last; ++i) result += (i > first ? ", " : "") + formatTree(children[i]);
    return result + ")";
}

}  // namespace tree_notation
