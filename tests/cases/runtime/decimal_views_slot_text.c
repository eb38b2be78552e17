/* QUILLFEN: decimal_views_slot_text.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a short Rexx loop that checks whether text results survive the reuse of temporary slots and
   can still be used as numbers. main joins the arguments and enters through runProgram;
   REXXC_Function selects the single segment, which leaves by longjmp. The loop counter lives
   partly in C locals, so its symbol entry can lag behind, and code that needs the entry must go
   through REXXC_Current. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The program has no labels of its own, so a call by name finds nothing here and goes to an
   external routine. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_0 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_3 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Carries text only, with neither number flag set, unlike 1.5 below, which has a floating value as
   well. */
SYMBOL_ENTRY constant10 = {NULL, {108, 0, 0.000000, "7.25", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returns 0 on the direct call and 1 after the longjmp at the program's end, which skips a
       second run. */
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
        /* Walks to the end of the joined text so far; the blank written there links it to the next
           argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "decimal_views_slot_text.rex";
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
    /* Native copy of the loop counter, so that counting can avoid decimal arithmetic. */
    long long I_3_w = 0;
    /* Becomes 1 when only the native copy has advanced, and 0 when the symbol entry holds the
       current value. */
    int I_3_s = 0;
    long long typed0 = 0;
     
    /* Each variable first gets its own name as value, which is what Rexx reads from a variable not
       yet assigned. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&C_0, &constant8);
        (REXXC_Assign)(&B_1, &constant7);
        (REXXC_Assign)(&A_2, &constant6);
        (REXXC_Assign)(&I_3, &constant9);
        REXXC_line = 3;
        (REXXC_Assign)(&I_3, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_3, I_3_w, I_3_s) ? I_3_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_3, I_3_s, I_3_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        REXXC_Assign(&A_2, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant0, &constant3}));
        /* The slot goes back at once, so the next two assignments can reuse it. A must therefore
           hold "ab" independently of the slot by the time it is printed. */
        j-=1;
        REXXC_line = 5;
        /* REXXC_Current is needed because I_3 itself may be behind the native count. B becomes
           1.5, 3.0 and 4.5 over the three passes. */
        REXXC_Assign(&B_1, REXXC_Multiply(&constant11, REXXC_Current(&I_3, I_3_s, I_3_w), &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&C_0, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant10, &constant5}));
        j-=1;
        REXXC_line = 7;
        /* C holds the text 7.25 cut by LEFT, and the two sums read it as a number: 0 + 7.25 and 2
           * 7.25. */
        REXXC_Say(&A_2, &B_1, &C_0, REXXC_AddNV(0, &C_0, &constBuf[j++]), REXXC_MultiplyNV(2, &C_0, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 3;
        /* The sum goes into typed0 first, so I_3_w keeps its old value if the result does not fit
           and the decimal branch can start from it. */
        if (REXXC_TYPED_READY(I_3, I_3_w, I_3_s) && REXXC_FitsWhole(typed0 = I_3_w + 1))
            I_3_w = typed0, I_3_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_3, I_3_s, I_3_w), 1);
            /* The entry was just incremented, so the native copy is out of date and must not be
               used as current. */
            I_3_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_3_s) REXXC_WriteShadow(&I_3, I_3_w, I_3_s), I_3_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Drops the active calls and resumes in runProgram. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Follows the label to its segment and runs it to the end. The caller's source line is put back
   before returning, so later statements are not reported under the routine's line. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The lookup index is raised by 1 because number 0 belongs to the main program, which has
           no name in the table. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
