/* QUILLFEN: commands.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers also index labelSegment, so they run from 0 without gaps and UNKNOWN stays one
   past the last real label. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The table holds just its NULL terminator because the program has no routines of its own, so a
   call by name falls through to an outside command. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CMD_3 = {"CMD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The pair before the two closing zeros is the text's length and that length plus one, as 27 and
   28 for constant6, so both must change whenever a literal does. */
SYMBOL_ENTRY constant0 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {55728, 0, 0.000000, "echo from a literal command", 0, 0, 1, 1, 1, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {2240, 0, 0.000000, "SEQ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {41706, 0, 0.000000, "echo from a value", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {26934, 0, 0.000000, "echo joined 2", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {11022, 0, 0.000000, "EXPR", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {2730, 0, 0.000000, "CMD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and starts the program. The longjmp at EXIT_LABEL comes
       back here with 1, the test fails and runProgram returns normally to its caller. */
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
        /* Turns each terminator between arguments into a blank, so that argv[1] reads as one line:
           with arguments a, b and c, argc is 4 and two passes give "a b c". It depends on the
           strings lying end to end in memory. With fewer than two arguments the loop doesn't run. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "commands.rex";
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

        /* A REXX variable that has not been set yields its own name, so X and CMD start out as "X"
           and "CMD". */
        REXXC_Assign(&X_2, &constant4);
        REXXC_Assign(&CMD_3, &constant11);
        REXXC_line = 2;
        puts("before");
        REXXC_line = 3;
        system("echo from a literal command");
        REXXC_line = 4;
        REXXC_Assign(&CMD_3, &constant8);
        REXXC_line = 5;
        /* The command text comes from a variable here, so it goes through REXXC_Run, while the
           literal commands are handed straight to system. */
        REXXC_Run(&CMD_3, NULL);
        REXXC_line = 6;
        system("echo joined 2");
        REXXC_line = 7;
        puts("after");
        REXXC_line = 8;
        /* EXPR is not a label, so REXXC_Function runs it as a command with the joined text as its
           argument line. The two j slots and one k slot taken here are given back below. */
        REXXC_Say(REXXC_Returned(REXXC_Function(UNKNOWN, "EXPR", ARGS(REXXC_Argument(exprBuf[k], REXXC_BlankJoin(&constant1, &constant0, &constant2, NULL))))), NULL);
        j-=2;
        k-=1;
        REXXC_line = 9;
        REXXC_Assign(&X_2, REXXC_Returned(REXXC_Function(UNKNOWN, "SEQ", ARGS(REXXC_Argument(exprBuf[k], &constant2)))));
        j-=1;
        k-=1;
        REXXC_line = 10;
        REXXC_Say(&X_2, NULL);
        REXXC_line = 11;
        REXXC_Say(CN(REXXC_TextLength(&X_2)), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds past REXXC_Function into runProgram, so nothing after the segment loop runs for
           the main program. */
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

    /* Label numbers in range are used directly. Anything else is looked up by name, and the found
       index gets 1 added because label 0 is the main program and has no table entry. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment marks a name with no code here, which is run as a command whose output
       text becomes the result. */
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
