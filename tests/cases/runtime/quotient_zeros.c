/* QUILLFEN: quotient_zeros.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Divides numbers whose operands or quotients end in zeros, under several NUMERIC DIGITS settings,
   and prints the quotients. Control runs from main through runProgram and REXXC_Function into the
   single segment, which leaves by a longjmp to env. The digits setting is shared runtime state:
   each change governs the divisions after it, so the order of the statements decides the output.
   REXXC_Function saves the settings on entry and puts them back when a routine returns normally. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY F_0 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Holds the number as text and as a native integer, with a 1 in the fifth inner field to mark the
   integer as valid. */
SYMBOL_ENTRY constant0 = {NULL, {4037, 1200, 0.000000, "1200", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Both native fields are 0 and unmarked, so the text is the only form of this value; the same goes
   for the other constants written with an exponent. */
SYMBOL_ENTRY constant1 = {NULL, {61240, 0, 0.000000, "1234E+5", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {486, 0, 0.000000, "12.0E+2", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {114, 0, 0.000000, "8.159152832478977343456112695961158942720E+47", 0, 0, 1, 1, 0, 0, 0, 45, 46, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Here the third inner field holds the value and the sixth marks it, while the text keeps the
   zeros of "4.00" that the native form loses. */
SYMBOL_ENTRY constant9 = {NULL, {53, 0, 4L, "4.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {240, 39, 0.000000, "39", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {21984, 0, 0.000000, "1000000000000", 0, 0, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {48, 0, 1.20000000000000000004L, "1.20", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {21994, 0, 0.000000, "1000000000039", 0, 0, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3409, 9990, 0.000000, "9990", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {34122, 12340000, 0.000000, "12340000", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {27810, 0, 0.000000, "12000E+10", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {96, 0, 0.000000, "1.2E+10", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {96, 0, 0.000000, "1.2000E+10", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {96, 0, 0.000000, "1.000E+20", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {110, 0, 0.000000, "6.0E+15", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {21984, 0, 0.000000, "39000000000000", 0, 0, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {54602, 0, 0.000000, "1230000000", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {4100, 0, 0.000000, "2E-3", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Runs the program on the direct return of 0; the 1 sent by longjmp skips the call and ends
       runProgram. */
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
        /* Replaces each terminator between arguments with a blank, so that argv[1] grows into the
           whole command line; the strings must be adjacent in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "quotient_zeros.rex";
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

        /* F starts out as its own name, the value REXX gives an unassigned variable. */
        REXXC_Assign(&F_0, &constant8);
        REXXC_line = 3;
        /* Runs under the digits setting in force at the start. C leaves the order of arguments
           open, so only one of them may contain j++; the others get their place from REXXC_Slot().
           Sample values are 4.00/2 = 2, 1200/4 = 300, 10/4 = 2.5 and 60/2E-3 = 30000. */
        REXXC_Say(REXXC_DivideVN(&constant9, 2, &constBuf[j++]), REXXC_DivideVN(&constant17, 3, REXXC_Slot()), REXXC_DivideNV(1200, &constant4, REXXC_Slot()), REXXC_DivideSV("12.0E+2", &constant4, REXXC_Slot()), REXXC_DivideNV(10, &constant4, REXXC_Slot()), REXXC_DivideSV("1.000E+20", &constant5, REXXC_Slot()), REXXC_DivideNV(60, &constant27, REXXC_Slot()), REXXC_DivideSV("1230000000", &constant3, REXXC_Slot()), NULL);
        /* One result place for each of the eight quotients. */
        j-=8;
        REXXC_line = 4;
        /* From here on results keep at most five significant digits. */
        REXXC_NumericDigits(getString(&constant5));
        REXXC_line = 5;
        /* 12340000/2 is 6170000, whose seven digits exceed the setting of five, so REXX writes it
           with an exponent. */
        REXXC_Say(REXXC_DivideSV("1.2000E+10", &constant4, &constBuf[j++]), REXXC_DivideSV("12000E+10", &constant4, REXXC_Slot()), REXXC_DivideSV("1.2E+10", &constant4, REXXC_Slot()), REXXC_DivideNV(12340000, &constant2, REXXC_Slot()), REXXC_DivideSV("1234E+5", &constant2, REXXC_Slot()), REXXC_DivideSV("6.0E+15", &constant2, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 6;
        /* With three digits 1200/4 = 300 still fits in plain form, but 9990/3 = 3330 does not. */
        REXXC_NumericDigits(getString(&constant3));
        REXXC_line = 7;
        REXXC_Say(REXXC_DivideNV(1200, &constant4, &constBuf[j++]), REXXC_DivideNV(12340000, &constant2, REXXC_Slot()), REXXC_DivideVN(&constant15, 2, REXXC_Slot()), REXXC_DivideNV(9990, &constant3, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 8;
        /* F is about to get a value with 40 significant digits, and a smaller setting would round
           it in the divisions. */
        REXXC_NumericDigits(getString(&constant11));
        REXXC_line = 9;
        REXXC_Assign(&F_0, &constant7);
        REXXC_line = 10;
        /* The last quotient scales both sides by 1000000000000, so it has the same mathematical
           value as the first, F/39, reached by a longer route. */
        REXXC_Say(REXXC_DivideVN(&F_0, 39, &constBuf[j++]), REXXC_DivideVN(&F_0, 40, REXXC_Slot()), REXXC_DivideVS(&F_0, "1000000000039", REXXC_Slot()), REXXC_DivideVS(REXXC_MultiplyVS(&F_0, "1000000000000", REXXC_Slot()), "39000000000000", REXXC_Slot()), NULL);
        /* Four quotients and the one product inside the last of them. */
        j-=5;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Skips the restoring steps at the end of REXXC_Function, since the whole program is over. */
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

    /* Taken before a segment runs, so that a NUMERIC statement in a routine does not carry over to
       its caller. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* No match gives a negative index and so UNKNOWN; otherwise 1 is added because number 0 is
           the main program. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Labels without a segment are run by name as a separate program. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows the indexes the segments return until one gives SEGMENT_RETURNS. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line number, which the segments overwrote. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
