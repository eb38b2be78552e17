/* QUILLFEN: add_same_exponent.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that adds and subtracts numbers whose last digits have the same place value,
   and prints the results under three precisions: the default, 5 digits and 20 digits. The operands
   sit at the edges where a carry adds a digit, a difference is zero or exponents are very large.
   segment0 runs the clauses in order, because each change of NUMERIC DIGITS applies to those after
   it. REXXC_Function saves the numeric settings on entry and restores them when a call returns,
   while the main program itself leaves by longjmp. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Integers up to nine digits carry their value in the second field, with the first flag after the
   text set to 1. */
SYMBOL_ENTRY constant0 = {NULL, {43692, 999999998, 0.000000, "999999998", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The floating value is only the nearest one the type can hold; the text keeps the exact 0.0001.
   The two can differ, as the digits at the far end show. */
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000100000000000000000001L, "0.0001", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {21851, 0, 99999999.9000000000015L, "99999999.9", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {41788, 0, 0.000000, "3E-999999990", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Neither an integer nor a floating value is given for this number or for the 17 and 18 digit ones
   below; only their text carries them. */
SYMBOL_ENTRY constant6 = {NULL, {21786, 0, 0.000000, "999999999999999999", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {21850, 0, 0.000000, "99999999999999999", 0, 0, 1, 1, 0, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {42172, 0, 0.000000, "5E-999999990", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {16128, 12345, 0.000000, "12345", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {63598, 123456, 0.000000, "123456", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {53, 0, 4.55999999999999999995L, "4.56", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3708, 0, 123456789.5L, "123456789.5", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {48, 0, 1.25L, "1.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {48, 0, 1.20000000000000000004L, "1.20", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {48, 0, 1.23000000000000000002L, "1.23", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Trailing zeros are kept in the text, so this zero still has two decimals. */
SYMBOL_ENTRY constant20 = {NULL, {49, 0, 0L, "0.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {49, 0, 0.100000000000000000001L, "0.10", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {49, 0, 0.200000000000000000003L, "0.20", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {3708, 0, 123456789.123456788999L, "123456789.123456789", 0, 1, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {41668, 0, 0.000000, "1E+999999990", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {56, 0, 9.99989999999999999974L, "9.9999", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {48, 0, 1.2345L, "1.2345", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {6733, 0, 876543210.876543210994L, "876543210.876543211", 0, 1, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {243, 0, 12.3440000000000000002L, "12.344", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {243, 0, 12.3450000000000000002L, "12.345", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* When segment0 jumps here the settings saved by REXXC_Function are not put back, as that call
       never reaches its end. */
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

    REXXC_file = "add_same_exponent.rex";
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        /* The exact results are 5.79, -0.05, -0.10, 0, 1000000000, 999999999, -1000000000 and
           5.00. The fifth and seventh carry into a tenth digit, one more than the nine that REXX
           uses by default, while the sixth stays just inside. */
        REXXC_Say(REXXC_Add(&constant19, &constant14, &constBuf[j++]), REXXC_Add(REXXC_Negate(&constant17, REXXC_Slot()), &constant18, REXXC_Slot()), REXXC_Subtract(&constant22, &constant23, REXXC_Slot()), REXXC_Subtract(&constant21, &constant21, REXXC_Slot()), REXXC_AddNV(999999999, &constant11, REXXC_Slot()), REXXC_AddNV(999999998, &constant11, REXXC_Slot()), REXXC_SubtractVN(REXXC_Negate(&constant1, REXXC_Slot()), 1, REXXC_Slot()), REXXC_Add(&constant24, &constant24, REXXC_Slot()), NULL);
        /* Eight results and two negated operands make ten slots. */
        j-=10;
        REXXC_line = 4;
        /* Exactly 123456790.0, 2E+999999990, 2E-999999990, 100000000.0, 0 and 0. The first and
           fourth need ten digits, and the exponents themselves are nine digits long, so aligning
           such numbers by writing out zeros would not be practical. */
        REXXC_Say(REXXC_Add(&constant15, &constant27, &constBuf[j++]), REXXC_AddSV("1E+999999990", &constant26, REXXC_Slot()), REXXC_SubtractSV("5E-999999990", &constant5, REXXC_Slot()), REXXC_Add(&constant4, &constant28, REXXC_Slot()), REXXC_Add(&constant20, &constant20, REXXC_Slot()), REXXC_SubtractNV(3, &constant12, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 5;
        /* Applies from the next clause on; the values above were worked out under the default. */
        REXXC_NumericDigits(getString(&constant13));
        REXXC_line = 6;
        /* Exactly 12346, 100000, -100000, 2.4690, 10.0000, 0.001 and 123457. With 5 digits the
           second, third and fifth outgrow the precision through a carry, and the last starts from
           an operand that already has six digits. */
        REXXC_Say(REXXC_AddNV(12345, &constant11, &constBuf[j++]), REXXC_AddNV(99999, &constant11, REXXC_Slot()), REXXC_SubtractVN(REXXC_Negate(&constant2, REXXC_Slot()), 1, REXXC_Slot()), REXXC_Add(&constant30, &constant30, REXXC_Slot()), REXXC_Add(&constant29, &constant3, REXXC_Slot()), REXXC_Subtract(&constant33, &constant32, REXXC_Slot()), REXXC_AddNV(123456, &constant11, REXXC_Slot()), NULL);
        /* Seven results plus the negated 99999. */
        j-=8;
        REXXC_line = 7;
        /* Raised to 20 digits so that the long operands below fit without rounding. */
        REXXC_NumericDigits(getString(&constant16));
        REXXC_line = 8;
        /* Seventeen nines plus 1 give 18 digits, eighteen nines plus 1 give 19, and the last sum
           is 1000000000.000000000, also 19 digits. All stay under 20, so the sums can be shown in
           full. In the last one the fractions .123456789 and .876543211 add up to exactly 1, which
           carries through the nines on the left. */
        REXXC_Say(REXXC_AddSV("99999999999999999", &constant11, &constBuf[j++]), REXXC_AddSV("999999999999999999", &constant11, REXXC_Slot()), REXXC_Add(&constant25, &constant31, REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before any segment runs, so a NUMERIC change made inside a call can be undone for its
       caller. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This way out needs no restore, since no segment has run and changed the settings. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Undoes NUMERIC changes on the normal return path, after the last segment and before the
       scope and line number are put right. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
