/* QUILLFEN: trace_of_every_statement.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script, translated to C, that walks through assignment, stems, SAY, CALL, IF, DO,
   SELECT, several PARSE forms and a host command. main joins the arguments into one command line
   and passes runProgram to the runtime; runProgram sets the exit point and calls REXXC_Function,
   which turns a label number or name into a segment and runs segments until one returns
   SEGMENT_RETURNS. Segments share the symbol globals, the scratch counters j and k and REXXC_line,
   and hand their result back through Activation. EXIT leaves by longjmp, whatever the call depth. */
#define MAIN_PROGRAM_L      0
#define SUB_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names stand in label order without the main program, so index + 1 is the label number: SUB sits
   at 0 and SUB_L is 1. The NULL ends the list for REXXC_LabelIndex, which is given no length. */
char *labelTable[] = {"SUB",
                      NULL};
/* The variables start without a text; segment0 must assign each one its own name before the first
   clause reads any of them. */
SYMBOL_ENTRY A_22 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_23 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_19 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_20 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_26 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_21 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_17 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_16 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_15 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_14 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_18 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_27 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_25 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_24 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Has no initializer here, so main fills in its name before the runtime starts. */
RexxStemType S_1_S;
/* In the constant rows the text is followed, further on, by its length and its length plus one:
   "echo" has 4 and 5. A changed text needs both numbers changed too. */
