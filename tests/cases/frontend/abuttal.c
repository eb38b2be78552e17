/* QUILLFEN: abuttal.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that joins values without a blank between them, using literals,
   built-in functions, a routine call, stems and simple variables. main prepares the stem names and
   the command line, and runProgram then enters REXXC_Function, which runs segment0 for the main
   code and segment1 for F. Joined texts and other intermediate values take temporary slots counted
   by j, and the statement that used them lowers j again. Arguments of REXXC_Say stay separate
   items, while REXXC_Join makes one item from two. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY W_5 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_6 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_3_S;
RexxStemType ST_2_S;
SYMBOL_ENTRY constant0 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {72, 0, 0.000000, "%", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {124, 0, 0.000000, "?", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {1010, 0, 0.000000, "ax", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {56068, 0, 0.000000, "ab c d", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {4040, 0, 0.000000, "p q", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The tail of a compound variable, as a list of its parts ended by NULL. This one is the fixed
   tail 2. */
SYMBOL_ENTRY *compound0[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant6,
                             NULL};
/* Holds the address of the variable X, not its value, so the tail follows whatever X contains when
   the compound is evaluated. */
SYMBOL_ENTRY *compound3[] = {&X_4,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&X_4,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* EXIT comes back here with 1, past any calls still open, and the main code is not started a
       second time. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_3_S.name.v.string = "A.";
    /* Only the text form is marked valid, because a stem name such as "A." is not a number. The
       main code later shows this entry as the value of the bare stem. */
    A_3_S.name.v.string_ok = TRUE;
    A_3_S.name.v.number_ok = FALSE;
    A_3_S.name.v.floating_ok = FALSE;
    ST_2_S.name.v.string = "ST.";
    ST_2_S.name.v.string_ok = TRUE;
    ST_2_S.name.v.number_ok = FALSE;
    ST_2_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* With one argument or none the outer loop does not run and argv[1] is passed on as it is,
           or NULL is passed if there is none. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "abuttal.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled by the segment that executes RETURN and handed to the caller by REXXC_Function. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps operands that must be worked out before the rest of a SAY statement. */
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        /* The variables start with their own names. X depends on this, since it is used as a tail
           before it is assigned. */
        REXXC_Assign(&X_4, &constant12);
        REXXC_Assign(&W_5, &constant11);
        REXXC_Assign(&Z_6, &constant14);
        REXXC_Assign(&Y_7, &constant13);
        REXXC_line = 2;
        REXXC_Assign(&Y_7, &constant7);
        /* With Y = 5 the three items are "  5,", "5!" and "5 5": RIGHT pads to width 3 on the
           left, LEFT to width 2 on the right. The 2 passed to each built-in is the number of
           operands in the list behind it. */
        REXXC_Say(REXXC_Join(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&Y_7, &constant6}), &constant2), REXXC_Join(&Y_7, &constant0), REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&Y_7, &constant5}), &Y_7), NULL);
        /* Two built-ins and three joins used five slots. A different number of operations in the
           statement needs a different number here, or j drifts. */
        j-=5;
        REXXC_line = 3;
        /* The length of "ab" is 2, so the item is "2%". The number and the join take one slot
           each. */
        REXXC_Say(REXXC_Join(CN(strlen("ab")), &constant1), NULL);
        j-=2;
        REXXC_line = 4;
        REXXC_SetCompound(&ST_2_S, &constant10, compound0);
        REXXC_line = 5;
        /* ST.2 was set and gives "[two]". ST.3 was not, and an unset compound yields its derived
           name, so the second item is "[ST.3]". */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant15, REXXC_EvalCompound(&ST_2_S, compound1)), &constant16), REXXC_Join(REXXC_Join(&constant15, REXXC_EvalCompound(&ST_2_S, compound2)), &constant16), NULL);
        j-=6;
        REXXC_line = 6;
        /* C does not fix the order in which arguments are evaluated, so F is called ahead of
           REXXC_Say to keep the REXX order from left to right. F(1) returns 2 and the first item
           becomes "2!". */
        hold[0] = REXXC_Returned(REXXC_Function(F_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4))));
        hold[1] = REXXC_Join(hold[0], &constant0);
        REXXC_Say(hold[1], REXXC_Join(&Y_7, &Y_7), REXXC_Join(REXXC_Join(&Y_7, &constant19), &Y_7), &Y_7, &Y_7, NULL);
        j-=5;
        k-=1;
        REXXC_line = 7;
        /* The text is fixed, so it is written directly and takes no slots. */
        puts("ab c d");
        REXXC_line = 8;
        REXXC_Assign(&Z_6, &constant26);
        REXXC_line = 10;
        REXXC_Say(&Z_6, NULL);
        REXXC_line = 11;
        /* Gives "x5z" and "5x". */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &Y_7), &constant18), REXXC_Join(&Y_7, &constant17), NULL);
        j-=3;
        REXXC_line = 12;
        /* Two joins build "5.5" from 5, "." and 5. */
        REXXC_Assign(&W_5, REXXC_Join(REXXC_Join(&Y_7, &constant3), &Y_7));
        j-=2;
        REXXC_line = 13;
        REXXC_Say(&W_5, NULL);
        REXXC_line = 14;
        /* X still holds "X" here, so the value "ax" is stored under A.X. This has to come before X
           changes on the next line. */
        REXXC_SetCompound(&A_3_S, &constant21, compound3);
        REXXC_Assign(&X_4, &constant17);
        REXXC_line = 15;
        /* X is now "x", and REXX uses the value of a tail without changing its case. A.x is
           therefore a different, unset variable and the items are "A.x?", "A.", "x" and "A.x". */
        REXXC_Say(REXXC_Join(REXXC_EvalCompound(&A_3_S, compound4), &constant8), &A_3_S.name, &X_4, REXXC_Join(&A_3_S.name, &constant17), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the main code by jumping back to the setjmp in runProgram. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 17;
        /* Doubles the first argument; the "1" is the argument number, not a default. The product
           sits in a temporary slot that the next line gives up, so it goes through REXXC_Return
           instead of being handed out as a bare slot address. */
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_ArgValue(args, &constant4, NULL), 2, &constBuf[j++]));
        j-=2;
        /* F run without a call has nowhere to return to, so its value becomes the program's exit
           value. */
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

/* The order must agree with the values in labelSegment. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Calls by number skip the lookup, which is why they can pass NULL as labelName. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Reached with entry UNKNOWN, so the name given by the caller is the one run, with its
       arguments turned into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SEGMENT_RETURNS is -1 and so cannot clash with an index into segments. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Restored last, so that the rest of the calling statement is again tied to the caller's line. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
