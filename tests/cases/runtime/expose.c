/* QUILLFEN: expose.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program about PROCEDURE EXPOSE as C: a main part calls labelled routines that
   share, hide or pass on variables, then prints what it can still see. Control goes from main
   through REXXC_RunMain and runProgram to REXXC_Function, which turns a label number into a
   segment and runs it. The variables are global entries, so privacy comes from the scope counter a
   routine raises on entry and from the expose calls after it. The slot indexes j and k are shared
   as well, and each statement gives back the slots it took. A longjmp to runProgram ends the
   program. */
#define MAIN_PROGRAM_L      0
/* Label numbers are one more than the label's place in labelTable, because 0 is the main part:
   AGAIN stands at index 0 and is number 1. A new label needs matching entries here, in labelTable
   and in labelSegment. */
#define AGAIN_L             1
#define INNEREXP_L          2
#define INNER_L             3
#define WALK_L              4
#define OUTERLOCAL_L        5
#define ADD_L               6
#define NOEXPOSE_L          7
#define TWOLEVELS_L         8
/* One past the last label, and also the index of the last labelSegment entry, so it has to grow
   with each added label. */
#define UNKNOWN             9
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"AGAIN",
                      "INNEREXP",
                      "INNER",
                      "WALK",
                      "OUTERLOCAL",
                      "ADD",
                      "NOEXPOSE",
                      "TWOLEVELS",
                      NULL};
