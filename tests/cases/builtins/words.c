/* QUILLFEN: words.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment: the main program is 0 and UNKNOWN is one past the last label.
   REXXC_Function treats a number outside that range as a call by name, so a new label must be
   numbered below UNKNOWN and needs its own labelSegment entry. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* NULL ends the list of label names. With no label besides the main program, the terminator is the
   only entry. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The two numbers after the flags follow the text: "one" has 3 for its length and 4 for its length
   plus one. Changing a constant's text means changing both. */
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The layout matters to the tests below: two leading blanks, then words at positions 3, 7, 11 and
   15, a double blank between "is" and "the", and two trailing blanks, 20 characters in all. */
SYMBOL_ENTRY constant11 = {NULL, {58834, 0, 0.000000, "  Now is  the time  ", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {54040, 0, 0.000000, "a b c d", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {3360, 0, 0.000000, "the", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {13974, 0, 0.000000, "time now", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2684, 0, 0.000000, "Now", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {15052, 0, 0.000000, "DELWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {18122, 0, 0.000000, "SUBWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {932, 0, 0.000000, "is", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {60258, 0, 0.000000, "WORDLENGTH", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {47526, 0, 0.000000, "is the", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {53176, 0, 0.000000, "is  the", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {62516, 0, 0.000000, "WORDINDEX", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {1386, 0, 0.000000, "   ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the main program. The longjmp at EXIT_LABEL
       comes back here with 1, so the call is skipped and runProgram returns normally. The jump is
       valid only while this function is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is the text the later arguments are joined to. With one
       argument or none the loop does not run, so a NULL argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Overwriting the terminator with a blank joins the next argument on, provided the
           arguments lie back to back in memory. For the arguments a, b and c, two terminators are
           replaced and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "words.rex";
    REXXC_Initialize();
    /* Without arguments the program gets NULL, not a blank string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set to TRUE by a segment that opens a variable scope, so that REXXC_Function knows it has
       one to close. No segment here does so. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* An unassigned Rexx variable has its own name as its value, so S starts out as "S". */
        REXXC_Assign(&S_0, &constant13);
        REXXC_line = 2;
        REXXC_Assign(&S_0, &constant11);
        REXXC_line = 3;
        REXXC_Say(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&S_0}), REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&constant30}), REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&constant1}), NULL);
        /* Each built-in or join result in the statement takes one temporary, and j is lowered by
           that number once they have been used. Four WORDS calls make 4 here; a wrong count would
           leave j out of step for the following statements. */
        j-=4;
        REXXC_line = 4;
        /* The brackets make an empty result visible: words 1 and 3 are "Now" and "the", while word
           5 is past the end and prints as "[]". Each item costs one WORD and two joins, hence 12
           for four items. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant3})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant5})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant8})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant0, &constant3})), &constant15), NULL);
        j-=12;
        REXXC_line = 5;
        /* Words 1 and 3 start at positions 3 and 11, and word 9 does not exist, giving 0. The
           lengths of words 2, 4 and 5 are 2, 4 and 0. */
        REXXC_Say(REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&S_0, &constant3}), REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&S_0, &constant5}), REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&S_0, &constant10}), REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){&S_0, &constant4}), REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){&S_0, &constant7}), REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){&S_0, &constant8}), NULL);
        j-=6;
        REXXC_line = 6;
        /* A phrase matches word by word, so the number of blanks between words is ignored: "is
           the" and "is  the" are both found at word 2. "time now" gives 0. */
        REXXC_Say(REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant16, &S_0}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant25, &S_0}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant26, &S_0}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant19, &S_0}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant0, &S_0}), NULL);
        j-=5;
        REXXC_line = 7;
        /* The third argument is the word to start from. "is" is word 2, so a search from word 3
           gives 0, while "the" is still found at 3. */
        REXXC_Say(REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant23, &S_0, &constant5}), REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant16, &S_0, &constant5}), REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant20, &S_0, &constant3}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant18, &constant0}), NULL);
        j-=4;
        REXXC_line = 8;
        /* SUBWORD keeps the blanks between the chosen words but drops those around them: from word
           2 it gives "is  the time". Asking for 5 words from word 4 gives just "time"; starting at
           word 6 or asking for 0 words gives an empty string. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){&S_0, &constant4, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){&S_0, &constant7, &constant8})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant9})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){&S_0, &constant3, &constant2})), &constant15), NULL);
        j-=15;
        REXXC_line = 9;
        /* DELWORD removes the blanks after the last deleted word but keeps those before the first.
           Deleting words 2 and 3 leaves "  Now time  "; starting at word 5 deletes nothing. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&S_0, &constant4, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&S_0, &constant3, &constant3})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(2, (SYMBOL_ENTRY *[]){&S_0, &constant8})), &constant15), NULL);
        j-=12;
        REXXC_line = 10;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(2, (SYMBOL_ENTRY *[]){&constant12, &constant7})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&constant29, &constant4, &constant2})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinDELWORD(2, (SYMBOL_ENTRY *[]){&constant0, &constant3})), &constant15), NULL);
        j-=9;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps straight back to runProgram, so the code after the segment loop in REXXC_Function
           does not run for this activation. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number and giving an index into segments; the order must match the label
   defines. A negative entry means that no segment exists. */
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

    /* A call by name is looked up in labelTable. The index is raised by 1 because number 0 belongs
       to the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Without a segment, the name is run through REXXC_Run with the arguments as one line, and its
       result becomes the return value. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one to run, or SEGMENT_RETURNS to stop. Only the
       first receives the requested label in entry; later ones get MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
