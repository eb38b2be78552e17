/* QUILLFEN: drop_numbered_elements_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that sets, drops and prints elements of the stems A. and B. under
   tails that differ by number, leading zero or letter case. main names the stems, joins the
   arguments into one line and passes runProgram to REXXC_RunMain; runProgram arms env and enters
   REXXC_Function, which maps a label to a segment and runs it. segment0 leaves through longjmp to
   env, so control goes straight back to runProgram. Symbols and stems are globals changed in
   place, so each printed line depends on the statements before it. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY K_3 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType B_3_S;
RexxStemType A_2_S;
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The text "01" carries the integer value 1, just as "1" does, so only the string tells the two
   tails apart. The 2 and 3 near the end are the text's length and that length plus one, and must
   follow any edit of the text. */
SYMBOL_ENTRY constant8 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant2,
                             NULL};
/* This tail refers to the variable K rather than to a constant, so the element it selects depends
   on what K holds when the list is used. The NULL closes the list. */
SYMBOL_ENTRY *compound2[] = {&K_3,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&X_2,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&X_2,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant7,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. The longjmp in segment0 makes
       it return again with 1, so the call is skipped and the function simply ends. env is usable
       only while this frame is active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is already the start of the joined line. With no
       arguments argv[1] is NULL, but the loop below does not run then, so argPtr is not
       dereferenced. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    B_3_S.name.v.string = "B.";
    /* The stem structures have no initialiser, so their names are marked here as valid text and
       not as numbers, before any segment uses them. */
    B_3_S.name.v.string_ok = TRUE;
    B_3_S.name.v.number_ok = FALSE;
    B_3_S.name.v.floating_ok = FALSE;
    A_2_S.name.v.string = "A.";
    A_2_S.name.v.string_ok = TRUE;
    A_2_S.name.v.number_ok = FALSE;
    A_2_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the terminator that ends the line so far and turns it into a blank, which relies
           on the argument strings lying one after another. For argc 4 this happens twice, and
           argv[1] then reads as three words. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "drop_numbered_elements_optimized.rex";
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
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&X_2, &constant9);
        REXXC_line = 2;
        REXXC_SetStem(&A_2_S, &constant0);
        REXXC_line = 3;
        REXXC_SetCompound(&A_2_S, &constant4, compound0);
        REXXC_SetCompound(&A_2_S, &constant5, compound1);
        REXXC_Assign(&K_3, &constant10);
        /* K holds lower-case "x" at this point, so the value 7 goes to tail x. Tails are
           case-sensitive in REXX, so this is not the element that X, holding "X", selects below. */
        REXXC_SetCompound(&A_2_S, &constant6, compound2);
        REXXC_line = 4;
        REXXC_DropCompound(&A_2_S, compound3);
        REXXC_DropCompound(&A_2_S, compound4);
        REXXC_line = 5;
        /* Reads A.1, A.2, A.X and A.3: one dropped, one still 6, one dropped under its upper-case
           tail, and one never set by itself. The 4 taken from j afterwards matches the four
           REXXC_EvalCompound calls. */
        REXXC_Say(REXXC_EvalCompound(&A_2_S, compound5), REXXC_EvalCompound(&A_2_S, compound6), REXXC_EvalCompound(&A_2_S, compound7), REXXC_EvalCompound(&A_2_S, compound8), NULL);
        j-=4;
        REXXC_line = 6;
        REXXC_SetCompound(&B_3_S, &constant1, compound9);
        REXXC_SetCompound(&B_3_S, &constant2, compound10);
        /* Stores 3 under tail "01", separate from the 1 stored under tail "1" two statements
           earlier. Dropping "01" later must therefore leave B.1 at 1. */
        REXXC_SetCompound(&B_3_S, &constant3, compound11);
        REXXC_line = 7;
        REXXC_DropCompound(&B_3_S, compound12);
        REXXC_DropCompound(&B_3_S, compound13);
        REXXC_line = 8;
        REXXC_Say(REXXC_EvalCompound(&B_3_S, compound14), REXXC_EvalCompound(&B_3_S, compound15), REXXC_EvalCompound(&B_3_S, compound16), REXXC_EvalCompound(&B_3_S, compound17), NULL);
        j-=4;
        REXXC_line = 9;
        /* Drops the whole stem, including the 0 given to it at the start. A REXX compound variable
           without a value yields its own derived name, so the next output has names such as A.9
           instead of 0. */
        REXXC_DropStem(&A_2_S);
        REXXC_line = 10;
        REXXC_Say(REXXC_EvalCompound(&A_2_S, compound18), REXXC_EvalCompound(&A_2_S, compound19), REXXC_EvalCompound(&A_2_S, compound20), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds REXXC_Function as well, so its code after the segment loop does not run for the
           main program. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, so the rows must keep the order of the label defines, with UNKNOWN
   last. */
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
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Table index 0 belongs to label number 1, because number 0 is the main program; hence the
           plus one. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative entry means that no segment here has the label, so the call goes out by name
       through REXXC_Run. This test has to come before the loop, where the same -1 means that a
       segment has returned. */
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
