/* QUILLFEN: run_result_after_procedure_call.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* NOTHING_L and PLUS_L follow the order of labelTable, not the order of the segments; labelSegment
   translates between the two. */
#define MAIN_PROGRAM_L      0
#define NOTHING_L           1
#define PLUS_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"NOTHING",
                      "PLUS",
                      NULL};
SYMBOL_ENTRY RESULT_2 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PLUS_3 = {"PLUS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* REXXC_Function does not return normally for the main program here: segment0 leaves through
       longjmp, which lands on this test with the value 1. */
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
        /* The scan resumes at the space written by the previous pass and moves on to the end of
           the next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_result_after_procedure_call.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a value, which is how a RETURN without an expression
       reaches the caller. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* RESULT starts as its own name, the value REXX gives a variable that has not been set. */
        REXXC_Assign(&RESULT_2, &constant2);
        REXXC_line = 3;
        /* PLUS gets 41 and returns 42. RESULT is set after REXXC_Function has closed the scope of
           PLUS, so the value lands in the main program's variable. */
        REXXC_SetResult(&RESULT_2, REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3))));
        k-=1;
        REXXC_line = 4;
        REXXC_Say(&constant0, &RESULT_2, NULL);
        REXXC_line = 5;
        /* RESULT is both the argument and the target. PLUS reads the old 42 before REXXC_SetResult
           stores 43. */
        REXXC_SetResult(&RESULT_2, REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &RESULT_2))));
        k-=1;
        REXXC_line = 6;
        REXXC_Say(&constant0, &RESULT_2, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PLUS_LABEL:

        /* Opens a scope of its own for PLUS; killScope is the signal for REXXC_Function to end it,
           and without that signal the scope would stay open after the return. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 9;
        /* Takes argument number 1 and adds 1. The result goes through REXXC_Return while the scope
           is still open and before j gives the slots back. */
        activation->returnValue = REXXC_Return(REXXC_AddVN(REXXC_ArgValue(args, &constant1, NULL), 1, &constBuf[j++]));
        j-=2;
        /* True only when the main program itself ran into this routine; the RETURN value then
           becomes the exit value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        /* Returns without touching activation, so REXXC_Function passes back NULL and has no scope
           to close. */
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
};

/* NOTHING has label 1 but segment 2, and PLUS has label 2 but segment 1. A new routine needs
   matching changes here, in segments and in labelTable. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* NOTHING_L */
    1,  /* PLUS_L */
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
    /* entry drops to MAIN_PROGRAM_L after the first segment, since a following segment is reached
       by running on and not through its label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The routine moved REXXC_line to its own lines, so the caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