SYMBOL_ENTRY DEEP_8 = {"DEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AGAIN_6 = {"AGAIN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INNEREXP_0 = {"INNEREXP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INNER_1 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WALK_4 = {"WALK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUTERLOCAL_5 = {"OUTERLOCAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HIDDEN_11 = {"HIDDEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_13 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ADD_10 = {"ADD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOEXPOSE_7 = {"NOEXPOSE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWOLEVELS_9 = {"TWOLEVELS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_12 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType LIST_0_S;
RexxStemType VISITS_1_S;
/* Constants are ready-made values without a name. The flags after the text tell which forms can be
   used: a word has 0, 0, 1 for text alone, while "0" has 1, 0, 1 because its integer is usable
   too. The pair near the end is the text length and that length plus one, 4 and 5 here, so a
   changed text needs both changed. */
SYMBOL_ENTRY constant0 = {NULL, {10370, 0, 0.000000, "DEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {59594, 0, 0.000000, "inner changed", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {13074, 0, 0.000000, "INNEREXP", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {64670, 0, 0.000000, "again", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {24394, 0, 0.000000, "visits", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {22442, 0, 0.000000, "set deep", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {15994, 0, 0.000000, "main total", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {59616, 0, 0.000000, "caller", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {14586, 0, 0.000000, "list", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {59966, 0, 0.000000, "outer sees", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {8700, 0, 0.000000, "WALK", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {10330, 0, 0.000000, "OUTERLOCAL", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {53298, 0, 0.000000, "still", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {61592, 0, 0.000000, "HIDDEN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {58010, 0, 0.000000, "local", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {42456, 0, 0.000000, "hidden", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {13950, 0, 0.000000, "seen", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {44276, 0, 0.000000, "exposed now", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2722, 0, 0.000000, "ADD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {13540, 0, 0.000000, "in twolevels", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {37746, 0, 0.000000, "outer local", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {61730, 0, 0.000000, "NOEXPOSE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {82, 0, 0.000000, "TWOLEVELS", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {54630, 0, 0.000000, "after two levels", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Each compound array lists the tail parts of one stem reference and ends in NULL. It holds
   pointers, so a part that is a variable is read when the reference is evaluated. */
SYMBOL_ENTRY *compound0[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant9,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant9,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&I_2,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&N_3,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. The longjmp at an exit label
       comes back here with 1, so the call is skipped and runProgram returns normally, however many
       routine calls were open. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Without arguments argv[1] is the NULL that ends argv. The pointer is not read then, because
       the joining loop needs argc above 2. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    LIST_0_S.name.v.string = "LIST.";
    /* The stems have static storage and start zeroed, so the text has to be marked usable by hand.
       The two numeric flags stay off because "LIST." is no number. */
    LIST_0_S.name.v.string_ok = TRUE;
    LIST_0_S.name.v.number_ok = FALSE;
    LIST_0_S.name.v.floating_ok = FALSE;
    VISITS_1_S.name.v.string = "VISITS.";
    VISITS_1_S.name.v.string_ok = TRUE;
    VISITS_1_S.name.v.number_ok = FALSE;
    VISITS_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments in place: the end mark of each one but the last becomes a blank, so
           a, b and c read as "a b c" from argv[1]. This relies on the argument strings lying one
           behind the other in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "expose.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* The routines here store no result, so REXXC_Function hands back NULL for them and the calls
       ignore it. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised the scope, which tells REXXC_Function to close it after the
       last segment. The main part opens no scope and leaves this FALSE. */
    int killScope;
} Activation;

/* A value from 0 up is the index of the segment to run next, so the end mark has to be negative. */
#define SEGMENT_RETURNS             (-1)

/* Runs the main part from top to end and leaves by longjmp, so it does not come back to the loop
   in REXXC_Function. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* An unset Rexx variable has its own name in capitals as its value, so each entry gets
           that first. It shows later for DEEP, which the main part prints without setting it. */
        REXXC_Assign(&INNEREXP_0, &constant3);
        REXXC_Assign(&INNER_1, &constant4);
        REXXC_Assign(&I_2, &constant18);
        REXXC_Assign(&N_3, &constant19);
        REXXC_Assign(&WALK_4, &constant23);
        REXXC_Assign(&OUTERLOCAL_5, &constant25);
        REXXC_Assign(&AGAIN_6, &constant2);
        REXXC_Assign(&NOEXPOSE_7, &constant37);
        REXXC_Assign(&DEEP_8, &constant0);
        REXXC_Assign(&TWOLEVELS_9, &constant39);
        REXXC_Assign(&ADD_10, &constant34);
        REXXC_Assign(&HIDDEN_11, &constant28);
        REXXC_Assign(&COUNT_12, &constant41);
        REXXC_Assign(&TOTAL_13, &constant33);
        REXXC_line = 2;
        REXXC_Assign(&TOTAL_13, &constant7);
        REXXC_line = 3;
        REXXC_Assign(&COUNT_12, &constant7);
        REXXC_line = 4;
        REXXC_SetCompound(&LIST_0_S, &constant7, compound0);
        REXXC_line = 5;
        REXXC_Assign(&HIDDEN_11, &constant16);
        REXXC_line = 6;
        /* The argument slot stays taken until the routine has returned, which is why k goes back
           after the call. The call leaves TOTAL 5, COUNT 1, LIST.1 5 and LIST.0 1. */
        REXXC_Function(ADD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant12)));
        k-=1;
        REXXC_line = 7;
        /* This call finds LIST.0 at 1 and appends at 2, which leaves TOTAL 12, COUNT 2, LIST.2 7
           and LIST.0 2. */
        REXXC_Function(ADD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)));
        k-=1;
        REXXC_line = 8;
        /* HIDDEN still reads caller. ADD sets that name too, but in its own scope, because it does
           not expose it. */
        REXXC_Say(&constant20, &TOTAL_13, &constant17, &COUNT_12, &constant30, &HIDDEN_11, NULL);
        REXXC_line = 9;
        /* Each evaluated compound takes one constBuf slot, hence the three given back next. A
           wrong count would shift the slots of later statements. The values are 2, 5 and 7. */
        REXXC_Say(&constant21, REXXC_EvalCompound(&LIST_0_S, compound1), REXXC_EvalCompound(&LIST_0_S, compound2), REXXC_EvalCompound(&LIST_0_S, compound3), NULL);
        j-=3;
        REXXC_line = 10;
        REXXC_Function(TWOLEVELS_L, NULL, NULL);
        REXXC_line = 11;
        /* TOTAL is 112, LIST.0 is 3 and LIST.3 is three, since these names are exposed at both
           levels. DEEP still prints as DEEP: INNER exposes it, but its caller TWOLEVELS does not,
           so the change ends there. */
        REXXC_Say(&constant40, &TOTAL_13, REXXC_EvalCompound(&LIST_0_S, compound4), REXXC_EvalCompound(&LIST_0_S, compound5), &DEEP_8, NULL);
        j-=2;
        REXXC_line = 12;
        REXXC_Function(NOEXPOSE_L, NULL, NULL);
        REXXC_line = 13;
        REXXC_Say(&constant27, &TOTAL_13, NULL);
        REXXC_line = 14;
        REXXC_Function(AGAIN_L, NULL, NULL);
        REXXC_line = 15;
        /* AGAIN has doubled 112 to 224, and HIDDEN now holds the new text because AGAIN exposes it
           where ADD did not. */
        REXXC_Say(&constant5, &TOTAL_13, &HIDDEN_11, NULL);
        REXXC_line = 16;
        REXXC_Function(OUTERLOCAL_L, NULL, NULL);
        REXXC_line = 17;
        /* OUTERLOCAL and INNEREXP worked on another TOTAL, so 224 is still here. */
        REXXC_Say(&constant15, &TOTAL_13, NULL);
        REXXC_line = 18;
        REXXC_SetCompound(&VISITS_1_S, &constant7, compound6);
        REXXC_line = 19;
        REXXC_Function(WALK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10)));
        k-=1;
        REXXC_line = 20;
        /* WALK ran for 3, 2 and 1, so the counter in VISITS.0 is 3 and the next three elements
           read seen 1, seen 2 and seen 3. VISITS.4 was not set and by Rexx rules yields its own
           name. */
        REXXC_Say(&constant6, REXXC_EvalCompound(&VISITS_1_S, compound7), REXXC_EvalCompound(&VISITS_1_S, compound8), REXXC_EvalCompound(&VISITS_1_S, compound9), REXXC_EvalCompound(&VISITS_1_S, compound10), REXXC_EvalCompound(&VISITS_1_S, compound11), NULL);
        j-=5;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ADD_LABEL:

        /* The scope goes up before the expose calls, because they tie names in the new scope to
           the caller's variables. Raising it afterwards would open a scope with nothing exposed. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_13);
        REXXC_Expose(&COUNT_12);
        REXXC_ExposeStem(&LIST_0_S);
        REXXC_line = 23;
        REXXC_ParseArgument(args, 0, FALSE, &N_3);
        REXXC_line = 24;
        REXXC_Assign(&TOTAL_13, REXXC_Add(&TOTAL_13, &N_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 25;
        /* In the NV forms the plain C number comes first and the Rexx value second; the VN forms
           have them the other way round. That matters for subtraction and division, not for this
           sum. */
        REXXC_Assign(&COUNT_12, REXXC_AddNV(1, &COUNT_12, &constBuf[j++]));
        j-=1;
        REXXC_line = 26;
        REXXC_Assign(&I_2, REXXC_AddNV(1, REXXC_EvalCompound(&LIST_0_S, compound12), &constBuf[j++]));
        j-=2;
        REXXC_line = 27;
        REXXC_SetCompound(&LIST_0_S, &N_3, compound13);
        REXXC_line = 28;
        REXXC_SetCompound(&LIST_0_S, &I_2, compound14);
        REXXC_line = 29;
        REXXC_Assign(&HIDDEN_11, &constant38);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Calls INNER and exposes TOTAL and LIST. itself, since a change made two levels down reaches the
   main part only if both levels expose the name. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWOLEVELS_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_13);
        REXXC_ExposeStem(&LIST_0_S);
        REXXC_line = 32;
        REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant26)));
        k-=1;
        REXXC_line = 33;
        /* COUNT is not exposed here, so by the rule for unset variables it prints as COUNT and not
           as the main part's 2. */
        REXXC_Say(&constant35, &TOTAL_13, REXXC_EvalCompound(&LIST_0_S, compound15), &COUNT_12, NULL);
        j-=1;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_13);
        REXXC_ExposeStem(&LIST_0_S);
        /* TWOLEVELS has not exposed DEEP, so the value set below lands in the scope of TWOLEVELS
           and is gone once that routine returns. */
        REXXC_Expose(&DEEP_8);
        REXXC_line = 36;
        REXXC_ParseArgument(args, 0, FALSE, &N_3);
        REXXC_line = 37;
        REXXC_Assign(&TOTAL_13, REXXC_Add(&TOTAL_13, &N_3, &constBuf[j++]));
        j-=1;
        REXXC_line = 38;
        /* Fills element 3 directly instead of appending through LIST.0, so the count is set to 3
           in the next statement to agree. */
        REXXC_SetCompound(&LIST_0_S, &constant24, compound16);
        REXXC_line = 39;
        REXXC_SetCompound(&LIST_0_S, &constant10, compound17);
        REXXC_line = 40;
        REXXC_Assign(&DEEP_8, &constant14);
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Raises the scope and exposes nothing, so both assignments go to variables that end with the
   call. The caller's TOTAL stays 112 and its LIST.1 stays 5. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOEXPOSE_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 43;
        REXXC_Assign(&TOTAL_13, &constant29);
        REXXC_line = 44;
        REXXC_SetCompound(&LIST_0_S, &constant29, compound18);
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    AGAIN_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_13);
        /* Rexx allows a name to appear twice in EXPOSE and the repeat adds nothing, so TOTAL is
           still the caller's and is doubled once. */
        REXXC_Expose(&TOTAL_13);
        REXXC_Expose(&HIDDEN_11);
        REXXC_line = 47;
        REXXC_Assign(&TOTAL_13, REXXC_MultiplyNV(2, &TOTAL_13, &constBuf[j++]));
        j-=1;
        REXXC_line = 48;
        REXXC_Assign(&HIDDEN_11, &constant32);
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Keeps a private TOTAL and then calls a routine that exposes that name. The callee therefore
   reaches this TOTAL and not the main part's. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTERLOCAL_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 51;
        REXXC_Assign(&TOTAL_13, &constant36);
        REXXC_line = 52;
        REXXC_Function(INNEREXP_L, NULL, NULL);
        REXXC_line = 53;
        /* Prints inner changed, because INNEREXP has overwritten the text outer local through the
           exposed name. */
        REXXC_Say(&constant22, &TOTAL_13, NULL);
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNEREXP_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_13);
        REXXC_line = 56;
        REXXC_Assign(&TOTAL_13, &constant1);
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Calls itself with N lowered by one until N is 1. VISITS. is exposed at each depth, so all levels
   write to the main part's stem, while N is a new variable in each scope. */
