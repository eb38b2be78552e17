/* QUILLFEN: drop_typed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls the routine WORK twice, for ROUND 1 and 2, to exercise DROP on variables whose values are
   held in local integers. segment0 is the main loop and segment1 is WORK; both are reached through
   REXXC_Function, and WORK gets ROUND as its argument. A variable such as N lives in the global
   symbol N_3 and, while the segment runs, in the pair N_3_w and N_3_s. The pair must be written
   back to the symbol before other code looks at it, and marked stale if that code may change it. */
#define MAIN_PROGRAM_L      0
#define WORK_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position in this table plus one is the label number, so "WORK" at index 0 matches WORK_L.
   Defines, table and labelSegment must change together. */
char *labelTable[] = {"WORK",
                      NULL};
SYMBOL_ENTRY I_2 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_1 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORK_4 = {"WORK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_0 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ROUND_5 = {"ROUND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {222, 0, 0.000000, "n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {8396, 0, 0.000000, "WORK", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {35186, 0, 0.000000, "ROUND", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Lets a variable be found from its name at run time, which the drop through LIST needs. The rows
   are in name order, and a NULL row ends them. */
static const RexxNamedVariable namedVariables[] = {
    {"I", &I_2},
    {"LIST", &LIST_0},
    {"M", &M_1},
    {"N", &N_3},
    {"ROUND", &ROUND_5},
    {"WORK", &WORK_4},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first, direct return of setjmp starts the program; the return caused by longjmp
       finds 1 and falls through to the end. */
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
        /* Joins the arguments in place by replacing each terminator between them with a blank, so
           that argv[1] alone carries the full line. It counts on the strings being adjacent in
           memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "drop_typed.rex";
    /* The 6 counts the variable rows without the closing NULL row, and the 0 says the same of the
       empty stem table. Adding a variable means raising the count. */
    REXXC_NamedVariables(namedVariables, 6, namedStems, 0);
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
    /* ROUND_5_w is the integer copy of ROUND and ROUND_5_s its state. 0 means that the symbol is
       the one to use, 1 that the copy has a new value, and 2 is set after a write-back that keeps
       the copy usable. */
    long long ROUND_5_w = 0;
    int ROUND_5_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        (REXXC_Assign)(&ROUND_5, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* If the integer copy is ready, the limit is tested by a plain comparison; otherwise the
           symbol is compared by the general routine. The test comes before the body, so the loop
           runs for 1 and 2 and leaves at 3. */
        if ((REXXC_TYPED_READY(ROUND_5, ROUND_5_w, ROUND_5_s) ? ROUND_5_w > 2 : REXXC_GreaterVN_(REXXC_Current(&ROUND_5, ROUND_5_s, ROUND_5_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* WORK can see the global symbol, so a pending value is stored first. State 0 then makes
           later code go back to the symbol instead of trusting a copy from before the call. */
        if (ROUND_5_s) REXXC_WriteShadow(&ROUND_5, ROUND_5_w, ROUND_5_s), ROUND_5_s = 0;
        REXXC_Function(WORK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_5, ROUND_5_s, ROUND_5_w))));
        k-=1;
        REXXC_line = 3;
        /* The sum goes into typed0 first, so ROUND_5_w is still the old value if the result does
           not fit and the general increment has to take over. */
        if (REXXC_TYPED_READY(ROUND_5, ROUND_5_w, ROUND_5_s) && REXXC_FitsWhole(typed0 = ROUND_5_w + 1))
            ROUND_5_w = typed0, ROUND_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&ROUND_5, ROUND_5_s, ROUND_5_w), 1);
            ROUND_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (ROUND_5_s) REXXC_WriteShadow(&ROUND_5, ROUND_5_w, ROUND_5_s), ROUND_5_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_2_w = 0;
    int I_2_s = 0;
    long long N_3_w = 0;
    int N_3_s = 0;
    long long typed0 = 0;
     
    WORK_LABEL:

        REXXC_line = 8;
        /* Sets N without touching its symbol: until a write-back, N_3 itself still has whatever it
           held before. */
        N_3_w = 0, N_3_s = 1;
        REXXC_line = 9;
        I_2_w = 1, I_2_s = 1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(I_2, I_2_w, I_2_s) ? I_2_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_2, I_2_s, I_2_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        if (REXXC_TYPED_READY(N_3, N_3_w, N_3_s) && REXXC_TYPED_READY(I_2, I_2_w, I_2_s) && REXXC_FitsWhole(typed0 = N_3_w + I_2_w))
            N_3_w = typed0, N_3_s = 1;
        else
        {
            /* The general path builds the sum in a constBuf slot, which is handed back only after
               REXXC_Assign has used it. State 0 then marks the integer copy as outdated. */
            REXXC_Assign(&N_3, REXXC_Add(REXXC_Current(&N_3, N_3_s, N_3_w), REXXC_Current(&I_2, I_2_s, I_2_w), &constBuf[j++]));
            j-=1;
            N_3_s = 0;
        }
        REXXC_line = 9;
        if (REXXC_TYPED_READY(I_2, I_2_w, I_2_s) && REXXC_FitsWhole(typed0 = I_2_w + 1))
            I_2_w = typed0, I_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_2, I_2_s, I_2_w), 1);
            I_2_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        /* M has no integer copy, so the product goes straight to its symbol: 2 times 6 gives 12. */
        REXXC_Assign(&M_1, REXXC_MultiplyNV(2, REXXC_Current(&N_3, N_3_s, N_3_w), &constBuf[j++]));
        j-=1;
        REXXC_line = 13;
        REXXC_Assign(&LIST_0, &constant7);
        REXXC_line = 14;
        /* True only in the second round, when the argument is 2. The index j is lowered on both
           paths because the jump would otherwise skip it. */
        if (!REXXC_EqualNV_(2, REXXC_ArgValue(args, &constant1, NULL)))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s), I_2_s = 0;
        if (N_3_s) REXXC_WriteShadow(&N_3, N_3_w, N_3_s), N_3_s = 0;
        REXXC_DropNamed(getString(&LIST_0));

    IF_END_1_LABEL:

        REXXC_line = 15;
        /* In the first round this prints 6 and 12, since the drop was skipped. */
        REXXC_Say(REXXC_Current(&N_3, N_3_s, N_3_w), &M_1, NULL);
        REXXC_line = 16;
        REXXC_Assign(&M_1, REXXC_AddNV(1, &M_1, &constBuf[j++]));
        j-=1;
        REXXC_line = 17;
        /* Removes the 13 just assigned, so M has no value and the next output shows its name, as
           REXX does for an unset variable. */
        REXXC_Drop(&M_1);
        REXXC_line = 18;
        REXXC_Say(&M_1, REXXC_Current(&N_3, N_3_s, N_3_w), NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s), I_2_s = 2;
        if (N_3_s) REXXC_WriteShadow(&N_3, N_3_w, N_3_s), N_3_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The integer copies vanish with this frame, so pending values are saved in the symbols,
           where they outlive the call. */
        if (I_2_s) REXXC_WriteShadow(&I_2, I_2_w, I_2_s), I_2_s = 2;
        if (N_3_s) REXXC_WriteShadow(&N_3, N_3_w, N_3_s), N_3_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* WORK_L */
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
    /* WORK and the main program have segments, so only an unresolved label takes this exit and is
       run by name. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the line number of the call, since WORK has moved REXXC_line to its own lines. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
