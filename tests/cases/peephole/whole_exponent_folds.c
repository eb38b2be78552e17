/* QUILLFEN: whole_exponent_folds.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that does arithmetic on whole numbers written with exponents, such as 15E+2,
   and prints the results. segment0 first stores four such values in variables, then uses them
   beside the same kind of numbers written straight into expressions, so both routes can be
   compared. Intermediate results live in slots counted by j and are released after each clause.
   There are no labels beyond the main program, and the end is reached by longjmp back into
   runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the end mark, so every lookup by name fails and leads to UNKNOWN. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY E_7 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_6 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_5 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_4 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Exponent forms carry no ready integer or floating value: both value fields are 0 and the two
   flags after the text are 0. Their worth has to come from the text, unlike "25" or "0.25". */
SYMBOL_ENTRY constant0 = {NULL, {28720, 0, 0.000000, "12E+1", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {96, 0, 0.000000, "1.5E+3", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.25L, "0.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {993, 150, 0.000000, "150", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {4918, 0, 0.000000, "4E+2", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {29622, 0, 0.000000, "15E+2", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {4150, 0, 0.000000, "2E+2", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {4144, 0, 0.000000, "2E+1", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {4272, 0, 0.000000, "3E+1", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Sets the target for the longjmp at the end of segment0. */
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

    REXXC_file = "whole_exponent_folds.rex";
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

        /* Each variable first gets its own name, so the order of the four assignments has no
           effect on the result. */
        REXXC_Assign(&H_4, &constant8);
        REXXC_Assign(&G_5, &constant7);
        REXXC_Assign(&F_6, &constant6);
        REXXC_Assign(&E_7, &constant5);
        REXXC_line = 4;
        /* 15E+2 plus 0 makes E worth 1500. The first operand is handed over as C text and the
           second as a symbol entry. */
        REXXC_Assign(&E_7, REXXC_AddSV("15E+2", &constant2, &constBuf[j++]));
        /* The slot can be reused at once, because REXXC_Assign has finished with the value. */
        j-=1;
        REXXC_line = 5;
        /* Negating the constant gives -1500; this form has a single operand. */
        REXXC_Assign(&F_6, REXXC_Negate(&constant18, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        /* 1.5E+3 times 1 is 1500, the same worth as E from another spelling. */
        REXXC_Assign(&G_5, REXXC_MultiplySV("1.5E+3", &constant3, &constBuf[j++]));
        j-=1;
        REXXC_line = 7;
        /* 2E+1 minus 0 is 20. */
        REXXC_Assign(&H_4, REXXC_SubtractSV("2E+1", &constant2, &constBuf[j++]));
        j-=1;
        REXXC_line = 8;
        REXXC_Say(&E_7, &F_6, &G_5, &H_4, NULL);
        REXXC_line = 9;
        /* The seven values are worth 2250, -2250, 2250, 5, -2250, 2250 and 60. The fifth and sixth
           repeat the first two with the number in the expression itself instead of a variable, and
           the last is 3 times the sum 2E+1 + 0. */
        REXXC_Say(REXXC_Multiply(&E_7, &constant16, &constBuf[j++]), REXXC_Multiply(&F_6, &constant16, REXXC_Slot()), REXXC_Multiply(&G_5, &constant16, REXXC_Slot()), REXXC_Multiply(&H_4, &constant11, REXXC_Slot()), REXXC_Multiply(REXXC_Negate(&constant18, REXXC_Slot()), &constant16, REXXC_Slot()), REXXC_MultiplySV("15E+2", &constant16, REXXC_Slot()), REXXC_MultiplyNV(3, REXXC_AddSV("2E+1", &constant2, REXXC_Slot()), REXXC_Slot()), NULL);
        /* Nine slots for seven values: the negated number and the inner sum each need one of their
           own. */
        j-=9;
        REXXC_line = 10;
        /* Worth 184500, 4.5, 225, 25 and 25. The fourth operand is a finished constant and takes
           no slot, while the fifth works out the same 25 as (30 + 20) times 0.5. */
        REXXC_Say(REXXC_MultiplyNV(123, REXXC_AddSV("15E+2", &constant2, &constBuf[j++]), REXXC_Slot()), REXXC_MultiplyNV(3, REXXC_AddNV(0, &constant12, REXXC_Slot()), REXXC_Slot()), REXXC_MultiplyNV(150, &constant16, REXXC_Slot()), &constant9, REXXC_Multiply(REXXC_AddSV("3E+1", &constant20, REXXC_Slot()), &constant15, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 11;
        /* Worth 800, 1200, -300, 300 and 1200. Here 4E+2 is added to itself, once as text and once
           as a symbol entry, and 2E+2 is used both negated and added to 0. */
        REXXC_Say(REXXC_AddSV("4E+2", &constant17, &constBuf[j++]), REXXC_Multiply(REXXC_AddSV("4E+2", &constant17, REXXC_Slot()), &constant16, REXXC_Slot()), REXXC_Multiply(REXXC_Negate(&constant19, REXXC_Slot()), &constant16, REXXC_Slot()), REXXC_Multiply(REXXC_AddNV(0, &constant19, REXXC_Slot()), &constant16, REXXC_Slot()), REXXC_MultiplySV("12E+1", &constant10, REXXC_Slot()), NULL);
        /* The count must match the slots taken above: five results and three inner ones. A wrong
           count would shift the slots of later clauses. */
        j-=8;
        /* Ends the program by the jump to env, so control does not come back to the loop in
           REXXC_Function. */
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Label 0 leads to segment 0; the -1 is below the valid positions and sends the call to REXXC_Run. */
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
        /* With an empty labelTable the result is UNKNOWN, which is 1 here and still a valid index
           for labelSegment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The next segment number is the return value of the current one, so SEGMENT_RETURNS ends the
       loop without a separate flag. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
