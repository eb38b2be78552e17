/* QUILLFEN: error_after_call.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls a routine that succeeds and then fails in the caller, on the addition that uses the
   routine's result. main enters REXXC_Function for the main program, which calls the same function
   again for TWICE. Each call has its own killScope and callerLine, while the symbols, scope, j, k
   and REXXC_line are shared, so RETURN_LABEL must restore what the routine changed before the
   caller goes on. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Searched only for calls by name: position 0 here is the routine numbered 1. */
char *labelTable[] = {"TWICE",
                      NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {57304, 0, 0.000000, "twice", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53746, 0, 0.000000, "start", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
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

    REXXC_file = "error_after_call.rex";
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
        case TWICE_L:
            goto TWICE_LABEL;
        default:
            /* Reached when fn is no known number. A name that is not in the table is run through
               REXXC_Run instead. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto TWICE_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_0, &constant4);
        REXXC_Assign(&X_1, &constant5);
        REXXC_line = 1;
        puts("start");
        REXXC_line = 2;
        /* TWICE returns 4 first, then "abc" + 4 fails because "abc" is not a number, so the next
           clause does not run. */
        REXXC_Assign(&X_1, REXXC_AddSV("abc", REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), &constBuf[j++]));
        j-=2;
        k-=1;
        REXXC_line = 3;
        puts("not reached");
        goto EXIT_LABEL;
     
    TWICE_LABEL:

        scope++;
        killScope = TRUE;
        REXXC_line = 6;
        /* Runs after scope++ so that N belongs to the routine; the main program's N keeps its own
           value. */
        REXXC_ParseArgument(args, 0, TRUE, &N_0);
        REXXC_line = 7;
        REXXC_Say(&constant0, &N_0, NULL);
        REXXC_line = 8;
        /* The product goes through REXXC_Return before its slot is released and before the scope
           ends. */
        returnValue = REXXC_Return(REXXC_MultiplyVN(&N_0, 2, &constBuf[j++]));
        j-=1;
        /* A RETURN in a call that began as the main program ends the whole program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(returnValue));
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
