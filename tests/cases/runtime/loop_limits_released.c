/* QUILLFEN: loop_limits_released.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers index labelSegment and signalSegment, and a name sits in labelTable one place
   lower: OUT is label 4 and labelTable[3]. A new label needs an entry in all three tables, with
   UNKNOWN moved up. */
#define MAIN_PROGRAM_L      0
#define R1_L                1
#define R2_L                2
#define R3_L                3
#define OUT_L               4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"R1",
                      "R2",
                      "R3",
                      "OUT",
                      NULL};
SYMBOL_ENTRY B_6 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_1 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_0 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_7 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_3 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R1_2_4 = {"R1_2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R1_1_5 = {"R1_1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {760, 0, 0.000000, "R1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {766, 0, 0.000000, "R2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {764, 0, 0.000000, "R3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {50, 0, 3L, "3.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {29952, 0, 0.000000, "30E-1", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {11542, 0, 0.000000, "R1_2", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {11536, 0, 0.000000, "R1_1", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first pass through setjmp starts the program. An EXIT_LABEL returns here with 1,
       dropping every REXXC_Function call still active. */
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
        /* Each pass joins one more argument to argv[1] by overwriting the terminator between them,
           so with argc 4 two terminators become blanks. The argument strings must follow each
           other directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "loop_limits_released.rex";
    REXXC_Initialize();
    /* With no arguments the program gets NULL in place of a command line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* The label number a segment wants to jump to. It is read only after that segment has returned
       SEGMENT_SIGNALS. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Differs from SEGMENT_RETURNS and from every segment index, so REXXC_Function can tell a jump
   from a return or from running on into the next segment. */
#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&K_0, &constant9);
        REXXC_Assign(&J_1, &constant8);
        REXXC_Assign(&I_2, &constant7);
        REXXC_Assign(&SIGL_3, &constant13);
        REXXC_Assign(&R1_2_4, &constant22);
        REXXC_Assign(&R1_1_5, &constant23);
        REXXC_Assign(&B_6, &constant6);
        REXXC_Assign(&P_7, &constant10);
        REXXC_line = 4;
        /* The argument is 9 + 30E-1, which is 12. The three calls are made one after another, with
           the first two results in hold, because C could otherwise evaluate them in any order
           inside REXXC_Say. */
        hold[0] = REXXC_Returned(REXXC_Function(R1_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddNV(9, &constant21, &constBuf[j++])))));
        hold[1] = REXXC_Returned(REXXC_Function(R2_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(R3_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20)))), NULL);
        /* Gives back the sum and the three returned values; the next line frees the three argument
           lists taken from exprBuf. */
        j-=4;
        k-=3;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter2;
    /* The limit needs a record of its own, because the temporaries it is worked out in are given
       back before the loop starts. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown2;
    /* A local whole-number copy of B_6. While B_6_s is set, the copy is the current value and the
       shared entry may be stale, so it must be written back before other code reads the entry. The
       other _w and _s pairs work the same way. */
    long long B_6_w = 0;
    int B_6_s = 0;
    long long P_7_w = 0;
    int P_7_s = 0;
    long long R1_1_5_w = 0;
    int R1_1_5_s = 0;
    long long typed0 = 0;
     
    R1_LABEL:

        if (B_6_s) REXXC_WriteShadow(&B_6, B_6_w, B_6_s), B_6_s = 0;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        if (R1_1_5_s) REXXC_WriteShadow(&R1_1_5, R1_1_5_w, R1_1_5_s), R1_1_5_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 7;
        /* REXXC_ParseArgument stores into the entry itself. The flag must be 0 by then, or an old
           P_7_w would go on hiding the new argument. */
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &P_7);
        REXXC_line = 8;
        /* Takes the whole-number path only if P has a whole value and the sum also fits. Otherwise
           the sum is made by REXX arithmetic and the flag is cleared, so that B_6 itself counts.
           For an argument of 12, B becomes 14. */
        if (REXXC_TYPED_READY(P_7, P_7_w, P_7_s) && REXXC_FitsWhole(typed0 = 2 + P_7_w))
            B_6_w = typed0, B_6_s = 1;
        else
        {
            REXXC_Assign(&B_6, REXXC_AddNV(2, REXXC_Current(&P_7, P_7_s, P_7_w), &constBuf[j++]));
            j-=1;
            B_6_s = 0;
        }
        REXXC_line = 9;
        R1_1_5_w = 1, R1_1_5_s = 1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        /* The limit 2 is tested before the body. Without a whole copy, the comparison works on the
           entry that REXXC_Current supplies. */
        if ((REXXC_TYPED_READY(R1_1_5, R1_1_5_w, R1_1_5_s) ? R1_1_5_w > 2 : REXXC_GreaterVN_(REXXC_Current(&R1_1_5, R1_1_5_s, R1_1_5_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        /* As REXX does for a loop's start value, 0 is added, which makes it a number under the
           current precision. R1_2 has no whole copy because its step is a fraction. */
        REXXC_Assign(&R1_2_4, REXXC_AddNV(0, REXXC_Current(&B_6, B_6_s, B_6_w), &constBuf[j++]));
        j-=1;
        loopCounter2 = 0;
        /* The limit B + 2 is worked out once, before the first pass, so later changes to B don't
           move it. With B at 14 it is 16. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_AddVN(REXXC_Current(&B_6, B_6_s, B_6_w), 2, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        /* The sign of the step picks the comparison used at the top of the loop. A step of 0.5
           isn't negative, so the loop stops once R1_2 is greater than the limit. */
        loopDown2 = REXXC_LessVN_(&constant19, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if (loopDown2 ? REXXC_Less_(&R1_2_4, &loopLimit2) : REXXC_Greater_(&R1_2_4, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        /* The second way out is a count of 3.0 passes, compared as a number with the passes
           already finished. It is tested before the body, so a fourth pass can't start. */
        if (REXXC_Equal_(CN(loopCounter2), &constant17))
        {
            /* The temporary made by CN is given back in this branch and in the other one, so j is
               the same whichever way the test goes. */
            j-=1;
            goto DO_2_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 11;
        /* With B at 14 the values are 14, 14.5 and 15. The third equals B + 1, so the jump is
           taken while loopCounter2 is 2, before either loop limit is reached. */
        if (!REXXC_Equal_(&R1_2_4, REXXC_AddNV(1, REXXC_Current(&B_6, B_6_s, B_6_w), &constBuf[j++])))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        /* SIGL gets the source line of the jump, as REXX does for SIGNAL. */
        REXXC_Assign(&SIGL_3, &constant11);
        /* OUT lies in another C function, which goto can't reach. The target is left in the
           activation and REXXC_Function carries out the jump. */
        activation->signalled = OUT_L;
        goto SIGNAL_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 10;
        /* Count and control variable advance together, after the body and before the next test. */
        loopCounter2++;
        REXXC_Increment(&R1_2_4, &constant19);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        /* The same two paths as for B: add in the whole copy if the result fits, or else in the
           entry, with the flag cleared so that the entry counts. */
        if (REXXC_TYPED_READY(R1_1_5, R1_1_5_w, R1_1_5_s) && REXXC_FitsWhole(typed0 = R1_1_5_w + 1))
            R1_1_5_w = typed0, R1_1_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&R1_1_5, R1_1_5_s, R1_1_5_w), 1);
            R1_1_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* The copies are locals and are lost when this function returns, so pending values go back
           to the shared entries first. The flags needn't be cleared. */
        if (B_6_s) REXXC_WriteShadow(&B_6, B_6_w, B_6_s);
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        if (R1_1_5_s) REXXC_WriteShadow(&R1_1_5, R1_1_5_w, R1_1_5_s);
        /* The source runs on into OUT, which is segment 2. */
        return (2);

    SIGNAL_LABEL:

        /* Leaving by a jump needs the same write-back as running on, since the code at the target
           reads only the shared entries. */
        if (B_6_s) REXXC_WriteShadow(&B_6, B_6_w, B_6_s);
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        if (R1_1_5_s) REXXC_WriteShadow(&R1_1_5, R1_1_5_w, R1_1_5_s);
        return (SEGMENT_SIGNALS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUT_LABEL:

        REXXC_line = 15;
        /* Reads the value R1's inner loop left in the shared entry, 15 when the jump was taken.
           REXXC_Return is applied here, before REXXC_Function ends the scope that segment1 opened. */
        activation->returnValue = REXXC_Return(&R1_2_4);
        /* After a jump or run-on from R1, fn is still R1_L, so this returns to R1's caller. Only
           if the main program itself had got here would it end the program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long I_2_w = 0;
    int I_2_s = 0;
    long long J_1_w = 0;
    int J_1_s = 0;
    long long P_7_w = 0;
    int P_7_s = 0;
    long long typed0 = 0;
    /* Set if the limit is a whole number, whose value is then in loopLimitWhole3. The fast
       comparison needs both sides whole. */
    int loopWhole3 = 0;
    long long loopLimitWhole3 = 0;
    int loopWhole4 = 0;
    long long loopLimitWhole4 = 0;
     
    R2_LABEL:

        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s), I_2_s = 0;
        if (J_1_s) REXXC_WriteShadow(&J_1, J_1_w, J_1_s), J_1_s = 0;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 17;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &P_7);
        REXXC_line = 18;
        if (REXXC_TYPED_READY(P_7, P_7_w, P_7_s) && REXXC_FitsWhole(typed0 = 0 + P_7_w))
            I_2_w = typed0, I_2_s = 1;
        else
        {
            REXXC_Assign(&I_2, REXXC_AddNV(0, REXXC_Current(&P_7, P_7_s, P_7_w), &constBuf[j++]));
            j-=1;
            I_2_s = 0;
        }
        /* The limit P * 3 is 7.5 for an argument of 2.5, which no long long can hold exactly. The
           loop then compares through REXXC_Greater_. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(REXXC_MultiplyVN(REXXC_Current(&P_7, P_7_s, P_7_w), 3, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopWhole3 = REXXC_LoadWhole(&loopLimit3, &loopLimitWhole3);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 18;
        if ((REXXC_TYPED_READY(I_2, I_2_w, I_2_s) && loopWhole3 ? I_2_w > loopLimitWhole3 : REXXC_Greater_(REXXC_Current(&I_2, I_2_s, I_2_w), &loopLimit3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        J_1_w = 1, J_1_s = 1;
        /* Worked out again on each pass of the outer loop, because it belongs to the start of the
           inner one. */
        REXXC_AssignNumber(&loopLimit4, REXXC_AddVN(REXXC_Current(&P_7, P_7_s, P_7_w), 0, &constBuf[j++]));
        j-=1;
        loopWhole4 = REXXC_LoadWhole(&loopLimit4, &loopLimitWhole4);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 19;
        /* J can be whole while the limit is not, as with 1 against 2.5. That case also has to take
           the slower comparison. */
        if ((REXXC_TYPED_READY(J_1, J_1_w, J_1_s) && loopWhole4 ? J_1_w > loopLimitWhole4 : REXXC_Greater_(REXXC_Current(&J_1, J_1_s, J_1_w), &loopLimit4)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 20;
        /* The first pass has J at 1 and goes on. The second has J at 2 and leaves both loops. */
        if (!(REXXC_TYPED_READY(J_1, J_1_w, J_1_s) ? J_1_w > 1 : REXXC_GreaterVN_(REXXC_Current(&J_1, J_1_s, J_1_w), 1)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* Leaving the outer loop from inside skips DO_4_BOTTOM, so the inner loop's entry is
           dropped here. DO_3_BOTTOM then drops the outer one. */
        loopIndex -= 1;
        goto DO_3_BOTTOM;

    IF_END_2_LABEL:

        REXXC_line = 19;
        if (REXXC_TYPED_READY(J_1, J_1_w, J_1_s) && REXXC_FitsWhole(typed0 = J_1_w + 1))
            J_1_w = typed0, J_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_1, J_1_s, J_1_w), 1);
            J_1_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        if (REXXC_TYPED_READY(I_2, I_2_w, I_2_s) && REXXC_FitsWhole(typed0 = I_2_w + 1))
            I_2_w = typed0, I_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_2, I_2_s, I_2_w), 1);
            I_2_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 23;
        /* REXXC_Current supplies the newest value of each variable, wherever it is held. For an
           argument of 2.5 these are 2.5 and 2. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Current(&I_2, I_2_s, I_2_w), REXXC_Current(&J_1, J_1_s, J_1_w), NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        /* Returning by way of RETURN_LABEL makes sure the whole copies are written back first. */
        goto RETURN_LABEL;
        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s);
        if (J_1_s) REXXC_WriteShadow(&J_1, J_1_w, J_1_s);
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        return (4);

    RETURN_LABEL:

        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s);
        if (J_1_s) REXXC_WriteShadow(&J_1, J_1_w, J_1_s);
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* The step depends on the argument, so like the limit it is worked out once and kept in its
       own record for the whole loop. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown5;
    long long P_7_w = 0;
    int P_7_s = 0;
     
    R3_LABEL:

        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 25;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &P_7);
        REXXC_line = 26;
        REXXC_Assign(&K_0, REXXC_AddNV(0, &constant19, &constBuf[j++]));
        j-=1;
        /* For an argument of 1.5 the limit is 6 and the step, set next, is 1.5. */
        REXXC_AssignNumber(&loopLimit5, REXXC_AddVN(REXXC_MultiplyVN(REXXC_Current(&P_7, P_7_s, P_7_w), 4, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        REXXC_AssignNumber(&loopStep5, REXXC_AddVN(REXXC_Current(&P_7, P_7_s, P_7_w), 0, &constBuf[j++]));
        j-=1;
        /* The direction is known only at run time here. An argument of -1 gives a limit of -4 and
           a step of -1, and the loop then stops once K is below the limit. */
        loopDown5 = REXXC_LessVN_(&loopStep5, 0);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 26;
        if (loopDown5 ? REXXC_Less_(&K_0, &loopLimit5) : REXXC_Greater_(&K_0, &loopLimit5))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 27;
        /* K takes the values 0.5, 2 and 3.5 for an argument of 1.5. The third is above 3 and is
           returned before the limit of 6 matters. */
        if (!REXXC_GreaterVN_(&K_0, 3))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&K_0);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        /* Returns from the middle of the loop without lowering loopIndex, which is local and ends
           with the call. */
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 26;
        REXXC_Increment(&K_0, &loopStep5);
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        /* The constant is a file-level object that outlives the call, so it is handed back
           directly, without REXXC_Return. */
        activation->returnValue = &constant12;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
};

/* Labels are numbered in labelTable order but segments follow the source, where OUT stands between
   R1 and R2. That is why label 2 maps to segment 3 and label 4 to segment 2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* R1_L */
    3,  /* R2_L */
    4,  /* R3_L */
    2,  /* OUT_L */
    -1  /* UNKNOWN */
};

/* Looked up for jumps, while labelSegment is looked up for calls. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* R1_L */
    3,  /* R2_L */
    4,  /* R3_L */
    2,  /* OUT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A name found in the table becomes a label number by adding 1, since the main program has
           no entry there: "R3" has index 2 and becomes 3. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A call sets SIGL to the caller's line, but starting the main program doesn't. This comes
       after the test for a missing segment, so a routine run through REXXC_Run leaves SIGL alone. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_3, callerLine);
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        segment = segments[segment](fn, args, &activation, entry);
        /* A loop, because the segment jumped to may itself end in another jump. For OUT the tables
           give signalSegment[4], which is 2, and labelTable[3]. The activation stays the same, so
           a jump remains inside the current call. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Done once per call however many segments ran, as killScope is kept in the activation they
       share. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
