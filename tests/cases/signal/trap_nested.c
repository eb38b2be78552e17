/* QUILLFEN: trap_nested.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label n has its name at labelTable[n - 1], so INNER_L, which is 1, is found at labelTable[0].
   Number 0 stands for the main program, which has no name there. UNKNOWN must stay one past the
   last label, because REXXC_Function uses it both as the upper bound for direct calls and as the
   index of the -1 entry in labelSegment. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define SYNTAX_L            2
#define NOWHEN_L            3
#define OUTER_L             4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"INNER",
                      "SYNTAX",
                      "NOWHEN",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_1 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_0 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {4766, 0, 0.000000, "main again", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52560, 0, 0.000000, "trapped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {59334, 0, 0.000000, "no when", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {14750, 0, 0.000000, "main", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {6042, 0, 0.000000, "ERRORTEXT", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {30788, 0, 0.000000, "outer got", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {30122, 0, 0.000000, "from the trap", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return is 0 and starts the program. A segment that reaches its EXIT_LABEL calls
       longjmp(env, 1), so setjmp returns again with 1, the test fails and runProgram returns in
       the normal way. The jump is valid because runProgram is still active while the segments run. */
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
        /* Joins the arguments in place by turning the terminating zero before the next argument
           into a blank, so "a" and "b" read as "a b" from argv[1]. This relies on the strings
           lying one after another in memory. With no arguments the outer loop is skipped and
           argPtr is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trap_nested.rex";
    /* Hands over the entries for SIGL and RC before the program runs, since the handlers in
       segment3 and segment4 print them. */
    REXXC_TrapRecords(&SIGL_1, &RC_0);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope. It lives in the activation, so the scope is still ended
       when a trap handler finishes the call in place of the segment that began it. */
    int killScope;
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* No segment here returns this value; REXXC_Function sets it after a trap has jumped back to its
   setjmp. */
#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* An unset REXX variable yields its own name, so the variables get their names as text
           before the first statement runs. */
        REXXC_Assign(&RC_0, &constant15);
        REXXC_Assign(&SIGL_1, &constant14);
        REXXC_Assign(&A_2, &constant5);
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, SYNTAX_L);
        REXXC_line = 5;
        REXXC_Assign(&A_2, &constant9);
        REXXC_line = 6;
        /* OUTER calls INNER with "0", INNER divides by it, and the SYNTAX handler supplies INNER's
           result. OUTER then returns "outer got from the trap", which is what gets said here. */
        REXXC_Say(REXXC_Returned(REXXC_Function(OUTER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 7;
        REXXC_Say(&constant0, &A_2, &SIGL_1, NULL);
        /* Moves the SYNTAX trap to another label before the select, so that its failure goes to
           segment4 and not to segment3. */
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, NOWHEN_L);
        /* The single-pass loop gives a matching WHEN a place to break to. The values assigned to A
           in this program are "A", "main", "outer" and "inner", so the comparison with "x" fails
           and the no-match call is reached. */
        do
        {
            REXXC_line = 10;
            if (REXXC_EqualVS_(&A_2, "x"))
            {
                break;
            }
            REXXC_line = 11;
            REXXC_NoWhenMatched("end");
        }
        while (0);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 14;
        REXXC_Assign(&A_2, &constant6);
        REXXC_line = 15;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant12, REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL));
        j-=2;
        k-=1;
        /* fn is still the label this activation was called with, so it tells a RETURN inside a
           routine from one reached by the main program, where returning means leaving the program
           with that value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 17;
        REXXC_Assign(&A_2, &constant18);
        REXXC_line = 18;
        /* Argument 1 is the "0" passed by OUTER, so this is 10 % 0, which REXX treats as a SYNTAX
           condition. The statements after it do not run in that case. */
        activation->returnValue = REXXC_Return(REXXC_IntegerDivideNV(10, REXXC_ArgValue(args, &constant3, NULL), &constBuf[j++]));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SYNTAX_LABEL:

        REXXC_line = 19;
        REXXC_Say(&constant4, &RC_0, &SIGL_1, &A_2, NULL);
        REXXC_line = 20;
        /* The result points straight at a static constant, which outlives the activation. It
           replaces the NULL left there because INNER's own RETURN expression did not complete. */
        activation->returnValue = &constant13;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOWHEN_LABEL:

        REXXC_line = 21;
        REXXC_Say(&constant7, &RC_0, &SIGL_1, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&RC_0}), NULL);
        j-=1;
        /* A routine that runs off the end of the program returns to its caller, while the main
           program leaves through env. */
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
    segment4,
};

/* Maps a label number to an index in segments, and the two orders differ: OUTER_L is 4 but its
   code is segment1. Adding or moving a label means keeping this table, signalSegment, labelTable
   and the label numbers in step. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* INNER_L */
    3,  /* SYNTAX_L */
    4,  /* NOWHEN_L */
    1,  /* OUTER_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* INNER_L */
    3,  /* SYNTAX_L */
    4,  /* NOWHEN_L */
    1,  /* OUTER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* entry and segment change after setjmp, and C leaves such locals undefined after longjmp
       unless they are volatile. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    /* A number outside the known range means the call is by name. A name found at index 3,
       "OUTER", becomes entry 4; a negative index becomes UNKNOWN, whose segment of -1 sends the
       call to REXXC_Run. That return comes before REXXC_EnterTraps, so no frame is left behind. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SIGL takes the line of the call: 6 for OUTER and 15 for INNER. The start of the main program
       is not a call from REXX code and leaves it alone. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_1, callerLine);
    REXXC_EnterTraps(&frame);
    /* A trap comes back here with a nonzero value, and control enters the loop below again. The
       loop has no initializer, so the SEGMENT_SIGNALS set here survives and the handler runs in
       this same activation with the same fn and args. */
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
