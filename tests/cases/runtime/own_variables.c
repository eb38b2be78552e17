/* QUILLFEN: own_variables.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program whose labels check which variables a routine owns, shares or exposes.
   main joins the command line and hands runProgram to the runtime, which enters REXXC_Function
   with the main label. That function maps a label id to a segment function and keeps calling
   segments until one reports a return, so code can run on from one label into the next. Segments
   share the global symbol entries; a routine that opens a scope flags this in its Activation, and
   REXXC_Function closes the scope afterwards. The main segment leaves by longjmp, so env must be
   set first. */
#define MAIN_PROGRAM_L      0
#define RUNSINTO_L          1
#define EXPOSING_L          2
#define RUNSON_L            3
#define COUNTDOWN_L         4
#define DROPPED_L           5
#define PEEK_L              6
#define PONG_L              7
#define TAIL_L              8
#define PING_L              9
#define SHARES_L            10
#define PLAIN_L             11
#define HELPER_L            12
#define OUTER_L             13
#define UNKNOWN             14
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The main program has no name here, so the name at index i belongs to label id i + 1: "RUNSINTO"
   at 0 is RUNSINTO_L, which is 1. REXXC_Function depends on this offset, so the order must follow
   the ids above. NULL ends the table. */
char *labelTable[] = {"RUNSINTO",
                      "EXPOSING",
                      "RUNSON",
                      "COUNTDOWN",
                      "DROPPED",
                      "PEEK",
                      "PONG",
                      "TAIL",
                      "PING",
                      "SHARES",
                      "PLAIN",
                      "HELPER",
                      "OUTER",
                      NULL};
/* The entries without an _in suffix are used by the main program and by the routines that have no
   entry of their own for the name. COUNTDOWN, PING and PONG all work on X_7 and depend on scopes
   to keep the values of nested calls apart. */
