/* QUILLFEN: loop_without_test.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* No labels can be called by name in this program, so the table holds only its end marker. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass through setjmp returns 0 and runs the program. Leaving through EXIT_LABEL
       makes it return 1, which skips the call and lets runProgram finish. */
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "loop_without_test.rex";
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
    long loopCounter1;
    /* X_1_w is a native integer copy of X, and X_1_s tells whether that copy is in use. At 0 the
       symbol entry X_1 holds the value. */
    long long X_1_w = 0;
    int X_1_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        /* The parentheses around REXXC_Assign below stop a function-like macro of that name from
           expanding, so the function itself is called. */
        REXXC_line = 1;
        (REXXC_Assign)(&X_1, &constant0);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The count is tested before the body and raised after it, so the body runs for 0, 1 and
           2, and X is shown as 1, 2 and 3. */
        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 3;
        REXXC_Say(REXXC_Current(&X_1, X_1_s, X_1_w), NULL);
        REXXC_line = 4;
        /* The sum goes to typed0 first, so X_1_w still has the old value if the result does not
           fit and the other branch has to redo the addition. */
        if (REXXC_TYPED_READY(X_1, X_1_w, X_1_s) && REXXC_FitsWhole(typed0 = 1 + X_1_w))
            X_1_w = typed0, X_1_s = 1;
        else
        {
            /* General addition on symbol entries. The sum sits in a constBuf slot until it is
               assigned to X; then the slot is given back, and clearing X_1_s makes the entry the
               current value again. */
            REXXC_Assign(&X_1, REXXC_AddNV(1, REXXC_Current(&X_1, X_1_s, X_1_w), &constBuf[j++]));
            j-=1;
            X_1_s = 0;
        }
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (X_1_s) REXXC_WriteShadow(&X_1, X_1_w, X_1_s), X_1_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves segment0 for good, with no return to the dispatch loop. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because segment0 overwrites REXXC_line with its own clause numbers. */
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
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
