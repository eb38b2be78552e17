/* QUILLFEN: megabyte.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The main program has the one case of its own in the switch below. Its text grows to one
   mebibyte, and each later step checks lengths or end pieces of that text. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY S_1 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_2 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TAIL_5 = {"TAIL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W1_6 = {"W1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LAST_7 = {"LAST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_9 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "abcdefgh", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "|", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/* This value sits in the floating field, with the 1 among the flags one place later than in a
   small whole number. The text form beside it must name the same number. */
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 1048570.000000, "1048570", 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 1048576.000000, "1048576", 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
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
    /* Four entries fit the longest template used here: a target, a pattern or position, a second
       target and the end mark. */
    RexxParseArgType parseTemplate[4];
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

        REXXC_Assign(&S_1, CS("S"));
        j-=1;
        REXXC_Assign(&T_2, CS("T"));
        j-=1;
        REXXC_Assign(&A_3, CS("A"));
        j-=1;
        REXXC_Assign(&B_4, CS("B"));
        j-=1;
        REXXC_Assign(&TAIL_5, CS("TAIL"));
        j-=1;
        REXXC_Assign(&W1_6, CS("W1"));
        j-=1;
        REXXC_Assign(&LAST_7, CS("LAST"));
        j-=1;
        REXXC_Assign(&X_8, CS("X"));
        j-=1;
        REXXC_Assign(&Y_9, CS("Y"));
        j-=1;
        REXXC_Assign(&S_1, &constant0);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;
    DO_1_TOP:
        /* The 8 characters of "abcdefgh" are doubled 17 times, giving 8 * 131072 = 1048576
           characters. */
        if (loopCounter1 == 17)
            goto DO_1_BOTTOM;
        /* S is both operands and the target. The joined text is built in exprBuf first, and its
           slots are given back after the Assign, so the old S is still whole while it is being
           read. */
        REXXC_Assign(&S_1, CS(M(REXXC_Concat(exprBuf[k], getString(&S_1), getString(&S_1)))));
        j-=1;
        k-=1;
        loopCounter1++;
        goto DO_1_TOP;
    DO_1_BOTTOM:
        loopIndex--;
        REXXC_Say(CN(strlen(getString(&S_1))), NULL);
        j-=1;
        /* The inner join makes S plus "|" and the outer one adds S again. The length is 1048576 +
           1 + 1048576 = 2097153. */
        REXXC_Assign(&T_2, CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&S_1), getString(&constant1))))), getString(&S_1)))));
        j-=2;
        k-=2;
        REXXC_Say(CN(strlen(getString(&T_2))), NULL);
        j-=1;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, A_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant1);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, B_4);
        SETUP_PARSE_END(3);
        /* The single "|" splits T back into its halves, and by REXX rules the matched character
           goes to neither target. A and B should each be 1048576 long and equal to S. */
        REXXC_Parse(getString(&T_2), parseTemplate, FALSE);
        REXXC_Say(CN(strlen(getString(&A_3))), CN(strlen(getString(&B_4))), REXXC_Equal(&A_3, &S_1, &constBuf[j++]), REXXC_Equal(&B_4, &S_1, REXXC_Slot()), NULL);
        /* Four results are given back: two lengths, the comparison placed through j++ and the one
           placed through REXXC_Slot. */
        j-=4;
        SETUP_PARSE_LITERAL(0, REXXC_PARSE_POSITION, &constant2);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, TAIL_5);
        /* The end mark moves down to entry 2, which held a target in the template before. Without
           it the parse would run on into old entries. */
        SETUP_PARSE_END(2);
        /* Columns count from 1, so starting at 1048570 leaves 1048576 - 1048570 + 1 = 7
           characters. Column 1048569 begins the last copy of "abcdefgh", so TAIL is "bcdefgh". */
        REXXC_Parse(getString(&S_1), parseTemplate, FALSE);
        REXXC_Say(&TAIL_5, NULL);
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_6);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_POSITION, &constant3);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, LAST_7);
        SETUP_PARSE_END(3);
        /* W1 gets what lies before column 1048576, which is 1048575 characters, and LAST gets the
           final "h". */
        REXXC_Parse(getString(&S_1), parseTemplate, FALSE);
        REXXC_Say(CN(strlen(getString(&W1_6))), &LAST_7, NULL);
        j-=1;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, X_8);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, Y_9);
        SETUP_PARSE_END(2);
        /* T holds no blank, so it is one single word. X takes all 2097153 characters and Y is left
           with length 0. */
        REXXC_Parse(getString(&T_2), parseTemplate, FALSE);
        REXXC_Say(CN(strlen(getString(&X_8))), CN(strlen(getString(&Y_9))), NULL);
        j-=2;
        /* Writes the whole mebibyte in one call, where the steps before it printed lengths or
           short pieces. */
        REXXC_Say(&S_1, NULL);
        goto EXIT_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
