// Typed variables: finds the simple variables that only ever hold whole numbers.
#include "optimize/typed_variables.h"

#include <cctype>
#include <cstring>
#include <iterator>
#include <vector>

#include "frontend/tree_print.h"

namespace {

// Whole operands give a whole result under each of these. DIV and MULTMULT stay out because they
// can leave the whole numbers: 1 / 2 is 0.5, and so is 2 ** -1.
bool isTypedOperator(int op) { return op == PLUS || op == MINUS || op == MULT || op == DIVINT || op == DIVREM; }

// Variables the runtime sets or reads on its own.
bool isSpecialVariable(const char *name) {
    return std::strcmp(name, "RC") == 0 || std::strcmp(name, "RESULT") == 0 || std::strcmp(name, "SIGL") == 0;
}

// The assignment the program scan puts in front of the program: the variable's own name as text.
bool isNameAssignment(const nnode *assign) {
    // Without this exemption the name text would count as an assignment that is not a whole
    // number, and keepClosed would drop every variable that has one. An assignment with a nonzero
    // line is never exempt, even if it stores the same text.
    const nnode *value = assign->right.np;
    if (assign->line != 0 || value->op != STRING) return false;
    const char *text = value->left.string, *name = assign->left.np->left.variable;
    // Only the text is upper-cased, so the name must be in upper case already. Both must end
    // together: "count" matches COUNT, while "coun" stops with T left over and fails.
    for (; *text != '\0' && std::toupper(static_cast<unsigned char>(*text)) == *name; ++text, ++name) {}
    return *text == '\0' && *name == '\0';
}

// What one walk over the program finds.
struct Survey {
    bool hasNumeric = false;
    bool exposesByName = false;
    std::vector<std::pair<std::string, const nnode *>> assignments;  // variable, value
    std::set<std::string> controlVariables;
    std::set<std::string> parsed;  // set by a PARSE template (ARG and PULL among them)
    std::set<std::string> excluded;
};

void surveyNode(const nnode *node, Survey &survey) {
    switch (node->op) {
        // A trapped condition leaves a segment anywhere, past the shadows' write-backs.
        case NUMERIC: case ON: case OFF: survey.hasNumeric = true; break;
        case EXPOSE: survey.exposesByName = true; break;
        case ASSIGN:
            if (node->left.np->op == SIMPLE && !isNameAssignment(node))
                survey.assignments.emplace_back(node->left.np->left.variable, node->right.np);
            break;
        case BY: {
            if (node->left.np == nullptr || node->left.np->op != SIMPLE) break;
            const char *variable = node->left.np->left.variable;
            survey.controlVariables.insert(variable);
            // Any other step is added to the variable as an assignment of it would be: the variable
            // stays whole while the step is typed arithmetic of whole literals and typed variables.
            const nnode *step = node->right.np;
            bool wholeStep = isWholeLiteral(step, nullptr) || (step->op == NEG && isWholeLiteral(step->left.np, nullptr));
            if (!wholeStep) survey.assignments.emplace_back(variable, step);
            break;
        }
        // A template sets its variables by their records, after the line has written every shadow
        // back and released it: the variables it sets hold whatever text they were given, and
        // their shadows take the numbers of those that are plain whole numbers when read.
        case PARSE: collectSimpleNames(node->third.np, survey.parsed); break;
        // Exposed and dropped names are read and set by name; tails of several parts are read
        // through the compound's array of records.
        case PROCEDURE: collectSimpleNames(node->left.np, survey.excluded); break;
        case DROP: collectSimpleNames(node->left.np, survey.excluded); break;
        case CLIST: collectSimpleNames(node, survey.excluded); break;
        default: break;
    }
}

Survey surveyProgram(const nnode *program) {
    Survey survey;
    std::vector<const nnode *> pending{program};
    while (!pending.empty()) {
        const nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        surveyNode(node, survey);
        for (int slot = 0; slot < childCount(node); ++slot) pending.push_back(child(node, slot));
    }
    return survey;
}

// Drops every candidate with an assignment that is not typed arithmetic of the candidates left,
// until none is dropped.
void keepClosed(std::set<std::string> &candidates, const Survey &survey) {
    // Starting from all candidates lets i = i + 1 justify itself. Dropping one variable can
    // invalidate others: with a = b, b = c, c = 'x' surveyed in that order, the rounds drop c,
    // then b, then a, and a fourth finds nothing and ends the loop.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const auto &[variable, value] : survey.assignments) {
            if (candidates.count(variable) != 0 && !isTypedArithmetic(value, candidates)) {
                candidates.erase(variable);
                dropped = true;
            }
        }
    }
}

