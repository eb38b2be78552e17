/* QUILLFEN: exposed_through_calls.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* The labels are numbered from 1 in table order, so Q_L is 2 and "Q" is at position 1. */
#define P_L                 1
#define Q_L                 2
#define R_L                 3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names for calls whose number is not known beforehand; the cases of the inner switch follow this
   order. */
char *labelTable[] = {"P",
                      "Q",
                      "R",
                      NULL};
SYMBOL_ENTRY DEEP_6 = {"DEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_7 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_8 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_9 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_5 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType LIST_1_S;
SYMBOL_ENTRY constant0 = {NULL, {10370, 0, 0.000000, "DEEP", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {31958, 0, 0.000000, "r local to q", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {60694, 0, 0.000000, "before", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {61330, 0, 0.000000, "after p", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    /* Later arguments are joined to the first by replacing the terminators between them with
       spaces. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    LIST_1_S.name.v.string = "LIST.";
    /* Declares the name valid as text and, below, not as a number, before any code uses the stem. */
    LIST_1_S.name.v.string_ok = TRUE;
    LIST_1_S.name.v.number_ok = FALSE;
    LIST_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "exposed_through_calls.rex";
    REXXC_Initialize();
    /* Yields 0 at first and 1 when EXIT_LABEL jumps back, so the program runs once. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


/* One body serves the main program and P, Q and R, with fn choosing the label. Calls are
   recursive, so killScope and callerLine belong to a single activation. */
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
        case P_L:
            goto P_LABEL;
        case Q_L:
            goto Q_LABEL;
        case R_L:
            goto R_LABEL;
        default:
            /* Positions 0 to 2 lead to the same labels as entries 1 to 3; a miss runs the name as
               an outside command. */
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto P_LABEL;
                case 1:
                    goto Q_LABEL;
                case 2:
                    goto R_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&TOTAL_5, &constant6);
        REXXC_Assign(&DEEP_6, &constant0);
        REXXC_line = 2;
        REXXC_Assign(&DEEP_6, &constant3);
        REXXC_line = 3;
        REXXC_Assign(&TOTAL_5, &constant2);
        REXXC_line = 4;
        /* P exposes DEEP, so the Say that follows gives "after p". */
        REXXC_Function(P_L, NULL, NULL);
        REXXC_line = 5;
        REXXC_Say(&DEEP_6, NULL);
        REXXC_line = 6;
        REXXC_Function(Q_L, NULL, NULL);
        REXXC_line = 7;
        /* TOTAL was exposed by both Q and R, so R's sum 10 + 1 reaches this level and 11 is shown. */
        REXXC_Say(&TOTAL_5, NULL);
        REXXC_line = 8;
        /* Still "after p": Q did not expose DEEP, so the value R set stopped at Q's level. */
        REXXC_Say(&DEEP_6, NULL);
        goto EXIT_LABEL;
     
    P_LABEL:

        /* Opens the scope first, because exposing works on the scope that is current. */
        scope++;
        killScope = TRUE;
        REXXC_ExposeStem(&LIST_1_S);
        REXXC_Expose(&DEEP_6);
        REXXC_line = 11;
        REXXC_Assign(&DEEP_6, &constant5);
        goto RETURN_LABEL;
     
    Q_LABEL:

        scope++;
        killScope = TRUE;
        /* DEEP is left out on purpose of the scoping: in Q it is a local name, and a routine
           called from here that exposes DEEP gets Q's variable, not the main program's. */
        REXXC_Expose(&TOTAL_5);
        REXXC_line = 14;
        REXXC_Function(R_L, NULL, NULL);
        goto RETURN_LABEL;
     
    R_LABEL:

        scope++;
        killScope = TRUE;
        /* Exposing links to the direct caller, Q. TOTAL goes on through Q to the main program,
           while DEEP ends at Q. */
        REXXC_Expose(&TOTAL_5);
        REXXC_Expose(&DEEP_6);
        REXXC_line = 17;
        /* The sum is held in a constBuf slot while it is assigned, and j is lowered afterwards to
           free it. */
        REXXC_Assign(&TOTAL_5, REXXC_AddNV(10, &TOTAL_5, &constBuf[j++]));
        j-=1;
        REXXC_line = 18;
        /* Changes Q's local DEEP, which is gone once Q has closed its scope. */
        REXXC_Assign(&DEEP_6, &constant1);
        goto RETURN_LABEL;
        goto EXIT_LABEL;

    RETURN_LABEL:

        /* P, Q and R each opened one scope, so one is closed per return; nested calls close theirs
           from the inside out. */
        if (killScope == TRUE)
            REXXC_EndScope();
        REXXC_line = callerLine;
        return (returnValue);

    EXIT_LABEL:

        /* Abandons all open calls and goes straight to main, without the scope and line steps
           above. */
        longjmp(env, 1);
}
