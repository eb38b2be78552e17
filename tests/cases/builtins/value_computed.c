/* QUILLFEN: value_computed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Reads and sets variables through names computed at run time, and shows that ordinary code sees
   the changes. segment0 is the main program and segment1 the SET routine, both entered through
   REXXC_Function. I, J, K and TOTAL may live in C integers while loops run, so segment0 writes
   them back to their entries before VALUE, SYMBOL or a routine can look at them, and reloads them
   afterwards. The script ends with a longjmp to the setjmp in runProgram. */
#define MAIN_PROGRAM_L      0
/* Position of SET in labelTable plus one, and its index in labelSegment; the three have to stay in
   step. */
#define SET_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SET",
                      NULL};
/* The entry is the shared form of the variable, which VALUE reaches by name. During loops it can
   lag behind the integer copy in segment0. */
SYMBOL_ENTRY I_7 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_2 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_5 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_8 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_9 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SET_4 = {"SET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIMIT_6 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_11 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_3 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OLD_10 = {"OLD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEW_0 = {"NEW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_12 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHICH_1 = {"WHICH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {216, 0, 0.000000, "m", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {2250, 0, 0.000000, "SET", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {790, 0, 0.000000, "xn", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2170, 0, 0.000000, "TOT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {11624, 0, 0.000000, "NAME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {666, 0, 0.000000, "AL", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2850, 0, 0.000000, "OLD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {2924, 0, 0.000000, "NEW", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {2874, 0, 0.000000, "NOT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {33538, 0, 0.000000, "WHICH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Listed in alphabetical order and ended by a NULL pair. A variable missing here could not be
   found from a name built at run time. */
static const RexxNamedVariable namedVariables[] = {
    {"COUNT", &COUNT_12},
    {"I", &I_7},
    {"J", &J_2},
    {"K", &K_5},
    {"LIMIT", &LIMIT_6},
    {"M", &M_8},
    {"N", &N_9},
    {"NAME", &NAME_11},
    {"NEW", &NEW_0},
    {"OLD", &OLD_10},
    {"SET", &SET_4},
    {"TOTAL", &TOTAL_3},
    {"WHICH", &WHICH_1},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Runs the script on the direct return of 0 and falls through when the final longjmp arrives
       with 1. */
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
        /* On a second round argPtr stands on the blank just written, so the walk continues through
           the next argument to its terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_computed.rex";
    /* 13 is the number of real rows in namedVariables, without the NULL pair; adding a variable
       means changing both. */
    REXXC_NamedVariables(namedVariables, 13, namedStems, 0);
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
    long loopCounter1;
    /* Holds the limit of the K loop, worked out once before the loop begins. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    SYMBOL_ENTRY *hold[3];
    /* Each pair is an integer copy and its flag. A flag of 0 means the entry is current; non-zero
       means the copy is, and it must be written back before other code reads the entry. */
    long long I_7_w = 0;
    int I_7_s = 0;
    long long J_2_w = 0;
    int J_2_s = 0;
    long long K_5_w = 0;
    int K_5_s = 0;
    long long TOTAL_3_w = 0;
    int TOTAL_3_s = 0;
    long long typed0 = 0;
    /* Tells whether loopLimitWhole3 holds the limit as an integer, which decides how the K loop
       compares. */
    int loopWhole3 = 0;
    long long loopLimitWhole3 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        (REXXC_Assign)(&COUNT_12, &constant1);
        REXXC_line = 3;
        (REXXC_Assign)(&NAME_11, &constant28);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Tested at the top, so the body runs for counter values 0, 1 and 2. */
        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 5;
        /* VALUE may name any variable, so pending integer copies go to their entries first.
           Clearing the flags makes later reads go back to the entries, which VALUE may have
           changed. */
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s), TOTAL_3_s = 0;
        /* Fixes the name before the inner VALUE is evaluated for the second argument. */
        hold[0] = REXXC_Held(&NAME_11);
        /* NAME holds "COUNT", so the inner VALUE reads COUNT, 1 is added, and the outer one stores
           the sum and returns the old value. COUNT goes 0, 1, 2, 3 while OLD gets 0, 1, 2. */
        REXXC_Assign(&OLD_10, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){hold[0], REXXC_AddVN(REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&NAME_11}), 1, &constBuf[j++])}));
        /* Four slots: the held name, the inner VALUE, the sum and the outer VALUE. */
        j-=4;
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        /* Prints 3 and 2, since OLD trails COUNT by one step. */
        REXXC_Say(&COUNT_12, &OLD_10, NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&N_9, &constant6);
        REXXC_line = 9;
        (REXXC_Assign)(&M_8, (REXXC_MultiplyNV)(2, &N_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 10;
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s), TOTAL_3_s = 0;
        /* N is 5 and M is 10. VALUE ignores the case of a name, so "m" reads M and gives 10. */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant14});
        hold[1] = REXXC_Held(REXXC_Add(&N_9, &M_8, &constBuf[j++]));
        /* SUBSTR of "xn" from position 2 gives "n", so the last item reads N. The values printed
           are 10, 15 and 5. */
        REXXC_Say(hold[0], hold[1], REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&constant18, &constant3})}), NULL);
        j-=5;
        REXXC_line = 11;
        (REXXC_Assign)(&I_7, &constant2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 11;
        if ((REXXC_TYPED_READY(I_7, I_7_w, I_7_s) ? I_7_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_7, I_7_s, I_7_w), 10)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        if (!(REXXC_TYPED_READY(I_7, I_7_w, I_7_s) ? 2 == I_7_w : REXXC_EqualNV_(2, REXXC_Current(&I_7, I_7_s, I_7_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s), TOTAL_3_s = 0;
        REXXC_Assign(&OLD_10, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinTRANSLATE(1, (SYMBOL_ENTRY *[]){&constant13}), REXXC_MultiplyVN(REXXC_Current(&I_7, I_7_s, I_7_w), 4, &constBuf[j++])}));
        j-=3;

    IF_END_1_LABEL:

        REXXC_line = 13;
        REXXC_Say(REXXC_Current(&I_7, I_7_s, I_7_w), NULL);
        REXXC_line = 11;
        /* The new value is checked in typed0 before it replaces the copy; if it does not fit, the
           entry is incremented and the flag cleared. */
        if (REXXC_TYPED_READY(I_7, I_7_w, I_7_s) && REXXC_FitsWhole(typed0 = I_7_w + 1))
            I_7_w = typed0, I_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_7, I_7_s, I_7_w), 1);
            I_7_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        (REXXC_Assign)(&LIMIT_6, &constant4);
        REXXC_line = 16;
        (REXXC_Assign)(&K_5, &constant2);
        /* Adding 0 turns LIMIT into a number and keeps it apart from the variable. SET later
           changes LIMIT to 1, yet the loop still runs up to 3. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(&LIMIT_6, 0, &constBuf[j++]));
        j-=1;
        loopWhole3 = REXXC_LoadWhole(&loopLimit3, &loopLimitWhole3);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 16;
        /* The quick comparison needs both K and the limit as integers; if either is not, the
           runtime compares the entries. */
        if ((REXXC_TYPED_READY(K_5, K_5_w, K_5_s) && loopWhole3 ? K_5_w > loopLimitWhole3 : REXXC_Greater_(REXXC_Current(&K_5, K_5_s, K_5_w), &loopLimit3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        /* The routine can reach exposed variables and set them by name, so the entries must be up
           to date before the call. */
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s), TOTAL_3_s = 0;
        /* The entry number is in range, so no label name is needed and NULL is passed. The
           arguments are the name "LIMIT" and the new value 1. */
        REXXC_Function(SET_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant17, &constant2)));
        k-=1;
        REXXC_line = 18;
        /* Prints K beside the changed LIMIT: 1 1, 2 1, 3 1. */
        REXXC_Say(REXXC_Current(&K_5, K_5_s, K_5_w), &LIMIT_6, NULL);
        REXXC_line = 16;
        if (REXXC_TYPED_READY(K_5, K_5_w, K_5_s) && REXXC_FitsWhole(typed0 = K_5_w + 1))
            K_5_w = typed0, K_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_5, K_5_s, K_5_w), 1);
            K_5_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        (REXXC_Assign)(&TOTAL_3, &constant1);
        REXXC_line = 21;
        (REXXC_Assign)(&J_2, &constant2);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 21;
        if ((REXXC_TYPED_READY(J_2, J_2_w, J_2_s) ? J_2_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_2, J_2_s, J_2_w), 3)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 22;
        /* Both operands have to be available as integers. The sum stays in TOTAL_3_w from pass to
           pass, and the entry TOTAL_3 is not updated here. */
        if (REXXC_TYPED_READY(TOTAL_3, TOTAL_3_w, TOTAL_3_s) && REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = TOTAL_3_w + J_2_w))
            TOTAL_3_w = typed0, TOTAL_3_s = 1;
        else
        {
            /* REXXC_Current takes whichever form of each operand is up to date. The result goes to
               the entry, so the flag is cleared afterwards. */
            REXXC_Assign(&TOTAL_3, REXXC_Add(REXXC_Current(&TOTAL_3, TOTAL_3_s, TOTAL_3_w), REXXC_Current(&J_2, J_2_s, J_2_w), &constBuf[j++]));
            j-=1;
            TOTAL_3_s = 0;
        }
        REXXC_line = 21;
        if (REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = J_2_w + 1))
            J_2_w = typed0, J_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_2, J_2_s, J_2_w), 1);
            J_2_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 24;
        /* Without this step the VALUE call below could find the starting 0 in TOTAL instead of the
           loop's sum 1 + 2 + 3 = 6. */
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s), TOTAL_3_s = 0;
        /* Joining "TOT" and "AL" gives the name of TOTAL, so this reads 6. */
        hold[0] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant19, &constant22)});
        /* SYMBOL gives VAR for a name that has a value, which holds for TOTAL and for COUNT, the
           name stored in NAME. */
        hold[1] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant19, &constant22)});
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&NAME_11});
        /* NOTSET has not been assigned, so SYMBOL gives LIT for it. */
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant27, &constant16)}), NULL);
        /* Three joins, one VALUE and three SYMBOL results account for the seven slots. */
        j-=7;
        goto EXIT_LABEL;
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s);
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s);
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s);
        if (TOTAL_3_s) REXXC_WriteShadow(&TOTAL_3, TOTAL_3_w, TOTAL_3_s);
        return (1);

    EXIT_LABEL:

        /* Ends the whole script and not just this segment, as control resumes in runProgram. */
        longjmp(env, 1);
}

