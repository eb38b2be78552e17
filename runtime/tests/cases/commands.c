/* QUILLFEN: commands.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs shell commands from a translated program, both as statements and as calls of names that
   have no label. Such a call reaches REXXC_Function with UNKNOWN, finds nothing in the empty label
   table, and runs the name as a command with the joined argument text. The command's result goes
   to REXXC_ReturnText, and REXXC_Returned hands it to the calling expression. As elsewhere in the
   program, each statement returns the value slots (j) and text buffers (k) it took, and a loop of
   300 calls would make a lost one show in the final counts. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the end marker, so no name matches and the lookup falls to the default case. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY CMD_1 = {"CMD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY EXPR_2 = {"EXPR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SEQ_4 = {"SEQ", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TRUE_5 = {"TRUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ECHO_6 = {"ECHO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_7 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "echo from a value", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "echo", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, "joined", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {0, 0, 0.000000, "+", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, "[", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, "]", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The pointer stays on the blank written last time, which is not a terminator, so the next
           search runs on through the following argument. This relies on the argument strings lying
           one after another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_Initialize();
    /* setjmp returns 0 the first time and the program starts; the longjmp at EXIT_LABEL makes it
       return 1, which skips the call and ends main with status 0. */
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

        REXXC_Assign(&CMD_1, CS("CMD"));
        j-=1;
        REXXC_Assign(&EXPR_2, CS("EXPR"));
        j-=1;
        REXXC_Assign(&X_3, CS("X"));
        j-=1;
        REXXC_Assign(&SEQ_4, CS("SEQ"));
        j-=1;
        REXXC_Assign(&TRUE_5, CS("TRUE"));
        j-=1;
        REXXC_Assign(&ECHO_6, CS("ECHO"));
        j-=1;
        REXXC_Assign(&I_7, CS("I"));
        j-=1;
        puts("before");
        /* 'echo from a literal command' */
        system("echo from a literal command");
        /* cmd = 'echo from a value'; cmd */
        REXXC_Assign(&CMD_1, &constant0);
        REXXC_Run(&CMD_1, NULL);
        /* 'echo' 'joined' 1 + 1 */
        REXXC_Run(REXXC_BlankJoin(&constant1, &constant2, REXXC_AddNV(1, &constant3, &constBuf[j++]), NULL), NULL);
        /* One slot for the sum and one for the joined command, which reads echo joined 2. */
        j-=2;
        /* 'exit 3'; say 'after' */
        system("exit 3");
        /* The exit ends only the shell that system started, so this program carries on. */
        puts("after");
        /* say expr(2 '+' 3): an unknown name runs as the command expr with the argument text */
        REXXC_Say(REXXC_Returned(REXXC_Function(UNKNOWN, getString(&EXPR_2), ARGS(REXXC_Arguments(exprBuf[k], 3, &constant4, &constant5, &constant6)))), NULL);
        /* The slot is the one REXXC_Returned fills, the buffer holds the argument list. The three
           arguments are constants and take no slots. */
        j-=1;
        k-=1;
        /* say 'expr'('6 - 7') */
        REXXC_Say(REXXC_Returned(REXXC_Function(UNKNOWN, "expr", ARGS(REXXC_Arguments(exprBuf[k], 1, CS("6 - 7"))))), NULL);
        /* One slot more than the call before, because the argument is itself made with CS. */
        j-=2;
        k-=1;
        /* x = seq(3); say x; say length(x) */
        REXXC_Assign(&X_3, REXXC_Returned(REXXC_Function(UNKNOWN, getString(&SEQ_4), ARGS(REXXC_Arguments(exprBuf[k], 1, CS("3"))))));
        j-=2;
        k-=1;
        REXXC_Say(&X_3, NULL);
        REXXC_Say(CN(strlen(getString(&X_3))), NULL);
        j-=1;
        /* say '[' || true() || ']' : no output is the empty result */
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant7), getString(REXXC_Returned(REXXC_Function(UNKNOWN, getString(&TRUE_5), NULL))))))), getString(&constant8)))), NULL);
        /* The call passes NULL for its arguments, so it takes no list buffer; both buffers belong
           to the concatenations. The three slots are the call's result and the two joined texts. */
        j-=3;
        k-=2;
        /* call echo 'from a routine': the output is the routine's result, not kept */
        REXXC_Function(UNKNOWN, getString(&ECHO_6), ARGS(REXXC_Arguments(exprBuf[k], 1, CS("from a routine"))));
        /* Without REXXC_Returned no slot is taken for the result, so only the argument's own slot
           is given back. */
        j-=1;
        k-=1;
        /* do i = 1 to 300; x = expr(i '+' 1); end; say x (no slot is lost per call) */
        REXXC_Assign(&I_7, &constant3);
        activeLoopStack[loopIndex++] = 1;
    DO_1_TOP:
        /* The form ending in an underscore yields a C truth value and takes no slot, so neither
           arm has one to release. The test comes before the body: i runs from 1 to 300, and the
           loop ends once it is 301. */
        if (REXXC_GreaterVN_(&I_7, 300))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_Assign(&X_3, REXXC_Returned(REXXC_Function(UNKNOWN, getString(&EXPR_2), ARGS(REXXC_Arguments(exprBuf[k], 3, &I_7, &constant5, &constant3)))));
        /* Released inside the loop, before the jump back; after it, 299 slots and buffers would
           stay taken. The last pass leaves x as 301. */
        j-=1;
        k-=1;
        REXXC_IncrementN(&I_7, 1);
        goto DO_1_TOP;
    DO_1_BOTTOM:
        loopIndex--;
        REXXC_Say(&X_3, NULL);
        printf("slots in use: %d %d\n", j, k);
        goto EXIT_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
