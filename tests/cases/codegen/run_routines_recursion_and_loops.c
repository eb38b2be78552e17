/* QUILLFEN: run_routines_recursion_and_loops.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program that exercises recursion and loops inside routines. Main calls each routine
   through REXXC_Function, which picks the segment, closes the scope the routine opened and hands
   back its result. Recursive calls take the same path, so a variable entry such as N_11 serves all
   depths and depends on that scope handling. Loop counters are mostly kept in local whole numbers
   and written back to their entries before other code may read them. The program ends by a longjmp
   from within a loop, not by main reaching its last statement. */
#define MAIN_PROGRAM_L      0
#define FIRSTEVEN_L         1
#define SUMTO_L             2
#define SKIPODD_L           3
#define FIB_L               4
#define DEPTH_L             5
#define STOPINLOOP_L        6
#define FACT_L              7
#define UNKNOWN             8
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Must stay in step with the label numbers: index 0 is FIRSTEVEN and stands for label 1, up to
   index 6 for FACT_L, 7. Label 0 has no name here, so main cannot be reached through a lookup by
   name. */
char *labelTable[] = {"FIRSTEVEN",
                      "SUMTO",
                      "SKIPODD",
                      "FIB",
                      "DEPTH",
                      "STOPINLOOP",
                      "FACT",
                      NULL};
