/* QUILLFEN: run_division_by_zero.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The program has no labels, so UNKNOWN is 1 and labelTable holds just its end mark. A call by
   name thus finds no routine here and goes on to REXXC_Run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY D_2 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_1 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_0 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The exit at the end of segment0 comes back here with 1, so the program is not run a second
       time. */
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
        /* Replaces the zero that ends the joined text so far with a blank, so that the next
           argument in memory is added to argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_division_by_zero.rex";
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    /* The variables have an integer copy, the _w word, and a state, the _s flag. State 0 means the
       symbol entry holds the current value; state 1 means the word was set last and the entry may
       be out of date. Reads therefore go through REXXC_TYPED_READY or REXXC_Current and not
       straight to the entry. */
    long long D_2_w = 0;
    int D_2_s = 0;
    long long Q_1_w = 0;
    int Q_1_s = 0;
    long long R_0_w = 0;
    int R_0_s = 0;
    long long X_3_w = 0;
    int X_3_s = 0;
    /* Holds a result until REXXC_FitsWhole has accepted it, so a rejected one does not overwrite
       the target's word. */
    long long typed0 = 0;
     
    /* The parentheses around REXXC_Assign below keep a function-like macro of that name from
       expanding, so the function itself is called. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&R_0, &constant6);
        (REXXC_Assign)(&Q_1, &constant5);
        (REXXC_Assign)(&D_2, &constant4);
        (REXXC_Assign)(&X_3, &constant7);
        REXXC_line = 2;
        (REXXC_Assign)(&X_3, &constant3);
        REXXC_line = 3;
        (REXXC_Assign)(&D_2, &constant1);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Allows four passes, with the counter going from 0 to 3. D starts at 3 and drops by one
           per pass, so it is 0 on the fourth, and the division fails before this test can end the
           loop. */
        if (loopCounter1 == 4)
            goto DO_1_BOTTOM;
        REXXC_line = 5;
        /* The order of the tests matters: the words are made ready before D_2_w is compared with
           0, and that comparison guards the C division, which is undefined for 0. C truncates
           toward zero as REXX % does, so -7 by 3 gives -2 in both. */
        if (REXXC_TYPED_READY(X_3, X_3_w, X_3_s) && REXXC_TYPED_READY(D_2, D_2_w, D_2_s) && D_2_w != 0 && REXXC_FitsWhole(typed0 = X_3_w / D_2_w))
            Q_1_w = typed0, Q_1_s = 1;
        else
        {
            /* Handles operands or results that do not suit the integer path, and division by zero
               as well. On the fourth pass it gets 7 and 0 and raises the REXX error, which this
               program does not trap. */
            REXXC_Assign(&Q_1, REXXC_IntegerDivide(REXXC_Current(&X_3, X_3_s, X_3_w), REXXC_Current(&D_2, D_2_s, D_2_w), &constBuf[j++]));
            j-=1;
            /* The new value went to the entry, so an older word for Q must no longer be used. */
            Q_1_s = 0;
        }
        REXXC_line = 6;
        /* The C remainder takes the sign of the dividend, as REXX // does: -7 by 3 leaves -1. The
           test for 0 is needed again because this statement stands on its own. */
        if (REXXC_TYPED_READY(X_3, X_3_w, X_3_s) && REXXC_TYPED_READY(D_2, D_2_w, D_2_s) && D_2_w != 0 && REXXC_FitsWhole(typed0 = X_3_w % D_2_w))
            R_0_w = typed0, R_0_s = 1;
        else
        {
            REXXC_Assign(&R_0, REXXC_Remainder(REXXC_Current(&X_3, X_3_s, X_3_w), REXXC_Current(&D_2, D_2_s, D_2_w), &constBuf[j++]));
            j-=1;
            R_0_s = 0;
        }
        REXXC_line = 7;
        /* The flags pick the word or the entry for each variable. The three passes that get here
           say 2 1, then 3 1, then 7 0. */
        REXXC_Say(REXXC_Current(&Q_1, Q_1_s, Q_1_w), REXXC_Current(&R_0, R_0_s, R_0_w), NULL);
        REXXC_line = 8;
        /* The third pass takes D from 1 to 0 on the integer path, and that 0 is what makes the
           next division fall to the general routine. */
        if (REXXC_TYPED_READY(D_2, D_2_w, D_2_s) && REXXC_FitsWhole(typed0 = D_2_w - 1))
            D_2_w = typed0, D_2_s = 1;
        else
        {
            /* The temporary slot taken with j++ is given back right after the assignment, so
               repeated passes do not use up constBuf. */
            REXXC_Assign(&D_2, REXXC_SubtractVN(REXXC_Current(&D_2, D_2_s, D_2_w), 1, &constBuf[j++]));
            j-=1;
            D_2_s = 0;
        }
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        puts("not reached");
        goto EXIT_LABEL;
        if (D_2_s) REXXC_WriteShadow(&D_2, D_2_w, D_2_s), D_2_s = 2;
        if (Q_1_s) REXXC_WriteShadow(&Q_1, Q_1_w, Q_1_s), Q_1_s = 2;
        if (R_0_s) REXXC_WriteShadow(&R_0, R_0_w, R_0_s), R_0_s = 2;
        if (X_3_s) REXXC_WriteShadow(&X_3, X_3_w, X_3_s), X_3_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The -1 must stay at index UNKNOWN, as REXXC_Function reads it there for names it cannot resolve. */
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
    /* A negative segment means the routine is not part of this program, so it is run by name with
       the arguments turned into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The loop ends at SEGMENT_RETURNS, but segment0 leaves by longjmp to env, so a normal run
       does not come back to it. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
