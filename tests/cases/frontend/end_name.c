/* QUILLFEN: end_name.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_1 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_0 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* For a numeric constant, the second field carries the value that the text spells, here 1 for "1".
   Text constants such as "I" have 0 there. */
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env stays valid while runProgram is active, and the whole program runs inside this call, so
       the jump from the segment has a live target. */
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

    REXXC_file = "end_name.rex";
    REXXC_Initialize();
    /* The joined text starts at argv[1]. With no arguments, NULL is passed in its place. */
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Each counter has a pair of locals: _w for the whole number and _s for its state. State 1
       follows a change made in _w alone, and 0 follows a change made in the variable itself, so
       the two must be updated together. */
    long long I_2_w = 0;
    int I_2_s = 0;
    long long J_1_w = 0;
    int J_1_s = 0;
    long long K_0_w = 0;
    int K_0_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&K_0, &constant4);
        (REXXC_Assign)(&J_1, &constant3);
        (REXXC_Assign)(&I_2, &constant2);
        REXXC_line = 1;
        (REXXC_Assign)(&I_2, &constant0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 1;
        if ((REXXC_TYPED_READY(I_2, I_2_w, I_2_s) ? I_2_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_2, I_2_s, I_2_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 2;
        /* J starts in its integer form alone, and its variable still holds older text. Readers
           therefore have to go through REXXC_Current. The start is repeated for each value of I. */
        J_1_w = 1, J_1_s = 1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 2;
        if ((REXXC_TYPED_READY(J_1, J_1_w, J_1_s) ? J_1_w > 2 : REXXC_GreaterVN_(REXXC_Current(&J_1, J_1_s, J_1_w), 2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        /* The nested loops say the pairs 1 1, 1 2, 2 1 and 2 2 in that order. */
        REXXC_Say(REXXC_Current(&I_2, I_2_s, I_2_w), REXXC_Current(&J_1, J_1_s, J_1_w), NULL);
        REXXC_line = 2;
        /* The sum goes to typed0 first, so J_1_w keeps its old value if the result does not fit.
           The other branch then increments the variable and clears the state, which makes the
           variable the current copy. */
        if (REXXC_TYPED_READY(J_1, J_1_w, J_1_s) && REXXC_FitsWhole(typed0 = J_1_w + 1))
            J_1_w = typed0, J_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_1, J_1_s, J_1_w), 1);
            J_1_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        /* Leaves the inner loop's level before stepping I, so that loopIndex again matches the
           outer loop when its top is reached. */
        loopIndex--;
        REXXC_line = 1;
        if (REXXC_TYPED_READY(I_2, I_2_w, I_2_s) && REXXC_FitsWhole(typed0 = I_2_w + 1))
            I_2_w = typed0, I_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_2, I_2_s, I_2_w), 1);
            I_2_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* K starts in its variable with state 0, where J started in its integer. K is 1 and then
           2, and the loop ends at 3. */
        REXXC_line = 6;
        (REXXC_Assign)(&K_0, &constant0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 6;
        if ((REXXC_TYPED_READY(K_0, K_0_w, K_0_s) ? K_0_w > 2 : REXXC_GreaterVN_(REXXC_Current(&K_0, K_0_s, K_0_w), 2)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        if (REXXC_TYPED_READY(K_0, K_0_w, K_0_s) && REXXC_FitsWhole(typed0 = K_0_w + 1))
            K_0_w = typed0, K_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_0, K_0_s, K_0_w), 1);
            K_0_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s), I_2_s = 2;
        if (J_1_s) REXXC_WriteShadow(&J_1, J_1_w, J_1_s), J_1_s = 2;
        if (K_0_s) REXXC_WriteShadow(&K_0, K_0_w, K_0_s), K_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* The jump passes over REXXC_Function, so none of its closing steps run for the main
           program. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number. The -1 for UNKNOWN tells REXXC_Function that the label is not in this
   program. */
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