SYMBOL_ENTRY constant0 = {NULL, {15828, 0, 0.000000, "echo", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The number in a constant's name is only its position, not its value: constant2 is 1, constant3
   is 2 and constant4 is 3. */
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {4076, 0, 0.000000, "big", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {27278, 0, 0.000000, "QUILLFEN 2.0 18 May 1992", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {238, 0, 0.000000, "v", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {56754, 0, 0.000000, "small", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {1902, 0, 0.000000, "1 2", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&I_26,
                             &constant3,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program. A longjmp(env, 1) from a segment comes back here
       with 1, skips the call and lets runProgram return normally, so this frame must stay live
       while segments run. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Joining starts at the second argument, since the first already begins the line. Each pass
       turns one terminator into a space, so argc 4 with a, b and c takes two passes and gives "a b
       c". This relies on the argument strings lying back to back. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_1_S.name.v.string = "S.";
    /* Only the text form of the stem's name is marked valid, so its number and floating fields
       must not be read. */
    S_1_S.name.v.string_ok = TRUE;
    S_1_S.name.v.number_ok = FALSE;
    S_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trace_of_every_statement.rex";
    REXXC_Initialize();
    /* Without arguments the runtime gets NULL rather than an empty string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Set by the segment that executes RETURN; stays NULL until then. */
    SYMBOL_ENTRY *returnValue;
    /* TRUE once a segment has opened a variable scope, which tells REXXC_Function to close it. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Items are listed in the order the template applies them: two words to A and B, a skipped word,
   column 3, the text "z", forward by N, back by 2, then column 1. N is given as a variable, so its
   value at parse time counts. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_22),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_23),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant4),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant24),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_RELATIVE_PLUS, N_21),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_MINUS, &constant3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_19),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_18),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_17),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_16),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter3;
    long loopCounter1;
    /* Keeps operands that have to be fetched in a fixed order before they are joined. */
    SYMBOL_ENTRY *hold[2];
     
    /* Gives every variable its own name as value, the REXX rule for a symbol that was never
       assigned. The parentheses around REXXC_Assign keep a function-like macro of that name from
       expanding, so the function itself is called. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&T_14, &constant16);
        (REXXC_Assign)(&R_15, &constant15);
        (REXXC_Assign)(&Q_16, &constant14);
        (REXXC_Assign)(&P_17, &constant13);
        (REXXC_Assign)(&V_18, &constant17);
        (REXXC_Assign)(&C_19, &constant9);
        (REXXC_Assign)(&F_20, &constant10);
        (REXXC_Assign)(&N_21, &constant12);
        (REXXC_Assign)(&A_22, &constant6);
        (REXXC_Assign)(&B_23, &constant8);
        (REXXC_Assign)(&SUB_24, &constant26);
        (REXXC_Assign)(&Y_25, &constant19);
        (REXXC_Assign)(&I_26, &constant11);
        (REXXC_Assign)(&X_27, &constant18);
        /* REXXC_line follows the line of the REXX source, not of this file, and is set ahead of
           the clause it belongs to. */
        REXXC_line = 2;
        (REXXC_Assign)(&X_27, &constant28);
        REXXC_line = 3;
        (REXXC_SetCompound)(&S_1_S, &constant23, compound0);
        REXXC_line = 5;
        /* Just one operand takes its scratch slot with j++; the other uses REXXC_Slot. C leaves
           the order of argument evaluation open, so two plain j++ in one expression would be
           undefined. The NULL ends the operand list. */
        REXXC_Say(REXXC_Subtract(REXXC_Add(&X_27, &constant27, &constBuf[j++]), &Y_25, REXXC_Slot()), NULL);
        /* Gives back the slots of the sum and the difference, once REXXC_Say is done with them. */
        j-=2;
        REXXC_line = 6;
        /* Passes two arguments: X, and "a B", because B still holds its own name. The slots behind
           them are released only after SUB returns, so a nested call cannot reuse them. */
        REXXC_Function(SUB_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &X_27, REXXC_BlankJoin(&constant21, &B_23, NULL))));
        j-=1;
        k-=1;
        REXXC_line = 7;
        if (!(REXXC_GreaterVN_)(&X_27, 1))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("big");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 8;
        puts("small");

    IF_END_1_LABEL:

        REXXC_line = 9;
        (REXXC_Assign)(&I_26, &constant2);
        /* Counts finished passes for the limit of 2, apart from the control variable I. */
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        if (REXXC_GreaterVN_(&I_26, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        if (loopCounter1 == 2)
            goto DO_1_BOTTOM;
        if (!REXXC_LessVN_(&I_26, 9))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Say(&I_26, NULL);
        REXXC_line = 9;
        loopCounter1++;
        REXXC_IncrementN(&I_26, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 13;
        REXXC_Assign(&X_27, REXXC_SubtractVN(&X_27, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 12;
        if (getBoolean(&X_27))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        /* Two passes with an empty body: the counter goes 0, 1, 2 and the loop ends. */
        loopCounter3 = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        if (loopCounter3 == 2)
            goto DO_3_BOTTOM;
        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        /* A one-pass loop stands for SELECT, so that break leaves it after the matching branch. X
           = 0 does nothing; otherwise "other" is printed. */
        do
        {
            REXXC_line = 17;
            if ((REXXC_EqualVN_)(&X_27, 0))
            {
                break;
            }
            REXXC_line = 18;
            puts("other");
        }
        while (0);
        REXXC_line = 20;
        REXXC_ParseValue(&X_27, parseTemplate0, TRUE);
        REXXC_line = 21;
        /* Both reads are separate statements because they touch input: as arguments of
           REXXC_BlankJoin, C could run them in either order. */
        hold[0] = CS(REXXC_LineIn((getString)(&F_20)));
        hold[1] = CS(REXXC_LinesStdIn());
        REXXC_ParseValue(REXXC_BlankJoin(hold[0], hold[1], CN((REXXC_TextLength)(&X_27)), NULL), parseTemplate1, FALSE);
        /* Covers the two held values, the length and the joined text. */
        j-=4;
        REXXC_line = 22;
        REXXC_Parse("QUILLFEN 2.0 18 May 1992", parseTemplate2, FALSE);
        REXXC_line = 23;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate3, FALSE);
        k-=1;
        REXXC_line = 24;
        REXXC_ParseValue(CS(REXXC_StandardIn()), parseTemplate4, FALSE);
        j-=1;
        REXXC_line = 25;
        REXXC_ParseArgument(args, 0, FALSE, &R_15);
        REXXC_line = 26;
        REXXC_ParseArgument(args, 0, TRUE, &T_14);
        REXXC_line = 27;
        /* Builds a command from "echo" and the current X and runs it outside the program. */
        REXXC_Run(REXXC_BlankJoin(&constant0, &X_27, NULL), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        /* A new scope opens before REXXC_Expose, so X and the stem S. are the caller's while other
           variables are local to this call. */
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&X_27);
        REXXC_ExposeStem(&S_1_S);
        REXXC_line = 30;
        /* The value is taken while the scope is still open; REXXC_Function closes it afterwards. */
        activation->returnValue = REXXC_Return(&X_27);
        /* fn is the label the call was made with, not the segment now running, so a RETURN reached
           by the main program ends the whole program. */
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

/* Indexed by label number; the entries are positions in segments, so a change of order there must
   be repeated here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SUB_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Only an fn outside the known labels is looked up by name. Index 0 becomes label 1, and a
       negative index becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment belongs to the name, so it is run as an outside program with the arguments as its
       command line, and its output text becomes the result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Only the first segment may be entered at a label; one reached by running on starts at its
       top, so entry drops back to 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs only for a call that raised scope, which keeps opening and closing in balance. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
