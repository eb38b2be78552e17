/* QUILLFEN: held_comparisons.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Compares 17 pairs of numbers with the Rexx comparison operators under five settings of NUMERIC
   DIGITS and FUZZ, and prints the results as 0 and 1. Settings and pairs are two texts cut up by
   parse templates: the outer loop takes one setting from the front of SETTINGS, the inner loop
   takes pairs from REST until none remain. Each pair is turned into numbers at 12 digits before
   the wanted setting is put back for the comparisons. main starts this through runProgram and
   REXXC_Function, and a longjmp ends it. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* There are no labels, so the table is just its end mark. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_9 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_8 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_12 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_11 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_13 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_10 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTINGS_14 = {"SETTINGS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PAIRS_15 = {"PAIRS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Five settings, each a digits value and a fuzz value, with bars between them. Their number has to
   match the limit of 5 in the outer loop. */
SYMBOL_ENTRY constant1 = {NULL, {59138, 0, 0.000000, "9 0|9 2|5 0|3 1|12 0", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
/* No number here has more than 11 significant digits, 3.0000000001 being the longest, so reading
   them at 12 digits loses nothing. */
SYMBOL_ENTRY constant2 = {NULL, {96, 0, 0.000000, "1.50 1.5|1.5 1.49|-0.001 0.001|0 -0|100 1E+2|123456789 123456788|0.1 0.0999999999|1E-18 2E-18|1E-19 1E-19|1E+18 999999999E+9|5E+9 4999999999|0.000001 1E-6|-7.25 -7.2500001|123456.789 123456.788|1E-9 1E+9|99999999.5 99999999.4|3 3.0000000001", 0, 0, 1, 1, 1, 0, 0, 240, 241, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50506, 0, 0.000000, "digits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {15918, 0, 0.000000, "fuzz", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {11118, 0, 0.000000, "FUZZ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {44306, 0, 0.000000, "SETTINGS", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {35132, 0, 0.000000, "PAIRS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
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
        /* The search goes on from the blank just written, so each turn of the outer loop finds the
           end of the next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "held_comparisons.rex";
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

/* The words before the bar go to D and F, and the rest goes back into SETTINGS, which is also the
   source. The first use gives D 9 and F 0 and leaves "9 2|5 0|3 1|12 0" for the next pass. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, D_12),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, F_11),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SETTINGS_14),
                                                  PARSE_ITEM_END};
/* Has the same shape for the pairs, with REST as both source and last target, so each use takes
   one pair off the front. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_8),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_10),
                                                  PARSE_ITEM_END};
 
/* Runs the two nested loops. The numeric settings change twice for each pair, so a statement moved
   across one of those calls would round or compare differently. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&B_8, &constant10);
        (REXXC_Assign)(&A_9, &constant9);
        (REXXC_Assign)(&REST_10, &constant18);
        (REXXC_Assign)(&F_11, &constant12);
        (REXXC_Assign)(&D_12, &constant11);
        (REXXC_Assign)(&S_13, &constant15);
        (REXXC_Assign)(&SETTINGS_14, &constant20);
        (REXXC_Assign)(&PAIRS_15, &constant21);
        REXXC_line = 4;
        (REXXC_Assign)(&PAIRS_15, &constant2);
        REXXC_line = 7;
        (REXXC_Assign)(&SETTINGS_14, &constant1);
        REXXC_line = 8;
        (REXXC_Assign)(&S_13, &constant5);
        /* Pushes the loop number, which the bottom label takes off again. The inner loop is
           entered five times, so without its pop the index would climb with each setting. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 8;
        /* The test comes before the body, so the loop runs for S from 1 to 5 and leaves at 6. */
        if (REXXC_GreaterVN_(&S_13, 5))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 9;
        REXXC_ParseValue(&SETTINGS_14, parseTemplate0, FALSE);
        REXXC_line = 10;
        REXXC_NumericDigits(getString(&D_12));
        REXXC_line = 11;
        REXXC_NumericFuzz(getString(&F_11));
        REXXC_line = 12;
        /* Prints the settings as the runtime reports them, not D and F. The two built-in results
           take the two slots given back next. */
        REXXC_Say(&constant8, REXXC_BuiltinDIGITS(0, NULL), &constant16, REXXC_BuiltinFUZZ(0, NULL), NULL);
        j-=2;
        REXXC_line = 13;
        /* Parsing uses REST up, so each setting starts again from PAIRS, which stays whole. */
        REXXC_Assign(&REST_10, &PAIRS_15);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 14;
        /* The last pair has no bar behind it, so the template leaves nothing in REST and this test
           ends the loop. */
        if (!REXXC_NotEqualVS_(&REST_10, ""))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 15;
        REXXC_ParseValue(&REST_10, parseTemplate1, FALSE);
        REXXC_line = 16;
        /* With D at 3, the two conversions below would round 3.0000000001 to 3.00, and the
           comparisons would see other numbers than the list holds. */
        REXXC_NumericDigits(getString(&constant14));
        REXXC_line = 17;
        REXXC_NumericFuzz(getString(&constant4));
        REXXC_line = 18;
        /* Adding 0 turns the word into a number in Rexx form and keeps trailing zeros, so 1.50
           stays 1.50. */
        REXXC_Assign(&A_9, REXXC_AddVN(&A_9, 0, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        /* Multiplying by 1 does the same for the second word by another operation; -0 becomes 0. */
        REXXC_Assign(&B_8, REXXC_MultiplyVN(&B_8, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 20;
        /* Rexx requires DIGITS to be greater than FUZZ. Fuzz is 0 at this point, so even 3 digits
           can be set, and the fuzz that belongs to them follows. */
        REXXC_NumericDigits(getString(&D_12));
        REXXC_line = 21;
        REXXC_NumericFuzz(getString(&F_11));
        REXXC_line = 22;
        /* The order is equal, not equal, greater, less, not less, not greater, greater with the
           operands swapped, which should match less, and strict equal. At 9 digits 1.50 and 1.5
           give 1 0 0 0 1 1 0 0: they are equal as numbers, but strict equality compares
           characters. With fuzz 2 the comparison uses 7 digits, so 123456789 and 123456788 count
           as equal. The eight results take eight slots. */
        REXXC_Say(&constant3, &A_9, &B_8, &constant7, REXXC_Equal(&A_9, &B_8, &constBuf[j++]), REXXC_NotEqual(&A_9, &B_8, REXXC_Slot()), REXXC_Greater(&A_9, &B_8, REXXC_Slot()), REXXC_Less(&A_9, &B_8, REXXC_Slot()), REXXC_NotLess(&A_9, &B_8, REXXC_Slot()), REXXC_NotGreater(&A_9, &B_8, REXXC_Slot()), REXXC_Greater(&B_8, &A_9, REXXC_Slot()), REXXC_StrictEqual(&A_9, &B_8, REXXC_Slot()), NULL);
        j-=8;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_IncrementN(&S_13, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps out past REXXC_Function, so the numeric restore there is not reached for the main
           part. */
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

    /* Taken before a segment runs, so a routine that changes digits or fuzz and then returns gives
       the caller its own settings back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* With no labels to find, a number outside the range ends up as UNKNOWN, whose negative
           segment sends the call to REXXC_Run. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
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
