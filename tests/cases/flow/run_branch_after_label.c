/* QUILLFEN: run_branch_after_label.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* The numbers follow the order of labelTable shifted by one, because the main program is 0 and has
   no name there. A new label has to be added in the same place here, in labelTable and in
   labelSegment. */
#define G_L                 1
#define H_L                 2
#define K_L                 3
#define HERE_L              4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"G",
                      "H",
                      "K",
                      "HERE",
                      NULL};
SYMBOL_ENTRY to1_8 = {"to1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_11 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_12 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_7 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_13 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_9 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_10 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second entry also named "to1", used by H alone, so H's copy is separate from to1_8, which the
   main program sets. */
SYMBOL_ENTRY to1_8_in0 = {"to1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {3504, 0, 0.000000, "to1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {14750, 0, 0.000000, "main", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {204, 0, 0.000000, "g", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means the direct call. The longjmp at the end of segment0 returns 1 here, and the
       program is over. */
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

    REXXC_file = "run_branch_after_label.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that opens a variable scope. Segments reached by running on share this
       Activation, so the scope is closed once, after the last of them. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&I_7, &constant7);
        REXXC_Assign(&to1_8, &constant6);
        REXXC_Assign(&M_9, &constant8);
        REXXC_Assign(&N_10, &constant9);
        REXXC_line = 2;
        REXXC_Assign(&N_10, &constant4);
        REXXC_line = 3;
        /* Called without an argument, G leaves N at 5, so both G and the main program show 5. */
        REXXC_Function(G_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Say(&constant10, &N_10, NULL);
        REXXC_line = 5;
        /* With "x" as argument, G sets N to 0. G opens no scope of its own, so this is the main
           program's N, and the next line shows 0. */
        REXXC_Function(G_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)));
        k-=1;
        REXXC_line = 6;
        REXXC_Say(&constant10, &N_10, NULL);
        REXXC_line = 7;
        /* H gets 3 as its loop limit and calls K with 1, 2 and 3. */
        REXXC_Function(H_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    G_LABEL:

        REXXC_line = 9;
        /* Strict comparison: the argument must be exactly "x", without blanks being ignored. Both
           arms lower j, so it is balanced whichever way the test goes. */
        if (!REXXC_StrictEqualSV_("x", REXXC_ArgValue(args, &constant1, NULL)))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_Assign(&N_10, &constant0);

    IF_END_1_LABEL:

        REXXC_line = 10;
        REXXC_Say(&constant11, &N_10, NULL);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long I_7_w = 0;
    int I_7_s = 0;
    long long typed0 = 0;
    /* True when the limit could be loaded as a native integer into loopLimitWhole1; otherwise the
       loop compares through loopLimit1. */
    int loopWhole1 = 0;
    long long loopLimitWhole1 = 0;
     
    H_LABEL:

        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        /* Opens H's own scope. Setting killScope is what makes REXXC_Function close it again, so
           the two lines belong together. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&to1_8_in0);
        REXXC_line = 13;
        /* This M is H's own, not the main program's; K later exposes it and can change it. */
        REXXC_Assign(&M_9, &constant5);
        REXXC_line = 14;
        REXXC_Assign(&to1_8_in0, REXXC_ArgValue(args, &constant1, NULL));
        j-=1;
        I_7_w = 1, I_7_s = 1;
        /* Adding 0 turns the limit into a number, as Rexx does for a TO value, and stores it apart
           from to1, so the loop works from a limit fixed before the first pass. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(&to1_8_in0, 0, &constBuf[j++]));
        j-=1;
        loopWhole1 = REXXC_LoadWhole(&loopLimit1, &loopLimitWhole1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 14;
        if ((REXXC_TYPED_READY(I_7, I_7_w, I_7_s) && loopWhole1 ? I_7_w > loopLimitWhole1 : REXXC_Greater_(REXXC_Current(&I_7, I_7_s, I_7_w), &loopLimit1)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 15;
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        REXXC_Function(K_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_7, I_7_s, I_7_w))));
        k-=1;
        REXXC_line = 14;
        /* typed0 takes the sum first, so I_7_w is untouched if the result does not fit and the
           increment is done on the entry instead. */
        if (REXXC_TYPED_READY(I_7, I_7_w, I_7_s) && REXXC_FitsWhole(typed0 = I_7_w + 1))
            I_7_w = typed0, I_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_7, I_7_s, I_7_w), 1);
            I_7_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto RETURN_LABEL;
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s);
        return (3);

    RETURN_LABEL:

        /* Has to happen before returning, since REXXC_Function closes H's scope next and the
           native copy dies with this C frame. */
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s);
        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    K_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        /* Makes H's M visible inside the new scope, so it must follow scope++. Without it, HERE
           would not see the 7 set by H. */
        REXXC_Expose(&M_9);
        /* K has no RETURN of its own and runs on into HERE: 4 is the index of segment4, which gets
           the same args and Activation. */
        return (4);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    HERE_LABEL:

        REXXC_line = 19;
        /* Numeric comparison with 2. M becomes 0 on that call and, being H's exposed variable, is
           still 0 on the next: K shows 1 with 7, 2 with 0 and 3 with 0. */
        if (!REXXC_EqualNV_(2, REXXC_ArgValue(args, &constant1, NULL)))
        {
            j-=1;
            goto IF_ELSE_2_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_Assign(&M_9, &constant0);
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:


    IF_END_2_LABEL:

        REXXC_line = 20;
        /* The argument is fetched into hold before the output call, and j is lowered only after
           REXXC_Say has used it. */
        hold[0] = REXXC_ArgValue(args, &constant1, NULL);
        REXXC_Say(&constant12, hold[0], &M_9, NULL);
        j-=1;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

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

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* G_L */
    2,  /* H_L */
    3,  /* K_L */
    4,  /* HERE_L */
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
        /* "K", for example, is at index 2 and becomes entry 3, K_L. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A call to K goes round twice: segment3 returns 4, then segment4 returns SEGMENT_RETURNS. fn
       keeps the label that was called, while entry is reset for the segments that follow. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Waits until the chain has ended, because HERE still works in the scope that K opened. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
