/* QUILLFEN: parse_in_place.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program in which each PARSE reads a variable, or an argument made from one,
   that is also a target of its own template, so the old text must survive while its pieces are
   being stored. main joins the command line and hands runProgram to the runtime, which enters the
   program through REXXC_Function. That dispatcher runs segment0 for the main program and segment1
   for the CUT routine. Both work on the same global variables, which is how CUT hands its results
   back. The main program finishes by jumping to env, so runProgram must still be active at that
   moment. */
#define MAIN_PROGRAM_L      0
#define CUT_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* A label's position here plus one is its label number, so "CUT" at index 0 matches CUT_L, which
   is 1. The main program has no entry. A new label must be added in the same order here, in the
   defines and in labelSegment. */
char *labelTable[] = {"CUT",
                      NULL};
SYMBOL_ENTRY A_5 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_4 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_6 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_2 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_0 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_3 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_7 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_8 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CUT_1 = {"CUT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType T_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* In these constants the twelfth and thirteenth values follow from the text: its length, and its
   length plus one for the closing NUL. "red green blue" has 14 characters, so it carries 14 and
   15. Changing a text means changing both numbers with it. */
SYMBOL_ENTRY constant1 = {NULL, {2034, 0, 0.000000, "red green blue", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {64226, 0, 0.000000, "one,two,three", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {65272, 0, 0.000000, "first second third", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {39586, 0, 0.000000, "one two three", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {90, 0, 0.000000, ",", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {122, 0, 0.000000, "<", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {126, 0, 0.000000, ">", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {24270, 0, 0.000000, "lower case words", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {27988, 0, 0.000000, "one two. three four", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {37138, 0, 0.000000, "NO LOWER CASE", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {58570, 0, 0.000000, "alpha beta gamma delta", 0, 0, 1, 1, 1, 0, 0, 22, 23, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {61720, 0, 0.000000, "one two three four", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {38708, 0, 0.000000, "UPPER CASE 123 words", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {2634, 0, 0.000000, "CUT", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* A compound variable is addressed by its stem plus a NULL-ended list of tails, so T_0_S with
   compound0 means T.1 and with compound1 means T.2. Those two are written by parseTemplate9;
   compound2 and compound3 are used to print the values, so their tails must stay equal to the
   first pair. */
SYMBOL_ENTRY *compound0[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant8,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass through setjmp yields 0 and starts the program. When the program ends,
       longjmp brings control back here with 1, the call is skipped and the function returns
       normally to its caller. This drops whatever calls were still open in between. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] is already the start of the joined text. With no
       arguments argv[1] is NULL, but then the loop below is not entered and the pointer is not
       followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    T_0_S.name.v.string = "T.";
    /* The name "T." is usable only as text, so the numeric forms are marked as not valid. This has
       to be done before the program starts, because the stem gets no starting value in segment0 as
       the simple variables do. */
    T_0_S.name.v.string_ok = TRUE;
    T_0_S.name.v.number_ok = FALSE;
    T_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass finds the end of the text so far and turns its NUL into a blank, which relies
           on the argument strings lying one after another in memory. With argc 4 there are two
           passes, so three arguments read as one string from argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "parse_in_place.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result. Neither segment here does, so a call to CUT
       gives NULL and its caller ignores the value. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_8),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_4),
                                                  PARSE_ITEM_END};
/* The commas are literal patterns, so the text is cut at them and not at blanks. "one,two,three"
   gives A_5 "one", S_6 "two" and C_4 "three". */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_4),
                                                  PARSE_ITEM_END};
/* Here constant6 is a period to search for, while PARSE_ITEM_IGNORE is the Rexx placeholder that
   takes a word and drops it. From "one two. three four", A_5 gets "one" and S_6 "two"; after the
   period "three" is dropped and Y_3 gets "four". */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant6),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_3),
                                                  PARSE_ITEM_END};
/* The two placeholders matter: without them S_6 would be the last target and take the whole text.
   With them "one two three" leaves just "one" in S_6. */
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, T_0_S, compound0),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_6),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, T_0_S, compound1),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    /* A Rexx variable that has not been set yields its own name in capitals, so each simple
       variable first gets that name as its value; W_0 becomes "W". This must come before the first
       real statement. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&W_0, &constant16);
        (REXXC_Assign)(&CUT_1, &constant25);
        (REXXC_Assign)(&V_2, &constant15);
        (REXXC_Assign)(&Y_3, &constant17);
        (REXXC_Assign)(&C_4, &constant12);
        (REXXC_Assign)(&A_5, &constant11);
        (REXXC_Assign)(&S_6, &constant14);
        (REXXC_Assign)(&WORD_7, &constant18);
        (REXXC_Assign)(&REST_8, &constant20);
        REXXC_line = 2;
        (REXXC_Assign)(&REST_8, &constant22);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* Leaves the loop once REST_8 no longer differs from the empty text. Starting from "alpha
           beta gamma delta" the body runs four times, once for each word, and the fifth test ends
           it. */
        if (!REXXC_NotEqualSV_("", &REST_8))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* WORD_7 takes the first word and REST_8, the source itself, takes what follows. That
           shrinking is what makes the loop end: after the first pass WORD_7 is "alpha" and REST_8
           is "beta gamma delta". */
        REXXC_ParseValue(&REST_8, parseTemplate0, FALSE);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &WORD_7), &constant10), REXXC_Join(REXXC_Join(&constant9, &REST_8), &constant10), NULL);
        /* Gives back the temporary results used by the statement above, one for each REXXC_Join:
           two joins for each bracketed value, two values, so 4. The amount must follow any change
           to the expression, here and after the other statements. */
        j-=4;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        (REXXC_Assign)(&S_6, &constant23);
        REXXC_line = 8;
        /* The source is the first target. S_6 becomes "one", yet A_5 must still get "two" and C_4
           "three four" from the old text; reading S_6 again after storing into it would leave
           nothing for them. */
        REXXC_ParseValue(&S_6, parseTemplate1, FALSE);
        REXXC_line = 9;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &C_4), &constant10), NULL);
        j-=6;
        REXXC_line = 10;
        (REXXC_Assign)(&S_6, &constant23);
        REXXC_line = 11;
        /* Now the source is the middle target, so one piece is stored before it is overwritten and
           one after. The expected split is "one", "two" and "three four", the last target taking
           all that remains. */
        REXXC_ParseValue(&S_6, parseTemplate2, FALSE);
        REXXC_line = 12;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, &C_4), &constant10), NULL);
        j-=6;
        REXXC_line = 13;
        (REXXC_Assign)(&S_6, &constant2);
        REXXC_line = 14;
        REXXC_ParseValue(&S_6, parseTemplate3, FALSE);
        REXXC_line = 15;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, &C_4), &constant10), NULL);
        j-=6;
        REXXC_line = 16;
        (REXXC_Assign)(&S_6, &constant19);
        REXXC_line = 17;
        REXXC_ParseValue(&S_6, parseTemplate4, FALSE);
        REXXC_line = 18;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, &Y_3), &constant10), NULL);
        j-=6;
        REXXC_line = 19;
        (REXXC_Assign)(&S_6, &constant4);
        REXXC_line = 20;
        REXXC_ParseValue(&S_6, parseTemplate5, FALSE);
        REXXC_line = 21;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), NULL);
        j-=2;
        REXXC_line = 22;
        (REXXC_Assign)(&S_6, &constant13);
        REXXC_line = 23;
        /* From here three parses pass TRUE as the last argument where the earlier ones pass FALSE.
           Their sources differ in letter case: this one is all small letters, the next is mixed,
           and the third is all capitals. */
        REXXC_ParseValue(&S_6, parseTemplate6, TRUE);
        REXXC_line = 24;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), NULL);
        j-=4;
        REXXC_line = 25;
        (REXXC_Assign)(&S_6, &constant24);
        REXXC_line = 26;
        REXXC_ParseValue(&S_6, parseTemplate7, TRUE);
        REXXC_line = 27;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), NULL);
        j-=4;
        REXXC_line = 28;
        (REXXC_Assign)(&S_6, &constant21);
        REXXC_line = 29;
        REXXC_ParseValue(&S_6, parseTemplate8, TRUE);
        REXXC_line = 30;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &A_5), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, &C_4), &constant10), NULL);
        j-=6;
        REXXC_line = 31;
        (REXXC_Assign)(&S_6, &constant3);
        REXXC_line = 32;
        /* The source sits between two compound targets, so T.1 gets "first", S_6 gets "second" and
           T.2 gets "third". */
        REXXC_ParseValue(&S_6, parseTemplate9, FALSE);
        REXXC_line = 33;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, (REXXC_EvalCompound)(&T_0_S, compound2)), &constant10), REXXC_Join(REXXC_Join(&constant9, &S_6), &constant10), REXXC_Join(REXXC_Join(&constant9, (REXXC_EvalCompound)(&T_0_S, compound3)), &constant10), NULL);
        /* Eight and not six, because the two REXXC_EvalCompound calls each use a temporary result
           besides the six joins. */
        j-=8;
        REXXC_line = 35;
        (REXXC_Assign)(&V_2, &constant1);
        REXXC_line = 36;
        /* V_2 is passed as the argument and is also assigned inside CUT. Since CUT opens no scope
           of its own, the line printed next shows its work: V_2 holds "green blue" and W_0 holds
           "red". */
        REXXC_Function(CUT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &V_2)));
        k-=1;
        REXXC_line = 37;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant9, &V_2), &constant10), REXXC_Join(REXXC_Join(&constant9, &W_0), &constant10), NULL);
        j-=4;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the whole program by returning to the setjmp in runProgram. The loop in
           REXXC_Function therefore does not resume for the main program, and its closing steps are
           not run. */
        longjmp(env, 1);
}

static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_0),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_2),
                                                   PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CUT_LABEL:

        REXXC_line = 39;
        /* W_0 takes the first word of the argument text and V_2 the rest. Storing into V_2 must
           not disturb the text being split, which came from V_2 in the caller. */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate10, FALSE);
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

/* Indexed by label number and giving the position in segments. The -1 for UNKNOWN marks a name
   with no code in this program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* CUT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the called routine sets REXXC_line for its own statements. CUT leaves it at 39,
       and the caller needs 36 back. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known range means the routine is looked up by name. Index 0 becomes
       entry 1, since labelTable leaves out the main program; a name that is not found becomes
       UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A label without a segment is handed to REXXC_Run by name, with the arguments as one line of
       text. This path returns at once, since no segment has run and REXXC_line was not changed
       here. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the number of the next one to run, or -1 to stop. After the first, entry
       is reset to MAIN_PROGRAM_L, so the label asked for applies to the first segment only. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
