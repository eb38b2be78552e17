/* QUILLFEN: own_variables_signal.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program, already translated to C, that halves a value in a routine with its
   own scope and traps the SYNTAX condition raised when the value is not a number. main joins the
   command line and gives runProgram to the runtime, which starts label 0 through REXXC_Function.
   That function maps a label to a segment and runs segments until one returns, or sends a trapped
   signal to the segment of its label. The program ends by a longjmp to env, which skips the
   closing steps of every activation still open. */
#define MAIN_PROGRAM_L      0
#define SYNTAX_L            1
#define HALF_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's code is its position here plus one, because code 0 is the main program: SYNTAX is at 0
   and has code 1. The order must follow the _L values, and NULL ends the list. */
char *labelTable[] = {"SYNTAX",
                      "HALF",
                      NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {59780, 0, 0.000000, "trapped at depth of", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52742, 0, 0.000000, "half of", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {3422, 0, 0.000000, "ten", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {15142, 0, 0.000000, "half", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {38940, 0, 0.000000, "main x", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {11878, 0, 0.000000, "HALF", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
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
        /* Turns the NUL between arguments into a blank, so that argv[1] grows into one string: a,
           b and c become "a b c". This counts on the argument strings lying back to back in
           memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "own_variables_signal.rex";
    REXXC_TrapRecords(NULL, NULL);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&X_0, &constant6);
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, SYNTAX_L);
        REXXC_line = 4;
        REXXC_Assign(&X_0, &constant9);
        REXXC_line = 5;
        /* The call is completed in its own statement before REXXC_Say gets its operands, since C
           leaves the order of evaluating arguments open. For 10 the result is 5. */
        hold[0] = REXXC_Returned(REXXC_Function(HALF_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        REXXC_Say(&constant8, hold[0], &X_0, NULL);
        j-=1;
        k-=1;
        REXXC_line = 6;
        /* "ten" is not a number, so the division in HALF raises SYNTAX and control goes to the
           trap set above instead of coming back here. */
        hold[0] = REXXC_Returned(REXXC_Function(HALF_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant7))));
        REXXC_Say(&constant8, hold[0], &X_0, NULL);
        j-=1;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    HALF_LABEL:

        scope++;
        /* Pairs with scope++: REXXC_Function calls REXXC_EndScope only when this flag is set. */
        activation->killScope = TRUE;
        REXXC_line = 10;
        REXXC_Assign(&X_0, REXXC_BlankJoin(&constant4, REXXC_ArgValue(args, &constant1, NULL), NULL));
        j-=2;
        REXXC_line = 11;
        activation->returnValue = REXXC_Return(REXXC_DivideVN(REXXC_ArgValue(args, &constant1, NULL), 2, &constBuf[j++]));
        /* Gives back two work slots, one for the argument value and one taken by j++ for the
           quotient. */
        j-=2;
        /* fn is still 0 if the main program ran into this label without a call; a return then ends
           the program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SYNTAX_LABEL:

        REXXC_line = 14;
        REXXC_Say(&constant3, &X_0, NULL);
        REXXC_line = 15;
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
    segment2,
};

/* Indexed by label code. Segments follow source order and codes follow labelTable, so HALF_L (2)
   maps to segment 1 and SYNTAX_L (1) to segment 2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SYNTAX_L */
    1,  /* HALF_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SYNTAX_L */
    1,  /* HALF_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* entry and segment change after setjmp, so they must be volatile to have defined values after
       the longjmp. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    REXXC_EnterTraps(&frame);
    /* A trapped condition comes back here with a nonzero result. The loop below then skips the
       normal dispatch and picks the segment from the signalled label, for SYNTAX_L segment 2. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
