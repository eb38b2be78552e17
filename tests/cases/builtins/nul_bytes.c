/* QUILLFEN: nul_bytes.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment directly, so these two values must keep step with the order of
   that table. runProgram passes 0 to REXXC_Function, which finds segment 0 there and runs it.
   UNKNOWN, one past the last real number, finds the -1 entry, and the call goes to REXXC_Run
   instead. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds label names for calls that arrive without a valid number. The NULL sits where a first name
   would be, so this program has no labels of its own. A name at index 0 would get number 1, since
   0 belongs to the main program. */
char *labelTable[] = {NULL};
/* The text pointer starts as NULL here and in Z_1, so segment0 assigns both variables before it
   reads either. */
SYMBOL_ENTRY X_0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_1 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The text is followed, further along, by its length and by that length plus one for the closing
   NUL: 1 and 2 here, 6 and 7 for INSERT. Anyone who edits a text has to change both numbers. A
   stored length also lets a value contain a NUL byte, where strlen would stop early. */
SYMBOL_ENTRY constant1 = {NULL, {6, 0, 0.000000, "\002", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {64948, 0, 0.000000, "INSERT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {47008, 0, 0.000000, "CENTER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {43638, 0, 0.000000, "BITOR", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {17758, 0, 0.000000, "XRANGE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {456, 0, 0.000000, " a", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {462, 0, 0.000000, " b", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {460, 0, 0.000000, " c", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {35470, 0, 0.000000, "COMPARE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* The blank falls between whole bytes, which X2C accepts, so these seven characters describe three
   bytes: 61, 00 and 62. */
SYMBOL_ENTRY constant13 = {NULL, {8062, 0, 0.000000, "6100 62", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {2386, 0, 0.000000, "C2D", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {4622, 0, 0.000000, "VERIFY", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {34306, 0, 0.000000, "STRIP", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {2378, 0, 0.000000, "B2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {50272, 0, 0.000000, "REVERSE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2620, 0, 0.000000, "X2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {36552, 0, 0.000000, "DELSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {56496, 0, 0.000000, "COUNTSTR", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {46406, 0, 0.000000, "LOWER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {6138, 0, 0.000000, "  b ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {312, 0, 0.000000, "--", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {34328, 0, 0.000000, "SPACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {18122, 0, 0.000000, "SUBWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {53902, 0, 0.000000, "OVERLAY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {9834, 0, 0.000000, "LASTPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {44904, 0, 0.000000, "ABBREV", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {24496, 0, 0.000000, "CHANGESTR", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {834, 0, 0.000000, "a ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call to setjmp gives 0, so the program starts. The longjmp at the end of segment0
       comes back to this test with 1, which skips the call and lets runProgram return normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is already the start of the joined text. With no
       arguments argv[1] is NULL, but the loop is then not entered and the pointer is not followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Walks to the NUL that ends the text so far and overwrites it with a blank, so argv[1]
           grows by one argument per pass. This depends on the argument strings lying back to back
           in memory. For arguments a, b and c, argc is 4, two passes run, and argv[1] reads "a b
           c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "nul_bytes.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result; REXXC_Function hands it to its caller. */
    SYMBOL_ENTRY *returnValue;
    /* TRUE asks REXXC_Function to call REXXC_EndScope once the segments have finished. */
    int killScope;
} Activation;

/* Has to lie outside the valid indexes of segments, because the loop in REXXC_Function tells
   "stop" from "run this one next" by value alone. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been set yields its own name in capitals, so X_0 and Z_1
           first receive "X" and "Z". */
        REXXC_Assign(&X_0, &constant34);
        REXXC_Assign(&Z_1, &constant35);
        REXXC_line = 2;
        /* Replaces the default "Z" with D2C(0). The lines below build their test strings from this
           value. */
        REXXC_Assign(&Z_1, REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant14}));
        /* Gives back the temporary entries a statement used. D2C took one; the next statement
           takes nine, one for each nested builtin or CN result. A wrong count would leave j
           drifting from statement to statement. */
        j-=1;
        REXXC_line = 3;
        /* Mostly prints through C2X, so that unprintable bytes show up as hex digits. X2C("00")
           comes back as 00 and X2C("6100 62") as 610062. B2X(0) gives the character 0, not a zero
           byte, so its hex form in ASCII is 30. */
        REXXC_Say(CN(REXXC_TextLength(&Z_1)), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&Z_1}), REXXC_BuiltinC2D(1, (SYMBOL_ENTRY *[]){&Z_1}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant31})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinB2X(1, (SYMBOL_ENTRY *[]){&constant14})}), NULL);
        j-=9;
        REXXC_line = 4;
        /* Puts Z_1 between "a" and "b", so a routine that stopped at a NUL would lose the b. */
        REXXC_Assign(&X_0, REXXC_Join(REXXC_Join(&constant37, &Z_1), &constant38));
        j-=2;
        REXXC_line = 5;
        /* If Z_1 is one byte, POS finds it at 2, LASTPOS finds the appended copy at 4, and
           COUNTSTR counts 2 in the doubled string. */
        REXXC_Say(CN(REXXC_TextLength(&X_0)), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&X_0}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&X_0})}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){&Z_1, &X_0}), REXXC_BuiltinLASTPOS(2, (SYMBOL_ENTRY *[]){&Z_1, REXXC_Join(&X_0, &Z_1)}), REXXC_BuiltinCOUNTSTR(2, (SYMBOL_ENTRY *[]){&Z_1, REXXC_Join(&X_0, &X_0)}), NULL);
        j-=9;
        REXXC_line = 6;
        /* STRIP removes Z_1 from both ends but cannot pass the a or the b, so the inner one
           survives and the result equals X_0. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&X_0, &constant17})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&X_0, &constant17})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&X_0, &constant17})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&Z_1, &X_0), &Z_1), &constant28, &Z_1})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&Z_1, &constant18})}), NULL);
        j-=12;
        REXXC_line = 7;
        /* With a one-byte Z_1 the first change gives a--b, and TRANSLATE with "." as output table
           and Z_1 as input table gives a.b. TRANSLATE with one argument only raises the letters to
           capitals. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&Z_1, &X_0, &constant41})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinCHANGESTR(3, (SYMBOL_ENTRY *[]){&constant38, &X_0, &Z_1})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&X_0, &constant11, &Z_1})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinTRANSLATE(1, (SYMBOL_ENTRY *[]){&X_0})}), NULL);
        j-=8;
        REXXC_line = 8;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinINSERT(3, (SYMBOL_ENTRY *[]){&Z_1, &constant44, &constant15})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinOVERLAY(3, (SYMBOL_ENTRY *[]){&Z_1, &constant9, &constant17})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinDELSTR(3, (SYMBOL_ENTRY *[]){&X_0, &constant15, &constant15})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinCENTER(2, (SYMBOL_ENTRY *[]){&Z_1, &constant18})}), REXXC_BuiltinVERIFY(2, (SYMBOL_ENTRY *[]){&X_0, &constant44}), NULL);
        j-=9;
        REXXC_line = 9;
        /* A NUL is not a blank, so it does not separate words: "a", Z_1 and " b" make two words,
           not three. */
        REXXC_Say(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant37, &Z_1), &constant7)}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_Join(&Z_1, &constant7), &constant15})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(1, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant6, &Z_1), &constant39)})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){REXXC_Join(&X_0, &constant8), &constant15, &constant15})}), NULL);
        j-=13;
        REXXC_line = 10;
        /* COMPARE pads the shorter string with blanks, so X_0 against "a" first differs at
           position 2. ABBREV gives 1, since X_0 begins with the very string it is tested against. */
        REXXC_Say(REXXC_BuiltinCOMPARE(2, (SYMBOL_ENTRY *[]){&X_0, &constant37}), REXXC_BuiltinCOMPARE(3, (SYMBOL_ENTRY *[]){&Z_1, &constant0, &Z_1}), REXXC_BuiltinABBREV(2, (SYMBOL_ENTRY *[]){&X_0, REXXC_Join(&constant37, &Z_1)}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){REXXC_Join(&constant15, &Z_1)}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&Z_1, &constant34}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITOR(2, (SYMBOL_ENTRY *[]){&Z_1, &constant27})}), NULL);
        j-=9;
        REXXC_line = 11;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinXRANGE(2, (SYMBOL_ENTRY *[]){&Z_1, &constant1})}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&Z_1, REXXC_Join(&constant54, &Z_1)}), CN(REXXC_TextLength(REXXC_Join(&Z_1, &Z_1))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinLOWER(1, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant27, &Z_1), &constant28)})}), NULL);
        j-=10;
        REXXC_line = 12;
        /* Prints X_0 raw, without C2X, so its bytes go to the output as they are. */
        REXXC_Say(&X_0, NULL);
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves through env, abandoning the REXXC_Function call beneath it. That is valid only
           while runProgram, which called setjmp, is still active. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label number to an index in segments; a negative entry means that no segment here handles
   it. */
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

    /* A number outside the table is never used as an index; the name is looked up instead, and a
       failed lookup becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Must come before the loop. The -1 equals SEGMENT_RETURNS, so without this test an unknown
       name would run nothing and give NULL. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment sees the requested entry; any that follows gets MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called code moves REXXC_line on, so the caller's line is put back before returning. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
