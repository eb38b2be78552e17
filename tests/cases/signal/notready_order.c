/* QUILLFEN: notready_order.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program, turned into C, that touches absent files in several kinds of clause to show
   when a NOTREADY handler runs relative to the output around it. runProgram enters REXXC_Function
   at the main label, and the main segment calls READ through the same function. The handler prints
   the stream concerned and SIGL, then returns so that the main segment can go on. The variables
   are global to all segments, so READ uses the MISSING value that the main segment has set. Input
   and output calls inside one clause must keep their left-to-right order. */
#define MAIN_PROGRAM_L      0
#define READ_L              1
#define NOTREADY_L          2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* READ is label 1 and NOTREADY label 2, one more than their index here. This is not the order of
   the segments, which labelSegment accounts for. */
char *labelTable[] = {"READ",
                      "NOTREADY",
                      NULL};
SYMBOL_ENTRY READ_2 = {"READ", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_1 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MISSING_3 = {"MISSING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* 7 and 8 are the length of "CHAROUT" without and with the closing NUL. */
SYMBOL_ENTRY constant0 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {386, 0, 0.000000, "/x", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {384, 0, 0.000000, "/y", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 0, 0.000000, ".d", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {0, 0, 0.000000, ".e", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 0, 0.000000, ".a", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, ".b", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, ".c", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49918, 0, 0.000000, "handler", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {9098, 0, 0.000000, "READ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {60108, 0, 0.000000, "after read", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {14370, 0, 0.000000, "next", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {37894, 0, 0.000000, "notready_order.d/missing", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {47698, 0, 0.000000, "none left", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {14026, 0, 0.000000, "read", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {18154, 0, 0.000000, "MISSING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {56214, 0, 0.000000, "same line", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the direct return, with 0, starts the program; the longjmp at its end arrives with 1
       and falls through to the return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the text the later arguments are joined to; with one argument
       or none there is nothing to join. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Overwrites the NUL between two neighbouring arguments with a blank, so x and y become "x
           y" in place. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "notready_order.rex";
    REXXC_TrapRecords(&SIGL_0, NULL);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* READ stores its result here, and the NOTREADY handler leaves it NULL. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the first value of a clause while the second is worked out. One slot is enough, as
       each clause here holds back a single value. */
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        /* Gives each variable its own name as its starting value, the REXX rule for variables not
           yet set. */
        REXXC_Assign(&SIGL_0, &constant17);
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&RESULT_1, &constant12);
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&READ_2, &constant11);
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&MISSING_3, &constant22);
        if (REXXC_halting) REXXC_Halt();
        /* Set before the first file access, so that all reads and writes below are covered by the
           trap. */
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_CALL, NOTREADY_L);
        REXXC_line = 4;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&MISSING_3, &constant15);
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 5;
        if (REXXC_halting) REXXC_Halt();
        /* C does not fix the order in which arguments are evaluated, but REXX works from left to
           right. Reading ".a" into hold first makes sure it is done before ".b" is read. */
        hold[0] = CS(REXXC_LineIn(getString(REXXC_Join(&MISSING_3, &constant6))));
        REXXC_Say(&constant19, hold[0], CS(REXXC_LineIn(getString(REXXC_Join(&MISSING_3, &constant7)))), NULL);
        /* Two joined names and two lines read make four temporaries. */
        j-=4;
        if (REXXC_halting) REXXC_Halt();
        if (REXXC_halting) REXXC_Halt();
        puts("same line");
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 6;
        if (REXXC_halting) REXXC_Halt();
        puts("next");
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 7;
        if (REXXC_halting) REXXC_Halt();
        /* The number is in range, so the name may be NULL. REXXC_Function sets SIGL to 7 and
           restores REXXC_line to 7 after READ has changed it to 15. */
        REXXC_SetResult(&RESULT_1, REXXC_Function(READ_L, NULL, NULL));
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 8;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant13, &RESULT_1, NULL);
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 9;
        if (REXXC_halting) REXXC_Halt();
        /* The test is reversed: a count other than 0 jumps over the THEN part. Both branches first
           drop j by 2, for the joined name and the count, so the temporaries balance on either
           path. */
        if (!REXXC_EqualVN_(CS(REXXC_Lines(getString(REXXC_Join(&MISSING_3, &constant8)))), 0))
        {
            j-=2;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=2;
        }
        if (REXXC_halting) REXXC_Halt();
        puts("none left");
        if (REXXC_halting) REXXC_Halt();

    IF_END_1_LABEL:

        REXXC_line = 10;
        if (REXXC_halting) REXXC_Halt();
        /* CHAROUT is held so that it runs before LINEOUT. Each returns what it could not write, so
           if both fail for "text" the clause prints 4 characters and 1 line, "4 1". */
        hold[0] = REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&MISSING_3, &constant1), &constant20});
        REXXC_Say(hold[0], REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&MISSING_3, &constant2), &constant20}), NULL);
        j-=4;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 11;
        if (REXXC_halting) REXXC_Halt();
        /* The last read is the clause's only output, so a failed read prints an empty line. */
        REXXC_Say(CS(REXXC_LineIn(getString(REXXC_Join(&MISSING_3, &constant5)))), NULL);
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Leaves through env, so REXXC_Function does not return for the main program. */
        longjmp(env, 1);
}

/* Prints the description of the condition, which for NOTREADY is the stream's name, and the SIGL
   set on entry. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTREADY_LABEL:

        REXXC_line = 13;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant10, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), &SIGL_0, NULL);
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Reads inside a RETURN clause, so the condition arises while the routine is already handing back
   its value. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    READ_LABEL:

        REXXC_line = 15;
        if (REXXC_halting) REXXC_Halt();
        /* The result is passed through REXXC_Return before j is lowered, while the temporaries it
           is made from are still counted. */
        activation->returnValue = REXXC_Return(CS(REXXC_LineIn(getString(REXXC_Join(&MISSING_3, &constant4)))));
        j-=2;
        /* fn is still the main label if the main program got here without a call. RETURN then ends
           the program with this value as its result. */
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

/* Segments follow the source, where NOTREADY stands before READ. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* READ_L */
    1,  /* NOTREADY_L */
    -1  /* UNKNOWN */
};

/* A signal to a label uses this table, which has to follow the same crossed order. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* READ_L */
    1,  /* NOTREADY_L */
    -1  /* UNKNOWN */
};

/* Resolves the label, records the caller's line in SIGL, then runs segments under a trap frame
   until one returns. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    volatile int entry = fn;
    /* Changed inside the loop after setjmp, so it must be volatile to be dependable when a signal
       jumps back. */
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Used for a number outside 0 to 2: "NOTREADY" is found at index 1 and becomes label 2. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name that is no label here is run as a separate program, with the arguments joined into
       one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    /* The frame must be entered before this point is set, and a later signal resumes here with the
       target label. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    /* Clearing entry after each pass makes a following segment begin at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    REXXC_LeaveTraps(&frame);
    /* The scope is ended only if a segment set killScope, which starts as FALSE. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
