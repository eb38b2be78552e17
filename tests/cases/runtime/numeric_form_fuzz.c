/* QUILLFEN: numeric_form_fuzz.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment, and a number from 1 to UNKNOWN - 1 also picks entry number - 1
   of labelTable. Here UNKNOWN is 1, so 0 is the one number REXXC_Function accepts without a name
   lookup. A new label has to go in before UNKNOWN and into both tables at the matching place. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Each literal carries its text with the length and the length plus one ("0.0000001" has 9 and
   10), so changed text needs both numbers changed. Whole numbers also hold their int value and
   plain decimals a long double, while exponent forms such as "1E9" hold zero in both and have only
   their text. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 9.99999999999999999985e-08L, "0.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4045, 1234, 0.000000, "1234", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16128, 12345, 0.000000, "12345", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {96, 0, 0.000000, "1.5E-7", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {34594, 12345678, 0.000000, "12345678", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 0, 1.00999999999999999999L, "1.01", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {48, 0, 1.01999999999999999998L, "1.02", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {1104, 0, 0.000000, "1E9", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {1098, 0, 0.000000, "1E4", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {1096, 0, 0.000000, "1E5", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {977, 190, 0.000000, "190", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {1012, 129, 0.000000, "129", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {11118, 0, 0.000000, "FUZZ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {7338, 123456700, 0.000000, "123456700", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {4450, 0, 0.000000, "1E10", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {4448, 0, 0.000000, "1E11", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {7402, 123456780, 0.000000, "123456780", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {48, 0, 1.00000001000000000005L, "1.00000001", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {18018, 0, 0.000000, "1E-10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {10304, 0, 0.000000, "FORM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {48, 0, 1.00000009999999999995L, "1.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct setjmp call yields 0 and starts the main program. The longjmp in segment0 comes
       back here with 1, so the program is not started again and runProgram just returns. The jump
       is valid because runProgram is still on the stack while REXXC_Function runs. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is already the head of the command line, so the loop is
       skipped for zero or one argument and a NULL argv[1] is not read through. */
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

    REXXC_file = "numeric_form_fuzz.rex";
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

/* Temporaries live in constBuf with j as the next unused slot. Evaluating a SAY takes slots, and
   the subtraction after it gives back the same number: the first SAY uses three, for FORM, FUZZ
   and the product. A wrong count would make j drift from clause to clause. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Say(REXXC_BuiltinFORM(0, NULL), REXXC_BuiltinFUZZ(0, NULL), REXXC_MultiplyNV(12345, &constant24, &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 3;
        REXXC_NumericForm(getString(&constant19));
        REXXC_line = 4;
        /* Eight values take nine slots, since the negated 1E5 needs one before it is multiplied.
           Multiplying by 1 turns a literal into a result that Rexx formats by the current
           settings: with nine digits 1E4 comes out as 10000, but 1E11 needs twelve and becomes
           100E+9 in engineering form. */
        REXXC_Say(REXXC_BuiltinFORM(0, NULL), REXXC_MultiplyNV(12345, &constant24, &constBuf[j++]), REXXC_MultiplySV("1E4", &constant5, REXXC_Slot()), REXXC_MultiplySV("1.5E-7", &constant5, REXXC_Slot()), REXXC_MultiplyVN(REXXC_Negate(&constant17, REXXC_Slot()), 1, REXXC_Slot()), REXXC_MultiplySV("1E-10", &constant5, REXXC_Slot()), REXXC_MultiplySV("1E9", &constant5, REXXC_Slot()), REXXC_MultiplySV("1E11", &constant5, REXXC_Slot()), NULL);
        j-=9;
        REXXC_line = 5;
        REXXC_NumericDigits(getString(&constant7));
        REXXC_line = 6;
        /* Adding 0 forces rounding to the three digits now in force: 1234 becomes 1.23E+3 and
           12345678 becomes 12.3E+6. */
        REXXC_Say(REXXC_MultiplySV("1E4", &constant5, &constBuf[j++]), REXXC_AddNV(12345678, &constant4, REXXC_Slot()), REXXC_AddNV(1234, &constant4, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 7;
        REXXC_NumericDigits(getString(&constant5));
        REXXC_line = 8;
        REXXC_Say(REXXC_AddNV(20, &constant4, &constBuf[j++]), REXXC_MultiplyVN(&constant0, 1, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 9;
        /* Nine digits must be back before the next products, or 12345 * 1E10 would be rounded to a
           single digit. */
        REXXC_NumericDigits("9");
        REXXC_line = 10;
        REXXC_NumericForm(getString(&constant10));
        REXXC_line = 11;
        /* The product is 1.2345E+14 in this form and 123.45E+12 after the switch to ENGINEERING
           below. */
        REXXC_Say(REXXC_BuiltinFORM(0, NULL), REXXC_MultiplyNV(12345, &constant24, &constBuf[j++]), NULL);
        j-=2;
        REXXC_line = 12;
        REXXC_NumericForm(getString(&constant19));
        REXXC_line = 13;
        REXXC_Say(REXXC_BuiltinFORM(0, NULL), REXXC_MultiplyNV(12345, &constant24, &constBuf[j++]), NULL);
        j-=2;
        REXXC_line = 14;
        REXXC_line = 15;
        REXXC_Say(REXXC_BuiltinFORM(0, NULL), NULL);
        j-=1;
        REXXC_line = 16;
        REXXC_Say(REXXC_EqualVN(&constant28, 1, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 17;
        /* Rexx takes FUZZ off DIGITS for comparisons only, so numbers now compare at 9 - 1 = 8
           digits while arithmetic keeps nine. */
        REXXC_NumericFuzz(getString(&constant5));
        REXXC_line = 18;
        REXXC_Say(REXXC_BuiltinFUZZ(0, NULL), REXXC_EqualVN(&constant28, 1, &constBuf[j++]), REXXC_EqualNV(123456789, &constant27, REXXC_Slot()), REXXC_LessNV(123456789, &constant23, REXXC_Slot()), REXXC_EqualVN(&constant31, 1, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 19;
        REXXC_NumericDigits(getString(&constant7));
        REXXC_line = 20;
        /* FUZZ has to stay below DIGITS, so 2 is the largest value that three digits allow;
           comparisons are left with one digit. */
        REXXC_NumericFuzz(getString(&constant6));
        REXXC_line = 21;
        REXXC_Say(REXXC_BuiltinFUZZ(0, NULL), REXXC_Equal(&constant13, &constant14, &constBuf[j++]), REXXC_EqualNV(123, &constant21, REXXC_Slot()), REXXC_EqualNV(123, &constant18, REXXC_Slot()), REXXC_GreaterNV(5, &constant8, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 22;
        REXXC_NumericFuzz("0");
        REXXC_line = 23;
        REXXC_Say(REXXC_BuiltinFUZZ(0, NULL), REXXC_Equal(&constant13, &constant14, &constBuf[j++]), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, giving an index into segments; -1 means no segment holds the label. */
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

    /* Taken before a segment can change DIGITS, FUZZ or FORM, so that the caller's values can be
       put back after the loop. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name that is not a label here is run through REXXC_Run instead. No segment has run yet, so
       there are no settings or scope to undo on this return. */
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
