/* QUILLFEN: loops.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Besides this number, the loops below have numbers of their own, from 1 to 10. They appear in the
   DO_n labels, in the loopCounter names and as the values put on activeLoopStack. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_3 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIM_4 = {"LIM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_5 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_6 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A number constant carries its value twice, as 1 and as "1", and the two must agree. This entry
   serves both as the start value of several loops and as the step of the summing loop. */
SYMBOL_ENTRY constant0 = {NULL, {0, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "i", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, "by", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 0, 0.000000, "for", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/* The number field is 0 here as it is in the text constants. What differs from an entry such as
   "i" is the 1 that follows the text. */
SYMBOL_ENTRY constant5 = {NULL, {0, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, "sum", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, "while", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {0, 0, 0.000000, "until", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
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
    long loopCounter5;
    long loopCounter4;
    long loopCounter3;
    long loopCounter2;
    long loopCounter1;
     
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

        REXXC_Assign(&I_1, CS("I"));
        j-=1;
        REXXC_Assign(&N_2, CS("N"));
        j-=1;
        REXXC_Assign(&S_3, CS("S"));
        j-=1;
        REXXC_Assign(&LIM_4, CS("LIM"));
        j-=1;
        REXXC_Assign(&STEP_5, CS("STEP"));
        j-=1;
        REXXC_Assign(&J_6, CS("J"));
        j-=1;
        REXXC_Assign(&I_1, &constant0);
        activeLoopStack[loopIndex++] = 1;
    DO_1_TOP:
        if (REXXC_GreaterVN_(&I_1, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&constant1, &I_1, NULL);
        REXXC_IncrementN(&I_1, 1);
        goto DO_1_TOP;
    DO_1_BOTTOM:
        /* Each way out of a loop passes through its BOTTOM label, so this decrement always pairs
           with the loopIndex++ in front of the loop. */
        loopIndex--;
        REXXC_Assign(&I_1, &constant0);
        activeLoopStack[loopIndex++] = 2;
    DO_2_TOP:
        if (REXXC_GreaterVN_(&I_1, 10))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&constant2, &I_1, NULL);
        /* Steps of 3 from 1 print 1, 4, 7 and 10. The next value, 13, is over the limit and ends
           the loop. */
        REXXC_IncrementN(&I_1, 3);
        goto DO_2_TOP;
    DO_2_BOTTOM:
        loopIndex--;
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;
    DO_3_TOP:
        /* A plain repeat count needs no REXX variable, so a C long does the counting. The test
           comes first and lets the values 0, 1 and 2 through, which makes three passes. */
        if (loopCounter3 == 3)
            goto DO_3_BOTTOM;
        puts("three");
        loopCounter3++;
        goto DO_3_TOP;
    DO_3_BOTTOM:
        loopIndex--;
        REXXC_Assign(&N_2, &constant3);
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;
    DO_4_TOP:
        /* The count comes from N, so the C counter is wrapped by CN for a REXX comparison. The
           test is for equality, which suits a whole count of zero or more; with N at 2 the body
           runs twice. */
        if (REXXC_Equal_(CN(loopCounter4), &N_2))
        {
            /* The value made for the test has to be given back on both branches, since the goto
               would jump past any cleanup placed after the if. */
            j-=1;
            goto DO_4_BOTTOM;
        }
        else
        {
            j-=1;
        }
        puts("n times");
        loopCounter4++;
        goto DO_4_TOP;
    DO_4_BOTTOM:
        loopIndex--;
        REXXC_Assign(&I_1, &constant0);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;
    DO_5_TOP:
        if (REXXC_GreaterVN_(&I_1, 5))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        if (loopCounter5 == 2)
            goto DO_5_BOTTOM;
        REXXC_Say(&constant4, &I_1, NULL);
        loopCounter5++;
        REXXC_IncrementN(&I_1, 1);
        goto DO_5_TOP;
    DO_5_BOTTOM:
        loopIndex--;
        REXXC_Assign(&S_3, &constant5);
        REXXC_Assign(&LIM_4, &constant6);
        REXXC_Assign(&STEP_5, &constant0);
        REXXC_Assign(&I_1, &constant0);
        activeLoopStack[loopIndex++] = 6;
    DO_6_TOP:
        /* Limit and step are REXX variables here, so the two-operand calls replace the ones taking
           a C number. Testing for "greater" fits a step that counts upwards, as STEP does with its
           value 1. */
        if (REXXC_Greater_(&I_1, &LIM_4))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        /* The sum is built in a temporary entry of constBuf, which is given back once the Assign
           has run. Adding 1 to 100 onto 0 leaves 5050 in S. */
        REXXC_Assign(&S_3, REXXC_Add(&S_3, &I_1, &constBuf[j++]));
        j-=1;
        REXXC_Increment(&I_1, &STEP_5);
        goto DO_6_TOP;
    DO_6_BOTTOM:
        loopIndex--;
        REXXC_Say(&constant7, &S_3, NULL);
        activeLoopStack[loopIndex++] = 7;
    DO_7_TOP:
        /* WHILE tests before the body. S starts at 5050, so one pass brings it to 4950 and the
           second test fails. */
        if (!getBoolean(REXXC_GreaterVN(&S_3, 5000, &constBuf[j++])))
        {
            j-=1;
            goto DO_7_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_Assign(&S_3, REXXC_SubtractVN(&S_3, 100, &constBuf[j++]));
        j-=1;
        goto DO_7_TOP;
    DO_7_BOTTOM:
        loopIndex--;
        REXXC_Say(&constant8, &S_3, NULL);
        activeLoopStack[loopIndex++] = 8;
    DO_8_TOP:
        REXXC_Assign(&S_3, REXXC_SubtractVN(&S_3, 1, &constBuf[j++]));
        j-=1;
        /* UNTIL tests after the body, so at least one pass is made. S falls from 4950 by 1 each
           time and stops at 4899, the first value below 4900, after 51 passes. */
        if (!getBoolean(REXXC_LessVN(&S_3, 4900, &constBuf[j++])))
        {
            j-=1;
            goto DO_8_TOP;
        }
        else
        {
            j-=1;
        }
    DO_8_BOTTOM:
        loopIndex--;
        REXXC_Say(&constant9, &S_3, NULL);
        REXXC_Assign(&I_1, &constant0);
        activeLoopStack[loopIndex++] = 9;
    DO_9_TOP:
        if (REXXC_GreaterVN_(&I_1, 2))
        {
            goto DO_9_BOTTOM;
        }
        else
        {
        }
        /* J has to restart at 1 inside the outer loop, or the second outer pass would find it
           already at 3 and print nothing. The pairs are 1 1, 1 2, 2 1 and 2 2. */
        REXXC_Assign(&J_6, &constant0);
        activeLoopStack[loopIndex++] = 10;
    DO_10_TOP:
        if (REXXC_GreaterVN_(&J_6, 2))
        {
            goto DO_10_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&I_1, &J_6, NULL);
        REXXC_IncrementN(&J_6, 1);
        goto DO_10_TOP;
    DO_10_BOTTOM:
        /* Only the inner loop is popped here; the entry for loop 9 stays until its own BOTTOM
           label. This is the one place where two loops are open at once. */
        loopIndex--;
        REXXC_IncrementN(&I_1, 1);
        goto DO_9_TOP;
    DO_9_BOTTOM:
        loopIndex--;
        printf("slots in use: %d %d\n", j, k);
        goto EXIT_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
