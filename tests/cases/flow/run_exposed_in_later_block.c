/* QUILLFEN: run_exposed_in_later_block.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY F_4 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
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

    REXXC_file = "run_exposed_in_later_block.rex";
    REXXC_Initialize();
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    SYMBOL_ENTRY *returnValue = NULL;
    int killScope = FALSE;
    int activeLoopStack[64];
    int loopIndex = 0;
    int callerLine = REXXC_line;
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case F_L:
            goto F_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto F_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Assign(&X_3, &constant2);
        REXXC_line = 3;
        if (I_5_s) REXXC_SetWhole(&I_5, I_5_w), I_5_s = 0;
        REXXC_Function(F_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Say(&X_3, NULL);
        goto EXIT_LABEL;
     
    F_LABEL:

        if (I_5_s) REXXC_SetWhole(&I_5, I_5_w), I_5_s = 0;
        scope++;
        killScope = TRUE;
        REXXC_Expose(&X_3);
        REXXC_line = 7;
        I_5_w = 1, I_5_s = 1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        REXXC_Say(&X_3, NULL);
        REXXC_line = 7;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Assign(&X_3, &constant3);
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (I_5_s) REXXC_SetWhole(&I_5, I_5_w);
        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
