/* QUILLFEN: argument_records.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers follow labelTable, where the name at index i has number i + 1. They differ from
   the segment numbers, which have an order of their own, so labelSegment must translate between
   the two. UNKNOWN has to stay one past the last label. */
#define MAIN_PROGRAM_L      0
#define DOWN_L              1
#define AGAIN_L             2
#define SAME_L              3
#define PAIR_L              4
#define JOIN2_L             5
#define BUILT_L             6
#define NUMBERS_L           7
#define FIRST_L             8
#define NESTED_L            9
#define SPACED_L            10
#define OUTSIDE_L           11
#define UNKNOWN             12
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A new name must be added at the same place here, in the label numbers and in labelSegment, since
   REXXC_Function turns the index found here straight into a label number. */
char *labelTable[] = {"DOWN",
                      "AGAIN",
                      "SAME",
                      "PAIR",
                      "JOIN2",
                      "BUILT",
                      "NUMBERS",
                      "FIRST",
                      "NESTED",
                      "SPACED",
                      "OUTSIDE",
                      NULL};
SYMBOL_ENTRY A_12 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_16 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_13 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_14 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_15 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_11 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_10 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_18 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_17 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Unlike the variables above, UNSET is not given its name at the start of segment0. It goes into a
   call to FIRST in this declared state, with no text of its own. */
