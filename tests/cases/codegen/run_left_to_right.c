/* QUILLFEN: run_left_to_right.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Numbers four entry points that work together to show that operands are evaluated from left to
   right. segment0 is the main program; it calls F_L, which adds 1 to N_9 and returns 7, BUMP_L,
   which adds 10 to M_0 and returns "b", and G_L, which joins three arguments. Since the calls
   change variables used in the same expression, segment0 saves earlier operands in hold before
   each later call. Intermediate results sit in slots counted by j, which each statement must give
   back. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define G_L                 2
#define BUMP_L              3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers: a name found at index i stands for label i + 1, so "G"
   at index 1 gives G_L, which is 2. */
char *labelTable[] = {"F",
                      "G",
                      "BUMP",
                      NULL};
SYMBOL_ENTRY A_7 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_6 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_5 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY to1_3 = {"to1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_0 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_9 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY by1_2 = {"by1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY start1_4 = {"start1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {44414, 0, 0.000000, "greater", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {31788, 0, 0.000000, "parsed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* For an integer constant the second number is its value and the first flag is 1; for plain text
   such as "sum" both are 0. Value, text and length have to agree. */
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {3504, 0, 0.000000, "to1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {3384, 0, 0.000000, "sum", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {4032, 0, 0.000000, "by1", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {714, 0, 0.000000, "in loop", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {18350, 0, 0.000000, "start1", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {14546, 0, 0.000000, "loop", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {1344, 0, 0.000000, "unequal", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {64858, 0, 0.000000, "equal", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {2910, 0, 0.000000, "MIN", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means the direct call. The longjmp from an EXIT_LABEL arrives here with 1, so the
       program isn't started a second time. */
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
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_left_to_right.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Set by the segment that returns and read by REXXC_Function after that segment's frame is
       gone, so it must not point to a local of the segment. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Lies outside the indexes of segments, so it can't be taken for the number of a next segment. */
#define SEGMENT_RETURNS             (-1)

/* Splits at the first "-": the text before it goes to A_7, and the rest is shared by B_6 and C_5,
   word by word with the remainder in the last. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_7),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_5),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopStep1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    int loopDown1;
    /* Operands already evaluated, in source order. C leaves the order of function arguments open,
       so calls with side effects are made in separate statements and their results kept here. The
       longest statement fills all eight. */
    SYMBOL_ENTRY *hold[8];
    long long N_9_w = 0;
    int N_9_s = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&M_0, &constant19);
        (REXXC_Assign)(&I_1, &constant18);
        (REXXC_Assign)(&by1_2, &constant22);
        (REXXC_Assign)(&to1_3, &constant15);
        (REXXC_Assign)(&start1_4, &constant27);
        (REXXC_Assign)(&C_5, &constant14);
        (REXXC_Assign)(&B_6, &constant13);
        (REXXC_Assign)(&A_7, &constant12);
        (REXXC_Assign)(&X_8, &constant24);
        (REXXC_Assign)(&N_9, &constant20);
        REXXC_line = 2;
        (REXXC_Assign)(&N_9, &constant4);
        REXXC_line = 3;
        /* F_L works on the global N_9, so a newer local value has to be written there before the
           call. */
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* N_9 went from 0 to 1 in the call, so the values are 7, 1, 1 and 1. No call to F_L
           follows, so the later operands can be read in place. */
        REXXC_Say(hold[0], REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&N_9}), (REXXC_AddNV)(0, &N_9, &constBuf[j++]), &N_9, NULL);
        /* Gives back three slots: the j++ above, and one each for REXXC_Returned and
           REXXC_BuiltinABS. A wrong count would shift the slots of the statements that follow. */
        j-=3;
        REXXC_line = 4;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        /* N_9 + 0 must be taken before F_L changes N_9. The sum is 1, the call returns 7 and N_9
           is then 2, so the output has 1, 7 and 2. */
        hold[0] = REXXC_Held((REXXC_AddNV)(0, &N_9, &constBuf[j++]));
        hold[1] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        REXXC_Say(hold[0], &constant2, hold[1], &constant2, &N_9, NULL);
        j-=3;
        REXXC_line = 5;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held(&N_9);
        hold[1] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* The first operand was held as 2 and the call raised N_9 to 3, so this is the maximum of
           2, 7 and 3. It is worked out now, before the next call changes N_9 again. */
        hold[2] = REXXC_BuiltinMAX(3, (SYMBOL_ENTRY *[]){hold[0], hold[1], &N_9});
        hold[3] = REXXC_Held((REXXC_AddVN)(&N_9, 0, &constBuf[j++]));
        hold[4] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* Held 3, returned 7 and 4 * 1 give a minimum of 3. */
        hold[5] = REXXC_BuiltinMIN(3, (SYMBOL_ENTRY *[]){hold[3], hold[4], (REXXC_MultiplyVN)(&N_9, 1, &constBuf[j++])});
        hold[6] = REXXC_Held(&N_9);
        hold[7] = (REXXC_SubtractVN)(REXXC_Returned(REXXC_Function(F_L, NULL, NULL)), 4, &constBuf[j++]);
        /* The last group is "4" held, 7 - 4 = 3 as the width and N_9, now 5, as the pad character,
           which gives 554. The values are 7, 3 and 554. */
        REXXC_Say(hold[2], hold[5], REXXC_BuiltinRIGHT(3, (SYMBOL_ENTRY *[]){hold[6], hold[7], &N_9}), NULL);
        /* Twelve slots: three j++, three REXXC_Held, three REXXC_Returned and three built-in
           functions. */
        j-=12;
        REXXC_line = 6;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held((REXXC_MultiplyNV)(1, &N_9, &constBuf[j++]));
        /* 5 * 1 was held before the call, so this is 5 + 7 = 12. The next statement adds N_9 as it
           is after the call, 6, and X_8 becomes 18. */
        hold[1] = REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(F_L, NULL, NULL)), &constBuf[j++]);
        (REXXC_Assign)(&X_8, REXXC_Add(hold[1], &N_9, &constBuf[j++]));
        j-=5;
        REXXC_line = 7;
        REXXC_Say(&constant21, &X_8, NULL);
        REXXC_line = 8;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held(&N_9);
        /* Compares the held 6 with the returned 7, so control goes to the else part, where N_9 is
           already 7. Without the hold, both sides could be 7. */
        if (!(REXXC_Equal_)(hold[0], REXXC_Returned(REXXC_Function(F_L, NULL, NULL))))
        {
            /* The goto leaves the statement here, so the slots have to be given back in both
               branches. */
            j-=2;
            goto IF_ELSE_1_LABEL;
        }
        else
        {
            j-=2;
        }
        puts("equal");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 8;
        REXXC_Say(&constant29, &N_9, NULL);

    IF_END_1_LABEL:

        REXXC_line = 9;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* The call comes first in the source, so N_9 is read after it: 7 > 8 is false and nothing
           is printed. */
        if (!(REXXC_Greater_)(hold[0], &N_9))
        {
            j-=1;
            goto IF_END_2_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_Say(&constant0, &N_9, NULL);

    IF_END_2_LABEL:

        REXXC_line = 10;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        /* "8/" is fixed before the call raises N_9 to 9; the joined text becomes 8/7/9. */
        hold[0] = REXXC_Held(REXXC_Join(&N_9, &constant3));
        hold[1] = REXXC_Join(hold[0], REXXC_Returned(REXXC_Function(F_L, NULL, NULL)));
        hold[2] = REXXC_Join(hold[1], &constant3);
        REXXC_Say(REXXC_Join(hold[2], &N_9), NULL);
        j-=6;
        REXXC_line = 11;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held((REXXC_AddVN)(&N_9, 0, &constBuf[j++]));
        hold[1] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* The words are 9, -, 7 and 10, where 10 is N_9 after the call. The template puts the part
           before "-" in A_7, then 7 in B_6 and 10 in C_5. */
        REXXC_ParseValue(REXXC_BlankJoin(hold[0], &constant2, hold[1], &N_9, NULL), parseTemplate0, FALSE);
        j-=4;
        REXXC_line = 12;
        REXXC_Say(&constant1, &A_7, &B_6, &C_5, NULL);
        REXXC_line = 13;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held((REXXC_AddVN)(&N_9, 0, &constBuf[j++]));
        hold[1] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        /* The arguments are 10 held, 7 returned and N_9, now 11, so G_L gives 10:7:11. This call
           must finish before the next F_L, which belongs to the second argument list. */
        hold[2] = REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, hold[0], hold[1], &N_9))));
        hold[3] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        hold[4] = REXXC_Held(&N_9);
        /* The first two arguments, 7 and 12, are already held, so the nested F_L can raise N_9 to
           13 without touching them. The second result is 7:12:7. */
        REXXC_Say(hold[2], REXXC_Returned(REXXC_Function(G_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, hold[3], hold[4], REXXC_Returned(REXXC_Function(F_L, NULL, NULL)))))), NULL);
        j-=8;
        /* One for each of the two argument lists built in exprBuf. */
        k-=2;
        REXXC_line = 14;
        (REXXC_Assign)(&start1_4, (REXXC_MultiplyNV)(1, &N_9, &constBuf[j++]));
        j-=1;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        (REXXC_Assign)(&to1_3, REXXC_Add(hold[0], &N_9, &constBuf[j++]));
        j-=2;
        (REXXC_Assign)(&by1_2, (REXXC_AddNV)(1, REXXC_Subtract(&N_9, &N_9, &constBuf[j++]), REXXC_Slot()));
        j-=2;
        (REXXC_Assign)(&I_1, &start1_4);
        loopCounter1 = 0;
        REXXC_AssignNumber(&loopLimit1, REXXC_AddVN(&to1_3, 0, &constBuf[j++]));
        j-=1;
        REXXC_AssignNumber(&loopStep1, REXXC_AddVN(&by1_2, 0, &constBuf[j++]));
        j-=1;
        /* The sign of the step decides which way the limit is tested. A step of 0 counts as
           upward, and then the pass count can still end the loop. */
        loopDown1 = REXXC_LessVN_(&loopStep1, 0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 14;
        /* The limit is tested before the pass count. Here 13 and 14 are far below 21, so the count
           ends the loop. */
        if (loopDown1 ? REXXC_Less_(&I_1, &loopLimit1) : REXXC_Greater_(&I_1, &loopLimit1))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* Two passes at most. The count is raised at the bottom of the loop, so the third arrival
           here, with I_1 at 15, leaves. */
        if (loopCounter1 == 2)
            goto DO_1_BOTTOM;
        REXXC_line = 15;
        REXXC_Say(&constant28, &I_1, REXXC_Current(&N_9, N_9_s, N_9_w), NULL);
        REXXC_line = 14;
        loopCounter1++;
        REXXC_Increment(&I_1, &loopStep1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        (REXXC_Assign)(&I_1, &constant5);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 17;
        if (REXXC_GreaterVN_(&I_1, 2))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 18;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held(&I_1);
        /* N_9 * 2 has to be taken both before and after the call. In the first pass that is 28 and
           then 30, in the second 30 and then 32. */
        hold[1] = REXXC_Held(REXXC_MultiplyNV(2, REXXC_Current(&N_9, N_9_s, N_9_w), &constBuf[j++]));
        hold[2] = REXXC_Returned(REXXC_Function(F_L, NULL, NULL));
        REXXC_Say(&constant26, hold[0], hold[1], hold[2], REXXC_MultiplyNV(2, REXXC_Current(&N_9, N_9_s, N_9_w), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 17;
        REXXC_IncrementN(&I_1, 1);
        /* The test at DO_2_TOP comes before the body, so I_1 ends at 3. */
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        (REXXC_Assign)(&M_0, &constant9);
        REXXC_line = 21;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s), N_9_s = 0;
        hold[0] = REXXC_Held((REXXC_AddNV)(0, &M_0, &constBuf[j++]));
        hold[1] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, NULL));
        /* M_0 is 15 after the first BUMP_L, and both this value and the product in hold[3] must
           survive the second call, which makes it 25. The output has 5, b, 15, 15, b and 25. */
        hold[2] = REXXC_Held(&M_0);
        hold[3] = REXXC_Held((REXXC_MultiplyNV)(1, &M_0, &constBuf[j++]));
        hold[4] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, NULL));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], &M_0, NULL);
        j-=7;
        goto EXIT_LABEL;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s);
        return (1);

    EXIT_LABEL:

        /* Ends the program from inside REXXC_Function. runProgram is still waiting in its call, so
           env is valid for the jump. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long N_9_w = 0;
    int N_9_s = 0;
    long long typed0 = 0;
     
    F_LABEL:

        REXXC_line = 23;
        /* N_9_w starts at 0 and isn't the value of N_9, so it is used only after REXXC_TYPED_READY
           agrees. The sum goes to typed0, so N_9_w is unchanged when the result doesn't fit. */
        if (REXXC_TYPED_READY(N_9, N_9_w, N_9_s) && REXXC_FitsWhole(typed0 = 1 + N_9_w))
            N_9_w = typed0, N_9_s = 1;
        else
        {
            REXXC_Assign(&N_9, REXXC_AddNV(1, REXXC_Current(&N_9, N_9_s, N_9_w), &constBuf[j++]));
            j-=1;
            /* The result went to N_9 itself, so there is nothing to write back on return. */
            N_9_s = 0;
        }
        REXXC_line = 24;
        activation->returnValue = &constant10;
        /* With fn 0 this code was reached by running on from the main program, where a return ends
           the program instead of going back to a caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s);
        return (2);

    RETURN_LABEL:

        /* N_9_w is a local copy. The callers in segment0 read N_9, so a newer value must reach it
           before the frame goes away. */
        if (N_9_s) REXXC_WriteShadow(&N_9, N_9_w, N_9_s);
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    G_LABEL:

        REXXC_line = 25;
        /* Joins the three arguments with ":" from left to right, one step per statement, so that
           each argument is fetched in order. The position is passed as a constant entry, here "1". */
        hold[0] = REXXC_ArgValue(args, &constant5, NULL);
        hold[1] = REXXC_Join(hold[0], &constant11);
        hold[2] = REXXC_Join(hold[1], REXXC_ArgValue(args, &constant6, NULL));
        hold[3] = REXXC_Join(hold[2], &constant11);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[3], REXXC_ArgValue(args, &constant7, NULL)));
        /* Three argument values and four joins. The result goes through REXXC_Return before the
           slots are given back. */
        j-=7;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long M_0_w = 0;
    int M_0_s = 0;
    long long typed0 = 0;
     
    BUMP_LABEL:

        REXXC_line = 26;
        /* The same scheme as in F_L with a step of 10: 5 becomes 15, then 25. */
        if (REXXC_TYPED_READY(M_0, M_0_w, M_0_s) && REXXC_FitsWhole(typed0 = 10 + M_0_w))
            M_0_w = typed0, M_0_s = 1;
        else
        {
            REXXC_Assign(&M_0, REXXC_AddNV(10, REXXC_Current(&M_0, M_0_s, M_0_w), &constBuf[j++]));
            j-=1;
            M_0_s = 0;
        }
        REXXC_line = 27;
        activation->returnValue = &constant25;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (M_0_s) REXXC_WriteShadow(&M_0, M_0_w, M_0_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Without this the main program would still see the old M_0 after the call. */
        if (M_0_s) REXXC_WriteShadow(&M_0, M_0_w, M_0_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
};

/* Indexed by label number, so its order must match both the label numbers and labelTable, and its
   values must match the order of segments. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
    2,  /* G_L */
    3,  /* BUMP_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels means the call is by name. entry takes the label found,
       while fn keeps its value, so the segments don't take such a call for the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* There is no such label in this program, so the name goes to REXXC_Run with the arguments as
       one line. A negative segment must not reach the loop below, which uses it as an index. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment gives the number of the one to run next or SEGMENT_RETURNS. After the first, entry
       is reset, as a segment that is run into starts at its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee sets REXXC_line to its own lines, 23 and 24 in F_L, so the caller's line is put
       back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
