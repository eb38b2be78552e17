/* QUILLFEN: bad_arg_number.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* F_L is the labelTable position of "F" plus one, and 0 stands for the main program. The switch in
   REXXC_Function needs a case for each label number and another for each table index. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY F_0 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Here the number in the name is also the value for constant0 to constant2, and the remaining
   constants are text. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each round continues from the space written by the previous one. With fewer than two
           arguments the outer loop does not run, so argPtr is not touched. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "bad_arg_number.rex";
    REXXC_Initialize();
    /* The program ends through longjmp(env, 1), which returns here with a nonzero value, skips the
       call and lets main return 0. */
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
    SYMBOL_ENTRY *hold[2];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case F_L:
            goto F_LABEL;
        default:
            /* Any other number is resolved by name, and a name not in labelTable is run as an
               external routine. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto F_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&F_0, &constant3);
        REXXC_line = 1;
        /* Control does not come back from this call, because F_LABEL finishes at EXIT_LABEL and
           not with a return. */
        REXXC_Function(F_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant1, &constant2)));
        k-=1;
        goto EXIT_LABEL;
     
    F_LABEL:

        REXXC_line = 3;
        /* Both values are fetched in order before printing. For F(1, 2) they are the second
           argument, 2, and the argument count, also 2. */
        hold[0] = CS(REXXC_Arg(args, &constant2, NULL));
        hold[1] = CS(REXXC_Arg(args, NULL, NULL));
        REXXC_Say(hold[0], hold[1], NULL);
        j-=2;
        REXXC_line = 4;
        /* Asks for argument 0, while Rexx numbers arguments from 1. The valid requests above are
           printed first, so their output comes before this one is tried. */
        REXXC_Say(CS(REXXC_Arg(args, &constant0, NULL)), NULL);
        j-=1;
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        /* Jumps straight to the setjmp in main from any call depth, passing over the scope and
           line handling at RETURN_LABEL. */
        longjmp(env, 1);
}
