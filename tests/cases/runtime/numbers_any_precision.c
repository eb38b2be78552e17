/* QUILLFEN: numbers_any_precision.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Carries out a Rexx program that does arithmetic at many precisions, from one digit to a million.
   main joins the command arguments and gives runProgram to the runtime; REXXC_Function saves the
   numeric settings and runs segment0, which changes the digit count between groups of clauses.
   That setting is shared state, so a result depends on the latest REXXC_NumericDigits call before
   it and the groups cannot be reordered freely. Intermediate values occupy constBuf at index j
   until j is lowered, and the program leaves through a longjmp to env. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY E_3 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_5 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_2 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* The floating value can only approximate 1.005, while the text is exact. Rounding to three digits
   has to start from the text to be sure of 1.01. */
SYMBOL_ENTRY constant1 = {NULL, {48, 0, 1.005L, "1.005", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3941, 3000, 0.000000, "3000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {20506, 0, 0.000000, "99999999999999999999", 0, 0, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {38306, 0, 0.000000, "123456789012345678901234567890", 0, 0, 1, 1, 0, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {37794, 0, 0.000000, "12345678901234567890.5", 0, 0, 1, 1, 0, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {213, 80, 0.000000, "80", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {209, 90, 0.000000, "90", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {49, 0, 0.0099999999999999999998L, "0.01", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {62794, 1000000, 0.000000, "1000000", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {49, 0, 0.990000000000000000009L, "0.99", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {61480, 0, 0.000000, "12345678901234567890123456789012345", 0, 0, 1, 1, 0, 0, 0, 35, 36, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {949, 500, 0.000000, "500", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {56, 0, 9.5L, "9.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {856, 999, 0.000000, "999", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {4426, 0, 0.000000, "1E40", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {856, 0, 999.5L, "999.5", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* This test is passed twice: first with 0, which runs the program, and again with 1 after the
       longjmp in segment0, when the function just returns. */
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
        /* argPtr stops on the terminator it will overwrite and resumes there on the next pass. The
           loop makes argc - 2 passes, hence none when there are fewer than two arguments to join. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "numbers_any_precision.rex";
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
     
    /* Rexx gives an unset variable its own name in capitals as its value, so X_0 starts as the
       text X, and the same is done for the other five. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&X_0, &constant31);
        (REXXC_Assign)(&N_1, &constant23);
        (REXXC_Assign)(&T_2, &constant28);
        (REXXC_Assign)(&E_3, &constant18);
        (REXXC_Assign)(&I_4, &constant21);
        (REXXC_Assign)(&F_5, &constant19);
        REXXC_line = 2;
        REXXC_NumericDigits((getString)(&constant29));
        REXXC_line = 3;
        /* 2 to the 80th power is 1208925819614629174706176, whose 25 digits fit in the 30 now in
           force, so nothing is rounded. */
        REXXC_Say((REXXC_PowerNV)(2, &constant16, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 4;
        REXXC_Say((REXXC_PowerNV)(7, &constant32, &constBuf[j++]), (REXXC_MultiplyVN)((REXXC_DivideNV)(1, &constant9, REXXC_Slot()), 3, REXXC_Slot()), (REXXC_PowerNV)(10, &constant30, REXXC_Slot()), (REXXC_AddSV)("1E40", &constant6, REXXC_Slot()), (REXXC_PowerVN)(&constant44, 20, REXXC_Slot()), NULL);
        /* Five items are printed but six slots go back, because 1/3 needs one before it is
           multiplied by 3. At 30 digits that product is a row of nines after the point and not 1. */
        j-=6;
        REXXC_line = 5;
        /* The literal has 35 digits. Adding 0 makes it an arithmetic result, which Rexx rounds to
           the 30 in force; printed as a bare literal it would keep all 35. */
        REXXC_Say((REXXC_AddSV)("12345678901234567890123456789012345", &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 6;
        REXXC_Say((REXXC_PowerNV)(2, REXXC_Negate(&constant9, &constBuf[j++]), REXXC_Slot()), (REXXC_PowerNV)(3, REXXC_Negate(&constant12, REXXC_Slot()), REXXC_Slot()), (REXXC_PowerVN)(&constant43, 3, REXXC_Slot()), (REXXC_PowerVN)(REXXC_Negate(&constant8, REXXC_Slot()), 3, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 7;
        /* The 30-digit dividend fits exactly. It is a multiple of 7, so the remainder is 0 and the
           quotient is 17636684144620811271604938270. */
        REXXC_Say((REXXC_RemainderSV)("123456789012345678901234567890", &constant13, &constBuf[j++]), (REXXC_IntegerDivideSV)("123456789012345678901234567890", &constant13, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 8;
        REXXC_Say((REXXC_SubtractSV)("12345678901234567890.5", &constant42, &constBuf[j++]), (REXXC_AddSV)("99999999999999999999", &constant7, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 9;
        REXXC_NumericDigits((getString)(&constant30));
        REXXC_line = 10;
        /* At 40 digits the repeating 142857 is cut after 1428; the next digit is 5, so the last
           place rounds up to 9. */
        REXXC_Say((REXXC_DivideNV)(1, &constant13, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 11;
        REXXC_NumericDigits((getString)(&constant2));
        /* F_5 starts at 1 and is multiplied by 2, 3 and so on up to 1000. The factorial of 1000
           has 2568 digits, so the 3000 allowed keep the product exact throughout. */
        REXXC_line = 12;
        (REXXC_Assign)(&F_5, &constant7);
        REXXC_line = 13;
        (REXXC_Assign)(&I_4, &constant8);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 13;
        if (REXXC_GreaterVN_(&I_4, 1000))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 14;
        REXXC_Assign(&F_5, REXXC_Multiply(&F_5, &I_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 13;
        REXXC_IncrementN(&I_4, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        /* Prints the length 2568 and the first 20 digits, 40238726007709377354. The number in
           front of the array is the count of its entries. Both results occupy a slot, although no
           j++ shows here, so two are released. */
        REXXC_Say(CN((REXXC_TextLength)(&F_5)), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&F_5, &constant27}), NULL);
        j-=2;
        REXXC_line = 17;
        REXXC_NumericDigits((getString)(&constant4));
        /* Sums 1 + 1/1! + 1/2! and so on. E_3 starts with the first term and T_2 holds the current
           one, so dividing T_2 by N_1 must come before the addition: the first pass gives T_2 = 1
           and E_3 = 2. */
        REXXC_line = 18;
        (REXXC_Assign)(&E_3, &constant7);
        (REXXC_Assign)(&T_2, &constant7);
        REXXC_line = 19;
        (REXXC_Assign)(&N_1, &constant7);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 19;
        /* The factorial of 500 has 1135 digits, so by the last pass the terms lie far below the
           1000th digit and more of them would not change the sum. */
        if (REXXC_GreaterVN_(&N_1, 500))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 20;
        REXXC_Assign(&T_2, REXXC_Divide(&T_2, &N_1, &constBuf[j++]));
        j-=1;
        REXXC_line = 21;
        REXXC_Assign(&E_3, REXXC_Add(&E_3, &T_2, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        REXXC_IncrementN(&N_1, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 23;
        REXXC_Say(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&E_3, &constant30}), NULL);
        j-=1;
        REXXC_line = 24;
        REXXC_NumericDigits((getString)(&constant9));
        REXXC_line = 25;
        REXXC_Say((REXXC_DivideNV)(2, &constant9, &constBuf[j++]), (REXXC_MultiplyNV)(100, &constant43, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 26;
        /* With three digits, results are rounded half up and turn exponential when their whole
           part needs more places: 999 + 1 is 1.00E+3, 1.005 + 0 is 1.01 and 123 * 10 is 1.23E+3. */
        REXXC_Say((REXXC_AddNV)(999, &constant7, &constBuf[j++]), (REXXC_AddVN)(&constant1, 0, REXXC_Slot()), (REXXC_AddVN)(&constant49, 0, REXXC_Slot()), (REXXC_MultiplyNV)(123, &constant26, REXXC_Slot()), (REXXC_DivideNV)(12, &constant10, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 27;
        REXXC_NumericDigits((getString)(&constant7));
        REXXC_line = 28;
        REXXC_Say((REXXC_AddNV)(7, &constant14, &constBuf[j++]), (REXXC_DivideNV)(1, &constant9, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 29;
        /* A single digit is kept, so 10 + 0 becomes 1E+1, and 0.5 squared, 0.25, rounds up to 0.3. */
        REXXC_Say((REXXC_AddNV)(9, &constant6, &constBuf[j++]), (REXXC_AddNV)(10, &constant6, REXXC_Slot()), (REXXC_MultiplyNV)(100, &constant7, REXXC_Slot()), (REXXC_PowerVN)(&constant42, 2, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 30;
        REXXC_NumericDigits((getString)(&constant8));
        REXXC_line = 31;
        REXXC_Say((REXXC_AddNV)(99, &constant7, &constBuf[j++]), REXXC_Add(&constant39, &constant42, REXXC_Slot()), REXXC_Add(&constant36, &constant34, REXXC_Slot()), (REXXC_PowerNV)(10, &constant8, REXXC_Slot()), (REXXC_PowerNV)(2, &constant26, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 32;
        (REXXC_Assign)(&I_4, &constant17);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 32;
        /* The loop prints 90, 93, 96 and 99. The next step makes 102, which two digits round to
           1.0E+2; that is still above 99, so the loop ends. */
        if (REXXC_GreaterVN_(&I_4, 99))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 33;
        REXXC_Say(&I_4, NULL);
        REXXC_line = 32;
        REXXC_IncrementN(&I_4, 3);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 35;
        REXXC_NumericDigits("9");
        REXXC_line = 36;
        /* Nine digits hold 123456790 in full, but 999999999 + 1 needs ten and becomes
           1.00000000E+9. The DIGITS result takes a slot as well, so three are released. */
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), (REXXC_AddNV)(123456789, &constant7, &constBuf[j++]), (REXXC_AddNV)(999999999, &constant7, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 37;
        (REXXC_Assign)(&X_0, &constant35);
        REXXC_line = 38;
        /* The precision must be raised before the long product: its result plus 1 has 127 digits,
           and the final 1 would be lost at nine. */
        REXXC_NumericDigits((getString)(&constant35));
        REXXC_line = 39;
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), (REXXC_AddVN)(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(REXXC_Multiply(&X_0, &X_0, &constBuf[j++]), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), &X_0, REXXC_Slot()), 1, REXXC_Slot()), NULL);
        /* Twenty products, the final sum and the DIGITS result make 22. The products join 21
           factors of X_0. */
        j-=22;
        REXXC_line = 40;
        (REXXC_Assign)(&N_1, &constant25);
        REXXC_line = 41;
        /* The digit count here comes from the variable's value, 25, so N_1 has to be assigned
           first. 2 to the 70th power has 22 digits and stays exact. */
        REXXC_NumericDigits((getString)(&N_1));
        REXXC_line = 42;
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), (REXXC_PowerNV)(2, &constant33, &constBuf[j++]), (REXXC_DivideNV)(1, &constant9, REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Read by entry number, giving a position in segments. The order must follow the entry macros, and
   -1 marks an entry with no segment here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Resolves the entry, runs its segments in turn and undoes what they changed. A name that is not
   in labelTable becomes UNKNOWN, whose table value is negative, and the call is passed to
   REXXC_Run with the arguments instead. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before a segment can change the digits, so the caller gets its own settings back when
       the segments return. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the position of the next one, or SEGMENT_RETURNS to stop. The requested
       entry goes to the first segment; those after it get MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The segments set REXXC_line as they go, so the caller's number is put back for what runs
       next. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
