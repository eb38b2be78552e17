/* QUILLFEN: value_stems_procedure.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that checks how compound variables behave by name across a procedure
   exposing one stem and hiding another. main registers the variables and stems and starts
   runProgram, which enters the main segment through REXXC_Function. That segment fills A.1 and
   B.1, calls SUB through the same dispatcher, prints what SUB changed, and leaves with longjmp to
   runProgram. SUB works in its own scope, which the dispatcher closes, so its change to stem A.
   lasts and its change to B. does not. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A name at index n stands for label n + 1, so "SUB" at 0 matches SUB_L. */
char *labelTable[] = {"SUB",
                      NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_0 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_1 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType B_1_S;
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3976, 0, 0.000000, "bee", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {15728, 0, 0.000000, "gone", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {192, 0, 0.000000, "a.i", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {198, 0, 0.000000, "b.1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {192, 0, 0.000000, "a.", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {192, 0, 0.000000, "a.1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {192, 0, 0.000000, "a.2", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Each compound reference has its own tail list, even where the tails are equal: this one and the
   next serve the assignments to A.1 and B.1, the other three serve the reads after the call. */
SYMBOL_ENTRY *compound0[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant2,
                             NULL};
/* Gives lookups by name the same entries that the segments use directly; the stems have their own
   table below, with the dot kept in the name. */
static const RexxNamedVariable namedVariables[] = {
    {"I", &I_2},
    {"RESULT", &RESULT_0},
    {"SUB", &SUB_1},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {"A.", &A_0_S},
    {"B.", &B_1_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returns 0 at first, which starts the program, and 1 after the longjmp at EXIT_LABEL, which
       ends it without a second run. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The first argument needs no joining, so counting starts at 2 and the loop runs only when
       argc is 3 or more. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    B_1_S.name.v.string = "B.";
    /* Both stem names are marked as text only, with no valid numeric form. */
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_stems_procedure.rex";
    /* Three variables and two stems, without the NULL end markers. */
    REXXC_NamedVariables(namedVariables, 3, namedStems, 2);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function that the segment opened a scope which has to be closed after it
       returns. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Main program body: sets up both stems, calls SUB and prints the outcome. It ends by longjmp, so
   it does not hand a next segment back to the dispatcher. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        REXXC_SetCompound(&A_0_S, &constant0, compound0);
        REXXC_SetCompound(&B_1_S, &constant1, compound1);
        REXXC_Assign(&I_2, &constant2);
        REXXC_line = 4;
        /* SUB leaves returnValue at NULL, so that is what REXXC_SetResult gets; the RESULT that
           SUB assigns belongs to its own scope. */
        REXXC_SetResult(&RESULT_0, REXXC_Function(SUB_L, NULL, NULL));
        REXXC_line = 5;
        /* The operands are taken in order into hold because C does not fix the order in which
           arguments are evaluated. A.1 is still "one", A.2 is the "two" that SUB stored, and B.1
           is still "bee". */
        hold[0] = REXXC_Held(REXXC_EvalCompound(&A_0_S, compound2));
        hold[1] = REXXC_Held(REXXC_EvalCompound(&A_0_S, compound3));
        hold[2] = REXXC_Held(REXXC_EvalCompound(&B_1_S, compound4));
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant15});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant15}), NULL);
        /* Each of the three compound reads takes two slots, one to evaluate and one to hold, and
           VALUE and SYMBOL take one each: 3 * 2 + 2 = 8. */
        j-=8;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Body of SUB, a procedure that exposes the whole stem A. and nothing else, so I, RESULT and B.
   are its own. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[5];
     
    SUB_LABEL:

        /* The scope is opened before the stem is exposed, since the exposure applies to the new
           scope; killScope makes the dispatcher undo it. */
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&A_0_S);
        REXXC_line = 8;
        /* Sets this scope's I, not the caller's 1, so "a.i" below means A.2. */
        REXXC_Assign(&I_2, &constant3);
        REXXC_line = 9;
        /* A.1 gives "one" through the exposed stem, while B.1 is unassigned here and gives its own
           name. A.2 has no value yet either, so "a.i" prints as "A.2". */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant14});
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant12});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant14});
        hold[3] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant12});
        hold[4] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant13});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant10}), NULL);
        j-=6;
        REXXC_line = 10;
        REXXC_Assign(&RESULT_0, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant10, &constant7}));
        j-=1;
        REXXC_line = 11;
        /* B. is not exposed, so "gone" disappears with the scope and the caller keeps "bee". */
        REXXC_Assign(&RESULT_0, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant12, &constant4}));
        j-=1;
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

/* Indexed by label number; the -1 in the UNKNOWN slot sends the call to REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SUB_L */
    -1  /* UNKNOWN */
};

/* Finds the segment for a label given by number or name, runs it and then puts back the caller's
   scope and line number. SUB opens a scope and the main segment does not, hence the test on
   killScope. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* "SUB" is found at index 0 and becomes entry 1; a negative index becomes UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SUB returns SEGMENT_RETURNS at once, so a call to it makes a single pass. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
