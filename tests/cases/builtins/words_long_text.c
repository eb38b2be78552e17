/* QUILLFEN: words_long_text.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* REXXC_Function compares against both numbers: from MAIN_PROGRAM_L up to just below UNKNOWN is a
   direct call, and the rest is resolved by name. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY J_4 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_3 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_5 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {39172, 0, 0.000000, "ab cd ab", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/* A numeric constant holds its value both as an integer and as text, here 99998 and "99998",
   followed by the text length 5 and that length plus one. All of them must change together. */
SYMBOL_ENTRY constant1 = {NULL, {27314, 99998, 0.000000, "99998", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {27308, 99997, 0.000000, "99997", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {16, 0, 0.000000, "\t", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {27298, 99990, 0.000000, "99990", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {39212, 0, 0.000000, "ab cd ef", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {15468, 0, 0.000000, "WORDPOS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {64840, 100001, 0.000000, "100001", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {64846, 100002, 0.000000, "100002", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {64844, 100003, 0.000000, "100003", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {64834, 100004, 0.000000, "100004", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {30538, 50000, 0.000000, "50000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {9322, 0, 0.000000, "a\tb  c", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {61774, 0, 0.000000, "cd ef", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {64614, 0, 0.000000, "ef ab", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {34328, 0, 0.000000, "SPACE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {15052, 0, 0.000000, "DELWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {18122, 0, 0.000000, "SUBWORD", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {60258, 0, 0.000000, "WORDLENGTH", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* This width is worked out from T: 100003 words of two letters make 200006, and two blanks in each
   of the 100002 gaps add 200004, which gives 400010. */
SYMBOL_ENTRY constant41 = {NULL, {54594, 400010, 0.000000, "400010", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {33222, 0, 0.000000, "cd ab cd ef", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {62516, 0, 0.000000, "WORDINDEX", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {17686, 0, 0.000000, "JUSTIFY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {834, 0, 0.000000, "a ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {15594, 0, 0.000000, "cd  ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A return value of 0 means the jump target has just been set, so the program starts. When
       EXIT_LABEL jumps back, the value is 1 and runProgram ends without starting it again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] is extended in place, so the first argument to append is number 2. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* argPtr is not reset between rounds: after a terminator becomes a blank, the next round
           walks on through the argument just joined to find its terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "words_long_text.rex";
    REXXC_Initialize();
    /* argv[1] now holds the whole command line, or NULL is passed when there were no arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment sets it. The only segment here leaves by longjmp and does not
       set it. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Each variable first receives its own name, the value Rexx gives to a variable that has
           not been assigned. */
        REXXC_Assign(&S_3, &constant27);
        REXXC_Assign(&J_4, &constant23);
        REXXC_Assign(&T_5, &constant28);
        REXXC_line = 4;
        /* Builds a long text: "ab", a tab and "cd  " make 7 characters, copied 50000 times to
           350000, and "ab cd ef" brings it to 350008. With the tab counted as a blank, that is
           100003 words, odd ones "ab" and even ones "cd", except that the last is "ef". */
        REXXC_Assign(&T_5, REXXC_Join(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant38, &constant4), &constant49), &constant22}), &constant6));
        /* Two inner joins, COPIES and the outer join make four temporaries to give back. */
        j-=4;
        REXXC_line = 5;
        /* The tail starts at position 350001, so word 100001 is "ab", word 100002 starts at 350004
           and word 100003 is "ef". Word 100004 is one past the end and prints as "[]". */
        REXXC_Say(REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&T_5}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant18}), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant20}), REXXC_Join(REXXC_Join(&constant32, REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant21})), &constant33), REXXC_BuiltinWORDINDEX(2, (SYMBOL_ENTRY *[]){&T_5, &constant19}), REXXC_BuiltinWORDLENGTH(2, (SYMBOL_ENTRY *[]){&T_5, &constant20}), NULL);
        j-=8;
        REXXC_line = 6;
        /* "cd ab cd ef" matches only where the last copy meets the tail, at word 100000. From word
           99990, a "cd", the next "ab cd ab" starts at 99991. "cd ef" starts at 100002, so a
           search from 100003 gives 0, and "ef ab" never occurs because "ef" is the last word. */
        REXXC_Say(REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant44, &T_5}), REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant0, &T_5, &constant5}), REXXC_BuiltinWORDPOS(3, (SYMBOL_ENTRY *[]){&constant29, &T_5, &constant20}), REXXC_BuiltinWORDPOS(2, (SYMBOL_ENTRY *[]){&constant31, &T_5}), NULL);
        j-=4;
        REXXC_line = 7;
        /* SPACE with one blank gives 200006 letters plus 100002 gaps, 300008 in all; with 0 blanks
           only the 200006 letters remain. The padded form begins "ab..cd..ab..cd", which is
           exactly the 14 characters kept by LEFT, and the last 11 characters of the single-spaced
           text are "cd ab cd ef". */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinSPACE(1, (SYMBOL_ENTRY *[]){&T_5}))), CN(REXXC_TextLength(REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){&T_5, &constant9}))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(3, (SYMBOL_ENTRY *[]){&T_5, &constant11, &constant8}), &constant30})}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){&T_5, &constant10}), &constant26}), NULL);
        /* CN takes a temporary as well as the built-ins: two for each length, three for the C2X
           chain and two for RIGHT make 9. */
        j-=9;
        REXXC_line = 8;
        /* Dropping "ab" and its tab leaves 350005 characters. The 99998 words from word 3 end with
           word 100000 at position 349998, so they span 349991 characters, without the two blanks
           that follow. Five words from 99999 reach exactly to the end of the text. */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinSUBWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant11}))), CN(REXXC_TextLength(REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){&T_5, &constant12, &constant1}))), REXXC_BuiltinSUBWORD(3, (SYMBOL_ENTRY *[]){&T_5, &constant2, &constant14}), REXXC_Join(REXXC_Join(&constant32, REXXC_BuiltinSUBWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant21})), &constant33), NULL);
        j-=8;
        REXXC_line = 9;
        /* Deleting from word 2 leaves "ab" and its tab, length 3. Deleting 99997 words from word 3
           removes words 3 to 99999 with the tab after them, leaving 7 characters in front and "cd
           ab cd ef" behind, 19 in all. Deleting the first 100001 words leaves "cd ef". */
        REXXC_Say(CN(REXXC_TextLength(REXXC_BuiltinDELWORD(2, (SYMBOL_ENTRY *[]){&T_5, &constant11}))), CN(REXXC_TextLength(REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&T_5, &constant12, &constant3}))), REXXC_Join(REXXC_Join(&constant32, REXXC_BuiltinDELWORD(3, (SYMBOL_ENTRY *[]){&T_5, &constant10, &constant18})), &constant33), NULL);
        j-=7;
        REXXC_line = 10;
        /* At this width each gap gets exactly one extra blank, so J has two blanks between all its
           words. */
        REXXC_Assign(&J_4, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&T_5, &constant41}));
        j-=1;
        REXXC_line = 11;
        /* The 12 characters at each end show the even spacing: "ab  cd  ab  " on the left and "
           ab  cd  ef" on the right. A width of 100 is far too small for the text, so it is cut to
           fit and the length is 100. */
        REXXC_Say(CN(REXXC_TextLength(&J_4)), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&J_4, &constant25}), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&J_4, &constant25}), CN(REXXC_TextLength(REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&T_5, &constant35}))), NULL);
        j-=5;
        REXXC_line = 12;
        REXXC_Assign(&S_3, &constant24);
        REXXC_line = 13;
        /* Printing in hexadecimal tells a tab (09) from a blank (20). S has three words, so SPACE
           gives 616263 with no blanks and 6120622063 with one. JUSTIFY to 8 has five blanks to
           share between two gaps, and SUBWORD from word 2 keeps both inner blanks, 62202063. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){&S_3, &constant9})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(1, (SYMBOL_ENTRY *[]){&S_3})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_Join(&constant7, &constant4), &constant48), &constant10})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSPACE(2, (SYMBOL_ENTRY *[]){&constant4, &constant10})}), REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&S_3}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&S_3, &constant16})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinSUBWORD(2, (SYMBOL_ENTRY *[]){&S_3, &constant11})}), NULL);
        j-=15;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program by unwinding to runProgram, past the active REXXC_Function call. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The value 0 selects segment0 and -1 marks a name that has no code in segments. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because the segments overwrite REXXC_line as they go. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A negative index means the name is not a label, and entry becomes UNKNOWN. Otherwise
           index 0 stands for label number 1. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This path returns early: no segment has run, so there is no scope to close and no line to
       restore. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The segment is called before entry is reset, so the first call still sees the label that was
       asked for. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
