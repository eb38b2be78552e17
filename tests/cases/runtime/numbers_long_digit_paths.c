/* QUILLFEN: numbers_long_digit_paths.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Does decimal arithmetic at 20, 40, 19 and 9 digits in turn, much of it on numbers too long for a
   64-bit integer, and prints the results. main builds one argument string, runProgram sets the
   return point in env and calls REXXC_Function, which finds and runs segment0. Results go to
   constBuf slots that are handed back through j after the clause; only X, I, F and N keep values
   from one clause to another. A counted loop builds the factorial of 40 in F_2, and the clause
   after it uses that as a 48-digit operand. A longjmp out of segment0 ends the run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* The four variables have no text until segment0 gives each its own name, the value Rexx shows for
   a variable not yet set. */
SYMBOL_ENTRY F_2 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {21611, 0, 92672660281.0574135929L, "92672660281.057413591659815", 0, 1, 1, 1, 0, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 0, 1L, "1.0000000000000000000", 0, 1, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {65354, 0, 0.000000, "100000000000000000000", 0, 0, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 0, 1L, "1.00000000000000000001", 0, 1, 1, 1, 0, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {1022, 0, 123.456000000000000003L, "123.45600", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Nineteen nines fit an unsigned 64-bit integer but not a signed one; both number flags are 0
   here, so the text is the only place that holds the value. */
SYMBOL_ENTRY constant6 = {NULL, {21530, 0, 0.000000, "9999999999999999999", 0, 0, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {20506, 0, 0.000000, "99999999999999999999", 0, 0, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 0, 1.23456789012345678899L, "1.2345678901234567890", 0, 1, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {37794, 0, 0.000000, "12345678901234567890", 0, 0, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {96, 0, 0.000000, "1.5E+30", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The floating value has already become 1E+20, while the text still ends in .5 below it, so
   rounding can only be judged from the text. */
SYMBOL_ENTRY constant16 = {NULL, {43021, 0, 100000000000000000000.0L, "99999999999999999999.5", 0, 1, 1, 1, 0, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {36134, 987654321, 0.000000, "987654321", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {112, 0, 0.000000, "9.999999999999999999E+999999999", 0, 0, 1, 1, 0, 0, 0, 31, 32, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {52, 0, 5.5L, "5.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {240, 39, 0.000000, "39", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {50320, 0, 123456789012345678.898L, "123456789012345678.90", 0, 1, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {9802, 0, 0.000000, "-1E-40", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {9840, 0, 0.000000, "-1E-25", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {96, 0, 0.000000, "1.2E-26", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {49, 0, 0.400000000000000000005L, "0.4", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {49, 0, 0.200000000000000000003L, "0.2", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {100, 0, 0.000000, "3.14159265358979323846264338327950288419716939937510", 0, 0, 1, 1, 0, 0, 0, 52, 53, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {52, 0, 5.5L, "5.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {18096, 0, 0.000000, "1E+25", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {18058, 0, 0.000000, "1E+40", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {18034, 0, 0.000000, "1E-30", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {18032, 0, 0.000000, "1E-25", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {262, 0, 0.000000, "-2.5E-30", 0, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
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
        /* After a blank is written argPtr still stands on it, so the next round walks on over the
           following argument to its terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "numbers_long_digit_paths.rex";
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Room for 64 nested loops; the loop pushes an entry before its first test and drops it at its
       bottom label, so loopIndex is back to 0 after it. */
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&X_0, &constant30);
        (REXXC_Assign)(&I_1, &constant22);
        (REXXC_Assign)(&F_2, &constant21);
        (REXXC_Assign)(&N_3, &constant24);
        REXXC_line = 3;
        /* Parentheses around a called name stop a function-like macro of that name from being
           expanded, so such a call reaches the function itself. */
        REXXC_NumericDigits((getString)(&constant28));
        REXXC_line = 4;
        (REXXC_Assign)(&N_3, &constant7);
        REXXC_line = 5;
        /* N is twenty nines. N * 9 is 899999999999999999991, which has 21 digits and rounds to
           8.9999999999999999999E+20; N * 0.5 ends in .5 and rounds up to 50000000000000000000. The
           three negations take slots of their own, which makes eleven slots for eight results. */
        REXXC_Say((REXXC_MultiplyVN)(&N_3, 9, &constBuf[j++]), (REXXC_MultiplyVN)(&N_3, 1, REXXC_Slot()), REXXC_Multiply(&N_3, REXXC_Negate(&constant12, REXXC_Slot()), REXXC_Slot()), REXXC_Multiply(REXXC_Negate(&N_3, REXXC_Slot()), REXXC_Negate(&constant18, REXXC_Slot()), REXXC_Slot()), (REXXC_MultiplyVN)(&N_3, 0, REXXC_Slot()), REXXC_Multiply(&N_3, &constant38, REXXC_Slot()), REXXC_Multiply(&N_3, &constant40, REXXC_Slot()), (REXXC_MultiplyVN)(&N_3, 999999999, REXXC_Slot()), NULL);
        j-=11;
        REXXC_line = 6;
        REXXC_Say((REXXC_MultiplySV)("12345678901234567890", &constant27, &constBuf[j++]), (REXXC_MultiplyVN)(&constant8, 3, REXXC_Slot()), (REXXC_MultiplySV)("1.5E+30", &constant13, REXXC_Slot()), (REXXC_MultiplySV)("-2.5E-30", &constant15, REXXC_Slot()), (REXXC_MultiplyVN)(&constant5, 2, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 7;
        /* Mixes quotients that come out even with endless ones: N / 9 is twenty ones and 10 / 4 is
           2.5, while 2 / 3 has to round its twentieth digit up to 7. */
        REXXC_Say((REXXC_DivideVN)(&N_3, 9, &constBuf[j++]), (REXXC_DivideVN)(&N_3, 3, REXXC_Slot()), REXXC_Divide(&N_3, REXXC_Negate(&constant18, REXXC_Slot()), REXXC_Slot()), (REXXC_DivideNV)(1, &constant14, REXXC_Slot()), (REXXC_DivideNV)(2, &constant14, REXXC_Slot()), (REXXC_DivideNV)(10, &constant15, REXXC_Slot()), (REXXC_DivideSV)("12345678901234567890", &constant17, REXXC_Slot()), (REXXC_DivideSV)("100000000000000000000", &constant19, REXXC_Slot()), (REXXC_DivideNV)(7, &constant18, REXXC_Slot()), NULL);
        j-=10;
        REXXC_line = 8;
        REXXC_Say((REXXC_DivideVN)(&constant2, 2, &constBuf[j++]), (REXXC_DivideSV)("1E+40", &constant14, REXXC_Slot()), (REXXC_DivideSV)("-1E-40", &constant18, REXXC_Slot()), (REXXC_DivideVN)(&constant33, 10, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 9;
        /* N + 1 is 1 followed by 20 zeros and no longer fits in 20 digits, while N - 1 does.
           Adding 0.5 to 12345678901234567890 rounds the last digit up to 1; adding 0.4 leaves it
           at 0. */
        REXXC_Say((REXXC_AddVN)(&N_3, 1, &constBuf[j++]), (REXXC_SubtractVN)(&N_3, 1, REXXC_Slot()), REXXC_Add(&N_3, &N_3, REXXC_Slot()), (REXXC_AddVN)(REXXC_Negate(&N_3, REXXC_Slot()), 1, REXXC_Slot()), REXXC_Subtract(&N_3, &N_3, REXXC_Slot()), (REXXC_AddSV)("12345678901234567890", &constant38, REXXC_Slot()), (REXXC_AddSV)("12345678901234567890", &constant37, REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 10;
        /* The first two pairs lie further apart than the precision: 1 + 1E-30 would need 31
           digits, and 1 - 1E-30, thirty nines after the point, rounds to 1 at 20. 0.1 + 0.2 is
           exactly 0.3 in decimal. */
        REXXC_Say((REXXC_AddNV)(1, &constant46, &constBuf[j++]), (REXXC_SubtractNV)(1, &constant46, REXXC_Slot()), REXXC_Add(&constant39, &constant41, REXXC_Slot()), (REXXC_AddSV)("1E+25", &constant12, REXXC_Slot()), (REXXC_SubtractSV)("1E+25", &constant12, REXXC_Slot()), (REXXC_AddSV)("-1E-25", &constant47, REXXC_Slot()), REXXC_Subtract(&constant43, &constant26, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 11;
        /* Adding 0 still rounds: 99999999999999999999.5 has 21 digits and becomes
           1.0000000000000000000E+20. */
        REXXC_Say((REXXC_AddVS)(&constant1, "1.2E-26", &constBuf[j++]), (REXXC_AddVN)(&constant4, 0, REXXC_Slot()), (REXXC_AddVN)(&constant16, 0, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 12;
        REXXC_NumericDigits((getString)(&constant29));
        REXXC_line = 13;
        (REXXC_Assign)(&F_2, &constant12);
        REXXC_line = 14;
        (REXXC_Assign)(&I_1, &constant12);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The test and the step belong to the DO clause, so the line is set back to 14 here and
           again before the increment. */
        REXXC_line = 14;
        if (REXXC_GreaterVN_(&I_1, 40))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 15;
        /* The product is built in a slot because F_2 is still being read as a factor; after the
           assignment the slot is given back, so j does not grow over the 40 passes. */
        REXXC_Assign(&F_2, REXXC_Multiply(&F_2, &I_1, &constBuf[j++]));
        j-=1;
        REXXC_line = 14;
        REXXC_IncrementN(&I_1, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        /* F is 40 factorial: 48 digits, the last nine of them zeros, so its 39 leading digits fit
           in 40 without loss. F - 1 would need all 48 digits and therefore rounds back to F, while
           F + F needs exactly 40 and stays exact. */
        REXXC_Say(&F_2, (REXXC_DivideVN)(&F_2, 40, &constBuf[j++]), (REXXC_DivideVN)(&F_2, 39, REXXC_Slot()), REXXC_Add(&F_2, &F_2, REXXC_Slot()), (REXXC_SubtractVN)(&F_2, 1, REXXC_Slot()), REXXC_Multiply(&F_2, REXXC_Negate(&constant23, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 18;
        (REXXC_Assign)(&X_0, &constant42);
        REXXC_line = 19;
        /* X has 51 digits against a precision of 40, so adding 0 shortens it. Subtracting 3
           removes the leading digit, which leaves room for one more decimal place if the full
           operand is used. */
        REXXC_Say((REXXC_AddVN)(&X_0, 0, &constBuf[j++]), (REXXC_MultiplyVN)(&X_0, 2, REXXC_Slot()), (REXXC_DivideVN)(&X_0, 2, REXXC_Slot()), (REXXC_SubtractVN)(&X_0, 3, REXXC_Slot()), REXXC_Add(&X_0, &X_0, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 20;
        REXXC_NumericDigits((getString)(&constant31));
        REXXC_line = 21;
        /* At 19 digits, 9999999999999999999 * 2 passes even the unsigned 64-bit range and rounds
           from 19999999999999999998 to 2.000000000000000000E+19. The last operand has just 19
           digits, so multiplying it by 1 loses nothing, even at the largest exponent. */
        REXXC_Say((REXXC_MultiplySV)("9999999999999999999", &constant13, &constBuf[j++]), (REXXC_AddSV)("9999999999999999999", &constant12, REXXC_Slot()), (REXXC_DivideNV)(1, &constant18, REXXC_Slot()), (REXXC_MultiplySV)("9.999999999999999999E+999999999", &constant12, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 22;
        REXXC_NumericDigits((getString)(&constant20));
        REXXC_line = 23;
        /* Nineteen nines rounded to nine digits carry over to 10, which lifts the exponent to
           1000000000, past the nine-digit limit of Rexx. That makes this an overflow case, and
           since it stands last, no later clause relies on its completion. */
        REXXC_Say((REXXC_AddSV)("9.999999999999999999E+999999999", &constant11, &constBuf[j++]), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds to runProgram, so REXXC_Function does not go on after its loop and restores
           nothing for the main program. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* For a name on which REXXC_LabelIndex returns a negative number, entry becomes 1, labelSegment
   gives -1 and the call is passed on to REXXC_Run with its arguments. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Undoes precision changes made by the segments, so that a caller goes on with the digits it
       had set itself. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
