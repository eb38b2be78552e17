/* QUILLFEN: io.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The one label number here has its own case. Other values go through REXXC_LabelIndex, and as
   labelTable holds nothing but its NULL end mark, that route leads to REXXC_Run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY F_1 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "[", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "]", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, "words.txt", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 0.000000, "|", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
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
    /* Holds results that must be fetched in a set order. C does not fix the order in which call
       arguments are evaluated, so two reads written straight into one REXXC_Say could come out
       swapped. */
    SYMBOL_ENTRY *hold[3];
     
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

        REXXC_Assign(&F_1, CS("F"));
        j-=1;
        REXXC_Say(CS(REXXC_Lines("lines.txt")), NULL);
        j-=1;
        REXXC_Say(CS(REXXC_LineIn("lines.txt")), NULL);
        j-=1;
        REXXC_Say(CS(REXXC_Lines("lines.txt")), NULL);
        j-=1;
        /* say linein(f) linein(f): both read in REXX order */
        hold[0] = CS(REXXC_LineIn("lines.txt"));
        hold[1] = CS(REXXC_LineIn("lines.txt"));
        /* hold[0] was filled by an earlier statement than hold[1], so the first line read is also
           the first one printed. The NULL ends the argument list. */
        REXXC_Say(hold[0], hold[1], NULL);
        j-=2;
        REXXC_Say(CS(REXXC_Lines("lines.txt")), NULL);
        j-=1;
        /* One read needs no hold entry. The inner join makes "[" plus the line and the outer one
           adds "]", so an empty line still shows up as "[]". */
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(CS(REXXC_LineIn("lines.txt"))))))), getString(&constant1)))), NULL);
        j-=3;
        k-=2;
        REXXC_Say(CS(REXXC_Lines("lines.txt")), NULL);
        j-=1;
        hold[0] = CS(REXXC_Lines("partial.txt"));
        hold[1] = CS(REXXC_LineIn("partial.txt"));
        hold[2] = CS(REXXC_Lines("partial.txt"));
        REXXC_Say(hold[0], CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(hold[1]))))), getString(&constant1)))), hold[2], NULL);
        /* Three values in hold and two more in the nested joins make five CS uses, hence 5. The
           two REXXC_Concat calls account for the 2 taken from k. */
        j-=5;
        k-=2;
        hold[0] = CS(REXXC_Lines("missing.txt"));
        hold[1] = CS(REXXC_LineIn("missing.txt"));
        /* The count is taken before the read, as in the block above, but this time it is not asked
           for again afterwards. That leaves two held values and two joins, so j drops by 4. */
        REXXC_Say(hold[0], CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(hold[1]))))), getString(&constant1)))), NULL);
        j-=4;
        k-=2;
        REXXC_Assign(&F_1, &constant2);
        /* From here the file name comes from F, set to "words.txt" just above, instead of from a C
           literal. It is fetched anew for each call. */
        REXXC_Say(CS(REXXC_LineIn(getString(&F_1))), NULL);
        j-=1;
        hold[0] = CS(REXXC_LineIn(getString(&F_1)));
        hold[1] = CS(REXXC_LineIn(getString(&F_1)));
        hold[2] = CS(REXXC_Lines(getString(&F_1)));
        /* Two successive lines and then the remaining count are already in hold, so the order of
           the arguments here cannot change what was read. */
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(hold[0]))))), getString(&constant1)))), hold[1], hold[2], NULL);
        j-=5;
        k-=2;
        /* standard input */
        REXXC_Say(CS(REXXC_LinesStdIn()), NULL);
        j-=1;
        REXXC_Say(CS(REXXC_StandardIn()), NULL);
        j-=1;
        REXXC_Say(CS(REXXC_LinesStdIn()), NULL);
        j-=1;
        hold[0] = CS(REXXC_StandardIn());
        hold[1] = CS(REXXC_StandardIn());
        /* The "|" is a static constant and takes no slot, so the line is undone by 2 and not by 3. */
        REXXC_Say(hold[0], &constant3, hold[1], NULL);
        j-=2;
        REXXC_Say(CS(REXXC_LinesStdIn()), NULL);
        j-=1;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(CS(REXXC_StandardIn())))))), getString(&constant1)))), NULL);
        j-=3;
        k-=2;
        /* Each statement above takes back what it added to j and k. A wrong subtraction anywhere
           in the run would therefore show up as a changed number in this line. */
        printf("slots in use: %d %d\n", j, k);
        goto EXIT_LABEL;
    RETURN_LABEL:
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        longjmp(env, 1);
}
