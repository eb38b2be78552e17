/* QUILLFEN: if_nesting.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Tests how nested IF statements become jumps, including an ELSE that belongs to the inner of two
   IFs. Conditions are negated: a false one jumps over its THEN part to the ELSE or the end label,
   and a true one falls through. The variables hold their own names, so the comparisons work on the
   texts "A" and "B". After the last IF the segment leaves by longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C2_1 = {"C2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C1_2 = {"C1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {50336, 0, 0.000000, "differ", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {14708, 0, 0.000000, "less", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {13992, 0, 0.000000, "same", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {630, 0, 0.000000, "C2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {624, 0, 0.000000, "C1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env has to be filled here first, because the segment ends by jumping to it while this
       function is still active. */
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

    REXXC_file = "if_nesting.rex";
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

        /* Gives the variables the values REXX defines for unassigned ones, their own names in
           upper case, before a condition reads them. */
        REXXC_Assign(&B_0, &constant4);
        REXXC_Assign(&C2_1, &constant7);
        REXXC_Assign(&C1_2, &constant8);
        REXXC_Assign(&A_3, &constant3);
        REXXC_line = 2;
        /* The form ending in an underscore yields a truth value for C, so no constBuf slot is
           claimed and j stays as it is. */
        if (!REXXC_GreaterVN_(&A_3, 1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_Say(&A_3, NULL);

    IF_END_1_LABEL:

        REXXC_line = 3;
        /* When C1 is false, control passes both the inner THEN and its ELSE, and C2 is not looked
           at. */
        if (!getBoolean(&C1_2))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* The ELSE is paired with this nearer IF. C1 true with C2 true prints 1, and C1 true with
           C2 false prints 2. */
        if (!getBoolean(&C2_1))
        {
            goto IF_ELSE_3_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant1, NULL);
        /* Without this jump the THEN branch would run on into the ELSE and print 2 after 1. */
        goto IF_END_3_LABEL;


    IF_ELSE_3_LABEL:

        REXXC_line = 3;
        REXXC_Say(&constant2, NULL);

    IF_END_3_LABEL:


    IF_END_2_LABEL:

        REXXC_line = 4;
        /* "A" and "B" differ, so control goes to the ELSE branch and prints "differ". */
        if (!REXXC_Equal_(&A_3, &B_0))
        {
            goto IF_ELSE_4_LABEL;
        }
        else
        {
        }
        REXXC_line = 5;
        puts("same");
        goto IF_END_4_LABEL;


    IF_ELSE_4_LABEL:

        REXXC_line = 8;
        puts("differ");
        REXXC_line = 9;
        /* This IF sits inside the ELSE branch, so it is reached after "differ". "B" sorts after
           "A", which makes the test false and skips "less". */
        if (!REXXC_Less_(&B_0, &A_3))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        puts("less");

    IF_END_5_LABEL:


    /* Both branches of the outer IF meet here: the THEN part by its jump, the ELSE part by falling
       through from its inner IF. */
    IF_END_4_LABEL:

        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program from inside the segment, so the loop in REXXC_Function does not get a
           next segment number from it. */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment means the name is not a label of this program. It is then handed to
       REXXC_Run, with the arguments turned into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* No segment here sets killScope, so it keeps its initial FALSE and no scope is closed. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
