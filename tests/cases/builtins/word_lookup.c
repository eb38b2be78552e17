/* QUILLFEN: word_lookup.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx script that prints the results of WORD, WORDS, WORDINDEX and WORDLENGTH for many
   slices of one string and for a few edge cases. main starts runProgram through the runtime, and
   REXXC_Function then drives segment0. There three nested loops choose a start, a size and a word
   number, and LINE collects one row of output for each slice. The loop counters live in machine
   integers while they fit and fall back to their SYMBOL_ENTRY otherwise, so code that reads a
   counter has to go through REXXC_Current or the ready check. The script leaves by a longjmp to
   runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_8 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIZE_9 = {"SIZE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY START_10 = {"START", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_7 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PIECES_11 = {"PIECES", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {16, 0, 0.000000, "\t", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The number is stored beside its text, and 7 and 8 are the text's length without and with the
   terminator; all of these have to agree. */
SYMBOL_ENTRY constant15 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {250, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8784, 0, 0.000000, "SIZE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {17990, 0, 0.000000, "abcdefghijklmnopqrstuvwxyz  z", 0, 0, 1, 1, 1, 0, 0, 29, 30, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {8734, 0, 0.000000, "x abcdefghijklmnopqrstu y", 0, 0, 1, 1, 1, 0, 0, 25, 26, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {33970, 0, 0.000000, "START", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {60258, 0, 0.000000, "WORDLENGTH", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {12482, 0, 0.000000, "PIECES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {5466, 0, 0.000000, "   x", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {62516, 0, 0.000000, "WORDINDEX", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {34658, 0, 0.000000, "abcdefgh", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Single blanks, single tabs, a double tab and a run of three blanks separate the words, so slices
   can begin or end on each of the first three kinds. No slice goes beyond column 26, the second
   tab of the pair. */
SYMBOL_ENTRY constant39 = {NULL, {40560, 0, 0.000000, "a bc defghij klmnopqr\tst\t\tuvw   xyz", 0, 0, 1, 1, 1, 0, 0, 35, 36, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {1108, 0, 0.000000, "a b c d e f g h i j", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass through setjmp yields 0 and starts the script; the longjmp at its end returns
       here with 1 and skips the call. */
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
        /* Steps to the current terminator and overwrites it with a space, joining the next
           argument, stored right behind it, to argv[1]. This is done argc - 2 times. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "word_lookup.rex";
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
    /* Numbers of the loops now running, innermost last. Each loop pushes its number on entry and
       pops it at its bottom label, so loopIndex is back at 0 after the outer loop. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Loop limits get records of their own because the temporary slots used to compute them are
       released before the loop starts. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    /* Machine copy of N. While N_6_s is 1 this copy holds the current value and the SYMBOL_ENTRY
       may be out of date; at 0 the SYMBOL_ENTRY is the one to read. SIZE and START work the same
       way. */
    long long N_6_w = 0;
    int N_6_s = 0;
    long long SIZE_9_w = 0;
    int SIZE_9_s = 0;
    long long START_10_w = 0;
    int START_10_s = 0;
    long long typed0 = 0;
    int loopWhole2 = 0;
    long long loopLimitWhole2 = 0;
    int loopWhole3 = 0;
    long long loopLimitWhole3 = 0;
     
    /* Each variable first receives its own name, the value an unset Rexx variable has. The
       parentheses around REXXC_Assign keep a function-like macro of that name from being expanded,
       so the function itself is called. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_6, &constant16);
        (REXXC_Assign)(&LINE_7, &constant31);
        (REXXC_Assign)(&T_8, &constant19);
        (REXXC_Assign)(&SIZE_9, &constant21);
        (REXXC_Assign)(&START_10, &constant28);
        (REXXC_Assign)(&PIECES_11, &constant32);
        REXXC_line = 4;
        (REXXC_Assign)(&PIECES_11, &constant39);
        REXXC_line = 5;
        (REXXC_Assign)(&START_10, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* Compares machine integers when START is ready in that form and otherwise uses the
           general Rexx comparison. The test stands at the top, so a loop whose start is already
           past its limit runs zero times. */
        if ((REXXC_TYPED_READY(START_10, START_10_w, START_10_s) ? START_10_w > 5 : REXXC_GreaterVN_(REXXC_Current(&START_10, START_10_s, START_10_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* Sets just the machine copy and marks it current; SIZE's SYMBOL_ENTRY isn't touched here. */
        SIZE_9_w = 0, SIZE_9_s = 1;
        /* Works out the TO value once, before the first pass, as Rexx requires. Sizes run from 0
           to 27 - START, so START 1 gives sizes 0 to 26 and START 5 gives 0 to 22. Each slice
           therefore ends at column 26 or earlier, and the five starts print 125 rows in total. */
        REXXC_AssignNumber(&loopLimit2, REXXC_AddVN(REXXC_SubtractNV(27, REXXC_Current(&START_10, START_10_s, START_10_w), &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        /* Tries to keep the limit as a machine integer as well; the flag tells the loop test
           whether the fast comparison may be used. */
        loopWhole2 = REXXC_LoadWhole(&loopLimit2, &loopLimitWhole2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 6;
        if ((REXXC_TYPED_READY(SIZE_9, SIZE_9_w, SIZE_9_s) && loopWhole2 ? SIZE_9_w > loopLimitWhole2 : REXXC_Greater_(REXXC_Current(&SIZE_9, SIZE_9_s, SIZE_9_w), &loopLimit2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* Both counters pass through REXXC_Current, because their SYMBOL_ENTRY records may lag
           behind the machine copies. */
        REXXC_Assign(&T_8, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&PIECES_11, REXXC_Current(&START_10, START_10_s, START_10_w), REXXC_Current(&SIZE_9, SIZE_9_s, SIZE_9_w)}));
        j-=1;
        REXXC_line = 8;
        /* Starts a fresh row with the slice size, so nothing from the previous slice carries over. */
        REXXC_Assign(&LINE_7, REXXC_Join(REXXC_Current(&SIZE_9, SIZE_9_s, SIZE_9_w), &constant13));
        j-=1;
        REXXC_line = 9;
        N_6_w = 1, N_6_s = 1;
        /* Goes one past the number of words, so each slice also asks for a word that isn't there.
           An empty slice has 0 words and still gets one pass. */
        REXXC_AssignNumber(&loopLimit3, REXXC_AddVN(REXXC_AddVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&T_8}), 1, &constBuf[j++]), 0, REXXC_Slot()));
        j-=3;
        loopWhole3 = REXXC_LoadWhole(&loopLimit3, &loopLimitWhole3);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && loopWhole3 ? N_6_w > loopLimitWhole3 : REXXC_Greater_(REXXC_Current(&N_6, N_6_s, N_6_w), &loopLimit3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        /* Adds word, position and length with slashes between them; the flag string has one
           character for each of the five pieces. For the slice "a bc" the passes give a/1/1, then
           bc/3/2, and for the missing third word an empty text with 0 and 0. */
        REXXC_AppendPieces(&LINE_7, "10000", REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&T_8, REXXC_Current(&N_6, N_6_s, N_6_w)}), &constant3, REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&T_8, REXXC_Current(&N_6, N_6_s, N_6_w)}), &constant3, REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){&T_8, REXXC_Current(&N_6, N_6_s, N_6_w)}), NULL);
        j-=3;
        /* The counter step belongs to the DO statement, so the line number goes back to it from
           the loop body. */
        REXXC_line = 9;
        /* The new count is built in typed0 and stored only if it fits. If it doesn't, N_6_w still
           holds the old value for REXXC_Current to pass on. */
        if (REXXC_TYPED_READY(N_6, N_6_w, N_6_s) && REXXC_FitsWhole(typed0 = N_6_w + 1))
            N_6_w = typed0, N_6_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_6, N_6_s, N_6_w), 1);
            /* The step was made in the SYMBOL_ENTRY, so the machine copy must no longer be taken
               as current. */
            N_6_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        /* Pops loop 3 before SIZE is stepped, so the next slice pushes it at the same depth again. */
        loopIndex--;
        REXXC_line = 12;
        REXXC_Say(&LINE_7, NULL);
        REXXC_line = 6;
        if (REXXC_TYPED_READY(SIZE_9, SIZE_9_w, SIZE_9_s) && REXXC_FitsWhole(typed0 = SIZE_9_w + 1))
            SIZE_9_w = typed0, SIZE_9_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&SIZE_9, SIZE_9_s, SIZE_9_w), 1);
            SIZE_9_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 5;
        /* The same step as for N: the machine copy advances if the sum fits, otherwise the
           SYMBOL_ENTRY does. */
        if (REXXC_TYPED_READY(START_10, START_10_w, START_10_s) && REXXC_FitsWhole(typed0 = START_10_w + 1))
            START_10_w = typed0, START_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&START_10, START_10_s, START_10_w), 1);
            START_10_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        /* These calls only compute values, so they can stand directly in the argument list,
           whatever order C evaluates them in. In the second string z follows 26 letters and two
           blanks, so its index is 29. A word number of 1234567 is far past the end and gives an
           empty word, which leaves just the period. */
        REXXC_Say(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant1, &constant0), &constant34), &constant6}), REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&constant24, &constant7}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant1, &constant20}), &constant5), &constant6}), REXXC_Join(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant38, &constant15}), &constant2), NULL);
        /* Releases nine slots: five built-in calls and four joins. */
        j-=9;
        REXXC_line = 17;
        /* Longer words: the second word has 21 letters, the third is "y", and "ab" followed by 20
           copies of "c" makes a first word of length 22. */
        REXXC_Say(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant25, &constant7}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant25, &constant8}), REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(REXXC_Join(&constant29, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant22, &constant18})), &constant23, NULL), &constant6}), NULL);
        j-=6;
        REXXC_line = 18;
        (REXXC_Assign)(&T_8, &constant37);
        REXXC_line = 19;
        /* Picks words 8 and 9 of ten, "h" and "i". Then three copies of T are put together in two
           ways: word 3 of the first is "abcdefgh", while word 4 of the second is empty, since its
           trailing blank starts no new word. The last item is therefore "abcdefgh||". */
        REXXC_Say(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant40, &constant11}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant40, &constant12}), REXXC_Join(REXXC_Join(REXXC_Join(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(&T_8, &T_8, &T_8, NULL), &constant8}), &constant27), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&T_8, &constant1), &T_8), &constant1), &T_8), &constant1), &constant9})), &constant27), NULL);
        j-=13;
        goto EXIT_LABEL;
        if (N_6_s) REXXC_WriteShadow(&N_6, N_6_w, N_6_s);
        if (SIZE_9_s) REXXC_WriteShadow(&SIZE_9, SIZE_9_w, SIZE_9_s);
        if (START_10_s) REXXC_WriteShadow(&START_10, START_10_w, START_10_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, whose frame is still active, so REXXC_Function doesn't
           resume after the main program. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Gives the segment for each label number; -1 sends the call to an outside routine. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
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
        /* Index 0 in labelTable is label 1, because 0 is the main program; a failed search becomes
           UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Without a segment the routine is run by name with its arguments, and its text result is
       wrapped for the caller. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows the chain of segment numbers until SEGMENT_RETURNS; the requested entry applies to
       the first segment only. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line number, which the segments have changed. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
