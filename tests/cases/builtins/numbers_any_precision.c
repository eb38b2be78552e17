/* QUILLFEN: numbers_any_precision.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment, so their order must match that table. The main program takes 0
   and UNKNOWN comes last; with no labels in this program that makes it 1. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A whole-number constant keeps its value just before the text and has a 1 just after the text.
   That 1 tells this "0" from "DATATYPE", whose stored number is also 0. The pair near the end is
   the text length and that length plus one for the closing NUL, here 1 and 2, so a changed text
   needs both changed. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {3813, 5000, 0.000000, "5000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {5442, 0, 0.000000, "1e50", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {9584, 0, 0.000000, "12345678901234567890123456789.0", 0, 0, 1, 1, 0, 0, 0, 31, 32, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {224, 45, 0.000000, "45", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {241, 38, 0.000000, "38", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {35836, 0, 0.000000, "TRUNC", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {949, 500, 0.000000, "500", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {8878, 0, 0.000000, "SIGN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {29570, 0, 0.000000, "1234567890", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {17898, 0, 0.000000, "1E100", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {2910, 0, 0.000000, "MIN", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the program. The longjmp at EXIT_LABEL comes
       back here with 1, so the test fails and runProgram returns normally. The jump is valid
       because this frame is still live while REXXC_Function runs. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is the base of the command line. With no arguments the
       loop is not entered, so the NULL in argPtr is not read. */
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

    REXXC_file = "numbers_any_precision.rex";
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

/* -1 cannot clash with a segment number, since those are indexes into segments[] counted from 0. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A Rexx variable that has no value yet yields its own name in upper case, so Y and X
           start out as the texts "Y" and "X". */
        REXXC_Assign(&Y_0, &constant19);
        REXXC_Assign(&X_1, &constant18);
        REXXC_line = 2;
        /* The Rexx default is 9 digits, which would round 2**100. Its 31 digits fit in the 40 set
           here, so X is exact in the statements that follow. */
        REXXC_NumericDigits(getString(&constant17));
        REXXC_line = 3;
        /* The letters after the operator name follow the operand order: NV is a C number then a
           symbol, here 2 ** 100, while VN is the reverse. */
        REXXC_Assign(&X_1, REXXC_PowerNV(2, &constant26, &constBuf[j++]));
        /* Temporaries live in constBuf, with j as the next free slot. A statement gives its slots
           back once its value has been used, and the amount must equal what it took or j drifts. */
        j-=1;
        REXXC_line = 4;
        /* Just one operand writes constBuf[j++] itself, because two unsequenced j++ in one C
           expression are undefined; the others go through REXXC_Slot(). X / 7 is
           181092942889747057356671886482.2857142857 at 40 digits, so TRUNC to 5 places ends in
           .28571. For 1/3, 45 places are asked for, more than the 40 digits held. */
        REXXC_Say(&X_1, REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&X_1, &constBuf[j++])}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&X_1, REXXC_Slot())}), REXXC_BuiltinMAX(3, (SYMBOL_ENTRY *[]){&X_1, REXXC_AddVN(&X_1, 1, REXXC_Slot()), &constant3}), REXXC_BuiltinMIN(2, (SYMBOL_ENTRY *[]){&X_1, REXXC_Negate(&X_1, REXXC_Slot())}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&X_1, 7, REXXC_Slot()), &constant5}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){REXXC_DivideNV(1, &constant3, REXXC_Slot()), &constant20}), NULL);
        /* Six builtin results plus the six computed operands passed to them make twelve slots. */
        j-=12;
        REXXC_line = 5;
        /* A NULL stands for an argument left out, yet it still counts in the first parameter. X /
           7 has 30 digits before the point, so it fills the width of 30 exactly, and two places
           round .2857 to .29. "1E100" is passed as text because no C integer type here could hold
           it. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&X_1, 7, &constBuf[j++]), &constant15, &constant2}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_DivideNV(1, &constant3, REXXC_Slot()), NULL, &constant21}), REXXC_BuiltinFORMAT(4, (SYMBOL_ENTRY *[]){&X_1, NULL, NULL, &constant3}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){REXXC_DivideSV("1E100", &constant3, REXXC_Slot()), &constant2, &constant3, &constant4, &constant5}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&X_1, 7, REXXC_Slot()), NULL, &constant20}), NULL);
        j-=9;
        REXXC_line = 6;
        /* The "W" tests depend on the 40 digits in force: X has 31 digits and is whole, X / 3
           leaves a remainder of 1, and 1e50 would need 51 digits. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&X_1, &constant11}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&X_1, &constant16}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&X_1, 3, &constBuf[j++]), &constant16}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant13, &constant16}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant10, &constant16}), NULL);
        j-=6;
        REXXC_line = 7;
        /* Ten characters copied 500 times give Y 5000 digits, the same figure that the second
           NUMERIC DIGITS uses. */
        REXXC_Assign(&Y_0, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant27, &constant23}));
        j-=1;
        REXXC_line = 8;
        /* Precision is still 40 here, so Y + 0 is rounded to 40 significant digits and its text is
           far shorter than Y itself. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_AddVN(&Y_0, 0, &constBuf[j++]))), REXXC_Equal(&Y_0, REXXC_AddVN(&Y_0, 0, REXXC_Slot()), REXXC_Slot()), REXXC_GreaterVN(&Y_0, 5, REXXC_Slot()), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&Y_0, 7, REXXC_Slot()), &constant15}), NULL);
        j-=7;
        REXXC_line = 9;
        /* Must come after the previous SAY, which needs 40 digits, and before the next, which
           needs all 5000 digits of Y. */
        REXXC_NumericDigits(getString(&constant8));
        REXXC_line = 10;
        /* Y * 3 still has 5000 digits and ends in 37037036703703703670, while Y * Y needs 9999
           digits and is rounded to 5000. Y // 7 is 1, so RIGHT pads it with blanks to ten
           characters. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_AddVN(&Y_0, 0, &constBuf[j++]))), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&Y_0, 3, REXXC_Slot()), &constant14}), CN(REXXC_TextLength(REXXC_Multiply(&Y_0, &Y_0, REXXC_Slot()))), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_RemainderVN(&Y_0, 7, REXXC_Slot()), &constant12}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_IntegerDivideVN(&Y_0, 7, REXXC_Slot()), &constant12}), NULL);
        j-=10;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program from here by unwinding to runProgram, which skips the rest of
           REXXC_Function, including its restoring of settings. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps an entry number to the segment holding its label; -1 marks a name that has no code in this
   program. */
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

    /* Taken before a segment can issue NUMERIC DIGITS, so that a normal return can hand the
       caller's settings to REXXC_RestoreNumeric. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The table starts at label 1, as 0 is the main program, hence index + 1. A negative index
           means no match and leads to the -1 segment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the number of the next one to run. The entry label applies to the first
       segment alone, so it is reset before the next; fn stays as it was called. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