SYMBOL_ENTRY UNSET_19 = {"UNSET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The _in entries are separate storage for variables that a routine owns. They carry the same name
   text as the shared symbol, so AGAIN can change its V, NUMBERS its A and B, and SAME its W while
   V_11, A_12, B_16 and W_10 keep their values. */
SYMBOL_ENTRY V_11_in0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_12_in1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_16_in1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_10_in2 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The text length and the size with its closing NUL are stored next to each other, for example 3
   and 4 for "abc". Number constants also hold a value, such as -12 for "-12", and these fields
   must change together with the text. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {10606, 0, 0.000000, "DOWN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {82, 0, 0.000000, "(", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {80, 0, 0.000000, ")", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {13774, 0, 0.000000, "RANDOM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {9192, 0, 0.000000, "SAME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {8806, 0, 0.000000, "PAIR", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {204, 0, 0.000000, "g", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {210, 0, 0.000000, "h", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {226, 0, 0.000000, "p", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {47646, 0, 0.000000, "JOIN2", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Keeps the text "2.50" beside the value 2.5, so the trailing zero is not lost when the argument
   is shown as text. */
SYMBOL_ENTRY constant48 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {42946, 0, 0.000000, "BUILT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {977, 250, 0.000000, "250", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {1018, 127, 0.000000, "127", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {1013, 128, 0.000000, "128", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {62242, 0, 0.000000, "NUMBERS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {53516, 0, 0.000000, "NESTED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {563, -12, 0.000000, "-12", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {6380, 0, 0.000000, "SPACED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {59582, 0, 0.000000, "OUTSIDE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and starts the program. A longjmp from an EXIT_LABEL arrives here with
       1, fails the test and so drops out of every routine still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Joins the arguments into a single text before the runtime sees them. Each pass walks to the next
   NUL and puts a blank there, so argc - 2 passes leave the last NUL in place. The method needs the
   argument strings to be adjacent in memory. */
int main(int argc, char **argv)
{
    int argNumber = 2;
    /* NULL when there are no arguments; the loop is then skipped, and RunMain is given NULL too. */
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

    REXXC_file = "argument_records.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled by the segment that executes the return and read by REXXC_Function after the segment
       loop has stopped. */
    SYMBOL_ENTRY *returnValue;
    /* Set together with scope++ by routines that open a scope. Setting one without the other would
       leave scope and REXXC_EndScope out of balance. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Drives the other routines with omitted, numeric, long and computed arguments and prints what
   they return. Each statement evaluates its operands into hold from left to right, then lowers j
   and k by the temporaries and argument records it used. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Results wait here while later calls run. Nested calls as plain C arguments could run in any
       order, but REXX needs them from left to right. */
    SYMBOL_ENTRY *hold[6];
     
    MAIN_PROGRAM_LABEL:

        /* Gives each of these variables its own name as its value, the REXX rule for a variable
           that is read before it is set. */
        REXXC_Assign(&W_10, &constant34);
        REXXC_Assign(&V_11, &constant33);
        REXXC_Assign(&A_12, &constant20);
        REXXC_Assign(&M_13, &constant25);
        REXXC_Assign(&N_14, &constant26);
        REXXC_Assign(&T_15, &constant32);
        REXXC_Assign(&B_16, &constant21);
        REXXC_Assign(&LONG_17, &constant56);
        REXXC_Assign(&X_18, &constant35);
        REXXC_line = 5;
        /* FIRST reports on its two arguments, so "abc" and 7 give "abc 7 abc7 1 1 0": both values,
           their join, the length of the second, a test that the first exists and a test whether
           the second was omitted. */
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant6, &constant17))));
        /* The second argument is "x", one zero byte made by X2C and "y". It is three characters
           long, so its length cannot be found by looking for a NUL. */
        hold[1] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant29, REXXC_Join(REXXC_Join(&constant49, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant28})), &constant50)))));
        /* NULL marks an omitted first argument, which is not the same as an empty one: the
           existence test in FIRST gives 0 for it. */
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant38)))), NULL);
        /* Six slots are released: three returned values, one X2C result and two joins. k falls by
           three, one for each argument record. */
        j-=6;
        k-=3;
        REXXC_line = 6;
        /* AGAIN gets a text, a whole number and a decimal in turn. Its last word shows the data
           type, CHAR for "text" and NUM for 41 and 2.50. */
        hold[0] = REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant62))));
        hold[1] = REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant36))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant48)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 7;
        /* Counts down from 5 with an empty start text and yields "54321 1 2 3 4 5". */
        REXXC_Say(REXXC_Returned(REXXC_Function(DOWN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant15, &constant0)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 8;
        /* PAIR is called without an argument record, so k does not move in this statement. The
           printed text is "p0 p0p0". */
        hold[0] = REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL));
        hold[1] = REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL));
        REXXC_Say(hold[0], REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL))), NULL);
        j-=4;
        REXXC_line = 9;
        /* The first result, "a b", must survive the second call, which runs the same code again. X
           becomes "a b c d". */
        hold[0] = REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant37, &constant38))));
        REXXC_Assign(&X_18, REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant39, &constant40)))), NULL));
        j-=3;
        k-=2;
        REXXC_line = 10;
        /* X is taken before the calls that follow it in the expression, so the printed text starts
           with the value it has now. */
        hold[0] = REXXC_Held(&X_18);
        hold[1] = REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant41, &constant42))));
        REXXC_Say(hold[0], &constant52, REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant43, &constant44))))), NULL);
        j-=4;
        k-=2;
        REXXC_line = 11;
        REXXC_Say(REXXC_Returned(REXXC_Function(SAME_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant47)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 12;
        /* LONG becomes 200 characters, "ab" a hundred times. */
        REXXC_Assign(&LONG_17, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant60, &constant55}));
        j-=1;
        REXXC_line = 13;
        /* Passing LONG twice gives a length of 400 from JOIN2 and 401 from SPACED, whose result
           has one blank in between. The last 8 characters of the third result are "abab end". */
        hold[0] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(JOIN2_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_17, &LONG_17))))));
        hold[1] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_17, &LONG_17))))));
        hold[2] = REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_17, &constant12))));
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){hold[2], &constant18}), NULL);
        j-=6;
        k-=3;
        REXXC_line = 14;
        /* The lengths fall on either side of a byte's range: 127 + 1 + 127 is 255, and 127 + 1 +
           128 is 256. */
        hold[0] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant49, &constant57}), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant50, &constant57})))))));
        REXXC_Say(hold[0], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant49, &constant57}), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant50, &constant58}))))))), NULL);
        j-=8;
        k-=2;
        REXXC_line = 15;
        /* Recurses three levels deep and yields "( ( ( . 1 ) 1 2 ) 2 3 ) 3". */
        REXXC_Say(REXXC_Returned(REXXC_Function(NESTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant14)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 16;
        REXXC_Assign(&B_16, &constant22);
        REXXC_line = 17;
        REXXC_Assign(&T_15, &constant62);
        REXXC_line = 18;
        /* T is handed to three calls in a row, so each routine must leave its caller's value
           alone. The last call gives "outer text outertext 4 1 0". */
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &T_15, &UNSET_19))));
        hold[1] = REXXC_Returned(REXXC_Function(OUTSIDE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &T_15))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &B_16, &T_15)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 19;
        REXXC_Assign(&N_14, &constant17);
        REXXC_line = 20;
        REXXC_Assign(&M_13, &constant66);
        REXXC_line = 21;
        /* With N = 7 and M = -12 the first four values are 7, -12, "7-12" and "-847", the last
           being the product -84 followed by 7. */
        hold[0] = REXXC_Held(&N_14);
        hold[1] = REXXC_Held(&M_13);
        hold[2] = REXXC_Held(REXXC_Join(&N_14, &M_13));
        hold[3] = REXXC_Held(REXXC_Join(REXXC_Multiply(&N_14, &M_13, &constBuf[j++]), &N_14));
        /* The second result takes its slot through REXXC_Slot(), because two j++ in the arguments
           of one call would be unsequenced in C. SPACED receives 7 and -12. */
        hold[4] = REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_AddVN(&N_14, 0, &constBuf[j++]), REXXC_MultiplyVN(&M_13, 1, REXXC_Slot())))));
        /* The arguments are 7 - 7 and -12 + 1, so the join gives "0-11". */
        hold[5] = REXXC_Returned(REXXC_Function(JOIN2_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_SubtractVN(&N_14, 7, &constBuf[j++]), REXXC_AddVN(&M_13, 1, REXXC_Slot())))));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_Returned(REXXC_Function(NUMBERS_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &N_14, &M_13)))), NULL);
        /* Four held values, two joins, five arithmetic results and three returned values make
           fourteen slots. Adding or dropping an operand above means changing this number. */
        j-=14;
        k-=3;
        REXXC_line = 22;
        /* 250 letters, a blank and "7000" make a length of 255. */
        hold[0] = REXXC_Held(CN(REXXC_TextLength(REXXC_BlankJoin(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant51, &constant54}), REXXC_MultiplyVN(&N_14, 1000, &constBuf[j++]), NULL))));
        /* The product is "-12000", six characters, so the last eight of the join are "zz-12000". */
        hold[1] = REXXC_Held(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant51, &constant54}), REXXC_MultiplyVN(&M_13, 1000, &constBuf[j++])), &constant18}));
        /* Here the same 250 letters, a blank and the six characters of "-12000" make 257. */
        REXXC_Say(hold[0], hold[1], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant51, &constant54}), REXXC_MultiplyVN(&M_13, 1000, &constBuf[j++]))))))), NULL);
        j-=14;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Control goes back to runProgram, not to the segment loop, so nothing after that loop in
           REXXC_Function runs for the main program. */
        longjmp(env, 1);
}

