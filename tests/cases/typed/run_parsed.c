/* QUILLFEN: run_parsed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs one compiled Rexx script that mixes parsed text, whole-number arithmetic, stem lookups and
   routine calls, where a value's spelling matters as much as its number. REXXC_Function maps a
   label to one of four segments; the main segment drives the script and calls the routines SUM,
   TWICE and UPPER. Variables live in shared global records, with _w and _s locals as typed copies.
   A typed copy must not disturb the text of a value that was just read: "012" counts as 12 in a
   sum but still prints and indexes as "012". Pending copies are stored before routine calls, and
   scratch slots counted by j and k are returned after use. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define UPPER_L             2
#define SUM_L               3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position plus one gives the label constant, so TWICE at index 0 is TWICE_L, 1. This order
   differs from that of the segments; labelSegment translates between them. */
char *labelTable[] = {"TWICE",
                      "UPPER",
                      "SUM",
                      NULL};
SYMBOL_ENTRY TEXTS_26 = {"TEXTS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_4 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_3 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_6 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_0 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_8 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_21 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_23 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_1 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_24 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_7 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_16 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_2 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_22 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_25 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_13 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_12 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_17 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_20 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_19 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_18 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UPPER_5 = {"UPPER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z2_15 = {"Z2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T1_11 = {"T1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T2_10 = {"T2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY O2_14 = {"O2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_9 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second record named B, used in SUM for its second argument, so that the argument does not pass
   through B_3. */
SYMBOL_ENTRY B_3_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The stem A. is a variable of its own in Rexx, separate from the simple variable A held in A_4. */
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {33068, 0, 0.000000, "TEXTS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {30934, 0, 0.000000, "twelve", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Has the whole value 5 but the text "05". Number and spelling are both kept, because comparison
   of stem tails and printing depend on the spelling. */
SYMBOL_ENTRY constant29 = {NULL, {480, 5, 0.000000, "05", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {34854, 0, 0.000000, "UPPER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {304, 1, 0.000000, "+1", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {1248, 0, 0.000000, "4E1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {352, 5, 0.000000, " 5", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {3466, 0, 0.000000, "set", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {62608, 0, 0.000000, "012 +1", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {702, 0, 0.000000, "Z2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {1954, 21, 0.000000, "21 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {1990, 12, 0.000000, "012", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {712, 0, 0.000000, "T1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {32620, 0, 0.000000, " 1|12|012", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {718, 0, 0.000000, "T2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {22010, 42, 0.000000, "  42 ", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {534, 0, 0.000000, "O2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {2168, 0, 0.000000, "SUM", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {38806, 0, 0.000000, "set too", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* Here the 5 sits in the floating field and the whole field is 0, unlike "05" above, so it is a
   number in a different form. */
SYMBOL_ENTRY constant57 = {NULL, {52, 0, 5L, "5.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {952, 0, 0.000000, "x9", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Fourteen test texts, each closed by a bar. The final bar matters: it leaves an empty remainder
   after "12 ", which ends the loop that takes them apart. */
SYMBOL_ENTRY constant60 = {NULL, {34790, 0, 0.000000, " 12|012|+12|12.0|1e1|-0|-|0|-7|abc|999999999|1000000000|-999999999|12 |", 0, 0, 1, 1, 1, 0, 0, 71, 72, 0, 0}, -1, NULL};
/* Each of these lists gives the parts of one stem tail, closed by NULL. A part may be a constant
   or a variable's record; for a variable the tail depends on its value at the time of use, so its
   record or its typed copy has to be current. */
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant22,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&W_17,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&Y_19,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&Z_18,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&X_20,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&Z2_15,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&O2_14,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&Z2_15,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&O2_14,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant22,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&T1_11,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&T2_10,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass through setjmp yields 0 and starts the script. When the main segment jumps
       back the result is 1, so the script is not started again and control returns to the runtime. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    /* The stem's name has a text form alone, so the two numeric forms are marked as not present.
       This is set up before REXXC_Initialize runs. */
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the line built so far and overwrites its terminator with a space, which
           links it to the argument stored right behind it. With argc at 2 or less there is nothing
           to join. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_parsed.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled by the segment that executes a RETURN with a value and read by the dispatcher after
       the scope has been closed, so it has to outlast the routine's own variables. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Splits at the first bar: the text before it goes to T and the remainder back into TEXTS, so one
   parse takes one item off the list. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T_25),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant45),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, TEXTS_26),
                                                  PARSE_ITEM_END};
/* A lone target takes the whole text, with no split into words. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, K_23),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_20),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant45),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_19),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant45),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Z_18),
                                                  PARSE_ITEM_END};
/* Two targets with no pattern between them split at blanks: the first word goes to Z2 and the
   remainder to O2. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Z2_15),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, O2_14),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_7),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter6;
    long loopCounter4;
    /* Keeps results of routine calls in the order the script makes them, because C does not fix
       the order in which function arguments are evaluated. */
    SYMBOL_ENTRY *hold[4];
    /* From here on, a _w and _s pair is this function's private copy of the record with the same
       stem. Other segments declare their own pairs for U, V and Z, and the two sets meet in the
       records. */
    long long C_6_w = 0;
    int C_6_s = 0;
    long long I_8_w = 0;
    int I_8_s = 0;
    long long J_21_w = 0;
    int J_21_s = 0;
    long long K_23_w = 0;
    int K_23_s = 0;
    long long O2_14_w = 0;
    int O2_14_s = 0;
    long long Q_16_w = 0;
    int Q_16_s = 0;
    long long S_22_w = 0;
    int S_22_s = 0;
    long long U_13_w = 0;
    int U_13_s = 0;
    long long V_12_w = 0;
    int V_12_s = 0;
    long long X_20_w = 0;
    int X_20_s = 0;
    long long Z_18_w = 0;
    int Z_18_s = 0;
    long long Z2_15_w = 0;
    int Z2_15_s = 0;
    long long typed0 = 0;
    /* Needed beside typed0 because one statement multiplies and then adds, and both intermediate
       results must be checked before S changes. */
    long long typed1 = 0;
     
    /* Gives the simple variables their Rexx default, the variable's own name, before the first
       statement runs. The stem A. is not part of this; it gets its default from a later
       assignment. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&D_0, &constant16);
        (REXXC_Assign)(&M_1, &constant20);
        (REXXC_Assign)(&R_2, &constant25);
        (REXXC_Assign)(&B_3, &constant14);
        (REXXC_Assign)(&A_4, &constant13);
        (REXXC_Assign)(&UPPER_5, &constant38);
        (REXXC_Assign)(&C_6, &constant15);
        (REXXC_Assign)(&P_7, &constant23);
        (REXXC_Assign)(&I_8, &constant17);
        (REXXC_Assign)(&TOTAL_9, &constant58);
        (REXXC_Assign)(&T2_10, &constant52);
        (REXXC_Assign)(&T1_11, &constant50);
        (REXXC_Assign)(&V_12, &constant31);
        (REXXC_Assign)(&U_13, &constant30);
        (REXXC_Assign)(&O2_14, &constant54);
        (REXXC_Assign)(&Z2_15, &constant47);
        (REXXC_Assign)(&Q_16, &constant24);
        (REXXC_Assign)(&W_17, &constant32);
        (REXXC_Assign)(&Z_18, &constant35);
        (REXXC_Assign)(&Y_19, &constant34);
        (REXXC_Assign)(&X_20, &constant33);
        (REXXC_Assign)(&J_21, &constant18);
        (REXXC_Assign)(&S_22, &constant26);
        (REXXC_Assign)(&K_23, &constant19);
        (REXXC_Assign)(&N_24, &constant21);
        (REXXC_Assign)(&T_25, &constant27);
        (REXXC_Assign)(&TEXTS_26, &constant2);
        REXXC_line = 3;
        (REXXC_Assign)(&TEXTS_26, &constant60);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        /* The loop runs while TEXTS is not empty, and the test comes first, so an empty list would
           skip the body. */
        if (!REXXC_NotEqualSV_("", &TEXTS_26))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        /* TEXTS is both source and target. The first pass takes " 12" into T and leaves
           "012|+12|..." for the next. */
        REXXC_ParseValue(&TEXTS_26, parseTemplate0, FALSE);
        REXXC_line = 6;
        /* N keeps the item as it was read, so the output can show whether arithmetic on K altered
           its text. */
        REXXC_Assign(&N_24, &T_25);
        REXXC_line = 7;
        /* The parse writes K's record directly. A flag left from the previous item would make
           later reads use the old number, so it is cleared first. */
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s), K_23_s = 0;
        REXXC_ParseValue(&T_25, parseTemplate1, FALSE);
        REXXC_line = 8;
        /* The start value goes into the typed copy without touching the record, whose content is
           out of date until S is stored. */
        S_22_w = 0, S_22_s = 1;
        REXXC_line = 9;
        /* The option "W" asks whether K is a whole number. For "abc" the answer is no, the loop is
           skipped and S stays 0. */
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){REXXC_Current(&K_23, K_23_s, K_23_w), &constant32})))
        {
            /* The scratch slot taken by the test is given back in both branches, since the jump
               would otherwise bypass the release. */
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 10;
        J_21_w = 1, J_21_s = 1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(J_21, J_21_w, J_21_s) ? J_21_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_21, J_21_s, J_21_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        /* Adds K * J to S for J from 1 to 3, so S ends at six times K: 12 gives 72. Product and
           sum must both pass the check before S is changed; for 999999999 the second product is
           1999999998, already ten digits. K is just read here, so its text is left alone. */
        if (REXXC_TYPED_READY(S_22, S_22_w, S_22_s) && REXXC_TYPED_READY(K_23, K_23_w, K_23_s) && REXXC_TYPED_READY(J_21, J_21_w, J_21_s) && REXXC_FitsWhole(typed0 = K_23_w * J_21_w) && REXXC_FitsWhole(typed1 = S_22_w + typed0))
            S_22_w = typed1, S_22_s = 1;
        else
        {
            REXXC_Assign(&S_22, REXXC_Add(REXXC_Current(&S_22, S_22_s, S_22_w), REXXC_Multiply(REXXC_Current(&K_23, K_23_s, K_23_w), REXXC_Current(&J_21, J_21_s, J_21_w), &constBuf[j++]), REXXC_Slot()));
            /* Two slots were taken, one for the product by j++ and one for the sum by REXXC_Slot. */
            j-=2;
            S_22_s = 0;
        }
        REXXC_line = 10;
        if (REXXC_TYPED_READY(J_21, J_21_w, J_21_s) && REXXC_FitsWhole(typed0 = J_21_w + 1))
            J_21_w = typed0, J_21_s = 1;
        else
        {
            /* General path for a counter that is not ready as a whole number. The flag is cleared
               afterwards so that the record counts as the current value. */
            REXXC_IncrementN(REXXC_Current(&J_21, J_21_s, J_21_w), 1);
            J_21_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;

    IF_END_1_LABEL:

        REXXC_line = 14;
        /* The brackets make leading and trailing blanks visible. Six joins take six scratch slots,
           which are released together after printing. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&K_23, K_23_s, K_23_w)), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&S_22, S_22_s, S_22_w)), &constant37), REXXC_Join(REXXC_Join(&constant36, &N_24), &constant37), NULL);
        j-=6;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        /* Assigning to the stem as a whole sets the value of its elements, so tails not set
           afterwards yield "none". It has to precede the two element assignments, which it would
           otherwise wipe out. */
        REXXC_SetStem(&A_0_S, &constant46);
        REXXC_line = 18;
        (REXXC_SetCompound)(&A_0_S, &constant1, compound0);
        REXXC_line = 19;
        (REXXC_SetCompound)(&A_0_S, &constant4, compound1);
        REXXC_line = 20;
        /* X and Z are about to be overwritten by the parse, so their typed copies are retired
           first. Y has no typed copy and needs no such step. */
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s), X_20_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        REXXC_Parse(" 1|12|012", parseTemplate2, FALSE);
        /* W takes over X's text " 1", with its blank, before the loop below turns X into a plain
           number. */
        REXXC_line = 21;
        (REXXC_Assign)(&W_17, &X_20);
        REXXC_line = 22;
        (REXXC_Assign)(&Q_16, &constant6);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 22;
        /* Q runs from 1 to 1, so the body is executed once and Q ends at 2. */
        if ((REXXC_TYPED_READY(Q_16, Q_16_w, Q_16_s) ? Q_16_w > 1 : REXXC_GreaterVN_(REXXC_Current(&Q_16, Q_16_s, Q_16_w), 1)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        /* Adding 0 removes the formatting: X changes from " 1" to 1, while W keeps the original
           spelling. */
        if (REXXC_TYPED_READY(X_20, X_20_w, X_20_s) && REXXC_FitsWhole(typed0 = 0 + X_20_w))
            X_20_w = typed0, X_20_s = 1;
        else
        {
            REXXC_Assign(&X_20, REXXC_AddNV(0, REXXC_Current(&X_20, X_20_s, X_20_w), &constBuf[j++]));
            j-=1;
            X_20_s = 0;
        }
        REXXC_line = 22;
        if (REXXC_TYPED_READY(Q_16, Q_16_w, Q_16_s) && REXXC_FitsWhole(typed0 = Q_16_w + 1))
            Q_16_w = typed0, Q_16_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&Q_16, Q_16_s, Q_16_w), 1);
            Q_16_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 25;
        /* Tails are matched as text. W is " 1" and Z is "012", neither of which was set, so both
           give "none"; Y is "12" and gives "twelve"; X is now 1 and gives "one". X may be pending
           in its typed copy, so its flag and number are passed along. */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound2), (REXXC_EvalCompound)(&A_0_S, compound3), (REXXC_EvalCompound)(&A_0_S, compound4), REXXC_EvalElement(&A_0_S, X_20_s, X_20_w, compound5), NULL);
        j-=4;
        REXXC_line = 27;
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s), O2_14_s = 0;
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s), Z2_15_s = 0;
        /* Z2 becomes "012" and O2 becomes "+1", both numbers whose spelling differs from their
           plain form. */
        REXXC_Parse("012 +1", parseTemplate3, FALSE);
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        if (loopCounter4 == 2)
            goto DO_4_BOTTOM;
        REXXC_line = 29;
        /* Both statements in this loop read Z2 and O2 without assigning to them, so two passes
           give the same results, U = 1 + 12 = 13 and V = 2 * 1 = 2. */
        if (REXXC_TYPED_READY(Z2_15, Z2_15_w, Z2_15_s) && REXXC_FitsWhole(typed0 = 1 + Z2_15_w))
            U_13_w = typed0, U_13_s = 1;
        else
        {
            REXXC_Assign(&U_13, REXXC_AddNV(1, REXXC_Current(&Z2_15, Z2_15_s, Z2_15_w), &constBuf[j++]));
            j-=1;
            U_13_s = 0;
        }
        REXXC_line = 30;
        if (REXXC_TYPED_READY(O2_14, O2_14_w, O2_14_s) && REXXC_FitsWhole(typed0 = 2 * O2_14_w))
            V_12_w = typed0, V_12_s = 1;
        else
        {
            REXXC_Assign(&V_12, REXXC_MultiplyNV(2, REXXC_Current(&O2_14, O2_14_s, O2_14_w), &constBuf[j++]));
            j-=1;
            V_12_s = 0;
        }
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 32;
        /* Although Z2 and O2 have been used as numbers, their tails must still be "012" and "+1".
           Neither is set yet, so both lookups give "none", and the bracketed copies show the
           original texts. */
        REXXC_Say(REXXC_EvalElement(&A_0_S, Z2_15_s, Z2_15_w, compound6), REXXC_EvalElement(&A_0_S, O2_14_s, O2_14_w, compound7), REXXC_Current(&U_13, U_13_s, U_13_w), REXXC_Current(&V_12, V_12_s, V_12_w), REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&Z2_15, Z2_15_s, Z2_15_w)), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&O2_14, O2_14_s, O2_14_w)), &constant37), NULL);
        j-=6;
        REXXC_line = 33;
        /* Creates the element with tail "012"; the element with tail "12" is a different one and
           keeps "twelve". */
        REXXC_SetElement(&A_0_S, &constant43, Z2_15_s, Z2_15_w, compound8);
        REXXC_line = 34;
        /* In the same way this sets the tail "+1" and leaves the tail "1" alone. */
        REXXC_SetElement(&A_0_S, &constant56, O2_14_s, O2_14_w, compound9);
        REXXC_line = 35;
        (REXXC_Assign)(&T1_11, &constant49);
        REXXC_line = 36;
        (REXXC_Assign)(&T2_10, &constant39);
        REXXC_line = 37;
        /* Reads the elements back through constants and through T1 and T2, which hold the same
           spellings without any arithmetic. The expected order is "twelve", "one", "set", "set
           too". */
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound10), (REXXC_EvalCompound)(&A_0_S, compound11), (REXXC_EvalCompound)(&A_0_S, compound12), (REXXC_EvalCompound)(&A_0_S, compound13), NULL);
        j-=4;
        REXXC_line = 39;
        /* One round of stores is enough for the five calls that follow, because nothing between
           them changes a typed copy in this function. */
        if (C_6_s) REXXC_WriteShadow(&C_6, C_6_w, C_6_s), C_6_s = 0;
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s), I_8_s = 0;
        if (J_21_s) REXXC_WriteShadow(&J_21, J_21_w, J_21_s), J_21_s = 0;
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s), K_23_s = 0;
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s), O2_14_s = 0;
        if (Q_16_s) REXXC_WriteShadow(&Q_16, Q_16_w, Q_16_s), Q_16_s = 0;
        if (S_22_s) REXXC_WriteShadow(&S_22, S_22_w, S_22_s), S_22_s = 0;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s), X_20_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s), Z2_15_s = 0;
        /* SUM(5, 7) adds 5 seven times to reach 35, adds it once more and returns "[5] 40". The
           next calls pass the same number spelled " 5", "05" and "5.0", so the text in the
           brackets can be compared. */
        hold[0] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant9, &constant11))));
        hold[1] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant42, &constant11))));
        hold[2] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant29, &constant11))));
        hold[3] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant57, &constant11))));
        /* The last call can stay inside the argument list because the others have already
           finished. It passes -3 and 3, which gives -9 and then -12. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Negate(&constant8, &constBuf[j++]), &constant8)))), NULL);
        /* Five returned results and one negation used six scratch slots; the five argument lists
           used five entries of exprBuf. */
        j-=6;
        k-=5;
        REXXC_line = 40;
        if (C_6_s) REXXC_WriteShadow(&C_6, C_6_w, C_6_s), C_6_s = 0;
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s), I_8_s = 0;
        if (J_21_s) REXXC_WriteShadow(&J_21, J_21_w, J_21_s), J_21_s = 0;
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s), K_23_s = 0;
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s), O2_14_s = 0;
        if (Q_16_s) REXXC_WriteShadow(&Q_16, Q_16_w, Q_16_s), Q_16_s = 0;
        if (S_22_s) REXXC_WriteShadow(&S_22, S_22_w, S_22_s), S_22_s = 0;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s), X_20_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s), Z2_15_s = 0;
        /* TWICE gets 21 in three steps of difficulty: a plain 21, "21 " with a trailing blank, and
           "4E1", whose constant carries no whole value. The first returns "[21] 42". */
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant28))));
        hold[1] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant48))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant40)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 41;
        (REXXC_Assign)(&TOTAL_9, &constant5);
        REXXC_line = 42;
        (REXXC_Assign)(&I_8, &constant6);
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 42;
        if ((REXXC_TYPED_READY(I_8, I_8_w, I_8_s) ? I_8_w > 1000 : REXXC_GreaterVN_(REXXC_Current(&I_8, I_8_s, I_8_w), 1000)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 43;
        if (C_6_s) REXXC_WriteShadow(&C_6, C_6_w, C_6_s), C_6_s = 0;
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s), I_8_s = 0;
        if (J_21_s) REXXC_WriteShadow(&J_21, J_21_w, J_21_s), J_21_s = 0;
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s), K_23_s = 0;
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s), O2_14_s = 0;
        if (Q_16_s) REXXC_WriteShadow(&Q_16, Q_16_w, Q_16_s), Q_16_s = 0;
        if (S_22_s) REXXC_WriteShadow(&S_22, S_22_w, S_22_s), S_22_s = 0;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s), X_20_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s), Z2_15_s = 0;
        /* Secures the left operand before the call, as Rexx evaluates an expression from left to
           right. */
        hold[0] = REXXC_Held(&TOTAL_9);
        hold[1] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Current(&I_8, I_8_s, I_8_w), REXXC_RemainderVN(REXXC_Current(&I_8, I_8_s, I_8_w), 7, &constBuf[j++])))));
        REXXC_Assign(&TOTAL_9, REXXC_Add(hold[0], REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){hold[1], &constant7}), &constBuf[j++]));
        /* The slots are those of the held total, the returned result, the remainder, the WORD
           result and the final sum. */
        j-=5;
        k-=1;
        REXXC_line = 42;
        if (REXXC_TYPED_READY(I_8, I_8_w, I_8_s) && REXXC_FitsWhole(typed0 = I_8_w + 1))
            I_8_w = typed0, I_8_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_8, I_8_s, I_8_w), 1);
            I_8_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 45;
        REXXC_Say(&TOTAL_9, NULL);
        REXXC_line = 47;
        /* PUSH puts the line on top of the queue, so the pull that follows gets this one even if
           older lines are waiting. */
        REXXC_Push("  42 ");
        REXXC_line = 48;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate4, TRUE);
        /* The pulled line occupies an exprBuf entry, which must stay reserved until the parse has
           filled P. */
        k-=1;
        REXXC_line = 49;
        (REXXC_Assign)(&C_6, &constant5);
        loopCounter6 = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        if (loopCounter6 == 2)
            goto DO_6_BOTTOM;
        REXXC_line = 51;
        /* Two passes raise C from 0 to 2. The first operand comes from the record set just before
           the loop; after a typed result C lives in C_6_w. */
        if (REXXC_TYPED_READY(C_6, C_6_w, C_6_s) && REXXC_FitsWhole(typed0 = 1 + C_6_w))
            C_6_w = typed0, C_6_s = 1;
        else
        {
            REXXC_Assign(&C_6, REXXC_AddNV(1, REXXC_Current(&C_6, C_6_s, C_6_w), &constBuf[j++]));
            j-=1;
            C_6_s = 0;
        }
        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 53;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, &P_7), &constant37), REXXC_Current(&C_6, C_6_s, C_6_w), NULL);
        j-=2;
        REXXC_line = 54;
        if (C_6_s) REXXC_WriteShadow(&C_6, C_6_w, C_6_s), C_6_s = 0;
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s), I_8_s = 0;
        if (J_21_s) REXXC_WriteShadow(&J_21, J_21_w, J_21_s), J_21_s = 0;
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s), K_23_s = 0;
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s), O2_14_s = 0;
        if (Q_16_s) REXXC_WriteShadow(&Q_16, Q_16_w, Q_16_s), Q_16_s = 0;
        if (S_22_s) REXXC_WriteShadow(&S_22, S_22_w, S_22_s), S_22_s = 0;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s), X_20_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s), Z2_15_s = 0;
        /* Called as a statement, so the result is ignored and just the argument entry has to be
           returned. */
        REXXC_Function(UPPER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant59)));
        k-=1;
        /* The script ends here; the routines that follow in the source are entered through the
           dispatcher. */
        goto EXIT_LABEL;
        if (C_6_s) REXXC_WriteShadow(&C_6, C_6_w, C_6_s);
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s);
        if (J_21_s) REXXC_WriteShadow(&J_21, J_21_w, J_21_s);
        if (K_23_s) REXXC_WriteShadow(&K_23, K_23_w, K_23_s);
        if (O2_14_s) REXXC_WriteShadow(&O2_14, O2_14_w, O2_14_s);
        if (Q_16_s) REXXC_WriteShadow(&Q_16, Q_16_w, Q_16_s);
        if (S_22_s) REXXC_WriteShadow(&S_22, S_22_w, S_22_s);
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s);
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s);
        if (X_20_s) REXXC_WriteShadow(&X_20, X_20_w, X_20_s);
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s);
        if (Z2_15_s) REXXC_WriteShadow(&Z2_15, Z2_15_w, Z2_15_s);
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Copy of the loop limit taken on entry, so the test does not depend on B while the loop runs. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long A_4_w = 0;
    int A_4_s = 0;
    long long M_1_w = 0;
    int M_1_s = 0;
    long long R_2_w = 0;
    int R_2_s = 0;
    long long typed0 = 0;
    /* Tells whether loopLimitWhole7 may be used. If the limit is not a whole number the test
       compares the records instead. */
    int loopWhole7 = 0;
    long long loopLimitWhole7 = 0;
     
    SUM_LABEL:

        if (A_4_s) REXXC_WriteShadow(&A_4, A_4_w, A_4_s), A_4_s = 0;
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s), M_1_s = 0;
        if (R_2_s) REXXC_WriteShadow(&R_2, R_2_w, R_2_s), R_2_s = 0;
        /* SUM shares A_4, M_1 and R_2 with the rest of the program, so it opens its own scope
           before assigning to them. */
        scope++;
        activation->killScope = TRUE;
        /* Done after scope has been raised and before the second argument is parsed into this
           record. */
        REXXC_OwnVariable(&B_3_in0);
        REXXC_line = 58;
        if (A_4_s) REXXC_WriteShadow(&A_4, A_4_w, A_4_s), A_4_s = 0;
        REXXC_ParseArgument(args, 1, FALSE, &A_4);
        REXXC_ParseArgument(args, 2, FALSE, &B_3_in0);
        REXXC_line = 59;
        /* R and M begin in their typed copies; their records are not written until a store or a
           general-path assignment happens. */
        R_2_w = 0, R_2_s = 1;
        REXXC_line = 60;
        M_1_w = 1, M_1_s = 1;
        /* Adds 0 so that the limit is a number and not the argument's text, whatever spelling the
           caller used. */
        REXXC_AssignNumber(&loopLimit7, REXXC_AddVN(&B_3_in0, 0, &constBuf[j++]));
        j-=1;
        loopWhole7 = REXXC_LoadWhole(&loopLimit7, &loopLimitWhole7);
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 60;
        /* Typed comparison needs both sides as whole numbers. With a limit of 0, M = 1 is already
           above it, so the body does not run and R stays 0. */
        if ((REXXC_TYPED_READY(M_1, M_1_w, M_1_s) && loopWhole7 ? M_1_w > loopLimitWhole7 : REXXC_Greater_(REXXC_Current(&M_1, M_1_s, M_1_w), &loopLimit7)))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 61;
        /* Uses A's number without assigning to A, so the brackets in the result still show the
           argument as it was passed. */
        if (REXXC_TYPED_READY(R_2, R_2_w, R_2_s) && REXXC_TYPED_READY(A_4, A_4_w, A_4_s) && REXXC_FitsWhole(typed0 = R_2_w + A_4_w))
            R_2_w = typed0, R_2_s = 1;
        else
        {
            REXXC_Assign(&R_2, REXXC_Add(REXXC_Current(&R_2, R_2_s, R_2_w), REXXC_Current(&A_4, A_4_s, A_4_w), &constBuf[j++]));
            j-=1;
            R_2_s = 0;
        }
        REXXC_line = 60;
        if (REXXC_TYPED_READY(M_1, M_1_w, M_1_s) && REXXC_FitsWhole(typed0 = M_1_w + 1))
            M_1_w = typed0, M_1_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&M_1, M_1_s, M_1_w), 1);
            M_1_s = 0;
        }
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 63;
        /* Builds "[A] total", where the total includes A once more than the loop added it.
           REXXC_Return receives the text while its scratch slots are still reserved. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&A_4, A_4_s, A_4_w)), &constant37), REXXC_Add(REXXC_Current(&R_2, R_2_s, R_2_w), REXXC_Current(&A_4, A_4_s, A_4_w), &constBuf[j++]), NULL));
        j-=4;
        /* A RETURN with a value in the main program ends the script with that value. SUM is
           entered with another label, so control goes on to the normal return. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (A_4_s) REXXC_WriteShadow(&A_4, A_4_w, A_4_s);
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s);
        if (R_2_s) REXXC_WriteShadow(&R_2, R_2_w, R_2_s);
        return (2);

    RETURN_LABEL:

        /* Last chance to store pending values, as the typed copies disappear with this C frame.
           The dispatcher closes the scope after this. */
        if (A_4_s) REXXC_WriteShadow(&A_4, A_4_w, A_4_s);
        if (M_1_s) REXXC_WriteShadow(&M_1, M_1_w, M_1_s);
        if (R_2_s) REXXC_WriteShadow(&R_2, R_2_w, R_2_s);
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long D_0_w = 0;
    int D_0_s = 0;
    long long V_12_w = 0;
    int V_12_s = 0;
    long long typed0 = 0;
     
    TWICE_LABEL:

        if (D_0_s) REXXC_WriteShadow(&D_0, D_0_w, D_0_s), D_0_s = 0;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        scope++;
        /* Makes the dispatcher end the scope opened on the line above; the two lines belong
           together. */
        activation->killScope = TRUE;
        REXXC_line = 66;
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s), V_12_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &V_12);
        REXXC_line = 67;
        /* The product is stored as D, and V is left as it arrived, so the result can show both the
           argument and its double. */
        if (REXXC_TYPED_READY(V_12, V_12_w, V_12_s) && REXXC_FitsWhole(typed0 = 2 * V_12_w))
            D_0_w = typed0, D_0_s = 1;
        else
        {
            REXXC_Assign(&D_0, REXXC_MultiplyNV(2, REXXC_Current(&V_12, V_12_s, V_12_w), &constBuf[j++]));
            j-=1;
            D_0_s = 0;
        }
        REXXC_line = 68;
        /* Two joins for the brackets and one for the blank between the parts take three slots,
           which are released after the result has been recorded. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&V_12, V_12_s, V_12_w)), &constant37), REXXC_Current(&D_0, D_0_s, D_0_w), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (D_0_s) REXXC_WriteShadow(&D_0, D_0_w, D_0_s);
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s);
        return (3);

    RETURN_LABEL:

        if (D_0_s) REXXC_WriteShadow(&D_0, D_0_w, D_0_s);
        if (V_12_s) REXXC_WriteShadow(&V_12, V_12_w, V_12_s);
        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter8;
    long long U_13_w = 0;
    int U_13_s = 0;
    long long Z_18_w = 0;
    int Z_18_s = 0;
    long long typed0 = 0;
     
    UPPER_LABEL:

        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s), Z_18_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 71;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s), U_13_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &U_13);
        REXXC_line = 72;
        /* Z starts in the typed copy alone. The main segment has its own typed copy of Z, stored
           and cleared before this call. */
        Z_18_w = 0, Z_18_s = 1;
        loopCounter8 = 0;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        /* The counter is tested before the body and raised after it, which gives exactly three
           passes. */
        if (loopCounter8 == 3)
            goto DO_8_BOTTOM;
        REXXC_line = 74;
        /* Z goes from 0 to 3 and, as long as the results fit, does so without touching its record. */
        if (REXXC_TYPED_READY(Z_18, Z_18_w, Z_18_s) && REXXC_FitsWhole(typed0 = 1 + Z_18_w))
            Z_18_w = typed0, Z_18_s = 1;
        else
        {
            REXXC_Assign(&Z_18, REXXC_AddNV(1, REXXC_Current(&Z_18, Z_18_s, Z_18_w), &constBuf[j++]));
            j-=1;
            Z_18_s = 0;
        }
        loopCounter8++;
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        REXXC_line = 76;
        /* Prints the argument in brackets followed by 3. Z may exist in its typed copy alone at
           this point, so it is read with its flag. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&U_13, U_13_s, U_13_w)), &constant37), REXXC_Current(&Z_18, Z_18_s, Z_18_w), NULL);
        j-=2;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s);
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s);
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (U_13_s) REXXC_WriteShadow(&U_13, U_13_w, U_13_s);
        if (Z_18_s) REXXC_WriteShadow(&Z_18, Z_18_w, Z_18_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* The index of a segment is what labelSegment stores and what a segment may return to name its
   successor, so changing this order means changing both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
};

/* Translates label constants into segment indexes: SUM_L is 3 but its code is segment1. The last
   entry, at index UNKNOWN, catches names that were not found. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    3,  /* UPPER_L */
    1,  /* SUM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A fresh record per call, with no result and no scope to close until a segment says
       otherwise. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* "SUM" is found at index 2, becomes entry 3 and leads to segment1. A negative index means
           that the name is no label of this program. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment for this entry, so the runtime runs the routine by name and its text becomes the
       result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs segments until one reports that the routine is finished. activation is handed to each
       of them, so a result or scope flag set in one is still there after the next. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closing the scope comes after the segment has stored its pending values, and happens just
       for routines that opened one. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Restores the position of the calling statement, which the routine replaced with its own
       lines. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
