/* QUILLFEN: run_loop_parts_first.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers drive the dispatch: REXXC_Function turns one into a segment through labelSegment,
   and the two subroutine segments compare fn with MAIN_PROGRAM_L to tell a call from a run of the
   main program. A label's number is its labelTable index plus 1, since 0 is taken by the main
   program. UNKNOWN must stay one past the last label because it bounds the range check. */
#define MAIN_PROGRAM_L      0
#define COUNTED_L           1
#define LIMIT_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Order matters here: REXXC_Function adds 1 to the index found in this table to get the label
   number, so COUNTED at index 0 gives COUNTED_L and LIMIT at index 1 gives LIMIT_L. The NULL marks
   the end. */
char *labelTable[] = {"COUNTED",
                      "LIMIT",
                      NULL};
SYMBOL_ENTRY to6_3 = {"to6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to7_0 = {"to7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to5_6 = {"to5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to2_13 = {"to2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to3_11 = {"to3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to1_14 = {"to1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_4 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_9 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY by3_10 = {"by3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_7 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY by6_2 = {"by6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_15 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY for4_8 = {"for4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY start3_12 = {"start3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* COUNTED's own to7, kept apart from to7_0 so that the subroutine's loop limit doesn't overwrite
   the main program's variable of the same name. */
SYMBOL_ENTRY to7_0_in0 = {"to7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {13410, 0, 0.000000, "step", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {3958, 0, 0.000000, "for", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {3518, 0, 0.000000, "to6", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {46996, 0, 0.000000, "COUNTED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3516, 0, 0.000000, "to7", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {3512, 0, 0.000000, "to5", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3510, 0, 0.000000, "to2", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {3508, 0, 0.000000, "to3", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3504, 0, 0.000000, "to1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {4036, 0, 0.000000, "by3", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {4046, 0, 0.000000, "by6", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {15794, 0, 0.000000, "for4", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {222, 0, 0.000000, "n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {18346, 0, 0.000000, "start3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0 and starts the program. The longjmp at the end of segment0
       lands here again with 1, so the call is skipped and runProgram returns normally to
       REXXC_RunMain. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts at the second argument; with none or one the loop below doesn't run and
       argPtr is never read through. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass finds the terminator that ends the joined text so far and turns it into a
           blank, so argv[1] grows by one argument. With arguments a, b and c, two passes make it
           read "a b c". This relies on the argument strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_loop_parts_first.rex";
    REXXC_Initialize();
    /* With no arguments the program gets NULL, not an empty string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL until a segment reaches its RETURN; REXXC_Function hands it to the caller. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that REXXC_Function knows it must end that scope
       after the last segment has run. */
    int killScope;
} Activation;

/* Negative so that it can't be mistaken for an index into segments, which is what a segment
   otherwise returns to pass control on. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Counts finished passes of the loop that has a repeat count but no limit; K_9 moves
       separately and doesn't decide when that loop ends. */
    long loopCounter4;
    /* Limits, steps and counts get entries of their own, so a loop is tested against the values
       worked out before its first pass, whatever later happens to the variables they came from. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* The sign of a step is read once before the loop and picks the test: below the limit ends a
       downward loop, above it ends an upward one. */
    int loopDown7;
    int loopDown3;
    SYMBOL_ENTRY *hold[1];
    /* Each _w and _s pair shadows a variable with a machine integer. A nonzero _s means that _w is
       newer than the symbol entry, so the entry must be brought up to date before other code reads
       it. */
    long long I_5_w = 0;
    int I_5_s = 0;
    long long K_9_w = 0;
    int K_9_s = 0;
    long long N_7_w = 0;
    int N_7_s = 0;
    /* Holds a sum until REXXC_FitsWhole has accepted it, so a result out of range never reaches a
       shadow. */
    long long typed0 = 0;
    int loopWhole5 = 0;
    long long loopLimitWhole5 = 0;
     
    /* A REXX variable that was never set has its own name as its value, so each variable first
       receives the constant with its name. The parentheses round REXXC_Assign keep a function-like
       macro of that name from expanding, so the function itself is called. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&to7_0, &constant10);
        (REXXC_Assign)(&C_1, &constant14);
        (REXXC_Assign)(&by6_2, &constant21);
        (REXXC_Assign)(&to6_3, &constant8);
        (REXXC_Assign)(&J_4, &constant17);
        (REXXC_Assign)(&I_5, &constant16);
        (REXXC_Assign)(&to5_6, &constant11);
        (REXXC_Assign)(&N_7, &constant20);
        (REXXC_Assign)(&for4_8, &constant24);
        (REXXC_Assign)(&K_9, &constant18);
        (REXXC_Assign)(&by3_10, &constant19);
        (REXXC_Assign)(&to3_11, &constant13);
        (REXXC_Assign)(&start3_12, &constant27);
        (REXXC_Assign)(&to2_13, &constant12);
        (REXXC_Assign)(&to1_14, &constant15);
        (REXXC_Assign)(&T_15, &constant23);
        REXXC_line = 2;
        (REXXC_Assign)(&T_15, &constant22);
        REXXC_line = 3;
        (REXXC_Assign)(&to1_14, &T_15);
        (REXXC_Assign)(&T_15, &constant1);
        /* The limit was taken from T_15 while it still held 10; only then did T_15 become 1.
           Assigning the start first would make the limit 1. Adding 0 turns the value into a number
           by REXX arithmetic. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(&to1_14, 0, &constBuf[j++]));
        /* The sum has been stored in loopLimit1, so its temporary slot in constBuf goes back. Each
           j++ needs such a matching decrement, or the slots run out of step. */
        j-=1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* The test comes before the pass, so a start above the limit gives no passes. Here T_15
           goes from 1 to 10 and leaves the loop as 11, the first value beyond the limit. */
        if (REXXC_Greater_(&T_15, &loopLimit1))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_IncrementN(&T_15, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        REXXC_Say(&T_15, NULL);
        REXXC_line = 6;
        (REXXC_Assign)(&T_15, &constant22);
        REXXC_line = 7;
        (REXXC_Assign)(&to2_13, &T_15);
        (REXXC_Assign)(&T_15, &constant1);
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(&to2_13, 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 7;
        if (REXXC_Greater_(&T_15, &loopLimit2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_IncrementN(&T_15, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(&T_15, NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&T_15, &constant3);
        /* Start, limit and step all depend on the old T_15, so the three are worked out before it
           changes. From 3 they become 2*3=6, 5+3=8 and 3-2=1, and the loop runs with 6, 7 and 8. */
        REXXC_line = 9;
        (REXXC_Assign)(&start3_12, (REXXC_MultiplyNV)(2, &T_15, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&to3_11, (REXXC_AddNV)(5, &T_15, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&by3_10, (REXXC_SubtractVN)(&T_15, 2, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&T_15, &start3_12);
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(&to3_11, 0, &constBuf[j++]));
        j-=1;
        REXXC_AssignNumber(&loopStep3, REXXC_AddVN(&by3_10, 0, &constBuf[j++]));
        j-=1;
        /* A step of 0 counts as upward, since only a value below 0 sets the flag. */
        loopDown3 = REXXC_LessVN_(&loopStep3, 0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 9;
        if (loopDown3 ? REXXC_Less_(&T_15, &loopLimit3) : REXXC_Greater_(&T_15, &loopLimit3))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Say(&constant0, &T_15, NULL);
        /* The step belongs to the DO clause, so the position goes back to it before the increment. */
        REXXC_line = 9;
        REXXC_Increment(&T_15, &loopStep3);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        (REXXC_Assign)(&K_9, &constant2);
        REXXC_line = 13;
        (REXXC_Assign)(&for4_8, &K_9);
        (REXXC_Assign)(&K_9, &constant1);
        /* The count was copied from K_9 while it was 2, before K_9 became 1. The body therefore
           runs for K_9 at 1 and 2, and K_9 ends as 3. */
        loopCounter4 = 0;
        REXXC_AssignNumber(&loopCount4, REXXC_AddVN(&for4_8, 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 13;
        /* Equality is enough because the counter starts at 0 and rises by 1: a count of 2 stops
           the third test, a count of 0 the first. The temporary made by CN must be given back on
           both branches. */
        if (REXXC_Equal_(CN(loopCounter4), &loopCount4))
        {
            j-=1;
            goto DO_4_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 14;
        REXXC_Say(&constant7, REXXC_Current(&K_9, K_9_s, K_9_w), NULL);
        REXXC_line = 13;
        loopCounter4++;
        /* The quick way adds in machine integers and leaves the result in the shadow alone, with
           K_9_s set. If the value isn't ready as an integer or the sum doesn't fit, the current
           entry is incremented instead and K_9_s is cleared, as the entry is then the newer one. */
        if (REXXC_TYPED_READY(K_9, K_9_w, K_9_s) && REXXC_FitsWhole(typed0 = K_9_w + 1))
            K_9_w = typed0, K_9_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_9, K_9_s, K_9_w), 1);
            K_9_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        REXXC_Say(&constant25, REXXC_Current(&K_9, K_9_s, K_9_w), NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&N_7, &constant4);
        REXXC_line = 18;
        /* Shadows are local to this function, while LIMIT reads the shared entry of N_7. Pending
           values are written out before the call, and the flags cleared so that an old shadow
           can't later hide a new assignment. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        if (K_9_s) REXXC_WriteShadow(&K_9, K_9_w, K_9_s), K_9_s = 0;
        if (N_7_s) REXXC_WriteShadow(&N_7, N_7_w, N_7_s), N_7_s = 0;
        (REXXC_Assign)(&to5_6, REXXC_Returned(REXXC_Function(LIMIT_L, NULL, NULL)));
        /* N_7 gets its start only after the call, because LIMIT computes its result from N_7. With
           N_7 at 4 it returns 5, so the loop runs from 1 to 5 and ends with 6. */
        j-=1;
        (REXXC_Assign)(&N_7, &constant1);
        REXXC_AssignNumber(&loopLimit5, REXXC_AddVN(&to5_6, 0, &constBuf[j++]));
        j-=1;
        /* Records whether the limit is also available as a machine integer, which lets the loop
           compare without REXX arithmetic. */
        loopWhole5 = REXXC_LoadWhole(&loopLimit5, &loopLimitWhole5);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 18;
        /* The && binds tighter than the ?:, so the integer comparison is used only when both the
           variable and the limit are ready as integers; otherwise the symbol entries are compared. */
        if ((REXXC_TYPED_READY(N_7, N_7_w, N_7_s) && loopWhole5 ? N_7_w > loopLimitWhole5 : REXXC_Greater_(REXXC_Current(&N_7, N_7_s, N_7_w), &loopLimit5)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(N_7, N_7_w, N_7_s) && REXXC_FitsWhole(typed0 = N_7_w + 1))
            N_7_w = typed0, N_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_7, N_7_s, N_7_w), 1);
            N_7_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        REXXC_Say(&constant26, REXXC_Current(&N_7, N_7_s, N_7_w), NULL);
        REXXC_line = 21;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        if (K_9_s) REXXC_WriteShadow(&K_9, K_9_w, K_9_s), K_9_s = 0;
        if (N_7_s) REXXC_WriteShadow(&N_7, N_7_w, N_7_s), N_7_s = 0;
        /* C doesn't fix the order in which arguments are evaluated, and both calls change the
           shared C_1. Holding the first result makes COUNTED(6) run before COUNTED(2); they yield
           7 and 3. */
        hold[0] = REXXC_Returned(REXXC_Function(COUNTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(COUNTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL);
        /* Two calls were made in one clause, so two places are given back in both pools, and only
           after REXXC_Say has used the results. */
        j-=2;
        k-=2;
        REXXC_line = 22;
        (REXXC_Assign)(&I_5, &constant1);
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 22;
        /* The limit is the literal 2, so it needs no entry and no integer copy, unlike the limits
           computed at run time. */
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 2)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        REXXC_Assign(&J_4, &constant5);
        REXXC_line = 24;
        /* The limit comes from J_4 while it is still 5 and the step from the outer variable I_5;
           after that J_4 starts at 1. This is redone for each outer pass, since the step changes
           with I_5. */
        REXXC_Assign(&to6_3, &J_4);
        REXXC_Assign(&by6_2, REXXC_Current(&I_5, I_5_s, I_5_w));
        REXXC_Assign(&J_4, &constant1);
        REXXC_AssignNumber(&loopLimit7, REXXC_AddVN(&to6_3, 0, &constBuf[j++]));
        j-=1;
        REXXC_AssignNumber(&loopStep7, REXXC_AddVN(&by6_2, 0, &constBuf[j++]));
        j-=1;
        loopDown7 = REXXC_LessVN_(&loopStep7, 0);
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 24;
        /* With a step of 1, J_4 passes 5 and stops at 6; with a step of 2 it takes 1, 3 and 5 and
           stops at 7. The clause after the loop shows these final values. */
        if (loopDown7 ? REXXC_Less_(&J_4, &loopLimit7) : REXXC_Greater_(&J_4, &loopLimit7))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_Increment(&J_4, &loopStep7);
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 26;
        REXXC_Say(&constant29, REXXC_Current(&I_5, I_5_s, I_5_w), &J_4, NULL);
        REXXC_line = 22;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (K_9_s) REXXC_WriteShadow(&K_9, K_9_w, K_9_s);
        if (N_7_s) REXXC_WriteShadow(&N_7, N_7_w, N_7_s);
        return (1);

    EXIT_LABEL:

        /* Leaves through the setjmp in runProgram, so neither this function nor the REXXC_Function
           call that started it returns. env is valid here because runProgram is still active. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* The shadow starts empty, so N_7 is read from the shared entry, which the caller must have
       brought up to date. */
    long long N_7_w = 0;
    int N_7_s = 0;
     
    LIMIT_LABEL:

        REXXC_line = 29;
        /* The result is N_7 plus 1, so 4 gives 5. The slot holding the sum is given back only
           after REXXC_Return has processed it. */
        activation->returnValue = REXXC_Return(REXXC_AddVN(REXXC_Current(&N_7, N_7_s, N_7_w), 1, &constBuf[j++]));
        j-=1;
        /* In REXX a RETURN outside a subroutine ends the program. fn keeps the label of the
           original call even when control runs on from one segment to the next, so it tells the
           two cases apart. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (N_7_s) REXXC_WriteShadow(&N_7, N_7_w, N_7_s);
        return (2);

    RETURN_LABEL:

        if (N_7_s) REXXC_WriteShadow(&N_7, N_7_w, N_7_s);
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit8 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long C_1_w = 0;
    int C_1_s = 0;
    long long typed0 = 0;
    int loopWhole8 = 0;
    long long loopLimitWhole8 = 0;
     
    COUNTED_LABEL:

        if (C_1_s) REXXC_WriteShadow(&C_1, C_1_w, C_1_s), C_1_s = 0;
        /* Opens a new variable scope. The flag set next makes REXXC_Function close it, so the two
           must stay together. C_1 is still the shared entry, and the caller therefore sees what
           happens to it. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&to7_0_in0);
        REXXC_line = 31;
        /* Parsing writes straight to the entry of C_1, so no shadow may be pending: a set C_1_s
           would make the old integer win over the new argument. */
        if (C_1_s) REXXC_WriteShadow(&C_1, C_1_w, C_1_s), C_1_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &C_1);
        REXXC_line = 32;
        /* The limit must be copied before the next statement sets C_1 to 1, because C_1 holds the
           argument at this point. That start value goes only into the shadow, while the entry
           still has the old content. */
        REXXC_Assign(&to7_0_in0, REXXC_Current(&C_1, C_1_s, C_1_w));
        C_1_w = 1, C_1_s = 1;
        REXXC_AssignNumber(&loopLimit8, REXXC_AddVN(&to7_0_in0, 0, &constBuf[j++]));
        j-=1;
        loopWhole8 = REXXC_LoadWhole(&loopLimit8, &loopLimitWhole8);
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 32;
        /* For an argument of 6, C_1 runs from 1 to 6 and leaves as 7. An argument below 1 gives no
           passes, and the result is then 1. */
        if ((REXXC_TYPED_READY(C_1, C_1_w, C_1_s) && loopWhole8 ? C_1_w > loopLimitWhole8 : REXXC_Greater_(REXXC_Current(&C_1, C_1_s, C_1_w), &loopLimit8)))
        {
            goto DO_8_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(C_1, C_1_w, C_1_s) && REXXC_FitsWhole(typed0 = C_1_w + 1))
            C_1_w = typed0, C_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&C_1, C_1_s, C_1_w), 1);
            C_1_s = 0;
        }
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 34;
        activation->returnValue = REXXC_Return(REXXC_Current(&C_1, C_1_s, C_1_w));
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (C_1_s) REXXC_WriteShadow(&C_1, C_1_w, C_1_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The entry of C_1 outlives this call but the shadow doesn't, so the final value is
           written back before the locals disappear. */
        if (C_1_s) REXXC_WriteShadow(&C_1, C_1_w, C_1_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Positions follow the order of the program text, and labelSegment refers to them, so the two
   tables must change together. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Indexed by label number. LIMIT comes before COUNTED in the program, which is why labels 1 and 2
   map to segments 2 and 1. The -1 sends a name that isn't a label here to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* COUNTED_L */
    1,  /* LIMIT_L */
    -1  /* UNKNOWN */
};

/* Calls a routine by label number, or by name when fn is outside the known range. It runs segments
   until one reports a return, closes the scope if one was opened, and hands back the result. For
   the main program control leaves by longjmp, so the steps after the loop aren't reached. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* The segments overwrite REXXC_line as they run, so the caller's position is kept and put back
       once they finish. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* For the name LIMIT the index is 1, so entry becomes 2 and labelSegment gives segment 1.
           A negative index means that the name isn't in the table. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This must come before the loop, whose end marker is also -1: an unknown name would otherwise
       run no segment and come back with a NULL result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* fn is passed unchanged to each segment, while entry names the called label only for the
       first one and is reset for a segment reached by running on. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
