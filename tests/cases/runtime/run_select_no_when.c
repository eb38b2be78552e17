/* QUILLFEN: run_select_no_when.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that sets X to 5 and takes it through three SELECT blocks: one whose
   WHEN matches, one that falls to OTHERWISE, and one where no WHEN matches and there is no
   OTHERWISE. main joins the arguments and hands runProgram to the runtime; runProgram arms env and
   enters REXXC_Function, which turns a label number into a segment and runs it. The program ends
   with a longjmp to env, so segment code must run while runProgram is still on the stack. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15856, 0, 0.000000, "five", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4076, 0, 0.000000, "big", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56754, 0, 0.000000, "small", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and 1 when EXIT_LABEL jumps back, so the program is started
       once and runProgram then returns. */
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
        /* Each pass turns the terminator of one argument into a space, so argv[1] grows to cover
           the next. With arguments a b c, argc is 4 and two passes give "a b c". With no arguments
           argPtr is not dereferenced. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_select_no_when.rex";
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* An unassigned Rexx variable has its own name as its value, so X starts as "X" before the
           program stores 5. */
        REXXC_Assign(&X_0, &constant9);
        REXXC_line = 2;
        REXXC_Assign(&X_0, &constant4);
        /* A SELECT becomes a block that runs once, in which break leaves after the chosen branch. */
        do
        {
            REXXC_line = 4;
            if (REXXC_EqualVN_(&X_0, 5))
            {
                puts("five");
                break;
            }
            REXXC_line = 5;
            /* Reached when the test above fails. X is 5 here, so the break skips it. */
            REXXC_NoWhenMatched("end");
        }
        while (0);
        do
        {
            REXXC_line = 6;
            if (REXXC_GreaterVN_(&X_0, 9))
            {
                puts("big");
                break;
            }
            /* The OTHERWISE branch: 5 is not greater than 9, so "small" is printed. */
            puts("small");
        }
        while (0);
        REXXC_line = 7;
        puts("before");
        do
        {
            REXXC_line = 8;
            if (REXXC_EqualVN_(&X_0, 1))
            {
                puts("one");
                break;
            }
            if (REXXC_EqualVN_(&X_0, 2))
            {
                puts("two");
                break;
            }
            /* X is neither 1 nor 2, so control arrives here. If the call came back, the block
               would end and "never" would be printed. */
            REXXC_NoWhenMatched("end");
        }
        while (0);
        REXXC_line = 8;
        puts("never");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps straight to runProgram, so the loop and line restore in REXXC_Function are
           skipped. */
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
        /* Label 0 is the main program and has no table entry, hence index + 1. A name that is not
           found becomes UNKNOWN, whose segment is -1. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment means the label is not in this program, so the name and arguments go to
       REXXC_Run. */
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
