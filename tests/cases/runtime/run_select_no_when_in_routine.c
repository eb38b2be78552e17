/* QUILLFEN: run_select_no_when_in_routine.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls the routine KIND with 1, 2 and 7, where its SELECT has WHEN branches for 1 and 2 and no
   OTHERWISE. The main program is segment0 and KIND is segment1; both are reached through
   REXXC_Function, which gives each call its own Activation for the result and the scope flag. A
   RETURN leaves segment1 with SEGMENT_RETURNS and goes back to the caller, while EXIT jumps to env
   in runProgram. */
#define MAIN_PROGRAM_L      0
#define KIND_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds the names of labels from 1 upwards, ended by NULL, so entry i belongs to label i + 1. The
   order must match the label numbers above and labelSegment below. */
char *labelTable[] = {"KIND",
                      NULL};
SYMBOL_ENTRY KIND_0 = {"KIND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {12018, 0, 0.000000, "KIND", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The second arrival, from longjmp, yields 1 and skips the call, which ends the program. */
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
        /* Starts at the end of the joined text so far, or at argv[1] on the first pass, and
           replaces the terminator there with a space. The separators are overwritten in place,
           with no new buffer. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_select_no_when_in_routine.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that opens a scope, so that REXXC_Function knows to close it after the
       segment returns. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&KIND_0, &constant6);
        REXXC_line = 2;
        /* KIND(1) returns "one". exprBuf[k] holds the argument during the call, and the two
           decrements afterwards give back the j and k slots this statement used. */
        REXXC_Say(REXXC_Returned(REXXC_Function(KIND_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 3;
        REXXC_Say(REXXC_Returned(REXXC_Function(KIND_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 4;
        /* This is a plain call whose result is not used, so there is no REXXC_Returned and k alone
           is wound back. The argument 7 matches neither WHEN in KIND. */
        REXXC_Function(KIND_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 5;
        puts("never");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    KIND_LABEL:

        /* The scope opened here is paired with REXXC_EndScope in REXXC_Function; killScope carries
           that duty across the return. */
        scope++;
        activation->killScope = TRUE;
        do
        {
            REXXC_line = 9;
            /* constant1 is the argument position, 1, and the last 1 is the value compared with.
               For KIND(1) they meet and the branch is taken. */
            if (REXXC_EqualVN_(REXXC_ArgValue(args, &constant1, NULL), 1))
            {
                /* The slot used for the argument value is given back on the matching path too,
                   because the goto below skips the decrement that follows the block. */
                j-=1;
                /* The result points at a file-level constant, so it stays valid after this
                   activation is gone. */
                activation->returnValue = &constant0;
                /* fn is the label the activation was entered by. A RETURN in the main program's
                   activation ends the program with the value as its result; for a call to KIND, fn
                   is 1 and this is passed over. */
                if (fn == MAIN_PROGRAM_L)
                    REXXC_Exit(getString(activation->returnValue));
                goto RETURN_LABEL;
                break;
            }
            j-=1;
            REXXC_line = 10;
            if (REXXC_EqualVN_(REXXC_ArgValue(args, &constant1, NULL), 2))
            {
                j-=1;
                activation->returnValue = &constant4;
                if (fn == MAIN_PROGRAM_L)
                    REXXC_Exit(getString(activation->returnValue));
                goto RETURN_LABEL;
                break;
            }
            j-=1;
            REXXC_line = 11;
            /* KIND(7) fails both tests and comes here, with j already back at its level from
               before the SELECT. */
            REXXC_NoWhenMatched("end");
        }
        while (0);
        REXXC_line = 12;
        /* "other" would be returned only if REXXC_NoWhenMatched came back, since both WHEN
           branches leave the routine themselves. */
        activation->returnValue = &constant5;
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
    1,  /* KIND_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* The called routine changes REXXC_line, so the caller's number is kept and put back after a
       normal return. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* For a call by name, "KIND" is found at index 0 and becomes entry 1, which is KIND_L. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment gives back the number of the next one to run, or -1 to stop. The entry label
       counts for the first segment alone, so it is reset for those that follow. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
