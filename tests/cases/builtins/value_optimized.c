/* QUILLFEN: value_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program as C code on the quillfen runtime, reading and setting variables by
   name through VALUE and SYMBOL while its loops may keep some of them in plain C integers. Control
   goes from main through runProgram to REXXC_Function, which maps a label to a segment and runs
   it. The main segment calls INNER through that same dispatcher and ends by jumping back to
   runProgram, whereas INNER returns normally. The integer copies of I, K and TOTAL have to be
   written back before a lookup by name, and the shared index j has to drop again after each
   statement that used temporaries. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position fixes the label number: a name found at index n belongs to label n + 1, so "INNER" at 0
   matches INNER_L, which is 1. A new label needs its define, this entry and its labelSegment slot
   added in the same order. */
char *labelTable[] = {"INNER",
                      NULL};
/* The variables start with no text and zeroed flags, so they count as unassigned. A Rexx variable
   in that state yields its own name, which is why LOCAL reads as "LOCAL" in the main segment. */
SYMBOL_ENTRY INNER_23 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_20 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_15 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_18 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_16 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_17 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LOCAL_12 = {"LOCAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HIDDEN_13 = {"HIDDEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHARED_14 = {"SHARED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_19 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OLD_21 = {"OLD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_22 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_1_S;
/* Literals are prebuilt so that no conversion is needed at run time. The numeric ones carry both
   forms, as constant16 holds 10 and "10". The pair of counts near the end is the text length and
   that length plus one: 14 and 15 for "after the loop". */
SYMBOL_ENTRY constant0 = {NULL, {228, 0, 0.000000, "s.j", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {164, 0, 0.000000, "S.1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {59616, 0, 0.000000, "caller", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {216, 0, 0.000000, "m", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14512, 0, 0.000000, "mine", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {47066, 0, 0.000000, "LOCAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {228, 0, 0.000000, "s.3", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {61592, 0, 0.000000, "HIDDEN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {58010, 0, 0.000000, "local", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {10956, 0, 0.000000, "SHARED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {42456, 0, 0.000000, "hidden", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {32652, 0, 0.000000, "shared", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {2850, 0, 0.000000, "OLD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {64714, 0, 0.000000, "after the loop", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {3938, 0, 0.000000, "set inside", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* The tail of S.J points at the variable itself, not at a copy, so it is resolved when used: with
   J at 2 the assignment reaches S.2. NULL ends the list of tail parts. */
SYMBOL_ENTRY *compound0[] = {&J_15,
                             NULL};
/* A literal tail, so this one means S.1 whatever the variables hold. */
SYMBOL_ENTRY *compound1[] = {&constant4,
                             NULL};
/* Lets VALUE and SYMBOL find a variable from a string computed at run time. Names are in upper
   case and ascending order, and each points at the same entry that the segments use directly, so
   both routes see one value. */
static const RexxNamedVariable namedVariables[] = {
    {"COUNT", &COUNT_22},
    {"HIDDEN", &HIDDEN_13},
    {"I", &I_20},
    {"INNER", &INNER_23},
    {"J", &J_15},
    {"K", &K_18},
    {"LOCAL", &LOCAL_12},
    {"M", &M_16},
    {"N", &N_17},
    {"OLD", &OLD_21},
    {"SHARED", &SHARED_14},
    {"TOTAL", &TOTAL_19},
    {NULL, NULL}};
/* Stems are registered apart from simple variables, under a name that keeps its trailing dot. */
static const RexxNamedStem namedStems[] = {
    {"S.", &S_1_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and starts the main label. The longjmp at EXIT_LABEL comes back here
       with 1, which skips the call and lets the function return, however deep the exit was. This
       frame has to stay live while segments run, or env would be stale. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starting at 2 makes the joining loop run argc - 2 times: with argc 4, two terminators become
       spaces and argv[1] grows into one command line. With argc 1 or 2 the loop is skipped, so a
       NULL argPtr is not dereferenced. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_1_S.name.v.string = "S.";
    /* Only the text form of the stem's name is marked valid, so nothing takes "S." for a number. */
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

    REXXC_file = "value_optimized.rex";
    /* The counts leave out the NULL end markers: 12 variables and 1 stem. They have to change
       along with the tables. */
    REXXC_NamedVariables(namedVariables, 12, namedStems, 1);
    REXXC_Initialize();
    /* NULL stands for "no arguments"; otherwise argv[1] already holds the joined line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL in REXXC_Function and is left so by both segments here, so a call to INNER
       yields no value. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that opened its own variable scope, telling REXXC_Function to close it
       after the segment returns. */
    int killScope;
} Activation;

/* Lies outside the valid segment indexes, which start at 0, so it can end the dispatch loop. */
#define SEGMENT_RETURNS             (-1)

/* Main program body. For I, K and TOTAL, the _w variable is an integer copy and a nonzero _s means
   that copy is newer than the SYMBOL_ENTRY. Code that may reach a variable by name needs the copy
   written back first, and direct reads go through REXXC_Current or REXXC_TYPED_READY, which take
   both. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    /* Operands are stored here one statement at a time because Rexx evaluates them left to right,
       while C leaves the order of function arguments open. */
    SYMBOL_ENTRY *hold[3];
    long long I_20_w = 0;
    int I_20_s = 0;
    long long K_18_w = 0;
    int K_18_s = 0;
    long long TOTAL_19_w = 0;
    int TOTAL_19_s = 0;
    /* Takes a sum before it is checked, so the old value survives when the result does not fit. */
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        (REXXC_Assign)(&COUNT_22, &constant3);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Tested before the body, so the body runs exactly three times, for counter values 0, 1
           and 2. */
        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 5;
        /* Both the write and the clearing of the flag hang on the if, joined by the comma
           operator. Clearing it matters: VALUE may change the variable next, and a flag left set
           would let the old integer win over the new value. */
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        /* The two-argument VALUE sets the variable and returns its previous value. The first pass
           reads 0, stores 1 in COUNT and 0 in OLD; after the third, COUNT is 3 and OLD is 2. */
        REXXC_Assign(&OLD_21, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant35, REXXC_AddVN(REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant10}), 1, &constBuf[j++])}));
        /* Gives back the temporary slots of the statement: one for each of the two VALUE calls and
           one for the sum. A wrong count would make j drift with every pass. */
        j-=3;
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(&COUNT_22, &OLD_21, NULL);
        REXXC_line = 9;
        (REXXC_Assign)(&I_20, &constant4);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        /* Set again on each pass, since the body has moved the line number on to later source
           lines. */
        REXXC_line = 9;
        if ((REXXC_TYPED_READY(I_20, I_20_w, I_20_s) ? I_20_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_20, I_20_s, I_20_w), 10)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        hold[0] = REXXC_Held(REXXC_Current(&I_20, I_20_s, I_20_w));
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant19});
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant19}), NULL);
        j-=3;
        REXXC_line = 11;
        /* The condition is inverted: anything but 2 jumps past the assignment. */
        if (!(REXXC_TYPED_READY(I_20, I_20_w, I_20_s) ? 2 == I_20_w : REXXC_EqualNV_(2, REXXC_Current(&I_20, I_20_s, I_20_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        REXXC_Assign(&OLD_21, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant11, REXXC_MultiplyVN(REXXC_Current(&I_20, I_20_s, I_20_w), 4, &constBuf[j++])}));
        j-=2;

    IF_END_1_LABEL:

        REXXC_line = 9;
        /* The sum is committed to I_20_w only after REXXC_FitsWhole accepts it. Otherwise the
           general increment works on the entry itself, and the flag is cleared so that later reads
           go there. */
        if (REXXC_TYPED_READY(I_20, I_20_w, I_20_s) && REXXC_FitsWhole(typed0 = I_20_w + 1))
            I_20_w = typed0, I_20_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_20, I_20_s, I_20_w), 1);
            I_20_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        /* Prints 11, the first value beyond the limit, as Rexx leaves the control variable after
           its last step. */
        REXXC_Say(&constant34, REXXC_Current(&I_20, I_20_s, I_20_w), NULL);
        REXXC_line = 14;
        (REXXC_Assign)(&TOTAL_19, &constant3);
        REXXC_line = 15;
        (REXXC_Assign)(&K_18, &constant4);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 15;
        if ((REXXC_TYPED_READY(K_18, K_18_w, K_18_s) ? K_18_w > 4 : REXXC_GreaterVN_(REXXC_Current(&K_18, K_18_s, K_18_w), 4)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 16;
        /* Both operands have to be usable as integers and the sum has to fit, or the general
           addition is used. TOTAL goes 1, 3, 6, 10 as K runs from 1 to 4. */
        if (REXXC_TYPED_READY(TOTAL_19, TOTAL_19_w, TOTAL_19_s) && REXXC_TYPED_READY(K_18, K_18_w, K_18_s) && REXXC_FitsWhole(typed0 = TOTAL_19_w + K_18_w))
            TOTAL_19_w = typed0, TOTAL_19_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_19, REXXC_Add(REXXC_Current(&TOTAL_19, TOTAL_19_s, TOTAL_19_w), REXXC_Current(&K_18, K_18_s, K_18_w), &constBuf[j++]));
            /* Only the general path took a slot, so the release belongs inside this branch. */
            j-=1;
            TOTAL_19_s = 0;
        }
        REXXC_line = 15;
        if (REXXC_TYPED_READY(K_18, K_18_w, K_18_s) && REXXC_FitsWhole(typed0 = K_18_w + 1))
            K_18_w = typed0, K_18_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_18, K_18_s, K_18_w), 1);
            K_18_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 18;
        /* The loop may have left K at 5 and TOTAL at 10 only in the integer copies. The VALUE
           calls below look in the entries, so without this write they would print older numbers. */
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant18});
        REXXC_Say(hold[0], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant20}), NULL);
        j-=2;
        REXXC_line = 20;
        (REXXC_Assign)(&N_17, &constant8);
        REXXC_line = 21;
        (REXXC_Assign)(&M_16, &constant16);
        REXXC_line = 22;
        /* Nothing has set a flag since the previous write-back, so these tests do nothing here; N
           and M have no integer copies and are assigned directly. */
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant21});
        /* Prints 10 and 15, M having been found by name and the sum taken from the entries. */
        REXXC_Say(hold[0], REXXC_Add(&N_17, &M_16, &constBuf[j++]), NULL);
        j-=2;
        /* J has to be set before the next assignment, because compound0 takes its tail from J. */
        REXXC_line = 24;
        (REXXC_Assign)(&J_15, &constant5);
        REXXC_line = 25;
        (REXXC_SetCompound)(&S_1_S, &constant17, compound0);
        REXXC_line = 26;
        (REXXC_SetCompound)(&S_1_S, &constant1, compound1);
        REXXC_line = 27;
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        /* The name "s.j" is resolved with J at 2 and gives "two", the same element that compound0
           stored; "S.1" gives "one". S.3 was not assigned, so SYMBOL reports LIT for it and VAR
           for s.j. */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant0});
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant2});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant0});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant25}), NULL);
        j-=4;
        REXXC_line = 29;
        (REXXC_Assign)(&SHARED_14, &constant9);
        REXXC_line = 30;
        (REXXC_Assign)(&HIDDEN_13, &constant29);
        REXXC_line = 31;
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        /* The copies are written back before the call because the called code can look up
           variables by name too. */
        REXXC_Function(INNER_L, NULL, NULL);
        REXXC_line = 32;
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 0;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 0;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 0;
        /* Shows what INNER left behind: SHARED is now "set inside", HIDDEN is still "hidden", and
           LOCAL is unassigned, since INNER set it in a scope that has ended. */
        hold[0] = REXXC_Held(&SHARED_14);
        hold[1] = REXXC_Held(&HIDDEN_13);
        hold[2] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant27});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant27}), NULL);
        j-=4;
        goto EXIT_LABEL;
        if (I_20_s) REXXC_WriteShadow(&I_20, I_20_w, I_20_s), I_20_s = 2;
        if (K_18_s) REXXC_WriteShadow(&K_18, K_18_w, K_18_s), K_18_s = 2;
        if (TOTAL_19_s) REXXC_WriteShadow(&TOTAL_19, TOTAL_19_w, TOTAL_19_s), TOTAL_19_s = 2;
        return (1);

    EXIT_LABEL:

        /* Leaves by way of runProgram, so the REXXC_Function call that started the main segment
           does not return and its closing steps are not run. */
        longjmp(env, 1);
}

