/* QUILLFEN: argument_values_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program as C: it passes text, numbers and omitted arguments to internal functions
   and prints what they receive. main joins the command line into one string and hands runProgram
   to the runtime, and runProgram starts the main label through REXXC_Function. That dispatcher
   finds the segment for a label, runs it, and brings the result back in an Activation; the main
   segment calls the other labels the same way. The segments share j and k, the positions in
   constBuf and exprBuf, as well as scope and REXXC_line. A statement must give back the slots it
   took, and the main segment ends with a longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
#define NOTHING_L           1
#define TWICE_L             2
#define WORDS3_L            3
#define PLUS_L              4
#define CHANGE_L            5
#define KEEP_L              6
#define FIRSTWORD_L         7
#define MANY_L              8
#define PATTERN_L           9
#define FIB_L               10
#define SHOUT_L             11
#define BOTH_L              12
#define GAPS_L              13
#define DEPTH_L             14
#define FACT_L              15
#define COUNT_L             16
/* Stands one past the last label, so it is both the upper bound of the range check in
   REXXC_Function and the index of the -1 entry in labelSegment. A new label has to push it up by
   one and needs an entry in labelTable and labelSegment too. */
#define UNKNOWN             17
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers, because REXXC_Function turns a found index into a label
   by adding 1: "PLUS" is at index 3 and PLUS_L is 4. The main program has no name here, and the
   NULL ends the list. */
char *labelTable[] = {"NOTHING",
                      "TWICE",
                      "WORDS3",
                      "PLUS",
                      "CHANGE",
                      "KEEP",
                      "FIRSTWORD",
                      "MANY",
                      "PATTERN",
                      "FIB",
                      "SHOUT",
                      "BOTH",
                      "GAPS",
                      "DEPTH",
                      "FACT",
                      "COUNT",
                      NULL};
/* Variables start with no text and all-zero value fields. A value arrives through REXXC_Assign or
   one of the parse calls, so a segment must do one of these before it reads an entry. */
