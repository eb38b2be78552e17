/* QUILLFEN: omitted_arguments.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a short Rexx program, translated to C, that calls two internal routines with arguments left
   out and prints what each one sees. main joins the command line and has the runtime run
   runProgram, which enters REXXC_Function with label 0. REXXC_Function finds the label's segment
   and runs segments until one returns SEGMENT_RETURNS, with the result handed back through an
   Activation. Variables and the current source line are globals shared by the segments. The main
   segment ends with a longjmp to env, which is valid only while runProgram is active. */
#define MAIN_PROGRAM_L      0
#define G_L                 1
#define H_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers, because a name found at index i becomes label i + 1:
   "H" is at index 1 and H_L is 2. NULL ends the list. */
char *labelTable[] = {"G",
                      "H",
                      NULL};
SYMBOL_ENTRY H_3 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_1 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_0 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* H works on this second X, Y and Z, so parsing its arguments leaves the main program's X_2, Y_1
   and Z_0 as they were. */
SYMBOL_ENTRY X_2_in0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_1_in0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_0_in0 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {122, 0, 0.000000, "<", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {126, 0, 0.000000, ">", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program starts once; the longjmp at EXIT_LABEL
       arrives here with 1, skips the call and lets runProgram return normally. */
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
        /* Turns the NUL between neighbouring arguments into a space, which needs the strings to
           lie end to end in memory. With a, b and c, argc is 4, so two passes make argv[1] read "a
           b c" and the last NUL stays. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "omitted_arguments.rex";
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
    SYMBOL_ENTRY *hold[3];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&Z_0, &constant11);
        REXXC_Assign(&Y_1, &constant10);
        REXXC_Assign(&X_2, &constant9);
        REXXC_Assign(&H_3, &constant7);
        REXXC_line = 2;
        /* NULL marks an omitted argument, so it cannot also end the list and the count is passed
           explicitly: 2 positions here, the second left out. The first three results are held
           because C leaves the evaluation order of arguments open, while these calls must run left
           to right. */
        hold[0] = REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant0, NULL))));
        hold[1] = REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, NULL))));
        hold[2] = REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, NULL, NULL, &constant2))));
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant0, NULL, &constant2)))), NULL);
        /* Both fours match the four calls in the clause above, each with one REXXC_Returned and
           one ARGS; change them together. */
        j-=4;
        k-=4;
        REXXC_line = 3;
        REXXC_Function(H_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant15)));
        k-=1;
        REXXC_line = 4;
        REXXC_Function(H_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant14, NULL, &constant16)));
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[5];
     
    G_LABEL:

        REXXC_line = 6;
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        /* Asks whether argument 1 is omitted ("O"); the next line asks whether argument 2 exists
           ("E"). For the call with only a third argument G builds 3, 1, 0 and an empty text in
           brackets: 310[]. */
        hold[1] = REXXC_Join(hold[0], REXXC_ArgValue(args, &constant0, &constant8));
        hold[2] = REXXC_Join(hold[1], REXXC_ArgValue(args, &constant1, &constant5));
        hold[3] = REXXC_Join(hold[2], &constant12);
        hold[4] = REXXC_Join(hold[3], REXXC_ArgValue(args, &constant1, NULL));
        activation->returnValue = REXXC_Return(REXXC_Join(hold[4], &constant13));
        j-=9;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    H_LABEL:

        /* Raising scope and setting killScope belong together: REXXC_Function calls REXXC_EndScope
           only when the flag is TRUE, and G, which opens no scope, leaves it FALSE. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&X_2_in0);
        REXXC_OwnVariable(&Y_1_in0);
        REXXC_OwnVariable(&Z_0_in0);
        REXXC_line = 8;
        REXXC_ParseArgument(args, 1, FALSE, &X_2_in0);
        REXXC_ParseArgument(args, 2, FALSE, &Y_1_in0);
        REXXC_ParseArgument(args, 3, FALSE, &Z_0_in0);
        REXXC_line = 9;
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = REXXC_ArgValue(args, &constant0, &constant17);
        hold[2] = REXXC_ArgValue(args, &constant1, &constant18);
        /* An omitted argument parses to an empty text, so the call with a and c shows <a||c> and
           the call with only b shows <|b|>. */
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant3, &X_2_in0), &constant19), &Y_1_in0), &constant19), &Z_0_in0), &constant4), NULL);
        j-=9;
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
    segment2,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* G_L */
    2,  /* H_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* The called segment overwrites REXXC_line, H for instance with 8 and 9, so the caller's line
       is kept and put back after the call. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Adding 1 skips label 0, the main program, which has no name in labelTable. A name not
           found becomes UNKNOWN, whose segment of -1 leads to REXXC_Run. */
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
