/* QUILLFEN: expose_element.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Sets one element of the stem A. in the main program, then calls the procedure P, which opens a
   new variable scope, exposes the stem and prints the same element. REXXC_Function holds both
   bodies and reaches them by switch and goto. A return from P closes the scope it opened and
   restores the line number, while the main program leaves by longjmp to main. */
#define MAIN_PROGRAM_L      0
#define P_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"P",
                      NULL};
SYMBOL_ENTRY P_0 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant0,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant0,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    /* The stem is declared without an initializer, so its name is filled in before the program
       runs. Only the text form is marked valid, because "A." is not a number. */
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

    REXXC_file = "expose_element.rex";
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
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case P_L:
            goto P_LABEL;
        default:
            /* A call by name ends up here: index 0 is P, and a name not in labelTable is run as an
               outside routine with the arguments as one line. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto P_LABEL;
                default:
                    return (REXXC_Run(CS(labelName), REXXC_ArgLine(args)));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&P_0, &constant1);
        REXXC_line = 1;
        REXXC_SetCompound(&A_0_S, &constant2, compound0);
        REXXC_line = 2;
        REXXC_Function(P_L, NULL, NULL);
        goto EXIT_LABEL;
     
    P_LABEL:

        scope++;
        killScope = TRUE;
        /* This has to follow scope++ and come before the read of A.1, so that the new scope sees
           the caller's stem. The whole stem is exposed, not just A.1. */
        REXXC_ExposeStem(&A_0_S);
        REXXC_line = 5;
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound1), NULL);
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        /* killScope belongs to this activation, so only a call that raised scope closes one again. */
        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        longjmp(env, 1);
}