SYMBOL_ENTRY SETTING_47 = {"SETTING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SECOND_34 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_40 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_39 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_36 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_37 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_38 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_48 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_41 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CHANGE_45 = {"CHANGE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_35 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWO_50 = {"TWO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MANY_43 = {"MANY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_46 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PATTERN_44 = {"PATTERN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BOTH_42 = {"BOTH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ONE_49 = {"ONE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Entries with an _in suffix repeat a REXX name that exists above but are separate storage, used
   by one function each: in0 by GAPS, in1 by MANY, in2 by PATTERN and in3 by PLUS. Assigning to
   them leaves the plain A, B, C, FIRST, SECOND and N alone. */
SYMBOL_ENTRY A_40_in0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_39_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_36_in0 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_35_in1 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SECOND_34_in1 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_46_in2 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTING_47_in2 = {"SETTING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_38_in3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A constant has no name and holds its value in ready-made forms: the integer, the real and the
   text, followed by one flag for a valid integer and one for a valid real. The text length and the
   length plus one come later, here 5 and 6 for "99999". All of these must be changed together when
   the text changes. */
SYMBOL_ENTRY constant0 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3644, 0, 0.000000, "low", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {15690, 32767, 0.000000, "32767", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {122, 0, 0.000000, "<", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {6810, 0, 0.000000, "x is now", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* Text in exponent form has both number flags at 0 although REXX accepts it as the number 100. The
   text is what counts here, so it can be printed exactly as written and converted when arithmetic
   needs it. */
SYMBOL_ENTRY constant17 = {NULL, {1350, 0, 0.000000, "1e2", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {1348, 0, 0.000000, "1e3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {126, 0, 0.000000, ">", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {4050, 0, 0.000000, "WORDS3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {34594, 12345678, 0.000000, "12345678", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {8996, 0, 0.000000, "PLUS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Kept as text only, which preserves the trailing zero. Compare constant46, where "2.5" also
   carries the real value and its flag. */
SYMBOL_ENTRY constant39 = {NULL, {102, 0, 0.000000, "2.50", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {57338, 0, 0.000000, " a  b ", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {949, 500, 0.000000, "500", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {12624, 0, 0.000000, "key=value", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {33136, 0, 0.000000, "argument", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {12034, 0, 0.000000, "KEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {31540, 0, 0.000000, "FIRSTWORD", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {2598, 0, 0.000000, "FIB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The integer 7 is stored beside a text that keeps its blanks, so the length is 3, not 1. Printing
   has to use the text, while arithmetic can use the integer. */
SYMBOL_ENTRY constant52 = {NULL, {1490, 7, 0.000000, " 7 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {1450, 8, 0.000000, " 8 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {35658, 0, 0.000000, "SHOUT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {10540, 0, 0.000000, "GAPS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {16990, 0, 0.000000, "mixed Case", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {360, 0, 0.000000, " 1.5e1 ", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the program. The longjmp at an EXIT_LABEL
       lands here again with 1, so the call is skipped and runProgram returns normally. env is
       valid only while runProgram is active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Rebuilds a single argument string, as a REXX main program receives one, before the runtime is
   initialized and started. */
int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the beginning of the joined string. With fewer than
       two arguments after the program name the loop does not run, so argPtr is not followed when
       argv[1] is NULL. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Moves to the end of the current argument and puts a blank over its terminator, which
           joins it to the argument stored right behind it. For the arguments a, b and c, argc is 4
           and two passes turn argv[1] into "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "argument_values_optimized.rex";
    REXXC_Initialize();
    /* NULL tells the runtime that no argument was given, which differs from passing an empty
       string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a function returns without a value, as BOTH, MANY, PATTERN and CHANGE do.
       The main segment therefore calls those as plain statements and does not wrap them in
       REXXC_Returned. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function closes that scope once the
       segment is done. */
    int killScope;
} Activation;

/* Must not be a valid index into segments, since the loop in REXXC_Function takes any other return
   value as the next segment to run. */
#define SEGMENT_RETURNS             (-1)

/* Main program. It calls the functions statement by statement and leaves through longjmp, so
   control does not go back to the REXXC_Function call that started it. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds operands that are worked out before the call that uses them. C does not fix the order
       in which arguments are evaluated, while REXX works from left to right, so calls go into
       hold[0], hold[1] and so on first, and only the last one may stay inside the final call. */
    SYMBOL_ENTRY *hold[6];
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been set has its own name in upper case as its value. These
           assignments provide that, so X reads as "X" until it is given something else. */
        REXXC_Assign(&SECOND_34, &constant2);
        REXXC_Assign(&FIRST_35, &constant50);
        REXXC_Assign(&C_36, &constant24);
        REXXC_Assign(&D_37, &constant25);
        REXXC_Assign(&N_38, &constant28);
        REXXC_Assign(&B_39, &constant23);
        REXXC_Assign(&A_40, &constant22);
        REXXC_Assign(&X_41, &constant36);
        /* Keeps the REXX source line current for the runtime. It is set before the work of a
           clause so that anything reported during that work refers to the right line. */
        REXXC_line = 2;
        REXXC_Function(BOTH_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant60, &constant4)));
        /* Releases the one argument list built for the call. j stays as it is because no result
           was taken. */
        k-=1;
        REXXC_line = 3;
        hold[0] = REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        hold[1] = REXXC_Returned(REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        hold[2] = REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant52))));
        /* The bar marks the end of the text, so the blanks around " 7 " remain visible in the
           output. */
        hold[3] = REXXC_Join(hold[2], &constant41);
        hold[4] = REXXC_Join(hold[3], REXXC_Returned(REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant52)))));
        REXXC_Say(hold[0], hold[1], REXXC_Join(hold[4], &constant41), NULL);
        /* Gives back seven result slots: four from REXXC_Returned and three from REXXC_Join. The
           four argument lists are released through k. If a call is added to or removed from a
           statement, these totals must follow, or j and k drift for the rest of the run. */
        j-=7;
        k-=4;
        REXXC_line = 4;
        hold[0] = REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20))));
        hold[1] = REXXC_Returned(REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20))));
        /* The letters at the end of an arithmetic name give the kinds of the operands in order: N
           for a C number, V for a symbol entry, S for a C string. Here 1 + 1e3 gives 1001, stored
           in the slot passed last. */
        hold[2] = REXXC_AddNV(1, REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20)))), &constBuf[j++]);
        hold[3] = REXXC_Returned(REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddSV("1e3", &constant7, &constBuf[j++])))));
        hold[4] = REXXC_AddNV(1, REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant39)))), &constBuf[j++]);
        hold[5] = REXXC_MultiplyNV(2, REXXC_Returned(REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant62)))), &constBuf[j++]);
        /* The product 12345678 * 1000 is 12345678000, too large for 32 bits. The inner
           multiplication already uses j++, so the outer addition takes its slot from REXXC_Slot();
           two j++ in one argument list would have no defined order. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_AddNV(0, REXXC_Returned(REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_MultiplyNV(12345678, &constant3, &constBuf[j++]))))), REXXC_Slot()), NULL);
        /* Thirteen slots: seven returned values, five taken with j++ and one from REXXC_Slot(). */
        j-=13;
        k-=7;
        REXXC_line = 5;
        /* For " a  b " WORDS3 gives "a b " and FIRSTWORD gives "a", so the printed text is "a b
           |a|". */
        hold[0] = REXXC_Returned(REXXC_Function(WORDS3_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant43))));
        hold[1] = REXXC_Join(hold[0], &constant41);
        hold[2] = REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(FIRSTWORD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant43)))));
        REXXC_Say(REXXC_Join(hold[2], &constant41), NULL);
        j-=5;
        k-=2;
        REXXC_line = 6;
        /* The seven calls on this source line add 1 to differently written numbers: 41 gives 42, "
           8 " gives 9, 1e2 gives 101, 32767 gives 32768, 99999 gives 100000, -5 gives -4 and 2.5
           gives 3.5. */
        hold[0] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant37))));
        hold[1] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant53))));
        hold[2] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant17))));
        hold[3] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8))));
        hold[4] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        hold[5] = REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Negate(&constant13, &constBuf[j++])))));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_Returned(REXXC_Function(PLUS_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant46)))), NULL);
        j-=8;
        k-=7;
        REXXC_line = 7;
        hold[0] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant14))));
        /* 12! is 479001600 and still fits a 32-bit integer, while 15! in the next call is
           1307674368000 and does not. */
        hold[1] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant30))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant34)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 8;
        hold[0] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant32))));
        /* The innermost call runs first, so 3 becomes 6, then 12, then 24. The argument lists of
           the three calls are released together afterwards. */
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant11)))))))))))), NULL);
        j-=4;
        k-=4;
        REXXC_line = 9;
        REXXC_Say(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 10;
        /* No argument list is built here, which is why six entries of k are released below for
           seven calls. */
        hold[0] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, NULL));
        hold[1] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        hold[2] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant9, &constant10))));
        /* An omitted argument is passed as NULL but keeps its position, so the list still has a
           length of 3 and the value 3 remains the third argument. */
        hold[3] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant9, NULL, &constant11))));
        hold[4] = REXXC_Returned(REXXC_Function(COUNT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, NULL))));
        hold[5] = REXXC_Returned(REXXC_Function(GAPS_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant9, NULL, &constant11))));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_Returned(REXXC_Function(GAPS_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant38)))), NULL);
        j-=7;
        k-=6;
        REXXC_line = 11;
        REXXC_Function(MANY_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 4, &constant1, &constant10, &constant42, &constant12)));
        k-=1;
        REXXC_line = 12;
        REXXC_Function(PATTERN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant45)));
        k-=1;
        REXXC_line = 13;
        /* X is set to 10 before CHANGE runs. The call passes the constant 10, not the entry of X,
           so the argument does not follow when CHANGE assigns to X. */
        REXXC_Assign(&X_41, &constant31);
        REXXC_line = 14;
        REXXC_Function(CHANGE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant31)));
        k-=1;
        REXXC_line = 15;
        /* Reads X again after the call and prints "changed", because CHANGE opens no scope and
           writes to the same entry. */
        REXXC_Say(&constant16, &X_41, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Unwinds to the setjmp in runProgram. The statements after the loop in the REXXC_Function
           call for the main program are passed over. */
        longjmp(env, 1);
}

