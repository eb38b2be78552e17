/* QUILLFEN: strings.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints REXX string cases: doubled quotes, control characters, hex conversion, joined values and
   a compound variable. Texts known in advance go straight to puts, while values worked out at run
   time pass through REXXC_Say. main sets up the name of the stem X. before REXXC_RunMain starts
   the program, because segment0 looks up a compound under it. The runtime calls nested in a clause
   take temporary slots, and the j-= after the clause returns them. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY Y_2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY XY_3 = {"XY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType X_1_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {57270, 0, 0.000000, "' \"   a''b", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {65488, 0, 0.000000, "\351", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {8, 0, 0.000000, "\005", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The length is 13 because a backslash and the quote after it form one character. */
SYMBOL_ENTRY constant4 = {NULL, {1988, 0, 0.000000, "it's say \"hi\"", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {22, 0, 0.000000, "\n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* An octal escape ends after three digits, so this is character 1 followed by B, with length 2. */
SYMBOL_ENTRY constant7 = {NULL, {134, 0, 0.000000, "\001B", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {128, 0, 0.000000, "\001A", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52968, 0, 0.000000, "AB AB \001AB ABC A", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {456, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {238, 0, 0.000000, "v", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {37946, 0, 0.000000, "abcd abcd", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {646, 0, 0.000000, "AB", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {632, 0, 0.000000, "XY", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Tail of the compound variable X.Y: the pieces whose values form the name after the stem, closed
   by NULL. */
SYMBOL_ENTRY *compound0[] = {&Y_2,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The second return, with 1, is the normal end of the program and not an error. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    X_1_S.name.v.string = "X.";
    /* The stem's name is text only, so the number flags are cleared to keep "X." from being taken
       as a numeric value. */
    X_1_S.name.v.string_ok = TRUE;
    X_1_S.name.v.number_ok = FALSE;
    X_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* After each pass argPtr stands on the space just written, and the next search continues
           from there into the following argument. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "strings.rex";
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

        /* Y keeps its own name as its value throughout, so the compound's tail is Y. */
        REXXC_Assign(&Y_2, &constant13);
        REXXC_Assign(&XY_3, &constant17);
        REXXC_line = 2;
        puts("it's say \"hi\"");
        REXXC_line = 3;
        puts("' \"   a''b");
        REXXC_line = 4;
        /* C2X turns each character into two hex digits, so the newline prints as 0A after "AB".
           The 1 is the number of arguments in the array beside it. */
        REXXC_Say(&constant16, REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant5}), NULL);
        j-=1;
        REXXC_line = 5;
        puts("A");
        REXXC_line = 6;
        /* puts stops at a zero byte, so it suits this text only because the text holds none;
           character 1 is written as it is. */
        puts("AB AB \001AB ABC A");
        REXXC_line = 7;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant7}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant3}), CN(strlen("")), CN(strlen("")), NULL);
        /* Three conversions and two CN calls each took a slot, five in all. The conversions give
           0142, 0141 and 05. */
        j-=5;
        REXXC_line = 8;
        /* XY has not been assigned by the program yet, so its own name is joined to 41. The second
           item joins 41 to the value found for X.Y. */
        REXXC_Say(REXXC_Join(&constant12, &XY_3), REXXC_Join(&constant12, REXXC_EvalCompound(&X_1_S, compound0)), NULL);
        /* Two joins and one compound lookup make three slots. */
        j-=3;
        REXXC_line = 9;
        REXXC_Assign(&XY_3, &constant14);
        REXXC_line = 10;
        /* The same join as before now uses "v", the value XY has just received. */
        REXXC_Say(REXXC_Join(&constant12, &XY_3), NULL);
        j-=1;
        REXXC_line = 11;
        puts("abcd abcd");
        REXXC_line = 12;
        /* Octal 351 is hex E9, so E9 is printed, followed by the constant 13, which needs no slot. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant2}), &constant10, NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* REXXC_Function calls segments through this table, and each call returns the index of the next
   one or SEGMENT_RETURNS. */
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

    /* Numbers outside the known range are looked up by name; a negative result selects UNKNOWN,
       whose -1 leads to REXXC_Run. */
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
    /* The flag starts as FALSE, so a scope is closed only if a segment has set it. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
