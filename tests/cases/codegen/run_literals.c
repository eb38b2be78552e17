/* QUILLFEN: run_literals.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Numbers the single entry point of a program that sets and prints literals: decimals, quoted
   text, a line break, and variables with "?" in their names. main fills in the stem's name and
   starts the runtime, then runProgram reaches segment0 through REXXC_Function. segment0 prints and
   jumps back to env to finish. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY q_3 = {"?", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_5 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHATq_4 = {"WHAT?", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_1_S;
SYMBOL_ENTRY constant0 = {NULL, {37480, 0, 0.000000, "it's what?\?!", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {53074, 0, 0.000000, "a \"quoted\" \\ text, 100% sure", 0, 0, 1, 1, 1, 0, 0, 28, 29, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {31110, 0, 0.000000, "two\nlines", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {124, 0, 0.000000, "?", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {6460, 0, 0.000000, "stem of ?", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 0, 1.10000000000000000002L, "1.10", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {49, 0, 0.259999999999999999991L, "0.26", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Keeps the number 1.5 beside the text 01.50, so the literal can be printed as written and still
   be used in arithmetic. The second flag is 1 for these decimals, and the integer field stays 0. */
SYMBOL_ENTRY constant10 = {NULL, {244, 0, 1.5L, "01.50", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {63402, 0, 0.000000, "asked", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {33364, 0, 0.000000, "WHAT?", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {48, 0, 1.00000009999999999995L, "1.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {48, 0, 1.0000002L, "1.0000002", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* The tail of the stem as a list of variables, ended by NULL. It points to q_3 itself, so the tail
   follows the value that variable has when the list is used. */
SYMBOL_ENTRY *compound0[] = {&q_3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&q_3,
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
    /* The name is valid as text but not as a number. This has to be done before REXXC_RunMain,
       since segment0 uses the stem; the other fields are zero because it is a global. */
    S_1_S.name.v.string_ok = TRUE;
    S_1_S.name.v.number_ok = FALSE;
    S_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_literals.rex";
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

        /* An unassigned REXX variable has its own name in capitals as its value, so q_3 starts as
           "?". That is also the tail used for the stem below. */
        REXXC_Assign(&q_3, &constant4);
        REXXC_Assign(&WHATq_4, &constant13);
        REXXC_Assign(&R_5, &constant5);
        REXXC_line = 2;
        REXXC_Assign(&R_5, &constant12);
        REXXC_line = 3;
        /* R_5 is 1.5 by now. The literals are passed as entries with their own text, so 1.10 and
           01.50 can keep their zeros. */
        REXXC_Say(&R_5, &constant9, &constant8, &constant10, NULL);
        REXXC_line = 4;
        REXXC_Say(&constant14, &constant15, NULL);
        REXXC_line = 5;
        /* 1 + 1.5 gives 2.5. The sum needs a slot, which is given back after the output. */
        REXXC_Say(REXXC_AddNV(1, &R_5, &constBuf[j++]), &constant7, NULL);
        j-=1;
        REXXC_line = 6;
        puts("a \"quoted\" \\ text, 100% sure");
        REXXC_line = 7;
        /* The same split question marks as in the constant. puts takes the text as it is, so the
           percent sign in the text above needs no doubling, as it would in a printf format. */
        puts("it's what?\?!");
        REXXC_line = 8;
        REXXC_Assign(&WHATq_4, &constant11);
        REXXC_line = 9;
        REXXC_Say(&WHATq_4, NULL);
        REXXC_line = 10;
        /* Stores under the tail "?". compound1 lists the same variable, and q_3 doesn't change in
           between, so the read below finds "stem of ?". */
        REXXC_SetCompound(&S_1_S, &constant6, compound0);
        REXXC_line = 11;
        REXXC_Say(REXXC_EvalCompound(&S_1_S, compound1), NULL);
        j-=1;
        REXXC_line = 12;
        puts("two\nlines");
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns to runProgram through env, so REXXC_Function doesn't get to its own return. */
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
        /* labelTable has just its closing NULL here, so a call by name finds no label and goes on
           to REXXC_Run. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The main program's segment is 0, so the loop enters segment0, which leaves by the jump to
       env. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
