/* QUILLFEN: trace_options.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment, so both must keep the same order. UNKNOWN stays one past the
   last label and marks a name that has no segment here. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry n of labelSegment belongs to labelTable[n - 1], since the main program has no name. No
   labels are named here, so only the NULL is left. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY SETTING_0 = {"SETTING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {2934, 0, 0.000000, "OFF", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {60268, 0, 0.000000, "SETTING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {342, 0, 0.000000, "?R", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15600, 0, 0.000000, "done", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35096, 0, 0.000000, "TRACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {50844, 0, 0.000000, "NORMAL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 on the direct call, which starts the program. The longjmp(env, 1) in
       segment0 lands here again with 1, so the program is not started twice and runProgram returns
       normally. The jump is valid because this frame stays active while the program runs. */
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
        /* Turns the NUL after the text so far into a space, joining the arguments in place; this
           relies on the argv strings lying back to back. With a, b and c, argc is 4 and two passes
           give "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trace_options.rex";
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

        REXXC_Assign(&SETTING_0, &constant1);
        REXXC_line = 2;
        /* TRACE() without an argument returns the setting in force, so this first line shows the
           initial one and each later Say shows the effect of the REXXC_Trace before it. The result
           takes one temporary slot, which j-=1 gives back after printing. */
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 3;
        REXXC_Trace("OFF");
        REXXC_line = 4;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 5;
        REXXC_Trace("N");
        REXXC_line = 6;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 7;
        REXXC_Trace("O");
        REXXC_line = 8;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 9;
        /* REXX goes by the first letter of the option, so NORMAL selects the same setting as N. */
        REXXC_Trace("NORMAL");
        REXXC_line = 10;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 11;
        REXXC_Trace("R");
        REXXC_line = 12;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 13;
        REXXC_Trace("i");
        REXXC_line = 14;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 15;
        REXXC_Trace("?R");
        REXXC_line = 16;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 17;
        REXXC_Trace("N");
        REXXC_line = 18;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 19;
        REXXC_Trace(getString(&constant5));
        REXXC_line = 20;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 21;
        REXXC_Assign(&SETTING_0, &constant10);
        REXXC_line = 22;
        /* The option comes from the variable's current value, so "o" has to be assigned first. */
        REXXC_Trace(getString(&SETTING_0));
        REXXC_line = 23;
        REXXC_Say(REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=1;
        REXXC_line = 27;
        puts("done");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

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
    /* A negative segment means the name is no label here, so REXXC_Run gets it with the arguments
       and its result text is returned. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one. After the first, entry goes back to
       MAIN_PROGRAM_L, so only the first is told of a label to start from. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
