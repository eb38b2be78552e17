/* QUILLFEN: integer_view_edges.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Entry numbers for labelSegment, with the main program first. In segment0 some variables live in
   two places, a SYMBOL_ENTRY and a C integer with a state flag; the loops count on the integer
   while it is usable and go back to the runtime's decimal arithmetic when a result does not fit. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* With no label names in the list, the main program is the one entry that leads to a segment. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_23 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_22 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_29 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_17 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_30 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_31 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_19 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_20 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_21 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_25 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_24 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_18 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIMIT_27 = {"LIMIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORDS_16 = {"WORDS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_28 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_26 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType V_1_S;
SYMBOL_ENTRY constant0 = {NULL, {43692, 999999998, 0.000000, "999999998", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {15688, 32765, 0.000000, "32765", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {15690, 32767, 0.000000, "32767", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {31368, 32769, 0.000000, "32769", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {15758, 31623, 0.000000, "31623", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {53438, 0, 0.000000, "10000 23333.3333 1 1.07374182E+9", 0, 0, 1, 1, 1, 0, 0, 32, 33, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {30154, 0, 0.000000, "1000 1000.001 500000000 256 -2 21845 -21845", 0, 0, 1, 1, 1, 0, 0, 43, 44, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {62520, 0, 0.000000, "forty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Equal in value to "40000", but the decimal point leaves the integer and its flag at 0. The forms
   "040000" and " 40000 " below do carry the integer 40000 while keeping their own text. */
