/* Direct calls on the paths that skip work: text views built in place, remembered literal
   operands, stem elements found by number, loop steps, and saved contents reused across calls. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

/* Prints " text:views", the views being the record's flags before its text was asked for:
   n(umber) f(loating) d(ecimal) s(tring). */
static void describe(SYMBOL_ENTRY *entry) {
    char flags[5];
    snprintf(flags, sizeof flags, "%s%s%s%s", entry->v.number_ok ? "n" : "", entry->v.floating_ok ? "f" : "",
             entry->v.decimal_ok ? "d" : "", entry->v.string_ok ? "s" : "");
    printf(" %s:%s", getString(entry), flags);
}

static void floatingTexts(void) {
    static const long double values[] = {0.0L, -0.0L, 1.0L, -1.0L, 32768.0L, 99999.0L, 100000.0L, 999999.0L,
                                         -999999.0L, 1000000.0L, -1000000.0L, 0.5L, 1e-5L, 123456.7L, 1234567.0L};
    SYMBOL_ENTRY value = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL}; /* no scope step for the setters */
    for (size_t index = 0; index < sizeof values / sizeof values[0]; ++index) {
        setFloating(&value, values[index]);
        printf("%s%s", index > 0 ? " " : "", getString(&value));
    }
    putchar('\n');
    static const int16_t numbers[] = {0, -1, 7, 32767, -32768};
    for (size_t index = 0; index < sizeof numbers / sizeof numbers[0]; ++index) {
        setNumber(&value, numbers[index]);
        printf("%s%s", index > 0 ? " " : "", getString(&value));
    }
    putchar('\n');
    free(value.v.string);
}

