// PARSE template translation: each template list becomes a constant table of slots, written
// before the segment that uses it, and one call of REXXC_Parse splits the source text by it at
// run time. Every operand of a slot is a record, stem or tail array of the program, so the
// table needs nothing of the running program.
#include <algorithm>
#include <vector>

#include "codegen/codegen.h"
#include "optimize/typed_variables.h"

namespace {

// The kind names, by kind number.
const char *const parseArgTable[] = {"REXXC_PARSE_NULL",          "REXXC_PARSE_ASSIGN",
                                     "REXXC_PARSE_IGNORE",        "REXXC_PARSE_POSITION",
                                     "REXXC_PARSE_RELATIVE_PLUS", "REXXC_PARSE_RELATIVE_MINUS",
                                     "REXXC_PARSE_PATTERN"};

enum Kind { NULL_KIND = 0, ASSIGN_KIND = 1, IGNORE_KIND = 2, POSITION = 3, RELATIVE_PLUS = 4, RELATIVE_MINUS = 5, PATTERN_KIND = 6 };
enum Form { TEXT_FORM = 0, SIMPLE_FORM = 1, STEM_FORM = 2, COMPOUND_FORM = 3 };

// The PARSE statement being translated and the template list of it being written.
struct ParseInProgress {
    nnode *node = nullptr;
    bool hasCommas = false;
    int part = 0;  // number of commas passed
    // Of PARSE ARG, by list: the variable a list of one simple target sets, else null.
    std::vector<nnode *> argumentTargets;
};

bool isVariable(const nnode *node) { return node->op == SIMPLE || node->op == STEM || node->op == COMPOUND; }

void variableItem(int kind, nnode *variable) {
    if (variable->op == SIMPLE) {
        templateItem(kind, SIMPLE_FORM, variable->left.variable, 0);
    } else if (variable->op == STEM) {
        templateItem(kind, STEM_FORM, variable->left.variable, 0);
    } else {
        const char *stem = variable->left.np->left.variable;
        templateItem(kind, COMPOUND_FORM, stem, compoundNumber(variable->right.np, stem));
    }
}

void literalItem(int kind, nnode *literal) {
    std::string constant = format("constant%d", constantNumber(literal));
    templateItem(kind, TEXT_FORM, constant.c_str(), 0);
}

// Positions: a number (a STRING leaf when it does not fit 16 bits), or a variable holding one;
// anything else takes no slot.
void positionItem(int kind, nnode *operand) {
    if (operand->op == INTEGER || operand->op == STRING)
        literalItem(kind, operand);
    else if (isVariable(operand))
        variableItem(kind, operand);
}

// The text one template list parses: PARSE ARG reads all arguments joined by blanks when the
// template has no commas, else the list's own argument; any other source is read by the first
// list, and every list after a comma parses an empty text.
std::string parsedText(const ParseInProgress &parse) {
    nnode *source = parse.node->right.np;
    if (source->op == ARG)
        return parse.hasCommas ? format("REXXC_ArgText(args, %d)", parse.part + 1) : "REXXC_ArgLine(args)";
    if (parse.part > 0) return "\"\"";
    switch (source->op) {
        case STRING: return format("\"%s\"", cString(source->left.string).c_str());
        case PULL:
            ++codegen.kcounter;
            return "M(REXXC_Pull(exprBuf[k]))";
        case SOURCE: return "REXXC_SourceText()";
        default: return singleValue(source);
    }
}

// Whether the text parsed is a record's (PARSE VAR, PARSE VALUE of an expression, PARSE LINEIN):
// REXXC_ParseValue reads all its bytes.
bool parsesRecord(const ParseInProgress &parse) {
    int op = parse.node->right.np->op;
    return parse.part == 0 && op != ARG && op != STRING && op != PULL && op != SOURCE;
}

// The case flags of REXXC_Parse for the PARSE's UPPER, LOWER or CASELESS node: TRUE and FALSE
// for PARSE UPPER and a PARSE that keeps the case.
std::string caseMode(const nnode *words) {
    if (words == nullptr) return "FALSE";
    if (words->op == UPPER) return "TRUE";
    if (words->op == LOWER) return "REXXC_PARSE_LOWER";
    if (words->left.np == nullptr) return "REXXC_PARSE_CASELESS";
    return words->left.np->op == UPPER ? "REXXC_PARSE_UPPER | REXXC_PARSE_CASELESS" : "REXXC_PARSE_LOWER | REXXC_PARSE_CASELESS";
}

// The variable that the list being written sets by itself, or null.
nnode *argumentTarget(const ParseInProgress &parse) {
    size_t part = static_cast<size_t>(parse.part);
    return part < parse.argumentTargets.size() ? parse.argumentTargets[part] : nullptr;
}

// "static const RexxParseArgType NAME[] = {...};", a slot a line, into the segment's tables.
void writeTemplateTable(const std::string &name, const std::vector<std::string> &slots) {
    std::string head = format("static const RexxParseArgType %s[] = {", name.c_str());
    std::string column(head.size(), ' ');
    for (size_t i = 0; i < slots.size(); ++i) {
        codegen.templateTablesText += i == 0 ? head : column;
        codegen.templateTablesText += slots[i] + (i + 1 < slots.size() ? ",\n" : "};\n");
    }
}

// The end slot of the list written so far, its table and the call that parses its text. A list of PARSE
// ARG that is one variable takes the argument's value instead (REXXC_ParseArgument), with the
// number 0 for the line that a template without commas reads.
void finishTemplateList(const ParseInProgress &parse) {
    std::string mode = caseMode(parse.node->left.np);
    const char *upper = mode.c_str();
    if (nnode *target = argumentTarget(parse)) {
        emitLine(format("REXXC_ParseArgument(args, %d, %s, &%s);", parse.hasCommas ? parse.part + 1 : 0, upper,
                        mangle(target->left.variable).c_str()));
        codegen.templateSlots.clear();
        return;
    }
    templateItem(NULL_KIND, TEXT_FORM, nullptr, 0);
    std::string table = format("parseTemplate%d", codegen.templateTables);
    if (!codegen.dryRun) {
        ++codegen.templateTables;
        writeTemplateTable(table, codegen.templateSlots);
    }
    codegen.templateSlots.clear();
    emitLine(format("REXXC_Parse%s(%s, %s, %s);", parsesRecord(parse) ? "Value" : "", parsedText(parse).c_str(),
                    table.c_str(), upper));
    emitBookkeeping();
}

// The template is a TLIST chain that grows to the left; its COMMA items separate the lists.
bool hasCommas(const nnode *templates) {
    for (const nnode *item = templates; item != nullptr; item = item->op == TLIST ? item->left.np : nullptr) {
        const nnode *last = item->op == TLIST ? item->right.np : item;
        if (last != nullptr && last->op == COMMA) return true;
    }
    return false;
}

// The items of a template in order. The chain is as long as the template, so it is walked with
// a stack of its own: left part first, then right.
std::vector<nnode *> templateItems(nnode *templates) {
    std::vector<nnode *> items, pending{templates};
    while (!pending.empty()) {
        nnode *next = pending.back();
        pending.pop_back();
        if (next == nullptr) continue;
        if (next->op == TLIST) {
            pending.push_back(next->right.np);
            pending.push_back(next->left.np);
        } else {
            items.push_back(next);
        }
    }
    return items;
}

// For each list of a PARSE ARG template: its variable when the list is one simple target.
std::vector<nnode *> argumentTargets(nnode *templates) {
    std::vector<nnode *> targets;
    std::vector<nnode *> list;
    auto finishList = [&] {
        bool single = list.size() == 1 && list[0]->op == TARGET && list[0]->left.np->op == SIMPLE;
        targets.push_back(single ? list[0]->left.np : nullptr);
        list.clear();
    };
    for (nnode *item : templateItems(templates)) {
        if (item->op == COMMA) finishList();
        else list.push_back(item);
    }
    finishList();
    return targets;
}

ParseInProgress parseInProgress;

}  // namespace

