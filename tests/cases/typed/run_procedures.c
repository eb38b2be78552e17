/* QUILLFEN: run_procedures.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX test of internal calls and prints which variable changes a caller sees.
   REXXC_Function finds the segment for a label, runs it, ends the scope if the segment opened one,
   and restores the caller's line number. Some segments open a scope of their own, while others
   work directly on the caller's variables. Because segments shadow variables in native locals,
   pending values must be written to the shared entries before a call and before a return. The main
   code ends by longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
/* Label numbers from 1 up follow the order of labelTable, since REXXC_Function computes them as
   table index + 1. */
#define INNER_L             1
#define SKIP_L              2
#define BUMP_L              3
#define UNSET_INSIDE_L      4
#define DEPTH_L             5
/* Must stay one above the highest label number, because it is both the range limit and the index
   of the last labelSegment entry. */
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Searched by name when a call does not carry a usable label number. The closing NULL ends the
   list. */
char *labelTable[] = {"INNER",
                      "SKIP",
                      "BUMP",
                      "UNSET_INSIDE",
                      "DEPTH",
                      NULL};
SYMBOL_ENTRY I_11 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_2 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_7 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SKIP_6 = {"SKIP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LEVEL_1 = {"LEVEL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BUMP_8 = {"BUMP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIMIT_3 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UNSET_INSIDE_4 = {"UNSET_INSIDE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_10 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HERE_0 = {"HERE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_9 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second entry named LIMIT, used by segment1 for its argument, so that INNER does not touch
   LIMIT_3. */
SYMBOL_ENTRY LIMIT_3_in0 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {62810, 0, 0.000000, "depth", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {43494, 0, 0.000000, "inside", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8866, 0, 0.000000, "SKIP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {45146, 0, 0.000000, "LEVEL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {56454, 0, 0.000000, "UNSET_INSIDE", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {57460, 0, 0.000000, "caller keeps", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {11792, 0, 0.000000, "HERE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {30016, 0, 0.000000, "shared control variable", 0, 0, 1, 1, 1, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {15890, 0, 0.000000, "shared count", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {63620, 0, 0.000000, "inside now", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return, 0, starts the program. The longjmp in a segment brings a second return
       with 1, which skips the call and lets this function finish. */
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
        /* Replaces the terminator between two arguments with a space, so the command line becomes
           one string starting at argv[1]. The scan goes on from the last replaced position rather
           than from the beginning. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_procedures.rex";
    REXXC_Initialize();
    /* argv[1] now holds the joined command line; without arguments NULL is passed. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL for routines that return no value, such as BUMP and SKIP. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function undoes it once the segment is
       finished. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Native counter for a loop that repeats a fixed number of times and has no REXX control
       variable. */
    long loopCounter2;
    /* Keeps the left operand of an addition whose right operand is a call. */
    SYMBOL_ENTRY *hold[1];
    /* Shadows of variables used in the loops below: _w is the native value, _s its state, with 0
       meaning that the symbol entry is the one to read. They are local to this function, so called
       segments cannot see them. */
    long long COUNT_9_w = 0;
    int COUNT_9_s = 0;
    long long I_11_w = 0;
    int I_11_s = 0;
    long long K_7_w = 0;
    int K_7_s = 0;
    long long typed0 = 0;
     
    /* Gives each variable its own name as value, which is what REXX yields for a variable that was
       never set. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&HERE_0, &constant25);
        (REXXC_Assign)(&LEVEL_1, &constant19);
        (REXXC_Assign)(&J_2, &constant10);
        (REXXC_Assign)(&LIMIT_3, &constant21);
        (REXXC_Assign)(&UNSET_INSIDE_4, &constant22);
        (REXXC_Assign)(&N_5, &constant12);
        (REXXC_Assign)(&SKIP_6, &constant17);
        (REXXC_Assign)(&K_7, &constant11);
        (REXXC_Assign)(&BUMP_8, &constant20);
        (REXXC_Assign)(&COUNT_9, &constant30);
        (REXXC_Assign)(&TOTAL_10, &constant24);
        (REXXC_Assign)(&I_11, &constant9);
        REXXC_line = 2;
        (REXXC_Assign)(&I_11, &constant1);
        REXXC_line = 3;
        (REXXC_Assign)(&TOTAL_10, &constant1);
        REXXC_line = 4;
        (REXXC_Assign)(&I_11, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        /* Loop 1 calls INNER with I = 1, 2 and 3. INNER changes its own I, so the caller's control
           variable must still count normally and end at 4. */
        if ((REXXC_TYPED_READY(I_11, I_11_w, I_11_s) ? I_11_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_11, I_11_s, I_11_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* Before a call, pending locals go to their entries, because the called segment reads
           those. Clearing the state makes this code read the entry again afterwards, so changes
           made by the routine are seen. */
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s), COUNT_9_s = 0;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s), K_7_s = 0;
        /* The left operand is fixed before the call. C does not define the order in which
           arguments are evaluated, and the called routine may use the same entry. */
        hold[0] = REXXC_Held(&TOTAL_10);
        /* Adds INNER's result to TOTAL: 104, 105 and 106 give 315. */
        REXXC_Assign(&TOTAL_10, REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_11, I_11_s, I_11_w))))), &constBuf[j++]));
        /* Three temporaries are given back: the held operand, the returned value and the sum. The
           k adjustment below releases the argument's exprBuf entry. */
        j-=3;
        k-=1;
        REXXC_line = 4;
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_FitsWhole(typed0 = I_11_w + 1))
            I_11_w = typed0, I_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_11, I_11_s, I_11_w), 1);
            I_11_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(&constant14, &TOTAL_10, &constant15, REXXC_Current(&I_11, I_11_s, I_11_w), NULL);
        REXXC_line = 8;
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s), COUNT_9_s = 0;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s), K_7_s = 0;
        /* DEPTH(4) gives 20, traced at the recursive call in segment2. */
        REXXC_Say(&constant8, REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 9;
        (REXXC_Assign)(&COUNT_9, &constant1);
        loopCounter2 = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        /* The counter is checked before the body, so the body runs five times, for counter values
           0 to 4. */
        if (loopCounter2 == 5)
            goto DO_2_BOTTOM;
        REXXC_line = 11;
        /* COUNT must reach its entry here: BUMP adds to the entry, and the addition of 10 below
           must start from BUMP's result. */
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s), COUNT_9_s = 0;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s), K_7_s = 0;
        /* The result is NULL and is dropped, so it is not passed through REXXC_Returned. */
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_line = 12;
        /* State 0 after the call prevents use of an old COUNT. The passes leave 11, 22, 33, 44 and
           55. */
        if (REXXC_TYPED_READY(COUNT_9, COUNT_9_w, COUNT_9_s) && REXXC_FitsWhole(typed0 = 10 + COUNT_9_w))
            COUNT_9_w = typed0, COUNT_9_s = 1;
        else
        {
            REXXC_Assign(&COUNT_9, REXXC_AddNV(10, REXXC_Current(&COUNT_9, COUNT_9_s, COUNT_9_w), &constBuf[j++]));
            j-=1;
            COUNT_9_s = 0;
        }
        loopCounter2++;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        REXXC_Say(&constant28, REXXC_Current(&COUNT_9, COUNT_9_s, COUNT_9_w), NULL);
        REXXC_line = 15;
        (REXXC_Assign)(&K_7, &constant2);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 15;
        /* Loop 3 checks that a routine can change the caller's control variable. K takes the
           values 1, 2, 3, 9 and 10 in the body and leaves the loop as 11. */
        if ((REXXC_TYPED_READY(K_7, K_7_w, K_7_s) ? K_7_w > 10 : REXXC_GreaterVN_(REXXC_Current(&K_7, K_7_s, K_7_w), 10)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 16;
        /* Negated to jump over the call unless K is 3. */
        if (!(REXXC_TYPED_READY(K_7, K_7_w, K_7_s) ? 3 == K_7_w : REXXC_EqualNV_(3, REXXC_Current(&K_7, K_7_s, K_7_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s), COUNT_9_s = 0;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        /* SKIP adds 5 to the K entry, turning 3 into 8. Without the write it could work on an
           older K; without the reset the step below would go on from 3. */
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s), K_7_s = 0;
        REXXC_Function(SKIP_L, NULL, NULL);

    IF_END_1_LABEL:

        REXXC_line = 15;
        /* Common step for both paths: the local may still be valid when the call was skipped, but
           must be taken from the entry when SKIP has run. */
        if (REXXC_TYPED_READY(K_7, K_7_w, K_7_s) && REXXC_FitsWhole(typed0 = K_7_w + 1))
            K_7_w = typed0, K_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_7, K_7_s, K_7_w), 1);
            K_7_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        REXXC_Say(&constant26, REXXC_Current(&K_7, K_7_s, K_7_w), NULL);
        REXXC_line = 19;
        (REXXC_Assign)(&N_5, &constant7);
        REXXC_line = 20;
        /* The same write-back is done before this call although the routine has its own scope. */
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s), COUNT_9_s = 0;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s), K_7_s = 0;
        REXXC_Function(UNSET_INSIDE_L, NULL, NULL);
        REXXC_line = 21;
        /* Still 7: the N changed in UNSET_INSIDE belongs to that routine's scope. */
        REXXC_Say(&constant23, &N_5, NULL);
        goto EXIT_LABEL;
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s);
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s);
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s);
        return (1);

    EXIT_LABEL:

        /* Leaves the whole program, so the line restore and scope handling in REXXC_Function are
           bypassed for the main call. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_11_w = 0;
    int I_11_s = 0;
    long long J_2_w = 0;
    int J_2_s = 0;
    long long typed0 = 0;
     
    INNER_LABEL:

        /* Values pending from before the label belong to the old scope, so they must be written
           before scope is raised. On a direct call the states are 0 and nothing is written. */
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        scope++;
        /* Pairs with scope++ above; without it REXXC_Function would leave the scope open after the
           return. */
        activation->killScope = TRUE;
        /* Done after scope++ and before the argument is stored, so that LIMIT belongs to this
           call. */
        REXXC_OwnVariable(&LIMIT_3_in0);
        REXXC_line = 24;
        REXXC_ParseArgument(args, 0, TRUE, &LIMIT_3_in0);
        REXXC_line = 25;
        /* The value goes straight into the local. State 1 records that the entry is behind, which
           is enough until something needs the entry. */
        I_11_w = 100, I_11_s = 1;
        REXXC_line = 26;
        J_2_w = 1, J_2_s = 1;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 26;
        if ((REXXC_TYPED_READY(J_2, J_2_w, J_2_s) ? J_2_w > 2 : REXXC_GreaterVN_(REXXC_Current(&J_2, J_2_s, J_2_w), 2)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 27;
        /* Both operands must be available natively. From I = 100 the two passes add 1 and 2,
           giving 103. */
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = I_11_w + J_2_w))
            I_11_w = typed0, I_11_s = 1;
        else
        {
            REXXC_Assign(&I_11, REXXC_Add(REXXC_Current(&I_11, I_11_s, I_11_w), REXXC_Current(&J_2, J_2_s, J_2_w), &constBuf[j++]));
            j-=1;
            I_11_s = 0;
        }
        REXXC_line = 26;
        if (REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = J_2_w + 1))
            J_2_w = typed0, J_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_2, J_2_s, J_2_w), 1);
            J_2_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        activation->returnValue = REXXC_Return(REXXC_Add(REXXC_Current(&I_11, I_11_s, I_11_w), &LIMIT_3_in0, &constBuf[j++]));
        j-=1;
        /* fn keeps the number of the original call even when the main code runs on into this
           label. In that case RETURN means leaving the program rather than going back to a caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s);
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s);
        return (2);

    RETURN_LABEL:

        /* Writes pending values while the routine's scope is still open; after REXXC_EndScope they
           would land in the caller's variables. */
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s);
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s);
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    SYMBOL_ENTRY *hold[1];
    long long J_2_w = 0;
    int J_2_s = 0;
    long long typed0 = 0;
    /* Tells whether loopLimitWhole5 holds a usable native copy of the limit. */
    int loopWhole5 = 0;
    long long loopLimitWhole5 = 0;
     
    DEPTH_LABEL:

        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        /* A new scope for each recursion level gives it separate HERE, LEVEL and J. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 31;
        REXXC_ParseArgument(args, 0, TRUE, &LEVEL_1);
        REXXC_line = 32;
        REXXC_Assign(&HERE_0, &constant1);
        REXXC_line = 33;
        J_2_w = 1, J_2_s = 1;
        /* REXX fixes the TO limit once, at loop entry. Adding 0 turns LEVEL into a number, and
           storing the result apart from LEVEL keeps the limit independent of that variable. */
        REXXC_AssignNumber(&loopLimit5, REXXC_AddVN(&LEVEL_1, 0, &constBuf[j++]));
        j-=1;
        loopWhole5 = REXXC_LoadWhole(&loopLimit5, &loopLimitWhole5);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 33;
        /* && binds tighter than ?:, so the native comparison needs both a usable J and a whole
           limit. Otherwise both values are compared through the runtime. */
        if ((REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && loopWhole5 ? J_2_w > loopLimitWhole5 : REXXC_Greater_(REXXC_Current(&J_2, J_2_s, J_2_w), &loopLimit5)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 34;
        /* Sums 1 to LEVEL, so level 4 collects 10 before it recurses. HERE has no native shadow in
           this segment and stays in its entry. */
        REXXC_Assign(&HERE_0, REXXC_Add(&HERE_0, REXXC_Current(&J_2, J_2_s, J_2_w), &constBuf[j++]));
        j-=1;
        REXXC_line = 33;
        if (REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = J_2_w + 1))
            J_2_w = typed0, J_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_2, J_2_s, J_2_w), 1);
            J_2_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 36;
        /* Ends the recursion at level 1, which returns its own sum, 1. */
        if (!REXXC_GreaterVN_(&LEVEL_1, 1))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        /* HERE is also used by the deeper level, so this level's sum is held before the call. */
        hold[0] = REXXC_Held(&HERE_0);
        /* Adds the result for LEVEL - 1. Level 1 returns 1, level 2 returns 3 + 1 = 4, level 3
           returns 6 + 4 = 10 and level 4 returns 10 + 10 = 20. */
        REXXC_Assign(&HERE_0, REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&LEVEL_1, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* Four slots are released: the held sum, the returned value, LEVEL - 1 and the new sum. */
        j-=4;
        k-=1;

    IF_END_2_LABEL:

        REXXC_line = 37;
        /* Taken while the scope is open, because HERE at this level ends with it. */
        activation->returnValue = REXXC_Return(&HERE_0);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s);
        return (3);

    RETURN_LABEL:

        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s);
        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long COUNT_9_w = 0;
    int COUNT_9_s = 0;
    long long typed0 = 0;
     
    BUMP_LABEL:

        /* No scope is opened here, so COUNT is the caller's variable and the added 1 remains after
           the return. */
        REXXC_line = 39;
        if (REXXC_TYPED_READY(COUNT_9, COUNT_9_w, COUNT_9_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_9_w))
            COUNT_9_w = typed0, COUNT_9_s = 1;
        else
        {
            REXXC_Assign(&COUNT_9, REXXC_AddNV(1, REXXC_Current(&COUNT_9, COUNT_9_s, COUNT_9_w), &constBuf[j++]));
            j-=1;
            COUNT_9_s = 0;
        }
        goto RETURN_LABEL;
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s);
        return (4);

    RETURN_LABEL:

        /* This write is what makes the new COUNT visible to the main code, since the local
           disappears with this function. */
        if (COUNT_9_s) REXXC_WriteShadow(&COUNT_9, COUNT_9_w, COUNT_9_s);
        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long K_7_w = 0;
    int K_7_s = 0;
    long long typed0 = 0;
     
    SKIP_LABEL:

        REXXC_line = 42;
        /* Works on the caller's K, the control variable of loop 3, as there is no scope of its own
           here. */
        if (REXXC_TYPED_READY(K_7, K_7_w, K_7_s) && REXXC_FitsWhole(typed0 = 5 + K_7_w))
            K_7_w = typed0, K_7_s = 1;
        else
        {
            REXXC_Assign(&K_7, REXXC_AddNV(5, REXXC_Current(&K_7, K_7_s, K_7_w), &constBuf[j++]));
            j-=1;
            K_7_s = 0;
        }
        goto RETURN_LABEL;
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s);
        return (5);

    RETURN_LABEL:

        /* Without this write a natively computed K would be lost and loop 3 would go on from 3. */
        if (K_7_s) REXXC_WriteShadow(&K_7, K_7_w, K_7_s);
        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long N_5_w = 0;
    int N_5_s = 0;
    long long typed0 = 0;
     
    UNSET_INSIDE_LABEL:

        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        /* Hides the caller's N, which is 7 at this point. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 45;
        /* N has not been set in this scope, and REXX reads an unset variable as its name, so N is
           expected here rather than 7. */
        REXXC_Say(&constant16, REXXC_Current(&N_5, N_5_s, N_5_w), NULL);
        REXXC_line = 46;
        N_5_w = 1, N_5_s = 1;
        REXXC_line = 47;
        /* Forms 1 + 1, so the next line printed shows 2. */
        if (REXXC_TYPED_READY(N_5, N_5_w, N_5_s) && REXXC_FitsWhole(typed0 = 1 + N_5_w))
            N_5_w = typed0, N_5_s = 1;
        else
        {
            REXXC_Assign(&N_5, REXXC_AddNV(1, REXXC_Current(&N_5, N_5_s, N_5_w), &constBuf[j++]));
            j-=1;
            N_5_s = 0;
        }
        REXXC_line = 48;
        REXXC_Say(&constant29, REXXC_Current(&N_5, N_5_s, N_5_w), NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The write goes to the inner N, because REXXC_Function ends the scope only after this
           function has returned. */
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Positions are segment numbers as used in labelSegment and in the segments' return values, so
   reordering this table means changing both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
};

/* Translates label numbers into positions in segments. The two orders differ, for example SKIP_L
   is 2 but its code is segment 4, so neither number can stand in for the other. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* INNER_L */
    4,  /* SKIP_L */
    3,  /* BUMP_L */
    5,  /* UNSET_INSIDE_L */
    2,  /* DEPTH_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Called segments overwrite REXXC_line, so the caller's line is kept here and put back after
       the call. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Label numbers in range are used directly; other values are resolved through labelName. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Of the entries above, only UNKNOWN is negative, so labelName is the name passed on to
       REXXC_Run, together with the arguments as REXXC_ArgLine prepares them. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows segment numbers until one returns SEGMENT_RETURNS. fn is passed on unchanged, while
       entry is reset because a following segment is run into and not called by label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Must come after the segment has written its pending values, and is skipped for routines that
       share the caller's variables. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
