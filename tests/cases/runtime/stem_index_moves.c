/* QUILLFEN: stem_index_moves.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers are the fn values that REXXC_Function takes directly and also the indexes into
   labelSegment, so the numbers and the table order must change together. UNKNOWN doubles as the
   first value past the valid range. */
#define MAIN_PROGRAM_L      0
#define FILL_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The main program has no name in this table, so the name at index 0 belongs to label 1.
   REXXC_Function adds that one after a lookup. */
char *labelTable[] = {"FILL",
                      NULL};
/* The variables start with null text and zeroed flags. The assignments under MAIN_PROGRAM_LABEL
   give them their first values before the program reads them. */
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_0 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_3 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_4 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FILL_1 = {"FILL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType B_1_S;
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* A numeric literal carries its integer and its text side by side, here 2000 and "2000", while a
   word such as "bee" leaves the integer at 0. The 4 and 5 near the end are the text length and
   that length plus one, so an edited literal needs them adjusted too. */
SYMBOL_ENTRY constant1 = {NULL, {3877, 2000, 0.000000, "2000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3876, 2001, 0.000000, "2001", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4021, 1500, 0.000000, "1500", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {4037, 1200, 0.000000, "1200", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {4036, 1201, 0.000000, "1201", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {4068, 1001, 0.000000, "1001", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4070, 1003, 0.000000, "1003", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {4085, 1100, 0.000000, "1100", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {4064, 1005, 0.000000, "1005", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {4067, 1006, 0.000000, "1006", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3976, 0, 0.000000, "bee", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {53452, 0, 0.000000, "filled", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {21822, 0, 0.000000, "set again", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {55690, 0, 0.000000, "reset", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {10354, 0, 0.000000, "FILL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* A compound list holds the tail pieces of one stem reference and ends at NULL. A variable is
   listed by address, so the tail follows the value its entry has at the time of use; a constant
   fixes the tail, as 1001 does in compound2. */
SYMBOL_ENTRY *compound0[] = {&S_3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&I_5,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&N_2,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&N_2,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant14,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant3,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant1,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant13,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&J_0,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant13,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call of setjmp yields 0 and starts the main program. The longjmp under EXIT_LABEL
       comes back here with 1, so the test fails and runProgram returns instead of starting the
       program again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is the text that the later arguments join. With no
       argument or just one the loop is skipped, so a null argPtr is not dereferenced. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    B_1_S.name.v.string = "B.";
    /* Only the text form of the name is marked usable, since "B." has no numeric value. */
    B_1_S.name.v.string_ok = TRUE;
    B_1_S.name.v.number_ok = FALSE;
    B_1_S.name.v.floating_ok = FALSE;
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

    REXXC_file = "stem_index_moves.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Neither segment stores a result here, so a call of FILL hands back the initial NULL, and its
       caller ignores it. */
    SYMBOL_ENTRY *returnValue;
    /* A segment that raises scope sets this, which tells REXXC_Function to close that scope once
       the last segment has returned. */
    int killScope;
} Activation;

/* The value is negative so that it cannot be taken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

/* Runs the main program, which fills A. at scattered and consecutive indexes, resets it as a
   whole, lets FILL extend it, and prints chosen elements after each stage. It leaves through
   longjmp, not by returning. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_5_w = 0;
    /* State of the integer copy I_5_w: 0 means the symbol entry holds the value, 1 means the
       integer is newer than the entry, and 2 follows a write-back, when both agree. Code that
       changes one side must set the state to match, or later reads get an old value. */
    int I_5_s = 0;
    long long T_4_w = 0;
    int T_4_s = 0;
    /* Holds a sum until REXXC_FitsWhole accepts it, so that a refused sum leaves the variable's
       integer intact for the fallback. */
    long long typed0 = 0;
     
    /* REXX gives an unassigned variable its own name as its value, so each simple variable first
       receives its name as text. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&J_0, &constant16);
        (REXXC_Assign)(&FILL_1, &constant24);
        (REXXC_Assign)(&N_2, &constant17);
        (REXXC_Assign)(&S_3, &constant18);
        (REXXC_Assign)(&T_4, &constant19);
        (REXXC_Assign)(&I_5, &constant15);
        REXXC_line = 3;
        (REXXC_Assign)(&I_5, &constant13);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* T becomes 1000 + I, so I = 1 gives 1001 and I = 5 gives 1005. On this path only T_4_w
           changes, and state 1 records that the entry of T is behind. */
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = 1000 + I_5_w))
            T_4_w = typed0, T_4_s = 1;
        else
        {
            /* The fallback writes the entry itself, using a constBuf slot for the sum; j goes back
               once the assignment has used it. State 0 then retires the older integer. */
            REXXC_Assign(&T_4, REXXC_AddNV(1000, REXXC_Current(&I_5, I_5_s, I_5_w), &constBuf[j++]));
            j-=1;
            T_4_s = 0;
        }
        REXXC_line = 5;
        /* S has no integer copy, so its value goes straight to the entry, which is where compound0
           finds the tail for the next assignment. */
        REXXC_Assign(&S_3, REXXC_Join(REXXC_Current(&T_4, T_4_s, T_4_w), &constant0));
        /* The join takes its result slot inside the call, so this release has no visible j++ to
           pair with. */
        j-=1;
        REXXC_line = 6;
        /* The blank join puts a space between its operands, so I = 1 stores "text 1". */
        REXXC_SetCompound(&A_0_S, REXXC_BlankJoin(&constant23, REXXC_Current(&I_5, I_5_s, I_5_w), NULL), compound0);
        j-=1;
        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        (REXXC_Assign)(&I_5, &constant13);
        /* The integer may still hold 6 from the first loop while the entry now holds 1. Without
           this reset the second loop would start at 6. */
        I_5_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 8;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 1100 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 1100)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 9;
        if (!getBoolean(REXXC_And(REXXC_GreaterVN(REXXC_Current(&I_5, I_5_s, I_5_w), 1000, &constBuf[j++]), REXXC_NotGreaterVN(REXXC_Current(&I_5, I_5_s, I_5_w), 1005, REXXC_Slot()), REXXC_Slot())))
        {
            /* Both branches give back the three slots, two for the comparisons and one for the
               combined result, because the paths part right after the test. */
            j-=3;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=3;
        }
        goto DO_2_NEXT;

    IF_END_1_LABEL:

        REXXC_line = 10;
        /* The state and integer go along with compound1 because the entry of I, which compound1
           points to, may lag behind the counter. */
        REXXC_SetElement(&A_0_S, REXXC_Current(&I_5, I_5_s, I_5_w), I_5_s, I_5_w, compound1);

    DO_2_NEXT:

        REXXC_line = 8;
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            I_5_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        /* A.1006 and A.1000 come from the second loop and print 1006 and 1000. The first three
           were skipped there and show what the first loop left. */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound2), (REXXC_EvalCompound)(&A_0_S, compound3), (REXXC_EvalCompound)(&A_0_S, compound4), (REXXC_EvalCompound)(&A_0_S, compound5), (REXXC_EvalCompound)(&A_0_S, compound6), NULL);
        j-=5;
        REXXC_line = 13;
        (REXXC_Assign)(&N_2, &constant8);
        REXXC_line = 14;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound7), NULL);
        j-=1;
        REXXC_line = 15;
        (REXXC_SetCompound)(&A_0_S, &constant25, compound8);
        REXXC_line = 16;
        /* The element was just assigned through N, which holds 1003. Reading it by the literal
           tail prints "changed", as both tails name one element. */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound9), NULL);
        j-=1;
        REXXC_line = 17;
        /* Assigning to the stem replaces earlier elements and also sets the value for tails not
           assigned yet, so the next output is "reset" three times, even for A.1200. */
        REXXC_SetStem(&A_0_S, &constant22);
        REXXC_line = 18;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound10), (REXXC_EvalCompound)(&A_0_S, compound11), (REXXC_EvalCompound)(&A_0_S, compound12), NULL);
        j-=3;
        REXXC_line = 19;
        (REXXC_SetCompound)(&A_0_S, &constant21, compound13);
        REXXC_line = 20;
        /* The entries must be current before another routine runs, since it cannot see these local
           integers. State 0 afterwards makes later code read the entries again. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        if (T_4_s) REXXC_WriteShadow(&T_4, T_4_w, T_4_s), T_4_s = 0;
        REXXC_Function(FILL_L, NULL, NULL);
        REXXC_line = 21;
        /* Expected are "set again", "filled 1500", "filled 2000", "reset" and "bee". A.2001 lies
           one past the range FILL writes, so it keeps the stem value. */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound14), (REXXC_EvalCompound)(&A_0_S, compound15), (REXXC_EvalCompound)(&A_0_S, compound16), (REXXC_EvalCompound)(&A_0_S, compound17), (REXXC_EvalCompound)(&B_1_S, compound18), NULL);
        j-=5;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        if (T_4_s) REXXC_WriteShadow(&T_4, T_4_w, T_4_s), T_4_s = 2;
        return (1);

    EXIT_LABEL:

        /* This jumps past the rest of REXXC_Function to runProgram. No scope is left open, because
           the main program did not raise one. */
        longjmp(env, 1);
}

