/* QUILLFEN: value_not_found.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* NOWHERE_ELSE_L is 1 and its name is labelTable[0]. UNKNOWN doubles as the index of the -1
   entries in the two segment tables, so it has to grow with the number of labels. */
#define MAIN_PROGRAM_L      0
#define NOWHERE_ELSE_L      1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"NOWHERE_ELSE",
                      NULL};
SYMBOL_ENTRY TARGET_1 = {"TARGET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3020, 0, 0.000000, "TARGET", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {18248, 0, 0.000000, "nowhere", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {932, 0, 0.000000, "no", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env is set before the program starts, so the exit in segment1 can jump back here. setjmp
       then gives 1, and the program is not started again. */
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
        /* Turns the zero between two arguments into a blank and continues from there, giving one
           command line that starts at argv[1]. It depends on the argument strings following each
           other in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_not_found.rex";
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
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&SIGL_0, &constant3);
        REXXC_Assign(&TARGET_1, &constant0);
        REXXC_line = 2;
        puts("before");
        REXXC_line = 3;
        REXXC_Assign(&TARGET_1, &constant5);
        REXXC_line = 4;
        /* SIGL gets the line of the SIGNAL statement as a constant, since that line is known. It
           is set before the target is looked up, while this segment still has control. */
        REXXC_Assign(&SIGL_0, &constant1);
        /* The target is the value of TARGET, "nowhere", and not the variable's name. The table
           holds just NOWHERE_ELSE, so there is no full match, and the shared beginning does not
           make it one. The result is kept in the activation because the segment has to return
           before another can run. */
        activation->signalled = REXXC_SignalTarget(getString(&TARGET_1), labelTable);
        goto SIGNAL_LABEL;
        REXXC_line = 5;
        puts("not reached");
        return (1);

    SIGNAL_LABEL:

        /* Tells REXXC_Function to read activation->signalled in place of taking the result as a
           segment index. */
        return (SEGMENT_SIGNALS);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOWHERE_ELSE_LABEL:

        REXXC_line = 6;
        puts("no");
        /* A call that reaches the end of the program returns to its caller; the main program
           leaves through env. */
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
    1,  /* NOWHERE_ELSE_L */
    -1  /* UNKNOWN */
};

/* The -1 for UNKNOWN is not a usable index. REXXC_SignalledSegment is given it along with the
   label's name, and what that call returns is what selects the segment. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* NOWHERE_ELSE_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* Plain locals are enough here: this program arms no traps, so nothing jumps back into this
       function. */
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Index 0 becomes label 1, and a negative index becomes UNKNOWN, which leads to the
           REXXC_Run call below. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        segment = segments[segment](fn, args, &activation, entry);
        /* A loop and not a single test, so that a segment reached by a signal may itself end with
           another signal. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
