/* QUILLFEN: halt_signal.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that traps an interrupt with SIGNAL ON HALT, where control moves to the
   label for good instead of coming back. Segment 0 arranges for a SIGINT to reach its own process
   and loops without an exit; segment 1, the HALT label, checks that SIGL names a line of that loop
   and ends the program with 3. REXXC_Function links them: it sets up a trap frame before the first
   segment, and a jump to that frame is turned into a run of the label's segment. SIGL_0 and the
   source text must be registered before the program starts, since the handler reads both. */
#define MAIN_PROGRAM_L      0
#define HALT_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"HALT",
                      NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {23882, 0, 0.000000, "(sleep 0.3; kill -INT $PPID) &", 0, 0, 1, 1, 1, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {46028, 0, 0.000000, "halted", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52440, 0, 0.000000, "the clause is in the loop:", 0, 0, 1, 1, 1, 0, 0, 26, 27, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {60186, 0, 0.000000, "DO I IF END", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {14892, 0, 0.000000, "looping", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54024, 0, 0.000000, "SOURCELINE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
static const char *const sourceLines[] = {
    "/* SIGNAL ON HALT: the interrupt (the command sends SIGINT to the program, the shell's parent)",
    "   is taken at the start of a clause of the loop, where the trap's label goes on */",
    "signal on halt",
    "say 'looping'",
    "'(sleep 0.3; kill -INT $PPID) &'",
    "i = 0",
    "do forever",
    "  i = i + 1",
    "  if i < 0 then say i",
    "end",
    "halt: say 'halted' condition('C') condition('D') condition() (sigl >= 7) (sigl <= 10)",
    "say 'the clause is in the loop:' (wordpos(translate(word(sourceline(sigl), 1)), 'DO I IF END') > 0)",
    "exit 3",
    NULL};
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
        /* Turns the separate arguments into one blank-separated command line in place; with fewer
           than two arguments after the program name the outer loop does nothing. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "halt_signal.rex";
    /* A trapped signal does not pass the setNumber call in REXXC_Function, so the trap code is
       given the SIGL variable itself. */
    REXXC_TrapRecords(&SIGL_0, NULL);
    /* 13 counts the text lines without the closing NULL. */
    REXXC_SourceLines(sourceLines, 13);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* Filled from the trap frame; label number 1 means HALT. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SIGL_0, &constant13);
        (REXXC_Assign)(&I_1, &constant10);
        /* HALT_L is the number that later picks the segment through signalSegment. */
        REXXC_TrapOn(REXXC_CONDITION_HALT, REXXC_TRAP_SIGNAL, HALT_L);
        REXXC_line = 4;
        if (REXXC_halting) REXXC_Halt();
        puts("looping");
        REXXC_line = 5;
        if (REXXC_halting) REXXC_Halt();
        /* The background shell waits 0.3 seconds and then interrupts its parent, by which time the
           loop below is expected to be running. */
        REXXC_Command(NULL, "(sleep 0.3; kill -INT $PPID) &");
        REXXC_line = 6;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&I_1, &constant2);
        /* Records loop 1 as active. The stack is local to this segment, so a jump to HALT drops
           it, just as SIGNAL ends the active loops in REXX. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 8;
        if (REXXC_halting) REXXC_Halt();
        /* The sum is built in a constBuf slot that must stay taken until the assignment is done; j
           goes back down after that. */
        REXXC_Assign(&I_1, REXXC_AddVN(&I_1, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        if (REXXC_halting) REXXC_Halt();
        if (!REXXC_LessVN_(&I_1, 0))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);

    IF_END_1_LABEL:

        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    HALT_LABEL:

        REXXC_line = 11;
        if (REXXC_halting) REXXC_Halt();
        /* CONDITION without an argument gives the instruction, here SIGNAL. The last two values
           test 7 <= SIGL <= 10, the source lines from do to end, and each shows as 1 when true. */
        REXXC_Say(&constant7, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinCONDITION(0, NULL), REXXC_NotLessVN(&SIGL_0, 7, &constBuf[j++]), REXXC_NotGreaterVN(&SIGL_0, 10, REXXC_Slot()), NULL);
        /* Three CONDITION results and two comparisons were in use until the say was done. */
        j-=5;
        REXXC_line = 12;
        if (REXXC_halting) REXXC_Halt();
        /* Works from the inside out: fetch the interrupted line, take its first word, put it in
           upper case and look it up. With SIGL 9 the word is "if", then "IF", which is word 3 of
           the list, and 3 > 0 says 1. */
        REXXC_Say(&constant14, REXXC_GreaterVN(REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinTRANSLATE(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){&SIGL_0}), &constant3})}), &constant16}), 0, &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 13;
        if (REXXC_halting) REXXC_Halt();
        /* The text "3" is the program's exit value, from "exit 3" on the last source line. */
        REXXC_Exit(getString(&constant4));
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
    1,  /* HALT_L */
    -1  /* UNKNOWN */
};

/* A signal to HALT runs segment 1, the same one a call to it would start. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* HALT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* The loop changes entry and segment after setjmp, so they are volatile to keep defined values
       when the frame is jumped to. */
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
    /* The main program has no calling line, so it leaves SIGL_0 alone. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    /* The direct pass gives 0 and goes on to the loop. A trapped halt arrives with a nonzero
       value: with label 1, segment becomes -2 and the inner loop below runs signalSegment[1], the
       HALT segment. The segment that was interrupted is not resumed. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        /* A loop and not a single test, because a label's segment may itself end in a signal. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Undoes REXXC_EnterTraps; it must run before this function returns, because frame lives on
       its stack. */
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
