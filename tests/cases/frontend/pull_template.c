/* QUILLFEN: pull_template.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Reads six input lines with REXX PULL and splits them by templates, printing some parts and
   dropping others. segment0 does the work in a fixed order: each REXXC_Parse call applies one
   static template to one pulled line and stores the words in global variables, which the REXXC_Say
   calls then print. Since every pull uses up a line, adding or removing one shifts the input of
   all later clauses. main and runProgram start it through REXXC_Function, and a longjmp to env
   ends it. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Variables start with no value here; segment0 gives them their first one, so nothing should read
   them before it runs. */
SYMBOL_ENTRY A_2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_3 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_0 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_4 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The 17 and 18 near the end are the length of the text and that length plus one. */
SYMBOL_ENTRY constant2 = {NULL, {43338, 0, 0.000000, "two lines dropped", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Control passes here twice: first with 0, which starts the program, then with 1 from the
       longjmp, which lets runProgram return to REXXC_RunMain. */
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
        /* Moves to the end of the text joined so far; the space written over the terminator links
           it to the next argument. With two arguments, 5 and 6, a single pass makes "5 6". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "pull_template.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Segments can fill both fields through the pointer they receive; REXXC_Function reads them
       once its loop has ended. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* The last variable of a REXX template takes all that is left. The line "1 2 3 4" gives FIRST 1
   and REST "2 3 4". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_3),
                                                  PARSE_ITEM_END};
/* The ignored item uses up a word without storing it, so "1 2 3 4" gives A 1 and C "3 4", and the
   2 is lost. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_2),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_1),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LINE_0),
                                                  PARSE_ITEM_END};
/* Stores nothing, yet the clause still takes a whole line from the input. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_3),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* These name texts are only starting values: the templates overwrite every one of the
           variables before it is printed. */
        REXXC_Assign(&LINE_0, &constant5);
        REXXC_Assign(&C_1, &constant1);
        REXXC_Assign(&A_2, &constant0);
        REXXC_Assign(&REST_3, &constant4);
        REXXC_Assign(&FIRST_4, &constant6);
        REXXC_line = 2;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate0, TRUE);
        /* k selects the buffer for the pulled line and is stepped back only after the parse has
           finished with it, so the next pull starts from the same level. */
        k-=1;
        REXXC_line = 3;
        REXXC_Say(&FIRST_4, &constant3, &REST_3, NULL);
        REXXC_line = 4;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate1, TRUE);
        k-=1;
        REXXC_line = 5;
        REXXC_Say(&A_2, &C_1, NULL);
        REXXC_line = 6;
        /* With a single variable and no other item, LINE receives the third line as a whole
           instead of one word of it. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate2, TRUE);
        k-=1;
        REXXC_line = 7;
        REXXC_Say(&LINE_0, NULL);
        REXXC_line = 8;
        /* This pull and the next discard the fourth and fifth input lines; they must stay, or REST
           would later get the wrong line. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate3, TRUE);
        k-=1;
        REXXC_line = 9;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate4, FALSE);
        k-=1;
        REXXC_line = 10;
        puts("two lines dropped");
        REXXC_line = 11;
        /* Takes the sixth line and replaces the REST value left by the first one, so the last
           REXXC_Say prints new text. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate5, FALSE);
        k-=1;
        REXXC_line = 12;
        REXXC_Say(&REST_3, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* The jump also abandons the REXXC_Function frame, so its activation is not looked at
           afterwards. */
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

    /* Only fn 0 passes as it is; any other number is resolved by name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name without a segment is handed to REXXC_Run together with its arguments. No number lies
       between MAIN_PROGRAM_L and UNKNOWN here, so labelName is always the text passed. */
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
