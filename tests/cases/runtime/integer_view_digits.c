/* QUILLFEN: integer_view_digits.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The two entry numbers index labelSegment below. segment0 works through one set of large and
   small numbers while changing NUMERIC DIGITS from 12 to 9, 5, 18 and 9 again, so the same
   variables give different sums and comparisons as it goes. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY C_1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_0 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SMALL_4 = {"SMALL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEAR_5 = {"NEAR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_6 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {27314, 99998, 0.000000, "99998", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {43708, 999999990, 0.000000, "999999990", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {27298, 99990, 0.000000, "99990", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63594, 123454, 0.000000, "123454", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The twelve-digit and ten-digit numbers here have 0 both as integer and as the flag after the
   text, so their value is held in the text alone. The nine-digit 999999999 has its integer filled
   in. */
SYMBOL_ENTRY constant13 = {NULL, {14790, 0, 0.000000, "123456789012", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {14840, 0, 0.000000, "123456789049", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {64834, 100010, 0.000000, "100010", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {21836, 0, 0.000000, "1000000002", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {29514, 70000, 0.000000, "70000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {4836, 0, 0.000000, "4294967296", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {35058, 0, 0.000000, "SMALL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {11686, 0, 0.000000, "NEAR", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The nonzero return comes from the longjmp at EXIT_LABEL and ends the run without a second
       call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments argv[1] is NULL, but the loop below needs an argc above 2 before it reads
       through this pointer. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* After the first pass argPtr rests on the blank just written, so the next scan crosses
           the following argument up to its own terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "integer_view_digits.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* REXXC_Function makes one of these per call, hands its address to the segments and reads both
       fields when they are done. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&K_0, &constant18);
        (REXXC_Assign)(&C_1, &constant15);
        (REXXC_Assign)(&I_2, &constant17);
        (REXXC_Assign)(&X_3, &constant21);
        (REXXC_Assign)(&SMALL_4, &constant26);
        (REXXC_Assign)(&NEAR_5, &constant27);
        (REXXC_Assign)(&BIG_6, &constant28);
        REXXC_line = 2;
        REXXC_NumericDigits((getString)(&constant19));
        REXXC_line = 3;
        (REXXC_Assign)(&BIG_6, &constant13);
        (REXXC_Assign)(&NEAR_5, &constant14);
        (REXXC_Assign)(&SMALL_4, &constant2);
        REXXC_line = 4;
        /* Twelve digits hold these values exactly: NEAR + 1 is 123456789050 and BIG * 2 is
           246913578024. BIG and NEAR differ, so both comparisons give 0. */
        REXXC_Say(&BIG_6, (REXXC_AddVN)(&BIG_6, 0, &constBuf[j++]), (REXXC_AddVN)(&NEAR_5, 1, REXXC_Slot()), (REXXC_MultiplyVN)(&BIG_6, 2, REXXC_Slot()), REXXC_Greater(&BIG_6, &NEAR_5, REXXC_Slot()), REXXC_Equal(&BIG_6, &NEAR_5, REXXC_Slot()), NULL);
        /* Five results were placed above, one through constBuf[j++] and four through REXXC_Slot,
           and j goes back by the same number. */
        j-=5;
        REXXC_line = 5;
        REXXC_NumericDigits((getString)(&constant12));
        REXXC_line = 6;
        /* BIG itself still prints all twelve digits, since a change of DIGITS does not alter a
           stored value. Arithmetic now rounds to nine: BIG + 0 and NEAR + 1 both become
           1.23456789E+11, and the two variables compare as equal. */
        REXXC_Say(&BIG_6, (REXXC_AddVN)(&BIG_6, 0, &constBuf[j++]), (REXXC_AddVN)(&BIG_6, 1, REXXC_Slot()), (REXXC_AddVN)(&NEAR_5, 1, REXXC_Slot()), (REXXC_SubtractVN)(&BIG_6, 1, REXXC_Slot()), (REXXC_MultiplyVN)(&BIG_6, 1, REXXC_Slot()), REXXC_Greater(&BIG_6, &NEAR_5, REXXC_Slot()), REXXC_Equal(&BIG_6, &NEAR_5, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 7;
        (REXXC_Assign)(&X_3, REXXC_Subtract(&BIG_6, &BIG_6, &constBuf[j++]));
        j-=1;
        REXXC_Say(&X_3, NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&I_2, &constant3);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The count is tested before the body, so the loop runs three times, with the counter at
           0, 1 and 2. */
        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 9;
        REXXC_Assign(&I_2, REXXC_AddVN(&I_2, 4, &constBuf[j++]));
        j-=1;
        REXXC_Say(&I_2, REXXC_GreaterVN(&I_2, 999999999, &constBuf[j++]), REXXC_EqualVS(&I_2, "1000000002", REXXC_Slot()), NULL);
        j-=2;
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Takes off the loop number that was pushed before DO_1_TOP; push and pop must stay paired
           on every way out of a loop. */
        loopIndex--;
        REXXC_line = 10;
        REXXC_NumericDigits((getString)(&constant11));
        REXXC_line = 11;
        /* At five digits 99999 + 1 gives 1.0000E+5 and the square 9.9998E+9, while 70000 % 3 is
           23333. For 123454 + 1 the moment of rounding matters: the exact sum 123455 rounds to
           1.2346E+5, but rounding 123454 first leads to 1.2345E+5. */
        REXXC_Say(&SMALL_4, (REXXC_AddVN)(&SMALL_4, 1, &constBuf[j++]), REXXC_Multiply(&SMALL_4, &SMALL_4, REXXC_Slot()), (REXXC_GreaterVN)(&SMALL_4, 99998, REXXC_Slot()), (REXXC_AddNV)(123454, &constant7, REXXC_Slot()), (REXXC_IntegerDivideNV)(70000, &constant9, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 12;
        (REXXC_Assign)(&C_1, &constant6);
        (REXXC_Assign)(&K_0, (REXXC_AddNV)(0, &constant4, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 12;
        /* The form with a trailing underscore takes no result slot and is used directly as a C
           condition, so j needs no correction here. */
        if (REXXC_GreaterVN_(&K_0, 100010))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Assign(&C_1, REXXC_AddVN(&C_1, 1, &constBuf[j++]));
        j-=1;
        /* Five-digit rounding changes the steps: 99990, 99995, 1.0000E+5, then 100005 rounds to
           1.0001E+5 and 100015 to 1.0002E+5, which passes the limit. That makes four passes where
           exact steps would make five. */
        REXXC_IncrementN(&K_0, 5);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        REXXC_Say(&C_1, &K_0, NULL);
        REXXC_line = 13;
        REXXC_NumericDigits((getString)(&constant22));
        REXXC_line = 14;
        /* At eighteen digits 999999999 squared fits exactly as 999999998000000001. The square of
           4294967296 has twenty digits and becomes 1.84467440737095516E+19. */
        REXXC_Say(REXXC_Multiply(&BIG_6, &BIG_6, &constBuf[j++]), (REXXC_MultiplyNV)(999999999, &constant0, REXXC_Slot()), (REXXC_AddVN)(&BIG_6, 1, REXXC_Slot()), (REXXC_MultiplySV)("4294967296", &constant25, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 15;
        REXXC_NumericDigits("9");
        REXXC_line = 16;
        /* Back at nine digits, 2 ** 40 is 1099511627776 and prints as 1.09951163E+12. */
        REXXC_Say((REXXC_AddVN)(&BIG_6, 1, &constBuf[j++]), (REXXC_PowerNV)(2, &constant20, REXXC_Slot()), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves through env, so the numeric settings are not put back by REXXC_Function on this
           path. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs a local entry through its segments or an unknown name through REXXC_Run, and gives the
   caller back its own numeric settings and line number after a local call returns. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before any segment runs, because the NUMERIC statements in segment0 would otherwise
       change the precision of the caller. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With these two entry numbers no entry lies strictly between them, so the name passed on is
       labelName. */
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
