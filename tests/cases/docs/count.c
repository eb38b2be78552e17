/* QUILLFEN: count.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Adds the whole numbers from 1 to 10 and prints the total, 55, after the words "The sum is". main
   prepares the command line and starts the runtime, and runProgram calls REXXC_Function, which
   picks segment0. There the loop adds in C integers while the values fit and falls back to the
   runtime's own arithmetic when they do not. Each variable thus has two copies, a symbol entry and
   an integer, and its state flag must be kept in step with whichever was written last. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_0 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_1 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Text, value 10, length 2 and length plus one, 3, describe the same constant and have to agree. */
SYMBOL_ENTRY constant3 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {28604, 0, 0.000000, "The sum is", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env is filled here, and this frame must still be live when segment0 jumps back to it. */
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

    REXXC_file = "count.rex";
    REXXC_Initialize();
    /* argv[1] now holds the arguments as one line, or NULL is passed when there were none. */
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
    long long I_0_w = 0;
    /* Both state flags start at 0, so the values assigned to the symbol entries before the loop
       are the current ones and need no reset. */
    int I_0_s = 0;
    long long TOTAL_1_w = 0;
    int TOTAL_1_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_0, &constant2);
        (REXXC_Assign)(&TOTAL_1, &constant5);
        REXXC_line = 4;
        (REXXC_Assign)(&TOTAL_1, &constant0);
        REXXC_line = 5;
        (REXXC_Assign)(&I_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        if ((REXXC_TYPED_READY(I_0, I_0_w, I_0_s) ? I_0_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_0, I_0_s, I_0_w), 10)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* Both operands must be usable as integers and the sum must fit before TOTAL_1_w changes.
           In the pass for 3 the total is 3, typed0 becomes 6 and is then stored. If a check fails,
           the old total is still there for the other branch. */
        if (REXXC_TYPED_READY(TOTAL_1, TOTAL_1_w, TOTAL_1_s) && REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = TOTAL_1_w + I_0_w))
            TOTAL_1_w = typed0, TOTAL_1_s = 1;
        else
        {
            /* Either variable may have its newest value only in the integer copy, so both are
               fetched through REXXC_Current. */
            REXXC_Assign(&TOTAL_1, REXXC_Add(REXXC_Current(&TOTAL_1, TOTAL_1_s, TOTAL_1_w), REXXC_Current(&I_0, I_0_s, I_0_w), &constBuf[j++]));
            j-=1;
            TOTAL_1_s = 0;
        }
        REXXC_line = 5;
        if (REXXC_TYPED_READY(I_0, I_0_w, I_0_s) && REXXC_FitsWhole(typed0 = I_0_w + 1))
            I_0_w = typed0, I_0_s = 1;
        else
        {
            /* The result is not assigned back, so the increment has to take effect in the entry
               that REXXC_Current hands over. */
            REXXC_IncrementN(REXXC_Current(&I_0, I_0_s, I_0_w), 1);
            I_0_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        /* Reads the total through its state flag, because the loop does not copy TOTAL_1_w back to
           the entry after each addition. */
        REXXC_Say(&constant4, REXXC_Current(&TOTAL_1, TOTAL_1_s, TOTAL_1_w), NULL);
        goto EXIT_LABEL;
        if (I_0_s) REXXC_WriteShadow(&I_0, I_0_w, I_0_s), I_0_s = 2;
        if (TOTAL_1_s) REXXC_WriteShadow(&TOTAL_1, TOTAL_1_w, TOTAL_1_s), TOTAL_1_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the whole program, not just this segment, so the code after the loop in
           REXXC_Function does not run for it. */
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
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The table has only its closing NULL, so a looked-up name gives UNKNOWN and is run as an
           external command with its arguments as one line. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs only after a normal return, and only when a segment has set the flag in this call's own
       activation. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
