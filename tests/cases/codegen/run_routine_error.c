/* QUILLFEN: run_routine_error.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* Label codes are one more than the label's place in labelTable, because code 0 belongs to the
   main program: "CHECK" is at 0 and has code 1. */
#define CHECK_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"CHECK",
                      NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AMOUNT_2 = {"AMOUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_0 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CHECK_3 = {"CHECK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* This entry is text, not a number: its fifth value is 0, where "4" in constant3 has 1 and the
   numeric value 4. The difference decides how the two calls of CHECK go. */
SYMBOL_ENTRY constant0 = {NULL, {15622, 0, 0.000000, "four", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {65476, 0, 0.000000, "check", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {46932, 0, 0.000000, "AMOUNT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {41516, 0, 0.000000, "calling", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {43652, 0, 0.000000, "CHECK", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program is started on the first pass only; the longjmp made at its end comes back with 1
       and falls through to the return. */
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
        /* The search goes on from the blank just written, so each pass finds the terminator of the
           next argument. With one argument the outer loop does not run at all. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_routine_error.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a RETURN with a value sets it, and is handed to the caller by
       REXXC_Function. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Variables start out holding their own names, the Rexx value of one that is not yet set. */
        REXXC_Assign(&TOTAL_0, &constant9);
        REXXC_Assign(&I_1, &constant4);
        REXXC_Assign(&AMOUNT_2, &constant6);
        REXXC_Assign(&CHECK_3, &constant10);
        REXXC_line = 2;
        puts("calling");
        REXXC_line = 3;
        /* The label is known, so its code is passed and the name is left NULL. With 4 the loop
           gives 4 + 1 = 5 and then 4 + 2 = 6, and the returned 6 is not used by this CALL. */
        REXXC_Function(CHECK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        /* The argument lives in exprBuf while the routine runs, so its place is given back only
           after the call. */
        k-=1;
        REXXC_line = 4;
        /* Passes the text "four". In Rexx, adding to text that is not a number is an error, which
           fits the "not reached" in the statement that follows. */
        REXXC_Function(CHECK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0)));
        k-=1;
        REXXC_line = 5;
        puts("not reached");
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Each variable used here has an integer copy (_w) and a flag (_s) telling whether that copy
       is the current value. They are C locals, so every call starts with the flags at 0. */
    long long AMOUNT_2_w = 0;
    int AMOUNT_2_s = 0;
    long long I_1_w = 0;
    int I_1_s = 0;
    long long TOTAL_0_w = 0;
    int TOTAL_0_s = 0;
    long long typed0 = 0;
     
    CHECK_LABEL:

        /* Copies belong to the scope they were made in, so they are written to their entries
           before scope rises. On a direct call the flags are 0 and nothing is written. */
        if (AMOUNT_2_s) REXXC_WriteShadow(&AMOUNT_2, AMOUNT_2_w, AMOUNT_2_s), AMOUNT_2_s = 0;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 0;
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s), TOTAL_0_s = 0;
        /* Opens a new set of variables, keeping I, AMOUNT and TOTAL here apart from those of the
           caller. killScope has to be set along with it, or REXXC_EndScope would not be called. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 9;
        /* The argument is stored straight into the entry, so no integer copy of AMOUNT may remain
           in force to hide it. */
        if (AMOUNT_2_s) REXXC_WriteShadow(&AMOUNT_2, AMOUNT_2_w, AMOUNT_2_s), AMOUNT_2_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &AMOUNT_2);
        REXXC_line = 10;
        I_1_w = 1, I_1_s = 1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        REXXC_Say(&constant5, REXXC_Current(&AMOUNT_2, AMOUNT_2_s, AMOUNT_2_w), REXXC_Current(&I_1, I_1_s, I_1_w), NULL);
        REXXC_line = 12;
        /* The sum is made in plain integers only when both operands are ready and the result fits.
           Otherwise REXXC_Add works on the entries, which is also where text such as "four" ends
           up. */
        if (REXXC_TYPED_READY(AMOUNT_2, AMOUNT_2_w, AMOUNT_2_s) && REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = AMOUNT_2_w + I_1_w))
            TOTAL_0_w = typed0, TOTAL_0_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_0, REXXC_Add(REXXC_Current(&AMOUNT_2, AMOUNT_2_s, AMOUNT_2_w), REXXC_Current(&I_1, I_1_s, I_1_w), &constBuf[j++]));
            /* Returned after the assignment, because the sum sits in that scratch entry until
               TOTAL has taken it. */
            j-=1;
            TOTAL_0_s = 0;
        }
        REXXC_line = 10;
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
        REXXC_line = 14;
        /* The result is taken while the routine's scope is still open. REXXC_EndScope runs later,
           in REXXC_Function, once the segment has returned. */
        activation->returnValue = REXXC_Return(REXXC_Current(&TOTAL_0, TOTAL_0_s, TOTAL_0_w));
        /* fn keeps the code that was first called, so it is MAIN_PROGRAM_L only when the main
           program ran on into this label. RETURN then ends the program with this value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (AMOUNT_2_s) REXXC_WriteShadow(&AMOUNT_2, AMOUNT_2_w, AMOUNT_2_s), AMOUNT_2_s = 2;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s), TOTAL_0_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Writes back values that exist only in C locals, which vanish when the segment returns. */
        if (AMOUNT_2_s) REXXC_WriteShadow(&AMOUNT_2, AMOUNT_2_w, AMOUNT_2_s), AMOUNT_2_s = 2;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        if (TOTAL_0_s) REXXC_WriteShadow(&TOTAL_0, TOTAL_0_w, TOTAL_0_s), TOTAL_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Kept in the order of the entry codes; a routine with no position here would be run by name
   through REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* CHECK_L */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope on behalf of the segment. It is skipped for a segment that never raised
       scope, so the two stay paired. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
