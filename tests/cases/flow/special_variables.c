/* QUILLFEN: special_variables.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that shows how the special variables RESULT and RC are set by calls
   and by a host command. main joins the arguments, marks the exit point in env and calls
   REXXC_Function, which holds the main code and both routines as labels in one body. Each CALL is
   a recursive REXXC_Function call whose return value goes into RESULT. The main code ends with a
   longjmp back to main. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define G_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      "G",
                      NULL};
SYMBOL_ENTRY F_8 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_11 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_9 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_6 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_10 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {58688, 0, 0.000000, "from f", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {58690, 0, 0.000000, "from g", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {59848, 0, 0.000000, "exit 2", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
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

    REXXC_file = "special_variables.rex";
    REXXC_Initialize();
    /* The longjmp at EXIT_LABEL returns here with 1, so the call is not repeated and main goes on
       to return 0. */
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
        case F_L:
            goto F_LABEL;
        case G_L:
            goto G_LABEL;
        default:
            /* A call by name lands on the same labels as a call by number. Other names go to
               REXXC_Run and return at once, without passing RETURN_LABEL. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto F_LABEL;
                case 1:
                    goto G_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&Y_6, &constant4);
        REXXC_Assign(&X_7, &constant3);
        REXXC_line = 4;
        REXXC_SetResult(&RESULT_9, REXXC_Function(F_L, NULL, NULL));
        REXXC_line = 5;
        REXXC_Say(&RESULT_9, NULL);
        REXXC_line = 6;
        /* system hands back the raw status of the shell, not a plain 2 on every platform, and it
           reaches REXXC_SetRc unconverted. */
        REXXC_SetRc(&RC_10, system("exit 2"));
        REXXC_Say(&RC_10, NULL);
        REXXC_line = 7;
        /* X has to take "from f" before the next call replaces RESULT with "from g"; the line
           shown after that call uses both. */
        REXXC_Assign(&X_7, &RESULT_9);
        REXXC_line = 8;
        REXXC_SetResult(&RESULT_9, REXXC_Function(G_L, NULL, NULL));
        REXXC_line = 9;
        REXXC_Say(&X_7, &RESULT_9, NULL);
        REXXC_line = 10;
        REXXC_Assign(&Y_6, &constant0);
        REXXC_line = 11;
        /* RESULT goes back to "from f", so the last line shows 5 and "from f". */
        REXXC_SetResult(&RESULT_9, REXXC_Function(F_L, NULL, NULL));
        REXXC_line = 12;
        REXXC_Say(&Y_6, &RESULT_9, NULL);
        goto EXIT_LABEL;
     
    F_LABEL:

        REXXC_line = 14;
        /* The constant has static storage, so its address stays valid after this call ends. */
        returnValue = &constant1;
        /* RETURN without a caller ends the program with the value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(returnValue));
        goto RETURN_LABEL;
     
    G_LABEL:

        REXXC_line = 15;
        returnValue = &constant2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(returnValue));
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        /* Gives the caller its own line number again, since the routine has changed the shared
           REXXC_line. */
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
