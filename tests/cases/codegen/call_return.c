/* QUILLFEN: call_return.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* SUB_L and F2_L are one more than the positions of their names in labelTable. That offset lets a
   name lookup and a direct call reach the same segment, so the defines, labelTable and
   labelSegment must keep the same order. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define F2_L                2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SUB",
                      "F2",
                      NULL};
SYMBOL_ENTRY R_0 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_4 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY EXT_1 = {"EXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {862, 0, 0.000000, "f2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {416, 0, 0.000000, "-a", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3366, 0, 0.000000, "sub", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {26590, 0, 0.000000, "\"SUB\"", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {908, 0, 0.000000, "ls", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {26564, 0, 0.000000, "'EXT'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {606, 0, 0.000000, "F2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2786, 0, 0.000000, "EXT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Direct return from setjmp starts the program; a later longjmp to env lands here with a
       nonzero value and lets runProgram finish. */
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
        /* Turns the terminator between two arguments into a blank, so that argv[1] grows into one
           command line. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "call_return.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Points to the result of the call and stays NULL when a routine returns without a value, as
       SUB does. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps the first three function results of the assignment below until they are joined. */
    SYMBOL_ENTRY *hold[3];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&R_0, &constant6);
        REXXC_Assign(&EXT_1, &constant14);
        REXXC_Assign(&Y_2, &constant8);
        REXXC_Assign(&X_3, &constant7);
        REXXC_Assign(&SUB_4, &constant9);
        REXXC_line = 2;
        /* A direct call by number needs no name, and NULL stands for no arguments. */
        REXXC_Function(SUB_L, NULL, NULL);
        REXXC_line = 3;
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &X_3)));
        /* The call used one exprBuf slot for its arguments, and lowering k gives it back. */
        k-=1;
        REXXC_line = 4;
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant11)));
        k-=1;
        REXXC_line = 5;
        /* Both arguments share a single exprBuf slot, so k still drops by only 1. */
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &X_3, &Y_2)));
        k-=1;
        REXXC_line = 6;
        /* UNKNOWN forces a lookup by name: REXXC_LabelIndex decides whether a label is called or
           the name goes to REXXC_Run. */
        REXXC_Function(UNKNOWN, "sub", ARGS(REXXC_Argument(exprBuf[k], &constant1)));
        k-=1;
        REXXC_line = 7;
        REXXC_Function(UNKNOWN, "ls", ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 8;
        /* The name to call is read from the variable EXT at run time; here it holds its own name,
           "EXT". */
        REXXC_Function(UNKNOWN, getString(&EXT_1), ARGS(REXXC_Argument(exprBuf[k], &X_3)));
        k-=1;
        REXXC_line = 9;
        /* C does not fix the order in which function arguments are evaluated. Storing each result
           in its own statement makes the calls run from left to right, and the fourth call can
           stay inside the join because the others are already done. */
        hold[0] = REXXC_Returned(REXXC_Function(SUB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &X_3))));
        hold[1] = REXXC_Returned(REXXC_Function(F2_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        hold[2] = REXXC_Returned(REXXC_Function(UNKNOWN, "EXT", ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Assign(&R_0, REXXC_BlankJoin(hold[0], hold[1], hold[2], REXXC_Returned(REXXC_Function(UNKNOWN, "SUB", ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL));
        /* Four returned values and the joined text make five temporaries, while the four calls
           used one argument slot each. */
        j-=5;
        k-=4;
        REXXC_line = 10;
        activation->returnValue = REXXC_Return(REXXC_AddVN(&X_3, 1, &constBuf[j++]));
        j-=1;
        /* A RETURN in the main program ends the whole program, with the value passed on as text.
           The test uses fn, which keeps the number of the original call even when entry changes. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (1);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        /* The new scope must be open before X is exposed, so that X is shared with the caller's
           scope. Setting killScope makes REXXC_Function close the scope after the segment returns;
           without it the scope would outlive the call. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&X_3);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F2_LABEL:

        REXXC_line = 13;
        /* The constant is a file-level object, so its address remains valid after the call has
           ended. */
        activation->returnValue = &constant0;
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
    segment2,
};

/* Must list the segments in label order: SUB_L is 1 and selects segment1, F2_L is 2 and selects
   segment2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SUB_L */
    2,  /* F2_L */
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
        /* For the name "SUB" at index 0 of labelTable, entry becomes 1, the same as SUB_L, while
           fn remains UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope opened by this activation only; F2 opens none, so killScope stays FALSE
       there. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
