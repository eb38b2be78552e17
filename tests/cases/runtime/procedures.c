/* QUILLFEN: procedures.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program that tests procedure calls: recursion, private variables, a routine that
   shares its caller's variable, and argument parsing. REXXC_Function is the way into each routine
   and makes a new Activation per call, so nested calls keep separate return values. A routine that
   raises scope also sets killScope, and the scope is ended after its segment returns; NEXTVAL does
   neither, so it works on the main program's N. Routines that keep N in a C local must write it
   back to N_5 before a call or a return. */
#define MAIN_PROGRAM_L      0
#define NEXTVAL_L           1
#define SHOW_L              2
#define SETX_L              3
#define FIB_L               4
#define DEPTH_L             5
#define FACT_L              6
#define UNKNOWN             7
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A name's index plus one is its label number: "DEPTH" is at 4 and DEPTH_L is 5. */
char *labelTable[] = {"NEXTVAL",
                      "SHOW",
                      "SETX",
                      "FIB",
                      "DEPTH",
                      "FACT",
                      NULL};
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_0 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_6 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETX_3 = {"SETX", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Private variables: X_4_in0 belongs to SETX, while A_2_in1 and B_1_in1 belong to SHOW. */
SYMBOL_ENTRY X_4_in0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_2_in1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_1_in1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {20708, 0, 0.000000, "NEXTVAL", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {9114, 0, 0.000000, "SETX", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {14268, 0, 0.000000, "show", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {13420, 0, 0.000000, "b  c", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2598, 0, 0.000000, "FIB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A jump from segment0 arrives here with 1, which skips the call and lets runProgram return. */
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
        /* Finds the end of the text joined so far; the blank written there connects it to the next
           argument, provided that argument follows directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "procedures.rex";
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
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&D_0, &constant7);
        REXXC_Assign(&B_1, &constant5);
        REXXC_Assign(&A_2, &constant4);
        REXXC_Assign(&SETX_3, &constant15);
        REXXC_Assign(&X_4, &constant11);
        REXXC_Assign(&N_5, &constant8);
        REXXC_Assign(&SHOW_6, &constant14);
        REXXC_line = 2;
        /* FACT is finished and its result held before FIB starts, as C could otherwise evaluate
           the two calls in either order. The values are 7! = 5040 and the 15th Fibonacci number,
           610. */
        hold[0] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 3;
        /* The result is not used, so REXXC_Returned is left out and the single slot given back
           below is the one for the joined text. */
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_BlankJoin(&constant12, &constant18, NULL))));
        j-=1;
        k-=1;
        REXXC_line = 4;
        REXXC_Assign(&N_5, &constant9);
        REXXC_line = 5;
        /* NEXTVAL changes N with each call, so the order shows in the output: from N = 10 the
           calls give 11, 12 and 13. */
        hold[0] = REXXC_Returned(REXXC_Function(NEXTVAL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        hold[1] = REXXC_Returned(REXXC_Function(NEXTVAL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(NEXTVAL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 6;
        REXXC_Assign(&X_4, &constant6);
        REXXC_line = 7;
        REXXC_Function(SETX_L, NULL, NULL);
        REXXC_line = 8;
        /* Prints "outer": SETX stores "inner" in its own X_4_in0, not in X_4. */
        REXXC_Say(&X_4, NULL);
        REXXC_line = 9;
        REXXC_Say(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)))), NULL);
        j-=1;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* FACT: returns 1 below 2 and otherwise N times the factorial of N - 1. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
    /* These locals exist once per C call, so each level of the recursion has its own typed copy of
       N, whereas N_5 itself is shared and depends on the scope. */
    long long N_5_w = 0;
    int N_5_s = 0;
     
    FACT_LABEL:

        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 12;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &N_5);
        REXXC_line = 13;
        if (!(REXXC_TYPED_READY(N_5, N_5_w, N_5_s) ? N_5_w < 2 : REXXC_LessVN_(REXXC_Current(&N_5, N_5_s, N_5_w), 2)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* A constant lives as long as the program, so it can be returned directly without
           REXXC_Return. */
        activation->returnValue = &constant1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 14;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        /* Holds this level's N before the nested call parses its own argument into the same N_5.
           For FACT(3) the value 3 is kept while FACT(2) runs, and 3 * 2 gives 6. */
        hold[0] = REXXC_Held(REXXC_Current(&N_5, N_5_s, N_5_w));
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(REXXC_Current(&N_5, N_5_s, N_5_w), 1, &constBuf[j++]))))), REXXC_Slot()));
        /* One slot each for the held N, the reduced argument, the returned value and the product. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (2);

    RETURN_LABEL:

        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (SEGMENT_RETURNS);
}

/* FIB: returns N itself below 2 and otherwise the sum of its results for N - 1 and N - 2, so
   FIB(2) is 1 + 0 = 1. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
    long long N_5_w = 0;
    int N_5_s = 0;
     
    FIB_LABEL:

        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 16;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &N_5);
        REXXC_line = 17;
        if (!(REXXC_TYPED_READY(N_5, N_5_w, N_5_s) ? N_5_w < 2 : REXXC_LessVN_(REXXC_Current(&N_5, N_5_s, N_5_w), 2)))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* Unlike the constant in FACT, this value belongs to the scope about to end, so it goes
           through REXXC_Return. */
        activation->returnValue = REXXC_Return(REXXC_Current(&N_5, N_5_s, N_5_w));
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 18;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 0;
        /* The first result is held in its own statement. That fixes the order of the two calls and
           also keeps the two j++ apart, which C would not allow unsequenced in one expression. */
        hold[0] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(REXXC_Current(&N_5, N_5_s, N_5_w), 1, &constBuf[j++])))));
        /* Reads N_5 again after the first nested call, so the value of this level must be back in
           place when that call returns. */
        activation->returnValue = REXXC_Return(REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(REXXC_Current(&N_5, N_5_s, N_5_w), 2, &constBuf[j++]))))), REXXC_Slot()));
        j-=5;
        k-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (3);

    RETURN_LABEL:

        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (SEGMENT_RETURNS);
}

