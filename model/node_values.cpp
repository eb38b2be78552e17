// Node and value helpers: literal nodes as value records and back, and new heap texts.
#include "model/node_values.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "diagnostics/diagnostics.h"

namespace {

enum : unsigned { NUMBER_OK = 1, FLOATING_OK = 2, STRING_OK = 4, HASH_OK = 8 };

void setFlags(SYMBOL_VALUE &value, unsigned flags) {
    value.number_ok = (flags & NUMBER_OK) != 0;
    value.floating_ok = (flags & FLOATING_OK) != 0;
    value.string_ok = (flags & STRING_OK) != 0;
    value.hash_ok = (flags & HASH_OK) != 0;
    value.notnumber_ok = 0;
    value.decimal_ok = 0;
}

char *formatText(const char *format, va_list args) {
    va_list measuring;
    va_copy(measuring, args);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // Only a text longer than an int can count fails to format: memory for it is out of reach.
    if (length < 0) REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, nullptr);
    size_t size = length < 0 ? 1 : static_cast<size_t>(length) + 1;
    char *text = static_cast<char *>(REXXC_Allocate(size));
    text[0] = '\0';
    if (length >= 0) std::vsnprintf(text, size, format, args);
    return text;
}

// A text literal takes the views the value library reads from its text: the integer view of a
// whole number within the precision ("40000", " 12 ", "007"), or the note that it is no number.
// Folding then reads the literal exactly as the running program reads its record, which the
// code generator writes from this value.
void addTextViews(SYMBOL_ENTRY &value) {
    SYMBOL_ENTRY reading = value;  // shares the text, which setType only reads
    switch (setType(&reading)) {
        case REXXC_TYPE_NUMBER:
            value.v.number = reading.v.number;
            value.v.number_ok = 1;
            break;
        case REXXC_TYPE_STRING: value.v.notnumber_ok = 1; break;
        default: break;  // the floating view of a decimal text is read when it is used
    }
}

}  // namespace

int16_t isCompileTimeLiteral(const nnode *node) { return node->op == INTEGER || node->op == STRING; }

SYMBOL_ENTRY *NodeToValue(const nnode *node) {
    auto *value = static_cast<SYMBOL_ENTRY *>(REXXC_Allocate(sizeof(SYMBOL_ENTRY)));
    *value = SYMBOL_ENTRY{};  // no name, scope level 0, nothing saved, no view
    SYMBOL_VALUE &v = value->v;
    switch (node->op) {
        case INTEGER:
            v.number = node->left.number;
            v.string = string("%d", node->left.number);
            setFlags(v, NUMBER_OK | STRING_OK | HASH_OK);
            break;
        case FLOATING:
            v.floating = node->left.floating;
            // A decimal literal keeps its text as written; a folded value has none and prints as
            // the runtime prints the same value.
            v.string = node->right.string != nullptr ? REXXC_CopyText(node->right.string)
                                                     : string("%Lg", node->left.floating);
            setFlags(v, FLOATING_OK | STRING_OK | HASH_OK);
            break;
        case STRING:
        case SIMPLE:
        case STEM:
            v.string = REXXC_CopyText(node->left.string);
            setFlags(v, STRING_OK | HASH_OK);
            if (node->op == STRING) addTextViews(*value);
            break;
        default: return value;
    }
    v.hash = HashName(v.string);
    return value;
}

nnode *ValueToNode(nnode *node, const SYMBOL_ENTRY *value) {
    const SYMBOL_VALUE &v = value->v;
    if (!v.number_ok && !v.floating_ok && !v.decimal_ok && !v.string_ok) {
        yyerror("Value block has invalid value!");
        return node;
    }
    node->left = YYSTYPE{};
    if (v.number_ok && v.number >= INT16_MIN && v.number <= INT16_MAX) {
        node->op = INTEGER;
        node->left.number = static_cast<int16_t>(v.number);
    } else if (v.string_ok) {
        // A number that is no 16-bit integer keeps the text it prints as, which holds it exactly
        // with its scale; as a text literal it folds on.
        node->op = STRING;
        node->left.string = REXXC_CopyText(v.string);
    } else {
        // A number held in a numeric view alone (a whole number beyond 16 bits) becomes the text
        // it prints as, for the same reason.
        SYMBOL_ENTRY printed = SYMBOL_ENTRY{};
        printed.scopeLevel = -1;
        printed.v.number = v.number;
        printed.v.number_ok = v.number_ok;
        printed.v.floating = v.floating;
        printed.v.floating_ok = v.floating_ok;
        printed.v.coefficient = v.coefficient;
        printed.v.exponent = v.exponent;
        printed.v.decimal_ok = v.decimal_ok;
        node->op = STRING;
        node->left.string = REXXC_CopyText(getString(&printed));
        std::free(printed.v.string);
    }
    return node;
}

void FreeValue(SYMBOL_ENTRY *value) {
    // The record owns its text even while the text view is stale.
    std::free(value->v.string);
    std::free(value);
}

char *string(const char *format, ...) {
    va_list args;
    va_start(args, format);
    char *text = formatText(format, args);
    va_end(args);
    return text;
}

char *Concatonate(const char *first, const char *second) { return string("%s%s", first, second); }

char *ConcatonateWithSpace(const char *first, const char *second) { return string("%s %s", first, second); }

void SwapNodes(nnode *first, nnode *second) { std::swap(*first, *second); }
