/* QUILLFEN: divide_by_zero.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Computes the remainder of 7 by a variable holding 0, between two printed markers. The source
   name and the current line are kept in the globals REXXC_file and REXXC_line, set ahead of the
   runtime calls they describe. Control passes from main into REXXC_Function and, if the remainder
   call returns, leaves through longjmp. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The number flag is set along with the text, so the divisor is a genuine numeric 0 and not an
   unset value. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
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

    REXXC_file = "divide_by_zero.rex";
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
    /* Statements here overwrite the global line number, so the caller's is saved for the return
       path. The early return for unknown names needs no restoring, as it comes before the first
       change. */
    int callerLine = REXXC_line;
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&X_0, &constant3);
        REXXC_line = 1;
        REXXC_Assign(&X_0, &constant0);
        puts("before");
        /* Must be set before the call, which may not come back. The puts above has no number
           because it does not enter the runtime. */
        REXXC_line = 3;
        REXXC_Say(REXXC_RemainderNV(7, &X_0, &constBuf[j++]), NULL);
        j-=1;
        puts("after");
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            scope--;
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
