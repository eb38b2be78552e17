// Own variables of PROCEDURE routines (see own_variables.h): the clauses of the main statement
// list split at its labels into stretches, the calls and runs-on between the stretches, and the
// names each routine's stretch may keep to itself.
#include "optimize/own_variables.h"

#include <cctype>
#include <vector>

#include "frontend/tree_print.h"

namespace {

// The clauses from one label of the main statement list (or from the program's start) up to the
// next label.
struct Stretch {
    std::string label;         // the first label that begins it; empty for the program's start
    bool procedure = false;    // its first clause after its labels is PROCEDURE
    bool innerLabel = false;   // a label stands inside one of its clauses
    bool runsOn = true;        // its last clause is no RETURN or EXIT: it may run on into the next
    std::vector<nnode *> statements;
    std::vector<std::string> calls;  // the names it calls, upper case, quotes removed
};

// The name a call names, as the runtime's label table would hold it: a string without its
// quotes, in upper case (a name the program gives as a string is looked up in that table too).
std::string calledName(const nnode *name) {
    std::string text = name->left.string;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    for (char &c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isNamedCall(const nnode *name) {
    return name != nullptr && (name->op == STRING || name->op == SIMPLE || name->op == STEM);
}

// What may reach any routine's variables from elsewhere, or call a routine the text does not name.
bool reachesByName(nnode *program) {
    if (exposesByName(program)) return true;
    for (const nnode *node : allNodes(program)) {
        switch (node->op) {
            case SIGNAL:
            case ON:
            case OFF:
            case VAR: return true;
            case CALL:
            case FUNCTION: {
                if (!isNamedCall(node->left.np)) return true;
                std::string name = calledName(node->left.np);
                if (node->op == FUNCTION && (name == "VALUE" || name == "SYMBOL")) return true;
                break;
            }
            default: break;
        }
    }
    return false;
}

// The stretches of the main statement list, or none when a label is repeated (a call reaches
// only its first place, which the stretches would not tell).
std::vector<Stretch> stretchesOf(nnode *program) {
    std::vector<Stretch> stretches(1);
    std::set<std::string> labels;
    std::set<const nnode *> leading;  // the labels that begin stretches
    for (nnode *statement : mainStatements(program)) {
        const nnode *clause = statement;
        if (clause->op == LABEL) {
            stretches.emplace_back();
            stretches.back().label = clause->left.string;
            for (; clause != nullptr && clause->op == LABEL; clause = child(clause, 0)) {
                if (!labels.insert(clause->left.string).second) return {};
                leading.insert(clause);
            }
            stretches.back().procedure = clause != nullptr && clause->op == PROCEDURE;
        }
        Stretch &stretch = stretches.back();
        stretch.statements.push_back(statement);
        stretch.runsOn = clause == nullptr || (clause->op != RETURN && clause->op != EXIT);
    }
    for (Stretch &stretch : stretches)
        for (nnode *statement : stretch.statements)
            for (const nnode *node : allNodes(statement)) {
                if (node->op == LABEL && leading.count(node) == 0) {
                    if (!labels.insert(node->left.string).second) return {};
                    stretch.innerLabel = true;
                }
                if ((node->op == CALL || node->op == FUNCTION) && isNamedCall(node->left.np))
                    stretch.calls.push_back(calledName(node->left.np));
            }
    return stretches;
}

// For each stretch, the stretches it calls (by a label that begins or stands inside them) or runs
// on into.
std::vector<std::vector<size_t>> successorsOf(const std::vector<Stretch> &stretches, std::vector<bool> &callsOther) {
    std::map<std::string, size_t> stretchOf;
    for (size_t i = 0; i < stretches.size(); ++i)
        for (nnode *statement : stretches[i].statements)
            for (const nnode *node : allNodes(statement))
                if (node->op == LABEL) stretchOf.emplace(node->left.string, i);
    std::vector<std::vector<size_t>> successors(stretches.size());
    callsOther.assign(stretches.size(), false);
    for (size_t i = 0; i < stretches.size(); ++i) {
        for (const std::string &name : stretches[i].calls) {
            auto found = stretchOf.find(name);
            if (found == stretchOf.end()) continue;  // a built-in or external routine
            successors[i].push_back(found->second);
            const Stretch &called = stretches[found->second];
            // Anything but a PROCEDURE routine entered at its label shares the caller's variables.
            if (!called.procedure || called.label != name) callsOther[i] = true;
        }
        if (stretches[i].runsOn && i + 1 < stretches.size()) successors[i].push_back(i + 1);
    }
    return successors;
}

// Whether a chain of calls and runs-on leads from the stretch back to itself.
bool reentered(size_t start, const std::vector<std::vector<size_t>> &successors) {
    std::vector<bool> seen(successors.size(), false);
    std::vector<size_t> pending(successors[start].begin(), successors[start].end());
    while (!pending.empty()) {
        size_t next = pending.back();
        pending.pop_back();
        if (next == start) return true;
        if (seen[next]) continue;
        seen[next] = true;
        pending.insert(pending.end(), successors[next].begin(), successors[next].end());
    }
    return false;
}

// The names no routine may keep to itself: exposed anywhere, part of a compound's tail anywhere,
// or set by the runtime.
std::set<std::string> sharedNames(nnode *program, const std::set<std::string> &kept) {
    std::set<std::string> shared = kept;
    shared.insert({"RESULT", "RC", "SIGL"});
    for (nnode *node : allNodes(program)) {
        nnode *within = node->op == PROCEDURE ? node->left.np : node->op == COMPOUND ? node->right.np : nullptr;
        if (within == nullptr) continue;
        for (const nnode *name : allNodes(within))
            if (name->op == SIMPLE) shared.insert(name->left.variable);
    }
    return shared;
}

}  // namespace

std::map<std::string, std::set<std::string>> FindOwnVariables(nnode *program, const std::set<std::string> &kept) {
    std::map<std::string, std::set<std::string>> own;
    if (program == nullptr || reachesByName(program)) return own;
    std::vector<Stretch> stretches = stretchesOf(program);
    std::vector<bool> callsOther;
    std::vector<std::vector<size_t>> successors = successorsOf(stretches, callsOther);
    std::set<std::string> shared = sharedNames(program, kept);
    for (size_t i = 1; i < stretches.size(); ++i) {
        const Stretch &stretch = stretches[i];
        if (!stretch.procedure || stretch.innerLabel || stretch.runsOn || callsOther[i] || reentered(i, successors))
            continue;
        std::set<std::string> names;
        std::set<const nnode *> calledNames;  // a call's name is a SIMPLE leaf too, but no variable
        for (nnode *statement : stretch.statements)
            for (const nnode *node : allNodes(statement)) {
                if (node->op == CALL || node->op == FUNCTION) calledNames.insert(node->left.np);
                if (node->op == SIMPLE && calledNames.count(node) == 0 && shared.count(node->left.variable) == 0)
                    names.insert(node->left.variable);
            }
        if (!names.empty()) own.emplace(stretch.label, std::move(names));
    }
    return own;
}
