/* QUILLFEN: parse_source_with_nul.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks that Rexx text containing NUL bytes passes whole through PARSE, a word loop and routine
   arguments. segment0 builds a six-byte string with two NULs, splits it by pattern, by words and
   by column, and prints the pieces in hexadecimal so that the NULs show. It then calls F, which is
   segment1, with two arguments that also contain NULs. REXXC_Function picks the segment for a
   label, and the main program ends with a jump back to runProgram. */
#define MAIN_PROGRAM_L      0
#define F_L                 1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Searched by name when REXXC_Function gets a number outside its range. "F" at index 0 stands for
   F_L, which is 1, so the order must match the defines. */
char *labelTable[] = {"F",
                      NULL};
SYMBOL_ENTRY F_2 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_9 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_13 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_12 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_15 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_1 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_14 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_3 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_8 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U2_4 = {"U2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U1_5 = {"U1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W2_10 = {"W2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V1_7 = {"V1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V2_6 = {"V2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W1_11 = {"W1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* These are two hexadecimal digits and not a NUL: REXXC_BuiltinX2C turns them into the single byte
   00 at run time. The NUL is built this way because a C string literal passed by address alone
   would seem to end at it. */
SYMBOL_ENTRY constant6 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {710, 0, 0.000000, "U2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {704, 0, 0.000000, "U1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {726, 0, 0.000000, "W2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {728, 0, 0.000000, "V1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {734, 0, 0.000000, "V2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {720, 0, 0.000000, "W1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {3844, 0, 0.000000, "v w", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* env is filled in before the program starts, because both segments may jump to it. The jump
       makes setjmp return 1, so the program is not started a second time. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* argPtr only moves forward, so each pass continues from the blank written by the pass before
       it. A single argument needs no joining, and the loop is then skipped. */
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

    REXXC_file = "parse_source_with_nul.rex";
    REXXC_Initialize();
    /* Without arguments the program gets NULL and not an empty string, so the runtime can tell the
       two apart. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set to FALSE for each call and tested after the last segment. F does not change it, so its
       assignments to U_1 and V_0 go to the global variables. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Z_14 is a pattern whose text comes from the variable when the parse runs, so it must already
   hold the NUL. P_13 gets what stands before the first match and Q_12 all that follows it. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_13),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, Z_14),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_12),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W1_11),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, W2_10),
                                                  PARSE_ITEM_END};
/* Column positions count from 1. M_9 gets the text from column 2 up to but not including column 3,
   which is one byte, and REST_8 gets everything from column 3 on. */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, M_9),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_8),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V1_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_PATTERN, Z_14),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V2_6),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, U1_5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, U2_4),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_8),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    /* Gives every variable its own name as its starting value, as Rexx does for variables not yet
       set. The real values of S_15 and Z_14 replace these before the first parse. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&V_0, &constant11);
        (REXXC_Assign)(&U_1, &constant10);
        (REXXC_Assign)(&F_2, &constant4);
        (REXXC_Assign)(&WORD_3, &constant16);
        (REXXC_Assign)(&U2_4, &constant18);
        (REXXC_Assign)(&U1_5, &constant19);
        (REXXC_Assign)(&V2_6, &constant22);
        (REXXC_Assign)(&V1_7, &constant21);
        (REXXC_Assign)(&REST_8, &constant17);
        (REXXC_Assign)(&M_9, &constant5);
        (REXXC_Assign)(&W2_10, &constant20);
        (REXXC_Assign)(&W1_11, &constant23);
        (REXXC_Assign)(&Q_12, &constant8);
        (REXXC_Assign)(&P_13, &constant7);
        (REXXC_Assign)(&Z_14, &constant12);
        (REXXC_Assign)(&S_15, &constant9);
        REXXC_line = 3;
        (REXXC_Assign)(&S_15, REXXC_Join(REXXC_Join(REXXC_Join(&constant15, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant6})), &constant25), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant6})));
        /* Three joins and two X2C results make five temporaries. S_15 now holds "k", NUL, "v w",
           NUL, which in ASCII is 6B 00 76 20 77 00; the parses below all start from these six
           bytes. */
        j-=5;
        REXXC_line = 4;
        (REXXC_Assign)(&Z_14, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant6}));
        j-=1;
        REXXC_line = 5;
        /* The first NUL is the match, so P_13 is "k" and Q_12 is "v w" with the closing NUL still
           attached. In hexadecimal that is 6B and 76207700; a search that stopped at a NUL could
           not find this pattern. */
        REXXC_ParseValue(&S_15, parseTemplate0, FALSE);
        REXXC_line = 6;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&P_13}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&Q_12}), NULL);
        j-=2;
        REXXC_line = 7;
        /* Only the blank divides words; a NUL is an ordinary character inside one. W1_11 therefore
           gets 6B0076 and W2_10 gets 7700. */
        REXXC_ParseValue(&S_15, parseTemplate1, FALSE);
        REXXC_line = 8;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&W1_11}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&W2_10}), NULL);
        j-=2;
        REXXC_line = 9;
        /* Column 2 holds the first NUL, so M_9 prints as 00 and REST_8 as 76207700. A length taken
           by looking for a NUL would make M_9 empty. */
        REXXC_ParseValue(&S_15, parseTemplate2, FALSE);
        REXXC_line = 10;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&M_9}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&REST_8}), NULL);
        j-=2;
        REXXC_line = 11;
        REXXC_ParseValue(&S_15, parseTemplate3, FALSE);
        REXXC_line = 12;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&V1_7}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&V2_6}), NULL);
        j-=2;
        REXXC_line = 13;
        /* Splits at the same blank as parseTemplate1, but with TRUE as the last argument. The NULs
           must keep their places in both words. */
        REXXC_ParseValue(&S_15, parseTemplate4, TRUE);
        REXXC_line = 14;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&U1_5}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&U2_4}), NULL);
        j-=2;
        REXXC_line = 15;
        (REXXC_Assign)(&REST_8, &S_15);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 16;
        /* This is the strict comparison, under which Rexx does not ignore blanks, so the loop goes
           on until REST_8 has no characters left. */
        if (!REXXC_StrictNotEqualSV_("", &REST_8))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        /* The first pass takes 6B0076 and leaves 7700; the second takes 7700 and leaves nothing,
           so two lines are printed. S_15 stays whole because the loop works on the copy in REST_8. */
        REXXC_ParseValue(&REST_8, parseTemplate5, FALSE);
        REXXC_line = 18;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&WORD_3}), NULL);
        j-=1;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        /* The first argument is "a", NUL, "b" and the second is a lone NUL, which must arrive with
           length 1 and not as an empty argument. */
        REXXC_Function(F_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Join(REXXC_Join(&constant13, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant6})), &constant14), REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant6}))));
        /* Two joins and two X2C results are released, and k steps back for the one argument list.
           Both wait until the call has returned, because F still reads its arguments while it
           runs. */
        j-=4;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 23;
        /* Arguments are numbered from 1 and fetched one at a time, so the NUL inside the first
           cannot be taken for the border between the two. The second prints as 00. */
        REXXC_ParseArgument(args, 1, TRUE, &U_1);
        REXXC_ParseArgument(args, 2, TRUE, &V_0);
        REXXC_line = 24;
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&U_1}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&V_0}), NULL);
        j-=2;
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

/* Must have one entry for each label number up to and including UNKNOWN, because REXXC_Function
   indexes it with any of them without a further check. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* F_L */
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
        /* Only entry is changed by this lookup. The segment still receives fn as the caller gave
           it, so the two can differ after a call by name. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* For F the loop runs once: segment 1 returns SEGMENT_RETURNS and control goes on to the
       closing steps. For the main program segment0 leaves by longjmp, so those steps are not
       reached. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line, 20 after the call to F, so that REXXC_line again names the
       statement being run there. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
