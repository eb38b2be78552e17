/* QUILLFEN: run_once.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs one compiled Rexx script made of counted loops, running totals and calls to a small
   routine. main joins the command line and hands runProgram to the runtime; REXXC_Function then
   picks a segment from a table and repeats until one returns SEGMENT_RETURNS. The segments share
   global variable records but keep whole-number copies in C locals, _w for the value and _s for
   its flag, so pending copies must reach the records before another segment runs. Scratch indexes
   j and k rise inside expressions and must drop by the same count afterwards. The main segment
   leaves by longjmp to runProgram instead of returning. */
#define MAIN_PROGRAM_L      0
#define SHOW_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry i belongs to label constant i + 1, because 0 is reserved for the main program: SHOW sits
   at index 0 and SHOW_L is 1. The NULL closes the list for the lookup by name. */
char *labelTable[] = {"SHOW",
                      NULL};
SYMBOL_ENTRY SECOND_16 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_19 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_22 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_14 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_21 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_18 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_13 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_12 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_15 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_17 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_23 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_20 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* In these constants the last two non-zero numbers inside the inner braces are the text's length
   and that length plus one, 9 and 10 for "999999997". Whole numbers repeat their value in the
   second field. A changed text needs those numbers changed with it. */
SYMBOL_ENTRY constant0 = {NULL, {43698, 999999997, 0.000000, "999999997", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {2002, 0, 0.000000, "doubled", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {31788, 0, 0.000000, "parsed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {53588, 0, 0.000000, "after the second loop", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {62732, 0, 0.000000, "past the precision", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {14268, 0, 0.000000, "show", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {62972, 0, 0.000000, "after the label", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {58066, 0, 0.000000, "counted", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {43724, 999999970, 0.000000, "999999970", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {64714, 0, 0.000000, "after the loop", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 on the direct call, so the program starts. The longjmp at the end of the
       script makes it return 1, the call is skipped and control falls back to the caller. The jump
       is valid because this frame is still active while the segments run. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is the NULL that ends argv; the joining loop is then skipped, so the
       pointer is not followed. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the terminator between two arguments into a space, so "a", "b", "c" (argc 4, two
           passes) become "a b c" in place. This relies on the argument strings lying back to back
           in memory. The scan carries on into the next argument because the terminator it stood on
           is now a space. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_once.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a routine ends without a result, as SHOW does; the main segment drops what
       REXXC_Function hands back for it. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that the dispatcher knows to close that scope after
       the last segment has run. */
    int killScope;
} Activation;

/* Must stay negative, since values from 0 up are indexes into segments and the dispatch loop runs
   them next. */
#define SEGMENT_RETURNS             (-1)

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SECOND_16),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter3;
    /* Holds the step of the BY loop as it was on entry, so a later change to STEP could not alter
       a loop already running. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown4;
    /* Each pair below shadows one variable record. While the flag is 0 the record holds the
       current value; after a typed assignment the flag is 1 and the record is out of date until
       REXXC_WriteShadow stores the value. */
    long long COUNT_20_w = 0;
    int COUNT_20_s = 0;
    long long I_22_w = 0;
    int I_22_s = 0;
    long long J_14_w = 0;
    int J_14_s = 0;
    long long K_21_w = 0;
    int K_21_s = 0;
    long long N_18_w = 0;
    int N_18_s = 0;
    long long STEP_19_w = 0;
    int STEP_19_s = 0;
    long long TOTAL_23_w = 0;
    int TOTAL_23_s = 0;
    /* Receives a candidate result before it is accepted, so a result that fails REXXC_FitsWhole
       leaves the variable's shadow as it was for the general path. */
    long long typed0 = 0;
    int loopStepIsWhole4 = 0;
    long long loopStepWhole4 = 0;
     
    /* A Rexx variable that has not been assigned yields its own name in upper case, so the records
       are first filled with "W", "V" and so on. This has to come before the script's first
       statement. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&W_12, &constant17);
        (REXXC_Assign)(&V_13, &constant16);
        (REXXC_Assign)(&J_14, &constant11);
        (REXXC_Assign)(&SHOW_15, &constant21);
        (REXXC_Assign)(&SECOND_16, &constant1);
        (REXXC_Assign)(&FIRST_17, &constant23);
        (REXXC_Assign)(&N_18, &constant13);
        (REXXC_Assign)(&STEP_19, &constant4);
        (REXXC_Assign)(&COUNT_20, &constant29);
        (REXXC_Assign)(&K_21, &constant12);
        (REXXC_Assign)(&I_22, &constant10);
        (REXXC_Assign)(&TOTAL_23, &constant24);
        REXXC_line = 3;
        (REXXC_Assign)(&TOTAL_23, &constant5);
        REXXC_line = 4;
        (REXXC_Assign)(&I_22, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if ((REXXC_TYPED_READY(I_22, I_22_w, I_22_s) ? I_22_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_22, I_22_s, I_22_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* Adds in plain C when both operands are ready as whole numbers and the sum fits. The
           result then lives in TOTAL_23_w alone, with the record left behind. Otherwise the
           runtime adds the current values and stores into the record. */
        if (REXXC_TYPED_READY(TOTAL_23, TOTAL_23_w, TOTAL_23_s) && REXXC_TYPED_READY(I_22, I_22_w, I_22_s) && REXXC_FitsWhole(typed0 = TOTAL_23_w + I_22_w))
            TOTAL_23_w = typed0, TOTAL_23_s = 1;
        else
        {
            /* constBuf[j++] lends a scratch slot for the sum; the j-=1 that follows gives it back
               once the assignment is done. An unbalanced count would shift the slots for the rest
               of the program. */
            REXXC_Assign(&TOTAL_23, REXXC_Add(REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), REXXC_Current(&I_22, I_22_s, I_22_w), &constBuf[j++]));
            j-=1;
            TOTAL_23_s = 0;
        }
        REXXC_line = 4;
        if (REXXC_TYPED_READY(I_22, I_22_w, I_22_s) && REXXC_FitsWhole(typed0 = I_22_w + 1))
            I_22_w = typed0, I_22_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_22, I_22_s, I_22_w), 1);
            I_22_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(&constant28, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), REXXC_Current(&I_22, I_22_s, I_22_w), NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&TOTAL_23, (REXXC_MultiplyNV)(2, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), &constBuf[j++]));
        j-=1;
        /* The doubled total went straight into the record, so the flag must drop; left at 1, later
           reads would still see 15 instead of 30. */
        TOTAL_23_s = 0;
        REXXC_line = 9;
        REXXC_Say(&constant2, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&K_21, &constant6);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(K_21, K_21_w, K_21_s) ? K_21_w > 3 : REXXC_GreaterVN_(REXXC_Current(&K_21, K_21_s, K_21_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (REXXC_TYPED_READY(TOTAL_23, TOTAL_23_w, TOTAL_23_s) && REXXC_TYPED_READY(K_21, K_21_w, K_21_s) && REXXC_FitsWhole(typed0 = TOTAL_23_w + K_21_w))
            TOTAL_23_w = typed0, TOTAL_23_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_23, REXXC_Add(REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), REXXC_Current(&K_21, K_21_s, K_21_w), &constBuf[j++]));
            j-=1;
            TOTAL_23_s = 0;
        }
        REXXC_line = 10;
        if (REXXC_TYPED_READY(K_21, K_21_w, K_21_s) && REXXC_FitsWhole(typed0 = K_21_w + 1))
            K_21_w = typed0, K_21_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_21, K_21_s, K_21_w), 1);
            K_21_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        /* TOTAL has grown from 30 by 1 + 2 + 3 to 36, and K stands at 4. */
        REXXC_Say(&constant18, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), REXXC_Current(&K_21, K_21_s, K_21_w), NULL);
        REXXC_line = 14;
        /* 36 is above 30, so the addition below runs and gives 1000000006. That has ten digits,
           one more than Rexx's default precision of nine, which is why it goes through the
           runtime's arithmetic. */
        if (!(REXXC_GreaterVN_)(REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), 30))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        (REXXC_Assign)(&TOTAL_23, (REXXC_AddNV)(999999970, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), &constBuf[j++]));
        j-=1;
        TOTAL_23_s = 0;

    IF_END_1_LABEL:

        REXXC_line = 15;
        REXXC_Say(&constant20, REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w), NULL);
        REXXC_line = 16;
        (REXXC_Assign)(&COUNT_20, &constant0);
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        /* A plain repeat count with no Rexx variable behind it, so the script cannot see or change
           it. */
        if (loopCounter3 == 3)
            goto DO_3_BOTTOM;
        REXXC_line = 18;
        /* Starting from 999999997, the three passes give 999999998, 999999999 and 1000000000, so
           the last one moves from nine digits to ten. REXXC_FitsWhole decides whether that result
           may stay in the typed copy. */
        if (REXXC_TYPED_READY(COUNT_20, COUNT_20_w, COUNT_20_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_20_w))
            COUNT_20_w = typed0, COUNT_20_s = 1;
        else
        {
            REXXC_Assign(&COUNT_20, REXXC_AddNV(1, REXXC_Current(&COUNT_20, COUNT_20_s, COUNT_20_w), &constBuf[j++]));
            j-=1;
            COUNT_20_s = 0;
        }
        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        REXXC_Say(&constant26, REXXC_Current(&COUNT_20, COUNT_20_s, COUNT_20_w), NULL);
        REXXC_line = 21;
        (REXXC_Assign)(&STEP_19, &constant8);
        REXXC_line = 22;
        (REXXC_Assign)(&N_18, (REXXC_AddNV)(0, &STEP_19, &constBuf[j++]));
        j-=1;
        /* Adding 0 turns the step into a plain number, as Rexx does for loop control values, and
           stores it apart from STEP itself. */
        REXXC_AssignNumber(&loopStep4, REXXC_AddVN(REXXC_Current(&STEP_19, STEP_19_s, STEP_19_w), 0, &constBuf[j++]));
        j-=1;
        /* When the step can be held as a whole number the loop may advance in plain C; if not, the
           increment below goes through the record with loopStep4. */
        loopStepIsWhole4 = REXXC_LoadWhole(&loopStep4, &loopStepWhole4);
        loopDown4 = REXXC_LessVN_(&loopStep4, 0);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 22;
        /* The sign of the step picks the direction of the test: a negative step ends the loop
           below 10, others above 10. With step 3 from 3, N runs through 3, 6 and 9 and stops the
           loop at 12. */
        if (loopDown4 ? (REXXC_TYPED_READY(N_18, N_18_w, N_18_s) ? N_18_w < 10 : REXXC_LessVN_(REXXC_Current(&N_18, N_18_s, N_18_w), 10)) : (REXXC_TYPED_READY(N_18, N_18_w, N_18_s) ? N_18_w > 10 : REXXC_GreaterVN_(REXXC_Current(&N_18, N_18_s, N_18_w), 10)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        /* Stores a pending N and clears the flag, so the join below takes the value from the
           record. */
        if (N_18_s) REXXC_WriteShadow(&N_18, N_18_w, N_18_s), N_18_s = 0;
        REXXC_ParseValue(REXXC_BlankJoin(REXXC_Current(&N_18, N_18_s, N_18_w), &constant19, NULL), parseTemplate0, FALSE);
        /* The joined text sits in a scratch slot, so the slot is released after the parse has
           finished with it and not before. */
        j-=1;
        REXXC_line = 22;
        if (loopStepIsWhole4 && REXXC_TYPED_READY(N_18, N_18_w, N_18_s) && REXXC_FitsWhole(typed0 = N_18_w + loopStepWhole4))
            N_18_w = typed0, N_18_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&N_18, N_18_s, N_18_w), &loopStep4);
            N_18_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 25;
        /* FIRST and SECOND keep the words from the last pass, where "9 x" was split into 9 and x,
           while N has already moved on to 12. */
        REXXC_Say(&constant3, &FIRST_17, &SECOND_16, REXXC_Current(&N_18, N_18_s, N_18_w), NULL);
        REXXC_line = 26;
        /* SHOW works on the shared records and cannot see this function's locals, so pending
           values are stored before the call. Clearing the flags also makes later reads start from
           the records again. */
        if (COUNT_20_s) REXXC_WriteShadow(&COUNT_20, COUNT_20_w, COUNT_20_s), COUNT_20_s = 0;
        if (I_22_s) REXXC_WriteShadow(&I_22, I_22_w, I_22_s), I_22_s = 0;
        if (J_14_s) REXXC_WriteShadow(&J_14, J_14_w, J_14_s), J_14_s = 0;
        if (K_21_s) REXXC_WriteShadow(&K_21, K_21_w, K_21_s), K_21_s = 0;
        if (N_18_s) REXXC_WriteShadow(&N_18, N_18_w, N_18_s), N_18_s = 0;
        if (STEP_19_s) REXXC_WriteShadow(&STEP_19, STEP_19_w, STEP_19_s), STEP_19_s = 0;
        if (TOTAL_23_s) REXXC_WriteShadow(&TOTAL_23, TOTAL_23_w, TOTAL_23_s), TOTAL_23_s = 0;
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&TOTAL_23, TOTAL_23_s, TOTAL_23_w))));
        k-=1;
        REXXC_line = 27;
        (REXXC_Assign)(&J_14, &constant6);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 27;
        if ((REXXC_TYPED_READY(J_14, J_14_w, J_14_s) ? J_14_w > 2 : REXXC_GreaterVN_(REXXC_Current(&J_14, J_14_s, J_14_w), 2)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 28;
        /* Repeated inside the loop because the increment at its end can leave J pending in J_14_w
           on the next pass. */
        if (COUNT_20_s) REXXC_WriteShadow(&COUNT_20, COUNT_20_w, COUNT_20_s), COUNT_20_s = 0;
        if (I_22_s) REXXC_WriteShadow(&I_22, I_22_w, I_22_s), I_22_s = 0;
        if (J_14_s) REXXC_WriteShadow(&J_14, J_14_w, J_14_s), J_14_s = 0;
        if (K_21_s) REXXC_WriteShadow(&K_21, K_21_w, K_21_s), K_21_s = 0;
        if (N_18_s) REXXC_WriteShadow(&N_18, N_18_w, N_18_s), N_18_s = 0;
        if (STEP_19_s) REXXC_WriteShadow(&STEP_19, STEP_19_w, STEP_19_s), STEP_19_s = 0;
        if (TOTAL_23_s) REXXC_WriteShadow(&TOTAL_23, TOTAL_23_w, TOTAL_23_s), TOTAL_23_s = 0;
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&J_14, J_14_s, J_14_w))));
        k-=1;
        REXXC_line = 27;
        if (REXXC_TYPED_READY(J_14, J_14_w, J_14_s) && REXXC_FitsWhole(typed0 = J_14_w + 1))
            J_14_w = typed0, J_14_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_14, J_14_s, J_14_w), 1);
            J_14_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 30;
        REXXC_Say(&constant25, REXXC_Current(&J_14, J_14_s, J_14_w), NULL);
        /* Without this jump the code would run on past the main program's last statement instead
           of ending the script. */
        goto EXIT_LABEL;
        if (COUNT_20_s) REXXC_WriteShadow(&COUNT_20, COUNT_20_w, COUNT_20_s);
        if (I_22_s) REXXC_WriteShadow(&I_22, I_22_w, I_22_s);
        if (J_14_s) REXXC_WriteShadow(&J_14, J_14_w, J_14_s);
        if (K_21_s) REXXC_WriteShadow(&K_21, K_21_w, K_21_s);
        if (N_18_s) REXXC_WriteShadow(&N_18, N_18_w, N_18_s);
        if (STEP_19_s) REXXC_WriteShadow(&STEP_19, STEP_19_w, STEP_19_s);
        if (TOTAL_23_s) REXXC_WriteShadow(&TOTAL_23, TOTAL_23_w, TOTAL_23_s);
        return (1);

    EXIT_LABEL:

        /* Unwinds to setjmp in runProgram without passing through the rest of REXXC_Function. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long V_13_w = 0;
    int V_13_s = 0;
    long long W_12_w = 0;
    int W_12_s = 0;
    long long typed0 = 0;
     
    SHOW_LABEL:

        if (V_13_s) REXXC_WriteShadow(&V_13, V_13_w, V_13_s), V_13_s = 0;
        if (W_12_s) REXXC_WriteShadow(&W_12, W_12_w, W_12_s), W_12_s = 0;
        /* Opens a new variable scope before V and W are touched, since the main segment uses the
           same two records. The flag on the next line gets it closed again. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 33;
        if (V_13_s) REXXC_WriteShadow(&V_13, V_13_w, V_13_s), V_13_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &V_13);
        REXXC_line = 34;
        /* The result goes to W while V is just read, so an argument of 2 prints as 2 and 3. */
        if (REXXC_TYPED_READY(V_13, V_13_w, V_13_s) && REXXC_FitsWhole(typed0 = 1 + V_13_w))
            W_12_w = typed0, W_12_s = 1;
        else
        {
            REXXC_Assign(&W_12, REXXC_AddNV(1, REXXC_Current(&V_13, V_13_s, V_13_w), &constBuf[j++]));
            j-=1;
            W_12_s = 0;
        }
        REXXC_line = 35;
        REXXC_Say(&constant22, REXXC_Current(&V_13, V_13_s, V_13_w), REXXC_Current(&W_12, W_12_s, W_12_w), NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (V_13_s) REXXC_WriteShadow(&V_13, V_13_w, V_13_s);
        if (W_12_s) REXXC_WriteShadow(&W_12, W_12_w, W_12_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The locals vanish with this call, so a value still pending in them has to be stored
           first. */
        if (V_13_s) REXXC_WriteShadow(&V_13, V_13_w, V_13_s);
        if (W_12_s) REXXC_WriteShadow(&W_12, W_12_w, W_12_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label constant, with -1 for a name that has no segment. A new label needs an entry
   here, in labelTable and in the constants. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Lives on the C stack, so nested calls do not overwrite one another's result or scope flag. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels means the routine is given by name, and labelName is
       looked up. fn itself stays unchanged, so segments that compare it with MAIN_PROGRAM_L still
       see a call that is not the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name not found in labelTable is run through the runtime instead, with the arguments
       flattened into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A result of 0 or more is the next segment, entered from its top, which is why entry is reset
       to the main label between rounds. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The segments overwrote REXXC_line with their own positions, so the caller's line is put
       back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
