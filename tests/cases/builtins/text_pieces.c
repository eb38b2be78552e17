/* QUILLFEN: text_pieces.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx test program that cuts, pads, joins and rewrites short texts with built-ins such as
   SUBSTR, CENTER, INSERT and STRIP, and says the results, mostly in square brackets so that blanks
   at the ends show. main joins the command-line words and passes runProgram to the runtime, which
   leads through REXXC_Function into the one segment holding the program. The segment runs straight
   down without loops and works on constants and the single variable S. Temporary results take
   slots counted by the shared index j, and each statement returns its slots after its output. The
   end is a longjmp to the setjmp in runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* With no names in the table, a label number out of range leads to UNKNOWN and from there to
   REXXC_Run. */
char *labelTable[] = {NULL};
/* The one variable of the program; it has no text until segment0 assigns it. */
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Inside the inner braces, the twelfth and thirteenth values are the text's length and that length
   plus one. They have to be kept in step with the text. */
SYMBOL_ENTRY constant1 = {NULL, {64948, 0, 0.000000, "INSERT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {47008, 0, 0.000000, "CENTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The leading zeros stay in the text, which has length 5, next to the integer value 120. Text
   built-ins such as STRIP therefore still find zeros to remove. */
SYMBOL_ENTRY constant3 = {NULL, {32122, 120, 0.000000, "00120", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {33090, 0, 0.000000, "Hello world", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {86, 0, 0.000000, "*", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {16314, 0, 0.000000, "abcd", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {65056, 0, 0.000000, "abcde", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {34306, 0, 0.000000, "STRIP", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The outer blanks and the uneven runs between the words are the test data for SPACE and count
   towards the length of 10. */
SYMBOL_ENTRY constant20 = {NULL, {60882, 0, 0.000000, " a  b   c ", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {12090, 0, 0.000000, "Both", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {50376, 0, 0.000000, "  x y  ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {46902, 0, 0.000000, "CENTRE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {50272, 0, 0.000000, "REVERSE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {36552, 0, 0.000000, "DELSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {17208, 0, 0.000000, "--a--", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {46406, 0, 0.000000, "LOWER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {49594, 0, 0.000000, "xxaxx", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {34854, 0, 0.000000, "UPPER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {234, 0, 0.000000, "t", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {57836, 0, 0.000000, "abcdefg", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {23786, 0, 0.000000, "  x  ", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {2390, 0, 0.000000, "XYZ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {34328, 0, 0.000000, "SPACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {53902, 0, 0.000000, "OVERLAY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {2716, 0, 0.000000, "ABC", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {30314, 0, 0.000000, "a b  c", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {1386, 0, 0.000000, "   ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {43872, 0, 0.000000, "ABCDE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {60416, 0, 0.000000, "aBc1!", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {632, 0, 0.000000, "XY", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp gives 0 and enters the program. The jump from EXIT_LABEL makes it
       give 1, which skips the call and lets runProgram return normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] is the start of the joined text, so the first word to be attached is number 2. With
       fewer than two words the loop body is not entered. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass goes on from the blank written by the pass before, reaches the next terminator
           and replaces it, so "x" and "y" lying next to each other in memory become "x y". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* The source name is set before the runtime is initialized and the program is run. */
    REXXC_file = "text_pieces.rex";
    REXXC_Initialize();
    /* argv[1] now covers all the words; NULL is passed when there were none. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL in REXXC_Function and is returned from there once the segments are done. */
    SYMBOL_ENTRY *returnValue;
    /* Set to TRUE by a segment that wants REXXC_Function to call REXXC_EndScope before it returns. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for a position in segments. */
#define SEGMENT_RETURNS             (-1)

/* Holds the whole program in one run from top to bottom. In each output statement the number
   before an argument array must equal its length, and the NULL at the end closes the list of
   items. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Follows the Rexx rule that an unset variable has its own name as value; the next
           assignment replaces it with "Hello world", the 11 characters used from then on. */
        REXXC_Assign(&S_0, &constant31);
        REXXC_line = 2;
        REXXC_Assign(&S_0, &constant4);
        REXXC_line = 3;
        /* Gives [Hello], [world] and [ld...]. The last one asks for 5 characters from position 10,
           where just 2 are left, so three dots fill the rest. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&S_0, &constant11, &constant16})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&S_0, &constant18})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&S_0, &constant30, &constant16, &constant9})), &constant35), NULL);
        /* An item in brackets costs three slots, one for the built-in and two for the joins, so
           three items give back 9. C does not fix the order in which arguments are worked out, but
           the total stays the same. */
        j-=9;
        REXXC_line = 4;
        /* Tests starts beyond the end: position 12 of an 11-character text gives nothing, and
           position 20 with length 2 gives two blanks. A length of 0 also gives nothing, though
           position 3 exists. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&S_0, &constant28})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&S_0, &constant32, &constant12})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant0, &constant11, &constant13, &constant6})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&S_0, &constant13, &constant10})), &constant35), NULL);
        j-=12;
        REXXC_line = 5;
        /* Gives [b]; the pad character x is passed but has no effect, as the piece lies inside the
           text. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant5, &constant12, &constant11, &constant40})), &constant35), NULL);
        j-=3;
        REXXC_line = 6;
        /* LEFT cuts when the length is shorter than the text, giving Hel, and pads on the right
           when it is longer, giving "ab   " and "ab...". Length 0 gives nothing. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&S_0, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant45, &constant16})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant45, &constant16, &constant9})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&S_0, &constant10})), &constant35), NULL);
        j-=12;
        REXXC_line = 7;
        /* RIGHT mirrors LEFT: it keeps the end of the text, giving rld, and pads in front, giving
           "   ab" and 000ab. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&S_0, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant45, &constant16})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){&constant45, &constant16, &constant10})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&constant0, &constant12})), &constant35), NULL);
        j-=12;
        REXXC_line = 8;
        /* When the padding is odd, the right side gets the extra character: abc in 6 becomes " abc
           ". When the cut is odd, the right side loses the extra one: abcdef in 3 becomes bcd, and
           abcd in 3 becomes abc. CENTRE is the other spelling of CENTER. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTER(3, (SYMBOL_ENTRY *[]){&constant45, &constant17, &constant6})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&constant5, &constant17})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTRE(2, (SYMBOL_ENTRY *[]){&constant27, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&constant7, &constant13})), &constant35), NULL);
        j-=12;
        REXXC_line = 9;
        /* Cutting abcdefg to 2 removes five characters, two on the left and three on the right,
           which leaves cd. A width of 0 removes even a single x. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&constant40, &constant10})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTRE(3, (SYMBOL_ENTRY *[]){&constant0, &constant13, &constant8})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&constant41, &constant12})), &constant35), NULL);
        j-=9;
        REXXC_line = 10;
        /* Three copies of ab give ababab and zero copies give nothing. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant45, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant45, &constant10})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant0, &constant16})), &constant35), NULL);
        j-=9;
        REXXC_line = 11;
        /* Blanks are turned round like other characters, so "a b" becomes "b a". */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&constant5})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&constant0})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&constant46})), &constant35), NULL);
        j-=9;
        REXXC_line = 12;
        /* Removing 3 characters from position 2 of abcdef leaves aef; with no length everything
           from position 3 goes, leaving ab. A start beyond the end, or a length of 0, leaves abc
           as it is. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinDELSTR(3, (SYMBOL_ENTRY *[]){&constant27, &constant12, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinDELSTR(2, (SYMBOL_ENTRY *[]){&constant27, &constant13})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinDELSTR(2, (SYMBOL_ENTRY *[]){&constant5, &constant16})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinDELSTR(3, (SYMBOL_ENTRY *[]){&constant5, &constant11, &constant10})), &constant35), NULL);
        j-=12;
        REXXC_line = 13;
        /* The position names the character after which the text goes, so 1 gives aXYbc and the
           default of 0 gives XYabc. Position 5 in a text of 3 first fills the gap with two blanks.
           With length 3 and dots, both the gap and the new text are padded: abc..XY. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(3, (SYMBOL_ENTRY *[]){&constant57, &constant5, &constant11})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(2, (SYMBOL_ENTRY *[]){&constant57, &constant5})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(3, (SYMBOL_ENTRY *[]){&constant57, &constant5, &constant16})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(5, (SYMBOL_ENTRY *[]){&constant57, &constant5, &constant16, &constant13, &constant9})), &constant35), NULL);
        j-=12;
        REXXC_line = 14;
        /* Length 1 cuts XYZ down to X before it goes in after position 2, giving abXc. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(4, (SYMBOL_ENTRY *[]){&constant43, &constant5, &constant12, &constant11})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinINSERT(5, (SYMBOL_ENTRY *[]){&constant0, &constant5, &constant11, &constant12, &constant8})), &constant35), NULL);
        j-=6;
        REXXC_line = 15;
        /* OVERLAY counts from 1 and replaces instead of shifting: aXYde at position 2, XYcde by
           default. At position 4 a text of 2 is filled up with one blank, giving "ab XY". Length 3
           pads the new text to "XY.", so it covers three characters and gives aXY.e. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinOVERLAY(3, (SYMBOL_ENTRY *[]){&constant57, &constant15, &constant12})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinOVERLAY(2, (SYMBOL_ENTRY *[]){&constant57, &constant15})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinOVERLAY(3, (SYMBOL_ENTRY *[]){&constant57, &constant45, &constant14})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinOVERLAY(5, (SYMBOL_ENTRY *[]){&constant57, &constant15, &constant12, &constant13, &constant9})), &constant35), NULL);
        j-=12;
        REXXC_line = 16;
        /* Cut to length 1, XYZ replaces just the d, giving abcXe. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinOVERLAY(4, (SYMBOL_ENTRY *[]){&constant43, &constant15, &constant14, &constant11})), &constant35), NULL);
        j-=3;
        REXXC_line = 17;
        /* By default both ends are stripped and the blank inside "x y" stays. L keeps the blanks
           behind, and the lower-case t works like T and keeps those in front. With 0 as the
           character, 00120 becomes 120. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(1, (SYMBOL_ENTRY *[]){&constant22})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(2, (SYMBOL_ENTRY *[]){&constant42, &constant26})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(2, (SYMBOL_ENTRY *[]){&constant42, &constant39})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){&constant3, &constant26, &constant10})), &constant35), NULL);
        j-=12;
        REXXC_line = 18;
        /* The NULL inside the first array stands for an omitted option, so it counts towards the 3
           and leaves the default of both ends, giving a. Of the option "Both", Rexx looks at the
           first letter. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){&constant37, NULL, &constant40})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(1, (SYMBOL_ENTRY *[]){&constant0})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(1, (SYMBOL_ENTRY *[]){&constant54})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){&constant33, &constant21, &constant8})), &constant35), NULL);
        j-=12;
        REXXC_line = 19;
        /* Outer blanks are dropped and each inner run becomes the given number of pad characters:
           one blank by default gives "a b c", two dashes give a--b--c, and 0 gives abc. A text of
           blanks has no words and gives nothing. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSPACE(1, (SYMBOL_ENTRY *[]){&constant20})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSPACE(3, (SYMBOL_ENTRY *[]){&constant52, &constant12, &constant8})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){&constant53, &constant10})), &constant35), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinSPACE(1, (SYMBOL_ENTRY *[]){&constant54})), &constant35), NULL);
        j-=12;
        REXXC_line = 20;
        /* Literal texts are measured with strlen, which gives 3 for both "abc" and "a b"; S can
           change at run time, so its length, 11, comes from REXXC_TextLength. Each CN result takes
           a slot, hence the 4 below. */
        REXXC_Say(CN(strlen("")), CN(strlen("abc")), CN(REXXC_TextLength(&S_0)), CN(strlen("a b")), NULL);
        j-=4;
        REXXC_line = 21;
        /* Digits and signs are left alone, so aBc1! becomes ABC1!. A start and length limit the
           change: LOWER of ABCDE from 2 for 2 gives AbcDE, and UPPER of abcde from 4 gives abcDE. */
        REXXC_Say(REXXC_BuiltinUPPER(1, (SYMBOL_ENTRY *[]){&constant5}), REXXC_BuiltinLOWER(1, (SYMBOL_ENTRY *[]){&constant49}), REXXC_BuiltinUPPER(1, (SYMBOL_ENTRY *[]){&constant56}), REXXC_Join(REXXC_Join(&constant34, REXXC_BuiltinUPPER(1, (SYMBOL_ENTRY *[]){&constant0})), &constant35), REXXC_BuiltinLOWER(3, (SYMBOL_ENTRY *[]){&constant55, &constant12, &constant12}), REXXC_BuiltinUPPER(2, (SYMBOL_ENTRY *[]){&constant15, &constant14}), NULL);
        /* Six built-in results and the two joins of the one bracketed item make 8. */
        j-=8;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Control goes straight to runProgram, past the rest of REXXC_Function, so code placed
           after the segment loop there does not run when the program ends this way. */
        longjmp(env, 1);
}

/* The position in this array is the segment number used in labelSegment and returned by segments. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Must have one entry for each label number from 0 to UNKNOWN, in that order, as REXXC_Function
   indexes it without a further check. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Finds the segment for a label number, runs segments until one says stop, then ends a scope if
   asked and restores the caller's line number. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Numbers outside the known range are looked up by name; an index of -1 gives UNKNOWN, and
       others move up by one because 0 is the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Nothing lies strictly between 0 and UNKNOWN, which is 1, so the name passed on is labelName
       itself. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment sees the requested entry; for a following one it is reset to 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The program overwrites REXXC_line as it goes, so a caller needs its own line back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
