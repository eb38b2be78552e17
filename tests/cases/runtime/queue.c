/* QUILLFEN: queue.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Exercises the REXX queue: lines are added at the front and the back, pulled into variables and
   printed along with the count still waiting. main joins the command-line arguments and gives
   runProgram to the runtime; runProgram records the exit point in env and calls REXXC_Function,
   which turns a label number into a segment and runs it. Statements in the segment share the
   runtime's temporaries, so those that take some must lower j or k again by the same amount. The
   main program ends with a longjmp to env, not by returning through REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The program has no internal labels, so the table holds just its ending NULL, and a call by name
   falls through to UNKNOWN. */
char *labelTable[] = {NULL};
/* Variable entries have a name but start with NULL text, so segment0 has to assign each one before
   a statement reads it. */
SYMBOL_ENTRY FROM_INPUT_12 = {"FROM_INPUT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_15 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_14 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_16 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_17 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_19 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_18 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PAST_END_10 = {"PAST_END", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_11 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ITEM_13 = {"ITEM", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* Constants have no name and carry -1 where variables carry 0. The twelfth and thirteenth inner
   values are the text length and that length plus one, 6 and 7 for "QUEUED", so they must change
   together with the text. */
SYMBOL_ENTRY constant1 = {NULL, {556, 0, 0.000000, "QUEUED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51268, 0, 0.000000, "FROM_INPUT", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {12926, 0, 0.000000, "xy z", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Whole numbers also keep their value in the second inner field, and the 1 in the fifth marks it
   as valid. Without that mark "0" would look like plain text, whose second field is 0 as well. */
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {17374, 0, 0.000000, "Mixed Case", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {40724, 0, 0.000000, "PAST_END", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {30604, 0, 0.000000, "1 2 3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {11288, 0, 0.000000, "ITEM", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program. A longjmp to env arrives here with 1, skips the
       call and lets runProgram return normally, so this frame must stay active while the program
       runs. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because the first argument needs nothing joined in front of it; with fewer than
       two arguments the loop does not run and argPtr is not followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the terminator between two arguments into a blank, which relies on the strings
           lying back to back in memory. For "a", "bc" and "d" argc is 4, two terminators are
           replaced, and argv[1] reads "a bc d". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "queue.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless the routine returns a value. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that opens its own variable scope, so that REXXC_Function closes it
       afterwards. */
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

/* One template per PARSE statement: the variable to fill, then the end marker that stops the scan. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_19),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Z_18),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W_17),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, M_16),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, M_16),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_15),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_15),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, ITEM_13),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FROM_INPUT_12),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_11),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, PAST_END_10),
                                                   PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Numbers of the loops now running, innermost last; loopIndex is the next free place, so
       nesting may not go deeper than 64. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps a finished operand while a later one in the same SAY is evaluated. */
    SYMBOL_ENTRY *hold[1];
    long long I_14_w = 0;
    /* Tells whether I_14_w may be used: 0 means the entry I_14 holds the value, 1 means the native
       copy was just advanced. */
    int I_14_s = 0;
    long long typed0 = 0;
     
    /* In REXX an unassigned variable yields its own name in upper case, so each variable first
       receives its name as its value. The parentheses around REXXC_Assign keep a function-like
       macro of that name from expanding. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&PAST_END_10, &constant17);
        (REXXC_Assign)(&REST_11, &constant20);
        (REXXC_Assign)(&FROM_INPUT_12, &constant2);
        (REXXC_Assign)(&ITEM_13, &constant23);
        (REXXC_Assign)(&I_14, &constant10);
        (REXXC_Assign)(&A_15, &constant8);
        (REXXC_Assign)(&M_16, &constant11);
        (REXXC_Assign)(&W_17, &constant12);
        (REXXC_Assign)(&Z_18, &constant14);
        (REXXC_Assign)(&Y_19, &constant13);
        REXXC_line = 2;
        /* PUSH adds at the front and QUEUE at the back, so the order is now a, b. */
        REXXC_Push("a");
        REXXC_Queue("b");
        REXXC_line = 3;
        /* Prints 2 if the queue was empty at the start. */
        REXXC_Say(REXXC_BuiltinQUEUED(0, NULL), NULL);
        /* Gives back the temporary that held the count; a missing or wrong amount here would shift
           the temporaries of later statements. */
        j-=1;
        REXXC_line = 4;
        /* Takes the front line, a, into the buffer at exprBuf[k] and parses it into Y. k may be
           lowered only after the parse, since the template still reads that buffer. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate0, TRUE);
        k-=1;
        REXXC_line = 5;
        REXXC_Say(&Y_19, NULL);
        REXXC_line = 6;
        /* This line goes in front of b and the next one behind it, so the count printed below is
           3. */
        REXXC_Push("");
        REXXC_line = 7;
        REXXC_Queue("");
        REXXC_line = 8;
        REXXC_Say(REXXC_BuiltinQUEUED(0, NULL), NULL);
        j-=1;
        REXXC_line = 9;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate1, FALSE);
        k-=1;
        REXXC_line = 10;
        /* The brackets make the exact start and end of the pulled text visible. The two joins take
           two temporaries, hence the 2 below. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant15, &Z_18), &constant16), NULL);
        j-=2;
        REXXC_line = 11;
        /* Takes b, leaving one line. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate2, TRUE);
        k-=1;
        /* C does not fix the order in which arguments are evaluated, so the joined text is built
           and held in a statement of its own before the count is asked for. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(&constant15, &W_17), &constant16));
        REXXC_Say(hold[0], REXXC_BuiltinQUEUED(0, NULL), NULL);
        /* Two joins, the held text and the count make four. */
        j-=4;
        REXXC_line = 12;
        /* Goes behind the one line still waiting, so the next pull gets that older line and the
           pull after it gets "Mixed Case". */
        REXXC_Queue("Mixed Case");
        REXXC_line = 13;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate3, FALSE);
        k-=1;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant15, &M_16), &constant16), NULL);
        j-=2;
        REXXC_line = 14;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate4, FALSE);
        k-=1;
        /* Both lines are gone by now, so the count printed is 0. */
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(&constant15, &M_16), &constant16));
        REXXC_Say(hold[0], REXXC_BuiltinQUEUED(0, NULL), NULL);
        j-=4;
        REXXC_line = 15;
        /* Pushed first and queued second, the two lines come out in the order "1 2 3", "xy z". */
        REXXC_Push("1 2 3");
        REXXC_line = 16;
        REXXC_Queue("xy z");
        REXXC_line = 17;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate5, TRUE);
        k-=1;
        REXXC_Say(&A_15, NULL);
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate6, TRUE);
        k-=1;
        REXXC_Say(&A_15, NULL);
        REXXC_line = 18;
        (REXXC_Assign)(&I_14, &constant5);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 18;
        if ((REXXC_TYPED_READY(I_14, I_14_w, I_14_s) ? I_14_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_14, I_14_s, I_14_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* Queues "item 1", "item 2" and "item 3", in that order. */
        REXXC_Queue(getString(REXXC_BlankJoin(&constant9, REXXC_Current(&I_14, I_14_s, I_14_w), NULL)));
        j-=1;
        /* The sum goes to typed0 first, so I_14_w changes only if the result passes the
           whole-number check. */
        if (REXXC_TYPED_READY(I_14, I_14_w, I_14_s) && REXXC_FitsWhole(typed0 = I_14_w + 1))
            I_14_w = typed0, I_14_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_14, I_14_s, I_14_w), 1);
            /* The entry was just incremented, which makes the native copy stale. */
            I_14_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        /* Lands ahead of the three items, so the loop below prints "first" before "item 1". */
        REXXC_Push("first");
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 20;
        /* Asks for the count again on each pass: 4, 3, 2, 1, then 0, which leaves the loop. */
        if (!REXXC_GreaterVN_(REXXC_BuiltinQUEUED(0, NULL), 0))
        {
            /* The jump skips the release in the other branch, so the count's temporary is given
               back on both paths. */
            j-=1;
            goto DO_2_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 21;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate7, FALSE);
        k-=1;
        REXXC_line = 22;
        REXXC_Say(&ITEM_13, NULL);
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 24;
        /* The loop has drained the queue, and REXX then takes PULL from the default input stream,
           as it does for the two pulls that follow. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate8, TRUE);
        k-=1;
        REXXC_line = 25;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant15, &FROM_INPUT_12), &constant16), NULL);
        j-=2;
        REXXC_line = 26;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate9, FALSE);
        k-=1;
        REXXC_line = 27;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant15, &REST_11), &constant16), NULL);
        j-=2;
        REXXC_line = 28;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate10, TRUE);
        k-=1;
        REXXC_line = 29;
        hold[0] = REXXC_Held(REXXC_Join(REXXC_Join(&constant15, &PAST_END_10), &constant16));
        REXXC_Say(hold[0], REXXC_BuiltinQUEUED(0, NULL), NULL);
        j-=4;
        goto EXIT_LABEL;
        if (I_14_s) REXXC_WriteShadow(&I_14, I_14_w, I_14_s), I_14_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns to the setjmp in runProgram, which passes over the rest of REXXC_Function. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number; a negative entry means that no segment here implements the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Kept because the called code sets REXXC_line to its own lines. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* labelTable leaves out the main program, so its index 0 belongs to label number 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Not an internal routine: run it by name, with the arguments flattened into one line, and
       wrap the text that comes back. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment's result is the index of the one to run next. Only the first gets the requested
       entry; those reached by running on get 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
