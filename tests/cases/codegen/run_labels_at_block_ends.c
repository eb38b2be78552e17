/* QUILLFEN: run_labels_at_block_ends.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Numbers the program's labels so that REXXC_Function can look one up in labelSegment and run the
   matching function from segments. The main program is the sole label, so UNKNOWN is 1. main hands
   runProgram to REXXC_RunMain, runProgram calls REXXC_Function, and segment0 does the work and
   leaves by a longjmp to env. These numbers, labelTable and labelSegment must stay in the same
   order. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_0 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The 3 and 4 near the end are the length of the text and that length plus one; "else one" has 8
   and 9. They must change together with the text. */
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {59026, 0, 0.000000, "else one", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {13790, 0, 0.000000, "when", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. When EXIT_LABEL jumps back with
       1, the test fails and runProgram returns normally. */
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

    REXXC_file = "run_labels_at_block_ends.rex";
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
    long long I_0_w = 0;
    int I_0_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_0, &constant5);
        (REXXC_Assign)(&A_1, &constant4);
        REXXC_line = 1;
        (REXXC_Assign)(&A_1, &constant1);
        /* The one-pass loop gives break a target: a test that matches leaves this block and
           control goes on with the next one. */
        do
        {
            REXXC_line = 3;
            if ((REXXC_EqualVN_)(&A_1, 2))
            {
                break;
            }
            REXXC_line = 5;
            /* A_1 is 1 here, so the goto is not taken, "one" is printed and control falls into
               IF_END_1_LABEL. */
            if (!(REXXC_EqualVN_)(&A_1, 1))
            {
                goto IF_END_1_LABEL;
            }
            else
            {
            }
            puts("one");

        IF_END_1_LABEL:

            /* Before C23 a label had to be followed by a statement, so this empty one lets the
               label stand at the end of the block. */
            ;
        }
        while (0);
        do
        {
            REXXC_line = 8;
            if ((REXXC_EqualVN_)(&A_1, 1))
            {
                if (!(REXXC_EqualVN_)(&A_1, 1))
                {
                    goto IF_END_2_LABEL;
                }
                else
                {
                }
                REXXC_Say(&constant9, &A_1, NULL);

            IF_END_2_LABEL:

                /* Reached with or without the goto above, and it keeps a matched branch from
                   running on into REXXC_NoWhenMatched. The break is itself a statement, so this
                   label needs no empty one. */
                break;
            }
            REXXC_line = 9;
            REXXC_NoWhenMatched("end");
        }
        while (0);
        do
        {
            REXXC_line = 11;
            if ((REXXC_EqualVN_)(&A_1, 3))
            {
                break;
            }
            REXXC_line = 13;
            if (!(REXXC_EqualVN_)(&A_1, 2))
            {
                goto IF_ELSE_3_LABEL;
            }
            else
            {
            }
            puts("two");
            /* Jumps over the else part. IF_END_4_LABEL and IF_END_3_LABEL meet at the same empty
               statement, so both ways out continue at the same point. */
            goto IF_END_3_LABEL;


        IF_ELSE_3_LABEL:

            REXXC_line = 14;
            /* With A_1 at 1 the tests for 3 and 2 have failed, so this one holds and "else one" is
               printed. */
            if (!(REXXC_EqualVN_)(&A_1, 1))
            {
                goto IF_END_4_LABEL;
            }
            else
            {
            }
            puts("else one");

        IF_END_4_LABEL:


        IF_END_3_LABEL:

            ;
        }
        while (0);
        do
        {
            REXXC_line = 17;
            if (REXXC_EqualVN_(&A_1, 3))
            {
                break;
            }
            REXXC_line = 19;
            /* The loop variable starts in the local I_0_w, not in I_0; I_0_s at 1 marks the local
               value as the current one. */
            I_0_w = 1, I_0_s = 1;
            activeLoopStack[loopIndex++] = 1;

        DO_1_TOP:

            REXXC_line = 19;
            if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 2)))
            {
                goto DO_1_BOTTOM;
            }
            else
            {
            }
            REXXC_line = 20;
            if (!(REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w == 2 : REXXC_EqualVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 2)))
            {
                goto IF_END_5_LABEL;
            }
            else
            {
            }
            REXXC_Say(&constant8, REXXC_Current(&I_0, I_0_s, I_0_w), NULL);

        IF_END_5_LABEL:

            REXXC_line = 19;
            /* The sum goes to typed0 first, so if it doesn't fit, I_0_w still has the old value
               for the general increment. */
            if (REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = I_0_w + 1))
                I_0_w = typed0, I_0_s = 1;
            else
            {
                REXXC_IncrementN(REXXC_Current(&I_0, I_0_s, I_0_w), 1);
                /* The general increment leaves its result in the entry, so I_0_w no longer counts. */
                I_0_s = 0;
            }
            goto DO_1_TOP;

        DO_1_BOTTOM:

            loopIndex--;
        }
        while (0);
        goto EXIT_LABEL;
        if (I_0_s) REXXC_WriteShadow(&I_0, I_0_w, I_0_s), I_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Goes straight back to setjmp in runProgram, whose frame is still active. The closing
           steps of REXXC_Function, such as restoring REXXC_line, are skipped. */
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

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* labelTable counts from 0 but label 0 is the main program, hence the shift by one. A name
           that isn't found becomes UNKNOWN, whose segment is -1. */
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
