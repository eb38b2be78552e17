/* QUILLFEN: numeric_restore.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls, signals and table lookups all go by these numbers. They follow labelTable and not the
   order of the code: SETTINGS_L is 7, yet its code is segment 1. Renumbering a label means
   changing labelTable, labelSegment and signalSegment together, with UNKNOWN kept one above the
   last label. */
#define MAIN_PROGRAM_L      0
#define DEEP_L              1
#define CHANGED_L           2
#define THERE_L             3
#define INNER_L             4
#define JUMPING_L           5
#define CHANGE_L            6
#define SETTINGS_L          7
#define OUTER_L             8
#define UNKNOWN             9
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry i names label i + 1, because number 0 is the main program and has no name. DEEP at index 0
   is DEEP_L, 1. The NULL closes the list. */
char *labelTable[] = {"DEEP",
                      "CHANGED",
                      "THERE",
                      "INNER",
                      "JUMPING",
                      "CHANGE",
                      "SETTINGS",
                      "OUTER",
                      NULL};
/* Variables start with a name but no text; segment0 has to assign them before the first clause
   reads one. */
SYMBOL_ENTRY INNER_2 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY JUMPING_3 = {"JUMPING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_5 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CHANGE_6 = {"CHANGE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Holds the line a call or signal came from: REXXC_Function stores the caller's line before it
   enters a label, and JUMPING stores the line of its SIGNAL. */
SYMBOL_ENTRY SIGL_1 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LEVEL_0 = {"LEVEL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTINGS_7 = {"SETTINGS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUTER_4 = {"OUTER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {10370, 0, 0.000000, "DEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {36392, 0, 0.000000, "after function", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {42484, 0, 0.000000, "CHANGED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {31594, 0, 0.000000, "JUMPING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {17450, 0, 0.000000, "after nested", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {35788, 0, 0.000000, "jumped", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {46, 0, 0.000000, "outer after inner", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {26668, 0, 0.000000, "inside function", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {10704, 0, 0.000000, "after recursion", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {226, 53, 0.000000, "53", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14750, 0, 0.000000, "main", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {43358, 0, 0.000000, "CHANGE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1100, 0, 0.000000, "1E7", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {43494, 0, 0.000000, "inside", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {11118, 0, 0.000000, "FUZZ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {45146, 0, 0.000000, "LEVEL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {48474, 0, 0.000000, "after signal", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {44306, 0, 0.000000, "SETTINGS", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {58036, 0, 0.000000, "after call", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {30690, 0, 0.000000, "returned", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {12296, 0, 0.000000, "recursion", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {10304, 0, 0.000000, "FORM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first pass, where setjmp gives 0, runs the program. When segment0 ends with
       longjmp, setjmp gives 1 and control drops out to REXXC_RunMain. */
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

    REXXC_file = "numeric_restore.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Remains NULL for a routine that returns no value, as with SETTINGS or CHANGE. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function closes that scope once, after
       the last segment of the call. */
    int killScope;
    /* Label number to go on from; it is read only after a segment has returned SEGMENT_SIGNALS. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Differs from SEGMENT_RETURNS because the call is not over: REXXC_Function must carry on at
   activation->signalled. Both are negative, so neither can be mistaken for an index into segments. */
#define SEGMENT_SIGNALS             (-2)

/* Sets DIGITS 12 and FUZZ 2, then calls SETTINGS after each routine that changes them, so the
   printed lines show whether the caller's values came back. Argument lists take places in exprBuf
   through k, which is lowered again once the call is done, just as j is for constBuf. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In Rexx an unassigned variable has its own name in capitals as its value, so each one
           starts out that way. */
        REXXC_Assign(&LEVEL_0, &constant32);
        REXXC_Assign(&SIGL_1, &constant29);
        REXXC_Assign(&INNER_2, &constant3);
        REXXC_Assign(&JUMPING_3, &constant4);
        REXXC_Assign(&OUTER_4, &constant39);
        REXXC_Assign(&X_5, &constant22);
        REXXC_Assign(&CHANGE_6, &constant25);
        REXXC_Assign(&SETTINGS_7, &constant34);
        REXXC_line = 4;
        REXXC_NumericDigits(getString(&constant20));
        REXXC_line = 5;
        REXXC_NumericFuzz(getString(&constant7));
        REXXC_line = 6;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant24)));
        k-=1;
        REXXC_line = 7;
        /* Passes DIGITS 5, FUZZ 1 and ENGINEERING. The SETTINGS call that follows should again see
           12, 2 and the default form, since REXXC_Function restores them on the way out. */
        REXXC_Function(CHANGE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant11, &constant6, &constant28)));
        k-=1;
        REXXC_line = 8;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant35)));
        k-=1;
        REXXC_line = 9;
        /* The result is 1/7 worked out under the callee's 20 digits, 0.14285714285714285714. The
           division is done before the caller's 12 digits are restored. */
        REXXC_Assign(&X_5, REXXC_Returned(REXXC_Function(CHANGED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant21, &constant8)))));
        j-=1;
        k-=1;
        REXXC_line = 10;
        REXXC_Say(&constant37, &X_5, NULL);
        REXXC_line = 11;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)));
        k-=1;
        REXXC_line = 12;
        REXXC_Function(OUTER_L, NULL, NULL);
        REXXC_line = 13;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10)));
        k-=1;
        REXXC_line = 14;
        REXXC_Function(JUMPING_L, NULL, NULL);
        REXXC_line = 15;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant33)));
        k-=1;
        REXXC_line = 16;
        /* DEEP(3) gives "6 5 4 3", the DIGITS value of each level from the outermost inwards. */
        REXXC_Say(&constant38, REXXC_Returned(REXXC_Function(DEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 17;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant19)));
        k-=1;
        REXXC_line = 18;
        /* Back at 12 digits and scientific form, 2/3 is 0.666666666667 and 1E7 * 1E7 is 1E+14.
           CHANGE evaluates the same two expressions under its own settings and gets 0.66667 and
           100E+12. */
        REXXC_Say(REXXC_DivideNV(2, &constant8, &constBuf[j++]), REXXC_MultiplySV("1E7", &constant26, REXXC_Slot()), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Prints the settings it inherits and changes none, so the output is that of the caller at the
   moment of the call. It raises no scope either. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    SETTINGS_LABEL:

        REXXC_line = 22;
        /* C does not fix the order in which function arguments are evaluated, so the label text is
           fetched and joined in separate steps before the SAY. These two slots and the three for
           DIGITS, FUZZ and FORM make up the five given back below. */
        hold[0] = REXXC_ArgValue(args, &constant6, NULL);
        hold[1] = REXXC_Join(hold[0], &constant14);
        REXXC_Say(hold[1], REXXC_BuiltinDIGITS(0, NULL), REXXC_BuiltinFUZZ(0, NULL), REXXC_BuiltinFORM(0, NULL), NULL);
        j-=5;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CHANGE_LABEL:

        /* Raising scope gives the routine variables of its own. It must go together with
           killScope, or REXXC_Function would leave the scope open after the call. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 26;
        /* DIGITS changes while the caller's FUZZ of 2 still applies, which works because 5 is
           above 2; the new FUZZ follows in the next clause. */
        REXXC_NumericDigits(getString(REXXC_ArgValue(args, &constant6, NULL)));
        j-=1;
        REXXC_line = 27;
        REXXC_NumericFuzz(getString(REXXC_ArgValue(args, &constant7, NULL)));
        j-=1;
        REXXC_line = 28;
        REXXC_NumericForm(getString(REXXC_ArgValue(args, &constant8, NULL)));
        j-=1;
        REXXC_line = 29;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant27)));
        k-=1;
        REXXC_line = 30;
        REXXC_Say(REXXC_DivideNV(2, &constant8, &constBuf[j++]), REXXC_MultiplySV("1E7", &constant26, REXXC_Slot()), NULL);
        j-=2;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Unlike CHANGE it raises no scope, so it works on the caller's variables, but its numeric
   settings still end with the call. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CHANGED_LABEL:

        REXXC_line = 34;
        REXXC_NumericDigits(getString(REXXC_ArgValue(args, &constant6, NULL)));
        j-=1;
        REXXC_line = 35;
        REXXC_NumericFuzz(getString(REXXC_ArgValue(args, &constant7, NULL)));
        j-=1;
        REXXC_line = 36;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18)));
        k-=1;
        REXXC_line = 37;
        activation->returnValue = REXXC_Return(REXXC_DivideNV(1, &constant13, &constBuf[j++]));
        j-=1;
        /* fn is the number the caller passed, not the segment now running. A RETURN reached from
           the main program ends the program with that value; a call made as CHANGED_L goes on to
           hand the value back. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Tests two levels of saving: OUTER sets 7 digits, and INNER then sets 4 and ENGINEERING. The
   SETTINGS call after INNER should show 7 and the scientific form, because each REXXC_Function
   call keeps its own copy. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 40;
        REXXC_NumericDigits(getString(&constant13));
        REXXC_line = 41;
        REXXC_Function(INNER_L, NULL, NULL);
        REXXC_line = 42;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant16)));
        k-=1;
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 46;
        REXXC_NumericDigits(getString(&constant9));
        REXXC_line = 47;
        REXXC_NumericForm(getString(&constant28));
        REXXC_line = 48;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant40)));
        k-=1;
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Leaves by a signal and not by a return. The DIGITS 6 set here stays in force at THERE, since the
   same REXXC_Function call goes on running and restores the settings only at its end. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    JUMPING_LABEL:

        REXXC_line = 52;
        REXXC_NumericDigits(getString(&constant12));
        REXXC_line = 53;
        /* 53 is the source line of the SIGNAL clause. No scope was raised, so this sets the
           caller's SIGL. */
        REXXC_Assign(&SIGL_1, &constant23);
        activation->signalled = THERE_L;
        goto SIGNAL_LABEL;
        REXXC_line = 54;
        puts("not reached");
        return (7);

    SIGNAL_LABEL:

        return (SEGMENT_SIGNALS);
}

