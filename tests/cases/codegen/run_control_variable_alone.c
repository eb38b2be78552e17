/* QUILLFEN: run_control_variable_alone.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs three REXX loops that have a control variable and a WHILE or UNTIL condition but no end
   value, and prints the variable inside and after each one. All the work is in segment0, reached
   from main through runProgram and REXXC_Function. K lives in two places: the symbol entry K_0 and
   a local whole-number shadow, K_0_w, whose state is kept in K_0_s. Reads therefore go through
   REXXC_Current, and every direct assignment to K_0 must leave the shadow marked as not in use. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY K_0 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {58870, 0, 0.000000, "after none", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {42552, 0, 0.000000, "after while", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {41634, 0, 0.000000, "after until", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The nonzero return, caused by the longjmp at the program's end, bypasses the call and lets
       runProgram finish. */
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
        /* Each pass replaces one separating NUL with a blank, so argc - 2 passes join everything
           after the program name into argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_control_variable_alone.rex";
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

/* Handles loops with gotos: each DO_n_TOP label starts a pass and each DO_n_BOTTOM label is the
   single way out. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Numbers of the loops now running, pushed on entry and popped at the loop's bottom label.
       loopIndex is back to 0 between loops. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long long K_0_w = 0;
    /* State of the shadow: 0 means K_0 itself holds the value, 1 means K_0_w holds a newer one,
       and 2 means the value has been written back. */
    int K_0_s = 0;
    /* Receives a result before it is known to fit, so that K_0_w keeps its old value if it does
       not. */
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&K_0, &constant5);
        /* The parentheses round REXXC_Assign keep a function-like macro of that name from being
           expanded, so the function itself is called. K_0_s is still 0 here, so this first
           assignment needs no reset. */
        REXXC_line = 2;
        (REXXC_Assign)(&K_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        /* WHILE is tested before the body, so passes run with K at 1, 2 and 3, and the test fails
           at 4. The whole-number comparison is used when the shadow is ready; otherwise the
           runtime compares the symbol entry. */
        if (!(REXXC_TYPED_READY(K_0, K_0_w, K_0_s) ? K_0_w < 4 : REXXC_LessVN_(REXXC_Current(&K_0, K_0_s, K_0_w), 4)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        REXXC_Say(&constant6, REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        REXXC_line = 2;
        /* The default step of 1. typed0 is computed only if the shadow is ready, and taken over
           only if it fits. In the other case the runtime increments the variable itself, and the
           shadow is then dropped because it would be out of date. */
        if (REXXC_TYPED_READY(K_0, K_0_w, K_0_s) && REXXC_FitsWhole(typed0 = K_0_w + 1))
            K_0_w = typed0, K_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_0, K_0_s, K_0_w), 1);
            K_0_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        /* Prints 4: the step that made the condition fail has already been applied. */
        REXXC_Say(&constant7, REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        REXXC_line = 6;
        (REXXC_Assign)(&K_0, &constant1);
        /* Without this reset a shadow of 4 from the first loop would hide the 1 just assigned. */
        K_0_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 7;
        REXXC_Say(&constant6, REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        REXXC_line = 6;
        /* UNTIL is tested after the body but before the step. K is printed as 1, 2 and 3; at 3 the
           loop ends without another increment, so the line after it prints 3, not 4. */
        if ((REXXC_TYPED_READY(K_0, K_0_w, K_0_s) ? K_0_w > 2 : REXXC_GreaterVN_(REXXC_Current(&K_0, K_0_s, K_0_w), 2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(K_0, K_0_w, K_0_s) && REXXC_FitsWhole(typed0 = K_0_w + 1))
            K_0_w = typed0, K_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_0, K_0_s, K_0_w), 1);
            K_0_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        REXXC_Say(&constant8, REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&K_0, &constant4);
        /* Drops the 3 left over from the second loop, so the test below sees 5. */
        K_0_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 10;
        /* 5 < 5 fails at once, so the body is never run and K is still 5 in the closing line. */
        if (!(REXXC_TYPED_READY(K_0, K_0_w, K_0_s) ? K_0_w < 5 : REXXC_LessVN_(REXXC_Current(&K_0, K_0_s, K_0_w), 5)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        puts("never");
        REXXC_line = 10;
        if (REXXC_TYPED_READY(K_0, K_0_w, K_0_s) && REXXC_FitsWhole(typed0 = K_0_w + 1))
            K_0_w = typed0, K_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_0, K_0_s, K_0_w), 1);
            K_0_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        REXXC_Say(&constant0, REXXC_Current(&K_0, K_0_s, K_0_w), NULL);
        goto EXIT_LABEL;
        if (K_0_s) REXXC_WriteShadow(&K_0, K_0_w, K_0_s), K_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves without writing the shadow back; nothing reads K after this point. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The main program maps to segment 0, and -1 sends an unknown name to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Here the loop body is entered once and not left normally, since segment0 ends in a longjmp. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
