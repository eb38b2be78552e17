/* QUILLFEN: input.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Entry numbers for REXXC_Function: 0 is the main program, and UNKNOWN, one past the last entry,
   stands for a name with no segment here. Control runs from main through REXXC_RunMain to
   runProgram, which enters REXXC_Function with 0; segment0 then runs the REXX statements in order
   and leaves by longjmp to env instead of returning. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A NULL ends the list of label names. This program has no labels, so the list is empty and entry
   1 is already UNKNOWN. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_2 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W4_0 = {"W4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W2_4 = {"W2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W3_1 = {"W3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W1_5 = {"W1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* A whole number carries its integer before the text and a 1 right after it; for "A" below both
   are 0. The text length and the length plus one come near the end: 1 and 2 here, 6 and 7 for
   "abcdef". Change them together with the text. */
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {32920, 0, 0.000000, "linein", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {730, 0, 0.000000, "W4", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {726, 0, 0.000000, "W2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {724, 0, 0.000000, "W3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {720, 0, 0.000000, "W1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {596, 0, 0.000000, "][", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program runs. The longjmp in segment0 makes it
       give 1, the test fails and runProgram returns normally. */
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
        /* Turns the terminator between two arguments into a blank, so a and b become one string "a
           b" at argv[1]. This depends on the strings lying back to back in memory. The loop runs
           argc - 2 times, which leaves the last terminator in place. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "input.rex";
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

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W1_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W2_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W1_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W2_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W1_5),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_2),
                                                  PARSE_ITEM_END};
/* Traced on "abcdef" by REXX parsing rules: "c" matches at position 3, and +1 counts from the
   start of that match, so W1 gets "c" and W2 "def". Position 1 then moves back to the start,
   giving W3 "ab" and W4 "cdef". */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant8),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W1_5),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W2_4),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W3_1),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W4_0),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        /* An unassigned REXX variable has its own name as its value, so every variable gets its
           name before the first statement. */
        REXXC_Assign(&W4_0, &constant10);
        REXXC_Assign(&W3_1, &constant12);
        REXXC_Assign(&B_2, &constant4);
        REXXC_Assign(&A_3, &constant3);
        REXXC_Assign(&W2_4, &constant11);
        REXXC_Assign(&W1_5, &constant13);
        REXXC_line = 2;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate0, FALSE);
        k-=1;
        REXXC_line = 3;
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant6, &W1_5), &constant14), &W2_4), &constant7), NULL);
        /* Undoes the use of j by the four joins above. Add or remove a join and this number must
           change with it. */
        j-=4;
        REXXC_line = 4;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate1, TRUE);
        k-=1;
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant6, &W1_5), &constant14), &W2_4), &constant7), NULL);
        j-=4;
        REXXC_line = 6;
        REXXC_ParseValue(CS(REXXC_StandardIn()), parseTemplate2, FALSE);
        j-=1;
        REXXC_line = 7;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant6, &W1_5), &constant7), NULL);
        j-=2;
        REXXC_line = 8;
        /* LINES has to be taken before LINEIN reads a line, and C leaves the order of evaluating
           arguments open, so the first result is held in its own statement. */
        hold[0] = CS(REXXC_Lines(""));
        REXXC_Say(hold[0], CS(REXXC_LineIn("")), NULL);
        j-=2;
        REXXC_line = 9;
        /* Splits the line still held in W1 at "linein": "x linein y" gives A "x " and B " y",
           blanks kept. Without a match A takes the whole line and B is empty. */
        REXXC_ParseValue(&W1_5, parseTemplate3, FALSE);
        REXXC_line = 10;
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant6, &A_3), &constant14), &B_2), &constant7), NULL);
        j-=4;
        REXXC_line = 11;
        REXXC_Parse("abcdef", parseTemplate4, FALSE);
        REXXC_line = 12;
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant6, &W1_5), &constant14), &W2_4), &constant14), &W3_1), &constant14), &W4_0), &constant7), NULL);
        j-=8;
        REXXC_line = 13;
        REXXC_Say(CS(REXXC_Lines("")), NULL);
        j-=1;
        REXXC_line = 14;
        hold[0] = REXXC_Join(&constant6, CS(REXXC_LineIn("")));
        REXXC_Say(REXXC_Join(hold[0], &constant7), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps back to the setjmp in runProgram, so the rest of REXXC_Function does not run after
           the main program ends. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number. The negative value for UNKNOWN is what sends a call to the external
   route in REXXC_Function. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Finds the entry by number or else by name, then either runs segments until one gives
   SEGMENT_RETURNS or passes the name and arguments to REXXC_Run. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Label positions start at 0 but entry 0 is the main program, hence the index + 1. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The entry applies to the first segment alone; later ones are started with MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
