// Differential test of the optimising passes: random valid REXX programs must print the same
// with and without -o.
//
//   random_programs --print SEED
//       prints the program of that seed
//   random_programs QUILLFEN WORK FIRST_SEED LAST_SEED --cc COMPILER [--include DIR]...
//                   [--runtime LIBRARY] [--cflag FLAG]...
//       compiles every program of the seeds FIRST_SEED to LAST_SEED with and without -o, builds
//       both against the runtime, runs them and fails when what they print differs
//
// The programs hold loops of every form, IF, SELECT, routines with and without PROCEDURE called
// from loops, conditions and expressions, stems and PARSE, and SIGNAL out of any of them. Every
// program ends: loops are bounded by counters that only their own loop changes, routines call
// only routines written after them, and SIGNAL jumps forward to a label of its own routine, or
// back to one that a counter of its own bounds. Numbers stay small (no value grows by more than a constant per statement run), so
// that no result leaves the range of whole numbers. Every symbol, keywords among them, is spelled
// in a case drawn from the seed: lower, upper, capitalised or mixed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/random.h"
#include "tests/support/spelling.h"

namespace fs = std::filesystem;

namespace {

// ---- What the generator may write ----

// The operators the generated expressions use. Numbers are combined only with small literals, so
// no value grows by more than a constant per statement run; extend the lists as the code
// generator learns more operators.
const std::vector<std::string> comparisonOperators = {"=", "\\=", "<>", ">", "<", ">=", "<="};
const std::vector<std::string> strictComparisonOperators = {"==", "\\==", ">>", "<<", ">>=", "<<="};
const std::vector<std::string> numericOperators = {"+", "-"};
const std::vector<std::string> logicalOperators = {"&&", "&", "|"};

// Constructs that may be generated; a construct the compiler does not yet handle stays off.
struct Constructs {
    bool multiplication = true;       // X * 0 and X * 1, literal * literal
    bool strictComparisons = true;    // ==, >> and the other strict comparisons
    bool barePositionAfterLiteral = true;   // a position directly after a literal pattern
    bool controlWithoutLimit = true;   // DO i = 1 WHILE c: a control variable without TO or FOR
    bool placeholderAfterCompound = true;   // PARSE ... WITH Q.1 .
    bool priorities = true;            // a & b = c | d, 2 ** 2, terms side by side in parentheses
    bool literalForms = true;          // 1e1, 'it''s', '61 62'x, abuttal
};
const Constructs constructs;
// Compound statements nest no deeper than this (the parser's stack is small).
constexpr int maximumNesting = 4;

struct Routine {
    std::string name;
    bool procedure;
};

// Where statements are generated: the variables that hold numbers there, the routines that may
// be called, and the names of the loop counters.
struct Scope {
    std::string prefix;        // loop counters of this scope: PREFIX1, PREFIX2, ...
    size_t firstCallable;      // routines from this one on may be called
    bool inRoutine;
    int loopDepth = 0;
    std::vector<std::string> counters;  // counters of the enclosing loops, readable
    std::vector<std::string> pendingLabels;  // labels that a SIGNAL names and that follow it
    int labels = 0;                          // labels named so far: PREFIXL1, PREFIXL2, ...
};

class ProgramWriter {
public:
    explicit ProgramWriter(uint64_t seed) : random(seed) {}
    std::string program();

private:
    Random random;
    std::vector<Routine> routines;
    std::string text;
    int indent = 0;
    int budget = 0;  // statements still to write in the current routine or main program
    int nesting = 0; // compound statements around the one being written

    const std::vector<std::string> numbers{"A", "B", "C", "D"};
    const std::vector<std::string> texts{"T", "U", "V"};

    // One routine's result per line at most beside other values: the plain build does not
    // always call two routines of one expression in the order REXX does.
    bool lineCalls = false;

    void line(const std::string &s) {
        text += std::string(static_cast<size_t>(indent) * 2, ' ') + s + "\n";
        lineCalls = false;
    }
    std::string literal(int below) { return std::to_string(random.below(below)); }
    // An expression that stands as one operand wherever it is put.
    static std::string group(const std::string &e) { return e.find(' ') == std::string::npos ? e : "(" + e + ")"; }
    std::string textLiteral();

