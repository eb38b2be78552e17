// Expression translation: expressions become calls of the runtime's operators and functions,
// with the runtime slots they take counted in jcounter and kcounter.
#include <algorithm>
#include <cstring>
#include <tuple>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "model/builtin_names.h"
#include "model/program_scan.h"
#include "model/stable.h"
#include "model/node_values.h"
#include "values/builtins.h"

namespace {

// The operator names of the runtime's calls, by operator code.
const char *operatorCallName(int op) {
    switch (op) {
        case EQ: return "Equal";
        case EQEQ: return "StrictEqual";
        case NEQ: return "NotEqual";
        case NEQEQ: return "StrictNotEqual";
        case GT: return "Greater";
        case LT: return "Less";
        case GTGT: return "StrictGreater";
        case LTLT: return "StrictLess";
        case NLT: return "NotLess";
        case NLTLT: return "StrictNotLess";
        case NGT: return "NotGreater";
        case NGTGT: return "StrictNotGreater";
        case AND: return "And";
        case OR: return "Or";
        case XOR: return "Xor";
        case MINUS: return "Subtract";
        case PLUS: return "Add";
        case MULT: return "Multiply";
        case DIV: return "Divide";
        case DIVINT: return "IntegerDivide";
        case DIVREM: return "Remainder";
        case MULTMULT: return "Power";
        default: return nullptr;
    }
}

// The operators whose truth form answers a condition directly.
bool isComparison(int op) {
    switch (op) {
        case EQ: case EQEQ: case NEQ: case NEQEQ: case GT: case LT: case GTGT: case LTLT:
        case NLT: case NLTLT: case NGT: case NGTGT: return true;
        default: return false;
    }
}

bool isList(const nnode *node) { return node->op == ELIST || node->op == PARAM; }

void collectElements(nnode *node, std::vector<nnode *> &elements) {
    if (isList(node)) {
        collectElements(node->left.np, elements);
        collectElements(node->right.np, elements);
    } else {
        elements.push_back(node);
    }
}

// The operand is evaluated in a statement of its own, before the line that uses it, so that
// operands with effects run in REXX's left-to-right order whatever order C picks.
std::string hold(const std::string &text) {
    int slot = codegen.holdsInLine++;
    codegen.maxHolds = std::max(codegen.maxHolds, codegen.holdsInLine);
    codegen.pendingHolds.push_back(format("hold[%d] = %s;", slot, text.c_str()));
    return format("hold[%d]", slot);
}

// The texts of operands in REXX's left-to-right order: every operand up to the last one with
// effects (a routine call, LINEIN, RANDOM...) is evaluated in a statement of its own, in order,
// so that a call sees the effects of the calls to its left and the operands to its right are
// read after it. An operand without effects to the left of a call is copied when held, since
// a variable's record (or a value a built-in passes back) would otherwise be read only when
// the line runs, after the call has changed it; a literal needs no hold. The operands after
// the last call, and all of them when none has effects, are built in the line itself, from the
// last to the first unless FORWARD. TEXT gives an operand's text.
template <typename Text>
std::vector<std::string> orderedTexts(const std::vector<nnode *> &operands, Text text, bool forward = false) {
    std::vector<std::string> texts(operands.size());
    size_t held = 0;  // the operands before this index are held
    for (size_t i = operands.size(); i-- > 0;) {
        if (hasEffects(operands[i])) {
            held = i + 1 < operands.size() ? i + 1 : i;
            break;
        }
    }
    for (size_t i = 0; i < held; ++i) {
        nnode *operand = operands[i];
        if (operand == nullptr || isCompileTimeLiteral(operand)) {
            texts[i] = text(operand);
        } else if (hasEffects(operand)) {
            texts[i] = hold(text(operand));
        } else {
            ++codegen.jcounter;
            texts[i] = hold(format("REXXC_Held(%s)", text(operand).c_str()));
        }
    }
    if (forward)
        for (size_t i = held; i < operands.size(); ++i) texts[i] = text(operands[i]);
    else
        for (size_t i = operands.size(); i-- > held;) texts[i] = text(operands[i]);
    return texts;
}

std::vector<std::string> elementTexts(const std::vector<nnode *> &elements) {
    return orderedTexts(elements, [](nnode *element) { return expression(element); });
}

std::string joined(const std::vector<std::string> &texts) {
    std::string text;
    for (const std::string &element : texts) text += (text.empty() ? "" : ", ") + element;
    return text;
}

std::string listText(nnode *list) {
    std::vector<nnode *> elements;
    collectElements(list, elements);
    return joined(elementTexts(elements));
}

// Both operands of a two-operand form, in REXX order.
std::pair<std::string, std::string> operandTexts(nnode *left, nnode *right) {
    std::vector<std::string> texts = elementTexts({left, right});
    return {texts[0], texts[1]};
}

// A literal that an operator takes as a C integer: an INTEGER leaf, or a text literal written as
// the plain decimal digits of a whole number (no sign, blank or leading zero; at most nine
// digits, so within the default precision and a C long everywhere). The forms with a C integer
// read it exactly as the text: its digits are the text the integer prints as.
bool isIntegerLiteral(const nnode *node) {
    if (node->op == INTEGER) return true;
    if (node->op != STRING) return false;
    const char *text = node->left.string;
    size_t length = std::strlen(text);
    if (length == 0 || length > 9 || (text[0] == '0' && length > 1)) return false;
    return std::all_of(text, text + length, [](char c) { return c >= '0' && c <= '9'; });
}

std::string literalOperand(const nnode *node) {
    if (node->op == INTEGER) return std::to_string(node->left.number);
    if (isIntegerLiteral(node)) return node->left.string;
    return format("\"%s\"", cString(node->left.string).c_str());
}

// A function name written as a string keeps its quotes in the tree; the runtime looks the name
// up without them.
std::string withoutQuotes(const char *name) {
    std::string text = name;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

bool isLabel(const nnode *name) {
    bool named = name->op == STRING || name->op == SIMPLE || name->op == STEM;
    return named && find_symbol(symbols.labelTable, name->left.string) != nullptr;
}

std::string inputCall(nnode *node, const char *fromStandardIn, const char *fromFile) {
    ++codegen.jcounter;
    nnode *argument = node->left.np;
    if (argument == nullptr) return format("CS(%s())", fromStandardIn);
    if (argument->op == STRING) return format("CS(%s(\"%s\"))", fromFile, cString(argument->left.string).c_str());
    return format("CS(%s(getString(%s)))", fromFile, singleValue(argument).c_str());
}

std::string lengthCall(nnode *node) {
    ++codegen.jcounter;
    nnode *argument = node->left.np;
    if (argument == nullptr) return "CN(0)";
    if (argument->op == STRING) return format("CN(strlen(\"%s\"))", cString(argument->left.string).c_str());
    return format("CN(REXXC_TextLength(%s))", singleValue(argument).c_str());
}

std::string concatenation(nnode *node) {
    auto [left, right] = operandTexts(node->left.np, node->right.np);
    ++codegen.jcounter;
    return format("REXXC_Join(%s, %s)", left.c_str(), right.c_str());
}

// ---- Built-in functions ----

// The arguments of a call, first to last; an omitted one is null. A single argument is the node
// itself; several are the operands of a chain of PARAM nodes that grows to the left.
std::vector<nnode *> callArguments(nnode *arguments) {
    std::vector<nnode *> list;
    if (arguments == nullptr) return list;
    nnode *link = arguments;
    for (; link != nullptr && link->op == PARAM; link = link->left.np) list.push_back(link->right.np);
    list.push_back(link);
    std::reverse(list.begin(), list.end());
    return list;
}

bool argumentsHaveEffects(nnode *arguments) {
    std::vector<nnode *> list = callArguments(arguments);
    return std::any_of(list.begin(), list.end(), hasEffects);
}

// One value per argument (NULL for an omitted one), in REXX order.
std::string argumentVector(const std::vector<nnode *> &arguments) {
    return joined(orderedTexts(arguments, [](nnode *argument) {
        return argument == nullptr ? std::string("NULL") : singleValue(argument);
    }, true));
}

bool isArgFunction(const nnode *name) { return name->op == STRING && std::string(name->left.string) == "ARG"; }

// ARG(), ARG(n) and ARG(n, option) read the arguments of the routine the call stands in.
std::string argFunction(nnode *node) {
    std::vector<nnode *> arguments = callArguments(node->right.np);
    if (arguments.size() > 2) internalError(Fault::TooManyArguments, "ARG", 2);
    arguments.resize(2, nullptr);
    std::string values = argumentVector(arguments);
    ++codegen.jcounter;
    return format("REXXC_ArgValue(args, %s)", values.c_str());
}

// NEG and NOT: "REXXC_Negate(operand, result)" and "REXXC_Not(operand, result)".
std::string prefixCall(const char *name, nnode *node) {
    std::string operand = expression(node->left.np);
    ++codegen.jcounter;
    return format("REXXC_%s(%s, %s)", name, operand.c_str(), RESULT_SLOT);
}

std::string functionCall(nnode *node) {
    nnode *name = node->left.np;
    if (!isLabel(name) && isArgFunction(name)) return argFunction(node);
    int builtin = builtinFunction(name);
    if (builtin >= 0) return builtinCall(builtin, node->right.np);
    std::string arguments = argumentText(node->right.np);
    ++codegen.jcounter;
    codegen.lineCalls = true;
    std::string call;
    if (isLabel(name))
        call = format("REXXC_Function(%s_L, NULL, %s)", labelName(name->left.string).c_str(), arguments.c_str());
    else if (name->op == STRING)
        call = format("REXXC_Function(UNKNOWN, \"%s\", %s)", cString(withoutQuotes(name->left.string).c_str()).c_str(),
                      arguments.c_str());
    else
        call = format("REXXC_Function(UNKNOWN, getString(%s), %s)", expression(name).c_str(), arguments.c_str());
    return format("REXXC_Returned(%s)", call.c_str());
}

}  // namespace

int builtinFunction(const nnode *name) {
    if (name == nullptr || isLabel(name) || name->op != STRING) return -1;
    return BuiltinNumber(name->left.string);
}

std::string builtinCall(int function, nnode *arguments) {
    std::vector<nnode *> list = callArguments(arguments);
    std::string values = argumentVector(list);
    ++codegen.jcounter;
    // VALUE and SYMBOL read and set variables by their records, as a routine does.
    if (function == REXXC_BUILTIN_VALUE || function == REXXC_BUILTIN_SYMBOL) codegen.lineCalls = true;
    // A call whose count of arguments is known to be right calls the function's own entry, which
    // skips the count's check and the dispatch; any other reports its count when it runs.
    std::vector<bool> given;
    for (const nnode *argument : list) given.push_back(argument != nullptr);
    std::string callee = BuiltinArgumentsFit(function, given) ? format("REXXC_Builtin%s(", BuiltinName(function))
                                                               : format("REXXC_Builtin(REXXC_BUILTIN_%s, ", BuiltinName(function));
    if (list.empty()) return callee + "0, NULL)";
    return format("%s%zu, (SYMBOL_ENTRY *[]){%s})", callee.c_str(), list.size(), values.c_str());
}

bool hasEffects(const nnode *node) {
    if (node == nullptr) return false;
    switch (node->op) {
        case FUNCTION: {
            int builtin = builtinFunction(node->left.np);
            return builtin < 0 || BuiltinHasEffects(builtin) || argumentsHaveEffects(node->right.np);
        }
        case LINEIN:
        case LINES: return true;
        case LENGTH:
        case NEG:
        case NOT: return hasEffects(node->left.np);
        case ELIST:
        case PARAM:
        case CONCAT: return hasEffects(node->left.np) || hasEffects(node->right.np);
        default: return isBinaryOperator(node->op) && (hasEffects(node->left.np) || hasEffects(node->right.np));
    }
}

int constantNumber(const nnode *node) {
    SYMBOL_ENTRY *value = NodeToValue(node);
    symbol *entry = find_symbol(programScan.constantTable, value->v.string);
    if (entry == nullptr) internalError(Fault::MissingConstant, value->v.string);
    FreeValue(value);
    return entry != nullptr ? entry->value : -1;
}

int compoundNumber(const nnode *tail, const char *stem) {
    if (codegen.numberedTails.count(tail) != 0) return tail->index;
    internalError(Fault::UnnumberedTail, stem);
    return -1;
}

std::string expression(nnode *node) {
    switch (node->op) {
        case INTEGER:
        case FLOATING:
        case STRING: return format("&constant%d", constantNumber(node));
        case SIMPLE: {
            std::string record = isTyped(node) ? typedRecord(node) : "&" + mangle(node->left.variable);
            return codegen.checksValues ? "REXXC_CheckedValue(" + record + ")" : record;
        }
        // A stem's value is its name entry; the stem record itself is no value.
        case STEM: return format("&%s.name", mangleStem(node->left.variable).c_str());
        case COMPOUND: {
            // A read takes one value slot: whole numbers are kept in the element itself and
            // written into the slot when read (see COMPOUND_READ for a line that calls a routine).
            ++codegen.jcounter;
            const char *stem = node->left.np->left.variable;
            std::string element =
                isTyped(node->right.np)
                    ? format("REXXC_EvalElement%s(&%s, %s, compound%d)", COMPOUND_READ, mangleStem(stem).c_str(),
                             typedIndex(node->right.np).c_str(), compoundNumber(node->right.np, stem))
                    : format("REXXC_EvalCompound%s(&%s, compound%d)", COMPOUND_READ, mangleStem(stem).c_str(),
                             compoundNumber(node->right.np, stem));
            return codegen.checksValues ? "REXXC_CheckedElement(" + element + ")" : element;
        }
        case CLIST: return format("compound%d", compoundNumber(node, "a tail"));
        // A blank join inside an expression is one value; SAY takes the elements one by one.
        case ELIST: return singleValue(node);
        case PARAM: return listText(node);
        case LINEIN: return inputCall(node, "REXXC_StandardIn", "REXXC_LineIn");
        case LINES: return inputCall(node, "REXXC_LinesStdIn", "REXXC_Lines");
        case LENGTH: return lengthCall(node);
        case FUNCTION: return functionCall(node);
        case CONCAT: return concatenation(node);
        case NEG: return prefixCall("Negate", node);
        case NOT: return prefixCall("Not", node);
        default:
            if (const char *name = operatorCallName(node->op))
                return BinaryExpression(name, node->left.np, node->right.np, 0);
            internalError(Fault::BadNodeType, static_cast<int>(node->op));
            return "NULL";
    }
}

std::string BinaryExpression(const char *name, nnode *left, nnode *right, int flag) {
    const char *form;
    std::string leftText, rightText;
    if (isCompileTimeLiteral(left)) {
        form = isIntegerLiteral(left) ? "NV" : "SV";
        rightText = expression(right);
        leftText = literalOperand(left);
    } else if (isCompileTimeLiteral(right)) {
        form = isIntegerLiteral(right) ? "VN" : "VS";
        leftText = expression(left);
        rightText = literalOperand(right);
    } else {
        form = "";
        std::tie(leftText, rightText) = operandTexts(left, right);
    }
    if (flag == 1) return format("REXXC_%s%s_(%s, %s)", name, form, leftText.c_str(), rightText.c_str());
    ++codegen.jcounter;
    return format("REXXC_%s%s(%s, %s, %s)", name, form, leftText.c_str(), rightText.c_str(), RESULT_SLOT);
}

std::string truthValue(nnode *node) {
    if (isComparison(node->op)) {
        int j = codegen.jcounter, k = codegen.kcounter;
        std::string general = BinaryExpression(operatorCallName(node->op), node->left.np, node->right.np, 1);
        // The typed form runs the general one only where a shadow does not hold its number, while
        // the slots the general one takes are given back on every path: it may take none.
        if (codegen.jcounter != j || codegen.kcounter != k) return general;
        std::string typed = typedComparison(node, general);
        return typed.empty() ? general : typed;
    }
    return format("getBoolean(%s)", expression(node).c_str());
}

std::string singleValue(nnode *node) {
    if (!isList(node)) return expression(node);
    std::string list = listText(node);
    ++codegen.jcounter;
    return format("REXXC_BlankJoin(%s, NULL)", list.c_str());
}

std::string valueList(nnode *node) { return isList(node) ? listText(node) : expression(node); }

std::string argumentText(nnode *arguments) {
    if (arguments == nullptr) return "NULL";
    std::vector<nnode *> list = callArguments(arguments);
    std::string values = argumentVector(list);
    ++codegen.kcounter;
    if (list.size() == 1) return format("ARGS(REXXC_Argument(exprBuf[k], %s))", values.c_str());
    return format("ARGS(REXXC_Arguments(exprBuf[k], %zu, %s))", list.size(), values.c_str());
}
