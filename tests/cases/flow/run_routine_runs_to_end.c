/* QUILLFEN: run_routine_runs_to_end.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment directly, and each label's number is one more than its place in
   labelTable, because the main program has no entry there. UNKNOWN must stay the highest, since
   REXXC_Function takes it as its upper bound. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define BUMP_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TWICE",
                      "BUMP",
                      NULL};
SYMBOL_ENTRY TWICE_7 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_5 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BUMP_6 = {"BUMP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {45724, 0, 0.000000, "back again", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {14546, 0, 0.000000, "loop", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {14842, 0, 0.000000, "last", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call gives 0 and starts the program. A later longjmp to env arrives here with 1,
       skips the call and lets runProgram return normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because a lone argument needs no joining: with argc 4 the loop runs twice and
       turns two terminators into spaces. With no arguments it does not run, so the null argv[1] is
       not read. */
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

    REXXC_file = "run_routine_runs_to_end.rex";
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
    /* Each _w and _s pair shadows a global entry as a native number. State 0 means the entry holds
       the current value; 1 means the shadow is newer and must be written back before other code
       reads the entry. */
    long long I_4_w = 0;
    int I_4_s = 0;
    long long X_5_w = 0;
    int X_5_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_4, &constant4);
        REXXC_line = 2;
        (REXXC_Assign)(&X_5, &constant1);
        REXXC_line = 3;
        /* Called labels work on the global entries, so newer shadows go out first. Clearing the
           state sends later reads to the entry, where BUMP leaves its change: X goes from 1 to 2
           here. */
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s), I_4_s = 0;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 0;
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Say(&constant3, &X_5, NULL);
        REXXC_line = 5;
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s), I_4_s = 0;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 0;
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_Say(&constant0, &X_5, NULL);
        REXXC_line = 6;
        (REXXC_Assign)(&I_4, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        if ((REXXC_TYPED_READY(I_4, I_4_w, I_4_s) ? I_4_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_4, I_4_s, I_4_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s), I_4_s = 0;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 0;
        /* Raises X by 2 through two BUMP calls, so the passes print 5 and 7 after the 3 printed
           before the loop. */
        REXXC_Function(TWICE_L, NULL, NULL);
        REXXC_line = 8;
        REXXC_Say(&constant5, REXXC_Current(&I_4, I_4_s, I_4_w), REXXC_Current(&X_5, X_5_s, X_5_w), NULL);
        REXXC_line = 6;
        /* The sum goes to typed0 first, so if it does not fit, I_4_w is still intact for the
           runtime's increment below. */
        if (REXXC_TYPED_READY(I_4, I_4_w, I_4_s) && REXXC_FitsWhole(typed0 = I_4_w + 1))
            I_4_w = typed0, I_4_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_4, I_4_s, I_4_w), 1);
            I_4_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Say(&constant6, REXXC_Current(&X_5, X_5_s, X_5_w), NULL);
        goto EXIT_LABEL;
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s), I_4_s = 2;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 2;
        return (1);

    EXIT_LABEL:

        /* Goes straight back to runProgram, so the closing steps of the REXXC_Function call in
           progress do not run. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        REXXC_line = 13;
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_line = 14;
        REXXC_Function(BUMP_L, NULL, NULL);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long X_5_w = 0;
    int X_5_s = 0;
    long long typed0 = 0;
     
    BUMP_LABEL:

        REXXC_line = 17;
        if (REXXC_TYPED_READY(X_5, X_5_w, X_5_s) && REXXC_FitsWhole(typed0 = 1 + X_5_w))
            X_5_w = typed0, X_5_s = 1;
        else
        {
            /* The sum borrows a constBuf slot, which is given back once X_5 has been assigned.
               State 0 then marks the entry as current. */
            REXXC_Assign(&X_5, REXXC_AddNV(1, REXXC_Current(&X_5, X_5_s, X_5_w), &constBuf[j++]));
            j-=1;
            X_5_s = 0;
        }
        /* fn keeps the number the call began with, even after control runs on into a later
           segment. A called BUMP therefore returns, while one reached by running on from the main
           program ends the program. */
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The shadow is a local, so a sum left in it must reach X_5 here or the caller would go on
           with the old value. */
        if (X_5_s) REXXC_WriteShadow(&X_5, X_5_w, X_5_s), X_5_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TWICE_L */
    2,  /* BUMP_L */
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
        /* BUMP sits at index 1 in labelTable and so becomes entry 2; a negative index, for a name
           not found, becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Must come before the loop: the -1 of an unknown label equals SEGMENT_RETURNS, so the loop
       would not run and the call would give NULL instead of handing the name to REXXC_Run. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called segment has moved REXXC_line to its own source lines, 17 for BUMP, so the
       caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
