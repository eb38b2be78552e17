/* QUILLFEN: stem_numbers.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Both the range test in REXXC_Function and the order of labelSegment depend on these values. A
   new label takes the place of UNKNOWN, which must stay one past the last real label. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* INNER sits at index 0 but is label 1, because the unnamed main program takes 0. */
char *labelTable[] = {"INNER",
                      NULL};
/* The entries hold no usable value until the main segment assigns them; their null text must not
   be read before that. */
SYMBOL_ENTRY INNER_11 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_19 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_14 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_15 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_21 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_12 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_16 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_18 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_17 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_13 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_20 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType D_5_S;
RexxStemType C_4_S;
RexxStemType A_3_S;
/* Word literals have only their text filled in. The 7 and 8 near the end match the length of
   "default" and one more, and have to follow the text if it changes. */
SYMBOL_ENTRY constant0 = {NULL, {29466, 0, 0.000000, "default", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3608, 4999, 0.000000, "4999", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {59836, 0, 0.000000, "two-and-a-half", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {64670, 0, 0.000000, "again", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3846, 0, 0.000000, "far", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3813, 5000, 0.000000, "5000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Twelve digits are kept as text alone, with neither the integer nor the floating form filled in,
   so as a tail this number depends on its text. */
SYMBOL_ENTRY constant11 = {NULL, {14790, 0, 0.000000, "123456789012", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {14840, 0, 0.000000, "huge", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The integer is 1, as for constant7, but the text is "01". REXX compares tails as text, so the
   two must select different elements although they are equal as numbers. */
SYMBOL_ENTRY constant21 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {304, 1, 0.000000, "+1", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {132, -5, 0.000000, "-5", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The leading blank belongs to the value and counts in the length of 2. It keeps this tail apart
   from "1" even though the integer is 1. */
SYMBOL_ENTRY constant30 = {NULL, {360, 1, 0.000000, " 1", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {23582, 0, 0.000000, "zero-one", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {980, 301, 0.000000, "301", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {9692, 0, 0.000000, "one-point-zero", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The floating form is filled in and the integer form is not. The text keeps its ".0", which
   matters when the value serves as a tail. */
SYMBOL_ENTRY constant36 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {856, 999, 0.000000, "999", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {13808, 0, 0.000000, "blank-one", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {31768, 0, 0.000000, "plus-one", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {62446, 0, 0.000000, "minus-five", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* These NULL-ended lists give the tail of each stem reference. An entry such as I_21 is read at
   the time of use, so one list serves a whole loop, while a constant always gives the same tail. */
SYMBOL_ENTRY *compound0[] = {&I_21,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant23,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant32,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant33,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&Z_20,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&Z_20,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&B_19,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&B_19,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&P_18,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&P_18,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&T_17,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&T_17,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&M_16,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&H_15,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&F_14,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&W_13,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&M_16,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&H_15,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&F_14,
                              NULL};
/* Two pieces stand for A.2.5. REXX joins the pieces with a period, so the tail is "2.5", the same
   text that F holds. */
SYMBOL_ENTRY *compound25[] = {&constant8,
                              &constant9,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&W_13,
                              NULL};
/* The pieces 1 and 0 join to "1.0", which matches the text in W and differs from plain "1". */
SYMBOL_ENTRY *compound27[] = {&constant7,
                              &constant6,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&I_21,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&K_12,
                              NULL};
SYMBOL_ENTRY *compound33[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&K_12,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound36[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound37[] = {&constant23,
                              NULL};
SYMBOL_ENTRY *compound38[] = {&Z_20,
                              NULL};
SYMBOL_ENTRY *compound39[] = {&M_16,
                              NULL};
SYMBOL_ENTRY *compound40[] = {&constant37,
                              NULL};
SYMBOL_ENTRY *compound41[] = {&constant23,
                              NULL};
SYMBOL_ENTRY *compound42[] = {&I_21,
                              NULL};
SYMBOL_ENTRY *compound43[] = {&constant26,
                              NULL};
SYMBOL_ENTRY *compound44[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound45[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound46[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound47[] = {&I_21,
                              NULL};
SYMBOL_ENTRY *compound48[] = {&I_21,
                              NULL};
SYMBOL_ENTRY *compound49[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound50[] = {&I_21,
                              NULL};
SYMBOL_ENTRY *compound51[] = {&constant8,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* EXIT_LABEL jumps back to this point with the value 1. That differs from the 0 of the first
       pass, so the program is not started a second time. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] is the start of the joined text, so the count begins with the argument after it. If
       there is none, the loop does not touch argPtr, which may be null. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    D_5_S.name.v.string = "D.";
    /* The stems get their names here, before the runtime starts. Only the text flag is set, as a
       name ending in a period is not a number. */
    D_5_S.name.v.string_ok = TRUE;
    D_5_S.name.v.number_ok = FALSE;
    D_5_S.name.v.floating_ok = FALSE;
    C_4_S.name.v.string = "C.";
    C_4_S.name.v.string_ok = TRUE;
    C_4_S.name.v.number_ok = FALSE;
    C_4_S.name.v.floating_ok = FALSE;
    A_3_S.name.v.string = "A.";
    A_3_S.name.v.string_ok = TRUE;
    A_3_S.name.v.number_ok = FALSE;
    A_3_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stem_numbers.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL in this program, since INNER returns without a value and is called as a
       statement. */
    SYMBOL_ENTRY *returnValue;
    /* Starts as FALSE and is set by INNER, so the main program does not cause a scope to be closed
       that it never opened. */
    int killScope;
} Activation;

/* Lies outside the valid indexes of segments, so the loop in REXXC_Function can tell it from a
   successor. */
#define SEGMENT_RETURNS             (-1)

/* Runs the main program, which uses stems with many kinds of tail: plain integers, numbers written
   in unusual ways, fractions, a very long number and multi-part tails. It prints elements after
   each group of assignments, so a tail that reached the wrong element shows in the output. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_21_w = 0;
    int I_21_s = 0;
    /* The incremented value waits here for the range check, so that I_21_w still holds the old
       count if the fallback has to run. */
    long long typed0 = 0;
     
    /* Until assigned, a REXX variable yields its own name in capitals, so the names are stored as
       the first values. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&INNER_11, &constant3);
        (REXXC_Assign)(&K_12, &constant18);
        (REXXC_Assign)(&W_13, &constant25);
        (REXXC_Assign)(&F_14, &constant14);
        (REXXC_Assign)(&H_15, &constant15);
        (REXXC_Assign)(&M_16, &constant19);
        (REXXC_Assign)(&T_17, &constant22);
        (REXXC_Assign)(&P_18, &constant20);
        (REXXC_Assign)(&B_19, &constant12);
        (REXXC_Assign)(&Z_20, &constant27);
        (REXXC_Assign)(&I_21, &constant17);
        REXXC_line = 2;
        (REXXC_Assign)(&I_21, &constant7);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        if ((REXXC_TYPED_READY(I_21, I_21_w, I_21_s) ? I_21_w > 300 : REXXC_GreaterVN_(REXXC_Current(&I_21, I_21_s, I_21_w), 300)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        /* Stores the square of I, so A.17 becomes 289 and A.300 becomes 90000. The product needs
           one temporary slot, which is released once the element is set. */
        REXXC_SetElement(&A_3_S, REXXC_Multiply(REXXC_Current(&I_21, I_21_s, I_21_w), REXXC_Current(&I_21, I_21_s, I_21_w), &constBuf[j++]), I_21_s, I_21_w, compound0);
        j-=1;
        REXXC_line = 2;
        /* The fast step changes only the integer and marks it newer than the entry. The fallback
           raises the runtime value instead and sets state 0, so the integer is not used as it
           stands. */
        if (REXXC_TYPED_READY(I_21, I_21_w, I_21_s) && REXXC_FitsWhole(typed0 = I_21_w + 1))
            I_21_w = typed0, I_21_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_21, I_21_s, I_21_w), 1);
            I_21_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        /* A.1, A.17 and A.300 give 1, 289 and 90000. A.301 and A.0 lie just outside the filled
           range; REXX gives an unassigned element its own name as its value. */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound1), (REXXC_EvalCompound)(&A_3_S, compound2), (REXXC_EvalCompound)(&A_3_S, compound3), (REXXC_EvalCompound)(&A_3_S, compound4), (REXXC_EvalCompound)(&A_3_S, compound5), NULL);
        /* Each evaluated element took one slot during the call, so five go back here. The count
           has to follow the number of elements printed. */
        j-=5;
        REXXC_line = 7;
        (REXXC_Assign)(&Z_20, &constant21);
        REXXC_line = 8;
        (REXXC_SetCompound)(&A_3_S, &constant31, compound6);
        REXXC_line = 9;
        /* Z holds "01", so the preceding assignment must leave A.1 at 1, while A.Z gives
           "zero-one". A lookup by numeric value would merge the two. */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound7), (REXXC_EvalCompound)(&A_3_S, compound8), NULL);
        j-=2;
        REXXC_line = 10;
        (REXXC_Assign)(&B_19, &constant30);
        REXXC_line = 11;
        (REXXC_SetCompound)(&A_3_S, &constant38, compound9);
        REXXC_line = 12;
        /* The same check with " 1" in B: the output should be 1 and then "blank-one", since a
           blank in a tail is significant. */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound10), (REXXC_EvalCompound)(&A_3_S, compound11), NULL);
        j-=2;
        REXXC_line = 13;
        (REXXC_Assign)(&P_18, &constant28);
        REXXC_line = 14;
        (REXXC_SetCompound)(&A_3_S, &constant39, compound12);
        REXXC_line = 15;
        /* P holds "+1", and the sign is part of the tail. A.1 again gives 1, and A.P gives
           "plus-one". */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound13), (REXXC_EvalCompound)(&A_3_S, compound14), NULL);
        j-=2;
        REXXC_line = 17;
        (REXXC_Assign)(&T_17, &constant23);
        REXXC_line = 18;
        /* T holds the literal "17", whose text matches the tail made by the counter in the first
           loop, so this finds 289. */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound15), NULL);
        j-=1;
        /* Adding 0 replaces the literal in T with a computed 17. A calculated number must lead to
           the same element as the literal, so the next output is again 289. */
        REXXC_line = 19;
        (REXXC_Assign)(&T_17, (REXXC_AddNV)(0, &T_17, &constBuf[j++]));
        j-=1;
        REXXC_line = 20;
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound16), NULL);
        j-=1;
        REXXC_line = 22;
        (REXXC_Assign)(&M_16, &constant29);
        REXXC_line = 23;
        (REXXC_SetCompound)(&A_3_S, &constant41, compound17);
        REXXC_line = 24;
        (REXXC_Assign)(&H_15, &constant11);
        REXXC_line = 25;
        (REXXC_SetCompound)(&A_3_S, &constant16, compound18);
        REXXC_line = 26;
        (REXXC_Assign)(&F_14, &constant35);
        REXXC_line = 27;
        (REXXC_SetCompound)(&A_3_S, &constant2, compound19);
        REXXC_line = 28;
        (REXXC_Assign)(&W_13, &constant36);
        REXXC_line = 29;
        (REXXC_SetCompound)(&A_3_S, &constant34, compound20);
        REXXC_line = 30;
        /* A.H and the literal of twelve digits both give "huge". A.F and A.2.5 both give
           "two-and-a-half", and A.W and A.1.0 both give "one-point-zero", because the tails have
           equal text. A.M gives "minus-five", and A.1 at the end is still 1. */
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound21), (REXXC_EvalCompound)(&A_3_S, compound22), (REXXC_EvalCompound)(&A_3_S, compound23), (REXXC_EvalCompound)(&A_3_S, compound24), (REXXC_EvalCompound)(&A_3_S, compound25), (REXXC_EvalCompound)(&A_3_S, compound26), (REXXC_EvalCompound)(&A_3_S, compound27), (REXXC_EvalCompound)(&A_3_S, compound28), NULL);
        j-=8;
        /* C.5000 is set while C. has no other element, so the highest index exists before the
           lower ones. The loop that follows fills up to 4999 and must leave it as it is. */
        REXXC_line = 32;
        (REXXC_SetCompound)(&C_4_S, &constant5, compound29);
        REXXC_line = 33;
        (REXXC_Assign)(&I_21, &constant7);
        /* The integer may still hold 301 from the first loop, and the entry was just set to 1.
           State 0 makes the entry count, or the loop would begin at 301. */
        I_21_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 33;
        if ((REXXC_TYPED_READY(I_21, I_21_w, I_21_s) ? I_21_w > 4999 : REXXC_GreaterVN_(REXXC_Current(&I_21, I_21_s, I_21_w), 4999)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 34;
        REXXC_SetElement(&C_4_S, REXXC_Current(&I_21, I_21_s, I_21_w), I_21_s, I_21_w, compound30);
        REXXC_line = 33;
        if (REXXC_TYPED_READY(I_21, I_21_w, I_21_s) && REXXC_FitsWhole(typed0 = I_21_w + 1))
            I_21_w = typed0, I_21_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_21, I_21_s, I_21_w), 1);
            I_21_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 36;
        (REXXC_Assign)(&K_12, &constant10);
        REXXC_line = 37;
        /* C.4999 is the last element of the loop and gives 4999. C.K, with K at 5000, and the
           literal C.5000 both give the earlier "far". */
        REXXC_Say((REXXC_EvalCompound)(&C_4_S, compound31), (REXXC_EvalCompound)(&C_4_S, compound32), (REXXC_EvalCompound)(&C_4_S, compound33), NULL);
        j-=3;
        REXXC_line = 38;
        (REXXC_SetCompound)(&C_4_S, &constant40, compound34);
        REXXC_line = 39;
        /* The value was stored through K and is read through the literal 5000, so "changed" shows
           that both reach one element. */
        REXXC_Say((REXXC_EvalCompound)(&C_4_S, compound35), NULL);
        j-=1;
        REXXC_line = 41;
        /* Setting the stem overrides the squares and the elements with unusual tails alike. It
           also covers A.999, which had no value before, so the next five elements all give
           "default". */
        REXXC_SetStem(&A_3_S, &constant0);
        REXXC_line = 42;
        REXXC_Say((REXXC_EvalCompound)(&A_3_S, compound36), (REXXC_EvalCompound)(&A_3_S, compound37), (REXXC_EvalCompound)(&A_3_S, compound38), (REXXC_EvalCompound)(&A_3_S, compound39), (REXXC_EvalCompound)(&A_3_S, compound40), NULL);
        j-=5;
        REXXC_line = 43;
        (REXXC_SetCompound)(&A_3_S, &constant4, compound41);
        REXXC_line = 44;
        (REXXC_Assign)(&I_21, &constant23);
        /* The second loop can leave 5000 in the integer. Without state 0 the next lookup would use
           that index instead of 17. */
        I_21_s = 0;
        REXXC_line = 45;
        /* A.17 was assigned after the stem was reset, so A.I gives "again", while its neighbour
           A.18 still gives "default". */
        REXXC_Say(REXXC_EvalElement(&A_3_S, I_21_s, I_21_w, compound42), (REXXC_EvalCompound)(&A_3_S, compound43), NULL);
        j-=2;
        /* D.1 gets "outer" so that the output after the call can show whether INNER touched it. */
        REXXC_line = 47;
        (REXXC_SetCompound)(&D_5_S, &constant13, compound44);
        REXXC_line = 48;
        if (I_21_s) REXXC_WriteShadow(&I_21, I_21_w, I_21_s), I_21_s = 0;
        REXXC_Function(INNER_L, NULL, NULL);
        REXXC_line = 49;
        /* D.1 must still be "outer", and D.2 gives its own name, because what INNER stored went
           away with its scope. */
        REXXC_Say((REXXC_EvalCompound)(&D_5_S, compound45), (REXXC_EvalCompound)(&D_5_S, compound46), NULL);
        j-=2;
        goto EXIT_LABEL;
        if (I_21_s) REXXC_WriteShadow(&I_21, I_21_w, I_21_s), I_21_s = 2;
        return (1);

    EXIT_LABEL:

        /* Control goes straight to runProgram, so the code after the segment loop in
           REXXC_Function does not run for the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long I_21_w = 0;
    /* This pair is separate from the one with the same names in segment0. It starts at 0, so no
       integer from the caller is carried in. */
    int I_21_s = 0;
     
    INNER_LABEL:

        if (I_21_s) REXXC_WriteShadow(&I_21, I_21_w, I_21_s), I_21_s = 0;
        /* Raising scope hides the caller's variables. The flag set next must go with it, or
           REXXC_Function would leave the scope open after the return. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 52;
        /* Only the integer receives 1, so the element calls below take the state and integer
           along; the entry does not hold the value until the write-back. */
        I_21_w = 1, I_21_s = 1;
        REXXC_line = 53;
        /* D. has no elements in this scope, so D.1 yields its own name here and not "outer". */
        REXXC_Say(REXXC_EvalElement(&D_5_S, I_21_s, I_21_w, compound47), NULL);
        j-=1;
        REXXC_line = 54;
        REXXC_SetElement(&D_5_S, &constant42, I_21_s, I_21_w, compound48);
        REXXC_line = 55;
        REXXC_SetCompound(&D_5_S, &constant24, compound49);
        REXXC_line = 56;
        /* Prints "inner" and "two". One element is found through the counter and the other through
           a constant tail, both in the local D. */
        REXXC_Say(REXXC_EvalElement(&D_5_S, I_21_s, I_21_w, compound50), REXXC_EvalCompound(&D_5_S, compound51), NULL);
        j-=2;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (I_21_s) REXXC_WriteShadow(&I_21, I_21_w, I_21_s), I_21_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (I_21_s) REXXC_WriteShadow(&I_21, I_21_w, I_21_s), I_21_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* A label number is not an index into this table; labelSegment translates it first. A reordered
   table needs new numbers there. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number, with an extra place for UNKNOWN so that a failed name lookup can use
   the table too. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* INNER_L */
    -1  /* UNKNOWN */
};

/* Calls a label by number, or by name if the number is out of range, and runs its segments in
   turn. The Activation is local to the call, so a nested call such as INNER from the main program
   has its own result and scope flag. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* labelTable starts with label 1, so a found index is raised by one: "INNER" at 0 becomes
           1. A negative index selects the UNKNOWN place. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Without a segment, the name goes to REXXC_Run and the outcome is turned into a return value.
       No scope was opened, so none is closed on this path. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Calling INNER begins with segment 1 and ends after one pass, since it returns
       SEGMENT_RETURNS. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* The scope closes only after the last segment, because a segment may still write its integers
       back to local entries as it returns. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* INNER moves REXXC_line on to 56. The caller gets back the 48 it had set before the call. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
