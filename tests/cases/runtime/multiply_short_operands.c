/* QUILLFEN: multiply_short_operands.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Multiplies pairs of literal numbers given as native integers, text, decimals and exponent forms,
   and prints the products of one source line with one REXXC_Say. It does so under the initial
   NUMERIC DIGITS setting, then under 5 and 18 digits. main joins the command line and passes
   runProgram to REXXC_RunMain; runProgram arms env and enters REXXC_Function, whose loop runs
   segment0. Intermediate results sit in constBuf slots counted by the shared index j, so a
   statement must give back as many slots as it took. segment0 ends by jumping back to runProgram
   through env. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds no labels, just the closing NULL. A label at index n would have entry number n + 1,
   because entry 0 is the main program. */
char *labelTable[] = {NULL};
/* A constant has no name and carries its text along with native forms of the value. The 1 after
   the text marks the whole number as usable; the 9 and 10 near the end are the text's length and
   that length plus its terminator. Change the text and these must change with it. */
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4496, 0, 0.000000, "1E-9", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4536, 0, 0.000000, "1E+5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {43164, 0, 0.000000, "1E999999990", 0, 0, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
/* Here the second flag after the text is set instead of the first, so the long double 12.5 is the
   usable native form. Constants such as "1E-9" set neither flag and have only their text. */
SYMBOL_ENTRY constant5 = {NULL, {243, 0, 12.5L, "12.5", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3416, 9999, 0.000000, "9999", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0L, "0.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Equal in value to constant28 but with the text "1.50". Rexx keeps trailing zeros in a product,
   so 1.50 * 2 is 3.00 and the text can't be shortened to "1.5". */
SYMBOL_ENTRY constant17 = {NULL, {49, 0, 0.25L, "0.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1104, 0, 0.000000, "1E9", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {49, 0, 0.949999999999999999989L, "0.95", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {4836, 0, 0.000000, "4294967296", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {4834, 0, 0.000000, "4294967295", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {951, 456, 0.000000, "456", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {50, 0, 3.29999999999999999996L, "3.3", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {48, 0, 1.10000000000000000002L, "1.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {856, 999, 0.000000, "999", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {41660, 0, 0.000000, "1E-999999990", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {49, 0, 0.000999999999999999999958L, "0.001", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {4488, 0, 0.000000, "1E-5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call returns 0 and starts the program. When segment0 jumps to env, setjmp returns
       a second time with 1, the test fails and runProgram simply ends. Its frame must still be
       live at that moment, which holds because the whole program runs inside this call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined string. With no arguments the
       loop is never entered, so the null argPtr isn't read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins in place by turning a terminator into a blank, which takes the argument strings to
           lie back to back. For arguments a, b and c, two passes make argv[1] read "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "multiply_short_operands.rex";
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

/* Negative, so it can't be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        /* The products straddle nine digits, the Rexx default precision: 99999 * 9999 is 999890001
           and fits, while 99999 * 99999 is 9999800001 and needs ten. The closing NULL ends the
           operand list. */
        REXXC_Say(REXXC_MultiplyVN(&constant18, 2, &constBuf[j++]), REXXC_MultiplyVN(REXXC_Negate(&constant28, REXXC_Slot()), 0, REXXC_Slot()), REXXC_MultiplyVN(&constant16, 5, REXXC_Slot()), REXXC_Multiply(REXXC_Negate(&constant25, REXXC_Slot()), REXXC_Negate(&constant10, REXXC_Slot()), REXXC_Slot()), REXXC_MultiplySV("4294967295", &constant7, REXXC_Slot()), REXXC_MultiplyNV(99999, &constant15, REXXC_Slot()), REXXC_MultiplyNV(99999, &constant3, REXXC_Slot()), REXXC_MultiplySV("4294967296", &constant8, REXXC_Slot()), NULL);
        /* Eight products and three negations took eleven slots. A wrong count here would shift j
           for the statements that follow. */
        j-=11;
        REXXC_line = 4;
        /* The last two products reach the ends of the nine-digit exponent range: 1E999999990 * 1E9
           is 1E999999999, and 1E-999999990 * 1E-9 is 1E-999999999. */
        REXXC_Say(REXXC_Multiply(&constant5, &constant20, &constBuf[j++]), REXXC_MultiplyNV(3, &constant2, REXXC_Slot()), REXXC_MultiplySV("1E-5", &constant33, REXXC_Slot()), REXXC_MultiplyNV(123456789, &constant12, REXXC_Slot()), REXXC_Multiply(&constant32, &constant32, REXXC_Slot()), REXXC_MultiplySV("1E999999990", &constant19, REXXC_Slot()), REXXC_MultiplySV("1E-999999990", &constant1, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 5;
        REXXC_NumericDigits(getString(&constant11));
        REXXC_line = 6;
        /* With five digits in force, 123 * 456 = 56088 and 99 * 999 = 98901 still fit exactly. */
        REXXC_Say(REXXC_MultiplyNV(123, &constant23, &constBuf[j++]), REXXC_MultiplyNV(99, &constant29, REXXC_Slot()), REXXC_Multiply(&constant28, &constant26, REXXC_Slot()), REXXC_Multiply(REXXC_Negate(&constant17, REXXC_Slot()), &constant17, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 7;
        REXXC_NumericDigits(getString(&constant14));
        REXXC_line = 8;
        /* At 18 digits the square of 999999999, 999999998000000001, just fits, but the square of
           4294967295 has 20 digits and must be rounded. */
        REXXC_Say(REXXC_MultiplySV("4294967295", &constant22, &constBuf[j++]), REXXC_MultiplyNV(999999999, &constant0, REXXC_Slot()), REXXC_Multiply(&constant27, &constant27, REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds through REXXC_Function to the setjmp in runProgram, so nothing after the segment
           call in that function runs on this path. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number; a negative value means that no segment here implements the entry. */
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

    /* Taken before a segment can change NUMERIC DIGITS, so that a returning call can put the
       caller's settings back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* An fn outside the known entries is looked up by name. A negative index becomes UNKNOWN;
       otherwise adding 1 skips the main program's entry. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No local segment, so the name is run through REXXC_Run with the arguments as one line, and
       its result text is returned. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one. Only the first receives the requested entry;
       the step resets it to 0 for those that follow. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
