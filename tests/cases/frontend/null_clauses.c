/* QUILLFEN: null_clauses.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The program has no labels of its own, so the table holds just its end mark. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY constant0 = {NULL, {24574, 0, 0.000000, "blank lines and a line of blanks before the first clause", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {65118, 0, 0.000000, "no line end after the last clause", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The scan resumes at the blank just written, which is not a terminator, and so runs on to
           the end of the next argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "null_clauses.rex";
    REXXC_Initialize();
    /* REXXC_Function leaves through longjmp here rather than by returning, which brings control
       back to this test with the value 1. */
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
        default:
            /* With an empty label table no lookup can select a local label, so any call other than
               the main program is passed to REXXC_Run with its name and argument line. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_line = 4;
        /* A literal text is printed directly with puts, which adds the line end itself; the number
           constants below go through REXXC_Say instead. */
        puts("blank lines and a line of blanks before the first clause");
        REXXC_line = 5;
        REXXC_Say(&constant2, NULL);
        REXXC_line = 6;
        REXXC_Say(&constant3, NULL);
        /* Set once for two clauses: both the 3 and the 4 are said while the line is 8. The steps
           from 6 to 8 and from 8 to 10 skip lines that have no clause to run. */
        REXXC_line = 8;
        REXXC_Say(&constant4, NULL);
        REXXC_Say(&constant5, NULL);
        REXXC_line = 10;
        puts("no line end after the last clause");
        goto EXIT_LABEL;

    RETURN_LABEL:

        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        /* Needs main to be still active, since env was filled there; it is, because main made this
           call. */
        longjmp(env, 1);
}
