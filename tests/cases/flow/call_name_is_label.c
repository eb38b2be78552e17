/* QUILLFEN: call_name_is_label.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order matters: position 0 is matched by case 0 in REXXC_Function. */
char *labelTable[] = {"SUB",
                      NULL};
SYMBOL_ENTRY SUB_1 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {926, 0, 0.000000, "in", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    /* For a, b and c two passes are made, each changing the terminator before the next argument
       into a space. */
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

    REXXC_file = "call_name_is_label.rex";
    REXXC_Initialize();
    /* The call runs when setjmp yields 0; after longjmp it yields 1 and main returns. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


/* Main program and subroutine share this body, and fn picks the label to start at. A CALL
   re-enters the function, so every activation has its own locals. Here SUB prints "in", returns,
   and then the main program says 5. */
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
        case SUB_L:
            goto SUB_LABEL;
        default:
            /* An unlisted number is resolved by name; if that fails too, the name is run as an
               outside command. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto SUB_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Function(SUB_L, NULL, NULL);
        REXXC_line = 3;
        REXXC_Say(&constant0, NULL);
        /* Keeps the main program from running on into SUB, which would print "in" a second time. */
        goto EXIT_LABEL;
     
    SUB_LABEL:

        REXXC_line = 5;
        puts("in");
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        /* Undoes the callee's line changes before the caller goes on. */
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
