/* QUILLFEN: format_keeps_digits.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints FORMAT results for numbers with more digits than the numeric precision in force, first
   under the default setting, then under NUMERIC DIGITS 5 and 30. Control goes from main through
   the runtime to runProgram and REXXC_Function, which finds segment0 by way of labelSegment. Each
   precision change governs the SAY statements that follow it, so moving a statement across one
   changes what it exercises. The script leaves by a longjmp to the point saved in runProgram. */
#define MAIN_PROGRAM_L      0
/* Must stay one above the last known entry, because REXXC_Function treats this number and anything
   larger as a request to search by name. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Ends with NULL and holds no names, as the script has no labels besides its main entry. */
char *labelTable[] = {NULL};
/* The long double only approximates the literal, 123.45678 being stored as 123.456779999999999999,
   so the exact digits are those in the text member. */
SYMBOL_ENTRY constant0 = {NULL, {1022, 0, 123.456779999999999999L, "123.45678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* With 41 significant digits this literal has no numeric form filled in: both flags after the text
   are 0 and the digits live in the text alone. The 42 counts the decimal point as well. */
SYMBOL_ENTRY constant5 = {NULL, {54690, 0, 0.000000, "1234567890123456789012345678901234567890.5", 0, 0, 1, 1, 0, 0, 0, 42, 43, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000123456789011999999998L, "0.000123456789012", 0, 1, 1, 1, 0, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {48, 0, 1.23456780000000000002L, "1.2345678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 1.23456779999999999997e-05L, "0.000012345678", 0, 1, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {30264, 0, 0.000000, "123456789012345", 0, 0, 1, 1, 0, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {59188, 0, 12345678901.5L, "12345678901.5", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {64567, 0, 123456.700000000000003L, "123456.7", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {16128, 0, 12345.6779999999999999L, "12345.678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {56, 0, 9.99999000000000000041L, "9.99999", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {21927, 0, 99999999999.5L, "99999999999.5", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {40163, 0, 123456789012.344999999L, "123456789012.345", 0, 1, 1, 1, 0, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {48, 0, 1.23456789011999999999L, "1.23456789012", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Saves the return point before the script starts, since EXIT_LABEL can only jump to a setjmp
       whose function is still running. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counts from 2 because argv[1] is the string the others are joined to. With one argument or
       none the loop is skipped, so a NULL argv[1] is not followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* On a later pass the scan starts on the space just written and runs on to the end of the
           next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "format_keeps_digits.rex";
    REXXC_Initialize();
    /* After the loop argv[1] holds the whole joined line; NULL stands for a start without
       arguments. */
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

/* Does not use its parameters; they are there because the segments table calls each segment with
   the same signature. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        /* 1.23456789012 has 12 significant digits, more than the Rexx default precision of 9. It
           is given alone, then with 2 integer places, then with 11 decimals, which is all it has. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant25})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant25, &constant3})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant25, NULL, &constant9})), &constant14), NULL);
        /* Three results, each made by one FORMAT and two Join calls, give the 9 taken off j. */
        j-=9;
        REXXC_line = 3;
        /* The first call allows 16 places for a 15-digit integer, leaving one blank to pad. In the
           last, rounding 99999999999.5 to no decimals carries through all eleven nines and adds a
           digit. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant17, &constant10})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant18, NULL, &constant1})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant23, NULL, &constant1})), &constant14), NULL);
        j-=9;
        REXXC_line = 4;
        /* 0.000123456789012 has 15 decimals, so asking for 14 drops just the last one. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant24, NULL, &constant3})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant8, NULL, &constant12})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant25, NULL, NULL, &constant4})), &constant14), NULL);
        j-=9;
        REXXC_line = 5;
        /* Lowers the precision to 5 for the next two SAY statements. The setting is passed as
           text, which is why the constant goes through getString. */
        REXXC_NumericDigits(getString(&constant6));
        REXXC_line = 6;
        /* At 5 digits, 12345.678 uses up the precision in its integer part although 2 decimals are
           asked for, and 9.99999 carries over to 10 when rounded. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant15, &constant4})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant0, NULL, &constant4})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant21, NULL, &constant3})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant22, NULL, &constant3})), &constant14), NULL);
        j-=12;
        REXXC_line = 7;
        /* 123456.7 has six integer digits against a precision of 5, which is also the default
           expt, so it crosses into exponential notation. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant15})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant16, &constBuf[j++]), NULL, &constant7})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant19, NULL, &constant2})), &constant14), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant19})), &constant14), NULL);
        /* Four results of three calls each, plus the slot taken for Negate, make 13. */
        j-=13;
        REXXC_line = 8;
        REXXC_NumericDigits(getString(&constant11));
        REXXC_line = 9;
        /* Even 30 digits are fewer than the 41 in this number. The results are printed without
           brackets, so no Join is involved. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant5, NULL, &constant2}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant5}), NULL);
        /* Only the two FORMAT calls count here, hence 2. */
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Makes the setjmp in runProgram return a second time, with 1, which keeps it from
           starting the script again. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The order follows the entry numbers, so the slot for UNKNOWN has to stay last. */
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

    /* Taken before the segment runs because the script changes NUMERIC DIGITS; a routine that
       returns must leave its caller's precision as it was. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A negative index means that the name is not in labelTable; otherwise 1 is added to step
           over the main entry. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* An entry without a segment is run by name through REXXC_Run, with its arguments passed as
       one line, and the result becomes the return value. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the one to run next, until SEGMENT_RETURNS ends the loop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
