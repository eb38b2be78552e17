/* QUILLFEN: single_values.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a short Rexx program that builds the blank-joined text of A and B afresh for each place
   that needs one value: an assignment, a command, a parse, three function calls and a return.
   REXXC_Function turns a label number or name into a segment and runs segments until one gives
   SEGMENT_RETURNS. segment0 is the main program and calls back into REXXC_Function for label R,
   where segment1 leaves its result in the Activation of that call. The main program then jumps to
   env, which ends the run in runProgram. */
#define MAIN_PROGRAM_L      0
#define R_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers: position 0 is R_L, which is 1. The NULL closes the
   list. */
char *labelTable[] = {"R",
                      NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_2 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_0 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {15828, 0, 0.000000, "echo", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the direct call sees 0; the jump from an EXIT_LABEL arrives with 1 and skips the
       program. */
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

    REXXC_file = "single_values.rex";
    REXXC_Initialize();
    /* With no arguments argv[1] is NULL and the joining loop above has made no pass, so argPtr was
       never read through. */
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

/* C_1 is the only target in the template, so it receives the whole parsed text, as a lone variable
   does in Rexx. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_1),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&R_0, &constant4);
        REXXC_Assign(&C_1, &constant3);
        REXXC_Assign(&B_2, &constant2);
        REXXC_Assign(&A_3, &constant1);
        REXXC_Assign(&X_4, &constant5);
        REXXC_line = 2;
        REXXC_Assign(&X_4, REXXC_BlankJoin(&A_3, &B_2, NULL));
        j-=1;
        REXXC_line = 3;
        /* The command word and both variables become one text, so the call needs just one slot
           released afterwards. */
        REXXC_Run(REXXC_BlankJoin(&constant0, &A_3, &B_2, NULL), NULL);
        j-=1;
        REXXC_line = 4;
        REXXC_ParseValue(REXXC_BlankJoin(&A_3, &B_2, NULL), parseTemplate0, FALSE);
        j-=1;
        REXXC_line = 5;
        /* The first two values are worked out in statements of their own because C does not fix
           the order in which arguments are evaluated. REXXC_Lines must run before REXXC_LineIn,
           which may read from the same stream. */
        hold[0] = REXXC_Held(CN(REXXC_TextLength(REXXC_BlankJoin(&A_3, &B_2, NULL))));
        hold[1] = CS(REXXC_Lines(getString(REXXC_BlankJoin(&A_3, &B_2, NULL))));
        REXXC_Say(hold[0], hold[1], CS(REXXC_LineIn(getString(REXXC_BlankJoin(&A_3, &B_2, NULL)))), NULL);
        /* Seven slots are given back together: three joins, one CN, two CS and one REXXC_Held.
           They stay reserved until REXXC_Say has used the values. */
        j-=7;
        REXXC_line = 6;
        /* The label name can be NULL because R_L is in range and no lookup takes place. The
           returned value is dropped. */
        REXXC_Function(R_L, NULL, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    R_LABEL:

        REXXC_line = 8;
        /* The result is read after this segment has ended, so it goes through REXXC_Return before
           the join's slot is released. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_3, &B_2, NULL));
        j-=1;
        /* fn keeps the number the caller passed, even when the segment was found by name. It is 0
           only if the main program ran on into this label, and then a return ends the program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* R_L */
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
        /* For the name R the index is 0 and the entry is 1, which selects segment1. */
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
    /* The called routine moved REXXC_line to its own lines, so the caller's number is put back:
       after the call to R it is 6 again, not 8. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
