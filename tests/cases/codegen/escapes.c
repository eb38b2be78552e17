/* QUILLFEN: escapes.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints and runs texts full of quotes, backslashes, newlines and question marks, to show that
   they come through C string literals intact. main prepares the stem S. and starts runProgram
   under the runtime; REXXC_Function then runs segment0, which fills the shared variables and calls
   label ASK?. segment1 reads back what segment0 stored and returns, after which segment0 leaves by
   longjmp to env. */
#define MAIN_PROGRAM_L      0
#define ASKq_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"ASK?",
                      NULL};
/* A question mark can't stand in a C identifier, so q replaces it there; the name string keeps the
   real spelling. */
SYMBOL_ENTRY ASKq_0 = {"ASK?", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY q_1 = {"?", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHATq_2 = {"WHAT?", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_0_S;
SYMBOL_ENTRY constant0 = {NULL, {10348, 0, 0.000000, "ASK?", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15492, 0, 0.000000, "echo \"x\\y\"", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {31110, 0, 0.000000, "two\nlines", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {124, 0, 0.000000, "?", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {29930, 0, 0.000000, "what?\?!", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {20776, 0, 0.000000, "a \"quoted\" \\ text", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {33364, 0, 0.000000, "WHAT?", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Variables forming the tail of S.?, closed by NULL. The tail is the value of q_1 at the time of
   use, here "?". */
SYMBOL_ENTRY *compound0[] = {&q_1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&q_1,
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
    S_0_S.name.v.string = "S.";
    /* The stem's name is valid as text but not as a number. main sets this before REXXC_RunMain
       because segment0 stores into the stem. */
    S_0_S.name.v.string_ok = TRUE;
    S_0_S.name.v.number_ok = FALSE;
    S_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "escapes.rex";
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

        REXXC_Assign(&ASKq_0, &constant0);
        REXXC_Assign(&q_1, &constant3);
        REXXC_Assign(&WHATq_2, &constant7);
        REXXC_line = 2;
        puts("a \"quoted\" \\ text");
        REXXC_line = 3;
        puts("two\nlines");
        REXXC_line = 5;
        /* Once C has undone the escapes, the command processor receives echo "x\y". */
        system("echo \"x\\y\"");
        REXXC_line = 6;
        REXXC_Assign(&WHATq_2, &constant4);
        REXXC_line = 7;
        /* Stores "q" under the tail "?". segment1 finds it again through compound1, as q_1 is not
           changed in between. */
        REXXC_SetCompound(&S_0_S, &constant5, compound0);
        REXXC_line = 8;
        REXXC_Function(ASKq_L, NULL, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ASKq_LABEL:

        REXXC_line = 10;
        REXXC_Say(&WHATq_2, REXXC_EvalCompound(&S_0_S, compound1), NULL);
        j-=1;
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

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* ASKq_L */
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
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment for this label, so the name is run outside the program. Calls by number pass NULL
       as labelName, hence the choice of labelTable for known labels. */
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