SYMBOL_ENTRY COUNTED_9 = {"COUNTED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_3 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_1 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Main, FACT and FIB all use this one entry. Main's value "outer" survives their calls because
   each of them works in a scope of its own, which is what the "n is still" line shows. */
SYMBOL_ENTRY N_11 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LEVEL_2 = {"LEVEL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOP_4 = {"TOP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FROM_6 = {"FROM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SKIPODD_10 = {"SKIPODD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_0 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DEPTH_8 = {"DEPTH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STOPINLOOP_7 = {"STOPINLOOP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* SKIPODD and SUMTO each have a separate entry for TOP, apart from the one main sets, and claim it
   with REXXC_OwnVariable on entry. */
SYMBOL_ENTRY TOP_4_in0 = {"TOP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOP_4_in1 = {"TOP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {40626, 0, 0.000000, "n is still", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {29112, 0, 0.000000, "FIRSTEVEN", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {62810, 0, 0.000000, "depth", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {46996, 0, 0.000000, "COUNTED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {34228, 0, 0.000000, "SUMTO", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {34812, 0, 0.000000, "first even after 7:", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {14546, 0, 0.000000, "loop", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {42104, 0, 0.000000, "fact(6) =", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {45146, 0, 0.000000, "LEVEL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2162, 0, 0.000000, "TOP", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {11016, 0, 0.000000, "FROM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {41978, 0, 0.000000, "SKIPODD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {20824, 0, 0.000000, "sum to 5:", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2598, 0, 0.000000, "FIB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {58066, 0, 0.000000, "counted", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {21880, 0, 0.000000, "fib(10) =", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {54680, 0, 0.000000, "STOPINLOOP", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returning from this if by either way ends the program. The jump back from EXIT_LABEL
       delivers 1, so main is not started a second time. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Is NULL when the program has no arguments, but is not read then: the loop needs argc to be
       at least 3. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments in place into one command line, the form REXXC_CommandLine is given.
           Each round turns one terminator into a blank, and the pointer then walks on through the
           next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_routines_recursion_and_loops.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a routine returns without a value, as SKIPODD and DEPTH do. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that has opened a scope. STOPINLOOP leaves it FALSE, so no scope would be
       closed on its behalf. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Gives the variables their own names as values, the Rexx rule for a variable not yet set.
           COUNTED would still print as COUNTED later if SKIPODD did not expose it. */
        REXXC_Assign(&TOTAL_0, &constant28);
        REXXC_Assign(&K_1, &constant15);
        REXXC_Assign(&LEVEL_2, &constant24);
        REXXC_Assign(&J_3, &constant14);
        REXXC_Assign(&TOP_4, &constant25);
        REXXC_Assign(&I_5, &constant13);
        REXXC_Assign(&FROM_6, &constant26);
        REXXC_Assign(&STOPINLOOP_7, &constant34);
        REXXC_Assign(&DEPTH_8, &constant33);
        REXXC_Assign(&COUNTED_9, &constant11);
        REXXC_Assign(&SKIPODD_10, &constant27);
        REXXC_Assign(&N_11, &constant16);
        REXXC_line = 3;
        REXXC_Assign(&N_11, &constant12);
        REXXC_line = 4;
        /* Prints 720. The value handed back uses one slot counted by j and the argument one
           counted by k; both are released once the line is printed. */
        REXXC_Say(&constant22, REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant7)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 5;
        REXXC_Say(&constant32, REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant17)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 6;
        REXXC_Say(&constant0, &N_11, NULL);
        REXXC_line = 7;
        /* The search starts at 7 itself, finds it odd and gives 8. */
        REXXC_Say(&constant20, REXXC_Returned(REXXC_Function(FIRSTEVEN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 8;
        /* The result is dropped, so only the argument's slot is given back and j stays as it is. */
        REXXC_Function(SKIPODD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9)));
        k-=1;
        REXXC_line = 9;
        REXXC_Say(&constant31, &COUNTED_9, NULL);
        REXXC_line = 10;
        REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 11;
        REXXC_Say(&constant29, REXXC_Returned(REXXC_Function(SUMTO_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 12;
        /* Does not come back: the routine jumps to runProgram while its loop is at 3, so the
           statements after this call do not run. */
        REXXC_Function(STOPINLOOP_L, NULL, NULL);
        REXXC_line = 13;
        puts("not reached");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FACT_LABEL:

        ;
        /* Opens the scope before the argument is stored. In the other order, the N of the calling
           FACT would be overwritten. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 17;
        REXXC_ParseArgument(args, 0, TRUE, &N_11);
        REXXC_line = 18;
        if (!REXXC_NotGreaterVN_(&N_11, 1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* A constant belongs to no scope, so it can be handed out directly, while computed values
           and variables go through REXXC_Return first. N of 1 or less ends the recursion here. */
        activation->returnValue = &constant3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 19;
        /* Takes N before the recursive call, since the inner FACT stores its own argument in the
           same entry. For N = 3 the held 3 is multiplied by the 2 that FACT(2) returns, giving 6. */
        hold[0] = REXXC_Held(&N_11);
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_11, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* Four slots were used: the held N, the returned value, the difference N - 1 and the
           product. A wrong count here would shift the slots of all later statements. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FIB_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 22;
        REXXC_ParseArgument(args, 0, FALSE, &N_11);
        REXXC_line = 23;
        if (!REXXC_LessVN_(&N_11, 2))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* N lives in the scope that REXXC_Function is about to close, so its value is passed
           through REXXC_Return while that scope is still open. FIB(0) gives 0 and FIB(1) gives 1. */
        activation->returnValue = REXXC_Return(&N_11);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 24;
        /* The first result is kept aside while the second call runs. N is read again for N - 2,
           which works only because the first call has closed its scope and left this call's N in
           place. */
        hold[0] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_11, 1, &constBuf[j++])))));
        activation->returnValue = REXXC_Return(REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_11, 2, &constBuf[j++]))))), REXXC_Slot()));
        /* Two returned values, two differences and one sum make five; the two calls had one
           argument each. */
        j-=5;
        k-=2;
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
    /* For a variable with such a pair, the word holds a whole number and the flag says whether it
       is newer than the symbol entry. With the flag at 0 the entry holds the value that counts. */
    long long FROM_6_w = 0;
    int FROM_6_s = 0;
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    FIRSTEVEN_LABEL:

        /* Pending words must reach their entries before the scope changes, or they would land in
           the new scope. The flag is then cleared so that the entry is read again. */
        if (FROM_6_s) REXXC_WriteShadow(&FROM_6, FROM_6_w, FROM_6_s), FROM_6_s = 0;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 27;
        if (FROM_6_s) REXXC_WriteShadow(&FROM_6, FROM_6_w, FROM_6_s), FROM_6_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &FROM_6);
        REXXC_line = 28;
        /* The sum goes to typed0 first, so I_5_w is changed only if the result fits. Otherwise the
           general arithmetic computes it in the entry, and the flag drops to 0 to say so. */
        if (REXXC_TYPED_READY(FROM_6, FROM_6_w, FROM_6_s) && REXXC_FitsWhole(typed0 = 0 + FROM_6_w))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_Assign(&I_5, REXXC_AddNV(0, REXXC_Current(&FROM_6, FROM_6_s, FROM_6_w), &constBuf[j++]));
            j-=1;
            I_5_s = 0;
        }
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 29;
        if (!REXXC_EqualNV_(0, REXXC_RemainderVN(REXXC_Current(&I_5, I_5_s, I_5_w), 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_3_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(REXXC_Current(&I_5, I_5_s, I_5_w));
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        /* Goes back to the number of the loop's own source line, so that an error in the increment
           is reported there and not at the body. */
        REXXC_line = 28;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        /* The loop has no limit and is left only by the return above. */
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        if (FROM_6_s) REXXC_WriteShadow(&FROM_6, FROM_6_w, FROM_6_s);
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        return (4);

    RETURN_LABEL:

        /* Writes the words back while this routine's scope is still open; REXXC_Function closes it
           after the segment has returned. The flags need no clearing, as they end with this call. */
        if (FROM_6_s) REXXC_WriteShadow(&FROM_6, FROM_6_w, FROM_6_s);
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long I_5_w = 0;
    int I_5_s = 0;
    long long J_3_w = 0;
    int J_3_s = 0;
    long long typed0 = 0;
    int loopWhole2 = 0;
    long long loopLimitWhole2 = 0;
     
    SKIPODD_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        if (J_3_s) REXXC_WriteShadow(&J_3, J_3_w, J_3_s), J_3_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&TOP_4_in0);
        /* Makes COUNTED the caller's variable within the new scope, so the count is still there
           when main prints it. */
        REXXC_Expose(&COUNTED_9);
        REXXC_line = 33;
        REXXC_ParseArgument(args, 0, TRUE, &TOP_4_in0);
        REXXC_line = 34;
        REXXC_Assign(&COUNTED_9, &constant2);
        REXXC_line = 35;
        I_5_w = 1, I_5_s = 1;
        /* Works out the limit once, before the first test, so a later change to TOP would not move
           it. Adding 0 makes it a number. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(&TOP_4_in0, 0, &constBuf[j++]));
        j-=1;
        loopWhole2 = REXXC_LoadWhole(&loopLimit2, &loopLimitWhole2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 35;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && loopWhole2 ? I_5_w > loopLimitWhole2 : REXXC_Greater_(REXXC_Current(&I_5, I_5_s, I_5_w), &loopLimit2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 36;
        if (!REXXC_EqualNV_(1, REXXC_RemainderVN(REXXC_Current(&I_5, I_5_s, I_5_w), 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_4_LABEL;
        }
        else
        {
            j-=1;
        }
        /* Skips the rest of the body for an odd I. The target lies below the inner loop's
           loopIndex--, because the inner loop has not been entered on this path. */
        goto DO_2_NEXT;

    IF_END_4_LABEL:

        REXXC_line = 37;
        J_3_w = 1, J_3_s = 1;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 37;
        if ((REXXC_TYPED_READY(J_3, J_3_w, J_3_s) ? J_3_w > 10 : REXXC_GreaterVN_(REXXC_Current(&J_3, J_3_s, J_3_w), 10)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 38;
        if (!(REXXC_TYPED_READY(J_3, J_3_w, J_3_s) ? J_3_w > 2 : REXXC_GreaterVN_(REXXC_Current(&J_3, J_3_s, J_3_w), 2)))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        goto DO_3_BOTTOM;

    IF_END_5_LABEL:

        REXXC_line = 39;
        REXXC_Assign(&COUNTED_9, REXXC_AddNV(1, &COUNTED_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 37;
        if (REXXC_TYPED_READY(J_3, J_3_w, J_3_s) && REXXC_FitsWhole(typed0 = J_3_w + 1))
            J_3_w = typed0, J_3_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_3, J_3_s, J_3_w), 1);
            J_3_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;

    DO_2_NEXT:

        REXXC_line = 35;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        goto RETURN_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (J_3_s) REXXC_WriteShadow(&J_3, J_3_w, J_3_s);
        return (5);

    RETURN_LABEL:

        /* COUNTED has no local word, as it is assigned directly to its entry; only the two loop
           counters have to be written back. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (J_3_s) REXXC_WriteShadow(&J_3, J_3_w, J_3_s);
        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long K_1_w = 0;
    int K_1_s = 0;
    long long typed0 = 0;
     
    DEPTH_LABEL:

        if (K_1_s) REXXC_WriteShadow(&K_1, K_1_w, K_1_s), K_1_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 45;
        REXXC_ParseArgument(args, 0, TRUE, &LEVEL_2);
        REXXC_line = 46;
        K_1_w = 1, K_1_s = 1;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 46;
        if ((REXXC_TYPED_READY(K_1, K_1_w, K_1_s) ? K_1_w > 3 : REXXC_GreaterVN_(REXXC_Current(&K_1, K_1_s, K_1_w), 3)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 47;
        /* The nested call happens once per level, in the round where K is 2, and only while LEVEL
           is below 3. Started at 1, the recursion therefore goes to 2 and 3 and no deeper. */
        if (!getBoolean(REXXC_And(REXXC_EqualNV(2, REXXC_Current(&K_1, K_1_s, K_1_w), &constBuf[j++]), REXXC_LessVN(&LEVEL_2, 3, REXXC_Slot()), REXXC_Slot())))
        {
            /* The two comparisons and their conjunction took three slots, released on both paths. */
            j-=3;
            goto IF_END_6_LABEL;
        }
        else
        {
            j-=3;
        }
        /* The nested DEPTH uses the same K entry, so K has to be stored in this call's scope
           first. Clearing the flag makes the loop pick K up from the entry again after the call. */
        if (K_1_s) REXXC_WriteShadow(&K_1, K_1_w, K_1_s), K_1_s = 0;
        REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(&LEVEL_2, 1, &constBuf[j++]))));
        j-=1;
        k-=1;

    IF_END_6_LABEL:

        REXXC_line = 46;
        if (REXXC_TYPED_READY(K_1, K_1_w, K_1_s) && REXXC_FitsWhole(typed0 = K_1_w + 1))
            K_1_w = typed0, K_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_1, K_1_s, K_1_w), 1);
            K_1_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 49;
        /* Comes after the loop, so the deepest level prints first: 3, then 2, then 1. K is 4 each
           time, the first value beyond the limit, whatever the nested calls did with their own K. */
        REXXC_Say(&constant10, &LEVEL_2, &constant19, REXXC_Current(&K_1, K_1_s, K_1_w), NULL);
        goto RETURN_LABEL;
        if (K_1_s) REXXC_WriteShadow(&K_1, K_1_w, K_1_s);
        return (6);

    RETURN_LABEL:

        if (K_1_s) REXXC_WriteShadow(&K_1, K_1_w, K_1_s);
        return (SEGMENT_RETURNS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_5_w = 0;
    int I_5_s = 0;
    long long TOTAL_0_w = 0;
    int TOTAL_0_s = 0;
    long long typed0 = 0;
     
    SUMTO_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s), TOTAL_0_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&TOP_4_in1);
        REXXC_line = 53;
        REXXC_ParseArgument(args, 0, TRUE, &TOP_4_in1);
        REXXC_line = 54;
        /* TOTAL starts in the local word alone; its entry is not touched until the value is
           written back or the general path is needed. */
        TOTAL_0_w = 0, TOTAL_0_s = 1;
        REXXC_line = 55;
        I_5_w = 1, I_5_s = 1;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 56;
        /* This loop has no limit of its own and stops here, before adding. For TOP = 5 it leaves
           at I = 6 with 1+2+3+4+5 = 15, and for TOP = 0 it leaves at once with 0. */
        if (!REXXC_Greater_(REXXC_Current(&I_5, I_5_s, I_5_w), &TOP_4_in1))
        {
            goto IF_END_7_LABEL;
        }
        else
        {
        }
        goto DO_5_BOTTOM;

    IF_END_7_LABEL:

        REXXC_line = 57;
        /* Both numbers must be ready and the sum must fit before TOTAL is changed. If not,
           REXXC_Add works on the current values and TOTAL lives in its entry from then on. */
        if (REXXC_TYPED_READY(TOTAL_0, TOTAL_0_w, TOTAL_0_s) && REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = TOTAL_0_w + I_5_w))
            TOTAL_0_w = typed0, TOTAL_0_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_0, REXXC_Add(REXXC_Current(&TOTAL_0, TOTAL_0_s, TOTAL_0_w), REXXC_Current(&I_5, I_5_s, I_5_w), &constBuf[j++]));
            j-=1;
            TOTAL_0_s = 0;
        }
        REXXC_line = 55;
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
        REXXC_line = 59;
        /* The result is taken from the local word if that is the newer one, and before the scope
           holding TOTAL is closed. */
        activation->returnValue = REXXC_Return(REXXC_Current(&TOTAL_0, TOTAL_0_s, TOTAL_0_w));
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s);
        return (7);

    RETURN_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s);
        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    STOPINLOOP_LABEL:

        REXXC_line = 62;
        I_5_w = 1, I_5_s = 1;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 62;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 5)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 63;
        REXXC_Say(&constant21, REXXC_Current(&I_5, I_5_s, I_5_w), NULL);
        REXXC_line = 64;
        /* At 3 the whole program stops, after "loop 1", "loop 2" and "loop 3" have been printed. */
        if (!(REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? 3 == I_5_w : REXXC_EqualNV_(3, REXXC_Current(&I_5, I_5_s, I_5_w))))
        {
            goto IF_END_8_LABEL;
        }
        else
        {
        }
        goto EXIT_LABEL;

    IF_END_8_LABEL:

        REXXC_line = 62;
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
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds past the loop, this call and main's segment in one step. REXXC_Function
           therefore neither restores the caller's line nor looks at killScope for the calls that
           are cut off. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
};

/* Indexed by label number, so its order is that of the defines and not of the source: FACT_L is 7
   but its code is segment 1. UNKNOWN needs its -1 to send a call outside the program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* FIRSTEVEN_L */
    6,  /* SUMTO_L */
    4,  /* SKIPODD_L */
    2,  /* FIB_L */
    5,  /* DEPTH_L */
    7,  /* STOPINLOOP_L */
    1,  /* FACT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Each segment changes REXXC_line as it runs. The caller's number is put back at the end, so
       the rest of the calling statement is reported under its own line. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* An index of 0 becomes label 1, and a name that is not found becomes UNKNOWN. The valid range
       has to be checked before labelSegment is read, as fn may lie outside that table. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN maps below 0, so the call goes to REXXC_Run with the name given and the
       arguments made into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Comes after the last segment has written its words back and passed its result through
       REXXC_Return; closing the scope earlier would take the variables away from under them. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
