/* QUILLFEN: loop_start_number.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Number 0 selects the only segment. Any fn outside that one value is looked up by name in
   REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Too large for a long long, which ends at 9223372036854775807. The loop that uses this limit
   therefore compares against its text. */
SYMBOL_ENTRY constant0 = {NULL, {65480, 0, 0.000000, "10000000000000000001", 0, 0, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {1348, 0, 0.000000, "1e3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {1056, 0, 0.000000, "2E1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {61214, 0, 0.000000, "12345678901234567890123", 0, 0, 1, 1, 0, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {61200, 0, 0.000000, "12345678901234567890124", 0, 0, 1, 1, 0, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {49, 0, 0L, "0.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {4464, 0, 0.000000, "1E19", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1490, 7, 0.000000, " 7 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {48, 0, 1.23456789011999999999L, "1.23456789012", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program leaves through longjmp, which makes setjmp return 1 here and lets runProgram
       finish. */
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
        /* Replaces the terminator after each argument with a blank, so argv[1] reads as the whole
           command line. The arguments have to be adjacent in memory for this to work. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "loop_start_number.rex";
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
    /* Only the seventh loop needs a stored limit, since its limit is an expression. The others
       compare directly with a constant. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown5;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&S_0, &constant8);
        (REXXC_Assign)(&I_1, &constant7);
        /* Adding 0 turns the start text 1e3 into a number, as REXX does for the start value of a
           loop. */
        REXXC_line = 2;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant6, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        if (REXXC_GreaterVN_(&I_1, 1000))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* The start text " 7 " has blanks around it. REXX arithmetic ignores them, so the loop
           runs once for 7. */
        REXXC_line = 3;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant19, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 3;
        if (REXXC_GreaterVN_(&I_1, 7))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        /* Adding 0 also rounds to the current precision. With REXX's default of nine digits,
           1.23456789012 becomes 1.23456789. */
        REXXC_line = 4;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant20, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 4;
        /* The second value, 2.23456789, is already above 2, so there is one pass. */
        if (REXXC_GreaterVN_(&I_1, 2))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant17, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 5;
        if (REXXC_GreaterVN_(&I_1, 0))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant12, &constBuf[j++]));
        j-=1;
        loopDown5 = REXXC_LessVN_(&constant16, 0);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 6;
        /* 1.50 and 2.00 pass the test and 2.50 doesn't, so the body runs twice. */
        if (loopDown5 ? REXXC_LessVN_(&I_1, 2) : REXXC_GreaterVN_(&I_1, 2))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_Increment(&I_1, &constant16);
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        /* The next loop takes its start from a variable, so the text 2E1 is turned into a number
           only when 0 is added to it. The values shown are 20 and 21. */
        REXXC_line = 7;
        (REXXC_Assign)(&S_0, &constant13);
        REXXC_line = 8;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &S_0, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 8;
        if (REXXC_GreaterVN_(&I_1, 21))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        /* The start is -S. Negating is arithmetic in itself, so no 0 is added here, unlike for the
           other start values. */
        REXXC_line = 9;
        (REXXC_Assign)(&I_1, REXXC_Negate(&S_0, &constBuf[j++]));
        j-=1;
        /* The limit -20 is copied into loopLimit7 before its two temporaries are given back by
           lowering j. */
        REXXC_AssignNumber(&loopLimit7, REXXC_AddVN(REXXC_Negate(&constant9, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 9;
        /* Start and limit are both -20, though one comes from 2E1 and the other from 20. The body
           runs once, and -19 ends the loop. */
        if (REXXC_Greater_(&I_1, &loopLimit7))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        /* The last two loops count in steps of 1 on numbers of 20 and 23 digits. With nine digits
           the added 1 would be rounded away, so the precision is raised to 40 first. */
        REXXC_NumericDigits((getString)(&constant11));
        REXXC_line = 11;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant18, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 11;
        /* The limit is passed as text because it doesn't fit a long long. 1E19 is one below it, so
           there are two passes. */
        if (REXXC_GreaterVS_(&I_1, "10000000000000000001"))
        {
            goto DO_8_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        (REXXC_Assign)(&I_1, (REXXC_AddNV)(0, &constant14, &constBuf[j++]));
        j-=1;
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 12;
        /* Start and limit differ only in the last of 23 digits, 3 against 4, which again gives two
           passes. */
        if (REXXC_GreaterVS_(&I_1, "12345678901234567890124"))
        {
            goto DO_9_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        /* Leaves by longjmp, so the steps after the segment loop in REXXC_Function aren't run for
           this segment. */
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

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

    /* Taken before a segment can change the precision, so that a normal return can give the caller
       its own settings back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* labelTable holds only its closing NULL here, so a negative index leads to UNKNOWN, whose
           segment is -1. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Nothing has changed the line or the numeric settings by this point, so this return needs no
       restoring. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
