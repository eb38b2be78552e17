/* QUILLFEN: format_shaped_zeros.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints FORMAT results for numbers written with trailing zeros or an exponent, such as 1.50 and
   1.50E+3, where the written form matters as well as the value. main builds one command line and
   starts the runtime, which calls runProgram; from there REXXC_Function looks up the main entry
   and calls segment0. The SAY statements run from top to bottom, sharing only the scratch index j,
   and no numeric setting is changed. A longjmp to runProgram ends the run. */
#define MAIN_PROGRAM_L      0
/* REXXC_Function uses this as the entry when a name search fails, so it also needs its own slot in
   labelSegment. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* Neither number is filled in and both flags after the text are 0, as for the other literals here
   with trailing zeros or an exponent. A binary value could not tell 1.50 from 1.500, so the text
   has to carry the zeros. */
SYMBOL_ENTRY constant0 = {NULL, {96, 0, 0.000000, "1.2300E-9", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {1986, 0, 0.000000, "150.0", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {96, 0, 0.000000, "1.0000000000", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {96, 0, 0.000000, "1.50E+3", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {96, 0, 0.000000, "1.0e2", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {98, 0, 0.000000, "0.00", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {96, 0, 0.000000, "1.50", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* A plain whole number, so unlike the literals with trailing decimal zeros it also carries its
   integer value, marked by the first flag after the text. */
SYMBOL_ENTRY constant16 = {NULL, {2026, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {104, 0, 0.000000, "5.000E+15", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {96, 0, 0.000000, "1.500000000001", 0, 0, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {258, 0, 0.000000, "-0.10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {256, 0, 0.000000, "-1.50", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {102, 0, 0.000000, "2.000", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {96, 0, 0.000000, "1.50E+30", 0, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {52842, 0, 0.000000, "12345678900.00", 0, 0, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {96, 0, 0.000000, "1.500", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the first return of setjmp, with 0, runs the script; the second comes from EXIT_LABEL
       and falls through to the end of the function. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Is NULL when the program is started without arguments. The loop below then does not run, as
       it needs an argc of at least 3. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Leaves argPtr on the terminator that separates this argument from the next, which is
           then overwritten by a space. For two arguments, x and y, this happens once and argv[1]
           reads "x y". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "format_shaped_zeros.rex";
    REXXC_Initialize();
    /* Control comes back here after the script has jumped to runProgram and that function has
       returned. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL in this program, since segment0 does not set it. */
    SYMBOL_ENTRY *returnValue;
    /* Asks REXXC_Function to close a scope once the segments are done; it starts as FALSE. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Ends at EXIT_LABEL by jumping away, so the dispatch loop does not get a next segment from it. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Keeps the runtime's current script line in step with the statement about to run, so it
           must be set before the calls and not after them. */
        REXXC_line = 4;
        /* The second argument is the number of integer places. Asking 1.50 for 3 places pads on
           the left by two blanks, while the decimals are left to the default. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant14})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant14, &constant3})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant14, &constant5})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant21, &constant4})), &constant11), NULL);
        j-=12;
        REXXC_line = 5;
        /* The second call passes a count of 3 with both options NULL, which is FORMAT(1.500,,) and
           not the one-argument form. The third formats the sum of 1.50 and 0, so its operand is a
           computed result and not a literal. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant14, NULL, &constant5})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant24, NULL, NULL})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){REXXC_AddVN(&constant14, 0, &constBuf[j++]), &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant20, &constant5})), &constant11), NULL);
        /* AddVN takes a constBuf slot of its own, which adds 1 to the usual 12 for four bracketed
           results. */
        j-=13;
        REXXC_line = 6;
        /* 100 and 1.0e2 are equal in value and both get 4 integer places, so they differ only in
           how they were written. The minus sign of -0.10 takes up one of its 2 places. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant16, &constant6})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant12, &constant6})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant13, &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant19, &constant4})), &constant11), NULL);
        j-=12;
        REXXC_line = 7;
        /* The same number, 1.50, goes through the exponent options: expp 2, then expt 3, then expp
           0, which rules an exponent out, and last expp 2 with one integer place. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant14, NULL, NULL, &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant14, NULL, NULL, NULL, &constant5})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant14, NULL, NULL, &constant2})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant14, &constant3, NULL, &constant4})), &constant11), NULL);
        j-=12;
        REXXC_line = 8;
        /* 1.50E+3 is 1500 and fits in 5 integer places, but 1.50E+30 would need 31 digits written
           out, far over the default precision of 9. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant18, &constant3})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant9, &constant7})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant22, &constant7})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant1, &constant7})), &constant11), NULL);
        j-=12;
        REXXC_line = 9;
        /* 1.0000000000 has 11 significant digits and 12345678900.00 has 13, so both exceed the
           default precision, the first by zeros alone. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant8, &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant23, &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant0, &constant4})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&constant17, NULL, NULL, &constant5})), &constant11), NULL);
        j-=12;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds past REXXC_Function, whose closing steps are for segments that return. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Gives the first segment for each entry; a negative number sends the call outside this program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs an entry by number or, if the number is out of range, by name. A name that is not found
   goes to REXXC_Run. Otherwise the segments run, and afterwards the scope is closed if asked for
   and the caller's line number put back. Numeric settings are not saved, as no statement here
   changes them. */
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
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The entry goes back to MAIN_PROGRAM_L after the first segment, because a chosen label
       matters only where execution starts. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
