/* QUILLFEN: novalue_off.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers follow the order of labelTable, not that of the code: SETTER_L is 1 although
   NOVALUE, number 2, comes before it in the program. */
#define MAIN_PROGRAM_L      0
#define SETTER_L            1
#define NOVALUE_L           2
#define NEVER_L             3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SETTER",
                      "NOVALUE",
                      "NEVER",
                      NULL};
/* Starts without a value, and segment0 does not fill in the name as a default, so that
   REXXC_CheckedValue can tell an unset variable from one that holds its own name. */
SYMBOL_ENTRY AGAIN_0 = {"AGAIN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOTHING_2 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTER_3 = {"SETTER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UNDEFINEDVAR_4 = {"UNDEFINEDVAR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_1 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType X_0_S;
SYMBOL_ENTRY constant0 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52560, 0, 0.000000, "trapped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {15008, 0, 0.000000, "SETTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {25262, 0, 0.000000, "now off", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {14942, 0, 0.000000, "UNDEFINEDVAR", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {64170, 0, 0.000000, "after the call", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Tail of a compound variable, ended by NULL. compound0 serves the assignment to X.1 and compound1
   the read of it, while compound2 names X.2, which is not assigned. */
SYMBOL_ENTRY *compound0[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant3,
                             NULL};
/* Sorted by name and closed by a NULL row. main passes the count 5 without that row, so a new
   variable means changing both. */
static const RexxNamedVariable namedVariables[] = {
    {"AGAIN", &AGAIN_0},
    {"NOTHING", &NOTHING_2},
    {"SETTER", &SETTER_3},
    {"SIGL", &SIGL_1},
    {"UNDEFINEDVAR", &UNDEFINEDVAR_4},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {"X.", &X_0_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass runs the program; the longjmp at an EXIT_LABEL comes back with 1 and skips
       it. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    X_0_S.name.v.string = "X.";
    X_0_S.name.v.string_ok = TRUE;
    X_0_S.name.v.number_ok = FALSE;
    X_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the terminators between arguments into blanks, so that argv[1] reads as the whole
           command line; one argument or none leaves it untouched. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "novalue_off.rex";
    REXXC_TrapRecords(&SIGL_1, NULL);
    REXXC_NamedVariables(namedVariables, 5, namedStems, 1);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* No segment in this program opens a scope, so this stays FALSE: SETTER shares the variables
       of its caller. */
    int killScope;
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, NOVALUE_L);
        /* Cancels the trap set just before, so the read of UNDEFINEDVAR below yields the name
           UNDEFINEDVAR and control stays in this segment. */
        REXXC_TrapOff(REXXC_CONDITION_NOVALUE);
        REXXC_line = 5;
        REXXC_Say(REXXC_CheckedValue(&UNDEFINEDVAR_4), NULL);
        REXXC_line = 6;
        REXXC_SetCompound(&X_0_S, &constant2, compound0);
        REXXC_line = 7;
        /* SETTER arms a NOVALUE trap inside its own call. Rexx puts the caller's trap settings
           back on return, so here the trap is off again afterwards. */
        REXXC_Function(SETTER_L, NULL, NULL);
        REXXC_line = 8;
        /* Prints "after the call NOTHING"; had SETTER's trap outlived its call, control would go
           to NEVER instead. */
        REXXC_Say(&constant10, REXXC_CheckedValue(&NOTHING_2), NULL);
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, NOVALUE_L);
        REXXC_line = 10;
        /* X.1 was set to 1 above, but X.2 has no value, and with the trap on again its read goes
           to NOVALUE before anything is printed. */
        REXXC_Say(REXXC_CheckedElement(REXXC_EvalCompound(&X_0_S, compound1)), REXXC_CheckedElement(REXXC_EvalCompound(&X_0_S, compound2)), NULL);
        /* Two for the two EvalCompound results; the checks around them add none. */
        j-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOVALUE_LABEL:

        REXXC_line = 12;
        REXXC_Say(&constant4, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant5}), REXXC_CheckedValue(&SIGL_1), NULL);
        j-=1;
        REXXC_line = 13;
        /* The trap went off when it fired, so the unset AGAIN reads as its name and does not lead
           back to this label. */
        REXXC_Say(&constant7, REXXC_CheckedValue(&AGAIN_0), NULL);
        goto EXIT_LABEL;
        return (2);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SETTER_LABEL:

        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, NEVER_L);
        /* Returns at once, with the trap still armed; leaving the trap frame is what ends its
           reach. */
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NEVER_LABEL:

        REXXC_line = 17;
        puts("never");
        /* The end of the source acts as RETURN inside a call and as EXIT in the main program. fn
           tells the two apart, since it keeps the label the activation was called with even after
           a signal. */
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

/* Call targets by label number: SETTER_L, 1, gives segment 2. The last entry, at index UNKNOWN,
   marks a name that has no label here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SETTER_L */
    1,  /* NOVALUE_L */
    3,  /* NEVER_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SETTER_L */
    1,  /* NOVALUE_L */
    3,  /* NEVER_L */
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
        /* Shifts the table index to a label number, as 0 is taken by the main program: "NOVALUE"
           at index 1 becomes 2. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SIGL gets the line of the call, 7 for the call to SETTER; the main program has no calling
       line to record. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_1, callerLine);
    REXXC_EnterTraps(&frame);
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    /* A normal segment returns the index of the next one, and the loop goes on until
       SEGMENT_RETURNS. After the first segment entry drops to 0, so a segment reached by running
       on is not taken for one entered by its label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        /* The label from the frame selects the handler: NOVALUE_L, 2, gives segment 1 and the name
           at index 1, "NOVALUE". What the handler returns then goes through the outer loop as
           usual. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Pairs with REXXC_EnterTraps; it has to run before the return, because the frame is a local
       variable and its jump target ends with this function. */
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
