/* QUILLFEN: labels_inside_statements.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define INNER_L             1
/* NOWHERE has a number and a name in labelTable although no segment belongs to it; labelSegment
   holds -1 in its place. */
#define NOWHERE_L           2
#define OUTER_L             3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"INNER",
                      "NOWHERE",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY INNER_3 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOWHERE_2 = {"NOWHERE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4622, 0, 0.000000, "NOWHERE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "labels_inside_statements.rex";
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

        REXXC_Assign(&NOWHERE_2, &constant2);
        REXXC_Assign(&INNER_3, &constant0);
        REXXC_line = 4;
        /* This call enters segment1 in the middle, inside the IF: the test on the arguments is
           passed over and "inner" is printed straight away. */
        REXXC_Function(INNER_L, NULL, NULL);
        REXXC_line = 5;
        /* There is no segment for this label, so REXXC_Function hands the name "NOWHERE" to
           REXXC_Run instead. */
        REXXC_Function(NOWHERE_L, NULL, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    /* Only a label that is not at the top of the segment needs a case. OUTER_L matches none and
       starts at OUTER_LABEL, and so would a segment entered with MAIN_PROGRAM_L. */
    switch (entry)
    {
        case INNER_L:
            goto INNER_LABEL;
    }

     
    OUTER_LABEL:

        REXXC_line = 8;
        /* A value other than 0 skips the IF body; 0 runs on into INNER_LABEL. Both branches lower
           j by one, and a call to INNER jumps past them because it has not evaluated the test. */
        if (!REXXC_EqualNV_(0, REXXC_ArgValue(args, NULL, NULL)))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
     
    INNER_LABEL:

        REXXC_line = 9;
        puts("inner");

    IF_END_1_LABEL:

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
    1,  /* INNER_L */
    -1,  /* NOWHERE_L */
    1,  /* OUTER_L */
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
    /* The calls by number pass NULL as labelName, so for a known label the name is taken from the
       table: NOWHERE_L is 2 and gives labelTable[1]. A name that was not found is used as the
       caller passed it. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The called label matters to the first segment alone. Afterwards entry is MAIN_PROGRAM_L, so
       a segment that follows starts at its top and its switch does not jump to the label again. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
