/* QUILLFEN: arguments_with_nul.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that sends strings with NUL bytes through calls, comparisons and
   PARSE, where a C string would end too early. main joins the command line into one string and
   hands runProgram to the runtime. REXXC_Function turns a label into a segment number and runs
   segments until one returns SEGMENT_RETURNS; segment 0 calls back into it for F and G. The Rexx
   variables and the slot counters j and k are shared by these calls, so a statement gives back the
   slots it took. EXIT leaves by longjmp to env, which runProgram must have set first. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define G_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow F_L and G_L: REXXC_Function adds one to the index found here, so F at
   index 0 becomes label 1 and G at index 1 becomes label 2. */
char *labelTable[] = {"F",
                      "G",
                      NULL};
SYMBOL_ENTRY F_5 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_4 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWO_0 = {"TWO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ONE_1 = {"ONE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The text's length and its size with the terminator are stored beside it, here 3 and 4 for abc,
   and must be changed together with the text. */
SYMBOL_ENTRY constant1 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* This holds the two hex digits, not a NUL. X2C turns them into a single NUL byte at each use. */
SYMBOL_ENTRY constant9 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {2188, 0, 0.000000, "TWO", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2864, 0, 0.000000, "ONE", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program starts. After longjmp it gives 1, the call
       is skipped and runProgram returns normally. */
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
        /* Each pass turns the terminator between two arguments into a blank, so three arguments
           take two passes. This relies on the argument strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "arguments_with_nul.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a routine returns without a value, as F does. F is therefore called as a
       plain statement, while the result of G goes through REXXC_Returned. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* The pattern item names the variable Z, not a text, because the table is built before the program
   runs and Z gets its value only just before the PARSE. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, Z_4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_2),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A Rexx variable that has not been set yields its own name in capitals, so each one gets
           that text before the first statement runs. */
        REXXC_Assign(&TWO_0, &constant18);
        REXXC_Assign(&ONE_1, &constant20);
        REXXC_Assign(&Y_2, &constant11);
        REXXC_Assign(&X_3, &constant10);
        REXXC_Assign(&Z_4, &constant12);
        REXXC_Assign(&F_5, &constant7);
        REXXC_line = 2;
        REXXC_Function(F_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Join(REXXC_Join(&constant15, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant9})), &constant16), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant9}))));
        /* Two X2C results and two joins make four slots to give back, and k drops by one for the
           argument list. A wrong amount would shift the slots of the statements that follow. */
        j-=4;
        k-=1;
        REXXC_line = 3;
        /* G gets x and a NUL and returns them doubled, so the hex text is 78007800. A length taken
           up to the first NUL would lose most of it. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Join(&constant17, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant9}))))))}), NULL);
        j-=4;
        k-=1;
        REXXC_line = 4;
        REXXC_Assign(&Z_4, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant9}));
        j-=1;
        REXXC_line = 5;
        /* Z is now one NUL byte, which abc does not contain. By the Rexx rules X then takes all of
           abc and Y becomes empty; a pattern read as a C string would look empty instead. */
        REXXC_Parse("abc", parseTemplate0, FALSE);
        REXXC_line = 6;
        REXXC_Say(&X_3, REXXC_Join(REXXC_Join(&constant13, &Y_2), &constant14), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Control goes back to runProgram from here, past the end of REXXC_Function, so neither
           its line restore nor its scope cleanup runs. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[6];
     
    F_LABEL:

        REXXC_line = 9;
        /* C does not fix the order in which call arguments are evaluated, so hold keeps the Rexx
           order from left to right. The first argument is the bytes 61 00 62, giving length 3 and
           hex 610062; the second is a lone NUL, giving 00 and length 1. */
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = CN(REXXC_TextLength(REXXC_ArgValue(args, &constant2, NULL)));
        hold[2] = REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_ArgValue(args, &constant2, NULL)});
        hold[3] = REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_ArgValue(args, &constant3, NULL)});
        hold[4] = CN(REXXC_TextLength(REXXC_ArgValue(args, &constant3, NULL)));
        hold[5] = REXXC_ArgValue(args, &constant3, &constant6);
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], hold[5], REXXC_ArgValue(args, &constant4, &constant6), NULL);
        j-=11;
        REXXC_line = 10;
        /* F opens no scope of its own, so ONE and TWO are the main program's variables and keep
           these values after the return. */
        REXXC_ParseArgument(args, 1, FALSE, &ONE_1);
        REXXC_ParseArgument(args, 2, FALSE, &TWO_0);
        REXXC_line = 11;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&ONE_1}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&TWO_0}), CN(REXXC_TextLength(&ONE_1)), NULL);
        j-=3;
        REXXC_line = 12;
        /* The first argument goes on after its NUL, so it differs from a but is strictly equal to
           the rebuilt a, NUL, b. A comparison that stopped at the NUL would get the first result
           wrong. */
        hold[0] = REXXC_EqualSV("a", REXXC_ArgValue(args, &constant2, NULL), &constBuf[j++]);
        hold[1] = REXXC_ArgValue(args, &constant2, NULL);
        hold[2] = REXXC_StrictEqual(hold[1], REXXC_Join(REXXC_Join(&constant15, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant9})), &constant16), &constBuf[j++]);
        REXXC_Say(hold[0], hold[2], REXXC_EqualSV("", REXXC_ArgValue(args, &constant3, NULL), &constBuf[j++]), NULL);
        j-=9;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    G_LABEL:

        REXXC_line = 14;
        hold[0] = REXXC_ArgValue(args, &constant2, NULL);
        /* The result is handed over before j drops, while the slots that hold the joined text are
           still reserved. */
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], REXXC_ArgValue(args, &constant2, NULL)));
        j-=3;
        /* fn is the label first called, not the segment now running. A RETURN ends the whole
           program only if the main program itself ran into this code. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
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
    segment2,
};

/* Indexed by label number, it gives an index into segments. The -1 for UNKNOWN sends the call to
   an external routine. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
    2,  /* G_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the label range means that the routine is known only by name, so the name
       is looked up. One that is not found becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the one to run next. The entry label counts for the first
       segment only, so it is reset after each pass. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