/* Parses its two arguments twice, with the flag FALSE and then TRUE, and prints both the variables
   and the original arguments each time. It opens no scope, so it overwrites the main program's A
   and B. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    BOTH_LABEL:

        REXXC_line = 17;
        REXXC_ParseArgument(args, 1, FALSE, &A_40);
        REXXC_ParseArgument(args, 2, FALSE, &B_39);
        REXXC_line = 18;
        /* Takes the values of A and B before the arguments are fetched, which keeps the
           left-to-right order. The two held values and two fetched arguments make up the four
           slots released below. */
        hold[0] = REXXC_Held(&A_40);
        hold[1] = REXXC_Held(&B_39);
        hold[2] = REXXC_ArgValue(args, &constant9, NULL);
        REXXC_Say(hold[0], &constant6, hold[1], &constant6, hold[2], &constant6, REXXC_ArgValue(args, &constant10, NULL), NULL);
        j-=4;
        REXXC_line = 19;
        REXXC_ParseArgument(args, 1, TRUE, &A_40);
        REXXC_ParseArgument(args, 2, TRUE, &B_39);
        REXXC_line = 20;
        hold[0] = REXXC_Held(&A_40);
        hold[1] = REXXC_Held(&B_39);
        /* Fetched from args again and not from A or B, so the output shows the arguments as the
           caller passed them even after the second parse. */
        hold[2] = REXXC_ArgValue(args, &constant9, NULL);
        REXXC_Say(hold[0], &constant6, hold[1], &constant6, hold[2], &constant6, REXXC_ArgValue(args, &constant10, NULL), NULL);
        j-=4;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Returns its single argument as parsed with the flag TRUE; KEEP does the same with FALSE. Both
   use the program-wide V, which is always written before it is read. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHOUT_LABEL:

        REXXC_line = 22;
        REXXC_ParseArgument(args, 0, TRUE, &V_48);
        REXXC_line = 23;
        /* A variable or computed value goes through REXXC_Return, because the result has to remain
           usable after this function's variables and slots are given up. */
        activation->returnValue = REXXC_Return(&V_48);
        /* fn is the label that was called, not the one being run. It equals MAIN_PROGRAM_L only if
           the main program itself has run on into this code, and then a REXX RETURN ends the whole
           program with the value as its result. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Counterpart of SHOUT: same variable and same return path, with FALSE as the parse flag. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    KEEP_LABEL:

        REXXC_line = 24;
        REXXC_ParseArgument(args, 0, FALSE, &V_48);
        REXXC_line = 25;
        activation->returnValue = REXXC_Return(&V_48);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Two targets separated by blanks. The first takes one word and the last takes the rest after a
   single blank, so " a  b " gives ONE "a" and TWO " b ". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, ONE_49),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, TWO_50),
                                                  PARSE_ITEM_END};
 
/* Splits the argument into ONE and TWO and joins them with nothing in between. The blank left at
   the front of TWO is what separates the words in the result "a b ". */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    WORDS3_LABEL:

        REXXC_line = 26;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate0, FALSE);
        REXXC_line = 27;
        activation->returnValue = REXXC_Return(REXXC_Join(&ONE_49, &TWO_50));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The ignored item receives the rest of the string. Without it ONE would be the last target and
   would take the complete text, blanks included. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, ONE_49),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
 
