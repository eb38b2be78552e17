/* QUILLFEN: integer_view_edges_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers index labelSegment. UNKNOWN is one past the last known entry, so the range test in
   REXXC_Function depends on it staying the larger value. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The NULL ends the list, so there is no label here to find by name. A name found at index n would
   become entry n + 1, because entry 0 is the main program. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_463 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_467 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_465 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_466 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORDS_468 = {"WORDS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_464 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType V_40_S;
/* A numeric constant carries its value and its exact text together, then the text length and that
   length plus one: 9 and 10 for "999999998". A change to the text has to be carried into the value
   and both lengths. */
SYMBOL_ENTRY constant0 = {NULL, {43692, 999999998, 0.000000, "999999998", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15688, 32765, 0.000000, "32765", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {31368, 32769, 0.000000, "32769", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Text made of several numbers is not itself a number, so the numeric field stays 0 and the flags
   differ from those of constant0. */
SYMBOL_ENTRY constant7 = {NULL, {53438, 0, 0.000000, "10000 23333.3333 1 1.07374182E+9", 0, 0, 1, 1, 1, 0, 0, 32, 33, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {30154, 0, 0.000000, "1000 1000.001 500000000 256 -2 21845 -21845", 0, 0, 1, 1, 1, 0, 0, 43, 44, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {62520, 0, 0.000000, "forty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {32434, 39998, 0.000000, "39998", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The value equals that of constant10, but the text keeps its leading zero. Rexx compares stem
   tails as text, so V.040000 and V.40000 are different elements. */
SYMBOL_ENTRY constant12 = {NULL, {64842, 40000, 0.000000, "040000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {26234, 0, 0.000000, "n=120000! 120000x", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {43564, -999999998, 0.000000, "-999999998", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {29514, 70000, 0.000000, "70000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {57280, 0, 0.000000, "1 0 1 0 1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {41608, 0, 0.000000, "32768 32767 65536 -32768", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {32746, 0, 0.000000, "1 0 1 0 1 0 1 1", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {47040, 0, 0.000000, "-32769 -32768 1.07380736E+9", 0, 0, 1, 1, 1, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {102, 0, 0.000000, "2.14748365E+9 4.29496730E+9 -2.14748365E+9", 0, 0, 1, 1, 1, 0, 0, 42, 43, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {10634, 0, 0.000000, "999999999 999999999 -1.00000000E+9", 0, 0, 1, 1, 1, 0, 0, 34, 35, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {3800, 0, 0.000000, "thousand", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {96, 0, 0.000000, "1.00001413E+9 999982506 999950884", 0, 0, 1, 1, 1, 0, 0, 33, 34, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {96, 0, 0.000000, "1.23456789E+9 -1.23456789E+9 1.00000000E+10 1.00000000E+9", 0, 0, 1, 1, 1, 0, 0, 57, 58, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {112, 0, 0.000000, "9.99980000E+9 -9.99980000E+9 9.99970000E+14", 0, 0, 1, 1, 1, 0, 0, 43, 44, 0, 0}, -1, NULL};
/* A tail list ends with NULL. This one points at the variable K rather than a constant, so the
   element it selects follows K's value: once K is 40000 it selects the same element as compound1. */
SYMBOL_ENTRY *compound0[] = {&K_467,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&K_467,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant12,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. The longjmp at EXIT_LABEL
       arrives here a second time with 1, so the program is not started again and runProgram simply
       returns. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is the string the later arguments are joined to. With
       no argument or just one, the loop below does not run and argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    V_40_S.name.v.string = "V.";
    /* The stem name is text only, so the string flag is set and both numeric flags are cleared.
       This has to happen before segment0 stores or reads an element of V. */
    V_40_S.name.v.string_ok = TRUE;
    V_40_S.name.v.number_ok = FALSE;
    V_40_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The scan resumes from the blank written on the previous pass and stops at the next
           terminator. Overwriting that terminator turns "a" and "b" into the single command line
           "a b". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "integer_view_edges_optimized.rex";
    REXXC_Initialize();
    /* NULL tells the runtime that no command line was given, which keeps that case apart from an
       empty argument. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Handed back by REXXC_Function once the segments are done; it stays NULL unless a segment
       stores a result. */
    SYMBOL_ENTRY *returnValue;
    /* When a segment sets this to TRUE, REXXC_Function ends the variable scope before it returns. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for a segment number, which is an index starting at 0. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter6;
    long loopCounter5;
    long loopCounter4;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* Each _w variable is a whole-number copy of a Rexx variable, and its _s flag is nonzero while
       that copy is the current value. A direct assignment to the record must leave the flag at 0,
       or later reads would use the old copy. */
    long long COUNT_464_w = 0;
    int COUNT_464_s = 0;
    long long I_463_w = 0;
    int I_463_s = 0;
    long long WORDS_468_w = 0;
    int WORDS_468_s = 0;
    long long X_465_w = 0;
    int X_465_s = 0;
    long long Y_466_w = 0;
    int Y_466_s = 0;
    /* Holds a candidate result until REXXC_FitsWhole accepts it, so a rejected sum does not
       disturb the copy it was computed from. */
    long long typed0 = 0;
    /* Tells whether loopLimitWhole2 may be used; if not, the loop test compares against the
       loopLimit2 record. */
    int loopWhole2 = 0;
    long long loopLimitWhole2 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        puts("32768 32767 65536 -32768");
        REXXC_line = 3;
        puts("-32769 -32768 1.07380736E+9");
        REXXC_line = 4;
        (REXXC_Assign)(&I_463, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if ((REXXC_TYPED_READY(I_463, I_463_w, I_463_s) ? I_463_w > 32769 : REXXC_GreaterVN_(REXXC_Current(&I_463, I_463_s, I_463_w), 32769)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_463, I_463_s, I_463_w), NULL);
        if (REXXC_TYPED_READY(I_463, I_463_w, I_463_s) && REXXC_FitsWhole(typed0 = I_463_w + 2))
            I_463_w = typed0, I_463_s = 1;
        else
        {
            /* The slow path increments the Rexx value itself, so the flag is cleared to make the
               record current again. */
            REXXC_IncrementN(REXXC_Current(&I_463, I_463_s, I_463_w), 2);
            I_463_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        (REXXC_Assign)(&I_463, &constant11);
        /* The previous loop may have left 32771 in the copy. Without this reset, the new start
           value 39998 would be ignored. */
        I_463_s = 0;
        /* The limit is computed once, before the first test: 40000 + 2, then + 0, gives 40002.
           Changes made inside the loop could not move it. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_AddNV(40000, &constant4, &constBuf[j++]), 0, REXXC_Slot()));
        /* Gives back the two temporaries used by the nested additions, once the result has been
           assigned. */
        j-=2;
        loopWhole2 = REXXC_LoadWhole(&loopLimit2, &loopLimitWhole2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 6;
        /* The native comparison needs both sides as whole numbers. The values printed are 39998,
           40000 and 40002; 40004 stops the loop. */
        if ((REXXC_TYPED_READY(I_463, I_463_w, I_463_s) && loopWhole2 ? I_463_w > loopLimitWhole2 : REXXC_Greater_(REXXC_Current(&I_463, I_463_s, I_463_w), &loopLimit2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_463, I_463_s, I_463_w), NULL);
        if (REXXC_TYPED_READY(I_463, I_463_w, I_463_s) && REXXC_FitsWhole(typed0 = I_463_w + 2))
            I_463_w = typed0, I_463_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_463, I_463_s, I_463_w), 2);
            I_463_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        (REXXC_Assign)(&COUNT_464, &constant2);
        (REXXC_Assign)(&I_463, &constant3);
        I_463_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 8;
        if ((REXXC_TYPED_READY(I_463, I_463_w, I_463_s) ? I_463_w > 70000 : REXXC_GreaterVN_(REXXC_Current(&I_463, I_463_s, I_463_w), 70000)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(COUNT_464, COUNT_464_w, COUNT_464_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_464_w))
            COUNT_464_w = typed0, COUNT_464_s = 1;
        else
        {
            REXXC_Assign(&COUNT_464, REXXC_AddNV(1, REXXC_Current(&COUNT_464, COUNT_464_s, COUNT_464_w), &constBuf[j++]));
            j-=1;
            COUNT_464_s = 0;
        }
        if (REXXC_TYPED_READY(I_463, I_463_w, I_463_s) && REXXC_FitsWhole(typed0 = I_463_w + 1))
            I_463_w = typed0, I_463_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_463, I_463_s, I_463_w), 1);
            I_463_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_Say(REXXC_Current(&COUNT_464, COUNT_464_s, COUNT_464_w), REXXC_Current(&I_463, I_463_s, I_463_w), NULL);
        REXXC_line = 9;
        (REXXC_Assign)(&X_465, &constant0);
        /* A plain C counter controls the repetition, separate from the Rexx variable being
           changed; values 0, 1 and 2 give three passes. */
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        if (loopCounter4 == 3)
            goto DO_4_BOTTOM;
        REXXC_line = 9;
        /* X starts at 999999998, so the first pass gives 999999999 and the second needs ten
           digits. Rexx works to nine digits by default, so a sum REXXC_FitsWhole refuses goes
           through REXXC_AddNV. */
        if (REXXC_TYPED_READY(X_465, X_465_w, X_465_s) && REXXC_FitsWhole(typed0 = 1 + X_465_w))
            X_465_w = typed0, X_465_s = 1;
        else
        {
            REXXC_Assign(&X_465, REXXC_AddNV(1, REXXC_Current(&X_465, X_465_s, X_465_w), &constBuf[j++]));
            j-=1;
            X_465_s = 0;
        }
        REXXC_Say(REXXC_Current(&X_465, X_465_s, X_465_w), NULL);
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        (REXXC_Assign)(&Y_466, &constant14);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        if (loopCounter5 == 3)
            goto DO_5_BOTTOM;
        REXXC_line = 10;
        /* The mirror case on the negative side: -999999998 becomes -999999999, and the next
           subtraction also reaches ten digits. */
        if (REXXC_TYPED_READY(Y_466, Y_466_w, Y_466_s) && REXXC_FitsWhole(typed0 = Y_466_w - 1))
            Y_466_w = typed0, Y_466_s = 1;
        else
        {
            REXXC_Assign(&Y_466, REXXC_SubtractVN(REXXC_Current(&Y_466, Y_466_s, Y_466_w), 1, &constBuf[j++]));
            j-=1;
            Y_466_s = 0;
        }
        REXXC_Say(REXXC_Current(&Y_466, Y_466_s, Y_466_w), NULL);
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        /* Finished text goes straight to puts and needs no variable or temporary, which is why j
           is not adjusted here. */
        puts("999999999 999999999 -1.00000000E+9");
        REXXC_line = 12;
        puts("1.00001413E+9 999982506 999950884");
        REXXC_line = 13;
        puts("9.99980000E+9 -9.99980000E+9 9.99970000E+14");
        REXXC_line = 14;
        puts("1000 1000.001 500000000 256 -2 21845 -21845");
        REXXC_line = 15;
        puts("10000 23333.3333 1 1.07374182E+9");
        REXXC_line = 16;
        puts("1.23456789E+9 -1.23456789E+9 1.00000000E+10 1.00000000E+9");
        REXXC_line = 18;
        puts("1 0 1 0 1 0 1 1");
        REXXC_line = 19;
        puts("1 0 1 0 1");
        REXXC_line = 20;
        puts("n=120000! 120000x");
        REXXC_line = 21;
        (REXXC_Assign)(&K_467, &constant10);
        (REXXC_SetCompound)(&V_40_S, &constant9, compound0);
        (REXXC_SetCompound)(&V_40_S, REXXC_BlankJoin((REXXC_EvalCompound)(&V_40_S, compound1), &constant22, NULL), compound2);
        /* One temporary held the element that was read and one the joined text. V.40000 went from
           "forty" to "forty thousand" in this step. */
        j-=2;
        /* The first two reads reach the same element, through K and through the constant 40000.
           The third uses the text 040000, which was not assigned, so Rexx shows its name,
           V.040000. */
        REXXC_Say((REXXC_EvalCompound)(&V_40_S, compound3), (REXXC_EvalCompound)(&V_40_S, compound4), (REXXC_EvalCompound)(&V_40_S, compound5), NULL);
        j-=3;
        REXXC_line = 22;
        (REXXC_Assign)(&WORDS_468, &constant2);
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 22;
        /* The counter is compared with constant10 as a Rexx value, which costs a temporary on each
           test. */
        if (REXXC_Equal_(CN(loopCounter6), &constant10))
        {
            /* Both outcomes of the test must release that temporary. Doing it on one path only
               would let j drift, up to 40000 times on the path that continues. */
            j-=1;
            goto DO_6_BOTTOM;
        }
        else
        {
            j-=1;
        }
        if (REXXC_TYPED_READY(WORDS_468, WORDS_468_w, WORDS_468_s) && REXXC_FitsWhole(typed0 = 1 + WORDS_468_w))
            WORDS_468_w = typed0, WORDS_468_s = 1;
        else
        {
            REXXC_Assign(&WORDS_468, REXXC_AddNV(1, REXXC_Current(&WORDS_468, WORDS_468_s, WORDS_468_w), &constBuf[j++]));
            j-=1;
            WORDS_468_s = 0;
        }
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        /* WORDS gains 1 on each of the 40000 passes, so 40000 is printed. */
        REXXC_Say(REXXC_Current(&WORDS_468, WORDS_468_s, WORDS_468_w), NULL);
        REXXC_line = 23;
        puts("2.14748365E+9 4.29496730E+9 -2.14748365E+9");
        goto EXIT_LABEL;
        if (COUNT_464_s) REXXC_WriteShadow(&COUNT_464, COUNT_464_w, COUNT_464_s);
        if (I_463_s) REXXC_WriteShadow(&I_463, I_463_w, I_463_s);
        if (WORDS_468_s) REXXC_WriteShadow(&WORDS_468, WORDS_468_w, WORDS_468_s);
        if (X_465_s) REXXC_WriteShadow(&X_465, X_465_w, X_465_s);
        if (Y_466_s) REXXC_WriteShadow(&Y_466, Y_466_w, Y_466_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps back to the setjmp in runProgram, which must still be active. The call does not
           return, so the code after the segment loop in REXXC_Function is skipped. */
        longjmp(env, 1);
}

/* Indexed by segment number, so the order here must match the numbers in labelSegment. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps an entry number to the segment that contains it; -1 marks an entry with no segment in this
   program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Resolves the call to an entry, runs its segments in turn, and otherwise passes the name to
   REXXC_Run. A number outside the known range is looked up by name first. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite REXXC_line as they go, so the caller's value is kept to be restored on
       return. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This must be tested before the loop, because -1 is also SEGMENT_RETURNS and the loop would
       end at once with a NULL result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one. Only the first receives the requested
       entry; later ones get MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
