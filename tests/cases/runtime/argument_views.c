/* QUILLFEN: argument_views.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small translated REXX program that passes computed values to two routines and prints what
   they return. main joins the command line and hands runProgram to the runtime; runProgram enters
   REXXC_Function at the main program. That function turns a label number into a segment, runs it
   and gives back the value left in the Activation, and the main segment calls it again for each
   REXX call. Temporaries sit in shared buffers indexed by j and k, so a statement must lower both
   by what it used. The main program leaves by longjmp instead of returning. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define SHOW_L              2
/* UNKNOWN is both the limit for valid label numbers and the index of the -1 entry in labelSegment,
   so a new label goes before it and raises it. */
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's position plus one is its number, because 0 is the main program: SHOW sits at 1 and
   SHOW_L is 2. NULL ends the table. */
char *labelTable[] = {"TWICE",
                      "SHOW",
                      NULL};
SYMBOL_ENTRY V_1 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_10 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S6_4 = {"S6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S7_3 = {"S7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S4_6 = {"S4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S5_5 = {"S5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S2_8 = {"S2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S3_7 = {"S3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S1_9 = {"S1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S8_2 = {"S8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* These eight belong to SHOW alone. They carry the same REXX names as S1_9 to S8_2 but are
   separate storage, so SHOW leaves the main program's values alone. */
SYMBOL_ENTRY S1_9_in0 = {"S1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S2_8_in0 = {"S2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S3_7_in0 = {"S3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S4_6_in0 = {"S4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S5_5_in0 = {"S5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S6_4_in0 = {"S6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S7_3_in0 = {"S7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S8_2_in0 = {"S8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_1_in1 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0_in1 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The twelfth and thirteenth numbers follow the text: "number?" has 7 characters and carries 7 and
   8. Change them whenever the text changes. */
SYMBOL_ENTRY constant1 = {NULL, {42748, 0, 0.000000, "number?", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52840, 0, 0.000000, "12345678901", 0, 0, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* A whole number keeps its value in the second place with a 1 in the fifth; a decimal such as 2.50
   uses the third and sixth. Others, such as 12345678901 and 1E3, are held as text only. */
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {17374, 0, 0.000000, "Mixed Case", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {64842, 100000, 0.000000, "100000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1092, 0, 0.000000, "1E3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {766, 0, 0.000000, "S6", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {764, 0, 0.000000, "S7", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {762, 0, 0.000000, "S4", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {760, 0, 0.000000, "S5", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {758, 0, 0.000000, "S2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {756, 0, 0.000000, "S3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {752, 0, 0.000000, "S1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {834, 0, 0.000000, "up", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {738, 0, 0.000000, "S8", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {56, 0, 9.99999000000000000041L, "9.99999", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {49, 0, 0.200000000000000000003L, "0.2", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {262, 0, 0.000000, "-2.5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {596, 0, 0.000000, "][", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {48, 0, 1.23456000000000000005L, "1.23456", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and starts the program. A longjmp from an exit label comes
       back here with 1, which skips the call and lets this function return to the runtime. */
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
        /* Each pass turns the terminator between two arguments into a blank, so "a", "b" and "c"
           become "a b c" and argv[1] holds the whole line. With argc of 4 the loop runs twice. It
           relies on the arguments lying next to each other in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "argument_views.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment reaches a REXX return that has a value. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that opened a scope, so that REXXC_Function closes exactly that one. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* C does not fix the order in which call arguments are evaluated. Parking earlier results
       here, one statement each, keeps the REXX order from left to right. */
    SYMBOL_ENTRY *hold[3];
     
    MAIN_PROGRAM_LABEL:

        /* In REXX a variable that has not been set has its own name in capitals as its value, so W
           starts as "W". These must run before the first real assignment. */
        REXXC_Assign(&W_0, &constant20);
        REXXC_Assign(&V_1, &constant19);
        REXXC_Assign(&S8_2, &constant36);
        REXXC_Assign(&S7_3, &constant29);
        REXXC_Assign(&S6_4, &constant28);
        REXXC_Assign(&S5_5, &constant31);
        REXXC_Assign(&S4_6, &constant30);
        REXXC_Assign(&S3_7, &constant33);
        REXXC_Assign(&S2_8, &constant32);
        REXXC_Assign(&S1_9, &constant34);
        REXXC_Assign(&X_10, &constant21);
        REXXC_line = 4;
        REXXC_Assign(&X_10, &constant3);
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&X_10, &constant17})))
        {
            /* The DATATYPE result took one slot, which is given back on both paths. With X set to
               "abc" the test is false and the puts is skipped. */
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        puts("number?");

    IF_END_1_LABEL:

        REXXC_line = 5;
        /* The count of 8 includes the NULL, which marks the seventh argument as omitted and does
           not end the list. The third argument is 1/4 and the fifth is 1E3 times 3. */
        REXXC_Say(REXXC_Returned(REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 8, &X_10, &constant12, REXXC_DivideNV(1, &constant8, &constBuf[j++]), &constant24, REXXC_MultiplySV("1E3", &constant7, REXXC_Slot()), REXXC_MultiplySV("12345678901", &constant18, REXXC_Slot()), NULL, &constant15)))), NULL);
        /* Four slots were used: one quotient, two products and the value SHOW returned. The single
           argument list accounts for k. */
        j-=4;
        k-=1;
        REXXC_line = 6;
        REXXC_Say(REXXC_Returned(REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 6, REXXC_Join(&X_10, &constant0), REXXC_SubtractNV(3, &constant9, &constBuf[j++]), REXXC_DivideNV(10, &constant8, REXXC_Slot()), &constant0, REXXC_Add(&constant38, &constant39, REXXC_Slot()), REXXC_DivideNV(1, &constant7, REXXC_Slot()))))), NULL);
        /* Six slots: the join, the difference 3-5, the quotients 10/4 and 1/3, the sum 0.1+0.2 and
           the returned value. */
        j-=6;
        k-=1;
        REXXC_line = 7;
        /* The calls pass 1/8, 6, -2.5 and "up". The first three take the numeric path in TWICE and
           "up" takes the other. */
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_DivideNV(1, &constant13, &constBuf[j++])))));
        hold[1] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10))));
        hold[2] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant40))));
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant35)))), NULL);
        j-=5;
        k-=4;
        REXXC_line = 8;
        /* Five digits apply from here on, also to the arithmetic inside SHOW, because
           REXXC_Function saves the settings on entry but does not reset them. */
        REXXC_NumericDigits(getString(&constant9));
        REXXC_line = 9;
        /* 1.23456 is passed as written, while adding 0 to 9.99999 makes it an arithmetic result,
           which REXX rounds to the five digits in force. */
        REXXC_Say(REXXC_Returned(REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 6, REXXC_DivideNV(1, &constant7, &constBuf[j++]), REXXC_DivideNV(2, &constant7, REXXC_Slot()), REXXC_MultiplyNV(100000, &constant12, REXXC_Slot()), &constant42, &constant25, REXXC_AddVN(&constant37, 0, REXXC_Slot()))))), NULL);
        j-=5;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, so the closing steps of REXXC_Function do not run for
           the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    SHOW_LABEL:

        /* The scope must be open before the variables are claimed for it, and killScope must be
           set so that it is closed again after the return. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&S1_9_in0);
        REXXC_OwnVariable(&S2_8_in0);
        REXXC_OwnVariable(&S3_7_in0);
        REXXC_OwnVariable(&S4_6_in0);
        REXXC_OwnVariable(&S5_5_in0);
        REXXC_OwnVariable(&S6_4_in0);
        REXXC_OwnVariable(&S7_3_in0);
        REXXC_OwnVariable(&S8_2_in0);
        REXXC_line = 13;
        REXXC_ParseArgument(args, 1, FALSE, &S1_9_in0);
        REXXC_ParseArgument(args, 2, FALSE, &S2_8_in0);
        REXXC_ParseArgument(args, 3, FALSE, &S3_7_in0);
        REXXC_ParseArgument(args, 4, FALSE, &S4_6_in0);
        REXXC_ParseArgument(args, 5, FALSE, &S5_5_in0);
        REXXC_ParseArgument(args, 6, FALSE, &S6_4_in0);
        REXXC_ParseArgument(args, 7, FALSE, &S7_3_in0);
        REXXC_ParseArgument(args, 8, FALSE, &S8_2_in0);
        REXXC_line = 14;
        /* Builds "[S1][S2]...[S8]" from the inside out: 17 pieces need 16 joins. REXXC_Held keeps
           the text while the remaining items are worked out. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant22, &S1_9_in0), &constant41), &S2_8_in0), &constant41), &S3_7_in0), &constant41), &S4_6_in0), &constant41), &S5_5_in0), &constant41), &S6_4_in0), &constant41), &S7_3_in0), &constant41), &S8_2_in0), &constant23));
        hold[1] = REXXC_ArgValue(args, NULL, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], REXXC_AddVN(&S3_7_in0, 1, &constBuf[j++]), REXXC_MultiplyVN(&S6_4_in0, 2, REXXC_Slot()), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&S1_9_in0, &constant17}), NULL));
        /* The 22 slots are 16 joins, the held text, the argument count, the sum, the product, the
           DATATYPE result and the blank join. An added or removed operand changes this number. */
        j-=22;
        /* fn keeps the value of the original call. If it is still the main program, control ran
           into this routine without a call, and a REXX return then ends the program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&V_1_in1);
        REXXC_OwnVariable(&W_0_in1);
        REXXC_line = 17;
        /* Both parses read the same argument, differing only in the flag; V is tested and doubled,
           and W is appended to the result. */
        REXXC_ParseArgument(args, 0, FALSE, &V_1_in1);
        REXXC_line = 18;
        REXXC_ParseArgument(args, 0, TRUE, &W_0_in1);
        REXXC_line = 19;
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&V_1_in1, &constant17})))
        {
            j-=1;
            goto IF_END_2_LABEL;
        }
        else
        {
            j-=1;
        }
        /* A numeric argument gives V+V followed by W, so 6 yields 12 and then W. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Add(&V_1_in1, &V_1_in1, &constBuf[j++]), &W_0_in1, NULL));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 20;
        /* Text cannot be added, so V is repeated instead: "up" gives "up up" and then W. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&V_1_in1, &V_1_in1, &W_0_in1, NULL));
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

/* Segments stand in program order, since a segment that runs on returns the index of the next one. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Indexed by label number, which follows labelTable and not program order: TWICE_L is 1 but its
   code is segment 2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

/* Callers may give a label number, or a number outside the valid range together with a name to
   look up. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before the routine runs, so digits changed inside it do not reach the caller. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* The name "SHOW" is found at index 1, giving entry 2 and segment 1. fn itself stays out of
       range, so a return in the routine does not end the program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name without a label here is run through REXXC_Run, with the arguments joined into one
       line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment is entered at the requested label; any that follow start from their
       top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The routine moved REXXC_line to its own lines, so the caller's number is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
