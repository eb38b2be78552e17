/* QUILLFEN: run_repeated_label.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls the routine TWICE once from the main program, printing "first place" and then "back".
   REXXC_Function holds both the main program and the routine in one body and uses its switch to
   jump to the right label, so the call is recursive. The routine returns normally, while the main
   program ends by longjmp to the setjmp in main. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position 0 here answers to case 0 of the inner switch in REXXC_Function; the two must stay in
   step. */
char *labelTable[] = {"TWICE",
                      NULL};
SYMBOL_ENTRY TWICE_0 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {39760, 0, 0.000000, "second place", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {27600, 0, 0.000000, "first place", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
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

    REXXC_file = "run_repeated_label.rex";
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
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case TWICE_L:
            goto TWICE_LABEL;
        default:
            /* Reached for a call by name. A name not in labelTable is run as an external program. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto TWICE_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&TWICE_0, &constant1);
        REXXC_line = 2;
        /* The recursive call has its own callerLine, so REXXC_line is 2 again when it comes back. */
        REXXC_Function(TWICE_L, NULL, NULL);
        REXXC_line = 3;
        puts("back");
        goto EXIT_LABEL;
     
    TWICE_LABEL:

        REXXC_line = 5;
        puts("first place");
        goto RETURN_LABEL;
        REXXC_line = 7;
        puts("second place");
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        /* Undoes the line numbers the routine set. returnValue is still NULL here, as TWICE
           returns no result. */
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
