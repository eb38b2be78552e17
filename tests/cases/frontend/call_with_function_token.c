/* QUILLFEN: call_with_function_token.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that calls one internal routine with different argument lists, then
   prints a LENGTH result. main joins the command-line words and gives runProgram to the runtime,
   which enters REXXC_Function with label 0. That dispatcher maps a label number to a segment and
   runs segments until one returns SEGMENT_RETURNS. Nested calls use the same dispatcher and share
   REXXC_line and the buffer indexes j and k, so each statement puts the indexes back after use.
   The main program leaves by longjmp, not by returning. */
#define MAIN_PROGRAM_L      0
#define FOO_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"FOO",
                      NULL};
SYMBOL_ENTRY RESULT_0 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOO_1 = {"FOO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3930, 0, 0.000000, "got", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52604, 0, 0.000000, "LENGTH", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {2572, 0, 0.000000, "FOO", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 when first reached, which starts the program. The longjmp at the end of
       segment0 arrives here again with 1, so the test fails and runProgram returns. */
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

    REXXC_file = "call_with_function_token.rex";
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

        REXXC_Assign(&RESULT_0, &constant5);
        REXXC_Assign(&FOO_1, &constant7);
        REXXC_line = 2;
        /* 1 + 2 goes in as a single argument, 3. The sum takes one constBuf slot, so j drops by
           one afterwards, and k drops by one for the argument list. */
        REXXC_SetResult(&RESULT_0, REXXC_Function(FOO_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddNV(1, &constant2, &constBuf[j++])))));
        j-=1;
        k-=1;
        REXXC_line = 3;
        /* These are two separate arguments that already exist as constants, so no constBuf slot is
           taken and only k goes back. */
        REXXC_SetResult(&RESULT_0, REXXC_Function(FOO_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant1, &constant2))));
        k-=1;
        REXXC_line = 4;
        REXXC_SetResult(&RESULT_0, REXXC_Function(FOO_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddNV(4, &constant1, &constBuf[j++])))));
        j-=1;
        k-=1;
        REXXC_line = 5;
        REXXC_Assign(&RESULT_0, REXXC_BuiltinLENGTH(1, (SYMBOL_ENTRY *[]){&constant0}));
        j-=1;
        REXXC_line = 6;
        REXXC_Say(&RESULT_0, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    FOO_LABEL:

        REXXC_line = 8;
        /* C does not fix the order in which call arguments are evaluated, so the earlier values
           are fetched into hold first and only the last one inside the call. The three fetches
           match j -= 3. */
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = REXXC_ArgValue(args, &constant1, NULL);
        REXXC_Say(&constant4, hold[0], hold[1], REXXC_ArgValue(args, &constant2, NULL), NULL);
        j-=3;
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
    1,  /* FOO_L */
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
        /* labelTable leaves out the main program, so index 0 (FOO) is label 1. A name that is not
           found becomes UNKNOWN, whose segment is -1, and goes to REXXC_Run. */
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