/* Calls FIRST with its own argument and B, then with the two swapped, and joins the results with a
   blank. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    OUTSIDE_LABEL:

        /* Opens the scope before the argument is stored in A. killScope makes REXXC_Function close
           it after the return value has been built. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 25;
        REXXC_ParseArgument(args, 0, FALSE, &A_12);
        REXXC_line = 26;
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &A_12, &B_16))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &B_16, &A_12)))), NULL));
        j-=3;
        k-=2;
        /* fn still holds the routine first asked for. For the main program, a return ends the run
           with this value, as there is no calling routine to receive it. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Answers only from the argument record, so it sets no variable and opens no scope. Each fetch
   takes its own slot, even when the same argument is read again. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[6];
     
    FIRST_LABEL:

        REXXC_line = 27;
        hold[0] = REXXC_ArgValue(args, &constant11, NULL);
        hold[1] = REXXC_ArgValue(args, &constant13, NULL);
        hold[2] = REXXC_ArgValue(args, &constant11, NULL);
        hold[3] = REXXC_Join(hold[2], REXXC_ArgValue(args, &constant13, NULL));
        hold[4] = CN(REXXC_TextLength(REXXC_ArgValue(args, &constant13, NULL)));
        /* The option "E" asks whether the argument was given and "O", in the next statement,
           whether it was omitted. Each answer is 1 or 0. */
        hold[5] = REXXC_ArgValue(args, &constant11, &constant23);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[3], hold[4], hold[5], REXXC_ArgValue(args, &constant13, &constant27), NULL));
        /* Seven argument fetches, the join, the length and the blank join add up to ten slots. */
        j-=10;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Changes its own V and then reads the argument again, so the result shows both: for "text" the
   first word is still "text" and "text!" lacks the added word. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    AGAIN_LABEL:

        scope++;
        activation->killScope = TRUE;
        /* Must come before the argument is stored, so that the entry belongs to this call when it
           gets its value. */
        REXXC_OwnVariable(&V_11_in0);
        REXXC_line = 29;
        REXXC_ParseArgument(args, 0, FALSE, &V_11_in0);
        REXXC_line = 30;
        REXXC_AppendPieces(&V_11_in0, "1", &constant68, NULL);
        REXXC_line = 31;
        hold[0] = REXXC_ArgValue(args, &constant11, NULL);
        /* Fixes V's value as the second operand before the remaining argument fetches are made. */
        hold[1] = REXXC_Held(&V_11_in0);
        hold[2] = REXXC_ArgValue(args, &constant11, NULL);
        hold[3] = REXXC_Join(hold[2], &constant4);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[3], REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){REXXC_ArgValue(args, &constant11, NULL)}), NULL));
        j-=7;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Recursive countdown. Each level appends its number to the second argument on the way down and to
   the result on the way back, so DOWN(2, "") gives "21 1 2". */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    DOWN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 33;
        /* The test is inverted: it jumps past the return unless the first argument equals 0. A
           start value that never reaches 0 would keep recursing. */
        if (!REXXC_EqualNV_(0, REXXC_ArgValue(args, &constant11, NULL)))
        {
            /* The argument fetched for the test holds one slot, and it must be released on both
               branches or j would differ between them. */
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, &constant13, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 34;
        /* The new count is computed before the text is extended, in the order of the arguments.
           With 5 and "" the next level gets 4 and "5". */
        hold[0] = REXXC_SubtractVN(REXXC_ArgValue(args, &constant11, NULL), 1, &constBuf[j++]);
        hold[1] = REXXC_ArgValue(args, &constant13, NULL);
        hold[2] = REXXC_Returned(REXXC_Function(DOWN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, hold[0], REXXC_Join(hold[1], REXXC_ArgValue(args, &constant11, NULL))))));
        /* args is this level's own record, so the number read after the recursive call is still
           the one this level was given. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[2], REXXC_ArgValue(args, &constant11, NULL), NULL));
        /* Four argument fetches, one subtraction, one join, one returned value and one blank join
           make eight slots. */
        j-=8;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PAIR_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 36;
        /* Both limits are 0, so the random number can only be 0 and the result is always "p0". */
        activation->returnValue = REXXC_Return(REXXC_Join(&constant45, REXXC_BuiltinRANDOM(2, (SYMBOL_ENTRY *[]){&constant10, &constant10})));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Joins its two arguments with a blank inside a scope of its own, reading them straight from the
   record without storing them in variables. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    BUILT_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 38;
        hold[0] = REXXC_ArgValue(args, &constant11, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant13, NULL), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SAME_LABEL:

        scope++;
        activation->killScope = TRUE;
        /* Takes W_10_in2 as this call's W, so storing the argument leaves the main program's W_10
           untouched. */
        REXXC_OwnVariable(&W_10_in2);
        REXXC_line = 40;
        REXXC_ParseArgument(args, 0, FALSE, &W_10_in2);
        REXXC_line = 41;
        /* Reads the same variable four times: "w" gives "w w ww". The inner join and the blank
           join are the two slots released afterwards. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&W_10_in2, &W_10_in2, REXXC_Join(&W_10_in2, &W_10_in2), NULL));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Joins its arguments with nothing between them and opens no scope, as it sets no variable. An
   omitted argument adds no text. */
