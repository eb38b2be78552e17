/* QUILLFEN: run_zero_by_small_divisor.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small translated REXX program that prints remainders and integer quotients of zero by
   very small divisors. main joins the command line and hands runProgram to the runtime; runProgram
   enters REXXC_Function with the main program's number. That function picks a segment from the
   tables: segment0 is the main body, and it calls back through REXXC_Function to reach SMALLEST in
   segment1. Both segments share the slot counter j, so a statement that takes slots gives them
   back. The main body leaves by longjmp to env, while SMALLEST passes its value back through the
   Activation. */
#define MAIN_PROGRAM_L      0
#define SMALLEST_L          1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's index plus one is its function number, since 0 is the main program: SMALLEST at index
   0 is SMALLEST_L, 1. */
char *labelTable[] = {"SMALLEST",
                      NULL};
SYMBOL_ENTRY DIVISOR_4 = {"DIVISOR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_6 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* SMALLEST parses its arguments into these two, so DIVISOR_4 and N_5 of the main body stay
   untouched. */
SYMBOL_ENTRY DIVISOR_4_in0 = {"DIVISOR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5_in0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 1.00000000000000000003e-20L, "0.00000000000000000001", 0, 1, 1, 1, 0, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {25224, 0, 0.000000, "DIVISOR", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49, 0, 1.00000000000000000002e-10L, "0.0000000001", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {13916, 0, 0.000000, "SMALLEST", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {18024, 0, 0.000000, "1E-15", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {49, 0, 0L, "0.000", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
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
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass turns one terminator into a blank. For arguments a, b and c, argc is 4 and two
           passes make argv[1] read "a b c", which relies on the strings lying back to back in
           memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_zero_by_small_divisor.rex";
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
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    /* D_6_w is an integer shadow of the loop variable D. A nonzero D_6_s means the shadow is newer
       than D_6, so reads in the loop go through REXXC_Current. */
    long long D_6_w = 0;
    int D_6_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&DIVISOR_4, &constant1);
        (REXXC_Assign)(&N_5, &constant7);
        (REXXC_Assign)(&D_6, &constant6);
        (REXXC_Assign)(&X_7, &constant9);
        REXXC_line = 2;
        (REXXC_Assign)(&X_7, &constant2);
        REXXC_line = 3;
        REXXC_Say(REXXC_Remainder(&X_7, &constant10, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 4;
        REXXC_Say(REXXC_IntegerDivide(&X_7, &constant10, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 5;
        REXXC_Say(REXXC_Remainder(&X_7, &constant10, &constBuf[j++]), REXXC_IntegerDivide(&X_7, &constant10, REXXC_Slot()), REXXC_Remainder(&X_7, &constant0, REXXC_Slot()), &constant2, NULL);
        j-=3;
        REXXC_line = 6;
        if (D_6_s) REXXC_WriteShadow(&D_6, D_6_w, D_6_s), D_6_s = 0;
        /* C does not fix the order in which arguments are evaluated, so this call gets its own
           statement to run before the second one. */
        hold[0] = REXXC_Returned(REXXC_Function(SMALLEST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &X_7, &constant10))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(SMALLEST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant13, &constant12)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 7;
        (REXXC_Assign)(&D_6, &constant3);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 7;
        if ((REXXC_TYPED_READY(D_6, D_6_w, D_6_s) ? D_6_w > 3 : REXXC_GreaterVN_(REXXC_Current(&D_6, D_6_s, D_6_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 8;
        /* The divisor is 1/10**(5*D), so D = 1, 2, 3 gives 1E-5, 1E-10 and 1E-15. Multiply, power,
           divide and the final operation take four slots for each of the two results, hence the
           j-=8. */
        REXXC_Say(REXXC_Current(&D_6, D_6_s, D_6_w), REXXC_Remainder(&X_7, REXXC_DivideNV(1, REXXC_PowerNV(10, REXXC_MultiplyNV(5, REXXC_Current(&D_6, D_6_s, D_6_w), &constBuf[j++]), REXXC_Slot()), REXXC_Slot()), REXXC_Slot()), REXXC_IntegerDivide(&X_7, REXXC_DivideNV(1, REXXC_PowerNV(10, REXXC_MultiplyNV(5, REXXC_Current(&D_6, D_6_s, D_6_w), REXXC_Slot()), REXXC_Slot()), REXXC_Slot()), REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 7;
        /* While D + 1 passes the whole number check, only the shadow moves. Otherwise D_6 itself
           is incremented and the flag cleared, so that the next read takes D_6. */
        if (REXXC_TYPED_READY(D_6, D_6_w, D_6_s) && REXXC_FitsWhole(typed0 = D_6_w + 1))
            D_6_w = typed0, D_6_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&D_6, D_6_s, D_6_w), 1);
            D_6_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (D_6_s) REXXC_WriteShadow(&D_6, D_6_w, D_6_s), D_6_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SMALLEST_LABEL:

        ;
        /* Goes together with killScope: REXXC_Function closes the scope after the call only if
           that flag is set. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&DIVISOR_4_in0);
        REXXC_OwnVariable(&N_5_in0);
        REXXC_line = 12;
        REXXC_ParseArgument(args, 1, FALSE, &N_5_in0);
        REXXC_ParseArgument(args, 2, FALSE, &DIVISOR_4_in0);
        REXXC_line = 13;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Remainder(&N_5_in0, &DIVISOR_4_in0, &constBuf[j++]), REXXC_IntegerDivide(&N_5_in0, &DIVISOR_4_in0, REXXC_Slot()), NULL));
        j-=3;
        /* fn keeps the number the call began with, so reaching this point as the main program
           exits with the value instead of returning it. */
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

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number, so the order must match the defines at the top. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SMALLEST_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the label range means a lookup by name. A match at index 0 becomes entry 1,
       SMALLEST; no match becomes UNKNOWN, whose -1 sends the call to REXXC_Run. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one to run, or -1 to stop. Only the first segment
       sees the requested entry. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has moved REXXC_line to its own lines, so the caller's line is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
