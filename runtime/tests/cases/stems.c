/* QUILLFEN: stems.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The numbers are one higher than the labelTable indexes, because 0 means the main program: R is 2
   here and entry 1 in the table. Other values, such as UNKNOWN, lead to a lookup by name. */
#define MAIN_PROGRAM_L      0
#define P_L                         1
#define R_L                         2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Keep this order in step with the inner switch of REXXC_Function, where index 0 means P and index
   1 means R. */
char *labelTable[] = {"P",
                      "R",
                      NULL};
SYMBOL_ENTRY FRED_1 = {"FRED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_3 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_5 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A stem is one static object shared by all routines, like the simple variables. P and R get their
   own view of it by raising scope. */
RexxStemType A_0;
RexxStemType B_1;
RexxStemType C_2;
RexxStemType S_3;
SYMBOL_ENTRY constant0 = {NULL, {49, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {55, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {1, 0, 0.000000, "seven", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {56, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {2, 0, 0.000000, "x", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3, 0, 0.000000, "ix", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4, 0, 0.000000, "fred", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {5, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {54, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {6, 10000, 0.000000, "10000", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {7, 5000, 0.000000, "5000", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {8, 10001, 0.000000, "10001", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {9, 0, 0.000000, "outer", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {10, 0, 0.000000, "inner", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {11, 0, 0.000000, "d", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {50, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant0,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&FRED_1,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&I_2,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&I_2,
                             &J_3,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant1,
                             &X_4,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&I_2,
                             &K_5,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&X_4,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&N_6,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant12,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant13,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant18,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant7,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0.name.v.string = "A.";
    /* The name starts as plain text without a number or floating value, so a stem used on its own,
       such as c. below, has its own name to show. */
    A_0.name.v.string_ok = TRUE;
    A_0.name.v.number_ok = FALSE;
    A_0.name.v.floating_ok = FALSE;
    B_1.name.v.string = "B.";
    B_1.name.v.string_ok = TRUE;
    B_1.name.v.number_ok = FALSE;
    B_1.name.v.floating_ok = FALSE;
    C_2.name.v.string = "C.";
    C_2.name.v.string_ok = TRUE;
    C_2.name.v.number_ok = FALSE;
    C_2.name.v.floating_ok = FALSE;
    S_3.name.v.string = "S.";
    S_3.name.v.string_ok = TRUE;
    S_3.name.v.number_ok = FALSE;
    S_3.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments into one string by writing a blank over each terminator but the
           last, which needs the strings to be adjacent in memory. With a, b and c, argv[1] ends up
           as "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_Initialize();
    /* The first pass gets 0 and runs the program; the longjmp at EXIT_LABEL returns here with 1,
       so main goes straight on to its return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


/* Runs the main program, P or R, chosen by number or else by name, and is entered again for nested
   calls. REXXC_EvalCompound takes one constBuf slot for its result while a bare stem name takes
   none, which explains the differing j adjustments after the SAY lines. P and R set no result, so
   they return NULL. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    SYMBOL_ENTRY *returnValue = NULL;
    int killScope = FALSE;
    int activeLoopStack[64];
    int loopIndex = 0;
    RexxParseArgType parseTemplate[2];
 
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        case P_L:
            goto P_LABEL;
        case R_L:
            goto R_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                case 0:
                    goto P_LABEL;
                case 1:
                    goto R_LABEL;
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        /* REXX gives an unset variable its own name as value. Storing it up front makes tails work
           too: a.fred becomes A.FRED while FRED is unset. */
        REXXC_Assign(&FRED_1, CS("FRED"));
        REXXC_Assign(&I_2, CS("I"));
        REXXC_Assign(&J_3, CS("J"));
        REXXC_Assign(&X_4, CS("X"));
        REXXC_Assign(&K_5, CS("K"));
        REXXC_Assign(&N_6, CS("N"));
        j-=6;
        /* say a.1 a.fred */
        REXXC_Say(REXXC_EvalCompound(&A_0, compound0), REXXC_EvalCompound(&A_0, compound1), NULL);
        j-=2;
        /* i = 7; a.i = 'seven' */
        REXXC_Assign(&I_2, &constant1);
        REXXC_SetCompound(&A_0, &constant2, compound2);
        REXXC_Say(REXXC_EvalCompound(&A_0, compound2), REXXC_EvalCompound(&A_0, compound3), REXXC_EvalCompound(&A_0, compound4), NULL);
        j-=3;
        /* j = 'x'; b.i.j = 'ix'; say b.7.X b.i.j b.i.k */
        REXXC_Assign(&J_3, &constant4);
        /* Tails keep their case. J holds a small x, so the value goes to 7.x, while X still holds
           a capital X and b.7.X stays unset. Only b.i.j gives "ix". */
        REXXC_SetCompound(&B_1, &constant5, compound5);
        REXXC_Say(REXXC_EvalCompound(&B_1, compound6), REXXC_EvalCompound(&B_1, compound5), REXXC_EvalCompound(&B_1, compound7), NULL);
        j-=3;
        /* x = 'fred'; say c.x c. */
        REXXC_Assign(&X_4, &constant6);
        /* c.x has no value, so REXX shows the stem name with the tail filled in, C.fred, and the
           bare stem shows C. */
        REXXC_Say(REXXC_EvalCompound(&C_2, compound8), &C_2.name, NULL);
        j-=1;
        /* a. = 0; say a.i a.99 a. */
        REXXC_SetStem(&A_0, &constant7);
        REXXC_Say(REXXC_EvalCompound(&A_0, compound2), REXXC_EvalCompound(&A_0, compound9), &A_0.name, NULL);
        j-=2;
        /* a.5 = a.5 + 1; say a.5 a.6 */
        REXXC_SetCompound(&A_0, REXXC_AddVN(REXXC_EvalCompound(&A_0, compound10), 1, &constBuf[j++]), compound10);
        j-=2;
        REXXC_Say(REXXC_EvalCompound(&A_0, compound10), REXXC_EvalCompound(&A_0, compound11), NULL);
        j-=2;
        /* do n = 1 to 10000; s.n = n * 2; end */
        REXXC_Assign(&N_6, &constant0);
        /* The loop number is pushed here and popped at DO_1_BOTTOM, so loopIndex is back at 0
           after the loop. */
        activeLoopStack[loopIndex++] = 1;
    DO_1_TOP:
        if (REXXC_GreaterVN_(&N_6, 10000))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* Compound12 follows N, so each pass fills a new element. The slot is given back inside
           the loop; otherwise 10000 passes would use up 10000 slots. */
        REXXC_SetCompound(&S_3, REXXC_MultiplyVN(&N_6, 2, &constBuf[j++]), compound12);
        j-=1;
        REXXC_IncrementN(&N_6, 1);
        goto DO_1_TOP;
    DO_1_BOTTOM:
        loopIndex--;
        /* Checks the first, middle and last elements, which are 2, 10000 and 20000. N ends at
           10001 without storing there, so s.10001 shows its name. */
        REXXC_Say(REXXC_EvalCompound(&S_3, compound0), REXXC_EvalCompound(&S_3, compound13), REXXC_EvalCompound(&S_3, compound14), REXXC_EvalCompound(&S_3, compound15), NULL);
        j-=4;
        /* a.1 = 'outer'; call p; say a.1 a.2 */
        REXXC_SetCompound(&A_0, &constant14, compound0);
        /* P works on its own a., so afterwards a.1 should still be "outer" and a.2 the earlier
           default 0. */
        REXXC_Function(P_L, NULL, NULL);
        REXXC_Say(REXXC_EvalCompound(&A_0, compound0), REXXC_EvalCompound(&A_0, compound16), NULL);
        j-=2;
        /* call r 3 */
        REXXC_Function(R_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, CS("3"))));
        j-=1;
        k-=1;
        printf("slots in use: %d %d\n", j, k);
        goto EXIT_LABEL;
 
    P_LABEL:

        scope++;
        killScope = TRUE;
        /* The caller's values are hidden in the new scope, so this should show A.1 and A. rather
           than "outer" and 0. */
        REXXC_Say(REXXC_EvalCompound(&A_0, compound0), &A_0.name, NULL);
        j-=1;
        REXXC_SetCompound(&A_0, &constant16, compound0);
        /* The stem assignment comes after a.1 was set and overrides it, so all three values
           printed next are "d". */
        REXXC_SetStem(&A_0, &constant17);
        REXXC_Say(REXXC_EvalCompound(&A_0, compound0), REXXC_EvalCompound(&A_0, compound16), &A_0.name, NULL);
        j-=2;
        goto RETURN_LABEL;
 
    R_LABEL:

        scope++;
        killScope = TRUE;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, N_6);
        SETUP_PARSE_END(1);
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, TRUE);
        /* Each level stores its own number in its own s., so level 3 holds s.3 and knows nothing
           of the s.2 set below it. */
        REXXC_SetCompound(&S_3, &N_6, compound12);
        /* The result slot is released on both paths. At 0 the recursion stops and goes directly to
           the SAY. */
        if (!getBoolean(REXXC_GreaterVN(&N_6, 0, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_Function(R_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 1, REXXC_SubtractVN(&N_6, 1, &constBuf[j++]))));
        j-=1;
        k-=1;
    IF_END_1_LABEL:
        /* Runs after the nested call, so the lines come out from 0 up to 3. Only level 0 has set
           s.0, so it prints 0 there; levels 1 to 3 should show S.0, which proves that the scopes
           are separate. */
        REXXC_Say(&N_6, REXXC_EvalCompound(&S_3, compound12), REXXC_EvalCompound(&S_3, compound17), NULL);
        j-=2;
        goto RETURN_LABEL;
    RETURN_LABEL:
        /* Undoes the scope++ of P or R, after their last use of local variables. */
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
