/* QUILLFEN: numbers_long_texts.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that does arithmetic on a 5000-digit number, first at the default
   precision and then at a million digits. main hands runProgram to the runtime; runProgram enters
   REXXC_Function, which finds segment0 through labelSegment and runs it. Intermediate results go
   into constBuf slots counted by the shared index j, which a statement lowers again once it has
   used them. The program ends by jumping to env, so setjmp must have filled that first. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY T_1 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {108, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {3813, 5000, 0.000000, "5000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The value lives only in the text: both number fields and their flags stay zero, unlike "5000"
   above, which also carries an integer. */
SYMBOL_ENTRY constant13 = {NULL, {23600, 0, 0.000000, "8E4999", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {62794, 1000000, 0.000000, "1000000", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {9264, 0, 0.000000, "7E4999", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 the first time, which starts the program. The longjmp at EXIT comes back
       here with 1, so the test fails and runProgram returns normally. */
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

    REXXC_file = "numbers_long_texts.rex";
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

        REXXC_Assign(&X_0, &constant12);
        REXXC_Assign(&T_1, &constant10);
        REXXC_line = 2;
        /* T becomes the digit 7 repeated 5000 times, so its value lies between 7E4999 and 8E4999. */
        REXXC_Assign(&T_1, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant5, &constant7}));
        j-=1;
        REXXC_line = 3;
        /* The REXX default of nine digits still applies, so T+1 rounds to 7.77777778E+4999. The
           seven slots are two additions, three comparisons and two DATATYPE results. */
        REXXC_Say(REXXC_AddVN(&T_1, 1, &constBuf[j++]), REXXC_Equal(&T_1, REXXC_AddVN(&T_1, 0, REXXC_Slot()), REXXC_Slot()), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&T_1, &constant8}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&T_1, &constant11}), REXXC_GreaterVS(&T_1, "7E4999", REXXC_Slot()), REXXC_LessVS(&T_1, "8E4999", REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 4;
        /* Must come before the division below, whose quotient is as long as the precision in
           force. */
        REXXC_NumericDigits(getString(&constant14));
        REXXC_line = 5;
        REXXC_Assign(&X_0, REXXC_DivideNV(1, &constant2, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        /* X is "0." and a million threes, so its length is 1000002. T*T has 10000 digits ending in
           8395061729, well within the precision, so nothing is rounded, and T = T+0 now compares
           all 5000 digits. The two CN() results take a slot each, which makes eight in all. */
        REXXC_Say(CN(REXXC_TextLength(&X_0)), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_0, &constant3}), CN(REXXC_TextLength(REXXC_Multiply(&T_1, &T_1, &constBuf[j++]))), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_Multiply(&T_1, &T_1, REXXC_Slot()), &constant9}), REXXC_Equal(&T_1, REXXC_AddVN(&T_1, 0, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=8;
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
    /* segment0 leaves by longjmp, so for the main program this loop is not resumed and the lines
       after it do not run. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
