/* QUILLFEN: run_precision.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX test that pushes whole-number arithmetic across the nine-digit boundary and prints
   the results. main joins the command line into one string and passes runProgram to the runtime;
   runProgram calls REXXC_Function, which maps a label number to a segment and runs it. segment0
   works on the global symbol entries but shadows its loop variables in 64-bit locals with a state
   flag, falling back to runtime arithmetic when a local cannot be used. It ends by longjmp to the
   setjmp in runProgram, so env must be set before segment0 starts. */
#define MAIN_PROGRAM_L      0
/* One past the last label number. REXXC_Function uses it as its range limit and as the last index
   of labelSegment, so adding a label means raising it and extending both tables. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names of the labels after the main code, closed by NULL. There are none here, so the end mark
   stands alone. */
char *labelTable[] = {NULL};
/* Variable entries start without text and with 0 after the value record, where the constants have
   -1. segment0 gives each its starting value before the first program line runs. */
SYMBOL_ENTRY LOW_20 = {"LOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_24 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_22 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_14 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_18 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_17 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_16 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PRODUCT_23 = {"PRODUCT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SMALL_21 = {"SMALL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUM_25 = {"SUM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_15 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_13 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEG_19 = {"NEG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Constants have no name and are prefilled with their text, its length and the length with
   terminator, here 9 and 10. Numeric ones also carry the value, so text and number must be changed
   together. */
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {2940, 0, 0.000000, "LOW", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43698, 999999997, 0.000000, "999999997", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {55896, 0, 0.000000, "ten digit product", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {43708, 999999990, 0.000000, "999999990", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50628, 0, 0.000000, "via ten digits", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {34348, 0, 0.000000, "past sixteen bits", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {15845, 25000, 0.000000, "25000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {64060, 0, 0.000000, "below", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {31378, 32770, 0.000000, "32770", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {55930, 0, 0.000000, "control variable after the loop", 0, 0, 1, 1, 1, 0, 0, 31, 32, 0, 0}, -1, NULL};
/* The sign counts towards the text length, so these nine digits are stored with length 10. */
SYMBOL_ENTRY constant27 = {NULL, {43566, -999999999, 0.000000, "-999999999", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {23520, 0, 0.000000, "product", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {12626, 0, 0.000000, "negated", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {3746, 0, 0.000000, "PRODUCT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {35058, 0, 0.000000, "SMALL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {32722, 0, 0.000000, "divisions", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {2168, 0, 0.000000, "SUM", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {45190, 0, 0.000000, "back in range", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {25572, 0, 0.000000, "ten digits", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {566, -17, 0.000000, "-17", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {2892, 0, 0.000000, "NEG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 on the direct call, which starts the program. longjmp(env, 1) makes it
       return a second time with 1, so the call is skipped and this function returns normally to
       its caller. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because the first argument needs no separator in front of it. With no arguments
       the loop is skipped, so the NULL in argPtr is not dereferenced. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the terminator of the text joined so far and turns it into a space, so the next
           argument becomes part of the same string. With arguments a, b and c, two terminators are
           replaced and argv[1] reads "a b c". This depends on the argument strings lying one after
           another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* Names the source that the REXXC_line numbers set in segment0 belong to. */
    REXXC_file = "run_precision.rex";
    REXXC_Initialize();
    /* Without arguments the program gets NULL rather than an empty string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled by a segment that returns a value; stays NULL otherwise. */
    SYMBOL_ENTRY *returnValue;
    /* TRUE tells REXXC_Function to end a variable scope after the segment has finished. */
    int killScope;
} Activation;

/* Negative, so it cannot collide with an index into segments. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Numbers of the open DO loops. A loop is pushed before its top label and popped at its bottom
       label, so jumping back to the top does not push it again. The four loops here follow one
       another, so the depth stays at one. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* The _w local holds a variable's value as a native integer and the matching _s local its
       state. State 0 leaves the symbol entry as the holder of the value; state 1 marks a result
       computed in the local that the entry has not received. */
    long long COUNT_13_w = 0;
    int COUNT_13_s = 0;
    long long I_24_w = 0;
    int I_24_s = 0;
    long long K_22_w = 0;
    int K_22_s = 0;
    long long N_14_w = 0;
    int N_14_s = 0;
    long long PRODUCT_23_w = 0;
    int PRODUCT_23_s = 0;
    long long SUM_25_w = 0;
    int SUM_25_s = 0;
    /* Receives a trial result before it is accepted. If the result is refused, the _w local still
       has the old operand for the runtime call. */
    long long typed0 = 0;
     
    /* In REXX a variable that was never set reads as its own name in capitals, so each entry is
       first given that name. Parentheses around a function name keep C from expanding a
       function-like macro of that name. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&COUNT_13, &constant39);
        (REXXC_Assign)(&N_14, &constant18);
        (REXXC_Assign)(&BIG_15, &constant38);
        (REXXC_Assign)(&T_16, &constant23);
        (REXXC_Assign)(&R_17, &constant22);
        (REXXC_Assign)(&Q_18, &constant20);
        (REXXC_Assign)(&NEG_19, &constant40);
        (REXXC_Assign)(&LOW_20, &constant1);
        (REXXC_Assign)(&SMALL_21, &constant31);
        (REXXC_Assign)(&K_22, &constant17);
        (REXXC_Assign)(&PRODUCT_23, &constant30);
        (REXXC_Assign)(&I_24, &constant16);
        (REXXC_Assign)(&SUM_25, &constant33);
        REXXC_line = 2;
        (REXXC_Assign)(&SUM_25, &constant4);
        REXXC_line = 3;
        (REXXC_Assign)(&I_24, &constant12);
        /* Loop 1 runs five times from SUM = 999999990. The exact sums are 999999993, 999999996,
           999999999, 1000000002 and 1000000005, so the fourth pass is the first to need ten
           digits. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_24, I_24_w, I_24_s) ? I_24_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_24, I_24_s, I_24_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* The && matters: the sum is formed from the local only after the readiness check has
           passed. */
        if (REXXC_TYPED_READY(SUM_25, SUM_25_w, SUM_25_s) && REXXC_FitsWhole(typed0 = 3 + SUM_25_w))
            SUM_25_w = typed0, SUM_25_s = 1;
        else
        {
            /* Slow path for operands or results the native path refuses. REXXC_Current gets the
               entry, the state and the local, so the operand is right whichever of them is up to
               date. */
            REXXC_Assign(&SUM_25, REXXC_AddNV(3, REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), &constBuf[j++]));
            /* Gives back the constBuf slot taken with j++. Each statement must return as many
               slots as it took, or later temporaries shift. */
            j-=1;
            /* The new value is now in the entry, so the local is stale and must not be used as
               current. */
            SUM_25_s = 0;
        }
        REXXC_line = 5;
        REXXC_Say(REXXC_Current(&I_24, I_24_s, I_24_w), REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), NULL);
        /* The step belongs to the DO statement, so the line number goes back to the loop head
           before it runs. */
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_24, I_24_w, I_24_s) && REXXC_FitsWhole(typed0 = I_24_w + 1))
            I_24_w = typed0, I_24_s = 1;
        else
        {
            /* Updates the value through the runtime, without a temporary slot, so j needs no
               correction here. */
            REXXC_IncrementN(REXXC_Current(&I_24, I_24_s, I_24_w), 1);
            I_24_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* Subtracting SUM from itself gives 0 whatever rounding took place, which brings the value
           back to a small whole number. */
        REXXC_line = 7;
        (REXXC_Assign)(&SUM_25, REXXC_Subtract(REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), &constBuf[j++]));
        j-=1;
        /* The state is cleared after the statement because its operands still had to be read
           through the local. */
        SUM_25_s = 0;
        REXXC_line = 8;
        (REXXC_Assign)(&SUM_25, (REXXC_AddNV)(5, REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), &constBuf[j++]));
        j-=1;
        SUM_25_s = 0;
        REXXC_line = 9;
        /* Prints 5, from 0 + 5. */
        REXXC_Say(&constant34, REXXC_Current(&SUM_25, SUM_25_s, SUM_25_w), NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&PRODUCT_23, &constant12);
        REXXC_line = 11;
        (REXXC_Assign)(&K_22, &constant12);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 11;
        /* Loop 2 multiplies by 7 twelve times. 7 to the tenth is 282475249, still nine digits; the
           eleventh power, 1977326743, is the first with ten. */
        if ((REXXC_TYPED_READY(K_22, K_22_w, K_22_s) ? K_22_w > 12 : REXXC_GreaterVN_(REXXC_Current(&K_22, K_22_s, K_22_w), 12)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        /* The product is formed in 64 bits, so a nine-digit operand cannot overflow before the
           size check: 7 * 999999999 is 6999999993. */
        if (REXXC_TYPED_READY(PRODUCT_23, PRODUCT_23_w, PRODUCT_23_s) && REXXC_FitsWhole(typed0 = 7 * PRODUCT_23_w))
            PRODUCT_23_w = typed0, PRODUCT_23_s = 1;
        else
        {
            REXXC_Assign(&PRODUCT_23, REXXC_MultiplyNV(7, REXXC_Current(&PRODUCT_23, PRODUCT_23_s, PRODUCT_23_w), &constBuf[j++]));
            j-=1;
            PRODUCT_23_s = 0;
        }
        REXXC_line = 11;
        if (REXXC_TYPED_READY(K_22, K_22_w, K_22_s) && REXXC_FitsWhole(typed0 = K_22_w + 1))
            K_22_w = typed0, K_22_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_22, K_22_s, K_22_w), 1);
            K_22_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        REXXC_Say(&constant28, REXXC_Current(&PRODUCT_23, PRODUCT_23_s, PRODUCT_23_w), NULL);
        REXXC_line = 15;
        (REXXC_Assign)(&SMALL_21, &constant25);
        /* 40000 * 25000 is 1000000000: two five-digit operands whose product has ten digits. */
        REXXC_line = 16;
        (REXXC_Assign)(&SMALL_21, (REXXC_MultiplyNV)(25000, &SMALL_21, &constBuf[j++]));
        j-=1;
        REXXC_line = 17;
        REXXC_Say(&constant3, &SMALL_21, NULL);
        /* The exact sum is 1000000001, whose last digit does not fit in nine digits. */
        REXXC_line = 18;
        (REXXC_Assign)(&SMALL_21, (REXXC_AddNV)(1, &SMALL_21, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        REXXC_Say(&constant35, &SMALL_21, NULL);
        REXXC_line = 20;
        (REXXC_Assign)(&LOW_20, &constant27);
        /* Crosses the boundary on the negative side: -999999999 - 1 is -1000000000. */
        REXXC_line = 21;
        (REXXC_Assign)(&LOW_20, (REXXC_SubtractVN)(&LOW_20, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 22;
        REXXC_Say(&constant9, &LOW_20, NULL);
        REXXC_line = 23;
        (REXXC_Assign)(&NEG_19, &constant14);
        REXXC_line = 24;
        (REXXC_Assign)(&NEG_19, (REXXC_MultiplyNV)(3, REXXC_Negate(&NEG_19, &constBuf[j++]), REXXC_Slot()));
        /* Two slots were taken, one by j++ for the negated value and one by REXXC_Slot for the
           product. The result is 3 * -5 = -15. */
        j-=2;
        REXXC_line = 25;
        REXXC_Say(&constant29, &NEG_19, NULL);
        REXXC_line = 26;
        (REXXC_Assign)(&Q_18, &constant24);
        REXXC_line = 27;
        (REXXC_Assign)(&Q_18, (REXXC_IntegerDivideVN)(&Q_18, 5, &constBuf[j++]));
        j-=1;
        REXXC_line = 28;
        (REXXC_Assign)(&R_17, &constant37);
        REXXC_line = 29;
        (REXXC_Assign)(&R_17, (REXXC_RemainderVN)(&R_17, 5, &constBuf[j++]));
        j-=1;
        REXXC_line = 30;
        (REXXC_Assign)(&T_16, &constant37);
        REXXC_line = 31;
        (REXXC_Assign)(&T_16, (REXXC_IntegerDivideVN)(&T_16, 5, &constBuf[j++]));
        j-=1;
        REXXC_line = 32;
        /* REXX integer division truncates towards zero and the remainder takes the sign of the
           dividend, so 17 % 5 is 3, -17 // 5 is -2 and -17 % 5 is -3. */
        REXXC_Say(&constant32, &Q_18, &R_17, &T_16, NULL);
        REXXC_line = 33;
        (REXXC_Assign)(&BIG_15, &constant36);
        REXXC_line = 34;
        (REXXC_Assign)(&BIG_15, (REXXC_IntegerDivideVN)((REXXC_AddNV)(5, (REXXC_MultiplyNV)(10, &BIG_15, &constBuf[j++]), REXXC_Slot()), 10, REXXC_Slot()));
        /* Three nested operations took three slots. */
        j-=3;
        REXXC_line = 35;
        /* Shows whether intermediate results are rounded. Exactly, 123456789 * 10 + 5 is
           1234567895, and dividing by 10 gives 123456789. With the sum rounded to nine digits it
           is 1234567900, and the quotient becomes 123456790. */
        REXXC_Say(&constant5, &BIG_15, NULL);
        REXXC_line = 36;
        (REXXC_Assign)(&N_14, &constant2);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 36;
        /* The limit is the largest nine-digit number, so the loop can end only once N has stepped
           past it. */
        if ((REXXC_TYPED_READY(N_14, N_14_w, N_14_s) ? N_14_w > 999999999 : REXXC_GreaterVN_(REXXC_Current(&N_14, N_14_s, N_14_w), 999999999)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        /* The loop body is empty, so control goes straight from the test to the step. From
           999999997 the third step forms 1000000000, which is where the size check matters. */
        if (REXXC_TYPED_READY(N_14, N_14_w, N_14_s) && REXXC_FitsWhole(typed0 = N_14_w + 1))
            N_14_w = typed0, N_14_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_14, N_14_s, N_14_w), 1);
            N_14_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 39;
        REXXC_Say(&constant26, REXXC_Current(&N_14, N_14_s, N_14_w), NULL);
        REXXC_line = 40;
        (REXXC_Assign)(&COUNT_13, &constant11);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 42;
        /* This loop tests after its body, so the addition runs at least once. */
        if (REXXC_TYPED_READY(COUNT_13, COUNT_13_w, COUNT_13_s) && REXXC_FitsWhole(typed0 = 1000 + COUNT_13_w))
            COUNT_13_w = typed0, COUNT_13_s = 1;
        else
        {
            REXXC_Assign(&COUNT_13, REXXC_AddNV(1000, REXXC_Current(&COUNT_13, COUNT_13_s, COUNT_13_w), &constBuf[j++]));
            j-=1;
            COUNT_13_s = 0;
        }
        REXXC_line = 41;
        /* The UNTIL condition is negated to jump back while it is still false. COUNT grows by 1000
           from 0 and first exceeds 32770 at 33000, on pass 33. */
        if (!(REXXC_TYPED_READY(COUNT_13, COUNT_13_w, COUNT_13_s) ? COUNT_13_w > 32770 : REXXC_GreaterVN_(REXXC_Current(&COUNT_13, COUNT_13_s, COUNT_13_w), 32770)))
        {
            goto DO_4_TOP;
        }
        else
        {
        }

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 44;
        REXXC_Say(&constant6, REXXC_Current(&COUNT_13, COUNT_13_s, COUNT_13_w), NULL);
        goto EXIT_LABEL;
        if (COUNT_13_s) REXXC_WriteShadow(&COUNT_13, COUNT_13_w, COUNT_13_s), COUNT_13_s = 2;
        if (I_24_s) REXXC_WriteShadow(&I_24, I_24_w, I_24_s), I_24_s = 2;
        if (K_22_s) REXXC_WriteShadow(&K_22, K_22_w, K_22_s), K_22_s = 2;
        if (N_14_s) REXXC_WriteShadow(&N_14, N_14_w, N_14_s), N_14_s = 2;
        if (PRODUCT_23_s) REXXC_WriteShadow(&PRODUCT_23, PRODUCT_23_w, PRODUCT_23_s), PRODUCT_23_s = 2;
        if (SUM_25_s) REXXC_WriteShadow(&SUM_25, SUM_25_w, SUM_25_s), SUM_25_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds segment0 and REXXC_Function in one step, back to the setjmp in runProgram, whose
           frame is still active. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, so the order must match the _L defines. A negative entry sends the call
   outside this program. */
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

    /* A number outside the label range means the routine must be looked up by name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Label numbers start at 1 because 0 is the main code, hence index + 1. A failed lookup
           selects the last entry of labelSegment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one to run. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
