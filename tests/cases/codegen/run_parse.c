/* QUILLFEN: run_parse.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* UNKNOWN doubles as the upper bound in REXXC_Function's range check and as the last index of
   labelSegment, so both must move when a label is added. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_10 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_9 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_8 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_5 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_4 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_11 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_3 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_6 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEXT_1 = {"NEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LAST_0 = {"LAST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_2 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The text, its numeric value and its sizes stand side by side and have to agree: "one two three"
   has 13 characters and so carries 13 and 14, the second counting the terminator, while "6"
   carries the value 6 with sizes 1 and 2. */
SYMBOL_ENTRY constant0 = {NULL, {39586, 0, 0.000000, "one two three", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {14480, 0, 0.000000, "more", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {49216, 0, 0.000000, "alpha,beta gamma", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {22732, 0, 0.000000, "pulled", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {11618, 0, 0.000000, "NEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {11450, 0, 0.000000, "LAST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {14026, 0, 0.000000, "read", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The frame of runProgram stays alive for the whole run, which the longjmp at EXIT_LABEL
       depends on. On that second arrival setjmp yields 1 and nothing is run again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is the NULL that ends argv. It is not followed then, because the loop
       below needs argc to be above 2. */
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

    REXXC_file = "run_parse.rex";
    REXXC_Initialize();
    /* Passes NULL when there were no arguments, otherwise the joined string that now starts at
       argv[1]. */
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

/* A template is read from left to right up to PARSE_ITEM_END. Variables are named directly, while
   literals are given by address. In "alpha,beta gamma" the comma splits the text: A gets "alpha",
   and B and C share the rest as "beta" and "gamma". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_10),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_9),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_8),
                                                  PARSE_ITEM_END};
/* Positions are columns counted from 1. X takes columns 1 to 5, "alpha", and Y takes everything
   from column 6, ",beta gamma", with the comma kept because no pattern removes it. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_7),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_6),
                                                  PARSE_ITEM_END};
/* The ignored item uses up one word without storing it. From "one two three" P gets "one", "two"
   is dropped and Q gets "three". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_5),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_4),
                                                  PARSE_ITEM_END};
/* The template ends with a pattern, so U receives what stands before the first comma and the text
   after it goes to no variable. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, U_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant1),
                                                  PARSE_ITEM_END};
/* A lone variable takes the whole string, blanks included, instead of its first word. */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LINE_2),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, NEXT_1),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LAST_0),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Before the first statement each variable is given its own name as its value, which is
           what Rexx yields for a variable that was never assigned. */
        REXXC_Assign(&LAST_0, &constant18);
        REXXC_Assign(&NEXT_1, &constant17);
        REXXC_Assign(&LINE_2, &constant20);
        REXXC_Assign(&U_3, &constant10);
        REXXC_Assign(&Q_4, &constant8);
        REXXC_Assign(&P_5, &constant7);
        REXXC_Assign(&Y_6, &constant12);
        REXXC_Assign(&X_7, &constant11);
        REXXC_Assign(&C_8, &constant6);
        REXXC_Assign(&B_9, &constant5);
        REXXC_Assign(&A_10, &constant4);
        REXXC_Assign(&S_11, &constant9);
        /* REXXC_line follows the line of the Rexx source and is set ahead of each statement, so
           that it is already right while the statement runs. */
        REXXC_line = 2;
        REXXC_Assign(&S_11, &constant14);
        REXXC_line = 3;
        /* S is only read by the parse, so the same text can be split again by the later templates. */
        REXXC_ParseValue(&S_11, parseTemplate0, FALSE);
        REXXC_line = 4;
        /* The list of values has no count, so the closing NULL is what ends it. */
        REXXC_Say(&A_10, &constant16, &B_9, &constant16, &C_8, NULL);
        REXXC_line = 5;
        REXXC_ParseValue(&S_11, parseTemplate1, FALSE);
        REXXC_line = 6;
        REXXC_Say(&X_7, &constant16, &Y_6, NULL);
        REXXC_line = 7;
        /* REXXC_Parse takes plain C text where REXXC_ParseValue takes an entry. The literal can
           therefore be passed directly. */
        REXXC_Parse("one two three", parseTemplate2, FALSE);
        REXXC_line = 8;
        REXXC_Say(&P_5, &Q_4, NULL);
        REXXC_line = 9;
        /* The one parse that passes TRUE as its last argument; the other six pass FALSE. */
        REXXC_ParseValue(&S_11, parseTemplate3, TRUE);
        REXXC_line = 10;
        REXXC_Say(&U_3, NULL);
        REXXC_line = 11;
        /* In Rexx, PULL takes a line from the queue first and turns to the input when the queue is
           empty. The text is built in exprBuf[k] and parsed from there, so k may drop only after
           the parse. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate4, FALSE);
        k-=1;
        REXXC_line = 12;
        REXXC_Say(&constant15, &LINE_2, NULL);
        REXXC_line = 13;
        /* The reads must stay in this order, since each one decides which input line the next will
           see: LINE first, then NEXT, then LAST. */
        REXXC_ParseValue(CS(REXXC_StandardIn()), parseTemplate5, FALSE);
        /* Gives back the scratch entry used for the line, now that its text has been handed to
           NEXT. */
        j-=1;
        REXXC_line = 14;
        REXXC_Say(&constant19, &NEXT_1, NULL);
        REXXC_line = 15;
        /* Asked between two reads, so the answer describes the input after NEXT was taken and
           before LAST is. */
        REXXC_Say(&constant13, CS(REXXC_LinesStdIn()), NULL);
        j-=1;
        REXXC_line = 16;
        REXXC_ParseValue(CS(REXXC_StandardIn()), parseTemplate6, FALSE);
        j-=1;
        REXXC_line = 17;
        REXXC_Say(&LAST_0, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program from inside the segment. The loop in REXXC_Function does not get
           control back, so no next segment is looked for. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry code and giving a position in segments. A negative value marks a code without
   code of its own here. */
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
        /* The label list is empty but for its NULL, so a code out of range is bound to end as
           UNKNOWN and go to REXXC_Run under labelName. */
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
    /* Puts back the line of the calling statement, which the segments have overwritten with their
       own. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
