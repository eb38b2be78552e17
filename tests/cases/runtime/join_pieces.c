/* QUILLFEN: join_pieces.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* MAIN_PROGRAM_L doubles as the entry passed to follow-on segments, and UNKNOWN as the index of
   the -1 slot in labelSegment, so neither can be renumbered alone. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds just the end marker, so name lookups in REXXC_Function have no local label to match. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_17 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_10 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_15 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_14 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_12 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_9 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_16 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_11 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_13 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {16128, 12345, 0.000000, "12345", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The joined text is stored whole: a letter in front of the digits makes it text, so its numeric
   field is 0. */
SYMBOL_ENTRY constant1 = {NULL, {994, 0, 0.000000, "q0.333333333", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {16322, 0, 0.000000, "big8.99999999E+9 neg-7 zero0", 0, 0, 1, 1, 1, 0, 0, 28, 29, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {968, 0, 0.000000, "t1.23456780E+10", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {209, 90, 0.000000, "90", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {130, -3, 0.000000, "-3", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {230, 0, 0.000000, "r", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {228, 0, 0.000000, "s", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The text "2.50" is kept beside the value 2.5. The trailing zero is significant to Rexx output
   and could not be recovered from the value alone. */
SYMBOL_ENTRY constant29 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {13992, 0, 0.000000, "same", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {30894, 0, 0.000000, "short1", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The zero return starts the program; the return of 1 caused by longjmp falls through to the
       end of the function. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Argument 1 is already in place, so joining begins with argument 2. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far. The blank written there links it to the next
           argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "join_pieces.rex";
    REXXC_Initialize();
    /* Runs after REXXC_Initialize, with NULL standing for a call without arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL in REXXC_Function, which returns it after the last segment. */
    SYMBOL_ENTRY *returnValue;
    /* Starts as FALSE, so the scope is left alone unless a segment asks for it to be ended. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Only the three loop variables get a whole-number copy with a validity flag. The others are
       assigned and joined as Rexx values, including X, which holds 7. */
    long long I_17_w = 0;
    int I_17_s = 0;
    long long M_10_w = 0;
    int M_10_s = 0;
    long long N_15_w = 0;
    int N_15_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&U_9, &constant23);
        (REXXC_Assign)(&M_10, &constant18);
        (REXXC_Assign)(&Y_11, &constant25);
        (REXXC_Assign)(&T_12, &constant22);
        (REXXC_Assign)(&LONG_13, &constant33);
        (REXXC_Assign)(&S_14, &constant21);
        (REXXC_Assign)(&N_15, &constant19);
        (REXXC_Assign)(&X_16, &constant24);
        (REXXC_Assign)(&I_17, &constant17);
        REXXC_line = 4;
        (REXXC_Assign)(&I_17, &constant26);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if ((REXXC_TYPED_READY(I_17, I_17_w, I_17_s) ? I_17_w > 12 : REXXC_GreaterVN_(REXXC_Current(&I_17, I_17_s, I_17_w), 12)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* Places the number last, first and on both sides of a join. For -3 the pieces are
           "item-3", "-3x" and "-3-3", each sign kept as plain text. */
        REXXC_Say(REXXC_Join(&constant16, REXXC_Current(&I_17, I_17_s, I_17_w)), REXXC_Join(REXXC_Current(&I_17, I_17_s, I_17_w), &constant30), REXXC_Join(REXXC_Current(&I_17, I_17_s, I_17_w), REXXC_Current(&I_17, I_17_s, I_17_w)), NULL);
        /* Three joins took three temporaries. They are released only after REXXC_Say has used
           them. */
        j-=3;
        REXXC_line = 4;
        /* The sum is tried in typed0 first; I's copy changes only if the result is accepted. */
        if (REXXC_TYPED_READY(I_17, I_17_w, I_17_s) && REXXC_FitsWhole(typed0 = I_17_w + 3))
            I_17_w = typed0, I_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_17, I_17_s, I_17_w), 3);
            /* The record was incremented instead of the copy, so the copy must no longer be used. */
            I_17_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&X_16, &constant11);
        REXXC_line = 8;
        (REXXC_Assign)(&N_15, &constant4);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 8;
        /* Five passes, N = 1 to 5. The test reads N's copy when it is ready and the Rexx record
           otherwise. */
        if ((REXXC_TYPED_READY(N_15, N_15_w, N_15_s) ? N_15_w > 5 : REXXC_GreaterVN_(REXXC_Current(&N_15, N_15_s, N_15_w), 5)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 9;
        /* Repeats "ab" 4 * N * N times and adds N, so S is 8 * N * N + 1 characters long: 9 for N
           = 1 and 201 for N = 5. The old value of S is replaced on each pass. */
        REXXC_Assign(&S_14, REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant35, REXXC_MultiplyVN(REXXC_Multiply(REXXC_Current(&N_15, N_15_s, N_15_w), REXXC_Current(&N_15, N_15_s, N_15_w), &constBuf[j++]), 4, REXXC_Slot())}), REXXC_Current(&N_15, N_15_s, N_15_w)));
        /* The four temporaries are two products, the repeated text and the final join. This count
           must change with the number of nested calls above. */
        j-=4;
        REXXC_line = 10;
        /* Shows the length and the last six characters, so both the size and the joined end can be
           checked. N = 1 gives 9 and "babab1|1". */
        REXXC_Say(CN(REXXC_TextLength(&S_14)), REXXC_Join(REXXC_Join(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&S_14, &constant10}), &constant32), REXXC_Current(&N_15, N_15_s, N_15_w)), NULL);
        j-=4;
        REXXC_line = 8;
        if (REXXC_TYPED_READY(N_15, N_15_w, N_15_s) && REXXC_FitsWhole(typed0 = N_15_w + 1))
            N_15_w = typed0, N_15_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_15, N_15_s, N_15_w), 1);
            N_15_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        (REXXC_Assign)(&LONG_13, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant31, &constant34}));
        /* Releases the temporary holding 300 copies of "z", now assigned to LONG. */
        j-=1;
        REXXC_line = 13;
        (REXXC_Assign)(&T_12, REXXC_Join(&LONG_13, &constant0));
        j-=1;
        REXXC_line = 14;
        /* T is the 300 characters of LONG plus "12345", so the length is 305 and the last eight
           characters are "zzz12345". The parentheses around REXXC_TextLength stop a function-like
           macro of that name from expanding, so the function itself is called. */
        REXXC_Say(CN((REXXC_TextLength)(&T_12)), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&T_12, &constant12}), NULL);
        j-=2;
        REXXC_line = 15;
        /* Source and target are the same variable, so the append has to read the old text while T
           grows. T doubles from 305 to 610 characters. */
        REXXC_Append(&T_12, &T_12);
        REXXC_line = 16;
        /* The first three characters, "zzz", and the last five, "12345", show that both ends
           survived the doubling. */
        REXXC_Say(CN((REXXC_TextLength)(&T_12)), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&T_12, &constant7}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&T_12, &constant9}), NULL);
        j-=3;
        REXXC_line = 17;
        puts("short1");
        REXXC_line = 18;
        /* The arithmetic is done before the join, so Rexx number formatting decides the text: 1 *
           2.50 keeps its zero and gives "r2.50", and 0 - 0.5 gives "s-0.5". */
        REXXC_Say(&constant1, REXXC_Join(&constant27, (REXXC_MultiplyNV)(1, &constant29, &constBuf[j++])), REXXC_Join(&constant28, (REXXC_SubtractNV)(0, &constant36, REXXC_Slot())), &constant14, NULL);
        /* Two arithmetic results and two joins make four temporaries; the two constants in the
           call take none. */
        j-=4;
        REXXC_line = 19;
        puts("big8.99999999E+9 neg-7 zero0");
        REXXC_line = 20;
        (REXXC_Assign)(&Y_11, &constant37);
        REXXC_line = 21;
        /* Joins Y with itself once, then nested on the right, then with X in the middle:
           "samesame", "samesamesame" and "same7same". Y is an operand several times over and must
           come through unchanged. */
        REXXC_Say(REXXC_Join(&Y_11, &Y_11), REXXC_Join(&Y_11, REXXC_Join(&Y_11, &Y_11)), REXXC_Join(REXXC_Join(&Y_11, &X_16), &Y_11), NULL);
        /* The three arguments use one, two and two joins, hence five temporaries. */
        j-=5;
        REXXC_line = 22;
        (REXXC_Assign)(&M_10, &constant4);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 22;
        /* M runs from 1 to 4, so odd and even values alternate in the body. */
        if ((REXXC_TYPED_READY(M_10, M_10_w, M_10_s) ? M_10_w > 4 : REXXC_GreaterVN_(REXXC_Current(&M_10, M_10_s, M_10_w), 4)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        /* The remainder of M by 2 switches the repeat count between 91 and 1. U is 92 characters
           long for odd M and 2 for even M, so a long value is followed by a short one and the old
           length must not linger. */
        REXXC_Assign(&U_9, REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant2, REXXC_AddVN(REXXC_MultiplyNV(90, REXXC_RemainderVN(REXXC_Current(&M_10, M_10_s, M_10_w), 2, &constBuf[j++]), REXXC_Slot()), 1, REXXC_Slot())}), REXXC_Current(&M_10, M_10_s, M_10_w)));
        /* Remainder, product, sum, repeated text and join account for the five temporaries. */
        j-=5;
        REXXC_line = 24;
        /* RIGHT pads on the left when the text is shorter than asked. M = 1 gives "--1" followed
           by "11", while M = 2 has just "-2" to work with and gives " -2" followed by "22". */
        REXXC_Say(CN(REXXC_TextLength(&U_9)), REXXC_Join(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&U_9, &constant7}), REXXC_Join(REXXC_Current(&M_10, M_10_s, M_10_w), REXXC_Current(&M_10, M_10_s, M_10_w))), NULL);
        j-=4;
        REXXC_line = 22;
        if (REXXC_TYPED_READY(M_10, M_10_w, M_10_s) && REXXC_FitsWhole(typed0 = M_10_w + 1))
            M_10_w = typed0, M_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&M_10, M_10_s, M_10_w), 1);
            M_10_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_17_s) REXXC_WriteShadow(&I_17, I_17_w, I_17_s);
        if (M_10_s) REXXC_WriteShadow(&M_10, M_10_w, M_10_s);
        if (N_15_s) REXXC_WriteShadow(&N_15, N_15_w, N_15_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program by unwinding to runProgram, whose setjmp then sees 1. Nothing is
           returned to the caller's segment loop. */
        longjmp(env, 1);
}

/* The position in this table is the segment number that a segment returns to name its successor. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Has one slot per entry number, UNKNOWN included, so a failed name lookup still gives a valid
   index. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Accepts either a known entry number or a name. A name that is not found locally is run through
   REXXC_Run, with the arguments turned into one line and the result returned as text. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The + 1 skips entry 0, reserved for the main program; a negative index means the name
           was not found. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Resetting entry after each step keeps the original entry point from being applied to the
       next segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line number, which the segments have replaced with their own. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
