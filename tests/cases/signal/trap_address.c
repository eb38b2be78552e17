/* QUILLFEN: trap_address.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a shell command with its output captured in a stem while a CALL trap for ERROR is on. The
   main segment gives SIGL and RC their starting values, turns the trap on, issues the command and
   then prints RC and the captured lines. The command ends with 3, so the handler in segment1 runs
   as a subroutine and returns, and the main segment carries on after the command. SIGL_0 and RC_1
   are shared by both segments, since neither opens a scope of its own. */
#define MAIN_PROGRAM_L      0
#define ERROR_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"ERROR",
                      NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_1 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType OUT_0_S;
SYMBOL_ENTRY constant0 = {NULL, {63426, 0, 0.000000, "echo out; exit 3", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {64630, 0, 0.000000, "error", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Tail lists end with NULL: compound0 picks OUT.0, the line count, and compound1 picks OUT.1, the
   first line. */
SYMBOL_ENTRY *compound0[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant2,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The second return from setjmp, caused by the longjmp at EXIT_LABEL, skips the call and ends
       the run. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    OUT_0_S.name.v.string = "OUT.";
    /* The stem's name is valid as text alone, so the two numeric flags are cleared to match. */
    OUT_0_S.name.v.string_ok = TRUE;
    OUT_0_S.name.v.number_ok = FALSE;
    OUT_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trap_address.rex";
    /* Hands over the entries for SIGL and RC before the program starts, ahead of any trap. */
    REXXC_TrapRecords(&SIGL_0, &RC_1);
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

        /* An unset Rexx variable yields its own name, so both start as "SIGL" and "RC". This must
           come before the command, or it would overwrite the RC that the command leaves. */
        REXXC_Assign(&SIGL_0, &constant6);
        REXXC_Assign(&RC_1, &constant9);
        REXXC_TrapOn(REXXC_CONDITION_ERROR, REXXC_TRAP_CALL, ERROR_L);
        REXXC_line = 4;
        /* The trap has to be on by now. The command writes the line "out" and exits with 3, which
           counts as an error. */
        REXXC_TrappedAddressCommand(&RC_1, "SYSTEM", getString(&constant0), (const RexxRedirection[]){{1, &OUT_0_S}}, 1);
        REXXC_line = 5;
        /* Runs after the handler has returned, and shows 3 for RC, 1 for OUT.0 and "out" for
           OUT.1. */
        REXXC_Say(&constant5, &RC_1, REXXC_EvalCompound(&OUT_0_S, compound0), REXXC_EvalCompound(&OUT_0_S, compound1), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Handler for the CALL trap. It leaves through RETURN_LABEL rather than EXIT_LABEL, which is what
   lets the main program reach its last SAY. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ERROR_LABEL:

        REXXC_line = 7;
        REXXC_Say(&constant8, &RC_1, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant4}), &SIGL_0, NULL);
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ERROR_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ERROR_L */
    -1  /* UNKNOWN */
};

/* Runs one call from entry to return. No segment here sets returnValue or killScope, so a call
   that returns gives NULL and closes no scope. */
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
        /* Label numbers start at 1, as 0 is the main program: "ERROR" at index 0 becomes 1, and a
           name not found becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The main program has no calling line, so its start leaves SIGL alone. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        /* A result of 0 or more is the next segment to run, which lets code fall through from one
           label to the next. */
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The segments overwrite REXXC_line, so the caller's line is put back for whatever the caller
       reports next. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
