/* QUILLFEN: held_constant_forms.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs arithmetic between Rexx values and plain C integers, with the integer on either side, and
   prints the results. A list of 13 words is walked five times: at the default 9 digits, at 5
   digits, at 5 digits in engineering form, at 9 digits with fuzz 3, and at 20 digits. Each loop
   works out its limit once, turns word K into the number X and prints X beside a fixed set of
   results; a last line covers results around zero. Numeric settings carry over from loop to loop,
   so their order matters. main reaches the single segment through runProgram and REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY K_3 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_1 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_4 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The integer is stored along with the text, and the flags 1, 0, 1 mark both as usable. The two
   must be changed together. */
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {64842, 100000, 0.000000, "100000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {254, 37, 0.000000, "37", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Holds whole, negative, fractional and exponent forms. Words such as 123456789 and 12345.678 have
   more than 5 digits, so the loops at 5 digits round them. */
SYMBOL_ENTRY constant18 = {NULL, {28014, 0, 0.000000, "537 -5 370 999999999 123456789 1.50 -7.25 0.005 1.5E+3 -0.5 12345.678 1E-7 -1", 0, 0, 1, 1, 1, 0, 0, 77, 78, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* One half has no integer form, so the integer field is 0 with its flag off, and the floating flag
   is on instead. */
SYMBOL_ENTRY constant25 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {856, 999, 0.000000, "999", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {43696, 999999, 0.000000, "999999", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return of setjmp runs the program. The jump from the exit label causes a second
       return with 1, which skips the call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] already begins the joined line. With one argument or
       none there is nothing to join. */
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

    REXXC_file = "held_constant_forms.rex";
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

/* Holds five counted loops and a closing line. In the arithmetic names N is the C integer and V
   the Rexx value, in operand order: DivideNV with 3 and X is 3 divided by X, and DivideVN with X
   and 7 is X divided by 7. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Rexx evaluates the TO expression of a loop once, on entry, so each loop keeps its limit in a
       record of its own. The records are nameless, like the constants. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Y_0, &constant19);
        (REXXC_Assign)(&Z_1, &constant20);
        (REXXC_Assign)(&X_2, &constant17);
        (REXXC_Assign)(&K_3, &constant13);
        (REXXC_Assign)(&LIST_4, &constant28);
        REXXC_line = 4;
        (REXXC_Assign)(&LIST_4, &constant18);
        REXXC_line = 5;
        (REXXC_Assign)(&K_3, &constant3);
        /* WORDS gives 13, and adding 0 makes it a number. The built-in result and the sum take a
           slot each, so j goes back by two once the limit is stored. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_4}), 0, &constBuf[j++]));
        j-=2;
        /* Pushed here and popped at DO_1_BOTTOM, so the index is back at 0 when the next loop
           starts. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* K is checked before the body, so a limit of 0 would skip the loop altogether. With 13
           words it leaves when K reaches 14. */
        if (REXXC_Greater_(&K_3, &loopLimit1))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* Adding 0 rounds the word to the digits in force. At 9 digits each word in the list still
           fits. */
        REXXC_Assign(&X_2, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_4, &K_3}), 0, &constBuf[j++]));
        j-=2;
        REXXC_line = 7;
        /* For 537 the results are 5.37, 76.7142857, 0.00558659218, 19869 twice, 538, -536, 5, 179
           and 288369. The product with 37 is taken with the integer on each side, and both must
           agree. RIGHT sets X flush right in 12 columns. Its result and the ten others make the
           eleven slots taken off j next. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_2, &constant14}), &constant11, REXXC_DivideVN(&X_2, 100, &constBuf[j++]), REXXC_DivideVN(&X_2, 7, REXXC_Slot()), REXXC_DivideNV(3, &X_2, REXXC_Slot()), REXXC_MultiplyVN(&X_2, 37, REXXC_Slot()), REXXC_MultiplyNV(37, &X_2, REXXC_Slot()), REXXC_AddVN(&X_2, 1, REXXC_Slot()), REXXC_SubtractNV(1, &X_2, REXXC_Slot()), REXXC_RemainderVN(&X_2, 7, REXXC_Slot()), REXXC_IntegerDivideVN(&X_2, 3, REXXC_Slot()), REXXC_PowerVN(&X_2, 2, REXXC_Slot()), NULL);
        j-=11;
        /* The step belongs to the loop statement, so the line goes back to that of the loop header
           before K is raised. */
        REXXC_line = 5;
        REXXC_IncrementN(&K_3, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        /* Five digits stay in force for the next two loops. Parentheses round a function name keep
           a function-like macro of that name from expanding, so the call goes to the function
           itself. */
        REXXC_NumericDigits((getString)(&constant7));
        REXXC_line = 10;
        (REXXC_Assign)(&K_3, &constant3);
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_4}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if (REXXC_Greater_(&K_3, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Here the rounding changes the value itself: 123456789 becomes 1.2346E+8, and the results
           below start from that. */
        REXXC_Assign(&X_2, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_4, &K_3}), 0, &constBuf[j++]));
        j-=2;
        REXXC_line = 12;
        /* For 537 the division by 7 now gives 76.714. In Rexx the result of a whole-number
           division must fit the digits in force. The largest case is 999999999, rounded to
           1.0000E+9, which gives 10000 and just fits in five. Six operations and RIGHT make seven
           slots. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_2, &constant14}), &constant11, REXXC_DivideVN(&X_2, 100, &constBuf[j++]), REXXC_DivideVN(&X_2, 7, REXXC_Slot()), REXXC_MultiplyVN(&X_2, 37, REXXC_Slot()), REXXC_MultiplyVN(&X_2, 123, REXXC_Slot()), REXXC_SubtractNV(999, &X_2, REXXC_Slot()), REXXC_IntegerDivideVN(&X_2, 100000, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 10;
        REXXC_IncrementN(&K_3, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        /* Changes how exponents are written, not the values; digits stay at 5. In engineering form
           the exponent is a multiple of three. */
        REXXC_NumericForm((getString)(&constant22));
        REXXC_line = 15;
        (REXXC_Assign)(&K_3, &constant3);
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_4}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 15;
        if (REXXC_Greater_(&K_3, &loopLimit3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 16;
        REXXC_Assign(&X_2, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_4, &K_3}), 0, &constBuf[j++]));
        j-=2;
        REXXC_line = 17;
        /* 370 times 1000 needs six digits and so gets an exponent: 370.00E+3 in this form, where
           scientific form would give 3.7000E+5. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_2, &constant14}), &constant11, REXXC_MultiplyVN(&X_2, 1000, &constBuf[j++]), REXXC_DivideVN(&X_2, 3, REXXC_Slot()), REXXC_MultiplyNV(100000, &X_2, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 15;
        REXXC_IncrementN(&K_3, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        /* Form and digits both go back to what the first loop used, so fuzz is the one setting
           that differs from it. */
        REXXC_NumericForm((getString)(&constant6));
        REXXC_line = 20;
        REXXC_NumericDigits((getString)(&constant10));
        REXXC_line = 21;
        /* Fuzz 3 leaves 6 of the 9 digits for comparisons. Arithmetic is not affected, and the
           loop test compares numbers no larger than 14, so the loop still runs 13 times. */
        REXXC_NumericFuzz((getString)(&constant5));
        REXXC_line = 22;
        (REXXC_Assign)(&K_3, &constant3);
        REXXC_AssignNumber(&loopLimit4, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_4}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 22;
        if (REXXC_Greater_(&K_3, &loopLimit4))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        REXXC_Assign(&X_2, REXXC_AddVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_4, &K_3}), 0, &constBuf[j++]));
        j-=2;
        REXXC_line = 24;
        /* For 537 the results are 19869, 67.125 and 1000536, the same as without fuzz. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_2, &constant14}), &constant11, REXXC_MultiplyVN(&X_2, 37, &constBuf[j++]), REXXC_DivideVN(&X_2, 8, REXXC_Slot()), REXXC_AddVN(&X_2, 999999, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 22;
        REXXC_IncrementN(&K_3, 1);
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 26;
        /* Fuzz would otherwise carry over into the last loop and the closing line. */
        REXXC_NumericFuzz((getString)(&constant2));
        REXXC_line = 27;
        REXXC_NumericDigits((getString)(&constant16));
        REXXC_line = 28;
        (REXXC_Assign)(&K_3, &constant3);
        REXXC_AssignNumber(&loopLimit5, REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&LIST_4}), 0, &constBuf[j++]));
        j-=2;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 28;
        if (REXXC_Greater_(&K_3, &loopLimit5))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 29;
        /* Uses a multiplication by 1 where the other loops add 0. At 20 digits no word is rounded. */
        REXXC_Assign(&X_2, REXXC_MultiplyVN(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&LIST_4, &K_3}), 1, &constBuf[j++]));
        j-=2;
        REXXC_line = 30;
        /* 537 times 999999999 prints in full as 536999999463, which 9 digits would have rounded,
           and 537 cubed is 154854153. The cube of 999999999 has 27 digits, so it is rounded even
           here. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_2, &constant14}), &constant11, REXXC_DivideVN(&X_2, 7, &constBuf[j++]), REXXC_MultiplyVN(&X_2, 999999999, REXXC_Slot()), REXXC_PowerVN(&X_2, 3, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 28;
        REXXC_IncrementN(&K_3, 1);
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 32;
        /* Puts 9 digits back, so the closing line does not run at 20. */
        REXXC_NumericDigits((getString)(&constant10));
        REXXC_line = 33;
        (REXXC_Assign)(&Z_1, REXXC_Negate(&constant25, &constBuf[j++]));
        j-=1;
        REXXC_line = 34;
        (REXXC_Assign)(&Y_0, &constant2);
        REXXC_line = 35;
        /* Z is -0.5 and Y is 0. By Rexx arithmetic the first nine results are a plain 0 without
           sign or decimals, among them -0.5 plus 0.5 and the remainder of 2 by -0.5. The last is
           1, because 0 to the power 0 is 1 in Rexx. The inner negation and the inner doubling need
           slots of their own, so ten printed results take twelve. */
        REXXC_Say((REXXC_MultiplyVN)(&Z_1, 0, &constBuf[j++]), (REXXC_MultiplyNV)(0, &Z_1, REXXC_Slot()), REXXC_Add(&Z_1, &constant25, REXXC_Slot()), REXXC_Subtract(&Z_1, REXXC_Negate(&constant25, REXXC_Slot()), REXXC_Slot()), (REXXC_AddVN)((REXXC_MultiplyVN)(&Z_1, 2, REXXC_Slot()), 1, REXXC_Slot()), (REXXC_MultiplyVN)(&Y_0, 37, REXXC_Slot()), (REXXC_DivideVN)(&Y_0, 100, REXXC_Slot()), (REXXC_RemainderVN)(&Y_0, 7, REXXC_Slot()), (REXXC_RemainderNV)(2, &Z_1, REXXC_Slot()), (REXXC_PowerVN)(&Y_0, 0, REXXC_Slot()), NULL);
        j-=12;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns control to setjmp in runProgram, so the statements after the segment loop in
           REXXC_Function do not run for the main part. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Has one entry for the main part and one for UNKNOWN, so it must have exactly UNKNOWN plus one
   entries. */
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

    /* Holds digits, fuzz and form as the caller had them, for the restore after a segment that
       returns. */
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
    REXXC_RestoreNumeric(numeric);
    /* The main segment opens no scope and leaves killScope FALSE, so nothing is closed unless a
       routine has raised the scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
