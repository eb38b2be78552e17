/* QUILLFEN: exact_quotients.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY DIVIDENDS_8 = {"DIVIDENDS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_6 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_4 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_2 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_0 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DIVISORS_7 = {"DIVISORS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_3 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PRECISION_5 = {"PRECISION", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Five precisions, one for each pass of the outer loop, which counts to a literal 5. Changing the
   number of words here means changing that limit. */
SYMBOL_ENTRY constant1 = {NULL, {59340, 0, 0.000000, "9 3 2 1 17", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {652, 0, 0.000000, "DIVIDENDS", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50506, 0, 0.000000, "digits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {35460, 0, 0.000000, "DIVISORS", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* Twenty-one divisors, none of them zero. The division below has no test for zero, so a 0 in this
   list would raise a REXX error. */
SYMBOL_ENTRY constant17 = {NULL, {60530, 0, 0.000000, "2 4 5 8 16 25 125 0.5 0.25 1.6 250 2E+3 0.08 -8 3 12.5 625 50 1 10 0.125", 0, 0, 1, 1, 1, 0, 0, 72, 73, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Sixteen dividends in different notations, each giving one output line per precision. A zero is
   allowed here, since these are only divided. */
SYMBOL_ENTRY constant19 = {NULL, {30626, 0, 0.000000, "1 3 4.00 7 1500 15E2 -9 0.001 123456789 999999999 0.5 2.50 12345 1E+5 -0.0008 0", 0, 0, 1, 1, 1, 0, 0, 79, 80, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {41838, 0, 0.000000, "PRECISION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first return from setjmp starts the program. The jump at the end of segment0 comes
       back with 1, skips the call and lets runProgram return. */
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
        /* The scan goes on from the blank written last time, so argPtr passes over the joined
           string only once. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "exact_quotients.rex";
    REXXC_Initialize();
    /* With no arguments NULL is handed on, so runProgram may get NULL and passes it to
       REXXC_CommandLine as it is. */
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

/* Three nested loops: D picks the precision, K the dividend and M the divisor. Only the division
   and the rounding of its operands use the chosen precision; counting and printing are done at 9
   digits. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* End value of the divisor loop. It is set again for every dividend, as that loop starts
       afresh each time. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Q_0, &constant13);
        (REXXC_Assign)(&A_1, &constant9);
        (REXXC_Assign)(&M_2, &constant12);
        (REXXC_Assign)(&LINE_3, &constant18);
        (REXXC_Assign)(&K_4, &constant11);
        (REXXC_Assign)(&PRECISION_5, &constant22);
        (REXXC_Assign)(&D_6, &constant10);
        (REXXC_Assign)(&DIVISORS_7, &constant16);
        (REXXC_Assign)(&DIVIDENDS_8, &constant2);
        REXXC_line = 4;
        (REXXC_Assign)(&DIVIDENDS_8, &constant19);
        REXXC_line = 5;
        (REXXC_Assign)(&DIVISORS_7, &constant17);
        REXXC_line = 6;
        (REXXC_Assign)(&D_6, &constant4);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        /* D is a position in the list of precisions and not a precision itself: 1 to 5 select 9,
           3, 2, 1 and 17. */
        if (REXXC_GreaterVN_(&D_6, 5))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* The precision is only stored here and takes effect inside the innermost loop, so the
           heading and the loop limits are still worked out at the wider setting. */
        REXXC_Assign(&PRECISION_5, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant1, &D_6}));
        j-=1;
        REXXC_line = 8;
        REXXC_Say(&constant8, &PRECISION_5, NULL);
        REXXC_line = 9;
        REXXC_Assign(&K_4, &constant4);
        /* Gives 16. At 1 digit the added 0 would round this to 2E+1 and the loop would run past
           the last dividend, so the precision must be back at 9 by now. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&DIVIDENDS_8}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 9;
        if (REXXC_Greater_(&K_4, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Assign(&LINE_3, &constant0);
        REXXC_line = 11;
        REXXC_Assign(&M_2, &constant4);
        /* Counts 21 divisors, again at 9 digits; at 1 digit the limit would become 2E+1 and the
           last divisor would be left out. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&DIVISORS_7}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 11;
        if (REXXC_Greater_(&M_2, &loopLimit3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        /* Set on every pass, because the end of the pass before put the precision back to 9. */
        REXXC_NumericDigits(getString(&PRECISION_5));
        REXXC_line = 13;
        /* Adding 0 rounds the dividend to the chosen precision before it is divided. At 3 digits,
           12345 becomes 1.23E+4. */
        REXXC_Assign(&A_1, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&DIVIDENDS_8, &K_4}), 0, &constBuf[j++]));
        j-=2;
        REXXC_line = 14;
        /* The divisor is rounded too, by multiplying it by 1. At 2 digits, 1 / 125 is worked out
           as 1 / 1.3E+2 and gives 0.0077, while at 9 digits it is exactly 0.008. */
        REXXC_Assign(&Q_0, REXXC_Divide(&A_1, REXXC_MultiplyVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&DIVISORS_7, &M_2}), 1, &constBuf[j++]), REXXC_Slot()));
        /* Three results were used: the divisor's word, its rounded product and the quotient. */
        j-=3;
        REXXC_line = 15;
        /* Must come before M is stepped. At 1 digit REXX rounds 10 + 1 back to 1E+1, so M would
           stick at 10 and the loop would not end. */
        REXXC_NumericDigits(getString(&constant6));
        REXXC_line = 16;
        /* Q already has its digits, and adding it as text does not round it again, so the line
           keeps 17-digit quotients although the precision is 9 here. */
        REXXC_AppendPieces(&LINE_3, "1", &Q_0, NULL);
        REXXC_line = 11;
        REXXC_IncrementN(&M_2, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        /* Shows the dividend as written in the list, not the rounded A, set right in 10 columns:
           "4.00" gets six blanks before it. The longest dividend has 9 characters, so none is cut. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&DIVIDENDS_8, &K_4}), &constant14}), &constant7, &LINE_3, NULL);
        j-=2;
        REXXC_line = 9;
        /* K is stepped at 9 digits, because the innermost loop restored that precision at the end
           of its last pass. */
        REXXC_IncrementN(&K_4, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        REXXC_IncrementN(&D_6, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* The only way out of this segment, from whatever call depth the program was started at. */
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

    /* Saves the caller's numeric settings, since the segment changes NUMERIC DIGITS many times.
       They are restored on the normal way out, before the scope and the line number are dealt
       with. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    /* Entry is 0 or UNKNOWN here, so the lookup stays within the two rows of the table. The -1 for
       UNKNOWN sends the call to REXXC_Run. */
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
