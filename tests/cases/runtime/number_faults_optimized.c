/* QUILLFEN: number_faults_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Carries out a Rexx program that exercises decimal sums, loops, compound variables and parsing,
   with runtime calls doing the arithmetic. main joins the arguments, readies the stem V_5_S and
   gives runProgram to the runtime; control then passes through REXXC_Function to segment0.
   Variables and literals are shared file-level symbols, and intermediate results sit in constBuf
   at index j until j is lowered again. segment0 finishes with a longjmp to env, so runProgram's
   setjmp must come first and its frame must still be live. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY B_41 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_40 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_39 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_42 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_37 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_43 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_38 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType V_5_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* A literal keeps its text beside a whole and a floating value, with a flag for each number that
   may be used. Here the whole value 3300 is flagged and the floating 0.0 is not; the later 4 and 5
   are the text length and one more. */
SYMBOL_ENTRY constant1 = {NULL, {3925, 3300, 0.000000, "3300", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {56714, 0, 0.000000, "a b 0", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {7848, 0, 0.000000, "6 -5.0", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {31376, 32771, 0.000000, "32771", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {57802, 1234568, 0.000000, "1234568", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {96, 0, 0.000000, "1.23456780E+10", 0, 0, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {136, -9, 0.000000, "-9", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* 1.50 and constant24's 1.5 share the floating value 1.5, so the trailing zero survives in the
   text alone. Rexx arithmetic has to carry it on: 1 + 1.50 is 2.50. */
SYMBOL_ENTRY constant15 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0.0500000000000000000007L, "0.05", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {62792, 1000001, 0.000000, "1000001", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {7408, 123456789, 0.000000, "0123456789", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {49, 0, 0.949999999999999999989L, "0.95", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8460, 0, 0.000000, "ABCDEFGHIJ", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {100, 0, 0.000000, "3.5", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {98, 0, 0.000000, "0.666666667", 0, 0, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {30154, 0, 0.000000, "0 0 0", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {18018, 0, 0.000000, "1E-10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Points at K_39 itself, so the tail is whatever K holds when the compound is used, while the next
   two lists hold fixed tails. NULL ends a list. */
SYMBOL_ENTRY *compound0[] = {&K_39,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant12,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant7,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call returns 0 and starts the program. The longjmp at EXIT_LABEL arrives here
       with 1, which skips the call and lets runProgram return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    V_5_S.name.v.string = "V.";
    /* A stem's name is text alone, so neither numeric view may be used. This has to be set before
       the program runs, as segment0 stores through V_5_S. */
    V_5_S.name.v.string_ok = TRUE;
    V_5_S.name.v.number_ok = FALSE;
    V_5_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far so that its terminator can become a blank.
           Arguments a, b and c turn into "a b c" in argv[1] after two passes, which relies on the
           argument strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "number_faults_optimized.rex";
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

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_41),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant9),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_43),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_37),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    int loopDown2;
    /* Whole-number copies of I_40 and N_42 with their state flags. Once the fast path has raised a
       flag to 1, the copy is ahead of the symbol, so the value must be read through REXXC_Current. */
    long long I_40_w = 0;
    int I_40_s = 0;
    long long N_42_w = 0;
    int N_42_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        puts("1000001");
        REXXC_line = 3;
        puts("1234568");
        REXXC_line = 4;
        (REXXC_Assign)(&S_37, &constant6);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        if (loopCounter1 == 10)
            goto DO_1_BOTTOM;
        REXXC_line = 4;
        REXXC_Assign(&S_37, REXXC_Add(&S_37, &constant25, &constBuf[j++]));
        /* Gives back the slot taken by j++ once REXXC_Assign has used the sum. Without it j would
           climb by one on each pass. */
        j-=1;
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 4;
        /* By Rexx's decimal rules ten additions of 0.1 make 1.0, so the comparison with 1 holds; a
           binary sum could miss it by a rounding error. */
        REXXC_Say(&S_37, (REXXC_EqualNV)(1, &S_37, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 5;
        (REXXC_Assign)(&X_38, (REXXC_AddNV)(0, &constant16, &constBuf[j++]));
        j-=1;
        /* The step's sign is settled once, before the loop, and picks the comparison that ends it.
           0.1 is not below 0, so the loop stops when X_38 exceeds 0.95, after printing 0.05, 0.15
           and so on up to 0.95. */
        loopDown2 = REXXC_LessVN_(&constant25, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 5;
        if (loopDown2 ? REXXC_Less_(&X_38, &constant20) : REXXC_Greater_(&X_38, &constant20))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_Say(&X_38, NULL);
        REXXC_Increment(&X_38, &constant25);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        puts("0 0 0");
        REXXC_line = 7;
        REXXC_Say(&constant14, NULL);
        REXXC_line = 8;
        puts("6 -5.0");
        REXXC_line = 9;
        (REXXC_Assign)(&K_39, &constant7);
        (REXXC_SetCompound)(&V_5_S, &constant2, compound0);
        /* Rexx matches tails as text, so the value stored under K's 1 is found by the tail 1 but
           not by 01, although the two are equal as numbers. */
        REXXC_Say((REXXC_EvalCompound)(&V_5_S, compound1), (REXXC_EvalCompound)(&V_5_S, compound2), &constant22, NULL);
        j-=2;
        /* S_37 still holds the earlier sum, which must be cleared or it would shift the columns
           read by parseTemplate0. */
        REXXC_line = 10;
        (REXXC_Assign)(&S_37, &constant0);
        REXXC_line = 11;
        (REXXC_Assign)(&I_40, &constant7);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 11;
        if ((REXXC_TYPED_READY(I_40, I_40_w, I_40_s) ? I_40_w > 3300 : REXXC_GreaterVN_(REXXC_Current(&I_40, I_40_s, I_40_w), 3300)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 12;
        REXXC_Append(&S_37, &constant19);
        REXXC_line = 11;
        /* The new value goes to typed0 first, so I_40_w is untouched if it does not fit. The other
           branch steps the symbol itself and lowers the flag, because the symbol then holds the
           newest value. */
        if (REXXC_TYPED_READY(I_40, I_40_w, I_40_s) && REXXC_FitsWhole(typed0 = I_40_w + 1))
            I_40_w = typed0, I_40_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_40, I_40_s, I_40_w), 1);
            I_40_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        REXXC_Append(&S_37, &constant21);
        REXXC_line = 15;
        /* S_37 now has 3300 * 10 + 10 = 33010 characters. Column 32771, past the signed 16-bit
           limit of 32767, is offset 32770, a multiple of 10, so B_41 receives 01234. */
        REXXC_ParseValue(&S_37, parseTemplate0, FALSE);
        REXXC_line = 16;
        REXXC_Say(&B_41, NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&S_37, &constant3);
        (REXXC_Assign)(&N_42, &constant6);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 18;
        /* Ends when nothing is left of S_37. The last word is 0, which is not the empty string, so
           it is counted too: "a b 0" gives three passes and N_42 ends at 3. */
        if (!REXXC_StrictNotEqualSV_("", &S_37))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        /* S_37 is both the source and the last target, so W_43 takes one word and S_37 shrinks to
           the rest. */
        REXXC_ParseValue(&S_37, parseTemplate1, FALSE);
        REXXC_line = 20;
        if (REXXC_TYPED_READY(N_42, N_42_w, N_42_s) && REXXC_FitsWhole(typed0 = 1 + N_42_w))
            N_42_w = typed0, N_42_s = 1;
        else
        {
            REXXC_Assign(&N_42, REXXC_AddNV(1, REXXC_Current(&N_42, N_42_s, N_42_w), &constBuf[j++]));
            j-=1;
            N_42_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 22;
        REXXC_Say(REXXC_Current(&N_42, N_42_s, N_42_w), NULL);
        REXXC_line = 23;
        REXXC_Say((REXXC_MultiplyNV)(2, &constant24, &constBuf[j++]), (REXXC_AddNV)(1, &constant15, REXXC_Slot()), &constant23, &constant26, &constant11, &constant28, NULL);
        j-=2;
        REXXC_line = 24;
        REXXC_Say(&constant17, (REXXC_AddNV)(0, &constant17, &constBuf[j++]), REXXC_Negate(&constant17, REXXC_Slot()), NULL);
        j-=2;
        goto EXIT_LABEL;
        if (I_40_s) REXXC_WriteShadow(&I_40, I_40_w, I_40_s);
        if (N_42_s) REXXC_WriteShadow(&N_42, N_42_w, N_42_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds past segment0 and REXXC_Function to runProgram, so neither returns and the steps
           after the segment loop are not run. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs an entry of this program, or passes a name it does not know to REXXC_Run. An fn outside the
   known range is looked up by labelName; adding 1 to the index keeps entry 0 for the main program. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
