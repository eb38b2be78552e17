/* QUILLFEN: value_symbol.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a fixed Rexx script that exercises the VALUE and SYMBOL built-ins and prints what they
   return. main prepares the stem names, registers the tables that tie variable names to C objects,
   and hands runProgram to the runtime; from there REXXC_Function drives segment0. The script reads
   and assigns variables both directly and through names held in strings, so both routes have to
   reach the same SYMBOL_ENTRY objects. Later statements print values that earlier ones set, so
   their order matters. The script leaves by a longjmp to the setjmp in runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the terminating NULL because the script defines no labels of its own. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY QF_VALUE_TEST_16 = {"QF_VALUE_TEST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_12 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_13 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY xXq__10 = {"!X?_", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_5 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_2 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_4 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_3 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY QF_UNSET_VARIABLE_14 = {"QF_UNSET_VARIABLE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ahd_11 = {"@#$", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PATH_15 = {"PATH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SAY_9 = {"SAY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_0 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OLD_6 = {"OLD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType B_1_S;
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The 7 and 8 near the end are the length of "by call" and that length plus one for the
   terminator, so both must change whenever the text does. */
SYMBOL_ENTRY constant1 = {NULL, {56490, 0, 0.000000, "by call", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {3628, 0, 0.000000, "new", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {192, 0, 0.000000, "a.1e+5", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {192, 0, 0.000000, "a.i.i", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {15810, 0, 0.000000, "deep", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {8722, 0, 0.000000, "QF_VALUE_TEST", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48212, 0, 0.000000, "ENVIRONMENT", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {96, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {4018, 0, 0.000000, "all", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {0, 0, 0.000000, ".a", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {7480, 0, 0.000000, "UNSEEN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* A whole-number literal also carries its value in machine form: here 12 stands beside the text
   "12". */
SYMBOL_ENTRY constant18 = {NULL, {486, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {242, 0, 0.000000, "x.y.z", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {33022, 0, 0.000000, "QF_UNSET_VARIABLE", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {2426, 0, 0.000000, "@#$", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {18552, 0, 0.000000, "unseen.", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {8890, 0, 0.000000, "PATH", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {3504, 0, 0.000000, "say", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* Unlike "12", this numeric-looking text has no machine number stored beside it, so the text alone
   carries the value. */
SYMBOL_ENTRY constant41 = {NULL, {5560, 0, 0.000000, "1e+5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {4092, 0, 0.000000, "qf_value_test", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {242, 0, 0.000000, "x.1e5.w", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {128, 0, 0.000000, "A.", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {13950, 0, 0.000000, "seen", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {192, 0, 0.000000, "a.i", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {11624, 0, 0.000000, "NAME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {192, 0, 0.000000, "a.b.c.", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {3494, 0, 0.000000, "a-b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {192, 0, 0.000000, "a.i+1", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {7788, 0, 0.000000, "!x?_", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {592, 0, 0.000000, "OS2ENVIRONMENT", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {2850, 0, 0.000000, "OLD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {198, 0, 0.000000, "b.", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {192, 0, 0.000000, "a.", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {192, 0, 0.000000, "a.3", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {192, 0, 0.000000, "a.4", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {4484, 0, 0.000000, "1E-3", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {13400, 0, 0.000000, "stem", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&I_1,
                             &I_1,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant9,
                             NULL};
/* The tail is the variable X, not the letter: once X holds "y", B.X means the element of B. whose
   tail is y. */
SYMBOL_ENTRY *compound4[] = {&X_8,
                             NULL};
/* Ties upper-case Rexx names to their C variables so that a name known only at run time can be
   found. Entries stand in ascending byte order and end with a NULL pair. A new variable that VALUE
   or SYMBOL must see needs an entry here, and the count passed in main must grow with it. */
static const RexxNamedVariable namedVariables[] = {
    {"!X?_", &xXq__10},
    {"@#$", &ahd_11},
    {"B", &B_12},
    {"C", &C_13},
    {"I", &I_1},
    {"NAME", &NAME_0},
    {"OLD", &OLD_6},
    {"PATH", &PATH_15},
    {"Q", &Q_2},
    {"QF_UNSET_VARIABLE", &QF_UNSET_VARIABLE_14},
    {"QF_VALUE_TEST", &QF_VALUE_TEST_16},
    {"RESULT", &RESULT_5},
    {"SAY", &SAY_9},
    {"W", &W_4},
    {"X", &X_8},
    {"Y", &Y_7},
    {"Z", &Z_3},
    {NULL, NULL}};
/* Stem names keep their trailing period, which sets the stem A. apart from a simple variable A. */
static const RexxNamedStem namedStems[] = {
    {"A.", &A_0_S},
    {"B.", &B_1_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 on the direct call, which starts the script. The longjmp at EXIT_LABEL
       brings control back here with 1, so the script isn't started again and runProgram returns
       normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined string; with one argument or
       none the loop below doesn't run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    B_1_S.name.v.string = "B.";
    /* A stem name such as "B." is text that is no number, so just the string form is marked valid. */
    B_1_S.name.v.string_ok = TRUE;
    B_1_S.name.v.number_ok = FALSE;
    B_1_S.name.v.floating_ok = FALSE;
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and replaces its terminator with a space, which
           makes argv[1] run on into the argument stored right after it. With arguments a, b and c
           the loop runs twice and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_symbol.rex";
    /* 17 and 2 count the real entries and leave out the closing NULL pairs. */
    REXXC_NamedVariables(namedVariables, 17, namedStems, 2);
    REXXC_Initialize();
    /* With no arguments, NULL is passed instead of a command line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Handed back by REXXC_Function once the segments have finished; it starts as NULL. */
    SYMBOL_ENTRY *returnValue;
    /* When a segment sets this to TRUE, REXXC_Function closes a variable scope before it returns. */
    int killScope;
} Activation;

/* Segment numbers are array indexes from 0 up, so -1 can't be mistaken for a segment to run next. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps earlier results of a SAY in order. C doesn't fix the order in which function arguments
       are evaluated, while Rexx works from left to right, and VALUE can assign as it returns. So
       all but the last expression are evaluated here first; the last can stay inline because it
       then runs after them. Seven places cover the longest SAY, which has eight expressions. */
    SYMBOL_ENTRY *hold[7];
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        /* X gets the text "y", the name of another variable, so the next statement can tell one
           level of lookup from two. */
        REXXC_Assign(&X_8, &constant37);
        REXXC_Assign(&Y_7, &constant12);
        REXXC_line = 3;
        /* Passing the variable X looks up the name it contains, "y", and gives 7. Passing the
           literal "x" on the next line looks up X itself and gives "y". */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&X_8});
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant36});
        hold[2] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant26});
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant9});
        hold[4] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant14});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant41}), NULL);
        /* Gives back the temporary slots the statement used, one for each of the six VALUE calls.
           The count must match the calls made, or the slot index drifts from statement to
           statement. It comes after the SAY because the results are still needed there. */
        j-=6;
        REXXC_line = 4;
        /* With a second argument VALUE returns the old value and then assigns the new one. Z is
           still unset, so OLD receives its default, the name "Z", and Z becomes 9. */
        REXXC_Assign(&OLD_6, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant38, &constant13}));
        j-=1;
        REXXC_line = 5;
        /* A built-in invoked by CALL leaves its return value in RESULT. Here that is the former
           value of W, its own name "W", while W itself becomes "by call". */
        REXXC_Assign(&RESULT_5, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant35, &constant1}));
        j-=1;
        REXXC_Say(&W_4, &RESULT_5, NULL);
        REXXC_line = 6;
        REXXC_Say(&OLD_6, &Z_3, NULL);
        REXXC_line = 7;
        /* Prints the 9 stored earlier, not the 10 being assigned; the following SAY of Z shows the
           10. */
        REXXC_Say(REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant38, &constant21}), NULL);
        j-=1;
        REXXC_line = 8;
        REXXC_Say(&Z_3, NULL);
        REXXC_line = 9;
        /* SYMBOL answers VAR for a variable with a value, LIT for a valid symbol without one and
           BAD for text that is no symbol. At this point "q" is LIT, "x" is VAR, the number 1 is
           LIT and "a b" is BAD because of its blank. */
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant33});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant39});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant36});
        hold[3] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant9});
        hold[4] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant14});
        hold[5] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant45});
        hold[6] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant0});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], hold[6], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant52}), NULL);
        j-=8;
        REXXC_line = 10;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant53});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant31});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant61});
        hold[3] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant4});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant51}), NULL);
        j-=5;
        REXXC_line = 11;
        /* Assigns Q the same text it would yield when unset. Its value doesn't change, but SYMBOL
           must now answer VAR instead of LIT. */
        REXXC_Assign(&Q_2, &constant20);
        REXXC_line = 12;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant33});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant20});
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant33}), NULL);
        j-=3;
        REXXC_line = 14;
        REXXC_Assign(&I_1, &constant10);
        REXXC_SetCompound(&A_0_S, &constant42, compound0);
        /* Both parts of the tail are I, so this sets A.3.3 and leaves A.3 as "three". */
        REXXC_SetCompound(&A_0_S, &constant6, compound1);
        REXXC_line = 15;
        /* Tails inside a name string are resolved like tails in source: "a.i" becomes A.3 and
           gives "three", "a.i.i" gives "deep". A.4 was never set and yields its own name. For
           "x.y.z" the tail parts Y and Z hold 7 and 10, so the unset result is "X.7.10". */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant48});
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant5});
        hold[2] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant59});
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant60});
        hold[4] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant46});
        hold[5] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant22});
        hold[6] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant44});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], hold[6], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant50}), NULL);
        j-=8;
        REXXC_line = 16;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant48});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant60});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant58});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant5}), NULL);
        j-=4;
        REXXC_line = 17;
        /* Reads A.4 before asking SYMBOL about it, so the second answer shows whether a mere read
           leaves the element unassigned. */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant60});
        REXXC_Say(hold[0], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant60}), NULL);
        j-=2;
        REXXC_line = 18;
        /* Assigning to a stem gives every element the new value, so the earlier "three" and "deep"
           are replaced as well. */
        REXXC_SetStem(&A_0_S, &constant11);
        REXXC_line = 19;
        /* A.4 now yields "all" and counts as VAR although it was never assigned by itself, and
           "a.i" no longer gives "three". */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant60});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant60});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant58});
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant58});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant48}), NULL);
        j-=5;
        REXXC_line = 20;
        /* Returns the old "all" and sets A.3 to "new" through the name "a.i". The direct read of
           A.3 on the next line has to see that change, so the two must stay in this order. */
        hold[0] = REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant48, &constant3});
        hold[1] = REXXC_Held(REXXC_EvalCompound(&A_0_S, compound2));
        /* Assigns the whole stem B. by name, so B.1 and B.X in the SAY below both find "stem"
           without having been set one by one. */
        hold[2] = REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant57, &constant62});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_EvalCompound(&B_1_S, compound3), REXXC_EvalCompound(&B_1_S, compound4), NULL);
        j-=6;
        REXXC_line = 22;
        /* UNSEEN has no entry in namedVariables, so the calls below use a name with no C variable
           behind it. */
        REXXC_Assign(&NAME_0, &constant16);
        REXXC_line = 23;
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&NAME_0});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&NAME_0});
        /* Creates UNSEEN while the script runs and returns its old default, "UNSEEN". The same
           VALUE and SYMBOL calls stand before and after it: first they give "UNSEEN" and LIT, then
           "seen" and VAR. */
        hold[2] = REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&NAME_0, &constant47});
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&NAME_0});
        hold[4] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&NAME_0});
        /* The joined name is "unseen.UNSEEN". Its tail is the variable just created, so the lookup
           goes on to the element with tail "seen". */
        hold[5] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant32, &NAME_0)});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant32, &NAME_0)}), NULL);
        j-=9;
        REXXC_line = 25;
        /* A symbol that begins with a digit is a constant and can't name a variable, so this tries
           the assigning form on 12 and then reads 12 again. */
        hold[0] = REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant18, &constant36});
        REXXC_Say(hold[0], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant18}), NULL);
        j-=2;
        REXXC_line = 27;
        /* The third argument picks the environment instead of the script's own variables. NULL
           stands for the omitted second argument, which makes the call a plain read. The brackets
           keep an empty result visible in the output. */
        hold[0] = REXXC_Join(&constant28, REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant30, NULL, &constant8}));
        hold[1] = REXXC_Join(hold[0], &constant29);
        /* Prints just whether PATH is non-empty, since its content differs between machines. The
           comparison writes into a slot of its own, which is the fifth one released below. */
        REXXC_Say(hold[1], REXXC_StrictNotEqualSV("", REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant34, NULL, &constant15}), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 28;
        /* Sets the environment variable to "one" and returns what it held before. The next VALUE
           uses another pool name to set "two", and the last one reads through a third. If the
           names share one environment, they return "one" and "two". */
        hold[0] = REXXC_Join(&constant28, REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant7, &constant2, &constant8}));
        hold[1] = REXXC_Join(hold[0], &constant29);
        hold[2] = REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant7, &constant23, &constant15});
        REXXC_Say(hold[1], hold[2], REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant7, NULL, &constant55}), NULL);
        j-=5;
        REXXC_line = 29;
        /* Asks for the name in lower case after it was set in upper case, so the output shows
           whether the environment lookup respects case. */
        hold[0] = REXXC_Join(&constant28, REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant43, NULL, &constant8}));
        hold[1] = REXXC_Join(hold[0], &constant29);
        hold[2] = REXXC_Join(&constant28, REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant0, NULL, &constant15}));
        REXXC_Say(hold[1], REXXC_Join(hold[2], &constant29), NULL);
        j-=6;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Drops the frames of segment0 and REXXC_Function in one step, so the code after the
           segment loop doesn't run for the main program. The jump is valid because runProgram,
           which called setjmp, is still active. */
        longjmp(env, 1);
}

/* Indexed by the segment numbers in labelSegment and by those that segments return, so the order
   of entries matters. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label number to the segment that contains it. A negative entry means that no segment here
   implements the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Remembers the caller's source line, because the segments overwrite REXXC_line as they go. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels means the routine has to be looked up by name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Label numbers start at 1, after the main program's 0, so table index 0 becomes entry 1.
           A negative index means not found and selects UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With no segment to run, the routine is run by name through REXXC_Run. For UNKNOWN that name
       is the caller's labelName, because labelTable has no text for it. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one. Only the first call uses the requested
       entry; after it, entry is reset to 0 so that later segments start at their top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
