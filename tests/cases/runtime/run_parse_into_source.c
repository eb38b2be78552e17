/* QUILLFEN: run_parse_into_source.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define TAKEWORD_L          1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TAKEWORD",
                      NULL};
SYMBOL_ENTRY TAKEWORD_1 = {"TAKEWORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_11 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_3 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_10 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_7 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_2 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_13 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_12 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_9 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_14 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_15 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TAB_8 = {"TAB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_6 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TAKEN_0 = {"TAKEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_4 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Has no initialiser and so starts zeroed; main fills in its name before the runtime starts. */
RexxStemType ST_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {2034, 0, 0.000000, "red green blue", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {30898, 0, 0.000000, "TAKEWORD", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {14662, 0, 0.000000, "x 12", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35608, 0, 0.000000, "ABC DEF GHI", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {65272, 0, 0.000000, "first second third", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {61774, 0, 0.000000, "cd ef", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {248, 31, 0.000000, "31", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {56882, 0, 0.000000, "short", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {33650, 0, 0.000000, "  alpha   beta gamma  ", 0, 0, 1, 1, 1, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {51710, 0, 0.000000, "abc def ghi", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {49942, 0, 0.000000, " more text that makes the value longer than before", 0, 0, 1, 1, 1, 0, 0, 50, 51, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2086, 0, 0.000000, "TAB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {17670, 0, 0.000000, "extra1 extra2", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {993, 150, 0.000000, "150", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {16164, 0, 0.000000, "ef g", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {986, 0, 0.000000, "cd", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {61720, 0, 0.000000, "one two three four", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {3500, 0, 0.000000, "b c", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {29986, 0, 0.000000, "abcdefghi ", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {33278, 0, 0.000000, "TAKEN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {13784, 0, 0.000000, "key=value rest", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {58328, 0, 0.000000, "single ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {30950, 0, 0.000000, "single", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {4040, 0, 0.000000, "p q", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* A tail list names the pieces after the stem's dot and ends with NULL. This one is the constant
   1, so it stands for ST.1. */
SYMBOL_ENTRY *compound0[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&I_5,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&I_5,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&I_5,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&I_5,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Gives 0 at first and 1 after longjmp; a jump thus ends the program from any call depth and
       runProgram returns normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    ST_0_S.name.v.string = "ST.";
    /* Marks the text as the valid form of the name; the two number forms are marked as not valid. */
    ST_0_S.name.v.string_ok = TRUE;
    ST_0_S.name.v.number_ok = FALSE;
    ST_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass goes on from the last space written to the next terminator. With arguments a
           and b, argc is 3, one terminator is replaced and the line is "a b". The strings have to
           be adjacent in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_parse_into_source.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by segment1 and read by REXXC_Function, which then closes the scope the segment opened. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* The source REST is the last target. One blank after the word is removed and the others stay, so
   "  alpha   beta gamma  " gives "alpha" and "  beta gamma  ". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_14),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_15),
                                                  PARSE_ITEM_END};
/* The source S is the first target, so it is replaced while T still has to be cut from the old
   text: S gets "one" and T "two three four". */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T_12),
                                                  PARSE_ITEM_END};
/* S is the middle target of three: A gets "one", S "two" and C the remaining "three four". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_11),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_10),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
/* One blank follows the only word, "single". It is used up as the separator, so S is empty and its
   length is 0. */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
/* The text is "a", a tab, "b c" and another tab. If the tab separates words, W is "a" and S keeps
   the final tab, four characters in all. */
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
/* The text holds both character 31 and a tab: the first is no separator, the second may be. If it
   is, W has 5 characters and S, "ef g", has 4. */
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
/* A pattern splits without regard to words and is itself dropped: K gets "key" and S "value rest". */
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, K_7),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant11),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate11[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                   PARSE_ITEM_END};
/* S is longer than 50 characters by now. W gets "12" and S loses just that word and one blank. */
static const RexxParseArgType parseTemplate12[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate13[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LONG_6),
                                                   PARSE_ITEM_END};
/* B is 100 characters, ten copies of "abcdefghi "; without the first word and its blank 90 remain. */
static const RexxParseArgType parseTemplate14[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_3),
                                                   PARSE_ITEM_END};
/* With a single target there is no splitting into words, so the blank at the end survives. */
static const RexxParseArgType parseTemplate15[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_3),
                                                   PARSE_ITEM_END};
/* The target is the stem element being parsed: W gets "red" and ST.1 becomes "green blue". */
static const RexxParseArgType parseTemplate16[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, ST_0_S, compound2),
                                                   PARSE_ITEM_END};
/* The element comes first and W second. The tail is found through the entry I_5, not through the
   shadow in segment0. */
static const RexxParseArgType parseTemplate17[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, ST_0_S, compound6),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_END};
/* Applied to what TAKEWORD leaves in R, "second third": W gets "second" and R "third". */
static const RexxParseArgType parseTemplate18[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_9),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_2),
                                                   PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* One element per loop being run. The four loops here are not nested, so one place is in use
       at a time. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long long COUNT_4_w = 0;
    /* 0 means the entry COUNT_4 has the current value; 1 means that a newer one is in COUNT_4_w
       and has not been written back. */
    int COUNT_4_s = 0;
    long long I_5_w = 0;
    /* Follows the same rule for I; it must be 0 whenever the entry has been assigned directly. */
    int I_5_s = 0;
    /* Holds a new total until it has been checked, so that a shadow never takes a value that does
       not fit. */
    long long typed0 = 0;
     
    /* The first assignments give each variable its own name, which is what REXX shows for a
       variable without a value. A function name in parentheses is not expanded as a function-like
       macro, so such a line calls the function itself even if quillfen.h has a macro of that name. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&TAKEN_0, &constant48);
        (REXXC_Assign)(&TAKEWORD_1, &constant2);
        (REXXC_Assign)(&R_2, &constant19);
        (REXXC_Assign)(&B_3, &constant13);
        (REXXC_Assign)(&COUNT_4, &constant54);
        (REXXC_Assign)(&I_5, &constant15);
        (REXXC_Assign)(&LONG_6, &constant37);
        (REXXC_Assign)(&K_7, &constant16);
        (REXXC_Assign)(&TAB_8, &constant36);
        (REXXC_Assign)(&W_9, &constant24);
        (REXXC_Assign)(&C_10, &constant14);
        (REXXC_Assign)(&A_11, &constant12);
        (REXXC_Assign)(&T_12, &constant21);
        (REXXC_Assign)(&S_13, &constant20);
        (REXXC_Assign)(&WORD_14, &constant29);
        (REXXC_Assign)(&REST_15, &constant32);
        REXXC_line = 2;
        (REXXC_Assign)(&REST_15, &constant33);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* REXX's plain comparison ignores blanks at the ends, so the one blank left after "gamma"
           does not bring another round. */
        if (!REXXC_NotEqualSV_("", &REST_15))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* Three rounds yield alpha, beta and gamma, and leave REST with 14, 7 and 1 characters. */
        REXXC_ParseValue(&REST_15, parseTemplate0, FALSE);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &WORD_14), &constant26), REXXC_Join(REXXC_Join(&constant25, &REST_15), &constant26), CN(REXXC_TextLength(&REST_15)), NULL);
        /* Gives back the five temporaries of the print: four joins and one for CN. With a smaller
           number j would creep up in each round. */
        j-=5;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &REST_15), &constant26), CN((REXXC_TextLength)(&REST_15)), NULL);
        j-=3;
        REXXC_line = 9;
        (REXXC_Assign)(&S_13, &constant44);
        REXXC_line = 10;
        REXXC_ParseValue(&S_13, parseTemplate1, FALSE);
        REXXC_line = 11;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), REXXC_Join(REXXC_Join(&constant25, &T_12), &constant26), NULL);
        j-=4;
        REXXC_line = 12;
        (REXXC_Assign)(&S_13, &constant44);
        REXXC_line = 13;
        REXXC_ParseValue(&S_13, parseTemplate2, FALSE);
        REXXC_line = 14;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &A_11), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), REXXC_Join(REXXC_Join(&constant25, &C_10), &constant26), NULL);
        j-=6;
        REXXC_line = 16;
        (REXXC_Assign)(&S_13, &constant52);
        REXXC_line = 17;
        REXXC_ParseValue(&S_13, parseTemplate3, FALSE);
        REXXC_line = 18;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), CN((REXXC_TextLength)(&S_13)), NULL);
        j-=5;
        REXXC_line = 19;
        (REXXC_Assign)(&S_13, &constant50);
        REXXC_line = 20;
        REXXC_ParseValue(&S_13, parseTemplate4, FALSE);
        REXXC_line = 21;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), CN((REXXC_TextLength)(&S_13)), NULL);
        j-=5;
        REXXC_line = 23;
        (REXXC_Assign)(&TAB_8, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant9}));
        j-=1;
        REXXC_line = 24;
        (REXXC_Assign)(&S_13, REXXC_Join(REXXC_Join(REXXC_Join(&constant28, &TAB_8), &constant45), &TAB_8));
        j-=3;
        REXXC_line = 25;
        REXXC_ParseValue(&S_13, parseTemplate5, FALSE);
        REXXC_line = 26;
        /* The length is printed with the result of a strict comparison, which unlike the plain one
           also counts blanks, so the tab at the end must be there for a match. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), CN((REXXC_TextLength)(&S_13)), REXXC_StrictEqual(&S_13, REXXC_Join(&constant45, &TAB_8), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 28;
        (REXXC_Assign)(&S_13, REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant6})), &constant22));
        j-=3;
        REXXC_line = 29;
        REXXC_ParseValue(&S_13, parseTemplate6, FALSE);
        REXXC_line = 30;
        /* Prints the length of W, not its text: W is "ab", a zero character and "cd". A length
           found by looking for a terminator would stop at 2 instead of 5. */
        REXXC_Say(CN((REXXC_TextLength)(&W_9)), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=3;
        REXXC_line = 31;
        (REXXC_Assign)(&S_13, REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant23})), &constant43), &TAB_8), &constant42));
        j-=5;
        REXXC_line = 32;
        REXXC_ParseValue(&S_13, parseTemplate7, FALSE);
        REXXC_line = 33;
        REXXC_Say(CN((REXXC_TextLength)(&W_9)), CN((REXXC_TextLength)(&S_13)), NULL);
        j-=2;
        REXXC_line = 35;
        (REXXC_Assign)(&S_13, &constant49);
        REXXC_line = 36;
        REXXC_ParseValue(&S_13, parseTemplate8, FALSE);
        REXXC_line = 37;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &K_7), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=4;
        REXXC_line = 38;
        (REXXC_Assign)(&S_13, &constant4);
        REXXC_line = 39;
        /* The last argument is TRUE for this parse, on capitals, and for the next, on small
           letters; the others pass FALSE. */
        REXXC_ParseValue(&S_13, parseTemplate9, TRUE);
        REXXC_line = 40;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=4;
        REXXC_line = 41;
        (REXXC_Assign)(&S_13, &constant34);
        REXXC_line = 42;
        REXXC_ParseValue(&S_13, parseTemplate10, TRUE);
        REXXC_line = 43;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=4;
        REXXC_line = 45;
        (REXXC_Assign)(&S_13, &constant3);
        REXXC_line = 46;
        REXXC_ParseValue(&S_13, parseTemplate11, FALSE);
        REXXC_line = 47;
        /* S was cut from "x 12", which is not a number as a whole, so its new text must be read
           afresh: 1 + 12 prints 13, and 12 = 12 prints 1. */
        REXXC_Say((REXXC_AddNV)(1, &S_13, &constBuf[j++]), (REXXC_EqualNV)(12, &S_13, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 48;
        /* Grows S from 2 to 52 characters, just after a parse has shortened it. */
        REXXC_Append(&S_13, &constant35);
        REXXC_line = 49;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=2;
        REXXC_line = 50;
        REXXC_ParseValue(&S_13, parseTemplate12, FALSE);
        REXXC_line = 51;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=4;
        REXXC_line = 52;
        (REXXC_Assign)(&S_13, &constant30);
        REXXC_line = 53;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &S_13), &constant26), NULL);
        j-=2;
        REXXC_line = 55;
        (REXXC_Assign)(&LONG_6, &constant0);
        REXXC_line = 56;
        (REXXC_Assign)(&I_5, &constant7);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 56;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 300 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 300)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 57;
        REXXC_AppendPieces(&LONG_6, "10", &constant31, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 56;
        /* The sum goes into typed0 first and reaches I_5_w only after REXXC_FitsWhole accepts it;
           otherwise the runtime does the step and the shadow is switched off. */
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 59;
        (REXXC_Assign)(&COUNT_4, &constant6);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 60;
        if (!REXXC_NotEqualSV_("", &LONG_6))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 61;
        REXXC_ParseValue(&LONG_6, parseTemplate13, FALSE);
        REXXC_line = 62;
        /* Same scheme as for I: add in the shadow if the result fits, otherwise add through the
           runtime and clear COUNT_4_s. */
        if (REXXC_TYPED_READY(COUNT_4, COUNT_4_w, COUNT_4_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_4_w))
            COUNT_4_w = typed0, COUNT_4_s = 1;
        else
        {
            REXXC_Assign(&COUNT_4, REXXC_AddNV(1, REXXC_Current(&COUNT_4, COUNT_4_s, COUNT_4_w), &constBuf[j++]));
            j-=1;
            COUNT_4_s = 0;
        }
        REXXC_line = 63;
        if (!(REXXC_TYPED_READY(COUNT_4, COUNT_4_w, COUNT_4_s) ? 150 == COUNT_4_w : REXXC_EqualNV_(150, REXXC_Current(&COUNT_4, COUNT_4_s, COUNT_4_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* LONG grows in the middle of being used up. If each round of the second loop added one
           word, those 300 and these two make COUNT 302, and W ends as "extra2". */
        REXXC_AppendPieces(&LONG_6, "1", &constant38, NULL);

    IF_END_1_LABEL:

        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 65;
        /* REXXC_Current is needed because the count may exist only in the shadow at this point. */
        REXXC_Say(REXXC_Current(&COUNT_4, COUNT_4_s, COUNT_4_w), &W_9, NULL);
        REXXC_line = 67;
        (REXXC_Assign)(&B_3, &constant0);
        REXXC_line = 68;
        (REXXC_Assign)(&I_5, &constant7);
        /* On the integer path the shadow still holds 301 from the second loop. Without this reset
           the test I > 10 would see it and the loop would end before its first round. */
        I_5_s = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 68;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 10)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 69;
        REXXC_Append(&B_3, &constant46);
        REXXC_line = 68;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 71;
        REXXC_ParseValue(&B_3, parseTemplate14, FALSE);
        REXXC_line = 72;
        /* The source is the 70-character result of LEFT on B and the target is B itself, so B
           shrinks from 90 to 70: seven copies, the last with its blank. */
        REXXC_ParseValue(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&B_3, &constant27}), parseTemplate15, FALSE);
        j-=1;
        REXXC_line = 73;
        REXXC_Say(CN((REXXC_TextLength)(&B_3)), REXXC_Join(REXXC_Join(&constant25, &B_3), &constant26), NULL);
        j-=3;
        REXXC_line = 74;
        /* Source and destination are the same variable; the length doubles from 70 to 140. */
        REXXC_Append(&B_3, &B_3);
        REXXC_line = 75;
        /* The last 12 of 140 characters reach two into the copy before the last: "i abcdefghi ". */
        REXXC_Say(CN((REXXC_TextLength)(&B_3)), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&B_3, &constant17}), NULL);
        j-=2;
        REXXC_line = 77;
        (REXXC_SetCompound)(&ST_0_S, &constant1, compound0);
        REXXC_line = 78;
        REXXC_ParseValue((REXXC_EvalCompound)(&ST_0_S, compound1), parseTemplate16, FALSE);
        j-=1;
        REXXC_line = 79;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, (REXXC_EvalCompound)(&ST_0_S, compound3)), &constant26), NULL);
        j-=5;
        REXXC_line = 80;
        (REXXC_Assign)(&I_5, &constant8);
        /* The entry has just been given 2, so an older count in the shadow must not win over it. */
        I_5_s = 0;
        REXXC_line = 81;
        REXXC_SetElement(&ST_0_S, &constant53, I_5_s, I_5_w, compound4);
        REXXC_line = 82;
        /* The template finds ST.2 through the entry I_5, so a newer value in the shadow, if there
           is one, must be written back first. The comma puts both steps under the if. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        /* Of "p q", ST.2 keeps "p" and W gets "q". */
        REXXC_ParseValue(REXXC_EvalElement(&ST_0_S, I_5_s, I_5_w, compound5), parseTemplate17, FALSE);
        j-=1;
        REXXC_line = 83;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, REXXC_EvalElement(&ST_0_S, I_5_s, I_5_w, compound7)), &constant26), REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), NULL);
        j-=5;
        REXXC_line = 85;
        (REXXC_Assign)(&R_2, &constant5);
        REXXC_line = 86;
        /* TAKEWORD cannot see segment0's locals, so a shadow in use is written to its entry before
           the call. Clearing the flag makes segment0 go by the entry again afterwards. */
        if (COUNT_4_s) REXXC_WriteShadow(&COUNT_4, COUNT_4_w, COUNT_4_s), COUNT_4_s = 0;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        /* The return value is not used: TAKEWORD passes its results back through R and TAKEN. */
        REXXC_Function(TAKEWORD_L, NULL, NULL);
        REXXC_line = 87;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &R_2), &constant26), REXXC_Join(REXXC_Join(&constant25, &TAKEN_0), &constant26), NULL);
        j-=4;
        REXXC_line = 88;
        REXXC_ParseValue(&R_2, parseTemplate18, FALSE);
        REXXC_line = 89;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant25, &W_9), &constant26), REXXC_Join(REXXC_Join(&constant25, &R_2), &constant26), NULL);
        j-=4;
        goto EXIT_LABEL;
        if (COUNT_4_s) REXXC_WriteShadow(&COUNT_4, COUNT_4_w, COUNT_4_s), COUNT_4_s = 2;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        return (1);

    EXIT_LABEL:

        /* Leaves for the setjmp in runProgram without going through the end of REXXC_Function. */
        longjmp(env, 1);
}

/* TAKEN gets the first word, "first", and the source R keeps "second third". */
static const RexxParseArgType parseTemplate19[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, TAKEN_0),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_2),
                                                   PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TAKEWORD_LABEL:

        ;
        /* A new scope is opened before the two variables are exposed, and killScope is set so that
           REXXC_Function closes it after the segment returns. */
        scope++;
        activation->killScope = TRUE;
        /* R is both read and written by the parse and TAKEN only written; exposing them makes the
           changes reach the caller's variables. */
        REXXC_Expose(&R_2);
        REXXC_Expose(&TAKEN_0);
        REXXC_line = 92;
        REXXC_ParseValue(&R_2, parseTemplate19, FALSE);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* returnValue is left NULL, so the call yields no value. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TAKEWORD_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because segment1 sets the line to 92 while the caller stands at 86. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* TAKEWORD is found at position 0 and becomes 1, as 0 is the main program. A negative
           index becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Both labels of this program have a segment, so only a name that was not found goes on to
       REXXC_Run. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope after TAKEWORD; the main program opens none and leaves by longjmp. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
