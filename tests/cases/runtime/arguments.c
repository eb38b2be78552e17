/* QUILLFEN: arguments.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX program that exercises argument passing: reading arguments by number,
   counting them, testing whether they exist, splitting them and passing them on through recursion.
   main joins the command line and passes runProgram to the runtime, and runProgram enters
   REXXC_Function for the main segment. Each routine call goes through REXXC_Function again, which
   picks the segment, runs it and returns the value stored in its Activation. Segments share the
   REXX variables and the temporary buffers indexed by j and k, so each statement has to give back
   what it took. */
#define MAIN_PROGRAM_L      0
#define POWER_L             1
#define EXISTS_L            2
#define SHOW_L              3
#define ADD_L               4
#define GCD_L               5
#define COUNT_L             6
#define PAIRS_L             7
/* One above the last label. Range checks and the -1 entry of labelSegment depend on it, so it
   moves up with every label added. */
#define UNKNOWN             8
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must match the label numbers less one: POWER is at 0 and POWER_L is 1. The closing
   NULL tells REXXC_LabelIndex where to stop, as it is given no length. */
char *labelTable[] = {"POWER",
                      "EXISTS",
                      "SHOW",
                      "ADD",
                      "GCD",
                      "COUNT",
                      "PAIRS",
                      NULL};
/* Variables begin without text. The main segment assigns all of the plain ones a starting value
   before its first call. */
