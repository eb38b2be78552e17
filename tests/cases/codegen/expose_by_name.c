/* QUILLFEN: expose_by_name.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks how Rexx routines share variables that are named in the text of another variable, LIST.
   main registers tables of names and starts the program; segment0 then sets LIST before its calls,
   and the routines open a scope, expose LIST and the names in it, and change values. What segment0
   says afterwards shows which changes reached it. A routine may change LIST itself, which decides
   what the next one shares. REXXC_Function runs the segments and closes the scopes they opened. */
#define MAIN_PROGRAM_L      0
#define AGAIN_L             1
#define INNER_L             2
#define NOTHING_L           3
#define MIXED_L             4
#define ADD_L               5
#define OUTER_L             6
/* Must stay one past the last label: labelSegment holds -1 at this index, which sends a call
   outside the program. */
#define UNKNOWN             7
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Entry n belongs to label n + 1, so this order has to match the label numbers above. The NULL
   closes the table. */
char *labelTable[] = {"AGAIN",
                      "INNER",
                      "NOTHING",
                      "MIXED",
                      "ADD",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY DEEP_15 = {"DEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AGAIN_20 = {"AGAIN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_14 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INNER_13 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOTHING_18 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MIXED_17 = {"MIXED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOUND_19 = {"FOUND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_24 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_25 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OTHER_22 = {"OTHER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ADD_21 = {"ADD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUTER_16 = {"OUTER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_23 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_1_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {10370, 0, 0.000000, "DEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {28046, 0, 0.000000, "after outer:", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {15810, 0, 0.000000, "deep", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {34136, 0, 0.000000, "list after add:", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {58360, 0, 0.000000, "after add:", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {43662, 0, 0.000000, "Total total 1x a+b NOWHERE", 0, 0, 1, 1, 1, 0, 0, 26, 27, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {63736, 0, 0.000000, "set in add only", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {57360, 0, 0.000000, "set two calls down", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {6304, 0, 0.000000, "in nothing:", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {63370, 0, 0.000000, "caller count", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {17214, 0, 0.000000, "after mixed:", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {46474, 0, 0.000000, "MIXED", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {1510, 0, 0.000000, "in add:", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {57854, 0, 0.000000, "caller other", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {18098, 0, 0.000000, "total found", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
/* The first list of names: lower case, with two blanks and a tab as separators. Its words stand
   for TOTAL, the stem S. and COUNT. */
SYMBOL_ENTRY constant28 = {NULL, {6950, 0, 0.000000, "total  s.\tcount", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {17344, 0, 0.000000, "routine other", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {41330, 0, 0.000000, "FOUND", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {31920, 0, 0.000000, "set in again", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {1700, 0, 0.000000, "after nothing:", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {48422, 0, 0.000000, "OTHER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2722, 0, 0.000000, "ADD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {12910, 0, 0.000000, "after again:", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {21390, 0, 0.000000, "in again:", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {17108, 0, 0.000000, "set in nothing", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant12,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant12,
                             NULL};
/* Connects a name found at run time to its C variable, which the text in LIST could not reach
   otherwise. The rows are in alphabetical order and the last one is a NULL pair. */
static const RexxNamedVariable namedVariables[] = {
    {"ADD", &ADD_21},
    {"AGAIN", &AGAIN_20},
    {"COUNT", &COUNT_23},
    {"DEEP", &DEEP_15},
    {"FOUND", &FOUND_19},
    {"INNER", &INNER_13},
    {"LIST", &LIST_25},
    {"MIXED", &MIXED_17},
    {"NOTHING", &NOTHING_18},
    {"OTHER", &OTHER_22},
    {"OUTER", &OUTER_16},
    {"STEP", &STEP_14},
    {"TOTAL", &TOTAL_24},
    {NULL, NULL}};
/* Stems have a table of their own because their type differs; the name includes the period. */
static const RexxNamedStem namedStems[] = {
    {"S.", &S_1_S},
    {NULL, NULL}};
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
    S_1_S.name.v.string = "S.";
    S_1_S.name.v.string_ok = TRUE;
    S_1_S.name.v.number_ok = FALSE;
    S_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "expose_by_name.rex";
    /* The counts leave out the closing NULL rows: 13 variables and 1 stem. A variable added to a
       table needs its count raised too. Registration comes before REXXC_RunMain, whose program
       looks names up. */
    REXXC_NamedVariables(namedVariables, 13, namedStems, 1);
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

/* Drives the test from the outermost level, without opening a scope. The temporary slots used by a
   statement are given back straight after it, and the segment ends through longjmp instead of
   returning to REXXC_Function. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        REXXC_Assign(&LIST_25, &constant28);
        REXXC_line = 3;
        REXXC_Assign(&TOTAL_24, &constant19);
        REXXC_SetCompound(&S_1_S, &constant2, compound0);
        REXXC_Assign(&COUNT_23, &constant18);
        REXXC_Assign(&OTHER_22, &constant26);
        REXXC_line = 4;
        /* Passes 5 as the only argument. Its record sits in exprBuf[k], so k is lowered after the
           call, once ADD has parsed it. */
        REXXC_Function(ADD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)));
        k-=1;
        REXXC_line = 5;
        /* TOTAL is 15 by now, from 10 plus 5, and S.2 is "two", set inside ADD through the shared
           stem. The two stem lookups used two slots, hence j-=2. */
        REXXC_Say(&constant9, &TOTAL_24, REXXC_EvalCompound(&S_1_S, compound1), REXXC_EvalCompound(&S_1_S, compound2), &COUNT_23, &OTHER_22, NULL);
        j-=2;
        REXXC_line = 6;
        REXXC_Say(&constant6, &LIST_25, NULL);
        REXXC_line = 8;
        REXXC_Function(AGAIN_L, NULL, NULL);
        REXXC_line = 9;
        /* FOUND shows the text set in AGAIN, not the one from ADD, because LIST named FOUND only
           for the later call. */
        REXXC_Say(&constant37, &TOTAL_24, &FOUND_19, NULL);
        REXXC_line = 11;
        REXXC_Assign(&LIST_25, &constant0);
        REXXC_line = 12;
        REXXC_Function(NOTHING_L, NULL, NULL);
        REXXC_line = 13;
        REXXC_Say(&constant32, &TOTAL_24, &LIST_25, NULL);
        REXXC_line = 15;
        /* A harder list: TOTAL twice in different case, two words that are not variable names, and
           NOWHERE, which has no row in namedVariables. */
        REXXC_Assign(&LIST_25, &constant14);
        REXXC_line = 16;
        REXXC_Function(MIXED_L, NULL, NULL);
        REXXC_line = 17;
        REXXC_Say(&constant20, &TOTAL_24, NULL);
        REXXC_line = 19;
        REXXC_Assign(&LIST_25, &constant4);
        REXXC_line = 20;
        REXXC_Function(OUTER_L, NULL, NULL);
        REXXC_line = 21;
        REXXC_Say(&constant3, &DEEP_15, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Routine ADD, which shares the names in LIST and also OTHER, exposed directly. FOUND and STEP are
   in neither group, so they are its own and vanish on return. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ADD_LABEL:

        /* Opens a new variable scope. Setting killScope goes with it: REXXC_Function ends the
           scope on that flag, and without it the caller would go on in the routine's scope. */
        scope++;
        activation->killScope = TRUE;
        /* LIST is exposed before its text is read. In the new scope an unexposed LIST would be a
           fresh variable and not the caller's list. */
        REXXC_Expose(&LIST_25);
        REXXC_ExposeNames(&LIST_25);
        REXXC_Expose(&OTHER_22);
        REXXC_line = 25;
        REXXC_ParseArgument(args, 0, TRUE, &STEP_14);
        REXXC_line = 26;
        REXXC_Say(&constant25, &TOTAL_24, REXXC_EvalCompound(&S_1_S, compound3), &COUNT_23, &OTHER_22, NULL);
        j-=1;
        REXXC_line = 27;
        /* The sum is built in a constBuf slot and assigned before j drops: 10 + 5 leaves TOTAL at
           15 for the caller as well. */
        REXXC_Assign(&TOTAL_24, REXXC_Add(&TOTAL_24, &STEP_14, &constBuf[j++]));
        j-=1;
        /* Creates S.2 in the caller's stem. Naming the stem shares its whole set of elements,
           including ones that don't exist yet. */
        REXXC_SetCompound(&S_1_S, &constant21, compound4);
        REXXC_AppendPieces(&COUNT_23, "1", &constant38, NULL);
        REXXC_Assign(&OTHER_22, &constant29);
        REXXC_line = 28;
        /* FOUND is not in the list at this point, so this text stays local and ends with the
           scope. */
        REXXC_Assign(&FOUND_19, &constant15);
        REXXC_line = 29;
        /* Changes the caller's LIST, since LIST is exposed too. The names shared by the current
           call are already settled; the new text counts for AGAIN. */
        REXXC_Assign(&LIST_25, &constant27);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Routine AGAIN, working from the list that ADD left behind, "total found". TOTAL is therefore
   still the shared 15, and FOUND is shared for the first time. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    AGAIN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&LIST_25);
        REXXC_ExposeNames(&LIST_25);
        REXXC_line = 33;
        REXXC_Say(&constant40, &TOTAL_24, &FOUND_19, NULL);
        REXXC_line = 34;
        /* Reaches segment0, which says it after the call. */
        REXXC_Assign(&FOUND_19, &constant31);
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&LIST_25);
        REXXC_ExposeNames(&LIST_25);
        REXXC_line = 38;
        /* The inner join runs first, giving "[" and the text of LIST, then "]" is added. Two joins
           take two slots, so j goes down by 2. */
        REXXC_Say(&constant17, &TOTAL_24, REXXC_Join(REXXC_Join(&constant23, &LIST_25), &constant24), NULL);
        j-=2;
        REXXC_line = 39;
        /* Visible to the caller because the routine exposes LIST itself, apart from the names in
           it. */
        REXXC_Assign(&LIST_25, &constant42);
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MIXED_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&LIST_25);
        REXXC_ExposeNames(&LIST_25);
        REXXC_line = 43;
        /* TOTAL is listed twice but must be the one shared variable: 1 + 15 makes 16, which
           segment0 says next. */
        REXXC_Assign(&TOTAL_24, REXXC_AddNV(1, &TOTAL_24, &constBuf[j++]));
        j-=1;
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Routine OUTER, the middle step of a nested call. LIST is "deep" here, so DEEP belongs to the
   main level inside this scope too, although OUTER doesn't use it. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&LIST_25);
        REXXC_ExposeNames(&LIST_25);
        REXXC_line = 47;
        REXXC_Function(INNER_L, NULL, NULL);
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Routine INNER, which exposes DEEP by its fixed name and not through LIST. Exposing reaches the
   caller's scope, so the text set here gets to segment0 only because OUTER shares DEEP as well. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&DEEP_15);
        REXXC_line = 51;
        REXXC_Assign(&DEEP_15, &constant16);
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

/* Segments stand in the order of the routines in the program, which is not the order of the label
   numbers. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
};

/* Translates a label number to a position in segments: ADD is label 5 but segment 1, and INNER is
   label 2 but segment 6. Both tables have to change together. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* AGAIN_L */
    6,  /* INNER_L */
    3,  /* NOTHING_L */
    4,  /* MIXED_L */
    1,  /* ADD_L */
    5,  /* OUTER_L */
    -1  /* UNKNOWN */
};

/* Runs a label and the segments that follow until one returns SEGMENT_RETURNS. The nested call
   from OUTER to INNER comes through here again, with an Activation of its own, so ending one scope
   leaves the other open. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite REXXC_line as they go, so the caller's line is kept and put back on a
       normal return. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Turns a name into a label number: "INNER" is at index 1 and gives 2. A negative index
           means no such label and becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* The scope is closed after the last segment, so it stays open if one segment runs on into
       another. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
