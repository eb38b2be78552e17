/* QUILLFEN: run_results_handed_over.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define NOTHING_L           1
#define WRAP_L              2
#define TWICE_L             3
#define PICK_L              4
#define OMIT_L              5
#define BUMP_L              6
#define JOIN_L              7
#define ADD_L               8
#define DEPTH_L             9
#define FACT_L              10
#define UNKNOWN             11
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"NOTHING",
                      "WRAP",
                      "TWICE",
                      "PICK",
                      "OMIT",
                      "BUMP",
                      "JOIN",
                      "ADD",
                      "DEPTH",
                      "FACT",
                      NULL};
SYMBOL_ENTRY SECOND_0 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_3 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOTHING_12 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WRAP_16 = {"WRAP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWICE_13 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_5 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_10 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_15 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_14 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_18 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_17 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_8 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_1 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_11 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_7 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_9 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHICH_2 = {"WHICH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {56490, 0, 0.000000, "by call", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {31902, 0, 0.000000, "omitted [", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {59606, 0, 0.000000, "long text here", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {9154, 0, 0.000000, "WRAP", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {122, 0, 0.000000, "<", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {126, 0, 0.000000, ">", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {36882, 0, 0.000000, "result still", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {26484, 0, 0.000000, "second", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {230, 0, 0.000000, "r", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {2620, 0, 0.000000, "] [", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {8964, 0, 0.000000, "PICK", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {11370, 0, 0.000000, "OMIT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {990, 0, 0.000000, "bb", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {11934, 0, 0.000000, "JOIN", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {34894, 0, 0.000000, "function", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {2722, 0, 0.000000, "ADD", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {33538, 0, 0.000000, "WHICH", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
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

    REXXC_file = "run_results_handed_over.rex";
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
    SYMBOL_ENTRY *hold[5];
    long long I_10_w = 0;
    int I_10_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SECOND_0, &constant3);
        (REXXC_Assign)(&FIRST_1, &constant59);
        (REXXC_Assign)(&WHICH_2, &constant71);
        (REXXC_Assign)(&STEP_3, &constant6);
        (REXXC_Assign)(&B_4, &constant27);
        (REXXC_Assign)(&A_5, &constant26);
        (REXXC_Assign)(&N_6, &constant31);
        (REXXC_Assign)(&VALUE_7, &constant66);
        (REXXC_Assign)(&TEXT_8, &constant44);
        (REXXC_Assign)(&COUNT_9, &constant70);
        (REXXC_Assign)(&I_10, &constant30);
        (REXXC_Assign)(&TOTAL_11, &constant62);
        (REXXC_Assign)(&NOTHING_12, &constant12);
        (REXXC_Assign)(&TWICE_13, &constant24);
        (REXXC_Assign)(&R_14, &constant35);
        (REXXC_Assign)(&RESULT_15, &constant33);
        (REXXC_Assign)(&WRAP_16, &constant14);
        (REXXC_Assign)(&T_17, &constant37);
        (REXXC_Assign)(&S_18, &constant36);
        REXXC_line = 3;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant45))));
        hold[1] = REXXC_Join(hold[0], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant57)))));
        REXXC_Say(REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant47))))))))), NULL);
        j-=6;
        k-=4;
        REXXC_line = 4;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        hold[1] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Say(REXXC_Returned(REXXC_Function(JOIN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, hold[0], hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], (REXXC_MultiplyNV)(3, &constant17, &constBuf[j++]))))))))), NULL);
        j-=5;
        k-=4;
        REXXC_line = 5;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant38))));
        hold[1] = REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant58)))), &constBuf[j++]);
        hold[2] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant51))));
        REXXC_Say(hold[1], hold[2], CN((REXXC_TextLength)(REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant56, &constant40}))))))), NULL);
        j-=7;
        k-=4;
        REXXC_line = 6;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        (REXXC_Assign)(&S_18, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant53)))));
        j-=1;
        k-=1;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        (REXXC_Assign)(&T_17, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant42)))));
        j-=1;
        k-=1;
        REXXC_Say(&S_18, &T_17, NULL);
        REXXC_line = 7;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant34))));
        hold[1] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant16))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant11)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 8;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 9;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        REXXC_SetResult(&RESULT_15, REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        k-=1;
        REXXC_line = 10;
        REXXC_Say(&constant7, &RESULT_15, NULL);
        REXXC_line = 11;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        (REXXC_Assign)(&R_14, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant63)))));
        j-=1;
        k-=1;
        REXXC_line = 12;
        REXXC_Say(&constant29, &RESULT_15, &constant48, &R_14, NULL);
        REXXC_line = 13;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        REXXC_SetResult(&RESULT_15, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant21))));
        k-=1;
        REXXC_line = 14;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Held(&RESULT_15);
        hold[1] = REXXC_Held((REXXC_AddNV)(1, &RESULT_15, &constBuf[j++]));
        REXXC_Say(&constant7, hold[0], hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &RESULT_15)))), NULL);
        j-=4;
        k-=1;
        REXXC_line = 15;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        REXXC_SetResult(&RESULT_15, REXXC_Function(NOTHING_L, NULL, NULL));
        REXXC_line = 16;
        REXXC_Say(&constant60, &RESULT_15, NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&TOTAL_11, &constant11);
        REXXC_line = 18;
        (REXXC_Assign)(&I_10, &constant13);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 18;
        if ((REXXC_TYPED_READY(I_10, I_10_w, I_10_s) ? I_10_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_10, I_10_s, I_10_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Held(&TOTAL_11);
        hold[1] = REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(ADD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Current(&I_10, I_10_s, I_10_w), REXXC_MultiplyVN(REXXC_Current(&I_10, I_10_s, I_10_w), 10, &constBuf[j++]))))), REXXC_Slot());
        REXXC_Assign(&TOTAL_11, REXXC_Add(hold[1], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_10, I_10_s, I_10_w))))))), &constBuf[j++]));
        j-=7;
        k-=2;
        REXXC_line = 18;
        if (REXXC_TYPED_READY(I_10, I_10_w, I_10_s) && REXXC_FitsWhole(typed0 = I_10_w + 1))
            I_10_w = typed0, I_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_10, I_10_s, I_10_w), 1);
            I_10_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        REXXC_Say(&constant43, &TOTAL_11, NULL);
        REXXC_line = 22;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Join(&constant4, REXXC_Returned(REXXC_Function(OMIT_L, NULL, NULL)));
        hold[1] = REXXC_Join(hold[0], &constant49);
        hold[2] = REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(OMIT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant46)))));
        hold[3] = REXXC_Join(hold[2], &constant49);
        hold[4] = REXXC_Join(hold[3], REXXC_Returned(REXXC_Function(OMIT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant45)))));
        REXXC_Say(REXXC_Join(hold[4], &constant41), NULL);
        j-=9;
        k-=2;
        REXXC_line = 23;
        (REXXC_Assign)(&COUNT_9, &constant11);
        REXXC_line = 24;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18))));
        hold[1] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20))));
        REXXC_Say(hold[0], hold[1], &COUNT_9, NULL);
        j-=2;
        k-=2;
        REXXC_line = 25;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w), I_10_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant13, &constant2, &constant39))));
        hold[1] = REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant15, &constant2, &constant39))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant16, &constant2, &constant39)))), NULL);
        j-=3;
        k-=3;
        goto EXIT_LABEL;
        if (I_10_s) REXXC_SetWhole(&I_10, I_10_w);
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    WRAP_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 29;
        REXXC_ParseArgument(args, 0, FALSE, &TEXT_8);
        REXXC_line = 30;
        activation->returnValue = REXXC_Return(REXXC_Join(REXXC_Join(&constant22, &TEXT_8), &constant25));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    JOIN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 33;
        hold[0] = REXXC_ArgValue(args, &constant13, NULL);
        hold[1] = REXXC_ArgValue(args, &constant15, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], &constant9, hold[1], &constant9, REXXC_ArgValue(args, &constant16, NULL), NULL));
        j-=4;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 36;
        REXXC_ParseArgument(args, 0, FALSE, &VALUE_7);
        REXXC_line = 37;
        if (!getBoolean(REXXC_Builtin(REXXC_BUILTIN_DATATYPE, 2, (SYMBOL_ENTRY *[]){&VALUE_7, &constant31})))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(&VALUE_7, 2, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 38;
        activation->returnValue = REXXC_Return(REXXC_Join(&VALUE_7, &VALUE_7));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FACT_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 41;
        REXXC_ParseArgument(args, 0, FALSE, &N_6);
        REXXC_line = 42;
        if (!REXXC_NotGreaterVN_(&N_6, 1))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant13;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 43;
        hold[0] = REXXC_Held(&N_6);
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_6, 1, &constBuf[j++]))))), REXXC_Slot()));
        j-=4;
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
    SYMBOL_ENTRY *hold[1];
     
    DEPTH_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 46;
        REXXC_ParseArgument(args, 0, FALSE, &TEXT_8);
        REXXC_line = 47;
        if (!REXXC_StrictEqualSV_("", &TEXT_8))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant11;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 48;
        hold[0] = REXXC_AddNV(1, REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Builtin(REXXC_BUILTIN_SUBSTR, 2, (SYMBOL_ENTRY *[]){&TEXT_8, &constant15}))))), &constBuf[j++]);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], &constant1));
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ADD_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 51;
        REXXC_ParseArgument(args, 1, FALSE, &A_5);
        REXXC_ParseArgument(args, 2, FALSE, &B_4);
        REXXC_line = 52;
        activation->returnValue = REXXC_Return(REXXC_Add(&A_5, &B_4, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    OMIT_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 58;
        REXXC_ParseArgument(args, 1, FALSE, &A_5);
        REXXC_ParseArgument(args, 2, FALSE, &B_4);
        REXXC_line = 59;
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = REXXC_Held(REXXC_Join(REXXC_Join(&A_5, &constant10), &B_4));
        hold[2] = REXXC_ArgValue(args, &constant13, &constant28);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[2], REXXC_ArgValue(args, &constant15, &constant32), NULL));
        j-=7;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BUMP_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&COUNT_9);
        REXXC_line = 62;
        REXXC_ParseArgument(args, 0, FALSE, &STEP_3);
        REXXC_line = 63;
        REXXC_Assign(&COUNT_9, REXXC_Add(&COUNT_9, &STEP_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 64;
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &COUNT_9)))));
        j-=1;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PICK_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 67;
        REXXC_ParseArgument(args, 1, FALSE, &WHICH_2);
        REXXC_ParseArgument(args, 2, FALSE, &FIRST_1);
        REXXC_ParseArgument(args, 3, FALSE, &SECOND_0);
        REXXC_line = 68;
        if (!REXXC_EqualNV_(1, &WHICH_2))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&FIRST_1);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_4_LABEL:

        REXXC_line = 69;
        if (!REXXC_EqualNV_(2, &WHICH_2))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&SECOND_0);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_5_LABEL:

        REXXC_line = 70;
        activation->returnValue = REXXC_Return(REXXC_Join(&constant52, &WHICH_2));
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
    7,  /* NOTHING_L */
    1,  /* WRAP_L */
    3,  /* TWICE_L */
    10,  /* PICK_L */
    8,  /* OMIT_L */
    9,  /* BUMP_L */
    2,  /* JOIN_L */
    6,  /* ADD_L */
    5,  /* DEPTH_L */
    4,  /* FACT_L */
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
