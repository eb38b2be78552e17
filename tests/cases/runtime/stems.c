/* QUILLFEN: stems.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX program that reads, sets and resets stem variables, fills 10000 elements
   in a loop, and calls two internal routines, one of them recursive. main joins the arguments into
   one command line, and runProgram enters REXXC_Function with label 0. REXXC_Function turns a
   label number into a segment function and runs segments until one returns SEGMENT_RETURNS. The
   segments share the global symbol entries, the stems and the scratch slots, so a statement gives
   back the slots it took. The main program ends with longjmp to env, which setjmp in runProgram
   must have filled first. */
#define MAIN_PROGRAM_L      0
/* Label numbers run one ahead of labelTable: "P" sits at index 0 but is label 1, because 0 is the
   main program. labelSegment is indexed by the same numbers, so change all three together. */
#define P_L                 1
#define R_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"P",
                      "R",
                      NULL};
/* The variables start with no value; segment0 gives each its own name as text before the first
   statement. */
SYMBOL_ENTRY I_6 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_5 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_3 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_1 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_0 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FRED_7 = {"FRED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_3_S;
RexxStemType C_2_S;
RexxStemType B_1_S;
RexxStemType A_0_S;
/* A numeric literal carries both forms ready made, here the value 10000 and the text "10000", with
   the text length 5 and that length plus one, 6, further on. Text literals keep 0 as the number
   with its valid flag clear. */
SYMBOL_ENTRY constant0 = {NULL, {16293, 10000, 0.000000, "10000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {16292, 10001, 0.000000, "10001", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3813, 5000, 0.000000, "5000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {15882, 0, 0.000000, "fred", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {56094, 0, 0.000000, "seven", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {946, 0, 0.000000, "ix", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {11082, 0, 0.000000, "FRED", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&FRED_7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&I_6,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&I_6,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant9,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&I_6,
                             &J_5,
                             NULL};
/* X is still unset when this list is used, so the tail is 7.X. That is a different element from
   the 7.x stored through compound6, since REXX keeps the case of a variable's value in a tail. */
SYMBOL_ENTRY *compound7[] = {&constant8,
                             &X_4,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&I_6,
                             &J_5,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&I_6,
                             &K_3,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&X_4,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&I_6,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant14,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&N_2,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant0,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&N_2,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&N_2,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant2,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call yields 0 and starts the program. The longjmp at EXIT_LABEL returns here with
       1, which skips the call and lets this function finish. The jump needs this frame to be
       alive, so the whole program runs inside it. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* This is NULL when there are no arguments, but the loop below then makes no pass and does not
       follow it. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_3_S.name.v.string = "S.";
    S_3_S.name.v.string_ok = TRUE;
    S_3_S.name.v.number_ok = FALSE;
    S_3_S.name.v.floating_ok = FALSE;
    C_2_S.name.v.string = "C.";
    C_2_S.name.v.string_ok = TRUE;
    C_2_S.name.v.number_ok = FALSE;
    C_2_S.name.v.floating_ok = FALSE;
    B_1_S.name.v.string = "B.";
    B_1_S.name.v.string_ok = TRUE;
    B_1_S.name.v.number_ok = FALSE;
    B_1_S.name.v.floating_ok = FALSE;
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the line built so far and replaces the terminator with a blank, which
           counts on the argument strings lying back to back in memory. With argc at 4, two passes
           join three arguments into argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stems.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function that the routine raised scope and that REXXC_EndScope is due after it. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* N_2_w is an integer copy of N and N_2_s its state: 0 sends reads to N_2, and 1 means the
       copy is newer than N_2. The loop can then count without updating the symbol on each pass. */
    long long N_2_w = 0;
    int N_2_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&R_0, &constant18);
        (REXXC_Assign)(&P_1, &constant17);
        (REXXC_Assign)(&N_2, &constant16);
        (REXXC_Assign)(&K_3, &constant15);
        (REXXC_Assign)(&X_4, &constant19);
        (REXXC_Assign)(&J_5, &constant13);
        (REXXC_Assign)(&I_6, &constant12);
        (REXXC_Assign)(&FRED_7, &constant25);
        REXXC_line = 2;
        /* Nothing is stored in A. yet, so the two elements give their derived names, A.1 and
           A.FRED. */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound0), (REXXC_EvalCompound)(&A_0_S, compound1), NULL);
        /* Gives back one constBuf slot for each REXXC_EvalCompound above. It must wait until
           REXXC_Say has used the values, and the count must match or j drifts. */
        j-=2;
        REXXC_line = 3;
        (REXXC_Assign)(&I_6, &constant8);
        REXXC_line = 4;
        (REXXC_SetCompound)(&A_0_S, &constant23, compound2);
        REXXC_line = 5;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound3), (REXXC_EvalCompound)(&A_0_S, compound4), (REXXC_EvalCompound)(&A_0_S, compound5), NULL);
        j-=3;
        REXXC_line = 6;
        (REXXC_Assign)(&J_5, &constant22);
        REXXC_line = 7;
        (REXXC_SetCompound)(&B_1_S, &constant24, compound6);
        REXXC_line = 8;
        REXXC_Say((REXXC_EvalCompound)(&B_1_S, compound7), (REXXC_EvalCompound)(&B_1_S, compound8), (REXXC_EvalCompound)(&B_1_S, compound9), NULL);
        j-=3;
        REXXC_line = 9;
        (REXXC_Assign)(&X_4, &constant20);
        REXXC_line = 10;
        REXXC_Say((REXXC_EvalCompound)(&C_2_S, compound10), &C_2_S.name, NULL);
        j-=1;
        REXXC_line = 11;
        /* Setting the stem replaces what its elements held, so A.7 loses seven, and even A.99,
           which was not assigned before, reads as 0. */
        REXXC_SetStem(&A_0_S, &constant2);
        REXXC_line = 12;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound11), (REXXC_EvalCompound)(&A_0_S, compound12), &A_0_S.name, NULL);
        j-=2;
        REXXC_line = 13;
        (REXXC_SetCompound)(&A_0_S, (REXXC_AddNV)(1, (REXXC_EvalCompound)(&A_0_S, compound13), &constBuf[j++]), compound14);
        j-=2;
        REXXC_line = 14;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound15), (REXXC_EvalCompound)(&A_0_S, compound16), NULL);
        j-=2;
        REXXC_line = 15;
        (REXXC_Assign)(&N_2, &constant3);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 15;
        /* The test comes before the body, so the last pass has N at 10000 and the loop ends with N
           at 10001. If the integer copy cannot be used, the symbol is compared instead. */
        if ((REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? N_2_w > 10000 : REXXC_GreaterVN_(REXXC_Current(&N_2, N_2_s, N_2_w), 10000)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 16;
        /* Stores 2 * N in S.N. The copy and its state are passed along because compound17 points
           at N_2, which may lag behind N_2_w. */
        REXXC_SetElement(&S_3_S, REXXC_MultiplyNV(2, REXXC_Current(&N_2, N_2_s, N_2_w), &constBuf[j++]), N_2_s, N_2_w, compound17);
        j-=1;
        REXXC_line = 15;
        /* The sum goes to typed0 first, so N_2_w is untouched if the result does not fit. State 1
           then marks N_2 as out of date. */
        if (REXXC_TYPED_READY(N_2, N_2_w, N_2_s) && REXXC_FitsWhole(typed0 = N_2_w + 1))
            N_2_w = typed0, N_2_s = 1;
        else
        {
            /* The increment is made on the symbol itself, so state 0 drops the copy, which would
               now be one too low. */
            REXXC_IncrementN(REXXC_Current(&N_2, N_2_s, N_2_w), 1);
            N_2_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        /* These give 2, 10000 and 20000; S.10001 was not set by the loop, so it prints its own
           name. */
        REXXC_Say((REXXC_EvalCompound)(&S_3_S, compound18), (REXXC_EvalCompound)(&S_3_S, compound19), (REXXC_EvalCompound)(&S_3_S, compound20), (REXXC_EvalCompound)(&S_3_S, compound21), NULL);
        j-=4;
        REXXC_line = 19;
        (REXXC_SetCompound)(&A_0_S, &constant11, compound22);
        REXXC_line = 20;
        /* The called segment cannot see N_2_w, so the final 10001 has to reach N_2 before the
           call. State 0 makes later reads start from N_2 again. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        REXXC_Function(P_L, NULL, NULL);
        REXXC_line = 21;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound23), (REXXC_EvalCompound)(&A_0_S, compound24), NULL);
        j-=2;
        REXXC_line = 22;
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        REXXC_Function(R_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5)));
        k-=1;
        goto EXIT_LABEL;
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        return (1);

    EXIT_LABEL:

        /* Leaves through the REXXC_Function call that started the main program, so the lines after
           its segment loop do not run for label 0. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    P_LABEL:

        ;
        /* The raised scope is closed through killScope after the segment returns, so this line and
           the next belong together. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 25;
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound25), &A_0_S.name, NULL);
        j-=1;
        REXXC_line = 26;
        REXXC_SetCompound(&A_0_S, &constant26, compound26);
        REXXC_line = 27;
        /* This overrides the inner just stored in A.1, so the next SAY prints d for A.1, A.2 and
           the stem itself. */
        REXXC_SetStem(&A_0_S, &constant21);
        REXXC_line = 28;
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound27), REXXC_EvalCompound(&A_0_S, compound28), &A_0_S.name, NULL);
        j-=2;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Counts down by calling itself: an argument of 3 leads to calls with 2, 1 and 0. Each level
   stores S.N before going deeper and prints only afterwards, so the deepest level prints first. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long N_2_w = 0;
    int N_2_s = 0;
     
    R_LABEL:

        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 31;
        /* The argument is parsed straight into N_2, so an active copy must be dropped first or it
           would hide the new value. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &N_2);
        REXXC_line = 32;
        REXXC_SetElement(&S_3_S, REXXC_Current(&N_2, N_2_s, N_2_w), N_2_s, N_2_w, compound29);
        REXXC_line = 33;
        /* An argument of 0 fails this test, which ends the recursion. */
        if (!(REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? N_2_w > 0 : REXXC_GreaterVN_(REXXC_Current(&N_2, N_2_s, N_2_w), 0)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The nested call parses its own argument into the same N_2 entry, so no copy may stay
           active across it. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        /* The slots for N - 1 and for the argument stay taken until the call returns, so deeper
           levels work in higher slots. */
        REXXC_Function(R_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(REXXC_Current(&N_2, N_2_s, N_2_w), 1, &constBuf[j++]))));
        j-=1;
        k-=1;

    IF_END_1_LABEL:

        REXXC_line = 34;
        REXXC_Say(REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_EvalElement(&S_3_S, N_2_s, N_2_w, compound30), REXXC_EvalCompound(&S_3_S, compound31), NULL);
        j-=2;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Maps a label number to an index in segments; -1 sends the call to an external program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* P_L */
    2,  /* R_L */
    -1  /* UNKNOWN */
};

/* Calls a label by number, or by name when fn is out of range. A segment returns the index of the
   next one to run, and SEGMENT_RETURNS ends the chain. P and R leave returnValue at NULL, which is
   what their callers get. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* "R" is found at index 1 and becomes label 2; a name not in the table becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has moved REXXC_line on, so the caller's source line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
