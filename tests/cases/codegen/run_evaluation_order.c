/* QUILLFEN: run_evaluation_order.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks that function calls inside REXX expressions are made from left to right. NEXT adds 1 to
   the global N and returns it, so the printed numbers reveal the order of the calls. C does not
   fix the order in which arguments are evaluated, so segment0 stores earlier results in hold and
   leaves at most one call to NEXT in a C expression. Each call goes through REXXC_Function to
   segment1, which must write its local copy of N back to N_1 before returning. */
#define MAIN_PROGRAM_L      0
#define NEXT_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry 0 is NEXT, which is label 1; the order has to match the _L numbers above, less one. */
char *labelTable[] = {"NEXT",
                      NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {646, 0, 0.000000, "in order", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {11618, 0, 0.000000, "NEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Marks the place the main program's exit jumps back to; the second return skips the call. */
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
        /* Continues from the last blank written up to the next NUL, so the arguments are joined in
           one sweep over the string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_evaluation_order.rex";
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
    /* Operands already computed for the statement in progress. Slots are reused by the next
       statement, so a value must not be expected to last longer. */
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&X_0, &constant5);
        REXXC_Assign(&N_1, &constant3);
        REXXC_line = 2;
        REXXC_Assign(&N_1, &constant4);
        REXXC_line = 3;
        /* N starts at 10, so the three calls give 11, 12 and 13. The first two are made as
           separate statements; only the last may sit in the argument list, where no other call
           competes with it. */
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        hold[1] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))), NULL);
        /* The buffer slots are released only after the output, as hold points at results that use
           them. Three calls account for three slots on each of the two counters. */
        j-=3;
        k-=3;
        REXXC_line = 4;
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* Adds 14 and 15, so X becomes 29. The third slot returned on j is the one that receives
           the sum. */
        REXXC_Assign(&X_0, REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))), &constBuf[j++]));
        j-=3;
        k-=2;
        REXXC_line = 5;
        REXXC_Say(&X_0, NULL);
        REXXC_line = 6;
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        hold[1] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* The results 16, 17 and 18 are joined without blanks into 161718. The two joins explain
           why five j slots are released for three calls. */
        REXXC_Say(REXXC_Join(hold[0], REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))))), NULL);
        j-=5;
        k-=3;
        REXXC_line = 7;
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* 19 minus 20 gives -1. It has to be finished before the next call, which returns 21 and
           is doubled to 42. */
        hold[1] = REXXC_Subtract(hold[0], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))), &constBuf[j++]);
        REXXC_Say(hold[1], REXXC_MultiplyNV(2, REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))), &constBuf[j++]), NULL);
        j-=5;
        k-=3;
        REXXC_line = 8;
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* Compares 22 with 23, so the text is printed. The counters are lowered in both branches
           because the goto leaves before any shared cleanup could be reached. */
        if (!REXXC_Less_(hold[0], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))))))
        {
            j-=2;
            k-=2;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=2;
            k-=2;
        }
        puts("in order");

    IF_END_1_LABEL:

        REXXC_line = 9;
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* Calls 24 and 25 give "24 25", which is 5 characters long. N_1 is then read directly and
           shows 25, which works only because segment1 has written its shadow back. */
        hold[1] = CN(REXXC_TextLength(REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(NEXT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)))), NULL)));
        REXXC_Say(hold[1], &N_1, NULL);
        j-=4;
        k-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* A local whole-number copy of N, started afresh on every call; N_1_s tells whether it is in
       use. The value that lasts between calls is in N_1. */
    long long N_1_w = 0;
    int N_1_s = 0;
    long long typed0 = 0;
     
    NEXT_LABEL:

        REXXC_line = 11;
        /* Fast path for N = 1 + N. If the shadow is not ready or the sum does not fit, the runtime
           adds and assigns to N_1, and the shadow is switched off so that the new value is the one
           read. */
        if (REXXC_TYPED_READY(N_1, N_1_w, N_1_s) && REXXC_FitsWhole(typed0 = 1 + N_1_w))
            N_1_w = typed0, N_1_s = 1;
        else
        {
            REXXC_Assign(&N_1, REXXC_AddNV(1, REXXC_Current(&N_1, N_1_s, N_1_w), &constBuf[j++]));
            j-=1;
            N_1_s = 0;
        }
        REXXC_line = 12;
        /* The result is taken through REXXC_Current because N_1 may still be behind the shadow at
           this point. */
        activation->returnValue = REXXC_Return(REXXC_Current(&N_1, N_1_s, N_1_w));
        /* fn is the label that was called, not the segment now running. It equals MAIN_PROGRAM_L
           only if control came here from the main program, where RETURN ends the program with this
           value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (N_1_s) REXXC_WriteShadow(&N_1, N_1_w, N_1_s), N_1_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Publishes the new N. Without it the next call would start from the old value and return
           the same number again. */
        if (N_1_s) REXXC_WriteShadow(&N_1, N_1_w, N_1_s), N_1_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Must list a segment for each label number in order, with UNKNOWN last. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* NEXT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Each call has its own record, so nested calls from segment0 cannot disturb one another's
       result. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* NEXT is found at index 0 and becomes entry 1; a name that is not found becomes UNKNOWN. */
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
    /* NEXT sets the line to 11 and 12; this returns it to the caller's, such as 3, for the rest of
       that statement. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
