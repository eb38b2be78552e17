/* QUILLFEN: select_forms.rex */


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
SYMBOL_ENTRY I_0 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49730, 0, 0.000000, "otherwise on the next lines", 0, 0, 1, 1, 1, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {23820, 0, 0.000000, "with two statements", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {60356, 0, 0.000000, "after empty loops", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env stays valid only while this call is active, which holds because the whole program runs
       inside it. */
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
        /* Finds the terminator between two arguments so that it can become a space; the last
           argument keeps its own, which ends the joined string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "select_forms.rex";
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
    /* Numbers of the loops now running, pushed on entry and popped at the bottom label. The loops
       here follow one another, so loopIndex moves only between 0 and 1. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter3;
    /* Integer copy of I. It may run ahead of I_0, so code that needs the entry itself goes through
       REXXC_Current. */
    long long I_0_w = 0;
    /* Set to 0 when I_0 itself has been written, which makes I_0_w stale, and to 1 when only I_0_w
       has moved on. */
    int I_0_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_0, &constant5);
        REXXC_line = 1;
        (REXXC_Assign)(&I_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 1;
        if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 4)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        do
        {
            REXXC_line = 3;
            if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w == 1 : REXXC_EqualVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 1)))
            {
                puts("one");
                break;
            }
            REXXC_line = 4;
            if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w == 2 : REXXC_EqualVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 2)))
            {
                puts("two");
                break;
            }
            REXXC_line = 5;
            if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w == 3 : REXXC_EqualVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 3)))
            {
                REXXC_line = 6;
                puts("three");
                break;
            }
            /* Reached only by I = 4, after the tests for 1, 2 and 3 have failed. */
            REXXC_line = 7;
            REXXC_Say(&constant7, REXXC_Current(&I_0, I_0_s, I_0_w), NULL);
        }
        while (0);
        /* The step belongs to the DO clause, so REXXC_line goes back from the body's number to 1. */
        REXXC_line = 1;
        /* The sum waits in typed0 until REXXC_FitsWhole accepts it. If it is refused, I_0_w still
           has the old value and the fallback can add 1 to that. */
        if (REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = I_0_w + 1))
            I_0_w = typed0, I_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_0, I_0_s, I_0_w), 1);
            /* The fallback has changed the entry and not I_0_w, so the integer copy must no longer
               count as current. */
            I_0_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        (REXXC_Assign)(&I_0, &constant1);
        /* Without this reset the copy could still hold 5 from the first loop, and the test against
           3 would end the second loop at once. */
        I_0_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        do
        {
            REXXC_line = 12;
            /* Matches for I = 1 only; for 2 and 3 both of the texts below are printed, so that
               pair appears twice. */
            if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w == 1 : REXXC_EqualVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 1)))
            {
                puts("first");
                break;
            }
            REXXC_line = 14;
            puts("otherwise on the next lines");
            REXXC_line = 15;
            puts("with two statements");
        }
        while (0);
        REXXC_line = 10;
        if (REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = I_0_w + 1))
            I_0_w = typed0, I_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_0, I_0_s, I_0_w), 1);
            I_0_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 19;
            /* The parentheses keep a function-like macro of the same name from expanding, so the
               function itself is called. constant2 holds 2, so the test fails and nothing is
               printed. */
            if ((REXXC_EqualNV_)(1, &constant2))
            {
                puts("never");
                break;
            }
        }
        while (0);
        do
        {
            REXXC_line = 23;
            if ((REXXC_EqualNV_)(1, &constant2))
            {
                puts("never");
                break;
            }
        }
        while (0);
        /* This loop has no REXX variable, so a plain long is enough. The test comes before the
           count: 0, 1 and 2 each allow a pass and 3 ends it. */
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        if (loopCounter3 == 3)
            goto DO_3_BOTTOM;
        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 27;
        (REXXC_Assign)(&I_0, &constant1);
        /* I_0 was just set to 1 again, so the value left by the second loop must not be used. */
        I_0_s = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 27;
        if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 2)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = I_0_w + 1))
            I_0_w = typed0, I_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_0, I_0_s, I_0_w), 1);
            I_0_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        REXXC_Say(&constant13, REXXC_Current(&I_0, I_0_s, I_0_w), NULL);
        goto EXIT_LABEL;
        if (I_0_s) REXXC_WriteShadow(&I_0, I_0_w, I_0_s), I_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Translates an entry number into an index of segments, so it needs one element for each label
   number. */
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
    /* Segments overwrite REXXC_line as they go; after a normal return the caller's own number has
       to be back in place. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
