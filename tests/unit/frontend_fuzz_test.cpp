// Front end under random input: random bytes, random token soups and mutated programs are
// scanned and parsed, each in a child process, which must end normally with status 0 or 1 and
// print nothing on the error stream but the front end's own messages.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/parser.h"
#include "frontend/tree_print.h"
#include "tests/support/process.h"

namespace {

// Seeds for mutated(), each a complete source of its own. The last one stops right after a name
// with no newline, so the end of input directly behind a token is met even before a mutation cuts
// a text short.
const char *const validPrograms[] = {
    "x = 1 2\ns.i.2 = 'v'\nnop\nsay x + 1.5 -y\ncall sub (x), 'a' b\n",
    "if x > 1 then say 'big'\nelse say 'small'\n",
    "do i = 1 to 3 by 1 for 2 while i < 9\n  say i\nend\ndo forever until x\n  x = x - 1\nend\n",
    "select\n  when x = 0 then nop;\n  otherwise say 'other'\nend\n",
    "parse upper var x a b . 3 'z' +(n) -2 =1\nparse value linein(f) lines() length(x) with c\n",
    "parse version v\nparse pull p\nparse linein q\nparse arg r\narg t\n'echo' x\nexit\n",
    "sub: procedure expose x s.\nreturn x\nfoo: say f(a b, c) \"s\"t u'v' (-a ** 2) // 3\n",
    "/* comment */\ny = \\(a = b) | c && d || 'e'\n",
    "/* a\n /* nested */ header */\n\nx = 1 /* after */\nsay\nsay;;\n\ndo i = 1 to 3; if i = 2 then iterate i; leave; end i\n",
    "select\n  when a then say 1\n  otherwise\nend\nfoo:\nbar:\n  procedure\n  do #a = 1 to 2\n  end\n  return sum$",
};

const char *const vocabulary[] = {
    "nop", "say", "select", "when", "otherwise", "if", "then", "else", "do", "while", "until", "to", "by",
    "for", "forever", "end", "parse", "version", "var", "arg", "pull", "value", "with", "upper", "call",
    "procedure", "expose", "return", "exit", "a", "b.", "c.d", "e.1.f", "1", "40000", "2.5", "'s'",
    "\"t\"", "f(", "linein(", "lines(", "length(", "(", ")", "=", "==", "\\=", "<", ">", "<=", ">>=", "+",
    "-", "*", "**", "/", "//", "%", "&", "|", "||", "&&", "\\", ".", ",", ":", ";", "\n", ",\n", "/* c */",
    "leave", "iterate", "#x", "$y.", "/* a\n b */", "/*", "*/", "'", "\"", "end i", "do i = 1 to 2;"};

// Gives 0 to 199 bytes of any value, zero bytes included; the text must therefore travel as a
// std::string with its length, not as a C string.
std::string randomBytes(std::mt19937 &random) {
    std::string text(random() % 200, ' ');
    for (char &c : text) c = static_cast<char>(random() % 256);
    return text;
}

std::string tokenSoup(std::mt19937 &random) {
    std::string text;
    for (int n = random() % 60; n > 0; --n) {
        text += vocabulary[random() % std::size(vocabulary)];
        // About one word in three gets no blank after it and fuses with its neighbour: "a"
        // followed by "40000" reaches the scanner as a40000.
        text += random() % 3 ? " " : "";
    }
    // One soup in four ends without a newline.
    return text + (random() % 4 ? "\n" : "");
}

std::string mutated(std::mt19937 &random) {
    std::string text = validPrograms[random() % std::size(validPrograms)];
    // Makes one to four edits. The test for an empty text guards the modulo by text.size() in the
    // body, which would otherwise divide by zero.
    for (int n = 1 + random() % 4; n > 0 && !text.empty(); --n) {
        size_t at = random() % text.size();
        switch (random() % 5) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.insert(at, 1, static_cast<char>(random() % 256)); break;
            // The count may run past the end of the text; erase then stops at the end.
            case 2: text.erase(at, random() % 10); break;
            // substr returns a copy, so the inserted piece does not change while the text is being
            // shifted to make room for it.
            case 3: text.insert(at, text.substr(random() % text.size(), random() % 40)); break;
            case 4: text.insert(at, vocabulary[random() % std::size(vocabulary)]); break;
        }
    }
    return text;
}