/* When reached from JUMPING, its return ends the JUMPING call, so the main program goes on with
   the clause after that call. The line printed is "jumped:" with 6 digits. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    THERE_LABEL:

        REXXC_line = 56;
        REXXC_Function(SETTINGS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant15)));
        k-=1;
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DEEP_LABEL:

        /* Each recursive call needs its own LEVEL and INNER. With shared ones, the inner call
           would overwrite the LEVEL of the outer. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 60;
        REXXC_ParseArgument(args, 0, FALSE, &LEVEL_0);
        REXXC_line = 61;
        /* LEVEL 3 down to 0 gives 6, 5, 4 and 3 digits. Even the smallest is above the inherited
           FUZZ of 2, as Rexx requires. */
        REXXC_NumericDigits(getString(REXXC_AddVN(&LEVEL_0, 3, &constBuf[j++])));
        j-=1;
        REXXC_line = 62;
        /* The test is inverted: a LEVEL other than 0 jumps past the THEN branch to the recursion,
           and 0 ends it by returning 3, the digits at that level. */
        if (!REXXC_EqualVN_(&LEVEL_0, 0))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(REXXC_BuiltinDIGITS(0, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 63;
        /* The slot with LEVEL - 1 must stay taken until the nested call is finished, because that
           call uses the same constBuf and exprBuf further up. Only then are the two slots,
           argument and result, and the one list released. */
        REXXC_Assign(&INNER_2, REXXC_Returned(REXXC_Function(DEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&LEVEL_0, 1, &constBuf[j++]))))));
        j-=2;
        k-=1;
        REXXC_line = 64;
        /* DIGITS is read after the nested call, so it gives this level's value only if that call
           restored it. Level 1 joins 4 and "3" into "4 3", level 2 makes "5 4 3". */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_BuiltinDIGITS(0, NULL), &INNER_2, NULL));
        j-=2;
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

