/* QUILLFEN: errortext.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label ids double as indexes into labelSegment. The main program is 0, and UNKNOWN is one past
   the last local label, so an id outside 0 to UNKNOWN - 1 makes REXXC_Function look the label up
   by name. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* The variable starts with no value; segment0 gives it its default and then 0 before the loop
   reads it. */
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {229, 0, 40.2999999999999999993L, "40.3", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Here neither the whole-number flag nor the decimal flag is set and both numeric fields are zero,
   so the text "40.13" is what carries the value. By contrast 40.3 above has its decimal flag set
   and a long double beside its text. */
SYMBOL_ENTRY constant3 = {NULL, {458, 0, 0.000000, "40.13", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {247, 0, 16.5L, "16.5", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {247, 0, 16L, "16.0", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {247, 0, 16.1000000000000000003L, "16.1", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {209, 90, 0.000000, "90", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {231, 42, 0.000000, "42", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {229, 54, 0.000000, "54", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {6042, 0, 0.000000, "ERRORTEXT", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {228, 0, 0.000000, "s", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The blanks are part of the text, giving length 4, while the whole-number field already holds 16. */
SYMBOL_ENTRY constant19 = {NULL, {6010, 16, 0.000000, " 16 ", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {1012, 101, 0.000000, "101", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {1015, 102, 0.000000, "102", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {55, 0, 6.09999999999999999991L, "6.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call returns 0 and starts the program. The longjmp at EXIT_LABEL comes back here
       with 1, so the test fails and the function returns normally instead of starting the program
       again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is the string being extended. With no arguments argv[1]
       is NULL, but the loop below is then not entered and the pointer is not followed. */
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

    REXXC_file = "errortext.rex";
    REXXC_Initialize();
    /* NULL stands for no command line; otherwise argv[1] now begins the joined text. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled in by a segment that returns a value; it stays NULL if none does. */
    SYMBOL_ENTRY *returnValue;
    /* TRUE asks REXXC_Function to close a variable scope once the segments are done. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* A native copy of N for the loop. When N_0_s is 1 the newest value is in N_0_w and the symbol
       entry is behind it, so reads of N go through REXXC_Current with both. */
    long long N_0_w = 0;
    int N_0_s = 0;
    long long typed0 = 0;
     
    /* N first gets its own name as its value, which is what an unset Rexx variable yields, and
       then the loop's start value 0. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_0, &constant9);
        REXXC_line = 2;
        (REXXC_Assign)(&N_0, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 2;
        /* The limit is tested before the body, using the native copy when it is ready and a
           general comparison otherwise. N runs from 0 to 10, which is eleven passes, and the loop
           is left with N at 11. */
        if ((REXXC_TYPED_READY(N_0, N_0_w, N_0_s) ? N_0_w > 10 : REXXC_GreaterVN_(REXXC_Current(&N_0, N_0_s, N_0_w), 10)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 3;
        REXXC_Say(REXXC_Current(&N_0, N_0_s, N_0_w), REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){REXXC_Current(&N_0, N_0_s, N_0_w)})), &constant14), NULL);
        /* Three matches the temporaries of the SAY above: one ERRORTEXT result and two joins. The
           figure has to change with the expression, and it must come after REXXC_Say has used the
           results. */
        j-=3;
        REXXC_line = 2;
        /* The sum goes to typed0 first, so N_0_w still holds the old value if the new one does not
           fit. The other branch then increments the symbol entry itself and clears N_0_s to mark
           it as current. */
        if (REXXC_TYPED_READY(N_0, N_0_w, N_0_s) && REXXC_FitsWhole(typed0 = N_0_w + 1))
            N_0_w = typed0, N_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_0, N_0_s, N_0_w), 1);
            N_0_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Undoes the push made before the loop, bringing the index back to 0. */
        loopIndex--;
        REXXC_line = 5;
        REXXC_Say(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant11}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant12}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant15}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant7}), &constant18, REXXC_Join(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant8}), &constant18), NULL);
        /* Five messages and one join make six; the bars passed as separate operands are constants
           and take no temporary. */
        j-=6;
        REXXC_line = 6;
        REXXC_Say(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant3}), NULL);
        j-=1;
        REXXC_line = 7;
        /* The leading 2 is the argument count, which now includes the option letter. */
        REXXC_Say(REXXC_BuiltinERRORTEXT(2, (SYMBOL_ENTRY *[]){&constant0, &constant9}), NULL);
        j-=1;
        REXXC_line = 8;
        REXXC_Say(REXXC_BuiltinERRORTEXT(2, (SYMBOL_ENTRY *[]){&constant6, &constant17}), NULL);
        j-=1;
        REXXC_line = 9;
        /* Four spellings of a number are tried here: 16 with blanks around it, 16.0, 16.5 and 6.1. */
        REXXC_Say(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant19}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant5}), &constant18, REXXC_Join(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant4}), &constant18), REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant23}), NULL);
        j-=5;
        REXXC_line = 10;
        REXXC_Say(REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant20}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant21}), &constant18, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&constant22}), NULL);
        j-=3;
        goto EXIT_LABEL;
        if (N_0_s) REXXC_WriteShadow(&N_0, N_0_w, N_0_s), N_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps straight to runProgram, which must still be active for env to be valid. The code
           after the segment loop in REXXC_Function is passed over. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label id to its index in segments; -1 means there is no local code for it. */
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

    /* An id outside the local range is resolved by name. The main program has no entry in
       labelTable, so a found index is one less than its label id. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With no local segment the name is run as an external routine, and its result is handed back
       as this call's value. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one or SEGMENT_RETURNS. The entry label matters to
       the first segment alone, so it is reset before another is called. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the line number that was current in the caller, since the segments overwrite it. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
