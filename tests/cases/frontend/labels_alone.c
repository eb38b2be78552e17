/* QUILLFEN: labels_alone.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program whose labels stand on lines of their own, two of them marking the same code.
   The main segment calls FIRST, SECOND with the argument 7, and THIRD, each of which says a line,
   and then it says "back" and exits. REXXC_Function maps each label to a segment, passes on the
   entry number for segments with more than one label, and closes the scope that SECOND opens for
   its own N. Returns pass through it, while the exit jumps to env. */
#define MAIN_PROGRAM_L      0
#define SECOND_L            1
#define FOURTH_L            2
#define FIRST_L             3
#define THIRD_L             4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names are listed in label number order, not source order, and a name's index plus 1 is its
   number: "THIRD" at 3 is THIRD_L, 4. */
char *labelTable[] = {"SECOND",
                      "FOURTH",
                      "FIRST",
                      "THIRD",
                      NULL};
SYMBOL_ENTRY SECOND_2 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_3 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY THIRD_1 = {"THIRD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second variable that is also called "N". SECOND uses this one, so storing its argument leaves
   the main program's N_0 as it was. */
SYMBOL_ENTRY N_0_in0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {50930, 0, 0.000000, "in second", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {14514, 0, 0.000000, "in third", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {8058, 0, 0.000000, "in first", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {34194, 0, 0.000000, "THIRD", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The exit in the main segment lands here with 1, after which runProgram returns to its
       caller. The value 0 comes from the direct call alone. */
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
        /* The terminator found here belongs to the argument before, and the blank written over it
           joins the next one on. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "labels_alone.rex";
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_0, &constant5);
        REXXC_Assign(&THIRD_1, &constant8);
        REXXC_Assign(&SECOND_2, &constant2);
        REXXC_Assign(&FIRST_3, &constant7);
        REXXC_line = 1;
        /* No arguments are passed and the returned entry is not used. The callee comes back here
           because its segment returns SEGMENT_RETURNS, not the number of a next segment. */
        REXXC_Function(FIRST_L, NULL, NULL);
        REXXC_line = 2;
        /* The argument list is built in exprBuf[k] and has to last through the call, so k goes
           down by 1 afterwards. */
        REXXC_Function(SECOND_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 3;
        REXXC_Function(THIRD_L, NULL, NULL);
        REXXC_line = 4;
        puts("back");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    FIRST_LABEL:

        REXXC_line = 7;
        puts("in first");
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SECOND_LABEL:

        /* Opens a scope for SECOND. killScope tells REXXC_Function to close it after the return,
           so these two lines belong together, or the scope count would not come back to the
           caller's level. */
        scope++;
        activation->killScope = TRUE;
        /* N is tied to the new scope before the argument is stored in it. With the argument 7, the
           text said is "in second" and 7. */
        REXXC_OwnVariable(&N_0_in0);
        REXXC_line = 11;
        REXXC_ParseArgument(args, 0, FALSE, &N_0_in0);
        REXXC_line = 12;
        REXXC_Say(&constant0, &N_0_in0, NULL);
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    /* Two labels share this segment, so the entry number chooses where to start. A value other
       than FOURTH_L drops through to THIRD, which is the top of the segment. */
    switch (entry)
    {
        case FOURTH_L:
            goto FOURTH_LABEL;
    }

     
    /* Nothing stands between THIRD and FOURTH, so a call to either says "in third" and returns. */
    THIRD_LABEL:

     
    FOURTH_LABEL:

        REXXC_line = 16;
        puts("in third");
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
    segment2,
    segment3,
};

/* SECOND_L, 1, leads to segment 2, since the table follows label numbers. FOURTH_L and THIRD_L
   both give 3, and the switch in that segment tells them apart. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SECOND_L */
    3,  /* FOURTH_L */
    1,  /* FIRST_L */
    3,  /* THIRD_L */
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
        /* The index is raised by 1 because entry 0 is the main program. "FOURTH" at index 1
           becomes 2, the value the switch tests for. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The first segment gets the requested entry. It is then reset, so a segment reached by
       falling through starts at its top and not at a label within it. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs after the last segment has returned, when SECOND has finished with its own N. Calls
       that did not set killScope leave the scope alone. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee moved REXXC_line to its own lines, so the caller's number is put back before
       control returns to it. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
