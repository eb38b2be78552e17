/* QUILLFEN: useless_keeps_effects.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program whose assignments to Y, Z and W are not read again, yet whose
   right-hand sides are still evaluated for their effects. runProgram sets the exit point and
   enters REXXC_Function, which runs segment0 for the main code and segment1 for F. The main code
   calls F, queries "data", adds to A, then parses the command line into A, B and C and shows C. It
   ends with a longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY A_6 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_11 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_10 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_9 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_8 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {59596, 0, 0.000000, "called", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15848, 0, 0.000000, "data", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means the first pass; after EXIT the value is 1 and the function simply returns to
       REXXC_RunMain. */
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
        /* Later passes start on the blank just written and walk to the end of the next argument,
           which is how argv[1] takes in one more argument each time. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "useless_keeps_effects.rex";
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

/* The targets are filled from left to right, and by the REXX rule the last takes the rest: "p q r
   s" gives A = "p", B = "q" and C = "r s". PARSE_ITEM_END closes the list. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_11),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_10),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long A_6_w = 0;
    int A_6_s = 0;
     
    MAIN_PROGRAM_LABEL:

        /* A is read before PARSE gives it a value, so it starts with its own name. */
        REXXC_Assign(&A_6, &constant4);
        REXXC_line = 1;
        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 0;
        /* Y is not used later, but the call must stay because F writes "called". */
        REXXC_Assign(&Y_7, REXXC_Returned(REXXC_Function(F_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))));
        /* Slots are given back only after the assignment has used the returned value. */
        j-=1;
        k-=1;
        REXXC_line = 2;
        REXXC_Assign(&Z_8, CS(REXXC_Lines("data")));
        j-=1;
        REXXC_line = 3;
        /* A still holds the text "A" here, so an operand is not a number, which REXX treats as an
           error. Dropping the line because W is unused would hide that. */
        REXXC_Assign(&W_9, REXXC_AddNV(3, &A_6, &constBuf[j++]));
        j-=1;
        REXXC_line = 4;
        /* PARSE stores into the entry A_6, so a native copy must not remain current past this
           point. */
        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 0;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate0, FALSE);
        REXXC_line = 5;
        REXXC_Say(&C_10, NULL);
        goto EXIT_LABEL;
        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 2;
        return (1);

    EXIT_LABEL:

        /* Control does not come back from here, so segment0 hands no segment index to
           REXXC_Function. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 7;
        /* F does not look at its argument; the output is its visible effect, and the value it
           returns is 1. */
        puts("called");
        REXXC_line = 8;
        activation->returnValue = &constant0;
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

/* The position is the label number and the value is an index into segments, so a new label needs
   an entry in both tables and in labelTable. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Lives in this call's frame, so nested calls do not overwrite each other's return value. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* "F" is at index 0 and becomes entry 1, which is F_L. */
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
