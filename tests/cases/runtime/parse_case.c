/* QUILLFEN: parse_case.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises the case options of Rexx PARSE in a program already translated to C: lowering,
   uppering and caseless matching, over literals, variables, arguments and pulled lines. Each parse
   statement pairs a text with a constant template that names the variables to fill, and a say then
   shows what they received. main joins the command line and the runtime calls runProgram, which
   enters REXXC_Function at label 0; the main segment later calls SUB through the same function.
   Main and SUB work on the same global variables, as no new scope is opened. The main segment ends
   by a longjmp to env, not by a return. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Label codes are positions here plus one, so SUB at 0 is SUB_L, 1. The NULL ends the list. */
char *labelTable[] = {"SUB",
                      NULL};
SYMBOL_ENTRY SYSTEM_16 = {"SYSTEM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_6 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_13 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_3 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_10 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R2_9 = {"R2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY L1_12 = {"L1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_2 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY L2_11 = {"L2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_4 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A1_5 = {"A1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWO_0 = {"TWO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_14 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ONE_1 = {"ONE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HOW_15 = {"HOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* In these constants the two numbers after the flags, near the end, are the length of the text and
   that length plus one, for example 5 and 6 for "xAbCy". Both must be changed along with the text. */
SYMBOL_ENTRY constant0 = {NULL, {56448, 0, 0.000000, "xAbCy", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {34768, 0, 0.000000, "ABC Def", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {14108, 0, 0.000000, "xAbC", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {3598, 0, 0.000000, "aXb", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {27278, 0, 0.000000, "QUILLFEN 2.0 18 May 1992", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {42186, 0, 0.000000, "MiXed", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {766, 0, 0.000000, "R2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {520, 0, 0.000000, "L1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {526, 0, 0.000000, "L2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {608, 0, 0.000000, "A1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {2188, 0, 0.000000, "TWO", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {11624, 0, 0.000000, "NAME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2716, 0, 0.000000, "ABC", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {9834, 0, 0.000000, "LASTPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {2508, 0, 0.000000, "Two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {58348, 0, 0.000000, "aXbxc", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {2864, 0, 0.000000, "ONE", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {3068, 0, 0.000000, "HOW", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A direct setjmp returns 0 and starts the program. The longjmp at an EXIT_LABEL comes back
       here with 1, so the call is not repeated and runProgram returns. env is usable only while
       this function is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* This is NULL when the program has no arguments. The loop below does not run in that case, so
       the pointer is not read. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Walks to the end of the text joined so far and puts a blank over its NUL, which links
           the next argument to it. With argc 4 this happens twice and argv[1] then holds all three
           arguments. It relies on the argument strings being adjacent in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "parse_case.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment sets it. Neither segment here does, so a call to SUB yields NULL
       and its caller drops the result. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. The -1 in labelSegment has the
   same value but another meaning, and is tested before the loop starts. */
#define SEGMENT_RETURNS             (-1)

/* Words are handed out from left to right and the last target takes all the text that is left, so
   a file name with blanks in it stays whole in NAME. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, SYSTEM_16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, HOW_15),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, NAME_14),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_13),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, L1_12),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, L2_11),
                                                  PARSE_ITEM_END};
/* With the pattern first, everything up to and including the match is skipped, and REST gets what
   follows it. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_10),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_10),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant34),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_10),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R2_9),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                  PARSE_ITEM_END};
/* The text before the first match goes to X and the text after it to Y; the matched text itself
   goes to neither. */
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant22),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_7),
                                                  PARSE_ITEM_END};
/* Splits by position, not by content: the second part starts one character after the first. "aXb"
   gives X "a" and Y "Xb", so the caseless option has nothing to match here. */
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_7),
                                                  PARSE_ITEM_END};
/* The pattern comes from the variable P and not from a constant, so P must hold the wanted text
   before the parse statement runs. */
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, P_6),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_7),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate11[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, P_6),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_7),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate12[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_8),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant8),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_7),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate13[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LINE_4),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate14[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_3),
                                                   PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Gives each variable its own name in capitals as its value, which is what Rexx yields for
           a variable that was never assigned. This has to come before any statement that reads one
           of them. */
        REXXC_Assign(&TWO_0, &constant31);
        REXXC_Assign(&ONE_1, &constant39);
        REXXC_Assign(&SUB_2, &constant27);
        REXXC_Assign(&V_3, &constant13);
        REXXC_Assign(&LINE_4, &constant29);
        REXXC_Assign(&A1_5, &constant30);
        REXXC_Assign(&P_6, &constant11);
        REXXC_Assign(&Y_7, &constant15);
        REXXC_Assign(&X_8, &constant14);
        REXXC_Assign(&R2_9, &constant25);
        REXXC_Assign(&REST_10, &constant24);
        REXXC_Assign(&L2_11, &constant28);
        REXXC_Assign(&L1_12, &constant26);
        REXXC_Assign(&S_13, &constant12);
        REXXC_Assign(&NAME_14, &constant33);
        REXXC_Assign(&HOW_15, &constant40);
        REXXC_Assign(&SYSTEM_16, &constant7);
        REXXC_line = 2;
        /* The source text holds the system, the way of invocation and the program name, in the
           order of the three targets. */
        REXXC_Parse(REXXC_SourceText(), parseTemplate0, FALSE);
        REXXC_line = 3;
        REXXC_Say(&SYSTEM_16, &HOW_15, NULL);
        REXXC_line = 4;
        /* Strips the directory from NAME. The added leading slash makes the position right without
           a correction: for "a/b.rex" the last slash of "/a/b.rex" is at 3, and the name from 3 on
           is "b.rex". Without a slash in NAME the position is 1 and the whole name is kept. */
        REXXC_Say(REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&NAME_14, REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&constant3, REXXC_Join(&constant3, &NAME_14)})}), NULL);
        /* One slot each for the join, LASTPOS and SUBSTR. The amount must match the number of
           intermediate results in the statement, or j drifts from one statement to the next. */
        j-=3;
        REXXC_line = 5;
        REXXC_Parse(REXXC_SourceText(), parseTemplate1, TRUE);
        REXXC_line = 6;
        REXXC_Say(REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&S_13, &constant5}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&S_13, &constant6}), NULL);
        j-=2;
        REXXC_line = 7;
        /* The text is lowered before it is assigned, so L1 becomes "abc" and L2 "def". L1 is
           parsed again further down and must keep this value until then. */
        REXXC_Parse("ABC Def", parseTemplate2, REXXC_PARSE_LOWER);
        REXXC_line = 8;
        REXXC_Say(&L1_12, &L2_11, NULL);
        REXXC_line = 9;
        /* The pattern "abc" matches "AbC" when case is ignored, which leaves "y" in REST. */
        REXXC_Parse("xAbCy", parseTemplate3, REXXC_PARSE_CASELESS);
        REXXC_line = 10;
        REXXC_Say(&REST_10, NULL);
        REXXC_line = 11;
        /* Uppering alone would turn the text into "XABCY", where a lower case "abc" is not found.
           With the caseless option it still matches, and REST becomes "Y". */
        REXXC_Parse("xAbCy", parseTemplate4, REXXC_PARSE_UPPER | REXXC_PARSE_CASELESS);
        REXXC_line = 12;
        REXXC_Say(&REST_10, NULL);
        REXXC_line = 13;
        /* Has the same text and options as the parse before it but the pattern in capitals, and
           the result is again "Y". */
        REXXC_Parse("xAbCy", parseTemplate5, REXXC_PARSE_UPPER | REXXC_PARSE_CASELESS);
        REXXC_line = 14;
        REXXC_Say(&REST_10, NULL);
        REXXC_line = 15;
        /* Takes the variable itself, where the literal parses pass a C string. L1 holds "abc", and
           the capital "B" matches its "b" only because case is ignored, so R2 becomes "c". */
        REXXC_ParseValue(&L1_12, parseTemplate6, REXXC_PARSE_LOWER | REXXC_PARSE_CASELESS);
        REXXC_line = 16;
        REXXC_Say(&R2_9, NULL);
        REXXC_line = 17;
        /* Lowering gives "xabc", and the caseless "B" then leaves "c" in X. */
        REXXC_Parse("xAbC", parseTemplate7, REXXC_PARSE_LOWER | REXXC_PARSE_CASELESS);
        REXXC_line = 18;
        REXXC_Say(&X_8, NULL);
        REXXC_line = 19;
        /* Ignoring case, the first match for "x" is the capital X at position 2, so X becomes "a"
           and Y "bxc". The lower case x further on is not used as a divider. */
        REXXC_Parse("aXbxc", parseTemplate8, REXXC_PARSE_CASELESS);
        REXXC_line = 20;
        REXXC_Say(&X_8, &Y_7, NULL);
        REXXC_line = 21;
        REXXC_Parse("aXb", parseTemplate9, REXXC_PARSE_CASELESS);
        REXXC_line = 22;
        REXXC_Say(&X_8, &Y_7, NULL);
        REXXC_line = 23;
        /* Must stand before the next two parses, whose templates read their pattern from P. Until
           now P held its own name. */
        REXXC_Assign(&P_6, &constant22);
        REXXC_line = 24;
        REXXC_Parse("aXbxc", parseTemplate10, REXXC_PARSE_CASELESS);
        REXXC_line = 25;
        REXXC_Say(&X_8, &Y_7, NULL);
        REXXC_line = 26;
        /* Same text and pattern as the parse before it, but now case counts. The capital X is
           passed over and the match is the x at position 4, so X becomes "aXb" and Y "c". */
        REXXC_Parse("aXbxc", parseTemplate11, FALSE);
        REXXC_line = 27;
        REXXC_Say(&X_8, &Y_7, NULL);
        REXXC_line = 28;
        REXXC_ParseArgument(args, 0, REXXC_PARSE_LOWER, &A1_5);
        REXXC_line = 29;
        /* The brackets make an empty or blank argument visible in the output. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant16, &A1_5), &constant18), NULL);
        j-=2;
        REXXC_line = 30;
        /* Only the matching ignores case; without an upper or lower option the pulled line keeps
           its letters. A line "1a2" gives X "1" and Y "2". */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate12, REXXC_PARSE_CASELESS);
        /* Gives back the one expression buffer that held the pulled line, after the parse has
           finished with it. */
        k-=1;
        REXXC_line = 31;
        REXXC_Say(&X_8, &constant23, &Y_7, NULL);
        REXXC_line = 32;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate13, REXXC_PARSE_LOWER);
        k-=1;
        REXXC_line = 33;
        REXXC_Say(&LINE_4, NULL);
        REXXC_line = 34;
        REXXC_Parse("QUILLFEN 2.0 18 May 1992", parseTemplate14, REXXC_PARSE_LOWER);
        REXXC_line = 35;
        /* The text parsed into V has five words, so the comparison with 0 is true. Two slots are
           in use, one for WORDS and one taken by j++ for the result. */
        REXXC_Say(REXXC_GreaterVN(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&V_3}), 0, &constBuf[j++]), NULL);
        j-=2;
        REXXC_line = 36;
        /* The 2 is the number of values that follow and has to agree with them. The whole list
           uses one expression buffer, hence the single k-=1. */
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant21, &constant37)));
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Goes straight back to runProgram. The steps after the loop in REXXC_Function are not
           carried out for the main program. */
        longjmp(env, 1);
}

