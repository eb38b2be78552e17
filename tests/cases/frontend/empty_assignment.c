/* QUILLFEN: empty_assignment.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program, translated to C, that stores empty text in a simple variable, in a
   whole stem and in compound variables, then says each value or its length. main joins the
   arguments into one command line and hands runProgram to REXXC_RunMain. runProgram marks a jump
   target in env and calls REXXC_Function, which looks up a segment in labelSegment and runs it.
   The main segment ends by jumping back to env, so control does not return through REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_1 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_2 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType T_0_S;
/* The empty text is a real value with its own entry, unlike the NULL string of a variable that has
   not been set. The twelfth and thirteenth numbers follow the text length: 0 and 1 here, 1 and 2
   for "A". */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* A list of tail parts ends with NULL. This one holds the constant "1" and so names T.1, while the
   lists with &K_1 take the tail from whatever K holds when they are evaluated. */
SYMBOL_ENTRY *compound0[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&K_1,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&K_1,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&K_1,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&K_1,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program starts. The later longjmp arrives here
       with 1, skips the call and lets runProgram return normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Without arguments this is NULL, which does no harm because the loop below needs argc above 2
       before it reads through the pointer. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    T_0_S.name.v.string = "T.";
    T_0_S.name.v.string_ok = TRUE;
    T_0_S.name.v.number_ok = FALSE;
    T_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass turns the terminator between two arguments into a blank, so "a" and "b" become
           "a b" in argv[1]. This relies on the argument strings lying one after another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "empty_assignment.rex";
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

        /* By the REXX rule, a variable without a value yields its own name in capitals, so A, K
           and S start as "A", "K" and "S". */
        REXXC_Assign(&A_0, &constant3);
        REXXC_Assign(&K_1, &constant4);
        REXXC_Assign(&S_2, &constant5);
        REXXC_line = 2;
        REXXC_Assign(&S_2, &constant0);
        REXXC_line = 3;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant6, &S_2), &constant7), CN(REXXC_TextLength(&S_2)), NULL);
        /* Gives back the temporaries of the line above: two joins and one CN make 3. The compound
           lines also count two evaluations, which makes 5. */
        j-=3;
        REXXC_line = 4;
        REXXC_SetStem(&T_0_S, &constant8);
        REXXC_line = 5;
        /* Assigning to a stem gives every tail that value, so the "x" set before is replaced and
           T.1 and T.7 both read as empty. */
        REXXC_SetStem(&T_0_S, &constant0);
        REXXC_line = 6;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant6, REXXC_EvalCompound(&T_0_S, compound0)), &constant7), CN(REXXC_TextLength(REXXC_EvalCompound(&T_0_S, compound1))), NULL);
        j-=5;
        REXXC_line = 7;
        REXXC_SetCompound(&T_0_S, &constant9, compound2);
        REXXC_line = 8;
        /* K still holds "K", so this replaces the "y" just stored in T.K. Reading it back must
           give a length of 0. */
        REXXC_SetCompound(&T_0_S, &constant0, compound3);
        REXXC_line = 9;
        REXXC_Say(CN(REXXC_TextLength(REXXC_EvalCompound(&T_0_S, compound4))), REXXC_Join(REXXC_Join(&constant6, REXXC_EvalCompound(&T_0_S, compound5)), &constant7), NULL);
        j-=5;
        REXXC_line = 10;
        REXXC_Assign(&A_0, &constant1);
        REXXC_Assign(&A_0, &constant0);
        REXXC_Say(CN(REXXC_TextLength(&A_0)), NULL);
        j-=1;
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

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* After the first segment, entry goes back to the main value so that a following segment
       starts at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
