/* QUILLFEN: whole_exponent_results.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These values are positions in labelSegment. A new label would go between them and push UNKNOWN
   up, because the range test in REXXC_Function takes UNKNOWN as its upper bound. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Variables start without text. The first statements of segment0 give each one its own name as
   value, which is what REXX yields for a variable that has not been set. */
SYMBOL_ENTRY TEXTS_10 = {"TEXTS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_4 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_9 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_0 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_8 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_1 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_7 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_3 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Whole-number constants carry their value twice, as text and as a C integer in the second field,
   with a 1 after the text. "1.5E+3" below has 0 in both places, although it is a whole number too. */
SYMBOL_ENTRY constant0 = {NULL, {4021, 1500, 0.000000, "1500", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {33068, 0, 0.000000, "TEXTS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {96, 0, 0.000000, "1.5E+3", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* One NUMERIC DIGITS setting for each pass of the outer loop, picked by word number. */
SYMBOL_ENTRY constant13 = {NULL, {26466, 0, 0.000000, "9 5 4", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {506, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Eight words, each a whole number, though only 1500 is written without an exponent. Three of
   them, 1.5E+3, 15E2 and 1500, have the same value. */
SYMBOL_ENTRY constant32 = {NULL, {96, 0, 0.000000, "1.5E+3 15E2 1500 2E+4 1.20E+3 -3E+2 1E+9 7E+1", 0, 0, 1, 1, 1, 0, 0, 45, 46, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {8462, 0, 0.000000, "abcdefghijklmnopqrstuvwxyz", 0, 0, 1, 1, 1, 0, 0, 26, 27, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The fraction sits in the third field as a long double, and the 1 moves one place along from
   where the integers have it. The text stays exactly 0.3. */
SYMBOL_ENTRY constant36 = {NULL, {49, 0, 0.300000000000000000011L, "0.3", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {4144, 0, 0.000000, "2E+1", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A direct call of setjmp gives 0 and runs the program; the jump from EXIT_LABEL makes it
       return 1, which skips the call and lets runProgram finish. */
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
        /* argPtr always stops at the end of the joined text, so the next pass walks over the new
           space and through the following argument. With argc below 3 there is nothing to join and
           argPtr is not read, which matters when argv[1] is NULL. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "whole_exponent_results.rex";
    REXXC_Initialize();
    /* Without arguments the program gets NULL rather than an empty line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Checked once, after the last segment has returned; TRUE makes REXXC_Function call
       REXXC_EndScope. */
    int killScope;
} Activation;

/* Must stay negative so that it can never be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the numbers of the loops now running. Every DO pushes before its TOP label and pops
       after its BOTTOM label, so loopIndex stays balanced; the depth here reaches 2, with loop 2
       inside loop 1. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Loops 2 and 3 have computed limits, which need a record of their own. Loop 1 compares with
       the literal 3 and needs none. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_0, &constant21);
        (REXXC_Assign)(&S_1, &constant25);
        (REXXC_Assign)(&X_2, &constant29);
        (REXXC_Assign)(&W_3, &constant28);
        (REXXC_Assign)(&C_4, &constant17);
        (REXXC_Assign)(&B_5, &constant16);
        (REXXC_Assign)(&A_6, &constant15);
        (REXXC_Assign)(&T_7, &constant27);
        (REXXC_Assign)(&K_8, &constant23);
        (REXXC_Assign)(&D_9, &constant18);
        (REXXC_Assign)(&TEXTS_10, &constant1);
        REXXC_line = 3;
        (REXXC_Assign)(&TEXTS_10, &constant32);
        REXXC_line = 4;
        (REXXC_Assign)(&D_9, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        /* The test comes before the body, so D_9 takes 1, 2 and 3 and the loop leaves when it
           reaches 4. */
        if (REXXC_GreaterVN_(&D_9, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* WORD("9 5 4", D_9) gives 9, then 5, then 4. The setting governs all arithmetic in this
           pass, so it has to be in place before the inner loop starts. */
        REXXC_NumericDigits(getString(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant13, &D_9})));
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&K_8, &constant6);
        /* The limit is worked out once, before the first test, so later changes to TEXTS_10 would
           not alter the number of passes. WORDS gives 8 and adding 0 makes it a number. The
           builtin and the sum take one temporary slot each, hence j-=2. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&TEXTS_10}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 6;
        if (REXXC_Greater_(&K_8, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        REXXC_Assign(&T_7, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&TEXTS_10, &K_8}));
        j-=1;
        REXXC_line = 8;
        /* Adding 0, multiplying by 1 and dividing by 1 give the same value by three routes. REXX
           writes an exponent only when the integer part needs more digits than NUMERIC DIGITS:
           2E+4 becomes 20000 at 9 or 5 digits but stays 2E+4 at 4. */
        REXXC_Assign(&A_6, REXXC_AddVN(&T_7, 0, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&B_5, REXXC_MultiplyVN(&T_7, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 10;
        REXXC_Assign(&C_4, REXXC_DivideVN(&T_7, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 11;
        /* A plain copy does no arithmetic, so W_3 keeps the word as written, such as 1.5E+3, while
           A_6 holds 1500. */
        REXXC_Assign(&W_3, &T_7);
        REXXC_line = 12;
        /* RIGHT pads the word to 8 columns; the longest, 1.20E+3, has 7. For 1.5E+3, A_6 * 123 is
           184500 at 9 digits and 1.845E+5 at 4, and the test against 1500 gives 1. Only one j++
           may stand in this call, as two unsequenced ones are undefined in C; the other slots come
           from REXXC_Slot(). */
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&T_7, &constant10}), &constant12, &A_6, &B_5, &C_4, REXXC_MultiplyVN(&A_6, 123, &constBuf[j++]), REXXC_MultiplyVN(&B_5, 1234567, REXXC_Slot()), REXXC_MultiplyVN(&C_4, 99, REXXC_Slot()), REXXC_MultiplyVN(&W_3, 123, REXXC_Slot()), REXXC_AddVN(&A_6, 1, REXXC_Slot()), REXXC_Subtract(&A_6, &A_6, REXXC_Slot()), REXXC_Multiply(&A_6, &A_6, REXXC_Slot()), REXXC_DivideVN(&A_6, 7, REXXC_Slot()), REXXC_EqualVN(&A_6, 1500, REXXC_Slot()), REXXC_PowerVN(&A_6, 2, REXXC_Slot()), NULL);
        /* Two builtins, one constBuf[j++] and nine REXXC_Slot() calls make 12 slots. Adding or
           removing an expression above means changing this number. */
        j-=12;
        /* The step belongs to the DO statement, so the line number goes back to 6 before K_8 is
           raised. */
        REXXC_line = 6;
        REXXC_IncrementN(&K_8, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        /* Takes loop 2 off the stack, then runs on into the step of loop 1. */
        loopIndex--;
        REXXC_line = 4;
        REXXC_IncrementN(&D_9, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        /* The last outer pass left 4 digits in force, so 9 is set again before the remaining sums. */
        REXXC_NumericDigits((getString)(&constant11));
        /* The sum turns the text 2E+1 into 20, and the lines below rely on that form. */
        REXXC_line = 16;
        (REXXC_Assign)(&X_2, (REXXC_AddSV)("2E+1", &constant5, &constBuf[j++]));
        j-=1;
        REXXC_line = 17;
        (REXXC_Assign)(&S_1, &constant5);
        REXXC_line = 18;
        (REXXC_Assign)(&I_0, &constant6);
        /* Fixes the limit at 20 before the loop begins. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(&X_2, 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 18;
        if (REXXC_Greater_(&I_0, &loopLimit3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        /* Adds 1 to 20 in turn, so S_1 ends at 210. */
        REXXC_Assign(&S_1, REXXC_Add(&S_1, &I_0, &constBuf[j++]));
        j-=1;
        REXXC_line = 18;
        REXXC_IncrementN(&I_0, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        /* With X_2 at 20 this prints 20 // 7 = 6, 20 % 7 = 2, 20 // 0.3 = 0.2 (66 times 0.3 is
           19.8) and 1500 % 7 = 214. The inner sum needs a slot as well, which makes five. */
        REXXC_Say((REXXC_RemainderVN)(&X_2, 7, &constBuf[j++]), (REXXC_IntegerDivideVN)(&X_2, 7, REXXC_Slot()), REXXC_Remainder(&X_2, &constant36, REXXC_Slot()), (REXXC_IntegerDivideVN)((REXXC_AddSV)("1.5E+3", &constant5, REXXC_Slot()), 7, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 22;
        /* Uses 20 wherever a whole number is required: SUBSTR from letter 20 gives tuvwxyz, COPIES
           makes 20 / 10 = 2 dashes, and LEFT pads a with 19 dots. Both comparisons give 1; the
           strict one compares characters, so it would fail if X_2 still read 2E+1. */
        REXXC_Say(&X_2, &S_1, REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&constant34, &X_2}), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant2, (REXXC_DivideVN)(&X_2, 10, &constBuf[j++])}), REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant31, &X_2, &constant4}), (REXXC_GreaterVN)(&X_2, 19, REXXC_Slot()), (REXXC_StrictEqualNV)(20, &X_2, REXXC_Slot()), NULL);
        j-=6;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, passing over the rest of REXXC_Function. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label number to the segment that contains it; -1 sends the call to REXXC_Run instead. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before any segment runs, because segments may change NUMERIC DIGITS as segment0 does.
       A segment that returns normally gets these settings put back after the loop, so the caller's
       arithmetic is not affected. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* A number outside the label range means the call is by name. A name found at index 0 becomes
       entry 1, as entry 0 is the main program; a negative index becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The segments have moved REXXC_line on, so the caller's own line number is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
