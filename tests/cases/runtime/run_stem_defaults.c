/* QUILLFEN: run_stem_defaults.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* A symbol pairs a variable's name with its current value. These start with no text and every flag
   off, and segment0 gives each its starting value before the first statement. */
SYMBOL_ENTRY I_17 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_9 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_15 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_12 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_13 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_14 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_10 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_16 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEG_11 = {"NEG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Stems have no initialiser here, so main fills in their names before the program runs. */
RexxStemType S_7_S;
RexxStemType B_6_S;
RexxStemType A_5_S;
RexxStemType FLAG_4_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The largest whole number with nine digits, the default Rexx precision, so it still carries a
   number beside its text. */
SYMBOL_ENTRY constant1 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3708, 0, 0.000000, "now", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {64670, 0, 0.000000, "again", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3728, 0, 0.000000, "key", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3846, 0, 0.000000, "far", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {5566, 0, 0.000000, "squares", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {63316, 0, 0.000000, "flags", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The number is 1 but the text is "01". Rexx compares tails as text, so FLAG.01 and FLAG.1 are
   different elements. */
SYMBOL_ENTRY constant23 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {14566, 0, 0.000000, "near", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Ten digits exceed the nine of the default precision, so the number field is 0 with its flag off
   and the value is held as text. */
SYMBOL_ENTRY constant28 = {NULL, {21832, 0, 0.000000, "1000000000", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {130, -3, 0.000000, "-3", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {21570, 0, 0.000000, "primes", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* Held as a floating value with the text "2.0", not as the whole number 2. The text is what
   matters when it is used as a tail. */
SYMBOL_ENTRY constant32 = {NULL, {51, 0, 2L, "2.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {58020, 0, 0.000000, "minus", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {23198, 0, 0.000000, "zero one", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {35744, 0, 0.000000, "two point oh", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {2892, 0, 0.000000, "NEG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Each list names the parts of one tail and ends with NULL. A variable is listed by address, so
   its value is looked up when the element is used; here the same list serves every pass of the
   loop over I. */
SYMBOL_ENTRY *compound0[] = {&I_17,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&I_17,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&K_15,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&T_14,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&K_15,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&T_14,
                             NULL};
/* A constant tail points at a constant entry, so this one names element 1 whatever the variables
   hold. */
SYMBOL_ENTRY *compound6[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant9,
                             NULL};
/* Uses the "01" constant and not "1", so that the leading zero stays in the tail. */
SYMBOL_ENTRY *compound8[] = {&constant23,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant21,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant22,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&K_15,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&T_14,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant30,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&N_13,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&M_12,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&N_13,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&M_12,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&I_17,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&I_17,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&NEG_11,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&NEG_11,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant13,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&K_15,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&X_10,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&X_10,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound33[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&constant12,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&constant12,
                              NULL};
SYMBOL_ENTRY *compound36[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound37[] = {&constant12,
                              NULL};
SYMBOL_ENTRY *compound38[] = {&I_17,
                              NULL};
SYMBOL_ENTRY *compound39[] = {&J_9,
                              NULL};
SYMBOL_ENTRY *compound40[] = {&I_17,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The jump buffer is armed before the program starts, because EXIT_LABEL in segment0 relies on
       it. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_7_S.name.v.string = "S.";
    /* The flags mark the name as usable as text and not as a whole or floating number. The same
       four settings are made for each stem. */
    S_7_S.name.v.string_ok = TRUE;
    S_7_S.name.v.number_ok = FALSE;
    S_7_S.name.v.floating_ok = FALSE;
    B_6_S.name.v.string = "B.";
    B_6_S.name.v.string_ok = TRUE;
    B_6_S.name.v.number_ok = FALSE;
    B_6_S.name.v.floating_ok = FALSE;
    A_5_S.name.v.string = "A.";
    A_5_S.name.v.string_ok = TRUE;
    A_5_S.name.v.number_ok = FALSE;
    A_5_S.name.v.floating_ok = FALSE;
    FLAG_4_S.name.v.string = "FLAG.";
    FLAG_4_S.name.v.string_ok = TRUE;
    FLAG_4_S.name.v.number_ok = FALSE;
    FLAG_4_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The first pass walks argv[1] to its end; later passes start on the space just written
           and walk on to the next terminator. With one argument or none the outer loop does not
           run. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_stem_defaults.rex";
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
    /* Records the loops now running, innermost last. Each loop pushes its number before its top
       label and pops at its bottom label, so a jump out of a loop must pass through that bottom. */
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep6 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown6;
    /* The whole-number shadow of I. It counts only while I_17_s is set, which marks it as newer
       than the symbol I_17. */
    long long I_17_w = 0;
    int I_17_s = 0;
    long long J_9_w = 0;
    int J_9_s = 0;
    /* A trial result is put here first, so that a shadow keeps its old value if REXXC_FitsWhole
       turns the new one down. */
    long long typed0 = 0;
    int loopStepIsWhole6 = 0;
    long long loopStepWhole6 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&J_9, &constant16);
        (REXXC_Assign)(&X_10, &constant25);
        (REXXC_Assign)(&NEG_11, &constant39);
        (REXXC_Assign)(&M_12, &constant19);
        (REXXC_Assign)(&N_13, &constant20);
        (REXXC_Assign)(&T_14, &constant24);
        (REXXC_Assign)(&K_15, &constant17);
        (REXXC_Assign)(&LINE_16, &constant33);
        (REXXC_Assign)(&I_17, &constant15);
        REXXC_line = 5;
        /* Gives every element of FLAG. the value 1, including those never named. */
        REXXC_SetStem(&FLAG_4_S, &constant7);
        REXXC_line = 6;
        (REXXC_Assign)(&I_17, &constant7);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 12 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 12)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* The remainder is written to a constBuf slot taken with j++. Both branches give the slot
           back, since either may be taken and j would drift otherwise. */
        if (!REXXC_EqualNV_(0, REXXC_RemainderVN(REXXC_Current(&I_17, I_17_s, I_17_w), 3, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_SetElement(&FLAG_4_S, &constant6, I_17_s, I_17_w, compound0);

    IF_END_1_LABEL:

        REXXC_line = 6;
        /* Adds 1 in the shadow alone, leaving the symbol untouched, as long as the sum fits. From
           12 this gives 13 and the next test ends the loop. */
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            /* The slow path brings the symbol up to date and increments it there. The flag is then
               cleared because the shadow is now the older of the two. */
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        (REXXC_Assign)(&LINE_16, &constant0);
        REXXC_line = 10;
        (REXXC_Assign)(&I_17, &constant7);
        I_17_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 12 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 12)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Adds the twelve flags to LINE in order: 1 1 0 repeated four times. The value read takes
           one slot, which is given back on the next line. */
        REXXC_AppendPieces(&LINE_16, "1", REXXC_EvalElement(&FLAG_4_S, I_17_s, I_17_w, compound1), NULL);
        j-=1;
        REXXC_line = 10;
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        REXXC_Say(&constant18, &LINE_16, NULL);
        REXXC_line = 14;
        (REXXC_Assign)(&K_15, &constant4);
        REXXC_line = 15;
        (REXXC_SetCompound)(&FLAG_4_S, &constant34, compound2);
        REXXC_line = 16;
        (REXXC_Assign)(&T_14, &constant23);
        REXXC_line = 17;
        (REXXC_SetCompound)(&FLAG_4_S, &constant37, compound3);
        REXXC_line = 18;
        /* Reads seven elements: "text" for the tail key, "zero one" for T, 1 for FLAG.1, 0 for
           FLAG.3, "zero one" for FLAG.01, 0 for FLAG.12 and the default 1 for FLAG.13. The
           parentheses round the name keep a function-like macro of that name from expanding. */
        REXXC_Say((REXXC_EvalCompound)(&FLAG_4_S, compound4), (REXXC_EvalCompound)(&FLAG_4_S, compound5), (REXXC_EvalCompound)(&FLAG_4_S, compound6), (REXXC_EvalCompound)(&FLAG_4_S, compound7), (REXXC_EvalCompound)(&FLAG_4_S, compound8), (REXXC_EvalCompound)(&FLAG_4_S, compound9), (REXXC_EvalCompound)(&FLAG_4_S, compound10), NULL);
        /* One slot is given back for each of the seven reads; the count must follow the number of
           elements in the call. */
        j-=7;
        REXXC_line = 19;
        /* Assigning to a stem drops its separate elements along with the old default, so all of
           FLAG. now reads as "again". */
        REXXC_SetStem(&FLAG_4_S, &constant3);
        REXXC_line = 20;
        /* FLAG.3 and the elements set through K and T lose their values here, and FLAG.100, which
           was never set, gives the same "again". */
        REXXC_Say((REXXC_EvalCompound)(&FLAG_4_S, compound11), (REXXC_EvalCompound)(&FLAG_4_S, compound12), (REXXC_EvalCompound)(&FLAG_4_S, compound13), (REXXC_EvalCompound)(&FLAG_4_S, compound14), NULL);
        j-=4;
        REXXC_line = 21;
        (REXXC_SetCompound)(&FLAG_4_S, &constant13, compound15);
        REXXC_line = 22;
        /* Setting one element leaves the new default in place: FLAG.3 is 7 and FLAG.4 is still
           "again". */
        REXXC_Say((REXXC_EvalCompound)(&FLAG_4_S, compound16), (REXXC_EvalCompound)(&FLAG_4_S, compound17), NULL);
        j-=2;
        REXXC_line = 23;
        (REXXC_Assign)(&N_13, &constant28);
        REXXC_line = 24;
        (REXXC_SetCompound)(&FLAG_4_S, &constant5, compound18);
        REXXC_line = 25;
        (REXXC_Assign)(&M_12, &constant36);
        REXXC_line = 26;
        (REXXC_SetCompound)(&FLAG_4_S, &constant27, compound19);
        REXXC_line = 27;
        /* Tests tails far beyond the small ones. N is 1000000000 and gives "far", M is 123456789
           and gives "near", and 999999999 was never set, so it gives "again". */
        REXXC_Say((REXXC_EvalCompound)(&FLAG_4_S, compound20), (REXXC_EvalCompound)(&FLAG_4_S, compound21), (REXXC_EvalCompound)(&FLAG_4_S, compound22), NULL);
        j-=3;
        REXXC_line = 29;
        (REXXC_Assign)(&I_17, &constant7);
        I_17_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 29;
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 5)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 30;
        if (!getBoolean(REXXC_RemainderVN(REXXC_Current(&I_17, I_17_s, I_17_w), 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_END_2_LABEL;
        }
        else
        {
            j-=1;
        }
        /* Stores the square under I, giving A.1 = 1, A.3 = 9 and A.5 = 25. The product takes a
           constBuf slot, which stays in use until the element has been set. */
        REXXC_SetElement(&A_5_S, REXXC_Multiply(REXXC_Current(&I_17, I_17_s, I_17_w), REXXC_Current(&I_17, I_17_s, I_17_w), &constBuf[j++]), I_17_s, I_17_w, compound23);
        j-=1;

    IF_END_2_LABEL:

        REXXC_line = 29;
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 32;
        (REXXC_Assign)(&LINE_16, &constant0);
        REXXC_line = 33;
        (REXXC_Assign)(&I_17, &constant6);
        I_17_s = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 33;
        /* Runs from 0 to 6, one step beyond the stored elements at each end, so that unset
           neighbours are read as well. */
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 6 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 6)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 34;
        /* A. has no default, so an unset element reads as its own name. The pieces are A.0, 1,
           A.2, 9, A.4, 25 and A.6. */
        REXXC_AppendPieces(&LINE_16, "1", REXXC_EvalElement(&A_5_S, I_17_s, I_17_w, compound24), NULL);
        j-=1;
        REXXC_line = 33;
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 36;
        REXXC_Say(&constant14, &LINE_16, NULL);
        REXXC_line = 37;
        (REXXC_Assign)(&NEG_11, &constant29);
        REXXC_line = 38;
        (REXXC_SetCompound)(&A_5_S, &constant35, compound25);
        REXXC_line = 39;
        /* A negative tail works like any other text, so the first element is "minus". The others
           were never set and read as A.7 and A.key; K holds "key" in lower case and its value goes
           into the name as it is. */
        REXXC_Say((REXXC_EvalCompound)(&A_5_S, compound26), (REXXC_EvalCompound)(&A_5_S, compound27), (REXXC_EvalCompound)(&A_5_S, compound28), NULL);
        j-=3;
        REXXC_line = 40;
        (REXXC_Assign)(&X_10, &constant32);
        REXXC_line = 41;
        (REXXC_SetCompound)(&A_5_S, &constant38, compound29);
        REXXC_line = 42;
        /* X is "2.0", which equals 2 as a number but not as text. A.2 is therefore still unset and
           reads as its name, while A.X gives "two point oh". */
        REXXC_Say((REXXC_EvalCompound)(&A_5_S, compound30), (REXXC_EvalCompound)(&A_5_S, compound31), NULL);
        j-=2;
        REXXC_line = 44;
        /* Reads B.5 before the stem has a default, so the element's own name comes out. */
        REXXC_Say((REXXC_EvalCompound)(&B_6_S, compound32), NULL);
        j-=1;
        REXXC_line = 45;
        REXXC_SetStem(&B_6_S, &constant2);
        REXXC_line = 46;
        /* Both elements now read "now", including B.5, which was read before the default was
           given. */
        REXXC_Say((REXXC_EvalCompound)(&B_6_S, compound33), (REXXC_EvalCompound)(&B_6_S, compound34), NULL);
        j-=2;
        REXXC_line = 47;
        (REXXC_SetCompound)(&B_6_S, &constant12, compound35);
        REXXC_line = 48;
        /* Prints the default "now" for B.5 and the 6 just stored for B.6. */
        REXXC_Say((REXXC_EvalCompound)(&B_6_S, compound36), (REXXC_EvalCompound)(&B_6_S, compound37), NULL);
        j-=2;
        REXXC_line = 50;
        /* The sieve starts with every number marked as prime; the loops below store 0 for the
           composites. */
        REXXC_SetStem(&S_7_S, &constant7);
        REXXC_line = 51;
        (REXXC_Assign)(&I_17, &constant8);
        I_17_s = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 51;
        if (!REXXC_NotGreaterVN_(REXXC_Multiply(REXXC_Current(&I_17, I_17_s, I_17_w), REXXC_Current(&I_17, I_17_s, I_17_w), &constBuf[j++]), 60))
        {
            j-=1;
            goto DO_5_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 52;
        if (!getBoolean(REXXC_EvalElement(&S_7_S, I_17_s, I_17_w, compound38)))
        {
            j-=1;
            goto IF_END_3_LABEL;
        }
        else
        {
            j-=1;
        }
        /* Crossing out starts at I * I, since smaller multiples have a smaller factor and are
           already 0. The product goes straight to J's shadow when it fits. */
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w * I_17_w))
            J_9_w = typed0, J_9_s = 1;
        else
        {
            REXXC_Assign(&J_9, REXXC_Multiply(REXXC_Current(&I_17, I_17_s, I_17_w), REXXC_Current(&I_17, I_17_s, I_17_w), &constBuf[j++]));
            j-=1;
            /* J was assigned through its symbol on this path, so a shadow left from an earlier run
               of the inner loop must not count. */
            J_9_s = 0;
        }
        /* The BY value is taken once, before the loop. Adding 0 makes it a number, and loopStep6
           keeps it apart from I. */
        REXXC_AssignNumber(&loopStep6, REXXC_AddVN(REXXC_Current(&I_17, I_17_s, I_17_w), 0, &constBuf[j++]));
        j-=1;
        /* Also keeps the step as a plain number if it is whole, so the increment below can stay in
           the shadow. */
        loopStepIsWhole6 = REXXC_LoadWhole(&loopStep6, &loopStepWhole6);
        /* The sign of the step decides which way the end test compares. Here the step is I, at
           least 2, so the loop counts up. */
        loopDown6 = REXXC_LessVN_(&loopStep6, 0);
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 52;
        /* Counting down ends below 60 and counting up ends above it. For I = 7, J takes 49 and 56
           and the loop ends at 63. */
        if (loopDown6 ? (REXXC_TYPED_READY(J_9, J_9_w, J_9_s) ? J_9_w < 60 : REXXC_LessVN_(REXXC_Current(&J_9, J_9_s, J_9_w), 60)) : (REXXC_TYPED_READY(J_9, J_9_w, J_9_s) ? J_9_w > 60 : REXXC_GreaterVN_(REXXC_Current(&J_9, J_9_s, J_9_w), 60)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 53;
        /* Marks J as composite. Some numbers are marked more than once, such as 30 by 2, 3 and 5,
           and the repeat does no harm. */
        REXXC_SetElement(&S_7_S, &constant6, J_9_s, J_9_w, compound39);
        REXXC_line = 52;
        /* Needs a whole step as well as a ready shadow. Otherwise the symbol is increased by
           loopStep6 and J's shadow is retired. */
        if (loopStepIsWhole6 && REXXC_TYPED_READY(J_9, J_9_w, J_9_s) && REXXC_FitsWhole(typed0 = J_9_w + loopStepWhole6))
            J_9_w = typed0, J_9_s = 1;
        else
        {
            REXXC_Increment(REXXC_Current(&J_9, J_9_s, J_9_w), &loopStep6);
            J_9_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        /* Pops the inner loop alone; loop 5 is still running and stays on the stack. */
        loopIndex--;

    IF_END_3_LABEL:

        REXXC_line = 51;
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 56;
        (REXXC_Assign)(&LINE_16, &constant0);
        REXXC_line = 57;
        (REXXC_Assign)(&I_17, &constant8);
        I_17_s = 0;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 57;
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 60 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 60)))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 58;
        /* Elements that were never crossed out still read the default 1, which makes the test true
           for the primes. */
        if (!getBoolean(REXXC_EvalElement(&S_7_S, I_17_s, I_17_w, compound40)))
        {
            j-=1;
            goto IF_END_4_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_AppendPieces(&LINE_16, "1", REXXC_Current(&I_17, I_17_s, I_17_w), NULL);

    IF_END_4_LABEL:

        REXXC_line = 57;
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 1))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 1);
            I_17_s = 0;
        }
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 60;
        REXXC_Say(&constant31, &LINE_16, NULL);
        goto EXIT_LABEL;
        if (I_17_s) REXXC_WriteShadow(&I_17, I_17_w, I_17_s);
        if (J_9_s) REXXC_WriteShadow(&J_9, J_9_w, J_9_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves segment0 and REXXC_Function in one jump and lands in runProgram, so neither of
           them reaches its own return. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, with UNKNOWN as the last entry. The -1 there is what sends a call
   outside the program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A NULL result stands for a call that returned no value, and the scope flag starts off until
       a segment sets it. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* labelTable has no names in this program, only its closing NULL, so a lookup has nothing
           of its own to match. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The fn passed on stays the label of the original call even when control runs on into a later
       segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