void translateParse(nnode *node) {
    // The statement reads its source and patterns and sets its targets by their records: the
    // shadows of the variables it names go back to their records and are released before it, and
    // take the records' numbers again when next read.
    std::set<std::string> named;
    collectSimpleNames(node, named);
    emitTypedRelease(named);
    ParseInProgress outer = parseInProgress;
    parseInProgress = {node, hasCommas(node->third.np), 0, {}};
    if (node->right.np->op == ARG) parseInProgress.argumentTargets = argumentTargets(node->third.np);
    codegen.templateSlots.clear();
    xlate(node->third.np);
    finishTemplateList(parseInProgress);
    parseInProgress = outer;
}

void translateTemplateItem(nnode *node) {
    nnode *operand = node->left.np;
    switch (node->op) {
        case DOT:
        case IGNORE: templateItem(IGNORE_KIND, TEXT_FORM, nullptr, 0); break;
        case TARGET:
            if (isVariable(operand) && argumentTarget(parseInProgress) == nullptr) variableItem(ASSIGN_KIND, operand);
            break;
        case PATTERN:
            if (isVariable(operand))
                variableItem(PATTERN_KIND, operand);
            else
                literalItem(PATTERN_KIND, operand);
            break;
        case ABSOLUTE:
        case LITERAL: positionItem(POSITION, operand); break;
        case RELPOS: positionItem(RELATIVE_PLUS, operand); break;
        case RELNEG: positionItem(RELATIVE_MINUS, operand); break;
        case COMMA:
            finishTemplateList(parseInProgress);
            ++parseInProgress.part;
            break;
        default: break;
    }
}

void templateItem(int kind, int form, const char *operand, int compound) {
    const char *kindName = parseArgTable[kind];
    std::string slot;
    switch (form) {
        case TEXT_FORM:
            if (kind == NULL_KIND)
                slot = "PARSE_ITEM_END";
            else if (kind == IGNORE_KIND)
                slot = "PARSE_ITEM_IGNORE";
            else
                slot = format("PARSE_ITEM_LITERAL(%s, &%s)", kindName, operand);
            break;
        case SIMPLE_FORM: slot = format("PARSE_ITEM_SIMPLE(%s, %s)", kindName, mangle(operand).c_str()); break;
        case STEM_FORM: slot = format("PARSE_ITEM_STEM(%s, %s)", kindName, mangleStem(operand).c_str()); break;
        case COMPOUND_FORM:
            slot = format("PARSE_ITEM_COMPOUND(%s, %s, compound%d)", kindName, mangleStem(operand).c_str(), compound);
            break;
        default: return;
    }
    codegen.templateSlots.push_back(slot);
}
