/* QUILLFEN: conversions_any_size.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that prints conversions between decimal, hexadecimal, character and binary
   text, first on small values and then on numbers far wider than a machine integer. The runtime is
   handed runProgram, which sets a jump point and enters REXXC_Function; that turns an entry number
   into a segment and runs segment0. The segment ends by jumping straight back to runProgram
   instead of returning. Temporary results use constBuf at the shared index j, which each statement
   must bring back to where it started. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {318, 0, 0.000000, "7F", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The second value is the integer form, marked as present by the 1 after the text. Near the end
   stand the text length and that length plus one for the terminator, here 4 and 5, so a changed
   text needs both changed too. */
SYMBOL_ENTRY constant2 = {NULL, {3719, 4096, 0.000000, "4096", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {2386, 0, 0.000000, "C2D", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {2442, 0, 0.000000, "D2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {2378, 0, 0.000000, "B2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {2610, 0, 0.000000, "X2D", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {232, 65, 0.000000, "65", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Exponent text carries no ready integer: the value and its flag are both 0, so 1000 can be had
   only from the text itself. */
SYMBOL_ENTRY constant19 = {NULL, {1092, 0, 0.000000, "1E3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {980, 255, 0.000000, "255", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {65504, 0, 0.000000, "1111000011110000", 0, 0, 1, 1, 0, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {646, 0, 0.000000, "AB", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {694, 0, 0.000000, "FF", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {65494, 0, 0.000000, "FFFFFFFFFFFFFFFFFFFFFFFF", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {2646, 0, 0.000000, "FFF", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program; the longjmp at EXIT_LABEL makes setjmp yield 1,
       so the call is skipped and the function returns. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts at the second argument, so with argc 3 one pass turns two strings into "a b".
       With no arguments the loop never runs and the null argv[1] is not read. */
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

    REXXC_file = "conversions_any_size.rex";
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

        /* An unset REXX variable evaluates to its own name in capitals, so X starts out holding
           "X". */
        REXXC_Assign(&X_0, &constant17);
        REXXC_line = 2;
        /* By REXX rules 255 gives FF, -1 in four digits gives FFFF, and 4096 cut to two digits
           gives 00. With a length, the top bit is a sign: FF in two digits is -1, while 7F stays
           127 and FFF in four digits is 4095. */
        REXXC_Say(REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant21}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant5, &constBuf[j++]), &constant8}), REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant3}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant2, &constant7}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant18})}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){&constant23}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant24}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant24, &constant7}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant1, &constant7}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant26, &constant8}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant19}), NULL);
        /* Fourteen is the thirteen conversion calls, counting the nested D2C, plus the slot Negate
           took. */
        j-=14;
        REXXC_line = 3;
        /* 2**100 has 31 digits, so forty keep it exact where the default nine would round it. */
        REXXC_NumericDigits(getString(&constant16));
        REXXC_line = 4;
        REXXC_Assign(&X_0, REXXC_PowerNV(2, &constant20, &constBuf[j++]));
        j-=1;
        REXXC_line = 5;
        /* 2**100 is 1 followed by 25 zeros in hexadecimal, and X2D must bring it back unchanged.
           Its negative in 30 digits is FFFFF followed by 25 zeros. Twenty-four Fs are a 29-digit
           number when unsigned, but -1 when the length 24 makes the first bit a sign. */
        REXXC_Say(REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&X_0}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&X_0})}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&X_0, &constBuf[j++]), &constant15}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant25}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant25, &constant14}), REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant22}), NULL);
        j-=8;
        REXXC_line = 6;
        REXXC_NumericDigits(getString(&constant10));
        REXXC_line = 7;
        /* The same 24 Fs need 29 digits and only nine are now in force, which standard REXX treats
           as an error, not as something to round. */
        REXXC_Say(REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant25}), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number, so the order must follow the defines above; -1 marks a name with no
   segment here. */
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

    /* Taken before a segment runs, because segment0 changes NUMERIC DIGITS and REXX gives a caller
       its own settings back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Entry 0 belongs to the main program, so position 0 in labelTable becomes entry 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The starting entry matters only to the first segment; any later one begins at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