/* Body of INNER, a procedure that shares only SHARED with its caller. Names it does not expose
   refer to fresh variables until REXXC_Function ends the scope. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    INNER_LABEL:

        ;
        /* The new scope has to exist before SHARED is exposed into it, and killScope has to be set
           with it, or the scope would outlive the call. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&SHARED_14);
        REXXC_line = 35;
        /* SHARED gives "caller" and VAR; HIDDEN is unassigned in this scope, so it gives its own
           name and LIT, although the caller has set it. */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant30});
        hold[1] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant29});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant30});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant29}), NULL);
        j-=4;
        REXXC_line = 36;
        REXXC_Assign(&LOCAL_12, &constant23);
        REXXC_line = 37;
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant27});
        REXXC_Say(hold[0], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant27}), NULL);
        j-=2;
        REXXC_line = 38;
        /* Writes through to the caller's variable, because SHARED is exposed. */
        REXXC_Assign(&OLD_21, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant30, &constant36}));
        j-=1;
        REXXC_line = 39;
        /* Sets only this scope's HIDDEN. OLD receives "HIDDEN", the value of an unassigned
           variable, replacing the "caller" stored just before. */
        REXXC_Assign(&OLD_21, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&constant29, &constant36}));
        j-=1;
        REXXC_line = 40;
        REXXC_Say(&SHARED_14, &HIDDEN_13, &OLD_21, NULL);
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

/* Indexed by the numbers in labelSegment, so the order of the two tables has to agree. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number, with UNKNOWN as the last slot; -1 there means that no segment in this
   program has the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* INNER_L */
    -1  /* UNKNOWN */
};

/* Calls a label by number or, when fn is out of range, by name. It runs the matching segment,
   closes any scope that segment opened, and restores the caller's line number. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Index 0 becomes entry 1, which is INNER_L; a name that is not found becomes UNKNOWN and
           so leads to segment -1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With entry equal to UNKNOWN the condition inside CS fails, so labelName itself is passed to
       REXXC_Run with the arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one. Only the first is entered at a chosen label;
       entry is reset for any that follow. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* A label that opened no scope must not end one, as that would drop the caller's variables. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
