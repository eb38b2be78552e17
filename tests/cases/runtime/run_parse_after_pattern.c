/* QUILLFEN: run_parse_after_pattern.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Parses fixed text 23 times, each time with another mix of string patterns and positions, and
   prints what the variables received. main joins the arguments, runProgram sets the jump target,
   and REXXC_Function starts segment0, which takes the templates in order. The four variables are
   shared by all the parses and later ones overwrite them, so each print has to follow its own
   parse. segment0 ends with longjmp to env, so control goes straight back to runProgram and not
   through the end of REXXC_Function. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds no label, so a call by name is not resolved here and REXXC_Function passes it on to
   REXXC_Run. */
char *labelTable[] = {NULL};
/* The four variables start without text; segment0 gives each its own name as value before the
   first parse. */
SYMBOL_ENTRY P_3 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_2 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_1 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Numeric constants carry the value as a number and as text, here 0 and "0". The templates point
   at them for positions and offsets, so changing one changes each template that names it. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The brackets go round each printed value, so an empty result shows as [] and blanks at its ends
   stay visible. */
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {1512, 0, 0.000000, "a b c d e f", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {986, 0, 0.000000, "cd", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The second arrival here, with 1 from longjmp, skips the call and lets runProgram return
       normally. env is valid only while runProgram is still active, which holds because the
       program runs inside this call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* Is NULL when there are no arguments, as argv[argc] is; the loop below is then skipped, so it
       is not read. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far. With argc 4 the loop body runs twice and turns
           two terminators into spaces, leaving the last one to end the line. The strings must
           follow each other in memory for this to work. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_parse_after_pattern.rex";
    REXXC_Initialize();
    /* The joined line starts at argv[1]; without arguments the runtime gets NULL instead. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL in this program, since segment0 does not set it. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Positions count from 1, and a string pattern is skipped once matched. The "c" is character 3, so
   P runs from 4 up to 5 and gets "d", and Q gets "ef". */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant5),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* Position 2 lies before the match, so P has no end point ahead and takes the rest, "def"; Q then
   starts again from 2 with "bcdef". */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* REXX counts a relative position from the start of the last match, and the variable in between
   includes the matched text. From 3, +1 leads to 4: P gets "c" and Q "def". */
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* The offset is shorter than the two-character pattern. From 3 it leads to 4, inside the match, so
   P gets "c" and Q starts with the pattern's own "d": "def". */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* Here the offset goes past the pattern: 3 + 3 is 6, so P gets "cde" and Q "f". */
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* A step back from the match: 3 - 1 is 2, so Q gets "bcdef", which overlaps the text already
   matched. */
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_MINUS, &constant1),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* The match covers 3 and 4, so the absolute position 4 falls inside it, behind the end of the
   match. Q gets "def". */
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant4),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* After a match on 3 and 4, P starts at 5 and ends before 6: "e". Q gets "f". */
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant20),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* There is no "x" in the text. A pattern that is not found matches at the end, so P is empty, and
   position 3 then brings Q back to "cdef". */
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant18),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* Used on "a b c d e f", where "c" is character 5. The piece from 6 up to 10 is " d e"; P and R
   share it by words and get "d" and "e". Q stands alone after position 10, so it keeps the blank:
   " f". */
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, R_1),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant10),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                  PARSE_ITEM_END};
/* Position first, pattern second: P runs from 2 up to the "d" at 4 and gets "bc"; Q gets "ef". */
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* Two patterns, then a move back. P gets "c", Q takes the rest after "d", "ef", because 2 is
   behind it, and S gets "bcdef". */
static const RexxParseArgType parseTemplate11[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant15),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, S_0),
                                                   PARSE_ITEM_END};
/* Position 4 is exactly where the text after the match begins, the edge between going forward and
   going back. Q gets "def". */
static const RexxParseArgType parseTemplate12[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant4),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* An offset of 0 leads to the start of the match, 3, and not to its end, so Q gets "cdef". */
static const RexxParseArgType parseTemplate13[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant0),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* The offset equals the pattern's length, so P gets just the match, "cd", and Q what follows it,
   "ef". */
static const RexxParseArgType parseTemplate14[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant20),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant2),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* Naming the same position twice gives an empty span, which REXX treats like a move back: P takes
   the rest, "cdef", and Q gets the same. */
static const RexxParseArgType parseTemplate15[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* No string pattern is involved: P starts at 3 and, with 2 behind it, gets "cdef"; Q gets "bcdef". */
static const RexxParseArgType parseTemplate16[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant2),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* Stays at position 3 as well, but by way of offset 0, so both variables get "cdef". */
static const RexxParseArgType parseTemplate17[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant3),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_RELATIVE_PLUS, &constant0),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* The search for the second "c" starts after the first. There is none, so P gets "def" and Q is
   empty. */
static const RexxParseArgType parseTemplate18[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Q_2),
                                                   PARSE_ITEM_END};
/* No variable stands between the patterns, so nothing is assigned there; the "d" is looked for
   after the "c" and P gets "ef". */
