// Node and value helpers: literal nodes as values and back, heap texts, node exchange and the
// trace printer.
#include "model/node_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/scanner.h"
#include "optimize/debug_trace.h"

namespace {

// Block 4 and index 9 are marks: later tests check that ValueToNode() leaves them alone and that
// SwapNodes() moves them with the rest of the node.
nnode node(int16_t op) {
    nnode n{};
    n.op = op;
    n.block = 4;
    n.index = 9;
    return n;
}

// The parameter limits these leaves to -32768 to 32767; larger whole numbers such as 40000 are
// tested as STRING leaves.
nnode integerNode(int16_t number) {
    nnode n = node(INTEGER);
    n.left.number = number;
    return n;
}

// The node points at the caller's text without copying it, so the text must outlive the node. With
// a string literal it must be neither written to nor freed through the node.
nnode textNode(int16_t op, const char *text) {
    nnode n = node(op);
    n.left.string = const_cast<char *>(text);
    return n;
}

// Names the current views of a value in a fixed order, which the expected strings have to follow:
// "number string hash", never "hash number".
std::string flagsOf(const SYMBOL_ENTRY &entry) {
    std::string flags;
    auto add = [&](bool on, const char *name) {
        if (!on) return;
        if (!flags.empty()) flags += ' ';
        flags += name;
    };
    add(entry.v.number_ok, "number");
    add(entry.v.floating_ok, "floating");
    add(entry.v.string_ok, "string");
    add(entry.v.hash_ok, "hash");
    add(entry.v.notnumber_ok, "notnumber");
    return flags;
}

// A text from string() and its joiners, released at the end of the test.
struct Text {
    // Owned by this object and freed once, which is why copying is deleted. A temporary Text lives
    // to the end of its full expression, long enough for the comparison it is written in.
    char *text;
    explicit Text(char *t) : text(t) {}
    ~Text() { std::free(text); }
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;
};

// Only INTEGER and STRING count as literals here; a FLOATING leaf does not, although it holds a
// constant.
TEST(NodeValuesTest, CompileTimeLiterals) {
    const struct {
        int16_t op;
        int16_t literal;
    } cases[] = {{INTEGER, 1}, {STRING, 1}, {FLOATING, 0}, {SIMPLE, 0}, {STEM, 0}, {COMPOUND, 0},
                 {PLUS, 0},    {EQ, 0},     {NOT, 0},      {SAY, 0},    {FUNCTION, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(operatorName(c.op));
        nnode n = node(c.op);
        EXPECT_EQ(isCompileTimeLiteral(&n), c.literal);
    }
}

TEST(NodeValuesTest, NodeToValue) {
    // A folded floating value has no text as written and prints as the runtime prints it; a
    // decimal literal prints as the source wrote it, every digit and trailing zero kept.
    nnode floatingNode = node(FLOATING);
    floatingNode.left.floating = 2.5L;
    nnode decimalNode = node(FLOATING);
    decimalNode.left.floating = 1.1L;
    char written[] = "1.10";
    decimalNode.right.string = written;
    // `number` and `floating` are compared even when their flag is off, and must then be 0. So
    // "1000000000", one digit longer than the accepted "999999999", expects number 0. It is still
    // not marked notnumber, and neither is "1.5"; that flag is left to texts such as "abc" and "".
    const struct {
        nnode leaf;
        int64_t number;
        long double floating;
        const char *text;
        const char *flags;
    } cases[] = {
        {integerNode(-7), -7, 0, "-7", "number string hash"},
        {integerNode(5), 5, 0, "5", "number string hash"},
        {floatingNode, 0, 2.5L, "2.5", "floating string hash"},
        {decimalNode, 0, 1.1L, "1.10", "floating string hash"},
        // A text literal is read as the running program reads it: a whole number within the
        // precision takes the integer view, a text that is no number says so.
        {textNode(STRING, "abc"), 0, 0, "abc", "string hash notnumber"},
        {textNode(STRING, "1 of 2"), 0, 0, "1 of 2", "string hash notnumber"},
        {textNode(STRING, "5"), 5, 0, "5", "number string hash"},
        {textNode(STRING, "40000"), 40000, 0, "40000", "number string hash"},
        {textNode(STRING, " 007 "), 7, 0, " 007 ", "number string hash"},
        {textNode(STRING, "999999999"), 999999999, 0, "999999999", "number string hash"},
        {textNode(STRING, "1000000000"), 0, 0, "1000000000", "string hash"},
        {textNode(STRING, "1.5"), 0, 0, "1.5", "string hash"},
        {textNode(STRING, ""), 0, 0, "", "string hash notnumber"} /* the empty text is no number */,
        {textNode(SIMPLE, "N"), 0, 0, "N", "string hash"},
        {textNode(STEM, "A."), 0, 0, "A.", "string hash"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        SYMBOL_ENTRY *value = NodeToValue(&c.leaf);
        // Even the leaf of a variable such as N gives a value without symbol name, scope or saved
        // entry; the name appears only as its text.
        EXPECT_EQ(value->symbolName, nullptr);
        EXPECT_EQ(value->scopeLevel, 0);
        EXPECT_EQ(value->saved, nullptr);
        EXPECT_EQ(value->v.number, c.number);
        EXPECT_EQ(value->v.floating, c.floating);
        EXPECT_STREQ(value->v.string, c.text);
        EXPECT_EQ(flagsOf(*value), c.flags);
        // The hash belongs to the text as kept: " 007 " is hashed with its blanks and zeros, not
        // as 7.
        EXPECT_EQ(value->v.hash, HashName(c.text));
        FreeValue(value);
    }
}

TEST(NodeValuesTest, NodeToValueCopiesTheText) {
    char text[] = "abc";
    nnode leaf = textNode(STRING, text);
    SYMBOL_ENTRY *value = NodeToValue(&leaf);
    // Changing the source after the conversion shows whether the value still points into it.
    text[0] = 'x';
    EXPECT_STREQ(value->v.string, "abc");
    FreeValue(value);
}

TEST(NodeValuesTest, NodeToValueOfAnOperatorHasNoView) {
    nnode plus = node(PLUS);
    // A value block comes back even for an operator, with no flag set and no text, and has to be
    // released like the others.
    SYMBOL_ENTRY *value = NodeToValue(&plus);
    EXPECT_EQ(flagsOf(*value), "");
    EXPECT_EQ(value->v.string, nullptr);
    FreeValue(value);
}

// One target node is converted three times, so each step also shows that what the step before left
// in the node does no harm. With both numeric views current, the integer one is taken.
TEST(NodeValuesTest, ValueToNodeTakesTheFirstCurrentView) {
    SYMBOL_ENTRY both{};
    both.v.number = 3;
    both.v.floating = 3.0L;
    both.v.number_ok = 1;
    both.v.floating_ok = 1;
    nnode target = node(PLUS);
    EXPECT_EQ(ValueToNode(&target, &both), &target);
    EXPECT_EQ(target.op, INTEGER);
    EXPECT_EQ(target.left.number, 3);
    EXPECT_EQ(target.block, 4);
    EXPECT_EQ(target.index, 9);

    // A folded operator's right operand pointer must not be read as the text as written.
    nnode operand = node(INTEGER);
    target.right.np = &operand;
    SYMBOL_ENTRY floatingValue{};
    // 32768 is one more than an int16_t can hold, and its text is expected without a decimal point
    // or zeros.
    floatingValue.v.floating = 32768.0L;
    floatingValue.v.floating_ok = 1;
    ValueToNode(&target, &floatingValue);
    EXPECT_EQ(target.op, STRING) << "a floating view becomes the text it prints as";
    EXPECT_STREQ(target.left.string, "32768");
    // The node's text is a heap copy that the test has to free now, since the next conversion
    // replaces the pointer.
    std::free(target.left.string);

    char text[] = "joined";
    SYMBOL_ENTRY textValue{};
    textValue.v.string = text;
    textValue.v.string_ok = 1;
    ValueToNode(&target, &textValue);
    EXPECT_EQ(target.op, STRING);
    EXPECT_STREQ(target.left.string, "joined");
    EXPECT_NE(target.left.string, text) << "the leaf gets its own copy";
    std::free(target.left.string);
}

TEST(NodeValuesTest, ValueToNodeWithoutAViewReportsAndKeepsTheNode) {
    SYMBOL_ENTRY empty{};
    nnode left = integerNode(1), right = integerNode(2);
    nnode target = node(PLUS);
    target.left.np = &left;
    target.right.np = &right;
    int savedLine = scanner.yylineno;
    scanner.yylineno = 0;
    testing::internal::CaptureStderr();
    ValueToNode(&target, &empty);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Value block has invalid value!\n");
    scanner.yylineno = savedLine;
    // After the failure the node must still be the same operator with its operand attached.
    EXPECT_EQ(target.op, PLUS);
    EXPECT_EQ(target.left.np, &left);
}

TEST(NodeValuesTest, HeapTexts) {
    EXPECT_STREQ(Text(string("constant%d = %s", 12, "abc")).text, "constant12 = abc");
    EXPECT_STREQ(Text(string("%Lf", 1.5L)).text, "1.500000");
    EXPECT_STREQ(Text(Concatonate("ab", "cd")).text, "abcd");
    EXPECT_STREQ(Text(ConcatonateWithSpace("ab", "cd")).text, "ab cd");
    EXPECT_STREQ(Text(Concatonate("", "")).text, "");
    // The blank is added even between two empty texts, so the result has length 1.
    EXPECT_STREQ(Text(ConcatonateWithSpace("", "")).text, " ");
}

// The joined texts are 3,500 and 3,501 characters long and the formatted one 2,001, so a small
// fixed buffer in any of the three helpers would show.
TEST(NodeValuesTest, HeapTextsHaveNoLengthLimit) {
    std::string first(1500, 'x'), second(2000, 'y');
    EXPECT_EQ(std::string(Text(Concatonate(first.c_str(), second.c_str())).text), first + second);
    EXPECT_EQ(std::string(Text(ConcatonateWithSpace(first.c_str(), second.c_str())).text), first + " " + second);
    EXPECT_EQ(std::string(Text(string("%s!", second.c_str())).text), second + "!");
}

TEST(NodeValuesTest, SwapNodesExchangesEverything) {
    nnode child = integerNode(1);
    nnode first = node(PLUS);
    first.left.np = &child;
    first.right.np = nullptr;
    nnode second = textNode(STRING, "s");
    second.block = 2;
    second.index = 3;
    // Stands for a pointer held elsewhere in a tree. The contents change places while both
    // addresses stay, so it sees the STRING leaf after the swap without being updated.
    nnode *toFirst = &first;
    SwapNodes(&first, &second);
    EXPECT_EQ(toFirst->op, STRING);
    EXPECT_STREQ(toFirst->left.string, "s");
    EXPECT_EQ(toFirst->block, 2);
    EXPECT_EQ(toFirst->index, 3);
    EXPECT_EQ(second.op, PLUS);
    EXPECT_EQ(second.left.np, &child);
    EXPECT_EQ(second.block, 4);
    EXPECT_EQ(second.index, 9);
}

// ---- Debug ----

class DebugTest : public ::testing::Test {
protected:
    // The switches are globals, so they are turned off again to keep trace output out of later
    // tests.
    void TearDown() override { setSwitches(0, 0, 0); }
    static void setSwitches(int16_t peephole, int16_t chains, int16_t propagation) {
        fDebugPeepholeOptimizer = peephole;
        fDebugDUChains = chains;
        fDebugCPropagation = propagation;
    }
    // Returns what Debug() writes to stdout for one fixed message, or an empty string when the
    // kind is switched off.
    static std::string printed(int16_t kind, int16_t indentation) {
        testing::internal::CaptureStdout();
        Debug(kind, indentation, "%s - folding constants", "PLUS");
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(DebugTest, EachKindFollowsItsOwnSwitch) {
    // Kind 0 follows the peephole switch, 2 the chains and 3 the propagation. Each is tried with
    // its own switch alone and then with just the other two on. Kinds 1, 4 and -1 print nothing
    // even with every switch on.
    const struct {
        int16_t peephole, chains, propagation;
        int16_t kind;
        bool printed;
    } cases[] = {
        {1, 0, 0, 0, true},  {0, 1, 1, 0, false}, {0, 1, 0, 2, true}, {1, 0, 1, 2, false},
        {0, 0, 1, 3, true},  {1, 1, 0, 3, false}, {1, 1, 1, 1, false}, {1, 1, 1, 4, false},
        {1, 1, 1, -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " with switches " << c.peephole << c.chains
                                        << c.propagation);
        setSwitches(c.peephole, c.chains, c.propagation);
        // The indentation of 2 appears as two tabs, and Debug() adds the line end itself.
        EXPECT_EQ(printed(c.kind, 2), c.printed ? "\t\tPLUS - folding constants\n" : "");
    }
}

TEST_F(DebugTest, Indentation) {
    // With all switches on, only the indentation can change the output: one tab per level, and
    // none for 0 or for a negative level such as -2.
    setSwitches(1, 1, 1);
    EXPECT_EQ(printed(TRACE_PEEPHOLE_OPTIMIZER, 3), "\t\t\tPLUS - folding constants\n");
    EXPECT_EQ(printed(TRACE_DU_CHAINS, 1), "\tPLUS - folding constants\n");
    EXPECT_EQ(printed(TRACE_C_PROPAGATION, 0), "PLUS - folding constants\n");
    EXPECT_EQ(printed(TRACE_PEEPHOLE_OPTIMIZER, -2), "PLUS - folding constants\n");
}

}  // namespace