// The line number of a yyerror line with a known message, or 0 for any other line.
int yyerrorLine(const std::string &line, bool *syntaxError) {
    size_t digits = line.find_first_not_of("0123456789");
    // Position 0 means no leading number, and npos means digits only or an empty line. Both must
    // be ruled out before compare, which throws for a position beyond the end. For "12: Syntax
    // error" digits is 2 and the message starts at 4.
    if (digits == 0 || digits == std::string::npos || line.compare(digits, 2, ": ") != 0) return 0;
    std::string message = line.substr(digits + 2);
    *syntaxError = message == "Syntax error";
    for (const char *known : {"Syntax error", "Parser stack overflow", "More than one TO in DO repetitor",
                              "More than one BY in DO repetitor", "More than one FOR in DO repetitor"})
        if (message == known) return std::stoi(line.substr(0, digits));
    return 0;
}

// The messages the front end may leave on the error stream: a buffer overflow, a scanner error,
// or yyerror lines, of which a syntax error is followed by its located report: "FILE:LINE:COLUMN:
// what was expected" on the same line, the source line, and a caret under the column. The last
// line may end the run at the syntax error reported last: "SYNTAX ERROR: Line LINE". Returns what
// is wrong, or "" when everything is as expected.
std::string unexpectedErrors(const std::string &errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    int lastSyntaxError = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "yylex: Token buffer overflow" || lines[i] == "yylex: Push-back buffer overflow") continue;
        if (lines[i].starts_with("Scanner error: ") && lines[i].size() <= 16) continue;  // the byte, or a NUL
        if (lines[i] == "SYNTAX ERROR: Line " + std::to_string(lastSyntaxError)) {
            if (i + 1 == lines.size()) continue;
            return "not the last line: " + lines[i];
        }
        bool syntaxError = false;
        int line = yyerrorLine(lines[i], &syntaxError);
        if (line == 0) return "unknown line: " + lines[i];
        if (!syntaxError) continue;
        lastSyntaxError = line;
        if (i + 3 >= lines.size()) return "no located report after: " + lines[i];
        std::string located = std::string(":").append(std::to_string(line)).append(":");
        size_t at = lines[i + 1].find(located);
        size_t column = lines[i + 1].find_first_not_of("0123456789", at + located.size());
        if (at == std::string::npos || column == at + located.size() || lines[i + 1].compare(column, 2, ": ") != 0 ||
            lines[i + 1].size() <= column + 2)
            return "not a located report: " + lines[i + 1];
        const std::string &caret = lines[i + 3];
        if (caret.empty() || caret.back() != '^' || caret.find_first_not_of(" \t") != caret.size() - 1)
            return "not a caret line: " + caret;
        i += 3;
    }
    return "";
}

struct Outcome {
    // The exit status, or 128 plus the signal number when a signal ended the child: an abort by
    // signal 6 gives 134, which cannot pass for 0 or 1.
    int status;
    std::string errors;
};

// Parses the source in a child process; its standard output is thrown away.
Outcome parseInChild(const std::string &source, bool trace, const std::string &errorFile) {
    pid_t child = fork();
    if (child == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devNull, 1);
        dup2(err, 2);
        parser.yydebug = trace ? 1 : 0;
        if (nnode *tree = parseForTest(source)) releaseTree(tree);
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readFile(errorFile)};
}

TEST(FrontEndFuzzTest, ArbitraryInputNeverCrashes) {
    // The fixed seed yields the same random sequence in each run.
    std::mt19937 random(20260518);
    TemporaryDirectory dir;
    std::string errorFile = (dir.path() / "stderr").string();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int cases = 0;
    for (; cases < 3000 && std::chrono::steady_clock::now() < deadline; ++cases) {
        int kind = cases % 3;
        std::string source = kind == 0 ? randomBytes(random) : kind == 1 ? tokenSoup(random) : mutated(random);
        // Every seventh case is traced. As 7 and 3 share no factor, tracing reaches all three
        // kinds of source: cases 0, 7 and 14 are of kind 0, 1 and 2.
        Outcome outcome = parseInChild(source, cases % 7 == 0, errorFile);
        ASSERT_TRUE(outcome.status == 0 || outcome.status == 1)
            << "status " << outcome.status << " for source:\n" << source << "\nerrors:\n" << outcome.errors;
        ASSERT_EQ(unexpectedErrors(outcome.errors), "") << "for source:\n" << source << "\nerrors:\n" << outcome.errors;
    }
    // The deadline may end the loop early; this bound keeps a very slow run from passing after a
    // handful of cases.
    EXPECT_GE(cases, 500) << "too few cases ran in the time allowed";
}

}  // namespace
