/* QUILLFEN: text_of_whole_arguments.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx test program that hands whole numbers to text built-ins such as LEFT, POS and
   TRANSLATE and says what comes back. main joins the command-line words into one text and passes
   runProgram to the runtime; runProgram enters REXXC_Function, which turns a label number into a
   segment and runs it. The segment keeps its variables in file-level symbol entries and takes room
   for temporary results through the shared index j, which must drop again by as many slots as a
   statement took. The program ends with a longjmp to the setjmp in runProgram, so that setjmp has
   to be active whenever the segment runs. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds no label name, so a call by name ends at UNKNOWN in REXXC_Function and is passed on to
   REXXC_Run. */
char *labelTable[] = {NULL};
/* Variables carry their name and start with no text; segment0 gives them their first value. The
   constants below differ in having NULL for the name and -1 in the next to last field. */
SYMBOL_ENTRY ZERO_1 = {"ZERO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_6 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_4 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WIDE_2 = {"WIDE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MINUS_0 = {"MINUS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_3 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The twelfth and thirteenth values inside the inner braces are the length of the text and that
   length plus one, here 6 and 7. Both must change along with the text. */
SYMBOL_ENTRY constant0 = {NULL, {64948, 0, 0.000000, "INSERT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {47008, 0, 0.000000, "CENTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3428, 0, 0.000000, "xxxxxxxxxxxxx", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {86, 0, 0.000000, "*", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {35470, 0, 0.000000, "COMPARE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* Where the text is a whole number, the second value repeats it as an integer and the value after
   the text is 1; words have 0 in both places. */
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {4622, 0, 0.000000, "VERIFY", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {34306, 0, 0.000000, "STRIP", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {9988, 0, 0.000000, "ZERO", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {50272, 0, 0.000000, "REVERSE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {56496, 0, 0.000000, "COUNTSTR", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {8352, 0, 0.000000, "WIDE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {62794, 1000000, 0.000000, "1000000", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {47076, 0, 0.000000, "MINUS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {43702, 99999999, 0.000000, "99999999", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {34328, 0, 0.000000, "SPACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Ten digits long and stored as plain text, with no integer value, unlike the nine-digit 123456789
   further down. It is used as a translation table, not in arithmetic. */
SYMBOL_ENTRY constant45 = {NULL, {29570, 0, 0.000000, "1234567890", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {53902, 0, 0.000000, "OVERLAY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {9834, 0, 0.000000, "LASTPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {44904, 0, 0.000000, "ABBREV", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {24496, 0, 0.000000, "CHANGESTR", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {596, 0, 0.000000, "][", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {30134, 0, 0.000000, "abcdefghij", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* The trailing blank belongs to the text, so the length is 3 although the integer value is -7. */
SYMBOL_ENTRY constant57 = {NULL, {1138, -7, 0.000000, "-7 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call and 1 when segment0 jumps back, so the program is entered
       once and the second arrival falls through to the return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because the first word, argv[1], is already where the joined text
       begins. With no words the loop is skipped and argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and turns its terminator into a blank, which
           fuses it with the next word. The words have to lie back to back in memory: a, b and c
           become "a b c" after two passes. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "text_of_whole_arguments.rex";
    REXXC_Initialize();
    /* After the joining loop argv[1] stands for the whole command line; without arguments NULL is
       passed instead. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment sets it, and is what REXXC_Function hands to its caller. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Must never equal an index into segments, since it is what stops the loop in REXXC_Function. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    /* In Rexx a variable without a value yields its own name in capitals, so each one is first
       given its name as text. The parentheses around the function name keep a function-like macro
       of that name from being expanded. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&MINUS_0, &constant41);
        (REXXC_Assign)(&ZERO_1, &constant23);
        (REXXC_Assign)(&WIDE_2, &constant38);
        (REXXC_Assign)(&BIG_3, &constant55);
        (REXXC_Assign)(&K_4, &constant26);
        (REXXC_Assign)(&N_5, &constant28);
        (REXXC_Assign)(&I_6, &constant24);
        REXXC_line = 4;
        (REXXC_Assign)(&I_6, REXXC_Negate(&constant11, &constBuf[j++]));
        /* Gives back the one slot used for the negated 3. Lowering j too little would use up
           slots, lowering it too much would let later results overwrite live ones. */
        j-=1;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if (REXXC_GreaterVN_(&I_6, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* N becomes -123, 0 and 123 in turn, giving a signed, a one-digit and a plain three-digit
           number to the built-ins. */
        REXXC_Assign(&N_5, REXXC_MultiplyVN(&I_6, 41, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        /* The first number given to a built-in must match the length of its argument array, and
           NULL ends the list for REXXC_Say. For N at -123, LEFT to 5 gives "-123 ", RIGHT to 5
           with dots gives ".-123", REVERSE gives "321-" and POS of 1 gives 2. */
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&N_5, &constant15})), &constant54), REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&N_5, &constant15, &constant6})), &constant54), REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&N_5, &constant16})), &constant37), CN(REXXC_TextLength(&N_5)), REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&N_5}), REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&N_5, &constant10}), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&N_5, &constant10}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant9, &N_5}), NULL);
        /* Eight built-in results and six joins make 14 slots. They are released only after the
           output, which still reads them. */
        j-=14;
        REXXC_line = 4;
        REXXC_IncrementN(&I_6, 3);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        (REXXC_Assign)(&K_4, &constant8);
        REXXC_line = 9;
        (REXXC_Assign)(&I_6, &constant9);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 9;
        if (REXXC_GreaterVN_(&I_6, 8))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Assign(&K_4, REXXC_Add(REXXC_MultiplyVN(&K_4, 10, &constBuf[j++]), REXXC_RemainderVN(&I_6, 10, REXXC_Slot()), REXXC_Slot()));
        j-=3;
        REXXC_line = 9;
        REXXC_IncrementN(&I_6, 1);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        /* With K at 12345678, LEFT pads to 14 with six stars, RIGHT gives 678, TRANSLATE maps 1 to
           a through 8 to h and gives abcdefgh, and the sum is 12345679. */
        REXXC_Say(CN((REXXC_TextLength)(&K_4)), REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&K_4, &constant33, &constant3}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&K_4, &constant11}), REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&K_4, &constant56, &constant45}), (REXXC_AddVN)(&K_4, 1, &constBuf[j++]), NULL);
        j-=5;
        /* 99999999 * 9 + 8 is 899999999, which just fills nine digits. */
        REXXC_line = 13;
        (REXXC_Assign)(&BIG_3, (REXXC_AddVN)((REXXC_MultiplyNV)(99999999, &constant21, &constBuf[j++]), 8, REXXC_Slot()));
        j-=2;
        REXXC_line = 14;
        /* OVERLAY lays BIG over thirteen x characters from position 3, giving xx899999999xx.
           INSERT puts 7 after the fourth digit, giving 8999799999. */
        REXXC_Say(&BIG_3, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&BIG_3, &constant29}), CN((REXXC_TextLength)(&BIG_3)), REXXC_BuiltinOVERLAY(3, (SYMBOL_ENTRY *[]){&BIG_3, &constant2, &constant11}), REXXC_BuiltinINSERT(3, (SYMBOL_ENTRY *[]){&constant18, &BIG_3, &constant13}), NULL);
        j-=4;
        REXXC_line = 15;
        /* The product on the next line, 123456789000000, has 15 digits and would be rounded under
           a nine-digit setting. */
        REXXC_NumericDigits((getString)(&constant35));
        REXXC_line = 16;
        (REXXC_Assign)(&WIDE_2, (REXXC_MultiplyNV)(123456789, &constant40, &constBuf[j++]));
        j-=1;
        REXXC_line = 17;
        REXXC_NumericDigits((getString)(&constant21));
        REXXC_line = 18;
        /* Text built-ins see all 15 digits of WIDE even though the precision is back at 9. The
           addition of 0 is arithmetic, so by Rexx rules it rounds and gives 1.23456789E+14. */
        REXXC_Say(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&WIDE_2, &constant31}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&WIDE_2, &constant13}), CN((REXXC_TextLength)(&WIDE_2)), (REXXC_AddVN)(&WIDE_2, 0, &constBuf[j++]), &WIDE_2, NULL);
        j-=4;
        REXXC_line = 19;
        (REXXC_Assign)(&ZERO_1, (REXXC_SubtractNV)(5, &constant15, &constBuf[j++]));
        j-=1;
        REXXC_line = 20;
        (REXXC_Assign)(&MINUS_0, (REXXC_SubtractNV)(0, &constant18, &constBuf[j++]));
        j-=1;
        REXXC_line = 21;
        /* ZERO is 0 and MINUS is -7 here, so the bracketed part reads [0  ][00-7]: the pad zeros
           go in front of the sign, as text. COMPARE gives 0 because the shorter text is padded
           with a blank before the two are matched. */
        REXXC_Say(REXXC_Join(REXXC_Join(REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&ZERO_1, &constant11})), &constant54), REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&MINUS_0, &constant13, &constant8})), &constant37), REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant8, &ZERO_1, &constant39}), REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&constant18, &MINUS_0}), REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&MINUS_0, &constant4}), REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&MINUS_0, &constant57}), NULL);
        j-=10;
        REXXC_line = 22;
        /* VERIFY gives 2, the first character that is not a minus sign. LASTPOS finds 7 at
           position 4 of "-7 7", while WORDPOS matches whole words and gives 1 for "7 -7 7". */
        REXXC_Say(REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&MINUS_0, &constant4}), REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&constant18, REXXC_BlankJoin(&MINUS_0, &constant18, NULL)}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant18, REXXC_BlankJoin(&constant18, &MINUS_0, &constant18, NULL)}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&MINUS_0}), REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){&MINUS_0, &constant27, &constant4}), REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(&MINUS_0, &MINUS_0, NULL), &constant8}), NULL);
        j-=9;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves both segment0 and REXXC_Function at once and resumes in runProgram, so the
           statements after the segment loop do not run on this way out. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, so it needs an entry for each number up to UNKNOWN; -1 marks a target
   that is not a segment here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs a label of this program or, failing that, passes the name and the arguments to REXXC_Run
   and returns its text. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before the segment runs, because the segment changes the digits setting; a normal
       return puts the caller's settings back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Shifted by one since number 0 belongs to the main program. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one. After the first call entry falls back to 0,
       so a later segment would start at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
