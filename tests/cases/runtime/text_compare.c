/* QUILLFEN: text_compare.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX program that prints the results of comparisons between text, numbers and
   mixtures of the two, then drives a word loop, two SELECT blocks and a counted loop with further
   comparisons. main builds one command line, and runProgram enters REXXC_Function, which runs the
   single segment. Comparisons come in two kinds: those given a result slot produce a value for
   SAY, and those whose names end in an underscore are tested directly by an if. Counters live
   partly in local integer copies, so they are read through REXXC_Current. The segment finishes
   with longjmp to env, set up by runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The program has no labels of its own, so the list is just its terminator and a call by name ends
   up as UNKNOWN. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_23 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_22 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_21 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_18 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_19 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_20 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_14 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_13 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_15 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_17 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_12 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_16 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {842, 0, 0.000000, "e4", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {840, 0, 0.000000, "e5", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {56308, 0, 0.000000, "wrong", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {27312, 99999, 0.000000, "99999", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {62720, 0, 0.000000, "apple", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {46336, 0, 0.000000, "Apple", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Written as a number but with no value prepared: the whole-number and floating flags are both
   clear, so a numeric comparison has to work from the text. The literal 1e1 is set up the same
   way. */
SYMBOL_ENTRY constant8 = {NULL, {482, 0, 0.000000, "10.0", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {20818, 0, 0.000000, "apple  ", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {112, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1344, 0, 0.000000, "1e1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {57406, 0, 0.000000, "banana", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {482, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {30026, 40000, 0.000000, "40000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {56674, 0, 0.000000, "right", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {52024, 0, 0.000000, "zebra", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {1016, 0, 0.000000, "ge", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {898, 0, 0.000000, "lt", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {14310, 0, 0.000000, "pear", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The only literal here with a floating value; its whole-number flag is clear, so the 0 before it
   is not its value. */
SYMBOL_ENTRY constant42 = {NULL, {54, 0, 7.5L, "7.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {944, 0, 0.000000, "ne", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {986, 0, 0.000000, "gt", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {960, 0, 0.000000, "eq", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {928, 0, 0.000000, "le", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {23680, 0, 0.000000, "not apple", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Keeps its blanks in the text, hence length 3, while the number is already 7. The last pass of
   the counted loop uses it to compare a padded number. */
SYMBOL_ENTRY constant48 = {NULL, {1490, 7, 0.000000, " 7 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {54498, 0, 0.000000, "apples", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {7950, 0, 0.000000, "two words", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {64768, 0, 0.000000, " apple", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* A return value of 0 means the jump target has just been set, so the program starts. When
       EXIT_LABEL jumps back the value is 1, and the function returns instead of starting the
       program again. */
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
        /* Each pass turns the terminator after the current argument into a blank, so the text
           continues into the next one. This needs the strings to be adjacent in memory. With argc
           at 3 one pass is enough, which is why argNumber starts at 2. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "text_compare.rex";
    REXXC_Initialize();
    /* NULL is passed when there were no arguments; otherwise argv[1] now starts the joined line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* segment0 leaves this FALSE because it opens no scope, so REXXC_EndScope is not called for
       it. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* A template for splitting text in two: WORD takes the first blank-delimited word and REST
   whatever follows. The order matters, since the last variable in a REXX template takes the
   remainder. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_15),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_17),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* COUNT and V each have an integer copy, ending in _w, and a state, ending in _s. State 1
       means the symbol is behind the copy, and 0 means the symbol is the one to read. */
    long long COUNT_16_w = 0;
    int COUNT_16_s = 0;
    long long V_14_w = 0;
    int V_14_s = 0;
    /* Holds a new counter value until REXXC_FitsWhole accepts it, so a rejected sum leaves the
       counter as it was. */
    long long typed0 = 0;
     
    /* REXX reads an unassigned variable as its own name in upper case, so each variable gets that
       text before the first statement. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&LINE_12, &constant40);
        (REXXC_Assign)(&X_13, &constant29);
        (REXXC_Assign)(&V_14, &constant28);
        (REXXC_Assign)(&WORD_15, &constant33);
        (REXXC_Assign)(&COUNT_16, &constant52);
        (REXXC_Assign)(&REST_17, &constant36);
        (REXXC_Assign)(&E_18, &constant24);
        (REXXC_Assign)(&M_19, &constant25);
        (REXXC_Assign)(&N_20, &constant26);
        (REXXC_Assign)(&C_21, &constant23);
        (REXXC_Assign)(&B_22, &constant22);
        (REXXC_Assign)(&A_23, &constant21);
        REXXC_line = 2;
        (REXXC_Assign)(&A_23, &constant5);
        REXXC_line = 3;
        (REXXC_Assign)(&B_22, &constant20);
        REXXC_line = 4;
        /* With A as apple and B as banana this prints 1 1 0 0 1 1 1 1. The second test is true
           because REXX's ordinary comparison ignores leading and trailing blanks. S, N and V in
           the function names give the operand order: a C string, a C number or a symbol entry. */
        REXXC_Say((REXXC_EqualSV)("apple", &A_23, &constBuf[j++]), (REXXC_EqualSV)("apple  ", &A_23, REXXC_Slot()), (REXXC_NotEqualSV)("apple", &A_23, REXXC_Slot()), REXXC_Greater(&A_23, &B_22, REXXC_Slot()), REXXC_Less(&A_23, &B_22, REXXC_Slot()), (REXXC_NotLessVS)(&A_23, "apple", REXXC_Slot()), (REXXC_NotGreaterVS)(&A_23, "apple", REXXC_Slot()), REXXC_Greater(&B_22, &A_23, REXXC_Slot()), NULL);
        /* Eight results are held at once, one from constBuf[j++] and seven from REXXC_Slot, and
           SAY needs them all. They are given back together afterwards; adding or removing a
           comparison above means changing this count. */
        j-=8;
        REXXC_line = 5;
        REXXC_Say((REXXC_EqualSV)("apple", &A_23, &constBuf[j++]), (REXXC_GreaterSV)("banana", &A_23, REXXC_Slot()), (REXXC_LessSV)("zebra", &A_23, REXXC_Slot()), (REXXC_NotEqualSV)("", &A_23, REXXC_Slot()), (REXXC_EqualSV)("", &A_23, REXXC_Slot()), (REXXC_NotLessVS)(&A_23, "b", REXXC_Slot()), (REXXC_NotGreaterVS)(&A_23, "b", REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 6;
        /* apple is not a number, so comparing it with 5 or 99999 falls back to text. It is not
           equal to 5 and sorts above both, because letters follow digits in ASCII. Case counts as
           well: apple is greater than Apple, and it is less than the longer apples. */
        REXXC_Say((REXXC_EqualNV)(5, &A_23, &constBuf[j++]), (REXXC_GreaterVN)(&A_23, 5, REXXC_Slot()), (REXXC_LessNV)(5, &A_23, REXXC_Slot()), (REXXC_GreaterVS)(&A_23, "Apple", REXXC_Slot()), (REXXC_LessVS)(&A_23, "apples", REXXC_Slot()), (REXXC_EqualSV)("apple", &A_23, REXXC_Slot()), (REXXC_GreaterVN)(&A_23, 99999, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 7;
        (REXXC_Assign)(&C_21, &constant51);
        REXXC_line = 8;
        /* C is apple with a leading blank, which the comparison ignores, so all three results are
           1 whichever side C is on. */
        REXXC_Say(REXXC_Equal(&C_21, &A_23, &constBuf[j++]), REXXC_Equal(&A_23, &C_21, REXXC_Slot()), (REXXC_EqualSV)("apple", &C_21, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 9;
        (REXXC_Assign)(&N_20, &constant27);
        REXXC_line = 10;
        (REXXC_Assign)(&M_19, &constant18);
        REXXC_line = 11;
        /* Both sides are numbers here, so 10 is greater than 9, although as text it would sort
           lower. 10.0 and 1e1 also equal 10 by value. x is not a number, so the last test compares
           text and gives 0. */
        REXXC_Say(REXXC_Greater(&N_20, &M_19, &constBuf[j++]), (REXXC_EqualSV)("10.0", &N_20, REXXC_Slot()), (REXXC_EqualSV)("1e1", &N_20, REXXC_Slot()), (REXXC_GreaterVS)(&N_20, "x", REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 12;
        (REXXC_Assign)(&E_18, &constant2);
        REXXC_line = 13;
        /* e5 has no digits before the exponent, so it is text and not a number. It equals itself
           and follows e4, but is not less than 5, which gives 1 1 0. */
        REXXC_Say((REXXC_EqualSV)("e5", &E_18, &constBuf[j++]), (REXXC_GreaterVS)(&E_18, "e4", REXXC_Slot()), (REXXC_LessVN)(&E_18, 5, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 14;
        (REXXC_Assign)(&REST_17, &constant50);
        REXXC_line = 15;
        (REXXC_Assign)(&COUNT_16, &constant9);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 16;
        /* Tested before each pass, so the loop can end without running its body. */
        if (!REXXC_NotEqualSV_("", &REST_17))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        /* REST is both the source and a target, so each pass removes one word. The first pass
           splits two words into WORD = two and REST = words. */
        REXXC_ParseValue(&REST_17, parseTemplate0, FALSE);
        REXXC_line = 18;
        /* The quick path adds in the integer copy alone and leaves COUNT_16 out of date, which
           state 1 records. */
        if (REXXC_TYPED_READY(COUNT_16, COUNT_16_w, COUNT_16_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_16_w))
            COUNT_16_w = typed0, COUNT_16_s = 1;
        else
        {
            /* The slow path builds the sum in a scratch slot and assigns it to the symbol. State 0
               must follow, or later reads would take the old copy. */
            REXXC_Assign(&COUNT_16, REXXC_AddNV(1, REXXC_Current(&COUNT_16, COUNT_16_s, COUNT_16_w), &constBuf[j++]));
            j-=1;
            COUNT_16_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        /* The symbol may lag behind after the loop, so the count is read through REXXC_Current.
           That takes no slot, so j is not lowered. */
        REXXC_Say(REXXC_Current(&COUNT_16, COUNT_16_s, COUNT_16_w), NULL);
        REXXC_line = 21;
        /* apple does not sort above banana, so control goes to the ELSE branch and right is
           printed. */
        if (!(REXXC_Greater_)(&A_23, &B_22))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("wrong");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 22;
        puts("right");

    IF_END_1_LABEL:

        /* The single-pass loop makes break leave the SELECT after the first match. A is apple, so
           the tests for pear and for not being apple both fail and the third prints apple. */
        do
        {
            REXXC_line = 24;
            if ((REXXC_EqualVS_)(&A_23, "pear"))
            {
                puts("pear");
                break;
            }
            REXXC_line = 25;
            if ((REXXC_NotEqualVS_)(&A_23, "apple"))
            {
                puts("not apple");
                break;
            }
            REXXC_line = 26;
            if ((REXXC_EqualVS_)(&A_23, "apple"))
            {
                puts("apple");
                break;
            }
            REXXC_line = 27;
            puts("none");
        }
        while (0);
        REXXC_line = 30;
        (REXXC_Assign)(&V_14, &constant10);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 30;
        /* V runs from 1 to 6, and the loop is left when V reaches 7. The right-hand comparison
           does the same test on the symbol when the integer copy cannot be used. */
        if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w > 6 : REXXC_GreaterVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 6)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        /* Picks the value to compare with 7: passes 1 and 2 use 7, pass 3 uses 7.5, pass 4 uses
           40000, pass 5 uses the text abc, and pass 6 falls through to the padded 7. */
        do
        {
            REXXC_line = 32;
            if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w == 1 : REXXC_EqualVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 1)))
            {
                REXXC_Assign(&X_13, &constant16);
                break;
            }
            REXXC_line = 33;
            if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w == 2 : REXXC_EqualVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 2)))
            {
                REXXC_Assign(&X_13, &constant16);
                break;
            }
            REXXC_line = 34;
            if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w == 3 : REXXC_EqualVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 3)))
            {
                REXXC_Assign(&X_13, &constant42);
                break;
            }
            REXXC_line = 35;
            if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w == 4 : REXXC_EqualVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 4)))
            {
                REXXC_Assign(&X_13, &constant30);
                break;
            }
            REXXC_line = 36;
            if ((REXXC_TYPED_READY(V_14, V_14_w, V_14_s) ? V_14_w == 5 : REXXC_EqualVN_(REXXC_Current(&V_14, V_14_s, V_14_w), 5)))
            {
                REXXC_Assign(&X_13, &constant7);
                break;
            }
            REXXC_line = 37;
            REXXC_Assign(&X_13, &constant48);
        }
        while (0);
        REXXC_line = 39;
        /* Each output line starts with the pass number, and this also clears the words left from
           the pass before. */
        REXXC_Assign(&LINE_12, REXXC_Current(&V_14, V_14_s, V_14_w));
        REXXC_line = 40;
        /* The six tests from here on do not exclude one another, so a line can collect several
           words. With X at 7, eq, ge and le are appended. The padded 7 of pass 6 gives the same
           three, since it is equal by value. */
        if (!REXXC_GreaterVN_(&X_13, 7))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant44, NULL);

    IF_END_2_LABEL:

        REXXC_line = 41;
        if (!REXXC_LessNV_(7, &X_13))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant39, NULL);

    IF_END_3_LABEL:

        REXXC_line = 42;
        if (!REXXC_EqualNV_(7, &X_13))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant45, NULL);

    IF_END_4_LABEL:

        REXXC_line = 43;
        /* In pass 5 X is abc, so the comparison with 7 is made as text; the two differ, and ne is
           added. */
        if (!REXXC_NotEqualNV_(7, &X_13))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant43, NULL);

    IF_END_5_LABEL:

        REXXC_line = 44;
        if (!REXXC_NotLessVN_(&X_13, 7))
        {
            goto IF_END_6_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant38, NULL);

    IF_END_6_LABEL:

        REXXC_line = 45;
        if (!REXXC_NotLessNV_(7, &X_13))
        {
            goto IF_END_7_LABEL;
        }
        else
        {
        }
        REXXC_AppendPieces(&LINE_12, "1", &constant46, NULL);

    IF_END_7_LABEL:

        REXXC_line = 46;
        REXXC_Say(&LINE_12, NULL);
        /* The step belongs to the DO clause, so the source line goes back to 30 before the counter
           moves. */
        REXXC_line = 30;
        if (REXXC_TYPED_READY(V_14, V_14_w, V_14_s) && REXXC_FitsWhole(typed0 = V_14_w + 1))
            V_14_w = typed0, V_14_s = 1;
        else
        {
            /* Steps the symbol directly when the copy is not usable or the sum does not fit; the
               copy is then stale and is dropped. */
            REXXC_IncrementN(REXXC_Current(&V_14, V_14_s, V_14_w), 1);
            V_14_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        goto EXIT_LABEL;
        if (COUNT_16_s) REXXC_WriteShadow(&COUNT_16, COUNT_16_w, COUNT_16_s), COUNT_16_s = 2;
        if (V_14_s) REXXC_WriteShadow(&V_14, V_14_w, V_14_s), V_14_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns straight to runProgram, skipping the scope and source line steps at the end of
           REXXC_Function. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, so the entries must keep the order of the defines at the top. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs the main program for label 0. Any other fn is looked up by name, and a name that is not
   found goes to REXXC_Run with the arguments as one line, its result being returned as text. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* entry carries the requested label for the first segment only; a following segment would get
       MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