static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    JOIN2_LABEL:

        REXXC_line = 42;
        hold[0] = REXXC_ArgValue(args, &constant11, NULL);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], REXXC_ArgValue(args, &constant13, NULL)));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The same steps as JOIN2 but with a blank in between, so its result is always one character
   longer for the same two arguments. */
static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    SPACED_LABEL:

        REXXC_line = 43;
        hold[0] = REXXC_ArgValue(args, &constant11, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant13, NULL), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Stores its two arguments in variables of its own and mixes arithmetic with joining. For 7 and
   -12 it returns "7 -12 7-12 -57 item-84", where "-57" is the sum -5 followed by 7. */
static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NUMBERS_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_12_in1);
        REXXC_OwnVariable(&B_16_in1);
        REXXC_line = 45;
        REXXC_ParseArgument(args, 1, FALSE, &A_12_in1);
        REXXC_ParseArgument(args, 2, FALSE, &B_16_in1);
        REXXC_line = 46;
        /* The sum and the product are built inside one argument list, so the second one gets its
           slot from REXXC_Slot() and not from another j++. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_12_in1, &B_16_in1, REXXC_Join(&A_12_in1, &B_16_in1), REXXC_Join(REXXC_Add(&A_12_in1, &B_16_in1, &constBuf[j++]), &A_12_in1), REXXC_Join(&constant24, REXXC_Multiply(&A_12_in1, &B_16_in1, REXXC_Slot())), NULL));
        j-=6;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (11);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Wraps the result of the next lower number in brackets until it reaches 0. Every level adds its
   own number twice, once inside the closing bracket and once after it. */
