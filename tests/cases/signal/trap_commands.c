/* QUILLFEN: trap_commands.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Takes one ERROR trap through its settings by running shell commands that exit with chosen codes.
   The main segment uses CALL with the default label, then no trap, then CALL with a named handler,
   and last SIGNAL to OUT from inside a loop. After a CALL handler returns, the main segment goes
   on with the next clause; the SIGNAL drops the loop for good and the program ends in segment3.
   All segments share RC_3, SIGL_0 and I_1, since none opens a scope. REXXC_Function runs the
   segments and receives the signal through its setjmp. */
#define MAIN_PROGRAM_L      0
#define ERROR_L             1
#define HANDLER_L           2
#define OUT_L               3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"ERROR",
                      "HANDLER",
                      "OUT",
                      NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CMD_2 = {"CMD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_3 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {59840, 0, 0.000000, "exit 6", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {35950, 0, 0.000000, "after error", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3722, 0, 0.000000, "out", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49406, 0, 0.000000, "error handler", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49918, 0, 0.000000, "handler", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* Used in two ways: as the starting value of variable I, which is its own name, and as the "I"
   option of CONDITION. */
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {19684, 0, 0.000000, "untrapped", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {932, 0, 0.000000, "ok", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2730, 0, 0.000000, "CMD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {59852, 0, 0.000000, "exit 0", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {59850, 0, 0.000000, "exit 3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {59844, 0, 0.000000, "exit 4", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {59846, 0, 0.000000, "exit 5", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Whichever segment reaches EXIT_LABEL, its longjmp lands here with 1, so the main program is
       not started again. */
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
        /* Joins the arguments in place by writing a space over each closing NUL but the last. For
           argc = 4 this happens twice, leaving argv[1] as one string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trap_commands.rex";
    REXXC_TrapRecords(&SIGL_0, &RC_3);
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SIGL_0, &constant15);
        (REXXC_Assign)(&I_1, &constant11);
        (REXXC_Assign)(&CMD_2, &constant19);
        (REXXC_Assign)(&RC_3, &constant20);
        REXXC_line = 4;
        /* Asked before any trap has fired, so CONDITION has nothing to report between the bars. */
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), &constant14, REXXC_BuiltinCONDITION(0, NULL), &constant14, NULL);
        j-=2;
        REXXC_TrapOn(REXXC_CONDITION_ERROR, REXXC_TRAP_CALL, ERROR_L);
        REXXC_line = 6;
        /* Exits with 3 while the trap is on, so segment1 runs before "after error" is printed. */
        REXXC_Command(&RC_3, "exit 3");
        REXXC_line = 7;
        REXXC_Say(&constant1, &RC_3, NULL);
        REXXC_line = 8;
        /* A zero exit is not an error: RC becomes 0 and no handler runs, even though the trap is
           still on. */
        REXXC_Command(&RC_3, "exit 0");
        REXXC_line = 9;
        REXXC_Say(&constant18, &RC_3, NULL);
        REXXC_TrapOff(REXXC_CONDITION_ERROR);
        REXXC_line = 11;
        /* With the trap off, exit 4 just sets RC and the next SAY follows directly. */
        REXXC_Command(&RC_3, "exit 4");
        REXXC_line = 12;
        REXXC_Say(&constant13, &RC_3, NULL);
        /* Turns the same condition on again with another label, so the next error goes to segment2
           and not to segment1. */
        REXXC_TrapOn(REXXC_CONDITION_ERROR, REXXC_TRAP_CALL, HANDLER_L);
        REXXC_line = 14;
        (REXXC_Assign)(&CMD_2, &constant24);
        REXXC_line = 15;
        /* The command text comes from the variable CMD, "exit 5" at this point. Parentheses around
           a function's name keep a function-like macro of that name from expanding. */
        REXXC_Command(&RC_3, (getString)(&CMD_2));
        REXXC_line = 16;
        REXXC_Say(&constant7, &RC_3, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=1;
        /* From here on an error jumps to OUT and does not come back, unlike the CALL traps above. */
        REXXC_TrapOn(REXXC_CONDITION_ERROR, REXXC_TRAP_SIGNAL, OUT_L);
        REXXC_line = 18;
        (REXXC_Assign)(&I_1, &constant3);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 18;
        /* The limit 3 would allow three passes, but the signal on the second one ends the loop
           early. */
        if (REXXC_GreaterVN_(&I_1, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        if (!REXXC_EqualVN_(&I_1, 2))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_Command(&RC_3, "exit 6");

    IF_END_1_LABEL:

        REXXC_line = 18;
        REXXC_IncrementN(&I_1, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        /* Printed only if the loop runs to its end, which would mean that exit 6 did not trigger
           the SIGNAL trap. */
        puts("not reached");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ERROR_LABEL:

        REXXC_line = 23;
        /* The options ask in turn for the condition's name (C), how it was trapped (I), the trap's
           present state (S) and its description (D). */
        REXXC_Say(&constant6, &RC_3, &SIGL_0, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), NULL);
        j-=4;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    HANDLER_LABEL:

        REXXC_line = 25;
        REXXC_Say(&constant10, &RC_3, &SIGL_0, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), NULL);
        j-=1;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUT_LABEL:

        REXXC_line = 27;
        REXXC_Say(&constant2, &RC_3, &SIGL_0, &I_1, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=2;
        /* The signal came while the main program was running, so fn is MAIN_PROGRAM_L and the
           handler exits. It would return only if a called routine had been interrupted. */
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
    segment3,
};

/* Labels and segments have the same numbers here, but REXXC_Function still goes through the table;
   a new label needs a row in both this one and signalSegment, before UNKNOWN. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ERROR_L */
    2,  /* HANDLER_L */
    3,  /* OUT_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ERROR_L */
    2,  /* HANDLER_L */
    3,  /* OUT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* For example, "OUT" at index 2 becomes label 3, the value of OUT_L. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Names without a segment are run through REXXC_Run. This returns before REXXC_EnterTraps, so
       there is no trap frame to leave. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    /* When exit 6 signals, control returns here with frame.label 3. signalSegment[3] is 3 and
       labelTable[2] is "OUT", so segment3 runs in the main program's own activation. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        /* Repeats because a signalled segment may itself give SEGMENT_SIGNALS; any other result
           goes back to the outer loop. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Pairs with REXXC_EnterTraps for calls that return, such as the two CALL handlers. The main
       program leaves by longjmp and does not get this far. */
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
