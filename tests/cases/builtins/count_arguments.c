/* QUILLFEN: count_arguments.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that checks how string functions read their count and position arguments
   when the numbers are long, or written with exponents, decimals, blanks or a sign. Mostly it
   prints the length of a result instead of the text, under NUMERIC DIGITS 5, then 9, then 12.
   runProgram enters REXXC_Function, which picks segment0 from a table; the segment prints line by
   line and leaves with a longjmp back to runProgram. Results occupy constBuf slots counted by the
   shared j, lowered after each print. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY constant0 = {NULL, {64948, 0, 0.000000, "INSERT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {47008, 0, 0.000000, "CENTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {63598, 123456, 0.000000, "123456", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63596, 123457, 0.000000, "123457", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {63592, 123455, 0.000000, "123455", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Ten-digit numbers are kept as text alone, with the integer value and its flag left at 0, unlike
   1234567 below. */
SYMBOL_ENTRY constant12 = {NULL, {33848, 0, 0.000000, "2147483648", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {33832, 0, 0.000000, "2147483640", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {64842, 100000, 0.000000, "100000", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {64840, 100001, 0.000000, "100001", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {33830, 0, 0.000000, "2147483647", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The integer form has no sign to keep, so the minus survives only in the text. */
SYMBOL_ENTRY constant25 = {NULL, {258, 0, 0.000000, "-0", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {1102, 0, 0.000000, "1E6", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Text with a decimal point has its number in the third value, and the second flag after the text
   is set instead of the first. */
SYMBOL_ENTRY constant29 = {NULL, {64567, 0, 123456L, "123456.0", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {16128, 0, 12345L, "12345.000", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {29570, 0, 0.000000, "1234567890", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {96, 0, 0.000000, "1.23456E+5", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {53902, 0, 0.000000, "OVERLAY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The blanks are part of the text, so the length is 4 although the integer form is 7. */
SYMBOL_ENTRY constant41 = {NULL, {5458, 7, 0.000000, "  7 ", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The jump point must be set before the segment runs, as EXIT_LABEL jumps here; on that second
       return the value is 1 and the program is not started again. */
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
        /* The scan stops on the terminator, which then becomes a space. The next pass walks over
           that space to the following terminator, so the join relies on the argument strings lying
           one after another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "count_arguments.rex";
    REXXC_Initialize();
    /* Null stands for a run without arguments; otherwise argv[1] now holds the whole joined line. */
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

        REXXC_line = 6;
        /* Five digits are fewer than the counts that follow need. Rounded to five, 123456 would
           turn into 123460, so a printed length shows whether the count was read in full. */
        REXXC_NumericDigits(getString(&constant11));
        REXXC_line = 7;
        /* The lengths due are 123456, then 200000 for 100000 copies of a two-character text, then
           100001. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant3}))), CN(REXXC_TextLength(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant33, &constant16}))), CN(REXXC_TextLength(REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&constant28, &constant17, &constant7}))), NULL);
        /* Three string functions and three CN conversions of their lengths make six slots. */
        j-=6;
        REXXC_line = 8;
        /* Word 1234567 of a three-word text is empty, so the brackets print as [] and make that
           visible. WORDPOS finds c as word 3, and 1E6 asks for a length of 1000000. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&constant20, &constant9, &constant3}))), REXXC_Join(REXXC_Join(&constant22, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant42, &constant19})), &constant23), REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant24, &constant42, &constant8}), CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant27}))), NULL);
        /* Each Join takes a slot as well: four string functions, two CN calls and two joins add up
           to eight. */
        j-=8;
        REXXC_line = 9;
        /* Both 1.23456E+5 and 123456.0 are whole numbers equal to 123456, so the two lengths must
           agree. 1234567890 has ten digits but ends in 0, so nine significant digits still hold it
           exactly; that word does not exist and [] is printed. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant36}))), CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant29}))), REXXC_Join(REXXC_Join(&constant22, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant35, &constant32})), &constant23), NULL);
        j-=7;
        REXXC_line = 10;
        /* OVERLAY writes its one character at position 123456, giving that length, while INSERT
           puts it after position 123456 and so gives 123457. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&constant28, &constant5}))), CN(REXXC_TextLength(REXXC_BuiltinOVERLAY(3, (SYMBOL_ENTRY *[]){&constant28, &constant4, &constant3}))), CN(REXXC_TextLength(REXXC_BuiltinINSERT(3, (SYMBOL_ENTRY *[]){&constant28, &constant4, &constant3}))), NULL);
        j-=6;
        REXXC_line = 11;
        /* Blanks around 7 are allowed in a REXX number, and -0 counts as 0 and gives an empty
           result. FORMAT with 123456 places before the point pads the single digit 2 with 123455
           blanks; the strict comparison counts those blanks, where a plain one would ignore them. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant41}))), CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant25}))), REXXC_StrictEqual(REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant34, &constant3}), REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant2, &constant6}), &constant34), &constBuf[j++]), NULL);
        j-=8;
        REXXC_line = 12;
        REXXC_NumericDigits(getString(&constant13));
        REXXC_line = 13;
        /* The subtraction gives 7 when done exactly. Were both operands first rounded to nine
           digits, it would be 2147483650 less 2147483640, or 10, so the second length tells the
           two apart. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant20, &constant31}))), CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant20, REXXC_SubtractSV("2147483647", &constant15, &constBuf[j++])}))), NULL);
        /* Five slots: two LEFT calls, two CN conversions and the difference. */
        j-=5;
        REXXC_line = 14;
        /* Twelve digits hold the ten-digit count used last without rounding. */
        REXXC_NumericDigits(getString(&constant21));
        REXXC_line = 15;
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant19}))), NULL);
        j-=2;
        REXXC_line = 16;
        /* The count is one above 2147483647, the largest signed 32-bit integer. The result is
           passed on without taking its length. */
        REXXC_Say(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant4, &constant12}), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control resumes at the setjmp in runProgram, so nothing after the segment call in
           REXXC_Function runs on this path. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The value is an index into segments, or -1 when the name has no code here; keep it in step with
   the entry defines. */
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

    /* Saved ahead of the loop because the segment sets NUMERIC DIGITS several times, and a caller
       must not see those changes. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A name that is not found becomes UNKNOWN; a found one is shifted by one, since entry 0
           is the main program. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment sends the call to REXXC_Run with the name and the arguments as one line.
       For UNKNOWN the range test fails, so labelName is used and labelTable is not indexed. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