SYMBOL_ENTRY T_5 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_3 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_6 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PEEK_0 = {"PEEK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY GOT_2 = {"GOT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HELPER_1 = {"HELPER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ROUND_4 = {"ROUND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Separate entries for variables that belong to one routine: the _in0 entry is used by DROPPED,
   the _in1 pair by OUTER and the _in2 pair by PLAIN. Each is passed to REXXC_OwnVariable on entry
   to its routine. */
SYMBOL_ENTRY X_7_in0 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY GOT_2_in1 = {"GOT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7_in1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7_in2 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_6_in2 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType K_0_S;
/* In each constant the two numbers after the flags are the text length and the length plus one for
   the terminator, here 10 and 11 for "exposing w". Changing a text means changing both. */
SYMBOL_ENTRY constant0 = {NULL, {15526, 0, 0.000000, "exposing w", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {20602, 0, 0.000000, "tail k.", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {15308, 0, 0.000000, "set by helper", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Numeric constants carry their value in the second field next to the text, and their flags differ
   from those of plain text. constant21, for example, holds 10 together with "10" and the lengths 2
   and 3. */
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {64466, 0, 0.000000, "shares x", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {5770, 0, 0.000000, "EXPOSING", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {7976, 0, 0.000000, "RUNSON", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {31376, 0, 0.000000, "COUNTDOWN", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {60262, 0, 0.000000, "outer", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {65042, 0, 0.000000, "count", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {46978, 0, 0.000000, "outer x", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {33812, 0, 0.000000, "DROPPED", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {8884, 0, 0.000000, "PEEK", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {56094, 0, 0.000000, "plain", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {2228, 0, 0.000000, "runs on x", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {9140, 0, 0.000000, "PONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {3466, 0, 0.000000, "set", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {38970, 0, 0.000000, "main k.2", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {60510, 0, 0.000000, " helper sees", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {8282, 0, 0.000000, "TAIL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {9076, 0, 0.000000, "PING", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {14068, 0, 0.000000, "pong", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {3326, 0, 0.000000, " plain sees", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {13594, 0, 0.000000, "tail", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {38940, 0, 0.000000, "main x", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {38942, 0, 0.000000, "main y", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {13876, 0, 0.000000, "ping", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {17364, 0, 0.000000, "exposing", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {10978, 0, 0.000000, "SHARES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {32674, 0, 0.000000, "shares", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {36446, 0, 0.000000, "PLAIN", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {33020, 0, 0.000000, "ran into", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {12868, 0, 0.000000, "zero", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {8340, 0, 0.000000, "runs on", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {2586, 0, 0.000000, "GOT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {24450, 0, 0.000000, "(seen by peek)", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {60960, 0, 0.000000, "HELPER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {35186, 0, 0.000000, "ROUND", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Tail lists for the stem K., each ended by NULL. A constant entry gives a fixed tail, so this one
   names K.2, while the lists holding T_5 follow whatever T contains at the time of the call. */
SYMBOL_ENTRY *compound0[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&T_5,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&T_5,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant7,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and starts the program. A later longjmp(env, 1) lands here with 1,
       skips the call and lets runProgram return normally to REXXC_RunMain, however deep the calls
       were. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined line. With fewer than two
       entries argPtr is not dereferenced, since the loop below does not run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    K_0_S.name.v.string = "K.";
    /* The stem's name is plain text, so the string form is marked valid and both numeric forms
       invalid. This is done before the runtime starts and before any K. access. */
    K_0_S.name.v.string_ok = TRUE;
    K_0_S.name.v.number_ok = FALSE;
    K_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the terminator of the text so far and overwrites it with a blank, which merges the
           next argument into the same string. For the arguments a, b and c two passes give "a b
           c". This relies on the argument strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "own_variables.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment returns a value; PEEK and HELPER return without one, and their
       callers ignore the result. */
    SYMBOL_ENTRY *returnValue;
    /* Set to TRUE by a segment that has raised scope. It tells REXXC_Function to close that scope
       once the whole chain of segments has finished, not after each segment. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps the results of calls made for one statement until that statement's output or return
       value is built. This fixes the order of evaluation, which C leaves open for function
       arguments. */
    SYMBOL_ENTRY *hold[2];
    /* Native copy of ROUND, so that the loop can count without going through the symbol each time.
       ROUND_4_s tells whether the copy is ahead of the symbol: it becomes 1 after a native
       increment and 0 once the symbol is current again. */
    long long ROUND_4_w = 0;
    int ROUND_4_s = 0;
    long long typed0 = 0;
     
    /* An unassigned Rexx variable yields its own name in upper case, so each simple variable first
       receives its name as its value. The assignments that follow then give X, Y, T and K.2 the
       main program's values, which later output shows to be kept or changed by the calls. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&PEEK_0, &constant26);
        (REXXC_Assign)(&HELPER_1, &constant53);
        (REXXC_Assign)(&GOT_2, &constant50);
        (REXXC_Assign)(&W_3, &constant23);
        (REXXC_Assign)(&ROUND_4, &constant54);
        (REXXC_Assign)(&T_5, &constant22);
        (REXXC_Assign)(&Y_6, &constant25);
        (REXXC_Assign)(&X_7, &constant24);
        REXXC_line = 4;
        (REXXC_Assign)(&X_7, &constant39);
        (REXXC_Assign)(&Y_6, &constant40);
        (REXXC_Assign)(&T_5, &constant7);
        (REXXC_SetCompound)(&K_0_S, &constant32, compound0);
        REXXC_line = 5;
        (REXXC_Assign)(&ROUND_4, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* Tests before the body, comparing natively when the copy is usable and through the
           runtime otherwise. ROUND takes the values 1 and 2 in the body, and the loop is left when
           it reaches 3. */
        if ((REXXC_TYPED_READY(ROUND_4, ROUND_4_w, ROUND_4_s) ? ROUND_4_w > 2 : REXXC_GreaterVN_(REXXC_Current(&ROUND_4, ROUND_4_s, ROUND_4_w), 2)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* Writes a pending native count back to the symbol before a call, so called code finds the
           current value there. Clearing the state also makes later reads go to the symbol, in case
           the call changed it. The same step precedes the other calls below. */
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(PLAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_4, ROUND_4_s, ROUND_4_w)))));
        REXXC_Say(&constant27, hold[0], &constant31, &X_7, &Y_6, NULL);
        /* j and k index the shared temporary buffers, and each statement gives back what it took.
           Here that is one j for the returned value and one k for the argument. An unbalanced
           count would shift the slots used by later statements. */
        j-=1;
        k-=1;
        REXXC_line = 7;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(OUTER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_4, ROUND_4_s, ROUND_4_w)))));
        REXXC_Say(&constant17, hold[0], &constant31, &X_7, &Y_6, NULL);
        j-=1;
        k-=1;
        REXXC_line = 5;
        /* The sum goes into typed0 first and is accepted only if REXXC_FitsWhole agrees, so an
           oversized count leaves ROUND_4_w untouched. In that case the runtime does the addition
           on the symbol and the native copy is dropped. */
        if (REXXC_TYPED_READY(ROUND_4, ROUND_4_w, ROUND_4_s) && REXXC_FitsWhole(typed0 = ROUND_4_w + 1))
            ROUND_4_w = typed0, ROUND_4_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&ROUND_4, ROUND_4_s, ROUND_4_w), 1);
            ROUND_4_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(COUNTDOWN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        REXXC_Say(&constant18, hold[0], &constant31, &X_7, NULL);
        j-=1;
        k-=1;
        REXXC_line = 10;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(PING_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant10))));
        REXXC_Say(&constant41, hold[0], &constant31, &X_7, NULL);
        j-=1;
        k-=1;
        REXXC_line = 11;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(SHARES_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant11))));
        REXXC_Say(&constant45, hold[0], &constant31, &X_7, &Y_6, NULL);
        j-=1;
        k-=1;
        REXXC_line = 12;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(EXPOSING_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant12))));
        REXXC_Say(&constant42, hold[0], &constant31, &W_3, NULL);
        j-=1;
        k-=1;
        REXXC_line = 13;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(RUNSON_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13))));
        /* RUNSON is called twice in one statement to take both of its paths: 7 returns at its own
           RETURN, while 3 runs on into RUNSINTO. The first result waits in hold[0] during the
           second call. */
        hold[1] = REXXC_Returned(REXXC_Function(RUNSON_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        REXXC_Say(&constant49, hold[0], &constant31, hold[1], &constant31, &X_7, NULL);
        j-=2;
        k-=2;
        REXXC_line = 14;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(TAIL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        REXXC_Say(&constant38, hold[0], &constant31, &T_5, (REXXC_EvalCompound)(&K_0_S, compound1), NULL);
        /* Two value slots but one argument slot: the K.2 lookup takes a temporary as the returned
           value does, yet it passes no argument. */
        j-=2;
        k-=1;
        REXXC_line = 15;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DROPPED_L, NULL, NULL));
        REXXC_Say(&constant44, hold[0], &constant31, &X_7, NULL);
        j-=1;
        goto EXIT_LABEL;
        if (ROUND_4_s) REXXC_WriteShadow(&ROUND_4, ROUND_4_w, ROUND_4_s), ROUND_4_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the program by jumping back to runProgram, so the code after the segment loop in
           REXXC_Function is not run for the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PLAIN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        /* Must follow scope++, so that X and Y are claimed for the scope just opened. The SAY
           below comes before any assignment to them and shows what a fresh variable of this
           routine looks like. */
        REXXC_OwnVariable(&X_7_in2);
        REXXC_OwnVariable(&Y_6_in2);
        REXXC_line = 19;
        REXXC_Say(&constant37, &X_7_in2, &Y_6_in2, NULL);
        REXXC_line = 20;
        REXXC_ParseArgument(args, 0, FALSE, &X_7_in2);
        REXXC_line = 21;
        /* Y is ten times the length of X. For the argument 1 that is 10; for "outer x 1", passed
           by OUTER, the length is 9 and Y becomes 90. */
        REXXC_Assign(&Y_6_in2, REXXC_MultiplyNV(10, CN(REXXC_TextLength(&X_7_in2)), &constBuf[j++]));
        j-=2;
        REXXC_line = 22;
        /* The result is built from this routine's own variables while its scope is still open;
           REXXC_Function closes the scope after the segment has returned. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&X_7_in2, &Y_6_in2, NULL));
        j-=1;
        /* fn keeps the label the chain was started with. If it is the main program, control ran
           into this label without a call, so RETURN ends the program with this value instead of
           going back to a caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OUTER_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&GOT_2_in1);
        REXXC_OwnVariable(&X_7_in1);
        REXXC_line = 25;
        REXXC_Assign(&X_7_in1, REXXC_BlankJoin(&constant19, REXXC_ArgValue(args, &constant6, NULL), NULL));
        j-=2;
        REXXC_line = 26;
        /* PLAIN has its own X and Y entries, so this call leaves OUTER's X intact. With the
           argument 1 the routine returns "outer x 1 / outer x 1 90". */
        REXXC_Assign(&GOT_2_in1, REXXC_Returned(REXXC_Function(PLAIN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &X_7_in1)))));
        j-=1;
        k-=1;
        REXXC_line = 27;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&X_7_in1, &constant3, &GOT_2_in1, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    COUNTDOWN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 30;
        REXXC_ParseArgument(args, 0, FALSE, &X_7);
        REXXC_line = 31;
        /* Recursion stops at exactly zero, so the argument must be a whole number that is not
           negative. */
        if (!REXXC_EqualNV_(0, &X_7))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* A constant does not depend on the scope about to close, so it is stored directly,
           without REXXC_Return. */
        activation->returnValue = &constant48;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 32;
        /* X is held before the nested call and read again after it, which shows that the inner
           scope gave X back. COUNTDOWN(3) yields "3 2 1 zero 1 2 3": the left half comes from the
           held values, the right half from the later reads. */
        hold[0] = REXXC_Held(&X_7);
        hold[1] = REXXC_Returned(REXXC_Function(COUNTDOWN_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&X_7, 1, &constBuf[j++])))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], &X_7, NULL));
        /* Four value slots: the held X, the returned text, the difference and the joined result. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    PING_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 35;
        REXXC_ParseArgument(args, 0, FALSE, &X_7);
        REXXC_line = 36;
        /* Stops at zero or below, not just at zero, because each round trip through PONG lowers X
           by two. From an odd start such as 1, PONG gets 0 and calls PING with -1, which must end
           here too. */
        if (!REXXC_NotGreaterVN_(&X_7, 0))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant5;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 37;
        hold[0] = REXXC_Held(&X_7);
        /* PING and PONG call each other, both using X_7 in scopes of their own. PING(4) gives
           "ping 4 pong 3 ping 2 pong 1 end 1 2 3 4". */
        hold[1] = REXXC_Returned(REXXC_Function(PONG_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&X_7, 1, &constBuf[j++])))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant41, hold[0], hold[1], &X_7, NULL));
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    PONG_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 40;
        REXXC_ParseArgument(args, 0, FALSE, &X_7);
        REXXC_line = 41;
        hold[0] = REXXC_Held(&X_7);
        /* PONG has no stop test of its own; the recursion ends in PING. */
        hold[1] = REXXC_Returned(REXXC_Function(PING_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&X_7, 1, &constBuf[j++])))));
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant36, hold[0], hold[1], &X_7, NULL));
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHARES_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 44;
        REXXC_Assign(&X_7, REXXC_BlankJoin(&constant8, REXXC_ArgValue(args, &constant6, NULL), NULL));
        j-=2;
        REXXC_line = 45;
        /* HELPER opens no scope, so it sees this routine's X and its assignment to Y lands in this
           scope. Y is therefore "set by helper" in the result below, giving "shares x 5 set by
           helper" for 5. The call's result is ignored because HELPER returns none. */
        REXXC_Function(HELPER_L, NULL, NULL);
        REXXC_line = 46;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&X_7, &Y_6, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    EXPOSING_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 49;
        REXXC_Assign(&W_3, REXXC_BlankJoin(&constant0, REXXC_ArgValue(args, &constant6, NULL), NULL));
        j-=2;
        REXXC_line = 50;
        /* PEEK changes W through its exposure, so the value returned below includes the text PEEK
           appended. */
        REXXC_Function(PEEK_L, NULL, NULL);
        REXXC_line = 51;
        activation->returnValue = REXXC_Return(&W_3);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PEEK_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        /* Comes after the new scope is opened and before W is used: it links W to the caller's
           variable. Without it the append would affect a W local to PEEK and EXPOSING would not
           see it. */
        REXXC_Expose(&W_3);
        REXXC_line = 54;
        REXXC_AppendPieces(&W_3, "1", &constant51, NULL);
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    RUNSON_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 58;
        REXXC_Assign(&X_7, REXXC_BlankJoin(&constant28, REXXC_ArgValue(args, &constant6, NULL), NULL));
        j-=2;
        REXXC_line = 59;
        /* The argument takes one temporary for the test, and both branches give it back, since
           either may be the way out. */
        if (!REXXC_GreaterVN_(REXXC_ArgValue(args, &constant6, NULL), 5))
        {
            j-=1;
            goto IF_END_3_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(&X_7);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        /* Running on into the next label: 10 is the index of the RUNSINTO segment. The Activation
           goes along with its scope still open, so the X set here is still visible there. */
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    RUNSINTO_LABEL:

        REXXC_line = 61;
        /* Opens no scope and reads whatever X is current. After RUNSON(3) that is RUNSON's X, so
           the result is "ran into runs on x 3"; a direct call would read the caller's X. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant47, &X_7, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (11);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment11(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TAIL_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 64;
        REXXC_Assign(&T_5, REXXC_ArgValue(args, &constant6, NULL));
        j-=1;
        REXXC_line = 65;
        /* The tail is looked up through T, so T must be assigned first. With the argument 3 this
           sets K.3 to "tail k.3". */
        REXXC_SetCompound(&K_0_S, REXXC_Join(&constant1, &T_5), compound2);
        j-=1;
        REXXC_line = 66;
        /* Reads K. twice: through T, which finds the value just set, and through the fixed tail 2,
           which this routine does not set when T is 3. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&T_5, REXXC_EvalCompound(&K_0_S, compound3), REXXC_EvalCompound(&K_0_S, compound4), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (12);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment12(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DROPPED_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&X_7_in0);
        REXXC_line = 69;
        REXXC_Assign(&X_7_in0, &constant30);
        REXXC_line = 70;
        /* Dropping returns X to its unassigned state, in which a Rexx variable yields its own
           name, so the routine returns "X" and not "set". The main program's X is a different
           entry. */
        REXXC_Drop(&X_7_in0);
        REXXC_line = 71;
        activation->returnValue = REXXC_Return(&X_7_in0);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (13);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment13(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    HELPER_LABEL:

        REXXC_line = 74;
        REXXC_Say(&constant33, &X_7, NULL);
        REXXC_line = 75;
        /* Changes Y in the scope of whoever called, as this routine has opened none. */
        REXXC_Assign(&Y_6, &constant2);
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

/* Position matters: labelSegment and the numbers that segments return are indexes into this table.
   Segments follow the order of the labels in the program, which is what makes running on to the
   next index correct. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
    segment6,
    segment7,
    segment8,
    segment9,
    segment10,
    segment11,
    segment12,
    segment13,
};

/* Indexed by label id, whose order differs from segment order: RUNSON_L is 3 but leads to segment
   9. A new label needs its entry here, in labelTable and in the ids, all in step. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    10,  /* RUNSINTO_L */
    7,  /* EXPOSING_L */
    9,  /* RUNSON_L */
    3,  /* COUNTDOWN_L */
    12,  /* DROPPED_L */
    8,  /* PEEK_L */
    5,  /* PONG_L */
    11,  /* TAIL_L */
    4,  /* PING_L */
    6,  /* SHARES_L */
    1,  /* PLAIN_L */
    13,  /* HELPER_L */
    2,  /* OUTER_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Called segments overwrite REXXC_line with their own source lines, so the caller's line is
       saved here and put back after the call. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* An id outside the known range means the routine is known by name alone. A name found in
       labelTable becomes its id by adding 1; a negative index selects UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* UNKNOWN maps to -1, so a name that is no label here is handed to REXXC_Run with the
       arguments as one line. No segment has run and no scope was opened at this point. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the one to run next, or SEGMENT_RETURNS. RUNSON(3) passes
       through 9, then 10, then stops. entry holds the label for the first segment only, while fn
       and the Activation stay the same for the whole chain. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs once per call, after the last segment, so a scope opened by RUNSON lasts through
       RUNSINTO. Routines that share the caller's variables leave the flag FALSE, and the caller's
       scope stays open. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
