/* QUILLFEN: procs.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers select the label that REXXC_Function jumps to. A routine's number is its index in
   labelTable plus one, because 0 is taken by the main program: FIB is 2 here and entry 1 in the
   table. A number outside 0 to 6, such as UNKNOWN, makes REXXC_Function look the routine up by
   name. */
#define MAIN_PROGRAM_L      0
#define FACT_L              1
#define FIB_L               2
#define SHOW_L              3
#define NEXT_L              4
#define SETX_L              5
#define DEPTH_L             6
#define UNKNOWN             7
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must match the inner switch in REXXC_Function, which maps index 0 to FACT and index 5
   to DEPTH. NULL ends the list, since no length is passed to REXXC_LabelIndex. */
char *labelTable[] = {"FACT",
                      "FIB",
                      "SHOW",
                      "NEXT",
                      "SETX",
                      "DEPTH",
                      NULL};
/* FACT, FIB and NEXT all work on this one entry. Recursion levels are told apart by the scope
   counter, not by separate C variables, so a routine that needs its own N must raise scope before
   it parses its argument. */
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_5 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "a", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "b  c", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 0.000000, "outer", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {0, 0, 0.000000, "show", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 0, 0.000000, "|", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, "inner", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Replaces the terminator between two arguments with a blank, so argv[1] grows into one
           command line: one and two become "one two". This relies on the argument strings lying
           back to back in memory. With fewer than two arguments the loop is not entered, so a NULL
           argv[1] is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_Initialize();
    /* setjmp gives 0 the first time and starts the program. EXIT_LABEL comes back here with 1,
       which skips the call and lets main return 0. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


/* Holds all the REXX routines in one C function: the switch picks a label, and a nested REXX call
   enters the function again. The indexes j and k count the temporaries in use in constBuf and
   exprBuf, so code that takes slots must lower them by the same number afterwards. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    SYMBOL_ENTRY *returnValue = NULL;
    int killScope = FALSE;
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Sized for the longest template here: the two variables of SHOW plus the end marker. */
    RexxParseArgType parseTemplate[3];
    SYMBOL_ENTRY *hold[3];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case FACT_L:
            goto FACT_LABEL;
        case FIB_L:
            goto FIB_LABEL;
        case SHOW_L:
            goto SHOW_LABEL;
        case NEXT_L:
            goto NEXT_LABEL;
        case SETX_L:
            goto SETX_LABEL;
        case DEPTH_L:
            goto DEPTH_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto FACT_LABEL;
                case 1:
                    goto FIB_LABEL;
                case 2:
                    goto SHOW_LABEL;
                case 3:
                    goto NEXT_LABEL;
                case 4:
                    goto SETX_LABEL;
                case 5:
                    goto DEPTH_LABEL;
                default:
                    /* A name missing from the table is handed to REXXC_Run with the argument line,
                       and the text it gives becomes the result. */
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&N_1, CS("N"));
        j-=1;
        REXXC_Assign(&X_2, CS("X"));
        j-=1;
        REXXC_Assign(&A_3, CS("A"));
        j-=1;
        REXXC_Assign(&B_4, CS("B"));
        j-=1;
        REXXC_Assign(&D_5, CS("D"));
        j-=1;
        /* CS and REXXC_Returned take a constBuf slot apiece and ARGS takes one in exprBuf, hence
           j-=4 and k-=2 after the two calls. The expected values are 5040 and 610. */
        hold[0] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, CS("7")))));
        hold[1] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, CS("15")))));
        REXXC_Say(hold[0], hold[1], NULL);
        j-=4;
        k-=2;
        /* The arguments are static constants and the result is dropped, so only k has to be
           lowered. The second text holds two blanks, which shows whether passing it keeps them. */
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant0, &constant1)));
        k-=1;
        /* From 10, the three NEXT calls below should yield 11, 12 and 13. They are separate
           statements because C does not fix the order in which function arguments are evaluated. */
        REXXC_Assign(&N_1, &constant2);
        /* say next() next() next(): the calls run in REXX order */
        hold[0] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, NULL));
        hold[1] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, NULL));
        hold[2] = REXXC_Returned(REXXC_Function(NEXT_L, NULL, NULL));
        REXXC_Say(hold[0], hold[1], hold[2], NULL);
        j-=3;
        REXXC_Assign(&X_2, &constant3);
        REXXC_Function(SETX_L, NULL, NULL);
        REXXC_Say(&X_2, NULL);
        REXXC_Say(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, CS("1"))))), NULL);
        j-=2;
        k-=1;
        /* Shows whether the slot and scope bookkeeping balanced; a path that forgot to release
           something would leave a higher count here. */
        printf("slots in use: %d %d scope %d\n", j, k, scope);
        goto EXIT_LABEL;
     
    FACT_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, N_1);
        SETUP_PARSE_END(1);
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, TRUE);
        /* The comparison result occupies a slot, so both branches must release it, the false one
           before its goto. */
        if (!getBoolean(REXXC_LessVN(&N_1, 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        returnValue = REXXC_Return(&constant4);
        goto RETURN_LABEL;
    IF_END_1_LABEL:
        /* N_1 is passed by address and the nested call finishes before the multiply starts, so
           scope is back at this level when N is read. The three slots are the difference, the
           returned value and the product. */
        returnValue = REXXC_Return(REXXC_Multiply(&N_1, REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_SubtractVN(&N_1, 1, &constBuf[j++]))))), REXXC_Slot()));
        j-=3;
        k-=1;
        goto RETURN_LABEL;
     
    FIB_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, N_1);
        SETUP_PARSE_END(1);
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, FALSE);
        if (!getBoolean(REXXC_LessVN(&N_1, 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_2_LABEL;
        }
        else
        {
            j-=1;
        }
        returnValue = REXXC_Return(&N_1);
        goto RETURN_LABEL;
    IF_END_2_LABEL:
        /* Both results stay in slots until the sum is made, so the release waits to the end: two
           differences, two returned values and one sum make five. hold is local to this
           activation, so the second call cannot disturb hold[0]. */
        hold[0] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_SubtractVN(&N_1, 1, &constBuf[j++])))));
        hold[1] = REXXC_Returned(REXXC_Function(FIB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_SubtractVN(&N_1, 2, &constBuf[j++])))));
        returnValue = REXXC_Return(REXXC_Add(hold[0], hold[1], &constBuf[j++]));
        j-=5;
        k-=2;
        goto RETURN_LABEL;
     
    SHOW_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, A_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, B_4);
        SETUP_PARSE_END(2);
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, FALSE);
        REXXC_Say(&constant5, &A_3, &constant6, &B_4, NULL);
        goto RETURN_LABEL;
     
    NEXT_LABEL:

        /* NEXT does not raise scope, so it changes the caller's N, and the new value lasts from
           one call to the next. */
        REXXC_Assign(&N_1, REXXC_AddVN(&N_1, 1, &constBuf[j++]));
        j-=1;
        returnValue = REXXC_Return(&N_1);
        goto RETURN_LABEL;
     
    SETX_LABEL:

        scope++;
        killScope = TRUE;
        /* Runs one scope below the caller, where X has not been set; REXX then reads it as its own
           name. The caller prints X again afterwards to check that "outer" survived the assignment
           below. */
        REXXC_Say(&X_2, NULL);
        REXXC_Assign(&X_2, &constant7);
        goto RETURN_LABEL;
     
    DEPTH_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, D_5);
        SETUP_PARSE_END(1);
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, TRUE);
        if (!getBoolean(REXXC_EqualVN(&D_5, 100, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_3_LABEL;
        }
        else
        {
            j-=1;
        }
        returnValue = REXXC_Return(&D_5);
        goto RETURN_LABEL;
    IF_END_3_LABEL:
        /* Starting from 1, this nests until D is 100, then hands that value back up through all
           the levels. */
        returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_AddVN(&D_5, 1, &constBuf[j++]))))));
        j-=2;
        k-=1;
        goto RETURN_LABEL;
    RETURN_LABEL:
        /* NEXT arrives with killScope still FALSE, and lowering scope for it would drop its
           caller's scope. */
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        /* Reached only from the main program, which leaves through the setjmp in main instead of
           returning. */
        longjmp(env, 1);
}
