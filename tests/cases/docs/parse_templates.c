/* QUILLFEN: parse_templates.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers start at 0 and index labelSegment, with UNKNOWN one past the last real label. This
   program is just a main body, so UNKNOWN is 1 and its slot there sends a call out to REXXC_Run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* REXXC_LabelIndex gets this table without a length, so the NULL has to stay as its last element. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY KEY_3 = {"KEY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_1 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_0 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LAST_6 = {"LAST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_4 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_7 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AGE_5 = {"AGE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_2 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {58252, 0, 0.000000, "John Smith 42", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3024, 0, 0.000000, "KEY", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {18272, 0, 0.000000, "colour=blue", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {11450, 0, 0.000000, "LAST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {2744, 0, 0.000000, "AGE", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call and the program starts. The longjmp in segment0 comes back
       here with 1, the test fails, and runProgram returns normally, so main can still reach its
       return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is the NULL that ends argv. The loop below is then skipped, since 2 <
       1 is false, and the pointer is never followed. */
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

    REXXC_file = "parse_templates.rex";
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

/* Splits by words: "John Smith 42" gives FIRST "John", LAST "Smith" and, as the last target takes
   what remains, AGE "42". PARSE_ITEM_END must close each template because no item count is passed
   with it. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LAST_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, AGE_5),
                                                  PARSE_ITEM_END};
/* The literal "=" cuts the text in two and belongs to neither part: "colour=blue" gives KEY
   "colour" and VALUE "blue". */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, KEY_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, VALUE_2),
                                                  PARSE_ITEM_END};
/* In "abcdef" the pattern "c" matches at column 3, so P begins at column 4. Position 5 ends P
   there and starts Q, which leaves P "d" and Q "ef". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant8),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_1),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_0),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A Rexx variable that has not been set yields its own name in upper case, so every
           variable starts out holding that name as text. These assignments must come before the
           first clause. */
        REXXC_Assign(&Q_0, &constant7);
        REXXC_Assign(&P_1, &constant6);
        REXXC_Assign(&VALUE_2, &constant13);
        REXXC_Assign(&KEY_3, &constant1);
        REXXC_Assign(&LINE_4, &constant10);
        REXXC_Assign(&AGE_5, &constant12);
        REXXC_Assign(&LAST_6, &constant9);
        REXXC_Assign(&FIRST_7, &constant11);
        REXXC_line = 1;
        REXXC_Parse("John Smith 42", parseTemplate0, FALSE);
        REXXC_line = 2;
        REXXC_Assign(&LINE_4, &constant2);
        REXXC_line = 3;
        /* REXXC_Parse above takes plain C text; here the source is a variable, so LINE must
           already hold "colour=blue" from the step before. */
        REXXC_ParseValue(&LINE_4, parseTemplate1, FALSE);
        REXXC_line = 4;
        REXXC_Say(&FIRST_7, &LAST_6, &AGE_5, &KEY_3, &VALUE_2, NULL);
        REXXC_line = 5;
        REXXC_Parse("abcdef", parseTemplate2, FALSE);
        REXXC_line = 6;
        REXXC_Say(&P_1, &Q_0, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the whole program by jumping back to the setjmp in runProgram; control does not
           return to the loop in REXXC_Function. */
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
    /* Kept on the C stack, so nested calls each get their own return value and scope flag. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* labelTable leaves out the main program, so index 0 there stands for label 1; a negative
           index means the name is not a label here. */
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
    /* Segments move REXXC_line as they run, so the caller's line is put back before returning to
       it. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
