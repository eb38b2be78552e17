/* QUILLFEN: bits_ranges.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Labels are numbered from 0 for the main program, and UNKNOWN is one past the last number.
   REXXC_Function tests a number against both and uses it as an index into labelSegment, so the two
   values and that table must change together. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label at index i of this table has the number i + 1, as 0 belongs to the main program. The
   NULL closes the list, which holds no names here. */
char *labelTable[] = {NULL};
/* A variable starts with no text and with its view flags at 0. It gets its first value at the top
   of segment0. */
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_1 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_0 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A constant carries its text with the length and the length plus one, such as 2 and 3 for "f0".
   Where the text is a number, the integer and its flag are filled in as well. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {858, 0, 0.000000, "f0", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {326, 0, 0.000000, "0f", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15510, 0, 0.000000, "ffff", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {8090, 1234, 0.000000, "1234", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {43638, 0, 0.000000, "BITOR", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {17758, 0, 0.000000, "XRANGE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {43888, 0, 0.000000, "BITXOR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {65442, 0, 0.000000, "  a  b  ", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {2620, 0, 0.000000, "X2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {486, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {498, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Both views matter here: the integer is 1, but the text keeps its leading zero, and X2C reads the
   text. */
SYMBOL_ENTRY constant26 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {500, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {30196, 0, 0.000000, "ab   cd  ef", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {510, 22, 0.000000, "22", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {488, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {468, 73, 0.000000, "73", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {188, 0, 0.000000, "_", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {330, 0, 0.000000, "  ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {11948, 0, 0.000000, "USERID", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {14050, 0, 0.000000, "The blue sky", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {1512, 0, 0.000000, "a b c d e f", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {33772, 0, 0.000000, "WORDS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {13806, 0, 0.000000, "a  b", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {646, 0, 0.000000, "AB", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {17686, 0, 0.000000, "JUSTIFY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {43124, 0, 0.000000, "BITAND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {22488, 0, 0.000000, "abcdef ghi", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, so the program runs. The longjmp at EXIT_LABEL comes back
       here with 1, the call is skipped and runProgram returns normally. This works only while
       runProgram is still active, since env refers to its frame. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is where the joined line begins. With no argument or
       just one the loop is not entered, so a NULL argv[1] is not read. */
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

    REXXC_file = "bits_ranges.rex";
    REXXC_Initialize();
    /* NULL stands for a call without arguments; otherwise argv[1] is passed as the whole command
       line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* REXXC_Function sets up one such record for each call and reads it after the last segment:
       the result to hand back, and whether a scope has to be ended first. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative, so that it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* N_2_w is a C integer copy of N, so that the loops can count without going through the
       record. N_2_s tells whether the copy counts: 0 leaves the record in charge, and 1 is set
       when a step has changed only the integer. Code that needs N as a value must go through
       REXXC_Current, because the record may lag behind. */
    long long N_2_w = 0;
    int N_2_s = 0;
    long long typed0 = 0;
     
    /* The assignments below give each variable its own name in upper case, which is the value of a
       REXX variable that has not been set. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&U_0, &constant32);
        (REXXC_Assign)(&S_1, &constant29);
        (REXXC_Assign)(&N_2, &constant23);
        REXXC_line = 2;
        /* XRANGE with only a start runs up to 'FF'x, so from '01'x it gives 255 characters, the
           last two being FEFF in hex. */
        REXXC_Say(REXXC_BuiltinXRANGE(2, (SYMBOL_ENTRY *[]){&constant41, &constant43}), &constant45, REXXC_BuiltinXRANGE(2, (SYMBOL_ENTRY *[]){&constant44, &constant44}), &constant45, CN((REXXC_TextLength)(REXXC_BuiltinXRANGE(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant26})}))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinXRANGE(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant26})}), &constant14})}), NULL);
        /* Gives back the slots taken by the statement: one for each of the eight built-in calls
           and one for CN. REXXC_TextLength yields a plain C number and takes none. The count must
           match the calls above, or j drifts. */
        j-=9;
        REXXC_line = 3;
        /* On single bytes: 73 AND 27 is 23, 15 OR 24 is 35, and 12 XOR 22 is 30, all in hex. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITAND(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant38}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant28})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITOR(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant35}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant25})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITXOR(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant24}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant34})})}), NULL);
        j-=12;
        REXXC_line = 4;
        /* Operands of unequal length. Without a pad the tail of the longer one is kept: 1234 AND
           0f gives 0234. With the pad f0 the second byte is combined too, 34 AND f0 being 30,
           which gives 0230. The OR gives 1F34, and f0 XOR ffff with the pad 0f gives 0FF0. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITAND(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant4}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant2})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITAND(3, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant4}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant2}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant1})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITOR(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant2}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant4})})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinBITXOR(3, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant1}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant3}), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant2})})}), NULL);
        j-=18;
        REXXC_line = 5;
        /* NULL in an argument list marks an omitted argument: BITOR gets no second string, only a
           blank as pad. In ASCII a blank is the single bit 20 hex, so the OR leaves abc as it is,
           while the XOR turns AB into ab. */
        REXXC_Say(REXXC_BuiltinBITAND(1, (SYMBOL_ENTRY *[]){&constant8}), REXXC_BuiltinBITOR(3, (SYMBOL_ENTRY *[]){&constant8, NULL, &constant6}), REXXC_BuiltinBITXOR(2, (SYMBOL_ENTRY *[]){&constant50, &constant40}), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinBITAND(2, (SYMBOL_ENTRY *[]){&constant0, &constant0})), &constant37), NULL);
        j-=6;
        REXXC_line = 6;
        (REXXC_Assign)(&N_2, &constant15);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 6;
        /* Compares C integers when the integer copy can be used, and otherwise lets the library
           compare the record. The test stands before the body, so N runs from 3 to 14 and the loop
           ends when it reaches 15. */
        if ((REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? N_2_w > 14 : REXXC_GreaterVN_(REXXC_Current(&N_2, N_2_s, N_2_w), 14)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 7;
        /* The width grows from 3 to 14 over a text of 12 characters, so the first passes cut it
           and the last ones widen its gaps. At 14 the ten letters leave four blanks, two for each
           gap. */
        REXXC_Say(REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&constant46, REXXC_Current(&N_2, N_2_s, N_2_w)})), &constant37), NULL);
        j-=3;
        /* The step belongs to the DO clause, so the line goes back from 7 to 6 before it is
           carried out. */
        REXXC_line = 6;
        /* The sum goes to typed0 first, and N_2_w takes it only once REXXC_FitsWhole has accepted
           it. A refused sum thus leaves N_2_w unchanged for the other branch. */
        if (REXXC_TYPED_READY(N_2, N_2_w, N_2_s) && REXXC_FitsWhole(typed0 = N_2_w + 1))
            N_2_w = typed0, N_2_s = 1;
        else
        {
            /* The library steps the record instead. Clearing N_2_s afterwards keeps the old
               integer from being taken for the new value. */
            REXXC_IncrementN(REXXC_Current(&N_2, N_2_s, N_2_w), 1);
            N_2_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Undoes the push made before DO_1_TOP, so the second loop uses the same stack entry. */
        loopIndex--;
        REXXC_line = 9;
        (REXXC_Assign)(&S_1, &constant47);
        REXXC_line = 10;
        (REXXC_Assign)(&N_2, &constant27);
        /* The assignment changed only the record, while the integer copy still holds 15 from the
           first loop. Without this reset the second loop could go on from 15 instead of starting
           at 11. */
        N_2_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? N_2_w > 17 : REXXC_GreaterVN_(REXXC_Current(&N_2, N_2_s, N_2_w), 17)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Six letters have five gaps to share the pad characters. Width 11 puts one "_" in each;
           width 13 has seven to place, and the two extra ones go to the leftmost gaps:
           a__b__c_d_e_f. */
        REXXC_Say(REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(3, (SYMBOL_ENTRY *[]){&S_1, REXXC_Current(&N_2, N_2_s, N_2_w), &constant39})), &constant37), NULL);
        j-=3;
        REXXC_line = 10;
        if (REXXC_TYPED_READY(N_2, N_2_w, N_2_s) && REXXC_FitsWhole(typed0 = N_2_w + 1))
            N_2_w = typed0, N_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_2, N_2_s, N_2_w), 1);
            N_2_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        /* Edge cases of JUSTIFY: outer and repeated blanks, which are reduced before padding (a
           and b end up with seven "+" between them), a single word with no gap to widen, an empty
           text, and width 0. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(3, (SYMBOL_ENTRY *[]){&constant21, &constant20, &constant9})), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(3, (SYMBOL_ENTRY *[]){&constant8, &constant17, &constant11})), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&constant0, &constant15})), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&constant49, &constant12})), &constant37), NULL);
        j-=12;
        REXXC_line = 14;
        /* Widths at or below the length of the text. "a b c" cut to 4 ends in a blank, which is
           dropped, and the remaining gap is then widened to two blanks. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(3, (SYMBOL_ENTRY *[]){&constant30, &constant19, &constant11})), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&constant55, &constant16})), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_BuiltinJUSTIFY(2, (SYMBOL_ENTRY *[]){&constant53, &constant16})), &constant37), NULL);
        j-=9;
        REXXC_line = 15;
        (REXXC_Assign)(&U_0, REXXC_BuiltinUSERID(0, NULL));
        j-=1;
        REXXC_line = 16;
        /* Tests the user name for being non-empty and one word instead of printing it, so the
           output does not contain the name. The parentheses around the function names keep any
           macro of the same name from being expanded. */
        REXXC_Say((REXXC_NotEqualSV)("", &U_0, &constBuf[j++]), (REXXC_EqualNV)(1, REXXC_BuiltinWORDS(1, (SYMBOL_ENTRY *[]){&U_0}), REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves segment0 and REXXC_Function in one jump to the setjmp in runProgram, so nothing
           after the segment call in REXXC_Function is run for this exit. */
        longjmp(env, 1);
}

/* Indexed by the numbers in labelSegment and by what a segment returns to name its successor, so
   the order of the entries matters. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Maps a label's number to the segment that holds it; -1 says that this program has no code for
   it. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the segments overwrite REXXC_line as they run; a normal return puts the
       caller's line back. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known range means that the label has to be looked up by name. A name
       that is found at index 0 becomes entry 1, and one that is not found becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* With no segment for the entry, the routine is run by name through REXXC_Run. The name comes
       from labelTable if the entry is a label's number, and from labelName otherwise. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment is given the requested entry. Those reached by running on get
       MAIN_PROGRAM_L, which the loop step sets after each call. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
