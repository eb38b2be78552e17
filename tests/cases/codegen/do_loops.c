/* QUILLFEN: do_loops.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Carries out a Rexx program of numbered DO loops as labels and gotos inside one C function. main
   joins the command line and hands runProgram to the runtime; runProgram sets env with setjmp and
   calls REXXC_Function, which picks the segment for a label and runs it. segment0 works on
   file-wide SYMBOL_ENTRY variables, with whole-number shadows of N and X in locals. It ends by
   longjmp to env, so the setjmp must come first. Loop 4 takes that exit at its top, ahead of the
   loops below it. */
#define MAIN_PROGRAM_L      0
/* One past the last label number. It also indexes the -1 row of labelSegment, so adding a label
   means raising it by one. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_9 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_6 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_8 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_7 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_5 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {15810, 0, 0.000000, "deep", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {14648, 0, 0.000000, "once", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {64258, 0, 0.000000, "group", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call and the program starts. The longjmp at EXIT_LABEL comes
       back here with 1, so the test fails and runProgram simply returns. */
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
        /* Finds the NUL that closes the text so far and turns it into a blank, which joins the
           next argument to argv[1]: a, b and c lying back to back become "a b c" in two passes. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "do_loops.rex";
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

/* A loop pushes its number on activeLoopStack, tests at TOP, and pops at BOTTOM, so a jump out of
   a loop has to go through its BOTTOM label to keep loopIndex balanced. The longjmp skips the
   pops, but the stack ends with this frame. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter16;
    long loopCounter7;
    long loopCounter6;
    long loopCounter5;
    long loopCounter3;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* The limit and step of loop 2 are worked out once and kept here. The loop body lowers N, the
       source of the limit, and the limit must not follow. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown2;
    /* Shadow of N_8 as a plain integer. While N_8_s is nonzero the current value is in N_8_w and
       N_8 may be behind, so reads of the symbol go through REXXC_Current. */
    long long N_8_w = 0;
    int N_8_s = 0;
    long long X_5_w = 0;
    int X_5_s = 0;
    long long typed0 = 0;
     
    /* A Rexx variable without a value yields its own name in upper case, so X starts as "X". The
       parentheses around REXXC_Assign keep a function-like macro of that name from expanding; the
       function itself is called. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&X_5, &constant12);
        (REXXC_Assign)(&J_6, &constant8);
        (REXXC_Assign)(&S_7, &constant11);
        (REXXC_Assign)(&N_8, &constant9);
        (REXXC_Assign)(&I_9, &constant7);
        REXXC_line = 2;
        (REXXC_Assign)(&I_9, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        if (REXXC_GreaterVN_(&I_9, 10))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        REXXC_Say(&I_9, NULL);
        REXXC_line = 2;
        REXXC_IncrementN(&I_9, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        (REXXC_Assign)(&I_9, &constant1);
        /* Adding 0 asks for the numeric value of N. The sum uses a constBuf slot, and j is lowered
           after the assignment because the step below takes the same slot. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_Current(&N_8, N_8_s, N_8_w), 0, &constBuf[j++]));
        j-=1;
        REXXC_AssignNumber(&loopStep2, REXXC_AddVN(&S_7, 0, &constBuf[j++]));
        j-=1;
        loopDown2 = REXXC_LessVN_(&loopStep2, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 5;
        if (loopDown2 ? REXXC_Less_(&I_9, &loopLimit2) : REXXC_Greater_(&I_9, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* The result is tried in typed0 first, so the shadow keeps its old value if it does not
           fit. In that case the runtime subtracts and assigns N_8, and N_8_s becomes 0 because the
           symbol is now the newer one. */
        if (REXXC_TYPED_READY(N_8, N_8_w, N_8_s) && REXXC_FitsWhole(typed0 = N_8_w - 1))
            N_8_w = typed0, N_8_s = 1;
        else
        {
            REXXC_Assign(&N_8, REXXC_SubtractVN(REXXC_Current(&N_8, N_8_s, N_8_w), 1, &constBuf[j++]));
            j-=1;
            N_8_s = 0;
        }
        REXXC_line = 5;
        REXXC_Increment(&I_9, &loopStep2);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        (REXXC_Assign)(&I_9, &constant1);
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 8;
        if (REXXC_GreaterVN_(&I_9, 3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        if (loopCounter3 == 5)
            goto DO_3_BOTTOM;
        loopCounter3++;
        REXXC_IncrementN(&I_9, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        (REXXC_Assign)(&J_6, &constant2);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        /* Leaves the whole program in the first pass, with J at 2. Neither the step nor the jump
           back is reached. */
        goto EXIT_LABEL;
        REXXC_line = 11;
        REXXC_Increment(&J_6, &constant14);
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        if (loopCounter5 == 3)
            goto DO_5_BOTTOM;
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        if (loopCounter6 == 2)
            goto DO_6_BOTTOM;
        /* Counter and repeat count are set again for each start of loop 7. The count is held apart
           from N, so it stays fixed while that loop runs. */
        loopCounter7 = 0;
        REXXC_line = 16;
        REXXC_AssignNumber(&loopCount7, REXXC_AddVN(REXXC_Current(&N_8, N_8_s, N_8_w), 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 16;
        /* The count is a Rexx value, so the C counter is wrapped by CN to compare them. Both
           branches lower j, which keeps it balanced on either path. */
        if (REXXC_Equal_(CN(loopCounter7), &loopCount7))
        {
            j-=1;
            goto DO_7_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 17;
        puts("deep");
        loopCounter7++;
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 21;
        if (!(REXXC_TYPED_READY(X_5, X_5_w, X_5_s) ? X_5_w < 5 : REXXC_LessVN_(REXXC_Current(&X_5, X_5_s, X_5_w), 5)))
        {
            goto DO_8_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 22;
        if (REXXC_TYPED_READY(X_5, X_5_w, X_5_s) && REXXC_FitsWhole(typed0 = 1 + X_5_w))
            X_5_w = typed0, X_5_s = 1;
        else
        {
            REXXC_Assign(&X_5, REXXC_AddNV(1, REXXC_Current(&X_5, X_5_s, X_5_w), &constBuf[j++]));
            j-=1;
            X_5_s = 0;
        }
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 25;
        if (REXXC_TYPED_READY(X_5, X_5_w, X_5_s) && REXXC_FitsWhole(typed0 = 1 + X_5_w))
            X_5_w = typed0, X_5_s = 1;
        else
        {
            REXXC_Assign(&X_5, REXXC_AddNV(1, REXXC_Current(&X_5, X_5_s, X_5_w), &constBuf[j++]));
            j-=1;
            X_5_s = 0;
        }
        REXXC_line = 24;
        /* The test follows the body, so the body runs at least once: X = 5 ends at 10 after five
           passes, X = 20 ends at 21 after one. */
        if (!(REXXC_TYPED_READY(X_5, X_5_w, X_5_s) ? X_5_w > 9 : REXXC_GreaterVN_(REXXC_Current(&X_5, X_5_s, X_5_w), 9)))
        {
            goto DO_9_TOP;
        }
        else
        {
        }

    DO_9_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        REXXC_line = 28;
        if (REXXC_TYPED_READY(X_5, X_5_w, X_5_s) && REXXC_FitsWhole(typed0 = 1 + X_5_w))
            X_5_w = typed0, X_5_s = 1;
        else
        {
            REXXC_Assign(&X_5, REXXC_AddNV(1, REXXC_Current(&X_5, X_5_s, X_5_w), &constBuf[j++]));
            j-=1;
            X_5_s = 0;
        }
        goto DO_10_TOP;

    DO_10_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 11;

    DO_11_TOP:

        goto DO_11_TOP;

    DO_11_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        REXXC_line = 40;
        puts("once");
        REXXC_line = 42;
        (REXXC_Assign)(&I_9, &constant1);
        activeLoopStack[loopIndex++] = 13;

    DO_13_TOP:

        REXXC_line = 42;
        if (REXXC_GreaterVN_(&I_9, 2))
        {
            goto DO_13_BOTTOM;
        }
        else
        {
        }
        goto DO_13_BOTTOM;
        REXXC_IncrementN(&I_9, 1);
        goto DO_13_TOP;

    DO_13_BOTTOM:

        loopIndex--;
        REXXC_line = 45;
        (REXXC_Assign)(&I_9, &constant1);
        activeLoopStack[loopIndex++] = 14;

    DO_14_TOP:

        REXXC_line = 45;
        if (REXXC_GreaterVN_(&I_9, 2))
        {
            goto DO_14_BOTTOM;
        }
        else
        {
        }
        goto DO_14_BOTTOM;
        REXXC_IncrementN(&I_9, 1);
        goto DO_14_TOP;

    DO_14_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 15;

    DO_15_TOP:

        REXXC_line = 48;
        if (!getBoolean(REXXC_Current(&X_5, X_5_s, X_5_w)))
        {
            goto DO_15_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 49;
        REXXC_Say(REXXC_Current(&X_5, X_5_s, X_5_w), NULL);
        goto DO_15_TOP;

    DO_15_BOTTOM:

        loopIndex--;
        loopCounter16 = 0;
        activeLoopStack[loopIndex++] = 16;

    DO_16_TOP:

        if (loopCounter16 == 2)
            goto DO_16_BOTTOM;
        REXXC_line = 51;
        /* Code outside this function can't see the local shadows, so values still held there go
           back to the symbols before the call. Clearing the flags marks the symbols as current
           again. */
        if (N_8_s) REXXC_WriteShadow(&N_8, N_8_w, N_8_s), N_8_s = 0;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 0;
        /* UNKNOWN lies outside the label range, so REXXC_Function looks "F" up by name. Both
           branches give back one constBuf and one exprBuf slot. */
        if (getBoolean(REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&X_5, X_5_s, X_5_w)))))))
        {
            j-=1;
            k-=1;
            goto DO_16_BOTTOM;
        }
        else
        {
            j-=1;
            k-=1;
        }
        loopCounter16++;
        goto DO_16_TOP;

    DO_16_BOTTOM:

        loopIndex--;
        REXXC_line = 55;
        puts("group");
        goto EXIT_LABEL;
        if (N_8_s) REXXC_WriteShadow(&N_8, N_8_w, N_8_s);
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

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

    /* A number outside the label range means a call by name. Index 0 in labelTable stands for
       label 1, because 0 is the main program, hence the + 1. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the number of the next one to run, or SEGMENT_RETURNS. After the first,
       entry is reset to MAIN_PROGRAM_L, while fn still tells how the call began. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
