/* QUILLFEN: run_zero_count_loop.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program in C form whose loops with a repeat count of zero skip their bodies
   and also their WHILE and UNTIL conditions. Control passes from main through REXXC_RunMain to
   runProgram, which marks the exit point in env and calls REXXC_Function for the main code.
   REXXC_Function picks a segment by label number or name and follows the index it hands back until
   SEGMENT_RETURNS. The segments share the global variable entries, REXXC_line and the slot
   counters j and k, while a return value travels in the Activation of its own call. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define G_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A position here is the label number less one (F at 0 for F_L, G at 1 for G_L), because
   REXXC_Function adds 1 to the index it finds. NULL ends the list. */
char *labelTable[] = {"F",
                      "G",
                      NULL};
SYMBOL_ENTRY V_23 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_27 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_24 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_25 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_26 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The 17 and 18 near the end are the length of the text and that length plus one, so they have to
   change together with the string. */
SYMBOL_ENTRY constant0 = {NULL, {56690, 0, 0.000000, "until not reached", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {28618, 0, 0.000000, "condition not tested", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct return of setjmp is 0 and starts the main code. A longjmp to env makes it return
       1, which skips the call and lets runProgram finish, so env is usable only while this
       function is active. */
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
        /* Turns the terminator between two arguments into a blank, so argv[1] grows into the whole
           command line: a, b and c become "a b c". This relies on the argument strings lying back
           to back in memory. With argc below 3 the loop is skipped, so a NULL argv[1] is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_zero_count_loop.rex";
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
    long loopCounter5;
    long loopCounter4;
    long loopCounter3;
    long loopCounter2;
    long loopCounter1;
    /* While X_24_s is nonzero the newest value of X is in X_24_w and the entry X_24 may be stale;
       at 0 the entry counts. Y is kept the same way. */
    long long X_24_w = 0;
    int X_24_s = 0;
    long long Y_25_w = 0;
    int Y_25_s = 0;
    long long typed0 = 0;
     
    /* An unset REXX variable yields its own name, hence the texts "V" and "X" as first values. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&V_23, &constant11);
        (REXXC_Assign)(&X_24, &constant12);
        REXXC_line = 2;
        (REXXC_Assign)(&Y_25, &constant6);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The test comes before the body, so the body runs for counter values 0 and 1 and the loop
           ends at 2. */
        if (loopCounter1 == 2)
            goto DO_1_BOTTOM;
        loopCounter2 = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        /* The first test already leaves, so Y keeps 7 and is not set to 9. */
        if (loopCounter2 == 0)
            goto DO_2_BOTTOM;
        REXXC_line = 2;
        Y_25_w = 9, Y_25_s = 1;
        loopCounter2++;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        /* Every way out of a loop comes through its BOTTOM label, so this pop matches the push
           made on entry. */
        loopIndex--;
        REXXC_line = 2;
        /* Adds in native integers if Y is at hand as a whole number and the sum fits; typed0 holds
           the sum so that X changes only after the check. With Y = 7, either path gives 8. */
        if (REXXC_TYPED_READY(Y_25, Y_25_w, Y_25_s) && REXXC_FitsWhole(typed0 = 1 + Y_25_w))
            X_24_w = typed0, X_24_s = 1;
        else
        {
            REXXC_Assign(&X_24, REXXC_AddNV(1, REXXC_Current(&Y_25, Y_25_s, Y_25_w), &constBuf[j++]));
            j-=1;
            X_24_s = 0;
        }
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 2;
        REXXC_Say(REXXC_Current(&X_24, X_24_s, X_24_w), NULL);
        REXXC_line = 4;
        (REXXC_Assign)(&Z_26, &constant3);
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        if (loopCounter3 == 0)
            goto DO_3_BOTTOM;
        REXXC_line = 7;
        REXXC_Assign(&Z_26, &constant4);
        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        REXXC_Say(&constant10, &Z_26, NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&W_27, &constant3);
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 12;
        /* The count is tested ahead of the WHILE condition. In the other order F would run and set
           W to 2, and the line shown after the loop would no longer carry 1. */
        if (loopCounter4 == 0)
            goto DO_4_BOTTOM;
        /* A called label sees only the global entries, so a value held natively is written back
           first; clearing the state makes later reads use the entry, which the call may change. */
        if (X_24_s) REXXC_WriteShadow(&X_24, X_24_w, X_24_s), X_24_s = 0;
        if (Y_25_s) REXXC_WriteShadow(&Y_25, Y_25_w, Y_25_s), Y_25_s = 0;
        if (!getBoolean(REXXC_Returned(REXXC_Function(F_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))))))
        {
            /* The slots are given back in both branches, as the jump would otherwise leave j and k
               one too high. */
            j-=1;
            k-=1;
            goto DO_4_BOTTOM;
        }
        else
        {
            j-=1;
            k-=1;
        }
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        REXXC_Say(&constant1, &W_27, NULL);
        REXXC_line = 16;
        (REXXC_Assign)(&V_23, &constant3);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        if (loopCounter5 == 0)
            goto DO_5_BOTTOM;
        REXXC_line = 18;
        if (X_24_s) REXXC_WriteShadow(&X_24, X_24_w, X_24_s), X_24_s = 0;
        if (Y_25_s) REXXC_WriteShadow(&Y_25, Y_25_w, Y_25_s), Y_25_s = 0;
        /* UNTIL is tested after the body and a true result leaves, the reverse of the WHILE loop
           above. With a count of 0, G is not called and V stays 1. */
        if (getBoolean(REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))))))
        {
            j-=1;
            k-=1;
            goto DO_5_BOTTOM;
        }
        else
        {
            j-=1;
            k-=1;
        }
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        REXXC_Say(&constant0, &V_23, NULL);
        goto EXIT_LABEL;
        if (X_24_s) REXXC_WriteShadow(&X_24, X_24_w, X_24_s), X_24_s = 2;
        if (Y_25_s) REXXC_WriteShadow(&Y_25, Y_25_w, Y_25_s), Y_25_s = 2;
        return (1);

    EXIT_LABEL:

        /* Drops the active REXXC_Function call, so its steps after the segment loop do not run. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 23;
        REXXC_Assign(&W_27, &constant4);
        REXXC_line = 24;
        activation->returnValue = &constant2;
        /* With fn equal to MAIN_PROGRAM_L there is no caller to return to, so RETURN ends the
           program with this value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    G_LABEL:

        REXXC_line = 25;
        REXXC_Assign(&V_23, &constant4);
        REXXC_line = 26;
        activation->returnValue = &constant3;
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
    segment2,
};

/* Indexed by entry, so the order has to follow the label numbers. A negative value means that no
   segment here serves the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
    2,  /* G_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A call by name is looked up: "G" gives index 1, entry 2 and so segment 2. A name not in the
       table becomes UNKNOWN and goes to REXXC_Run with the arguments as one line. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Passes the original fn, not entry, so that RETURN can tell a call from the main code. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called segment has moved REXXC_line on, so the caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
