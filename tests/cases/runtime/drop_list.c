/* QUILLFEN: drop_list.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises the Rexx DROP instruction with a variable in parentheses, where the names to drop are
   read from text at run time. The program needs tables from names to storage, and main registers
   them before the runtime starts. segment0 repeatedly puts a list into a variable, sets the
   variables it names, passes the text to REXXC_DropNamed and prints the result. runProgram sets up
   env, and the final longjmp returns to it. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Zero-filled until the program assigns them, with no text and no valid form. */
SYMBOL_ENTRY NAMES_0 = {"NAMES", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_6 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_5 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_2 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_7 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_1 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType C_2_S;
RexxStemType B_1_S;
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {15810, 0, 0.000000, "deep", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {46340, 0, 0.000000, "NAMES", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {53298, 0, 0.000000, "still", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {196, 0, 0.000000, "c.i C.X.I", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Length 15 counts the two trailing blanks, which are part of the test data. */
SYMBOL_ENTRY constant17 = {NULL, {46888, 0, 0.000000, "n 1abc .x a+b  ", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {198, 0, 0.000000, "b.1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {60488, 0, 0.000000, "x y a.", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&X_6,
                             &I_4,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&X_6,
                             &constant4,
                             NULL};
/* Ties each Rexx name, in upper case, to its storage, so that a name found in a string can reach
   the variable. A new variable needs a row here and a higher count in main. The rows are in
   alphabetical order. */
static const RexxNamedVariable namedVariables[] = {
    {"COUNT", &COUNT_1},
    {"I", &I_4},
    {"LIST", &LIST_7},
    {"N", &N_3},
    {"NAMES", &NAMES_0},
    {"X", &X_6},
    {"Y", &Y_5},
    {"Z", &Z_2},
    {NULL, NULL}};
/* Stem names include the final period, which sets A. apart from a simple variable. */
static const RexxNamedStem namedStems[] = {
    {"A.", &A_0_S},
    {"B.", &B_1_S},
    {"C.", &C_2_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program; the jump back from segment0 gets 1 and falls
       through to the return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    C_2_S.name.v.string = "C.";
    /* Leaves only the text form of the stem name valid, so it is not taken for a number. */
    C_2_S.name.v.string_ok = TRUE;
    C_2_S.name.v.number_ok = FALSE;
    C_2_S.name.v.floating_ok = FALSE;
    B_1_S.name.v.string = "B.";
    B_1_S.name.v.string_ok = TRUE;
    B_1_S.name.v.number_ok = FALSE;
    B_1_S.name.v.floating_ok = FALSE;
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and replaces its terminator with a space,
           extending argv[1] over the argument that follows it in memory. The loop starts at 2
           because argv[1] needs no joining. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "drop_list.rex";
    /* The counts 8 and 3 leave out the closing NULL rows and must follow the tables. Registration
       comes before the program runs, as its first drop already looks names up. */
    REXXC_NamedVariables(namedVariables, 8, namedStems, 3);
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
    /* Holds the numbers of the loops now running, with loopIndex as the next free position. */
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        /* Parentheses around a function name, as in (REXXC_Assign), stop a function-like macro of
           that name from expanding, so the function itself is called. */
        REXXC_line = 2;
        (REXXC_Assign)(&LIST_7, &constant20);
        REXXC_line = 3;
        (REXXC_Assign)(&X_6, &constant3);
        (REXXC_Assign)(&Y_5, &constant4);
        (REXXC_SetCompound)(&A_0_S, &constant5, compound0);
        REXXC_line = 4;
        /* Drops X, Y and the whole stem A., as listed in LIST. The list is in lower case, but Rexx
           names ignore case. LIST itself is not dropped and still prints its text. */
        REXXC_DropNamed((getString)(&LIST_7));
        REXXC_line = 5;
        REXXC_Say(&X_6, &Y_5, (REXXC_EvalCompound)(&A_0_S, compound1), &LIST_7, NULL);
        /* Only A.1 needed a temporary slot; the other three items are variables. */
        j-=1;
        REXXC_line = 6;
        (REXXC_Assign)(&LIST_7, &constant19);
        REXXC_line = 7;
        (REXXC_SetCompound)(&B_1_S, &constant6, compound2);
        (REXXC_SetCompound)(&B_1_S, &constant7, compound3);
        REXXC_line = 8;
        /* Names a single element, so B.1 is dropped while B.2 keeps 8. */
        REXXC_DropNamed((getString)(&LIST_7));
        REXXC_line = 9;
        REXXC_Say((REXXC_EvalCompound)(&B_1_S, compound4), (REXXC_EvalCompound)(&B_1_S, compound5), NULL);
        j-=2;
        REXXC_line = 10;
        (REXXC_Assign)(&I_4, &constant4);
        (REXXC_SetCompound)(&C_2_S, &constant11, compound6);
        (REXXC_SetCompound)(&C_2_S, &constant0, compound7);
        REXXC_line = 11;
        (REXXC_Assign)(&LIST_7, &constant16);
        REXXC_line = 12;
        REXXC_DropNamed((getString)(&LIST_7));
        REXXC_line = 13;
        REXXC_Say((REXXC_EvalCompound)(&C_2_S, compound8), (REXXC_EvalCompound)(&C_2_S, compound9), NULL);
        j-=2;
        REXXC_line = 14;
        (REXXC_Assign)(&LIST_7, &constant17);
        REXXC_line = 15;
        (REXXC_Assign)(&N_3, &constant15);
        REXXC_line = 16;
        /* Of the four words only n has the form of a Rexx variable name: 1abc starts with a digit,
           .x with a period, and a+b contains an operator. */
        REXXC_DropNamed((getString)(&LIST_7));
        REXXC_Drop(&Z_2);
        REXXC_line = 17;
        REXXC_Say(&N_3, &Z_2, NULL);
        REXXC_line = 18;
        (REXXC_Assign)(&COUNT_1, &constant2);
        REXXC_line = 19;
        (REXXC_Assign)(&I_4, &constant3);
        /* Records loop 1 as active; the decrement after DO_1_BOTTOM takes it off again. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 19;
        if (REXXC_GreaterVN_(&I_4, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 20;
        /* The sum is built in a temporary slot and assigned to COUNT, which goes through 1, 3 and
           6. The slot is given back on each pass, so j does not grow with the loop. */
        REXXC_Assign(&COUNT_1, REXXC_Add(&COUNT_1, &I_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        REXXC_IncrementN(&I_4, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        (REXXC_Assign)(&NAMES_0, &constant8);
        REXXC_line = 23;
        /* The list is held in NAMES and contains "count", so COUNT loses its 6 while I, which is
           not listed, still prints 4. */
        REXXC_DropNamed((getString)(&NAMES_0));
        REXXC_line = 24;
        REXXC_Say(&COUNT_1, &I_4, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program by jumping to runProgram, past the rest of REXXC_Function. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number. The -1 for UNKNOWN sends a name that is not a label to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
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
        /* labelTable holds no names in this program, so a call by name ends up as UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Calls segments by index until one returns SEGMENT_RETURNS, with entry reset after the first
       so that later ones begin at their top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the source line of the caller, which the segments overwrite as they run. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
