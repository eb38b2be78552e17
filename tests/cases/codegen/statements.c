/* QUILLFEN: statements.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program with one example each of several statement forms: output, arithmetic,
   commands, joins, and assignments to a stem and to one of its elements. main first completes the
   stem's name, then joins the arguments and starts the runtime, which reaches segment0 by way of
   runProgram and REXXC_Function. The segment gives each variable its own name as its value and
   then runs the statements in order, updating REXXC_line before each one. Temporary results live
   in slots counted by j, and each statement that takes a slot gives it back before the next
   begins. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_9 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_8 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_6 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_5 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Static storage starts as zeros, and main fills in the name before the program runs. */
RexxStemType S_1_S;
SYMBOL_ENTRY constant0 = {NULL, {59034, 0, 0.000000, "ls -l", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15828, 0, 0.000000, "echo", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The length 16 counts characters after escaping, so each backslash and quote pair counts once. */
SYMBOL_ENTRY constant9 = {NULL, {57614, 0, 0.000000, "at 100% \"quoted\"", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {1902, 0, 0.000000, "1 2", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The tail is listed as pointers to symbols, closed by NULL, so it follows the value A has when
   the element is used. */
SYMBOL_ENTRY *compound0[] = {&A_9,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_1_S.name.v.string = "S.";
    /* Of the three forms only the string is marked valid, since "S." has no number behind it. This
       has to be done before REXXC_RunMain, because the program uses the stem. */
    S_1_S.name.v.string_ok = TRUE;
    S_1_S.name.v.number_ok = FALSE;
    S_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The inner loop continues from the last blank written, as argPtr is not moved back to the
           start, so each pass covers just the next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "statements.rex";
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

        /* A Rexx variable that has not been assigned yields its own name in capitals, so these
           defaults must come before the first statement that reads one. */
        REXXC_Assign(&Z_5, &constant8);
        REXXC_Assign(&Y_6, &constant7);
        REXXC_Assign(&X_7, &constant6);
        REXXC_Assign(&B_8, &constant5);
        REXXC_Assign(&A_9, &constant4);
        REXXC_line = 2;
        /* The text is constant, so it goes straight to puts, which prints the percent sign as it
           stands; printf would take it as the start of a conversion. */
        puts("at 100% \"quoted\"");
        REXXC_line = 3;
        REXXC_Say(&A_9, NULL);
        REXXC_line = 4;
        REXXC_Say(&A_9, &B_8, NULL);
        REXXC_line = 5;
        /* The sum is written to the slot that j++ reserves, and the slot is released only after
           REXXC_Say has returned. */
        REXXC_Say(REXXC_AddNV(1, &A_9, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 6;
        /* A command known in full goes directly to the C library, while the next one depends on A
           and must be built at run time. */
        system("ls -l");
        REXXC_line = 7;
        REXXC_Run(REXXC_BlankJoin(&constant1, &A_9, NULL), NULL);
        j-=1;
        REXXC_line = 8;
        /* X becomes "YZ" here, since Y and Z still hold their own names; the next statement
           replaces it. */
        REXXC_Assign(&X_7, REXXC_Join(&Y_6, &Z_5));
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&X_7, REXXC_BlankJoin(&A_9, &B_8, NULL));
        j-=1;
        REXXC_line = 10;
        /* This must come before the element is set, because assigning to a stem in Rexx gives all
           its elements the new value and would wipe out "1 2". */
        REXXC_SetStem(&S_1_S, &constant2);
        REXXC_line = 11;
        /* A still holds "A", so the element that receives "1 2" is S.A. */
        REXXC_SetCompound(&S_1_S, &constant10, compound0);
        goto EXIT_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns to the setjmp in runProgram with the value 1, leaving REXXC_Function before it
           can restore the line or read the activation. */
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

    /* With UNKNOWN at 1 and an empty label table, 0 is the only number taken as it is; others are
       looked up by name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment has to be caught here, before it could be used as an index into segments. */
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