/* Returns the first word only; for " a  b " that is "a". */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    FIRSTWORD_LABEL:

        REXXC_line = 28;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate1, FALSE);
        REXXC_line = 29;
        activation->returnValue = REXXC_Return(&ONE_49);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Adds 1 to its argument in a scope of its own, so the caller's N is unaffected. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PLUS_LABEL:

        scope++;
        /* Goes together with scope++: REXXC_Function closes the scope only if this is TRUE. A
           segment that does one without the other would leave scope out of step for its callers. */
        activation->killScope = TRUE;
        /* Comes after scope++ and before the parse, so the private entry is registered for the new
           scope before it gets a value. One static entry is enough because PLUS does not call
           itself. */
        REXXC_OwnVariable(&N_38_in3);
        REXXC_line = 31;
        REXXC_ParseArgument(args, 0, FALSE, &N_38_in3);
        REXXC_line = 32;
        activation->returnValue = REXXC_Return(REXXC_AddVN(&N_38_in3, 1, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Recursive factorial. Each level opens a scope, which gives it its own value under the shared
   entry N_38. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FACT_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 34;
        REXXC_ParseArgument(args, 0, TRUE, &N_38);
        REXXC_line = 35;
        /* Stops the recursion for values below 2, so 0 and negative numbers also give 1. */
        if (!REXXC_LessVN_(&N_38, 2))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The constant lasts for the whole run and belongs to no scope, so its address can be
           returned directly without REXXC_Return. */
        activation->returnValue = &constant9;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 36;
        /* Takes N before the recursive call runs, since the inner level parses its own argument
           into the same entry. For N = 3 this holds 3 while the call works out FACT(2) = 2, and
           the product is 6. */
        hold[0] = REXXC_Held(&N_38);
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_38, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* Four slots: the held N, the difference, the returned value and the product. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Recursive Fibonacci with two calls per level, where FIB(1) and FIB(2) are 1. FIB(5) adds FIB(4)
   = 3 and FIB(3) = 2 to get 5; the main program's FIB(20) gives 6765. */
static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FIB_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 38;
        REXXC_ParseArgument(args, 0, TRUE, &N_38);
        REXXC_line = 39;
        /* Covers both starting values with one test, so N - 2 is at least 1 for whole numbers that
           pass it. */
        if (!REXXC_LessVN_(&N_38, 3))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant9;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 40;
        hold[0] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_38, 1, &constBuf[j++])))));
        /* Reads N_38 a second time, after the first recursive call has returned. This works
           because REXXC_Function has closed the inner scope by then, and N again means the value
           of this level. */
        activation->returnValue = REXXC_Return(REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_38, 2, &constBuf[j++]))))), REXXC_Slot()));
        j-=5;
        k-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Doubles its first argument straight from args without parsing it into a variable, so it needs no
   scope and changes nothing the caller can see. */