static const RexxParseArgType parseTemplate19[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant17),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_END};
/* The position overrides where the match ended: P starts at 1 and gets the whole "abcdef". */
static const RexxParseArgType parseTemplate20[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant1),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_END};
/* Moves on past the "d", which no variable takes; P gets "ef". */
static const RexxParseArgType parseTemplate21[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant5),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_END};
/* Position 4 is the end of the match, so P gets "def", just as it would without the position. */
static const RexxParseArgType parseTemplate22[] = {PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant16),
                                                   PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant4),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_3),
                                                   PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable with no value yet reads as its own name in capitals; these four
           assignments provide that. */
        REXXC_Assign(&S_0, &constant12);
        REXXC_Assign(&R_1, &constant11);
        REXXC_Assign(&Q_2, &constant9);
        REXXC_Assign(&P_3, &constant8);
        /* REXXC_line follows the line in the REXX source: parses fall on even lines and their
           prints on the odd ones after them. */
        REXXC_line = 2;
        REXXC_Parse("abcdef", parseTemplate0, FALSE);
        REXXC_line = 3;
        /* The list of values ends with NULL, so its length may differ from print to print. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        /* Gives back four temporaries, one for each REXXC_Join in the statement, so that j is the
           same after each print. The count must change with the expression. */
        j-=4;
        REXXC_line = 4;
        REXXC_Parse("abcdef", parseTemplate1, FALSE);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 6;
        REXXC_Parse("abcdef", parseTemplate2, FALSE);
        REXXC_line = 7;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 8;
        REXXC_Parse("abcdef", parseTemplate3, FALSE);
        REXXC_line = 9;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 10;
        REXXC_Parse("abcdef", parseTemplate4, FALSE);
        REXXC_line = 11;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 12;
        REXXC_Parse("abcdef", parseTemplate5, FALSE);
        REXXC_line = 13;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 14;
        REXXC_Parse("abcdef", parseTemplate6, FALSE);
        REXXC_line = 15;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 16;
        REXXC_Parse("abcdef", parseTemplate7, FALSE);
        REXXC_line = 17;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 18;
        REXXC_Parse("abcdef", parseTemplate8, FALSE);
        REXXC_line = 19;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 20;
        REXXC_Parse("a b c d e f", parseTemplate9, FALSE);
        REXXC_line = 21;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &R_1), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        /* Three values with two joins each make six. */
        j-=6;
        REXXC_line = 22;
        REXXC_Parse("abcdef", parseTemplate10, FALSE);
        REXXC_line = 23;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 24;
        REXXC_Parse("abcdef", parseTemplate11, FALSE);
        REXXC_line = 25;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), REXXC_Join(REXXC_Join(&constant13, &S_0), &constant14), NULL);
        j-=6;
        REXXC_line = 26;
        REXXC_Parse("abcdef", parseTemplate12, FALSE);
        REXXC_line = 27;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 28;
        REXXC_Parse("abcdef", parseTemplate13, FALSE);
        REXXC_line = 29;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 30;
        REXXC_Parse("abcdef", parseTemplate14, FALSE);
        REXXC_line = 31;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 32;
        REXXC_Parse("abcdef", parseTemplate15, FALSE);
        REXXC_line = 33;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 34;
        REXXC_Parse("abcdef", parseTemplate16, FALSE);
        REXXC_line = 35;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 36;
        REXXC_Parse("abcdef", parseTemplate17, FALSE);
        REXXC_line = 37;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 38;
        REXXC_Parse("abcdef", parseTemplate18, FALSE);
        REXXC_line = 39;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), REXXC_Join(REXXC_Join(&constant13, &Q_2), &constant14), NULL);
        j-=4;
        REXXC_line = 40;
        REXXC_Parse("abcdef", parseTemplate19, FALSE);
        REXXC_line = 41;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), NULL);
        /* One value is printed from here on, hence two joins. */
        j-=2;
        REXXC_line = 42;
        REXXC_Parse("abcdef", parseTemplate20, FALSE);
        REXXC_line = 43;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), NULL);
        j-=2;
        REXXC_line = 44;
        REXXC_Parse("abcdef", parseTemplate21, FALSE);
        REXXC_line = 45;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), NULL);
        j-=2;
        REXXC_line = 46;
        REXXC_Parse("abcdef", parseTemplate22, FALSE);
        REXXC_line = 47;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant13, &P_3), &constant14), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumps to the setjmp in runProgram, so the rest of REXXC_Function is passed over. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number, so the order must follow the label defines; UNKNOWN is 1 and finds the
   -1. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Taken before a segment runs, since segments overwrite REXXC_line. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Only 0 is a valid number here; with other values labelName decides. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A negative index means no such label and is turned into UNKNOWN, which keeps the lookup
           in labelSegment within its two elements. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN leads here, so the name passed to REXXC_Run is labelName. No segment has run
       yet, so there is no scope to close and no line to restore. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment hands back the index of the one to run next. Only the first gets the requested
       entry; any later one gets MAIN_PROGRAM_L. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
