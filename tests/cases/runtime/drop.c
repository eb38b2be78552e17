/* QUILLFEN: drop.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises the Rexx DROP instruction on simple variables, single stem elements, whole stems and
   variables inside procedures, printing after the drops to show what remains. main names the
   stems, joins the arguments and starts runProgram, whose setjmp marks the place the program exits
   to. REXXC_Function maps a label number or name to a segment and runs it, and segment0 calls it
   again for the CLEAR and KEEP routines. Those two raise the shared scope counter and set
   killScope, which makes REXXC_Function close the scope after they return. */
#define MAIN_PROGRAM_L      0
#define KEEP_L              1
#define CLEAR_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must match the label numbers: KEEP at index 0 is KEEP_L, 1, and CLEAR at index 1 is
   CLEAR_L, 2. The NULL marks the end. */
char *labelTable[] = {"KEEP",
                      "CLEAR",
                      NULL};
/* Variables start with no text and no valid form; segment0 gives them their first values. */
SYMBOL_ENTRY K_6 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_5 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_4 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_3 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY KEEP_0 = {"KEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CLEAR_1 = {"CLEAR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_2 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType B_1_S;
RexxStemType A_0_S;
/* For text constants, 5 and 6 are the string length and the length plus one for the terminator.
   Both numeric flags are 0, as the text is not a number. */
SYMBOL_ENTRY constant0 = {NULL, {64670, 0, 0.000000, "again", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {58948, 0, 0.000000, "after keep", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3448, 0, 0.000000, "why", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {43494, 0, 0.000000, "inside", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {12034, 0, 0.000000, "KEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {43174, 0, 0.000000, "CLEAR", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {36350, 0, 0.000000, "after clear", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
/* The tail of a compound variable as a NULL-terminated list of parts, with one list for each
   reference in the program. This one stands for the 1 in A.1. */
SYMBOL_ENTRY *compound0[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant2,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant2,
                              NULL};
/* The part is the variable K itself, not a constant, so the tail depends on what K holds when the
   reference is evaluated. */
SYMBOL_ENTRY *compound13[] = {&K_6,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&K_6,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&K_6,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant2,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means the direct call, so the program starts. The longjmp at its end lands here with 1
       and lets runProgram return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    B_1_S.name.v.string = "B.";
    /* Marks the name as valid text only. This has to happen before the program runs, because
       segment0 prints the name field of A. directly. */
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
        /* Joins the arguments in place by overwriting the terminator between neighbours with a
           space. The scan then carries on into the next argument, so the strings must be adjacent
           in memory. For a and b, argv[1] ends up as "a b". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "drop.rex";
    REXXC_Initialize();
    /* Without arguments argv[1] is NULL, and NULL is passed as the command line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that opened a scope, so that REXXC_Function knows to close it. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In Rexx a variable without a value reads as its own name in upper case. These
           assignments give each variable that value, for example "KEEP" to KEEP, before the first
           source statement. */
        REXXC_Assign(&KEEP_0, &constant18);
        REXXC_Assign(&CLEAR_1, &constant19);
        REXXC_Assign(&TOTAL_2, &constant20);
        REXXC_Assign(&Y_3, &constant14);
        REXXC_Assign(&R_4, &constant12);
        REXXC_Assign(&Q_5, &constant10);
        REXXC_Assign(&K_6, &constant9);
        REXXC_Assign(&X_7, &constant13);
        REXXC_line = 2;
        REXXC_Assign(&X_7, &constant7);
        REXXC_line = 3;
        /* X held 5 until here. After the drop it counts as unassigned, and Rexx shows such a
           variable as X. */
        REXXC_Drop(&X_7);
        REXXC_line = 4;
        REXXC_Say(&X_7, NULL);
        REXXC_line = 5;
        /* Assigning to the stem gives all its elements the value 0; A.1 and A.2 are then set to 5
           and 6. */
        REXXC_SetStem(&A_0_S, &constant1);
        REXXC_SetCompound(&A_0_S, &constant7, compound0);
        REXXC_SetCompound(&A_0_S, &constant8, compound1);
        REXXC_line = 6;
        REXXC_DropCompound(&A_0_S, compound2);
        REXXC_line = 7;
        /* Shows a dropped element, an assigned one and one covered only by the stem: A.2 is still
           6 and A.3 reads 0. */
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound3), REXXC_EvalCompound(&A_0_S, compound4), REXXC_EvalCompound(&A_0_S, compound5), NULL);
        /* Each REXXC_EvalCompound call accounts for one slot of constBuf, so j goes back by the
           number of such calls. */
        j-=3;
        REXXC_line = 8;
        /* Dropping the stem discards its default along with its elements, so under Rexx rules A.2
           now reads as its own name, not 6 or 0. */
        REXXC_DropStem(&A_0_S);
        REXXC_line = 9;
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound6), REXXC_EvalCompound(&A_0_S, compound7), &A_0_S.name, REXXC_EvalCompound(&A_0_S, compound8), NULL);
        /* Four items were printed, but the stem name is passed directly and needs no slot. */
        j-=3;
        REXXC_line = 10;
        /* Shows that a dropped stem can be used again: A.3 gets a value while A.4 remains unset. */
        REXXC_SetCompound(&A_0_S, &constant17, compound9);
        REXXC_line = 11;
        REXXC_Say(REXXC_EvalCompound(&A_0_S, compound10), REXXC_EvalCompound(&A_0_S, compound11), NULL);
        j-=2;
        REXXC_line = 12;
        /* K holds the text K, so B.K has the tail K. Dropping it through K leaves B.1 at 1. */
        REXXC_Assign(&K_6, &constant9);
        REXXC_SetCompound(&B_1_S, &constant2, compound12);
        REXXC_SetCompound(&B_1_S, &constant4, compound13);
        REXXC_line = 13;
        REXXC_DropCompound(&B_1_S, compound14);
        REXXC_line = 14;
        REXXC_Say(REXXC_EvalCompound(&B_1_S, compound15), REXXC_EvalCompound(&B_1_S, compound16), NULL);
        j-=2;
        REXXC_line = 15;
        /* Q is named twice, so its second drop acts on a variable that is already unset. */
        REXXC_Drop(&Q_5);
        REXXC_Drop(&R_4);
        REXXC_Drop(&Q_5);
        REXXC_line = 16;
        REXXC_Say(&Q_5, &R_4, NULL);
        REXXC_line = 17;
        REXXC_Assign(&X_7, &constant0);
        REXXC_Assign(&Y_3, &constant15);
        REXXC_line = 18;
        REXXC_Drop(&X_7);
        REXXC_Drop(&Y_3);
        REXXC_line = 19;
        REXXC_Say(&X_7, &Y_3, NULL);
        REXXC_line = 20;
        REXXC_Assign(&Y_3, &constant2);
        REXXC_line = 21;
        REXXC_Say(&Y_3, NULL);
        REXXC_line = 22;
        /* Gives TOTAL a value in the main scope for CLEAR to drop. */
        REXXC_Assign(&TOTAL_2, &constant11);
        REXXC_line = 23;
        REXXC_Function(CLEAR_L, NULL, NULL);
        REXXC_line = 24;
        REXXC_Say(&constant21, &TOTAL_2, NULL);
        REXXC_line = 25;
        /* Runs after CLEAR has dropped TOTAL, so the last line prints an unset TOTAL unless KEEP
           were to change the caller's variable. */
        REXXC_Function(KEEP_L, NULL, NULL);
        REXXC_line = 26;
        REXXC_Say(&constant3, &TOTAL_2, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CLEAR_LABEL:

        /* Opens a new variable scope. It must come before REXXC_Expose, which links TOTAL in this
           scope to the caller's variable; the drop therefore reaches the caller. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&TOTAL_2);
        REXXC_line = 29;
        REXXC_Drop(&TOTAL_2);
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    KEEP_LABEL:

        /* Opens a scope without exposing anything, so the TOTAL assigned and dropped below is
           local and the caller's variable is untouched. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 32;
        REXXC_Assign(&TOTAL_2, &constant5);
        REXXC_line = 33;
        REXXC_Drop(&TOTAL_2);
        REXXC_line = 34;
        REXXC_Say(&constant16, &TOTAL_2, NULL);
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

/* Translates label numbers to positions in segments. The two orders differ: KEEP_L is 1 but runs
   segment2, while CLEAR_L is 2 and runs segment1. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* KEEP_L */
    1,  /* CLEAR_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Numbers from 0 to 2 are used as they are. Otherwise the name decides: CLEAR is found at
       index 1 and becomes entry 2. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The loop ends when a segment returns SEGMENT_RETURNS, as CLEAR and KEEP do. segment0 leaves
       by longjmp instead and does not come back here. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Balances the scope++ of the segment, once per call. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