/* Runs FILL in a scope of its own, with A. and B. shared with the caller. It stores 800 elements
   of A., from 1201 to 2000, and then B.1. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long J_0_w = 0;
    int J_0_s = 0;
    long long typed0 = 0;
     
    FILL_LABEL:

        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 0;
        /* The new scope must exist before the stems are exposed into it. J is not exposed, so the
           loop below leaves the caller's J alone. */
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&A_0_S);
        REXXC_ExposeStem(&B_1_S);
        REXXC_line = 24;
        /* The start value goes only to the integer copy; state 1 keeps readers away from the
           entry, which has not received it. */
        J_0_w = 1201, J_0_s = 1;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 24;
        if ((REXXC_TYPED_READY(J_0, J_0_w, J_0_s) ? J_0_w > 2000 : REXXC_GreaterVN_(REXXC_Current(&J_0, J_0_s, J_0_w), 2000)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 25;
        /* J = 1201 stores "filled 1201". J serves as both text and tail here, and its state and
           integer are passed because the entry may be behind. */
        REXXC_SetElement(&A_0_S, REXXC_BlankJoin(&constant20, REXXC_Current(&J_0, J_0_s, J_0_w), NULL), J_0_s, J_0_w, compound19);
        j-=1;
        REXXC_line = 24;
        if (REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = J_0_w + 1))
            J_0_w = typed0, J_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_0, J_0_s, J_0_w), 1);
            J_0_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 27;
        REXXC_SetCompound(&B_1_S, &constant12, compound20);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* The write-back happens while the scope of FILL is still open, so it reaches the local J.
           REXXC_Function closes the scope afterwards. */
        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* The positions here are the numbers used in labelSegment and returned by a segment to name its
   successor, so the order matters. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* FILL_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A number outside the label range means the routine is looked up by name. "FILL" at index
           0 becomes entry 1, and a failed lookup becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A name that is no label here is passed to REXXC_Run with its arguments as one line. This
       path returns before the scope and line steps below. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* FILL takes one pass: segment 1 runs and returns SEGMENT_RETURNS. A successor would be
       entered with MAIN_PROGRAM_L, not with the label of the call. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* FILL leaves REXXC_line at 27; this restores the 20 of the calling statement. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
