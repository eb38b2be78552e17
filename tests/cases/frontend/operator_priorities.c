/* QUILLFEN: operator_priorities.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that prints the results of comparisons, logical operators and fixed
   expressions. main joins the command-line words and passes runProgram to REXXC_RunMain;
   runProgram marks the exit point in env and calls REXXC_Function, which picks segment0 through
   labelSegment. The REXX variables are globals, while intermediate results take slots in constBuf
   counted by j, and each statement gives back as many as it took. The program ends with a longjmp
   to env, so segment0 may run only below a live runProgram call. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the end marker, as the program has no labels of its own; a call by name therefore
   ends at UNKNOWN in REXXC_Function. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_6 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OK_4 = {"OK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The text's length and that length plus one stand near the end of the entry, 7 and 8 for
   "default", and must change along with the text. */
SYMBOL_ENTRY constant1 = {NULL, {29466, 0, 0.000000, "default", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* A numeric constant carries its value beside its text, here 1 and "1", and has 1 in the fifth
   field where text constants have 0. */
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {233, 64, 0.000000, "64", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {228, 55, 0.000000, "55", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {3268, 0, 0.000000, "yes", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {30666, 0, 0.000000, "1 0 0", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1896, 0, 0.000000, "1 1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {1802, 0, 0.000000, "2 0", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {940, 0, 0.000000, "x3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {740, 0, 0.000000, "OK", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program starts. The longjmp at EXIT_LABEL comes
       back here with 1, the call is skipped and runProgram returns normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined string. With no arguments the
       loop is not entered, so argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass turns one terminator into a space, which relies on the argument strings lying
           back to back in memory. For a, b and c, argc is 4, two passes run and argv[1] reads "a b
           c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "operator_priorities.rex";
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

        /* An unset REXX variable has its own name as its value, so each one is given that text
           before the first clause runs. */
        REXXC_Assign(&OK_4, &constant22);
        REXXC_Assign(&B_5, &constant12);
        REXXC_Assign(&A_6, &constant11);
        REXXC_Assign(&X_7, &constant14);
        REXXC_line = 2;
        REXXC_Assign(&X_7, &constant0);
        REXXC_line = 3;
        if (!getBoolean(REXXC_Or(REXXC_StrictEqualSV("", &X_7, &constBuf[j++]), REXXC_StrictEqualSV(",", &X_7, REXXC_Slot()), REXXC_Slot())))
        {
            /* The condition took three slots, one by j++ and two by REXXC_Slot. Both branches must
               give them back, since the goto skips the else part. */
            j-=3;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=3;
        }
        puts("default");

    IF_END_1_LABEL:

        REXXC_line = 4;
        REXXC_Assign(&A_6, &constant6);
        REXXC_Assign(&B_5, &constant7);
        REXXC_line = 5;
        /* A is 3 and B is 4, so 3 > 2, 4 < 5 and 3 <> 4 all hold and OK becomes 1. */
        REXXC_Assign(&OK_4, REXXC_And(REXXC_And(REXXC_GreaterVN(&A_6, 2, &constBuf[j++]), REXXC_LessVN(&B_5, 5, REXXC_Slot()), REXXC_Slot()), REXXC_NotEqual(&A_6, &B_5, REXXC_Slot()), REXXC_Slot()));
        /* Three comparisons and two ANDs used five slots. */
        j-=5;
        REXXC_line = 6;
        REXXC_Say(&OK_4, NULL);
        REXXC_line = 7;
        REXXC_Say(&constant13, NULL);
        REXXC_line = 8;
        REXXC_Say(&constant10, NULL);
        REXXC_line = 9;
        REXXC_Say(&constant15, NULL);
        REXXC_line = 10;
        REXXC_Say(&constant3, NULL);
        REXXC_line = 11;
        puts("x3");
        REXXC_line = 12;
        puts("1 0 0");
        REXXC_line = 13;
        REXXC_Assign(&X_7, &constant18);
        REXXC_line = 14;
        /* X was just set to "a b", so the test holds and "yes" is printed. The result is used
           directly as a C condition, so there is no slot to give back. */
        if (!REXXC_EqualSV_("a b", &X_7))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        puts("yes");

    IF_END_2_LABEL:

        REXXC_line = 15;
        REXXC_Say(&constant4, NULL);
        REXXC_line = 16;
        REXXC_Say(&constant4, NULL);
        REXXC_line = 17;
        REXXC_Say(&constant4, NULL);
        REXXC_line = 18;
        REXXC_Say(&constant4, NULL);
        REXXC_line = 19;
        puts("2 0");
        REXXC_line = 20;
        puts("1 1");
        REXXC_line = 21;
        REXXC_Say(&constant7, NULL);
        REXXC_line = 22;
        REXXC_Say(&constant8, NULL);
        REXXC_line = 23;
        REXXC_Say(&constant9, NULL);
        REXXC_line = 24;
        REXXC_Say(&constant3, NULL);
        REXXC_line = 25;
        REXXC_Say(&constant3, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, so the code after the segment loop in REXXC_Function
           does not run on this path. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by the label numbers defined at the top, so the order must match them; -1 marks a name
   that has no segment here. */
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
        /* Table positions start at 0 but entry 0 is the main program, hence the added 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment receives the requested entry; any later one is entered at its top,
       because entry is reset after each step. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