    std::string numberLeaf(Scope &scope);
    std::string numberExpression(Scope &scope, int depth);
    std::string textExpression(Scope &scope, int depth);
    std::string condition(Scope &scope, int depth);
    std::string headCondition(Scope &scope, int depth);
    std::string tail(Scope &scope);
    std::string call(Scope &scope, size_t routine, bool asFunction);
    std::string product(Scope &scope);
    bool mayCall(const Scope &scope) const { return scope.firstCallable < routines.size(); }
    size_t callable(Scope &scope) {
        return scope.firstCallable + static_cast<size_t>(random.below(static_cast<int>(routines.size() - scope.firstCallable)));
    }
    // A routine with PROCEDURE that may be called, or routines.size() when there is none.
    size_t callableProcedure(Scope &scope) {
        std::vector<size_t> procedures;
        for (size_t r = scope.firstCallable; r < routines.size(); ++r)
            if (routines[r].procedure) procedures.push_back(r);
        return procedures.empty() ? routines.size() : random.pick(procedures);
    }

    void statements(Scope &scope, int count);
    void placeLabels(Scope &scope, bool all);
    void signalStatement(Scope &scope);
    void signalledLoop(Scope &scope);
    void statement(Scope &scope);
    void simpleStatement(Scope &scope);
    void block(Scope &scope, const std::string &head, const std::string &end);
    void ifStatement(Scope &scope);
    void selectStatement(Scope &scope);
    void loop(Scope &scope);
    void parseStatement(Scope &scope);
    void routine(size_t index);
};

std::string ProgramWriter::textLiteral() {
    static const std::vector<std::string> words{"ab", "cd", "x", "yz", "12", "7", "a b", "p q r", "", "3 4"};
    static const std::vector<std::string> written{"'it''s'", "\"a\"\"b\"", "'61 62'x", "'0011 0111'b", "'3'"};
    if (constructs.literalForms && random.chance(10)) return random.pick(written);
    return "'" + random.pick(words) + "'";
}

std::string ProgramWriter::tail(Scope &scope) {
    if (!scope.counters.empty() && random.chance(40)) return random.pick(scope.counters);
    if (random.chance(30)) return random.pick(numbers);
    return literal(4);
}

std::string ProgramWriter::numberLeaf(Scope &scope) {
    int kind = random.below(10);
    if (kind < 3 && constructs.literalForms && random.chance(10)) return random.pick(std::vector<std::string>{"1e1", "2E0", "30e-1", "0.5e1"});
    if (kind < 3) return literal(10);
    if (kind < 7) return random.pick(numbers);
    if (kind < 8 && !scope.counters.empty()) return random.pick(scope.counters);
    if (kind < 9) return "S." + tail(scope);
    // A routine without PROCEDURE may change the variables read beside it; its result is
    // only ever a whole value (sharedCall), because the plain build reads those variables
    // after the call wherever they stand.
    if (size_t r = callableProcedure(scope); r < routines.size() && !lineCalls) {
        lineCalls = true;
        return call(scope, r, true);
    }
    return literal(10);
}

// A value plus or minus small literals, a condition's 0 or 1, or a routine's result: a value
// never grows by more than a constant per statement run, and is never negative.
std::string ProgramWriter::numberExpression(Scope &scope, int depth) {
    if (depth <= 0 || random.chance(30)) return numberLeaf(scope);
    std::string inner = numberExpression(scope, depth - 1);
    switch (random.below(6)) {
        case 0: return literal(10) + " + " + inner;
        case 1: {
            // The literal subtracted is never larger than the one added: values stay whole and
            // not negative, which every reading of a number accepts.
            int added = random.below(10);
            std::string op = random.pick(numericOperators);
            return std::to_string(added) + " + " + inner + " " + op + " " +
                   std::to_string(op == "-" ? random.below(added + 1) : random.below(10));
        }
        case 2:
            if (constructs.multiplication) return "(" + inner + ") * " + literal(2);
            return inner;
        case 3: return "(" + condition(scope, depth - 1) + ") + " + inner;
        case 4:
            if (constructs.priorities && random.chance(30)) return literal(3) + " ** " + literal(3) + " + " + inner;
            if (constructs.multiplication) return literal(4) + " * " + literal(4) + " + " + inner;
            return inner;
        default: return "(" + inner + ")";
    }
}

// Texts join literals, numbers and at most one text variable, so none doubles in length: with
// ||, by abuttal, or side by side (joined by a blank) in parentheses.
std::string ProgramWriter::textExpression(Scope &scope, int depth) {
    int kind = random.below(8);
    if (depth <= 0 || kind < 2) return random.chance(50) ? textLiteral() : random.pick(texts);
    if (kind < 4) return group(numberExpression(scope, depth - 1));
    if (kind < 5) return "Q." + tail(scope);
    std::string left = random.chance(50) ? random.pick(texts) : textLiteral();
    std::string right = random.chance(50) ? textLiteral() : group(numberExpression(scope, depth - 1));
    if (random.chance(50)) std::swap(left, right);
    if (!constructs.priorities || random.chance(50)) return left + " || " + right;
    // A name abutting a name would be one name, and a string abutting an X or B a hexadecimal
    // or binary string: such pairs get a blank.
    bool abut = (left.back() == '\'' || left.back() == ')') || (right[0] == '\'' || right[0] == '(');
    if (random.chance(50) && abut) return "(" + left + ")" + right;
    return "(" + left + " " + right + ")";
}

std::string ProgramWriter::condition(Scope &scope, int depth) {
    // Comparisons bind tighter than & | &&: the parentheses may be left out.
    if (depth > 0 && constructs.priorities && random.chance(10))
        return condition(scope, 0) + " " + random.pick(logicalOperators) + " " + condition(scope, 0);
    if (depth > 0 && random.chance(15))
        return "(" + condition(scope, 0) + ") " + random.pick(logicalOperators) + " (" + condition(scope, 0) + ")";
    std::string left = random.chance(75) ? numberExpression(scope, depth) : group(textExpression(scope, depth));
    std::string right = random.chance(75) ? literal(10) : numberLeaf(scope);
    bool strict = constructs.strictComparisons && random.chance(30);
    return left + " " + random.pick(strict ? strictComparisonOperators : comparisonOperators) + " " + right;
}

// The condition of an IF, WHEN, WHILE or UNTIL: sometimes the result of any routine, compared
// with a literal, so that nothing else in the condition is read beside the call.
std::string ProgramWriter::headCondition(Scope &scope, int depth) {
    if (mayCall(scope) && random.chance(10)) {
        lineCalls = true;
        return call(scope, callable(scope), true) + " " + random.pick(comparisonOperators) + " " + literal(10);
    }
    return condition(scope, depth);
}

std::string ProgramWriter::call(Scope &scope, size_t routine, bool asFunction) {
    std::string argument = numberExpression(scope, 1);
    if (asFunction) return routines[routine].name + "(" + argument + ")";
    return "call " + routines[routine].name + " " + argument;
}

// A product of three factors, most of them variables, said and never stored (so values still grow
// by a constant): each product is rounded to the precision before the next factor, also when -o
// knows every factor.
std::string ProgramWriter::product(Scope &scope) {
    const std::vector<std::string> decimals = {"1.005", "282165.7", "106812192", "0.3"};
    std::string text;
    for (int factor = 0; factor < 3; ++factor) {
        if (factor > 0) text += " * ";
        text += random.chance(25) ? random.pick(decimals) : numberLeaf(scope);
    }
    return text;
}

void ProgramWriter::statements(Scope &scope, int count) {
    for (int i = 0; i < count; ++i) {
        // Labels stand between the statements of a routine or of the main program.
        if (nesting == 0) placeLabels(scope, false);
        statement(scope);
    }
}

// Writes one label a SIGNAL written before names, or all of them, each before the next statement.
void ProgramWriter::placeLabels(Scope &scope, bool all) {
    while (!scope.pendingLabels.empty() && (all || random.chance(30))) {
        size_t which = static_cast<size_t>(random.below(static_cast<int>(scope.pendingLabels.size())));
        text += scope.pendingLabels[which] + ":" + (random.chance(50) ? "\n" : " ");
        scope.pendingLabels.erase(scope.pendingLabels.begin() + static_cast<long>(which));
        if (!all) return;
    }
}

// SIGNAL to a label of the routine that follows, by name or by VALUE: it leaves every loop and
// SELECT it is in.
void ProgramWriter::signalStatement(Scope &scope) {
    std::string label;
    if (!scope.pendingLabels.empty() && random.chance(50)) {
        label = random.pick(scope.pendingLabels);
    } else {
        label = scope.prefix + "L" + std::to_string(++scope.labels);
        scope.pendingLabels.push_back(label);
    }
    if (random.chance(25)) line("signal value '" + label.substr(0, label.size() - 1) + "' || " + label.substr(label.size() - 1));
    else line("signal " + label);
}

// A stretch of statements that a SIGNAL at its end runs again while its own counter is small.
void ProgramWriter::signalledLoop(Scope &scope) {
    std::string counter = scope.prefix + "G", label = scope.prefix + "BACK";
    line(counter + " = 0");
    text += label + ": " + counter + " = " + counter + " + 1\n";
    statements(scope, 2 + random.below(4));
    line("if " + counter + " < " + std::to_string(1 + random.below(3)) + " then signal " + label);
}

void ProgramWriter::simpleStatement(Scope &scope) {
    if (random.chance(5)) {
        signalStatement(scope);
        return;
    }
    int kind = random.below(13);
    if (kind < 4) line(random.pick(numbers) + " = " + numberExpression(scope, 2));
    else if (kind < 5) line(random.pick(texts) + " = " + textExpression(scope, 2) +
                            (random.chance(30) ? " " + textExpression(scope, 1) : ""));
    else if (kind < 6) line("S." + tail(scope) + " = " + numberExpression(scope, 2));
    else if (kind < 7) line("Q." + tail(scope) + " = " + textExpression(scope, 1));
    else if (kind < 9) line("say " + group(textExpression(scope, 2)) + " " + group(numberExpression(scope, 1)));
    else if (kind < 10 && mayCall(scope)) line(call(scope, callable(scope), false));
    else if (kind < 11 && mayCall(scope)) line(random.pick(numbers) + " = " + call(scope, callable(scope), true));
    else if (kind < 11) line("say " + random.pick(numbers) + " " + random.pick(texts));
    else if (kind < 12) parseStatement(scope);
    else line("say " + product(scope));
}

void ProgramWriter::statement(Scope &scope) {
    --budget;
    if (budget <= 0 || nesting >= maximumNesting || random.chance(55)) {
        simpleStatement(scope);
        return;
    }
    // A constant set before a compound statement and read after it: propagation must see
    // every path through the statement that may change it.
    std::string probe = random.chance(50) ? random.pick(numbers) : "";
    if (!probe.empty()) line(probe + " = " + literal(10));
    ++nesting;
    switch (random.below(3)) {
        case 0: ifStatement(scope); break;
        case 1: selectStatement(scope); break;
        default:
            if (scope.loopDepth < 2) loop(scope);
            else ifStatement(scope);
            break;
    }
    --nesting;
    if (!probe.empty()) line("say '" + probe + "' " + probe);
}

// A DO group under a head line, with one to three statements.
void ProgramWriter::block(Scope &scope, const std::string &head, const std::string &end) {
    line(head);
    ++indent;
    statements(scope, 1 + random.below(3));
    --indent;
    line(end);
}

void ProgramWriter::ifStatement(Scope &scope) {
    std::string head = "if " + headCondition(scope, 2) + " then";
    bool hasElse = random.chance(50);
    if (random.chance(40)) {
        line(head);
        ++indent;
        simpleStatement(scope);
        --indent;
    } else {
        block(scope, head + " do", "end");
    }
    if (!hasElse) return;
    if (random.chance(50)) {
        line("else");
        ++indent;
        simpleStatement(scope);
        --indent;
    } else {
        block(scope, "else do", "end");
    }
}

// Every SELECT has an OTHERWISE, so that one branch always runs.
void ProgramWriter::selectStatement(Scope &scope) {
    line("select");
    ++indent;
    int whens = 1 + random.below(3);
    for (int i = 0; i < whens; ++i) {
        std::string head = "when " + headCondition(scope, 1) + " then";
        if (random.chance(50)) {
            line(head);
            ++indent;
            simpleStatement(scope);
            --indent;
            text.insert(text.size() - 1, ";");  // a WHEN's statement ends with one clause end more
        } else {
            block(scope, head + " do", "end;");
        }
    }
    line("otherwise");
    ++indent;
    if (random.chance(20)) line("nop");
    else statements(scope, 1 + random.below(2));
    --indent;
    --indent;
    line("end");
}

void ProgramWriter::loop(Scope &scope) {
    std::string counter = scope.prefix + std::to_string(scope.loopDepth + 1);
    std::string head;
    bool counted = false;     // the body raises the counter itself
    bool hasCounter = true;   // the loop sets the counter, so its body may read it
    bool emptyBody = false;   // END follows the head: only the UNTIL test and the step run
    switch (random.below(8)) {
        case 0:
            head = "do " + literal(4);
            hasCounter = false;
            break;
        case 1: {
            std::string from = random.chance(50) ? literal(4) : random.pick(numbers);
            head = "do " + counter + " = " + from + " to " + from + " + " + literal(3);
            if (random.chance(30)) head += " by " + std::to_string(1 + random.below(2));
            if (random.chance(30)) head += " for " + literal(4);
            break;
        }
        case 2: head = "do " + counter + " = " + literal(3) + " for " + literal(4); break;
        case 3:
            line(counter + " = 0");
            head = "do while " + counter + " < " + literal(4);
            counted = true;
            break;
        case 4:
            line(counter + " = 0");
            head = "do until " + counter + " >= " + std::to_string(1 + random.below(3));
            counted = true;
            break;
        case 6: {
            std::string from = random.chance(50) ? literal(4) : random.pick(numbers);
            head = "do " + counter + " = " + from + " until " + counter + " > " + from + " + " + literal(4);
            emptyBody = true;
            break;
        }
        case 7:
            // The control variable's old value gives the limit: TO is evaluated before the
            // variable takes its start value.
            line(counter + " = " + literal(4));
            head = "do " + counter + " = 1 to " + counter + " + " + literal(3);
            break;
        default:
            if (constructs.controlWithoutLimit && random.chance(30)) {
                head = "do " + counter + " = 1 while " + counter + " < " + std::to_string(1 + random.below(3));
            } else if (random.chance(50)) {
                head = "do " + literal(4) + " while " + headCondition(scope, 1);
                hasCounter = false;
            } else {
                head = "do " + counter + " = 1 to " + literal(4) + " until " + headCondition(scope, 1);
            }
            break;
    }
    line(head);
    if (emptyBody) {
        line("end");
        if (hasCounter && random.chance(70)) line("say '" + counter + "' " + counter);
        return;
    }
    ++indent;
    ++scope.loopDepth;
    if (hasCounter) scope.counters.push_back(counter);
    if (counted) line(counter + " = " + counter + " + 1");
    statements(scope, 1 + random.below(3));
    if (hasCounter) scope.counters.pop_back();
    --scope.loopDepth;
    --indent;
    line("end");
}

void ProgramWriter::parseStatement(Scope &scope) {
    std::string source;
    switch (random.below(3)) {
        case 0: source = "value " + textExpression(scope, 1) + " with"; break;
        case 1: source = "var " + random.pick(texts); break;
        default: source = "value 'ab cd ef gh' with"; break;
    }
    std::string templateText;
    bool afterLiteral = false;
    bool afterCompound = false;  // a placeholder directly after a compound target
    int items = 1 + random.below(4);
    for (int i = 0; i < items; ++i) {
        int kind = random.below(10);
        std::string item;
        if (kind < 5) item = random.pick(texts);
        else if (kind < 6 && (!afterCompound || constructs.placeholderAfterCompound)) item = ".";
        else if (kind < 7) item = "Q." + tail(scope);
        else if (kind < 8) item = "'" + std::string(random.chance(50) ? " " : "c") + "'";
        else if (!afterLiteral || constructs.barePositionAfterLiteral)
            item = random.chance(50) ? std::to_string(1 + random.below(5)) : "+" + std::to_string(random.below(3));
        else
            item = random.pick(texts);
        afterLiteral = item[0] == '\'';
        afterCompound = item[0] == 'Q';
        templateText += " " + item;
    }
    line("parse " + source + templateText);
}

// A routine with PROCEDURE gives its own values to every variable first, so that the routines
// it calls without PROCEDURE find numbers there too.
void ProgramWriter::routine(size_t index) {
    const Routine &r = routines[index];
    Scope scope{r.name + "_", index + 1, true, 0, {}, {}, 0};
    indent = 1;
    if (r.procedure) {
        text += r.name + ": procedure\n";
        line("parse arg P");
    } else if (random.chance(50)) {
        // A label whose line assigns a caller's variable on one branch only: the variable keeps
        // its value along the other.
        text += r.name + ": if arg(1) == \"x\" then " + random.pick(numbers) + " = " + literal(10) + "\n";
        line("parse arg P");
    } else {
        text += r.name + ": parse arg P\n";
    }
    if (r.procedure) {
        // Every variable is given a value before it is read: the plain build keeps a
        // procedure's variables from one call to the next.
        line("S. = 0");
        line("Q. = 'q'");
        for (const std::string &v : numbers) line(v + " = P + " + literal(5));
        for (const std::string &v : texts) line(v + " = " + textLiteral());
    }
    if (random.chance(50)) line("if P > " + literal(10) + " then " + random.pick(numbers) + " = P + " + literal(5));
    budget = 4 + random.below(5);
    statements(scope, budget);
    placeLabels(scope, true);
    if (random.chance(30)) {
        // A loop that only its RETURN ends.
        std::string counter = scope.prefix + "F";
        line(counter + " = 0");
        line("do forever");
        ++indent;
        line(counter + " = " + counter + " + 1");
        scope.counters.push_back(counter);
        scope.loopDepth = 1;
        simpleStatement(scope);
        line("if " + counter + " > " + literal(3) + " then return " + numberExpression(scope, 1));
        --indent;
        line("end");
        // The labels that a SIGNAL in the loop names, and a RETURN after them.
        if (!scope.pendingLabels.empty()) {
            placeLabels(scope, true);
            line("return " + literal(10));
        }
    } else {
        line("return " + numberExpression(scope, 1));
    }
    indent = 0;
}

std::string ProgramWriter::program() {
    int count = random.below(5);
    for (int i = 0; i < count; ++i) {
        std::string name = "R";
        name += std::to_string(i);
        routines.push_back({name, random.chance(50)});
    }
    Scope main{"M", 0, false, 0, {}, {}, 0};
    line("S. = 0");
    line("Q. = 'q'");
    for (const std::string &v : numbers) line(v + " = " + literal(10));
    if (random.chance(50)) line(random.pick(texts) + " = " + textLiteral());
    budget = 12 + random.below(20);
    if (random.chance(30)) signalledLoop(main);
    statements(main, budget);
    placeLabels(main, true);
    line("say " + numbers[0] + " " + numbers[1] + " " + numbers[2] + " " + numbers[3] + " " + texts[0] + " " +
         texts[1] + " S.1 S.2 Q.1");
    line("exit");
    // Every other program is long enough to propagate every safe use in a pass instead of one.
    if (random.chance(50))
        for (int i = 0; i < 500; ++i) line("nop");
    for (size_t i = 0; i < routines.size(); ++i) routine(i);
    return text;
}

// The program of a seed, its symbols spelled in the cases the seed draws.
std::string programOf(uint64_t seed) { return recased(ProgramWriter(seed).program(), seed); }

// ---- Running them ----

struct Toolchain {
    std::string quillfen;
    std::vector<std::string> compilers;
    std::vector<std::string> includes;
    std::vector<std::string> libraries;
    std::vector<std::string> flags;
};

struct Outcome {
    std::string what;  // what printed or failed, for the report
    std::string out;
    int status = 0;
};

// Compiles, builds and runs one program; a compile failure is an outcome of its own.
Outcome runOne(const Toolchain &tools, const fs::path &directory, const std::string &source, bool optimise) {
    fs::create_directories(directory);
    writeFile(directory / "p.rex", source);
    ProcessOptions here;
    here.directory = directory;
    std::vector<std::string> compile{tools.quillfen};
    if (optimise) compile.push_back("-o");
    compile.push_back("p.rex");
    ProcessResult compiled = runProcess(compile, here);
    if (compiled.status != 0) return {"quillfen failed:\n" + compiled.out + compiled.err, "", compiled.status};
    std::vector<std::string> build{tools.compilers.front(), "-w", "-O0", "-o", (directory / "p").string(),
                                   (directory / "p.c").string()};
    for (const std::string &include : tools.includes) build.push_back("-I" + include);
    for (const std::string &flag : tools.flags) build.push_back(flag);
    for (const std::string &library : tools.libraries) build.push_back(library);
    build.push_back("-lgmp");
    build.push_back("-lm");
    ProcessResult built = runProcess(build, here);
    if (built.status != 0) return {"the C compiler failed:\n" + built.err, "", -1};
    ProcessOptions run = here;
    run.timeoutSeconds = 10;
    ProcessResult ran = runProcess({(directory / "p").string()}, run);
    return {"ran", ran.out, ran.status};
}

int runSeeds(const Toolchain &tools, const fs::path &work, uint64_t first, uint64_t last) {
    int failures = 0;
    for (uint64_t seed = first; seed <= last; ++seed) {
        std::string source = programOf(seed);
        fs::path directory = work / ("seed" + std::to_string(seed));
        Outcome plain = runOne(tools, directory / "plain", source, false);
        Outcome optimised = runOne(tools, directory / "optimised", source, true);
        bool same = plain.what == "ran" && optimised.what == "ran" && plain.out == optimised.out &&
                    plain.status == optimised.status && plain.status == 0;
        if (same) {
            fs::remove_all(directory);
            continue;
        }
        ++failures;
        std::cerr << "seed " << seed << ": the program prints differently with -o\n---- program ----\n"
                  << source << "---- without -o (" << plain.what << ", status " << plain.status << ") ----\n"
                  << plain.out << "---- with -o (" << optimised.what << ", status " << optimised.status
                  << ") ----\n"
                  << optimised.out << "---- end ----\n";
    }
    return failures;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--print") {
        std::cout << programOf(std::stoull(args[1]));
        return 0;
    }
    if (args.size() < 4) {
        std::cerr << "usage: random_programs --print SEED\n"
                     "       random_programs QUILLFEN WORK FIRST_SEED LAST_SEED --cc CC [--include DIR]...\n"
                     "                       [--runtime LIBRARY] [--cflag FLAG]...\n";
        return 2;
    }
    Toolchain tools;
    tools.quillfen = fs::absolute(args[0]).string();
    fs::path work = fs::absolute(args[1]);
    uint64_t first = std::stoull(args[2]), last = std::stoull(args[3]);
    for (size_t i = 4; i + 1 < args.size(); i += 2) {
        if (args[i] == "--cc") tools.compilers.push_back(args[i + 1]);
        else if (args[i] == "--include") tools.includes.push_back(args[i + 1]);
        else if (args[i] == "--runtime") tools.libraries.push_back(args[i + 1]);
        else if (args[i] == "--cflag") tools.flags.push_back(args[i + 1]);
    }
    if (tools.compilers.empty()) {
        std::cerr << "random_programs: no C compiler given (--cc)\n";
        return 2;
    }
    int failures = runSeeds(tools, work, first, last);
    if (failures != 0) std::cerr << failures << " of " << (last - first + 1) << " programs print differently with -o\n";
    return failures == 0 ? 0 : 1;
}
