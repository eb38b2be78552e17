/* QUILLFEN: conversions.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX script that prints the results of the conversions between characters,
   hexadecimal, binary and decimal, including padding, truncation and signed reading with a given
   length. main passes the joined arguments and runProgram to the runtime, and REXXC_Function
   selects segment0, which works through the print statements in order. Inputs come from the
   constant entries and results sit in shared temporary slots until each statement lowers j. The
   script ends by longjmp to runProgram, so env must have been set first. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* With the terminator as its only element, the table offers no label to a call by name. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {334, 0, 0.000000, "1f", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {376, 0, 0.000000, "6a", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The text keeps its leading zero although the integer is 101. X2C needs the text: "0101" makes
   the two bytes 01 01, which C2D then reads as 257. */
SYMBOL_ENTRY constant3 = {NULL, {8040, 101, 0.000000, "0101", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {30702, 0, 0.000000, "41 42", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Stored as the decimal number 1010, yet B2X takes its characters as four binary digits and gives
   A. */
SYMBOL_ENTRY constant5 = {NULL, {8130, 1010, 0.000000, "1010", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {63598, 123456, 0.000000, "123456", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {318, 0, 0.000000, "7F", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {3719, 4096, 0.000000, "4096", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {7590, 0, 0.000000, "0 0F", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {2386, 0, 0.000000, "C2D", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {2442, 0, 0.000000, "D2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {96, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2378, 0, 0.000000, "B2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {426, 80, 0.000000, "80", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {7502, 4142, 0.000000, "4142", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {65504, 11111111, 0.000000, "11111111", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {2610, 0, 0.000000, "X2D", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {2622, 0, 0.000000, "X2B", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {2620, 0, 0.000000, "X2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {56680, 0, 0.000000, "1 0101", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {6986, 8000, 0.000000, "8000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {232, 65, 0.000000, "65", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {262, -2, 0.000000, "-2", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {256, -1, 0.000000, "-1", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* An odd number of hex digits. X2C pads on the left to full bytes, so "414" is treated as 0414 and
   makes the bytes 04 and 14, not 41 and 4. */
SYMBOL_ENTRY constant39 = {NULL, {1866, 414, 0.000000, "414", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {40912, 0, 0.000000, "FFFFFF", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {982, 257, 0.000000, "257", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {980, 255, 0.000000, "255", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {985, 258, 0.000000, "258", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {1014, 0, 0.000000, "ff", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Blanks may part groups of binary digits, which makes this text and not a number; its length of 9
   includes the blank. */
SYMBOL_ENTRY constant47 = {NULL, {30026, 0, 0.000000, "0000 0001", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {646, 0, 0.000000, "AB", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {694, 0, 0.000000, "FF", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {2646, 0, 0.000000, "FFF", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {7542, 0, 0.000000, "01ff", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the script; the return through longjmp brings 1 and falls out
       of the function, so the script is not started twice. */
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
        /* Replaces the end of one argument by a blank so that argv[1] grows to take in the next:
           "x" and "y" become "x y" after one pass. It needs the strings to follow each other
           directly in memory, and it changes the argv text for good. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "conversions.rex";
    REXXC_Initialize();
    /* The choice of NULL for a missing argument keeps "no argument" apart from an argument that
       was given. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL in this program, because segment0 leaves by a jump and stores no result. */
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function whether a scope is to be closed; it starts as FALSE. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 2;
        /* C2X writes two hex digits per byte: "AB" gives 4142 and "a b" gives 612062, the blank
           being 20. The last value goes from "01ff" to two bytes and back, and returns in capitals
           as 01FF. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant48}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant46}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant52})}), NULL);
        /* Five slots: four C2X results and the inner X2C. The count has to follow any change in
           the statement above. */
        j-=5;
        REXXC_line = 3;
        /* The brackets make empty or unprintable results visible. "4142" and "41 42" both give AB,
           since a blank between bytes is ignored, and "6a" gives j. Each item takes one slot for
           X2C and two for the joins, hence the 15 given back afterwards. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant24})), &constant36), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant39})), &constant36), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant0})), &constant36), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant4})), &constant36), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant2})), &constant36), NULL);
        j-=15;
        REXXC_line = 4;
        /* B2X fills up on the left to groups of four bits: "1" becomes 0001 and gives 1, "1 0101"
           becomes 0001 0101 and gives 15, and "0000 0001" keeps its leading zero digit as 01. */
        REXXC_Say(REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant5}), REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant25}), REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant14}), REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant30}), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant0})), &constant36), REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant47}), NULL);
        j-=8;
        REXXC_line = 5;
        /* X2B gives four bits for each hex digit and drops no zeros: "1f" gives 00011111, and "0
           0F" gives 000000001111 without the blank. */
        REXXC_Say(REXXC_BuiltinX2B(1, (SYMBOL_ENTRY *[]){&constant23}), REXXC_BuiltinX2B(1, (SYMBOL_ENTRY *[]){&constant1}), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinX2B(1, (SYMBOL_ENTRY *[]){&constant0})), &constant36), REXXC_BuiltinX2B(1, (SYMBOL_ENTRY *[]){&constant10}), NULL);
        j-=6;
        REXXC_line = 6;
        /* The second argument of D2X is the number of hex digits. 255 in 4 digits is 00FF; 300 is
           12C, so 1 digit leaves C. Negative numbers need a length and come out in two's
           complement: -1 in 2 digits is FF and -2 in 4 digits is FFFE. Length 0 gives an empty
           result. */
        REXXC_Say(REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant42}), REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant42, &constant16}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant44, &constant14}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant38, &constant15}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant37, &constant16}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant31, &constant11}), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant19, &constant11})), &constant36), NULL);
        j-=11;
        REXXC_line = 7;
        /* Without a length X2D reads an unsigned number, so FF is 255. With a length it keeps the
           rightmost digits and takes the top bit as the sign: ff in 2 digits is -1, 7F is 127, FFF
           is cut to FF and is -1, and 8000 in 4 digits is -32768. The text "123456" is read as hex
           and gives 1193046. */
        REXXC_Say(REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant49}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant45, &constant15}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant8, &constant15}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant51, &constant15}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant33, &constant16}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant7}), REXXC_BuiltinX2D(2, (SYMBOL_ENTRY *[]){&constant27, &constant14}), NULL);
        j-=9;
        REXXC_line = 8;
        /* For D2C the length counts bytes, not hex digits, and C2X makes the bytes readable. 257
           gives 0101, -1 in 2 bytes gives FFFF, and 258 in 1 byte loses its high byte and gives
           02. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant34})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant41})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(2, (SYMBOL_ENTRY *[]){&constant34, &constant14})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(2, (SYMBOL_ENTRY *[]){&constant38, &constant15})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(2, (SYMBOL_ENTRY *[]){&constant43, &constant14})}), REXXC_Join(REXXC_Join(&constant35, REXXC_BuiltinD2C(2, (SYMBOL_ENTRY *[]){&constant34, &constant11})), &constant36), NULL);
        j-=13;
        REXXC_line = 9;
        /* C2D follows the same rule in bytes. The byte FF is 255 without a length but -1 with
           length 1; 01FF cut to 1 byte is also -1. The byte 80 widened to 2 bytes is 0080, whose
           sign bit is clear, so it stays 128. */
        REXXC_Say(REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){&constant23}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant3})}), REXXC_BuiltinC2D(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant45}), &constant14}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant45})}), REXXC_BuiltinC2D(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant52}), &constant14}), REXXC_BuiltinC2D(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant22}), &constant15}), NULL);
        j-=12;
        REXXC_line = 10;
        /* Covers results wider than a machine integer: 5 in 20 digits has 19 zeros in front, and
           -1 gives 20 F digits both from D2X with 20 digits and from D2C with 10 bytes. The others
           are long but unpadded: 123456789 gives 75BCD15, FFFFFF gives 16777215 and "abc", bytes
           616263, gives 6382179. */
        REXXC_Say(REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant17, &constant32}), REXXC_BuiltinD2X(2, (SYMBOL_ENTRY *[]){&constant38, &constant32}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(2, (SYMBOL_ENTRY *[]){&constant38, &constant31})}), REXXC_BuiltinD2X(1, (SYMBOL_ENTRY *[]){&constant50}), REXXC_BuiltinX2D(1, (SYMBOL_ENTRY *[]){&constant40}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){&constant6}), NULL);
        j-=7;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Does not return, so the int result of segment0 is not used on this path and the dispatch
           loop is left in the middle. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The position is the entry number: 0 leads to segment0, while UNKNOWN has no segment and gets -1. */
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

    /* An fn outside the known range means a call by name. A negative index from the lookup selects
       UNKNOWN; a match would be raised by 1 to step over the main program's entry. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Must be tested before the loop, because a negative number cannot index segments. The call is
       then passed by name to REXXC_Run, with the arguments turned into one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* entry matters only for the first segment; the loop step resets it so that any later one
       begins at its start. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* The scope is closed only after the last segment, since the segments of one call share the
       same activation. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
