/* QUILLFEN: numbers_wide_rounding.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints REXX arithmetic whose results sit at the edge of the precision in force, which shows how
   they round. segment0 sets NUMERIC DIGITS to 9, 18 and 27 in turn and calls ROWS in segment1
   after each change, then works through cases at 18 digits and a FORMAT line at 9. ROWS sets no
   precision itself, so its five output lines vary with the caller's setting. REXXC_Function
   dispatches both segments and restores numeric settings and line number when one returns. Results
   pass through constBuf, and j must be back at its old value after each statement. */
#define MAIN_PROGRAM_L      0
#define ROWS_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's position is its number less one, as the main program has no entry: "ROWS" is at 0 and
   ROWS_L is 1. The closing NULL marks the end. */
char *labelTable[] = {"ROWS",
                      NULL};
SYMBOL_ENTRY DIGITS_10 = {"DIGITS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ROWS_9 = {"ROWS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T8_1 = {"T8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T9_0 = {"T9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T1_8 = {"T1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T2_7 = {"T2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T3_6 = {"T3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T4_5 = {"T4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T5_4 = {"T5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T6_3 = {"T6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T7_2 = {"T7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 0, 2.5L, "2.5000000000", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 0, 1.04999999999999999996L, "1.050", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* With eighteen digits the integer field and its flag stay 0, as for the other whole numbers here
   of more than nine digits, even "1000000000"; their value is in the text. */
SYMBOL_ENTRY constant3 = {NULL, {9022, 0, 0.000000, "876543210987654321", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 0, 1L, "1.000000000000000000", 0, 1, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {65506, 0, 0.000000, "100000000000000000", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 9.99999999999999999978e-19L, "0.000000000000000001", 0, 1, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {65480, 0, 0.000000, "555555555555555555", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.00499990000000000000001L, "0.0049999", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {21786, 0, 0.000000, "999999999999999999", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54, 0, 7L, "7.0000", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {50506, 0, 0.000000, "digits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {13656, 0, 99999.9998999999999967L, "99999.9999", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {36134, 987654321, 0.000000, "987654321", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {250, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {50065, 0, 12345678.9499999999998L, "12345678.95", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {21832, 0, 0.000000, "1000000000", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {8788, 0, 0.000000, "ROWS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {49, 0, 0.490000000000000000009L, "0.49", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {1104, 0, 0.000000, "1E9", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {35104, 0, 0.000000, "123456789012345678", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {730, 0, 0.000000, "T8", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {728, 0, 0.000000, "T9", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {712, 0, 0.000000, "T1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {718, 0, 0.000000, "T2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {716, 0, 0.000000, "T3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {706, 0, 0.000000, "T4", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {704, 0, 0.000000, "T5", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {710, 0, 0.000000, "T6", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {708, 0, 0.000000, "T7", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {356, 0, 0.000000, " 7.25 ", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {856, 0, 999.989999999999999991L, "999.99", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {48, 0, 1.00001000000000000003L, "1.00001", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {49, 0, 5e-09L, "0.000000005", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {48, 0, 1.23439999999999999996L, "1.2344", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {49, 0, 0.999999990000000000005L, "0.99999999", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {21847, 0, 999999999.5L, "999999999.5", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {49, 0, 0.082500000000000000003L, "0.0825", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {88, 0, 0.000000, "-.5 0000.000 12.50 123456789012345678 1234567890123456789 -0.00000012345 5. 1e3 -0", 0, 0, 1, 1, 1, 0, 0, 82, 83, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {1022, 0, 123.455000000000000002L, "123.455", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {48, 0, 1.01750000000000000004L, "1.0175", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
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
        /* Each pass turns the terminator of one argument into a blank and the next pass walks on
           from there, so "a", "b" and "c" end up as "a b c" behind argv[1]. With fewer than two
           arguments the loop is skipped and argPtr, possibly NULL, is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "numbers_wide_rounding.rex";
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&T9_0, &constant35);
        (REXXC_Assign)(&T8_1, &constant34);
        (REXXC_Assign)(&T7_2, &constant42);
        (REXXC_Assign)(&T6_3, &constant41);
        (REXXC_Assign)(&T5_4, &constant40);
        (REXXC_Assign)(&T4_5, &constant39);
        (REXXC_Assign)(&T3_6, &constant38);
        (REXXC_Assign)(&T2_7, &constant37);
        (REXXC_Assign)(&T1_8, &constant36);
        (REXXC_Assign)(&ROWS_9, &constant29);
        (REXXC_Assign)(&DIGITS_10, &constant22);
        REXXC_line = 6;
        (REXXC_Assign)(&DIGITS_10, &constant19);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        /* Tested before the body, so the loop variable goes 9, 18, 27 and the loop ends at 36. The
           result is used directly as a C condition and takes no slot. */
        if (REXXC_GreaterVN_(&DIGITS_10, 27))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        REXXC_NumericDigits(getString(&DIGITS_10));
        REXXC_line = 8;
        REXXC_Say(&constant20, &DIGITS_10, NULL);
        REXXC_line = 9;
        REXXC_Function(ROWS_L, NULL, NULL);
        REXXC_line = 6;
        REXXC_IncrementN(&DIGITS_10, 9);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        /* Parentheses round a function name stop a function-like macro of that name from
           expanding, so this calls the function itself. The precision of 18 holds until it drops
           to 9 below. */
        REXXC_NumericDigits((getString)(&constant26));
        REXXC_line = 12;
        /* The exact square has 36 digits; kept to 18 it is 9.99999999999999998E+35. In these names
           S goes with a plain text operand, N with a C integer and V with a SYMBOL_ENTRY, in
           operand order. */
        REXXC_Say((REXXC_MultiplySV)("999999999999999999", &constant9, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 13;
        REXXC_Say((REXXC_MultiplySV)("123456789012345678", &constant3, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 14;
        /* The exact sum 999999999999999999.5 has 19 digits, and the half rounds up to 10^18, which
           needs exponential notation at this precision. With 0.49 in the next statement the sum
           stays at 999999999999999999. */
        REXXC_Say((REXXC_AddSV)("999999999999999999", &constant46, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 15;
        REXXC_Say((REXXC_AddSV)("999999999999999999", &constant30, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 16;
        /* The true difference is 99999999999999999.999999999999999999; held to 18 digits it rounds
           back up to 10^17, as if nothing had been subtracted. */
        REXXC_Say((REXXC_SubtractSV)("100000000000000000", &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 17;
        REXXC_Say((REXXC_DivideSV)("123456789012345678", &constant18, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 18;
        REXXC_Say((REXXC_MultiplyVS)(&constant4, "100000000000000000", &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 19;
        /* The doubled value 1111111111111111110 has 19 digits, yet the dropped one is 0, so
           halving gives back 555555555555555555 exactly. The inner product must keep its slot
           while the quotient is formed, hence two to release. */
        REXXC_Say((REXXC_DivideVN)((REXXC_MultiplySV)("555555555555555555", &constant15, &constBuf[j++]), 2, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 20;
        REXXC_Say((REXXC_AddVS)(&constant6, "999999999999999999", &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 21;
        REXXC_NumericDigits((getString)(&constant19));
        REXXC_line = 22;
        /* FORMAT gets the number, NULL for the omitted width, and the count of decimals. Halves
           round away from zero: 123.455 gives 123.46 and -2.5 gives -3, while 0.0049999 gives
           0.00. The negation and the four FORMAT results make up the five slots. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant52, NULL, &constant15}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant8, NULL, &constant15}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant55, NULL, &constant15}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant44, &constBuf[j++]), NULL, &constant13}), NULL);
        j-=5;
        /* Leaving through EXIT keeps control from running on into ROWS. */
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Targets are filled in the order listed, one blank-separated word each, from T1 to T9, whatever
   order the variables were declared in. PARSE_ITEM_END closes the list and must stay last. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T1_8),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T2_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T3_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T4_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T5_4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T6_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T7_2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T8_1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T9_0),
                                                  PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ROWS_LABEL:

        REXXC_line = 26;
        /* At nine digits 123456789*987654321 prints as 1.21932631E+17; at 18 or 27 all of
           121932631112635269 shows. 1.2344*1.00001 is 1.234412344, ten digits, so it loses its
           last one in the nine-digit round only. */
        REXXC_Say(&constant11, REXXC_MultiplyNV(123456789, &constant23, &constBuf[j++]), REXXC_MultiplyNV(999999999, &constant0, REXXC_Slot()), REXXC_Multiply(&constant46, &constant51, REXXC_Slot()), REXXC_Multiply(&constant50, &constant47, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 27;
        /* All four exact results need more than nine digits: 999999999+1 prints as 1.00000000E+9
           in the first round and as 1000000000 later. 123456789.000000005 fills 18 digits exactly
           and shrinks to 123456789 at nine. */
        REXXC_Say(&constant11, REXXC_AddNV(999999999, &constant14, &constBuf[j++]), REXXC_AddVN(&constant52, 0, REXXC_Slot()), REXXC_AddNV(123456789, &constant48, REXXC_Slot()), REXXC_SubtractSV("1000000000", &constant46, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 28;
        /* REXX division drops trailing zeros and multiplication keeps them: 2.5000000000/5 is 0.5,
           whereas 99999.9999*10 is 999999.9990 from 18 digits up and 999999.999 at nine. */
        REXXC_Say(&constant11, REXXC_DivideVN(&constant1, 5, &constBuf[j++]), REXXC_MultiplyVN(&constant21, 10, REXXC_Slot()), REXXC_DivideSV("1E9", &constant16, REXXC_Slot()), REXXC_DivideNV(2, &constant16, REXXC_Slot()), REXXC_DivideVN(&constant12, 7, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 29;
        /* 1.050*1.050 gives 1.102500, since the decimals of both factors add up. At nine digits
           the negated 999999999.5 is already rounded to -1.00000000E+9 before 0.5 is taken off, as
           a prefix minus rounds like a subtraction from 0. That nested negation accounts for the
           sixth slot. */
        REXXC_Say(&constant11, REXXC_Multiply(&constant2, &constant2, &constBuf[j++]), REXXC_Multiply(&constant53, &constant45, REXXC_Slot()), REXXC_MultiplyNV(1000, &constant56, REXXC_Slot()), REXXC_Subtract(REXXC_Negate(&constant52, REXXC_Slot()), &constant46, REXXC_Slot()), REXXC_RemainderVN(&constant27, 1, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 31;
        /* There are nine words for nine targets; a tenth would end up in T9, since the last target
           takes the rest of the string. */
        REXXC_Parse("-.5 0000.000 12.50 123456789012345678 1234567890123456789 -0.00000012345 5. 1e3 -0", parseTemplate0, FALSE);
        REXXC_line = 32;
        /* Adding 0 or multiplying by 1 brings a word into the form REXX gives a result: -.5
           becomes -0.5, 5. becomes 5, 1e3 becomes 1000 and -0 becomes 0. 1234567890123456789+1
           needs 19 digits, so it prints in full only in the 27-digit round. */
        REXXC_Say(&constant11, REXXC_AddVN(&T1_8, 0, &constBuf[j++]), REXXC_AddVN(&T2_7, 0, REXXC_Slot()), REXXC_AddVN(&T3_6, 0, REXXC_Slot()), REXXC_AddVN(&T4_5, 1, REXXC_Slot()), REXXC_AddVN(&T5_4, 1, REXXC_Slot()), REXXC_MultiplyVN(&T6_3, 1, REXXC_Slot()), REXXC_AddVN(&T7_2, 0, REXXC_Slot()), REXXC_AddVN(&T8_1, 0, REXXC_Slot()), REXXC_AddVN(&T9_0, 0, REXXC_Slot()), REXXC_AddSV(" 7.25 ", &constant13, REXXC_Slot()), NULL);
        j-=10;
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ROWS_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before the segment runs, so that a precision set inside a called routine ends with
       that routine. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* A valid label number skips the lookup. Otherwise the name is searched for, and index + 1
       turns its table position into a label number: "ROWS" at 0 becomes 1. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the number of the one to run next, or -1 to stop. The entry label belongs
       to the first segment alone, so the step sets it back to 0 for a later one. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Without this the caller's line would stay at 32, the last one ROWS sets. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
