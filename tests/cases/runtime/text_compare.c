/* QUILLFEN: text_compare.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_17 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_16 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_15 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_12 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_13 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_14 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_9 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_11 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_10 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {842, 0, 0.000000, "e4", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {840, 0, 0.000000, "e5", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {56308, 0, 0.000000, "wrong", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {27312, 0, 0.000000, "99999", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {62720, 0, 0.000000, "apple", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {46336, 0, 0.000000, "Apple", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {482, 0, 0.000000, "10.0", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {20818, 0, 0.000000, "apple  ", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {112, 0, 0.000000, "9", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {1344, 0, 0.000000, "1e1", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {57406, 0, 0.000000, "banana", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {482, 0, 0.000000, "10", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {56674, 0, 0.000000, "right", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {52024, 0, 0.000000, "zebra", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {14310, 0, 0.000000, "pear", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {23680, 0, 0.000000, "not apple", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {54498, 0, 0.000000, "apples", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {7950, 0, 0.000000, "two words", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {64768, 0, 0.000000, " apple", 0, 0, 1, 1}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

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

    REXXC_file = "text_compare.rex";
    REXXC_Initialize();
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


char *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    char *returnValue = NULL;
    int killScope = FALSE;
    int activeLoopStack[64];
    int loopIndex = 0;
    int callerLine = REXXC_line;
    RexxParseArgType parseTemplate[3];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                default:
                    return (REXXC_Run(CS(labelName), REXXC_ArgLine(args)));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&WORD_9, &constant24);
        REXXC_Assign(&COUNT_10, &constant34);
        REXXC_Assign(&REST_11, &constant27);
        REXXC_Assign(&E_12, &constant18);
        REXXC_Assign(&M_13, &constant19);
        REXXC_Assign(&N_14, &constant20);
        REXXC_Assign(&C_15, &constant17);
        REXXC_Assign(&B_16, &constant16);
        REXXC_Assign(&A_17, &constant15);
        REXXC_line = 2;
        REXXC_Assign(&A_17, &constant5);
        REXXC_line = 3;
        REXXC_Assign(&B_16, &constant14);
        REXXC_line = 4;
        REXXC_Say(REXXC_EqualSV("apple", &A_17, &constBuf[j++]), REXXC_EqualSV("apple  ", &A_17, REXXC_Slot()), REXXC_NotEqualSV("apple", &A_17, REXXC_Slot()), REXXC_Greater(&A_17, &B_16, REXXC_Slot()), REXXC_Less(&A_17, &B_16, REXXC_Slot()), REXXC_NotLessVS(&A_17, "apple", REXXC_Slot()), REXXC_NotGreaterVS(&A_17, "apple", REXXC_Slot()), REXXC_Greater(&B_16, &A_17, REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 5;
        REXXC_Say(REXXC_EqualSV("apple", &A_17, &constBuf[j++]), REXXC_GreaterSV("banana", &A_17, REXXC_Slot()), REXXC_LessSV("zebra", &A_17, REXXC_Slot()), REXXC_NotEqualSV("", &A_17, REXXC_Slot()), REXXC_EqualSV("", &A_17, REXXC_Slot()), REXXC_NotLessVS(&A_17, "b", REXXC_Slot()), REXXC_NotGreaterVS(&A_17, "b", REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 6;
        REXXC_Say(REXXC_EqualNV(5, &A_17, &constBuf[j++]), REXXC_GreaterVN(&A_17, 5, REXXC_Slot()), REXXC_LessNV(5, &A_17, REXXC_Slot()), REXXC_GreaterVS(&A_17, "Apple", REXXC_Slot()), REXXC_LessVS(&A_17, "apples", REXXC_Slot()), REXXC_EqualSV("apple", &A_17, REXXC_Slot()), REXXC_GreaterVS(&A_17, "99999", REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 7;
        REXXC_Assign(&C_15, &constant33);
        REXXC_line = 8;
        REXXC_Say(REXXC_Equal(&C_15, &A_17, &constBuf[j++]), REXXC_Equal(&A_17, &C_15, REXXC_Slot()), REXXC_EqualSV("apple", &C_15, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 9;
        REXXC_Assign(&N_14, &constant21);
        REXXC_line = 10;
        REXXC_Assign(&M_13, &constant12);
        REXXC_line = 11;
        REXXC_Say(REXXC_Greater(&N_14, &M_13, &constBuf[j++]), REXXC_EqualSV("10.0", &N_14, REXXC_Slot()), REXXC_EqualSV("1e1", &N_14, REXXC_Slot()), REXXC_GreaterVS(&N_14, "x", REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 12;
        REXXC_Assign(&E_12, &constant2);
        REXXC_line = 13;
        REXXC_Say(REXXC_EqualSV("e5", &E_12, &constBuf[j++]), REXXC_GreaterVS(&E_12, "e4", REXXC_Slot()), REXXC_LessVN(&E_12, 5, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 14;
        REXXC_Assign(&REST_11, &constant32);
        REXXC_line = 15;
        REXXC_Assign(&COUNT_10, &constant8);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 16;
        if (!REXXC_NotEqualSV_("", &REST_11))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, WORD_9);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, REST_11);
        SETUP_PARSE_END(2);
        REXXC_Parse(getString(&REST_11), parseTemplate, FALSE);
        REXXC_line = 18;
        REXXC_Assign(&COUNT_10, REXXC_AddNV(1, &COUNT_10, &constBuf[j++]));
        j-=1;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        REXXC_Say(&COUNT_10, NULL);
        REXXC_line = 21;
        if (!REXXC_Greater_(&A_17, &B_16))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("wrong");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 22;
        puts("right");

    IF_END_1_LABEL:

        do
        {
            REXXC_line = 24;
            if (REXXC_EqualVS_(&A_17, "pear"))
            {
                puts("pear");
                break;
            }
            REXXC_line = 25;
            if (REXXC_NotEqualVS_(&A_17, "apple"))
            {
                puts("not apple");
                break;
            }
            REXXC_line = 26;
            if (REXXC_EqualVS_(&A_17, "apple"))
            {
                puts("apple");
                break;
            }
            REXXC_line = 27;
            puts("none");
        }
        while (0);
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            scope--;
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
