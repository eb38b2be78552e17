/* QUILLFEN: stream_positions.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* MAIN_PROGRAM_L and UNKNOWN are the valid subscripts of labelSegment, 0 and 1. REXXC_Function
   treats any number from UNKNOWN upwards, or below 0, as a call by name, so UNKNOWN has to stay
   one above the last real label. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* An empty list with its NULL end mark, so a call by name finds no match here. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY F_1 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Has no text yet; segment0 gives it a value before the first use. It later holds the file size
   from which write positions are worked out. */
SYMBOL_ENTRY SIZE_0 = {"SIZE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {53458, 0, 0.000000, "third", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {124, 0, 0.000000, "?", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Number constants carry both forms, here the text "12" and the integer 12, whereas word constants
   have 0 in the integer place. */
SYMBOL_ENTRY constant16 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8784, 0, 0.000000, "SIZE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {26484, 0, 0.000000, "second", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {50774, 0, 0.000000, "QUERY SIZE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {16028, 0, 0.000000, "new first", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {824, 0, 0.000000, "xy", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {6558, 0, 0.000000, "STREAM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {2188, 0, 0.000000, "TWO", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {43704, 0, 0.000000, "CHARIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {53756, 0, 0.000000, "positions.tmp", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {28834, 0, 0.000000, "rm -f positions.tmp", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {54744, 0, 0.000000, "LINEIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env has to be filled before the program starts, because segment0 ends with a longjmp to it.
       That jump makes setjmp return 1, and the function then simply returns. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The first argument is already in place, so joining starts with the second; with argc 2 the
       loop does not run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The scan resumes at the blank written last time, passes over the next word and stops at
           its terminator. The final word keeps its own terminator, which ends the joined string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stream_positions.rex";
    REXXC_Initialize();
    /* Passes NULL when no arguments were given, otherwise the joined text that begins at argv[1]. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Becomes the result of REXXC_Function once the segments are done; it starts as NULL. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Writes three lines, then changes the file by line number and by character position, reading back
   after each change. The expected text at each step follows from all the earlier writes, so
   statements cannot be reordered or dropped alone. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the operands of one REXXC_Say in the order they must be computed. They move shared
       read and write positions, and C would be free to evaluate them in another order as plain
       arguments. The size is set by the statements that park five values. */
    SYMBOL_ENTRY *hold[5];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&SIZE_0, &constant21);
        REXXC_Assign(&F_1, &constant15);
        /* Kept in step with the line of the script being run, so it is set before the statement's
           calls. */
        REXXC_line = 3;
        system("rm -f positions.tmp");
        REXXC_line = 4;
        REXXC_Assign(&F_1, &constant32);
        REXXC_line = 5;
        /* Builds "one", "two" and "three", which with one-byte newlines take 4 + 4 + 6 = 14 bytes.
           The call with only a name writes no text and ends this round of output before the
           reading starts. */
        hold[0] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant0});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant18});
        hold[2] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant26});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&F_1}), NULL);
        j-=4;
        REXXC_line = 6;
        hold[0] = REXXC_BuiltinLINEIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant6, &constant6});
        hold[1] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_1, &constant8});
        hold[2] = REXXC_BuiltinLINEIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant7, &constant5});
        /* An omitted argument is a NULL element and still counts, so the 0 stays in third place. */
        hold[3] = REXXC_Join(&constant20, REXXC_BuiltinLINEIN(3, (SYMBOL_ENTRY *[]){&F_1, NULL, &constant5}));
        hold[4] = REXXC_Join(hold[3], &constant22);
        REXXC_Say(hold[0], hold[1], hold[2], hold[4], CS(REXXC_LineIn(getString(&F_1))), NULL);
        /* Seven slots: four LINEIN results, two joins and the text of the last read. */
        j-=7;
        REXXC_line = 7;
        hold[0] = REXXC_BuiltinLINEOUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant29, &constant7});
        REXXC_Say(hold[0], REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&F_1}), NULL);
        j-=2;
        REXXC_line = 8;
        hold[0] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_1, &constant6});
        hold[1] = CS(REXXC_LineIn(getString(&F_1)));
        hold[2] = REXXC_Join(&constant20, CS(REXXC_LineIn(getString(&F_1))));
        hold[3] = REXXC_Join(hold[2], &constant22);
        REXXC_Say(hold[0], hold[1], hold[3], CS(REXXC_Lines(getString(&F_1))), NULL);
        j-=6;
        REXXC_line = 9;
        /* Writes over the first two characters, turning "one" into "xye". Reading 5 characters
           from 1 crosses the newline and gives "xye", the newline and "T"; 3 from position 2 gives
           "ye" and the newline. */
        hold[0] = REXXC_BuiltinCHAROUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant27, &constant6});
        hold[1] = REXXC_BuiltinCHAROUT(1, (SYMBOL_ENTRY *[]){&F_1});
        hold[2] = REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant6, &constant10});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant7, &constant8}), NULL);
        j-=4;
        REXXC_line = 10;
        /* Position 3 is the "e", so the line becomes "xyZ". The read then asks for 20 characters,
           more than the file has, and gets what there is. */
        hold[0] = REXXC_BuiltinCHAROUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant19, &constant8});
        REXXC_Say(hold[0], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant6, &constant17}), NULL);
        j-=2;
        REXXC_line = 11;
        /* The new line takes 10 bytes with its newline while the old first line had 4, so it runs
           into the text behind it. The bracketed read shows what is left after it. */
        hold[0] = REXXC_BuiltinLINEOUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant25, &constant6});
        hold[1] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_1, &constant6});
        hold[2] = REXXC_Join(&constant20, CS(REXXC_LineIn(getString(&F_1))));
        REXXC_Say(hold[0], hold[1], REXXC_Join(hold[2], &constant22), NULL);
        j-=5;
        REXXC_line = 12;
        hold[0] = REXXC_BuiltinLINEOUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant23, &constant11});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant12});
        hold[2] = REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&F_1});
        hold[3] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_1, &constant7});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], CS(REXXC_LineIn(getString(&F_1))), NULL);
        j-=5;
        REXXC_line = 14;
        hold[0] = REXXC_BuiltinLINEOUT(3, (SYMBOL_ENTRY *[]){&F_1, NULL, &constant7});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant1});
        hold[2] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_1, &constant6});
        hold[3] = CS(REXXC_LineIn(getString(&F_1)));
        hold[4] = REXXC_Join(&constant20, CS(REXXC_LineIn(getString(&F_1))));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_Join(hold[4], &constant22), NULL);
        j-=7;
        REXXC_line = 15;
        /* Again a position without text. Character 4 is the blank in "new first", so "-" makes it
           "new-first"; 12 characters from 1 are those 9, the newline and "SE". */
        hold[0] = REXXC_BuiltinCHAROUT(3, (SYMBOL_ENTRY *[]){&F_1, NULL, &constant9});
        hold[1] = REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){&F_1, &constant4});
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_1, &constant6, &constant16}), NULL);
        j-=3;
        REXXC_line = 17;
        REXXC_Assign(&SIZE_0, REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_1, &constant14, &constant24}));
        j-=1;
        REXXC_line = 18;
        /* Takes the value of SIZE as the first operand; it uses a slot as well, which brings this
           statement to 5. */
        hold[0] = REXXC_Held(&SIZE_0);
        /* For a size of n, position n + 1 is directly behind the last character, so "!" extends
           the file by one. Reading 2 characters from SIZE then gives the old last character and
           the "!". */
        hold[1] = REXXC_BuiltinCHAROUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant3, REXXC_AddVN(&SIZE_0, 1, &constBuf[j++])});
        hold[2] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_1, &constant14, &constant24});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_1, &SIZE_0, &constant7}), NULL);
        j-=5;
        REXXC_line = 19;
        /* SIZE must be fetched again because the "!" made the file longer. */
        REXXC_Assign(&SIZE_0, REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_1, &constant14, &constant24}));
        j-=1;
        REXXC_line = 20;
        /* SIZE + 2 is one further than the next free position and would leave a gap. The size said
           afterwards tells whether the write took place. */
        hold[0] = REXXC_BuiltinCHAROUT(3, (SYMBOL_ENTRY *[]){&F_1, &constant13, REXXC_AddVN(&SIZE_0, 2, &constBuf[j++])});
        REXXC_Say(hold[0], REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_1, &constant14, &constant24}), NULL);
        j-=3;
        REXXC_line = 21;
        system("rm -f positions.tmp");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds to runProgram without passing through REXXC_Function's loop again, which is how
           the script's exit ends the program from any depth. */
        longjmp(env, 1);
}

/* The order matters: labelSegment refers to these entries by position, and a segment may hand back
   the position of the next one. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Turns a label number or name into a segment and keeps calling until SEGMENT_RETURNS comes back.
   The Activation is local, so each call has its own result and scope flag. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite REXXC_line as they go, so the caller's value is saved for the normal way
       out. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The + 1 skips label 0, the main program, which is not in labelTable; a failed lookup
           becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Runs the routine outside this program. No number lies strictly between 0 and 1, so with the
       present labels the name used is labelName. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
