/* QUILLFEN: notnumber_flag_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises comparisons and arithmetic on values that are numbers, look like numbers or only begin
   with digits, after parsing, assignment, SUBSTR, stem access and loops. main prepares the stem
   and command line, runProgram arms env, and REXXC_Function dispatches to segment0, which leaves
   by longjmp. Loop counters and totals are kept in native shadow variables where possible, with
   the symbol entries as the fallback, so the two copies must be kept in step. Temporary results
   use constBuf slots counted by the shared index j, which each statement must rebalance. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Variables carry their Rexx name and start with no text and all flags clear, whereas the
   constants below have a NULL name and ready values. */
SYMBOL_ENTRY I_170 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_167 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_171 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_165 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_169 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_166 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_168 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_21_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The fifth number after the text is 1 for text that isn't a number, such as "3 of 4", and 0 for
   numeric text such as "12.0". Keep it in step with the text, since a comparison in Rexx is
   numeric only when both sides are numbers. */
SYMBOL_ENTRY constant1 = {NULL, {59522, 0, 0.000000, "3 of 4", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {2050, 0, 0.000000, "9 of the 10 words in it", 0, 0, 1, 1, 1, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {45714, 0, 0.000000, "12 and more", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Numeric text with neither native form marked usable, unlike "40000.0" below, which carries a
   long double. */
SYMBOL_ENTRY constant6 = {NULL, {486, 0, 0.000000, "12.0", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {15288, 0, 0.000000, "x7 y", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {15013, 0, 40000L, "40000.0", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {30024, 40001, 0.000000, "40001", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {59038, 0, 0.000000, "over four", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {0, 0, 0.000000, ".0", 0, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {30286, 0, 0.000000, "40000 apples", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {30698, 0, 0.000000, "1 1 0", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {30696, 0, 0.000000, "1 1 1", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {30604, 0, 0.000000, "1 2 3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {3782, 0, 0.000000, "x12", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {64994, 0, 0.000000, "0 1 0 1 1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {1848, 0, 0.000000, "7 y", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Tail parts for one compound reference, ended by NULL. This list names A.1, as do the five after
   it. */
SYMBOL_ENTRY *compound0[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant5,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass returns 0 and runs the program; the longjmp at the end of segment0 comes back
       here with 1 and falls out of the function. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] already heads the joined string, so joining begins with the second argument. When
       there are none, argPtr is null but the loop body doesn't run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_21_S.name.v.string = "A.";
    /* Only the text form of the stem's name is marked usable, so "A." isn't taken for a number.
       This must be done before segment0 stores A.1. */
    A_21_S.name.v.string_ok = TRUE;
    A_21_S.name.v.number_ok = FALSE;
    A_21_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the current end of the string and replaces its terminator with a blank, which
           relies on the next argument following directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "notnumber_flag_optimized.rex";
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

/* The first word goes to V and the ignore item swallows the rest, so "12 and more" leaves just 12.
   Without that item V would be the last target and take the whole string. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_165),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_165),
                                                  PARSE_ITEM_END};
/* WORD takes the first word and REST, as last target, all that remains. Parsing REST with it
   therefore removes one word per pass. */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_169),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_166),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_169),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_166),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Numbers of the loops now running; a loop pushes its number before its top label and pops it
       at its bottom label. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_170_w = 0;
    int I_170_s = 0;
    long long N_167_w = 0;
    int N_167_s = 0;
    long long TOTAL_168_w = 0;
    int TOTAL_168_s = 0;
    long long WORD_169_w = 0;
    int WORD_169_s = 0;
    /* Scratch for a native result, copied to a shadow only after it has passed REXXC_FitsWhole. */
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 4;
        /* Fixed text is printed directly and takes no slot, so j needs no adjustment. */
        puts("0 1 0 1 1");
        REXXC_line = 5;
        REXXC_Parse("12 and more", parseTemplate0, FALSE);
        REXXC_line = 6;
        /* V is 12 here, and "12.0" equals it because both are numbers. The parentheses around the
           function names keep a function-like macro of the same name from expanding, so the
           functions themselves are called. */
        REXXC_Say((REXXC_EqualNV)(12, &V_165, &constBuf[j++]), (REXXC_EqualSV)("12.0", &V_165, REXXC_Slot()), (REXXC_GreaterVN)(&V_165, 5, REXXC_Slot()), (REXXC_AddNV)(1, &V_165, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 7;
        /* Joins "x" and 12 to "x12", which template 1 stores whole in V. The join takes a slot of
           its own, given back on the next line. */
        REXXC_ParseValue(REXXC_Join(&constant24, &V_165), parseTemplate1, FALSE);
        j-=1;
        REXXC_line = 8;
        /* V is no longer a number, so V > 5 is decided as text: "x12" sorts after "5" and gives 1.
           A numeric flag left over from the earlier 12 would mislead this test. */
        REXXC_Say((REXXC_EqualSV)("x12", &V_165, &constBuf[j++]), (REXXC_GreaterVN)(&V_165, 5, REXXC_Slot()), (REXXC_NotEqualSV)("", &V_165, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 10;
        REXXC_Say((REXXC_EqualNV)(40000, &constant17, &constBuf[j++]), &constant5, &constant19, NULL);
        j-=1;
        REXXC_line = 12;
        puts("1 1 1");
        REXXC_line = 13;
        (REXXC_Assign)(&V_165, CN(strlen("40000 apples")));
        /* Returns the slot used to turn the length, 12, into a symbol entry. */
        j-=1;
        REXXC_line = 14;
        /* Must compare as numbers: 12 > 9 is true, though "12" sorts before "9" as text. */
        REXXC_Say((REXXC_EqualNV)(12, &V_165, &constBuf[j++]), (REXXC_GreaterVN)(&V_165, 9, REXXC_Slot()), (REXXC_AddNV)(1, &V_165, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 15;
        (REXXC_Assign)(&V_165, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&constant10, &constant7, &constant7}));
        j-=1;
        REXXC_line = 16;
        /* Two characters from position 2 of "x7 y" give 7 followed by a blank. Rexx allows blanks
           around a number, so V equals 7 and doubles to 14. */
        REXXC_Say((REXXC_EqualNV)(7, &V_165, &constBuf[j++]), (REXXC_NotEqualSV)("", &V_165, REXXC_Slot()), (REXXC_MultiplyNV)(2, &V_165, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 17;
        (REXXC_Assign)(&V_165, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&constant10, &constant7, &constant8}));
        j-=1;
        REXXC_line = 18;
        /* One character more makes V "7 y", which isn't a number. V > 7 now pads the shorter text
           with blanks and is true because y sorts after a blank. */
        REXXC_Say((REXXC_EqualSV)("7 y", &V_165, &constBuf[j++]), (REXXC_GreaterVN)(&V_165, 7, REXXC_Slot()), (REXXC_NotEqualSV)("", &V_165, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 20;
        puts("1 1 0");
        REXXC_line = 21;
        (REXXC_Assign)(&V_165, &constant11);
        puts("1 1 1");
        REXXC_line = 22;
        (REXXC_SetCompound)(&A_21_S, &constant1, compound0);
        /* A.1 is "3 of 4" and compares with 2 as text. Two comparisons and two stem lookups
           account for the four slots. */
        REXXC_Say((REXXC_EqualSV)("", (REXXC_EvalCompound)(&A_21_S, compound1), &constBuf[j++]), (REXXC_GreaterVN)((REXXC_EvalCompound)(&A_21_S, compound2), 2, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 23;
        (REXXC_SetCompound)(&A_21_S, &constant15, compound3);
        /* The same element now holds 12, so the tests are numeric again; the flags from "3 of 4"
           must not survive the assignment. */
        REXXC_Say((REXXC_EqualNV)(12, (REXXC_EvalCompound)(&A_21_S, compound4), &constBuf[j++]), (REXXC_GreaterVN)((REXXC_EvalCompound)(&A_21_S, compound5), 2, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 24;
        (REXXC_Assign)(&REST_166, &constant2);
        REXXC_line = 25;
        (REXXC_Assign)(&N_167, &constant4);
        (REXXC_Assign)(&TOTAL_168, &constant4);
        /* Loop 1 takes the words of REST one at a time, counting them in N and adding the whole
           numbers to TOTAL. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 26;
        if (!REXXC_NotEqualSV_("", &REST_166))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 27;
        /* The parse writes to the WORD entry directly, so a pending native value is written back
           and the shadow switched off first. Otherwise later reads could use the previous word. */
        if (WORD_169_s) REXXC_WriteShadow(&WORD_169, WORD_169_w, WORD_169_s), WORD_169_s = 0;
        REXXC_ParseValue(&REST_166, parseTemplate2, FALSE);
        REXXC_line = 28;
        /* Adds natively when N has a usable native value and the sum fits. The order matters:
           typed0 is computed only after the readiness test passes. */
        if (REXXC_TYPED_READY(N_167, N_167_w, N_167_s) && REXXC_FitsWhole(typed0 = 1 + N_167_w))
            N_167_w = typed0, N_167_s = 1;
        else
        {
            /* The fallback adds through symbol entries, and clearing the state afterwards makes
               the entry the valid copy again. */
            REXXC_Assign(&N_167, REXXC_AddNV(1, REXXC_Current(&N_167, N_167_s, N_167_w), &constBuf[j++]));
            j-=1;
            N_167_s = 0;
        }
        REXXC_line = 29;
        /* Asks whether the word is a whole number. The check takes a slot, released on both
           branches because one of them jumps away. */
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){REXXC_Current(&WORD_169, WORD_169_s, WORD_169_w), &constant16})))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        /* Both operands must be ready natively. Of the seven words only 9 and 10 get here, taking
           TOTAL from 0 to 9 and then 19. */
        if (REXXC_TYPED_READY(TOTAL_168, TOTAL_168_w, TOTAL_168_s) && REXXC_TYPED_READY(WORD_169, WORD_169_w, WORD_169_s) && REXXC_FitsWhole(typed0 = TOTAL_168_w + WORD_169_w))
            TOTAL_168_w = typed0, TOTAL_168_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_168, REXXC_Add(REXXC_Current(&TOTAL_168, TOTAL_168_s, TOTAL_168_w), REXXC_Current(&WORD_169, WORD_169_s, WORD_169_w), &constBuf[j++]));
            j-=1;
            TOTAL_168_s = 0;
        }

    IF_END_1_LABEL:

        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 31;
        /* Prints 7 and 19, read through REXXC_Current because the latest values may exist only in
           the shadows. */
        REXXC_Say(REXXC_Current(&N_167, N_167_s, N_167_w), REXXC_Current(&TOTAL_168, TOTAL_168_s, TOTAL_168_w), NULL);
        REXXC_line = 32;
        (REXXC_Assign)(&REST_166, &constant28);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 33;
        if (!REXXC_NotEqualSV_("", &REST_166))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 34;
        if (WORD_169_s) REXXC_WriteShadow(&WORD_169, WORD_169_w, WORD_169_s), WORD_169_s = 0;
        REXXC_ParseValue(&REST_166, parseTemplate3, FALSE);
        REXXC_line = 35;
        /* On the first pass WORD is 1 and REST is "2 3", so comparing REST with 2 gives 0: it
           begins with a 2 but is text. */
        REXXC_Say(REXXC_Current(&WORD_169, WORD_169_s, WORD_169_w), REXXC_EqualSV("", &REST_166, &constBuf[j++]), REXXC_EqualNV(2, &REST_166, REXXC_Slot()), REXXC_NotEqualSV("", &REST_166, REXXC_Slot()), NULL);
        j-=3;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        /* Runs once; a break after the first match skips the remaining tests. V is still 5 here,
           so "over four" is printed. */
        do
        {
            REXXC_line = 38;
            if ((REXXC_EqualVS_)(&V_165, "x"))
            {
                puts("x");
                break;
            }
            REXXC_line = 39;
            if ((REXXC_GreaterVN_)(&V_165, 4))
            {
                puts("over four");
                break;
            }
            REXXC_line = 40;
            puts("other");
        }
        while (0);
        REXXC_line = 42;
        (REXXC_Assign)(&I_170, &constant5);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 42;
        if ((REXXC_TYPED_READY(I_170, I_170_w, I_170_s) ? I_170_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_170, I_170_s, I_170_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 43;
        if (!REXXC_EqualNV_(1, REXXC_RemainderVN(REXXC_Current(&I_170, I_170_s, I_170_w), 2, &constBuf[j++])))
        {
            j-=1;
            goto IF_ELSE_2_LABEL;
        }
        else
        {
            j-=1;
        }
        /* Builds "1 a" or "3 a"; the NULL ends the list of parts to join. */
        REXXC_Assign(&T_171, REXXC_BlankJoin(REXXC_Current(&I_170, I_170_s, I_170_w), &constant21, NULL));
        j-=1;
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 44;
        REXXC_Assign(&T_171, REXXC_Current(&I_170, I_170_s, I_170_w));

    IF_END_2_LABEL:

        REXXC_line = 45;
        /* For I = 2, T is 2 and its SUBSTR from position 1 equals "2.0" as a number, giving 1. For
           I = 1, T is "1 a" and differs from "1.0" as text, giving 0. */
        REXXC_Say(REXXC_Equal(REXXC_Join(&T_171, &constant0), REXXC_Join(REXXC_Current(&I_170, I_170_s, I_170_w), &constant23), &constBuf[j++]), REXXC_GreaterVN(REXXC_Join(&T_171, &constant0), 1, REXXC_Slot()), REXXC_Equal(REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&T_171, &constant5}), REXXC_Join(REXXC_Current(&I_170, I_170_s, I_170_w), &constant23), REXXC_Slot()), NULL);
        /* Three comparisons, four joins and one SUBSTR make eight slots. */
        j-=8;
        REXXC_line = 42;
        if (REXXC_TYPED_READY(I_170, I_170_w, I_170_s) && REXXC_FitsWhole(typed0 = I_170_w + 1))
            I_170_w = typed0, I_170_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_170, I_170_s, I_170_w), 1);
            I_170_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (I_170_s) REXXC_WriteShadow(&I_170, I_170_w, I_170_s), I_170_s = 2;
        if (N_167_s) REXXC_WriteShadow(&N_167, N_167_w, N_167_s), N_167_s = 2;
        if (TOTAL_168_s) REXXC_WriteShadow(&TOTAL_168, TOTAL_168_w, TOTAL_168_s), TOTAL_168_s = 2;
        if (WORD_169_s) REXXC_WriteShadow(&WORD_169, WORD_169_w, WORD_169_s), WORD_169_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns control to setjmp in runProgram and discards the frames in between, including
           that of REXXC_Function. */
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
        /* The lookup index is one less than the entry number, as entry 0 belongs to the main
           program; a name that isn't found becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* An entry without a segment is run by name through REXXC_Run instead. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows the chain of segment indexes until one returns SEGMENT_RETURNS; the requested entry
       applies to the first segment only. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* A called routine moves REXXC_line as it runs, so the caller's line is put back before
       returning. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