static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    WALK_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&VISITS_1_S);
        REXXC_line = 59;
        REXXC_ParseArgument(args, 0, FALSE, &N_3);
        REXXC_line = 60;
        REXXC_SetCompound(&VISITS_1_S, REXXC_AddNV(1, REXXC_EvalCompound(&VISITS_1_S, compound19), &constBuf[j++]), compound20);
        j-=2;
        REXXC_line = 61;
        REXXC_SetCompound(&VISITS_1_S, REXXC_BlankJoin(&constant31, &N_3, NULL), compound21);
        j-=1;
        REXXC_line = 62;
        /* The form ending in an underscore gives a C truth value for the if and takes no result
           slot. N of 3 or 2 goes on to the call; 1 skips it and ends the recursion. */
        if (!REXXC_GreaterVN_(&N_3, 1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* N minus 1 is worked out before the nested call opens its scope. j and k go back after it
           returns, so deeper levels take slots above these. */
        REXXC_Function(WALK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_3, 1, &constBuf[j++]))));
        j-=1;
        k-=1;

    IF_END_1_LABEL:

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
    segment4,
    segment5,
    segment6,
    segment7,
    segment8,
};

/* Turns a label number into a segment index: ADD_L is 6 and gives 1, so segment1 runs. The entries
   must keep the order of the label numbers. The last is negative because an unknown name has no
   segment. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    5,  /* AGAIN_L */
    7,  /* INNEREXP_L */
    3,  /* INNER_L */
    8,  /* WALK_L */
    6,  /* OUTERLOCAL_L */
    1,  /* ADD_L */
    4,  /* NOEXPOSE_L */
    2,  /* TWOLEVELS_L */
    -1  /* UNKNOWN */
};

/* Carries out a call by number or by name. A valid number goes straight to its segment; otherwise
   the name is looked up, and one that is no label here goes to REXXC_Run. Calls nest through this
   function, so the activation and the saved line are locals, one set per call. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment may return another segment's index, and control then runs on into it, as Rexx code
       runs on past a label. The entry label applies to the first segment, so it is reset after
       that. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The routine's statements have changed REXXC_line, so the caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
