// Differential test of REXX arithmetic: random expressions at random precisions must print what
// regina prints.
//
//   random_numbers --print SEED COUNT
//       prints the program of that seed
//   random_numbers QUILLFEN WORK SEED COUNT --cc COMPILER [--include DIR]... [--runtime LIBRARY]...
//                  [--cflag FLAG]...
//       writes one program of COUNT expressions, each at a precision of its own (1 to 60 digits, or
//       1000), compiles and runs it, runs it with regina, and fails on the first line that
//       differs; without regina it says so and exits with 77 (the suite counts the test skipped)
//
// The expressions use + - * / % // ** and the plain comparisons, and now and then FORMAT of one,
// under NUMERIC FORM and NUMERIC FUZZ now and then. Literals may have a few more significant digits than the precision (the
// operations cut or round them as the reference does); %, // and ** take literals only, chosen so
// that no operation fails: the integer quotient fits the precision, and a power's base is never 0
// to a negative power (the two implementations would otherwise differ only in how they word their
// errors). Long literals are strings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/random.h"

namespace fs = std::filesystem;

namespace {

class ExpressionWriter {
public:
    ExpressionWriter(Random &random, int digits) : random(random), digits(digits) {}

    // A literal of 1 to `most` significant digits, its point anywhere (or nowhere), sometimes an
    // exponent and a sign.
    std::string literal(int most, bool exponent = true) {
        int count = random.between(1, most);
        std::string text(1, static_cast<char>('1' + random.below(9)));
        for (int i = 1; i < count; ++i) text += static_cast<char>('0' + random.below(10));
        int point = random.between(0, count);
        if (point < count) text = (point == 0 ? "0" : text.substr(0, point)) + "." + text.substr(point);
        bool signed_ = random.chance(25);
        // Longer than the precision, a negative literal is a string with its sign: the reference's
        // prefix minus keeps such a number whole inside an expression, where ours rounds it.
        if (count > digits && signed_) return "'-" + text + "'";
        if (exponent && random.chance(20)) {
            // As a string, sign included: a prefix minus would make a whole number of the
            // precision's digits of it (-295.4e20 is -29540000000000000000000 at 23 digits),
            // whose zeros the reference does not count in a product.
            text += "e" + std::to_string(random.between(-20, 20));
            return "'" + (signed_ ? "-" + text : text) + "'";
        }
        return written(signed_ ? "-" + text : text);
    }

    // x % y or x // y: the integer parts differ in length by less than the precision, so the
    // integer quotient always fits it.
    std::string integerDivision() {
        int dividendWhole = random.between(1, digits), divisorWhole = random.between(1, dividendWhole);
        return "(" + plain(dividendWhole) + (random.chance(50) ? " % " : " // ") + plain(divisorWhole) + ")";
    }

    // A base to a power from -6 to 14: a literal without exponent of up to a few digits more than
    // the precision (which the power rounds on the way as the reference does), or now and then a
    // whole base of 2 to 12 (a literal is never 0). Its magnitude stays far below REXX's exponent
    // limit.
    std::string power() {
        std::string base = random.chance(30) ? std::to_string(random.between(2, 12)) : literal(longest(), false);
        int exponent = random.between(-6, 14);
        return "(" + base + " ** " + std::to_string(exponent) + ")";
    }

    // A product of two literals without exponents, each of up to a few digits more than the
    // precision, or of a literal and an expression. (The reference keeps the scale of a result the
    // program holds as a text of the precision's digits, 3941056E12 printed 3941056000000000000,
    // where a text has none: the literals have no exponents.)
    std::string product(int depth) {
        std::string left = literal(longest(), false);
        std::string right = depth > 0 && random.chance(30) ? arithmetic(depth - 1) : literal(longest(), false);
        return "(" + left + " * " + right + ")";
    }

    // The most significant digits of a literal: now and then a few more than the precision.
    int longest() const { return digits + 3; }