/* The SET routine: it stores its second argument in the variable whose name is its first. It sets
   no return value, so its caller gets NULL. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SET_LABEL:

        ;
        /* Opens a scope of its own before exposing anything. The flag on the next line makes
           REXXC_Function close it after the return. */
        scope++;
        activation->killScope = TRUE;
        /* Makes LIMIT the caller's variable inside this scope. Without it, the VALUE call below
           would change a local LIMIT and the caller would still see 3. */
        REXXC_Expose(&LIMIT_6);
        REXXC_line = 27;
        /* WHICH and NEW are not exposed, so they belong to this call and disappear with its scope. */
        REXXC_ParseArgument(args, 1, FALSE, &WHICH_1);
        REXXC_ParseArgument(args, 2, FALSE, &NEW_0);
        REXXC_line = 28;
        /* On the first call LIMIT changes from 3 to 1 and OLD receives 3. This OLD is local, so
           the caller's own OLD is left alone. */
        REXXC_Assign(&OLD_10, REXXC_BuiltinVALUE(2, (SYMBOL_ENTRY *[]){&WHICH_1, &NEW_0}));
        j-=1;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Stops the loop in REXXC_Function, which then closes the scope and restores the line
           number. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* One element for each entry number, so a new label needs its place here, in labelTable and among
   the numbers above UNKNOWN. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SET_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A fresh record for each call, so when SET runs inside the main program its scope flag does
       not touch the main program's record. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A lookup that finds SET at position 0 gives entry 1, which is SET_L; a negative result
           means no such label. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope only if a segment opened one, keeping the two steps in balance for callers. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* After SET returns, the line goes from 28 back to 17, the line of the call. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
