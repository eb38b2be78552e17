/* QUILLFEN: expressions.rex */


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
SYMBOL_ENTRY A_4 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_3 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_2 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_1 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_0 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_5 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {228, 0, 0.000000, "s", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&B_3,
                             &constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&C_2,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "expressions.rex";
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
    SYMBOL_ENTRY *hold[5];
     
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

        REXXC_Assign(&F_0, &constant9);
        REXXC_Assign(&D_1, &constant8);
        REXXC_Assign(&C_2, &constant7);
        REXXC_Assign(&B_3, &constant6);
        REXXC_Assign(&A_4, &constant5);
        REXXC_Assign(&X_5, &constant10);
        REXXC_line = 2;
        REXXC_Assign(&X_5, REXXC_GreaterVN(&A_4, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 3;
        REXXC_Assign(&X_5, REXXC_LessNV(1, &A_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 4;
        REXXC_Assign(&X_5, REXXC_EqualSV("abc", &A_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 5;
        REXXC_Assign(&X_5, REXXC_NotEqualSV("abc", &A_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&X_5, REXXC_StrictEqual(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 7;
        REXXC_Assign(&X_5, REXXC_StrictNotEqual(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 8;
        REXXC_Assign(&X_5, REXXC_StrictGreater(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&X_5, REXXC_StrictLess(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 10;
        REXXC_Assign(&X_5, REXXC_NotLess(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 11;
        REXXC_Assign(&X_5, REXXC_StrictNotLess(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 12;
        REXXC_Assign(&X_5, REXXC_NotGreater(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 13;
        REXXC_Assign(&X_5, REXXC_StrictNotGreater(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 14;
        REXXC_Assign(&X_5, REXXC_Xor(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 15;
        REXXC_Assign(&X_5, REXXC_Subtract(&A_4, &B_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 16;
        REXXC_Assign(&X_5, REXXC_Add(&A_4, REXXC_MultiplyNV(2, &B_3, &constBuf[j++]), REXXC_Slot()));
        j-=2;
        REXXC_line = 17;
        REXXC_Assign(&X_5, REXXC_SubtractNV(5, &constant3, &constBuf[j++]));
        j-=1;
        REXXC_line = 18;
        REXXC_Assign(&X_5, REXXC_Join(&constant0, &B_3));
        j-=1;
        REXXC_line = 19;
        REXXC_Assign(&X_5, REXXC_Join(REXXC_Join(&A_4, &B_3), REXXC_Join(&C_2, &D_1)));
        j-=3;
        REXXC_line = 20;
        REXXC_Assign(&X_5, CS(M(REXXC_CreateArgLine(exprBuf[k], CN(strlen("abc")), CN(REXXC_TextLength(&A_4)), CN(REXXC_TextLength(CS(M(REXXC_CreateArgLine(exprBuf[k], &A_4, &B_3, NULL))))), NULL))));
        j-=5;
        k-=2;
        REXXC_line = 21;
        hold[0] = CS(REXXC_LinesStdIn());
        hold[1] = CS(REXXC_Lines("f"));
        hold[2] = CS(REXXC_Lines(getString(&F_0)));
        REXXC_Assign(&X_5, CS(M(REXXC_CreateArgLine(exprBuf[k], hold[0], hold[1], hold[2], NULL))));
        j-=4;
        k-=1;
        REXXC_line = 22;
        hold[0] = CS(REXXC_LineIn("f"));
        hold[1] = CS(REXXC_LineIn(getString(&F_0)));
        hold[2] = CS(REXXC_LineIn(getString(CS(M(REXXC_CreateArgLine(exprBuf[k], &A_4, &B_3, NULL))))));
        REXXC_Assign(&X_5, CS(M(REXXC_CreateArgLine(exprBuf[k], hold[0], hold[1], hold[2], NULL))));
        j-=5;
        k-=2;
        REXXC_line = 23;
        hold[0] = CS(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 1, &A_4))));
        hold[1] = CS(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 1, &constant12))));
        hold[2] = CS(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_AddVN(&A_4, 1, &constBuf[j++])))));
        hold[3] = CS(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 2, &A_4, &B_3))));
        hold[4] = CS(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 1, CS(M(REXXC_CreateArgLine(exprBuf[k], &A_4, &B_3, NULL)))))));
        REXXC_Assign(&X_5, CS(M(REXXC_CreateArgLine(exprBuf[k], hold[0], hold[1], hold[2], hold[3], hold[4], NULL))));
        j-=8;
        k-=7;
        REXXC_line = 24;
        REXXC_Assign(&X_5, REXXC_Add(REXXC_EvalCompound(&A_0_S, compound0), REXXC_EvalCompound(&A_0_S, compound1), &constBuf[j++]));
        j-=1;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            scope--;
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