// The simple variables that typed arithmetic reads as numbers: not the argument of a length,
// which is read as text.
void collectOperandNames(const nnode *root, std::set<std::string> &names) {
    std::vector<const nnode *> pending{root};
    while (!pending.empty()) {
        const nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr || isTypedLength(node)) continue;
        if (node->op == SIMPLE) names.insert(node->left.variable);
        for (int slot = 0; slot < childCount(node); ++slot) pending.push_back(child(node, slot));
    }
}

// The candidates worth a C integer: control variables and variables computed by arithmetic, and
// then every candidate that the assignments of those read.
std::set<std::string> selectUseful(const std::set<std::string> &candidates, const Survey &survey) {
    std::set<std::string> selected;
    for (const std::string &variable : survey.controlVariables)
        if (candidates.count(variable) != 0) selected.insert(variable);
    for (const auto &[variable, value] : survey.assignments)
        if (candidates.count(variable) != 0 && (isTypedOperator(value->op) || value->op == NEG)) selected.insert(variable);
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto &[variable, value] : survey.assignments) {
            if (selected.count(variable) == 0) continue;
            std::set<std::string> read;
            collectOperandNames(value, read);
            for (const std::string &name : read)
                if (candidates.count(name) != 0) grown |= selected.insert(name).second;
        }
    }
    return selected;
}

}  // namespace

void collectSimpleNames(const nnode *root, std::set<std::string> &names) {
    std::vector<const nnode *> pending{root};
    while (!pending.empty()) {
        const nnode *node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->op == SIMPLE) names.insert(node->left.variable);
        for (int slot = 0; slot < childCount(node); ++slot) pending.push_back(child(node, slot));
    }
}

bool isWholeLiteral(const nnode *node, long long *value) {
    if (node->op == INTEGER) {
        long long number = node->left.number;
        // Both bounds are exclusive: 999999999 passes and 1000000000 does not.
        if (number <= -WHOLE_LIMIT || number >= WHOLE_LIMIT) return false;
        if (value != nullptr) *value = number;
        return true;
    }
    if (node->op != STRING) return false;
    const char *text = node->left.string;
    bool negative = *text == '-';
    const char *digits = negative ? text + 1 : text;
    size_t length = std::strlen(digits);
    // "0" passes; "", "-", "-0" and "007" do not. The limit of nine digits keeps the value below
    // WHOLE_LIMIT and the sum below from overflowing.
    if (length == 0 || length > 9 || (digits[0] == '0' && (length > 1 || negative))) return false;
    long long number = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
        number = number * 10 + (digits[i] - '0');
    }
    if (value != nullptr) *value = negative ? -number : number;
    return true;
}

bool isTypedLength(const nnode *node) {
    // In a leaf this slot holds a number or a text instead of a node, so the pointer may be
    // followed only after the LENGTH test has passed.
    const nnode *argument = node->left.np;
    return node->op == LENGTH && (argument == nullptr || argument->op == SIMPLE || argument->op == STRING);
}

bool isTypedArithmetic(const nnode *node, const std::set<std::string> &typed) {
    // One unsuitable leaf or operator settles the answer. With i typed, i * 2 + LENGTH(s) passes
    // whatever s holds, while i / 2 fails because DIV reaches the literal test.
    std::vector<const nnode *> pending{node};
    while (!pending.empty()) {
        const nnode *next = pending.back();
        pending.pop_back();
        if (isTypedOperator(next->op)) {
            pending.push_back(next->left.np);
            pending.push_back(next->right.np);
        } else if (next->op == NEG) {
            pending.push_back(next->left.np);
        } else if (isTypedLength(next)) {
            // A length is a whole number whatever its argument holds.
        } else if (next->op == SIMPLE) {
            if (typed.count(next->left.variable) == 0) return false;
        } else if (!isWholeLiteral(next, nullptr)) {
            return false;
        }
    }
    return true;
}

std::set<std::string> FindTypedVariables(const nnode *program) {
    Survey survey = surveyProgram(program);
    // A routine that exposes the names a variable holds may share any variable by its record.
    if (survey.hasNumeric || survey.exposesByName) return {};
    std::set<std::string> candidates(survey.controlVariables.begin(), survey.controlVariables.end());
    candidates.insert(survey.parsed.begin(), survey.parsed.end());
    for (const auto &assignment : survey.assignments) candidates.insert(assignment.first);
    for (auto it = candidates.begin(); it != candidates.end();)
        it = survey.excluded.count(*it) != 0 || isSpecialVariable(it->c_str()) ? candidates.erase(it) : std::next(it);
    keepClosed(candidates, survey);
    return selectUseful(candidates, survey);
}