SYMBOL_ENTRY BASE_1 = {"BASE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SECOND_10 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_8 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_7 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_6 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_5 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_4 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_13 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_11 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY THIRD_9 = {"THIRD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PAIRS_12 = {"PAIRS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Private copies for PAIRS. A_8 and A_8_in0 are both named A in REXX, but setting one does not
   change the other. */
SYMBOL_ENTRY A_8_in0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_7_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_6_in0 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_5_in0 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_4_in0 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* For each constant the text length and that length plus one stand in the twelfth and thirteenth
   places, here 2 and 3 for "c=". */
SYMBOL_ENTRY constant0 = {NULL, {872, 0, 0.000000, "c=", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {888, 0, 0.000000, "a=", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {11160, 0, 0.000000, "BASE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {55238, 0, 0.000000, "d e f", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {36166, 0, 0.000000, "POWER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48714, 0, 0.000000, "EXISTS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The 1 in the fifth place goes with whole-number constants, whose value is in the second place,
   as 48 is for "48" further down. */
SYMBOL_ENTRY constant7 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {237, 48, 0.000000, "48", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2722, 0, 0.000000, "ADD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {3800, 0, 0.000000, "x y", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {34194, 0, 0.000000, "THIRD", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {2650, 0, 0.000000, "GCD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {864, 0, 0.000000, "b=", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {35132, 0, 0.000000, "PAIRS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The jump target has to be set before any segment can reach its exit label. It stays usable
       only while this function is active, which holds because the whole program runs inside the
       call below. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Without arguments this is a null pointer, but the loop below is then skipped and it is not
       read. With one argument the loop is skipped as well, as there is nothing to join. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and overwrites its terminator, so the next
           argument continues the same string. After the write argPtr rests on the blank, and the
           next pass scans on from there. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "arguments.rex";
    REXXC_Initialize();
    /* The runtime gets NULL instead of an empty line when the program was started without
       arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* A routine that ends in a plain return, such as SHOW or PAIRS, leaves this NULL, so it is
       called as a statement and its result is not used. */
    SYMBOL_ENTRY *returnValue;
    /* Routines that do not raise scope must leave this FALSE, or REXXC_Function would close a
       scope belonging to their caller. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds results of earlier calls in a statement so that they run from left to right, which C
       would not promise inside one argument list. */
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        /* Gives each variable its own name as value, as REXX does for one that is unset. Several
           are overwritten later by routines that use them without owning them. */
        REXXC_Assign(&N_0, &constant19);
        REXXC_Assign(&BASE_1, &constant2);
        REXXC_Assign(&Y_2, &constant24);
        REXXC_Assign(&X_3, &constant23);
        REXXC_Assign(&E_4, &constant18);
        REXXC_Assign(&D_5, &constant17);
        REXXC_Assign(&C_6, &constant16);
        REXXC_Assign(&B_7, &constant15);
        REXXC_Assign(&A_8, &constant14);
        REXXC_Assign(&THIRD_9, &constant38);
        REXXC_Assign(&SECOND_10, &constant3);
        REXXC_Assign(&FIRST_11, &constant35);
        REXXC_Assign(&PAIRS_12, &constant43);
        REXXC_Assign(&SHOW_13, &constant33);
        REXXC_line = 2;
        /* ADD returns the sum and the argument count, so the two calls print "3 2 7 2". */
        hold[0] = REXXC_Returned(REXXC_Function(ADD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant8, &constant9))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(ADD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant10, &constant11)))), NULL);
        /* Two returned values and two argument lists are released. */
        j-=2;
        k-=2;
        REXXC_line = 3;
        /* SHOW returns no value, so REXXC_Returned is not applied and only k has to be lowered. */
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant34, &constant28, &constant4)));
        k-=1;
        REXXC_line = 4;
        /* A call without arguments passes NULL and builds no list. That is why three calls lower j
           by 3 but k by just 2. The printed counts are 0, 1 and 3. */
        hold[0] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, NULL));
        hold[1] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant8, &constant9, &constant10)))), NULL);
        j-=3;
        k-=2;
        REXXC_line = 5;
        REXXC_Say(REXXC_Returned(REXXC_Function(EXISTS_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant12, &constant13)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 6;
        /* The first argument holds two words, which PAIRS splits, and the second holds one. */
        REXXC_Function(PAIRS_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant37, &constant31)));
        k-=1;
        REXXC_line = 7;
        /* Prints 6, the greatest common divisor of 48 and 18, and 1024, which is 2 to the power
           10. */
        hold[0] = REXXC_Returned(REXXC_Function(GCD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant21, &constant25))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(POWER_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant9, &constant22)))), NULL);
        j-=2;
        k-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the program by returning to runProgram; REXXC_Function does not get control back
           for this call. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    ADD_LABEL:

        REXXC_line = 9;
        /* Arguments are numbered from 1. The first is fetched in its own statement so that it is
           read before the second. */
        hold[0] = REXXC_ArgValue(args, &constant8, NULL);
        hold[1] = REXXC_Add(hold[0], REXXC_ArgValue(args, &constant9, NULL), &constBuf[j++]);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[1], REXXC_ArgValue(args, NULL, NULL), NULL));
        /* Three argument lookups, one sum and one blank join make five slots. */
        j-=5;
        /* A return ends the whole program when the main program ran into this code, which shows in
           fn still being MAIN_PROGRAM_L. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    SHOW_LABEL:

        REXXC_line = 10;
        /* FIRST, SECOND and THIRD are not owned here and no scope is opened, so these assignments
           stay in force after the return. */
        REXXC_ParseArgument(args, 1, FALSE, &FIRST_11);
        REXXC_ParseArgument(args, 2, FALSE, &SECOND_10);
        REXXC_ParseArgument(args, 3, FALSE, &THIRD_9);
        REXXC_line = 11;
        /* The brackets make blanks inside an argument visible: "a b" prints as "[a b]". Each item
           is held before the next one is built. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(&constant26, &FIRST_11), &constant27));
        hold[1] = REXXC_Held(REXXC_Join(REXXC_Join(&constant26, &SECOND_10), &constant27));
        hold[2] = REXXC_Held(REXXC_Join(REXXC_Join(&constant26, &THIRD_9), &constant27));
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_ArgValue(args, NULL, NULL), NULL);
        /* Each of the three items takes two joins and one held value, which makes nine, and the
           argument count is the tenth. */
        j-=10;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    COUNT_LABEL:

        REXXC_line = 13;
        /* With neither a number nor an option, this is the REXX ARG() count of arguments, 0 when
           args is NULL. */
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, NULL, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[6];
     
    EXISTS_LABEL:

        REXXC_line = 14;
        /* E asks whether an argument exists and O whether it was omitted, in either letter case.
           For the call with 7 and 8 the answers are 1, 1, 0, 1 and 0. */
        hold[0] = REXXC_ArgValue(args, &constant8, &constant18);
        hold[1] = REXXC_ArgValue(args, &constant9, &constant29);
        hold[2] = REXXC_ArgValue(args, &constant10, &constant18);
        hold[3] = REXXC_ArgValue(args, &constant10, &constant20);
        hold[4] = REXXC_ArgValue(args, &constant8, &constant30);
        /* Argument 3 was not passed. Joining the bar to it shows what such an argument reads as,
           since it prints right before the bar. */
        hold[5] = REXXC_ArgValue(args, &constant10, NULL);
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], REXXC_Join(hold[5], &constant32), NULL);
        /* Six lookups and one join. */
        j-=7;
        REXXC_line = 15;
        /* The second argument comes first, then the first one read with option N, its plain value,
           so 7 and 8 give "8 7". */
        hold[0] = REXXC_ArgValue(args, &constant9, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant8, &constant19), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The template takes one word for A and the rest for B. It names the private copies, so PAIRS must
   own them before the parse, and the end item has to stay last. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_8_in0),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_7_in0),
                                                  PARSE_ITEM_END};
 
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PAIRS_LABEL:

        /* Opened before the five variables are claimed, and closed by REXXC_Function once
           killScope is seen. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_8_in0);
        REXXC_OwnVariable(&B_7_in0);
        REXXC_OwnVariable(&C_6_in0);
        REXXC_OwnVariable(&D_5_in0);
        REXXC_OwnVariable(&E_4_in0);
        REXXC_line = 17;
        /* Argument 1 is split by the template, so "x y" gives A "x" and B "y". Argument 2 goes
           whole into C, and the line printed is "a=x b=y c=z". */
        REXXC_Parse(REXXC_ArgText(args, 1), parseTemplate0, FALSE);
        REXXC_ParseArgument(args, 2, FALSE, &C_6_in0);
        REXXC_line = 18;
        REXXC_Say(REXXC_Join(&constant1, &A_8_in0), REXXC_Join(&constant42, &B_7_in0), REXXC_Join(&constant0, &C_6_in0), NULL);
        j-=3;
        REXXC_line = 19;
        /* The same arguments are read again, now each into a single variable, so the two words of
           argument 1 stay together in D. */
        REXXC_ParseArgument(args, 1, TRUE, &D_5_in0);
        REXXC_ParseArgument(args, 2, TRUE, &E_4_in0);
        REXXC_line = 20;
        REXXC_Say(&D_5_in0, &E_4_in0, NULL);
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Finds the greatest common divisor by repeated subtraction, meant for whole numbers that are not
   negative. The pair 48, 18 goes through 30, 18 and 12, 18, is swapped to 18, 12, and continues
   through 6, 12 to 12, 6, then 6, 6, then 0, 6, and ends at 6, 0 with 6. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    GCD_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 23;
        /* X and Y are not claimed with REXXC_OwnVariable, so every level of the recursion sets the
           same two entries. Nothing here reads them after an inner call returns. */
        REXXC_ParseArgument(args, 1, FALSE, &X_3);
        REXXC_ParseArgument(args, 2, FALSE, &Y_2);
        REXXC_line = 24;
        /* The test is reversed: the jump is taken when Y is not 0. Only Y equal to 0 ends the
           recursion, with X as the result. */
        if (!REXXC_EqualNV_(0, &Y_2))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&X_3);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 25;
        if (!REXXC_Less_(&X_3, &Y_2))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* Swaps the pair so that the larger number comes first. The callee sets X before it reads
           its second argument, so the swap depends on the list carrying the values from before the
           call. */
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(GCD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &Y_2, &X_3)))));
        j-=1;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 26;
        /* X is at least Y here, so the difference is not negative; equal values give 0, which the
           next level swaps into Y. */
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(GCD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Subtract(&X_3, &Y_2, &constBuf[j++]), &Y_2)))));
        /* One slot for the difference and one for the returned value. */
        j-=2;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Raises a base to a whole power by one multiplication per level. Base 2 with exponent 10 makes
   eleven nested calls, the last with exponent 0. The exponent must be a whole number of at least
   0, as the recursion stops nowhere else. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    POWER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 28;
        REXXC_ParseArgument(args, 1, TRUE, &BASE_1);
        REXXC_ParseArgument(args, 2, TRUE, &N_0);
        REXXC_line = 29;
        if (!REXXC_EqualNV_(0, &N_0))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        /* The constant has static storage and outlives the call, so its address is returned
           directly and no slot is used. */
        activation->returnValue = &constant8;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 30;
        /* BASE is shared by all levels and the inner call assigns it again, so this level's factor
           is held before the recursion starts. */
        hold[0] = REXXC_Held(&BASE_1);
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(POWER_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &BASE_1, REXXC_SubtractVN(&N_0, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* The held base, the lowered exponent, the returned power and the product each took a
           slot. */
        j-=4;
        k-=1;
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

/* Indexed by position in the program and not by label number; the index a segment returns when it
   runs on refers to this order. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
};

/* Connects the two numberings, so POWER_L, label 1, leads to segment 7, the last. A moved routine
   needs both this table and segments changed. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    7,  /* POWER_L */
    4,  /* EXISTS_L */
    2,  /* SHOW_L */
    1,  /* ADD_L */
    6,  /* GCD_L */
    3,  /* COUNT_L */
    5,  /* PAIRS_L */
    -1  /* UNKNOWN */
};

/* Opens a fresh Activation for each call, which lets GCD and POWER recurse without mixing their
   return values. Nothing in this program changes the numeric settings, so none are saved. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* An out-of-range number means the routine is known by name only. "GCD" is found at index 4,
       which gives entry 5 and segment 6. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Names that match no label are handed to REXXC_Run as a command. This path leaves before any
       scope or line number has changed, so there is nothing to restore. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns either the index to continue with or SEGMENT_RETURNS. fn is passed on
       unchanged, so later segments can still tell a call from running on. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closed only after the segments are done, because the return value may be computed from
       variables of this scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
