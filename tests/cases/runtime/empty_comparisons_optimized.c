/* QUILLFEN: empty_comparisons_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints comparisons of the empty string with the pieces of a list, then three lines of fixed
   results, then the outcome of a loop that tests an empty or filled W. The list and loop parts
   work on runtime symbols and constBuf slots, while the fixed lines go directly to puts. main
   prepares the command line, runProgram sets the jump target env, and REXXC_Function runs segment0
   until it jumps back. The list has to be assigned before its loop, and each pass must parse it
   before V is printed. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_73 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_72 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_74 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LIST_71 = {"LIST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The closing bar matters: after the eleventh piece, "x0", it leaves an empty rest and the loop
   can stop. Length and length plus one, 37 and 38, belong to this exact text. */
SYMBOL_ENTRY constant1 = {NULL, {13050, 0, 0.000000, "1|10|a|-1|.5|1 of 2|9e3|+7| |abc |x0|", 0, 0, 1, 1, 1, 0, 0, 37, 38, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {32232, 0, 0.000000, "1 0 1 1", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {23288, 0, 0.000000, "not empty", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {62328, 0, 0.000000, "empty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {30666, 0, 0.000000, "1 0 0", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {64994, 0, 0.000000, "0 1 0 1 1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A nonzero return here comes from the longjmp at the end of segment0, and it ends the run
       instead of starting it again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Argument 1 opens the joined line, so only the arguments from index 2 on need a blank in
       front of them. For argc 2 the loop does nothing. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "empty_comparisons_optimized.rex";
    REXXC_Initialize();
    /* runProgram is handed over as a function pointer, so the setjmp happens inside the call and
       env still belongs to a live frame when the program exits. */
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

/* The pattern splits at the first bar only. From "abc |x0|" V gets "abc " with its blank kept, and
   LIST gets "x0|". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_72),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant10),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LIST_71),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_73_w = 0;
    int I_73_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        (REXXC_Assign)(&LIST_71, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* A strict test, so only a list of length zero ends the loop; a rest made of blanks would
           still be parsed. */
        if (!REXXC_StrictNotEqualSV_("", &LIST_71))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* Gives V its first value, so the output below does not read it unset. LIST is replaced by
           its own remainder, which moves the loop forward. */
        REXXC_ParseValue(&LIST_71, parseTemplate0, FALSE);
        REXXC_line = 5;
        /* The piece "abc " prints as "[abc ] 0 1 0 1 0 0 1", since it equals "" in neither kind of
           comparison. A single blank differs: the normal tests take it as equal and the strict one
           does not. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant7, &V_72), &constant8), REXXC_EqualSV("", &V_72, &constBuf[j++]), REXXC_NotEqualSV("", &V_72, REXXC_Slot()), REXXC_EqualSV("", &V_72, REXXC_Slot()), REXXC_NotEqualSV("", &V_72, REXXC_Slot()), REXXC_StrictEqualSV("", &V_72, REXXC_Slot()), REXXC_EqualSV("", REXXC_Join(&V_72, &constant0), REXXC_Slot()), REXXC_NotEqualSV("", REXXC_Join(&V_72, &constant0), REXXC_Slot()), NULL);
        /* The total is 11 because the brackets take two joins, the last two tests one join each,
           and the seven comparisons one slot each. */
        j-=11;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        /* The text is fixed, so this line and the two puts calls after it take no slot and need no
           change of j. REXXC_line is still set before each, which keeps the current line number
           right. */
        puts("0 1 0 1 1");
        REXXC_line = 8;
        puts("1 0 1 1");
        REXXC_line = 9;
        puts("1 0 0");
        REXXC_line = 10;
        (REXXC_Assign)(&I_73, &constant3);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        /* The limit is checked before each pass, so the body sees 1, 2 and 3, and the value 4
           leaves the loop. The general comparison is the fallback when the integer copy is not
           ready. */
        if ((REXXC_TYPED_READY(I_73, I_73_w, I_73_s) ? I_73_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_73, I_73_s, I_73_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (!(REXXC_TYPED_READY(I_73, I_73_w, I_73_s) ? 2 == I_73_w : REXXC_EqualNV_(2, REXXC_Current(&I_73, I_73_s, I_73_w))))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        /* W gets a value on both branches, here the empty string and below "1 x" or "3 x", so the
           test after them does not meet an unset or old W. */
        REXXC_Assign(&W_74, &constant0);
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 12;
        REXXC_Assign(&W_74, REXXC_BlankJoin(REXXC_Current(&I_73, I_73_s, I_73_w), &constant9, NULL));
        /* Hands back the slot of the joined text, after the assignment has used it. */
        j-=1;

    IF_END_1_LABEL:

        REXXC_line = 13;
        if (!REXXC_NotEqualSV_("", &W_74))
        {
            goto IF_ELSE_2_LABEL;
        }
        else
        {
        }
        REXXC_Say(REXXC_Current(&I_73, I_73_s, I_73_w), &constant6, NULL);
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 14;
        REXXC_Say(REXXC_Current(&I_73, I_73_s, I_73_w), &constant11, NULL);

    IF_END_2_LABEL:

        REXXC_line = 10;
        /* Advances the copy if the new count fits. Otherwise the symbol is incremented and state 0
           makes the next test read it from there. */
        if (REXXC_TYPED_READY(I_73, I_73_w, I_73_s) && REXXC_FitsWhole(typed0 = I_73_w + 1))
            I_73_w = typed0, I_73_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_73, I_73_s, I_73_w), 1);
            I_73_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_73_s) REXXC_WriteShadow(&I_73, I_73_w, I_73_s), I_73_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves segment0 and REXXC_Function in one step, back to the setjmp in runProgram. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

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
        /* An unmatched name gives a negative index and becomes UNKNOWN; a match is shifted by one
           because the main program has number 0. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The table's -1 must be caught here, as a negative number cannot index segments. */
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
