/* QUILLFEN: clause_forms.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program that parses simple and compound variables back into themselves, calls a
   routine with one and with two arguments, and takes two IF branches on the value of S. Control
   goes from main through the runtime to runProgram and then to REXXC_Function, which runs the
   numbered segments. The stem names must be filled in by main before the program starts, because
   segment0 uses both stems. An exit jumps back to runProgram through env, while a routine's return
   goes back through REXXC_Function to its caller. */
#define MAIN_PROGRAM_L      0
#define SHOW_L              1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Label numbers run one ahead of the indexes here: SHOW sits at index 0 and has number 1. The
   order must therefore follow the label defines. */
char *labelTable[] = {"SHOW",
                      NULL};
SYMBOL_ENTRY A_4 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_3 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_2 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_5 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHOW_0 = {"SHOW", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SET_1 = {"SET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType NEVER_1_S;
RexxStemType B_0_S;
SYMBOL_ENTRY constant0 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {15608, 0, 0.000000, "else", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {3930, 0, 0.000000, "got", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {64592, 0, 0.000000, "then in upper case", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {8956, 0, 0.000000, "SHOW", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {20572, 0, 0.000000, "tail x", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {2250, 0, 0.000000, "SET", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {2716, 0, 0.000000, "ABC", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {39182, 0, 0.000000, "not me", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {16990, 0, 0.000000, "mixed Case", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* Tail lists end with NULL. C_3 is listed by address, so that tail follows the value C has when
   the list is used, while constant3 stands for a fixed tail of 1. */
SYMBOL_ENTRY *compound0[] = {&C_3,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&C_3,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&C_3,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&C_3,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant3,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&SET_1,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&SET_1,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&SET_1,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argv[1] already begins the joined text, so joining starts with argument 2. With no
       arguments, argv[1] is NULL but the loop body does not run, so argPtr is not read through. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    NEVER_1_S.name.v.string = "NEVER.";
    /* Only the text form of a stem name is marked usable. The number and floating flags are off
       because a name such as NEVER. has no numeric value. */
    NEVER_1_S.name.v.string_ok = TRUE;
    NEVER_1_S.name.v.number_ok = FALSE;
    NEVER_1_S.name.v.floating_ok = FALSE;
    B_0_S.name.v.string = "B.";
    B_0_S.name.v.string_ok = TRUE;
    B_0_S.name.v.number_ok = FALSE;
    B_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The scan stops at the terminator that ends the text so far and a blank replaces it. For
           words a and b lying next to each other, argv[1] then reads as "a b". The next pass goes
           on from that blank. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "clause_forms.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a value, as after the plain return in segment1. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Must stay outside the index range of segments, since a segment may also answer with the index of
   the next one to run. */
#define SEGMENT_RETURNS             (-1)

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_5),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_4),
                                                  PARSE_ITEM_END};
/* The target is the same element that is passed as the source, B.C, through a second tail list
   with the same content. The parse therefore replaces the value it reads. */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, B_0_S, compound3),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, B_0_S, compound5),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, NEVER_1_S, compound9),
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* An unset Rexx variable has its own name as its value. These assignments give that
           starting state, so C still holds "C" when it is used as a tail below. */
        REXXC_Assign(&SHOW_0, &constant14);
        REXXC_Assign(&SET_1, &constant16);
        REXXC_Assign(&D_2, &constant10);
        REXXC_Assign(&C_3, &constant9);
        REXXC_Assign(&A_4, &constant8);
        REXXC_Assign(&S_5, &constant11);
        REXXC_line = 2;
        REXXC_Assign(&S_5, &constant2);
        REXXC_line = 3;
        REXXC_ParseValue(&S_5, parseTemplate0, TRUE);
        REXXC_line = 4;
        REXXC_Say(&S_5, NULL);
        REXXC_line = 5;
        REXXC_Assign(&A_4, &constant20);
        /* C has not been set by the program, so this stores "tail x" under the tail C. The next
           line stores "one" under the fixed tail 1. */
        REXXC_SetCompound(&B_0_S, &constant15, compound0);
        REXXC_SetCompound(&B_0_S, &constant0, compound1);
        REXXC_Assign(&D_2, &constant18);
        REXXC_line = 6;
        REXXC_ParseValue(&A_4, parseTemplate1, TRUE);
        /* Reading the element takes one constBuf slot, which is given back once the parse has
           finished with the value. D is left out of these parses, so it still holds "not me" when
           printed. */
        REXXC_ParseValue(REXXC_EvalCompound(&B_0_S, compound2), parseTemplate2, TRUE);
        j-=1;
        REXXC_ParseValue(REXXC_EvalCompound(&B_0_S, compound4), parseTemplate3, TRUE);
        j-=1;
        REXXC_line = 7;
        REXXC_Say(&A_4, &constant13, REXXC_EvalCompound(&B_0_S, compound6), &constant13, REXXC_EvalCompound(&B_0_S, compound7), &constant13, &D_2, NULL);
        j-=2;
        REXXC_line = 8;
        /* Nothing has been assigned to NEVER.SET before this point. Rexx gives such an element its
           derived name as its value, and the parse stores its result back into the element. */
        REXXC_ParseValue(REXXC_EvalCompound(&NEVER_1_S, compound8), parseTemplate4, TRUE);
        j-=1;
        REXXC_line = 9;
        REXXC_Say(REXXC_EvalCompound(&NEVER_1_S, compound10), NULL);
        j-=1;
        REXXC_line = 10;
        /* The argument is the sum 1 + 2, so SHOW sees one argument, 3. The returned value is
           dropped, as this program has no RESULT variable. */
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddNV(1, &constant4, &constBuf[j++]))));
        j-=1;
        k-=1;
        REXXC_line = 11;
        REXXC_Function(SHOW_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant5, &constant6)));
        k-=1;
        REXXC_line = 12;
        /* The test is inverted: a mismatch jumps over the THEN clause. With "ABC" in S the text is
           printed, and the next test against "abc" then goes to the ELSE clause. */
        if (!REXXC_EqualSV_("ABC", &S_5))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_line = 13;
        puts("then in upper case");

    IF_END_1_LABEL:

        REXXC_line = 15;
        if (!REXXC_EqualSV_("abc", &S_5))
        {
            goto IF_ELSE_2_LABEL;
        }
        else
        {
        }
        /* The THEN clause is empty, so a match only has to skip the ELSE clause. */
        goto IF_END_2_LABEL;


    IF_ELSE_2_LABEL:

        REXXC_line = 17;
        puts("else");

    IF_END_2_LABEL:

        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* This drops the running REXXC_Function call, so the code after its segment loop does not
           run for the main program. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    SHOW_LABEL:

        REXXC_line = 19;
        /* The values are fetched one by one into hold because C may evaluate call arguments in any
           order. Each fetch takes a constBuf slot, three in all. */
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = REXXC_ArgValue(args, &constant3, NULL);
        REXXC_Say(&constant7, hold[0], hold[1], REXXC_ArgValue(args, &constant4, NULL), NULL);
        j-=3;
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

/* Indexed by label number. Its entries must stay in step with the label defines and with the order
   of segments. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SHOW_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A call by number skips the name lookup, which is why such calls can pass NULL as labelName.
       Any number outside 0 to 1 is resolved through the name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* fn keeps the label that was called, while entry is reset to 0 after each segment. For SHOW
       the loop runs segment 1 once and stops on -1. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
