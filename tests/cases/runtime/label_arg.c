/* QUILLFEN: label_arg.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label n above 0 takes its name from labelTable[n - 1]. UNKNOWN must stay one above the last
   label, since REXXC_Function uses it both as the upper bound and as an index into labelSegment. */
#define MAIN_PROGRAM_L      0
#define ARG_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"ARG",
                      NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second entry for N. ARG parses its argument into this one, so the value the main program gave
   N_0 is left alone. */
SYMBOL_ENTRY N_0_in0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4018, 0, 0.000000, "and", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {58778, 0, 0.000000, "label", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0. The longjmp at an EXIT_LABEL comes back here with 1,
       which ends the program from any call depth. */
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
        /* Turning each terminator into a blank makes argv[1] one line: a, b and c become "a b c".
           This relies on the strings lying end to end in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "label_arg.rex";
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
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_0, &constant2);
        REXXC_line = 2;
        /* C leaves open the order in which call arguments are evaluated, so the first ARG result
           is held before the second call is made. */
        hold[0] = REXXC_Returned(REXXC_Function(ARG_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        REXXC_Say(hold[0], &constant1, REXXC_Returned(REXXC_Function(ARG_L, NULL, NULL)), NULL);
        j-=2;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ARG_LABEL:

        scope++;
        /* Pairs with scope++ above: REXXC_Function ends the scope once the segments have returned. */
        activation->killScope = TRUE;
        REXXC_OwnVariable(&N_0_in0);
        REXXC_line = 5;
        REXXC_ParseArgument(args, 0, FALSE, &N_0_in0);
        REXXC_line = 6;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant4, &N_0_in0, NULL));
        j-=1;
        /* fn stays 0 when the main program runs into this label instead of calling it, and then a
           RETURN ends the whole program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ARG_L */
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
        /* An fn out of range is looked up by name. "ARG" has index 0 and so becomes label 1; fn
           itself is left as passed. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A result of 0 or more is the next segment to run, which starts at its top because entry is
       reset. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
