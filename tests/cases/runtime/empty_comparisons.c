/* QUILLFEN: empty_comparisons.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints the results of comparing the empty string with many kinds of value: numbers, words,
   blanks, computed results and the empty string itself. segment0 first splits a list at its bars
   and tests each piece, then tests fixed values, and last runs a counted loop that branches on an
   empty or filled W. REXXC_Function starts the segment from runProgram, and the segment ends by
   jumping back there through env. Temporary results use constBuf slots, and j is lowered after
   each statement by the number of slots taken. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY E_3 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_4 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_2 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_5 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_6 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Eleven pieces, each closed by a bar, including the last. The final split thus leaves an empty
   rest, which is what ends the loop. The 37 and 38 are the text's length and length plus one. */
SYMBOL_ENTRY constant1 = {NULL, {13050, 0, 0.000000, "1|10|a|-1|.5|1 of 2|9e3|+7| |abc |x0|", 0, 0, 1, 1, 1, 0, 0, 37, 38, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {31370, 32768, 0.000000, "32768", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {23288, 0, 0.000000, "not empty", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The two brackets around each printed piece make leading and trailing blanks visible, as in "[abc
   ]". */
SYMBOL_ENTRY constant15 = {NULL, {330, 0, 0.000000, "  ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {62328, 0, 0.000000, "empty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {11706, 0, 0.000000, "LIST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program starts only on setjmp's first return. When segment0 jumps to env, the value 1
       leads past the call and out of the function. */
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
        /* Moves to the end of the line built so far and overwrites its terminator with a blank,
           which exposes the next argument as long as it follows directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "empty_comparisons.rex";
    REXXC_Initialize();
    /* Without arguments the program gets NULL rather than a line, as argv[1] is read only if argc
       is at least 2. */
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

/* Puts the text before the first bar into V and the text after it back into LIST. The bar itself
   goes to neither. From "1|10|a|..." V gets "1" and LIST becomes "10|a|...". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_5),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LIST_6),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Integer copy and state of the loop variable I. State 0 sends readers to the symbol, and 1
       says that the copy is newer. */
    long long I_1_w = 0;
    int I_1_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&W_0, &constant12);
        (REXXC_Assign)(&I_1, &constant8);
        (REXXC_Assign)(&T_2, &constant10);
        (REXXC_Assign)(&E_3, &constant6);
        (REXXC_Assign)(&N_4, &constant9);
        (REXXC_Assign)(&V_5, &constant11);
        (REXXC_Assign)(&LIST_6, &constant19);
        REXXC_line = 2;
        (REXXC_Assign)(&LIST_6, &constant1);
        /* Loop 1 enters its number here and gives the place up at DO_1_BOTTOM, so loopIndex is 0
           again before loop 2 starts. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* The strict comparison is needed here: a list of blanks would equal "" in a normal REXX
           comparison and stop the loop too early. */
        if (!REXXC_StrictNotEqualSV_("", &LIST_6))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* LIST is both the source and a target, so each pass shortens it by one piece and its bar. */
        REXXC_ParseValue(&LIST_6, parseTemplate0, FALSE);
        REXXC_line = 5;
        /* For the piece " " this prints "[ ] 1 0 1 0 0 1 0": a normal comparison ignores the
           blank, while the strict one in the middle does not. Appending an empty string leaves the
           outcome unchanged. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &V_5), &constant14), REXXC_EqualSV("", &V_5, &constBuf[j++]), REXXC_NotEqualSV("", &V_5, REXXC_Slot()), REXXC_EqualSV("", &V_5, REXXC_Slot()), REXXC_NotEqualSV("", &V_5, REXXC_Slot()), REXXC_StrictEqualSV("", &V_5, REXXC_Slot()), REXXC_EqualSV("", REXXC_Join(&V_5, &constant0), REXXC_Slot()), REXXC_NotEqualSV("", REXXC_Join(&V_5, &constant0), REXXC_Slot()), NULL);
        /* Seven comparisons and four joins make 11 results. Adding or removing an expression above
           means changing this number. */
        j-=11;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&N_4, &constant4);
        /* Compares "" with 32768 and with the computed 65536, 32767 and 32769. No number equals an
           empty string, so the line is 0 1 0 1 1. The parentheses around each function name keep a
           function-like macro of that name from expanding. */
        REXXC_Say((REXXC_EqualSV)("", &N_4, &constBuf[j++]), (REXXC_NotEqualSV)("", &N_4, REXXC_Slot()), (REXXC_EqualSV)("", (REXXC_MultiplyNV)(2, &N_4, REXXC_Slot()), REXXC_Slot()), (REXXC_NotEqualSV)("", (REXXC_SubtractVN)(&N_4, 1, REXXC_Slot()), REXXC_Slot()), (REXXC_NotEqualSV)("", (REXXC_AddNV)(1, &N_4, REXXC_Slot()), REXXC_Slot()), NULL);
        /* Five comparisons and three calculations give 8. */
        j-=8;
        REXXC_line = 8;
        (REXXC_Assign)(&E_3, &constant0);
        /* E is empty, so the normal and the strict comparison agree, and the line is 1 0 1 1. */
        REXXC_Say((REXXC_EqualSV)("", &E_3, &constBuf[j++]), (REXXC_NotEqualSV)("", &E_3, REXXC_Slot()), (REXXC_EqualSV)("", &E_3, REXXC_Slot()), (REXXC_StrictEqualSV)("", &E_3, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 9;
        (REXXC_Assign)(&T_2, &constant15);
        /* Two blanks equal "" normally but not strictly, which gives 1 0 0. */
        REXXC_Say((REXXC_EqualSV)("", &T_2, &constBuf[j++]), (REXXC_NotEqualSV)("", &T_2, REXXC_Slot()), (REXXC_StrictEqualSV)("", &T_2, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 10;
        (REXXC_Assign)(&I_1, &constant2);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? I_1_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_1, I_1_s, I_1_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (!(REXXC_TYPED_READY(I_1, I_1_w, I_1_s) ? 2 == I_1_w : REXXC_EqualNV_(2, REXXC_Current(&I_1, I_1_s, I_1_w))))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&W_0, &constant0);
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 12;
        REXXC_Assign(&W_0, REXXC_BlankJoin(REXXC_Current(&I_1, I_1_s, I_1_w), &constant16, NULL));
        j-=1;

    IF_END_1_LABEL:

        REXXC_line = 13;
        if (!REXXC_NotEqualSV_("", &W_0))
        {
            goto IF_ELSE_2_LABEL;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_1, I_1_s, I_1_w), &constant7, NULL);
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 14;
        REXXC_Say(REXXC_Current(&I_1, I_1_s, I_1_w), &constant18, NULL);

    IF_END_2_LABEL:

        REXXC_line = 10;
        /* The candidate is kept in typed0 until it is known to fit, which leaves the old count
           intact for the general increment. */
        if (REXXC_TYPED_READY(I_1, I_1_w, I_1_s) && REXXC_FitsWhole(typed0 = I_1_w + 1))
            I_1_w = typed0, I_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_1, I_1_s, I_1_w), 1);
            I_1_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_1_s) REXXC_WriteShadow(&I_1, I_1_w, I_1_s), I_1_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* One row for each label number; the -1 for UNKNOWN sends a call out to REXXC_Run. */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one or SEGMENT_RETURNS. fn stays the label first
       asked for, while entry is reset for a following segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
