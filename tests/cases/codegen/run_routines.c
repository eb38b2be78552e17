/* QUILLFEN: run_routines.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define TWICE_L             1
/* The rexx_ prefix keeps labels named after Rexx keywords apart from the generated ones: segment1
   holds both rexx_RETURN_LABEL and RETURN_LABEL, and C allows a label name only once in a
   function. */
#define rexx_RETURN_L       2
#define rexx_EXIT_L         3
#define KEEP_L              4
#define FACT_L              5
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must match the codes, since a name found at index n is run as code n + 1: "FACT" is at
   4 and has code 5. */
char *labelTable[] = {"TWICE",
                      "RETURN",
                      "EXIT",
                      "KEEP",
                      "FACT",
                      NULL};
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_1 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RETURN_6 = {"RETURN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_0 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_4 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY EXIT_5 = {"EXIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY KEEP_3 = {"KEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* KEEP and TWICE have entries of their own for V and T, separate from V_4 and T_0, so what they
   store cannot reach the main program's variables. */
SYMBOL_ENTRY V_4_in0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_0_in1 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {12800, 0, 0.000000, "RETURN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {62086, 0, 0.000000, "label RETURN", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {1986, 0, 0.000000, "label EXIT", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {11210, 0, 0.000000, "EXIT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {12034, 0, 0.000000, "KEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Return point for the end of the program: the longjmp arrives with 1, skips the call and lets
       runProgram return to its caller. */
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

    REXXC_file = "run_routines.rex";
    REXXC_Initialize();
    /* No arguments are passed on as NULL, not as an empty string. */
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

        REXXC_Assign(&T_0, &constant8);
        REXXC_Assign(&M_1, &constant6);
        REXXC_Assign(&A_2, &constant4);
        REXXC_Assign(&KEEP_3, &constant15);
        REXXC_Assign(&V_4, &constant10);
        REXXC_Assign(&EXIT_5, &constant14);
        REXXC_Assign(&RETURN_6, &constant7);
        REXXC_line = 2;
        /* No arguments and no result are involved: the argument list is NULL and what
           REXXC_Function returns is dropped. */
        REXXC_Function(rexx_RETURN_L, NULL, NULL);
        REXXC_line = 3;
        REXXC_Function(rexx_EXIT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)));
        k-=1;
        REXXC_line = 4;
        /* A routine used as a function has its result put through REXXC_Returned before it is
           printed. Both a scratch entry and an argument place were used, so j and k each drop by
           one. For 5 this prints 120. */
        REXXC_Say(REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 5;
        REXXC_Say(REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 6;
        REXXC_Assign(&V_4, &constant5);
        REXXC_line = 7;
        REXXC_Function(KEEP_L, NULL, NULL);
        REXXC_line = 8;
        /* Still prints "outer", because KEEP stored "inner" in V_4_in0. */
        REXXC_Say(&V_4, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Leaving by longjmp keeps the main program from running on into the labels that follow
           it. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_RETURN_LABEL:

        /* scope is not raised here or in segment2, so these routines share the variables of their
           caller and killScope stays FALSE. */
        REXXC_line = 10;
        puts("label RETURN");
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_EXIT_LABEL:

        REXXC_line = 12;
        /* Sets the main program's own A, which still holds "x" after the routine has returned. */
        REXXC_ParseArgument(args, 0, FALSE, &A_2);
        REXXC_line = 13;
        REXXC_Say(&constant12, &A_2, NULL);
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps the left operand of the product safe while the right one is worked out by a recursive
       call. */
    SYMBOL_ENTRY *hold[1];
     
    FACT_LABEL:

        /* Each level of the recursion opens its own scope, so M of one level is not lost when the
           next one parses its argument into the same entry. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 16;
        REXXC_ParseArgument(args, 0, FALSE, &M_1);
        REXXC_line = 17;
        /* The condition is turned round to jump over the THEN part. 1 goes on to return 1 at once,
           while 2 jumps and calls FACT with 1. */
        if (!REXXC_LessVN_(&M_1, 2))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The literal can be returned as it is, because it is a global entry and outlives the
           scope that is about to close. */
        activation->returnValue = &constant0;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 18;
        /* M has to be taken before the call on the next line, since C does not fix the order in
           which the two operands would be evaluated. */
        hold[0] = REXXC_Held(&M_1);
        /* The recursion unwinds as 5 * (4 * (3 * (2 * 1))) = 120. The arguments shrink by 1 until
           the test against 2 stops them. */
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&M_1, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* Both counters drop only once the product has been stored. They must fall by exactly what
           the statement took, or each level of recursion would leave places occupied. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        scope++;
        activation->killScope = TRUE;
        /* Prepares T_0_in1 for this activation, after scope has risen and before the argument is
           parsed into it. */
        REXXC_OwnVariable(&T_0_in1);
        REXXC_line = 20;
        REXXC_ParseArgument(args, 0, TRUE, &T_0_in1);
        REXXC_line = 21;
        /* Doubles by adding the variable to itself, so 21 gives 42. The sum uses one scratch
           entry, given back after REXXC_Return has taken the value. */
        activation->returnValue = REXXC_Return(REXXC_Add(&T_0_in1, &T_0_in1, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    KEEP_LABEL:

        scope++;
        activation->killScope = TRUE;
        /* Done before the assignment, so that "inner" is stored in a variable belonging to the
           scope just opened. */
        REXXC_OwnVariable(&V_4_in0);
        REXXC_line = 23;
        REXXC_Assign(&V_4_in0, &constant16);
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

/* Held in the order in which the labels stand in the program, so that a segment can name the next
   one by its index. This is not the order of the entry codes. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
};

/* Translates from code order to program order: TWICE has code 1 but is segment 4, and FACT has
   code 5 but is segment 3. A moved routine changes its number here, not its code. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* TWICE_L */
    1,  /* rexx_RETURN_L */
    2,  /* rexx_EXIT_L */
    5,  /* KEEP_L */
    3,  /* FACT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved in a C local, so nested and recursive calls each restore the line of their own caller. */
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
    /* fn is passed on unchanged while entry is reset, which lets a segment tell how the activation
       began even after control has run on from another one. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
