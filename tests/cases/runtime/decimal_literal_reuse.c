/* QUILLFEN: decimal_literal_reuse.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Just the main program has a number of its own, so entry can be only 0 or 1 in REXXC_Function,
   matching the two rows of labelSegment. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY D_3 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_2 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Numbers written with an exponent are stored as text alone: the two flags after the text are 0. A
   whole number such as "1" sets the first flag and a plain decimal such as "1.50" sets the second. */
SYMBOL_ENTRY constant0 = {NULL, {102, 0, 0.000000, "2.50E-3", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {96, 0, 0.000000, "1.5E+3", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The text has 24 digits, more than its long double companion can hold, and the two part at the
   nineteenth decimal place. Work that needs every digit has to start from the text. */
SYMBOL_ENTRY constant12 = {NULL, {48, 0, 1.23456789012345678899L, "1.23456789012345678901234", 0, 1, 1, 1, 0, 0, 0, 25, 26, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* "1.50" here and "1.5" in constant20 carry the same floating value and differ in text alone,
   which is what lets a strict comparison tell them apart. */
SYMBOL_ENTRY constant16 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {49, 0, 0.949999999999999999989L, "0.95", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {49, 0, 0.949000000000000000023L, "0.949", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {48, 0, 1.2345L, "1.2345", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {48, 0, 1.2345L, "1.23450", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14216, 0, 0.000000, "true", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {60890, 0, 0.000000, "9 3 5 20", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The jump buffer is valid only while this call is active, which holds because the whole
       program runs inside it. The second arrival, with value 1, skips the body. */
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
        /* The pointer is left on the blank just written, so the next pass walks on through the
           following argument to its terminator. There are argc minus 2 passes, one for each gap
           between arguments. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "decimal_literal_reuse.rex";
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
    /* Holds the numbers of the loops now running. Depth reaches 2 in this program, and loopIndex
       is the next free place. */
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Y_0, &constant15);
        (REXXC_Assign)(&X_1, &constant14);
        (REXXC_Assign)(&K_2, &constant11);
        (REXXC_Assign)(&D_3, &constant9);
        REXXC_line = 3;
        (REXXC_Assign)(&D_3, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* The limit is tested before the body, as a REXX DO does, so D takes 1 to 4 in the body
           and is 5 when the loop ends. */
        if (REXXC_GreaterVN_(&D_3, 4))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* Pass D picks word D of "9 3 5 20", so the precision is 9, 3, 5 and then 20 digits. It
           must be set before the inner loop, whose arithmetic depends on it. */
        REXXC_NumericDigits(getString(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant25, &D_3})));
        j-=1;
        REXXC_line = 5;
        REXXC_Assign(&K_2, &constant2);
        /* Pushed again on every outer pass and popped at DO_2_BOTTOM. Without that pop the index
           would climb by one for each value of D. */
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 5;
        if (REXXC_GreaterVN_(&K_2, 3))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* X becomes 7, 14 and 21. Each is a whole number that is then combined with decimal
           literals below. */
        REXXC_Assign(&X_1, REXXC_MultiplyVN(&K_2, 7, &constBuf[j++]));
        j-=1;
        REXXC_line = 7;
        /* The same literals are used again at each precision, so a result kept from an earlier
           pass would show up as wrong. By REXX rounding 21 times 0.95 is 19.95 at 9 digits but
           20.0 at 3. */
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), &X_1, &constant8, REXXC_Multiply(&X_1, &constant18, &constBuf[j++]), REXXC_Multiply(&constant18, &X_1, REXXC_Slot()), REXXC_Add(&X_1, &constant22, REXXC_Slot()), REXXC_Subtract(&constant22, &X_1, REXXC_Slot()), REXXC_Divide(&X_1, &constant16, REXXC_Slot()), REXXC_Multiply(&X_1, &constant12, REXXC_Slot()), REXXC_AddVS(&X_1, "1.5E+3", REXXC_Slot()), REXXC_MultiplyVS(&X_1, "2.50E-3", REXXC_Slot()), NULL);
        /* Nine slots go back: one for DIGITS and one for each of the eight arithmetic results. X
           and the colon take none. */
        j-=9;
        REXXC_line = 5;
        REXXC_IncrementN(&K_2, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        /* Printing a literal involves no arithmetic, so 1.2345 appears whole even at 3 digits. The
           plain comparison of 1.2345 with 1.23450 is numeric and true, while the strict one of
           1.50 with 1.5 compares text and is false. */
        REXXC_Say(&constant22, &constant16, &constant1, REXXC_Equal(&constant22, &constant23, &constBuf[j++]), REXXC_StrictEqual(&constant16, &constant20, REXXC_Slot()), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant16, &constant13}), CN(REXXC_TextLength(&constant22)), REXXC_Greater(&constant18, &constant21, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 3;
        REXXC_IncrementN(&D_3, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        /* The last pass left the precision at 20, so it is put back to 9 before the closing test. */
        REXXC_NumericDigits((getString)(&constant7));
        REXXC_line = 12;
        (REXXC_Assign)(&Y_0, &constant19);
        REXXC_line = 13;
        /* Y holds the text "1.0" rather than "1", so the branch rests on how getBoolean reads a
           decimal as a truth value. */
        if (!(getBoolean)(&Y_0))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        puts("true");

    IF_END_1_LABEL:

        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns control to the setjmp in runProgram, leaving this function and REXXC_Function
           without finishing either. */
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

    /* Taken before any segment runs, so that digits or form changed by a routine can be undone
       when it returns. */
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
    /* The first segment sees the requested entry. Should one segment run on into another, entry is
       0 from then on, and SEGMENT_RETURNS ends the chain. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
