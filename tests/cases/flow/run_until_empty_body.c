/* QUILLFEN: run_until_empty_body.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define FIRSTOVER_L         1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"FIRSTOVER",
                      NULL};
SYMBOL_ENTRY C_13 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_11 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_8 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_9 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_10 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_12 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The REXX name LIMIT has two entries: this one for the main program and LIMIT_7_in0 for
   FIRSTOVER. Parsing the argument there leaves the main program's LIMIT as it was. */
SYMBOL_ENTRY LIMIT_7 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIMIT_7_in0 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {29824, 0, 0.000000, "FIRSTOVER", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Holds the variable's own name, which is the value REXX gives a variable before its first
   assignment. segment0 stores it in LIMIT_7 before anything else. */
SYMBOL_ENTRY constant10 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Also the landing point for EXIT: longjmp makes setjmp give 1, so the program is not started
       again and control goes back to the caller of runProgram. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counts the arguments still to be joined to the first. argPtr stays on the space just
       written, so the next scan carries on from there rather than from the start. */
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

    REXXC_file = "run_until_empty_body.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless the label returns a value; REXXC_Function passes it on as its own result. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has opened a variable scope, so that REXXC_Function closes it after
       the last segment has returned. */
    int killScope;
} Activation;

/* Lies outside the indexes of segments, which start at 0, so it cannot be taken for a next
   segment. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    /* From here on, each variable has a native copy in _w and a state in _s: 0 when the global
       entry is current, 1 when the copy is newer. Code that changes one side must set the state to
       match. */
    long long I_11_w = 0;
    int I_11_s = 0;
    long long J_8_w = 0;
    int J_8_s = 0;
    long long K_9_w = 0;
    int K_9_s = 0;
    long long M_10_w = 0;
    int M_10_s = 0;
    long long N_12_w = 0;
    int N_12_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&LIMIT_7, &constant10);
        REXXC_line = 2;
        (REXXC_Assign)(&J_8, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        /* The limit is tested before each pass, natively when the typed value is ready and through
           the runtime otherwise. J passes with 1, 2 and 3 and stops at 4, so 4 is the value
           printed after the loop. */
        if ((REXXC_TYPED_READY(J_8, J_8_w, J_8_s) ? J_8_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_8, J_8_s, J_8_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* typed0 takes the sum before J_8_w does, so a sum that does not fit leaves the old value
           for the fallback, which increments the entry and drops the shadow. */
        if (REXXC_TYPED_READY(J_8, J_8_w, J_8_s) && REXXC_FitsWhole(typed0 = J_8_w + 1))
            J_8_w = typed0, J_8_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_8, J_8_s, J_8_w), 1);
            J_8_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 4;
        REXXC_Say(REXXC_Current(&J_8, J_8_s, J_8_w), NULL);
        REXXC_line = 5;
        (REXXC_Assign)(&J_8, &constant1);
        /* The assignment wrote to the entry, while the shadow may still hold 4 from the first
           loop. Without this reset the second loop would read that 4 and stop at once. */
        J_8_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 5;
        if ((REXXC_TYPED_READY(J_8, J_8_w, J_8_s) ? J_8_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_8, J_8_s, J_8_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(J_8, J_8_w, J_8_s) && REXXC_FitsWhole(typed0 = J_8_w + 1))
            J_8_w = typed0, J_8_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_8, J_8_s, J_8_w), 1);
            J_8_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        REXXC_Say(REXXC_Current(&J_8, J_8_s, J_8_w), NULL);
        REXXC_line = 6;
        (REXXC_Assign)(&K_9, &constant2);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 6;
        /* With a step of 3 the counter goes 2, 5, 8, 11 and never equals the limit of 10, so the
           test has to be greater than; 11 is printed. */
        if ((REXXC_TYPED_READY(K_9, K_9_w, K_9_s) ? K_9_w > 10 : REXXC_GreaterVN_(REXXC_Current(&K_9, K_9_s, K_9_w), 10)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(K_9, K_9_w, K_9_s) && REXXC_FitsWhole(typed0 = K_9_w + 3))
            K_9_w = typed0, K_9_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_9, K_9_s, K_9_w), 3);
            K_9_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(REXXC_Current(&K_9, K_9_s, K_9_w), NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&M_10, &constant1);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 8;
        if ((REXXC_TYPED_READY(M_10, M_10_w, M_10_s) ? M_10_w > 20 : REXXC_GreaterVN_(REXXC_Current(&M_10, M_10_s, M_10_w), 20)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        /* The second condition ends the loop long before the limit of 20: 5 times 5 is 25 and
           passes, 6 times 6 is 36 and stops, leaving M at 6. The product borrows a constBuf slot,
           so both branches must lower j again. */
        if (REXXC_GreaterVN_(REXXC_Multiply(REXXC_Current(&M_10, M_10_s, M_10_w), REXXC_Current(&M_10, M_10_s, M_10_w), &constBuf[j++]), 30))
        {
            j-=1;
            goto DO_4_BOTTOM;
        }
        else
        {
            j-=1;
        }
        if (REXXC_TYPED_READY(M_10, M_10_w, M_10_s) && REXXC_FitsWhole(typed0 = M_10_w + 1))
            M_10_w = typed0, M_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&M_10, M_10_s, M_10_w), 1);
            M_10_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Say(REXXC_Current(&M_10, M_10_s, M_10_w), NULL);
        REXXC_line = 11;
        /* Other segments see only the global entries, so newer shadows are written out before the
           calls. State 0 makes later reads start from the entries again. */
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (J_8_s) REXXC_WriteShadow(&J_8, J_8_w, J_8_s), J_8_s = 0;
        if (K_9_s) REXXC_WriteShadow(&K_9, K_9_w, K_9_s), K_9_s = 0;
        if (M_10_s) REXXC_WriteShadow(&M_10, M_10_w, M_10_s), M_10_s = 0;
        if (N_12_s) REXXC_WriteShadow(&N_12, N_12_w, N_12_s), N_12_s = 0;
        /* The first result is kept in hold because C does not fix the order in which arguments are
           evaluated. Calling both inside REXXC_Say could run the second call first. The results
           are 6 for 5 and 13 for 12. */
        hold[0] = REXXC_Returned(REXXC_Function(FIRSTOVER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(FIRSTOVER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6)))), NULL);
        /* Gives back the buffer slots of both calls together, and only after REXXC_Say has used
           the results. */
        j-=2;
        k-=2;
        REXXC_line = 12;
        (REXXC_Assign)(&I_11, &constant1);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(I_11, I_11_w, I_11_s) ? I_11_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_11, I_11_s, I_11_w), 3)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_FitsWhole(typed0 = 0 + I_11_w))
            N_12_w = typed0, N_12_s = 1;
        else
        {
            REXXC_Assign(&N_12, REXXC_AddNV(0, REXXC_Current(&I_11, I_11_s, I_11_w), &constBuf[j++]));
            j-=1;
            N_12_s = 0;
        }
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 13;
        if (REXXC_NotLess_(REXXC_Current(&N_12, N_12_s, N_12_w), REXXC_MultiplyNV(2, REXXC_Current(&I_11, I_11_s, I_11_w), &constBuf[j++])))
        {
            j-=1;
            goto DO_6_BOTTOM;
        }
        else
        {
            j-=1;
        }
        if (REXXC_TYPED_READY(N_12, N_12_w, N_12_s) && REXXC_FitsWhole(typed0 = N_12_w + 1))
            N_12_w = typed0, N_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_12, N_12_s, N_12_w), 1);
            N_12_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        REXXC_Say(REXXC_Current(&I_11, I_11_s, I_11_w), REXXC_Current(&N_12, N_12_s, N_12_w), NULL);
        REXXC_line = 12;
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_FitsWhole(typed0 = I_11_w + 1))
            I_11_w = typed0, I_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_11, I_11_s, I_11_w), 1);
            I_11_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 2;
        if (J_8_s) REXXC_WriteShadow(&J_8, J_8_w, J_8_s), J_8_s = 2;
        if (K_9_s) REXXC_WriteShadow(&K_9, K_9_w, K_9_s), K_9_s = 2;
        if (M_10_s) REXXC_WriteShadow(&M_10, M_10_w, M_10_s), M_10_s = 2;
        if (N_12_s) REXXC_WriteShadow(&N_12, N_12_w, N_12_s), N_12_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the whole program by returning to the setjmp in runProgram; the REXXC_Function call
           that started this segment does not finish. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long C_13_w = 0;
    int C_13_s = 0;
    long long typed0 = 0;
     
    FIRSTOVER_LABEL:

        if (C_13_s) REXXC_WriteShadow(&C_13, C_13_w, C_13_s), C_13_s = 0;
        /* Opening the scope and setting killScope belong together: without the flag REXXC_Function
           would leave the scope open after the return. */
        scope++;
        activation->killScope = TRUE;
        /* Done inside the new scope and before the argument is parsed, so that the value lands in
           a LIMIT that belongs to this call. */
        REXXC_OwnVariable(&LIMIT_7_in0);
        REXXC_line = 19;
        REXXC_ParseArgument(args, 0, FALSE, &LIMIT_7_in0);
        REXXC_line = 20;
        /* Sets only the shadow; the entry C_13 keeps its old content until the shadow is written
           back, so reads in the loop go through REXXC_Current. */
        C_13_w = 1, C_13_s = 1;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 20;
        /* The limit comes from the caller and need not be a whole number, so the comparison is
           left to the runtime. C ends as the first count above it: 6 for 5, and 1 at once for a
           limit of 0. */
        if (REXXC_Greater_(REXXC_Current(&C_13, C_13_s, C_13_w), &LIMIT_7_in0))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(C_13, C_13_w, C_13_s) && REXXC_FitsWhole(typed0 = C_13_w + 1))
            C_13_w = typed0, C_13_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&C_13, C_13_s, C_13_w), 1);
            C_13_s = 0;
        }
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        /* The result is taken while the scope is still open, as REXXC_Function closes it only
           after this segment has returned. */
        activation->returnValue = REXXC_Return(REXXC_Current(&C_13, C_13_s, C_13_w));
        /* True only if the main program ran on into this label instead of calling it. A RETURN
           then has no caller to go back to and ends the program with the value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (C_13_s) REXXC_WriteShadow(&C_13, C_13_w, C_13_s), C_13_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (C_13_s) REXXC_WriteShadow(&C_13, C_13_w, C_13_s), C_13_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* The order must agree with the indexes in labelSegment and with the next index a segment returns
   when control runs on. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* FIRSTOVER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the segments overwrite REXXC_line: FIRSTOVER leaves it at 22, while its caller
       is still on 11. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* labelTable leaves out the main program, so FIRSTOVER at index 0 becomes entry 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* An unknown label is handed to REXXC_Run with its arguments as one line. This has to happen
       before the loop, which would take the -1 as SEGMENT_RETURNS and yield NULL. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs segments until one returns SEGMENT_RETURNS; another result is the index of the segment
       to run next. fn stays the same throughout, so a later segment can still tell how the call
       began. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