SYMBOL_ENTRY constant23 = {NULL, {30026, 0, 0.000000, "40000.0", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {30024, 40001, 0.000000, "40001", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {32432, 39999, 0.000000, "39999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {26234, 0, 0.000000, "n=120000! 120000x", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {64842, 40000, 0.000000, "040000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {43564, -999999998, 0.000000, "-999999998", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {29514, 70000, 0.000000, "70000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {57280, 0, 0.000000, "1 0 1 0 1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {46442, 0, 0.000000, "LIMIT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {36165, -32768, 0.000000, "-32768", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {62824, 40000, 0.000000, " 40000 ", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {102, 0, 0.000000, "2.14748365E+9 4.29496730E+9 -2.14748365E+9", 0, 0, 1, 1, 1, 0, 0, 42, 43, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {10634, 0, 0.000000, "999999999 999999999 -1.00000000E+9", 0, 0, 1, 1, 1, 0, 0, 34, 35, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {3800, 0, 0.000000, "thousand", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {96, 0, 0.000000, "1.23456789E+9 -1.23456789E+9 1.00000000E+10 1.00000000E+9", 0, 0, 1, 1, 1, 0, 0, 57, 58, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* A tail list for a compound variable, ended by NULL. It points at K itself, not at a copy, so the
   tail follows the value K has when the list is used. */
SYMBOL_ENTRY *compound0[] = {&K_17,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant25,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant25,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&K_17,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant25,
                             NULL};
/* The tail "040000" is another text than "40000". REXX matches tails as strings, so this list
   names a different element of V. than compound4 does. */
SYMBOL_ENTRY *compound5[] = {&constant30,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Runs the program on the first return of setjmp. After the longjmp the value is 1 and control
       falls out of the function. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the string that the later arguments are joined onto. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    V_1_S.name.v.string = "V.";
    /* The name of the stem exists as text alone, so the text is marked valid and both numeric
       forms are marked not valid. This is done before REXXC_RunMain starts any REXX statement. */
    V_1_S.name.v.string_ok = TRUE;
    V_1_S.name.v.number_ok = FALSE;
    V_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* For the arguments a, b and c the terminators after a and b turn into blanks, giving "a b
           c". It relies on the argument strings following one another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "integer_view_edges.rex";
    REXXC_Initialize();
    /* NULL tells runProgram that there were no arguments; otherwise argv[1] now spans the whole
       joined command line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL and is what REXXC_Function returns after the last segment. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Runs the whole REXX program from the top and ends in longjmp. For the variables with _w and _s
   partners, reads after a fast update must go through REXXC_Current, since the symbol entry may be
   behind the C integer. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter6;
    long loopCounter5;
    long loopCounter4;
    /* A loop limit gets a record of its own, so the limit worked out at the start holds even if
       the variable it came from changes later. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* The _w variable is the C integer for the REXX variable and _s its state: 1 after an update
       made in C, 0 when the symbol entry has the current value. Any direct assignment to the entry
       needs _s at 0 afterwards, or the old integer would win. */
    long long BIG_28_w = 0;
    int BIG_28_s = 0;
    long long COUNT_26_w = 0;
    int COUNT_26_s = 0;
    long long I_29_w = 0;
    int I_29_s = 0;
    long long WORDS_16_w = 0;
    int WORDS_16_s = 0;
    long long X_25_w = 0;
    int X_25_s = 0;
    long long Y_24_w = 0;
    int Y_24_s = 0;
    /* Holds a candidate result until REXXC_FitsWhole has accepted it, so the _w variable is never
       overwritten by a value that is then refused. */
    long long typed0 = 0;
    int loopWhole2 = 0;
    long long loopLimitWhole2 = 0;
    int loopWhole3 = 0;
    long long loopLimitWhole3 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&WORDS_16, &constant36);
        (REXXC_Assign)(&K_17, &constant14);
        (REXXC_Assign)(&Z_18, &constant26);
        (REXXC_Assign)(&S_19, &constant18);
        (REXXC_Assign)(&T_20, &constant19);
        (REXXC_Assign)(&W_21, &constant21);
        (REXXC_Assign)(&H_22, &constant12);
        (REXXC_Assign)(&A_23, &constant10);
        (REXXC_Assign)(&Y_24, &constant24);
        (REXXC_Assign)(&X_25, &constant22);
        (REXXC_Assign)(&COUNT_26, &constant43);
        (REXXC_Assign)(&LIMIT_27, &constant34);
        (REXXC_Assign)(&BIG_28, &constant41);
        (REXXC_Assign)(&I_29, &constant13);
        (REXXC_Assign)(&M_30, &constant15);
        (REXXC_Assign)(&N_31, &constant17);
        /* N starts at 32767 and becomes 32768; the line printed holds 32768, 32767, 65536 and
           -32768. */
        REXXC_line = 2;
        (REXXC_Assign)(&N_31, &constant5);
        (REXXC_Assign)(&N_31, (REXXC_AddNV)(1, &N_31, &constBuf[j++]));
        j-=1;
        REXXC_Say(&N_31, (REXXC_SubtractVN)(&N_31, 1, &constBuf[j++]), (REXXC_MultiplyNV)(2, &N_31, REXXC_Slot()), REXXC_Negate(&N_31, REXXC_Slot()), NULL);
        j-=3;
        /* M goes from -32768 to -32769. Its square is 1073807361, ten digits, which the REXX
           default of nine digits turns into 1.07380736E+9. */
        REXXC_line = 3;
        (REXXC_Assign)(&M_30, &constant35);
        (REXXC_Assign)(&M_30, (REXXC_SubtractVN)(&M_30, 1, &constBuf[j++]));
        j-=1;
        REXXC_Say(&M_30, (REXXC_AddNV)(1, &M_30, &constBuf[j++]), REXXC_Multiply(&M_30, &M_30, REXXC_Slot()), NULL);
        j-=2;
        /* Counts from 32765 to 32769 in steps of 2 and prints three values. I_29_s is still 0 from
           its declaration, so this first assignment needs no reset. */
        REXXC_line = 4;
        (REXXC_Assign)(&I_29, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        /* Compares in C when the macro reports the integer as usable. Otherwise REXXC_Current
           supplies an entry with the present value and the runtime compares that. */
        if ((REXXC_TYPED_READY(I_29, I_29_w, I_29_s) ? I_29_w > 32769 : REXXC_GreaterVN_(REXXC_Current(&I_29, I_29_s, I_29_w), 32769)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_29, I_29_s, I_29_w), NULL);
        /* The sum is stored in typed0 inside the condition, and I_29_w changes after both tests
           pass. On refusal it still has the old value, which the slow branch then increments. */
        if (REXXC_TYPED_READY(I_29, I_29_w, I_29_s) && REXXC_FitsWhole(typed0 = I_29_w + 2))
            I_29_w = typed0, I_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_29, I_29_s, I_29_w), 2);
            /* The runtime has just written the entry, so the C integer is out of date and must not
               be used as the current value. */
            I_29_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        (REXXC_Assign)(&BIG_28, &constant25);
        REXXC_line = 6;
        (REXXC_Assign)(&I_29, (REXXC_SubtractVN)(&BIG_28, 2, &constBuf[j++]));
        j-=1;
        /* The loop before may have left this flag at 1. Without the reset, the integer from that
           loop would hide the new start value 39998. */
        I_29_s = 0;
        /* The limit is BIG + 2, and the added 0 sends it through arithmetic as REXX does for loop
           expressions. With BIG at 40000 it is 40002, and the loop prints 39998, 40000 and 40002. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_AddVN(REXXC_Current(&BIG_28, BIG_28_s, BIG_28_w), 2, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        /* Records whether the limit is usable as a C integer and, if so, its value, so the
           conversion is not repeated on every pass. */
        loopWhole2 = REXXC_LoadWhole(&loopLimit2, &loopLimitWhole2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 6;
        /* The C comparison needs both sides as integers. If either is not, the symbol entries are
           compared instead. */
        if ((REXXC_TYPED_READY(I_29, I_29_w, I_29_s) && loopWhole2 ? I_29_w > loopLimitWhole2 : REXXC_Greater_(REXXC_Current(&I_29, I_29_s, I_29_w), &loopLimit2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_29, I_29_s, I_29_w), NULL);
        if (REXXC_TYPED_READY(I_29, I_29_w, I_29_s) && REXXC_FitsWhole(typed0 = I_29_w + 2))
            I_29_w = typed0, I_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_29, I_29_s, I_29_w), 2);
            I_29_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&LIMIT_27, &constant32);
        REXXC_line = 8;
        (REXXC_Assign)(&COUNT_26, &constant3);
        (REXXC_Assign)(&I_29, &constant4);
        I_29_s = 0;
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(&LIMIT_27, 0, &constBuf[j++]));
        j-=1;
        loopWhole3 = REXXC_LoadWhole(&loopLimit3, &loopLimitWhole3);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 8;
        if ((REXXC_TYPED_READY(I_29, I_29_w, I_29_s) && loopWhole3 ? I_29_w > loopLimitWhole3 : REXXC_Greater_(REXXC_Current(&I_29, I_29_s, I_29_w), &loopLimit3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(COUNT_26, COUNT_26_w, COUNT_26_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_26_w))
            COUNT_26_w = typed0, COUNT_26_s = 1;
        else
        {
            /* This branch is the one that uses constBuf[j++], so the matching j-=1 stays inside
               it. Moved below the if, it would also run after the C path and throw j off. */
            REXXC_Assign(&COUNT_26, REXXC_AddNV(1, REXXC_Current(&COUNT_26, COUNT_26_s, COUNT_26_w), &constBuf[j++]));
            j-=1;
            COUNT_26_s = 0;
        }
        if (REXXC_TYPED_READY(I_29, I_29_w, I_29_s) && REXXC_FitsWhole(typed0 = I_29_w + 1))
            I_29_w = typed0, I_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_29, I_29_s, I_29_w), 1);
            I_29_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        /* Both variables may be ahead of their entries here, hence REXXC_Current for each. The
           line shows 70000 and 70001. */
        REXXC_Say(REXXC_Current(&COUNT_26, COUNT_26_s, COUNT_26_w), REXXC_Current(&I_29, I_29_s, I_29_w), NULL);
        REXXC_line = 9;
        (REXXC_Assign)(&X_25, &constant0);
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        if (loopCounter4 == 3)
            goto DO_4_BOTTOM;
        REXXC_line = 9;
        /* X starts at 999999998, so the first pass gives 999999999. The next sums, 1000000000 and
           1000000001, have ten digits and both print as 1.00000000E+9 at nine digits. */
        if (REXXC_TYPED_READY(X_25, X_25_w, X_25_s) && REXXC_FitsWhole(typed0 = 1 + X_25_w))
            X_25_w = typed0, X_25_s = 1;
        else
        {
            REXXC_Assign(&X_25, REXXC_AddNV(1, REXXC_Current(&X_25, X_25_s, X_25_w), &constBuf[j++]));
            j-=1;
            X_25_s = 0;
        }
        REXXC_Say(REXXC_Current(&X_25, X_25_s, X_25_w), NULL);
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        (REXXC_Assign)(&Y_24, &constant31);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        if (loopCounter5 == 3)
            goto DO_5_BOTTOM;
        REXXC_line = 10;
        /* The same boundary on the negative side: -999999999 on the first pass, then
           -1.00000000E+9 twice. */
        if (REXXC_TYPED_READY(Y_24, Y_24_w, Y_24_s) && REXXC_FitsWhole(typed0 = Y_24_w - 1))
            Y_24_w = typed0, Y_24_s = 1;
        else
        {
            REXXC_Assign(&Y_24, REXXC_SubtractVN(REXXC_Current(&Y_24, Y_24_s, Y_24_w), 1, &constBuf[j++]));
            j-=1;
            Y_24_s = 0;
        }
        REXXC_Say(REXXC_Current(&Y_24, Y_24_s, Y_24_w), NULL);
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 11;
        /* The whole output line is a fixed string, the same text as constant39, so nothing is
           computed for it at run time. */
        puts("999999999 999999999 -1.00000000E+9");
        REXXC_line = 12;
        (REXXC_Assign)(&A_23, &constant9);
        /* 31623 squared is 1000014129 and rounds to 1.00001413E+9, while 31623 * 31622 = 999982506
           and 31622 squared = 999950884 have nine digits and stay exact. */
        REXXC_Say(REXXC_Multiply(&A_23, &A_23, &constBuf[j++]), REXXC_Multiply(&A_23, (REXXC_SubtractVN)(&A_23, 1, REXXC_Slot()), REXXC_Slot()), REXXC_Multiply((REXXC_SubtractVN)(&A_23, 1, REXXC_Slot()), (REXXC_SubtractVN)(&A_23, 1, REXXC_Slot()), REXXC_Slot()), NULL);
        /* Three products and three subtractions make six results, and the inner ones count as well
           as those printed. */
        j-=6;
        REXXC_line = 13;
        (REXXC_Assign)(&H_22, &constant1);
        /* 99999 squared is 9999800001, printed as 9.99980000E+9, and the second product is its
           negative. In the third the rounded square goes into the next multiplication, which gives
           9.99970000E+14. */
        REXXC_Say(REXXC_Multiply(&H_22, &H_22, &constBuf[j++]), REXXC_Multiply(&H_22, REXXC_Negate(&H_22, REXXC_Slot()), REXXC_Slot()), REXXC_Multiply(REXXC_Multiply(&H_22, &H_22, REXXC_Slot()), &H_22, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 14;
        /* Fixed text again, equal to constant16. A change to the REXX statement behind it means
           changing this string too. */
        puts("1000 1000.001 500000000 256 -2 21845 -21845");
        REXXC_line = 15;
        puts("10000 23333.3333 1 1.07374182E+9");
        REXXC_line = 16;
        puts("1.23456789E+9 -1.23456789E+9 1.00000000E+10 1.00000000E+9");
        REXXC_line = 17;
        (REXXC_Assign)(&W_21, &constant25);
        (REXXC_Assign)(&T_20, &constant23);
        (REXXC_Assign)(&S_19, &constant37);
        (REXXC_Assign)(&Z_18, &constant30);
        REXXC_line = 18;
        /* T, S and Z are "40000.0", " 40000 " and "040000". Each equals W as a number but not as a
           string, so the plain and strict comparisons alternate between 1 and 0. W also lies
           between 39999 and 40001, so the last two give 1. */
        REXXC_Say(REXXC_Equal(&W_21, &T_20, &constBuf[j++]), REXXC_StrictEqual(&W_21, &T_20, REXXC_Slot()), REXXC_Equal(&W_21, &S_19, REXXC_Slot()), REXXC_StrictEqual(&W_21, &S_19, REXXC_Slot()), REXXC_Equal(&W_21, &Z_18, REXXC_Slot()), REXXC_StrictEqual(&W_21, &Z_18, REXXC_Slot()), (REXXC_LessVN)(&W_21, 40001, REXXC_Slot()), (REXXC_GreaterVN)(&W_21, 39999, REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 19;
        puts("1 0 1 0 1");
        REXXC_line = 20;
        puts("n=120000! 120000x");
        REXXC_line = 21;
        (REXXC_Assign)(&K_17, &constant25);
        (REXXC_SetCompound)(&V_1_S, &constant20, compound0);
        (REXXC_SetCompound)(&V_1_S, REXXC_BlankJoin((REXXC_EvalCompound)(&V_1_S, compound1), &constant40, NULL), compound2);
        /* Covers two results of the assignment above: the compound value that was read and the
           joined text. V.40000 now holds "forty thousand". */
        j-=2;
        /* With K at 40000 the first two lists reach the same element. Nothing has been stored
           under the tail "040000", so by REXX rules the third gives its own name, V.040000. */
        REXXC_Say((REXXC_EvalCompound)(&V_1_S, compound3), (REXXC_EvalCompound)(&V_1_S, compound4), (REXXC_EvalCompound)(&V_1_S, compound5), NULL);
        j-=3;
        REXXC_line = 22;
        (REXXC_Assign)(&WORDS_16, &constant3);
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 22;
        /* The count starts at 0 and is compared before the body, so the body runs 40000 times. */
        if (REXXC_Equal_(CN(loopCounter6), &constant25))
        {
            /* The j-=1 is needed on both branches, because the goto leaves the loop without
               passing the one in the else. */
            j-=1;
            goto DO_6_BOTTOM;
        }
        else
        {
            j-=1;
        }
        /* WORDS goes up by one per pass, so after the loop the integer stands at 40000 and its
           entry may still hold an older value. */
        if (REXXC_TYPED_READY(WORDS_16, WORDS_16_w, WORDS_16_s) && REXXC_FitsWhole(typed0 = 1 + WORDS_16_w))
            WORDS_16_w = typed0, WORDS_16_s = 1;
        else
        {
            REXXC_Assign(&WORDS_16, REXXC_AddNV(1, REXXC_Current(&WORDS_16, WORDS_16_s, WORDS_16_w), &constBuf[j++]));
            j-=1;
            WORDS_16_s = 0;
        }
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        REXXC_Say(REXXC_Current(&WORDS_16, WORDS_16_s, WORDS_16_w), NULL);
        REXXC_line = 23;
        /* Printed as fixed text, the same as constant38, with its three values already rounded to
           nine digits. */
        puts("2.14748365E+9 4.29496730E+9 -2.14748365E+9");
        goto EXIT_LABEL;
        if (BIG_28_s) REXXC_WriteShadow(&BIG_28, BIG_28_w, BIG_28_s);
        if (COUNT_26_s) REXXC_WriteShadow(&COUNT_26, COUNT_26_w, COUNT_26_s);
        if (I_29_s) REXXC_WriteShadow(&I_29, I_29_w, I_29_s);
        if (WORDS_16_s) REXXC_WriteShadow(&WORDS_16, WORDS_16_w, WORDS_16_s);
        if (X_25_s) REXXC_WriteShadow(&X_25, X_25_w, X_25_s);
        if (Y_24_s) REXXC_WriteShadow(&Y_24, Y_24_w, Y_24_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program by returning to runProgram. The C integers go out of use here, so a
           value still needed must have been printed or written back before. */
        longjmp(env, 1);
}

/* Indexed by segment number. A segment's return value is the index of the next one to run, so the
   order of this table and the values in labelSegment must agree. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Turns a number or a label name into an entry, runs the segments from there and returns the value
   left in the activation. A name without a segment goes to REXXC_Run instead. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the called statements overwrite REXXC_line, which must again show the caller's
       line once the call is over. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A negative index means the name was not found and maps to UNKNOWN, whose labelSegment
           value of -1 selects the external call. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* One activation is shared by all segments of a call, so a value set in one is still there
       when the next one runs. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* The scope is ended after the last segment has finished and before the caller gets its
       result. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
