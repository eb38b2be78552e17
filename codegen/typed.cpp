// Typed variables in C: each variable that can only hold whole numbers has a C integer, its
// shadow NAME_n_w, beside its record, and a state NAME_n_s: 1 while the shadow alone holds the
// value (the record may be stale), 2 while the shadow holds the number it took from the record
// (whose text, set by PARSE or an argument, may write it in another form), 0 while the record
// alone holds it. Only state 1 is written back, and only state 1 reaches a stem's element by
// its number. Typed arithmetic runs on the shadows and falls back to the general operators, on the
// records, wherever a shadow does not hold its number or a step would leave the whole numbers
// below WHOLE_LIMIT, so every result is the one REXX arithmetic gives. A record is written from
// its shadow wherever the general code reads it, and before anything else may read or set it by
// its record: a routine call, a PROCEDURE, a PARSE of it, the end of a segment (each segment of
// the program has shadows of its own).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "model/stable.h"
#include "optimize/typed_variables.h"

namespace {

std::string shadow(const std::string &name) { return name + "_w"; }
std::string state(const std::string &name) { return name + "_s"; }

// What typed arithmetic needs: the conditions in the order C tests them, and the variables
// whose shadows they already made hold their numbers.
struct TypedEvaluation {
    std::vector<std::string> conditions;
    std::set<std::string> ready;
};

std::string takeTemporary() {
    int number = codegen.typedTemporariesInLine++;
    codegen.maxTypedTemporaries = std::max(codegen.maxTypedTemporaries, codegen.typedTemporariesInLine);
    return format("typed%d", number);
}

const char *arithmeticOperator(int op) {
    switch (op) {
        case PLUS: return "+";
        case MINUS: return "-";
        case MULT: return "*";
        case DIVINT: return "/";  // C division truncates toward zero, as REXX's % does
        case DIVREM: return "%";  // and its remainder takes the dividend's sign, as REXX's // does
        default: return nullptr;
    }
}

// The comparisons that compare two numbers as numbers; the strict ones compare texts.
const char *relationOperator(int op) {
    switch (op) {
        case EQ: return "==";
        case NEQ: return "!=";
        case GT: return ">";
        case LT: return "<";
        case NLT: return ">=";
        case NGT: return "<=";
        default: return nullptr;
    }
}

// The C integer expression of typed arithmetic. Operands below WHOLE_LIMIT keep every sum,
// difference and product within 64 bits, so the range is checked after each step.
std::string typedOperand(nnode *node, TypedEvaluation &evaluation) {
    long long value;
    if (isWholeLiteral(node, &value)) return value < 0 ? format("(%lld)", value) : std::to_string(value);
    if (node->op == SIMPLE) {
        codegen.shadowedInSegment.insert(node->left.variable);
        std::string name = mangle(node->left.variable);
        if (evaluation.ready.insert(name).second)
            evaluation.conditions.push_back(
                format("REXXC_TYPED_READY(%s, %s, %s)", name.c_str(), shadow(name).c_str(), state(name).c_str()));
        return shadow(name);
    }
    if (node->op == NEG) return "(-" + typedOperand(node->left.np, evaluation) + ")";
    if (node->op == LENGTH) {
        nnode *argument = node->left.np;
        if (argument == nullptr) return "0";
        if (argument->op == STRING) return std::to_string(std::strlen(argument->left.string));
        // A text of a billion characters or more leaves the C integers, as any whole number does.
        std::string temporary = takeTemporary();
        evaluation.conditions.push_back(format("REXXC_FitsWhole(%s = (long long)REXXC_TextLength(%s))",
                                               temporary.c_str(), expression(argument).c_str()));
        return temporary;
    }
    std::string left = typedOperand(node->left.np, evaluation);
    std::string right = typedOperand(node->right.np, evaluation);
    if (node->op == DIVINT || node->op == DIVREM) evaluation.conditions.push_back(right + " != 0");
    std::string temporary = takeTemporary();
    evaluation.conditions.push_back(format("REXXC_FitsWhole(%s = %s %s %s)", temporary.c_str(), left.c_str(),
                                           arithmeticOperator(node->op), right.c_str()));
    return temporary;
}

std::string joinedConditions(const TypedEvaluation &evaluation) {
    std::string text;
    for (const std::string &condition : evaluation.conditions) text += (text.empty() ? "" : " && ") + condition;
    return text;
}

bool mentionsTyped(nnode *node) {
    std::set<std::string> none;
    return !isTypedArithmetic(node, none);
}

// The general assignment of a typed variable, after which its record holds the value.
void emitGeneralAssign(const std::string &name, nnode *value) {
    emitLine(format("REXXC_Assign(&%s, %s);", name.c_str(), singleValue(value).c_str()));
    emitBookkeeping();
    emitStmt("%s = 0;", state(name).c_str());
}

// "if (condition) typed; else { general }", with the general lines written by `general`.
template <typename General>
void emitTypedOrGeneral(const std::string &condition, const std::string &typed, General general) {
    emitStmt("if (%s)", condition.c_str());
    ++codegen.indentLevel;
    emitStmt("%s", typed.c_str());
    --codegen.indentLevel;
    emitStmt("else");
    emitStmt("{");
    ++codegen.indentLevel;
    general();
    --codegen.indentLevel;
    emitStmt("}");
}

}  // namespace