    std::string arithmetic(int depth) {
        if (depth == 0 || random.chance(25)) {
            int kind = random.below(10);
            if (kind == 0) return integerDivision();
            if (kind == 1) return power();
            if (kind == 2) return product(depth);
            return literal(random.chance(20) ? longest() : digits);
        }
        static const char *const operators[] = {" + ", " - ", " / "};
        int which = random.below(3);
        std::string right = which == 2 ? literal(random.chance(20) ? longest() : digits) : arithmetic(depth - 1);  // a divisor is never 0
        return "(" + arithmetic(depth - 1) + operators[which] + right + ")";
    }

    // FORMAT of an expression with some of its other arguments: room enough before the point for
    // the digits of the precision or of the trigger (at most 12) and a sign, and an exponent of up to three digits, so that no call
    // fails (at most 60 digits of precision).
    std::string format() {
        std::string before = random.chance(50) ? "" : std::to_string(std::max(digits, 12) + random.between(1, 6));
        std::string after = random.chance(50) ? "" : std::to_string(random.between(0, 8));
        std::string places = random.chance(70) ? "" : std::to_string(random.between(3, 4));
        std::string trigger = random.chance(70) ? "" : std::to_string(random.between(0, 12));
        std::vector<std::string> arguments{arithmetic(random.between(0, 2)), before, after, places, trigger};
        while (arguments.size() > 1 && arguments.back().empty()) arguments.pop_back();
        std::string call = "format(";
        for (size_t i = 0; i < arguments.size(); ++i) call += (i > 0 ? ", " : "") + arguments[i];
        return "'['" + call + ")']'";
    }

    std::string expression() {
        if (digits <= 60 && random.chance(10)) return format();
        if (random.chance(30)) {
            static const char *const relations[] = {" = ", " \\= ", " < ", " > ", " <= ", " >= "};
            return arithmetic(1) + relations[random.below(6)] + arithmetic(1);
        }
        return arithmetic(random.between(1, 3));
    }

private:
    // Digits of a whole number with that many digits before the point and no more in all than the
    // precision.
    std::string plain(int whole) {
        std::string text(1, static_cast<char>('1' + random.below(9)));
        for (int i = 1; i < whole; ++i) text += static_cast<char>('0' + random.below(10));
        int fraction = random.between(0, digits - whole);
        if (fraction > 0) {
            text += ".";
            for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + random.below(10));
        }
        return written(random.chance(25) ? "-" + text : text);
    }

    // A number as the program writes it: a long one (the scanner takes symbols of up to 99
    // characters) as a string, which arithmetic reads as the same number.
    static std::string written(const std::string &number) { return number.size() > 60 ? "'" + number + "'" : number; }

    Random &random;
    int digits;
};

// One line per expression, each at its own precision: the line sets the precision (and now and
// then the form or the fuzz), says the expression and sets the defaults back.
std::string program(uint64_t seed, int count) {
    Random random(seed);
    std::ostringstream text;
    for (int line = 0; line < count; ++line) {
        int digits = random.chance(5) ? 1000 : random.between(1, 60);
        ExpressionWriter writer(random, digits);
        std::string expression = writer.expression();
        text << "numeric digits " << digits << "; ";
        bool engineering = random.chance(15);
        int fuzz = random.chance(15) ? random.below(digits) : 0;
        if (engineering) text << "numeric form engineering; ";
        if (fuzz != 0) text << "numeric fuzz " << fuzz << "; ";
        text << "say " << expression;
        if (fuzz != 0) text << "; numeric fuzz";
        if (engineering) text << "; numeric form scientific";
        text << "\n";
    }
    return text.str();
}