/* The position is the segment number used by labelSegment and signalSegment, so a segment put in
   the middle shifts the numbers in both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
    segment8,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    8,  /* DEEP_L */
    3,  /* CHANGED_L */
    7,  /* THERE_L */
    5,  /* INNER_L */
    6,  /* JUMPING_L */
    2,  /* CHANGE_L */
    1,  /* SETTINGS_L */
    4,  /* OUTER_L */
    -1  /* UNKNOWN */
};

/* Used for signals as labelSegment is for calls. THERE_L is 3, and entry 3 is segment 7. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    8,  /* DEEP_L */
    3,  /* CHANGED_L */
    7,  /* THERE_L */
    5,  /* INNER_L */
    6,  /* JUMPING_L */
    2,  /* CHANGE_L */
    1,  /* SETTINGS_L */
    4,  /* OUTER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* This copy belongs to one call, so nested and recursive calls each put back the settings
       their own caller had. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* Numbers inside the range skip the lookup. Otherwise the label is searched by name, and the
       index found is raised by one to become a label number. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Done before the loop, so SIGL is set among the caller's variables and not in a scope the
       routine opens. The main program has no calling clause and is left out. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_1, callerLine);
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        segment = segments[segment](fn, args, &activation, entry);
        /* A signal is followed inside the same activation, and the loop allows for a target that
           signals in turn. For JUMPING, segment 6 returns -2, label 3 leads to segment 7, and that
           returns -1, which ends both loops. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Runs after any signals have been followed, so settings changed before a jump are undone as
       well. After CHANGE it turns 5, 1 and ENGINEERING back into 12, 2 and the scientific form. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The routine has moved REXXC_line to its own clauses; without this a later call in the same
       clause would store a wrong line in SIGL. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
