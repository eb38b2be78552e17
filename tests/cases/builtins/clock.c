/* QUILLFEN: clock.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX script that prints checks on the date, time and random-number built-ins,
   using lengths and 1-or-0 tests instead of raw clock values so that the output can stay the same
   from run to run. main joins the arguments and hands runProgram to the runtime; runProgram sets
   the jump point and calls REXXC_Function, which picks a segment by entry number and runs it.
   segment0 holds the script body and leaves by longjmp instead of returning. Its statements share
   the variable entries and the constBuf slots indexed by j, so a statement that takes slots has to
   give the same number back. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds only the terminator, because the script has no labels of its own. A call by name therefore
   has nothing to match here and goes on to the external route in REXXC_Function. */
char *labelTable[] = {NULL};
/* Variables carry their REXX name and start with an empty value; segment0 fills them before use.
   The constants further down have NULL for the name and are complete from the start. */
SYMBOL_ENTRY AGAIN_2 = {"AGAIN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_3 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BAD_1 = {"BAD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A numeric constant keeps both its text and its integer, here "1440" and 1440. The pair 4, 5 is
   the text length without and with the terminating zero, so a changed text needs both numbers
   changed too. */
SYMBOL_ENTRY constant0 = {NULL, {4021, 1440, 0.000000, "1440", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3920, 0, 0.000000, "apm", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43486, 0, 0.000000, "AGAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {13774, 0, 0.000000, "RANDOM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {4622, 0, 0.000000, "VERIFY", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The names are parted by single blanks because WORDPOS looks for whole words in this list. The 85
   is 74 letters plus 11 blanks. */
SYMBOL_ENTRY constant15 = {NULL, {57388, 0, 0.000000, "January February March April May June July August September October November December", 0, 0, 1, 1, 1, 0, 0, 85, 86, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {22710, 0, 0.000000, "out of range:", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {8552, 0, 0.000000, "TIME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {57974, 0, 0.000000, "Monday Tuesday Wednesday Thursday Friday Saturday Sunday", 0, 0, 1, 1, 1, 0, 0, 56, 57, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {965, 200, 0.000000, "200", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {28362, 86400, 0.000000, "86400", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {2794, 0, 0.000000, "BAD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {10400, 0, 0.000000, "DATE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the script starts. When segment0 ends with
       longjmp(env, 1), control comes back here with 1, the condition fails and runProgram returns
       normally. The jump is valid only while this call of runProgram is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argPtr already stands on argument 1; one join is needed for each
       argument after it. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the zero that ends the current argument and turns it into a blank, which joins it
           to the next one in place. With arguments a, b and c, argc is 4, the loop runs for 2 and
           3, and argv[1] reads "a b c"; the last zero stays as the end of the string. This relies
           on the argument strings lying back to back. With fewer than two arguments to join the
           loop body is skipped, so a NULL argPtr is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "clock.rex";
    REXXC_Initialize();
    /* Without arguments NULL is passed on, so runProgram's commandLine may be NULL. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Result handed back by REXXC_Function; it stays NULL unless a segment stores one. */
    SYMBOL_ENTRY *returnValue;
    /* Set to TRUE by a segment that opened a variable scope which REXXC_Function must close after
       the last segment. */
    int killScope;
} Activation;

/* Must stay outside the valid indexes of segments, since the dispatch loop uses the same int for
   the next segment and for the stop signal. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    /* Keeps intermediate results so that the built-ins run from left to right as REXX demands; C
       leaves the order of function arguments open. Eight places are enough for the longest
       statement here, which uses hold[0] to hold[7]. */
    SYMBOL_ENTRY *hold[8];
    /* Integer shadow of BAD_1, which lets the loop count without building a new REXX value for
       each addition. */
    long long BAD_1_w = 0;
    /* State of the shadow: 0 means the value is to be taken from the entry, 1 means BAD_1_w has a
       result that has not been written to the entry. Code that reads BAD_1 after the loop has to
       go through REXXC_Current for that reason. */
    int BAD_1_s = 0;
    long long typed0 = 0;
     
    /* An unassigned REXX variable yields its own name in capitals, so each variable first receives
       that text, for example "N" for N_0. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_0, &constant26);
        (REXXC_Assign)(&BAD_1, &constant46);
        (REXXC_Assign)(&AGAIN_2, &constant2);
        (REXXC_Assign)(&FIRST_3, &constant41);
        REXXC_line = 2;
        /* DATE('S') has the form yyyymmdd, so the first value printed is 8. The E, U and O forms
           use two-digit years with separators and also give 8, while the default form, such as "5
           Mar 2024", has 3 words. */
        hold[0] = CN((REXXC_TextLength)(REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant31})));
        hold[1] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant31});
        hold[2] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[1], &constant34});
        hold[3] = REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinDATE(0, NULL)});
        hold[4] = CN((REXXC_TextLength)(REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant20})));
        hold[5] = CN((REXXC_TextLength)(REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant33})));
        REXXC_Say(hold[0], hold[2], hold[3], hold[4], hold[5], CN((REXXC_TextLength)(REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant27}))), NULL);
        /* Gives back the slots of the whole statement: eight built-in results and four CN results
           make 12. It must come after REXXC_Say, which still reads them. Adding or removing a call
           above means changing this number. */
        j-=12;
        REXXC_line = 3;
        hold[0] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant17});
        hold[1] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[0], &constant34});
        hold[2] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant19});
        hold[3] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[2], &constant34});
        hold[4] = CN((REXXC_TextLength)(REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant23})));
        hold[5] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant32});
        hold[6] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[5], &constant26});
        hold[7] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant18});
        REXXC_Say(hold[1], hold[3], hold[4], hold[6], REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[7], &constant34}), NULL);
        j-=10;
        REXXC_line = 4;
        /* The same "W" constant means the weekday name for DATE and a whole-number test for
           DATATYPE. WORDPOS gives the place of the word in the list, 0 if absent, so a result
           above 0 proves a known English name: "Wednesday" gives 3 and prints 1. */
        hold[0] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant34});
        REXXC_Say((REXXC_GreaterVN)(REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){hold[0], &constant37}), 0, &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 5;
        hold[0] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant25});
        REXXC_Say((REXXC_GreaterVN)(REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){hold[0], &constant15}), 0, &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 6;
        hold[0] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant31});
        /* Takes characters 1 to 4 of the sorted date, the year, to compare with word 3 of the
           default date. */
        hold[1] = REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){hold[0], &constant5, &constant8});
        hold[2] = REXXC_BuiltinDATE(0, NULL);
        hold[3] = REXXC_Equal(hold[1], REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){hold[2], &constant7}), &constBuf[j++]);
        hold[4] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant31});
        /* Takes the day from characters 7 and 8 and adds 0 to drop a leading zero: "20240305"
           gives "05", then 5, which matches word 1 of "5 Mar 2024". */
        hold[5] = (REXXC_AddNV)(0, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){hold[4], &constant14, &constant6}), &constBuf[j++]);
        hold[6] = REXXC_BuiltinDATE(0, NULL);
        REXXC_Say(hold[3], REXXC_Equal(hold[5], REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){hold[6], &constant5}), &constBuf[j++]), NULL);
        j-=11;
        REXXC_line = 7;
        /* The default and N forms are hh:mm:ss, 8 characters; the long form adds a point and six
           digits, giving 15. The first colon is at position 3 because the hour has two digits. */
        hold[0] = CN((REXXC_TextLength)(REXXC_BuiltinTIME(0, NULL)));
        hold[1] = CN((REXXC_TextLength)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant26})));
        hold[2] = CN((REXXC_TextLength)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant24})));
        hold[3] = REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&constant16, REXXC_BuiltinTIME(0, NULL)});
        hold[4] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant21});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[4], &constant34}), NULL);
        j-=10;
        REXXC_line = 8;
        hold[0] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant25});
        hold[1] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[0], &constant34});
        hold[2] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant31});
        hold[3] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[2], &constant34});
        /* E reads the elapsed-time clock, starting it if needed, and R reads and resets it. Both
           can have a fraction, so they are tested as numbers and not as whole numbers. */
        hold[4] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant20});
        hold[5] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[4], &constant26});
        hold[6] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant30});
        REXXC_Say(hold[1], hold[3], hold[5], REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[6], &constant26}), NULL);
        j-=8;
        REXXC_line = 9;
        /* Checks the upper limits of one day: hours below 24, minutes below 24 * 60 = 1440 and
           seconds below 1440 * 60 = 86400. */
        hold[0] = (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant21}), 24, &constBuf[j++]);
        hold[1] = (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant25}), 1440, &constBuf[j++]);
        hold[2] = (REXXC_LessVN)(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant31}), 86400, &constBuf[j++]);
        hold[3] = REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant18});
        /* The civil time ends in am or pm, as in "3:45pm". VERIFY returns the position of the
           first character outside "apm", or 0 if there is none, so a valid ending makes the
           comparison print 1. */
        hold[4] = REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){hold[3], &constant6});
        REXXC_Say(hold[0], hold[1], hold[2], (REXXC_EqualNV)(0, REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){hold[4], &constant1}), &constBuf[j++]), NULL);
        j-=10;
        /* The third argument, 7, seeds the generator. The next statement repeats the call with the
           same range and seed, so FIRST and AGAIN should be equal and their comparison should
           print 1. */
        REXXC_line = 10;
        (REXXC_Assign)(&FIRST_3, REXXC_BuiltinRANDOM(3, (SYMBOL_ENTRY *[]){&constant5, &constant39, &constant14}));
        j-=1;
        REXXC_line = 11;
        (REXXC_Assign)(&AGAIN_2, REXXC_BuiltinRANDOM(3, (SYMBOL_ENTRY *[]){&constant5, &constant39, &constant14}));
        j-=1;
        REXXC_line = 12;
        hold[0] = REXXC_Held(REXXC_Equal(&FIRST_3, &AGAIN_2, &constBuf[j++]));
        /* Equal limits leave a single possible result: 5 to 5 gives 5, and 0 to 0 gives 0 even
           with a seed. The calls without fixed limits are only tested for being whole numbers. */
        hold[1] = REXXC_BuiltinRANDOM(2, (SYMBOL_ENTRY *[]){&constant10, &constant10});
        hold[2] = REXXC_BuiltinRANDOM(3, (SYMBOL_ENTRY *[]){&constant4, &constant4, &constant7});
        hold[3] = REXXC_BuiltinRANDOM(0, NULL);
        hold[4] = REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[3], &constant34});
        hold[5] = REXXC_BuiltinRANDOM(1, (SYMBOL_ENTRY *[]){&constant29});
        REXXC_Say(hold[0], hold[1], hold[2], hold[4], REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){hold[5], &constant34}), NULL);
        j-=8;
        REXXC_line = 13;
        (REXXC_Assign)(&BAD_1, &constant4);
        /* The count is a plain C long, since the script's loop has no control variable to keep up
           to date. */
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Tested before the body, so the counter takes the values 0 to 199 and the body runs 200
           times. */
        if (loopCounter1 == 200)
            goto DO_1_BOTTOM;
        REXXC_line = 15;
        REXXC_Assign(&N_0, REXXC_BuiltinRANDOM(2, (SYMBOL_ENTRY *[]){&constant5, &constant11}));
        j-=1;
        REXXC_line = 16;
        /* The condition is inverted to jump past the THEN part. The form with the trailing
           underscore is used directly as a C truth value and takes no constBuf slot, so j needs no
           correction here. */
        if (!REXXC_LessVN_(&N_0, 1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* Fast path: the sum goes to typed0 first and reaches BAD_1_w only if it fits as a whole
           number, so a refused sum leaves the old count intact for the general addition below. */
        if (REXXC_TYPED_READY(BAD_1, BAD_1_w, BAD_1_s) && REXXC_FitsWhole(typed0 = 1 + BAD_1_w))
            BAD_1_w = typed0, BAD_1_s = 1;
        else
        {
            /* General path: REXXC_Current supplies the count from the shadow or the entry,
               whichever BAD_1_s selects, and the sum goes to the entry. The state then becomes 0
               so that the old shadow is not used again. */
            REXXC_Assign(&BAD_1, REXXC_AddNV(1, REXXC_Current(&BAD_1, BAD_1_s, BAD_1_w), &constBuf[j++]));
            j-=1;
            BAD_1_s = 0;
        }

    IF_END_1_LABEL:

        REXXC_line = 17;
        /* Upper-limit check, with the same two ways of counting. RANDOM(1, 6) should give neither
           0 nor 7, so BAD is expected to end at 0. */
        if (!REXXC_GreaterVN_(&N_0, 6))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        if (REXXC_TYPED_READY(BAD_1, BAD_1_w, BAD_1_s) && REXXC_FitsWhole(typed0 = 1 + BAD_1_w))
            BAD_1_w = typed0, BAD_1_s = 1;
        else
        {
            REXXC_Assign(&BAD_1, REXXC_AddNV(1, REXXC_Current(&BAD_1, BAD_1_s, BAD_1_w), &constBuf[j++]));
            j-=1;
            BAD_1_s = 0;
        }

    IF_END_2_LABEL:

        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        /* Reads the count through REXXC_Current because it may exist only in the shadow; with no
           bad draws the text is "out of range: 0". */
        REXXC_Say(&constant22, REXXC_Current(&BAD_1, BAD_1_s, BAD_1_w), NULL);
        goto EXIT_LABEL;
        if (BAD_1_s) REXXC_WriteShadow(&BAD_1, BAD_1_w, BAD_1_s), BAD_1_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the script by going straight back to setjmp in runProgram. The statements after the
           segment loop in REXXC_Function do not run on this route. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by entry number, and gives an index into segments. Here -1 marks an entry without a
   segment and leads to the external call. */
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

    /* Only 0 counts as a known number here. Otherwise the name is looked up, and index + 1 is used
       because entry 0 belongs to the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment names its successor. After the first one, entry goes back to MAIN_PROGRAM_L so
       that the next segment starts at its top and not at the label first asked for. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has changed REXXC_line, so the caller's value is put back for later messages or
       traces. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
