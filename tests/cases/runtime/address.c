/* QUILLFEN: address.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that prints the current ADDRESS environment around one-off commands, lasting
   changes, swaps and names built at run time. main joins the arguments and gives runProgram to the
   runtime; runProgram sets the jump point env and calls REXXC_Function with label 0, which looks
   up the segment to run. segment0 then carries out the statements in order, sharing RC_1 for
   command results and j for the scratch values in use. It ends with a longjmp back to runProgram,
   not with a return through REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
/* The entry starts without a value. segment0 first assigns it the text of its own name, because an
   unset REXX variable stands for its name in upper case. */
SYMBOL_ENTRY ENV_0 = {"ENV", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_1 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The 7 and 8 are the length of "echo hi" without and with its closing NUL, so a change to the
   text has to change both. */
SYMBOL_ENTRY constant0 = {NULL, {29344, 0, 0.000000, "echo hi", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {9330, 0, 0.000000, "echo path", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {12316, 0, 0.000000, "rc after bogus", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {21598, 0, 0.000000, "system", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {8890, 0, 0.000000, "PATH", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {29824, 0, 0.000000, "echo back in", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {10888, 0, 0.000000, "echo nope", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {40570, 0, 0.000000, "echo in bogus", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {860, 0, 0.000000, "rc", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {33066, 0, 0.000000, "ADDRESS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {11506, 0, 0.000000, "MAND", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {34028, 0, 0.000000, "COMMAND", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {43972, 0, 0.000000, "BOGUS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2646, 0, 0.000000, "ENV", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {2728, 0, 0.000000, "COM", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {59850, 0, 0.000000, "exit 3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {27056, 0, 0.000000, "echo via command", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the script. The longjmp at the end lands here
       with 1, the test fails and runProgram returns; its frame has to be live when that jump is
       made. */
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
        /* With arguments a, b and c, the scan stops at the NUL after a, writes a blank and goes on
           to the NUL after b, so argv[1] becomes "a b c". This counts on the strings lying end to
           end in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "address.rex";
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

/* No segment has a negative index, so the same int can carry the next segment to run or this stop
   mark. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&ENV_0, &constant14);
        REXXC_Assign(&RC_1, &constant16);
        /* Holds the script line of the statement about to run, so it is set before the work
           starts. */
        REXXC_line = 2;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        /* Gives back the one scratch value that held the ADDRESS result. Each statement has to
           leave j as it found it, and may do so only after SAY has used the value. */
        j-=1;
        REXXC_line = 3;
        /* Names the environment for this command alone; by REXX rules the lasting choice stays as
           it was, which the next SAY shows. */
        REXXC_SetRc(&RC_1, REXXC_AddressCommand("SYSTEM", getString(&constant0), NULL, 0));
        REXXC_line = 4;
        REXXC_Say(&RC_1, REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 5;
        /* Without a command, the change lasts until another ADDRESS statement. */
        REXXC_Address("COMMAND");
        REXXC_line = 6;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 7;
        REXXC_SetRc(&RC_1, system("echo via command"));
        REXXC_line = 8;
        REXXC_AddressSwap();
        REXXC_line = 9;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 10;
        REXXC_AddressSwap();
        REXXC_line = 11;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 12;
        REXXC_SetRc(&RC_1, REXXC_AddressCommand("PATH", getString(&constant1), NULL, 0));
        REXXC_line = 13;
        REXXC_Say(&RC_1, REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 14;
        /* The shell ends with status 3, so RC gets the result of a command that did not end with
           0. */
        REXXC_SetRc(&RC_1, REXXC_AddressCommand("SYSTEM", getString(&constant17), NULL, 0));
        REXXC_line = 15;
        REXXC_Say(&RC_1, NULL);
        REXXC_line = 16;
        REXXC_Assign(&ENV_0, &constant4);
        REXXC_line = 17;
        /* The name comes from the value of ENV, here the lower-case "system", not from the word
           ENV itself. */
        REXXC_Address(getString(&ENV_0));
        REXXC_line = 18;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 19;
        /* Joins "COM" and "MAND" into "COMMAND" first. The joined text is a scratch value, so j
           drops only after the call has read it. */
        REXXC_Address(getString(REXXC_Join(&constant15, &constant11)));
        j-=1;
        REXXC_line = 20;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 21;
        REXXC_Address(getString(&ENV_0));
        REXXC_line = 22;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 23;
        REXXC_AddressSwap();
        REXXC_line = 24;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 26;
        /* Sends one command to a name that is not used before in the script, then prints RC and
           the environment to show the effect on both. */
        REXXC_SetRc(&RC_1, REXXC_AddressCommand("BOGUS", getString(&constant7), NULL, 0));
        REXXC_line = 27;
        REXXC_Say(&constant3, &RC_1, REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 28;
        REXXC_Address("BOGUS");
        REXXC_line = 29;
        REXXC_Say(REXXC_BuiltinADDRESS(0, NULL), NULL);
        j-=1;
        REXXC_line = 30;
        REXXC_SetRc(&RC_1, system("echo in bogus"));
        REXXC_line = 31;
        REXXC_Say(&constant9, &RC_1, NULL);
        REXXC_line = 32;
        REXXC_Address("SYSTEM");
        REXXC_line = 33;
        REXXC_SetRc(&RC_1, REXXC_System(getString(REXXC_BlankJoin(&constant6, REXXC_BuiltinADDRESS(0, NULL), NULL))));
        /* Two scratch values go back: the ADDRESS result and the blank-joined command that
           contains it. */
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds segment0 and REXXC_Function in one step, so the scope and line clean-up after
           the segment loop is skipped. */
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

    /* A number outside the label range means the call is by name. A found name at index i becomes
       label i + 1, since 0 is the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A label without a segment here is run as an outside program, with its arguments flattened to
       one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment gets the requested entry label; a segment reached by running on from
       another starts at its top, marked by 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's script line, which the called statements have overwritten. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
