/* QUILLFEN: run_negative_steps.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Entry codes taken by REXXC_Function, which also index labelSegment. UNKNOWN has to stay the
   highest, because a code from it upwards is looked up by name instead. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* With no labels in the program, the list holds just its closing NULL. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_3 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_2 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* In these literal entries the second value is the whole number that a numeric text stands for,
   the fifth is 1 for numbers and 0 for text, and the twelfth and thirteenth are the text length
   without and with its terminator. "after never" carries 11 and 12; "-2" carries the value -2 and
   the sizes 2 and 3. Editing a text means changing these values with it. */
SYMBOL_ENTRY constant0 = {NULL, {37182, 0, 0.000000, "after never", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {131, -2, 0.000000, "-2", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {214, 0, 0.000000, "j", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program runs. The longjmp at EXIT_LABEL lands here
       with 1, the branch is skipped and runProgram returns normally to its caller. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting from 2 makes argc - 2 passes, each turning the next terminator after argv[1] into a
       blank so that the words read as one string. Three arguments give two blanks, and the last
       terminator stays. */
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

    REXXC_file = "run_negative_steps.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Raised by a segment that opens a variable scope, so that REXXC_Function knows to close it.
       The single segment here opens none. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter5;
    /* Each loop has a step entry of its own, because the BY value is worked out once, before the
       first test, and must not follow later changes to the variable it came from. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown5;
    int loopDown4;
    int loopDown3;
    int loopDown2;
    int loopDown1;
    /* I_3_w is a plain integer copy of I, and I_3_s tells whether it is in force. While the flag
       is 1 the entry I_3 may be behind, so reads go through REXXC_TYPED_READY or REXXC_Current,
       and a direct assignment to the entry has to leave the flag at 0. */
    long long I_3_w = 0;
    int I_3_s = 0;
    long long S_2_w = 0;
    int S_2_s = 0;
    /* Holds a sum until it has passed REXXC_FitsWhole, so a sum that is refused never overwrites
       the loop variable. */
    long long typed0 = 0;
    int loopStepIsWhole1 = 0;
    long long loopStepWhole1 = 0;
    int loopStepIsWhole2 = 0;
    long long loopStepWhole2 = 0;
    int loopStepIsWhole3 = 0;
    long long loopStepWhole3 = 0;
    int loopStepIsWhole4 = 0;
    long long loopStepWhole4 = 0;
    int loopStepIsWhole5 = 0;
    long long loopStepWhole5 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&S_2, &constant8);
        (REXXC_Assign)(&I_3, &constant6);
        REXXC_line = 2;
        (REXXC_Assign)(&I_3, &constant7);
        /* A negative step is computed as 0 minus the literal, here 0 - 3 = -3. Adding 0 then puts
           it through Rexx arithmetic, as is done with a step read from a variable. */
        REXXC_AssignNumber(&loopStep1, REXXC_AddVN(REXXC_SubtractNV(0, &constant4, &constBuf[j++]), 0, REXXC_Slot()));
        /* j indexes the scratch entries in constBuf and must drop by what the statement took.
           Steps built with REXXC_Slot() give back two, those without it give back one. */
        j-=2;
        loopStepIsWhole1 = REXXC_LoadWhole(&loopStep1, &loopStepWhole1);
        /* The sign is settled once and picks the end test: a negative step ends below the limit, a
           zero or positive one above it. */
        loopDown1 = REXXC_LessVN_(&loopStep1, 0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        /* The test comes before the body. With 10 to 1 by -3 the body sees 10, 7, 4 and 1; then -2
           < 1 ends the loop. */
        if (loopDown1 ? (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w < 1 : REXXC_LessVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 1)) : (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 1)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        REXXC_Say(&constant12, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 2;
        /* The fast path needs a whole step, a usable integer copy and a sum that fits. If one of
           these fails, REXXC_Increment works on the entry, and the flag is cleared so that the
           entry counts again. */
        if (loopStepIsWhole1 && REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + loopStepWhole1))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_3, I_3_s, I_3_w), &loopStep1);
            I_3_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        /* The variable keeps the value that failed the test, so this prints -2 rather than 1. */
        REXXC_Say(&constant9, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 6;
        (REXXC_Assign)(&S_2, &constant11);
        REXXC_line = 7;
        (REXXC_Assign)(&I_3, &constant5);
        /* The previous loop may have left the integer copy in force at -2. Without this reset it
           would hide the 5 just assigned to the entry. */
        I_3_s = 0;
        /* Here the step comes from S, which is -2 at this moment, and is stored in loopStep2. */
        REXXC_AssignNumber(&loopStep2, REXXC_AddVN(REXXC_Current(&S_2, S_2_s, S_2_w), 0, &constBuf[j++]));
        j-=1;
        loopStepIsWhole2 = REXXC_LoadWhole(&loopStep2, &loopStepWhole2);
        loopDown2 = REXXC_LessVN_(&loopStep2, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 7;
        if (loopDown2 ? (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w < 0 : REXXC_LessVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 0)) : (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 0 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 0)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        REXXC_Say(&constant13, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 9;
        S_2_w = 5, S_2_s = 1;
        REXXC_line = 7;
        if (loopStepIsWhole2 && REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + loopStepWhole2))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_3, I_3_s, I_3_w), &loopStep2);
            I_3_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        REXXC_Say(&constant9, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 12;
        (REXXC_Assign)(&S_2, &constant3);
        /* S still has 5 in its integer copy from the last loop. Clearing the flag makes the new
           value 2 the one that the next step calculation reads. */
        S_2_s = 0;
        REXXC_line = 13;
        (REXXC_Assign)(&I_3, &constant2);
        I_3_s = 0;
        REXXC_AssignNumber(&loopStep3, REXXC_AddVN(REXXC_Current(&S_2, S_2_s, S_2_w), 0, &constBuf[j++]));
        j-=1;
        loopStepIsWhole3 = REXXC_LoadWhole(&loopStep3, &loopStepWhole3);
        loopDown3 = REXXC_LessVN_(&loopStep3, 0);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 13;
        if (loopDown3 ? (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w < 5 : REXXC_LessVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 5)) : (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 5)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 14;
        REXXC_Say(&constant14, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 13;
        if (loopStepIsWhole3 && REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + loopStepWhole3))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_3, I_3_s, I_3_w), &loopStep3);
            I_3_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        (REXXC_Assign)(&I_3, &constant2);
        I_3_s = 0;
        REXXC_AssignNumber(&loopStep4, REXXC_AddVN(REXXC_SubtractNV(0, &constant2, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopStepIsWhole4 = REXXC_LoadWhole(&loopStep4, &loopStepWhole4);
        loopDown4 = REXXC_LessVN_(&loopStep4, 0);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 16;
        if (loopDown4 ? (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w < 3 : REXXC_LessVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 3)) : (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 3)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        REXXC_Say(&constant15, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 16;
        if (loopStepIsWhole4 && REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + loopStepWhole4))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_3, I_3_s, I_3_w), &loopStep4);
            I_3_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        REXXC_Say(&constant0, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 20;
        (REXXC_Assign)(&I_3, &constant4);
        I_3_s = 0;
        /* Counts finished passes for the FOR limit and must be zeroed before the first test. */
        loopCounter5 = 0;
        REXXC_AssignNumber(&loopStep5, REXXC_AddVN(REXXC_SubtractNV(0, &constant2, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        loopStepIsWhole5 = REXXC_LoadWhole(&loopStep5, &loopStepWhole5);
        loopDown5 = REXXC_LessVN_(&loopStep5, 0);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 20;
        if (loopDown5 ? (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w < 1 : REXXC_LessVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 1)) : (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 1)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        if (loopCounter5 == 2)
            goto DO_5_BOTTOM;
        REXXC_line = 21;
        REXXC_Say(&constant10, REXXC_Current(&I_3, I_3_s, I_3_w), NULL);
        REXXC_line = 20;
        loopCounter5++;
        if (loopStepIsWhole5 && REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + loopStepWhole5))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&I_3, I_3_s, I_3_w), &loopStep5);
            I_3_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_3_s) REXXC_WriteShadow(&I_3, I_3_w, I_3_s);
        if (S_2_s) REXXC_WriteShadow(&S_2, S_2_w, S_2_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps back to the setjmp in runProgram, so the closing steps of REXXC_Function are not
           run for the main program. */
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

    /* A code outside the known range is resolved through its name. The list leaves out the main
       program, hence index + 1, and a name that is not found becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A label with no segment is run as an outside program, and its result is turned into an
       entry. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one to run or SEGMENT_RETURNS. entry is reset after
       the first, since a segment reached by running on starts at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
