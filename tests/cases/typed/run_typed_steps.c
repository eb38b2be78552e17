/* QUILLFEN: run_typed_steps.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* Ids index labelSegment, so the main program is 0 and UNKNOWN sits one past the last real label.
   A new label needs an id below UNKNOWN and a matching slot in both labelTable and labelSegment. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY STEP_7 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_8 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_9 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_11 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_10 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43700, 999999980, 0.000000, "999999980", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {61646, 0, 0.000000, "down:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {57246, 0, 0.000000, "past:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {21824, 0, 0.000000, "1000000010", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {222, 0, 0.000000, "n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {22156, 0, 0.000000, "squares:", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {64774, 0, 0.000000, "by k:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and starts the main program. The longjmp at EXIT_LABEL
       comes back here with 1, so the test fails and runProgram returns instead of starting the
       program again. The jump is valid only while runProgram is still active. */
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
        /* Joins the arguments in place into one string that starts at argv[1]: for a, b and c, the
           NUL after a and the one after b become blanks, giving "a b c". argNumber starts at 2, so
           the last NUL stays as the end. With no argument the loop is skipped and argPtr, then
           NULL, is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_typed_steps.rex";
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

/* Runs the Rexx main program: four DO loops whose step comes from an expression, with a SAY after
   each. A step is worked out once, before the first test, so changes the body makes to the step's
   variables do not alter the count. Control leaves through the longjmp at EXIT_LABEL, so
   REXXC_Function gets no segment index back from here. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Each loop keeps its step in its own entry, apart from the variable it was computed from.
       REXXC_Increment reads this entry, while the typed increment uses the whole number loaded
       from it. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown4;
    int loopDown3;
    int loopDown2;
    int loopDown1;
    /* Shadow pairs: _w holds a variable's value as a C whole number and _s tells whether that copy
       is in force. While _s is nonzero the SYMBOL_ENTRY may be out of date, so reads go through
       REXXC_Current, and code that assigns the entry directly must leave _s at 0. */
    long long D_8_w = 0;
    int D_8_s = 0;
    long long I_9_w = 0;
    int I_9_s = 0;
    long long K_11_w = 0;
    int K_11_s = 0;
    long long N_6_w = 0;
    int N_6_s = 0;
    long long STEP_7_w = 0;
    int STEP_7_s = 0;
    long long typed0 = 0;
    int loopStepIsWhole1 = 0;
    long long loopStepWhole1 = 0;
    int loopStepIsWhole2 = 0;
    long long loopStepWhole2 = 0;
    int loopStepIsWhole3 = 0;
    long long loopStepWhole3 = 0;
    int loopStepIsWhole4 = 0;
    long long loopStepWhole4 = 0;
     
    /* Gives each variable its own upper-case name as its value, which is what Rexx yields for a
       variable that has not been set. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_6, &constant15);
        (REXXC_Assign)(&STEP_7, &constant3);
        (REXXC_Assign)(&D_8, &constant12);
        (REXXC_Assign)(&I_9, &constant13);
        (REXXC_Assign)(&LINE_10, &constant24);
        (REXXC_Assign)(&K_11, &constant14);
        REXXC_line = 4;
        (REXXC_Assign)(&K_11, &constant8);
        REXXC_line = 5;
        (REXXC_Assign)(&LINE_10, &constant0);
        REXXC_line = 6;
        (REXXC_Assign)(&I_9, &constant6);
        /* Adding 0 makes the BY value a number before it is stored as the step. In these helper
           names V goes with a SYMBOL_ENTRY operand and N with a C number, in argument order. */
        REXXC_AssignNumber(&loopStep1, REXXC_AddVN(REXXC_Current(&K_11, K_11_s, K_11_w), 0, &constBuf[j++]));
        /* Gives back the temporary slot that constBuf[j++] took. j must drop by as many slots as
           the statement used, or the shared buffer would run full as loops repeat. */
        j-=1;
        loopStepIsWhole1 = REXXC_LoadWhole(&loopStep1, &loopStepWhole1);
        loopDown1 = REXXC_LessVN_(&loopStep1, 0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        if (loopDown1 ? (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w < 20 : REXXC_LessVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 20)) : (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w > 20 : REXXC_GreaterVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 20)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* The sum goes to typed0 first and reaches K_11_w only if REXXC_FitsWhole accepts it, so
           the fallback still starts from the old value. K becomes 13 in the first pass while the
           step stays 3; after seven passes K is 73. */
        if (REXXC_TYPED_READY(K_11, K_11_w, K_11_s) && REXXC_FitsWhole(typed0 = 10 + K_11_w))
            K_11_w = typed0, K_11_s = 1;
        else
        {
            REXXC_Assign(&K_11, REXXC_AddNV(10, REXXC_Current(&K_11, K_11_s, K_11_w), &constBuf[j++]));
            j-=1;
            /* The new value is now in the entry, so the shadow must be dropped; otherwise later
               reads could take the old K_11_w. */
            K_11_s = 0;
        }
        REXXC_line = 8;
        REXXC_AppendPieces(&LINE_10, "1", REXXC_Current(&I_9, I_9_s, I_9_w), NULL);
        REXXC_line = 6;
        if (loopStepIsWhole1 && REXXC_TYPED_READY(I_9, I_9_w, I_9_s) && REXXC_FitsWhole(typed0 = I_9_w + loopStepWhole1))
            I_9_w = typed0, I_9_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_9, I_9_s, I_9_w), &loopStep1);
            I_9_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Say(&constant23, &LINE_10, &constant20, REXXC_Current(&K_11, K_11_s, K_11_w), NULL);
        REXXC_line = 11;
        (REXXC_Assign)(&D_8, &constant7);
        REXXC_line = 12;
        (REXXC_Assign)(&LINE_10, &constant0);
        REXXC_line = 13;
        (REXXC_Assign)(&I_9, &constant16);
        /* Loop 1 can leave the shadow in force with 22 in it. Clearing the flag makes the fresh 10
           in the entry count; otherwise loop 2 would go on from 22. */
        I_9_s = 0;
        REXXC_AssignNumber(&loopStep2, REXXC_AddVN(REXXC_SubtractNV(1, REXXC_MultiplyVN(REXXC_Current(&D_8, D_8_s, D_8_w), 2, &constBuf[j++]), REXXC_Slot()), 0, REXXC_Slot()));
        j-=3;
        loopStepIsWhole2 = REXXC_LoadWhole(&loopStep2, &loopStepWhole2);
        loopDown2 = REXXC_LessVN_(&loopStep2, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 13;
        if (loopDown2 ? (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w < 1 : REXXC_LessVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 1)) : (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 1)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 14;
        REXXC_AppendPieces(&LINE_10, "1", REXXC_Current(&I_9, I_9_s, I_9_w), NULL);
        REXXC_line = 13;
        if (loopStepIsWhole2 && REXXC_TYPED_READY(I_9, I_9_w, I_9_s) && REXXC_FitsWhole(typed0 = I_9_w + loopStepWhole2))
            I_9_w = typed0, I_9_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_9, I_9_s, I_9_w), &loopStep2);
            I_9_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        REXXC_Say(&constant2, &LINE_10, NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&STEP_7, &constant11);
        REXXC_line = 18;
        (REXXC_Assign)(&LINE_10, &constant0);
        REXXC_line = 19;
        (REXXC_Assign)(&I_9, &constant1);
        I_9_s = 0;
        REXXC_AssignNumber(&loopStep3, REXXC_AddVN(REXXC_Current(&STEP_7, STEP_7_s, STEP_7_w), 0, &constBuf[j++]));
        j-=1;
        loopStepIsWhole3 = REXXC_LoadWhole(&loopStep3, &loopStepWhole3);
        loopDown3 = REXXC_LessVN_(&loopStep3, 0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 19;
        /* The limit has ten digits and is passed as text, so this test has no typed branch and
           compares the entry that REXXC_Current supplies. */
        if (loopDown3 ? REXXC_LessVS_(REXXC_Current(&I_9, I_9_s, I_9_w), "1000000010") : REXXC_GreaterVS_(REXXC_Current(&I_9, I_9_s, I_9_w), "1000000010"))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 20;
        REXXC_AppendPieces(&LINE_10, "1", REXXC_Current(&I_9, I_9_s, I_9_w), NULL);
        REXXC_line = 19;
        /* With step 7 the sum 999999994 + 7 = 1000000001 moves from nine digits to ten. If
           REXXC_FitsWhole turns it down, I_9_w is left as it was and REXXC_Increment carries on
           from that value. */
        if (loopStepIsWhole3 && REXXC_TYPED_READY(I_9, I_9_w, I_9_s) && REXXC_FitsWhole(typed0 = I_9_w + loopStepWhole3))
            I_9_w = typed0, I_9_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_9, I_9_s, I_9_w), &loopStep3);
            I_9_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        REXXC_Say(&constant4, &LINE_10, NULL);
        REXXC_line = 23;
        (REXXC_Assign)(&N_6, &constant5);
        REXXC_line = 24;
        (REXXC_Assign)(&LINE_10, &constant0);
        REXXC_line = 25;
        (REXXC_Assign)(&I_9, &constant10);
        I_9_s = 0;
        REXXC_AssignNumber(&loopStep4, REXXC_AddVN(REXXC_AddVN(REXXC_Multiply(REXXC_Current(&N_6, N_6_s, N_6_w), REXXC_Current(&N_6, N_6_s, N_6_w), &constBuf[j++]), 4, REXXC_Slot()), 0, REXXC_Slot()));
        j-=3;
        loopStepIsWhole4 = REXXC_LoadWhole(&loopStep4, &loopStepWhole4);
        loopDown4 = REXXC_LessVN_(&loopStep4, 0);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 25;
        if (loopDown4 ? (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w < 40 : REXXC_LessVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 40)) : (REXXC_TYPED_READY(I_9, I_9_w, I_9_s) ? I_9_w > 40 : REXXC_GreaterVN_(REXXC_Current(&I_9, I_9_s, I_9_w), 40)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 26;
        if (REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && REXXC_FitsWhole(typed0 = 1 + N_6_w))
            N_6_w = typed0, N_6_s = 1;
        else
        {
            REXXC_Assign(&N_6, REXXC_AddNV(1, REXXC_Current(&N_6, N_6_s, N_6_w), &constBuf[j++]));
            j-=1;
            N_6_s = 0;
        }
        REXXC_line = 27;
        REXXC_AppendPieces(&LINE_10, "1", REXXC_Current(&I_9, I_9_s, I_9_w), NULL);
        REXXC_line = 25;
        if (loopStepIsWhole4 && REXXC_TYPED_READY(I_9, I_9_w, I_9_s) && REXXC_FitsWhole(typed0 = I_9_w + loopStepWhole4))
            I_9_w = typed0, I_9_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_9, I_9_s, I_9_w), &loopStep4);
            I_9_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        REXXC_Say(&constant22, &LINE_10, &constant21, REXXC_Current(&N_6, N_6_s, N_6_w), NULL);
        goto EXIT_LABEL;
        if (D_8_s) REXXC_WriteShadow(&D_8, D_8_w, D_8_s);
        if (I_9_s) REXXC_WriteShadow(&I_9, I_9_w, I_9_s);
        if (K_11_s) REXXC_WriteShadow(&K_11, K_11_w, K_11_s);
        if (N_6_s) REXXC_WriteShadow(&N_6, N_6_w, N_6_s);
        if (STEP_7_s) REXXC_WriteShadow(&STEP_7, STEP_7_w, STEP_7_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label id to its segment; -1 marks an id that has no segment and must be run by name. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs a label and the segments that follow it until one returns SEGMENT_RETURNS. The result is
   activation.returnValue, which stays NULL unless a segment stores one. A longjmp out of a segment
   skips the clean-up at the end. */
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
    /* The entry id applies to the first segment; a segment reached by falling through gets
       MAIN_PROGRAM_L instead. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
