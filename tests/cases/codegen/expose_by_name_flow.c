/* QUILLFEN: expose_by_name_flow.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program whose routines open a new variable scope and expose variables named by the
   text in NAMES. main joins the arguments, registers the name table and hands runProgram to the
   runtime; runProgram enters REXXC_Function, which turns a label number into a segment and runs
   it. The main segment sets NAMES ahead of a routine call, because the routine reads its list from
   there on entry. The segments share the global symbol entries, scope, the constBuf index j and
   REXXC_line. The main segment leaves by longjmp to env, while the routines return to their
   caller. */
#define MAIN_PROGRAM_L      0
#define MAKEFRESH_L         1
#define SETX_L              2
#define BUMP_L              3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's index here plus 1 is its label number: SETX is at index 1 and SETX_L is 2.
   REXXC_Function relies on this after a search by name, so the order must match the defines. */
char *labelTable[] = {"MAKEFRESH",
                      "SETX",
                      "BUMP",
                      NULL};
SYMBOL_ENTRY NAMES_9 = {"NAMES", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MAKEFRESH_1 = {"MAKEFRESH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FRESH_0 = {"FRESH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_6 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SETX_5 = {"SETX", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BUMP_2 = {"BUMP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {63554, 0, 0.000000, "fresh", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {46340, 0, 0.000000, "NAMES", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {52460, 0, 0.000000, "MAKEFRESH", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {44290, 0, 0.000000, "FRESH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {10834, 0, 0.000000, "made in the routine", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {9114, 0, 0.000000, "SETX", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {3128, 0, 0.000000, "n i", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {60184, 0, 0.000000, "own y", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {60190, 0, 0.000000, "own z", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {13182, 0, 0.000000, "in setx:", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* Ties a name that exists just as text at run time, such as the "n i" stored in NAMES, to its
   symbol entry. The NULL pair is left out of the count of 10 that main passes, so a new entry
   means a new count. */
static const RexxNamedVariable namedVariables[] = {
    {"BUMP", &BUMP_2},
    {"FRESH", &FRESH_0},
    {"I", &I_4},
    {"MAKEFRESH", &MAKEFRESH_1},
    {"N", &N_3},
    {"NAMES", &NAMES_9},
    {"SETX", &SETX_5},
    {"X", &X_8},
    {"Y", &Y_7},
    {"Z", &Z_6},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and 1 after the longjmp from EXIT_LABEL, so the program is
       started once and runProgram then returns normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The joined line is built onto argv[1], so counting starts at 2: no pass for argc 1 or 2, one
       pass for argc 3. */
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

    REXXC_file = "expose_by_name_flow.rex";
    /* The table has to be known before REXXC_RunMain starts the program, since the first routine
       call already exposes a variable by name. */
    REXXC_NamedVariables(namedVariables, 10, namedStems, 0);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, to tell REXXC_Function that a scope must be closed
       after the call. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        (REXXC_Assign)(&NAMES_9, &constant16);
        REXXC_line = 4;
        (REXXC_Assign)(&X_8, &constant7);
        (REXXC_Assign)(&Y_7, &constant8);
        (REXXC_Assign)(&Z_6, &constant10);
        REXXC_line = 5;
        /* X, Y and Z are 5, 6 and 7 here and NAMES holds "x", so X is shared with the routine. Its
           sum 1 + 5 reaches this scope, its new Y and Z do not, and the next SAY shows 6 6 7. */
        REXXC_Function(SETX_L, NULL, NULL);
        REXXC_line = 6;
        REXXC_Say(&X_8, &Y_7, &Z_6, NULL);
        REXXC_line = 7;
        (REXXC_Assign)(&I_4, &constant4);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        if (REXXC_GreaterVN_(&I_4, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        REXXC_Assign(&N_3, REXXC_MultiplyNV(2, &I_4, &constBuf[j++]));
        /* Gives back the constBuf slot claimed by j++ above. This must wait until the assignment
           has read the product from it. */
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&NAMES_9, &constant19);
        REXXC_line = 10;
        /* On the first pass N is 2 and NAMES lists "n i", so BUMP turns this scope's N into 102;
           later passes give 104 and 106. */
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_line = 11;
        REXXC_Say(&I_4, &N_3, NULL);
        /* Puts the line number back on the DO statement, which is where the increment belongs. */
        REXXC_line = 7;
        REXXC_IncrementN(&I_4, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        (REXXC_Assign)(&NAMES_9, &constant0);
        REXXC_line = 14;
        /* FRESH has had no value so far. Exposing covers the name as well as any value, so what
           the routine assigns can be shown here afterwards. */
        REXXC_Function(MAKEFRESH_L, NULL, NULL);
        REXXC_line = 15;
        REXXC_Say(&FRESH_0, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Jumps straight out to runProgram, so the closing steps of REXXC_Function are not run for
           the main program's call. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SETX_LABEL:

        /* The new scope must exist before anything is exposed into it. Setting killScope next
           pairs this increment with the REXXC_EndScope in REXXC_Function. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&NAMES_9);
        /* NAMES itself is exposed first, because its value is the list used here; in the new scope
           it would otherwise have no value from the caller. */
        REXXC_ExposeNames(&NAMES_9);
        REXXC_line = 19;
        REXXC_Say(&constant23, &X_8, &Y_7, &Z_6, NULL);
        REXXC_line = 20;
        REXXC_Assign(&X_8, REXXC_AddNV(1, &X_8, &constBuf[j++]));
        j-=1;
        REXXC_Assign(&Y_7, &constant21);
        REXXC_line = 21;
        REXXC_Assign(&Z_6, &constant22);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BUMP_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&NAMES_9);
        REXXC_ExposeNames(&NAMES_9);
        REXXC_line = 25;
        REXXC_Assign(&N_3, REXXC_AddNV(100, &N_3, &constBuf[j++]));
        j-=1;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAKEFRESH_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&NAMES_9);
        REXXC_ExposeNames(&NAMES_9);
        REXXC_line = 29;
        REXXC_Assign(&FRESH_0, &constant9);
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
    segment3,
};

/* Indexed by label number, giving the position in segments. The two orders differ: MAKEFRESH_L is
   1, but its code is segment 3. A value of -1 sends the call outside the program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* MAKEFRESH_L */
    1,  /* SETX_L */
    2,  /* BUMP_L */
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
        /* A failed search gives a negative index and so UNKNOWN; BUMP at index 2 gives 3, which is
           BUMP_L. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the one to run next, or -1 to stop. Resetting entry makes a
       following segment start at its top instead of at the called label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has moved REXXC_line to its own statements, so the caller's line is restored. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
