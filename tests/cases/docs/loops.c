/* QUILLFEN: loops.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs seven REXX loops one after another in segment0, covering counted, stepped, endless, WHILE
   and UNTIL forms, and prints values on the way. main hands runProgram to the runtime, which leads
   through REXXC_Function to segment0; the end of the program jumps back to runProgram by longjmp.
   I, K, N and X each have a long long shadow, so loop arithmetic can avoid the symbol entry while
   values fit. The entry and the shadow must agree on which is newer, and the flag ending in _s
   records that. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Without labels, the table is just its end mark, and a call by name finds nothing. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_3 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DONE_0 = {"DONE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {17068, 0, 0.000000, "three times", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {10672, 0, 0.000000, "DONE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The longjmp at the end of segment0 lands here with 1, so the program is not started again. */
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "loops.rex";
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

/* Loops become labels and gotos: the TOP label tests and the BOTTOM label pops the loop number. A
   loop must be left through its BOTTOM label to keep loopIndex balanced. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter2;
    long loopCounter1;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown4;
    /* The _w variable holds the whole value and _s is 1 while that is newer than the entry.
       REXXC_Current takes both, so a reader gets the latest value. */
    long long I_4_w = 0;
    int I_4_s = 0;
    long long K_3_w = 0;
    int K_3_s = 0;
    long long N_2_w = 0;
    int N_2_s = 0;
    long long X_1_w = 0;
    int X_1_s = 0;
    long long typed0 = 0;
    int loopStepIsWhole4 = 0;
    long long loopStepWhole4 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&DONE_0, &constant12);
        (REXXC_Assign)(&X_1, &constant10);
        (REXXC_Assign)(&N_2, &constant8);
        (REXXC_Assign)(&K_3, &constant7);
        (REXXC_Assign)(&I_4, &constant6);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Tested before the body, with the count starting at 0, so the text prints three times. */
        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 1;
        puts("three times");
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 2;
        (REXXC_Assign)(&I_4, &constant1);
        loopCounter2 = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 2;
        if ((REXXC_TYPED_READY(I_4, I_4_w, I_4_s) ? I_4_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_4, I_4_s, I_4_w), 10)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        if (loopCounter2 == 3)
            goto DO_2_BOTTOM;
        REXXC_Say(REXXC_Current(&I_4, I_4_s, I_4_w), NULL);
        loopCounter2++;
        /* The order of the conditions matters: I_4_w can be used only once REXXC_TYPED_READY
           accepts it, and the sum is stored only if it fits the whole-number range. */
        if (REXXC_TYPED_READY(I_4, I_4_w, I_4_s) && REXXC_FitsWhole(typed0 = I_4_w + 2))
            I_4_w = typed0, I_4_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_4, I_4_s, I_4_w), 2);
            /* The runtime has just updated the entry, so the shadow is now out of date. */
            I_4_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 3;
        (REXXC_Assign)(&K_3, &constant1);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 3;
        /* A WHILE test comes before the body: 1, 2 and 3 are printed, and K is left at 4. */
        if (!(REXXC_TYPED_READY(K_3, K_3_w, K_3_s) ? K_3_w < 4 : REXXC_LessVN_(REXXC_Current(&K_3, K_3_s, K_3_w), 4)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&K_3, K_3_s, K_3_w), NULL);
        if (REXXC_TYPED_READY(K_3, K_3_w, K_3_s) && REXXC_FitsWhole(typed0 = K_3_w + 1))
            K_3_w = typed0, K_3_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_3, K_3_s, K_3_w), 1);
            K_3_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 4;
        (REXXC_Assign)(&I_4, &constant3);
        /* Loop 2 left 7 in the shadow; with the flag still at 1, this loop would start from 7
           instead of the newly assigned 3. */
        I_4_s = 0;
        /* Adding 0 forces the step to a number, here -1. The step is worked out once, before the
           loop. */
        REXXC_AssignNumber(&loopStep4, REXXC_AddVN(REXXC_Negate(&constant1, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopStepIsWhole4 = REXXC_LoadWhole(&loopStep4, &loopStepWhole4);
        loopDown4 = REXXC_LessVN_(&loopStep4, 0);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 4;
        if (loopDown4 ? (REXXC_TYPED_READY(I_4, I_4_w, I_4_s) ? I_4_w < 1 : REXXC_LessVN_(REXXC_Current(&I_4, I_4_s, I_4_w), 1)) : (REXXC_TYPED_READY(I_4, I_4_w, I_4_s) ? I_4_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_4, I_4_s, I_4_w), 1)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_4, I_4_s, I_4_w), NULL);
        /* The shadow path also needs a whole step; otherwise REXXC_Increment adds the step entry
           itself. */
        if (loopStepIsWhole4 && REXXC_TYPED_READY(I_4, I_4_w, I_4_s) && REXXC_FitsWhole(typed0 = I_4_w + loopStepWhole4))
            I_4_w = typed0, I_4_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_4, I_4_s, I_4_w), &loopStep4);
            I_4_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        (REXXC_Assign)(&N_2, &constant0);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 6;
        if (REXXC_TYPED_READY(N_2, N_2_w, N_2_s) && REXXC_FitsWhole(typed0 = 1 + N_2_w))
            N_2_w = typed0, N_2_s = 1;
        else
        {
            REXXC_Assign(&N_2, REXXC_AddNV(1, REXXC_Current(&N_2, N_2_s, N_2_w), &constBuf[j++]));
            j-=1;
            N_2_s = 0;
        }
        /* The endless loop has no test of its own. N becomes 1 and goes round again, then 2 and
           leaves. */
        if (!(REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? 2 == N_2_w : REXXC_EqualNV_(2, REXXC_Current(&N_2, N_2_s, N_2_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        goto DO_5_BOTTOM;

    IF_END_1_LABEL:

        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&X_1, &constant0);
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 8;
        /* X goes 0, 2, 4, 6, and the test fails at 6, past the limit rather than on it. */
        if (!(REXXC_TYPED_READY(X_1, X_1_w, X_1_s) ? X_1_w < 5 : REXXC_LessVN_(REXXC_Current(&X_1, X_1_s, X_1_w), 5)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(X_1, X_1_w, X_1_s) && REXXC_FitsWhole(typed0 = 2 + X_1_w))
            X_1_w = typed0, X_1_s = 1;
        else
        {
            REXXC_Assign(&X_1, REXXC_AddNV(2, REXXC_Current(&X_1, X_1_s, X_1_w), &constBuf[j++]));
            j-=1;
            X_1_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        (REXXC_Assign)(&DONE_0, &constant0);
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 10;
        REXXC_Assign(&DONE_0, &constant1);
        /* An UNTIL test follows the body, so the body runs at least once; DONE is 1 here, so just
           once. */
        if (!getBoolean(&DONE_0))
        {
            goto DO_7_TOP;
        }
        else
        {
        }

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        /* Prints 2, 6 and 1. N and X go through REXXC_Current because their newest values may be
           in the shadows. */
        REXXC_Say(REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_Current(&X_1, X_1_s, X_1_w), &DONE_0, NULL);
        goto EXIT_LABEL;
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s);
        if (K_3_s) REXXC_WriteShadow(&K_3, K_3_w, K_3_s);
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s);
        if (X_1_s) REXXC_WriteShadow(&X_1, X_1_w, X_1_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Drops the open calls and resumes in runProgram, so REXXC_Function does not return from
           this call. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Works as a dispatcher from label to segment; a name that is not a label goes to REXXC_Run as an
   external call. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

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
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
