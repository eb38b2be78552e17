/* QUILLFEN: symbol_after_drop_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a short Rexx program as C calls into the quillfen runtime, printing what SYMBOL and VALUE
   report about simple and compound variables before and after they are dropped. Drops happen in
   two ways: directly on a variable's entry, and by name through a list held in a string, which
   needs the name tables that main registers before the run. Control goes from main through
   REXXC_RunMain and runProgram to REXXC_Function, which dispatches to segment0. The program ends
   with a longjmp back to runProgram. Temporary results occupy runtime slots counted by j, and a
   statement that takes slots is followed by one that gives them back. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY RESULT_1 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_0 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_3 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
/* In a constant, the text's length and that length plus one come after the flags: "1" carries 1, 2
   and "RESULT" carries 6, 7. They must be edited together with the text. */
SYMBOL_ENTRY constant0 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {192, 0, 0.000000, "a.2 y", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {192, 0, 0.000000, "a.1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {192, 0, 0.000000, "a.2", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* A compound variable's tail is a NULL-ended list of parts. This one holds only "1", so with the
   stem A. it names A.1. */
SYMBOL_ENTRY *compound0[] = {&constant0,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant0,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant0,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant1,
                             NULL};
/* Links names that turn up as text at run time to their entries. The counts 5 and 1 passed in main
   leave out the NULL rows, so a new row needs a new count. */
static const RexxNamedVariable namedVariables[] = {
    {"LIST", &LIST_3},
    {"Q", &Q_0},
    {"RESULT", &RESULT_1},
    {"X", &X_4},
    {"Y", &Y_2},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {"A.", &A_0_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and 1 when segment0 jumps back, so the program runs once
       and the jump merely lets this function return. The jump is valid only while this frame is
       still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the terminator between two arguments into a blank, so argv[1] grows into the whole
           command line: a, b and c become "a b c" in two passes. This relies on the argument
           strings lying back to back. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "symbol_after_drop_optimized.rex";
    REXXC_NamedVariables(namedVariables, 5, namedStems, 1);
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* C leaves the evaluation order of call arguments open, so operands are worked out in separate
       statements, left to right, and only the last call stays inside REXXC_Say. */
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Assign(&X_4, &constant4);
        REXXC_SetCompound(&A_0_S, &constant1, compound0);
        REXXC_SetCompound(&A_0_S, &constant2, compound1);
        REXXC_line = 3;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant10});
        REXXC_Say(hold[0], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant16}), NULL);
        /* Gives back the two slots of the SYMBOL results once they are printed. Later counts add
           up the same way: one for each SYMBOL, VALUE, REXXC_EvalCompound or REXXC_Held call. */
        j-=2;
        REXXC_line = 4;
        REXXC_Drop(&X_4);
        REXXC_DropCompound(&A_0_S, compound2);
        REXXC_line = 5;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant10});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant16});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant17});
        /* By Rexx rules a dropped variable reads as its own upper-case name, so this prints LIT
           LIT VAR X A.1; a.2 is still set. */
        REXXC_Say(hold[0], hold[1], hold[2], &X_4, REXXC_EvalCompound(&A_0_S, compound3), NULL);
        j-=4;
        REXXC_line = 6;
        REXXC_Assign(&LIST_3, &constant13);
        REXXC_line = 7;
        REXXC_Assign(&Y_2, &constant0);
        REXXC_line = 8;
        /* The value "a.2 y" names two variables, so one call drops both A.2 and Y while LIST
           itself stays set. */
        REXXC_DropNamed(getString(&LIST_3));
        REXXC_line = 9;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant17});
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant11});
        hold[2] = REXXC_Held(REXXC_EvalCompound(&A_0_S, compound4));
        hold[3] = REXXC_Held(&Y_2);
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant11}), NULL);
        j-=6;
        REXXC_line = 10;
        /* VALUE with two arguments sets q to 4 and returns what q read as before, here its own
           name Q, which lands in RESULT as after a Rexx CALL. */
        REXXC_Assign(&RESULT_1, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant9, &constant3}));
        j-=1;
        REXXC_line = 11;
        REXXC_Assign(&LIST_3, &constant9);
        REXXC_line = 12;
        REXXC_DropNamed(getString(&LIST_3));
        REXXC_line = 13;
        hold[0] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant9});
        REXXC_Say(hold[0], &Q_0, NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the whole program, not just this call: control resumes at the setjmp, so the steps
           after the segment loop in REXXC_Function are skipped. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite the global REXXC_line, so the caller's line is kept for the normal
       return. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment means the name has no code here, so REXXC_Run gets it with the arguments
       as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