struct Toolchain {
    std::string quillfen;
    std::vector<std::string> compilers, includes, libraries, flags;
};

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Compiles and runs the program; false (with the reason) when a step fails.
bool runCompiled(const Toolchain &tools, const fs::path &work, std::string &out) {
    ProcessOptions here;
    here.directory = work;
    ProcessResult compiled = runProcess({tools.quillfen, "p.rex"}, here);
    if (compiled.status != 0) {
        out = "quillfen failed:\n" + compiled.out + compiled.err;
        return false;
    }
    std::vector<std::string> build{tools.compilers.front(), "-w", "-O1", "-o", (work / "p").string(), (work / "p.c").string()};
    for (const std::string &include : tools.includes) build.push_back("-I" + include);
    for (const std::string &flag : tools.flags) build.push_back(flag);
    for (const std::string &library : tools.libraries) build.push_back(library);
    build.insert(build.end(), {"-lgmp", "-lm"});
    ProcessResult built = runProcess(build, here);
    if (built.status != 0) {
        out = "the C compiler failed (status " + std::to_string(built.status) + "):\n" + built.out + built.err;
        return false;
    }
    ProcessResult ran = runProcess({(work / "p").string()}, here);
    out = ran.out;
    if (ran.status != 0) out += "\nthe program ended with status " + std::to_string(ran.status) + ":\n" + ran.err;
    return ran.status == 0;
}

int compareWithRegina(const Toolchain &tools, const fs::path &work, uint64_t seed, int count) {
    ProcessResult found = runProcess({"/bin/sh", "-c", "command -v regina"});
    if (found.status != 0 || found.out.empty()) {
        std::cout << "skipped: regina is not installed, so there is nothing to compare with\n";
        return 77;
    }
    fs::create_directories(work);
    std::string source = program(seed, count);
    writeFile(work / "p.rex", source);
    std::string compiledOut;
    if (!runCompiled(tools, work, compiledOut)) {
        std::cerr << "seed " << seed << ": " << compiledOut << "\n";
        return 1;
    }
    ProcessOptions here;
    here.directory = work;
    ProcessResult reference = runProcess({found.out.substr(0, found.out.find('\n')), "./p.rex"}, here);
    std::vector<std::string> expressions = linesOf(source), expected = linesOf(reference.out),
                             actual = linesOf(compiledOut);
    int differences = 0;
    for (size_t i = 0; i < expressions.size(); ++i) {
        std::string want = i < expected.size() ? expected[i] : "(nothing)";
        std::string got = i < actual.size() ? actual[i] : "(nothing)";
        if (want == got) continue;
        if (++differences <= 10)
            std::cerr << "seed " << seed << ", line " << i + 1 << ": " << expressions[i] << "\n  regina:   " << want
                      << "\n  compiled: " << got << "\n";
    }
    if (reference.status != 0) std::cerr << "regina ended with status " << reference.status << ":\n" << reference.err;
    std::cout << count << " expressions, " << differences << " printed differently\n";
    return differences == 0 && reference.status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--print") {
        std::cout << program(std::stoull(args[1]), std::stoi(args[2]));
        return 0;
    }
    if (args.size() < 4) {
        std::cerr << "usage: random_numbers --print SEED COUNT\n"
                     "       random_numbers QUILLFEN WORK SEED COUNT --cc CC [--include DIR]... [--runtime LIBRARY]...\n"
                     "                      [--cflag FLAG]...\n";
        return 2;
    }
    Toolchain tools;
    tools.quillfen = fs::absolute(args[0]).string();
    for (size_t i = 4; i + 1 < args.size(); i += 2) {
        if (args[i] == "--cc") tools.compilers.push_back(args[i + 1]);
        else if (args[i] == "--include") tools.includes.push_back(args[i + 1]);
        else if (args[i] == "--runtime") tools.libraries.push_back(args[i + 1]);
        else if (args[i] == "--cflag") tools.flags.push_back(args[i + 1]);
    }
    if (tools.compilers.empty()) {
        std::cerr << "random_numbers: no C compiler given (--cc)\n";
        return 2;
    }
    return compareWithRegina(tools, fs::absolute(args[1]), std::stoull(args[2]), std::stoi(args[3]));
}
