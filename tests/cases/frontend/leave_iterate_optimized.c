/* QUILLFEN: leave_iterate_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a chain of REXX loops that LEAVE, ITERATE or end normally, and prints the control variables
   afterwards so that the output shows where the jumps landed. main joins the command-line words
   and passes runProgram to the run-time library; runProgram calls REXXC_Function, which walks the
   segments. segment0 returns 1 to hand over to segment1, and segment1 ends the run with a longjmp
   back to env. Variables live in file-level entries, but the segments also keep whole-number
   copies in locals. Those copies die with the segment, so segment0 writes them back before it
   returns. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* No labels here, just the terminator. Table positions start at 0 while label numbers start at 1,
   hence the +1 in REXXC_Function. */
char *labelTable[] = {NULL};
/* A variable entry carries its REXX name and starts without a value; the constants below have text
   but a NULL name. */
SYMBOL_ENTRY C_18 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_12 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_13 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_10 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_15 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_14 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_16 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_17 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_19 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_11 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The text's length and that length plus one are stored with it, as 3 and 4 for "end", so changing
   a text means changing both. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {54816, 0, 0.000000, "while", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* For numeric text the second value is the number itself: "10" carries 10, while words carry 0. */
SYMBOL_ENTRY constant11 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {248, 31, 0.000000, "31", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {18750, 0, 0.000000, "forever", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {53946, 0, 0.000000, "until", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {214, 0, 0.000000, "j", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14648, 0, 0.000000, "once", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {14118, 0, 0.000000, "pair", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {932, 0, 0.000000, "ok", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {58066, 0, 0.000000, "counted", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass returns 0 and starts the program. A longjmp to env comes back here with 1, so
       the call is skipped and runProgram returns normally instead of starting again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts with argv[2]. With fewer than two arguments the loop does not run, so argPtr
       is not followed when argv[1] is NULL. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the NUL that ends the joined text into a blank, which links the next word when the
           strings lie back to back in memory. For "prog a b c", argNumber takes 2 and 3, two NULs
           are replaced and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "leave_iterate_optimized.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL and is what REXXC_Function hands to its caller once the segments are done. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

/* Runs blocks 1 to 13 in source order. LEAVE jumps to a block's BOTTOM label, and ITERATE jumps to
   NEXT where there is one, so that the step or closing test still runs. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the numbers of the open loops, with loopIndex as the depth. A push on entry must be
       matched by one pop on whichever way out is taken; the deepest nesting here is two. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter7;
    /* In these pairs _w is the whole-number copy and _s its state: 0 after a store to the entry, 1
       after a store to the copy alone, 2 once the copy has been written back. */
    long long C_18_w = 0;
    int C_18_s = 0;
    long long I_12_w = 0;
    int I_12_s = 0;
    long long J_13_w = 0;
    int J_13_s = 0;
    long long K_10_w = 0;
    int K_10_s = 0;
    long long M_15_w = 0;
    int M_15_s = 0;
    long long N_14_w = 0;
    int N_14_s = 0;
    long long TOTAL_11_w = 0;
    int TOTAL_11_s = 0;
    long long W_16_w = 0;
    int W_16_s = 0;
    long long X_17_w = 0;
    int X_17_s = 0;
    /* Holds a new result while REXXC_FitsWhole checks it. The variable's old value is thus still
       intact if the slower path has to redo the sum. */
    long long typed0 = 0;
     
    /* K first receives its own name, the value REXX gives an unset variable, because its real
       assignment sits inside the J loop. The other variables are assigned before they are read. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&K_10, &constant10);
        REXXC_line = 1;
        (REXXC_Assign)(&TOTAL_11, &constant0);
        REXXC_line = 2;
        (REXXC_Assign)(&I_12, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        /* The plain C comparison is used when the copy is ready; otherwise the library compares
           the entry that REXXC_Current supplies. The other tests and sums follow the same pattern. */
        if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 10)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        if (!(REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? 3 == I_12_w : REXXC_EqualNV_(3, REXXC_Current(&I_12, I_12_s, I_12_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* ITERATE must pass through the increment. Going straight to DO_1_TOP would test 3 again
           without end. */
        goto DO_1_NEXT;

    IF_END_1_LABEL:

        REXXC_line = 4;
        if (!(REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w > 6 : REXXC_GreaterVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 6)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        goto DO_1_BOTTOM;

    IF_END_2_LABEL:

        REXXC_line = 5;
        /* The fast sum needs both operands ready and a result that fits; if one condition fails,
           the library adds the entries. */
        if (REXXC_TYPED_READY(TOTAL_11, TOTAL_11_w, TOTAL_11_s) && REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = TOTAL_11_w + I_12_w))
            TOTAL_11_w = typed0, TOTAL_11_s = 1;
        else
        {
            /* The sum is built in a scratch slot of constBuf. The slot is given back by lowering j
               only after REXXC_Assign has used the result. */
            REXXC_Assign(&TOTAL_11, REXXC_Add(REXXC_Current(&TOTAL_11, TOTAL_11_s, TOTAL_11_w), REXXC_Current(&I_12, I_12_s, I_12_w), &constBuf[j++]));
            j-=1;
            /* The entry now has the newest value, so the copy must no longer be taken as current. */
            TOTAL_11_s = 0;
        }

    DO_1_NEXT:

        /* The increment belongs to the DO clause, so the current line goes back to 2 before it
           runs. */
        REXXC_line = 2;
        if (REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = I_12_w + 1))
            I_12_w = typed0, I_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_12, I_12_s, I_12_w), 1);
            I_12_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        /* Prints "total 18 i 7". The closing NULL ends the argument list. */
        REXXC_Say(&constant17, REXXC_Current(&TOTAL_11, TOTAL_11_s, TOTAL_11_w), &constant20, REXXC_Current(&I_12, I_12_s, I_12_w), NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&J_13, &constant2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 8;
        if ((REXXC_TYPED_READY(J_13, J_13_w, J_13_s) ? J_13_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_13, J_13_s, J_13_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 9;
        /* Only the copy is set, and the entry still holds the older value. Later reads must
           therefore go through the state, as REXXC_Current does. */
        K_10_w = 1, K_10_s = 1;
        activeLoopStack[loopIndex++] = 3;

    /* With J at 1 and 2, K = 1 prints a pair and K = 2 goes on to the next J. With J at 3, K = 1
       already leaves the outer loop, so just "pair 1 1" and "pair 2 1" appear. */
    DO_3_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(K_10, K_10_w, K_10_s) ? K_10_w > 3 : REXXC_GreaterVN_(REXXC_Current(&K_10, K_10_s, K_10_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        if (!(REXXC_TYPED_READY(K_10, K_10_w, K_10_s) ? 2 == K_10_w : REXXC_EqualNV_(2, REXXC_Current(&K_10, K_10_s, K_10_w))))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        /* This jump bypasses DO_3_BOTTOM, where loop 3 is normally popped, so the pop is done
           here. Without it the depth would grow by one for each such ITERATE. */
        loopIndex -= 1;
        goto DO_2_NEXT;

    IF_END_3_LABEL:

        REXXC_line = 11;
        if (!(REXXC_TYPED_READY(J_13, J_13_w, J_13_s) ? 3 == J_13_w : REXXC_EqualNV_(3, REXXC_Current(&J_13, J_13_s, J_13_w))))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        /* Pops the inner loop alone; DO_2_BOTTOM pops the outer one. */
        loopIndex -= 1;
        goto DO_2_BOTTOM;

    IF_END_4_LABEL:

        REXXC_line = 12;
        REXXC_Say(&constant25, REXXC_Current(&J_13, J_13_s, J_13_w), REXXC_Current(&K_10, K_10_s, K_10_w), NULL);
        REXXC_line = 9;
        if (REXXC_TYPED_READY(K_10, K_10_w, K_10_s) && REXXC_FitsWhole(typed0 = K_10_w + 1))
            K_10_w = typed0, K_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_10, K_10_s, K_10_w), 1);
            K_10_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;

    DO_2_NEXT:

        REXXC_line = 8;
        if (REXXC_TYPED_READY(J_13, J_13_w, J_13_s) && REXXC_FitsWhole(typed0 = J_13_w + 1))
            J_13_w = typed0, J_13_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_13, J_13_s, J_13_w), 1);
            J_13_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        /* Prints "j 3 k 1", since LEAVE took place before either variable was stepped. */
        REXXC_Say(&constant21, REXXC_Current(&J_13, J_13_s, J_13_w), &constant22, REXXC_Current(&K_10, K_10_s, K_10_w), NULL);
        REXXC_line = 16;
        (REXXC_Assign)(&N_14, &constant0);
        activeLoopStack[loopIndex++] = 4;

    /* An endless loop with no test of its own. N goes 1, 2, 3, 4: the first two passes iterate
       before the SAY, 3 and 4 are printed, and 4 leaves. */
    DO_4_TOP:

        REXXC_line = 18;
        if (REXXC_TYPED_READY(N_14, N_14_w, N_14_s) && REXXC_FitsWhole(typed0 = 1 + N_14_w))
            N_14_w = typed0, N_14_s = 1;
        else
        {
            REXXC_Assign(&N_14, REXXC_AddNV(1, REXXC_Current(&N_14, N_14_s, N_14_w), &constBuf[j++]));
            j-=1;
            N_14_s = 0;
        }
        REXXC_line = 19;
        if (!(REXXC_TYPED_READY(N_14, N_14_w, N_14_s) ? N_14_w < 3 : REXXC_LessVN_(REXXC_Current(&N_14, N_14_s, N_14_w), 3)))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        goto DO_4_NEXT;

    IF_END_5_LABEL:

        REXXC_line = 20;
        REXXC_Say(&constant16, REXXC_Current(&N_14, N_14_s, N_14_w), NULL);
        REXXC_line = 21;
        if (!(REXXC_TYPED_READY(N_14, N_14_w, N_14_s) ? 4 == N_14_w : REXXC_EqualNV_(4, REXXC_Current(&N_14, N_14_s, N_14_w))))
        {
            goto IF_END_6_LABEL;
        }
        else
        {
        }
        goto DO_4_BOTTOM;

    IF_END_6_LABEL:


    DO_4_NEXT:

        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 23;
        (REXXC_Assign)(&M_15, &constant2);
        activeLoopStack[loopIndex++] = 5;

    /* An UNTIL loop, whose body runs before its test. M goes 11, 21, 31, 41, 51, and the values
       other than 31 are printed. */
    DO_5_TOP:

        REXXC_line = 25;
        if (REXXC_TYPED_READY(M_15, M_15_w, M_15_s) && REXXC_FitsWhole(typed0 = 10 + M_15_w))
            M_15_w = typed0, M_15_s = 1;
        else
        {
            REXXC_Assign(&M_15, REXXC_AddNV(10, REXXC_Current(&M_15, M_15_s, M_15_w), &constBuf[j++]));
            j-=1;
            M_15_s = 0;
        }
        REXXC_line = 26;
        if (!(REXXC_TYPED_READY(M_15, M_15_w, M_15_s) ? 31 == M_15_w : REXXC_EqualNV_(31, REXXC_Current(&M_15, M_15_s, M_15_w))))
        {
            goto IF_END_7_LABEL;
        }
        else
        {
        }
        goto DO_5_NEXT;

    IF_END_7_LABEL:

        REXXC_line = 27;
        REXXC_Say(&constant19, REXXC_Current(&M_15, M_15_s, M_15_w), NULL);

    /* ITERATE lands on the UNTIL test, not at the top. For M = 31 the test 31 > 50 fails, so the
       loop goes on; 51 ends it. */
    DO_5_NEXT:

        REXXC_line = 24;
        if (!(REXXC_TYPED_READY(M_15, M_15_w, M_15_s) ? M_15_w > 50 : REXXC_GreaterVN_(REXXC_Current(&M_15, M_15_s, M_15_w), 50)))
        {
            goto DO_5_TOP;
        }
        else
        {
        }

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        (REXXC_Assign)(&W_16, &constant0);
        activeLoopStack[loopIndex++] = 6;

    /* A WHILE loop, tested before the body. W goes 7, 14, 21, 28, 35; the values below 20 are not
       printed, and 35 fails the next test. */
    DO_6_TOP:

        REXXC_line = 30;
        if (!(REXXC_TYPED_READY(W_16, W_16_w, W_16_s) ? W_16_w < 30 : REXXC_LessVN_(REXXC_Current(&W_16, W_16_s, W_16_w), 30)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 31;
        if (REXXC_TYPED_READY(W_16, W_16_w, W_16_s) && REXXC_FitsWhole(typed0 = 7 + W_16_w))
            W_16_w = typed0, W_16_s = 1;
        else
        {
            REXXC_Assign(&W_16, REXXC_AddNV(7, REXXC_Current(&W_16, W_16_s, W_16_w), &constBuf[j++]));
            j-=1;
            W_16_s = 0;
        }
        REXXC_line = 32;
        if (!(REXXC_TYPED_READY(W_16, W_16_w, W_16_s) ? W_16_w < 20 : REXXC_LessVN_(REXXC_Current(&W_16, W_16_s, W_16_w), 20)))
        {
            goto IF_END_8_LABEL;
        }
        else
        {
        }
        /* There is no step to run here, so ITERATE goes straight to the top, where the WHILE test
           stands. */
        goto DO_6_TOP;

    IF_END_8_LABEL:

        REXXC_line = 33;
        REXXC_Say(&constant9, REXXC_Current(&W_16, W_16_s, W_16_w), NULL);
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        /* This loop has a repeat count but no REXX control variable, so a plain local counts the
           finished passes from 0 up to the limit of 3. */
        loopCounter7 = 0;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        if (loopCounter7 == 3)
            goto DO_7_BOTTOM;
        REXXC_line = 36;
        puts("counted");
        /* LEAVE on the first pass, so "counted" is printed once and not three times. */
        goto DO_7_BOTTOM;
        REXXC_line = 38;
        puts("never");
        loopCounter7++;
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 40;
        (REXXC_Assign)(&X_17, &constant2);
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        goto DO_8_BOTTOM;
        REXXC_line = 43;
        X_17_w = 5, X_17_s = 1;
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 45;
        /* Prints "x 1", because loop 8 is left before its body touches X. */
        REXXC_Say(&constant24, REXXC_Current(&X_17, X_17_s, X_17_w), NULL);
        REXXC_line = 46;
        (REXXC_Assign)(&C_18, &constant2);
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 46;
        if ((REXXC_TYPED_READY(C_18, C_18_w, C_18_s) ? C_18_w > 3 : REXXC_GreaterVN_(REXXC_Current(&C_18, C_18_s, C_18_w), 3)))
        {
            goto DO_9_BOTTOM;
        }
        else
        {
        }
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        /* LEAVE names the outer loop, so loop 10 is popped here and loop 9 at DO_9_BOTTOM. */
        loopIndex -= 1;
        goto DO_9_BOTTOM;
        goto DO_10_TOP;

    DO_10_BOTTOM:

        loopIndex--;
        REXXC_line = 46;
        if (REXXC_TYPED_READY(C_18, C_18_w, C_18_s) && REXXC_FitsWhole(typed0 = C_18_w + 1))
            C_18_w = typed0, C_18_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&C_18, C_18_s, C_18_w), 1);
            C_18_s = 0;
        }
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        REXXC_line = 53;
        /* Prints "c 1": the jump out of the inner loop passes over the increment of C. */
        REXXC_Say(&constant18, REXXC_Current(&C_18, C_18_s, C_18_w), NULL);
        REXXC_line = 55;
        puts("once");
        /* Block 11 is not a loop and pushed nothing, so its BOTTOM label has no matching pop. */
        goto DO_11_BOTTOM;
        REXXC_line = 57;
        puts("never");

    DO_11_BOTTOM:

        REXXC_line = 59;
        (REXXC_Assign)(&I_12, &constant2);
        I_12_s = 0;
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        REXXC_line = 59;
        if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 2)))
        {
            goto DO_12_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 60;
        if (!(REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? 1 == I_12_w : REXXC_EqualNV_(1, REXXC_Current(&I_12, I_12_s, I_12_w))))
        {
            goto IF_ELSE_9_LABEL;
        }
        else
        {
        }
        /* Leaves just the inner block, not loop 12, so control still reaches the increment of I. */
        goto DO_13_BOTTOM;

    DO_13_BOTTOM:

        goto IF_END_9_LABEL;


    IF_ELSE_9_LABEL:

        REXXC_line = 63;
        REXXC_Say(REXXC_Current(&I_12, I_12_s, I_12_w), NULL);

    IF_END_9_LABEL:

        REXXC_line = 59;
        if (REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = I_12_w + 1))
            I_12_w = typed0, I_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_12, I_12_s, I_12_w), 1);
            I_12_s = 0;
        }
        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        /* The copies are locals of this function, so values held in them must reach the entries
           before segment1 reads the same variables. */
        if (C_18_s) REXXC_WriteShadow(&C_18, C_18_w, C_18_s), C_18_s = 2;
        if (I_12_s) REXXC_WriteShadow(&I_12, I_12_w, I_12_s), I_12_s = 2;
        if (J_13_s) REXXC_WriteShadow(&J_13, J_13_w, J_13_s), J_13_s = 2;
        if (K_10_s) REXXC_WriteShadow(&K_10, K_10_w, K_10_s), K_10_s = 2;
        if (M_15_s) REXXC_WriteShadow(&M_15, M_15_w, M_15_s), M_15_s = 2;
        if (N_14_s) REXXC_WriteShadow(&N_14, N_14_w, N_14_s), N_14_s = 2;
        if (TOTAL_11_s) REXXC_WriteShadow(&TOTAL_11, TOTAL_11_w, TOTAL_11_s), TOTAL_11_s = 2;
        if (W_16_s) REXXC_WriteShadow(&W_16, W_16_w, W_16_s), W_16_s = 2;
        if (X_17_s) REXXC_WriteShadow(&X_17, X_17_w, X_17_s), X_17_s = 2;
        /* The index of segment1 in segments, where REXXC_Function continues. */
        return (1);
}

/* Picks up from segment0 with fresh copies in state 0, so that values come from the file-level
   entries. It does not return to REXXC_Function but ends the run through EXIT_LABEL. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_12_w = 0;
    int I_12_s = 0;
    long long X_17_w = 0;
    int X_17_s = 0;
    long long typed0 = 0;
        /* A SELECT written as a block that runs once: break leaves it after a matching WHEN, and
           reaching REXXC_NoWhenMatched means that none matched. */
        do
        {
            REXXC_line = 66;
            if (REXXC_EqualNV_(1, &constant2))
            {
                activeLoopStack[loopIndex++] = 14;

            DO_14_TOP:

                /* ITERATE goes on to the UNTIL test 1 = 1, which holds at once, so loop 14 makes a
                   single pass. */
                goto DO_14_NEXT;

            DO_14_NEXT:

                REXXC_line = 66;
                if (!REXXC_EqualNV_(1, &constant2))
                {
                    goto DO_14_TOP;
                }
                else
                {
                }

            DO_14_BOTTOM:

                /* The loop is popped before break leaves the SELECT, which keeps the depth right
                   for loop 15. */
                loopIndex--;
                break;
            }
            REXXC_line = 69;
            REXXC_NoWhenMatched("end");
        }
        while (0);
        REXXC_line = 70;
        puts("ok");
        REXXC_line = 71;
        (REXXC_Assign)(&X_17, &constant2);
        REXXC_line = 72;
        (REXXC_Assign)(&I_12, &constant2);
        activeLoopStack[loopIndex++] = 15;

    /* X starts at 1. I = 1 makes it 2, I = 2 is skipped, I = 3 makes it 5, and I = 4 leaves the
       loop. */
    DO_15_TOP:

        REXXC_line = 72;
        if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 5)))
        {
            goto DO_15_BOTTOM;
        }
        else
        {
        }
        do
        {
            REXXC_line = 74;
            if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w == 2 : REXXC_EqualVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 2)))
            {
                /* The goto leaves the SELECT and also skips the SAY below, going straight to the
                   increment of I. */
                goto DO_15_NEXT;
                break;
            }
            REXXC_line = 75;
            if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w == 4 : REXXC_EqualVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 4)))
            {
                goto DO_15_BOTTOM;
                break;
            }
            REXXC_line = 76;
            if (REXXC_TYPED_READY(X_17, X_17_w, X_17_s) && REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = X_17_w + I_12_w))
                X_17_w = typed0, X_17_s = 1;
            else
            {
                REXXC_Assign(&X_17, REXXC_Add(REXXC_Current(&X_17, X_17_s, X_17_w), REXXC_Current(&I_12, I_12_s, I_12_w), &constBuf[j++]));
                j-=1;
                X_17_s = 0;
            }
        }
        while (0);
        REXXC_line = 78;
        /* Printed for I = 1 and I = 3, as "i 1 2" and "i 3 5". */
        REXXC_Say(&constant20, REXXC_Current(&I_12, I_12_s, I_12_w), REXXC_Current(&X_17, X_17_s, X_17_w), NULL);

    DO_15_NEXT:

        REXXC_line = 72;
        if (REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = I_12_w + 1))
            I_12_w = typed0, I_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_12, I_12_s, I_12_w), 1);
            I_12_s = 0;
        }
        goto DO_15_TOP;

    DO_15_BOTTOM:

        loopIndex--;
        REXXC_line = 80;
        REXXC_Say(REXXC_Current(&X_17, X_17_s, X_17_w), REXXC_Current(&I_12, I_12_s, I_12_w), NULL);
        REXXC_line = 81;
        (REXXC_Assign)(&Y_19, &constant2);
        activeLoopStack[loopIndex++] = 16;

    DO_16_TOP:

        do
        {
            REXXC_line = 84;
            /* Y has no local copy, so its entry is read directly. As 1 > 0, the loop is left on
               the first pass and Y is still 1 when printed. */
            if (REXXC_GreaterVN_(&Y_19, 0))
            {
                goto DO_16_BOTTOM;
                break;
            }
        }
        while (0);
        REXXC_line = 87;
        REXXC_Assign(&Y_19, &constant8);
        goto DO_16_TOP;

    DO_16_BOTTOM:

        loopIndex--;
        REXXC_line = 89;
        REXXC_Say(&Y_19, NULL);
        REXXC_line = 90;
        puts("end");
        goto EXIT_LABEL;
        if (I_12_s) REXXC_WriteShadow(&I_12, I_12_w, I_12_s), I_12_s = 2;
        if (X_17_s) REXXC_WriteShadow(&X_17, X_17_w, X_17_s), X_17_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control resumes at setjmp in runProgram, whose frame is still active. The REXXC_Function
           call in between is abandoned, so its closing steps do not run. */
        longjmp(env, 1);
}

/* The order is part of the program: the 1 returned by segment0 selects the second element. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number and gives the segment where that label starts; -1 means the program has
   no such label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Calls a label by number or by name. A known label runs from its segment onwards until one
   returns SEGMENT_RETURNS; an unknown one goes to REXXC_Run with the arguments as one line. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because the called segments overwrite REXXC_line; it is put back on return so that the
       caller's line is current again. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Numbers outside 0 to UNKNOWN-1 mean that the label must be found by name. A table index of 0
       becomes label 1, and a negative index becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* fn keeps the number of the original call, while entry is reset after the first segment
       because later ones are run into from the top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