/* A text replaced by a part of itself, a longer text, then a much shorter one. */
static void ownTexts(void) {
    SYMBOL_ENTRY value = {"V", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    setString(&value, "one two three");
    setString(&value, getString(&value) + 4);
    printf("[%s]", getString(&value));
    setString(&value, "a much longer text than before");
    printf(" [%s]", getString(&value));
    setString(&value, "x");
    printf(" [%s]", getString(&value));
    REXXC_Assign(&value, &value);
    printf(" [%s]\n", getString(&value));
    free(value.v.string);
}

/* Each literal form twice (the second call finds the remembered views), beside the plain form on
   the same text: results and their views agree. The same buffer then holds another text. */
static void literalOperands(void) {
    SYMBOL_ENTRY five = {NULL, {0, 5, 0.0L, NULL, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    SYMBOL_ENTRY wide = {NULL, {0, 0, 70000.0L, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    static const char *texts[] = {"1.0", "2", "70000", "1e3", " 3 ", "-4", "2.5"};
    for (size_t index = 0; index < sizeof texts / sizeof texts[0]; ++index) {
        const char *text = texts[index];
        SYMBOL_ENTRY *plain = REXXC_Add(&five, CS(text), &constBuf[j++]);
        SYMBOL_ENTRY *first = REXXC_AddVS(&wide, text, REXXC_Slot());
        SYMBOL_ENTRY *again = REXXC_AddVS(&wide, text, REXXC_Slot());
        SYMBOL_ENTRY *left = REXXC_AddSV(text, &five, REXXC_Slot());
        SYMBOL_ENTRY *right = REXXC_AddVS(&five, text, REXXC_Slot());
        printf("[%s]", text);
        describe(plain);
        describe(first);
        describe(again);
        describe(left);
        describe(right);
        int greater = REXXC_GreaterVS_(&wide, text), less = REXXC_LessSV_(text, &five);
        printf(" %d%d\n", greater, less);
        j -= 6;
    }
    /* Texts that are no numbers compare as texts, the remembered one as the first time. */
    for (int round = 0; round < 2; ++round) {
        int less = REXXC_LessSV_("abc", &five), lessRight = REXXC_LessVS_(&five, "abc"), equal = REXXC_EqualVS_(&wide, "abc");
        printf("%d%d%d ", less, lessRight, equal);
    }
    char buffer[8];
    for (int round = 0; round < 3; ++round) {
        snprintf(buffer, sizeof buffer, "%d", 4 + round);
        printf("%s%d", round > 0 ? " " : "", REXXC_EqualVS_(&five, buffer));
    }
    putchar('\n');
    free(five.v.string); /* texts built for the comparisons with abc */
    free(wide.v.string);
}

/* Elements named by a number's decimal form, by other texts of the same number, and by a set
   stem value; the texts 05 and " 5" name elements of their own. */
static RexxStemType A_S;

static void stemElements(void) {
    SYMBOL_ENTRY I = {"I", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    SYMBOL_ENTRY *tail[] = {&I, NULL};
    A_S.name.v.string = "A.";
    A_S.name.v.string_ok = TRUE;
    for (int n = 1; n <= 5; ++n) {
        REXXC_Assign(&I, CN(n));
        REXXC_SetCompound(&A_S, CN(n * 10), tail);
        j -= 2;
    }
    SYMBOL_ENTRY *byText[] = {CS("5"), NULL}, *zeroPadded[] = {CS("05"), NULL}, *blank[] = {CS(" 5"), NULL};
    SYMBOL_ENTRY *unset[] = {CN(6), NULL}, *negative[] = {CN(-5), NULL};
    REXXC_Say(REXXC_EvalCompound(&A_S, byText), REXXC_EvalCompound(&A_S, zeroPadded),
              REXXC_EvalCompound(&A_S, blank), REXXC_EvalCompound(&A_S, unset),
              REXXC_EvalCompound(&A_S, negative), NULL);
    REXXC_SetCompound(&A_S, CS("set by text"), zeroPadded);
    REXXC_Assign(&I, CS("05"));
    REXXC_Say(REXXC_EvalCompound(&A_S, tail), REXXC_EvalCompound(&A_S, byText), NULL);
    REXXC_SetStem(&A_S, CS("all"));
    REXXC_Assign(&I, CN(3));
    REXXC_Say(REXXC_EvalCompound(&A_S, tail), REXXC_EvalCompound(&A_S, unset), NULL);
    j -= 9 + 9; /* the texts and numbers made, and a slot for each read */
    free(I.v.string);
}

/* Loop steps across the end of the integer view and on a floating variable. */
static void loopSteps(void) {
    SYMBOL_ENTRY I = {"I", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    REXXC_Assign(&I, CN(32766));
    for (int step = 0; step < 3; ++step) {
        REXXC_IncrementN(&I, 1);
        describe(&I);
    }
    REXXC_IncrementN(&I, -2);
    describe(&I);
    REXXC_IncrementN(&I, 100000);
    describe(&I);
    putchar('\n');
    j -= 1;
    free(I.v.string);
}

/* = and \= with the empty literal: the forms compiled into the program agree with the library's on
   every text, those that begin a zero ('' is the number 0 here) as much as the others. */
static void emptyComparisons(void) {
    static const char *texts[] = {"", " ", "\t", "0", " 0", "00", "0.0", ".0", "-0", "+ 0", "0e5", "-", "+", ".",
                                  "\n", "1", "-1", "+1", ".5", "9 x", "a", "x0", "\x80"};
    for (size_t index = 0; index < sizeof texts / sizeof texts[0]; ++index) {
        SYMBOL_ENTRY *value = CS(texts[index]);
        int inlined = REXXC_EqualSV_("", value) * 8 + REXXC_NotEqualVS_(value, "") * 4 +
                      REXXC_EqualVS(value, "", REXXC_Slot())->v.number * 2 + REXXC_NotEqualSV("", value, REXXC_Slot())->v.number;
        SYMBOL_ENTRY *fresh = CS(texts[index]);
        int library = (REXXC_EqualSV_)("", fresh) * 8 + (REXXC_NotEqualVS_)(fresh, "") * 4 +
                      (REXXC_EqualVS)(fresh, "", REXXC_Slot())->v.number * 2 + (REXXC_NotEqualSV)("", fresh, REXXC_Slot())->v.number;
        printf("%s%d%s", index > 0 ? " " : "", inlined, inlined == library ? "" : "!");
        j -= 6;
    }
    SYMBOL_ENTRY *number = CN(40000), *zero = CN(0);
    printf(" %d%d\n", REXXC_EqualVS_(number, ""), REXXC_EqualVS_(zero, ""));
    j -= 2;
}

/* A variable set at a deeper depth, many times over: each return brings back the outer value. */
static void savedContents(void) {
    SYMBOL_ENTRY N = {"N", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    setString(&N, "outer");
    int restored = 0;
    for (int call = 0; call < 1000; ++call) {
        ++scope;
        setString(&N, "inner");
        ++scope;
        printf("%s", call == 0 ? getString(&N) : "");
        --scope;
        --scope;
        restored += strcmp(getString(&N), "outer") == 0;
    }
    printf(" %d %s\n", restored, getString(&N));
    free(N.v.string);
}

int main(int argc, char **argv) {
    REXXC_Initialize();
    puts("-- text views");
    floatingTexts();
    ownTexts();
    puts("-- literal operands");
    literalOperands();
    puts("-- stem elements");
    stemElements();
    puts("-- loop steps");
    loopSteps();
    puts("-- empty comparisons");
    emptyComparisons();
    puts("-- saved contents");
    savedContents();
    printf("slots in use: %d %d\n", j, k);
    (void)argc, (void)argv;
    return 0;
}