static const RexxParseArgType parseTemplate15[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant22),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, ONE_1),
                                                   PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        REXXC_line = 39;
        /* Lowers both arguments as they are assigned: "MiXed" and "Two" arrive as "mixed" and
           "two". These are the main program's own ONE and TWO, so the old values are lost. */
        REXXC_ParseArgument(args, 1, REXXC_PARSE_LOWER, &ONE_1);
        REXXC_ParseArgument(args, 2, REXXC_PARSE_LOWER, &TWO_0);
        REXXC_line = 40;
        REXXC_Say(&ONE_1, &TWO_0, NULL);
        REXXC_line = 41;
        /* Parses the same arguments a second time from their passed text. The caseless "x" matches
           the capital X of "MiXed", which leaves "ed" in ONE. */
        REXXC_Parse(REXXC_ArgText(args, 1), parseTemplate15, REXXC_PARSE_CASELESS);
        /* There is no pattern for this argument and no option that changes letters, so TWO becomes
           "Two" again, with its capital. */
        REXXC_ParseArgument(args, 2, REXXC_PARSE_CASELESS, &TWO_0);
        REXXC_line = 42;
        REXXC_Say(&ONE_1, &TWO_0, NULL);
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

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label code, with one entry for each _L value up to and including UNKNOWN. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SUB_L */
    -1  /* UNKNOWN */
};

/* Calls a label by code or by name and returns its value. It saves the caller's line number, runs
   segments until one returns SEGMENT_RETURNS, then restores the line, so that the caller's later
   messages do not carry a line of the routine. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A code outside the known labels means the routine is looked up by name. "SUB" is found at 0
       and gives entry 1; a name that is not found gives UNKNOWN, whose segment is -1. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With no segment of its own the label is run as an external routine, with its arguments
       joined to one line. This leaves before any activation state is used, so there is nothing to
       close. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one to run or SEGMENT_RETURNS. The label code
       applies to the first segment alone; any later one is entered with 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
