/* QUILLFEN: append_chains.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label numbers index labelSegment, so they must stay dense and in step with labelTable: a name
   found at index i has number i + 1, because 0 is the main program. UNKNOWN is one past the last
   label and selects the -1 entry. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TWICE",
                      NULL};
/* A variable starts with no text at all. segment0 first assigns each one its own name in capitals,
   which is what REXX yields for a variable that was never set. */
SYMBOL_ENTRY KEY_2 = {"KEY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FRESH_0 = {"FRESH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_6 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_1 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MIXED_4 = {"MIXED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_5 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY AB_3 = {"AB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OUT_7 = {"OUT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
/* In each constant the text length and the size with its closing NUL sit side by side, so "words:"
   carries 6 and 7. A whole number such as "4" also carries the value 4 and a 1 in the fifth field.
   Changing a text means changing these fields with it. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {23232, 0, 0.000000, "words:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3024, 0, 0.000000, "KEY", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {44290, 0, 0.000000, "FRESH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {116, 0, 0.000000, ";", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54040, 0, 0.000000, "a b c d", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {46474, 0, 0.000000, "MIXED", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {14480, 0, 0.000000, "more", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {53746, 0, 0.000000, "start", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {13594, 0, 0.000000, "tail", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {13406, 0, 0.000000, "then", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {646, 0, 0.000000, "AB", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {3018, 0, 0.000000, "OUT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The tail lists end in NULL and name variables, whose values at the time of use form the tail. AB
   still holds "AB" when the element is stored, while KEY holds "ab" when the other list is looked
   up. */
SYMBOL_ENTRY *compound0[] = {&AB_3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&KEY_2,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp yields 0 on the direct call, which starts the program. The longjmp at EXIT_LABEL
       comes back here with 1, so the call is skipped and runProgram returns normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Turns the arguments into one command line in place: each pass finds the NUL that ends the text
   so far and overwrites it with a blank, so "a", "b" and "c" are read from argv[1] as "a b c".
   This relies on the argument strings lying back to back in memory. */
int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Without arguments this is NULL, but the loop below then makes no pass and never reads
       through it. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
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

    REXXC_file = "append_chains.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Asks REXXC_Function to call REXXC_EndScope once the last segment is done. It stays FALSE
       here because TWICE opens no scope. */
    int killScope;
} Activation;

/* Lies outside the index range of segments, so it cannot be taken for a next segment. */
#define SEGMENT_RETURNS             (-1)

/* Runs the main program, which builds strings by appending in place, by joins that read their own
   target, through a compound variable and around a call to TWICE. It leaves through longjmp, so
   REXXC_Function gets no segment number back from it. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps operands that are already evaluated, since C does not fix the order in which function
       arguments are evaluated and REXX works from left to right. */
    SYMBOL_ENTRY *hold[2];
    /* I_6_w is a native copy of the loop variable I, and I_6_s tells which one is current: 0 means
       the symbol I_6, 1 means the native copy is ahead. */
    long long I_6_w = 0;
    int I_6_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&FRESH_0, &constant5);
        (REXXC_Assign)(&S_1, &constant14);
        (REXXC_Assign)(&KEY_2, &constant2);
        (REXXC_Assign)(&AB_3, &constant28);
        (REXXC_Assign)(&MIXED_4, &constant15);
        (REXXC_Assign)(&LINE_5, &constant26);
        (REXXC_Assign)(&I_6, &constant12);
        (REXXC_Assign)(&OUT_7, &constant29);
        REXXC_line = 4;
        (REXXC_Assign)(&OUT_7, &constant0);
        REXXC_line = 5;
        (REXXC_Assign)(&I_6, &constant7);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        if ((REXXC_TYPED_READY(I_6, I_6_w, I_6_s) ? I_6_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_6, I_6_s, I_6_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        REXXC_AppendPieces(&OUT_7, "0000", REXXC_Current(&I_6, I_6_s, I_6_w), &constant4, REXXC_Multiply(REXXC_Current(&I_6, I_6_s, I_6_w), REXXC_Current(&I_6, I_6_s, I_6_w), &constBuf[j++]), &constant10, NULL);
        /* Gives back the one temporary slot taken for the product. Without this, j would climb on
           every pass. */
        j-=1;
        REXXC_line = 5;
        /* The sum goes to typed0 first, so I_6_w keeps the old value if the sum does not fit and
           the fallback can still start from it. */
        if (REXXC_TYPED_READY(I_6, I_6_w, I_6_s) && REXXC_FitsWhole(typed0 = I_6_w + 1))
            I_6_w = typed0, I_6_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_6, I_6_s, I_6_w), 1);
            I_6_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_Say(&OUT_7, NULL);
        REXXC_line = 9;
        (REXXC_Assign)(&LINE_5, &constant1);
        REXXC_line = 10;
        (REXXC_Assign)(&I_6, &constant7);
        /* I_6 was just assigned directly, so the native copy is stale. With a state of 1 left
           over, the copy would still say 6 and the loop to 4 would end before its first pass. */
        I_6_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_6, I_6_w, I_6_s) ? I_6_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_6, I_6_s, I_6_w), 4)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Pass 3 adds "w", 3 and the third word of "a b c d", which is "c". The mask has one
           character for each of the three pieces. */
        REXXC_AppendPieces(&LINE_5, "101", &constant19, REXXC_Current(&I_6, I_6_s, I_6_w), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){&constant13, REXXC_Current(&I_6, I_6_s, I_6_w)}), NULL);
        j-=1;
        REXXC_line = 10;
        if (REXXC_TYPED_READY(I_6, I_6_w, I_6_s) && REXXC_FitsWhole(typed0 = I_6_w + 1))
            I_6_w = typed0, I_6_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_6, I_6_s, I_6_w), 1);
            I_6_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 13;
        REXXC_Say(&LINE_5, NULL);
        REXXC_line = 14;
        (REXXC_Assign)(&MIXED_4, &constant20);
        /* MIXED is read twice inside its own new value, so the result is built in temporaries and
           assigned last: "x" becomes "xy zxq end". */
        REXXC_line = 15;
        (REXXC_Assign)(&MIXED_4, REXXC_BlankJoin(REXXC_Join(&MIXED_4, &constant21), REXXC_Join(&constant22, REXXC_Join(&MIXED_4, &constant17)), &constant6, NULL));
        /* Three joins and one blank join took four slots. */
        j-=4;
        REXXC_line = 16;
        REXXC_Say(&MIXED_4, NULL);
        REXXC_line = 18;
        (REXXC_Assign)(&OUT_7, &constant24);
        /* Both operands are the target itself: "ab" doubles to "abab" and then becomes "ababx". */
        REXXC_line = 19;
        (REXXC_Assign)(&OUT_7, REXXC_Join(REXXC_Join(&OUT_7, &OUT_7), &constant20));
        j-=2;
        REXXC_line = 20;
        REXXC_Say(&OUT_7, NULL);
        REXXC_line = 21;
        (REXXC_Assign)(&OUT_7, REXXC_BlankJoin(&OUT_7, &constant27, &OUT_7, NULL));
        j-=1;
        REXXC_line = 22;
        REXXC_Say(&OUT_7, NULL);
        REXXC_line = 24;
        (REXXC_SetCompound)(&A_0_S, &constant25, compound0);
        REXXC_line = 25;
        (REXXC_Assign)(&KEY_2, &constant24);
        REXXC_line = 26;
        (REXXC_Assign)(&KEY_2, REXXC_Join(REXXC_Join(&KEY_2, &constant4), (REXXC_EvalCompound)(&A_0_S, compound1)));
        j-=3;
        REXXC_line = 27;
        REXXC_Say(&KEY_2, NULL);
        REXXC_line = 29;
        (REXXC_Assign)(&S_1, &constant23);
        REXXC_line = 30;
        /* I_6_w is local to this function, so the symbol must be brought up to date before control
           passes to another routine. */
        if (I_6_s) REXXC_WriteShadow(&I_6, I_6_w, I_6_s), I_6_s = 0;
        /* The left part "start+" is fixed before TWICE runs. The call returns "abab", which makes
           S "start+abab+". */
        hold[0] = REXXC_Held(REXXC_Join(&S_1, &constant3));
        hold[1] = REXXC_Join(hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant24)))));
        (REXXC_Assign)(&S_1, REXXC_Join(hold[1], &constant3));
        j-=5;
        k-=1;
        REXXC_line = 31;
        REXXC_Say(&S_1, NULL);
        REXXC_line = 33;
        /* FRESH has been given nothing but its own name, so the pieces are added to the text
           "FRESH". */
        REXXC_AppendPieces(&FRESH_0, "11", &constant27, &constant16, NULL);
        REXXC_line = 34;
        REXXC_Say(&FRESH_0, NULL);
        goto EXIT_LABEL;
        if (I_6_s) REXXC_WriteShadow(&I_6, I_6_w, I_6_s), I_6_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the whole run from any call depth by returning to the setjmp in runProgram. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    TWICE_LABEL:

        REXXC_line = 37;
        /* Fetches the first argument twice, once for each side of the join, so "ab" gives "abab". */
        hold[0] = REXXC_ArgValue(args, &constant7, NULL);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], REXXC_ArgValue(args, &constant7, NULL)));
        j-=3;
        /* fn is the routine first asked for, not the label reached. If it is the main program, a
           return here has no calling routine and ends the run with this value. */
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
};

/* Indexed by label number, giving an index into segments; -1 marks a name with no code here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* TWICE_L */
    -1  /* UNKNOWN */
};

/* Runs a routine by number, or by name when the number is out of range, and hands back its value.
   Names not found in labelTable go to REXXC_Run with the arguments as one text. */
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
    /* Each segment returns the index of the next one or SEGMENT_RETURNS. Only the first segment
       gets the real entry; later ones get MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has overwritten REXXC_line with its own position, so the caller's is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
