/* QUILLFEN: run_label_then_return.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These ids tell REXXC_Function where to start: at the main program, at label B or at label C. The
   main program calls B and says its RESULT, 5, then calls C and says the returned 6, and leaves by
   longjmp to the setjmp in main. UNKNOWN matches no case there, so labelName is looked up in
   labelTable instead. */
#define MAIN_PROGRAM_L      0
#define B_L                 1
#define C_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The position of a name is the case number in the inner switch of REXXC_Function, 0 for B and 1
   for C, so both must keep the same order. */
char *labelTable[] = {"B",
                      "C",
                      NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_6 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far; the blank written there ties on the next
           argument, so a and b read as a b from argv[1]. This relies on the strings lying one
           after another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_label_then_return.rex";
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
        case B_L:
            goto B_LABEL;
        case C_L:
            goto C_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto B_LABEL;
                case 1:
                    goto C_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        REXXC_SetResult(&RESULT_6, REXXC_Function(B_L, NULL, NULL));
        REXXC_line = 4;
        REXXC_Say(&RESULT_6, NULL);
        REXXC_line = 5;
        REXXC_Say(REXXC_Returned(REXXC_Function(C_L, NULL, NULL)), NULL);
        j-=1;
        goto EXIT_LABEL;
     
    B_LABEL:

        REXXC_line = 7;
        returnValue = &constant1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(returnValue));
        goto RETURN_LABEL;
     
    C_LABEL:

        REXXC_line = 9;
        /* Adds 5 and 1 in a slot of constBuf, and the 6 is handed to REXXC_Return before the slot
           is given back. */
        returnValue = REXXC_Return(REXXC_AddNV(5, &constant0, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(returnValue));
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        /* B and C have set their own line, so the caller's is put back. */
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
