/* QUILLFEN: floating_literals.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Shows floating constants through SAY to check that they keep the spelling of the source. A
   constant stores its text beside its long double value, so output can use the text while
   arithmetic can use the number. The single segment assigns R, prints three lines and leaves by
   longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY R_1 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The text keeps the final zero that the value cannot record: 1.10 and 1.1 are the same number.
   The length of 4 counts the characters, and the 5 after it also covers the closing NUL. */
SYMBOL_ENTRY constant2 = {NULL, {48, 0, 1.10000000000000000002L, "1.10", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.259999999999999999991L, "0.26", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Equal in value to the next constant, 1.5, but not in text, so the two must stay separate or
   "01.50" would lose its zeros. */
SYMBOL_ENTRY constant4 = {NULL, {244, 0, 1.5L, "01.50", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 0, 1.00000009999999999995L, "1.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 0, 1.0000002L, "1.0000002", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] already opens the joined line, so the first argument to add is number 2. */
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

    REXXC_file = "floating_literals.rex";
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

        /* R starts with its own name as value, as REXX defines for a variable not yet assigned. */
        REXXC_Assign(&R_1, &constant0);
        REXXC_line = 2;
        REXXC_Assign(&R_1, &constant5);
        REXXC_line = 3;
        REXXC_Say(&R_1, &constant3, &constant2, &constant4, NULL);
        REXXC_line = 4;
        /* These two differ first in the seventh decimal, so a format with six decimals would show
           both as 1.000000. */
        REXXC_Say(&constant6, &constant7, NULL);
        REXXC_line = 5;
        /* The text is known in advance, so it is written directly, without a symbol entry. */
        puts("40000");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns control to the setjmp in runProgram, passing over the rest of REXXC_Function. */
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
    /* Label 0 leads to segment 0, and UNKNOWN leads to -1 and so to REXXC_Run. */
    segment = labelSegment[entry];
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
