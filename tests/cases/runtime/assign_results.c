/* QUILLFEN: assign_results.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that checks that assigned results keep their own value when the
   variables they came from change, in a loop, in recursion and in a routine with its own
   variables. The main segment grows a string in a loop, then calls REC and OWN through
   REXXC_Function, which runs segments until one returns SEGMENT_RETURNS. Both routines open a
   variable scope and set killScope, and REXXC_Function closes that scope after the result has been
   taken. The loop counter lives partly in C locals and has to be written back before other
   routines run. EXIT jumps to env, set in runProgram. */
#define MAIN_PROGRAM_L      0
#define REC_L               1
#define OWN_L               2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Kept in the order of REC_L and OWN_L, since a label number is the index here plus one. */
char *labelTable[] = {"REC",
                      "OWN",
                      NULL};
SYMBOL_ENTRY A_13 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_11 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_10 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_9 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_12 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_8 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_7 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A and B inside OWN are symbols apart from A_13 and B_11, so OWN can overwrite them while the
   main program's A still holds short. */
SYMBOL_ENTRY A_13_in0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_11_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {56882, 0, 0.000000, "short", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {2244, 0, 0.000000, "REC", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {58650, 0, 0.000000, "level", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {3054, 0, 0.000000, "OWN", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {9584, 0, 0.000000, "numbers 3 125", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env is valid only while runProgram is active, so the whole program, including its EXIT, has
       to run inside this call. */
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
        /* The terminator found here becomes a blank, which joins the next argument on. With one
           argument or none the outer loop does not start, so a NULL argv[1] is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "assign_results.rex";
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[3];
    long long I_12_w = 0;
    int I_12_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&T_7, &constant16);
        (REXXC_Assign)(&N_8, &constant15);
        (REXXC_Assign)(&D_9, &constant13);
        (REXXC_Assign)(&C_10, &constant12);
        (REXXC_Assign)(&B_11, &constant11);
        (REXXC_Assign)(&I_12, &constant14);
        (REXXC_Assign)(&A_13, &constant10);
        REXXC_line = 3;
        (REXXC_Assign)(&A_13, &constant20);
        REXXC_line = 4;
        (REXXC_Assign)(&I_12, &constant5);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if ((REXXC_TYPED_READY(I_12, I_12_w, I_12_s) ? I_12_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_12, I_12_s, I_12_w), 4)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        REXXC_Assign(&B_11, REXXC_Join(&A_13, REXXC_Current(&I_12, I_12_s, I_12_w)));
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&A_13, REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&B_11, REXXC_Current(&I_12, I_12_s, I_12_w)}), &constant3));
        j-=2;
        REXXC_line = 7;
        /* Takes the first three and the last two characters of A: x1.1. on the first pass and
           x1.2. on the second. */
        REXXC_Assign(&C_10, REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&A_13, &constant7}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&A_13, &constant6})));
        j-=3;
        REXXC_line = 8;
        REXXC_Say(REXXC_Current(&I_12, I_12_s, I_12_w), CN(REXXC_TextLength(&A_13)), &B_11, &C_10, NULL);
        j-=1;
        REXXC_line = 4;
        if (REXXC_TYPED_READY(I_12, I_12_w, I_12_s) && REXXC_FitsWhole(typed0 = I_12_w + 1))
            I_12_w = typed0, I_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_12, I_12_s, I_12_w), 1);
            I_12_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* D takes the long text before A becomes short. The length printed must still be 129,
           which shows that D does not follow A. */
        REXXC_line = 10;
        (REXXC_Assign)(&D_9, &A_13);
        (REXXC_Assign)(&A_13, &constant19);
        REXXC_Say(CN((REXXC_TextLength)(&D_9)), &A_13, NULL);
        j-=1;
        REXXC_line = 11;
        /* Called routines cannot see the C locals, so a pending counter is written to I_12 first.
           Clearing the state makes the Rexx variable the valid one again. */
        if (I_12_s) REXXC_WriteShadow(&I_12, I_12_w, I_12_s), I_12_s = 0;
        /* The three calls are made one by one to keep the Rexx order. Each result has to outlive
           the calls after it, so j and k drop by three only after the SAY. */
        hold[0] = REXXC_Returned(REXXC_Function(REC_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant7))));
        hold[1] = REXXC_Returned(REXXC_Function(OWN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6))));
        hold[2] = REXXC_Returned(REXXC_Function(OWN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant17))));
        REXXC_Say(hold[0], &constant21, hold[1], hold[2], &constant21, &A_13, NULL);
        j-=3;
        k-=3;
        REXXC_line = 12;
        /* This text is fixed, so it takes no slots and j stays as it is. */
        puts("numbers 3 125");
        goto EXIT_LABEL;
        if (I_12_s) REXXC_WriteShadow(&I_12, I_12_w, I_12_s), I_12_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    REC_LABEL:

        ;
        /* The scope must be raised before N is set. N_8 and T_7 are the same C symbols at every
           level of the recursion, and without a new scope the inner call would overwrite the
           caller's N and T. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 16;
        REXXC_ParseArgument(args, 0, FALSE, &N_8);
        REXXC_line = 17;
        REXXC_Assign(&T_7, REXXC_BlankJoin(&constant23, &N_8, NULL));
        j-=1;
        REXXC_line = 18;
        /* At N = 0 the recursion stops and T is just level 0. From REC(3) the calls go down
           through 2 and 1 to 0, and the result is level 3, level 2, level 1, level 0. */
        if (!REXXC_GreaterVN_(&N_8, 0))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The left part is computed and held first, because the recursive call evaluates this same
           statement and sets T before the two parts are joined. */
        hold[0] = REXXC_Held(REXXC_Join(&T_7, &constant2));
        REXXC_Assign(&T_7, REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(REC_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_8, 1, &constBuf[j++]))))), NULL));
        j-=5;
        k-=1;

    IF_END_1_LABEL:

        REXXC_line = 19;
        /* T is handed over while its scope is still open; REXXC_Function ends the scope only after
           this segment has returned. */
        activation->returnValue = REXXC_Return(&T_7);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    OWN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        /* Both variables are registered after the scope is raised, so that they belong to this
           call and the second call of OWN does not build on values from the first. */
        REXXC_OwnVariable(&A_13_in0);
        REXXC_OwnVariable(&B_11_in0);
        REXXC_line = 22;
        /* OWN(2) makes oo! here and OWN(30) makes thirty o and an exclamation mark, so both a
           short and a longer text are tried. */
        hold[0] = REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant18, REXXC_ArgValue(args, &constant5, NULL)});
        REXXC_Assign(&A_13_in0, REXXC_Join(hold[0], &constant1));
        j-=3;
        REXXC_line = 23;
        /* B must be built before A is overwritten below. It doubles A, giving 6 characters for
           OWN(2) and 62 for OWN(30), and has to keep them when A changes. */
        REXXC_Assign(&B_11_in0, REXXC_Join(&A_13_in0, &A_13_in0));
        j-=1;
        REXXC_line = 24;
        REXXC_Assign(&A_13_in0, REXXC_Join(CN(REXXC_TextLength(&B_11_in0)), &constant0));
        j-=2;
        REXXC_line = 25;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_13_in0, &B_11_in0, NULL));
        j-=1;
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
    segment2,
};

/* Must agree with the order of segments and of the label numbers, as the driver goes from one to
   the other by index alone. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* REC_L */
    2,  /* OWN_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Every call has its own record, so the four nested calls of REC each keep their own result
       and each close just their own scope. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A routine called by name alone is searched for here. REC at index 0 becomes label 1, and
           a name not found leads to the external call below. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* REC and OWN return SEGMENT_RETURNS straight away, so the loop runs once for them. A segment
       that ran on into the next would return that one's index. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Balances the scope that REC or OWN raised. The main segment raises none, so its flag stays
       FALSE. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
