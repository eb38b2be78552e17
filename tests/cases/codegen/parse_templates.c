/* QUILLFEN: parse_templates.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that tries the forms a PARSE template can take: plain words, literal
   patterns, absolute, relative and variable positions, ignored words, compound targets and stems.
   main joins the command line and hands runProgram to the runtime; runProgram enters
   REXXC_Function, which maps a label to a segment and runs it. segment0 takes the source
   statements in order and gives the parser one constant template table each time, with results
   landing in the global symbol entries. The program ends with a longjmp back to runProgram, not by
   returning through REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names that a call by name can reach, closed by NULL. The main program has no entry, so a table
   index is always one less than the matching label number. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_7 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_6 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_2 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_1 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_5 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
/* Each constant carries its text together with the text's length and that length plus one for the
   terminating NUL, here 3 and 4 for "lit". A change to the text has to be carried through to both
   numbers. */
SYMBOL_ENTRY constant0 = {NULL, {3594, 0, 0.000000, "lit", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {27278, 0, 0.000000, "QUILLFEN 2.0 18 May 1992", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {65162, 0, 0.000000, "literal text", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* The tail of a compound variable as a NULL-terminated list of parts. With the single part "1" it
   makes the target A.1 in parseTemplate7. */
SYMBOL_ENTRY *compound0[] = {&constant2,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the program. The longjmp in EXIT_LABEL comes
       back here with 1, so the call is skipped and runProgram returns normally. Its frame must
       still be active when that jump is made. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined string; only later arguments
       need attaching. With fewer than two arguments the loop is not entered and argPtr is not
       read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    /* Only the text form of the stem's name is marked valid, so the numeric forms are not to be
       read from it. */
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the NUL that ends one argument into a blank, which relies on the argument strings
           lying back to back. For a, b and c the loop runs twice, and argv[1] then reads "a b c".
           The scan resumes at the blank just written, so it never starts over. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "parse_templates.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL in this program, since segment0 leaves by longjmp without setting a result. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Static initializers must be constant, so a template can refer to its variables only by address.
   What a variable holds is therefore looked up when the parse runs, not when the table is built. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_6),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_6),
                                                  PARSE_ITEM_END};
/* Splits at the first comma: text before it goes to A, text after it to B. */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_7),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_6),
                                                  PARSE_ITEM_END};
/* Two absolute positions in a row with no target between them: the second simply replaces the
   first, so X receives the text from column 5 onward. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_END};
/* The ignored item uses up the first word without storing it, so X gets what follows that word. */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_END};
/* Mixes positions taken from variables (N, M) with literal ones, then a pattern whose text comes
   from P. A.1 is assigned before the stem A. as a whole, so the order of these two items matters
   to what A.1 holds afterwards. */
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_POSITION, N_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_RELATIVE_PLUS, M_2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_RELATIVE_MINUS, N_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant4),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_MINUS, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, P_1),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, A_0_S, compound0),
                                                  PARSE_ITEM_STEM(REXXC_PARSE_ASSIGN, A_0_S),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_0),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant0),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_4),
                                                   PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been set yields its own name in upper case, so each
           variable is first given that name as its value. This must come before any parse, because
           S, N, M and P are read without another assignment. */
        REXXC_Assign(&V_0, &constant12);
        REXXC_Assign(&P_1, &constant10);
        REXXC_Assign(&M_2, &constant8);
        REXXC_Assign(&N_3, &constant9);
        REXXC_Assign(&X_4, &constant13);
        REXXC_Assign(&S_5, &constant11);
        REXXC_Assign(&B_6, &constant7);
        REXXC_Assign(&A_7, &constant6);
        /* Keeps the current line of the REXX source up to date ahead of each statement. */
        REXXC_line = 2;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate0, FALSE);
        REXXC_line = 3;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate1, TRUE);
        REXXC_line = 4;
        /* S still holds its own name "S" here. That text has no comma, so under REXX rules A takes
           all of it and B becomes empty. */
        REXXC_ParseValue(&S_5, parseTemplate2, FALSE);
        REXXC_line = 5;
        REXXC_ParseValue(&S_5, parseTemplate3, FALSE);
        REXXC_line = 6;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate4, FALSE);
        REXXC_line = 7;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate5, FALSE);
        /* Gives back the exprBuf slot used for the pulled line, once the parse has finished with
           it. */
        k-=1;
        REXXC_line = 8;
        REXXC_ParseValue(CS(REXXC_StandardIn()), parseTemplate6, FALSE);
        j-=1;
        REXXC_line = 9;
        /* Parses A and B joined by a blank, with the values that the comma template left in them. */
        REXXC_ParseValue(REXXC_BlankJoin(&A_7, &B_6, NULL), parseTemplate7, TRUE);
        j-=1;
        REXXC_line = 10;
        REXXC_Parse("QUILLFEN 2.0 18 May 1992", parseTemplate8, FALSE);
        REXXC_line = 11;
        REXXC_ParseValue(&S_5, parseTemplate9, FALSE);
        REXXC_line = 12;
        REXXC_Parse("literal text", parseTemplate10, FALSE);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, past REXXC_Function, so nothing after the segment loop
           runs for the main program. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, giving a position in segments. A negative entry means the routine is
   not in this program and must be run externally. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because the called code overwrites REXXC_line; it is put back before a normal return
       so the caller's line is current again. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the program's own labels means a call by name. The index is raised by one
       because label 0, the main program, is absent from labelTable; a negative index selects
       UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the one to run next, or SEGMENT_RETURNS to stop. fn keeps the
       label first called throughout, while entry drops to 0 after the first segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
