/* QUILLFEN: run_loops.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers double as indexes into labelSegment, and REXXC_Function takes fn as an entry
   directly only when it is at least MAIN_PROGRAM_L and below UNKNOWN. With 0 and 1 here, the main
   program is the one value that passes. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the NULL entry, so this program has no named labels of its own. A label at index n
   would get entry number n + 1, since 0 belongs to the main program. */
char *labelTable[] = {NULL};
/* The seven variables carry a name and start without text; segment0 fills them before the first
   statement runs. They live at file level, so their values are not tied to one call of segment0. */
SYMBOL_ENTRY LEAVE_BY_CALL_0 = {"LEAVE_BY_CALL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_3 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_2 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_4 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Literals have no name and carry -1 where the variables carry 0. The fields of a literal must
   agree: here the text "step" goes with 4, its length, and 5, one more than that. Changing the
   text means changing both numbers too. */
SYMBOL_ENTRY constant0 = {NULL, {13410, 0, 0.000000, "step", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* A numeral also holds its value as an integer in the second field. The number in a constant's
   name is not its value: constant1 is 0, constant3 is 1, constant4 is 2, constant5 is 3 and
   constant6 is 5. */
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {55800, 0, 0.000000, "LEAVE_BY_CALL", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {3958, 0, 0.000000, "for", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54816, 0, 0.000000, "while", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {53946, 0, 0.000000, "until", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {222, 0, 0.000000, "n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {1000, 0, 0.000000, "by", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0 and starts the main program. The longjmp at EXIT_LABEL
       comes back here with 1, so the test fails and runProgram simply returns. The jump is valid
       only while this call of runProgram is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the head of the joined text. With no arguments the loop below
       does not run, so a NULL argv[1] is not dereferenced. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments in place: each pass walks to the next terminator and turns it into a
           blank. For the arguments a, b and c, two passes give "a b c" starting at argv[1], and
           the last terminator stays. This needs the strings to lie back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_loops.rex";
    REXXC_Initialize();
    /* runProgram is handed over as a callback together with the joined argument text, or NULL when
       the program was started without arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Becomes the result of REXXC_Function. It starts as NULL and segment0 does not set it. */
    SYMBOL_ENTRY *returnValue;
    /* When TRUE after the last segment, REXXC_Function ends the variable scope before it returns. */
    int killScope;
} Activation;

/* Ends the dispatch loop in REXXC_Function. It must stay outside the valid indexes of segments,
   which start at 0. */
#define SEGMENT_RETURNS             (-1)

/* Runs the whole program as twelve loops built from TOP and BOTTOM labels. Bounds, steps and
   counts given by expressions are evaluated once, before the TOP label, so a body may change the
   variables they came from without altering the loop. The run ends with a longjmp at EXIT_LABEL
   and not with a return to the caller. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* A loop pushes its number before its TOP label and pops it at its BOTTOM label, so a new way
       out of a loop must keep loopIndex in step. The deepest nesting is two, when loop 9 runs
       inside loop 8. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter9;
    long loopCounter8;
    long loopCounter7;
    long loopCounter6;
    long loopCounter5;
    long loopCounter4;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown3;
    /* I, N, S and X each have a shadow pair: _w holds a whole number and _s is nonzero while _w is
       newer than the symbol. Reads must therefore go through REXXC_TYPED_READY or REXXC_Current,
       and a direct assignment to the symbol must leave _s at 0. */
    long long I_5_w = 0;
    int I_5_s = 0;
    long long N_6_w = 0;
    int N_6_s = 0;
    long long S_4_w = 0;
    int S_4_s = 0;
    long long X_1_w = 0;
    int X_1_s = 0;
    /* Takes a sum before it is accepted, so that _w keeps its old value when REXXC_FitsWhole
       refuses the new one and the slower path still needs it. */
    long long typed0 = 0;
    int loopWhole1 = 0;
    long long loopLimitWhole1 = 0;
    int loopStepIsWhole3 = 0;
    long long loopStepWhole3 = 0;
     
    /* Each variable first gets its own name in upper case as its value, which is what an
       unassigned Rexx variable yields. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&LEAVE_BY_CALL_0, &constant2);
        (REXXC_Assign)(&X_1, &constant19);
        (REXXC_Assign)(&K_2, &constant15);
        (REXXC_Assign)(&C_3, &constant12);
        (REXXC_Assign)(&S_4, &constant18);
        (REXXC_Assign)(&I_5, &constant14);
        (REXXC_Assign)(&N_6, &constant16);
        /* REXXC_line follows the statement being run. Loops set it back to the line of their DO
           for the test and the step, so it does not just count upwards. */
        REXXC_line = 2;
        (REXXC_Assign)(&N_6, &constant5);
        REXXC_line = 3;
        (REXXC_Assign)(&I_5, &constant3);
        /* Fixes the limit at 3 before the body starts raising N. Adding 0 makes the limit a
           computed number, and the constBuf slot taken by j++ is given back on the next line. */
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(REXXC_Current(&N_6, N_6_s, N_6_w), 0, &constBuf[j++]));
        j-=1;
        loopWhole1 = REXXC_LoadWhole(&loopLimit1, &loopLimitWhole1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && loopWhole1 ? I_5_w > loopLimitWhole1 : REXXC_Greater_(REXXC_Current(&I_5, I_5_s, I_5_w), &loopLimit1)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        if (REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && REXXC_FitsWhole(typed0 = 1 + N_6_w))
            N_6_w = typed0, N_6_s = 1;
        else
        {
            /* The fallback adds on the symbol's current value, using one temporary slot that is
               released at once so j is level on every pass. Clearing N_6_s then makes the symbol
               the valid copy again. */
            REXXC_Assign(&N_6, REXXC_AddNV(1, REXXC_Current(&N_6, N_6_s, N_6_w), &constBuf[j++]));
            j-=1;
            N_6_s = 0;
        }
        REXXC_line = 5;
        REXXC_Say(&constant21, REXXC_Current(&I_5, I_5_s, I_5_w), &constant23, REXXC_Current(&N_6, N_6_s, N_6_w), NULL);
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&I_5, &constant4);
        /* Loop 1 may have left 4 in the shadow with its flag set. Without this reset the loop
           would start from that old value and not from the 2 just assigned. */
        I_5_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 7;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 9 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 9)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        REXXC_Say(&constant25, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 7;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 3))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 3);
            I_5_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        (REXXC_Assign)(&S_4, &constant4);
        REXXC_line = 11;
        (REXXC_Assign)(&I_5, &constant3);
        I_5_s = 0;
        REXXC_AssignNumber(&loopStep3, REXXC_AddVN(REXXC_Current(&S_4, S_4_s, S_4_w), 0, &constBuf[j++]));
        j-=1;
        loopStepIsWhole3 = REXXC_LoadWhole(&loopStep3, &loopStepWhole3);
        loopDown3 = REXXC_LessVN_(&loopStep3, 0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 11;
        if (loopDown3 ? (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w < 7 : REXXC_LessVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 7)) : (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 7 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 7)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        /* Only the shadow receives the 5; the symbol S_4 still holds 2, which is why later reads
           have to take the flag into account. */
        S_4_w = 5, S_4_s = 1;
        REXXC_line = 13;
        REXXC_Say(&constant0, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 11;
        /* The integer path also requires the saved step to be whole. If any of the conditions
           fails, REXXC_Increment does the addition with loopStep3 itself. */
        if (loopStepIsWhole3 && REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + loopStepWhole3))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_5, I_5_s, I_5_w), &loopStep3);
            I_5_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        (REXXC_Assign)(&I_5, &constant3);
        I_5_s = 0;
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 15;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 10)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        if (loopCounter4 == 3)
            goto DO_4_BOTTOM;
        REXXC_line = 16;
        REXXC_Say(&constant9, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 15;
        loopCounter4++;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        (REXXC_Assign)(&C_3, &constant4);
        REXXC_line = 19;
        (REXXC_Assign)(&I_5, &constant6);
        I_5_s = 0;
        loopCounter5 = 0;
        /* The count is C + 1, so 2 gives 3, fixed before the body sets C to 10. The nested
           additions use two temporary slots, hence the release of two below. */
        REXXC_AssignNumber(&loopCount5, REXXC_AddVN(REXXC_AddNV(1, &C_3, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 19;
        if (REXXC_Equal_(CN(loopCounter5), &loopCount5))
        {
            j-=1;
            goto DO_5_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 20;
        REXXC_Assign(&C_3, &constant17);
        REXXC_line = 21;
        REXXC_Say(&constant13, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 19;
        loopCounter5++;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        /* A literal count needs no symbol or slot, so a plain integer comparison is enough. The
           test comes before the body, giving exactly three lines. */
        if (loopCounter6 == 3)
            goto DO_6_BOTTOM;
        REXXC_line = 24;
        puts("three");
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 26;
        (REXXC_Assign)(&K_2, &constant4);
        loopCounter7 = 0;
        REXXC_line = 27;
        /* Takes the count 2 from K before the body changes K to 5, so "k" is printed twice. K has
           no shadow pair and is read straight from its symbol. */
        REXXC_AssignNumber(&loopCount7, REXXC_AddVN(&K_2, 0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 27;
        if (REXXC_Equal_(CN(loopCounter7), &loopCount7))
        {
            j-=1;
            goto DO_7_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 28;
        REXXC_Assign(&K_2, &constant6);
        REXXC_line = 29;
        puts("k");
        loopCounter7++;
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        loopCounter8 = 0;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        if (loopCounter8 == 2)
            goto DO_8_BOTTOM;
        /* The inner counter must be reset inside loop 8, or the second outer pass would find it
           already at 2 and skip the inner loop. Two passes of two print "inner" four times. */
        loopCounter9 = 0;
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        if (loopCounter9 == 2)
            goto DO_9_BOTTOM;
        REXXC_line = 33;
        puts("inner");
        loopCounter9++;
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        loopCounter8++;
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 36;
        (REXXC_Assign)(&X_1, &constant1);
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        REXXC_line = 37;
        /* The condition is checked before each pass, so the body might not run at all. Starting
           from 0, X is raised three times and the loop ends with X = 3. */
        if (!(REXXC_TYPED_READY(X_1, X_1_w, X_1_s) ? X_1_w < 3 : REXXC_LessVN_(REXXC_Current(&X_1, X_1_s, X_1_w), 3)))
        {
            goto DO_10_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 38;
        if (REXXC_TYPED_READY(X_1, X_1_w, X_1_s) && REXXC_FitsWhole(typed0 = 1 + X_1_w))
            X_1_w = typed0, X_1_s = 1;
        else
        {
            REXXC_Assign(&X_1, REXXC_AddNV(1, REXXC_Current(&X_1, X_1_s, X_1_w), &constBuf[j++]));
            j-=1;
            X_1_s = 0;
        }
        goto DO_10_TOP;

    DO_10_BOTTOM:

        loopIndex--;
        REXXC_line = 40;
        REXXC_Say(&constant11, REXXC_Current(&X_1, X_1_s, X_1_w), NULL);
        activeLoopStack[loopIndex++] = 11;

    DO_11_TOP:

        REXXC_line = 42;
        if (REXXC_TYPED_READY(X_1, X_1_w, X_1_s) && REXXC_FitsWhole(typed0 = 1 + X_1_w))
            X_1_w = typed0, X_1_s = 1;
        else
        {
            REXXC_Assign(&X_1, REXXC_AddNV(1, REXXC_Current(&X_1, X_1_s, X_1_w), &constBuf[j++]));
            j-=1;
            X_1_s = 0;
        }
        REXXC_line = 41;
        /* The condition is checked after the body, so the body runs at least once. X goes from 3
           to 4, 5 and 6, and 6 is the first value above 5. The line number is set back to 41
           because the test belongs to the DO. */
        if (!(REXXC_TYPED_READY(X_1, X_1_w, X_1_s) ? X_1_w > 5 : REXXC_GreaterVN_(REXXC_Current(&X_1, X_1_s, X_1_w), 5)))
        {
            goto DO_11_TOP;
        }
        else
        {
        }

    DO_11_BOTTOM:

        loopIndex--;
        REXXC_line = 44;
        REXXC_Say(&constant20, REXXC_Current(&X_1, X_1_s, X_1_w), NULL);
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        REXXC_line = 46;
        if (REXXC_TYPED_READY(X_1, X_1_w, X_1_s) && REXXC_FitsWhole(typed0 = 1 + X_1_w))
            X_1_w = typed0, X_1_s = 1;
        else
        {
            REXXC_Assign(&X_1, REXXC_AddNV(1, REXXC_Current(&X_1, X_1_s, X_1_w), &constBuf[j++]));
            j-=1;
            X_1_s = 0;
        }
        REXXC_line = 47;
        /* This loop has no bound of its own. X reaches 7 and 8 without effect; at 9 this test
           stores 1 in LEAVE_BY_CALL_0, and the next test, with the same condition, leaves the
           program. */
        if (!(REXXC_TYPED_READY(X_1, X_1_w, X_1_s) ? X_1_w > 8 : REXXC_GreaterVN_(REXXC_Current(&X_1, X_1_s, X_1_w), 8)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&LEAVE_BY_CALL_0, &constant3);

    IF_END_1_LABEL:

        REXXC_line = 48;
        if (!(REXXC_TYPED_READY(X_1, X_1_w, X_1_s) ? X_1_w > 8 : REXXC_GreaterVN_(REXXC_Current(&X_1, X_1_s, X_1_w), 8)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        goto EXIT_LABEL;

    IF_END_2_LABEL:

        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (N_6_s) REXXC_WriteShadow(&N_6, N_6_w, N_6_s);
        if (S_4_s) REXXC_WriteShadow(&S_4, S_4_w, S_4_s);
        if (X_1_s) REXXC_WriteShadow(&X_1, X_1_w, X_1_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control goes back to the setjmp in runProgram, so neither the rest of segment0 nor the
           code after the segment call in REXXC_Function runs on this path. */
        longjmp(env, 1);
}

/* The position in this table is the segment number used in labelSegment and returned by a segment
   to name its successor, so the order of entries matters. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps an entry number to the segment that contains it. A negative value means the label is not in
   this program, and the call goes to REXXC_Run. The entries must follow the order of the label
   numbers. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Calls a label of this program or, if there is none, an outside routine. A fn out of range is
   looked up by name in labelTable, and a failed lookup gives UNKNOWN, whose segment is -1. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite REXXC_line as they run, so the caller's line is kept here and put back
       once they have returned normally. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The outside routine gets its name from labelTable when the entry is a known label and from
       labelName otherwise. Its text result is returned right here, before the activation is used. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one or SEGMENT_RETURNS. Only the first is given
       the requested entry; after it, entry is reset to MAIN_PROGRAM_L. The same activation is
       passed throughout, so a result set in one segment survives into the next. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
