/* QUILLFEN: run_loops.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The main program is the only id with a segment. UNKNOWN is also the first id out of range, which
   is how REXXC_Function tests for it. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* With no names before the NULL, calls by name find no label in this program. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY STEP_13 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_12 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_16 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_14 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_17 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_10 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_9 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIMIT_11 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_15 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43692, 999999998, 0.000000, "999999998", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {38284, 0, 0.000000, "near the precision", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {47776, 0, 0.000000, "limit evaluated once", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3618, 0, 0.000000, "odd", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {2002, 0, 0.000000, "doubled", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {15406, 0, 0.000000, "down", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {15691, 32766, 0.000000, "32766", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {31368, 32769, 0.000000, "32769", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3958, 0, 0.000000, "for", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {54816, 0, 0.000000, "while", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {60748, 0, 0.000000, "sixteen bits", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {53946, 0, 0.000000, "until", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {46604, 0, 0.000000, "to a fraction", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {29522, 0, 0.000000, "left at", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* The only fractional constant. It has no whole value to compare with, so the loop that uses it as
   its limit tests through the runtime instead of native integers. */
SYMBOL_ENTRY constant38 = {NULL, {53, 0, 4.5L, "4.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {30056, 0, 0.000000, "by a variable", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first return, with 0, runs the program. The exit in segment1 jumps back here with 1
       and runProgram then simply returns. */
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
        /* After a terminator becomes a blank, the next scan starts on that blank and runs through
           the following argument to its end, so argPtr need not be reset. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_loops.rex";
    REXXC_Initialize();
    /* Without arguments the command line is NULL rather than an empty string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* No segment here sets it, so it keeps the NULL it is given in REXXC_Function. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative so that it cannot be taken for the index of the next segment. */
#define SEGMENT_RETURNS             (-1)

/* Runs the first eleven loops, then writes its shadows back to the symbol entries and names
   segment 1 as the next to run. Loop limits and steps that are computed at run time are worked out
   once, before the first test. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Counts passes for the loop with a FOR limit, apart from its control variable. */
    long loopCounter5;
    /* These entries keep computed limits and steps for the life of a loop, so later changes to the
       variables they came from have no effect on it. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit9 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* Set when the step is negative, which turns the end test from "greater than" to "less than"
       the limit. */
    int loopDown4;
    int loopDown3;
    /* The _w and _s pairs cache whole values. Once _s is 1 the symbol entry may be stale, and it
       has to be written back before other code reads the entry directly. */
    long long D_12_w = 0;
    int D_12_s = 0;
    long long I_16_w = 0;
    int I_16_s = 0;
    long long J_14_w = 0;
    int J_14_s = 0;
    long long STEP_13_w = 0;
    int STEP_13_s = 0;
    long long X_10_w = 0;
    int X_10_s = 0;
    long long Y_9_w = 0;
    int Y_9_s = 0;
    long long typed0 = 0;
    /* The loopWhole flags tell whether the limit could be loaded as a native integer; only then is
       the matching loopLimitWhole compared. */
    int loopWhole1 = 0;
    long long loopLimitWhole1 = 0;
    int loopWhole2 = 0;
    long long loopLimitWhole2 = 0;
    int loopWhole9 = 0;
    long long loopLimitWhole9 = 0;
    /* The same arrangement for steps: without the flag, the step is added by REXXC_Increment from
       its entry. */
    int loopStepIsWhole3 = 0;
    long long loopStepWhole3 = 0;
    int loopStepIsWhole4 = 0;
    long long loopStepWhole4 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Y_9, &constant30);
        (REXXC_Assign)(&X_10, &constant29);
        (REXXC_Assign)(&LIMIT_11, &constant34);
        (REXXC_Assign)(&D_12, &constant20);
        (REXXC_Assign)(&STEP_13, &constant7);
        (REXXC_Assign)(&J_14, &constant22);
        (REXXC_Assign)(&LINE_15, &constant36);
        (REXXC_Assign)(&I_16, &constant21);
        (REXXC_Assign)(&N_17, &constant23);
        REXXC_line = 2;
        (REXXC_Assign)(&N_17, &constant15);
        REXXC_line = 3;
        (REXXC_Assign)(&I_16, &constant11);
        /* Adding 0 makes the limit a number by REXX arithmetic, whatever form N had. It is stored
           in loopLimit1 before the temporary slot is released. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(&N_17, 0, &constBuf[j++]));
        j-=1;
        /* Done once per loop, so each later test can compare two native integers. */
        loopWhole1 = REXXC_LoadWhole(&loopLimit1, &loopLimitWhole1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && loopWhole1 ? I_16_w > loopLimitWhole1 : REXXC_Greater_(REXXC_Current(&I_16, I_16_s, I_16_w), &loopLimit1)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* LINE starts empty on each outer pass, as the inner loop only appends. */
        REXXC_Assign(&LINE_15, &constant0);
        REXXC_line = 5;
        /* J starts in its shadow alone. The symbol entry still holds an older value, so the reads
           below go through REXXC_Current. */
        J_14_w = 1, J_14_s = 1;
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_AddVN(REXXC_Subtract(&N_17, REXXC_Current(&I_16, I_16_s, I_16_w), &constBuf[j++]), 1, REXXC_Slot()), 0, REXXC_Slot()));
        j-=3;
        loopWhole2 = REXXC_LoadWhole(&loopLimit2, &loopLimitWhole2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 5;
        if ((REXXC_TYPED_READY(J_14, J_14_w, J_14_s) && loopWhole2 ? J_14_w > loopLimitWhole2 : REXXC_Greater_(REXXC_Current(&J_14, J_14_s, J_14_w), &loopLimit2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* Appends digits as text, so LINE becomes "12345" on the first outer pass and "1" on the
           last. LINE has no shadow and its entry is always current. */
        REXXC_Append(&LINE_15, REXXC_Current(&J_14, J_14_s, J_14_w));
        REXXC_line = 5;
        if (REXXC_TYPED_READY(J_14, J_14_w, J_14_s) && REXXC_FitsWhole(typed0 = J_14_w + 1))
            J_14_w = typed0, J_14_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_14, J_14_s, J_14_w), 1);
            J_14_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_Say(REXXC_Current(&I_16, I_16_s, I_16_w), &LINE_15, NULL);
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        (REXXC_Assign)(&I_16, &constant24);
        /* The assignment wrote the entry only. The shadow may still hold 6 from the loop above,
           and with its mark left on, this loop would start from 6 instead of 10. */
        I_16_s = 0;
        /* Builds the step as 0 - 3 would give it, -3, in two slots: one for the negation and one
           for the addition of 0. */
        REXXC_AssignNumber(&loopStep3, REXXC_AddVN(REXXC_Negate(&constant14, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopStepIsWhole3 = REXXC_LoadWhole(&loopStep3, &loopStepWhole3);
        /* The sign is read once here, as the step cannot change while the loop runs. */
        loopDown3 = REXXC_LessVN_(&loopStep3, 0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 10;
        if (loopDown3 ? (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w < 1 : REXXC_LessVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 1)) : (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 1)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        REXXC_Say(&constant8, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 10;
        /* Needs a whole step as well as a ready I; the sum is checked before it replaces I_16_w. */
        if (loopStepIsWhole3 && REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + loopStepWhole3))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_16, I_16_s, I_16_w), &loopStep3);
            I_16_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        (REXXC_Assign)(&STEP_13, &constant12);
        REXXC_line = 14;
        (REXXC_Assign)(&D_12, &constant11);
        /* Copies STEP into the loop's own entry, so an assignment to STEP in the body would not
           alter the stride. */
        REXXC_AssignNumber(&loopStep4, REXXC_AddVN(REXXC_Current(&STEP_13, STEP_13_s, STEP_13_w), 0, &constBuf[j++]));
        j-=1;
        loopStepIsWhole4 = REXXC_LoadWhole(&loopStep4, &loopStepWhole4);
        loopDown4 = REXXC_LessVN_(&loopStep4, 0);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 14;
        /* The direction is known only at run time because the step is a variable. With 2 the
           upward test applies: D is 1, 3 and 5, and ends at 7. */
        if (loopDown4 ? (REXXC_TYPED_READY(D_12, D_12_w, D_12_s) ? D_12_w < 6 : REXXC_LessVN_(REXXC_Current(&D_12, D_12_s, D_12_w), 6)) : (REXXC_TYPED_READY(D_12, D_12_w, D_12_s) ? D_12_w > 6 : REXXC_GreaterVN_(REXXC_Current(&D_12, D_12_s, D_12_w), 6)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 15;
        REXXC_Say(&constant39, REXXC_Current(&D_12, D_12_s, D_12_w), NULL);
        REXXC_line = 14;
        if (loopStepIsWhole4 && REXXC_TYPED_READY(D_12, D_12_w, D_12_s) && REXXC_FitsWhole(typed0 = D_12_w + loopStepWhole4))
            D_12_w = typed0, D_12_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&D_12, D_12_s, D_12_w), &loopStep4);
            D_12_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        (REXXC_Assign)(&I_16, &constant10);
        /* Drops the -2 that the countdown may have left in the shadow, so that the 0 just assigned
           is what the loop sees. */
        I_16_s = 0;
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 17;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 20 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 20)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        if (loopCounter5 == 2)
            goto DO_5_BOTTOM;
        REXXC_line = 18;
        REXXC_Say(&constant18, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 17;
        loopCounter5++;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 7))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 7);
            I_16_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        (REXXC_Assign)(&I_16, &constant11);
        I_16_s = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 20;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 10)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 21;
        /* The remainder needs a temporary slot inside the condition, so each branch must release
           it before jumping on. */
        if (!REXXC_EqualNV_(0, REXXC_RemainderVN(REXXC_Current(&I_16, I_16_s, I_16_w), 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        goto DO_6_NEXT;

    IF_END_1_LABEL:

        REXXC_line = 22;
        if (!(REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 7 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 7)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        goto DO_6_BOTTOM;

    IF_END_2_LABEL:

        REXXC_line = 23;
        REXXC_Say(&constant5, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);

    DO_6_NEXT:

        REXXC_line = 20;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 25;
        REXXC_Say(&constant37, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 26;
        (REXXC_Assign)(&I_16, &constant11);
        I_16_s = 0;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 26;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 10)))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 27;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = 2 * I_16_w))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_Assign(&I_16, REXXC_MultiplyNV(2, REXXC_Current(&I_16, I_16_s, I_16_w), &constBuf[j++]));
            j-=1;
            I_16_s = 0;
        }
        REXXC_line = 28;
        REXXC_Say(&constant6, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 26;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 30;
        (REXXC_Assign)(&I_16, &constant11);
        I_16_s = 0;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 30;
        if (REXXC_Greater_(REXXC_Current(&I_16, I_16_s, I_16_w), &constant38))
        {
            goto DO_8_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 31;
        REXXC_Say(&constant35, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 30;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 33;
        (REXXC_Assign)(&LIMIT_11, &constant12);
        REXXC_line = 34;
        (REXXC_Assign)(&I_16, &constant11);
        I_16_s = 0;
        /* LIMIT is 2 here, so the limit is fixed at 2 * 2 + 0 = 4. Two slots are used and both are
           released once the value is stored. */
        REXXC_AssignNumber(&loopLimit9, REXXC_AddVN(REXXC_MultiplyVN(&LIMIT_11, 2, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopWhole9 = REXXC_LoadWhole(&loopLimit9, &loopLimitWhole9);
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 34;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && loopWhole9 ? I_16_w > loopLimitWhole9 : REXXC_Greater_(REXXC_Current(&I_16, I_16_s, I_16_w), &loopLimit9)))
        {
            goto DO_9_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 35;
        /* Has no effect on the number of passes: the test uses loopLimit9, so the loop still makes
           four. */
        REXXC_Assign(&LIMIT_11, &constant24);
        REXXC_line = 36;
        REXXC_Say(&constant4, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 34;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        REXXC_line = 38;
        (REXXC_Assign)(&X_10, &constant10);
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        REXXC_line = 40;
        /* The body comes before the condition, so it runs at least once. X takes the values 7, 14,
           21, 28 and 35. */
        if (REXXC_TYPED_READY(X_10, X_10_w, X_10_s) && REXXC_FitsWhole(typed0 = 7 + X_10_w))
            X_10_w = typed0, X_10_s = 1;
        else
        {
            REXXC_Assign(&X_10, REXXC_AddNV(7, REXXC_Current(&X_10, X_10_s, X_10_w), &constBuf[j++]));
            j-=1;
            X_10_s = 0;
        }
        REXXC_line = 39;
        /* The test is turned round: while X is below 30 control goes back to the top, and at 35 it
           falls through. */
        if (!(REXXC_TYPED_READY(X_10, X_10_w, X_10_s) ? X_10_w >= 30 : REXXC_NotLessVN_(REXXC_Current(&X_10, X_10_s, X_10_w), 30)))
        {
            goto DO_10_TOP;
        }
        else
        {
        }

    DO_10_BOTTOM:

        loopIndex--;
        REXXC_line = 42;
        REXXC_Say(&constant32, REXXC_Current(&X_10, X_10_s, X_10_w), NULL);
        REXXC_line = 43;
        (REXXC_Assign)(&Y_9, &constant33);
        activeLoopStack[loopIndex++] = 11;

    DO_11_TOP:

        REXXC_line = 44;
        /* Checked before the body, so a Y of 15 or less at the start would give no passes. */
        if (!(REXXC_TYPED_READY(Y_9, Y_9_w, Y_9_s) ? Y_9_w > 15 : REXXC_GreaterVN_(REXXC_Current(&Y_9, Y_9_s, Y_9_w), 15)))
        {
            goto DO_11_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 45;
        /* Integer division in C drops the fraction toward zero, as REXX's % does. Y goes from 100
           to 50, 25 and 12, and 12 ends the loop. */
        if (REXXC_TYPED_READY(Y_9, Y_9_w, Y_9_s) && 2 != 0 && REXXC_FitsWhole(typed0 = Y_9_w / 2))
            Y_9_w = typed0, Y_9_s = 1;
        else
        {
            REXXC_Assign(&Y_9, REXXC_IntegerDivideVN(REXXC_Current(&Y_9, Y_9_s, Y_9_w), 2, &constBuf[j++]));
            j-=1;
            Y_9_s = 0;
        }
        goto DO_11_TOP;

    DO_11_BOTTOM:

        loopIndex--;
        /* The shadows are locals and vanish on return, so each value in use is written to its
           symbol entry first. Without this, segment1 would read an old Y. */
        if (D_12_s) REXXC_WriteShadow(&D_12, D_12_w, D_12_s);
        if (I_16_s) REXXC_WriteShadow(&I_16, I_16_w, I_16_s);
        if (J_14_s) REXXC_WriteShadow(&J_14, J_14_w, J_14_s);
        if (STEP_13_s) REXXC_WriteShadow(&STEP_13, STEP_13_w, STEP_13_s);
        if (X_10_s) REXXC_WriteShadow(&X_10, X_10_w, X_10_s);
        if (Y_9_s) REXXC_WriteShadow(&Y_9, Y_9_w, Y_9_s);
        /* The next segment to run, as an index into segments. */
        return (1);
}

/* Continues the program with the state left in the global symbol entries; its own shadows start
   empty. It ends by a jump to runProgram, not by returning. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_16_w = 0;
    int I_16_s = 0;
    long long typed0 = 0;
        REXXC_line = 47;
        /* Reads the entry directly, which is right only because segment0 wrote Y back. It holds 12
           at this point. */
        REXXC_Say(&constant19, &Y_9, NULL);
        REXXC_line = 48;
        (REXXC_Assign)(&I_16, &constant9);
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        REXXC_line = 48;
        /* Makes four passes, from 32766 to 32769, and crosses 32767, the largest signed 16-bit
           value. The long long shadow holds the values beyond it. */
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 32769 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 32769)))
        {
            goto DO_12_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 49;
        REXXC_Say(&constant25, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 48;
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        REXXC_line = 51;
        (REXXC_Assign)(&I_16, &constant1);
        /* The first loop may have left 32770 in the shadow; the mark is cleared so that the new
           start of 999999998 is used. */
        I_16_s = 0;
        activeLoopStack[loopIndex++] = 13;

    DO_13_TOP:

        REXXC_line = 51;
        if ((REXXC_TYPED_READY(I_16, I_16_w, I_16_s) ? I_16_w > 999999999 : REXXC_GreaterVN_(REXXC_Current(&I_16, I_16_s, I_16_w), 999999999)))
        {
            goto DO_13_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 52;
        REXXC_Say(&constant3, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        REXXC_line = 51;
        /* After the passes for 999999998 and 999999999 the sum is 1000000000, which has ten
           digits. REXXC_FitsWhole chooses the path, and either one leaves a value above the limit. */
        if (REXXC_TYPED_READY(I_16, I_16_w, I_16_s) && REXXC_FitsWhole(typed0 = I_16_w + 1))
            I_16_w = typed0, I_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_16, I_16_s, I_16_w), 1);
            I_16_s = 0;
        }
        goto DO_13_TOP;

    DO_13_BOTTOM:

        loopIndex--;
        REXXC_line = 54;
        /* REXXC_Current serves both outcomes of the last step, whether the count ended in the
           shadow or in the entry. */
        REXXC_Say(&constant31, REXXC_Current(&I_16, I_16_s, I_16_w), NULL);
        goto EXIT_LABEL;
        if (I_16_s) REXXC_WriteShadow(&I_16, I_16_w, I_16_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* The value 1 makes setjmp in runProgram return non-zero. Frames of the segment and of
           REXXC_Function are dropped without running their remaining lines. */
        longjmp(env, 1);
}

/* The order is fixed by use: segment0 returns 1 to reach segment1, so inserting a segment means
   changing that return value and labelSegment. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Gives the segment where each label id starts. A negative entry sends the call to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Drives the program by calling segments in turn. For the main program it calls segment 0, gets 1
   back and calls segment 1, which leaves by longjmp. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Keeps entry within labelSegment when the name is not found, so the lookup below reads
           the UNKNOWN row. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Must come before the loop, since a negative number is no index into segments. With no labels
       defined, the name passed on is the caller's labelName. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* After the first call entry becomes MAIN_PROGRAM_L, so a following segment is entered at its
       start. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
