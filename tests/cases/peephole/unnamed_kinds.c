/* QUILLFEN: unnamed_kinds.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that chooses between two outputs with SELECT and then calls SUB with a
   variable and a computed sum. runProgram enters REXXC_Function with label 0, segment0 calls
   REXXC_Function again with SUB_L, and segment1 leaves its value in Activation for the inner call
   to return. Both levels draw scratch slots from the shared counter j, so each must give back what
   it took. The main segment ends through longjmp and not by returning. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SUB",
                      NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_0 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Taken a second time, with 1, when segment0 jumps out; the function then simply returns. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is the NULL that ends argv; the loop below does not touch it unless
       argc is above 2. */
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

    REXXC_file = "unnamed_kinds.rex";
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

        REXXC_Assign(&SUB_0, &constant5);
        REXXC_Assign(&N_1, &constant4);
        /* break skips the second branch after a match; otherwise control falls through to the
           subtraction. */
        do
        {
            REXXC_line = 2;
            if (REXXC_EqualVN_(&N_1, 1))
            {
                puts("one");
                break;
            }
            REXXC_line = 3;
            /* The 1 is passed as a plain C integer, so only N needs a symbol entry; the result
               goes into the slot taken by j++. */
            REXXC_Say(REXXC_SubtractVN(&N_1, 1, &constBuf[j++]), NULL);
            j-=1;
        }
        while (0);
        REXXC_line = 5;
        /* The second argument is 2 + 3, so SUB is given N and 5. That sum stays in its slot for
           the whole call, and SUB takes the next one. */
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &N_1, REXXC_AddNV(2, &constant3, &constBuf[j++]))));
        j-=1;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 8;
        /* Computes 1 + 2, so the call returns 3. REXXC_Return has to deal with the result before
           the slot is given back on the next line. */
        activation->returnValue = REXXC_Return(REXXC_AddNV(1, &constant2, &constBuf[j++]));
        j-=1;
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
        /* The + 1 skips the main program, which has no name in labelTable; a lookup can therefore
           never select label 0. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Comes after the segments have set returnValue, since the value is formed from data inside
       the scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
