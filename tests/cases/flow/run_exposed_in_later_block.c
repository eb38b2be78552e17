/* QUILLFEN: run_exposed_in_later_block.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* One above the index of "F" in labelTable, matching the index + 1 in REXXC_Function. */
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY F_4 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Runs the program on the direct return of 0; the jump from an EXIT_LABEL returns 1 and only
       lets runProgram end. */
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

    REXXC_file = "run_exposed_in_later_block.rex";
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Assign(&X_3, &constant2);
        REXXC_line = 3;
        /* F shares X through its expose: it shows 5 twice, then sets 7, so the line after this
           call shows 7. */
        REXXC_Function(F_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Say(&X_3, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Native copy of I, valid while I_5_s is not 0. It saves going through the symbol entry on
       each pass. */
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    F_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        /* Starts F's own variable scope; killScope tells REXXC_Function to end it after the
           segment returns. */
        scope++;
        activation->killScope = TRUE;
        /* Links X in the new scope to the caller's X, so it comes after scope++. Without it F
           would neither show 5 nor pass 7 back. */
        REXXC_Expose(&X_3);
        REXXC_line = 7;
        I_5_w = 1, I_5_s = 1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        REXXC_Say(&X_3, NULL);
        /* Control is back at the DO clause for the increment, so the line number returns from 8 to
           7. */
        REXXC_line = 7;
        /* The result is checked in typed0 before I_5_w is changed. If it does not fit, the entry
           is incremented from the old value and I_5_s is cleared, so the entry counts from then
           on. */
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
        REXXC_line = 10;
        /* Runs after the loop, so both passes have already shown 5 when X becomes 7. */
        REXXC_Assign(&X_3, &constant3);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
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
        /* Entry 0 cannot come out of a lookup by name: the smallest index, 0, gives F_L, and a
           name that is not found gives UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN maps to -1, so a name that is not a label here is handed to REXXC_Run with its
       arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* F leaves REXXC_line at 10; the main program goes on with the line it called from, 3. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
