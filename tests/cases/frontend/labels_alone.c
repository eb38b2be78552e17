/* QUILLFEN: labels_alone.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define SECOND_L            1
#define FOURTH_L            2
#define FIRST_L             3
#define THIRD_L             4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SECOND",
                      "FOURTH",
                      "FIRST",
                      "THIRD",
                      NULL};
SYMBOL_ENTRY SECOND_2 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_3 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY THIRD_1 = {"THIRD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {50930, 0, 0.000000, "in second", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {14514, 0, 0.000000, "in third", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {8058, 0, 0.000000, "in first", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {34194, 0, 0.000000, "THIRD", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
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

    REXXC_file = "labels_alone.rex";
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
    RexxParseArgType parseTemplate[2];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case SECOND_L:
            goto SECOND_LABEL;
        case FOURTH_L:
            goto FOURTH_LABEL;
        case FIRST_L:
            goto FIRST_LABEL;
        case THIRD_L:
            goto THIRD_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto SECOND_LABEL;
                case 1:
                    goto FOURTH_LABEL;
                case 2:
                    goto FIRST_LABEL;
                case 3:
                    goto THIRD_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_0, &constant5);
        REXXC_Assign(&THIRD_1, &constant8);
        REXXC_Assign(&SECOND_2, &constant2);
        REXXC_Assign(&FIRST_3, &constant7);
        REXXC_line = 1;
        REXXC_Function(FIRST_L, NULL, NULL);
        REXXC_line = 2;
        REXXC_Function(SECOND_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 3;
        REXXC_Function(THIRD_L, NULL, NULL);
        REXXC_line = 4;
        puts("back");
        goto EXIT_LABEL;
     
    FIRST_LABEL:

        REXXC_line = 7;
        puts("in first");
        goto RETURN_LABEL;
     
    SECOND_LABEL:

        scope++;
        killScope = TRUE;
        REXXC_line = 11;
        REXXC_ParseArgument(args, 0, FALSE, &N_0);
        REXXC_line = 12;
        REXXC_Say(&constant0, &N_0, NULL);
        goto RETURN_LABEL;
     
    THIRD_LABEL:

     
    FOURTH_LABEL:

        REXXC_line = 16;
        puts("in third");
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
