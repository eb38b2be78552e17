/* QUILLFEN: lines_of_unterminated_input.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* With no labels besides the main program, UNKNOWN is 1, and a name passed to REXXC_Function has
   only the closing NULL of labelTable to be looked up in. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY LINE_0 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {46126, 0, 0.000000, "before:", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {40512, 0, 0.000000, "], then", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {27930, 0, 0.000000, "read [", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {64488, 0, 0.000000, "after:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The second return from setjmp carries the 1 given to longjmp, so the program isn't started
       again after it exits. */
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
        /* Starts from argv[1] and stops at each terminator in turn. With fewer than two arguments
           the outer loop doesn't run, so a null argPtr isn't read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "lines_of_unterminated_input.rex";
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

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[4];
     
    /* The parentheses around REXXC_Assign below keep a function-like macro of that name from being
       expanded. LINE starts out holding its own name, as an unset REXX variable does. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&LINE_0, &constant5);
        REXXC_line = 3;
        /* The count is taken into hold first, so that it comes before the REXXC_Lines call
           whatever order C picks for the arguments of REXXC_Say. */
        hold[0] = CS(REXXC_LinesStdIn());
        REXXC_Say(&constant2, hold[0], CS(REXXC_Lines("")), NULL);
        j-=2;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        /* The test comes before each read, so input that is already used up gives no pass at all.
           Both branches lower j, because the temporary made for the count has to be given back
           either way. */
        if (!REXXC_GreaterVN_(CS(REXXC_LinesStdIn()), 0))
        {
            j-=1;
            goto DO_1_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 5;
        REXXC_Assign(&LINE_0, CS(REXXC_StandardIn()));
        j-=1;
        REXXC_line = 6;
        /* The text is joined and held before the count that follows it is taken, so "then" reports
           what is left after this read. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(&constant7, &LINE_0), &constant6));
        REXXC_Say(hold[0], CS(REXXC_LinesStdIn()), NULL);
        /* Balances the two joins, the held value and the CS value. */
        j-=4;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        /* These steps must keep their order: two counts, then one more read, then a last count in
           the REXXC_Say call. Moving the read would change which counts see its effect. */
        hold[0] = CS(REXXC_LinesStdIn());
        hold[1] = CS(REXXC_Lines(""));
        hold[2] = REXXC_Join(&constant3, CS(REXXC_StandardIn()));
        hold[3] = REXXC_Join(hold[2], &constant4);
        REXXC_Say(&constant8, hold[0], hold[1], hold[3], CS(REXXC_LinesStdIn()), NULL);
        /* Six temporaries go back: four made by CS and two by REXXC_Join. */
        j-=6;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps to the setjmp in runProgram, so REXXC_Function doesn't get control back from this
           segment. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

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
    /* A label without a segment is run by name through REXXC_Run, with its arguments passed as one
       line. */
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
