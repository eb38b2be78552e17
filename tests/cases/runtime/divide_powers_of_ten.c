/* QUILLFEN: divide_powers_of_ten.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints quotients of Rexx divisions by powers of ten, first at the starting precision, then at 5
   and at 20 digits. main joins the command-line arguments and hands runProgram to the runtime;
   runProgram arms env with setjmp, and REXXC_Function then picks and runs segment0. Intermediate
   results share constBuf, indexed by j, so a print statement must give back as many slots as it
   took. The program ends with a longjmp to env, not with a return through the loop in
   REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* A constant keeps its text next to any numeric form. Here 20 and 21 are the length of the text
   and that length plus one for the terminator, so they must change together with the text. */
SYMBOL_ENTRY constant0 = {NULL, {48, 0, 1L, "1.000000000000000000", 0, 1, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4037, 1200, 0.000000, "1200", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16128, 12345, 0.000000, "12345", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Both numeric flags are 0, so the digits exist only as text. Constants written with an exponent,
   such as 1.2000E+10, are stored the same way. */
SYMBOL_ENTRY constant4 = {NULL, {37794, 0, 0.000000, "12345678901234567890", 0, 0, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63598, 123456, 0.000000, "123456", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {63592, 123455, 0.000000, "123455", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The text keeps the trailing zeros that the floating value 4 cannot carry. */
SYMBOL_ENTRY constant12 = {NULL, {53, 0, 4L, "4.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {54, 0, 7.5L, "7.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0L, "0.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The floating field only approximates 0.01; the text holds it exactly. */
SYMBOL_ENTRY constant17 = {NULL, {49, 0, 0.0099999999999999999998L, "0.01", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {958, 537, 0.000000, "537", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {29570, 0, 0.000000, "1234567890", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {96, 0, 0.000000, "1.2000E+10", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {53, 0, 4.5L, "4.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {4450, 0, 0.000000, "1E10", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {18098, 0, 0.000000, "1E+18", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {21847, 0, 999999999.5L, "999999999.5", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {48, 0, 1.23000000000000000002L, "1.2300", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {13656, 0, 99999.5L, "99999.5", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {4488, 0, 0.000000, "1E-5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {4484, 0, 0.000000, "1E-3", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {243, 0, 12.3400000000000000001L, "12.340", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {4532, 0, 0.000000, "1E+3", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp yields 0 when called directly, which starts the program. The longjmp in segment0
       makes it yield 1, so the test fails and runProgram returns. env stays valid only while this
       call is active. */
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
        /* Turns the terminator of one argument into a space, so that argv[1] grows to cover the
           next one. This depends on the argument strings lying back to back in memory. With argc 4
           two terminators are replaced, joining three arguments; with argc below 3 the loop does
           not run and argPtr is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "divide_powers_of_ten.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result, and is what REXXC_Function hands back. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Must stay outside the valid indexes of segments, which start at 0. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        /* The suffix letters give the operand forms: N is a C integer, S a string and V a
           SYMBOL_ENTRY, dividend first. 537 by 100 is 5.37, and 0.5 by 1E-3 is 500. The closing
           NULL ends the argument list. */
        REXXC_Say(REXXC_DivideNV(537, &constant19, &constBuf[j++]), REXXC_DivideVN(&constant12, 100, REXXC_Slot()), REXXC_DivideVN(REXXC_Negate(&constant10, REXXC_Slot()), 1000, REXXC_Slot()), REXXC_DivideSV("1E10", &constant19, REXXC_Slot()), REXXC_DivideVS(&constant21, "1E-3", REXXC_Slot()), REXXC_DivideNV(100, &constant17, REXXC_Slot()), REXXC_DivideNV(1200, &constant13, REXXC_Slot()), REXXC_DivideSV("1.2000E+10", &constant13, REXXC_Slot()), REXXC_DivideNV(0, &constant13, REXXC_Slot()), NULL);
        /* Nine quotients and one negated operand took ten slots: one through j++ and nine through
           REXXC_Slot. */
        j-=10;
        REXXC_line = 4;
        /* Covers divisors of 1, a divisor equal to its dividend (1E+3), and a negated divisor.
           999999999.5 has ten digits, one more than the Rexx default precision of nine. */
        REXXC_Say(REXXC_DivideNV(7, &constant8, &constBuf[j++]), REXXC_DivideVN(REXXC_Negate(&constant15, REXXC_Slot()), 1, REXXC_Slot()), REXXC_DivideVN(&constant32, 10, REXXC_Slot()), REXXC_DivideSV("1E+3", &constant33, REXXC_Slot()), REXXC_DivideNV(123456789, &constant13, REXXC_Slot()), REXXC_DivideSV("1234567890", &constant19, REXXC_Slot()), REXXC_DivideVN(&constant27, 1, REXXC_Slot()), REXXC_DivideNV(10, REXXC_Negate(&constant19, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=10;
        REXXC_line = 5;
        /* Sets the precision to 5 digits, which holds for the statements below until it is changed
           again. */
        REXXC_NumericDigits(getString(&constant10));
        REXXC_line = 6;
        /* Several dividends are now longer than the precision: 123456 by 10 is exactly 12345.6,
           which rounds to 12346 at five digits. */
        REXXC_Say(REXXC_DivideNV(123456, &constant13, &constBuf[j++]), REXXC_DivideNV(123455, &constant19, REXXC_Slot()), REXXC_DivideVN(&constant29, 1, REXXC_Slot()), REXXC_DivideVN(&constant28, 10, REXXC_Slot()), REXXC_DivideNV(12345, &constant30, REXXC_Slot()), REXXC_DivideVN(REXXC_Negate(&constant23, REXXC_Slot()), 1000, REXXC_Slot()), REXXC_DivideVN(REXXC_Negate(&constant16, REXXC_Slot()), 10, REXXC_Slot()), NULL);
        /* Seven quotients and two negations make nine slots. */
        j-=9;
        REXXC_line = 7;
        REXXC_NumericDigits(getString(&constant14));
        REXXC_line = 8;
        /* At 20 digits the whole of 12345678901234567890 fits, so dividing by 1000 only moves the
           decimal point. */
        REXXC_Say(REXXC_DivideSV("12345678901234567890", &constant3, &constBuf[j++]), REXXC_DivideVN(&constant0, 10, REXXC_Slot()), REXXC_DivideNV(3, &constant25, REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds segment0 and REXXC_Function straight back to the setjmp in runProgram. */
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

    /* Taken before any segment runs, so that a precision set during a call can be undone when the
       call returns. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A number outside the label range means a call by name. Index 0 in labelTable becomes
           entry 1, because entry 0 is the main program; a negative index means the name is not a
           label here. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Without a local segment, the routine is run by name with its arguments joined into one line,
       and its text becomes the result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one to run. Only the first gets the requested entry;
       later ones start from the top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
