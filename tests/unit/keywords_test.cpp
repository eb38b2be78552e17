// Keyword layer: every REXX instruction keyword, in lower case, capitalised and in upper case,
// starts its instruction or stops the compilation; none ever makes a clause a command.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "frontend/parser.h"
#include "frontend/tree_print.h"
#include "tests/support/process.h"
#include "values/fatal.h"

namespace {

// A program in which each word written @word is a keyword, to be spelled as the case asks.
struct InstructionCase {
    // Kept in lower case, since the refusal message is expected to name the instruction in lower
    // case however the program spelled it: `INTERPRET` is still reported as `interpret`.
    const char *keyword;
    // The `@` is only a marker that spelled() removes, so a program here cannot hold a literal
    // `@`. Words without the marker, such as labels and variables, keep their spelling in all
    // three runs.
    const char *program;
    // When true, the child must end with status 0 and print "parsed". When false, it must end with
    // status 1 and a message that places the instruction at 1:1, so such a program has to begin
    // with its keyword.
    bool translated;
};

// Both tests walk this table, so a new row is tried in three spellings as an instruction and once
// more as a plain name. Secondary words such as `@to` or `@digits` are marked as well and change
// spelling together with their instruction.
const InstructionCase instructions[] = {
    {"address", "@address system 'ls' @with @output @stem s. @error @append @stem e.\n@address @value 'SYSTEM'\n@address\n", true},
    {"arg", "@arg a b\n", true},
    {"call", "@call f 1\n@exit\nf: @return\n", true},
    {"do", "@do i = 1 @to 3 @by 1 @for 2 @while i < 9\n@nop\n@end i\n@do @forever @until 1\n@leave\n@end\n", true},
    {"drop", "@drop x (y) z. z.x\n", true},
    {"else", "@if 0 @then @nop\n@else @nop\n", true},
    {"end", "@do 1\n@nop\n@end\n", true},
    {"exit", "@exit 0\n", true},
    {"if", "@if 1 @then @nop\n", true},
    {"interpret", "@interpret 'say 1'\n", false},
    {"iterate", "@do 2\n@iterate\n@end\n", true},
    {"leave", "@do 2\n@leave\n@end\n", true},
    {"nop", "@nop\n", true},
    {"numeric", "@numeric @digits 12\n", true},
    {"options", "@options 'x'\n", true},
    {"otherwise", "@select\n@when 0 @then @nop\n@otherwise @nop\n@end\n", true},
    {"parse", "@parse @upper @value 'a' @with x\n@parse @var x y\n@parse @arg z\n@parse @pull w\n"
              "@parse @linein v\n@parse @version u\n@parse @lower @caseless @source s\n@parse @caseless @upper @var s t\n", true},
    {"procedure", "@call f\n@exit\nf: @procedure @expose a\n@return\n", true},
    {"pull", "@pull x\n", true},
    {"push", "@push 'x'\n@push\n", true},
    {"queue", "@queue 'x'\n@queue\n", true},
    {"return", "@return 1\n", true},
    {"say", "@say 1\n", true},
    {"select", "@select\n@when 1 @then @nop\n@end\n", true},
    {"signal", "@signal there\nthere: @signal @value 'fin'\nfin: @nop\n", true},
    {"then", "@if 1\n@then @nop\n", true},
    {"trace", "@trace off\n@trace @value 'N'\n@trace\n", true},
    {"upper", "x = 'a'\n@upper x\n", true},
    {"when", "@select\n@when 1\n@then @nop\n@end\n", true},
};

enum class Spelling { LOWER, CAPITALISED, UPPER };

// Replaces each marked word by the word in the wanted spelling and copies everything else. "@do i
// = 1 @to 3" gives "Do i = 1 To 3" when CAPITALISED and "DO i = 1 TO 3" when UPPER.
std::string spelled(const std::string &program, Spelling spelling) {
    std::string text;
    for (size_t i = 0; i < program.size(); ++i) {
        if (program[i] != '@') {
            text += program[i];
            continue;
        }
        // The condition itself steps i past the `@` and then from letter to letter, and the word
        // ends at the first character that is not a letter. `first` holds for the first letter
        // alone.
        for (bool first = true; ++i < program.size() && std::isalpha(static_cast<unsigned char>(program[i])); first = false) {
            bool upper = spelling == Spelling::UPPER || (spelling == Spelling::CAPITALISED && first);
            // For LOWER the letter is copied, not lowered, so the table must write its marked
            // words in lower case.
            text += static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(program[i])) : program[i]);
        }
        // The inner loop stops on the character after the word, which the outer ++i would skip. In
        // "@nop\n" it stops at 4, the line end; stepping back to 3 lets the outer loop copy it.
        --i;
    }
    return text;
}

// Whether the tree holds a command.
bool holdsCommand(const nnode *root) {
    // The nodes still to visit are kept in a vector instead of recursive calls, so a deep tree
    // does not use up the stack.
    std::vector<const nnode *> pending{root};
    while (!pending.empty()) {
        const nnode *n = pending.back();
        pending.pop_back();
        // Empty child slots are pushed like the others and dropped here. A null root therefore
        // gives false, which is why parsedInChild() tests for it first.
        if (n == nullptr) continue;
        if (n->op == RUN) return true;
        for (int slot = 0; slot < childCount(n); ++slot) pending.push_back(child(n, slot));
    }
    return false;
}

// Parses the program in a child, which prints "parsed", or "command" when the tree holds one.
ProcessResult parsedInChild(const std::string &program) {
    // The refusal message expected below begins with this name.
    static char name[] = "prog.rex";
    // A refused program ends its process with status 1; in a child, that leaves the test free to
    // go on with the next spelling.
    return runInChild([&] {
        sourceFileName = name;
        nnode *root = parseForTest(program);
        std::printf("%s", root == nullptr ? "no tree" : holdsCommand(root) ? "command" : "parsed");
    });
}

TEST(KeywordTest, NoInstructionKeywordInAnySpellingIsACommand) {
    for (const InstructionCase &c : instructions) {
        for (Spelling spelling : {Spelling::LOWER, Spelling::CAPITALISED, Spelling::UPPER}) {
            std::string program = spelled(c.program, spelling);
            ProcessResult r = parsedInChild(program);
            if (c.translated) {
                EXPECT_EQ(r.status, 0) << program << r.err;
                EXPECT_EQ(r.out, "parsed") << program;
                continue;
            }
            std::string message = "prog.rex:1:1: the `" + std::string(c.keyword) + "` instruction is not supported\n";
            EXPECT_EQ(r.status, 1) << program;
            EXPECT_NE(r.err.find(message), std::string::npos) << program << r.err;
        }
    }
}

// The same words are names where no instruction expects them: assigned, labels, and operands.
TEST(KeywordTest, InstructionKeywordsAreNamesInAssignmentsAndLabels) {
    for (const InstructionCase &c : instructions) {
        std::string word = c.keyword;
        // For `say` this is "say = 1" and then "say: say say": the word as assignment target,
        // label and operand, with one real SAY between them. `translated` plays no part here, so
        // `interpret` must parse too.
        std::string program = word + " = 1\n" + word + ": say " + word + "\n";
        ProcessResult r = parsedInChild(program);
        EXPECT_EQ(r.status, 0) << program << r.err;
        EXPECT_EQ(r.out, "parsed") << program;
    }
}

}  // namespace