/* The targets are filled in this order, and PARSE_ITEM_END closes the list. SHOW must own both
   variables before it parses with this template. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_2_in1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_1_in1),
                                                  PARSE_ITEM_END};
 
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHOW_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_2_in1);
        REXXC_OwnVariable(&B_1_in1);
        REXXC_line = 20;
        /* The first name takes one word and the last takes the rest, inner blanks included: "a b
           c" splits into "a" and "b  c". */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate0, FALSE);
        REXXC_line = 21;
        REXXC_Say(&constant17, &A_2_in1, &constant13, &B_1_in1, NULL);
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* NEXTVAL: adds 1 to the caller's N and returns it. It leaves scope and killScope alone, so the
   change lasts after the return; its argument is not read. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long N_5_w = 0;
    int N_5_s = 0;
    long long typed0 = 0;
     
    NEXTVAL_LABEL:

        REXXC_line = 23;
        /* REXXC_TYPED_READY is tested first, so N_5_w is read just when it can be used. If the sum
           does not fit a whole number, N_5_w is still unchanged and the runtime does the addition. */
        if (REXXC_TYPED_READY(N_5, N_5_w, N_5_s) && REXXC_FitsWhole(typed0 = 1 + N_5_w))
            N_5_w = typed0, N_5_s = 1;
        else
        {
            REXXC_Assign(&N_5, REXXC_AddNV(1, REXXC_Current(&N_5, N_5_s, N_5_w), &constBuf[j++]));
            j-=1;
            N_5_s = 0;
        }
        REXXC_line = 24;
        activation->returnValue = REXXC_Return(REXXC_Current(&N_5, N_5_s, N_5_w));
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (5);

    RETURN_LABEL:

        /* The C locals vanish on return, so the new value is stored in N_5 here. Without this the
           second call would start from 10 again and return 11 twice. */
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        return (SEGMENT_RETURNS);
}

/* SETX: prints its own X before setting it, which by the Rexx rule for unset variables shows the
   name X and not "outer". It returns no value, so returnValue stays NULL. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SETX_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&X_4_in0);
        REXXC_line = 26;
        REXXC_Say(&X_4_in0, NULL);
        REXXC_line = 27;
        REXXC_Assign(&X_4_in0, &constant21);
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* DEPTH: calls itself with D + 1 until D is 100 and passes that value back up unchanged. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DEPTH_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 30;
        REXXC_ParseArgument(args, 0, TRUE, &D_0);
        REXXC_line = 31;
        if (!REXXC_EqualNV_(100, &D_0))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&D_0);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 32;
        /* The argument's slot and its exprBuf level stay in use while the nested call runs.
           Starting from 1, there are 100 argument lists in use at the deepest call: one from the
           main program and 99 from here, so both buffers must have room for this. */
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(&D_0, 1, &constBuf[j++]))))));
        j-=2;
        k-=1;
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
    segment3,
    segment4,
    segment5,
    segment6,
};

/* Must have one element per label number, in the order of the label definitions: FACT_L is 6 and
   runs segment1, while NEXTVAL_L is 1 and runs segment4. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* NEXTVAL_L */
    3,  /* SHOW_L */
    5,  /* SETX_L */
    2,  /* FIB_L */
    6,  /* DEPTH_L */
    1,  /* FACT_L */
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
    /* Handles a name that is not a label of this program: it is run through REXXC_Run with the
       arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs once per call that opened a scope, after the return value is stored. For NEXTVAL it
       must not run, or it would end the caller's scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