bool isTyped(const nnode *variable) {
    if (variable->op != SIMPLE || codegen.typedVariables.count(variable->left.variable) == 0) return false;
    if (codegen.runsOnce) return codegen.shadowedInSegment.count(variable->left.variable) != 0;
    codegen.shadowedInSegment.insert(variable->left.variable);
    return true;
}

std::string typedRecord(const nnode *variable) {
    std::string name = mangle(variable->left.variable);
    return format("REXXC_Current(&%s, %s, %s)", name.c_str(), state(name).c_str(), shadow(name).c_str());
}

std::string typedIndex(const nnode *variable) {
    std::string name = mangle(variable->left.variable);
    return state(name) + ", " + shadow(name);
}

std::string typedEvaluation(nnode *expression, std::string *result) {
    TypedEvaluation evaluation;
    *result = typedOperand(expression, evaluation);
    return joinedConditions(evaluation);
}

std::string typedComparison(nnode *node, const std::string &general) {
    const char *relation = relationOperator(node->op);
    nnode *left = node->left.np, *right = node->right.np;
    if (relation == nullptr || codegen.runsOnce) return "";
    if (!isTypedArithmetic(left, codegen.typedVariables) || !isTypedArithmetic(right, codegen.typedVariables) ||
        (!mentionsTyped(left) && !mentionsTyped(right)))
        return "";
    TypedEvaluation evaluation;
    std::string leftText = typedOperand(left, evaluation);
    std::string rightText = typedOperand(right, evaluation);
    return format("(%s ? %s %s %s : %s)", joinedConditions(evaluation).c_str(), leftText.c_str(), relation,
                  rightText.c_str(), general.c_str());
}

std::string typedPastLimit(nnode *variable, nnode *limit, int loop, bool down, const std::string &general) {
    if (!isTyped(variable)) return "";
    std::string name = mangle(variable->left.variable);
    std::string ready = format("REXXC_TYPED_READY(%s, %s, %s)", name.c_str(), shadow(name).c_str(), state(name).c_str());
    std::string limitText;
    long long value;
    if (codegen.wholeLimitLoops.count(loop) != 0) {
        ready += format(" && loopWhole%d", loop);
        limitText = format("loopLimitWhole%d", loop);
    } else if (isWholeLiteral(limit, &value)) {
        limitText = std::to_string(value);
    } else {
        return "";
    }
    return format("(%s ? %s %s %s : %s)", ready.c_str(), shadow(name).c_str(), down ? "<" : ">", limitText.c_str(),
                  general.c_str());
}

void translateTypedAssign(nnode *target, nnode *value) {
    std::string name = mangle(target->left.variable);
    if (codegen.runsOnce || !isTypedArithmetic(value, codegen.typedVariables)) {
        emitGeneralAssign(name, value);
        return;
    }
    std::string result;
    std::string condition = typedEvaluation(value, &result);
    codegen.typedTemporariesInLine = 0;
    std::string typed = format("%s = %s, %s = 1;", shadow(name).c_str(), result.c_str(), state(name).c_str());
    if (condition.empty()) {
        emitStmt("%s", typed.c_str());
        return;
    }
    emitTypedOrGeneral(condition, typed, [&] { emitGeneralAssign(name, value); });
}

void emitTypedStep(nnode *variable, nnode *step, int loop, const std::string &general) {
    std::string name = mangle(variable->left.variable);
    // A literal step is added as it is; any other was evaluated once when the loop began, and is
    // added from its C integer while that holds it.
    std::string sum, stepReady;
    if (codegen.wholeStepLoops.count(loop) != 0) {
        sum = format("loopStepWhole%d", loop);
        stepReady = format("loopStepIsWhole%d && ", loop);
    } else {
        typedEvaluation(step, &sum);  // a literal: nothing to test
    }
    std::string temporary = takeTemporary();
    codegen.typedTemporariesInLine = 0;
    std::string condition = format("%sREXXC_TYPED_READY(%s, %s, %s) && REXXC_FitsWhole(%s = %s + %s)", stepReady.c_str(),
                                   name.c_str(), shadow(name).c_str(), state(name).c_str(), temporary.c_str(),
                                   shadow(name).c_str(), sum.c_str());
    std::string typed = format("%s = %s, %s = 1;", shadow(name).c_str(), temporary.c_str(), state(name).c_str());
    emitTypedOrGeneral(condition, typed, [&] {
        emitLine(general);
        emitStmt("%s = 0;", state(name).c_str());
    });
}