static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        REXXC_line = 41;
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_ArgValue(args, &constant9, NULL), 2, &constBuf[j++]));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Calls itself with the argument plus 1 until it reaches 500. Starting from 1, this nests 500
   activations, and the 499 outer ones still hold an argument list and a result slot, so exprBuf,
   constBuf and the scopes all need room for that depth. */
static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DEPTH_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 43;
        REXXC_ParseArgument(args, 0, TRUE, &D_37);
        REXXC_line = 44;
        /* Tests for equality and not for a limit, so the starting argument must be a whole number
           no greater than 500. */
        if (!REXXC_EqualNV_(500, &D_37))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&D_37);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 45;
        /* The value passes back unchanged through all the levels, so the outermost call returns
           500. */
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(&D_37, 1, &constBuf[j++]))))));
        j-=2;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (11);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* With neither a number nor an option, REXXC_ArgValue gives the count of arguments. COUNT() gives
   0 and COUNT(1,,3) gives 3, because the omitted one in the middle still counts. */
static int segment11(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    COUNT_LABEL:

        REXXC_line = 46;
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, NULL, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (12);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Shows how omitted arguments look to the callee: as empty variables and through the O and E
   options of the REXX ARG function. GAPS(1,,3) gives "<1||3>11" and GAPS(,"b") gives "<|b|>00". */
static int segment12(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    GAPS_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_40_in0);
        REXXC_OwnVariable(&B_39_in0);
        REXXC_OwnVariable(&C_36_in0);
        REXXC_line = 48;
        REXXC_ParseArgument(args, 1, FALSE, &A_40_in0);
        REXXC_ParseArgument(args, 2, FALSE, &B_39_in0);
        REXXC_ParseArgument(args, 3, FALSE, &C_36_in0);
        REXXC_line = 49;
        /* Six joins build the part between the angle brackets. An omitted argument leaves its
           variable empty, so the bars keep the positions apart. The text is then held before the
           remaining operands are worked out. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant15, &A_40_in0), &constant41), &B_39_in0), &constant41), &C_36_in0), &constant21));
        /* Option O asks whether argument 2 was omitted and gives 1 if so. The next line asks with
           option E whether argument 3 exists, so the two digits have opposite meanings. */
        hold[1] = REXXC_Join(hold[0], REXXC_ArgValue(args, &constant10, &constant29));
        activation->returnValue = REXXC_Return(REXXC_Join(hold[1], REXXC_ArgValue(args, &constant11, &constant26)));
        /* Eleven slots: eight joins, one held value and two argument tests. */
        j-=11;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (13);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Parses two of the arguments into private variables and reaches the others by number. For the
   call in the main program it prints one, 2, the count 4, three and 4. */
static int segment13(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    MANY_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&FIRST_35_in1);
        REXXC_OwnVariable(&SECOND_34_in1);
        REXXC_line = 51;
        REXXC_ParseArgument(args, 1, FALSE, &FIRST_35_in1);
        REXXC_ParseArgument(args, 2, FALSE, &SECOND_34_in1);
        REXXC_line = 52;
        /* The variables are taken before the three lookups in args, following the order in which
           the values are printed. */
        hold[0] = REXXC_Held(&FIRST_35_in1);
        hold[1] = REXXC_Held(&SECOND_34_in1);
        hold[2] = REXXC_ArgValue(args, NULL, NULL);
        hold[3] = REXXC_ArgValue(args, &constant11, NULL);
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_ArgValue(args, &constant12, NULL), NULL);
        j-=5;
        goto RETURN_LABEL;
        return (14);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The literal "=" splits the string: NAME gets the text before it and SETTING the text after it,
   so "key=value" gives "key" and "value". The pattern itself goes to neither variable. */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, NAME_46_in2),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant18),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SETTING_47_in2),
                                                  PARSE_ITEM_END};
 
