/* QUILLFEN: run_routine_changes.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The numbers from 1 to 11 follow the order of labelTable, so a name found at index n belongs to
   label n + 1. Inserting a label shifts the ones after it, UNKNOWN and the rows of labelSegment. */
#define MAIN_PROGRAM_L      0
#define RAISE_L             1
#define SPIN_L              2
#define STEP_L              3
#define TWICE_L             4
#define DOUBLE_L            5
#define SPLIT_L             6
#define NEXT_L              7
#define BUMP_L              8
#define INCR_L              9
#define DOUBLE2_L           10
#define ONE_L               11
#define UNKNOWN             12
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"RAISE",
                      "SPIN",
                      "STEP",
                      "TWICE",
                      "DOUBLE",
                      "SPLIT",
                      "NEXT",
                      "BUMP",
                      "INCR",
                      "DOUBLE2",
                      "ONE",
                      NULL};
SYMBOL_ENTRY RAISE_38 = {"RAISE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SPIN_40 = {"SPIN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_43 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWICE_39 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_34 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_33 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_32 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_31 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_30 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_28 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_27 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_23 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_29 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_26 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_25 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_24 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_41 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DOUBLE_36 = {"DOUBLE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SPLIT_42 = {"SPLIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEXT_37 = {"NEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BUMP_35 = {"BUMP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY INCR_45 = {"INCR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DOUBLE2_44 = {"DOUBLE2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Has no initializer, so it starts zeroed as static storage does, and main gives it its name
   before the runtime is initialized. */
RexxStemType S_1_S;
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {11692, 0, 0.000000, "condition", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {37996, 0, 0.000000, "until loop", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {31402, 0, 0.000000, "then branch", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {57144, 0, 0.000000, "parse", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {18750, 0, 0.000000, "forever", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {64626, 0, 0.000000, "while loop", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {13522, 0, 0.000000, "count loop", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {33868, 0, 0.000000, "nested", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {5550, 0, 0.000000, "expression", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {3800, 0, 0.000000, "x y", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {2864, 0, 0.000000, "ONE", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {13400, 0, 0.000000, "stem", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Tail lists end with NULL. The first two hold the constants 1 and 2 and therefore address the
   fixed elements S.1 and S.2. */
SYMBOL_ENTRY *compound0[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&I_23,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A longjmp from a nested routine drops all the calls in between and returns here with 1.
       runProgram is still active at that point, which longjmp requires of the function that called
       setjmp. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the string the others are joined to; with one argument or
       none the loop body does not run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_1_S.name.v.string = "S.";
    /* The name is marked as valid text and as neither a whole nor a floating number. This has to
       be done before REXXC_RunMain starts the program, which stores elements under this stem. */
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

    REXXC_file = "run_routine_changes.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* ONE is the only routine here that stores a value; after the others the caller receives NULL. */
    SYMBOL_ENTRY *returnValue;
    /* No segment in this program sets this to TRUE. The routines therefore work directly on the
       main program's variables, and the results shown by the main program depend on that sharing. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Runs a series of small cases, each of which sets a variable, calls a routine that changes it
   from inside a loop, branch or expression, and then shows the value. Variables kept as C numbers
   are written to their entries before a call, and their state is cleared so that the routine's
   change is seen afterwards. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* These count the loops that have a fixed number of passes and no REXX control variable. Being
       local, they cannot be changed by the routines called from the loop. */
    long loopCounter6;
    long loopCounter5;
    long loopCounter1;
    /* C, D and K each have a C number (_w) and a state (_s) beside their entry. State 0 means
       there is nothing to write back; a nonzero state makes the code write the number to the entry
       before a call. */
    long long C_32_w = 0;
    int C_32_s = 0;
    long long D_31_w = 0;
    int D_31_s = 0;
    long long K_29_w = 0;
    int K_29_s = 0;
    long long typed0 = 0;
     
    /* Gives the variables their own names as first values, as REXX does for unset ones. A is left
       out because it is assigned 3 before anything reads it. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&I_23, &constant17);
        (REXXC_Assign)(&Q_24, &constant21);
        (REXXC_Assign)(&P_25, &constant20);
        (REXXC_Assign)(&M_26, &constant19);
        (REXXC_Assign)(&H_27, &constant16);
        (REXXC_Assign)(&G_28, &constant15);
        (REXXC_Assign)(&K_29, &constant18);
        (REXXC_Assign)(&E_30, &constant14);
        (REXXC_Assign)(&D_31, &constant13);
        (REXXC_Assign)(&C_32, &constant12);
        (REXXC_Assign)(&B_33, &constant11);
        REXXC_line = 2;
        (REXXC_Assign)(&A_34, &constant7);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Tested before the body, so the loop makes two passes with the counter at 0 and 1. BUMP
           raises A from 3 to 5. */
        if (loopCounter1 == 2)
            goto DO_1_BOTTOM;
        REXXC_line = 4;
        /* BUMP runs in its own C function and cannot see these locals, so pending numbers are
           stored in the entries first. Clearing the state also stops an old number from being used
           after the call, and the same three lines stand before the other calls for that reason. */
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(BUMP_L, NULL, NULL);
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        REXXC_Say(&constant27, &A_34, NULL);
        REXXC_line = 7;
        (REXXC_Assign)(&B_33, &constant5);
        REXXC_line = 8;
        /* Reads the entry of A directly, since this function keeps no C number for A. A is 5 by
           now, so the branch is taken and DOUBLE turns B from 1 into 2. */
        if (!(REXXC_GreaterVN_)(&A_34, 4))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(DOUBLE_L, NULL, NULL);

    IF_END_1_LABEL:

        REXXC_line = 9;
        REXXC_Say(&constant3, &B_33, NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&C_32, &constant4);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 11;
        /* A while loop, tested before each pass. C goes 0, 1, 2 through the calls of NEXT, and the
           test fails at 2. It would go on seeing the old number if the state of C were not cleared
           before the call. */
        if (!(REXXC_TYPED_READY(C_32, C_32_w, C_32_s) ? C_32_w < 2 : REXXC_LessVN_(REXXC_Current(&C_32, C_32_s, C_32_w), 2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(NEXT_L, NULL, NULL);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        REXXC_Say(&constant26, REXXC_Current(&C_32, C_32_s, C_32_w), NULL);
        REXXC_line = 15;
        (REXXC_Assign)(&D_31, &constant9);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 17;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(RAISE_L, NULL, NULL);
        REXXC_line = 16;
        /* The loop goes back while D is not greater than 6; with D at 7 control falls through to
           the bottom label. */
        if (!(REXXC_TYPED_READY(D_31, D_31_w, D_31_s) ? D_31_w > 6 : REXXC_GreaterVN_(REXXC_Current(&D_31, D_31_s, D_31_w), 6)))
        {
            goto DO_3_TOP;
        }
        else
        {
        }

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        REXXC_Say(&constant2, REXXC_Current(&D_31, D_31_s, D_31_w), NULL);
        REXXC_line = 20;
        (REXXC_Assign)(&E_30, &constant5);
        REXXC_line = 21;
        (REXXC_Assign)(&K_29, &constant5);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 21;
        /* The limit is checked at the top, before each pass, so K takes the values 1 and 2 in the
           body and is 3 when the loop ends. */
        if ((REXXC_TYPED_READY(K_29, K_29_w, K_29_s) ? K_29_w > 2 : REXXC_GreaterVN_(REXXC_Current(&K_29, K_29_s, K_29_w), 2)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 22;
        /* Holds only on the second pass, so TWICE is called once and E goes from 1 to 2. */
        if (!(REXXC_TYPED_READY(K_29, K_29_w, K_29_s) ? 2 == K_29_w : REXXC_EqualNV_(2, REXXC_Current(&K_29, K_29_s, K_29_w))))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(TWICE_L, NULL, NULL);

    IF_END_2_LABEL:

        REXXC_line = 21;
        /* The fast path needs a usable C number and a sum that passes REXXC_FitsWhole. Keeping the
           sum in typed0 leaves K_29_w unchanged for the fallback if the check fails. */
        if (REXXC_TYPED_READY(K_29, K_29_w, K_29_s) && REXXC_FitsWhole(typed0 = K_29_w + 1))
            K_29_w = typed0, K_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_29, K_29_s, K_29_w), 1);
            /* The fallback changed the entry, so a state left at 1 would later write the older
               K_29_w over the new value. */
            K_29_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 24;
        REXXC_Say(&constant28, &E_30, NULL);
        REXXC_line = 25;
        (REXXC_Assign)(&G_28, &constant4);
        REXXC_line = 26;
        /* G was stored straight into its entry and needs no write here. SPIN then raises it from 0
           to 3 and returns from inside its endless loop. */
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(SPIN_L, NULL, NULL);
        REXXC_line = 27;
        REXXC_Say(&constant24, &G_28, NULL);
        REXXC_line = 28;
        (REXXC_Assign)(&H_27, &constant5);
        REXXC_line = 29;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        /* The call is made for the comparison but also changes H: ONE raises it from 1 to 2 and
           returns 1. Both outcomes lead to the same label, so the change to H is the visible
           effect, and the call must not be dropped even though the branch is empty. */
        if (!(REXXC_EqualNV_)(1, REXXC_Returned(REXXC_Function(ONE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &H_27))))))
        {
            /* The goto would skip a release placed after the test, so both branches give back the
               same slots, one from j and one from k. */
            j-=1;
            k-=1;
            goto IF_END_3_LABEL;
        }
        else
        {
            j-=1;
            k-=1;
        }

    IF_END_3_LABEL:

        REXXC_line = 30;
        REXXC_Say(&constant1, &H_27, NULL);
        REXXC_line = 31;
        (REXXC_Assign)(&M_26, &constant6);
        /* ONE does not read its argument, so passing M has no influence. It returns 1, which makes
           X equal to 2, and as a side effect raises H from 2 to 3. */
        REXXC_line = 32;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        (REXXC_Assign)(&X_41, (REXXC_AddNV)(1, REXXC_Returned(REXXC_Function(ONE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &M_26)))), &constBuf[j++]));
        /* Two slots go back here, against one in the condition above, because the addition needs a
           slot for its own result. */
        j-=2;
        k-=1;
        REXXC_line = 33;
        REXXC_Say(&constant29, &X_41, &H_27, NULL);
        REXXC_line = 34;
        (REXXC_Assign)(&P_25, &constant25);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        /* The loop makes a single pass, in which SPLIT replaces P, until then "a", and Q, until
           then its own name. */
        if (loopCounter5 == 1)
            goto DO_5_BOTTOM;
        REXXC_line = 36;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(SPLIT_L, NULL, NULL);
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 38;
        REXXC_Say(&constant23, &P_25, &Q_24, NULL);
        REXXC_line = 39;
        (REXXC_Assign)(&I_23, &constant5);
        REXXC_line = 40;
        (REXXC_SetCompound)(&S_1_S, &constant0, compound0);
        REXXC_line = 41;
        (REXXC_SetCompound)(&S_1_S, &constant22, compound1);
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        if (loopCounter6 == 1)
            goto DO_6_BOTTOM;
        REXXC_line = 43;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 0;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 0;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 0;
        REXXC_Function(STEP_L, NULL, NULL);
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 45;
        REXXC_Say(&constant32, (REXXC_EvalCompound)(&S_1_S, compound2), NULL);
        j-=1;
        goto EXIT_LABEL;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 2;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 2;
        if (K_29_s) REXXC_WriteShadow(&K_29, K_29_w, K_29_s), K_29_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the program from here instead of running on into BUMP, whose segment comes next.
           The jump also skips the steps REXXC_Function takes after a normal return. */
        longjmp(env, 1);
}

/* Adds 1 to A for BUMP. The sum is made as a C number where possible and with REXXC_AddNV
   otherwise, and on return a pending number is stored in the entry so that the caller sees it. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long A_34_w = 0;
    int A_34_s = 0;
    long long typed0 = 0;
     
    BUMP_LABEL:

        REXXC_line = 47;
        /* The value that A_34_w is initialized with is not A's value; the number is used only
           after REXXC_TYPED_READY has accepted it. From 3 the first call gives 4 and the second 5. */
        if (REXXC_TYPED_READY(A_34, A_34_w, A_34_s) && REXXC_FitsWhole(typed0 = 1 + A_34_w))
            A_34_w = typed0, A_34_s = 1;
        else
        {
            /* The assignment must finish before j goes back, since its source is the slot taken by
               this addition. */
            REXXC_Assign(&A_34, REXXC_AddNV(1, REXXC_Current(&A_34, A_34_s, A_34_w), &constBuf[j++]));
            j-=1;
            /* The entry now holds the newest value, so the state is cleared and the write at
               RETURN_LABEL is skipped. */
            A_34_s = 0;
        }
        goto RETURN_LABEL;
        if (A_34_s) REXXC_WriteShadow(&A_34, A_34_w, A_34_s), A_34_s = 2;
        return (2);

    RETURN_LABEL:

        /* Without this write a sum made on the fast path would be lost with the local variable,
           and the caller would still find the old A. */
        if (A_34_s) REXXC_WriteShadow(&A_34, A_34_w, A_34_s), A_34_s = 2;
        return (SEGMENT_RETURNS);
}

/* Doubles B by adding it to itself. Like BUMP it prefers C arithmetic and stores a pending result
   in the entry before it returns. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long B_33_w = 0;
    int B_33_s = 0;
    long long typed0 = 0;
     
    DOUBLE_LABEL:

        REXXC_line = 49;
        /* Both operands are read before B_33_w is replaced, so 1 becomes 2. If the sum does not
           fit, B_33_w still has the old value for REXXC_Add. */
        if (REXXC_TYPED_READY(B_33, B_33_w, B_33_s) && REXXC_FitsWhole(typed0 = B_33_w + B_33_w))
            B_33_w = typed0, B_33_s = 1;
        else
        {
            REXXC_Assign(&B_33, REXXC_Add(REXXC_Current(&B_33, B_33_s, B_33_w), REXXC_Current(&B_33, B_33_s, B_33_w), &constBuf[j++]));
            j-=1;
            B_33_s = 0;
        }
        goto RETURN_LABEL;
        if (B_33_s) REXXC_WriteShadow(&B_33, B_33_w, B_33_s), B_33_s = 2;
        return (3);

    RETURN_LABEL:

        if (B_33_s) REXXC_WriteShadow(&B_33, B_33_w, B_33_s), B_33_s = 2;
        return (SEGMENT_RETURNS);
}

/* Adds 1 to C, which the while loop of the main program tests. Its C_32_w is separate from the one
   in segment0; the two functions exchange the value through the entry C_32. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long C_32_w = 0;
    int C_32_s = 0;
    long long typed0 = 0;
     
    NEXT_LABEL:

        REXXC_line = 51;
        if (REXXC_TYPED_READY(C_32, C_32_w, C_32_s) && REXXC_FitsWhole(typed0 = 1 + C_32_w))
            C_32_w = typed0, C_32_s = 1;
        else
        {
            REXXC_Assign(&C_32, REXXC_AddNV(1, REXXC_Current(&C_32, C_32_s, C_32_w), &constBuf[j++]));
            j-=1;
            C_32_s = 0;
        }
        goto RETURN_LABEL;
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 2;
        return (4);

    RETURN_LABEL:

        /* The while loop ends only because this value reaches the entry; otherwise C would remain
           0 for the caller. */
        if (C_32_s) REXXC_WriteShadow(&C_32, C_32_w, C_32_s), C_32_s = 2;
        return (SEGMENT_RETURNS);
}

/* Adds 1 to D, the variable tested by the until loop, and hands the sum over through the entry
   D_31. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long D_31_w = 0;
    int D_31_s = 0;
    long long typed0 = 0;
     
    RAISE_LABEL:

        REXXC_line = 53;
        if (REXXC_TYPED_READY(D_31, D_31_w, D_31_s) && REXXC_FitsWhole(typed0 = 1 + D_31_w))
            D_31_w = typed0, D_31_s = 1;
        else
        {
            REXXC_Assign(&D_31, REXXC_AddNV(1, REXXC_Current(&D_31, D_31_s, D_31_w), &constBuf[j++]));
            j-=1;
            D_31_s = 0;
        }
        goto RETURN_LABEL;
        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 2;
        return (5);

    RETURN_LABEL:

        if (D_31_s) REXXC_WriteShadow(&D_31, D_31_w, D_31_s), D_31_s = 2;
        return (SEGMENT_RETURNS);
}

/* Passes the work on to DOUBLE2, so a change to E has to come back through two returns. It keeps
   no C numbers and so has nothing to write before the nested call. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        REXXC_line = 55;
        REXXC_Function(DOUBLE2_L, NULL, NULL);
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Doubles E, which takes it from 1 to 2 in this program. The result reaches the main program
   through the entry E_30, as TWICE neither reads nor changes it. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long E_30_w = 0;
    int E_30_s = 0;
    long long typed0 = 0;
     
    DOUBLE2_LABEL:

        REXXC_line = 57;
        if (REXXC_TYPED_READY(E_30, E_30_w, E_30_s) && REXXC_FitsWhole(typed0 = E_30_w + E_30_w))
            E_30_w = typed0, E_30_s = 1;
        else
        {
            REXXC_Assign(&E_30, REXXC_Add(REXXC_Current(&E_30, E_30_s, E_30_w), REXXC_Current(&E_30, E_30_s, E_30_w), &constBuf[j++]));
            j-=1;
            E_30_s = 0;
        }
        goto RETURN_LABEL;
        if (E_30_s) REXXC_WriteShadow(&E_30, E_30_w, E_30_s), E_30_s = 2;
        return (7);

    RETURN_LABEL:

        if (E_30_s) REXXC_WriteShadow(&E_30, E_30_w, E_30_s), E_30_s = 2;
        return (SEGMENT_RETURNS);
}

/* Calls INCR in a loop without a limit until G is greater than 2, then returns from inside the
   loop. Its G_28_w must be given up before each call because INCR changes the same variable. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long G_28_w = 0;
    int G_28_s = 0;
     
    SPIN_LABEL:

        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 60;
        /* If the state stayed set across the call, the test below could use the number from before
           INCR, and the loop might not end. */
        if (G_28_s) REXXC_WriteShadow(&G_28, G_28_w, G_28_s), G_28_s = 0;
        REXXC_Function(INCR_L, NULL, NULL);
        REXXC_line = 61;
        /* G is 1, 2 and 3 after successive calls, so the first two passes go back to the top and
           the third returns. */
        if (!(REXXC_TYPED_READY(G_28, G_28_w, G_28_s) ? G_28_w > 2 : REXXC_GreaterVN_(REXXC_Current(&G_28, G_28_s, G_28_w), 2)))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        /* Leaves the loop without lowering loopIndex. The index and its stack are local to this
           call, so nothing remains of them after the return. */
        goto RETURN_LABEL;

    IF_END_4_LABEL:

        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        if (G_28_s) REXXC_WriteShadow(&G_28, G_28_w, G_28_s), G_28_s = 2;
        return (8);

    RETURN_LABEL:

        if (G_28_s) REXXC_WriteShadow(&G_28, G_28_w, G_28_s), G_28_s = 2;
        return (SEGMENT_RETURNS);
}

/* Adds 1 to G for the loop in SPIN and stores the sum in the entry before returning, which is
   where SPIN reads it next. */
static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long G_28_w = 0;
    int G_28_s = 0;
    long long typed0 = 0;
     
    INCR_LABEL:

        REXXC_line = 63;
        if (REXXC_TYPED_READY(G_28, G_28_w, G_28_s) && REXXC_FitsWhole(typed0 = 1 + G_28_w))
            G_28_w = typed0, G_28_s = 1;
        else
        {
            REXXC_Assign(&G_28, REXXC_AddNV(1, REXXC_Current(&G_28, G_28_s, G_28_w), &constBuf[j++]));
            j-=1;
            G_28_s = 0;
        }
        goto RETURN_LABEL;
        if (G_28_s) REXXC_WriteShadow(&G_28, G_28_w, G_28_s), G_28_s = 2;
        return (9);

    RETURN_LABEL:

        if (G_28_s) REXXC_WriteShadow(&G_28, G_28_w, G_28_s), G_28_s = 2;
        return (SEGMENT_RETURNS);
}

/* Raises H by 1 and returns the constant 1, so a caller gets both a value and a side effect. It
   works on the variable H whatever argument was passed. */
static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long H_27_w = 0;
    int H_27_s = 0;
    long long typed0 = 0;
     
    ONE_LABEL:

        REXXC_line = 65;
        if (REXXC_TYPED_READY(H_27, H_27_w, H_27_s) && REXXC_FitsWhole(typed0 = 1 + H_27_w))
            H_27_w = typed0, H_27_s = 1;
        else
        {
            REXXC_Assign(&H_27, REXXC_AddNV(1, REXXC_Current(&H_27, H_27_s, H_27_w), &constBuf[j++]));
            j-=1;
            H_27_s = 0;
        }
        REXXC_line = 66;
        /* The constant has static storage, so the pointer stays valid after this function returns.
           Storing it does not end the routine: H is still written back at RETURN_LABEL. */
        activation->returnValue = &constant5;
        /* fn keeps the label that was asked for even when a later segment is running. If the main
           program had run on into ONE, its RETURN would end the program with this value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (H_27_s) REXXC_WriteShadow(&H_27, H_27_w, H_27_s), H_27_s = 2;
        return (10);

    RETURN_LABEL:

        if (H_27_s) REXXC_WriteShadow(&H_27, H_27_w, H_27_s), H_27_s = 2;
        return (SEGMENT_RETURNS);
}

/* Two plain targets and an end mark. REXX gives the first target one word and the last target the
   rest of the text, so the order here decides what P and Q receive. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_25),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_24),
                                                  PARSE_ITEM_END};
 
/* Splits "x y" into P = "x" and Q = "y". The template points at the shared entries, so the main
   program sees both values without any write-back. */
static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SPLIT_LABEL:

        REXXC_line = 67;
        REXXC_Parse("x y", parseTemplate0, FALSE);
        goto RETURN_LABEL;
        return (11);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment11(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    STEP_LABEL:

        REXXC_line = 69;
        REXXC_Assign(&I_23, &constant6);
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

/* Kept in program order, because a segment that runs on names its successor by its position in
   this table. */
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
    segment9,
    segment10,
    segment11,
};

/* Translates a label number into a position in segments; RAISE, for example, is label 1 but
   segment 4. The two orders differ, so a row has to be placed by label and filled with the
   segment's position. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* RAISE_L */
    7,  /* SPIN_L */
    11,  /* STEP_L */
    5,  /* TWICE_L */
    2,  /* DOUBLE_L */
    10,  /* SPLIT_L */
    3,  /* NEXT_L */
    1,  /* BUMP_L */
    8,  /* INCR_L */
    6,  /* DOUBLE2_L */
    9,  /* ONE_L */
    -1  /* UNKNOWN */
};

/* Runs a routine by label number or by name and returns its value, or NULL if it gave none.
   Activation lives on the C stack, so nested calls such as TWICE calling DOUBLE2 each have their
   own. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Only numbers outside the label range are looked up by name. "SPIN" is found at index 1
           and becomes entry 2; a negative index becomes UNKNOWN. fn is not changed, so the segment
           can still tell what was requested. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    /* entry is between 0 and UNKNOWN by now, and the table has a row for each of these values. */
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The first segment comes from the label and any further one from the return value of the
       segment before it; SEGMENT_RETURNS ends the chain. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the line of the calling clause, since the routine set REXXC_line for its own
       clauses. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
