/* QUILLFEN: run_exit_from_routine.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program whose main part calls the routine SUB, and SUB asks for the whole
   program to end with the value 7. main joins the arguments into one line and hands runProgram to
   the runtime; runProgram sets the jump target and enters REXXC_Function, which picks a segment
   and goes on until one returns SEGMENT_RETURNS. An EXIT_LABEL leaves through longjmp on env,
   which drops the pending calls at once. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SUB",
                      NULL};
SYMBOL_ENTRY SUB_0 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {33696, 0, 0.000000, "in sub", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and 1 after a longjmp, so the program is entered once and a
       jump just ends runProgram. */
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
        /* The scan resumes from the space just written, so arguments a, b and c become "a b c";
           this relies on the strings lying back to back. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_exit_from_routine.rex";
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

        REXXC_Assign(&SUB_0, &constant2);
        REXXC_line = 2;
        REXXC_Function(SUB_L, NULL, NULL);
        REXXC_line = 3;
        puts("not reached");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        REXXC_line = 6;
        puts("in sub");
        REXXC_line = 7;
        /* The text "7" is handed over while segment0's call is still pending; "not reached" is
           printed only if control comes back to segment0. */
        REXXC_Exit(getString(&constant0));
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SUB_L */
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
        /* Position 0 in labelTable is label 1, since 0 is the main program: SUB is found at 0 and
           becomes entry 1. */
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
    /* Puts back the line the caller was on, because the segment has overwritten it: SUB sets 6 and
       7, the caller stands at 2. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
