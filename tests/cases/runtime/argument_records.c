/* QUILLFEN: argument_records.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define DOWN_L              1
#define AGAIN_L             2
#define SAME_L              3
#define PAIR_L              4
#define JOIN2_L             5
#define BUILT_L             6
#define FIRST_L             7
#define NESTED_L            8
#define SPACED_L            9
#define OUTSIDE_L           10
#define UNKNOWN             11
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"DOWN",
                      "AGAIN",
                      "SAME",
                      "PAIR",
                      "JOIN2",
                      "BUILT",
                      "FIRST",
                      "NESTED",
                      "SPACED",
                      "OUTSIDE",
                      NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_4 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_2 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_1 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_6 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UNSET_8 = {"UNSET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {10606, 0, 0.000000, "DOWN", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {82, 0, 0.000000, "(", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {80, 0, 0.000000, ")", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {13774, 0, 0.000000, "RANDOM", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {9192, 0, 0.000000, "SAME", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {8806, 0, 0.000000, "PAIR", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {204, 0, 0.000000, "g", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {210, 0, 0.000000, "h", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {226, 0, 0.000000, "p", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {47646, 0, 0.000000, "JOIN2", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {42946, 0, 0.000000, "BUILT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {1018, 127, 0.000000, "127", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {1013, 128, 0.000000, "128", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {53516, 0, 0.000000, "NESTED", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {6380, 0, 0.000000, "SPACED", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {59582, 0, 0.000000, "OUTSIDE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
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
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "argument_records.rex";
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

        REXXC_Assign(&N_0, &constant23);
        REXXC_Assign(&W_1, &constant31);
        REXXC_Assign(&V_2, &constant30);
        REXXC_Assign(&A_3, &constant19);
        REXXC_Assign(&T_4, &constant29);
        REXXC_Assign(&B_5, &constant20);
        REXXC_Assign(&LONG_6, &constant51);
        REXXC_Assign(&X_7, &constant32);
        REXXC_line = 4;
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant5, &constant16))));
        hold[1] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant26, REXXC_Join(REXXC_Join(&constant46, REXXC_Builtin(REXXC_BUILTIN_X2C, 1, (SYMBOL_ENTRY *[]){&constant25})), &constant47)))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant35)))), NULL);
        j-=6;
        k-=3;
        REXXC_line = 5;
        hold[0] = REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant56))));
        hold[1] = REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant33))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(AGAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant45)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 6;
        REXXC_Say(REXXC_Returned(REXXC_Function(DOWN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant14, &constant0)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 7;
        hold[0] = REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL));
        hold[1] = REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL));
        REXXC_Say(hold[0], REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(PAIR_L, NULL, NULL))), NULL);
        j-=4;
        REXXC_line = 8;
        hold[0] = REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant34, &constant35))));
        REXXC_Assign(&X_7, REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant36, &constant37)))), NULL));
        j-=3;
        k-=2;
        REXXC_line = 9;
        hold[0] = REXXC_Held(&X_7);
        hold[1] = REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant38, &constant39))));
        REXXC_Say(hold[0], &constant48, REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(BUILT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant40, &constant41))))), NULL);
        j-=4;
        k-=2;
        REXXC_line = 10;
        REXXC_Say(REXXC_Returned(REXXC_Function(SAME_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant44)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 11;
        REXXC_Assign(&LONG_6, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant54, &constant50}));
        j-=1;
        REXXC_line = 12;
        hold[0] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(JOIN2_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_6, &LONG_6))))));
        hold[1] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_6, &LONG_6))))));
        hold[2] = REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &LONG_6, &constant11))));
        REXXC_Say(hold[0], hold[1], REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){hold[2], &constant17}), NULL);
        j-=6;
        k-=3;
        REXXC_line = 13;
        hold[0] = CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant46, &constant52}), REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant47, &constant52})))))));
        REXXC_Say(hold[0], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(SPACED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant46, &constant52}), REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant47, &constant53}))))))), NULL);
        j-=8;
        k-=2;
        REXXC_line = 14;
        REXXC_Say(REXXC_Returned(REXXC_Function(NESTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 15;
        REXXC_Assign(&B_5, &constant21);
        REXXC_line = 16;
        REXXC_Assign(&T_4, &constant56);
        REXXC_line = 17;
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &T_4, &UNSET_8))));
        hold[1] = REXXC_Returned(REXXC_Function(OUTSIDE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &T_4))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &B_5, &T_4)))), NULL);
        j-=3;
        k-=3;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    OUTSIDE_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 20;
        REXXC_ParseArgument(args, 0, FALSE, &A_3);
        REXXC_line = 21;
        hold[0] = REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &A_3, &B_5))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_Returned(REXXC_Function(FIRST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &B_5, &A_3)))), NULL));
        j-=3;
        k-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[6];
     
    FIRST_LABEL:

        REXXC_line = 22;
        hold[0] = REXXC_ArgValue(args, &constant10, NULL);
        hold[1] = REXXC_ArgValue(args, &constant12, NULL);
        hold[2] = REXXC_ArgValue(args, &constant10, NULL);
        hold[3] = REXXC_Join(hold[2], REXXC_ArgValue(args, &constant12, NULL));
        hold[4] = CN(REXXC_TextLength(REXXC_ArgValue(args, &constant12, NULL)));
        hold[5] = REXXC_ArgValue(args, &constant10, &constant22);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[3], hold[4], hold[5], REXXC_ArgValue(args, &constant12, &constant24), NULL));
        j-=10;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    AGAIN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 24;
        REXXC_ParseArgument(args, 0, FALSE, &V_2);
        REXXC_line = 25;
        REXXC_AppendPieces(&V_2, "1", &constant61, NULL);
        REXXC_line = 26;
        hold[0] = REXXC_ArgValue(args, &constant10, NULL);
        hold[1] = REXXC_Held(&V_2);
        hold[2] = REXXC_ArgValue(args, &constant10, NULL);
        hold[3] = REXXC_Join(hold[2], &constant3);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[3], REXXC_Builtin(REXXC_BUILTIN_DATATYPE, 1, (SYMBOL_ENTRY *[]){REXXC_ArgValue(args, &constant10, NULL)}), NULL));
        j-=7;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    DOWN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 28;
        if (!REXXC_EqualNV_(0, REXXC_ArgValue(args, &constant10, NULL)))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, &constant12, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 29;
        hold[0] = REXXC_SubtractVN(REXXC_ArgValue(args, &constant10, NULL), 1, &constBuf[j++]);
        hold[1] = REXXC_ArgValue(args, &constant12, NULL);
        hold[2] = REXXC_Returned(REXXC_Function(DOWN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, hold[0], REXXC_Join(hold[1], REXXC_ArgValue(args, &constant10, NULL))))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[2], REXXC_ArgValue(args, &constant10, NULL), NULL));
        j-=8;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PAIR_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 31;
        activation->returnValue = REXXC_Return(REXXC_Join(&constant42, REXXC_Builtin(REXXC_BUILTIN_RANDOM, 2, (SYMBOL_ENTRY *[]){&constant9, &constant9})));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    BUILT_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 33;
        hold[0] = REXXC_ArgValue(args, &constant10, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant12, NULL), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SAME_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 35;
        REXXC_ParseArgument(args, 0, FALSE, &W_1);
        REXXC_line = 36;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&W_1, &W_1, REXXC_Join(&W_1, &W_1), NULL));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    JOIN2_LABEL:

        REXXC_line = 37;
        hold[0] = REXXC_ArgValue(args, &constant10, NULL);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], REXXC_ArgValue(args, &constant12, NULL)));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    SPACED_LABEL:

        REXXC_line = 38;
        hold[0] = REXXC_ArgValue(args, &constant10, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant12, NULL), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    NESTED_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 40;
        REXXC_ParseArgument(args, 0, FALSE, &N_0);
        REXXC_line = 41;
        if (!REXXC_EqualNV_(0, &N_0))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant8;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 42;
        hold[0] = REXXC_Returned(REXXC_Function(NESTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_0, 1, &constBuf[j++])))));
        hold[1] = REXXC_ArgValue(args, &constant10, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant4, hold[0], hold[1], &constant6, REXXC_ArgValue(args, &constant10, NULL), NULL));
        j-=5;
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
    segment7,
    segment8,
    segment9,
    segment10,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* DOWN_L */
    3,  /* AGAIN_L */
    7,  /* SAME_L */
    5,  /* PAIR_L */
    8,  /* JOIN2_L */
    6,  /* BUILT_L */
    2,  /* FIRST_L */
    10,  /* NESTED_L */
    9,  /* SPACED_L */
    1,  /* OUTSIDE_L */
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
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
