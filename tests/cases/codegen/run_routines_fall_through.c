/* QUILLFEN: run_routines_fall_through.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program whose main part calls some routines and then carries on straight into
   them. REXXC_Function turns a label number into a starting segment, and a segment then names the
   next one to run or stops with SEGMENT_RETURNS. The number first called stays in fn all the way,
   so a routine reached by running on from main still sees MAIN_PROGRAM_L and treats returning a
   value as the end of the program. The segments share the counters j and k, so a statement gives
   back what it took. */
#define MAIN_PROGRAM_L      0
#define SECOND_L            1
#define MIDDLE_L            2
#define TWICE_L             3
#define FIRST_L             4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers less one, because the lookup by name adds 1 to the
   index: MIDDLE sits at 1 and gives MIDDLE_L, which is 2. */
char *labelTable[] = {"SECOND",
                      "MIDDLE",
                      "TWICE",
                      "FIRST",
                      NULL};
SYMBOL_ENTRY SECOND_2 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HOW_1 = {"HOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* TWICE keeps its N here, so storing its argument leaves the N_0 set by main alone. */
SYMBOL_ENTRY N_0_in0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {36174, 0, 0.000000, "first, arguments:", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {20526, 0, 0.000000, "main runs on into the routines", 0, 0, 1, 1, 1, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {55494, 0, 0.000000, "MIDDLE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {59596, 0, 0.000000, "called", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {26136, 0, 0.000000, "middle gave", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {36230, 0, 0.000000, "middle", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {51992, 0, 0.000000, "end of", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {6384, 0, 0.000000, "twice gave", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {21916, 0, 0.000000, "main begins", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {37062, 0, 0.000000, "second, arguments:", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3068, 0, 0.000000, "HOW", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return of setjmp is 0 and starts the program. A longjmp on env comes back with 1,
       skips the call and lets this function return normally. */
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
        /* Overwrites the terminator between two arguments with a blank. With a, b and c the loop
           runs twice and argv[1] reads "a b c"; this counts on the strings lying next to each
           other in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_routines_fall_through.rex";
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

        /* A Rexx variable without a value yields its own name in capitals, so these assignments
           must come before any other statement of the program. */
        REXXC_Assign(&N_0, &constant8);
        REXXC_Assign(&HOW_1, &constant18);
        REXXC_Assign(&SECOND_2, &constant2);
        REXXC_Assign(&X_3, &constant10);
        REXXC_line = 2;
        puts("main begins");
        REXXC_line = 3;
        /* MIDDLE receives "called" and returns "end of called". The result and the argument take
           one slot each, hence one step back for j and one for k. */
        REXXC_Say(&constant11, REXXC_Returned(REXXC_Function(MIDDLE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 4;
        REXXC_Assign(&X_3, REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9)))));
        j-=1;
        k-=1;
        REXXC_line = 5;
        REXXC_Say(&constant14, &X_3, NULL);
        REXXC_line = 6;
        /* No arguments are passed and no result is used, so nothing is popped. Segment 2 hands on
           to segment 3, so this call prints the lines of both SECOND and MIDDLE. */
        REXXC_Function(SECOND_L, NULL, NULL);
        REXXC_line = 7;
        puts("main runs on into the routines");
        /* Goes on to FIRST with main's own args and fn, then through SECOND to MIDDLE. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    FIRST_LABEL:

        REXXC_line = 9;
        REXXC_Say(&constant1, REXXC_ArgValue(args, NULL, NULL), NULL);
        j-=1;
        return (2);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SECOND_LABEL:

        REXXC_line = 11;
        REXXC_Say(&constant17, REXXC_ArgValue(args, NULL, NULL), NULL);
        j-=1;
        return (3);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MIDDLE_LABEL:

        REXXC_line = 13;
        REXXC_ParseArgument(args, 0, FALSE, &HOW_1);
        REXXC_line = 14;
        REXXC_Say(&constant12, &HOW_1, NULL);
        REXXC_line = 15;
        /* An empty HOW returns at once and leaves returnValue NULL; other values go on to build a
           result. */
        if (!REXXC_EqualSV_("", &HOW_1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 16;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant13, &HOW_1, NULL));
        j-=1;
        /* True only when main has run on into this routine: there is no caller to take the value,
           so it goes to REXXC_Exit. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        /* The new scope has to be open before N_0_in0 is claimed and filled; killScope tells
           REXXC_Function to close it afterwards. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&N_0_in0);
        REXXC_line = 18;
        REXXC_ParseArgument(args, 0, TRUE, &N_0_in0);
        REXXC_line = 19;
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(&N_0_in0, 2, &constBuf[j++]));
        j-=1;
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
    segment3,
    segment4,
};

/* Maps label numbers to places in segments, which follow source order: FIRST_L is 4 but starts at
   segment 1. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* SECOND_L */
    3,  /* MIDDLE_L */
    4,  /* TWICE_L */
    1,  /* FIRST_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the table means a call by name. Only entry is replaced, so fn keeps its odd
       value and cannot be mistaken for main. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows the chain until a segment returns -1. A call to SECOND_L starts at 2, goes on to 3
       and stops there. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
