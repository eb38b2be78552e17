/* QUILLFEN: stream_commands.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment: 0 is the main program, and UNKNOWN, one past the last label,
   picks the row that sends a call out of this program. Control runs from main through
   REXXC_RunMain to runProgram, then REXXC_Function and segment0. A new label needs its number
   here, its name in labelTable and its row in labelSegment, with UNKNOWN moved up. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the closing NULL, as the main program is the sole label and has no name to look up. A
   name at position n would belong to label number n + 1. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY F_0 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The twelfth and thirteenth values are the text's length and that length plus one, so a changed
   text needs both changed: " close " has 7 characters and carries 7 and 8. */
SYMBOL_ENTRY constant1 = {NULL, {53282, 0, 0.000000, " close ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3628, 0, 0.000000, "new", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {12190, 0, 0.000000, "OPEN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {8946, 0, 0.000000, "OPEN BOTH APPEND", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {21530, 0, 0.000000, "9999999999999999999", 0, 0, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {21850, 0, 0.000000, "99999999999999999", 0, 0, 1, 1, 0, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {65078, 0, 0.000000, "QUERY EXISTS", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {60938, 0, 0.000000, "rm -f commands.tmp", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {15048, 0, 0.000000, "QUERY TIMESTAMP", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {14480, 0, 0.000000, "more", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {29016, 0, 0.000000, "open write replace", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {50774, 0, 0.000000, "QUERY SIZE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* The text keeps its leading zero while the integer beside it is 123456789. TRANSLATE needs the
   text, since all ten digits must be in its input table. */
SYMBOL_ENTRY constant22 = {NULL, {7408, 123456789, 0.000000, "0123456789", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14842, 0, 0.000000, "last", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {34514, 0, 0.000000, "QUERY DATETIME", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {49568, 0, 0.000000, "QUERY STREAMTYPE", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {6558, 0, 0.000000, "STREAM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {5036, 0, 0.000000, "missing.tmp", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {43352, 0, 0.000000, "CLOSE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {17996, 0, 0.000000, "commands.tmp", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {43704, 0, 0.000000, "CHARIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {41162, 0, 0.000000, "OPEN WRITE APPEND", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {40962, 0, 0.000000, "FLUSH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {17950, 0, 0.000000, "OPEN BOTH REPLACE", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {54744, 0, 0.000000, "LINEIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {57442, 0, 0.000000, "query   streamtype", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program. The longjmp at the end of segment0 comes back
       here with 1, so the program is not started again and control returns to REXXC_RunMain. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is the NULL that ends argv. It is not dereferenced then, because the
       loop below needs argc of at least 3. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments into one command line by turning the terminator between neighbours
           into a blank, which counts on the strings lying back to back. For the words a, b and c,
           argc is 4, the loop runs for 2 and 3, and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stream_commands.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Cannot be mistaken for a position in segments, as those start at 0. */
#define SEGMENT_RETURNS             (-1)

/* Runs the whole script in order. Every statement works on the same file, so each one depends on
   the contents and positions left by those before it; moving one changes the later output. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* C does not fix the order in which call arguments are evaluated, yet these calls read, write
       and close one stream. Parking each result here forces left to right order; just the last
       operand can stay inside REXXC_Say, since the others are finished by then. */
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been assigned yields its own name in upper case, so F
           starts out as "F". */
        REXXC_Assign(&F_0, &constant12);
        REXXC_line = 3;
        /* Clears what an earlier run may have left, since LINEOUT would add to it. The -f option
           keeps rm quiet when there is no such file. */
        system("rm -f commands.tmp");
        REXXC_line = 4;
        REXXC_Assign(&F_0, &constant30);
        REXXC_line = 5;
        hold[0] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_0, &constant3});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_0, &constant16});
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant1}), NULL);
        /* Gives back the temporary slots of the statement: two LINEOUT results and one STREAM
           result make 3. The total must match the calls above, or j drifts from statement to
           statement. */
        j-=3;
        REXXC_line = 6;
        /* The file holds "one" and "two" at this point. Opening with replace discards them, so the
           LINEIN after the close should find "new" and then no further line. */
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant20});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_0, &constant2});
        hold[2] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant28});
        hold[3] = CS(REXXC_LineIn(getString(&F_0)));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], CS(REXXC_Lines(getString(&F_0))), NULL);
        j-=5;
        REXXC_line = 7;
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant32});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_0, &constant19});
        hold[2] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant28});
        hold[3] = REXXC_BuiltinLINEIN(2, (SYMBOL_ENTRY *[]){&F_0, &constant9});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], CS(REXXC_LineIn(getString(&F_0))), NULL);
        j-=5;
        REXXC_line = 8;
        /* With one-byte newlines, "new" and "more" take 4 + 5 = 9 bytes. The next query spells its
           command in lower case with several blanks between the words. */
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant21});
        hold[1] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant36});
        /* Says the outcome of a strict comparison instead of the QUERY EXISTS reply. The explicit
           constBuf[j++] claims a slot too, which makes 4 with the three STREAM calls. */
        REXXC_Say(hold[0], hold[1], REXXC_StrictNotEqualSV("", REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant13}), &constBuf[j++]), NULL);
        j-=4;
        REXXC_line = 9;
        /* Only the length is said, because the date and time differ on each run while their layout
           does not. */
        hold[0] = CN(REXXC_TextLength(REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant24})));
        REXXC_Say(hold[0], CN(REXXC_TextLength(REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant15}))), NULL);
        j-=4;
        REXXC_line = 10;
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant24});
        /* Maps each digit to 9 and leaves the separators, so 12:30 would come out as 99:99.
           TRANSLATE pairs its tables by position, so just the first ten nines count. */
        REXXC_Say(REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){hold[0], &constant7, &constant22}), NULL);
        j-=2;
        REXXC_line = 11;
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant15});
        REXXC_Say(REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){hold[0], &constant6, &constant22}), NULL);
        j-=2;
        REXXC_line = 12;
        /* The brackets show where the reply begins and ends, even if it has no characters. */
        hold[0] = REXXC_Join(&constant17, REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&constant27, &constant11, &constant25}));
        hold[1] = REXXC_Join(hold[0], &constant18);
        hold[2] = REXXC_Join(&constant17, REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&constant27, &constant11, &constant24}));
        REXXC_Say(hold[1], REXXC_Join(hold[2], &constant18), NULL);
        j-=6;
        REXXC_line = 13;
        /* Replace empties the file, so the size and line count asked for next should both be 0. */
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant34});
        hold[1] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant21});
        hold[2] = CS(REXXC_Lines(getString(&F_0)));
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant5}), NULL);
        j-=4;
        REXXC_line = 14;
        /* The file was emptied above, so "last" starts at character 1 and CHARIN from 1 for 4
           characters fetches exactly that word. FLUSH comes between so that the written text is
           out before it is read. */
        hold[0] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant4});
        hold[1] = REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&F_0, &constant23});
        hold[2] = REXXC_BuiltinSTREAM(3, (SYMBOL_ENTRY *[]){&F_0, &constant11, &constant33});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&F_0, &constant9, &constant10}), NULL);
        j-=4;
        REXXC_line = 15;
        system("rm -f commands.tmp");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves through env, which skips the rest of REXXC_Function, including its reset of
           REXXC_line. The call of runProgram that filled env must still be active here. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, with -1 for a routine that has no segment here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Finds the segment for a label and runs from there until a segment reports the end. Numbers
   outside the known labels are looked up by name first, and a name that is not found goes to
   REXXC_Run. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment gets the caller's entry; any that follows is told to start at its
       top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