static int segment11(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    NESTED_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 48;
        /* N_14 is the shared symbol, not an _in copy. The scope opened above is what stands
           between one level's N and the next. */
        REXXC_ParseArgument(args, 0, FALSE, &N_14);
        REXXC_line = 49;
        if (!REXXC_EqualNV_(0, &N_14))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* The constant has static storage and no temporary is involved, so its address is returned
           directly and j needs no change. */
        activation->returnValue = &constant9;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 50;
        /* The argument expression is evaluated while N still has this level's value. For N = 1 the
           call returns ".", and this level then makes "( . 1 ) 1". */
        hold[0] = REXXC_Returned(REXXC_Function(NESTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_14, 1, &constBuf[j++])))));
        hold[1] = REXXC_ArgValue(args, &constant11, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant5, hold[0], hold[1], &constant7, REXXC_ArgValue(args, &constant11, NULL), NULL));
        j-=5;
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
    segment9,
    segment10,
    segment11,
};

/* Indexed by label number, with the segment index as the value, so DOWN_L (1) leads to segment4.
   Moving an entry in segments means changing the matching number here, and the -1 must stay last. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* DOWN_L */
    3,  /* AGAIN_L */
    7,  /* SAME_L */
    5,  /* PAIR_L */
    8,  /* JOIN2_L */
    6,  /* BUILT_L */
    10,  /* NUMBERS_L */
    2,  /* FIRST_L */
    11,  /* NESTED_L */
    9,  /* SPACED_L */
    1,  /* OUTSIDE_L */
    -1  /* UNKNOWN */
};

/* Entry point for every call, including the recursive ones, so the activation record is a local
   and each level has its own. args is passed on unchanged to the segments. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Runs only for numbers outside the label range. A negative index means the name is not a
           label here, and entry becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Hands names without a segment to REXXC_Run and turns its text into a return value. This path
       leaves before the scope and REXXC_line steps below. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Keeps going while segments name a successor. entry is reset after the first one, as only
       that one was entered through the requested label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope after the segment has built its return value, since that value may be made
       from variables in the scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
