/* QUILLFEN: value_arguments.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Calls VALUE with a third argument that names a variable pool, first to set and read back a
   variable and then with four arguments. main registers the script's variables by name, starts the
   runtime and passes it runProgram, which reaches segment0 through REXXC_Function. A longjmp to
   env ends the run. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Connects a variable's name to its entry, so that a name known only as text at run time can be
   resolved. */
static const RexxNamedVariable namedVariables[] = {
    {"A", &A_0},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The target for the longjmp that ends the script; it stays valid because runProgram is still
       active then. */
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_arguments.rex";
    /* The count of 1 leaves out the closing NULL pair. Registration comes before the script
       starts, so the names are known when VALUE runs. */
    REXXC_NamedVariables(namedVariables, 1, namedStems, 0);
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
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        /* VALUE returns the former value and then stores "b". Holding the result forces this call
           to finish before the read in the next statement, which therefore gives b. */
        hold[0] = REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant1, &constant2, &constant0});
        /* NULL stands for the omitted new value, so this call only reads. */
        REXXC_Say(hold[0], REXXC_BuiltinVALUE(3, (SYMBOL_ENTRY *[]){&constant1, NULL, &constant0}), NULL);
        j-=2;
        REXXC_line = 3;
        /* REXX's VALUE takes at most three arguments. This four-argument call goes through the
           general REXXC_Builtin entry, with the builtin's number and the count. */
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_VALUE, 4, (SYMBOL_ENTRY *[]){&constant1, &constant2, &constant0, &constant3}), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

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

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    /* Entry 0 gives segment 0; UNKNOWN gives -1 and leads to the call by name. */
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
