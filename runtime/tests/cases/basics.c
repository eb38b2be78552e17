/* QUILLFEN: basics.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a short translated program that prints the results of assignments, concatenations,
   arithmetic, comparisons, one branch and text lengths. main joins the command line, starts the
   runtime and enters REXXC_Function under a setjmp, to which the exit path jumps back.
   Intermediate values sit in slots counted by the shared index j, intermediate texts in buffers
   counted by k. A statement that takes some must give back exactly as many, which the closing line
   lets a reader check. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_3 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_4 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {53, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {25122, 0, 0.000000, "abc", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12, 0, 1.500000, "1.5", 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 32767, 0.000000, "32767", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    /* Joining starts at index 2, as argv[1] already begins the line. With one argument or none the
       loop does not run, so the NULL in argv[1] of an empty command line is not dereferenced. */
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

        /* An unassigned variable has its own name as its value, so these assignments must precede
           the first statement: say x y prints the names X and Y. */
        REXXC_Assign(&X_1, CS("X"));
        j-=1;
        REXXC_Assign(&Y_2, CS("Y"));
        j-=1;
        REXXC_Assign(&S_3, CS("S"));
        j-=1;
        REXXC_Assign(&F_4, CS("F"));
        j-=1;
        /* say x y */
        REXXC_Say(&X_1, &Y_2, NULL);
        /* x = 5 */
        REXXC_Assign(&X_1, &constant0);
        /* y = x + 3 */
        REXXC_Assign(&Y_2, REXXC_AddVN(&X_1, 3, &constBuf[j++]));
        j-=1;
        /* say 'sum' y */
        REXXC_Say(CS("sum"), &Y_2, NULL);
        j-=1;
        /* s = 'abc' || y */
        REXXC_Assign(&S_3, CS(M(REXXC_Concat(exprBuf[k], getString(&constant1), getString(&Y_2)))));
        j-=1;
        k-=1;
        REXXC_Say(&S_3, NULL);
        /* say (s || 'd') || (x || s) : nested concatenations in both operands */
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&S_3), getString(CS("d")))))), getString(CS(M(REXXC_Concat(exprBuf[k], getString(&X_1), getString(&S_3)))))))), NULL);
        /* Four records: the two inner joins, the literal 'd' and the outer join. Three buffers:
           one per concatenation. With s = abc8 and x = 5 the text is abc8d5abc8. */
        j-=4;
        k-=3;
        /* say 1.5 + x  */
        REXXC_Say(REXXC_Add(&constant2, &X_1, &constBuf[j++]), NULL);
        j-=1;
        /* say 32767 + 1, 200 * 200, 3 - 5, x - 1.5 */
        REXXC_Say(REXXC_AddVN(&constant3, 1, &constBuf[j++]), NULL);
        REXXC_Say(REXXC_MultiplyNV(200, CN(200), REXXC_Slot()), NULL);
        REXXC_Say(REXXC_SubtractNV(3, CN(5), REXXC_Slot()), NULL);
        REXXC_Say(REXXC_Subtract(&X_1, &constant2, &constBuf[j++]), NULL);
        /* The additions and subtractions with plain operands take one slot each, the two
           statements with CN take two, for the number and for the result: 1 + 2 + 2 + 1 = 6. */
        j-=6;
        /* say x * (y - 2) + 1 */
        REXXC_Say(REXXC_AddVN(REXXC_Multiply(&X_1, REXXC_SubtractVN(&Y_2, 2, &constBuf[j++]), REXXC_Slot()), 1, REXXC_Slot()), NULL);
        /* One slot per operator. With x = 5 and y = 8 they hold 6, then 30, then 31. */
        j-=3;
        /* comparisons */
        REXXC_Say(REXXC_EqualVS(&X_1, "5", &constBuf[j++]), REXXC_GreaterSV("abc", &X_1, REXXC_Slot()),
                  REXXC_LessNV(10, CS("9"), REXXC_Slot()), REXXC_StrictEqualVS(CS(" abc "), "abc", REXXC_Slot()),
                  REXXC_NotEqual(&S_3, &constant1, REXXC_Slot()), REXXC_XorNV(1, CN(0), REXXC_Slot()), NULL);
        j-=9;
        /* if x > 4 then say 'big' */
        if (!getBoolean(REXXC_GreaterVN(&X_1, 4, &constBuf[j++])))
        {
            /* The condition's slot is released in both arms, since the jump skips the other one. A
               single release after the label would leave it taken while the body runs. */
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        puts("big");
    IF_END_1_LABEL:
        REXXC_Say(CN(strlen(getString(&S_3))), CN(strlen("hello")), NULL);
        j-=2;
        REXXC_Say(CN(-7), CN(100000), NULL);
        j-=2;
        printf("slots in use: %d %d\n", j, k); /* every statement gave its slots back */
        goto EXIT_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
