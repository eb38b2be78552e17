/* QUILLFEN: run_reads.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX program that sums, compares, parses and formats numbers and prints what
   it finds. main joins the command-line words and hands runProgram to the runtime, which enters
   REXXC_Function for the main label. REXXC_Function maps a label to a segment, runs segments until
   one reports a return, then closes the scope a routine opened and passes back its value.
   Variables live in global symbol entries, while segment0 also keeps three of them in local
   integers that must be written back before other code uses the entries. Scratch results sit in
   constBuf and exprBuf, and each statement gives back the slots it took by lowering j and k. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define SHOW_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order is tied to the label numbers: REXXC_Function adds 1 to the index found here, so TWICE
   at 0 gives 1 and SHOW at 1 gives 2. The NULL marks the end. */
char *labelTable[] = {"TWICE",
                      "SHOW",
                      NULL};
/* These entries are global, so a value left here outlives the segment that stored it. The number
   in the C name keeps entries apart, while the string holds the REXX name. */
SYMBOL_ENTRY SECOND_18 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INDEX_16 = {"INDEX", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_28 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_25 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_24 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_23 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_22 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_21 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_26 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_20 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AMOUNT_17 = {"AMOUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NUMBER_15 = {"NUMBER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_27 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_19 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_29 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The _in0 and _in1 entries belong to SHOW and TWICE. Being separate from AMOUNT_17, INDEX_16 and
   NUMBER_15, they let a routine fill its own AMOUNT, INDEX or NUMBER without changing the main
   program's variable of that name. */
SYMBOL_ENTRY AMOUNT_17_in0 = {"AMOUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INDEX_16_in0 = {"INDEX", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NUMBER_15_in1 = {"NUMBER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_1_S;
/* In the constants the twelfth and thirteenth values follow the text: "negative" has 8 characters
   and carries 8 and 9. A changed text needs both changed with it. */
SYMBOL_ENTRY constant0 = {NULL, {50320, 0, 0.000000, "negative", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {56308, 0, 0.000000, "wrong", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {3698, 0, 0.000000, "max", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The whole number 100 is held beside the text with its blanks, so the text form is not reduced to
   "100". */
SYMBOL_ENTRY constant4 = {NULL, {24042, 100, 0.000000, " 100 ", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {31788, 0, 0.000000, "parsed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48652, 0, 0.000000, "joined", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {3846, 0, 0.000000, "far", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* One constant serves several statements: this one starts TOTAL and J and is also the tail in
   compound1. Changing its value would alter all of them. */
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {4092, 0, 0.000000, "abs", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {4018, 0, 0.000000, "and", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {48562, 0, 0.000000, "INDEX", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {7202, 0, 0.000000, "selected", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {57098, 0, 0.000000, "equal to a padded text", 0, 0, 1, 1, 1, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {50568, 0, 0.000000, "not strictly equal to a padded text", 0, 0, 1, 1, 1, 0, 0, 35, 36, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {13792, 0, 0.000000, "routine got", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {238, 77, 0.000000, "77", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {30024, 40001, 0.000000, "40001", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {46932, 0, 0.000000, "AMOUNT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {32432, 39999, 0.000000, "39999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {130, -3, 0.000000, "-3", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {53770, 0, 0.000000, "unset", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {53448, 0, 0.000000, "value", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {64736, 0, 0.000000, "NUMBER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {10310, 0, 0.000000, "equal to a number", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {12926, 0, 0.000000, "farther", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {5994, 100, 0.000000, " 100", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {1708, 0, 0.000000, "far elements", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {25806, 0, 0.000000, "elements", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* A fraction is held in the third value, with the whole-number value left at 0 and the sixth value
   set instead of the fifth. */
SYMBOL_ENTRY constant51 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {13962, 0, 0.000000, "said", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {34894, 0, 0.000000, "function", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {55066, 0, 0.000000, "strictly equal to a text", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {32060, 0, 0.000000, "equal to a text", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {38972, 0, 0.000000, "length", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {13642, 0, 0.000000, "compared two typed variables", 0, 0, 1, 1, 1, 0, 0, 28, 29, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {20370, 0, 0.000000, "less than a word", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {14986, 0, 0.000000, "negative element", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
/* Each compound array lists the tail parts of a stem element and ends with NULL. It holds
   pointers, so a variable tail such as J is looked up with the value it has when the element is
   used. */
SYMBOL_ENTRY *compound0[] = {&J_25,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant12,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&K_24,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant15,
                             NULL};
/* compound6, compound7 and compound8 all point to M, yet they reach different elements because M
   changes between uses: 40000, then 40001, then 40000 again. */
SYMBOL_ENTRY *compound6[] = {&M_23,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&M_23,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&M_23,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant37,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant39,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&N_22,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&N_22,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&P_21,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 from setjmp and starts the program. A longjmp to env with 1 arrives
       here again with a nonzero result, so the program is not started twice and runProgram simply
       returns. The jump is valid just while this call is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Turns the separate argument words into one command line by overwriting the terminators between
   them, so the string at argv[1] grows in place. This needs the argument strings to lie back to
   back in memory. */
int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] needs no joining. With argc 4 the loop runs for 2 and 3 and
       replaces two terminators; with argc 1 or 2 it does not run, so a null argv[1] is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_1_S.name.v.string = "A.";
    /* Marks the text as the one valid form of the stem's name, so the number fields are not to be
       read. */
    A_1_S.name.v.string_ok = TRUE;
    A_1_S.name.v.number_ok = FALSE;
    A_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* After a terminator becomes a blank, the next round starts on that blank and walks
           through the following word to its terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_reads.rex";
    REXXC_Initialize();
    /* Without arguments NULL is passed, not an empty string, and runProgram hands it on to
       REXXC_CommandLine. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a routine ends without giving a value, as SHOW does. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that REXXC_Function knows it has to end that scope
       after the last segment. */
    int killScope;
} Activation;

/* Negative, so it can't be mistaken for an index into segments, and it ends the loop in
   REXXC_Function. */
#define SEGMENT_RETURNS             (-1)

/* The text is split at blanks: the first word goes to FIRST and the rest to SECOND, so "100 5"
   gives 100 and 5. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_19),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SECOND_18),
                                                  PARSE_ITEM_END};
 
/* Holds the main program. I, J and TOTAL each have a local value ending in _w and a state ending
   in _s. A nonzero state means the local value has to be written to the entry before code that
   reads the entry directly; a state of 0 leaves the entry in charge. REXXC_Current takes all three
   parts so that an expression gets the current value either way. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_28_w = 0;
    int I_28_s = 0;
    long long J_25_w = 0;
    int J_25_s = 0;
    long long TOTAL_29_w = 0;
    int TOTAL_29_s = 0;
    /* typed0 and typed1 hold candidate results, so a sum that doesn't fit is dropped before it
       reaches a variable. */
    long long typed0 = 0;
    long long typed1 = 0;
     
    /* A REXX variable with no value yet yields its own name in capitals, so each entry is first
       given its name as text. The parentheses around REXXC_Assign make this a plain function call
       even if a macro of the same name exists. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&NUMBER_15, &constant43);
        (REXXC_Assign)(&INDEX_16, &constant20);
        (REXXC_Assign)(&AMOUNT_17, &constant38);
        (REXXC_Assign)(&SECOND_18, &constant2);
        (REXXC_Assign)(&FIRST_19, &constant54);
        (REXXC_Assign)(&W_20, &constant33);
        (REXXC_Assign)(&P_21, &constant28);
        (REXXC_Assign)(&N_22, &constant27);
        (REXXC_Assign)(&M_23, &constant26);
        (REXXC_Assign)(&K_24, &constant25);
        (REXXC_Assign)(&J_25, &constant23);
        (REXXC_Assign)(&RESULT_26, &constant29);
        (REXXC_Assign)(&SHOW_27, &constant44);
        (REXXC_Assign)(&I_28, &constant22);
        (REXXC_Assign)(&TOTAL_29, &constant55);
        /* REXXC_line follows the REXX source line being run, so it is set before each statement
           and goes back to 3 for the loop's test and step. */
        REXXC_line = 2;
        (REXXC_Assign)(&TOTAL_29, &constant11);
        REXXC_line = 3;
        (REXXC_Assign)(&I_28, &constant12);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_28, I_28_w, I_28_s) ? I_28_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_28, I_28_s, I_28_w), 4)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* The chain stops at the first failed check, and TOTAL_29_w changes after both the product
           and the sum are known to fit. The fallback thus still sees the old total. The passes
           give 10, 30, 60 and 100. */
        if (REXXC_TYPED_READY(TOTAL_29, TOTAL_29_w, TOTAL_29_s) && REXXC_TYPED_READY(I_28, I_28_w, I_28_s) && REXXC_FitsWhole(typed0 = 10 * I_28_w) && REXXC_FitsWhole(typed1 = TOTAL_29_w + typed0))
            TOTAL_29_w = typed1, TOTAL_29_s = 1;
        else
        {
            /* The product and the sum take one scratch slot each, which is why j drops by 2 once
               the sum has been assigned. */
            REXXC_Assign(&TOTAL_29, REXXC_Add(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), REXXC_MultiplyNV(10, REXXC_Current(&I_28, I_28_s, I_28_w), &constBuf[j++]), REXXC_Slot()));
            j-=2;
            /* The new total is in the entry now, so the state is cleared; otherwise later code
               would take the outdated local value. */
            TOTAL_29_s = 0;
        }
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_28, I_28_w, I_28_s) && REXXC_FitsWhole(typed0 = I_28_w + 1))
            I_28_w = typed0, I_28_s = 1;
        else
        {
            /* Adds 1 in the entry itself, so the local copy has to be given up afterwards. */
            REXXC_IncrementN(REXXC_Current(&I_28, I_28_s, I_28_w), 1);
            I_28_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        REXXC_Say(&constant53, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), REXXC_Current(&I_28, I_28_s, I_28_w), NULL);
        REXXC_line = 7;
        /* REXXC_Join adds no blank, so with TOTAL 100 and I 5 the two texts are 1005 and 100-5.
           The three joins account for the three slots released next. */
        REXXC_Say(&constant6, REXXC_Join(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), REXXC_Current(&I_28, I_28_s, I_28_w)), &constant19, REXXC_Join(REXXC_Join(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), &constant10), REXXC_Current(&I_28, I_28_s, I_28_w)), NULL);
        j-=3;
        REXXC_line = 8;
        /* With TOTAL at 100 the length is 3, the absolute value of -100 is 100, and the larger of
           100 and 77 is 100. The length, negation, ABS and MAX results fill the four slots
           released below. */
        REXXC_Say(&constant60, CN((REXXC_TextLength)(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w))), &constant17, REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){REXXC_Negate(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), &constBuf[j++])}), &constant3, REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), &constant35}), NULL);
        j-=4;
        REXXC_line = 9;
        /* The called routine sees the global entries and not these locals, so pending values are
           stored first. Clearing the states makes the code after the call read the entries again,
           in case the routine changed them. */
        if (I_28_s) REXXC_WriteShadow(&I_28, I_28_w, I_28_s), I_28_s = 0;
        if (J_25_s) REXXC_WriteShadow(&J_25, J_25_w, J_25_s), J_25_s = 0;
        if (TOTAL_29_s) REXXC_WriteShadow(&TOTAL_29, TOTAL_29_w, TOTAL_29_s), TOTAL_29_s = 0;
        /* Calls SHOW as a statement, with 100 and 5. SHOW gives no value, so REXXC_SetResult
           receives NULL here. */
        REXXC_SetResult(&RESULT_26, REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), REXXC_Current(&I_28, I_28_s, I_28_w)))));
        k-=1;
        REXXC_line = 10;
        if (I_28_s) REXXC_WriteShadow(&I_28, I_28_w, I_28_s), I_28_s = 0;
        if (J_25_s) REXXC_WriteShadow(&J_25, J_25_w, J_25_s), J_25_s = 0;
        if (TOTAL_29_s) REXXC_WriteShadow(&TOTAL_29, TOTAL_29_w, TOTAL_29_s), TOTAL_29_s = 0;
        /* Calls TWICE as a function inside an expression, so a value is needed: 100 comes back as
           200. The call's argument list holds one exprBuf slot, released through k. */
        REXXC_Say(&constant56, REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w))))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 11;
        REXXC_Say(&constant7, &RESULT_26, NULL);
        REXXC_line = 12;
        /* Assigning to the whole stem sets the value for every element, so an element not assigned
           later reads as "unset". */
        REXXC_SetStem(&A_1_S, &constant41);
        REXXC_line = 13;
        (REXXC_Assign)(&J_25, &constant11);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 13;
        /* J runs from 0 to 3 and is 4 when the loop ends. */
        if ((REXXC_TYPED_READY(J_25, J_25_w, J_25_s) ? J_25_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_25, J_25_s, J_25_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 14;
        /* The tail is passed both as J's local state and value and as compound0, because the entry
           for J may lag behind the local copy. The elements 0 to 3 become 0, 1, 4 and 9. */
        REXXC_SetElement(&A_1_S, REXXC_Multiply(REXXC_Current(&J_25, J_25_s, J_25_w), REXXC_Current(&J_25, J_25_s, J_25_w), &constBuf[j++]), J_25_s, J_25_w, compound0);
        j-=1;
        REXXC_line = 13;
        if (REXXC_TYPED_READY(J_25, J_25_w, J_25_s) && REXXC_FitsWhole(typed0 = J_25_w + 1))
            J_25_w = typed0, J_25_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_25, J_25_s, J_25_w), 1);
            J_25_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        (REXXC_Assign)(&K_24, &constant13);
        REXXC_line = 17;
        /* K is 2, so the values are 0, 1, 4, 9 and, for element 4, which the loop did not reach,
           "unset". */
        REXXC_Say(&constant50, (REXXC_EvalCompound)(&A_1_S, compound1), (REXXC_EvalCompound)(&A_1_S, compound2), (REXXC_EvalCompound)(&A_1_S, compound3), (REXXC_EvalCompound)(&A_1_S, compound4), (REXXC_EvalCompound)(&A_1_S, compound5), NULL);
        j-=5;
        REXXC_line = 18;
        (REXXC_Assign)(&M_23, &constant36);
        REXXC_line = 19;
        (REXXC_SetCompound)(&A_1_S, &constant9, compound6);
        REXXC_line = 20;
        (REXXC_Assign)(&M_23, (REXXC_AddNV)(1, &M_23, &constBuf[j++]));
        /* The sum lived in a scratch slot while M was both read and replaced; the slot can go once
           the assignment is done. */
        j-=1;
        REXXC_line = 21;
        (REXXC_SetCompound)(&A_1_S, &constant46, compound7);
        REXXC_line = 22;
        (REXXC_Assign)(&M_23, (REXXC_SubtractVN)(&M_23, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 23;
        /* M is back at 40000, so this reads "far", then "farther" at 40001, then "unset" at 39999,
           which shows that neighbouring elements stay apart. */
        REXXC_Say(&constant49, (REXXC_EvalCompound)(&A_1_S, compound8), (REXXC_EvalCompound)(&A_1_S, compound9), (REXXC_EvalCompound)(&A_1_S, compound10), NULL);
        j-=3;
        REXXC_line = 24;
        (REXXC_Assign)(&N_22, &constant40);
        REXXC_line = 25;
        (REXXC_SetCompound)(&A_1_S, &constant0, compound11);
        REXXC_line = 26;
        (REXXC_Assign)(&P_21, (REXXC_AddNV)(0, &N_22, &constBuf[j++]));
        j-=1;
        REXXC_line = 27;
        /* N was set to -3 and P is 0 + N, also -3. Both tails therefore name the same element and
           yield "negative", whether the index was assigned or computed. */
        REXXC_Say(&constant64, (REXXC_EvalCompound)(&A_1_S, compound12), (REXXC_EvalCompound)(&A_1_S, compound13), NULL);
        j-=2;
        REXXC_line = 28;
        /* The test is negated so that a failed comparison jumps past the output. TOTAL is 100, so
           the text is printed. */
        if (!(REXXC_EqualNV_)(100, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        puts("equal to a number");

    IF_END_1_LABEL:

        REXXC_line = 29;
        if (!(REXXC_EqualNV_)(100, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        puts("equal to a text");

    IF_END_2_LABEL:

        REXXC_line = 30;
        /* A strict comparison goes by the characters, blanks included; TOTAL reads as "100" and
           matches. */
        if (!(REXXC_StrictEqualNV_)(100, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        puts("strictly equal to a text");

    IF_END_3_LABEL:

        REXXC_line = 31;
        /* The leading blank makes " 100" differ strictly from "100", so this text is printed too. */
        if (!(REXXC_StrictNotEqualSV_)(" 100", REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        puts("not strictly equal to a padded text");

    IF_END_4_LABEL:

        REXXC_line = 32;
        /* The ordinary comparison ignores the outer blanks, so " 100 " equals 100 here although a
           strict test would reject it. */
        if (!(REXXC_EqualSV_)(" 100 ", REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        puts("equal to a padded text");

    IF_END_5_LABEL:

        REXXC_line = 33;
        /* "abc" is no number, so the two are compared as text, and "1" sorts before "a" in ASCII. */
        if (!(REXXC_LessVS_)(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), "abc"))
        {
            goto IF_END_6_LABEL;
        }
        else
        {
        }
        puts("less than a word");

    IF_END_6_LABEL:

        REXXC_line = 34;
        /* As numbers 5 is not greater than 100, so control goes to the else branch. Compared as
           text, "5" would come after "100" and the wrong branch would run. */
        if (!(REXXC_Greater_)(REXXC_Current(&I_28, I_28_s, I_28_w), REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w)))
        {
            goto IF_ELSE_7_LABEL;
        }
        else
        {
        }
        puts("wrong");
        goto IF_END_7_LABEL;


    IF_ELSE_7_LABEL:

        REXXC_line = 34;
        puts("compared two typed variables");

    IF_END_7_LABEL:

        REXXC_line = 35;
        (REXXC_Assign)(&W_20, REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w));
        /* The body runs once; the loop exists so that break can leave the selection after the
           first matching case. With W at 100 the test for 99 fails and the test for at least 100
           succeeds, so the last line of the body is not reached. */
        do
        {
            REXXC_line = 37;
            if ((REXXC_EqualVN_)(&W_20, 99))
            {
                puts("wrong");
                break;
            }
            REXXC_line = 38;
            if ((REXXC_NotLessVN_)(&W_20, 100))
            {
                REXXC_Say(&constant21, &W_20, NULL);
                break;
            }
            REXXC_line = 39;
            puts("wrong");
        }
        while (0);
        REXXC_line = 41;
        if (I_28_s) REXXC_WriteShadow(&I_28, I_28_w, I_28_s), I_28_s = 0;
        if (TOTAL_29_s) REXXC_WriteShadow(&TOTAL_29, TOTAL_29_w, TOTAL_29_s), TOTAL_29_s = 0;
        REXXC_ParseValue(REXXC_BlankJoin(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), REXXC_Current(&I_28, I_28_s, I_28_w), NULL), parseTemplate0, FALSE);
        j-=1;
        REXXC_line = 42;
        REXXC_Say(&constant5, &FIRST_19, &SECOND_18, NULL);
        REXXC_line = 43;
        /* The operands mix a whole number with fractions: 100 + 0.5 is 100.5 and 100 / 8 is 12.5,
           so integer arithmetic would lose part of the result. Three results take three slots. */
        REXXC_Say(&constant42, REXXC_Add(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), &constant51, &constBuf[j++]), (REXXC_DivideVN)(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), 8, REXXC_Slot()), REXXC_Multiply(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w), &constant52, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 44;
        activation->returnValue = REXXC_Return(REXXC_Current(&TOTAL_29, TOTAL_29_s, TOTAL_29_w));
        /* Ending the main program ends the run with the returned text, here 100; any other label
           would hand the value back to its caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit((getString)(activation->returnValue));
        goto RETURN_LABEL;
        if (I_28_s) REXXC_WriteShadow(&I_28, I_28_w, I_28_s), I_28_s = 2;
        if (J_25_s) REXXC_WriteShadow(&J_25, J_25_w, J_25_s), J_25_s = 2;
        if (TOTAL_29_s) REXXC_WriteShadow(&TOTAL_29, TOTAL_29_w, TOTAL_29_s), TOTAL_29_s = 2;
        return (1);

    RETURN_LABEL:

        /* The locals vanish when this function returns, so values still pending are stored in the
           entries first. */
        if (I_28_s) REXXC_WriteShadow(&I_28, I_28_w, I_28_s), I_28_s = 2;
        if (J_25_s) REXXC_WriteShadow(&J_25, J_25_w, J_25_s), J_25_s = 2;
        if (TOTAL_29_s) REXXC_WriteShadow(&TOTAL_29, TOTAL_29_w, TOTAL_29_s), TOTAL_29_s = 2;
        return (SEGMENT_RETURNS);
}

/* Handles SHOW, which prints its two arguments. It leaves activation->returnValue as it found it,
   NULL, since the routine has no result. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHOW_LABEL:

        ;
        /* Raising scope and setting killScope belong together: REXXC_Function ends a scope just
           when the flag is set. Both come before REXXC_OwnVariable so that the variables are taken
           over in the new scope. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&AMOUNT_17_in0);
        REXXC_OwnVariable(&INDEX_16_in0);
        REXXC_line = 46;
        /* For the call in segment0, AMOUNT receives 100 and INDEX receives 5. */
        REXXC_ParseArgument(args, 1, FALSE, &AMOUNT_17_in0);
        REXXC_ParseArgument(args, 2, FALSE, &INDEX_16_in0);
        REXXC_line = 47;
        REXXC_Say(&constant34, &AMOUNT_17_in0, &INDEX_16_in0, NULL);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Handles TWICE, which takes one argument into its own NUMBER and returns it multiplied by 2. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&NUMBER_15_in1);
        REXXC_line = 50;
        REXXC_ParseArgument(args, 0, TRUE, &NUMBER_15_in1);
        REXXC_line = 51;
        /* The product is in a scratch slot, so REXXC_Return gets it before j is lowered and the
           slot becomes free for reuse. */
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(&NUMBER_15_in1, 2, &constBuf[j++]));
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

/* The position in this table is the segment number used by labelSegment and by a segment's own
   return value, so the three must agree. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Indexed by label number. Labels and segments are numbered differently: TWICE is label 1 but
   segment 2, and SHOW is label 2 but segment 1. The -1 sends an unknown name to the runtime. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

/* Runs a routine by number, or by name when fn is outside the known labels, and gives back its
   value or NULL. Calls may nest, so the state of a call is kept in a local Activation. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* The segments overwrite REXXC_line as they run, so the caller's line is kept here and put
       back at the end. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* For a call by name, "SHOW" is found at index 1 and becomes entry 2, while a negative
           index becomes UNKNOWN. fn itself keeps its value, so the segments don't take such a call
           for the main program. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment holds this routine, so it is run by name through the runtime with its arguments
       turned into one line. This leaves before any segment has run, so there is no scope to end. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment's return value picks the next one, which lets control run on from one to another.
       The requested entry applies to the first segment alone; after that it is reset to the main
       label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Ends the scope after the loop, once no segment of this call can still need the routine's
       variables. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
