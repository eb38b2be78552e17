/* QUILLFEN: result_rc.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Shows how CALL sets RESULT and how host commands set RC, printing both after each step. The main
   segment calls the routines through REXXC_Function, which runs the segment for the label and
   hands back its return value, or NULL if there was none; REXXC_SetResult stores that in RESULT.
   OUTER calls TWICE from a variable scope of its own, so its RESULT is kept apart from the main
   program's. Commands take another path: their status goes through REXXC_SetRc into RC, which two
   IF tests then examine. */
#define MAIN_PROGRAM_L      0
#define NOTHING_L           1
#define TWICE_L             2
#define OUTER_L             3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Same order as the label numbers, shifted by one: index 0 is NOTHING_L, which is 1. A new label
   must be added in both places and in labelSegment. */
char *labelTable[] = {"NOTHING",
                      "TWICE",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY NOTHING_3 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWICE_4 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_5 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CMD_0 = {"CMD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_1 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUTER_2 = {"OUTER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {59842, 0, 0.000000, "exit 7", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {64670, 0, 0.000000, "again", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {41498, 0, 0.000000, "inner result", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {61688, 0, 0.000000, "false", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {56094, 0, 0.000000, "seven", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {860, 0, 0.000000, "rc", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {18402, 0, 0.000000, "failed with", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2730, 0, 0.000000, "CMD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {57354, 0, 0.000000, "outer gave", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14216, 0, 0.000000, "true", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {59850, 0, 0.000000, "exit 3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A longjmp to env comes back here with 1 from whatever call depth, so the program is not
       started twice. */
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
        /* Joins the arguments in place by writing a blank over each terminator, counting on the
           strings being adjacent in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "result_rc.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* NULL means the routine returned no value, which a CALL must be able to tell from a returned
       text. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Every variable first gets its own name, as REXX requires for unassigned ones. */
        REXXC_Assign(&CMD_0, &constant20);
        REXXC_Assign(&RC_1, &constant22);
        REXXC_Assign(&OUTER_2, &constant25);
        REXXC_Assign(&NOTHING_3, &constant4);
        REXXC_Assign(&TWICE_4, &constant10);
        REXXC_Assign(&RESULT_5, &constant12);
        REXXC_line = 2;
        /* Gives RESULT a known value, so that the CALL below can be seen to replace it. */
        REXXC_Assign(&RESULT_5, &constant11);
        REXXC_line = 3;
        /* Passes 21 and stores 42. The argument occupies the buffer at exprBuf[k], which is given
           back only after the call has finished with it. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13))));
        k-=1;
        REXXC_line = 4;
        REXXC_Say(&constant2, &RESULT_5, NULL);
        REXXC_line = 5;
        /* NOTHING returns no value, so NULL is stored. By the rules of REXX RESULT is then unset
           and prints as its own name. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(NOTHING_L, NULL, NULL));
        REXXC_line = 6;
        REXXC_Say(&constant19, &RESULT_5, NULL);
        REXXC_line = 7;
        /* Returns 8, showing that RESULT can be set again after being dropped. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant7))));
        k-=1;
        REXXC_line = 8;
        REXXC_Say(&constant1, &RESULT_5, NULL);
        REXXC_line = 9;
        /* Stores 101: OUTER gets 100 from TWICE and adds 1. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(OUTER_L, NULL, NULL));
        REXXC_line = 10;
        REXXC_Say(&constant21, &RESULT_5, NULL);
        REXXC_line = 11;
        /* On POSIX systems system returns a wait status and not the plain exit code, so the value
           goes through REXXC_SetRc before it reaches RC. */
        REXXC_SetRc(&RC_1, system("exit 3"));
        REXXC_line = 12;
        REXXC_Say(&constant17, &RC_1, NULL);
        REXXC_line = 13;
        /* A successful command also sets RC, replacing the earlier failure with 0. */
        REXXC_SetRc(&RC_1, system("true"));
        REXXC_line = 14;
        REXXC_Say(&constant17, &RC_1, NULL);
        REXXC_line = 15;
        REXXC_Assign(&CMD_0, &constant0);
        REXXC_line = 16;
        /* The command comes from a variable, "exit 7" at this point, and so goes to REXXC_System
           as text fetched at run time. */
        REXXC_SetRc(&RC_1, REXXC_System(getString(&CMD_0)));
        REXXC_line = 17;
        /* The test is negated: if RC is not 7, control jumps past the body of the IF. */
        if (!REXXC_EqualNV_(7, &RC_1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        puts("seven");

    IF_END_1_LABEL:

        REXXC_line = 18;
        REXXC_SetRc(&RC_1, system("false"));
        REXXC_line = 19;
        /* The command false ends with a nonzero status, so the jump is not taken and the message
           is printed. */
        if (!REXXC_NotEqualNV_(0, &RC_1))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant18, &RC_1, NULL);

    IF_END_2_LABEL:

        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the program from here; the code after the segment loop in REXXC_Function does not
           run for the main program. */
        longjmp(env, 1);
}

/* Returns twice its first argument. It reads args, so callers have to pass an argument list. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        REXXC_line = 21;
        /* The product is handed to REXXC_Return while its temporary is still reserved; only then
           is j lowered, by one for the argument and one for the product. */
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_ArgValue(args, &constant5, NULL), 2, &constBuf[j++]));
        j-=2;
        /* fn is the routine that was asked for. If it is the main program, control ran on into
           this code and RETURN means EXIT, as in REXX; after a real call the test fails. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Leaves returnValue at the NULL set by REXXC_Function and does not touch args, so it may be
   called with NULL. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        /* Opens a new variable scope, and the flag set next makes REXXC_Function close it. The two
           steps belong together, or later code would run in the wrong scope. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 24;
        /* Sets the RESULT of this scope to 100; the main program's RESULT changes only when
           OUTER's own value is stored. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant14))));
        k-=1;
        REXXC_line = 25;
        REXXC_Say(&constant9, &RESULT_5, NULL);
        REXXC_line = 26;
        /* Computes 100 + 1 while the scope is still open, because RESULT here belongs to it. */
        activation->returnValue = REXXC_Return(REXXC_AddVN(&RESULT_5, 1, &constBuf[j++]));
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
};

/* Translates label numbers to segment indexes. The two orders differ: NOTHING_L is 1 but runs
   segment 2, and TWICE_L is 2 but runs segment 1. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* NOTHING_L */
    1,  /* TWICE_L */
    3,  /* OUTER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Calls nest here, as when OUTER calls TWICE, so each level keeps the line of its own caller. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number in range is used directly, which is why the calls above can pass NULL as labelName;
       otherwise the name is looked up. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Reached for names that are not in labelTable; the routine is run by name, and no scope or
       line needs restoring. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Must follow the loop, as the segment reads its own variables until it returns. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
