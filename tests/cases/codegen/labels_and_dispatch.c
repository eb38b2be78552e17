/* QUILLFEN: labels_and_dispatch.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers are the name's index in labelTable plus one, because 0 is kept for the main
   program; RETURN, at index 2, is therefore 3. These numbers, labelTable and labelSegment must
   stay in step. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN_L           1
#define rexx_MAIN_PROGRAM_L 2
/* The rexx_ prefix keeps labels of the program apart from names the C code needs itself: segment2
   has both rexx_RETURN_LABEL, its entry, and RETURN_LABEL, its way out. */
#define rexx_RETURN_L       3
#define rexx_IF_END_1_L     4
#define rexx_EXIT_L         5
#define LOOP_L              6
#define DO_1_L              7
#define A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_L 8
/* One past the last label number. It is the limit of the range test in REXXC_Function and the
   number given to a name that is not in the table. The program's own label called UNKNOWN is
   UNKNOWN_L, number 1. */
#define UNKNOWN             9
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"UNKNOWN",
                      "MAIN_PROGRAM",
                      "RETURN",
                      "IF_END_1",
                      "EXIT",
                      "LOOP",
                      "DO_1",
                      "A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN",
                      NULL};
SYMBOL_ENTRY UNKNOWN_2 = {"UNKNOWN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MAIN_PROGRAM_5 = {"MAIN_PROGRAM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RETURN_6 = {"RETURN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY IF_END_1_4 = {"IF_END_1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY EXIT_3 = {"EXIT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LOOP_7 = {"LOOP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DO_1_1 = {"DO_1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_0 = {"A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {16502, 0, 0.000000, "UNKNOWN", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {29816, 0, 0.000000, "MAIN_PROGRAM", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12800, 0, 0.000000, "RETURN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {46536, 0, 0.000000, "IF_END_1", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {11210, 0, 0.000000, "EXIT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {11666, 0, 0.000000, "LOOP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {10704, 0, 0.000000, "DO_1", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {24952, 0, 0.000000, "A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN", 0, 0, 1, 1, 1, 0, 0, 43, 44, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp yields 0 on the direct call, so the program runs. A later longjmp(env, 1) lands here
       with 1, fails the test and lets this function return. env may be used only while this call
       is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts at the second argument, since the first already stands at argPtr. Each pass
       turns one terminator into a blank, so with argc 4 the loop runs twice, for arguments 2 and
       3. */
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

    REXXC_file = "labels_and_dispatch.rex";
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

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In REXX a variable without a value yields its own name in upper case, so each entry
           first gets the constant that holds its name. This comes before the calls, which could
           otherwise meet an entry without text. */
        REXXC_Assign(&A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_0, &constant7);
        REXXC_Assign(&DO_1_1, &constant6);
        REXXC_Assign(&UNKNOWN_2, &constant0);
        REXXC_Assign(&EXIT_3, &constant4);
        REXXC_Assign(&IF_END_1_4, &constant3);
        REXXC_Assign(&MAIN_PROGRAM_5, &constant1);
        REXXC_Assign(&RETURN_6, &constant2);
        REXXC_Assign(&LOOP_7, &constant5);
        /* The number of the source statement is set before its call. REXXC_Function saves it on
           entry and puts it back on a normal return. */
        REXXC_line = 2;
        REXXC_Function(LOOP_L, NULL, NULL);
        REXXC_line = 3;
        REXXC_Function(rexx_RETURN_L, NULL, NULL);
        REXXC_line = 4;
        REXXC_Function(rexx_MAIN_PROGRAM_L, NULL, NULL);
        REXXC_line = 5;
        REXXC_Function(rexx_IF_END_1_L, NULL, NULL);
        REXXC_line = 6;
        REXXC_Function(rexx_EXIT_L, NULL, NULL);
        REXXC_line = 7;
        REXXC_Function(UNKNOWN_L, NULL, NULL);
        REXXC_line = 8;
        REXXC_Function(DO_1_L, NULL, NULL);
        REXXC_line = 9;
        REXXC_Function(A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_L, NULL, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Control goes to the setjmp in runProgram, so the loop in REXXC_Function does not resume
           after this segment and does not run on into segment1. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LOOP_LABEL:

        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_RETURN_LABEL:

        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_MAIN_PROGRAM_LABEL:

        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_IF_END_1_LABEL:

        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    rexx_EXIT_LABEL:

        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    UNKNOWN_LABEL:

        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DO_1_LABEL:

        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_LABEL:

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
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
    segment8,
};

/* Indexed by label number, not by segment order: rexx_RETURN_L is 3 but its code is segment2. A
   negative value means that the name has no code here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    6,  /* UNKNOWN_L */
    3,  /* rexx_MAIN_PROGRAM_L */
    2,  /* rexx_RETURN_L */
    4,  /* rexx_IF_END_1_L */
    5,  /* rexx_EXIT_L */
    1,  /* LOOP_L */
    7,  /* DO_1_L */
    8,  /* A_LABEL_NAME_LONG_ENOUGH_TO_PASS_THE_COLUMN_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number in range is used as it stands and labelName is not needed, which is why the calls
       above can pass NULL. Otherwise the name is looked up: LOOP is found at index 5 and becomes
       6, the value of LOOP_L. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment's result is the index of the next one to run. The label segments here answer
       SEGMENT_RETURNS at once, so a call to a label runs a single segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