namespace {

// A write-back of every shadow the segment uses, written while the segment's body is held: the
// body is complete only where the segment ends, so a mark line stands for the write-back until
// then. The mark's second character tells whether it releases the shadows, its third whether it
// follows a label (which must then label a statement even if no shadow is written back).
constexpr char WRITE_BACK_MARK = '\x02';  // RESULT_SLOT is \x01, COMPOUND_READ \x03

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The typed variables whose state the text names, in the order of codegen.typedVariables: one
// pass over the text, looking each C name that ends in _s up among the states.
std::vector<std::string> typedNamesIn(const std::string *body) {
    if (codegen.typedStates.size() != codegen.typedVariables.size()) {
        codegen.typedStates.clear();
        codegen.typedNames.clear();
        for (const std::string &variable : codegen.typedVariables) {
            codegen.typedStates.emplace(state(mangle(variable.c_str())), codegen.typedNames.size());
            codegen.typedNames.push_back(mangle(variable.c_str()));
        }
    }
    std::vector<std::string> names;
    if (body == nullptr) {
        for (const std::string &variable : codegen.typedVariables) names.push_back(mangle(variable.c_str()));
        return names;
    }
    std::vector<size_t> found;
    const std::string &text = *body;
    for (size_t at = 0; at < text.size();) {
        if (!isNameCharacter(text[at])) {
            ++at;
            continue;
        }
        size_t start = at;
        while (at < text.size() && isNameCharacter(text[at])) ++at;
        if (at - start < 3 || text[at - 2] != '_' || text[at - 1] != 's') continue;
        auto known = codegen.typedStates.find(text.substr(start, at - start));
        if (known != codegen.typedStates.end()) found.push_back(known->second);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (size_t order : found) names.push_back(codegen.typedNames[order]);
    return names;
}

std::string writeBackLine(const std::string &name, bool release) {
    return format("if (%s) REXXC_WriteShadow(&%s, %s, %s)%s;", state(name).c_str(), name.c_str(), shadow(name).c_str(),
                  state(name).c_str(), release ? format(", %s = 0", state(name).c_str()).c_str() : "");
}

void writeBack(const std::vector<std::string> &names, bool release) {
    for (const std::string &name : names) emitStmt("%s", writeBackLine(name, release).c_str());
}

}  // namespace

void emitTypedWriteBack(bool release) {
    if (codegen.typedVariables.empty() || codegen.dryRun) return;
    if (!codegen.holdingLines) {
        writeBack(typedNamesIn(nullptr), release);
        return;
    }
    std::string mark{WRITE_BACK_MARK, release ? 'R' : 'K', codegen.afterLabel ? 'L' : '-'};
    codegen.afterLabel = false;
    emitStmt("%s", mark.c_str());
}

void emitTypedRelease(const std::set<std::string> &names) {
    if (codegen.dryRun) return;
    for (const std::string &variable : codegen.typedVariables)
        if (names.count(variable) != 0) emitStmt("%s", writeBackLine(mangle(variable.c_str()), true).c_str());
}

void resolveTypedWriteBacks(std::string &body) {
    if (body.find(WRITE_BACK_MARK) == std::string::npos) return;
    std::vector<std::string> names = typedNamesIn(&body);
    std::string resolved;
    resolved.reserve(body.size());
    size_t line = 0;
    while (line < body.size()) {
        size_t end = body.find('\n', line);
        end = end == std::string::npos ? body.size() : end + 1;
        size_t indent = body.find_first_not_of(' ', line);
        if (indent < end && body[indent] == WRITE_BACK_MARK && indent + 3 < end) {
            std::string margin = body.substr(line, indent - line);
            bool release = body[indent + 1] == 'R';
            for (const std::string &name : names) resolved += margin + writeBackLine(name, release) + "\n";
            if (names.empty() && body[indent + 2] == 'L') resolved += margin + ";\n";
        } else {
            resolved.append(body, line, end - line);
        }
        line = end;
    }
    body.swap(resolved);
}

void emitTypedWriteBackIn(const std::string &body) { writeBack(typedNamesIn(&body), false); }

void emitTypedDeclarations(const std::string &body) {
    for (const std::string &name : typedNamesIn(&body)) {
        emitStmt("long long %s = 0;", shadow(name).c_str());
        emitStmt("int %s = 0;", state(name).c_str());
    }
    for (int n = 0; n < codegen.maxTypedTemporaries; ++n) emitStmt("long long typed%d = 0;", n);
    for (int n : codegen.wholeLimitLoops) {
        emitStmt("int loopWhole%d = 0;", n);
        emitStmt("long long loopLimitWhole%d = 0;", n);
    }
    for (int n : codegen.wholeStepLoops) {
        emitStmt("int loopStepIsWhole%d = 0;", n);
        emitStmt("long long loopStepWhole%d = 0;", n);
    }
}