/* Parses with the template above into private entries and prints both, without a return value. */
static int segment14(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PATTERN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&NAME_46_in2);
        REXXC_OwnVariable(&SETTING_47_in2);
        REXXC_line = 55;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate2, FALSE);
        REXXC_line = 56;
        REXXC_Say(&NAME_46_in2, &SETTING_47_in2, NULL);
        goto RETURN_LABEL;
        return (15);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Does no work and leaves returnValue NULL, so a caller must not expect a result. */
static int segment15(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        goto RETURN_LABEL;
        return (16);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Assigns to the caller's X and then prints its own argument, which shows that the argument keeps
   its value. For the call in the main program it prints argument 10 x changed. */
static int segment16(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CHANGE_LABEL:

        REXXC_line = 59;
        /* Done before the argument is parsed. No scope is opened, so the new value of X is still
           there after the return. */
        REXXC_Assign(&X_41, &constant56);
        REXXC_line = 60;
        REXXC_ParseArgument(args, 0, TRUE, &V_48);
        REXXC_line = 61;
        /* X was set to this same constant just above and has not changed since, so the constant is
           printed in its place. */
        REXXC_Say(&constant47, &V_48, &constant40, &constant56, NULL);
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

/* Holds the segments in the order of the REXX source, which differs from the order of the label
   numbers. The position in this table is what labelSegment and a segment's return value refer to. */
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
    segment12,
    segment13,
    segment14,
    segment15,
    segment16,
};

/* Translates a label number into a position in segments; FIB_L, for example, is 10 and leads to
   segment 8. If segments are reordered, these numbers must change with them. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    15,  /* NOTHING_L */
    9,  /* TWICE_L */
    4,  /* WORDS3_L */
    6,  /* PLUS_L */
    16,  /* CHANGE_L */
    3,  /* KEEP_L */
    5,  /* FIRSTWORD_L */
    13,  /* MANY_L */
    14,  /* PATTERN_L */
    8,  /* FIB_L */
    2,  /* SHOUT_L */
    1,  /* BOTH_L */
    12,  /* GAPS_L */
    10,  /* DEPTH_L */
    7,  /* FACT_L */
    11,  /* COUNT_L */
    -1  /* UNKNOWN */
};

/* Calls an internal function by label number, or by name when fn is out of range. The chosen
   segment fills the Activation, then its scope is closed and its value returned. A name that
   matches no label is run as an external routine. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* The callee sets REXXC_line for its own clauses, so the caller's line is saved here and put
       back before the return. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A negative index means that the name is not a label, and it leads through UNKNOWN to the
           external call. Otherwise 1 is added because the table starts with label 1: "NOTHING" at
           index 0 becomes NOTHING_L. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Reached for UNKNOWN, the one entry with a negative segment, so labelName is the name that
       gets run. The arguments are handed over as one string, and the function returns at once
       because no segment has changed the line or opened a scope. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs segments until one returns SEGMENT_RETURNS, with any other result naming the next
       segment. The label in entry applies to the first segment only; a later one is entered at its
       top, which MAIN_PROGRAM_L stands for. fn stays the same throughout. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Comes after the result has been stored, so a value that depends on a variable of this scope
       must already have passed through REXXC_Return. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
