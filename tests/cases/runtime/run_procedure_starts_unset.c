/* QUILLFEN: run_procedure_starts_unset.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* REXXC_Function turns these numbers into code to run: the main program calls P_L three times and
   Q_L twice, and P can call itself. The named labels follow labelTable's order plus one, and
   labelSegment has one element for each number including UNKNOWN, so adding a label means changing
   all three. */
#define MAIN_PROGRAM_L      0
#define P_L                 1
#define Q_L                 2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"P",
                      "Q",
                      NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_2 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_4 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_3 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_1 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Q's own W, kept apart from W_0, which belongs to the main program. */
SYMBOL_ENTRY W_0_in0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType Y_0_S;
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Each compound list names the parts after the stem and ends in NULL. A list holding constant1
   stands for Y.1, and one holding &N_2 stands for Y.N, whose element depends on N at the time of
   use. */
SYMBOL_ENTRY *compound0[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&N_2,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant1,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&N_2,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant1,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returns 0 when the jump point is set and 1 after the main program's longjmp, so the program
       starts once and then falls out of runProgram. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    Y_0_S.name.v.string = "Y.";
    /* The stem's name is valid as text only; both numeric forms are marked as not available. */
    Y_0_S.name.v.string_ok = TRUE;
    Y_0_S.name.v.number_ok = FALSE;
    Y_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass replaces one terminator with a space, so the separate arguments become a
           single command line starting at argv[1]. The next pass walks on over that space to the
           following terminator. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_procedure_starts_unset.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL for a routine that returns no value, as P does; its callers ignore the result. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&W_0, &constant9);
        (REXXC_Assign)(&Z_1, &constant11);
        (REXXC_Assign)(&N_2, &constant5);
        (REXXC_Assign)(&X_3, &constant10);
        (REXXC_Assign)(&P_4, &constant6);
        (REXXC_Assign)(&I_5, &constant4);
        REXXC_line = 3;
        (REXXC_Assign)(&I_5, &constant1);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* Called code cannot see this local copy, so a pending value is written to the symbol
           entry first. Clearing the flag makes later code go back to the entry instead of a stale
           copy. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        REXXC_Function(P_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_5, I_5_s, I_5_w))));
        k-=1;
        REXXC_line = 3;
        /* The sum is tried in typed0 first, so I_5_w changes only if the result passes
           REXXC_FitsWhole. Otherwise the runtime increments the entry, and the flag is cleared so
           the old copy cannot hide the new value. */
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
        REXXC_line = 6;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        /* Holding the first result makes Q(1) run before Q(2), whatever order C uses for the
           arguments of REXXC_Say. Q prints a line of its own, so the order shows in the output. */
        hold[0] = REXXC_Returned(REXXC_Function(Q_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(Q_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 7;
        /* P assigns both X and Y.1, while the main program gives X only its own name and never
           sets Y.1. This line therefore shows whether P's values stay inside P's scope. */
        REXXC_Say(&X_3, (REXXC_EvalCompound)(&Y_0_S, compound0), NULL);
        j-=1;
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* These copies belong to one C call, but the entries N_2, X_3 and Z_1 are shared by every
       level of P. The flags start at 0, so a new level begins by reading the entries. */
    long long N_2_w = 0;
    int N_2_s = 0;
    long long X_3_w = 0;
    int X_3_s = 0;
    long long Z_1_w = 0;
    int Z_1_s = 0;
    long long typed0 = 0;
     
    P_LABEL:

        /* Anything pending belongs to the scope in force so far, so it has to be written before
           scope++. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        if (X_3_s) REXXC_WriteShadow(&X_3, X_3_w, X_3_s), X_3_s = 0;
        if (Z_1_s) REXXC_WriteShadow(&Z_1, Z_1_w, Z_1_s), Z_1_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 10;
        /* A copy still marked as current would hide the argument that is about to be stored in N's
           entry. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        REXXC_ParseArgument(args, 0, FALSE, &N_2);
        REXXC_line = 11;
        /* Only N has been assigned in this call so far, so X, Y.1, Y.N and Z are printed as the
           new scope presents them. The two compound values account for the 2 taken off j. */
        REXXC_Say(REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_Current(&X_3, X_3_s, X_3_w), REXXC_EvalCompound(&Y_0_S, compound1), REXXC_EvalElement(&Y_0_S, N_2_s, N_2_w, compound2), REXXC_Current(&Z_1, Z_1_s, Z_1_w), NULL);
        j-=2;
        REXXC_line = 12;
        /* If N is available as a whole number, X is set only in its local copy and its entry is
           left behind until the next write-back. The other branch stores in the entry and clears
           the flag. */
        if (REXXC_TYPED_READY(N_2, N_2_w, N_2_s))
            X_3_w = N_2_w, X_3_s = 1;
        else
        {
            REXXC_Assign(&X_3, REXXC_Current(&N_2, N_2_s, N_2_w));
            X_3_s = 0;
        }
        REXXC_SetCompound(&Y_0_S, &constant0, compound3);
        /* Order matters when N is 1, because Y.N is then Y.1 and this replaces the "one" just
           stored. For N = 2 the two are different elements and Y.1 keeps "one". */
        REXXC_SetElement(&Y_0_S, REXXC_Current(&N_2, N_2_s, N_2_w), N_2_s, N_2_w, compound4);
        /* Z becomes X + 1, so 2 when N is 1. A sum that fails REXXC_FitsWhole is left to
           REXXC_AddNV, whose temporary slot is released once the value is assigned. */
        if (REXXC_TYPED_READY(X_3, X_3_w, X_3_s) && REXXC_FitsWhole(typed0 = 1 + X_3_w))
            Z_1_w = typed0, Z_1_s = 1;
        else
        {
            REXXC_Assign(&Z_1, REXXC_AddNV(1, REXXC_Current(&X_3, X_3_s, X_3_w), &constBuf[j++]));
            j-=1;
            Z_1_s = 0;
        }
        REXXC_line = 13;
        /* The test is negated to jump past the nested call. P(1) goes on to P(11) and P(2) to
           P(12), while 11, 12 and 3 skip it, so the calls made here go only two deep. */
        if (!(REXXC_TYPED_READY(N_2, N_2_w, N_2_s) ? N_2_w < 3 : REXXC_LessVN_(REXXC_Current(&N_2, N_2_s, N_2_w), 3)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The nested P uses the same symbol entries with its own local copies, so this level's
           values must be in the entries before the call. With the flags at 0, they are read from
           there again afterwards. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 0;
        if (X_3_s) REXXC_WriteShadow(&X_3, X_3_w, X_3_s), X_3_s = 0;
        if (Z_1_s) REXXC_WriteShadow(&Z_1, Z_1_w, Z_1_s), Z_1_s = 0;
        /* N + 10 sits in a constBuf slot, and j is lowered only after the call, so the slot stays
           reserved while the nested P takes slots of its own. */
        REXXC_Function(P_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(REXXC_Current(&N_2, N_2_s, N_2_w), 10, &constBuf[j++]))));
        j-=1;
        k-=1;

    IF_END_1_LABEL:

        REXXC_line = 14;
        /* Shows this level's values after any nested call: with N = 1 they are 1, 1, 1 and 2, and
           with N = 2 they are 2, 2, "one" and 3. */
        REXXC_Say(&constant12, REXXC_Current(&N_2, N_2_s, N_2_w), REXXC_Current(&X_3, X_3_s, X_3_w), REXXC_EvalCompound(&Y_0_S, compound5), REXXC_Current(&Z_1, Z_1_s, Z_1_w), NULL);
        j-=1;
        goto RETURN_LABEL;
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        if (X_3_s) REXXC_WriteShadow(&X_3, X_3_w, X_3_s), X_3_s = 2;
        if (Z_1_s) REXXC_WriteShadow(&Z_1, Z_1_w, Z_1_s), Z_1_s = 2;
        return (2);

    RETURN_LABEL:

        /* The local copies vanish when this function returns, so pending values are written while
           P's scope is still open. */
        if (N_2_s) REXXC_WriteShadow(&N_2, N_2_w, N_2_s), N_2_s = 2;
        if (X_3_s) REXXC_WriteShadow(&X_3, X_3_w, X_3_s), X_3_s = 2;
        if (Z_1_s) REXXC_WriteShadow(&Z_1, Z_1_w, Z_1_s), Z_1_s = 2;
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    Q_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&W_0_in0);
        REXXC_line = 17;
        /* Printed before W is assigned, so it shows Q's W in its fresh state, not the value of the
           main program's W_0. */
        REXXC_Say(&constant13, &W_0_in0, NULL);
        REXXC_line = 18;
        REXXC_Assign(&W_0_in0, REXXC_ArgValue(args, &constant1, NULL));
        j-=1;
        REXXC_line = 19;
        /* The value passes through REXXC_Return here because W belongs to the scope that
           REXXC_Function ends next. Q(1) gives 1 and Q(2) gives 2. */
        activation->returnValue = REXXC_Return(&W_0_in0);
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

/* Indexed by label number, giving a position in segments; the -1 sends an unknown label to
   REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* P_L */
    2,  /* Q_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Statements in the called code overwrite REXXC_line, so the caller's line is kept here and
       put back at the end. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* "P" at index 0 becomes entry 1 and "Q" at index 1 becomes entry 2; a negative index
           means the name is not a label here. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs segments until one reports SEGMENT_RETURNS. P and Q do so at once, while the main
       program leaves by longjmp and never comes back to this loop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Must follow the last segment, since P and Q use their variables up to their return. Every
       nested P ends its own scope here before its caller goes on. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
