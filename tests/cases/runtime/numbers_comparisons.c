/* QUILLFEN: numbers_comparisons.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Carries out a Rexx program that prints the results of comparisons between empty text, blanks,
   words and numbers. The later clauses compare long numbers at 30 digits and then at 9, since Rexx
   compares numbers to the precision in force. Control passes from main through runProgram and
   REXXC_Function to segment0, which ends by jumping back to runProgram's setjmp. Comparison
   results that are printed take slots in constBuf, tracked by j, and are given back after the
   REXXC_Say that uses them. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY C_0 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The text has 30 significant digits, but the floating value has lost the final one and is plain
   1. A comparison at 30 digits must therefore work from the text to find it greater than 1. */
SYMBOL_ENTRY constant1 = {NULL, {48, 0, 1L, "1.00000000000000000000000000001", 0, 1, 1, 1, 0, 0, 0, 31, 32, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {20206, 0, 0.000000, "123456789012345678901", 0, 0, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {20200, 0, 0.000000, "123456789012345678902", 0, 0, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {38306, 0, 0.000000, "123456789012345678901234567890", 0, 0, 1, 1, 0, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {38304, 0, 0.000000, "123456789012345678901234567891", 0, 0, 1, 1, 0, 0, 0, 30, 31, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {1346, 0, 0.000000, "1e0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {213, 80, 0.000000, "80", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {48, 0, 1.00000000010000000003L, "1.0000000001", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {62328, 0, 0.000000, "empty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {65324, 0, 0.000000, "blank", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {98, 0, 0.000000, "0.0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {58928, 0, 0.000000, "1208925819614629174706176", 0, 0, 1, 1, 0, 0, 0, 25, 26, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {12868, 0, 0.000000, "zero", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Gives 0 when first set, which starts the program, and 1 when segment0 jumps back, which ends
       it. */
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

    REXXC_file = "numbers_comparisons.rex";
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

        REXXC_Assign(&C_0, &constant15);
        REXXC_Assign(&X_1, &constant18);
        REXXC_line = 3;
        /* Empty and blank text are not numbers, so against 0 they are compared as text and differ.
           Texts are compared after blank padding, which makes a blank equal the empty string,
           while 0 with 0.0 and 1e0 with 1 agree as numbers. By these Rexx rules the seven results
           are 0 0 1 0 1 1 1. */
        REXXC_Say(REXXC_EqualSV("", &constant8, &constBuf[j++]), REXXC_EqualSV(" ", &constant8, REXXC_Slot()), REXXC_EqualSV("", &constant0, REXXC_Slot()), REXXC_EqualNV(0, &constant4, REXXC_Slot()), REXXC_EqualSV(" ", &constant0, REXXC_Slot()), REXXC_EqualNV(0, &constant21, REXXC_Slot()), REXXC_EqualSV("1e0", &constant9, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 4;
        REXXC_Assign(&X_1, &constant8);
        /* The form ending in an underscore serves directly as a C condition and takes no slot,
           unlike the printed ones. 0 does not equal the empty text, so the jump leads to "zero". */
        if (!REXXC_EqualVS_(&X_1, ""))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("empty");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 4;
        puts("zero");

    IF_END_1_LABEL:

        REXXC_line = 5;
        REXXC_Assign(&C_0, &constant4);
        /* A blank does not count as 0 even though the other side is a number, so the else branch
           prints "blank". */
        if (!REXXC_EqualVN_(&C_0, 0))
        {
            goto IF_ELSE_2_LABEL;
        }
        else
        {
        }
        puts("zero");
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 5;
        puts("blank");

    IF_END_2_LABEL:

        REXXC_line = 6;
        /* With a non-number on one side, order follows the characters: the empty text is padded to
           a blank, which sorts below 1 and 0 in ASCII, and abc sorts above 5. */
        REXXC_Say(REXXC_LessSV("", &constant9, &constBuf[j++]), REXXC_GreaterSV("", &constant8, REXXC_Slot()), REXXC_LessSV(" ", &constant8, REXXC_Slot()), REXXC_GreaterSV("abc", &constant11, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 7;
        REXXC_NumericDigits(getString(&constant17));
        REXXC_line = 8;
        /* Thirty digits cover both operands, so a difference in the last digit is seen: equality
           fails here and the less-than test after it holds. */
        REXXC_Say(REXXC_EqualSV("123456789012345678901234567890", &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 9;
        REXXC_Say(REXXC_LessSV("123456789012345678901234567890", &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 10;
        REXXC_Say(REXXC_GreaterVN(&constant1, 1, &constBuf[j++]), REXXC_EqualVS(REXXC_PowerNV(2, &constant14, REXXC_Slot()), "1208925819614629174706176", REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 11;
        REXXC_NumericDigits(getString(&constant12));
        REXXC_line = 12;
        /* At nine digits both pairs count as equal: the 21-digit numbers differ just in the last
           place, and 1.0000000001 rounds to 1.00000000. */
        REXXC_Say(REXXC_EqualSV("123456789012345678901", &constant3, &constBuf[j++]), REXXC_EqualVN(&constant16, 1, REXXC_Slot()), NULL);
        j-=2;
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

/* Runs the main program for fn 0. Other numbers are looked up by labelName, which the empty
   labelTable cannot match, so they go to REXXC_Run and its text is returned. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Saved ahead of the segment loop because segment0 changes the digit setting, which is shared
       with the caller. */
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
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
