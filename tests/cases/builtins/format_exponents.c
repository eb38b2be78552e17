/* QUILLFEN: format_exponents.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx script, already translated to C, that prints FORMAT results in square brackets for
   numbers that may need an exponent. main joins the command line and gives runProgram to the
   runtime; runProgram enters REXXC_Function at the main entry, which picks segment0, where the
   script's statements run in order. These share the scratch index j and the numeric settings, so
   the place of the NUMERIC FORM change matters. The script ends with a longjmp back into
   runProgram, not by returning through its callers. */
#define MAIN_PROGRAM_L      0
/* Doubles as the upper bound of known entries and the entry for a name not found here. A new label
   needs this number raised, and labelTable and labelSegment extended in step. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* One literal is held in several forms that must agree: an integer, a long double, the text, two
   flags for which number is filled in and, near the end, the text length and that length plus one.
   "1234" has flags 1, 0 and "12.5" has 0, 1, while "1.234E15" has neither number and lengths 8 and
   9. */
SYMBOL_ENTRY constant0 = {NULL, {96, 0, 0.000000, "1.234E15", 0, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000100000000000000000001L, "0.0001", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4045, 1234, 0.000000, "1234", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {243, 0, 12.5L, "12.5", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {16128, 0, 12345.6788999999999996L, "12345.6789", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {96, 0, 0.000000, "1.2345E20", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {96, 0, 0.000000, "1.5E10", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {96, 0, 0.000000, "1.2345E-7", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {49, 0, 0.0099999999999999999998L, "0.01", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {96, 0, 0.000000, "1.23E-7", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {96, 0, 0.000000, "1.234E5", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {216, 0, 99.9899999999999999981L, "99.99", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {96, 0, 0.000000, "1.2345E-10", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {49, 0, 1.23450000000000000002e-05L, "0.000012345", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {18018, 0, 0.000000, "1E-10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {49, 0, 0.000999999999999999999958L, "0.001", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {4492, 0, 0.000000, "1E-7", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0 and starts the script. The jump from EXIT_LABEL makes it
       give 1, so the test fails and runProgram returns normally to the runtime. */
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
        /* Turns the terminator after an argument into a space so that argv[1] grows into one
           string, which relies on the arguments lying back to back. For a, b and c, argc is 4, the
           loop runs twice and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "format_exponents.rex";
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

        REXXC_line = 2;
        /* The leading figure counts arguments up to the last one given, and NULL marks one left
           out. The Rexx order is number, before, after, expp, expt, so the first call is
           FORMAT(1234567,,,2). */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant13, NULL, NULL, &constant6})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant26, NULL, &constant7, NULL, &constant6})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant23, NULL, NULL, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant12, NULL, NULL, &constant7})), &constant15), NULL);
        /* Equals the FORMAT, Join and Negate calls in the statement, here 4 + 8 + 0, so that j
           goes back to where the statement found it. Changing the calls means changing this
           figure. */
        j-=12;
        REXXC_line = 3;
        /* Rexx uses an exponent when the integer digits exceed expt or the decimals needed exceed
           twice expt. With expt 1 the limit is 2 decimals: 0.0001 and 0.001 need 4 and 3, while
           0.01 needs exactly 2. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant22, NULL, NULL, NULL, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant5, NULL, NULL, &constant6, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant1, NULL, NULL, NULL, &constant5})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant28, NULL, NULL, NULL, &constant5})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant17, NULL, NULL, NULL, &constant5})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant3, &constant9, &constant5, &constant6, &constant5})), &constant15), NULL);
        j-=18;
        REXXC_line = 4;
        /* In the last call 1.234E5 is 123400, whose six integer digits are one more than the expt
           of 5. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant27, NULL, NULL, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant25, &constBuf[j++]), &constant7, &constant6, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant0, &constant6, &constant5, &constant6, &constant6})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant21, NULL, NULL, NULL, &constant10})), &constant15), NULL);
        /* One more than 12 because Negate takes its own constBuf slot through j++. */
        j-=13;
        REXXC_line = 5;
        /* An expp of 0 rules out an exponent, so 1E-7 must then be written out in decimals.
           Rounding 99.99 to one decimal carries into a new leading digit. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant29})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant29, NULL, NULL, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant18, &constant7, &constant9, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant24, NULL, &constant5, NULL, &constant5})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant2, &constant5, NULL, NULL, &constant7})), &constant15), NULL);
        j-=15;
        REXXC_line = 6;
        /* Affects only the statements after it. Engineering exponents are multiples of three, so
           1.2345E20 is 123.45 with exponent 18 and 1.5E10 is 15 with exponent 9. */
        REXXC_NumericForm(getString(&constant19));
        REXXC_line = 7;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant11, NULL, &constant6})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant8, NULL, NULL, NULL, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant12, NULL, NULL, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant16, NULL, &constant7, &constant6})), &constant15), NULL);
        j-=12;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Abandons the frames of segment0 and REXXC_Function, so the restoring steps after the
           segment loop do not run on this way out. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number. Here -1 means that no segment holds the entry, and it is tested before
   the loop gives -1 its other meaning, SEGMENT_RETURNS. */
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
    /* A number outside the known entries is looked up by name instead. Entry 0 is the main
       program, so position 0 in labelTable stands for entry 1. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No integer lies between 0 and 1, so with this empty label table the name passed to REXXC_Run
       is labelName itself. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment gets the real entry; one reached by running on from another starts at
       its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
