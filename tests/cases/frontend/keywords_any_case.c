/* QUILLFEN: keywords_any_case.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program whose variables bear keyword names such as THEN, SAY, END and VALUE, and
   whose labels include 2CIRC, .SQ and DOT. along with F. The main segment says texts, runs loops,
   calls F, parses strings and calls LINEIN. It then falls through the label segments in source
   order until .SQ exits by jumping to env. Variables are shared by the segments, so integer copies
   of counters held in locals must be written back before other code reads the variables.
   REXXC_Function drives both the fall-through and the call to F. */
#define MAIN_PROGRAM_L      0
/* These numbers index labelSegment and are not the order of the code: DOTp_L is 4, yet its segment
   is number 1. Changing a number means changing labelTable and labelSegment with it. */
#define r2CIRC_L            1
#define F_L                 2
#define pSQ_L               3
#define DOTp_L              4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The name of label n stands at index n - 1, because 0 is the main program and has no name. "F" is
   at index 1 and F_L is 2. The closing NULL marks the end for a search. */
char *labelTable[] = {"2CIRC",
                      "F",
                      ".SQ",
                      "DOT.",
                      NULL};
SYMBOL_ENTRY A_17 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_16 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_30 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DIGITS_27 = {"DIGITS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_31 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* RESULT is the variable that a REXX CALL sets, and the program can also assign to it like any
   other. */
SYMBOL_ENTRY RESULT_18 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY THEN_25 = {"THEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_23 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UPPER_19 = {"UPPER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WITH_20 = {"WITH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SAY_26 = {"SAY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY END_28 = {"END", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_29 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOR_21 = {"FOR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BY_22 = {"BY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TO_24 = {"TO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {7764, 0, 0.000000, "abutting", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {27996, 0, 0.000000, "a string", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3898, 0, 0.000000, "dot", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {16220, 0, 0.000000, "circ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8478, 0, 0.000000, "THEN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {3268, 0, 0.000000, "yes", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {34854, 0, 0.000000, "UPPER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {8250, 0, 0.000000, "WITH", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {4384, 0, 0.000000, "no such file", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {880, 0, 0.000000, "sq", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2288, 0, 0.000000, "SAY", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {898, 0, 0.000000, "lt", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {13406, 0, 0.000000, "then", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {920, 0, 0.000000, "hi", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2674, 0, 0.000000, "END", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2614, 0, 0.000000, "FOR", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {680, 0, 0.000000, "BY", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {564, 0, 0.000000, "TO", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {54744, 0, 0.000000, "LINEIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {4040, 0, 0.000000, "p q", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass through setjmp gives 0 and starts the program. The exit in .SQ returns here
       with 1, which ends runProgram without a second start. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* argPtr stops on the terminator and the blank replaces it, so the next pass runs on into
           the following argument. With three arguments this happens twice, and the last terminator
           remains. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "keywords_any_case.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Targets are filled from left to right, one word each, and the last takes the rest. From "p q",
   WITH gets "p" and VALUE gets "q", so the order of these items matters. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WITH_20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, VALUE_29),
                                                  PARSE_ITEM_END};
/* With a single target there is no splitting, and UPPER receives the whole source string. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, UPPER_19),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_31_w = 0;
    int I_31_s = 0;
    long long VALUE_29_w = 0;
    int VALUE_29_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&B_16, &constant12);
        (REXXC_Assign)(&A_17, &constant11);
        (REXXC_Assign)(&RESULT_18, &constant17);
        (REXXC_Assign)(&UPPER_19, &constant25);
        (REXXC_Assign)(&WITH_20, &constant27);
        (REXXC_Assign)(&FOR_21, &constant36);
        (REXXC_Assign)(&BY_22, &constant37);
        (REXXC_Assign)(&X_23, &constant19);
        (REXXC_Assign)(&TO_24, &constant38);
        (REXXC_Assign)(&THEN_25, &constant18);
        (REXXC_Assign)(&SAY_26, &constant30);
        (REXXC_Assign)(&DIGITS_27, &constant15);
        (REXXC_Assign)(&END_28, &constant34);
        (REXXC_Assign)(&VALUE_29, &constant35);
        (REXXC_Assign)(&F_30, &constant14);
        (REXXC_Assign)(&I_31, &constant16);
        REXXC_line = 2;
        puts("hi");
        REXXC_line = 3;
        puts("abutting");
        REXXC_line = 4;
        puts("a string");
        REXXC_line = 5;
        (REXXC_Assign)(&I_31, &constant3);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        if ((REXXC_TYPED_READY(I_31, I_31_w, I_31_s) ? I_31_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_31, I_31_s, I_31_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        REXXC_Say(REXXC_Current(&I_31, I_31_s, I_31_w), NULL);
        REXXC_line = 5;
        /* The new value is checked in typed0 before it replaces I_31_w. On failure the variable
           itself is incremented and state 0 marks it as current. */
        if (REXXC_TYPED_READY(I_31, I_31_w, I_31_s) && REXXC_FitsWhole(typed0 = I_31_w + 1))
            I_31_w = typed0, I_31_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_31, I_31_s, I_31_w), 1);
            I_31_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        /* F works on the shared variables, so pending integer values are written out before the
           call. State 0 makes later reads use the variables again, in case the call changed them. */
        if (I_31_s) REXXC_WriteShadow(&I_31, I_31_w, I_31_s), I_31_s = 0;
        if (VALUE_29_s) REXXC_WriteShadow(&VALUE_29, VALUE_29_w, VALUE_29_s), VALUE_29_s = 0;
        /* F receives 1 and 2 and returns without a value, so REXXC_SetResult is handed NULL. The
           k-=1 after it gives back the argument buffer used for this call. */
        REXXC_SetResult(&RESULT_18, REXXC_Function(F_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant3, &constant4))));
        k-=1;
        REXXC_line = 9;
        (REXXC_Assign)(&VALUE_29, &constant8);
        /* END becomes 1 + VALUE, which is 1 + 5 = 6. The sum is built in a constBuf slot taken by
           j++, and that slot is given back after the assignment. */
        REXXC_line = 10;
        (REXXC_Assign)(&END_28, (REXXC_AddNV)(1, &VALUE_29, &constBuf[j++]));
        j-=1;
        REXXC_line = 11;
        REXXC_Say(&END_28, NULL);
        /* DIGITS becomes empty and SAY, THEN and TO become 1, 2 and 3, so the next output has
           nothing between its brackets, followed by those three numbers. */
        REXXC_line = 12;
        (REXXC_Assign)(&DIGITS_27, &constant0);
        (REXXC_Assign)(&SAY_26, &constant3);
        (REXXC_Assign)(&THEN_25, &constant4);
        (REXXC_Assign)(&TO_24, &constant5);
        REXXC_line = 13;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant20, &DIGITS_27), &constant21), &SAY_26, &THEN_25, &TO_24, NULL);
        j-=2;
        REXXC_line = 14;
        REXXC_Say(&VALUE_29, &TO_24, NULL);
        REXXC_line = 15;
        (REXXC_Assign)(&X_23, &constant7);
        (REXXC_Assign)(&BY_22, &constant3);
        (REXXC_Assign)(&FOR_21, &constant4);
        REXXC_line = 16;
        /* Adds from left to right: 4 + 1 = 5, then 5 + 2 = 7. Each sum needs its own slot, since
           the first is still an operand of the second, and so j drops by 2. */
        REXXC_Say(REXXC_Add(REXXC_Add(&X_23, &BY_22, &constBuf[j++]), &FOR_21, REXXC_Slot()), NULL);
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        /* The body leaves the loop at once, so control reaches the bottom on the first pass and
           the level pushed above is popped again. */
        goto DO_2_BOTTOM;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        (REXXC_Assign)(&I_31, &constant3);
        /* The new start value went into the variable, so the state must be 0. A nonzero state
           would let the count left by the first loop stand in for it. */
        I_31_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 18;
        if ((REXXC_TYPED_READY(I_31, I_31_w, I_31_s) ? I_31_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_31, I_31_s, I_31_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        /* Tested after the limit and before the body on each pass, so a false result ends the loop
           without saying anything. */
        if (!(REXXC_TYPED_READY(I_31, I_31_w, I_31_s) ? I_31_w < 9 : REXXC_LessVN_(REXXC_Current(&I_31, I_31_s, I_31_w), 9)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&constant26, REXXC_Current(&I_31, I_31_s, I_31_w), NULL);
        /* The step is 2 in both branches. The integer sum and the runtime increment must agree, or
           the count would depend on which form was in use. */
        if (REXXC_TYPED_READY(I_31, I_31_w, I_31_s) && REXXC_FitsWhole(typed0 = I_31_w + 2))
            I_31_w = typed0, I_31_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_31, I_31_s, I_31_w), 2);
            I_31_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        puts("then");
        REXXC_line = 22;
        puts("yes");
        /* The single-pass loop gives break a place to go: the first choice that holds leaves the
           block and skips the rest. Here the condition is "0", which is false, so "b" is said. */
        do
        {
            REXXC_line = 24;
            if ((getBoolean)(&constant2))
            {
                puts("a");
                break;
            }
            REXXC_line = 25;
            puts("b");
        }
        while (0);
        REXXC_line = 27;
        /* The parse below assigns VALUE directly, so its integer copy is retired first. Otherwise
           a later read could prefer the old number to the parsed text. */
        if (VALUE_29_s) REXXC_WriteShadow(&VALUE_29, VALUE_29_w, VALUE_29_s), VALUE_29_s = 0;
        REXXC_Parse("p q", parseTemplate0, FALSE);
        REXXC_line = 28;
        REXXC_Say(&WITH_20, &VALUE_29, NULL);
        REXXC_line = 29;
        /* The source is the value WITH got from the parse before it, "p", so this step depends on
           that order. */
        REXXC_ParseValue(&WITH_20, parseTemplate1, TRUE);
        REXXC_line = 30;
        REXXC_Say(&UPPER_19, NULL);
        REXXC_line = 31;
        (REXXC_Assign)(&RESULT_18, REXXC_BuiltinLINEIN(3, (SYMBOL_ENTRY *[]){&constant28, &constant3, &constant2}));
        j-=1;
        REXXC_line = 32;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant20, &RESULT_18), &constant21), NULL);
        j-=2;
        /* The locals end with this segment. Pending values are stored in the shared variables so
           that the segments that follow would find them. */
        if (I_31_s) REXXC_WriteShadow(&I_31, I_31_w, I_31_s), I_31_s = 2;
        if (VALUE_29_s) REXXC_WriteShadow(&VALUE_29, VALUE_29_w, VALUE_29_s), VALUE_29_s = 2;
        /* The return value is the index of the next segment, not a status. Here 1 leads on to
           DOT., just as control runs past a label in REXX. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DOTp_LABEL:

        REXXC_line = 33;
        puts("dot");
        return (2);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    r2CIRC_LABEL:

        REXXC_line = 34;
        puts("circ");
        return (3);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    pSQ_LABEL:

        REXXC_line = 35;
        puts("sq");
        /* The main program ends here, which keeps it from running on into the body of F. */
        goto EXIT_LABEL;
        return (4);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 38;
        /* F opens no scope of its own, so its two arguments overwrite the shared A and B. After
           the call from the main segment they stay 1 and 2 for the caller. */
        REXXC_ParseArgument(args, 1, FALSE, &A_17);
        REXXC_ParseArgument(args, 2, FALSE, &B_16);
        REXXC_line = 39;
        /* The test is turned round to skip the output. With A = 1 and B = 2 the comparison holds,
           the jump is not taken, and "lt" is said. */
        if (!REXXC_Less_(&A_17, &B_16))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        puts("lt");

    IF_END_1_LABEL:

        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Ends the driving loop in REXXC_Function. returnValue was not set, so the caller receives
           NULL. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
};

/* Maps a label number to the segment that holds its code: F_L, 2, gives segment 4, and DOTp_L, 4,
   gives segment 1. The order must match the label numbers above, and the values must match the
   segments array. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* r2CIRC_L */
    4,  /* F_L */
    3,  /* pSQ_L */
    1,  /* DOTp_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A call by name is turned into a label number. Index 1 for "F" becomes entry 2, and a
           negative index becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A label without a segment is run outside this program by name, with the arguments joined
       into one line, and the caller's line number is not restored on this path. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A run of the main program goes through segments 0, 1, 2 and 3 and leaves from the last by
       longjmp. A call to F runs segment 4 alone, because it returns -1. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
