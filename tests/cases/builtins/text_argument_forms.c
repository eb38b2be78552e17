/* QUILLFEN: text_argument_forms.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program, written as C calls into the quillfen runtime, that prints the results of
   text and number built-ins such as LEFT, RIGHT, COPIES, WORD, FORMAT and TRUNC for many shapes of
   argument. Lengths arrive as whole numbers, padded or exponent text, decimals and computed
   values, and some strings hold a zero byte. The path is main, REXXC_RunMain, runProgram,
   REXXC_Function and then segment0, which leaves by longjmp. Within segment0 each statement
   records its Rexx line, builds temporaries in slots counted by j, prints them, and lowers j
   again. NUMERIC DIGITS 3 is set partway, so every later calculation works to three digits. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_2 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_1 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_3 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HALF_4 = {"HALF", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Even the empty text has a size of 1 beside its length of 0, the extra one leaving room for the
   terminator. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Decimal constants keep both the text and a long double, so arithmetic can use the value while
   string functions see the exact characters. */
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 9.99999999999999999995e-06L, "0.00001", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4037, 1200, 0.000000, "1200", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {47008, 0, 0.000000, "CENTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {64928, 0, 0.000000, "one two  three", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {86, 0, 0.000000, "*", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The value is 4 but the text keeps its two zeros and a length of 4, so used as text it remains
   "4.00". */
SYMBOL_ENTRY constant26 = {NULL, {53, 0, 4L, "4.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {14878, 0, 0.000000, "nul:", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Marked as the whole number 0, yet its two characters matter: X2C reads them as hex digits and
   gives a single zero byte. */
SYMBOL_ENTRY constant29 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {27988, 0, 0.000000, "one two", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {34594, 12345678, 0.000000, "12345678", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {50, 0, 3.14158999999999999993L, "3.14159", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {240, 39, 0.000000, "39", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {3094, 0, 0.000000, "xyz", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* No ready number is stored: both numeric values and their flags are zero, unlike "1000", so a use
   as a length has to start from the text. */
SYMBOL_ENTRY constant47 = {NULL, {1056, 0, 0.000000, "2E1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {35836, 0, 0.000000, "TRUNC", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {1088, 0, 0.000000, "1E1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {216, 0, 99.9989999999999999991L, "99.999", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {824, 0, 0.000000, "xy", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {16128, 0, 12345.6779999999999999L, "12345.678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {52808, 0, 0.000000, "  one  ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {49, 0, 0.400000000000000000005L, "0.4", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {11878, 0, 0.000000, "HALF", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {13992, 0, 0.000000, "same", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {104, 0, 0.000000, "5.0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {256, 0, 0.000000, "-1.25", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {258, 0, 0.000000, "-0.0", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The blanks count towards the length of 3 while the stored value is 5, so the constant serves as
   a number without losing its spacing. */
SYMBOL_ENTRY constant70 = {NULL, {1474, 5, 0.000000, " 5 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {49, 0, 1.23400000000000000003e-06L, "0.000001234", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {49, 0, 0.000999999999999999999958L, "0.001", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {49, 0, 0.00399999999999999999983L, "0.004", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {1022, 0, 123.456000000000000003L, "123.456", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {243, 0, 12.3450000000000000002L, "12.345", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A return value of 0 means the first pass, which starts the program; the longjmp from
       segment0 comes back here with 1 and skips the call, so it cannot start twice. */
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
        /* Each pass finds the end of the text joined so far and overwrites it with a blank. With
           argc 4 this happens twice, leaving argv[1] as all three arguments in one string,
           provided they are adjacent in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "text_argument_forms.rex";
    REXXC_Initialize();
    /* With no arguments argv[1] is not a usable string, so NULL is passed as the command line; the
       joining loop above does not run in that case either. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Lies outside the valid indexes of segments, so the loop in REXXC_Function can tell a finished
   routine from a next segment. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the numbers of the loops now running. Each loop pushes its number on entry and must
       lower loopIndex at its bottom label, or the depth would drift. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps the step of the second loop for its whole run, apart from the slots, which are reused
       by each statement in the body. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown2;
     
    /* All six variables first receive their own names as values, which is what an unset Rexx
       variable reads as. The parentheses around REXXC_Assign force a real function call even if a
       macro of that name exists. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&W_0, &constant35);
        (REXXC_Assign)(&S_1, &constant32);
        (REXXC_Assign)(&Q_2, &constant31);
        (REXXC_Assign)(&Z_3, &constant37);
        (REXXC_Assign)(&HALF_4, &constant64);
        (REXXC_Assign)(&N_5, &constant27);
        REXXC_line = 6;
        (REXXC_Assign)(&N_5, &constant15);
        REXXC_line = 7;
        /* With n at 3 the widths are 3, 5, 0 and 0, giving [abc] [  abc] [] []. The brackets make
           padding and empty results visible. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant6, &N_5})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant6, (REXXC_AddVN)(&N_5, 2, &constBuf[j++])})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant6, &constant11})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant6, &constant11})), &constant39), NULL);
        /* Counts every temporary of the statement above: four built-ins, eight joins and one
           addition make 13. A change to the expression needs a matching change here, or later
           statements would start from the wrong slot. */
        j-=13;
        REXXC_line = 8;
        /* Four spellings of a whole number serve as lengths: " 5 ", "5.0", "2E1" and "1E1". By
           Rexx rules they mean 5, 5, 20 and 10, so the last result is eight stars followed by ab. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant6, &constant70})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant6, &constant66})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant25, &constant47})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&constant59, &constant51, &constant7})), &constant39), NULL);
        j-=12;
        REXXC_line = 9;
        (REXXC_Assign)(&HALF_4, &constant60);
        REXXC_line = 10;
        /* The lengths are computed: 2.5 * 2 is a whole 5 and 7 / 7 is 1, giving [abcde] [bcdef]
           [x]. Only one operand takes its slot with j++ and the others call REXXC_Slot(), because
           two j++ among the arguments of one call would be unsequenced, which C leaves undefined. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant25, (REXXC_MultiplyVN)(&HALF_4, 2, &constBuf[j++])})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant25, (REXXC_MultiplyVN)(&HALF_4, 2, REXXC_Slot())})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant53, (REXXC_DivideNV)(7, &constant20, REXXC_Slot()), &constant10})), &constant39), NULL);
        j-=12;
        REXXC_line = 11;
        /* Covers explicit pad characters and an empty source: [x---] [000x] [+++] []. Padding goes
           on the right for LEFT and on the left for RIGHT. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant48, &constant16, &constant9})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&constant48, &constant16, &constant11})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant0, &constant15, &constant8})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant0, &constant11})), &constant39), NULL);
        j-=12;
        REXXC_line = 12;
        /* A count of 0 and an empty source both give an empty result from COPIES, whatever the
           other argument is. SUBSTR takes two characters from position 3, so it gives cd and needs
           no pad. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant59, &N_5})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant59, &constant11})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant0, &constant18})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant25, &N_5, &constant14, &constant10})), &constant39), NULL);
        j-=12;
        REXXC_line = 13;
        /* Words are separated by runs of blanks, so "one two  three" still has three as its third
           word. Asking for word 3 of two gives an empty string, and "1.0" counts as word 1. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant4, &N_5})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant30, &N_5})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant58, &constant62})), &constant39), NULL);
        j-=9;
        /* Builds a three-character value with a zero byte in the middle, so from here on z has to
           be handled by its stored length; code that stops at a terminator would see only a. */
        REXXC_line = 14;
        (REXXC_Assign)(&Z_3, REXXC_Join(REXXC_Join(&constant42, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant29})), &constant43));
        j-=3;
        REXXC_line = 15;
        /* The text between the markers is z, then z padded to four characters and joined to z
           again, seven characters in all. The closing word shows that printing did not stop at a
           zero byte. */
        REXXC_Say(&constant28, &Z_3, REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&Z_3, &constant16}), &Z_3), &constant13, NULL);
        j-=2;
        REXXC_line = 16;
        /* Prints hex so the zero bytes can be seen. In ASCII the values are 6100620000, 20610062,
           6100, 9 and 63: the first pads with zero bytes, the second with a blank, and the 9 is
           three copies of three characters. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&Z_3, &constant18, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant29})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&Z_3, &constant16})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&Z_3, &constant14})}), CN((REXXC_TextLength)(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&Z_3, &N_5}))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(&Z_3, &constant44, NULL), &constant14})}), NULL);
        j-=12;
        REXXC_line = 17;
        /* A NULL entry stands for an omitted argument, so the decimals can be given without a
           width. By Rexx rules the results are "   3.14", "-3", " 1.23E+04", "  7.000" and "-1.3";
           the sign takes up one of the places before the point. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant40, &constant16, &constant14}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant60, &constBuf[j++]), NULL, &constant11}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){&constant56, &constant14, &constant14, &constant14, &constant11}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant20, &N_5, &N_5}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant68, &constant14, &constant12}), NULL);
        j-=6;
        REXXC_line = 18;
        /* Rounding can change the size of a number: 99.999 to two decimals carries into 100.00 and
           needs all three places before the point. In the other direction -0.004 becomes zero,
           which Rexx writes without a sign, hence [ 0.00]. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant71, NULL, &constant15}), REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant55, &constant18}), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant76, &constBuf[j++]), &constant14, &constant14})), &constant39), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant52, &constant15, &constant14}), NULL);
        j-=7;
        REXXC_line = 19;
        /* Compares rounding with truncation near zero: FORMAT takes -0.4 to 0 and -0.5 to -1,
           while TRUNC simply cuts, so -0.5 gives 0 and -12.345 gives -12.3. The width of 4 for
           -100 is an exact fit because the sign counts. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant61, &constBuf[j++]), NULL, &constant11}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant63, REXXC_Slot()), NULL, &constant11}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant75, REXXC_Slot()), &constant14}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant63, REXXC_Slot())}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant69, &constant12}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant11, REXXC_Slot())}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant78, REXXC_Slot()), &constant12}), REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant57, REXXC_Slot()), &constant16}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant11, &constant14, &constant12}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant1, REXXC_Slot()), &constant12, &constant15}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant2, REXXC_Slot()), NULL, &constant12}), NULL);
        /* Eleven built-ins and nine negations make 20. Negation of a constant writes to a slot and
           leaves the constant itself unchanged for reuse, as with 0.5 here. */
        j-=20;
        REXXC_line = 20;
        (REXXC_Assign)(&Q_2, &constant20);
        REXXC_line = 21;
        /* Numbers are turned into text before they are cut or padded: 7 * 1000 keeps its last
           three characters, 000, and -7 and 3.5 are padded on the left. The bar marks where the
           blanks after item7 end. */
        REXXC_Say(REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&Q_2, &constant19}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&Q_2, 1000, &constBuf[j++]), &constant15}), REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&constant24, &Q_2), &constant21}), &constant50), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&Q_2, REXXC_Slot()), &constant16}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){(REXXC_DivideVN)(&Q_2, 2, REXXC_Slot()), &constant19}), NULL);
        j-=10;
        REXXC_line = 22;
        (REXXC_Assign)(&S_1, &constant65);
        REXXC_line = 23;
        /* Only variables are passed, so no slot is taken and no lowering of j follows. */
        REXXC_Say(&S_1, &S_1, &S_1, NULL);
        REXXC_line = 24;
        /* Stays in force for the rest of segment0, both loops included. */
        REXXC_NumericDigits((getString)(&constant15));
        REXXC_line = 25;
        /* Digits 3 affects arithmetic but not plain text, so RIGHT still gives 5678 from 12345678.
           By Rexx rules FORMAT first rounds 123.456 to 123 and shows 123.0, and 7 * 1000 becomes
           7.00E+3, whose last five characters are 00E+3. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant6, &constant18})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant6, &constant26})), &constant39), REXXC_Join(REXXC_Join(&constant38, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant34, &constant16})), &constant39), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant77, NULL, &constant12}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&Q_2, 1000, &constBuf[j++]), &constant18}), NULL);
        j-=12;
        REXXC_line = 26;
        (REXXC_Assign)(&W_0, &constant12);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 26;
        /* The limit is tested before the body, so w runs through 1, 2, 3 and 4 and is 5 when the
           loop ends. */
        if (REXXC_GreaterVN_(&W_0, 4))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 27;
        /* For w from 1 to 4 the widths are 1, 41, 81 and 121 for RIGHT, the counts 1, 4, 7 and 10
           for COPIES, and the widths 2, 4, 6 and 8 for CENTER. The largest product is 160, so
           three digits are enough to keep them exact. At width 1 RIGHT keeps only the b of ab. */
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&constant59, REXXC_SubtractVN(REXXC_MultiplyVN(&W_0, 40, &constBuf[j++]), 39, REXXC_Slot()), &constant10}), &constant50), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant45, REXXC_SubtractVN(REXXC_MultiplyVN(&W_0, 3, REXXC_Slot()), 2, REXXC_Slot())})), &constant50), REXXC_BuiltinCENTER(3, (SYMBOL_ENTRY *[]){&constant44, REXXC_MultiplyVN(&W_0, 2, REXXC_Slot()), &constant22})), NULL);
        j-=12;
        REXXC_line = 26;
        REXXC_IncrementN(&W_0, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 29;
        (REXXC_Assign)(&W_0, &constant16);
        /* The step -1 is computed once before the loop and copied out of its slot, so j can be
           lowered on the next line. Adding 0 is the usual Rexx way to bring a value into numeric
           form under the current digits. */
        REXXC_AssignNumber(&loopStep2, REXXC_AddVN(REXXC_Negate(&constant12, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        /* The direction depends only on the sign of the step, which does not change during the
           loop, so it is settled once here. */
        loopDown2 = REXXC_LessVN_(&loopStep2, 0);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 29;
        /* A downward loop ends when w falls below 1, an upward one when it rises above 1. With a
           step of -1 the body runs for 4, 3, 2 and 1, and w leaves as 0. */
        if (loopDown2 ? REXXC_LessVN_(&W_0, 1) : REXXC_GreaterVN_(&W_0, 1))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 30;
        /* The sizes now shrink: LEFT gets widths 121, 81, 41 and 1, COPIES makes 20, 15, 10 and 5
           pairs, and SUBSTR returns 120, 90, 60 and 30 characters. SUBSTR starts at position 2 of
           abc, so at w = 1 it gives bc followed by 28 plus signs. */
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant59, REXXC_SubtractVN(REXXC_MultiplyVN(&W_0, 40, &constBuf[j++]), 39, REXXC_Slot()), &constant10}), &constant50), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant53, REXXC_MultiplyVN(&W_0, 5, REXXC_Slot())})), &constant50), REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant6, &constant14, REXXC_MultiplyVN(&W_0, 30, REXXC_Slot()), &constant8})), NULL);
        j-=11;
        REXXC_line = 29;
        REXXC_Increment(&W_0, &loopStep2);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Goes straight back to runProgram, so this call does not return to the segment loop and
           the restoring steps after that loop are not reached on this route. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry, so it needs one row for each value from MAIN_PROGRAM_L to UNKNOWN, and the row
   for UNKNOWN must stay negative. */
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

    /* Taken before any segment runs, so a NUMERIC change made inside a routine can be undone when
       it returns normally. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Labels are counted from 0 in labelTable but entries from 1, since entry 0 is the main
           program. The table is empty here, so a failed lookup leads to UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Reached when there is no segment for the name. The range test keeps labelTable[entry - 1]
       from being read for the main program or for UNKNOWN, and labelName is used instead. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one to run. The requested entry applies to the
       first only; entry is then reset so that a following segment starts at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
