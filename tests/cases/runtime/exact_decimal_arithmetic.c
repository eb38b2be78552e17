/* QUILLFEN: exact_decimal_arithmetic.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The program has no labels of its own, so UNKNOWN follows the main program directly and
   labelTable holds just its NULL end mark. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY SETTING_22 = {"SETTING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONGER_14 = {"LONGER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_17 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_16 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_21 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_20 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_13 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_15 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_23 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_18 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETTINGS_24 = {"SETTINGS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FORM_19 = {"FORM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PAIRS_25 = {"PAIRS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType HELD_1_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {60268, 0, 0.000000, "SETTING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* Seven numbers, the longest with 12 significant digits, which are stored at 17 digits and later
   used at 5. The 65 and 66 near the end are the text's length and that length plus one. */
SYMBOL_ENTRY constant2 = {NULL, {63598, 0, 0.000000, "123456.789012 0.5 1234567 99999.5 100000 0.00012345678 4294967296", 0, 0, 1, 1, 1, 0, 0, 65, 66, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {55744, 0, 0.000000, "LONGER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {50506, 0, 0.000000, "digits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {15918, 0, 0.000000, "fuzz", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {11118, 0, 0.000000, "FUZZ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Operand pairs, parted by "|" with a blank inside each pair. They mix whole numbers, fractions,
   exponents, signs and zeros, and one pair, "1.5E+3 0", has a zero divisor. */
SYMBOL_ENTRY constant32 = {NULL, {21952, 0, 0.000000, "100000000 0.5|99999999.5 0.5|123456789 1|999999999 1|0.0001 12345678|0.0001 123456789|1.50 1|1.5E+3 0|0 1.5E+3|15E2 10|-7.25 7.25|0.000001 0.000002|0.0000001 1|0.0000005 -0.0000005|1E-18 1|1E-19 1|1E+18 1|1E+19 -1|4294967295 2|4294967296 1|65536 65536|2.5 -100|37 -0.01|370 1000|12345 1E+5|99999 10000000000|-0.5 -1000|1.23456789 100|0.00 5|-3 -0.001|1E-9 1E-9|99999 99999", 0, 0, 1, 1, 1, 0, 0, 372, 373, 0, 0}, -1, NULL};
/* Seven settings of digits and fuzz, with an optional third word for the form. The outer loop
   counts to a literal 7, so adding a setting here means changing that limit too. */
SYMBOL_ENTRY constant33 = {NULL, {55770, 0, 0.000000, "9 0|5 0|17 0|18 0|20 0|9 4|6 0 e", 0, 0, 1, 1, 1, 0, 0, 32, 33, 0, 0}, -1, NULL};
/* Unlike the whole-number constants, this one carries its value in the floating field, with the
   flag for it set. */
SYMBOL_ENTRY constant34 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {44306, 0, 0.000000, "SETTINGS", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {10304, 0, 0.000000, "FORM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {35132, 0, 0.000000, "PAIRS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The tail of HELD.K, ended by NULL. It holds the address of K and not a value, so the same list
   reaches HELD.1, HELD.2 and so on as K moves. */
SYMBOL_ENTRY *compound0[] = {&K_13,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&K_13,
                             NULL};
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
    HELD_1_S.name.v.string = "HELD.";
    /* The stem's name is plain text, so it is marked valid as a string and not as a whole or
       floating number. */
    HELD_1_S.name.v.string_ok = TRUE;
    HELD_1_S.name.v.number_ok = FALSE;
    HELD_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments into one string by overwriting the terminators between them. With
           fewer than two arguments the outer loop does not run, so argPtr is not read even when
           argv[1] is NULL. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "exact_decimal_arithmetic.rex";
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

/* Cuts the first setting off the list: "9 0|5 0|17 0" puts "9 0" in SETTING and "5 0|17 0" in
   SETTINGS. Without a "|" the whole text goes to SETTING and nothing is left over. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SETTING_22),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant27),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SETTINGS_24),
                                                  PARSE_ITEM_END};
/* Splits one setting at blanks. "6 0 e" gives D 6, F 0 and FORM "e", while "9 0" leaves FORM
   empty. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, D_21),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, F_20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FORM_19),
                                                  PARSE_ITEM_END};
/* Takes one pair from the front: "37 -0.01|370 1000" gives A 37, B -0.01 and REST "370 1000". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_16),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant27),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_18),
                                                  PARSE_ITEM_END};
 
/* Runs in two halves. Loops 1 and 2 work through every operand pair under each of the seven
   settings, then loops 3 and 4 store numbers at a high precision and calculate with them at a low
   one. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* End value of loop 4, worked out once before the loop starts. Loops 1 and 2 need no such
       record, as they test a literal and the text still to be parsed. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&K_13, &constant19);
        (REXXC_Assign)(&LONGER_14, &constant3);
        (REXXC_Assign)(&Q_15, &constant20);
        (REXXC_Assign)(&B_16, &constant15);
        (REXXC_Assign)(&A_17, &constant14);
        (REXXC_Assign)(&REST_18, &constant28);
        (REXXC_Assign)(&FORM_19, &constant38);
        (REXXC_Assign)(&F_20, &constant17);
        (REXXC_Assign)(&D_21, &constant16);
        (REXXC_Assign)(&SETTING_22, &constant1);
        (REXXC_Assign)(&S_23, &constant22);
        (REXXC_Assign)(&SETTINGS_24, &constant36);
        (REXXC_Assign)(&PAIRS_25, &constant39);
        REXXC_line = 4;
        (REXXC_Assign)(&PAIRS_25, &constant32);
        REXXC_line = 8;
        (REXXC_Assign)(&SETTINGS_24, &constant33);
        REXXC_line = 9;
        (REXXC_Assign)(&S_23, &constant7);
        /* Each loop pushes its number on entry and its BOTTOM label lowers loopIndex again, so
           every way out of a loop must pass through that label to keep the depth right. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        /* The test stands before the body, so S runs from 1 to 7 and the loop is left when S
           reaches 8. */
        if (REXXC_GreaterVN_(&S_23, 7))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        /* SETTINGS is both the source and the last target: its old value is split, and the
           shortened list is kept for the next pass. */
        REXXC_ParseValue(&SETTINGS_24, parseTemplate0, FALSE);
        REXXC_line = 11;
        REXXC_ParseValue(&SETTING_22, parseTemplate1, FALSE);
        REXXC_line = 12;
        /* REXX requires digits to stay above fuzz, at each step and not just at the end. Going
           from "9 4" to "6 0", digits becomes 6 while fuzz is still 4, which is allowed, and then
           fuzz drops to 0. */
        REXXC_NumericDigits(getString(&D_21));
        REXXC_line = 13;
        REXXC_NumericFuzz(getString(&F_20));
        REXXC_line = 14;
        /* The form is set on both branches because it would otherwise carry over from the pass
           before. Only the last setting, "6 0 e", takes the engineering branch. */
        if (!REXXC_EqualVS_(&FORM_19, "e"))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        REXXC_NumericForm(getString(&constant29));
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 15;
        REXXC_NumericForm(getString(&constant10));

    IF_END_1_LABEL:

        REXXC_line = 16;
        /* Prints the settings as the builtins report them, not as D, F and FORM were parsed, so
           the heading shows what is really in force. */
        REXXC_Say(&constant13, REXXC_BuiltinDIGITS(0, NULL), &constant26, REXXC_BuiltinFUZZ(0, NULL), REXXC_BuiltinFORM(0, NULL), NULL);
        /* Matches the three builtin results used in the line above; the count must follow any
           change in the number of results. */
        j-=3;
        REXXC_line = 17;
        /* Works on a copy, since loop 2 uses up REST and the next setting needs the full list of
           pairs again. */
        REXXC_Assign(&REST_18, &PAIRS_25);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 18;
        /* Every pass cuts one pair from REST, and parsing the last pair, which has no "|" after
           it, leaves REST empty and ends the loop. */
        if (!REXXC_NotEqualVS_(&REST_18, ""))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        REXXC_ParseValue(&REST_18, parseTemplate2, FALSE);
        REXXC_line = 20;
        /* Adding 0 changes no value but makes REXX round it to the current digits. At 5 digits,
           123456789 becomes 1.2346E+8, so everything below works on the rounded operand. */
        REXXC_Assign(&A_17, REXXC_AddVN(&A_17, 0, &constBuf[j++]));
        j-=1;
        REXXC_line = 21;
        /* Multiplying by 1 rounds B in the same way but through the multiplication code. At 5
           digits, 12345678 becomes 1.2346E+7. */
        REXXC_Assign(&B_16, REXXC_MultiplyVN(&B_16, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 22;
        /* Keeps a zero divisor away from the division, which would raise a REXX error and end the
           run. For "1.5E+3 0" the quotient is shown as "-". */
        if (!REXXC_EqualVN_(&B_16, 0))
        {
            goto IF_ELSE_2_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Q_15, &constant5);
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 23;
        REXXC_Assign(&Q_15, REXXC_Divide(&A_17, &B_16, &constBuf[j++]));
        j-=1;

    IF_END_2_LABEL:

        REXXC_line = 24;
        /* Six results are alive at once, each in a place of its own. Only one j++ may stand in the
           argument list, because C does not order the arguments and two would be undefined, so the
           others use REXXC_Slot. For 65536 and 65536 the sum is 131072 at 9 digits and 1.3107E+5
           at 5. */
        REXXC_Say(&constant4, &A_17, &B_16, &constant12, REXXC_Add(&A_17, &B_16, &constBuf[j++]), REXXC_Subtract(&A_17, &B_16, REXXC_Slot()), REXXC_Subtract(&B_16, &A_17, REXXC_Slot()), REXXC_Multiply(&A_17, &B_16, REXXC_Slot()), &Q_15, REXXC_Equal(&A_17, &B_16, REXXC_Slot()), REXXC_Less(&A_17, &B_16, REXXC_Slot()), NULL);
        j-=6;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        /* The step of loop 1 is ordinary REXX arithmetic under the setting just tested. S goes no
           higher than 8, so even 5 digits hold it exactly. */
        REXXC_IncrementN(&S_23, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        /* The last setting left 6 digits and engineering form, so all three numeric settings are
           replaced before the second half. The parentheses round getString keep a function-like
           macro of that name from expanding. */
        REXXC_NumericDigits((getString)(&constant23));
        REXXC_line = 30;
        REXXC_NumericFuzz((getString)(&constant6));
        REXXC_line = 31;
        REXXC_NumericForm((getString)(&constant10));
        REXXC_line = 32;
        (REXXC_Assign)(&LONGER_14, &constant2);
        REXXC_line = 33;
        /* Assigning to a stem gives every tail a default value and drops what was held before. The
           loop below then fills HELD.1 to HELD.7. */
        REXXC_SetStem(&HELD_1_S, &constant0);
        REXXC_line = 34;
        (REXXC_Assign)(&K_13, &constant7);
        /* The limit is the word count of LONGER, 7, made a number by adding 0. It is fixed here,
           so the words are not counted again on each pass. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LONGER_14}), 0, &constBuf[j++]));
        /* Two results were used: the one from WORDS and the sum built on it. */
        j-=2;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 34;
        if (REXXC_Greater_(&K_13, &loopLimit3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 35;
        /* Adding 0 at 17 digits turns each word into a number without losing a digit, as the
           longest has 12. HELD.1 therefore keeps 123456.789012 whole. */
        REXXC_SetCompound(&HELD_1_S, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LONGER_14, &K_13}), 0, &constBuf[j++]), compound0);
        j-=2;
        REXXC_line = 34;
        REXXC_IncrementN(&K_13, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 37;
        /* Lowered only after the values are stored. Done before loop 3, the additions there would
           have rounded them to 5 digits. */
        REXXC_NumericDigits((getString)(&constant9));
        REXXC_line = 38;
        (REXXC_Assign)(&K_13, &constant7);
        REXXC_AssignNumber(&loopLimit4, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LONGER_14}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 38;
        if (REXXC_Greater_(&K_13, &loopLimit4))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 39;
        /* Assignment does not round in REXX, so A still has every stored digit although the
           precision is now 5. Adding 0 here, as in loop 2, would lose that. */
        REXXC_Assign(&A_17, REXXC_EvalCompound(&HELD_1_S, compound1));
        j-=1;
        REXXC_line = 40;
        /* A is printed in full, while each calculated value is rounded to 5 digits. With A at
           1234567, A * 2 shows as 2.4691E+6 and A / 10 as 1.2346E+5. */
        REXXC_Say(&constant4, &A_17, &constant12, REXXC_AddVN(&A_17, 1, &constBuf[j++]), REXXC_Subtract(&A_17, &constant34, REXXC_Slot()), REXXC_MultiplyVN(&A_17, 2, REXXC_Slot()), REXXC_Multiply(&A_17, &constant35, REXXC_Slot()), REXXC_DivideVN(&A_17, 100, REXXC_Slot()), REXXC_DivideVN(&A_17, 10, REXXC_Slot()), REXXC_Add(&A_17, &A_17, REXXC_Slot()), REXXC_SubtractNV(1, &A_17, REXXC_Slot()), NULL);
        /* One for each of the eight calculated values in the line above; A and the texts need no
           temporary. */
        j-=8;
        REXXC_line = 38;
        REXXC_IncrementN(&K_13, 1);
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the whole run from inside the segment by returning to the setjmp in runProgram. */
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

    /* Taken before any segment runs, because NUMERIC statements inside a routine must not change
       the settings of its caller. They are put back after the loop; the early return below comes
       before any segment has run. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* No number but 0 is accepted directly. Every other call is looked up by name, and with an
       empty label table it ends in REXXC_Run. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Segment 0 leaves by longjmp, so for the main program control does not come back to this
       loop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
