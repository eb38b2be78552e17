/* QUILLFEN: jumps.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that jumps about with SIGNAL: backwards, out of nested loops, out of a
   SELECT, to a label named at run time and inside a called routine. A segment that signals stores
   the label number in the activation, writes its cached numbers back to the variables and returns
   SEGMENT_SIGNALS; REXXC_Function then starts the label's segment within the same activation.
   Otherwise a segment returns the index of the next one or SEGMENT_RETURNS. Whole numbers are
   cached in local _w and _s pairs, and since these die with the segment, the write-back before
   leaving is what carries values across. */
#define MAIN_PROGRAM_L      0
#define AGAIN_L             1
#define INNER_L             2
#define ENDED_L             3
#define LOOP_L              4
#define SUB_L               5
#define OUT_L               6
#define AFTER_L             7
#define LAB2_L              8
#define UNKNOWN             9
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The numbers follow this order and not the order of the labels in the program: "AGAIN" is 1
   although LOOP comes first in the code. SIGNAL to a computed name searches this list. */
char *labelTable[] = {"AGAIN",
                      "INNER",
                      "ENDED",
                      "LOOP",
                      "SUB",
                      "OUT",
                      "AFTER",
                      "LAB2",
                      NULL};
/* The text is NULL until segment 0 gives each variable its own name as its first value. */
SYMBOL_ENTRY I_9 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_7 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_6 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_1 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_0 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_2 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_8 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_3 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {14846, 0, 0.000000, "lab2", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {35282, 0, 0.000000, "select left", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3722, 0, 0.000000, "out", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {61642, 0, 0.000000, "ended", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54246, 0, 0.000000, "at lab2", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {62800, 0, 0.000000, "skipped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {255, 36, 0.000000, "36", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {251, 32, 0.000000, "32", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {19846, 0, 0.000000, "skipped too", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {56094, 0, 0.000000, "plain", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {682, 0, 0.000000, "ED", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2674, 0, 0.000000, "END", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* ENDED leaves the program through env, and that jump makes setjmp return 1 here, so the
       program is not started again. */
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
        /* Replaces the NUL after one argument so that it runs on into the next; the NUL of the
           last argument stays and ends the joined line. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "jumps.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL for a routine that returns no value; SUB and INNER set it. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* Set just before a segment returns SEGMENT_SIGNALS; it holds a label number and not a segment
       index. */
    int signalled;
} Activation;

/* Both special results are negative, so they cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&P_0, &constant20);
        REXXC_Assign(&M_1, &constant17);
        REXXC_Assign(&RESULT_2, &constant22);
        REXXC_Assign(&SUB_3, &constant32);
        REXXC_Assign(&X_4, &constant25);
        REXXC_Assign(&N_5, &constant18);
        REXXC_Assign(&K_6, &constant15);
        REXXC_Assign(&J_7, &constant14);
        REXXC_Assign(&SIGL_8, &constant31);
        REXXC_Assign(&I_9, &constant13);
        REXXC_line = 3;
        REXXC_Assign(&I_9, &constant3);
        /* Control runs on into LOOP, which is segment 1. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    /* A signal back to LOOP enters this function afresh, so the loop stack starts empty each time. */
    int loopIndex = 0;
    long long I_9_w = 0;
    /* States of the cached value: 0 means that the variable holds the current value, 1 that I_9_w
       is newer than the variable, and 2 that the two agree after a write-back. */
    int I_9_s = 0;
    long long J_7_w = 0;
    int J_7_s = 0;
    long long K_6_w = 0;
    int K_6_s = 0;
    long long typed0 = 0;
     
    LOOP_LABEL:

        REXXC_line = 4;
        /* Adds in machine integers when the cached value is usable and the sum passes
           REXXC_FitsWhole. The sum goes to typed0 first, so if it does not fit, I_9_w still holds
           the old value for the slower path. */
        if (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) && REXXC_FitsWhole(typed0 = 1 + I_9_w))
            I_9_w = typed0, I_9_s = 1;
        else
        {
            REXXC_Assign(&I_9, REXXC_AddNV(1, REXXC_Current(&I_9, I_9_s, I_9_w), &constBuf[j++]));
            j-=1;
            /* The slower path stored its result in the variable itself, so the cached number is
               out of date. */
            I_9_s = 0;
        }
        REXXC_line = 5;
        if (!(REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w < 3 : REXXC_LessVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 3)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* SIGL gets the line of the SIGNAL clause, here 5, as a ready constant. It is set before
           the jump, so the code at the label can read it. */
        REXXC_Assign(&SIGL_8, &constant9);
        activation->signalled = LOOP_L;
        goto SIGNAL_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 6;
        /* Says 3 5: the count that ended the backward jumps and the line they came from. */
        REXXC_Say(REXXC_Current(&I_9, I_9_s, I_9_w), &SIGL_8, NULL);
        REXXC_line = 7;
        /* The loop variable is set in the cache alone, and state 1 marks that J itself has yet to
           be written. */
        J_7_w = 1, J_7_s = 1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        /* The limit is tested before the body, so the loop runs for J from 1 to 5 and would leave
           with 6. */
        if ((REXXC_TYPED_READY(J_7, J_7_w, J_7_s) ? J_7_w > 5 : REXXC_GreaterVN_(REXXC_Current(&J_7, J_7_s, J_7_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        /* K starts again at 1 for each pass of the outer loop. */
        K_6_w = 1, K_6_s = 1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 8;
        /* With J at 1 the body runs for K 1, 2 and 3, and K 4 leaves the inner loop. */
        if ((REXXC_TYPED_READY(K_6, K_6_w, K_6_s) ? K_6_w > 3 : REXXC_GreaterVN_(REXXC_Current(&K_6, K_6_s, K_6_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 9;
        /* First true when J is 2 and K is 1, so the jump to OUT leaves both loops with those
           values. */
        if (!(REXXC_TYPED_READY(J_7, J_7_w, J_7_s) ? 2 == J_7_w : REXXC_EqualNV_(2, REXXC_Current(&J_7, J_7_s, J_7_w))))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&SIGL_8, &constant10);
        activation->signalled = OUT_L;
        goto SIGNAL_LABEL;

    IF_END_2_LABEL:

        /* The step belongs to the DO clause, so the line goes back to 8 before K is raised. */
        REXXC_line = 8;
        if (REXXC_TYPED_READY(K_6, K_6_w, K_6_s) && REXXC_FitsWhole(typed0 = K_6_w + 1))
            K_6_w = typed0, K_6_s = 1;
        else
        {
            /* REXXC_Current gives the entry to raise, which is why the state drops to 0
               afterwards. */
            REXXC_IncrementN(REXXC_Current(&K_6, K_6_s, K_6_w), 1);
            K_6_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        if (REXXC_TYPED_READY(J_7, J_7_w, J_7_s) && REXXC_FitsWhole(typed0 = J_7_w + 1))
            J_7_w = typed0, J_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_7, J_7_s, J_7_w), 1);
            J_7_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* Falling through to OUT needs the same write-back as a signal, since the next segment
           starts with empty caches. */
        if (I_9_s) REXXC_WriteShadow(&I_9, I_9_w, I_9_s), I_9_s = 2;
        if (J_7_s) REXXC_WriteShadow(&J_7, J_7_w, J_7_s), J_7_s = 2;
        if (K_6_s) REXXC_WriteShadow(&K_6, K_6_w, K_6_s), K_6_s = 2;
        return (2);

    SIGNAL_LABEL:

        /* Without these lines OUT would read J and K as they were before the loops. State 0 is
           skipped because the variable is already current then. */
        if (I_9_s) REXXC_WriteShadow(&I_9, I_9_w, I_9_s), I_9_s = 2;
        if (J_7_s) REXXC_WriteShadow(&J_7, J_7_w, J_7_s), J_7_s = 2;
        if (K_6_s) REXXC_WriteShadow(&K_6, K_6_w, K_6_s), K_6_s = 2;
        return (SEGMENT_SIGNALS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long J_7_w = 0;
    /* State 0 makes REXXC_Current read the variable, which segment 1 has just written. */
    int J_7_s = 0;
    long long K_6_w = 0;
    int K_6_s = 0;
    long long N_5_w = 0;
    int N_5_s = 0;
     
    OUT_LABEL:

        REXXC_line = 12;
        /* Says out 2 1 9: J and K at the moment of the jump, and the line of the SIGNAL. */
        REXXC_Say(&constant2, REXXC_Current(&J_7, J_7_s, J_7_w), REXXC_Current(&K_6, K_6_s, K_6_w), &SIGL_8, NULL);
        REXXC_line = 13;
        N_5_w = 0, N_5_s = 1;
        if (J_7_s) REXXC_WriteShadow(&J_7, J_7_w, J_7_s), J_7_s = 2;
        if (K_6_s) REXXC_WriteShadow(&K_6, K_6_w, K_6_s), K_6_s = 2;
        /* AGAIN reads N in the next segment, so the 0 has to reach the variable. */
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (3);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long N_5_w = 0;
    int N_5_s = 0;
    long long typed0 = 0;
     
    AGAIN_LABEL:

        REXXC_line = 15;
        /* N goes from 0 to 1 on the first entry and rises by one with each signal back to AGAIN. */
        if (REXXC_TYPED_READY(N_5, N_5_w, N_5_s) && REXXC_FitsWhole(typed0 = 1 + N_5_w))
            N_5_w = typed0, N_5_s = 1;
        else
        {
            REXXC_Assign(&N_5, REXXC_AddNV(1, REXXC_Current(&N_5, N_5_s, N_5_w), &constBuf[j++]));
            j-=1;
            N_5_s = 0;
        }
        /* Stands for the SELECT: a single pass that a finished WHEN branch can leave with break. */
        do
        {
            REXXC_line = 17;
            /* Holds for N 1, 2 and 3, each of which signals back from inside the loop; N 4 takes
               the other branch and says select left 4. */
            if ((REXXC_TYPED_READY(N_5, N_5_w, N_5_s) ? N_5_w < 4 : REXXC_LessVN_(REXXC_Current(&N_5, N_5_s, N_5_w), 4)))
            {
                activeLoopStack[loopIndex++] = 3;

            DO_3_TOP:

                REXXC_line = 19;
                REXXC_Assign(&SIGL_8, &constant27);
                activation->signalled = AGAIN_L;
                goto SIGNAL_LABEL;
                goto DO_3_TOP;

            DO_3_BOTTOM:

                loopIndex--;
                break;
            }
            REXXC_line = 22;
            REXXC_Say(&constant1, REXXC_Current(&N_5, N_5_s, N_5_w), NULL);
        }
        while (0);
        REXXC_line = 24;
        REXXC_Assign(&X_4, &constant0);
        REXXC_line = 25;
        REXXC_Assign(&SIGL_8, &constant21);
        /* The name is looked up when the clause runs. For "lab2" the result is 8, the number of
           LAB2, which stands in upper case in labelTable. SIGL is set before the lookup. */
        activation->signalled = REXXC_SignalTarget(getString(&X_4), labelTable);
        goto SIGNAL_LABEL;
        REXXC_line = 26;
        puts("skipped");
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (4);

    SIGNAL_LABEL:

        /* N is the one variable cached in this segment, so it alone is written back. */
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (SEGMENT_SIGNALS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LAB2_LABEL:

        REXXC_line = 27;
        REXXC_Say(&constant12, &SIGL_8, NULL);
        REXXC_line = 28;
        /* The call sets SIGL to 28 and passes 5. SUB then signals to INNER, which returns inner 5
           41 for RESULT. The argument slot in exprBuf is given back only after the call is over. */
        REXXC_SetResult(&RESULT_2, REXXC_Function(SUB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        k-=1;
        REXXC_line = 29;
        /* Says back inner 5 41 41. The last number is SIGL, which the SIGNAL in SUB changed and
           which is not restored when the call returns. */
        REXXC_Say(&constant11, &RESULT_2, &SIGL_8, NULL);
        REXXC_line = 30;
        /* With 1 as the argument SUB does not signal and RESULT becomes plain. */
        REXXC_SetResult(&RESULT_2, REXXC_Function(SUB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4))));
        k-=1;
        REXXC_line = 31;
        REXXC_Say(&constant11, &RESULT_2, NULL);
        REXXC_line = 32;
        REXXC_Assign(&SIGL_8, &constant24);
        activation->signalled = AFTER_L;
        goto SIGNAL_LABEL;
        REXXC_line = 33;
        puts("skipped too");
        return (5);

    SIGNAL_LABEL:

        return (SEGMENT_SIGNALS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long M_1_w = 0;
    int M_1_s = 0;
    long long typed0 = 0;
     
    AFTER_LABEL:

        REXXC_line = 34;
        /* Says after 32, the line of the SIGNAL in the segment before. */
        REXXC_Say(&constant28, &SIGL_8, NULL);
        REXXC_line = 35;
        M_1_w = 1, M_1_s = 1;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 35;
        /* The limit is 10, but the signal at M 4 leaves the loop first. */
        if ((REXXC_TYPED_READY(M_1, M_1_w, M_1_s) ? M_1_w > 10 : REXXC_GreaterVN_(REXXC_Current(&M_1, M_1_s, M_1_w), 10)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 36;
        if (!(REXXC_TYPED_READY(M_1, M_1_w, M_1_s) ? 4 == M_1_w : REXXC_EqualNV_(4, REXXC_Current(&M_1, M_1_s, M_1_w))))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&SIGL_8, &constant19);
        /* Joins "END" and "ED" into ENDED, which is label 3. The joined text is needed for the
           lookup alone, so its slot is given back right after it. */
        activation->signalled = REXXC_SignalTarget(getString(REXXC_Join(&constant34, &constant33)), labelTable);
        j-=1;
        goto SIGNAL_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 35;
        if (REXXC_TYPED_READY(M_1, M_1_w, M_1_s) && REXXC_FitsWhole(typed0 = M_1_w + 1))
            M_1_w = typed0, M_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&M_1, M_1_s, M_1_w), 1);
            M_1_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s), M_1_s = 2;
        return (6);

    SIGNAL_LABEL:

        /* Puts M, here 4, into the variable for ENDED to say. */
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s), M_1_s = 2;
        return (SEGMENT_SIGNALS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long M_1_w = 0;
    /* Nothing is cached yet, so the say below takes M from the variable and prints ended 4. */
    int M_1_s = 0;
     
    ENDED_LABEL:

        REXXC_line = 38;
        REXXC_Say(&constant5, REXXC_Current(&M_1, M_1_s, M_1_w), NULL);
        goto EXIT_LABEL;
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s), M_1_s = 2;
        return (7);

    EXIT_LABEL:

        /* Leaves REXXC_Function without its closing steps; runProgram returns and main ends with
           0. */
        longjmp(env, 1);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        REXXC_line = 40;
        /* P is a plain global and SUB opens no scope, so the value stays visible to the caller
           after the return. */
        REXXC_ParseArgument(args, 0, TRUE, &P_0);
        REXXC_line = 41;
        /* 5 goes on to the signal, 1 skips to the plain return. */
        if (!REXXC_GreaterVN_(&P_0, 2))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&SIGL_8, &constant26);
        /* INNER runs in the activation of this call, so its RETURN goes back to the clause that
           called SUB. */
        activation->signalled = INNER_L;
        goto SIGNAL_LABEL;

    IF_END_4_LABEL:

        REXXC_line = 42;
        activation->returnValue = &constant30;
        /* fn keeps the value the call was made with, however many segments have run since. It is
           MAIN_PROGRAM_L only when no call is active, and a RETURN then ends the whole program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);

    SIGNAL_LABEL:

        return (SEGMENT_SIGNALS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        REXXC_line = 43;
        /* Joins inner, the argument and SIGL with blanks, giving inner 5 41. The text is built in
           a slot, so it goes through REXXC_Return before j is lowered; "plain" in SUB is a
           constant and is returned directly. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant35, &P_0, &SIGL_8, NULL));
        j-=1;
        /* For a call of SUB that signalled here fn is still SUB_L, so control passes on to
           RETURN_LABEL. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* In the order of the program text: a segment that runs on returns its own index plus one, so
   inserting one means renumbering those results and both tables below. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
    segment8,
};

/* Turns a label number into a segment index. The two differ: AGAIN is label 1 but segment 3. The
   -1 marks a name that is not a label of this program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* AGAIN_L */
    8,  /* INNER_L */
    6,  /* ENDED_L */
    1,  /* LOOP_L */
    7,  /* SUB_L */
    2,  /* OUT_L */
    5,  /* AFTER_L */
    4,  /* LAB2_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* AGAIN_L */
    8,  /* INNER_L */
    6,  /* ENDED_L */
    1,  /* LOOP_L */
    7,  /* SUB_L */
    2,  /* OUT_L */
    5,  /* AFTER_L */
    4,  /* LAB2_L */
    -1  /* UNKNOWN */
};

/* Starts the program and serves its calls. No trap is set in this program, so there is no setjmp
   here: a signal arrives as the return value of a segment, and plain locals are enough. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A new activation for each call keeps the return value and signal target of SUB apart from
       those of the main program. */
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* UNKNOWN leads to the -1 entry of labelSegment, which sends the call to an outside
           program. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Calls set SIGL here from the saved line, while a SIGNAL sets it in the segment that jumps. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_8, callerLine);
    /* A call of SUB with 5 runs segment 7, which returns -2 with label 2; signalSegment[2] is 8,
       and segment 8 returns -1, which ends both loops. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        segment = segments[segment](fn, args, &activation, entry);
        /* Repeats while labels signal on to other labels: LOOP signals to itself twice and then to
           OUT before a segment returns a plain index. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* SUB leaves REXXC_line at 42 or 43; the calling clause gets back its 28 or 30. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
