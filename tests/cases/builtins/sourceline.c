/* QUILLFEN: sourceline.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define SHOW_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SHOW",
                      NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_0 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35096, 0, 0.000000, "TRACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {3814, 0, 0.000000, "is:", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {14384, 0, 0.000000, "line", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {33066, 0, 0.000000, "ADDRESS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {48476, 0, 0.000000, "\"quoted\" and \\backslash\\ and\ta tab", 0, 0, 1, 1, 1, 0, 0, 34, 35, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54024, 0, 0.000000, "SOURCELINE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
static const char *const sourceLines[] = {
    "/* SOURCELINE, ADDRESS and TRACE: a program reading its own lines */",
    "say sourceline() sourceline(1)",
    "say sourceline(sourceline())",
    "say '\"quoted\" and \\backslash\\ and\ta tab'",
    "do i = 2 to 4",
    "  say i length(sourceline(i))",
    "end",
    "call show 3",
    "say address() trace()",
    "exit",
    "show: procedure",
    "  say 'line' arg(1) 'is:' sourceline(arg(1))",
    "  return",
    "",
    NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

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

    REXXC_file = "sourceline.rex";
    /* 14 is the number of lines without the closing NULL. */
    REXXC_SourceLines(sourceLines, 14);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_1_w = 0;
    int I_1_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SHOW_0, &constant7);
        (REXXC_Assign)(&I_1, &constant5);
        REXXC_line = 2;
        /* Without an argument SOURCELINE gives the number of lines, 14; with 1 it gives the
           opening comment line. */
        REXXC_Say(REXXC_BuiltinSOURCELINE(0, NULL), REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){&constant0}), NULL);
        j-=2;
        REXXC_line = 3;
        /* The inner call gives 14 and the outer one fetches that last line. Both results take a
           slot, hence j-=2. */
        REXXC_Say(REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSOURCELINE(0, NULL)}), NULL);
        j-=2;
        REXXC_line = 4;
        /* A SAY of fixed text needs no temporaries, so j is left alone; puts adds the line end. */
        puts("\"quoted\" and \\backslash\\ and\ta tab");
        REXXC_line = 5;
        (REXXC_Assign)(&I_1, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* The limit test belongs to the DO clause, so the line number goes back to 5 on each pass. */
        REXXC_line = 5;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 4)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* REXXC_Current is given both the entry and the copy, since either may be the newer. The
           three passes show lengths 30, 28 and 40. */
        REXXC_Say(REXXC_Current(&I_1, I_1_s, I_1_w), CN(REXXC_TextLength(REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){REXXC_Current(&I_1, I_1_s, I_1_w)}))), NULL);
        /* Must balance inside the loop, or j would climb by two on each pass. */
        j-=2;
        REXXC_line = 5;
        /* The sum goes into typed0 first and becomes the new copy only if it fits. Otherwise the
           old value is intact, the entry is incremented instead, and I_1_s = 0 makes the entry the
           current one. */
        if (REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = I_1_w + 1))
            I_1_w = typed0, I_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_1, I_1_s, I_1_w), 1);
            I_1_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Matches the push made just before DO_1_TOP. */
        loopIndex--;
        REXXC_line = 8;
        /* I_1_w is local to this segment, so the final 5 is written to the entry before other code
           runs. Clearing I_1_s afterwards makes the entry the one to read. */
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        /* SHOW is used as a CALL and returns no value, so the result is dropped; the one argument
           slot is given back through k. */
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)));
        k-=1;
        REXXC_line = 9;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), REXXC_BuiltinTRACE(0, NULL), NULL);
        j-=2;
        goto EXIT_LABEL;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    SHOW_LABEL:

        ;
        /* PROCEDURE gives SHOW its own variables by raising scope. killScope must be set along
           with it, as it is what makes REXXC_Function call REXXC_EndScope after the return. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 12;
        hold[0] = REXXC_ArgValue(args, &constant0, NULL);
        REXXC_Say(&constant8, hold[0], &constant6, REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){REXXC_ArgValue(args, &constant0, NULL)}), NULL);
        j-=3;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* SHOW_L is in range and skips the search; a name found in labelTable gets its index plus one. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* TRUE after SHOW, which raised scope. This has to wait until the last segment has finished
       with its variables. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
