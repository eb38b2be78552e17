/* QUILLFEN: halt_call.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that traps an interrupt with CALL ON HALT, then lets a second one arrive
   with the trap off. Segment 0 sends the signal to its own process from a background shell command
   and loops, testing REXXC_halting at the start of each clause; segment 1 is the STOP handler. The
   two talk through DONE_0: the handler sets it to 1 and the first loop ends when it sees that.
   REXXC_Function runs the segments inside a trap frame, so that a jump out of a running segment
   can be turned into a new segment to run. */
#define MAIN_PROGRAM_L      0
#define STOP_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"STOP",
                      NULL};
SYMBOL_ENTRY DONE_0 = {"DONE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {23882, 0, 0.000000, "(sleep 0.3; kill -INT $PPID) &", 0, 0, 1, 1, 1, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {10672, 0, 0.000000, "DONE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {1118, 0, 0.000000, "stopping", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {14892, 0, 0.000000, "looping", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {64714, 0, 0.000000, "after the loop", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Nonzero means that an EXIT_LABEL jumped back here, and runProgram then simply returns. */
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
        /* The scan goes on from the blank written in the previous pass and so stops at the end of
           the next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "halt_call.rex";
    /* There is no SIGL variable in this program to hand over, so both arguments are NULL. */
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
    /* Number of the label that a signal goes to; it is read while segment is SEGMENT_SIGNALS. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&DONE_0, &constant8);
        /* With a CALL trap the handler runs like a subroutine and the interrupted loop then
           carries on. */
        REXXC_TrapOn(REXXC_CONDITION_HALT, REXXC_TRAP_CALL, STOP_L);
        REXXC_line = 5;
        /* The interrupt is acted on here, between clauses, and not in the middle of an assignment;
           REXXC_line is set first so that it names the clause about to run. */
        if (REXXC_halting) REXXC_Halt();
        puts("looping");
        REXXC_line = 6;
        if (REXXC_halting) REXXC_Halt();
        /* $PPID is the shell's parent, which is this program. The & lets the command return at
           once, and the 0.3 second delay gives the loop time to start. */
        REXXC_Command(NULL, "(sleep 0.3; kill -INT $PPID) &");
        REXXC_line = 7;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&DONE_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 8;
        if (REXXC_halting) REXXC_Halt();
        /* Nothing in the loop body changes DONE_0, so it spins until STOP, run from the halt test
           just above, has set it to 1. */
        if (!getBoolean(&DONE_0))
        {
            goto DO_1_TOP;
        }
        else
        {
        }

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        if (REXXC_halting) REXXC_Halt();
        puts("after the loop");
        /* From here on an interrupt no longer leads to STOP. */
        REXXC_TrapOff(REXXC_CONDITION_HALT);
        REXXC_line = 13;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Command(NULL, "(sleep 0.3; kill -INT $PPID) &");
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 14;
        if (REXXC_halting) REXXC_Halt();
        /* DONE_0 is 1 after the first loop and counts on from 2. The loop has no exit of its own,
           so leaving it depends on REXXC_Halt. The constBuf slot is given back only after the
           assignment has used it. */
        REXXC_Assign(&DONE_0, REXXC_AddVN(&DONE_0, 1, &constBuf[j++]));
        j-=1;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    STOP_LABEL:

        REXXC_line = 15;
        if (REXXC_halting) REXXC_Halt();
        /* The letters ask for the condition's name, the instruction that trapped it, its state and
           its description, in that order. */
        REXXC_Say(&constant9, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant3}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant5}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant6}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant4}), NULL);
        j-=4;
        REXXC_line = 16;
        if (REXXC_halting) REXXC_Halt();
        /* This is what ends the first loop in segment 0. */
        REXXC_Assign(&DONE_0, &constant2);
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
    1,  /* STOP_L */
    -1  /* UNKNOWN */
};

/* Read for signals, where labelSegment is read for calls; the index is the label number in both. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* STOP_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* Both change after setjmp, and C leaves such locals undefined after a longjmp unless they are
       volatile. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Returns before REXXC_EnterTraps, so there is no frame to leave on this path. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    REXXC_EnterTraps(&frame);
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        /* After a jump, segment is -2, which is no index into segments, so the loop below has to
           choose the segment first. */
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
