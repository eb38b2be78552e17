/* QUILLFEN: name_characters.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises REXX names containing the characters # @ $ ! and ?, which C identifiers here replace
   with the letters h, a, d, x and q. The real spelling stays in the entries and in labelTable.
   REXXC_Function starts segment0, which sets and prints the variables and then calls label @SUB!
   in segment1 through REXXC_Function again. That call comes back through SEGMENT_RETURNS, while
   the main program ends with a longjmp to env. */
#define MAIN_PROGRAM_L      0
#define aSUBx_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds the REXX spelling, since lookup by name compares against what a script writes. Position 0
   belongs to label number 1. */
char *labelTable[] = {"@SUB!",
                      NULL};
/* The number at the end keeps C names apart even if two REXX names were to map to the same
   letters. */
SYMBOL_ENTRY hA_7 = {"#A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY xX_3 = {"!X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY d_5 = {"$", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY qQ_2 = {"?Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUMd_4 = {"SUM$", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY aSUBx_1 = {"@SUB!", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Ah_6 = {"A#", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A stem has no initializer here, so main fills in its name before the program starts. */
RexxStemType aLIST_0_S;
SYMBOL_ENTRY constant0 = {NULL, {400, 0, 0.000000, "#A", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {434, 0, 0.000000, "!X", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {74, 0, 0.000000, "$", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {336, 0, 0.000000, "?Q", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {15924, 0, 0.000000, "bang", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3366, 0, 0.000000, "sub", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {8618, 0, 0.000000, "SUM$", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {41944, 0, 0.000000, "@SUB!", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {580, 0, 0.000000, "A#", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {54760, 0, 0.000000, "query", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* A NULL-terminated list of the parts of a compound tail. compound0 is used for storing and
   compound1 for reading; both hold "1", so they reach the same element, @LIST.1. */
SYMBOL_ENTRY *compound0[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant5,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means the first pass; the longjmp made by EXIT_LABEL returns 1 and lets runProgram
       finish. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    aLIST_0_S.name.v.string = "@LIST.";
    /* The name, with its closing dot, is valid as text only, so the number forms are marked as not
       available. */
    aLIST_0_S.name.v.string_ok = TRUE;
    aLIST_0_S.name.v.number_ok = FALSE;
    aLIST_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* argPtr stays on the blank just written, so the next scan runs on through the following
           word. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "name_characters.rex";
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

/* Runs the main program: gives variables their defaults, assigns, prints, calls the subroutine and
   exits. It must not simply run on, because segment1 holds the body of @SUB!. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Until it is assigned, a REXX variable has its own name as its value, so V starts as "V"
           and the others likewise. */
        REXXC_Assign(&V_0, &constant11);
        REXXC_Assign(&aSUBx_1, &constant13);
        REXXC_Assign(&qQ_2, &constant4);
        REXXC_Assign(&xX_3, &constant2);
        REXXC_Assign(&SUMd_4, &constant12);
        REXXC_Assign(&d_5, &constant3);
        REXXC_Assign(&Ah_6, &constant14);
        REXXC_Assign(&hA_7, &constant0);
        REXXC_line = 1;
        REXXC_Assign(&hA_7, &constant5);
        REXXC_line = 2;
        REXXC_Assign(&Ah_6, &constant6);
        REXXC_line = 3;
        REXXC_Assign(&d_5, &constant7);
        REXXC_line = 4;
        /* Adds from left to right: 1 + 2 gives 3, and adding $ gives 6. The two additions take one
           scratch slot each, which is why j drops by 2 once the result is assigned. */
        REXXC_Assign(&SUMd_4, REXXC_Add(REXXC_Add(&hA_7, &Ah_6, &constBuf[j++]), &d_5, REXXC_Slot()));
        j-=2;
        REXXC_line = 5;
        REXXC_SetCompound(&aLIST_0_S, &constant1, compound0);
        REXXC_line = 6;
        REXXC_Assign(&xX_3, &constant9);
        REXXC_line = 7;
        REXXC_Assign(&qQ_2, &constant15);
        REXXC_line = 8;
        /* Prints "1 2 3 6 one bang query". The compound lookup takes the one slot released
           afterwards. */
        REXXC_Say(&hA_7, &Ah_6, &d_5, &SUMd_4, REXXC_EvalCompound(&aLIST_0_S, compound1), &xX_3, &qQ_2, NULL);
        j-=1;
        REXXC_line = 9;
        /* The argument uses an exprBuf slot, so k, not j, is lowered after the call. The result is
           dropped, as @SUB! returns no value. */
        REXXC_Function(aSUBx_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)));
        k-=1;
        /* Ends the program before control can reach the subroutine's code. */
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    aSUBx_LABEL:

        REXXC_line = 12;
        /* Stores the first argument in V, which is a file-level entry shared with the main
           program. For the call above this is 5, and "sub 5" is printed. */
        REXXC_ParseArgument(args, 0, FALSE, &V_0);
        REXXC_line = 13;
        REXXC_Say(&constant10, &V_0, NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Stops the walk in REXXC_Function. No value was stored, so the caller gets NULL. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Label 1 maps to segment 1, so a call to @SUB! skips the main program's code. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* aSUBx_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A call by number, as made above, does not need the table; the name is looked up only when
       the number is out of range. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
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
    REXXC_line = callerLine;
    return (activation.returnValue);
}
