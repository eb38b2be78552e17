/* QUILLFEN: exhaust_values.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Numbers that pick a label in REXXC_Function. They are not indexes into labelTable: R_L is 1,
   while "R" stands at index 0 there, and the two switches keep these numberings apart. */
#define MAIN_PROGRAM_L      0
#define R_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"R",
                      NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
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

    REXXC_file = "exhaust_values.rex";
    REXXC_Initialize();
    /* As if recursion had taken every slot but the last 20,000. */
    j = REXXC_valueSlots - 20000;
    /* The first setjmp result is 0, so the program runs. The longjmp at EXIT_LABEL comes back here
       with 1 from whatever call depth, skips the call and lets main return 0. */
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
    /* Each call keeps the line number it was entered with, because nested calls overwrite the
       shared REXXC_line; RETURN_LABEL puts it back. */
    int callerLine = REXXC_line;
    RexxParseArgType parseTemplate[3];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case R_L:
            goto R_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto R_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_1, CS("N"));
        j-=1;
        puts("start");
        REXXC_line = 2;
        REXXC_Function(R_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, CS("1"))));
        j-=1;
        k-=1;
        goto EXIT_LABEL;
     
    R_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, N_1);
        SETUP_PARSE_IGNORE(1);
        SETUP_PARSE_END(2);
        REXXC_line = 6;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, TRUE);
        REXXC_line = 7;
        if (atoi(getString(&N_1)) % 500 == 0) REXXC_Say(&N_1, NULL);
        REXXC_line = 8;
        /* Nothing in this label ends the recursion. The ten argument values are given back by the
           j-=10 below, which waits for the inner call to return, so they pile up: with 20,000
           slots left and ten used per level, there is room for roughly 2,000 levels. N grows by
           one per level, so the line above reports 500, 1000 and so on. */
        REXXC_Function(R_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 10, REXXC_AddVN(&N_1, 1, &constBuf[j++]), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()), REXXC_AddVN(&N_1, 1, REXXC_Slot()))));
        j-=10;
        k-=1;
        goto RETURN_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        REXXC_line = callerLine;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
