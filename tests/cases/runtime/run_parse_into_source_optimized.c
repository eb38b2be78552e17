/* QUILLFEN: run_parse_into_source_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label codes are used as the fn argument of REXXC_Function and as indexes into labelSegment. A
   label's code is its position in labelTable plus one, so adding a label means changing these
   defines, labelTable and labelSegment together. */
#define MAIN_PROGRAM_L      0
#define TAKEWORD_L          1
/* Must stay one above the highest label code: REXXC_Function uses it as the upper bound of its
   range test and as the index of the -1 entry in labelSegment. */
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TAKEWORD",
                      NULL};
SYMBOL_ENTRY TAKEWORD_159 = {"TAKEWORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_152 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_146 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_153 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_157 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_155 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_145 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_150 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_151 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_154 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_149 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_148 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TAB_147 = {"TAB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_156 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TAKEN_144 = {"TAKEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_158 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType ST_9_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {2034, 0, 0.000000, "red green blue", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {14662, 0, 0.000000, "x 12", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {35608, 0, 0.000000, "ABC DEF GHI", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {65272, 0, 0.000000, "first second third", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {61774, 0, 0.000000, "cd ef", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {248, 31, 0.000000, "31", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {33650, 0, 0.000000, "  alpha   beta gamma  ", 0, 0, 1, 1, 1, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {51710, 0, 0.000000, "abc def ghi", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {49942, 0, 0.000000, " more text that makes the value longer than before", 0, 0, 1, 1, 1, 0, 0, 50, 51, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2086, 0, 0.000000, "TAB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {17670, 0, 0.000000, "extra1 extra2", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {993, 150, 0.000000, "150", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {16164, 0, 0.000000, "ef g", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {986, 0, 0.000000, "cd", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {61720, 0, 0.000000, "one two three four", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {3500, 0, 0.000000, "b c", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {14440, 0, 0.000000, "[short]", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {29986, 0, 0.000000, "abcdefghi ", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {33278, 0, 0.000000, "TAKEN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {13784, 0, 0.000000, "key=value rest", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {58328, 0, 0.000000, "single ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {30950, 0, 0.000000, "single", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {4040, 0, 0.000000, "p q", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* A tail list names the symbols that follow the stem, up to the NULL. The first four lists point
   at the literal 1 and so always mean ST.1. */
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&I_157,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&I_157,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&I_157,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&I_157,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    ST_9_S.name.v.string = "ST.";
    ST_9_S.name.v.string_ok = TRUE;
    ST_9_S.name.v.number_ok = FALSE;
    ST_9_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_parse_into_source_optimized.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* REXXC_Function hands this to its caller. It starts as NULL and neither segment assigns it,
       so a call to TAKEWORD yields NULL. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function closes that scope once after
       the last segment has returned. */
    int killScope;
} Activation;

/* Negative so that it cannot be mistaken for an index into segments. labelSegment uses -1 as well,
   but that value is tested before the segment loop starts. */
#define SEGMENT_RETURNS             (-1)

/* A template lists its targets in order up to PARSE_ITEM_END. By the Rexx rules, a target followed
   by another takes one word, and the last one takes the remaining text after a single separating
   blank, with its other blanks kept. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_149),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_148),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T_151),
                                                  PARSE_ITEM_END};
/* Three targets split "one two three four" into "one", "two" and "three four". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_152),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_153),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
/* The literal "=" splits the source before words are considered: "key=value rest" gives K "key"
   and S "value rest", and the "=" itself goes to neither. */
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, K_155),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant10),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate11[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate12[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_150),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate13[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LONG_156),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate14[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_146),
                                                   PARSE_ITEM_END};
/* A lone target takes the whole source without splitting it into words, so inner and trailing
   blanks stay. */
static const RexxParseArgType parseTemplate15[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_146),
                                                   PARSE_ITEM_END};
/* The last target is ST.1, which is also the source when this template is used. */
static const RexxParseArgType parseTemplate16[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, ST_9_S, compound2),
                                                   PARSE_ITEM_END};
/* Here the stem element comes first, so it is assigned while W still has to be taken from the same
   source text. */
static const RexxParseArgType parseTemplate17[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, ST_9_S, compound6),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate18[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_154),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_145),
                                                   PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long COUNT_158_w = 0;
    int COUNT_158_s = 0;
    long long I_157_w = 0;
    int I_157_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&TAKEN_144, &constant37);
        (REXXC_Assign)(&R_145, &constant14);
        (REXXC_Assign)(&B_146, &constant11);
        (REXXC_Assign)(&TAB_147, &constant25);
        REXXC_line = 2;
        (REXXC_Assign)(&REST_148, &constant22);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if (!REXXC_NotEqualSV_("", &REST_148))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        REXXC_ParseValue(&REST_148, parseTemplate0, FALSE);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &WORD_149), &constant18), REXXC_Join(REXXC_Join(&constant17, &REST_148), &constant18), CN(REXXC_TextLength(&REST_148)), NULL);
        j-=5;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &REST_148), &constant18), CN((REXXC_TextLength)(&REST_148)), NULL);
        j-=3;
        REXXC_line = 10;
        REXXC_Parse("one two three four", parseTemplate1, FALSE);
        REXXC_line = 11;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), REXXC_Join(REXXC_Join(&constant17, &T_151), &constant18), NULL);
        j-=4;
        REXXC_line = 13;
        REXXC_Parse("one two three four", parseTemplate2, FALSE);
        REXXC_line = 14;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &A_152), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), REXXC_Join(REXXC_Join(&constant17, &C_153), &constant18), NULL);
        j-=6;
        REXXC_line = 17;
        REXXC_Parse("single", parseTemplate3, FALSE);
        REXXC_line = 18;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), CN((REXXC_TextLength)(&S_150)), NULL);
        j-=5;
        REXXC_line = 20;
        REXXC_Parse("single ", parseTemplate4, FALSE);
        REXXC_line = 21;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), CN((REXXC_TextLength)(&S_150)), NULL);
        j-=5;
        REXXC_line = 23;
        (REXXC_Assign)(&TAB_147, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant8}));
        j-=1;
        REXXC_line = 24;
        (REXXC_Assign)(&S_150, REXXC_Join(REXXC_Join(REXXC_Join(&constant20, &TAB_147), &constant33), &TAB_147));
        j-=3;
        REXXC_line = 25;
        REXXC_ParseValue(&S_150, parseTemplate5, FALSE);
        REXXC_line = 26;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), CN((REXXC_TextLength)(&S_150)), REXXC_StrictEqual(&S_150, REXXC_Join(&constant33, &TAB_147), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 28;
        (REXXC_Assign)(&S_150, REXXC_Join(REXXC_Join(&constant29, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constant15));
        j-=3;
        REXXC_line = 29;
        REXXC_ParseValue(&S_150, parseTemplate6, FALSE);
        REXXC_line = 30;
        REXXC_Say(CN((REXXC_TextLength)(&W_154)), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=3;
        REXXC_line = 31;
        (REXXC_Assign)(&S_150, REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant29, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant16})), &constant31), &TAB_147), &constant30));
        j-=5;
        REXXC_line = 32;
        REXXC_ParseValue(&S_150, parseTemplate7, FALSE);
        REXXC_line = 33;
        REXXC_Say(CN((REXXC_TextLength)(&W_154)), CN((REXXC_TextLength)(&S_150)), NULL);
        j-=2;
        REXXC_line = 36;
        REXXC_Parse("key=value rest", parseTemplate8, FALSE);
        REXXC_line = 37;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &K_155), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=4;
        REXXC_line = 39;
        REXXC_Parse("ABC DEF GHI", parseTemplate9, TRUE);
        REXXC_line = 40;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=4;
        REXXC_line = 42;
        REXXC_Parse("abc def ghi", parseTemplate10, TRUE);
        REXXC_line = 43;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=4;
        REXXC_line = 46;
        REXXC_Parse("x 12", parseTemplate11, FALSE);
        REXXC_line = 47;
        REXXC_Say((REXXC_AddNV)(1, &S_150, &constBuf[j++]), (REXXC_EqualNV)(12, &S_150, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 48;
        REXXC_Append(&S_150, &constant24);
        REXXC_line = 49;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=2;
        REXXC_line = 50;
        REXXC_ParseValue(&S_150, parseTemplate12, FALSE);
        REXXC_line = 51;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &S_150), &constant18), NULL);
        j-=4;
        REXXC_line = 53;
        puts("[short]");
        REXXC_line = 55;
        (REXXC_Assign)(&LONG_156, &constant0);
        REXXC_line = 56;
        (REXXC_Assign)(&I_157, &constant6);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 56;
        if ((REXXC_TYPED_READY(I_157, I_157_w, I_157_s) ? I_157_w > 300 : REXXC_GreaterVN_(REXXC_Current(&I_157, I_157_s, I_157_w), 300)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 57;
        REXXC_AppendPieces(&LONG_156, "10", &constant21, REXXC_Current(&I_157, I_157_s, I_157_w), NULL);
        REXXC_line = 56;
        if (REXXC_TYPED_READY(I_157, I_157_w, I_157_s) && REXXC_FitsWhole(typed0 = I_157_w + 1))
            I_157_w = typed0, I_157_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_157, I_157_s, I_157_w), 1);
            I_157_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 59;
        (REXXC_Assign)(&COUNT_158, &constant5);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 60;
        if (!REXXC_NotEqualSV_("", &LONG_156))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 61;
        REXXC_ParseValue(&LONG_156, parseTemplate13, FALSE);
        REXXC_line = 62;
        if (REXXC_TYPED_READY(COUNT_158, COUNT_158_w, COUNT_158_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_158_w))
            COUNT_158_w = typed0, COUNT_158_s = 1;
        else
        {
            REXXC_Assign(&COUNT_158, REXXC_AddNV(1, REXXC_Current(&COUNT_158, COUNT_158_s, COUNT_158_w), &constBuf[j++]));
            j-=1;
            COUNT_158_s = 0;
        }
        REXXC_line = 63;
        if (!(REXXC_TYPED_READY(COUNT_158, COUNT_158_w, COUNT_158_s) ? 150 == COUNT_158_w : REXXC_EqualNV_(150, REXXC_Current(&COUNT_158, COUNT_158_s, COUNT_158_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LONG_156, "1", &constant26, NULL);

    IF_END_1_LABEL:

        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 65;
        REXXC_Say(REXXC_Current(&COUNT_158, COUNT_158_s, COUNT_158_w), &W_154, NULL);
        REXXC_line = 67;
        (REXXC_Assign)(&B_146, &constant0);
        REXXC_line = 68;
        (REXXC_Assign)(&I_157, &constant6);
        I_157_s = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 68;
        if ((REXXC_TYPED_READY(I_157, I_157_w, I_157_s) ? I_157_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_157, I_157_s, I_157_w), 10)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 69;
        REXXC_Append(&B_146, &constant35);
        REXXC_line = 68;
        if (REXXC_TYPED_READY(I_157, I_157_w, I_157_s) && REXXC_FitsWhole(typed0 = I_157_w + 1))
            I_157_w = typed0, I_157_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_157, I_157_s, I_157_w), 1);
            I_157_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 71;
        REXXC_ParseValue(&B_146, parseTemplate14, FALSE);
        REXXC_line = 72;
        REXXC_ParseValue(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&B_146, &constant19}), parseTemplate15, FALSE);
        j-=1;
        REXXC_line = 73;
        REXXC_Say(CN((REXXC_TextLength)(&B_146)), REXXC_Join(REXXC_Join(&constant17, &B_146), &constant18), NULL);
        j-=3;
        REXXC_line = 74;
        REXXC_Append(&B_146, &B_146);
        REXXC_line = 75;
        REXXC_Say(CN((REXXC_TextLength)(&B_146)), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&B_146, &constant12}), NULL);
        j-=2;
        REXXC_line = 77;
        (REXXC_SetCompound)(&ST_9_S, &constant1, compound0);
        REXXC_line = 78;
        REXXC_ParseValue((REXXC_EvalCompound)(&ST_9_S, compound1), parseTemplate16, FALSE);
        j-=1;
        REXXC_line = 79;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, (REXXC_EvalCompound)(&ST_9_S, compound3)), &constant18), NULL);
        j-=5;
        REXXC_line = 80;
        (REXXC_Assign)(&I_157, &constant7);
        I_157_s = 0;
        REXXC_line = 81;
        REXXC_SetElement(&ST_9_S, &constant42, I_157_s, I_157_w, compound4);
        REXXC_line = 82;
        if (I_157_s) REXXC_WriteShadow(&I_157, I_157_w, I_157_s), I_157_s = 0;
        REXXC_ParseValue(REXXC_EvalElement(&ST_9_S, I_157_s, I_157_w, compound5), parseTemplate17, FALSE);
        j-=1;
        REXXC_line = 83;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, REXXC_EvalElement(&ST_9_S, I_157_s, I_157_w, compound7)), &constant18), REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), NULL);
        j-=5;
        REXXC_line = 85;
        (REXXC_Assign)(&R_145, &constant4);
        REXXC_line = 86;
        if (COUNT_158_s) REXXC_WriteShadow(&COUNT_158, COUNT_158_w, COUNT_158_s), COUNT_158_s = 0;
        if (I_157_s) REXXC_WriteShadow(&I_157, I_157_w, I_157_s), I_157_s = 0;
        REXXC_Function(TAKEWORD_L, NULL, NULL);
        REXXC_line = 87;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &R_145), &constant18), REXXC_Join(REXXC_Join(&constant17, &TAKEN_144), &constant18), NULL);
        j-=4;
        REXXC_line = 88;
        REXXC_ParseValue(&R_145, parseTemplate18, FALSE);
        REXXC_line = 89;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant17, &W_154), &constant18), REXXC_Join(REXXC_Join(&constant17, &R_145), &constant18), NULL);
        j-=4;
        goto EXIT_LABEL;
        if (COUNT_158_s) REXXC_WriteShadow(&COUNT_158, COUNT_158_w, COUNT_158_s), COUNT_158_s = 2;
        if (I_157_s) REXXC_WriteShadow(&I_157, I_157_w, I_157_s), I_157_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static const RexxParseArgType parseTemplate19[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, TAKEN_144),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_145),
                                                   PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TAKEWORD_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&R_145);
        REXXC_Expose(&TAKEN_144);
        REXXC_line = 92;
        REXXC_ParseValue(&R_145, parseTemplate19, FALSE);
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

/* Indexed by the numbers in labelSegment and by the values the segments return, so the order here
   must match both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label code, so the entries follow the order of the defines, with UNKNOWN last. Its -1
   means that no segment exists for the name. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TAKEWORD_L */
    -1  /* UNKNOWN */
};

/* Runs a label of this program, or passes the name to REXXC_Run if the program has no such label.
   It calls segments one after another until one returns SEGMENT_RETURNS, then closes any scope
   they opened and restores the caller's line. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments overwrite REXXC_line, as TAKEWORD does with 92, so the caller's value is kept for
       restoring at the end. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A code outside the known range means that the label has to be found by name. "TAKEWORD" is
       found at index 0 and becomes code 1, while a negative index becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Taken before any segment runs, so there is no scope to close on this path. The name comes
       from labelTable for a known label code and from labelName otherwise. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment receives the requested entry; a segment reached by running on from
       the one before gets MAIN_PROGRAM_L. For TAKEWORD the loop runs once, with segment 1
       returning -1. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Done after the loop rather than inside a segment, so that a scope stays open for as long as
       control runs from one segment to the next. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
