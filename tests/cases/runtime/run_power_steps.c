/* QUILLFEN: run_power_steps.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers drive the whole run: runProgram asks REXXC_Function for MAIN_PROGRAM_L, and that
   code asks for POWERED_L whenever it wants a power from the routine instead of working it out in
   place. Each number indexes labelSegment, and a named label sits in labelTable at its number less
   one, so both tables must change along with these values. */
#define MAIN_PROGRAM_L      0
#define POWERED_L           1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* POWERED is at index 0 but has label number 1, which is why REXXC_Function adds 1 to the index it
   finds. The NULL marks the end of the list. */
char *labelTable[] = {"POWERED",
                      NULL};
SYMBOL_ENTRY BASE_1 = {"BASE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_0 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* POWERED works on these two entries, while the main program's BASE and COUNT are BASE_1 and
   COUNT_0, so the routine's arguments never land in the main program's entries. */
SYMBOL_ENTRY BASE_1_in0 = {"BASE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_0_in0 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* An unset REXX variable reads as its own name in capitals, so the main program starts by
   assigning such name constants to its variables. */
SYMBOL_ENTRY constant0 = {NULL, {11160, 0, 0.000000, "BASE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {34116, 973496962, 0.000000, "973496962", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* A fractional literal carries its value in the floating field and leaves the integer at 0, unlike
   the whole-number constants around it. */
SYMBOL_ENTRY constant16 = {NULL, {50, 0, 3.29999999999999999996L, "3.3", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {49630, 777822, 0.000000, "777822", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {54994, 0, 0.000000, "POWERED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first setjmp yields 0 and starts the program. A later longjmp to env comes back here
       with 1, which skips the call and lets runProgram return to REXXC_RunMain. */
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
        /* Joins the arguments in place by turning the terminator between two of them into a space.
           With a, b and c, argc is 4, the loop runs twice and argv[1] reads "a b c". With one
           argument or none it doesn't run, so a NULL argv[1] is not dereferenced. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_power_steps.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that has raised scope, so that REXXC_Function knows it must end that scope
       afterwards. */
    int killScope;
} Activation;

/* Must stay outside the valid indexes of segments, because the loop in REXXC_Function takes any
   other result as the next segment to run. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[2];
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&COUNT_0, &constant20);
        (REXXC_Assign)(&BASE_1, &constant0);
        (REXXC_Assign)(&N_2, &constant10);
        REXXC_line = 2;
        REXXC_NumericDigits((getString)(&constant13));
        REXXC_line = 3;
        REXXC_Say((REXXC_PowerNV)(973496962, &constant6, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 4;
        /* Three routes to the same power: the last exponent is worked out as 3 * 2 = 6. The exact
           result has 54 digits, far more than the 14 set above. One slot for the product and three
           for the powers make up the 4 taken off j. */
        REXXC_Say((REXXC_PowerNV)(973496962, &constant6, &constBuf[j++]), (REXXC_PowerNV)(973496962, &constant6, REXXC_Slot()), (REXXC_PowerNV)(973496962, (REXXC_MultiplyNV)(3, &constant3, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 5;
        /* C doesn't fix the order in which arguments are evaluated, so the first two results are
           held in separate statements. That leaves a single call inside REXXC_Say and keeps the
           calls in order: 973496962**6, 777822**16, then 2**100. */
        hold[0] = REXXC_Returned(REXXC_Function(POWERED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant2, &constant6))));
        hold[1] = REXXC_Returned(REXXC_Function(POWERED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant18, &constant12))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(POWERED_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant3, &constant15)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 6;
        (REXXC_Assign)(&N_2, &constant5);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        /* N starts at 5 and is tested before each pass, so the body runs for 5, 6 and 7 and the
           loop ends when N is 8. */
        if (REXXC_GreaterVN_(&N_2, 7))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        REXXC_Say(&N_2, REXXC_PowerNV(973496962, &N_2, &constBuf[j++]), REXXC_Power(&constant16, &N_2, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 6;
        REXXC_IncrementN(&N_2, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        REXXC_NumericDigits((getString)(&constant9));
        REXXC_line = 10;
        /* With 9 digits in force this prints 2**10, 19**8, 1.5**3, 10**-3 and 2**-2. 19**8 is
           16983563041, eleven digits, so it exceeds the setting. Five powers and two negated
           exponents use the 7 slots released below. */
        REXXC_Say((REXXC_PowerNV)(2, &constant11, &constBuf[j++]), (REXXC_PowerNV)(19, &constant8, REXXC_Slot()), (REXXC_PowerVN)(&constant17, 3, REXXC_Slot()), (REXXC_PowerNV)(10, REXXC_Negate(&constant4, REXXC_Slot()), REXXC_Slot()), (REXXC_PowerNV)(2, REXXC_Negate(&constant3, REXXC_Slot()), REXXC_Slot()), NULL);
        j-=7;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Leaves through runProgram's setjmp, so REXXC_Function never gets to its closing steps
           for the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    POWERED_LABEL:

        /* The new scope must be open before the two variables are claimed for it, and killScope
           makes REXXC_Function close it once the segment returns. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&BASE_1_in0);
        REXXC_OwnVariable(&COUNT_0_in0);
        REXXC_line = 13;
        REXXC_ParseArgument(args, 1, FALSE, &BASE_1_in0);
        REXXC_ParseArgument(args, 2, FALSE, &COUNT_0_in0);
        REXXC_line = 14;
        /* The result is handed to REXXC_Return while its slot and the routine's scope are still in
           place; both are given up afterwards. */
        activation->returnValue = REXXC_Return(REXXC_Power(&BASE_1_in0, &COUNT_0_in0, &constBuf[j++]));
        j-=1;
        /* fn is the label the call was made for, not the segment now running. A main program has
           no caller to return to, so its value would go to REXXC_Exit instead. */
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

/* The order must match the indexes stored in labelSegment. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* POWERED_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before any segment runs and put back after the last, so a NUMERIC change made inside a
       routine does not reach its caller. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* A number outside the known labels means the routine is looked up by name: "POWERED" is found
       at index 0 and becomes entry 1, and a name not in the table becomes UNKNOWN. fn itself is
       left unchanged. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN maps to a negative segment, so it is labelName that is passed to REXXC_Run,
       with the arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    /* Pairs with the scope++ in POWERED; a segment that opened no scope must not have one ended
       for it. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
