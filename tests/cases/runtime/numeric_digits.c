/* QUILLFEN: numeric_digits.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints sums, products, quotients, a comparison and powers under NUMERIC DIGITS of 12, 5, 9, 7
   and 8, which shows how the precision changes each kind of result. segment0 holds the whole
   program, and the order of its statements matters, since a setting stays in force until the next
   one replaces it. main starts it by way of runProgram and REXXC_Function, and it ends with a
   longjmp back to env. Computed values sit in constBuf, and j is lowered after each statement by
   the slots it took. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY D_0 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15690, 32767, 0.000000, "32767", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {57802, 1234568, 0.000000, "1234568", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {59262, 0, 0.000000, "1234567890123", 0, 0, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {34594, 12345678, 0.000000, "12345678", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* This may be NULL; it is read only in the loop, which needs an argc of 3 or more. */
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

    REXXC_file = "numeric_digits.rex";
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
     
    /* An unset REXX variable evaluates to its own name in upper case, so both start out holding
       that name as text. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&D_0, &constant11);
        (REXXC_Assign)(&X_1, &constant18);
        REXXC_line = 2;
        (REXXC_Assign)(&X_1, &constant19);
        REXXC_line = 3;
        REXXC_NumericDigits((getString)(&constant15));
        REXXC_line = 4;
        /* Prints 0.666666666667, twelve digits with the last one rounded up. */
        REXXC_Say((REXXC_DivideNV)(2, &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 5;
        /* The product 123456789000 has just twelve digits, so it still prints in full. */
        REXXC_Say((REXXC_MultiplyNV)(123456789, &constant1, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 6;
        REXXC_Say((REXXC_MultiplyVN)(&X_1, 1000, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 7;
        /* Adding 0 rounds the 13-digit number to the twelve in force: 1.23456789012E+12. */
        REXXC_Say((REXXC_AddSV)("1234567890123", &constant2, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 8;
        REXXC_NumericDigits((getString)(&constant7));
        REXXC_line = 9;
        REXXC_Say((REXXC_DivideNV)(1, &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 10;
        /* The sum 12345679 does not fit five digits and prints as 1.2346E+7. */
        REXXC_Say((REXXC_AddNV)(12345678, &constant4, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 11;
        /* The carry makes a sixth digit, so 100000 prints as 1.0000E+5. */
        REXXC_Say((REXXC_AddNV)(99999, &constant4, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 12;
        /* REXX compares numbers under the current precision: at five digits both sides round to
           1.2346E+6, so the result is 1 although the last digits differ. */
        REXXC_Say((REXXC_EqualNV)(1234567, &constant10, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 13;
        /* The sum 65534 has exactly five digits, so it is not rounded. */
        REXXC_Say((REXXC_AddNV)(32767, &constant3, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 14;
        /* No slot is named in this call, yet the result occupies one, which the next line
           releases. */
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), NULL);
        j-=1;
        REXXC_line = 15;
        REXXC_NumericDigits("9");
        REXXC_line = 16;
        REXXC_Say((REXXC_DivideNV)(2, &constant6, &constBuf[j++]), REXXC_BuiltinDIGITS(0, NULL), NULL);
        j-=2;
        REXXC_line = 17;
        (REXXC_Assign)(&D_0, &constant8);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 17;
        if (REXXC_GreaterVN_(&D_0, 8))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 18;
        REXXC_NumericDigits(getString(&D_0));
        REXXC_line = 19;
        /* With D at 7, 10**7 needs eight digits and prints in exponential form. Taking 1 off gives
           9999999, which fits exactly, and adding 1 carries back to 10**7. Each result is an
           operand of the next operation, so the three slots are released together, after the line
           is printed. */
        REXXC_Say(&D_0, REXXC_AddVN(REXXC_SubtractVN(REXXC_PowerNV(10, &D_0, &constBuf[j++]), 1, REXXC_Slot()), 1, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 17;
        REXXC_IncrementN(&D_0, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control does not come back from longjmp, so the function can end here without returning
           a segment number. */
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

    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative entry means the label has no segment here. It equals SEGMENT_RETURNS, so without
       this test the loop would not run at all and the call would yield NULL. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    /* The flag starts as FALSE, so a scope is ended only if a segment has set it during this call. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
