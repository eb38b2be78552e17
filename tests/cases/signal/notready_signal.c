/* QUILLFEN: notready_signal.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers mark the places a call or a trap can enter, with 0 for the start of the program.
   They index labelSegment and signalSegment directly and labelTable after subtracting one, so
   these numbers and the three tables must change together. UNKNOWN has to stay one past the last
   label, since REXXC_Function tests fn >= UNKNOWN and the segment tables keep their -1 at that
   index. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define COUNTED_L           2
#define NOTREADY_L          3
#define MISSING_L           4
#define SHORT_L             5
#define INNEREND_L          6
#define UNWRITABLE_L        7
#define UNKNOWN             8
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry i names label number i + 1, because number 0 has no name: "NOTREADY" at index 2 is
   NOTREADY_L, 3. The NULL ends the list. */
char *labelTable[] = {"INNER",
                      "COUNTED",
                      "NOTREADY",
                      "MISSING",
                      "SHORT",
                      "INNEREND",
                      "UNWRITABLE",
                      NULL};
SYMBOL_ENTRY INNER_1 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_3 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_2 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_0 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DIR_5 = {"DIR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FILE_4 = {"FILE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The last two non-zero numbers are the text's length and that length plus one, here 19 and 20, so
   both must follow any change of the text. In a numeric literal such as constant13 the second
   number repeats the value, 20. */
SYMBOL_ENTRY constant0 = {NULL, {40430, 0, 0.000000, "/no/such/folder.txt", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {34490, 0, 0.000000, "notready_signal.d", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {36900, 0, 0.000000, "/lines.txt", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {30638, 0, 0.000000, "not shown", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {54572, 0, 0.000000, "inner trapped", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {43708, 0, 0.000000, "CHARS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {6558, 0, 0.000000, "STREAM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {5044, 0, 0.000000, "/missing.txt", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {11624, 0, 0.000000, "NAME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {43704, 0, 0.000000, "CHARIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {57862, 0, 0.000000, "mkdir", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {22096, 0, 0.000000, "rm -rf", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2630, 0, 0.000000, "DIR", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {10336, 0, 0.000000, "FILE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {39858, 0, 0.000000, "only line", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {54694, 0, 0.000000, "rm -r", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* An EXIT at any call depth does longjmp(env, 1), which makes setjmp return 1 here, so the
       test fails and the function returns to its caller without starting the program again. */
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
        /* Joins the arguments into one string by overwriting the terminator that ends each with a
           blank, which relies on them lying back to back in memory. With argc 4 two terminators
           go, and argv[1] then spans all three arguments. With argc below 3 the loop is not
           entered, so a NULL argv[1] is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "notready_signal.rex";
    REXXC_TrapRecords(&SIGL_2, NULL);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* No segment below stores a value here, so a call to a label in this program gives back NULL. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that REXXC_Function closes that scope once the call
       ends, even if a trap moved control to another segment meanwhile. */
    int killScope;
    /* Label number taken from the trap frame; it selects the segment that handles the signal. */
    int signalled;
} Activation;

/* Negative, like SEGMENT_SIGNALS, so that neither can be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In Rexx a variable without a value reads as its own name. This program reads its
           variables unchecked, so each one is given its name as a starting value before anything
           else runs. */
        REXXC_Assign(&NAME_0, &constant25);
        REXXC_Assign(&INNER_1, &constant2);
        REXXC_Assign(&SIGL_2, &constant18);
        REXXC_Assign(&RESULT_3, &constant11);
        REXXC_Assign(&FILE_4, &constant31);
        REXXC_Assign(&DIR_5, &constant30);
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, NOTREADY_L);
        /* Kept in step with the source line of the statement about to run; REXXC_Function saves it
           as the caller's line and puts it into SIGL. */
        REXXC_line = 3;
        REXXC_Assign(&DIR_5, &constant1);
        REXXC_line = 4;
        /* Runs "rm -rf notready_signal.d", so that leftovers of an earlier run cannot make the
           mkdir below fail; -f accepts a directory that is not there. */
        REXXC_Command(NULL, getString(REXXC_BlankJoin(&constant29, &DIR_5, NULL)));
        j-=1;
        REXXC_line = 5;
        REXXC_Command(NULL, getString(REXXC_BlankJoin(&constant28, &DIR_5, NULL)));
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&FILE_4, REXXC_Join(&DIR_5, &constant3));
        j-=1;
        REXXC_line = 7;
        REXXC_Assign(&RESULT_3, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&FILE_4, &constant32}));
        j-=1;
        REXXC_line = 8;
        /* LINEOUT with a name and no text closes the file, so the reads that follow start at its
           first line. */
        REXXC_Assign(&RESULT_3, REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&FILE_4}));
        j-=1;
        REXXC_line = 9;
        REXXC_Say(CS(REXXC_LineIn(getString(&FILE_4))), NULL);
        j-=1;
        REXXC_line = 10;
        /* The file holds one line, already read above, so this read meets the end of the file. The
           trap leaves while the arguments are still being worked out, before "not shown" can be
           printed. */
        REXXC_Say(&constant4, CS(REXXC_LineIn(getString(&FILE_4))), NULL);
        j-=1;
        REXXC_line = 11;
        puts("not reached");
        /* Without a signal control would run on into the next label, as Rexx does; segment 1 is
           also where the NOTREADY trap leads. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTREADY_LABEL:

        REXXC_line = 13;
        /* Option S reports the state of the trap, so it has to be read before the next TrapOn
           changes that state. */
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), &SIGL_2, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        /* j goes down by the number of temporary results the statement made: four CONDITION calls
           count, the plain variable SIGL does not. */
        j-=4;
        /* A SIGNAL trap is switched off when it fires, so each further failure needs a new TrapOn,
           here with a different label. */
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, MISSING_L);
        REXXC_line = 15;
        REXXC_Say(CS(REXXC_LineIn(getString(REXXC_Join(&DIR_5, &constant23)))), NULL);
        j-=2;
        return (2);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    MISSING_LABEL:

        REXXC_line = 17;
        /* C leaves the order in which arguments are evaluated open. Storing the description and
           SIGL first fixes them before STREAM touches the file; each REXXC_Held counts as one more
           temporary, which makes the total five. */
        hold[0] = REXXC_Held(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}));
        hold[1] = REXXC_Held(&SIGL_2);
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinSTREAM(1, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_5, &constant23)}), NULL);
        j-=5;
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, UNWRITABLE_L);
        REXXC_line = 19;
        /* The path becomes notready_signal.d/no/such/folder.txt, whose parent directories were not
           created, so the write cannot succeed. */
        REXXC_Assign(&RESULT_3, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_5, &constant0), &constant24}));
        j-=2;
        return (3);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    UNWRITABLE_LABEL:

        REXXC_line = 21;
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), &SIGL_2, NULL);
        j-=1;
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, SHORT_L);
        REXXC_line = 23;
        /* Asks for 4 characters from position 1 of a 9-character line, so this read is satisfied. */
        REXXC_Say(REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_4, &constant5, &constant6}), NULL);
        j-=1;
        REXXC_line = 24;
        /* Asks for 40 characters, more than the file holds, so this one raises the condition and
           control goes to SHORT. */
        REXXC_Say(REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_4, &constant5, &constant14}), NULL);
        j-=1;
        return (4);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHORT_LABEL:

        REXXC_line = 26;
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), &SIGL_2, NULL);
        j-=1;
        REXXC_line = 27;
        /* INNER gets a trap frame of its own, so the signal raised inside it is handled there and
           this statement still completes. k counts the exprBuf slot taken by the argument, as j
           counts other temporaries. */
        REXXC_SetResult(&RESULT_3, REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &FILE_4))));
        k-=1;
        REXXC_line = 28;
        /* Runs after INNER has had its own trap fire, and so shows which condition the caller sees
           once the call is over. */
        REXXC_Say(&constant7, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=2;
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, COUNTED_L);
        REXXC_line = 30;
        REXXC_Say(CS(REXXC_Lines(getString(REXXC_Join(&DIR_5, &constant23)))), NULL);
        j-=2;
        /* Segment 5 is COUNTED itself, so that label is reached whether or not the LINES call
           signals. */
        return (5);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    COUNTED_LABEL:

        REXXC_line = 32;
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), &SIGL_2, NULL);
        j-=1;
        REXXC_line = 34;
        /* Reading, writing and CHARS all act on files, so they run as separate statements in
           source order instead of as arguments of one call. The brackets make an empty line
           visible as []. */
        hold[0] = REXXC_Join(&constant16, CS(REXXC_LineIn(getString(&FILE_4))));
        hold[1] = REXXC_Join(hold[0], &constant17);
        hold[2] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_5, &constant0), &constant24});
        REXXC_Say(hold[1], hold[2], REXXC_BuiltinCHARS(1, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_5, &constant23)}), NULL);
        j-=7;
        REXXC_line = 35;
        REXXC_Command(NULL, getString(REXXC_BlankJoin(&constant34, &DIR_5, NULL)));
        j-=1;
        /* Ends the program here; running on would enter INNER, which expects a caller and an
           argument. */
        goto EXIT_LABEL;
        return (6);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        /* PROCEDURE: the new scope must be open before NAME is assigned, so that the assignment
           stays local, and killScope records that it has to be closed. */
        scope++;
        activation->killScope = TRUE;
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_SIGNAL, INNEREND_L);
        REXXC_line = 39;
        REXXC_ParseArgument(args, 0, FALSE, &NAME_0);
        REXXC_line = 40;
        /* Starts at position 20, beyond the 9 characters and line end in the file, so the trap set
           above leads to INNEREND. */
        REXXC_Say(&constant33, REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&NAME_0, &constant13, &constant5}), NULL);
        j-=1;
        return (7);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNEREND_LABEL:

        REXXC_line = 42;
        REXXC_Say(&constant15, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), &SIGL_2, NULL);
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

/* In source order, so the number a segment returns for running on is the index of the one after
   it. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
};

/* From label number to segment index. The two orders differ: INNER_L is 1 but its code is segment
   6. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    6,  /* INNER_L */
    5,  /* COUNTED_L */
    1,  /* NOTREADY_L */
    2,  /* MISSING_L */
    4,  /* SHORT_L */
    7,  /* INNEREND_L */
    3,  /* UNWRITABLE_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    6,  /* INNER_L */
    5,  /* COUNTED_L */
    1,  /* NOTREADY_L */
    2,  /* MISSING_L */
    4,  /* SHORT_L */
    7,  /* INNEREND_L */
    3,  /* UNWRITABLE_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* entry and segment change after setjmp; without volatile their values would be indeterminate
       once longjmp comes back. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Every label here has a segment, so only UNKNOWN gives -1. The name is then run as an
       external routine, before a trap frame has been entered that would need leaving. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_2, callerLine);
    REXXC_EnterTraps(&frame);
    /* A signal returns here with frame.label set. The frame stays in use, so this can happen
       several times in one activation: the main program passes through here for each of its
       handlers. */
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
    /* Gives the caller its own line back, so that a later condition in it is not reported at a
       line of the called routine. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
