/* QUILLFEN: run_label_named_like_length.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define LINES_L             2
#define LENGTH_L            3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order follows the label numbers, not the order of the segments: LINES comes before LENGTH
   here but after it in segments. */
char *labelTable[] = {"TWICE",
                      "LINES",
                      "LENGTH",
                      NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_2 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_0 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {16314, 0, 0.000000, "abcd", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {824, 0, 0.000000, "xy", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {46436, 0, 0.000000, "LINES", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {52604, 0, 0.000000, "LENGTH", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {46504, 0, 0.000000, "\"LENGTH\"", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A return value of 1 means the program has run its exit jump, so it is not started a second
       time. */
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
        /* Finds the end of the text joined so far and replaces that NUL with a blank, leaving one
           command string in argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_label_named_like_length.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that opened its own scope, so that REXXC_Function closes it once the
       segments are done. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps results of earlier calls in a statement, so that they are made in REXX's left-to-right
       order whatever order C picks for arguments. */
    SYMBOL_ENTRY *hold[2];
    long long I_1_w = 0;
    /* 0 means I_1 is current, 1 means the shadow I_1_w is newer. */
    int I_1_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&T_0, &constant8);
        (REXXC_Assign)(&I_1, &constant5);
        (REXXC_Assign)(&S_2, &constant7);
        REXXC_line = 2;
        (REXXC_Assign)(&S_2, &constant1);
        REXXC_line = 3;
        /* Brings I_1 up to date before the calls. Resetting the state to 0 also makes later reads
           go back to I_1, so a change made by a called routine would be seen. */
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        /* One argument gives 1001, and the call below with two gives 1002, though S is "abcd". */
        hold[0] = REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &S_2))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &S_2, &constant2)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 4;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        /* 1 plus 1001 gives 1002, and the call for "xy" gives 1001 since only the number of
           arguments counts. */
        hold[0] = (REXXC_AddNV)(1, REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &S_2)))), &constBuf[j++]);
        hold[1] = REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10))));
        /* Calls the built-in directly, past the label lookup, and so prints the true length of
           "abcd", 4. The array literal holds the single argument that the count announces. */
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinLENGTH(1, (SYMBOL_ENTRY *[]){&S_2}), NULL);
        j-=4;
        k-=2;
        REXXC_line = 5;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        /* TWICE doubles what LENGTH returns for one argument, giving 2002. */
        REXXC_Say(REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &S_2)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 6;
        (REXXC_Assign)(&I_1, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* Does nothing on the first pass. On the second the shadow holds 2 while I_1 still has 1,
           so the value must be written back first. */
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        hold[0] = REXXC_Held(REXXC_Current(&I_1, I_1_s, I_1_w));
        hold[1] = REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_1, I_1_s, I_1_w)))));
        /* Joining S and I, as in "abcd1", still makes one argument, so this prints 1001 in both
           passes. */
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Join(&S_2, REXXC_Current(&I_1, I_1_s, I_1_w)))))), NULL);
        j-=4;
        k-=2;
        REXXC_line = 6;
        /* Adds the step in the shadow if it fits; otherwise the runtime updates the variable and
           the shadow is given up. */
        if (REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = I_1_w + 1))
            I_1_w = typed0, I_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_1, I_1_s, I_1_w), 1);
            I_1_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(LINES_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        /* NULL stands for a call without arguments, so no argument list is built, and only the
           first call's exprBuf slot is released below. */
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(LINES_L, NULL, NULL)), NULL);
        j-=2;
        k-=1;
        goto EXIT_LABEL;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        ;
        /* Opens a new variable scope, and killScope makes sure it is closed again after the
           return. This must come before the argument is stored in T, or the caller's T would be
           overwritten. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 12;
        REXXC_ParseArgument(args, 0, FALSE, &T_0);
        REXXC_line = 13;
        /* LENGTH resolves to the program's routine here too. The product is handed to REXXC_Return
           before the slots it was computed in are released. */
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_Returned(REXXC_Function(LENGTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &T_0)))), 2, &constBuf[j++]));
        j-=2;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LENGTH_LABEL:

        REXXC_line = 14;
        /* With neither an index nor an option, the argument query yields the number of arguments,
           as ARG() does in REXX. */
        activation->returnValue = REXXC_Return(REXXC_AddNV(1000, REXXC_ArgValue(args, NULL, NULL), &constBuf[j++]));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LINES_LABEL:

        REXXC_line = 15;
        /* Asks for the first argument and puts "L" and a blank in front, so a call with "none"
           returns "L none". */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant6, REXXC_ArgValue(args, &constant2, NULL), NULL));
        j-=2;
        /* Applies only if the main program itself ran on into this routine; its RETURN would then
           end the program. */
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

/* Position is what counts: labelSegment and the segments' own return values refer to entries by
   index, so a new segment shifts those after it. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
};

/* LINES and LENGTH cross over here, as label 2 is handled by segment 3 and label 3 by segment 2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TWICE_L */
    3,  /* LINES_L */
    2,  /* LENGTH_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A call by name to "LENGTH" finds index 2, which becomes entry 3 and so leads to segment
           2. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only names the program does not define get here, so its own labels take precedence over
       external routines. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope TWICE opened, which brings the caller's variables back into view. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
