/* QUILLFEN: parse_commas.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks how commas in Rexx PARSE templates behave, in a program already translated to C. A comma
   moves on to the next argument string, so a routine can skip arguments; a parse of a single value
   has no next string, and templates after the first comma see empty text. The main segment does
   the single value parses itself and calls SKIP and SHOUT through REXXC_Function for the argument
   ones. All of them share the same global variables, so what SKIP leaves in SECOND is overwritten
   by the next call. The main segment finishes by a longjmp to env. */
#define MAIN_PROGRAM_L      0
#define SKIP_L              1
#define SHOUT_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Must keep the order of the _L codes, which are these positions plus one: SKIP is 1 and SHOUT is
   2. The search by name ends at NULL. */
char *labelTable[] = {"SKIP",
                      "SHOUT",
                      NULL};
SYMBOL_ENTRY SECOND_2 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_6 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_5 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_4 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_7 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_9 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_8 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOURTH_1 = {"FOURTH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SKIP_10 = {"SKIP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_0 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOUT_3 = {"SHOUT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {62304, 0, 0.000000, "left right", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {14480, 0, 0.000000, "more", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {14712, 0, 0.000000, "only", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {34396, 0, 0.000000, "FOURTH", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8866, 0, 0.000000, "SKIP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {40362, 0, 0.000000, "second=", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {35658, 0, 0.000000, "SHOUT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {19464, 0, 0.000000, "fourth=", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {16990, 0, 0.000000, "mixed Case", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The zero result is the first pass and starts the program; the longjmp that ends it returns
       here with 1 and falls through to the end. */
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
        /* After each blank is written, the scan goes on from that blank through the following
           argument, so the text is walked only once. The arguments must be adjacent in memory for
           this to work. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "parse_commas.rex";
    REXXC_Initialize();
    /* argv[1] holds the whole joined command line by now. Without arguments NULL is passed on in
       its place. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_9),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_8),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_6),
                                                  PARSE_ITEM_END};
/* The two targets share one empty text in this program, so both Q and R end up empty instead of
   keeping their old values. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_4),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Each variable starts with its own name as its value, as Rexx has it for unassigned
           variables. An empty result in the output therefore shows that a parse did assign the
           variable. */
        REXXC_Assign(&FIRST_0, &constant19);
        REXXC_Assign(&FOURTH_1, &constant15);
        REXXC_Assign(&SECOND_2, &constant1);
        REXXC_Assign(&SHOUT_3, &constant21);
        REXXC_Assign(&R_4, &constant6);
        REXXC_Assign(&Q_5, &constant5);
        REXXC_Assign(&P_6, &constant4);
        REXXC_Assign(&S_7, &constant7);
        REXXC_Assign(&Y_8, &constant10);
        REXXC_Assign(&X_9, &constant9);
        REXXC_Assign(&SKIP_10, &constant17);
        REXXC_line = 2;
        /* The count 3 must equal the number of values after it. In SKIP the second argument,
           "two", goes to SECOND, while "one" and "three" are passed over. */
        REXXC_Function(SKIP_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant0, &constant8, &constant16)));
        k-=1;
        REXXC_line = 3;
        /* With a single argument there is nothing at positions 2 and 4, so both SECOND and FOURTH
           come out empty. */
        REXXC_Function(SKIP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant14)));
        k-=1;
        REXXC_line = 4;
        /* The only target takes the whole text, so X becomes "a b", blank included. The word after
           the blank does not move on to Y. */
        REXXC_Parse("a b", parseTemplate0, FALSE);
        /* This is the part after the comma. There is no second string, so an empty one is parsed,
           and Y becomes empty instead of keeping "Y". */
        REXXC_Parse("", parseTemplate1, FALSE);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant11, &X_9), &constant12), REXXC_Join(REXXC_Join(&constant11, &Y_8), &constant12), NULL);
        /* Four joins, two for each bracketed value, used four slots. */
        j-=4;
        REXXC_line = 6;
        REXXC_Assign(&S_7, &constant3);
        REXXC_line = 7;
        /* The same rule for a variable: P takes all of "left right", and the empty parse that
           follows clears Q and R. */
        REXXC_ParseValue(&S_7, parseTemplate2, FALSE);
        REXXC_Parse("", parseTemplate3, FALSE);
        REXXC_line = 8;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant11, &P_6), &constant12), REXXC_Join(REXXC_Join(&constant11, &Q_5), &constant12), REXXC_Join(REXXC_Join(&constant11, &R_4), &constant12), NULL);
        j-=6;
        REXXC_line = 9;
        REXXC_Function(SHOUT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant24, &constant13)));
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* A template with no items assigns nothing. It stands for an argument skipped between commas, and
   keeps the numbering of the arguments after it. */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_END};
 
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    SKIP_LABEL:

        REXXC_line = 11;
        REXXC_Parse(REXXC_ArgText(args, 1), parseTemplate4, FALSE);
        /* The argument number comes from the place between the commas, so SECOND reads argument 2
           whatever argument 1 held. */
        REXXC_ParseArgument(args, 2, FALSE, &SECOND_2);
        REXXC_Parse(REXXC_ArgText(args, 3), parseTemplate5, FALSE);
        REXXC_ParseArgument(args, 4, FALSE, &FOURTH_1);
        REXXC_line = 12;
        hold[0] = REXXC_Held(REXXC_Join(&constant20, &SECOND_2));
        /* The closing dot marks the end of the value, so an empty FOURTH shows as "fourth=." in
           the output. */
        hold[1] = REXXC_Held(REXXC_Join(REXXC_Join(&constant23, &FOURTH_1), &constant2));
        /* ARG without an operand gives the number of arguments passed, 3 for the first call and 1
           for the second, whatever the templates skipped. */
        REXXC_Say(hold[0], hold[1], REXXC_ArgValue(args, NULL, NULL), NULL);
        /* Three joins, two held values and the argument count make six slots. */
        j-=6;
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHOUT_LABEL:

        REXXC_line = 14;
        /* Passes TRUE as the case option where SKIP passes FALSE. FIRST and SECOND are the
           program's shared variables, so the empty SECOND from the last SKIP call is replaced
           here. */
        REXXC_ParseArgument(args, 1, TRUE, &FIRST_0);
        REXXC_ParseArgument(args, 2, TRUE, &SECOND_2);
        REXXC_line = 15;
        REXXC_Say(&FIRST_0, &SECOND_2, NULL);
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

/* The order must agree with the numbers in labelSegment, which index this table. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SKIP_L */
    2,  /* SHOUT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Only a call with a code out of range is resolved by name: "SHOUT" is found at 1 and gives
       entry 2. Calls that pass a valid code can therefore give NULL as the name, as the ones above
       do. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative segment belongs to UNKNOWN, so the call goes to an external routine under the
       given name, and its text result is turned into a return value. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SKIP and SHOUT each return SEGMENT_RETURNS after one pass, while the main segment leaves by
       longjmp and does not come back to this loop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the line the caller was on, since the routine's statements have overwritten the
       global number. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
