/* QUILLFEN: call_sigl.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that shows how SIGL, the line a call came from, changes with a CALL
   and with a function call. The code is cut at its labels into segments: REXXC_Function picks the
   first by label number, puts the caller's line into SIGL_1 and runs segments until one returns
   SEGMENT_RETURNS. The segments share the global variables and REXXC_line, which must be set
   before a call because SIGL is taken from it. The main program leaves by a longjmp back to
   runProgram. */
#define MAIN_PROGRAM_L      0
#define A_L                 1
#define F_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Label number n sits at index n - 1, so the order must match the _L numbers; NULL closes the
   list. */
char *labelTable[] = {"A",
                      "F",
                      NULL};
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_1 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {14750, 0, 0.000000, "main", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {14376, 0, 0.000000, "in a", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {14374, 0, 0.000000, "in f", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp first gives 0 and the program runs; the longjmp at an EXIT_LABEL lands here with 1,
       which skips the call and returns to main. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joins the arguments into one string by overwriting the NUL between neighbours with a blank:
       a, b and c become "a b c". This relies on the strings lying back to back in memory. */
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

    REXXC_file = "call_sigl.rex";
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

        /* An unset REXX variable has its own name as its value, hence these three assignments
           before the first clause. */
        REXXC_Assign(&X_0, &constant3);
        REXXC_Assign(&SIGL_1, &constant5);
        REXXC_Assign(&A_2, &constant1);
        REXXC_line = 3;
        REXXC_Function(A_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Say(&constant4, &SIGL_1, NULL);
        REXXC_line = 5;
        REXXC_Assign(&X_0, REXXC_Returned(REXXC_Function(F_L, NULL, NULL)));
        j-=1;
        REXXC_line = 6;
        REXXC_Say(&constant4, &SIGL_1, &X_0, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    A_LABEL:

        scope++;
        /* Tells REXXC_Function to close the scope opened just above once the last segment is done. */
        activation->killScope = TRUE;
        REXXC_line = 9;
        REXXC_Say(&constant6, &SIGL_1, NULL);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 11;
        REXXC_Say(&constant7, &SIGL_1, NULL);
        REXXC_line = 12;
        activation->returnValue = &constant0;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* A_L */
    2,  /* F_L */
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
        /* Calls by name find their number here: "F" is at index 1, which gives 2, the value of
           F_L. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Comes after the test for unknown names, so running an outside program leaves SIGL_1 as it
       was here. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_1, callerLine);
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called segments moved REXXC_line on; the caller continues with its own line. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
