/* QUILLFEN: text_search.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Prints what REXX string builtins such as POS, VERIFY and TRANSLATE return for fixed arguments,
   one group of calls per output line. main joins the command line and hands runProgram to the
   runtime; runProgram sets the jump target env and enters REXXC_Function at number 0, which runs
   segment0 through the segments table. The script ends with a longjmp back to runProgram, so env
   has to be set before a segment runs. Temporary results occupy slots counted by j, and the line
   after a statement lowers j by the number of slots that statement took. */
#define MAIN_PROGRAM_L      0
/* One past the last entry number, so it serves both as the upper bound for a valid fn and as the
   labelSegment index for a name that is not a label here. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Label names in entry order, ended by NULL. The main program is not listed, which is why a
   position found here is one less than its entry number. This script has no labels. */
char *labelTable[] = {NULL};
/* Starts with no text; segment0 assigns to it before its first read. */
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15704, 0, 0.000000, "ab--", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* A text constant carries its length and its length plus one near the end of the record, here 11
   and 12 for "Hello world". Changing the text means changing both. */
SYMBOL_ENTRY constant3 = {NULL, {33090, 0, 0.000000, "Hello world", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4050, 0, 0.000000, "abd", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {16314, 0, 0.000000, "abcd", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {35470, 0, 0.000000, "COMPARE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* For a whole number the second field repeats the value and the fifth is 1, so the record holds
   the number as well as its text. */
SYMBOL_ENTRY constant11 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {4622, 0, 0.000000, "VERIFY", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {16320, 0, 0.000000, "aaaa", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {57406, 0, 0.000000, "banana", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {65468, 0, 0.000000, "aabbc", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {3432, 0, 0.000000, "pri", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {65472, 0, 0.000000, "aaaaa", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {56496, 0, 0.000000, "COUNTSTR", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {63706, 0, 0.000000, "abcabc", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {3930, 0, 0.000000, "ab ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {3094, 0, 0.000000, "xyz", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {216, 0, 0.000000, "m", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {220, 0, 0.000000, "o", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The numeric field reads 123456789, but VERIFY works on the text, whose ten characters include
   the leading 0. */
SYMBOL_ENTRY constant42 = {NULL, {7408, 123456789, 0.000000, "0123456789", 1, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {824, 0, 0.000000, "xy", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {2044, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {54978, 0, 0.000000, "world", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {32850, 0, 0.000000, "PRINT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {960, 0, 0.000000, "aa", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {1982, 0, 0.000000, "PRINTER", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {990, 0, 0.000000, "an", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {2088, 0, 0.000000, "PRI", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {896, 0, 0.000000, "he", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {7428, 0, 0.000000, "12a3", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {948, 0, 0.000000, "lo", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {60948, 0, 0.000000, "hello", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {42338, 0, 0.000000, "Match", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {44564, 0, 0.000000, "Hello", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {9834, 0, 0.000000, "LASTPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {44904, 0, 0.000000, "ABBREV", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {704, 0, 0.000000, "HE", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {24496, 0, 0.000000, "CHANGESTR", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {56260, 0, 0.000000, "a-b-c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass and the script starts. The longjmp at the script's end
       comes back here with 1, the test fails, and runProgram returns normally to its caller. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts at the third argv element, so with no argument or a single one the loop does
       not run and argv[1] is not read through. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Walks to the end of the text joined so far and turns its terminator into a blank. This
           relies on the argument strings lying one after another in memory: a, b and c become the
           single string "a b c" starting at argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "text_search.rex";
    REXXC_Initialize();
    /* argv[1] now stands for the whole command line; NULL tells the runtime that there were no
       arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result, and is what REXXC_Function gives back to its
       caller. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that opens a variable scope, so that REXXC_Function closes it once the
       segments are done. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been assigned yields its own name, so S first receives the
           text "S". */
        REXXC_Assign(&S_0, &constant27);
        REXXC_line = 2;
        REXXC_Assign(&S_0, &constant3);
        REXXC_line = 3;
        /* POS gives the first match at or after the start position. In "Hello world" the letter o
           stands at 5 and 8: the plain search gives 5, a start of 6 gives 8, and a start of 9
           gives 0. "world" is found at 7, and a start of 20 lies past the end, giving 0. The
           closing NULL ends the argument list of REXXC_Say. */
        REXXC_Say(REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant39, &S_0}), REXXC_BuiltinPOS(3, (SYMBOL_ENTRY *[]){&constant39, &S_0, &constant16}), REXXC_BuiltinPOS(3, (SYMBOL_ENTRY *[]){&constant39, &S_0, &constant20}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant0, &S_0}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant40, &constant0}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant47, &S_0}), REXXC_BuiltinPOS(3, (SYMBOL_ENTRY *[]){&constant56, &S_0, &constant28}), NULL);
        /* Seven builtin results were taken above, so seven slots are given back. It has to come
           after REXXC_Say, which still reads them. */
        j-=7;
        REXXC_line = 4;
        /* LASTPOS searches backwards from the start position: o gives 8 from the end, 5 from
           position 7 and 0 from position 4. A start of 100 is beyond the 11 characters, so the
           search begins at the last one and finds d at 11. */
        REXXC_Say(REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&constant39, &S_0}), REXXC_BuiltinLASTPOS(3, (SYMBOL_ENTRY *[]){&constant39, &S_0, &constant18}), REXXC_BuiltinLASTPOS(3, (SYMBOL_ENTRY *[]){&constant39, &S_0, &constant14}), REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&constant0, &S_0}), REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&constant59, &S_0}), REXXC_BuiltinLASTPOS(3, (SYMBOL_ENTRY *[]){&constant35, &S_0, &constant46}), NULL);
        j-=6;
        REXXC_line = 5;
        /* Matches are counted without overlap: "an" occurs twice in "banana", and "aa" counts as 2
           in "aaaa", not 3. */
        REXXC_Say(REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&constant52, &constant21}), REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&constant50, &constant19}), REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&constant0, &constant4}), REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&constant40, &constant0}), NULL);
        j-=4;
        REXXC_line = 6;
        /* The brackets make blanks at either end or an empty result visible. Replacing a by o in
           "banana" prints [bonono]. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant32, &constant21, &constant39})), &constant31), REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant52, &constant21, &constant0})), &constant31), REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant0, &constant4, &constant40})), &constant31), NULL);
        /* Each bracketed item uses three slots, one for the builtin and two for the joins, so
           three items make nine. */
        j-=9;
        REXXC_line = 7;
        /* Replacement goes left to right and does not rescan: "aaaaa" with aa changed to b becomes
           "bba", leaving the odd a. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant50, &constant26, &constant33})), &constant31), REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant40, &constant0, &constant41})), &constant31), NULL);
        j-=6;
        REXXC_line = 8;
        /* "PRI" abbreviates "PRINT" and gives 1, but a minimum length of 4 turns the same pair
           into 0. "PRINTER" is longer than the word, so it gives 0 as well. */
        REXXC_Say(REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&constant48, &constant53}), REXXC_BuiltinABBREV(3, (SYMBOL_ENTRY *[]){&constant48, &constant53, &constant14}), REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&constant48, &constant51}), REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&constant48, &constant0}), REXXC_BuiltinABBREV(3, (SYMBOL_ENTRY *[]){&constant48, &constant0, &constant11}), NULL);
        j-=5;
        REXXC_line = 9;
        /* The comparison respects case, so "pri" gives 0. The full word with a minimum of 5 gives
           1, since its length just reaches the minimum. */
        REXXC_Say(REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&constant48, &constant25}), REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&constant0, &constant0}), REXXC_BuiltinABBREV(3, (SYMBOL_ENTRY *[]){&constant48, &constant48, &constant15}), NULL);
        j-=3;
        REXXC_line = 10;
        /* COMPARE gives 0 for a match, otherwise the first differing position, after padding the
           shorter text. "abc" against "abd" or "ab" gives 3; "ab " equals "ab" through the default
           blank pad, and "ab--" equals "ab" when the pad is "-". */
        REXXC_Say(REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&constant4, &constant4}), REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&constant4, &constant5}), REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&constant4, &constant49}), REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&constant36, &constant49}), REXXC_BuiltinCOMPARE(3, (SYMBOL_ENTRY *[]){&constant1, &constant49, &constant8}), REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&constant0, &constant0}), NULL);
        j-=6;
        REXXC_line = 11;
        /* Without an option VERIFY finds the first character outside the set: 0 for "123" and 3
           for "12a3". With M it finds the first one inside: b in "abc" is at 2, but a start of 3
           skips it and gives 0. */
        REXXC_Say(REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&constant45, &constant42}), REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&constant55, &constant42}), REXXC_BuiltinVERIFY(3, (SYMBOL_ENTRY *[]){&constant4, &constant33, &constant23}), REXXC_BuiltinVERIFY(4, (SYMBOL_ENTRY *[]){&constant4, &constant33, &constant38, &constant13}), NULL);
        j-=4;
        REXXC_line = 12;
        /* With N and a start of 2, "aabbc" checked against "ab" gives 5, counted from the
           beginning of the text and not from the start position. "Match" works like M because the
           first letter of the option decides, giving 1. */
        REXXC_Say(REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&constant0, &constant4}), REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&constant4, &constant0}), REXXC_BuiltinVERIFY(4, (SYMBOL_ENTRY *[]){&constant22, &constant49, &constant24, &constant12}), REXXC_BuiltinVERIFY(3, (SYMBOL_ENTRY *[]){&constant4, &constant4, &constant58}), NULL);
        j-=4;
        REXXC_line = 13;
        /* With no tables the text goes to upper case. Mapping ab to xy turns "abcabc" into
           "xycxyc". An output table alone is matched against all character codes, so "abc" falls
           past the end of "xyz" and becomes three blanks. A short output table is filled with the
           pad: "abcd" becomes "x..d". */
        REXXC_Say(REXXC_BuiltinTRANSLATE(1, (SYMBOL_ENTRY *[]){&constant4}), REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant34, &constant43, &constant49}), REXXC_BuiltinTRANSLATE(2, (SYMBOL_ENTRY *[]){&constant4, &constant37}), REXXC_BuiltinTRANSLATE(4, (SYMBOL_ENTRY *[]){&constant6, &constant40, &constant4, &constant9}), NULL);
        j-=4;
        REXXC_line = 14;
        /* A blank replaces each hyphen, printing [a b c], and only h and e are mapped in "hello",
           giving "HEllo". */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant64, &constant2, &constant8})), &constant31), REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinTRANSLATE(1, (SYMBOL_ENTRY *[]){&constant0})), &constant31), REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant57, &constant62, &constant54}), NULL);
        j-=7;
        REXXC_line = 15;
        /* NULL marks an argument left out between commas, and the count still includes it, so the
           pad stays in fourth place. */
        REXXC_Say(REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant4, NULL, NULL}), REXXC_BuiltinTRANSLATE(4, (SYMBOL_ENTRY *[]){&constant4, NULL, NULL, &constant40}), REXXC_Join(REXXC_Join(&constant30, REXXC_BuiltinTRANSLATE(2, (SYMBOL_ENTRY *[]){&constant4, &constant0})), &constant31), REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant4, NULL, &constant33}), NULL);
        j-=6;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Abandons this segment and REXXC_Function without returning through either, and resumes
           at the setjmp in runProgram. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number, so its order must follow the numbers defined at the top, with UNKNOWN
   last. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Enters a routine by number, or by name when the number is out of range, and runs its segments
   until one reports a return. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the segments overwrite REXXC_line as they go. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Adds 1 because entry 0 belongs to the main program, which labelTable leaves out. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The name is no label of this script, so the call is passed on by name to REXXC_Run with the
       arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment names its successor. The requested entry is passed to the first one alone; any
       later segment is entered from its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts the caller's script line back, so it is current again after the call. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
