/* QUILLFEN: held_operand_forms.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers double as indexes into labelSegment and as the fn argument of REXXC_Function, so
   this order, the order of labelSegment and the order of labelTable have to change together. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
/* One past the last real label. It is the upper bound in the range test in REXXC_Function and also
   a valid labelSegment index, whose entry of -1 sends the call to an outside program. */
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names for calls that arrive by text instead of by number. The main program has no name here, so
   index 0 stands for label 1 and REXXC_Function adds one to what it finds. The NULL ends the list. */
char *labelTable[] = {"TWICE",
                      NULL};
/* Records of the main program's variables. They start without a value; segment0 fills each one
   before the first statement of the program runs. */
SYMBOL_ENTRY TEXTS_20 = {"TEXTS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_10 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_17 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_11 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_12 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_7 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_14 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_18 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_13 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AMOUNT_4 = {"AMOUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY QUANTITY_6 = {"QUANTITY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LESS_3 = {"LESS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PRICE_5 = {"PRICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTINGS_19 = {"SETTINGS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_9 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_15 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_1 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_2 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NET_8 = {"NET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FORM_16 = {"FORM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DOUBLED_0 = {"DOUBLED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* TWICE has its own records for the two names it shares with the main program, so doubling a
   number there leaves the main DOUBLED and VALUE alone. */
SYMBOL_ENTRY DOUBLED_0_in0 = {"DOUBLED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_1_in0 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Literals are prebuilt records. The last two filled numbers are the length of the text and that
   length plus one, for example 10 and 11 for "99999999.5", so editing a text means updating both.
   Plain integers and some decimals also carry a binary value beside the text; literals with an
   exponent, such as "1.5E+3", carry only the text. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {21851, 0, 99999999.5L, "99999999.5", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {33068, 0, 0.000000, "TEXTS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {96, 0, 0.000000, "1.5E+3", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {50506, 0, 0.000000, "digits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {18608, 0, 0.000000, "-3E+1", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {254, 37, 0.000000, "37", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {43756, 0, 0.000000, "899999999000000000", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {52514, 0, 0.000000, "9 s|3 s|18 s|20 s|6 e", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {46932, 0, 0.000000, "AMOUNT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {48, 0, 1.25L, "1.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {96, 0, 0.000000, "1.50 -7.25 0.95 12.34 1.5E+3 2.5e-3 999999999 4294967296 0.000001 100 -0.5 00.10", 0, 0, 1, 1, 1, 0, 0, 80, 81, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {49, 0, 0.25L, "0.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {16376, 0, 0.000000, "QUANTITY", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* 0.95 has no exact binary form, so the long double is merely close to it while the text is exact. */
SYMBOL_ENTRY constant42 = {NULL, {49, 0, 0.949999999999999999989L, "0.95", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {21847, 0, 999999999.989999999991L, "999999999.99", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {11316, 0, 0.000000, "LESS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {32792, 0, 0.000000, "PRICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {15052, 0, 0.000000, "DELWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {44306, 0, 0.000000, "SETTINGS", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {18082, 0, 0.000000, "1E+10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {4918, 0, 0.000000, "4E+2", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {2922, 0, 0.000000, "NET", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {98, 0, 0.000000, "0.125", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {10304, 0, 0.000000, "FORM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {21140, 0, 0.000000, "DOUBLED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call to setjmp returns 0 and starts the program. A longjmp from an EXIT_LABEL
       comes back here with 1, the test fails and the function returns, which is how the program
       ends from any call depth. env can be jumped to only while this function is active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The first argument needs no joining, so counting starts at 2. With no arguments argv[1] is
       NULL, but then the loop doesn't run and the pointer isn't read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the separate arguments into one command string by writing a blank over the
           terminator between two of them. For the arguments a, b and c, argv[1] ends up as "a b
           c". The pointer rests on the blank just written, so the next round runs on to the end of
           the following argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "held_operand_forms.rex";
    REXXC_Initialize();
    /* The program is handed over as a callback, with NULL as its command line when no argument was
       given. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function ends that scope once and only
       for such calls. */
    int killScope;
} Activation;

/* Must stay outside the indexes of segments, because any other return value is taken as the next
   segment to run. */
#define SEGMENT_RETURNS             (-1)

/* Splits one entry off the front of a list: the first word goes to D, the rest up to the bar to
   FORM, and all that follows the bar to SETTINGS. "9 s|3 s|18 s" gives 9, "s" and "3 s|18 s". When
   no bar is left, FORM takes the remaining text and SETTINGS becomes empty. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, D_17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FORM_16),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant41),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SETTINGS_19),
                                                  PARSE_ITEM_END};
 
/* Body of the main program. j counts the constBuf slots in use: each statement takes slots for its
   intermediate results and subtracts the same number once they are consumed. Only the first slot
   in a statement is taken with j++ and the others through REXXC_Slot, since two j++ in one
   argument list would be unsequenced in C. Adding or removing an operation means correcting the
   subtraction after it. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter4;
    /* Holds the end value of the inner loop, worked out once before the first round, as Rexx
       requires for a TO expression. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* Keeps the earlier TWICE results while later calls are still running. */
    SYMBOL_ENTRY *hold[3];
     
    /* A Rexx variable that has not been set yields its own name in upper case, so every variable
       first gets its name as value. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&DOUBLED_0, &constant63);
        (REXXC_Assign)(&VALUE_1, &constant58);
        (REXXC_Assign)(&BIG_2, &constant59);
        (REXXC_Assign)(&LESS_3, &constant46);
        (REXXC_Assign)(&AMOUNT_4, &constant34);
        (REXXC_Assign)(&PRICE_5, &constant48);
        (REXXC_Assign)(&QUANTITY_6, &constant40);
        (REXXC_Assign)(&I_7, &constant25);
        (REXXC_Assign)(&NET_8, &constant60);
        (REXXC_Assign)(&TOTAL_9, &constant54);
        (REXXC_Assign)(&C_10, &constant19);
        (REXXC_Assign)(&F_11, &constant22);
        (REXXC_Assign)(&H_12, &constant24);
        (REXXC_Assign)(&T_13, &constant29);
        (REXXC_Assign)(&K_14, &constant26);
        (REXXC_Assign)(&LIST_15, &constant55);
        (REXXC_Assign)(&FORM_16, &constant62);
        (REXXC_Assign)(&D_17, &constant20);
        (REXXC_Assign)(&S_18, &constant28);
        (REXXC_Assign)(&SETTINGS_19, &constant52);
        (REXXC_Assign)(&TEXTS_20, &constant2);
        /* REXXC_line follows the line of the Rexx source being run, so it is set again before each
           clause, including when a loop returns to its DO. */
        REXXC_line = 5;
        (REXXC_Assign)(&TEXTS_20, &constant37);
        REXXC_line = 6;
        (REXXC_Assign)(&SETTINGS_19, &constant31);
        REXXC_line = 7;
        (REXXC_Assign)(&S_18, &constant7);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        /* S runs from 1 to 5, one round for each of the five entries in SETTINGS. The two counts
           have to match, because a further round would parse an empty string and leave D without a
           number. */
        if (REXXC_GreaterVN_(&S_18, 5))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        /* SETTINGS is both the source and the last target, so each round uses up one entry and
           keeps the rest for the next. */
        REXXC_ParseValue(&SETTINGS_19, parseTemplate0, FALSE);
        REXXC_line = 9;
        /* Everything computed in the rest of this round is rounded to D digits, which takes the
           values 9, 3, 18, 20 and 6 in turn. */
        REXXC_NumericDigits(getString(&D_17));
        REXXC_line = 10;
        /* Only the fifth entry, "6 e", selects engineering notation; the other four go to the ELSE
           branch. */
        if (!REXXC_EqualVS_(&FORM_16, "e"))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        REXXC_NumericForm(getString(&constant44));
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 11;
        REXXC_NumericForm(getString(&constant12));

    IF_END_1_LABEL:

        REXXC_line = 12;
        /* Prints the settings as the runtime reports them. The two built-in results take one slot
           each, hence the 2 below. */
        REXXC_Say(&constant18, REXXC_BuiltinDIGITS(0, NULL), REXXC_BuiltinFORM(0, NULL), NULL);
        j-=2;
        REXXC_line = 13;
        /* LIST is refilled from TEXTS each round because the next step may remove a word from it. */
        REXXC_Assign(&LIST_15, &TEXTS_20);
        REXXC_line = 15;
        /* The test is inverted to jump over the THEN part: the word is removed only when D is 18
           or more, so in the rounds with 18 and 20 digits. */
        if (!REXXC_NotLessVN_(&D_17, 18))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* WORDPOS finds "1.5E+3" as word 5 and DELWORD removes one word there, leaving 11 of the
           12 words. */
        REXXC_Assign(&LIST_15, REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&LIST_15, REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant5, &LIST_15}), &constant7}));
        j-=2;

    IF_END_2_LABEL:

        REXXC_line = 16;
        REXXC_Assign(&K_14, &constant7);
        /* The limit is the word count plus 0, which makes it a number under the current digits: 12
           normally, 11 after the deletion. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_15}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 16;
        /* Tested before the body, so an empty list would give no rounds. */
        if (REXXC_Greater_(&K_14, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        REXXC_Assign(&T_13, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_15, &K_14}));
        j-=1;
        REXXC_line = 18;
        /* Adding 0 yields the word as an arithmetic result, rounded to the current digits: with 3
           digits 12.34 becomes 12.3. */
        REXXC_Assign(&H_12, REXXC_AddVN(&T_13, 0, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        /* The NULL marks the omitted second argument of FORMAT, and the 2 asks for two decimals,
           so 100 becomes 100.00. */
        REXXC_Assign(&F_11, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&T_13, NULL, &constant8}));
        j-=1;
        REXXC_line = 20;
        /* C comes from a join and not from arithmetic, so the same word now exists as read (T), as
           a sum (H), as formatted text (F) and as joined text (C). */
        REXXC_Assign(&C_10, REXXC_Join(&T_13, &constant0));
        j-=1;
        REXXC_line = 21;
        /* Mixes these forms as left and right operands. In the VN calls the C integer is the right
           operand, in the NV calls the left. With 9 digits and the word 1.50 the line includes
           2.2500 for H times F, 55.50 for T times 37, 66.6666667 for 100 divided by T and 0.1875
           for T divided by 8. T and C act as divisors, so a word equal to zero in TEXTS would end
           in a Rexx arithmetic error. */
        REXXC_Say(&constant4, &T_13, &constant16, REXXC_Multiply(&H_12, &F_11, &constBuf[j++]), REXXC_Add(&F_11, &H_12, REXXC_Slot()), REXXC_Subtract(&C_10, &H_12, REXXC_Slot()), REXXC_Divide(&H_12, &C_10, REXXC_Slot()), REXXC_Multiply(&F_11, &constant42, REXXC_Slot()), REXXC_Add(&C_10, &F_11, REXXC_Slot()), REXXC_MultiplyVN(&T_13, 37, REXXC_Slot()), REXXC_DivideNV(100, &T_13, REXXC_Slot()), REXXC_DivideVN(&T_13, 8, REXXC_Slot()), REXXC_AddVN(&H_12, 1, REXXC_Slot()), REXXC_SubtractNV(3, &H_12, REXXC_Slot()), NULL);
        /* Eleven arithmetic results were held at once for the print. */
        j-=11;
        REXXC_line = 16;
        REXXC_IncrementN(&K_14, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        /* Leaving the inner loop takes its entry off the stack before the outer loop steps, so the
           depth is the same at each DO_1_TOP. */
        loopIndex--;
        REXXC_line = 7;
        REXXC_IncrementN(&S_18, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 26;
        /* The last round left 6 digits and engineering notation in force. Both are set back here,
           since the sums below are meant for 9 digits; 99999999.5 alone needs all nine. */
        REXXC_NumericDigits((getString)(&constant15));
        REXXC_line = 27;
        REXXC_NumericForm((getString)(&constant12));
        REXXC_line = 28;
        (REXXC_Assign)(&TOTAL_9, &constant6);
        REXXC_line = 29;
        (REXXC_Assign)(&NET_8, &constant6);
        REXXC_line = 30;
        (REXXC_Assign)(&I_7, &constant7);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 30;
        if (REXXC_GreaterVN_(&I_7, 40))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 31;
        /* The remainder by 5 plus 1 keeps QUANTITY between 1 and 5: I = 1 gives 2, I = 40 gives 1. */
        REXXC_Assign(&QUANTITY_6, REXXC_AddVN(REXXC_RemainderVN(&I_7, 5, &constBuf[j++]), 1, REXXC_Slot()));
        j-=2;
        REXXC_line = 32;
        /* Taking the remainder by 1000 before dividing by 100 keeps PRICE below 10 with at most
           two decimals. I = 27 gives 999 and 9.99, while I = 28 gives 1036, then 36 and 0.36. */
        REXXC_Assign(&PRICE_5, REXXC_DivideVN(REXXC_RemainderVN(REXXC_MultiplyVN(&I_7, 37, &constBuf[j++]), 1000, REXXC_Slot()), 100, REXXC_Slot()));
        j-=3;
        REXXC_line = 33;
        REXXC_Assign(&AMOUNT_4, REXXC_Multiply(&QUANTITY_6, &PRICE_5, &constBuf[j++]));
        j-=1;
        REXXC_line = 34;
        /* Adds the unrounded product, so TOTAL is exact and ends at 510.20. */
        REXXC_Assign(&TOTAL_9, REXXC_Add(&TOTAL_9, &AMOUNT_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 35;
        /* Rounds each reduced amount to two decimals before it is summed. For I = 1, 0.74 times
           0.95 is 0.7030 and LESS is 0.70. NET is therefore a sum of rounded amounts and not a
           rounded sum. */
        REXXC_Assign(&LESS_3, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Multiply(&AMOUNT_4, &constant42, &constBuf[j++]), NULL, &constant8}));
        j-=2;
        REXXC_line = 36;
        REXXC_Assign(&NET_8, REXXC_Add(&NET_8, &LESS_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 30;
        REXXC_IncrementN(&I_7, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 38;
        /* AMOUNT and LESS still hold the values of the last round: for I = 40 the quantity is 1
           and the price 4.8, so they print as 4.8 and 4.56. */
        REXXC_Say(&TOTAL_9, &NET_8, &AMOUNT_4, &LESS_3, NULL);
        REXXC_line = 40;
        (REXXC_Assign)(&BIG_2, &constant1);
        /* This loop has no Rexx control variable, so a plain C counter is enough. */
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        /* Tested at the top and raised at the bottom, which gives exactly three rounds. */
        if (loopCounter4 == 3)
            goto DO_4_BOTTOM;
        REXXC_line = 42;
        /* Doubles BIG at the edge of 9 digits: 99999999.5 becomes 199999999, then 399999998, then
           799999996. */
        REXXC_Assign(&BIG_2, REXXC_Add(&BIG_2, &BIG_2, &constBuf[j++]));
        j-=1;
        REXXC_line = 43;
        /* Shows how 9 digits round. In the first round the square prints as 3.99999996E+16, half
           of BIG is 99999999.5 again, and BIG minus 0.25, exactly 199999998.75, comes out as
           199999999. */
        REXXC_Say(&BIG_2, REXXC_Multiply(&BIG_2, &BIG_2, &constBuf[j++]), REXXC_Multiply(&BIG_2, &constant50, REXXC_Slot()), REXXC_Subtract(&BIG_2, &constant38, REXXC_Slot()), NULL);
        j-=3;
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 45;
        /* C leaves the order of argument evaluation open, so the first three calls are made as
           separate statements and only the fourth inside the print. That keeps the calls in
           left-to-right order, as Rexx requires. */
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant36))));
        hold[1] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant61))));
        hold[2] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant57))));
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant21)))), NULL);
        /* The four results and the four argument entries stay reserved until the print is done;
           lowering j or k sooner would let a later call reuse them. */
        j-=4;
        k-=4;
        REXXC_line = 46;
        /* Eighteen digits are set before BIG gets its 12-digit value, so that the results below
           aren't cut to nine. */
        REXXC_NumericDigits((getString)(&constant33));
        REXXC_line = 47;
        (REXXC_Assign)(&BIG_2, &constant43);
        REXXC_line = 48;
        /* Each result meets the 18-digit limit in its own way. The square rounds to
           999999999980000000, the sum of 899999999999999999.99 carries up to 900000000000000000,
           the quotient 799999999.992 fits exactly, and the product needs 19 integer digits and so
           prints as 9.9999999999E+18. */
        REXXC_Say(REXXC_Multiply(&BIG_2, &BIG_2, &constBuf[j++]), (REXXC_AddVS)(&BIG_2, "899999999000000000", REXXC_Slot()), REXXC_Divide(&BIG_2, &constant36, REXXC_Slot()), (REXXC_MultiplyVS)(&BIG_2, "1E+10", REXXC_Slot()), NULL);
        j-=4;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Goes straight back to runProgram, so the steps after the dispatch loop in REXXC_Function
           don't run for the main program. */
        longjmp(env, 1);
}

/* Body of TWICE. It computes under the caller's numeric settings, since it sets none of its own. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        /* The scope is raised and flagged for removal before the routine takes its own variables,
           so they belong to this call and go when REXXC_Function ends the scope. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&DOUBLED_0_in0);
        REXXC_OwnVariable(&VALUE_1_in0);
        REXXC_line = 51;
        /* Takes the first argument, index 0, into the routine's own VALUE. */
        REXXC_ParseArgument(args, 0, FALSE, &VALUE_1_in0);
        REXXC_line = 52;
        REXXC_Assign(&DOUBLED_0_in0, REXXC_Add(&VALUE_1_in0, &VALUE_1_in0, &constBuf[j++]));
        j-=1;
        REXXC_line = 53;
        /* Joins four numbers with blanks into one result. An argument of 1.25 makes DOUBLED 2.50
           and the result "2.50 3.750 0.625 -1.25". It goes through REXXC_Return while the
           routine's variables still exist, as the scope ends only afterwards. Three operations and
           the joined text account for the four slots given back. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&DOUBLED_0_in0, REXXC_Multiply(&DOUBLED_0_in0, &constant51, &constBuf[j++]), REXXC_DivideVN(&DOUBLED_0_in0, 4, REXXC_Slot()), REXXC_Subtract(&VALUE_1_in0, &DOUBLED_0_in0, REXXC_Slot()), NULL));
        j-=4;
        /* fn is the label the call began with, not the segment now running. A RETURN reached from
           the main program ends the whole program with this value; a call to TWICE just goes back
           to its caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Ends the dispatch loop; the value itself travels in activation->returnValue. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Indexed by the numbers in labelSegment and by the values segments return, so the order is fixed
   by both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Maps a label to the segment that holds it. The -1 marks a name this program doesn't define. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TWICE_L */
    -1  /* UNKNOWN */
};

/* Runs a label as a Rexx call: it finds the segment, lets segments run until one returns, then
   puts the caller's state back. The main program starts through here as well, and TWICE is called
   through it from inside segment0, so calls nest. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A segment that returns without a value leaves NULL for the caller. */
    Activation activation = {NULL, FALSE};
    /* The called routine sets REXXC_line to its own lines, so the caller's line is kept for the
       way back. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Saved before any segment runs, because in Rexx a NUMERIC change made inside a routine ends
       with that routine. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* A number outside the known labels means the call is by name. "TWICE" is found at index 0 and
       becomes entry 1; a name that isn't found becomes UNKNOWN. fn keeps its original value, so
       such a call isn't mistaken for the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment holds the label, so the name is run as an outside program with the arguments
       turned into one line. Nothing has been changed yet, so there is nothing to restore on this
       path. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment that runs off its end names the next one, and control continues there with the
       same arguments and activation. The entry label counts for the first segment only, hence the
       reset. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    /* Matches the scope++ of the called routine. A call that raised no scope must not end one, as
       that would be its caller's. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
