/* QUILLFEN: time_elapsed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks the elapsed clock of REXX's TIME builtin: starting it, reading it, resetting it and
   watching it pass 1.2 seconds. As readings differ from run to run, segment0 mostly prints their
   type, leading digits, length and comparisons. main and runProgram lead through REXXC_Function to
   segment0, and its longjmp brings control back to the setjmp in runProgram. The order of the TIME
   calls matters throughout, because a reset changes what later readings return. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY E_2 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_1 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {64842, 100000, 0.000000, "100000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {8552, 0, 0.000000, "TIME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {39306, 0, 0.000000, "Reset", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {7476, 0, 0.000000, "Elapsed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* A fraction is kept in the floating field and flagged by the sixth field, where whole numbers use
   the second and fifth. */
SYMBOL_ENTRY constant14 = {NULL, {48, 0, 1.20000000000000000004L, "1.2", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A non-zero return means the script has ended through longjmp, so it is not started again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is NULL, and the loop below does not run to read it. */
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

    REXXC_file = "time_elapsed.rex";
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
    long loopCounter2;
    /* Holds intermediate results so that calls happen in script order; C leaves the order of a
       call's arguments open. */
    SYMBOL_ENTRY *hold[6];
    /* N_0_w keeps N as a plain integer during the counting loop. N_0_s is non-zero while that
       copy, and not the entry N_0, carries the current value. */
    long long N_0_w = 0;
    int N_0_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_0, &constant7);
        (REXXC_Assign)(&R_1, &constant8);
        (REXXC_Assign)(&E_2, &constant6);
        REXXC_line = 3;
        /* The first elapsed reading starts the clock and yields 0. */
        REXXC_Say(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6}), NULL);
        j-=1;
        REXXC_line = 4;
        (REXXC_Assign)(&E_2, REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6}));
        j-=1;
        /* The parentheses round a function name keep a function-like macro of that name from
           expanding. Five results are taken here, matching the five slots released next. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&E_2, &constant7}), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&E_2, &constant2}), CN((REXXC_TextLength)(&E_2)), (REXXC_NotLessVN)(&E_2, 0, &constBuf[j++]), (REXXC_LessVN)(&E_2, 1, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 5;
        (REXXC_Assign)(&R_1, REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant8}));
        j-=1;
        /* R was read after E with no reset in between, so it cannot be the smaller. The R option
           also restarts the clock once it has been read. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&R_1, &constant7}), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&R_1, &constant2}), CN((REXXC_TextLength)(&R_1)), REXXC_NotLess(&R_1, &E_2, &constBuf[j++]), NULL);
        j-=4;
        REXXC_line = 6;
        (REXXC_Assign)(&E_2, REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant9}));
        j-=1;
        /* The lower-case option works like E. The reading counts from the reset just above and so
           should be below 1. */
        REXXC_Say(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&E_2, &constant2}), CN((REXXC_TextLength)(&E_2)), (REXXC_LessVN)(&E_2, 1, &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 7;
        (REXXC_Assign)(&N_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The counter restarts on each outer pass, while N keeps growing across passes. */
        loopCounter2 = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 9;
        /* The test comes before the body, which runs for counter values 0 to 99999. Both branches
           release the slot, because the jump would otherwise leave j one too high. */
        if (REXXC_Equal_(CN(loopCounter2), &constant5))
        {
            j-=1;
            goto DO_2_BOTTOM;
        }
        else
        {
            j-=1;
        }
        /* The sum goes to typed0 first. If it does not fit, N_0_w still has the old value for the
           slower path below. */
        if (REXXC_TYPED_READY(N_0, N_0_w, N_0_s) && REXXC_FitsWhole(typed0 = 1 + N_0_w))
            N_0_w = typed0, N_0_s = 1;
        else
        {
            /* Adds through the runtime, starting from the current value wherever it is held, then
               clears the flag so that the entry N_0 counts as current. */
            REXXC_Assign(&N_0, REXXC_AddNV(1, REXXC_Current(&N_0, N_0_s, N_0_w), &constBuf[j++]));
            j-=1;
            N_0_s = 0;
        }
        loopCounter2++;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        hold[0] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6});
        /* An UNTIL test: it follows the body, so the inner loop runs at least once, and exactly
           1.2 still goes round again. The slot is released after the comparison has read it. */
        if (!REXXC_Greater_(hold[0], &constant14))
        {
            j-=1;
            goto DO_1_TOP;
        }
        else
        {
            j-=1;
        }

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        (REXXC_Assign)(&E_2, REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6}));
        j-=1;
        /* A reading such as 1.200345 has length 8, its point at position 2 and "1." as its first
           two characters. */
        REXXC_Say(CN((REXXC_TextLength)(&E_2)), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant0, &E_2}), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&E_2, &constant3}), NULL);
        j-=3;
        REXXC_line = 12;
        /* The reset has to come first: its own reading still covers the long loop, while the
           readings after it start from zero and are expected to be below 1. */
        hold[0] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant8});
        hold[1] = REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){hold[0], &constant3});
        hold[2] = (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6}), 1, &constBuf[j++]);
        hold[3] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant6});
        hold[4] = REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){hold[3], &constant2});
        hold[5] = (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant13}), 1, &constBuf[j++]);
        REXXC_Say(hold[1], hold[2], hold[4], hold[5], (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant12}), 1, &constBuf[j++]), NULL);
        /* Five TIME results, two LEFT results and three comparisons make ten slots, held until
           printing is done. */
        j-=10;
        goto EXIT_LABEL;
        if (N_0_s) REXXC_WriteShadow(&N_0, N_0_w, N_0_s), N_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control goes straight to runProgram, passing over the rest of REXXC_Function. */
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

    /* The only number accepted as it stands is 0; others are resolved through labelName. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* segment0 is the sole segment, so the loop body is entered once. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
