/* QUILLFEN: plain_comparisons_with_nul.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs one Rexx program that compares text holding a NUL byte with ordinary text and prints the
   outcomes. main joins the command-line words and hands runProgram to the runtime; runProgram
   calls REXXC_Function with MAIN_PROGRAM_L, which maps that label number to segment0. The
   statements there share the slot counter j, so a statement must give back exactly the slots it
   took before the next one begins. The segment leaves by longjmp to env, so runProgram must still
   be active while it runs. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_5 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_4 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_3 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* In the constants the twelfth value of the inner braces is the text length and the thirteenth is
   that length plus one: "DATATYPE" has 8 and 9. Both must follow the text if it is edited. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* Argument for the X2C calls below: two hex digits make one byte, so "00" gives a single NUL
   character. */
SYMBOL_ENTRY constant5 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {22188, 0, 0.000000, "not blank", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {65386, 0, 0.000000, "1 1 1 1 1 0", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {65324, 0, 0.000000, "blank", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {4708, 0, 0.000000, "differs", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {834, 0, 0.000000, "a ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. The longjmp in segment0 makes
       it return 1, so the test fails and runProgram returns instead of starting the program again. */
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
        /* Replaces the terminator of one argument with a blank so that argv[1] reads as one line.
           With the words a, b and c, argc is 4, the outer loop runs twice and argv[1] becomes "a b
           c". This counts on the argument strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "plain_comparisons_with_nul.rex";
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

        /* An unassigned Rexx variable has its own name as its value, so the variables start out as
           "Z", "Y" and "X". */
        REXXC_Assign(&Z_3, &constant9);
        REXXC_Assign(&Y_4, &constant8);
        REXXC_Assign(&X_5, &constant7);
        REXXC_line = 3;
        /* Just one j++ is written out in the statement, because two unsequenced changes of j in
           one argument list are undefined in C; the other results get their slots from REXXC_Slot.
           NULL ends the argument list. */
        REXXC_Say(REXXC_EqualSV("a", REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constBuf[j++]), REXXC_EqualSV("a", REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), REXXC_Slot()), REXXC_GreaterVS(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), "a", REXXC_Slot()), REXXC_LessVS(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), "a", REXXC_Slot()), REXXC_NotEqualSV("a", REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), REXXC_Slot()), NULL);
        /* Five comparisons used one slot each for X2C, for the join and for the result, so 5 * 3 =
           15. A wrong count would shift j for the statements that follow. */
        j-=15;
        REXXC_line = 4;
        REXXC_Say(REXXC_EqualSV("", REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5}), &constBuf[j++]), REXXC_EqualSV("", REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5}), REXXC_Slot()), REXXC_LessVS(REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5}), " ", REXXC_Slot()), REXXC_Equal(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constant13), REXXC_Slot()), REXXC_Less(REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constant11), REXXC_Join(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constant13), REXXC_Slot()), NULL);
        /* The first three comparisons took 2 slots each. The last two took 7 each: two joins and
           an X2C on either side, plus the result. That makes 6 + 14 = 20. */
        j-=20;
        REXXC_line = 5;
        /* The text is fixed, so no slot is taken and j needs no correction. */
        puts("1 1 1 1 1 0");
        REXXC_line = 6;
        REXXC_Say(REXXC_EqualSV("a", REXXC_Join(&constant17, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), &constBuf[j++]), REXXC_NotLessVS(REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), "a ", REXXC_Slot()), REXXC_LessVS(REXXC_Join(REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5}), &constant10), "a", REXXC_Slot()), &constant2, &constant3, NULL);
        j-=9;
        REXXC_line = 7;
        REXXC_Assign(&X_5, REXXC_Join(&constant3, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})));
        j-=2;
        REXXC_line = 8;
        REXXC_Say(REXXC_EqualNV(1, &X_5, &constBuf[j++]), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&X_5}), REXXC_StrictEqualNV(1, &X_5, REXXC_Slot()), REXXC_EqualNV(1, REXXC_Join(&X_5, &constant0), REXXC_Slot()), REXXC_GreaterVN(&X_5, 0, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 9;
        REXXC_Assign(&Y_4, REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})));
        j-=2;
        REXXC_line = 10;
        REXXC_Say(REXXC_EqualSV("a", &Y_4, &constBuf[j++]), REXXC_NotEqualSV("a", &Y_4, REXXC_Slot()), REXXC_GreaterVS(&Y_4, "a", REXXC_Slot()), REXXC_LessSV("a", &Y_4, REXXC_Slot()), REXXC_Equal(&Y_4, &Y_4, REXXC_Slot()), REXXC_NotLess(&Y_4, REXXC_Join(&constant10, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5})), REXXC_Slot()), NULL);
        j-=8;
        REXXC_line = 11;
        REXXC_Assign(&Z_3, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant5}));
        j-=1;
        REXXC_line = 12;
        /* The form with a trailing underscore gives a C truth value to branch on and takes no
           slot, unlike the comparisons passed to REXXC_Say. */
        if (!REXXC_EqualSV_("", &Z_3))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("blank");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 12;
        puts("not blank");

    IF_END_1_LABEL:

        REXXC_line = 13;
        if (!REXXC_NotEqualSV_("", &Z_3))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        puts("differs");

    IF_END_2_LABEL:

        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number; the -1 for UNKNOWN sends the call to REXXC_Run instead of a segment. */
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
        /* A number outside the known labels means a call by name. The index is raised by one
           because label 0 is the main program and has no name in labelTable. */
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
