/* QUILLFEN: run_written.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define BUMP_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Index 0 belongs to id 1, BUMP_L. A new label goes in front of NULL, in the order of the ids. */
char *labelTable[] = {"BUMP",
                      NULL};
SYMBOL_ENTRY I_7 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_5 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_4 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_3 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BUMP_0 = {"BUMP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_2 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_1 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Stems such as SEEN. hold the elements of compound variables. Their names are filled in by main
   before the runtime is started. */
RexxStemType MARK_1_S;
RexxStemType W_2_S;
RexxStemType SEEN_0_S;
SYMBOL_ENTRY constant0 = {NULL, {43692, 999999998, 0.000000, "999999998", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {30934, 0, 0.000000, "twelve", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {16328, 0, 0.000000, "big=", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {1690, 0, 0.000000, "in bump", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {63542, 0, 0.000000, "count=", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {21850, 12, 0.000000, "  12 ", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {1002, 0, 0.000000, "at", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {768, 0, 0.000000, "n=", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {64714, 0, 0.000000, "after the loop", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Tails of the compound variables, each list ended by NULL. A tail that points to a variable reads
   its entry, which can lag behind a live shadow. SetElement and EvalElement are therefore given
   the shadow pair as well, while fixed tails such as 11 need no such care. */
SYMBOL_ENTRY *compound0[] = {&I_7,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&I_7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant19,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant9,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&N_6,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant26,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&Q_3,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&P_4,
                              NULL};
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
    MARK_1_S.name.v.string = "MARK.";
    /* The name is plain text ending in a period, so the string form is marked as valid and the
       number forms as not. This has to be done before REXXC_RunMain, because the program uses the
       stems from its first loop on. */
    MARK_1_S.name.v.string_ok = TRUE;
    MARK_1_S.name.v.number_ok = FALSE;
    MARK_1_S.name.v.floating_ok = FALSE;
    W_2_S.name.v.string = "W.";
    W_2_S.name.v.string_ok = TRUE;
    W_2_S.name.v.number_ok = FALSE;
    W_2_S.name.v.floating_ok = FALSE;
    SEEN_0_S.name.v.string = "SEEN.";
    SEEN_0_S.name.v.string_ok = TRUE;
    SEEN_0_S.name.v.number_ok = FALSE;
    SEEN_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_written.rex";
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

/* With a single variable the whole string goes to P, blanks included. "  12 " stays five
   characters long and is not cut down to 12. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_4),
                                                  PARSE_ITEM_END};
 
/* Runs the main program, which mixes typed arithmetic with uses of the same variables as text:
   joins, LEFT and RIGHT, compound tails and SAY. The text uses go through REXXC_Current so that
   they see a shadow's latest value. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Counts the passes of the third loop, which has no control variable in the Rexx program, so
       no entry or shadow is needed for it. */
    long loopCounter3;
    /* A nonzero _s means that _w is newer than the entry. The pairs are local to this function, so
       they must be written back before code elsewhere uses the entries. */
    long long BIG_2_w = 0;
    int BIG_2_s = 0;
    long long I_7_w = 0;
    int I_7_s = 0;
    long long K_5_w = 0;
    int K_5_s = 0;
    long long N_6_w = 0;
    int N_6_s = 0;
    long long P_4_w = 0;
    int P_4_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&BUMP_0, &constant27);
        (REXXC_Assign)(&COUNT_1, &constant34);
        (REXXC_Assign)(&BIG_2, &constant32);
        (REXXC_Assign)(&Q_3, &constant17);
        (REXXC_Assign)(&P_4, &constant15);
        (REXXC_Assign)(&K_5, &constant12);
        (REXXC_Assign)(&N_6, &constant13);
        (REXXC_Assign)(&I_7, &constant11);
        REXXC_line = 3;
        (REXXC_Assign)(&I_7, &constant9);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_7, I_7_w, I_7_s) ? I_7_w > 11 : REXXC_GreaterVN_(REXXC_Current(&I_7, I_7_s, I_7_w), 11)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* Nested calls feed one SAY, whose list ends at NULL. For I = 8 the pieces are item8, 8
           padded to three columns with a bar after it, 8 right-aligned in four, 8 // 7 + 1 = 2 and
           8 * 3 = 24. */
        REXXC_Say(REXXC_Join(&constant10, REXXC_Current(&I_7, I_7_s, I_7_w)), REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){REXXC_Current(&I_7, I_7_s, I_7_w), &constant5}), &constant23), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_Current(&I_7, I_7_s, I_7_w), &constant6}), REXXC_AddNV(1, REXXC_RemainderVN(REXXC_Current(&I_7, I_7_s, I_7_w), 7, &constBuf[j++]), REXXC_Slot()), REXXC_MultiplyNV(3, REXXC_Current(&I_7, I_7_s, I_7_w), REXXC_Slot()), NULL);
        /* Seven slots: the two outer joins, LEFT, RIGHT, the remainder, the sum and the product.
           If an operand is added to the statement above, this count has to change with it. */
        j-=7;
        REXXC_line = 5;
        REXXC_SetElement(&SEEN_0_S, REXXC_BlankJoin(&constant28, REXXC_Current(&I_7, I_7_s, I_7_w), NULL), I_7_s, I_7_w, compound0);
        j-=1;
        REXXC_line = 6;
        REXXC_Say(REXXC_EvalElement(&SEEN_0_S, I_7_s, I_7_w, compound1), CN(REXXC_TextLength(REXXC_Current(&I_7, I_7_s, I_7_w))), REXXC_Join(&constant10, REXXC_Current(&I_7, I_7_s, I_7_w)), NULL);
        /* Three slots: the element's value, the length wrapped by CN and the join. */
        j-=3;
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_7, I_7_w, I_7_s) && REXXC_FitsWhole(typed0 = I_7_w + 1))
            I_7_w = typed0, I_7_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_7, I_7_s, I_7_w), 1);
            I_7_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_Say(&constant33, REXXC_Current(&I_7, I_7_s, I_7_w), (REXXC_EvalCompound)(&SEEN_0_S, compound2), (REXXC_EvalCompound)(&SEEN_0_S, compound3), NULL);
        j-=2;
        REXXC_line = 9;
        (REXXC_Assign)(&N_6, &constant2);
        REXXC_line = 10;
        (REXXC_Assign)(&K_5, &constant3);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(K_5, K_5_w, K_5_s) ? K_5_w > 3 : REXXC_GreaterVN_(REXXC_Current(&K_5, K_5_s, K_5_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Both operands must be ready as whole numbers for the typed sum. N is 0 + 1 = 1 in the
           first pass, 10 + 2 = 12 in the second and 120 + 3 = 123 in the third. */
        if (REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && REXXC_TYPED_READY(K_5, K_5_w, K_5_s) && REXXC_FitsWhole(typed0 = N_6_w + K_5_w))
            N_6_w = typed0, N_6_s = 1;
        else
        {
            REXXC_Assign(&N_6, REXXC_Add(REXXC_Current(&N_6, N_6_s, N_6_w), REXXC_Current(&K_5, K_5_s, K_5_w), &constBuf[j++]));
            j-=1;
            N_6_s = 0;
        }
        REXXC_line = 12;
        REXXC_Say(REXXC_Current(&N_6, N_6_s, N_6_w), REXXC_AddNV(1, REXXC_Current(&N_6, N_6_s, N_6_w), &constBuf[j++]), REXXC_Join(&constant31, REXXC_Current(&N_6, N_6_s, N_6_w)), NULL);
        /* Two slots, for N + 1 and for the join. N itself is not changed by being shown as a
           number and as text. */
        j-=2;
        REXXC_line = 13;
        /* The tail is N before it is multiplied by 10 below, so the elements set are MARK.1,
           MARK.12 and MARK.123, holding 1, 2 and 3. Moving the multiplication up would store them
           under 10, 120 and 1230. */
        REXXC_SetElement(&MARK_1_S, REXXC_Current(&K_5, K_5_s, K_5_w), N_6_s, N_6_w, compound4);
        REXXC_line = 14;
        if (REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && REXXC_FitsWhole(typed0 = 10 * N_6_w))
            N_6_w = typed0, N_6_s = 1;
        else
        {
            REXXC_Assign(&N_6, REXXC_MultiplyNV(10, REXXC_Current(&N_6, N_6_s, N_6_w), &constBuf[j++]));
            j-=1;
            N_6_s = 0;
        }
        REXXC_line = 15;
        /* In the first pass only MARK.1 has been set; under Rexx rules an unset element yields its
           own name, such as MARK.12. */
        REXXC_Say(REXXC_Current(&N_6, N_6_s, N_6_w), REXXC_EvalCompound(&MARK_1_S, compound5), REXXC_EvalCompound(&MARK_1_S, compound6), REXXC_EvalCompound(&MARK_1_S, compound7), REXXC_Join(&constant31, REXXC_Current(&N_6, N_6_s, N_6_w)), NULL);
        j-=4;
        REXXC_line = 10;
        if (REXXC_TYPED_READY(K_5, K_5_w, K_5_s) && REXXC_FitsWhole(typed0 = K_5_w + 1))
            K_5_w = typed0, K_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_5, K_5_s, K_5_w), 1);
            K_5_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        /* The parse writes the entry of P, so a live shadow has to be stored and switched off
           beforehand. */
        if (P_4_s) REXXC_WriteShadow(&P_4, P_4_w, P_4_s), P_4_s = 0;
        REXXC_Parse("  12 ", parseTemplate0, FALSE);
        REXXC_line = 18;
        /* P is shown as text both before and after it is used as a number. The sum 0 + P is 12 in
           a slot of its own, and both bracketed copies should keep the blanks: [  12 ]. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant20, &P_4), &constant21), (REXXC_AddNV)(0, &P_4, &constBuf[j++]), REXXC_Join(REXXC_Join(&constant20, &P_4), &constant21), NULL);
        /* Five slots: two joins for each bracketed text and one for the sum. */
        j-=5;
        REXXC_line = 19;
        (REXXC_Assign)(&Q_3, (REXXC_AddNV)(0, &P_4, &constBuf[j++]));
        j-=1;
        REXXC_line = 20;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant20, &Q_3), &constant21), (REXXC_MultiplyNV)(2, &Q_3, &constBuf[j++]), REXXC_Join(REXXC_Join(&constant20, &Q_3), &constant21), NULL);
        j-=5;
        REXXC_line = 21;
        (REXXC_SetCompound)(&W_2_S, &constant1, compound8);
        REXXC_line = 22;
        /* Q holds 12, so its tail matches W.12 and finds twelve. P still holds 12 with its blanks,
           and Rexx compares tails as exact text, so that is a different element, which has not
           been set. */
        REXXC_Say((REXXC_EvalCompound)(&W_2_S, compound9), (REXXC_EvalCompound)(&W_2_S, compound10), NULL);
        j-=2;
        REXXC_line = 23;
        (REXXC_Assign)(&BIG_2, &constant0);
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        /* Tested before the body, so the count is of finished passes: 0, 1 and 2 let the body run
           and 3 ends the loop. */
        if (loopCounter3 == 3)
            goto DO_3_BOTTOM;
        REXXC_line = 25;
        /* BIG starts at 999999998. The first pass gives 999999999, the largest nine-digit number,
           and the second needs ten digits. If REXXC_FitsWhole refuses that sum, BIG_2_w still
           holds the old value and the general addition takes over from it. */
        if (REXXC_TYPED_READY(BIG_2, BIG_2_w, BIG_2_s) && REXXC_FitsWhole(typed0 = 1 + BIG_2_w))
            BIG_2_w = typed0, BIG_2_s = 1;
        else
        {
            REXXC_Assign(&BIG_2, REXXC_AddNV(1, REXXC_Current(&BIG_2, BIG_2_s, BIG_2_w), &constBuf[j++]));
            j-=1;
            /* The entry has the newer value after the general addition, so the shadow must not be
               read until it is loaded again. */
            BIG_2_s = 0;
        }
        REXXC_line = 26;
        REXXC_Say(REXXC_Current(&BIG_2, BIG_2_s, BIG_2_w), REXXC_AddNV(1, REXXC_Current(&BIG_2, BIG_2_s, BIG_2_w), &constBuf[j++]), REXXC_Join(&constant16, REXXC_Current(&BIG_2, BIG_2_s, BIG_2_w)), NULL);
        j-=2;
        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 28;
        (REXXC_Assign)(&COUNT_1, &constant7);
        REXXC_line = 29;
        /* BUMP opens no scope of its own and so shares the caller's variables. Live shadows go
           back to the entries before the call, and cleared flags make later reads look at the
           entries again. */
        if (BIG_2_s) REXXC_WriteShadow(&BIG_2, BIG_2_w, BIG_2_s), BIG_2_s = 0;
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s), I_7_s = 0;
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s), K_5_s = 0;
        if (N_6_s) REXXC_WriteShadow(&N_6, N_6_w, N_6_s), N_6_s = 0;
        if (P_4_s) REXXC_WriteShadow(&P_4, P_4_w, P_4_s), P_4_s = 0;
        REXXC_Function(BUMP_L, NULL, NULL);
        REXXC_line = 30;
        /* BUMP has raised the shared COUNT from 5 to 6, so this shows 6, count=6 and 7. COUNT has
           no shadow in this function and its entry can be read directly. */
        REXXC_Say(&COUNT_1, REXXC_Join(&constant24, &COUNT_1), (REXXC_AddNV)(1, &COUNT_1, &constBuf[j++]), NULL);
        j-=2;
        goto EXIT_LABEL;
        if (BIG_2_s) REXXC_WriteShadow(&BIG_2, BIG_2_w, BIG_2_s);
        if (I_7_s) REXXC_WriteShadow(&I_7, I_7_w, I_7_s);
        if (K_5_s) REXXC_WriteShadow(&K_5, K_5_w, K_5_s);
        if (N_6_s) REXXC_WriteShadow(&N_6, N_6_w, N_6_s);
        if (P_4_s) REXXC_WriteShadow(&P_4, P_4_w, P_4_s);
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Adds 1 to COUNT, shows it and returns. It keeps a local shadow for COUNT, which REXXC_Function
   and the caller cannot see. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long COUNT_1_w = 0;
    int COUNT_1_s = 0;
    long long typed0 = 0;
     
    BUMP_LABEL:

        REXXC_line = 33;
        /* COUNT_1_s is 0 on entry, so the value has to come from the shared entry, where the
           caller stored 5. */
        if (REXXC_TYPED_READY(COUNT_1, COUNT_1_w, COUNT_1_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_1_w))
            COUNT_1_w = typed0, COUNT_1_s = 1;
        else
        {
            REXXC_Assign(&COUNT_1, REXXC_AddNV(1, REXXC_Current(&COUNT_1, COUNT_1_s, COUNT_1_w), &constBuf[j++]));
            j-=1;
            COUNT_1_s = 0;
        }
        REXXC_line = 34;
        REXXC_Say(&constant22, REXXC_Current(&COUNT_1, COUNT_1_s, COUNT_1_w), NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (COUNT_1_s) REXXC_WriteShadow(&COUNT_1, COUNT_1_w, COUNT_1_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Stores the shadow in the entry before the local variables disappear. Without it a typed
           sum would be lost and the caller would still see 5. */
        if (COUNT_1_s) REXXC_WriteShadow(&COUNT_1, COUNT_1_w, COUNT_1_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Segments stand in program order, since a segment hands on to another by returning its index in
   this table. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label id: the entries for the main program and BUMP must match their places in
   segments, and -1 sends UNKNOWN to the run by name. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* BUMP_L */
    -1  /* UNKNOWN */
};

/* Finds the segment for an id or a name, runs it and puts the caller's line number back. The main
   program and the BUMP call both come through here, so the two calls are nested, each with its own
   Activation. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Used when the id is out of range. BUMP is found at index 0 and becomes id 1; a negative
           index leads to UNKNOWN and so to REXXC_Run. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* BUMP returns SEGMENT_RETURNS, so the loop ends after one segment and the main program goes
       on after its call. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
