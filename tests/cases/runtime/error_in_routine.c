/* QUILLFEN: error_in_routine.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The label numbers 1 and 2 are each one more than the label's index in labelTable, and all four
   numbers index labelSegment, so these lists must change together. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define OUTER_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"INNER",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY INNER_1 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_2 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUTER_3 = {"OUTER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Near the end of each constant's value stand the length of its text and that length plus one,
   here 5 and 6, so both must change whenever the text does. */
SYMBOL_ENTRY constant0 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53746, 0, 0.000000, "start", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 at first and 1 after a longjmp to env, so the program starts once and an exit
       from any call depth lands here. runProgram must still be active when that jump is made. */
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
        /* Turns the terminator between two arguments into a blank, which relies on the argument
           strings lying one after another in memory. With arguments a, b and c it runs twice and
           argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "error_in_routine.rex";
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

        /* A REXX variable without a value stands for its own name, so each variable is given that
           name before the first statement runs. */
        REXXC_Assign(&W_0, &constant3);
        REXXC_Assign(&INNER_1, &constant0);
        REXXC_Assign(&V_2, &constant2);
        REXXC_Assign(&OUTER_3, &constant7);
        REXXC_line = 2;
        puts("start");
        REXXC_line = 3;
        /* The text "x" starts its way down here: OUTER parses it into V and hands V to INNER,
           which parses it into W. */
        REXXC_Function(OUTER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4)));
        k-=1;
        REXXC_line = 4;
        puts("not reached");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Leaves through runProgram's setjmp, so control does not go back to the loop in
           REXXC_Function and nothing after that loop runs for this call. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        REXXC_line = 6;
        REXXC_ParseArgument(args, 0, FALSE, &V_2);
        REXXC_line = 7;
        REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &V_2)));
        k-=1;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        REXXC_line = 9;
        REXXC_ParseArgument(args, 0, FALSE, &W_0);
        REXXC_line = 10;
        REXXC_Say(&constant8, &W_0, NULL);
        REXXC_line = 11;
        /* W holds the letter passed down from the main program, which is not a number, so the REXX
           addition fails here, two calls deep and with REXXC_line at 11. That is why the text
           after the call of OUTER is not printed. */
        REXXC_Say(REXXC_AddNV(1, &W_0, &constBuf[j++]), NULL);
        j-=1;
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

/* Maps a label number to its segment. The two orders differ: INNER is label 1 but segment 2, and
   OUTER is label 2 but segment 1. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* INNER_L */
    1,  /* OUTER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels is resolved by name. "OUTER" is found at index 1, giving
       entry 2 and so segment 1, while a name that is not found becomes UNKNOWN and is run through
       REXXC_Run. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one to run, or -1 to stop. The entry label
       counts for the first segment only. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called routine has moved REXXC_line to its own lines, so the caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
