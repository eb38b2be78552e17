/* QUILLFEN: run_products_rounded.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The main program is label 0, TRIPLE_L is one more than its index in labelTable, and UNKNOWN is
   one past the last label, so REXXC_Function can also use it as the upper limit of its range
   check. */
#define MAIN_PROGRAM_L      0
#define TRIPLE_L            1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TRIPLE",
                      NULL};
SYMBOL_ENTRY I_171 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_170 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_169 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_168 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* TRIPLE parses its arguments into these three entries, so the main program's X_170, Y_169 and
   Z_168 keep their values during the call. */
SYMBOL_ENTRY X_170_in0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_169_in0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_168_in0 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 0, 1.005L, "1.005", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {54822, 106812192, 0.000000, "106812192", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {49, 0, 0.400000000000000000005L, "0.4", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {8902, 0, 0.000000, "TRIPLE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {64040, 0, 282165.699999999999989L, "282165.7", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0 and starts the program. A longjmp(env, 1) from an
       EXIT_LABEL arrives here with 1, so the test fails and runProgram returns to its caller. */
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
        /* Turns the terminator between two arguments into a space, so that argv[1] grows into a
           single command line; this relies on the argument strings lying back to back in memory.
           With argc 4 there are two passes. With argc below 3 there are none, so a NULL argv[1] is
           not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_products_rounded.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    long long I_171_w = 0;
    int I_171_s = 0;
    long long typed0 = 0;
     
    /* An unset REXX variable yields its own name in capitals, so Z, Y and X are first given those
       texts. The parentheses around REXXC_Assign prevent a function-like macro of that name from
       expanding. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Z_168, &constant6);
        (REXXC_Assign)(&Y_169, &constant5);
        (REXXC_Assign)(&X_170, &constant4);
        REXXC_line = 3;
        /* The inner product is exactly 283576.5285, which has ten digits. REXX keeps nine by
           default, so the order of the multiplications can affect the last digits shown. */
        REXXC_Say((REXXC_MultiplyNV)(106812192, REXXC_Multiply(&constant10, &constant0, &constBuf[j++]), REXXC_Slot()), NULL);
        /* The statement used two result slots, and j goes back by two so the next statement starts
           from the same place. The count has to follow the number of intermediate results in the
           expression. */
        j-=2;
        REXXC_line = 4;
        REXXC_Say((REXXC_MultiplyNV)(106812192, REXXC_Multiply(&constant10, &constant0, &constBuf[j++]), REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 5;
        /* The same three factors are grouped as a*(b*c) twice, b*(a*c) and (a*b)*c. Folding these
           into one product would lose the rounding of each intermediate step. */
        REXXC_Say((REXXC_MultiplyNV)(106812192, REXXC_Multiply(&constant10, &constant0, &constBuf[j++]), REXXC_Slot()), (REXXC_MultiplyNV)(106812192, REXXC_Multiply(&constant10, &constant0, REXXC_Slot()), REXXC_Slot()), REXXC_Multiply(&constant10, (REXXC_MultiplyNV)(106812192, &constant0, REXXC_Slot()), REXXC_Slot()), REXXC_Multiply((REXXC_MultiplyNV)(106812192, &constant10, REXXC_Slot()), &constant0, REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 7;
        /* With nine digits, 123456789 * 1.5 = 185185183.5 rounds to 185185184, and doubling gives
           370370368 instead of 370370367. Adding 0.4 twice to 123456789 rounds back to 123456789
           each time, although the exact sum is 123456789.8. */
        REXXC_Say((REXXC_MultiplyNV)(2, (REXXC_MultiplyNV)(123456789, &constant8, &constBuf[j++]), REXXC_Slot()), REXXC_Add((REXXC_AddNV)(123456789, &constant7, REXXC_Slot()), &constant7, REXXC_Slot()), (REXXC_MultiplyNV)(2, (REXXC_MultiplyNV)(123456789, &constant8, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 8;
        if (I_171_s) REXXC_WriteShadow(&I_171, I_171_w, I_171_s), I_171_s = 0;
        /* C does not fix the order in which arguments are evaluated, so the first TRIPLE call is
           finished and kept in hold before the second one starts. */
        hold[0] = REXXC_Returned(REXXC_Function(TRIPLE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant10, &constant0, &constant1))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(TRIPLE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant11, &constant8, &constant3)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 9;
        (REXXC_Assign)(&I_171, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(I_171, I_171_w, I_171_s) ? I_171_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_171, I_171_s, I_171_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Say(REXXC_Current(&I_171, I_171_s, I_171_w), REXXC_Multiply(REXXC_MultiplyNV(106812192, REXXC_Multiply(&constant10, &constant0, &constBuf[j++]), REXXC_Slot()), REXXC_Current(&I_171, I_171_s, I_171_w), REXXC_Slot()), REXXC_Multiply(REXXC_MultiplyNV(2, REXXC_MultiplyNV(123456789, &constant8, REXXC_Slot()), REXXC_Slot()), REXXC_Current(&I_171, I_171_s, I_171_w), REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 9;
        /* The sum goes into typed0 first, so I_171_w keeps its old value for the fallback when the
           new one does not fit. */
        if (REXXC_TYPED_READY(I_171, I_171_w, I_171_s) && REXXC_FitsWhole(typed0 = I_171_w + 1))
            I_171_w = typed0, I_171_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_171, I_171_s, I_171_w), 1);
            /* The entry itself was just incremented, so the state is cleared to keep an older
               I_171_w from being used. */
            I_171_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_171_s) REXXC_WriteShadow(&I_171, I_171_w, I_171_s), I_171_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TRIPLE_LABEL:

        ;
        /* The new scope has to be open before the three entries are claimed and filled. Setting
           killScope makes REXXC_Function close it after the return. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&X_170_in0);
        REXXC_OwnVariable(&Y_169_in0);
        REXXC_OwnVariable(&Z_168_in0);
        REXXC_line = 14;
        REXXC_ParseArgument(args, 1, FALSE, &X_170_in0);
        REXXC_ParseArgument(args, 2, FALSE, &Y_169_in0);
        REXXC_ParseArgument(args, 3, FALSE, &Z_168_in0);
        REXXC_line = 15;
        /* X * Y is formed first and then multiplied by Z, so TRIPLE(123456789, 1.5, 2) passes
           through the same rounded step as the constant expression in the main program. */
        activation->returnValue = REXXC_Return(REXXC_Multiply(REXXC_Multiply(&X_170_in0, &Y_169_in0, &constBuf[j++]), &Z_168_in0, REXXC_Slot()));
        j-=2;
        /* fn is the label that was asked for, so MAIN_PROGRAM_L here means the main program ran on
           into TRIPLE, and a RETURN then ends the program. */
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

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number. The -1 for UNKNOWN sends a name without a label to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TRIPLE_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The lookup result is moved up by one because label 0 is the main program: TRIPLE has
           index 0 and becomes entry 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment hands back the number of the segment to run next, or SEGMENT_RETURNS to stop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
