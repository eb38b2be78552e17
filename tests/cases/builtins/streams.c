/* QUILLFEN: streams.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Both numbers serve as subscripts of labelSegment. The script has no labels of its own, so every
   call that is not for the main program resolves to UNKNOWN and from there to REXXC_Run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The NULL marks the end for the lookup and must stay last if names are added. */
char *labelTable[] = {NULL};
/* Gets its own name as text at the start of segment0, as REXX asks of an unset variable, and
   shortly after the name of the work file. */
SYMBOL_ENTRY FILE_0 = {"FILE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {56802, 0, 0.000000, "some ", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {6250, 0, 0.000000, "OPEN READ", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {65078, 0, 0.000000, "QUERY EXISTS", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {2036, 0, 0.000000, "to standard output", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The 25 is larger than the work file gets, so a CHARIN with this length asks for more than is
   there. */
SYMBOL_ENTRY constant14 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {27742, 0, 0.000000, "to the error stream", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {59012, 0, 0.000000, "<stdin>", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {52088, 0, 0.000000, "to the default stream", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {43058, 0, 0.000000, "second line", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {40328, 0, 0.000000, "<stderr>", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {3094, 0, 0.000000, "xyz", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {6538, 0, 0.000000, "rm -f streams.tmp", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {38780, 0, 0.000000, "characters", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {50774, 0, 0.000000, "QUERY SIZE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {64536, 0, 0.000000, "close", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {46436, 0, 0.000000, "LINES", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {39000, 0, 0.000000, "<stdout>", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {43708, 0, 0.000000, "CHARS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {6558, 0, 0.000000, "STREAM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {5036, 0, 0.000000, "missing.tmp", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {43352, 0, 0.000000, "CLOSE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {13214, 0, 0.000000, "streams.tmp", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {43704, 0, 0.000000, "CHARIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {10336, 0, 0.000000, "FILE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {54744, 0, 0.000000, "LINEIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Marks the place the script's exit jumps back to. REXXC_Function is called only on the direct
       return of 0, so the jump's value of 1 ends the run instead of repeating it. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Stays at the first argument when there is just one, and is NULL without arguments; in both
       cases the loop is skipped. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Replaces the end mark between two neighbouring arguments with a blank so that the script
           sees one argument string. This relies on the arguments being stored one directly after
           the other. With x and y, argc is 3, one pass is made and the result is "x y". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* Names the script to which the REXXC_line numbers belong. */
    REXXC_file = "streams.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Checked once the segments have finished; TRUE makes REXXC_Function close a scope before it
       returns. */
    int killScope;
} Activation;

/* Negative, so the loop in REXXC_Function can tell it from the position of a further segment. */
#define SEGMENT_RETURNS             (-1)

/* Covers a work file first, then a missing file, then the output and input streams of the process.
   The first part depends on the file left by earlier statements, and the last on how much of
   standard input has been used up. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Stream calls have side effects and C leaves argument order open, so all operands but the
       last are computed here one by one. Eight places are needed by the first standard input
       statement, which has the most operands. */
    SYMBOL_ENTRY *hold[8];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&FILE_0, &constant39);
        REXXC_line = 2;
        /* Removes an old copy first, because the next statement asks about the file before it has
           been created. */
        system("rm -f streams.tmp");
        REXXC_line = 3;
        REXXC_Assign(&FILE_0, &constant36);
        REXXC_line = 4;
        hold[0] = REXXC_BuiltinSTREAM(1, (SYMBOL_ENTRY *[]){&FILE_0});
        hold[1] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant8, &constant11});
        /* The "|" marks the end of the line, so a reply without visible text can still be seen. It
           is a constant and uses no slot, which is why j goes down by only 2. */
        REXXC_Say(hold[0], hold[1], &constant27, NULL);
        j-=2;
        REXXC_line = 5;
        hold[0] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant29});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant21});
        /* Asks for the state twice, by name only and then with S, which is the default operation,
           so the two answers should agree. */
        hold[2] = REXXC_BuiltinSTREAM(1, (SYMBOL_ENTRY *[]){&FILE_0});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSTREAM(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant15}), NULL);
        j-=4;
        REXXC_line = 6;
        hold[0] = CS(REXXC_Lines(getString(&FILE_0)));
        /* LINES with C asks for a count, which should be 2 here and 1 after the LINEIN that
           follows. The order of hold[0] to hold[5] is what makes the numbers fall as lines are
           read. */
        hold[1] = REXXC_BuiltinLINES(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant8});
        hold[2] = CS(REXXC_LineIn(getString(&FILE_0)));
        hold[3] = REXXC_BuiltinLINES(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant8});
        hold[4] = CS(REXXC_LineIn(getString(&FILE_0)));
        hold[5] = CS(REXXC_Lines(getString(&FILE_0)));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_BuiltinLINES(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant13}), NULL);
        j-=7;
        REXXC_line = 7;
        /* Both lines have been read, so this read is past the end. The STREAM call must come after
           it to show the state that such a read leaves behind. */
        hold[0] = REXXC_Join(&constant18, CS(REXXC_LineIn(getString(&FILE_0))));
        hold[1] = REXXC_Join(hold[0], &constant20);
        REXXC_Say(hold[1], REXXC_BuiltinSTREAM(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant15}), NULL);
        j-=4;
        REXXC_line = 8;
        hold[0] = REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&FILE_0});
        hold[1] = REXXC_BuiltinSTREAM(1, (SYMBOL_ENTRY *[]){&FILE_0});
        /* "first" and "second line" take 6 + 12 = 18 bytes with one-byte newlines. CHARS is asked
           before and after CHARIN takes 3 characters, so the second figure should be 3 lower. */
        hold[2] = REXXC_BuiltinCHARS(1, (SYMBOL_ENTRY *[]){&FILE_0});
        hold[3] = REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant4, &constant6});
        hold[4] = REXXC_BuiltinCHARS(1, (SYMBOL_ENTRY *[]){&FILE_0});
        /* With no length CHARIN takes one character. After "fir" that is "s", and the next call,
           with NULL for the start, goes on from there for 4: "t", the newline and "se". */
        hold[5] = REXXC_BuiltinCHARIN(1, (SYMBOL_ENTRY *[]){&FILE_0});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_0, NULL, &constant7}), NULL);
        j-=7;
        REXXC_line = 9;
        /* CHAROUT adds no newline, so "xyz" adds 3 bytes and the size goes from 18 to 21. */
        hold[0] = REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant23});
        hold[1] = REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&FILE_0});
        hold[2] = REXXC_Join(&constant18, REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_0, NULL, &constant14}));
        hold[3] = REXXC_Join(hold[2], &constant20);
        REXXC_Say(hold[0], hold[1], hold[3], REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant8, &constant26}), NULL);
        /* Six slots: CHAROUT, LINEOUT, CHARIN, two joins and STREAM. */
        j-=6;
        REXXC_line = 10;
        hold[0] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant5});
        hold[1] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&FILE_0, &constant4});
        hold[2] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant8, &constant35});
        hold[3] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant8, &constant10});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], CS(REXXC_LineIn(getString(&FILE_0))), NULL);
        j-=5;
        REXXC_line = 11;
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&FILE_0, &constant8, &constant28});
        /* Nothing in this program writes to missing.tmp, so opening it for reading fails unless
           the file was already there. The D query then asks for the description of that outcome. */
        hold[1] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&constant34, &constant8, &constant10});
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinSTREAM(2, (SYMBOL_ENTRY *[]){&constant34, &constant9}), NULL);
        j-=3;
        REXXC_line = 12;
        hold[0] = REXXC_Join(&constant18, CS(REXXC_LineIn("missing.tmp")));
        hold[1] = REXXC_Join(hold[0], &constant20);
        hold[2] = REXXC_BuiltinSTREAM(2, (SYMBOL_ENTRY *[]){&constant34, &constant15});
        /* The size sits in brackets because there may be no number to show for a file that does
           not exist. */
        hold[3] = REXXC_Join(&constant18, REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&constant34, &constant8, &constant26}));
        REXXC_Say(hold[1], hold[2], REXXC_Join(hold[3], &constant20), NULL);
        j-=7;
        REXXC_line = 13;
        /* NULL in first place leaves out the stream name, which means the default output. These
           texts are written while the operands are computed, so they appear before the line of
           results from REXXC_Say. */
        hold[0] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){NULL, &constant19});
        /* The trailing blank keeps this text apart from the next: the two CHAROUT calls share one
           output line, "some characters", and the LINEOUT at the end finishes that line. */
        hold[1] = REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, &constant2});
        hold[2] = REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, &constant25});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){NULL, &constant0}), NULL);
        j-=4;
        REXXC_line = 14;
        /* Names the standard streams explicitly. The two texts go to different streams, so their
           order relative to each other depends on buffering and redirection. */
        hold[0] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&constant31, &constant12});
        REXXC_Say(hold[0], REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&constant22, &constant16}), NULL);
        j-=2;
        REXXC_line = 15;
        /* From here the results depend on what is fed to standard input. LINES only looks, while
           LINEIN and CHARIN use up text, so an added or moved call changes every later value. */
        hold[0] = CS(REXXC_LinesStdIn());
        hold[1] = CS(REXXC_StandardIn());
        hold[2] = CS(REXXC_LineIn(""));
        hold[3] = CS(REXXC_Lines("<stdin>"));
        /* Without arguments there is no array to pass; the count of 0 tells CHARIN to use its
           defaults, one character from the current position. */
        hold[4] = REXXC_BuiltinCHARIN(0, NULL);
        hold[5] = REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){NULL, NULL, &constant6});
        hold[6] = REXXC_BuiltinLINES(2, (SYMBOL_ENTRY *[]){NULL, &constant8});
        /* Asks for 0 lines and so takes nothing from the input; the brackets show what such a call
           returns. */
        hold[7] = REXXC_Join(&constant18, REXXC_BuiltinLINEIN(3, (SYMBOL_ENTRY *[]){NULL, NULL, &constant3}));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], hold[6], REXXC_Join(hold[7], &constant20), NULL);
        /* Ten slots: the eight operands, then one more for each of the two joins. */
        j-=10;
        REXXC_line = 16;
        /* CHARIN stopped inside or at the end of a line above, so this LINEIN gets the rest of
           that line, not a fresh one. */
        hold[0] = CS(REXXC_StandardIn());
        hold[1] = CS(REXXC_LinesStdIn());
        hold[2] = REXXC_Join(&constant18, CS(REXXC_StandardIn()));
        hold[3] = REXXC_Join(hold[2], &constant20);
        hold[4] = REXXC_Join(&constant18, REXXC_BuiltinCHARIN(0, NULL));
        hold[5] = REXXC_Join(hold[4], &constant20);
        /* The bracketed reads keep going by line, by character and by line again, so input that
           has run out shows up as brackets with nothing between them. */
        hold[6] = REXXC_Join(&constant18, CS(REXXC_StandardIn()));
        REXXC_Say(hold[0], hold[1], hold[3], hold[5], REXXC_Join(hold[6], &constant20), NULL);
        j-=11;
        REXXC_line = 17;
        system("rm -f streams.tmp");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Does not return: control resumes at the setjmp in runProgram. Cleanup that must happen
           at exit cannot go at the end of REXXC_Function, which this jump bypasses. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Has one row for each label number up to and including UNKNOWN, so the lookup in REXXC_Function
   stays within it. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Entry for the main program, given by number, and for calls by name. A name without a label here
   is run as a routine outside this program with the same arguments. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Only numbers from 0 up to but not including UNKNOWN are taken directly; others need
       labelName for the lookup. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment gives the position of the next. entry applies to the first call alone, since
       execution that runs on into a later segment begins at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line, because the segments have set their own. The way out through
       REXXC_Run needs no reset, as it returns before a segment is run. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
