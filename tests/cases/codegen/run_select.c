/* QUILLFEN: run_select.rex */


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
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_0 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {362, 0, 0.000000, "2x", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15622, 0, 0.000000, "four", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {15856, 0, 0.000000, "five", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The integer value, the length 5 and the length plus one, 6, sit beside the text "60000", so a
   changed text needs all of them changed. */
SYMBOL_ENTRY constant15 = {NULL, {29002, 60000, 0.000000, "60000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {21970, 0, 0.000000, "matched", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call and 1 after the longjmp, so the program starts once and
       the second arrival just returns to the runtime. */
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
        /* Each pass turns one terminator into a blank. With arguments a, b and c, argc is 4 and
           two passes make argv[1] read "a b c", which relies on the strings lying back to back. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_select.rex";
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
    long long I_1_w = 0;
    /* State 1 means I_1_w is newer than the entry I_1, and 0 means the entry holds the current
       value. Code that changes one copy must set this flag to match. */
    int I_1_s = 0;
    long long T_0_w = 0;
    int T_0_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&T_0, &constant11);
        (REXXC_Assign)(&I_1, &constant10);
        REXXC_line = 2;
        (REXXC_Assign)(&I_1, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        do
        {
            REXXC_line = 4;
            if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w == 1 : REXXC_EqualVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 1)))
            {
                puts("one");
                break;
            }
            REXXC_line = 5;
            /* The joined text takes a temporary slot counted by j. Both outcomes give it back, in
               the branch and again after it, because the break skips the second decrement. */
            if (REXXC_EqualVS_(REXXC_Join(REXXC_Current(&I_1, I_1_s, I_1_w), &constant14), "2x"))
            {
                j-=1;
                puts("two");
                break;
            }
            j-=1;
            REXXC_line = 6;
            if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 3)))
            {
                do
                {
                    REXXC_line = 8;
                    if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w == 4 : REXXC_EqualVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 4)))
                    {
                        puts("four");
                        /* Leaves only the inner block. The break after that block leaves the outer
                           one, so 4 and 5 do not go on to the "other" line. */
                        break;
                    }
                    REXXC_line = 9;
                    puts("five");
                }
                while (0);
                break;
            }
            REXXC_line = 12;
            /* Of the values 1 to 5 only 3 arrives here: 1 and 2 match the first two tests, and 4
               and 5 are greater than 3. */
            REXXC_Say(&constant13, REXXC_Current(&I_1, I_1_s, I_1_w), NULL);
        }
        while (0);
        REXXC_line = 2;
        /* The sum goes to typed0 first, so I_1_w still has its old value if the range check fails
           and the slow path can start from it. */
        if (REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = I_1_w + 1))
            I_1_w = typed0, I_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_1, I_1_s, I_1_w), 1);
            /* The increment was made on the symbol entry, so the integer copy is now out of date. */
            I_1_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        (REXXC_Assign)(&T_0, &constant5);
        REXXC_line = 17;
        (REXXC_Assign)(&I_1, &constant6);
        /* The first loop ends with 6 in I_1_w. Without this reset the state could still be 1, and
           the second loop would start from 6 instead of the 1 just assigned. T_0_s needs no reset
           because it is still 0 here. */
        I_1_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 17;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 60000 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 60000)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        do
        {
            REXXC_line = 19;
            if (REXXC_EqualVS_(REXXC_Join(REXXC_Current(&I_1, I_1_s, I_1_w), &constant0), "none"))
            {
                j-=1;
                break;
            }
            j-=1;
            REXXC_line = 20;
            if (REXXC_GreaterVN_(REXXC_AddVN(REXXC_Current(&I_1, I_1_s, I_1_w), 1, &constBuf[j++]), 1))
            {
                j-=1;
                if (REXXC_TYPED_READY(T_0, T_0_w, T_0_s) && REXXC_FitsWhole(typed0 = T_0_w + 1))
                    T_0_w = typed0, T_0_s = 1;
                else
                {
                    /* The slot taken by j++ must stay reserved until the assignment has read it,
                       so the decrement comes after. */
                    REXXC_Assign(&T_0, REXXC_AddVN(REXXC_Current(&T_0, T_0_s, T_0_w), 1, &constBuf[j++]));
                    j-=1;
                    T_0_s = 0;
                }
                break;
            }
            j-=1;
        }
        while (0);
        REXXC_line = 17;
        if (REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = I_1_w + 1))
            I_1_w = typed0, I_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_1, I_1_s, I_1_w), 1);
            I_1_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 24;
        /* The newest count may exist only in T_0_w, so T is read through REXXC_Current and not
           straight from its entry. */
        REXXC_Say(&constant17, REXXC_Current(&T_0, T_0_s, T_0_w), NULL);
        goto EXIT_LABEL;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        if (T_0_s) REXXC_WriteShadow(&T_0, T_0_w, T_0_s), T_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds past REXXC_Function to runProgram, so the dispatch loop does not resume after
           this segment. */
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
        /* Entry 0 is the main program, so the name at labelTable[0] belongs to entry 1. A name
           that is not found becomes UNKNOWN, whose segment of -1 sends the call to REXXC_Run. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* entry applies only to the first segment; a segment reached by running on from another starts
       at its top with entry 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
