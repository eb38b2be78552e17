/* QUILLFEN: novalue_typed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that springs a NOVALUE trap inside a called routine. main sets up the
   runtime and runs label 0, which turns the trap on and calls COUNT with 3 and then with 30.
   REXXC_Function handles each call: it maps the label to a segment function, runs segments until
   one gives SEGMENT_RETURNS, and sends a trapped signal to the handler's segment within the same
   activation. COUNT reads TOTAL before giving it a value, so the handler takes over and returns to
   COUNT's caller. The program ends with a longjmp to env. */
#define MAIN_PROGRAM_L      0
#define NOVALUE_L           1
#define COUNT_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's number is its index here plus one, so "COUNT" at index 1 is COUNT_L, 2. Keep this
   order in step with the defines and both segment tables. */
char *labelTable[] = {"NOVALUE",
                      "COUNT",
                      NULL};
SYMBOL_ENTRY to1_3 = {"to1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_4 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_1 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_5 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Shared by three uses in COUNT: the first value of K, the first value of I, and the argument
   number given to REXXC_ArgValue. */
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52560, 0, 0.000000, "trapped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3504, 0, 0.000000, "to1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
static const RexxNamedVariable namedVariables[] = {
    {"COUNT", &COUNT_5},
    {"I", &I_2},
    {"K", &K_4},
    {"SIGL", &SIGL_0},
    {"TOTAL", &TOTAL_1},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* EXIT_LABEL jumps back here with 1, which fails the test, so runProgram returns however deep
       the calls were. */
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
        /* Each pass turns one string's closing NUL into a space, so strings a, b and c lying back
           to back become the single argument "a b c". With one argument or none the outer loop is
           skipped and argPtr is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "novalue_typed.rex";
    REXXC_TrapRecords(&SIGL_0, NULL);
    /* The 5 counts the real rows of namedVariables and leaves out its NULL row; change it along
       with the table. */
    REXXC_NamedVariables(namedVariables, 5, namedStems, 0);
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

        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, NOVALUE_L);
        /* REXXC_Function copies this into SIGL, so the first COUNT call records 4 and the second
           5. */
        REXXC_line = 4;
        REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)));
        k-=1;
        REXXC_line = 5;
        REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)));
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
     
    COUNT_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 8;
        REXXC_Assign(&K_4, &constant0);
        REXXC_line = 9;
        REXXC_Assign(&to1_3, REXXC_ArgValue(args, &constant0, NULL));
        j-=1;
        REXXC_Assign(&I_2, &constant0);
        /* The limit is worked out once, before the first test; adding 0 makes a number of the
           argument. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(REXXC_CheckedValue(&to1_3), 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        if (REXXC_Greater_(REXXC_CheckedValue(&I_2), &loopLimit1))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Assign(&K_4, REXXC_Add(REXXC_CheckedValue(&K_4), REXXC_CheckedValue(&I_2), &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        REXXC_IncrementN(&I_2, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        REXXC_Say(REXXC_CheckedValue(&K_4), REXXC_CheckedValue(&I_2), NULL);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 13;
        if (!REXXC_LessVN_(REXXC_CheckedValue(&K_4), 20))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 14;
        /* Reached with K = 7 on the first call. TOTAL has no value yet, so reading it raises
           NOVALUE and control leaves for segment2 before anything is assigned. */
        REXXC_Assign(&TOTAL_1, REXXC_Add(REXXC_CheckedValue(&TOTAL_1), REXXC_CheckedValue(&K_4), &constBuf[j++]));
        j-=1;
        REXXC_line = 15;
        REXXC_Assign(&K_4, REXXC_AddVN(REXXC_CheckedValue(&K_4), 1, &constBuf[j++]));
        j-=1;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        /* On the second call K = 466 skips the loop above, so TOTAL is first read here and raises
           NOVALUE at this line instead. */
        REXXC_Say(&constant9, REXXC_CheckedValue(&TOTAL_1), NULL);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOVALUE_LABEL:

        REXXC_line = 19;
        REXXC_Say(&constant2, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant3}), REXXC_CheckedValue(&SIGL_0), NULL);
        j-=1;
        /* fn is still the label that was called, not the one signalled. Here it is COUNT_L, so the
           handler returns to the main program, which goes on to its next call; a signal in the
           main program itself would exit. */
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

/* Maps label numbers to segment numbers, which differ here: NOVALUE_L is 1 but its code is segment
   2. A negative entry sends REXXC_Function to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* NOVALUE_L */
    1,  /* COUNT_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* NOVALUE_L */
    1,  /* COUNT_L */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SIGL is set before the segment runs, thus in the caller's scope, ahead of COUNT's scope++. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    /* A trapped signal comes back through this setjmp. With frame.label 1, signalSegment gives
       segment 2 and labelTable[0] gives "NOVALUE"; fn and args stay those of the interrupted call. */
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
    /* Undoes COUNT's scope++ once, whether COUNT or the handler ended the call. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
