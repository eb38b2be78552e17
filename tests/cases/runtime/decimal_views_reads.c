/* QUILLFEN: decimal_views_reads.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program that checks how decimal values behave when read as text, as numbers
   and as compound tails. Control goes from main through runProgram to REXXC_Function, which maps a
   label number to a segment and runs segments until one returns SEGMENT_RETURNS. The main segment
   calls SHOW and TWICE through that same function, and ends by longjmp to runProgram instead of
   returning. Variables, the current source line and the buffer indexes j and k are shared by all
   segments, so each statement must give back the buffer slots it takes. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define SHOW_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position matters: REXXC_Function adds 1 to the index found here to get the label number, since 0
   is the main program. TWICE at index 0 becomes 1, SHOW at index 1 becomes 2. */
char *labelTable[] = {"TWICE",
                      "SHOW",
                      NULL};
/* Variables start with every value field zero and get their content at run time; the constants
   below start with their text filled in. */
SYMBOL_ENTRY B_1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_8 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_7 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_5 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_2 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_9 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_4 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_3 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_6 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
/* The two counts near the end are the text length and that length plus one for the terminator, 3
   and 4 for "one". They must change together with the string. */
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Whole-number constants carry their value beside the text, with the flag after the string set. */
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {3268, 0, 0.000000, "yes", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Decimal constants carry a floating value instead, marked by the second flag after the string. */
SYMBOL_ENTRY constant24 = {NULL, {49, 0, 0.25L, "0.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The floating value 3 cannot show the two trailing zeros, so the text "3.00" is what preserves
   them. */
SYMBOL_ENTRY constant25 = {NULL, {50, 0, 3L, "3.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {14268, 0, 0.000000, "show", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {100, 0, 0.000000, "3.0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {192, 0, 0.000000, "a.x", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {932, 0, 0.000000, "no", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The long literal is only a binary approximation of 1.00000001; the text next to it is exact. */
SYMBOL_ENTRY constant38 = {NULL, {48, 0, 1.00000001000000000005L, "1.00000001", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {48, 0, 1.00000009999999999995L, "1.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Tail parts of a compound variable, ended by NULL. The part is the variable X, so the element
   selected depends on X when the list is evaluated. */
SYMBOL_ENTRY *compound0[] = {&X_9,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&X_9,
                             NULL};
/* Parts "1" and "5" join with a period into the tail "1.5". With X at 1.5 this names the same
   element as the lists above. */
SYMBOL_ENTRY *compound2[] = {&constant3,
                             &constant7,
                             NULL};
/* Links names to entries for lookups by text at run time, such as VALUE with "x". The count given
   to REXXC_NamedVariables is 10 and leaves out the NULL row, so adding a variable means raising it
   too. */
static const RexxNamedVariable namedVariables[] = {
    {"B", &B_1},
    {"P", &P_8},
    {"Q", &Q_7},
    {"RESULT", &RESULT_5},
    {"SHOW", &SHOW_6},
    {"T", &T_2},
    {"V", &V_0},
    {"X", &X_9},
    {"Y", &Y_4},
    {"Z", &Z_3},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {"A.", &A_0_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program. A later longjmp(env, 1) comes back here with 1,
       skips the call and lets the function return, so env may only be used while this function is
       active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argPtr already stands on the first argument. Each round replaces a
       terminator with a blank, so "a", "b", "c" stored back to back read as "a b c" from argv[1].
       With fewer than two arguments the loop does not run and argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    /* Only the text view of the stem name is marked usable, since "A." is not a number. */
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "decimal_views_reads.rex";
    REXXC_NamedVariables(namedVariables, 10, namedStems, 1);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment sets it, and is what REXXC_Function hands to its caller. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that REXXC_Function knows it has a scope to end. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* P takes the text before the first period and Q the rest, so 3.0 splits into 3 and 0. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_8),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_7),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    int loopDown1;
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        (REXXC_Assign)(&X_9, (REXXC_MultiplyVN)(&constant33, 3, &constBuf[j++]));
        /* Gives back the slot used for 0.5 * 3 once X holds 1.5. The amount must match the slots
           the statement took: too little moves j towards the end of constBuf, too much lets live
           results be overwritten. */
        j-=1;
        REXXC_line = 4;
        (REXXC_SetCompound)(&A_0_S, &constant0, compound0);
        REXXC_line = 5;
        /* C does not fix the order in which arguments are evaluated, so these results are computed
           one by one into hold before the output call. Both compound reads use the tail "1.5" and
           find "one". */
        hold[0] = REXXC_Held((REXXC_EvalCompound)(&A_0_S, compound1));
        hold[1] = REXXC_Held((REXXC_EvalCompound)(&A_0_S, compound2));
        hold[2] = REXXC_BuiltinSYMBOL(1, (SYMBOL_ENTRY *[]){&constant32});
        hold[3] = REXXC_BuiltinVALUE(1, (SYMBOL_ENTRY *[]){&constant26});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&X_9}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&X_9, &constant11}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&X_9, &constant17}), NULL);
        j-=9;
        REXXC_line = 6;
        /* The product must reach the parser as the text 3.0, as the template splits at the period;
           a bare 3 would leave Q empty. */
        REXXC_ParseValue((REXXC_MultiplyVN)(&X_9, 2, &constBuf[j++]), parseTemplate0, FALSE);
        j-=1;
        REXXC_line = 7;
        REXXC_Say(&P_8, &Q_7, NULL);
        REXXC_line = 8;
        /* Passes 1.5 / 3 = 0.5 to SHOW, which returns 0.5 * 3, so RESULT becomes 1.5. Parentheses
           around a function name keep C from expanding a function-like macro of that name. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], (REXXC_DivideVN)(&X_9, 3, &constBuf[j++])))));
        j-=1;
        k-=1;
        REXXC_line = 9;
        REXXC_Say(&RESULT_5, NULL);
        REXXC_line = 10;
        /* The call runs first and its result is held, because TWICE uses the same shared buffers
           as the rest of the expression. */
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &X_9))));
        /* The blank join binds before the comparison, so "3.0" is compared strictly with "3.0 3.0"
           and the answer is 0. */
        REXXC_Say((REXXC_StrictEqualSV)("3.0", REXXC_BlankJoin(hold[0], (REXXC_MultiplyVN)(&X_9, 2, &constBuf[j++]), NULL), REXXC_Slot()), NULL);
        j-=4;
        k-=1;
        REXXC_line = 11;
        /* Fuzz 1 makes ordinary comparisons ignore one digit. At the Rexx default of 9 digits they
           work with 8, where 1.00000001 counts as equal to 1. */
        REXXC_NumericFuzz((getString)(&constant3));
        REXXC_line = 12;
        (REXXC_Assign)(&Y_4, (REXXC_MultiplyVN)(&constant38, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 13;
        /* Under fuzz 1 this gives 1 1 0 0 1 0: strict comparison ignores fuzz, and 1.0000001 still
           differs within 8 digits. Only one j++ is written because two unsequenced ones in an
           argument list would be undefined in C; the other results use REXXC_Slot(). */
        REXXC_Say((REXXC_EqualVN)(&Y_4, 1, &constBuf[j++]), (REXXC_EqualNV)(1, &Y_4, REXXC_Slot()), (REXXC_StrictEqualNV)(1, &Y_4, REXXC_Slot()), (REXXC_GreaterVN)(&Y_4, 1, REXXC_Slot()), REXXC_Less(&Y_4, &constant40, REXXC_Slot()), (REXXC_NotEqualVN)(&Y_4, 1, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 14;
        /* Back to full precision, so the same Y now differs from 1 and the next line gives 0 0 1 1
           1 1. */
        REXXC_NumericFuzz((getString)(&constant2));
        REXXC_line = 15;
        REXXC_Say((REXXC_EqualVN)(&Y_4, 1, &constBuf[j++]), (REXXC_EqualNV)(1, &Y_4, REXXC_Slot()), (REXXC_GreaterVN)(&Y_4, 1, REXXC_Slot()), (REXXC_GreaterNV)(2, &Y_4, REXXC_Slot()), (REXXC_LessNV)(0, &Y_4, REXXC_Slot()), (REXXC_NotLessVN)(&Y_4, 1, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 16;
        (REXXC_Assign)(&Z_3, (REXXC_AddNV)(0, &constant24, &constBuf[j++]));
        j-=1;
        /* The sign of the step picks the direction once, before the loop. A step of 0.25 is not
           below zero, so the loop ends when Z exceeds 1. */
        loopDown1 = REXXC_LessVN_(&constant24, 0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 16;
        /* Tested before every pass, the first included. Z takes 0.25, 0.50, 0.75 and 1.00, then
           1.25 ends the loop. */
        if (loopDown1 ? REXXC_LessVN_(&Z_3, 1) : REXXC_GreaterVN_(&Z_3, 1))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        REXXC_Say(&Z_3, REXXC_MultiplyVN(&Z_3, 2, &constBuf[j++]), REXXC_AddVN(&Z_3, 0, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 16;
        REXXC_Increment(&Z_3, &constant24);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* A loop that runs once, so that break can leave after the matching branch. X equals 1.5,
           so "yes" is printed and "no" is skipped. */
        do
        {
            REXXC_line = 20;
            if ((REXXC_Equal_)(&X_9, &constant34))
            {
                REXXC_Say(&constant23, &X_9, NULL);
                break;
            }
            REXXC_line = 21;
            puts("no");
        }
        while (0);
        REXXC_line = 23;
        REXXC_Say(REXXC_Join((REXXC_MultiplyVN)(&constant34, 2, &constBuf[j++]), &constant26), REXXC_Join(REXXC_Join(&constant21, (REXXC_DivideNV)(1, &constant6, REXXC_Slot())), &constant22), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&X_9}), &X_9, &X_9, NULL);
        j-=6;
        REXXC_line = 24;
        /* After the drop X has no value, and Rexx reads such a variable as its own name, "X". */
        REXXC_Drop(&X_9);
        REXXC_line = 25;
        REXXC_Say(&X_9, NULL);
        REXXC_line = 26;
        (REXXC_Assign)(&T_2, (REXXC_MultiplyVN)(&constant25, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 27;
        REXXC_Say((REXXC_DivideVN)(&T_2, 1, &constBuf[j++]), (REXXC_IntegerDivideVN)(&T_2, 1, REXXC_Slot()), (REXXC_RemainderVN)(&T_2, 2, REXXC_Slot()), REXXC_Add(REXXC_Subtract((REXXC_PowerVN)(&T_2, 2, REXXC_Slot()), &T_2, REXXC_Slot()), &T_2, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 29;
        (REXXC_Assign)(&B_1, (REXXC_MultiplyVN)(&constant33, 2, &constBuf[j++]));
        j-=1;
        REXXC_line = 30;
        /* B is 0.5 * 2 = 1.0, which equals one but is not the exact text 1 that standard Rexx asks
           of a condition. */
        if (!(getBoolean)(&B_1))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        puts("not reached");

    IF_END_1_LABEL:

        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Unwinds to runProgram from any call depth, so the steps after the segment loop in
           REXXC_Function do not run for the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHOW_LABEL:

        scope++;
        /* Pairs with scope++ above; without it REXXC_Function would not end the scope on return. */
        activation->killScope = TRUE;
        REXXC_line = 33;
        REXXC_Say(&constant30, REXXC_ArgValue(args, &constant3, NULL), NULL);
        j-=1;
        REXXC_line = 34;
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_ArgValue(args, &constant3, NULL), 3, &constBuf[j++]));
        j-=2;
        /* fn is the label the activation was started with, not the code now running. RETURN in an
           activation started as the main program ends the program instead of going back to a
           caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 36;
        REXXC_ParseArgument(args, 0, FALSE, &V_0);
        REXXC_line = 37;
        /* For 1.5 this adds 1.5 + 1.5 and returns 3.0, keeping the decimal place. */
        activation->returnValue = REXXC_Return(REXXC_Add(&V_0, &V_0, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Indexed by label number, while segments follow source order, which is why TWICE maps to 2 and
   SHOW to 1. The -1 means no segment here has the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

/* Resolves the label to a segment, runs it, then restores what the call may have changed. A number
   outside the known labels is looked up by name, and a name not found is run as an external
   routine with the same arguments. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment receives the requested entry; one reached by running on gets 0. fn
       stays unchanged, so RETURN can still tell how the activation began. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Ends the effect of NUMERIC settings changed inside the routine, so the caller continues with
       its own. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
