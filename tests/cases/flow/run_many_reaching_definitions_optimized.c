/* QUILLFEN: run_many_reaching_definitions_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program with 70 tests on C_7, 70 short loops on D_6 and 70 calls of PICK, and says
   the values that X_8, Y_9 and Z_10 end up with: 40, 61 and 330. The main program is cut into
   segment0 to segment8, and segment9 is the body of PICK. REXXC_Function picks the first segment
   by one of these label ids and then follows the numbers that the segments return. Variables,
   constants and the slot counters j and k are shared by them all, so a step that takes a slot must
   also give it back. */
#define MAIN_PROGRAM_L      0
#define PICK_L              1
/* One more than the last real label id. REXXC_Function takes an id from here up, or below zero, as
   a request to look the label up by name. UNKNOWN is also the index of the last row of
   labelSegment, so it has to grow when a label is added. */
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The position in this list plus one is the label's id, so PICK at 0 matches PICK_L, 1.
   REXXC_Function relies on that in both directions, adding one to a found index and taking one off
   to get back to the name. A new label needs its entry here, its id above and its row in
   labelSegment, all in the same order. */
char *labelTable[] = {"PICK",
                      NULL};
/* The variables live at file level and not inside a segment, since the segments are separate C
   functions and hand values on through these entries: segment0 sets C_7, and segment1 and segment2
   still test it. PICK works on the same Z_10 as the main program, which is how its result gets
   out. The entries start without a value, so a variable has to be assigned before it is read. */
SYMBOL_ENTRY C_7 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_6 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_8 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_9 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_10 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PICK_11 = {"PICK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Constants have no name and carry their text next to its integer value, here "0" and 0. Further
   along stand two numbers that go with the text, equal to its length and one more: 1, 2 for "0",
   2, 3 for "48" and 5, 6 for "unset". A change of the text has to bring these along. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Words have 0 where a number has its integer value, and their fifth and ninth numbers are the
   other way round from those of the digits: 0 and 1 here, 1 and 0 for "9". "C" and "D" are what
   segment0 gives C_7 and D_6 before the PARSE. */
SYMBOL_ENTRY constant10 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* From here on the number in a constant's name is no guide to its value, with constant33 as the
   one exception: constant12 is 48, while 12 is constant15. Go by the text when you pair a test
   with an assignment. The test for 48 in segment1 has to assign constant12 for X_8 to come out as
   48. */
SYMBOL_ENTRY constant12 = {NULL, {237, 48, 0.000000, "48", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {255, 36, 0.000000, "36", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {236, 49, 0.000000, "49", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {254, 37, 0.000000, "37", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {233, 58, 0.000000, "58", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {253, 34, 0.000000, "34", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {251, 26, 0.000000, "26", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The value 10 is kept here and serves three places: the tenth test on C_7, the tenth loop and the
   tenth call of PICK. */
SYMBOL_ENTRY constant23 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {232, 59, 0.000000, "59", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {252, 35, 0.000000, "35", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {250, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {229, 68, 0.000000, "68", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {251, 32, 0.000000, "32", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {228, 69, 0.000000, "69", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {250, 33, 0.000000, "33", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {255, 22, 0.000000, "22", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {248, 31, 0.000000, "31", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {254, 23, 0.000000, "23", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {233, 64, 0.000000, "64", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {227, 52, 0.000000, "52", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Both input and result: 40 is the first word of the text that segment0 parses into C_7, and it is
   also what the fortieth test assigns to X_8. A change of this entry would therefore change the
   chosen test and the assigned value at once. */
SYMBOL_ENTRY constant44 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {232, 65, 0.000000, "65", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {226, 53, 0.000000, "53", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {235, 66, 0.000000, "66", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {231, 42, 0.000000, "42", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {234, 67, 0.000000, "67", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {224, 51, 0.000000, "51", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {230, 43, 0.000000, "43", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {231, 56, 0.000000, "56", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {225, 44, 0.000000, "44", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {245, 28, 0.000000, "28", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {230, 57, 0.000000, "57", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {224, 45, 0.000000, "45", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {244, 29, 0.000000, "29", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* 61 is the second word of the parsed text and so becomes D_6. It settles two things: the number
   of rounds of the loops, 61 // 7 = 5, and the loop whose test comes out true, number 61. */
SYMBOL_ENTRY constant63 = {NULL, {236, 61, 0.000000, "61", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {239, 62, 0.000000, "62", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {229, 54, 0.000000, "54", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {227, 46, 0.000000, "46", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {241, 38, 0.000000, "38", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {238, 63, 0.000000, "63", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {228, 55, 0.000000, "55", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {226, 47, 0.000000, "47", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {240, 39, 0.000000, "39", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Z_10 holds this word until PICK gets the argument 33. No product made by PICK can look like it,
   so unset in the output would show that the call with 33 had assigned nothing. */
SYMBOL_ENTRY constant73 = {NULL, {53770, 0, 0.000000, "unset", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* x, y and z are plain text put in front of the three results when they are said; they are not the
   variables X_8, Y_9 and Z_10. */
SYMBOL_ENTRY constant74 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Y_9 keeps this word when no loop assigns to it. That happens with a D_6 above 70, and also with
   a multiple of 7: for 63 the remainder is 0, the loops do no rounds, and so the test for 63 is
   not reached. */
SYMBOL_ENTRY constant77 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 when it is first called, and the program runs. The EXIT step in segment8
       jumps back here with 1, so the condition fails and runProgram returns to its caller. The
       jump needs this frame to be still active, which holds because the whole program runs inside
       the call below. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Joins the command-line arguments into one string in place, sets up the runtime and hands
   runProgram to REXXC_RunMain together with that string. The exit code is 0 whichever values the
   program has said, so a check of the run has to look at its output. */
int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the string that gets extended. With the program name and
       three arguments argc is 4, so the loop runs twice, once for each gap between two arguments. */
    int argNumber = 2;
    /* Is NULL when argc is 1. It is not followed in that case, because the loop condition 2 < 1 is
       false at once; with a single argument 2 < 2 keeps the loop out as well. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Stops at the terminator of the argument reached so far, which is then turned into a
           blank. The following round starts on that blank and runs on through the next argument,
           so 5, 6 and 7 become 5 6 7 at argv[1]. The method relies on the argument strings lying
           right after one another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_many_reaching_definitions_optimized.rex";
    REXXC_Initialize();
    /* argc is checked before argv[1] is read, and with no argument the command line is given as
       NULL. runProgram goes in as a pointer, so its setjmp is done below REXXC_RunMain, and an
       EXIT comes back by way of REXXC_RunMain instead of straight to main. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* What REXXC_Function gives back to its caller when the last segment is done. It starts as
       NULL, and a RETURN without a value, as in PICK, leaves it so. */
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function to close a variable scope on the way out. It is kept in the record and
       not in a segment's locals, because the segment that opens a scope need not be the one that
       ends the call. */
    int killScope;
} Activation;

/* Must lie outside the indexes of segments[], which begin at 0, since a segment's result is either
   the index of the next one or this mark. labelSegment uses -1 as well, but for a label with no
   code here, and REXXC_Function tests for that before its loop starts. */
#define SEGMENT_RETURNS             (-1)

/* Follows the REXX rule for a list of names: each name but the last takes one word, and the last
   takes what is left. For 40 61 this gives C_7 the 40 and D_6 the 61. The order of the items is
   thus the order of the words, and PARSE_ITEM_END has to stay at the end. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, C_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, D_6),
                                                  PARSE_ITEM_END};
 
/* Opens the main program: fills C_7 and D_6, sets X_8 to 0 and makes the first 33 of the 70 tests
   on C_7. The tests stand on their own and are not an else chain, so the rest are made even after
   one has matched. With C_7 at 40 none of these 33 is true, and X_8 leaves as 0. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In REXX a variable without a value stands for its own name in capitals, so D_6 and C_7
           first get "D" and "C". The PARSE below overwrites both. X_8, Y_9 and Z_10 have no such
           step, as the program assigns them before their first use. */
        REXXC_Assign(&D_6, &constant11);
        REXXC_Assign(&C_7, &constant10);
        REXXC_line = 4;
        /* Builds 40 61 from two constants with a blank in between and splits it again into C_7 and
           D_6. These values steer the tests and loops that follow: C_7 decides which test matches,
           and D_6 decides both how many rounds the loops do and which loop matches. To try another
           case, name two other constants here. */
        REXXC_ParseValue(REXXC_BlankJoin(&constant44, &constant63, NULL), parseTemplate0, FALSE);
        /* Gives back the slot of constBuf that held the joined text. The text is no longer needed
           once the PARSE is over; without this step j would stay one too high for the rest of the
           program. */
        j-=1;
        REXXC_line = 5;
        /* The value X_8 keeps when no test matches, for instance with C_7 at 71. Together with the
           70 tests this makes 71 assignments, and each of them could be the one that the SAY in
           segment2 gets to see. None of them may be dropped just because another one follows. */
        REXXC_Assign(&X_8, &constant0);
        /* REXXC_line holds the line of the REXX text that is being run. The tests stand one to a
           line, with the test for n on line n + 5, so 1 gives 6, 33 gives 38 and 70 gives 75. */
        REXXC_line = 6;
        /* The number goes in as a plain C integer and C_7 by its address, and no j is put back
           afterwards, unlike in the loops and in PICK. For C_7 at 40 the test for 1 is false and
           the jump skips the assignment. */
        if (!REXXC_EqualNV_(1, &C_7))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* Reached only when C_7 equals 1. The constant repeats the number of the test, so a match
           makes X_8 equal to C_7 without reading C_7 again. A constant with another text would
           break that link and nothing else. */
        REXXC_Assign(&X_8, &constant1);

    /* Both ways meet here, with X_8 either just set or still holding its earlier value. The test
       for 2 is therefore made whatever the test for 1 gave. */
    IF_END_1_LABEL:

        REXXC_line = 7;
        if (!REXXC_EqualNV_(2, &C_7))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant2);

    IF_END_2_LABEL:

        REXXC_line = 8;
        if (!REXXC_EqualNV_(3, &C_7))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant3);

    IF_END_3_LABEL:

        REXXC_line = 9;
        if (!REXXC_EqualNV_(4, &C_7))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant4);

    IF_END_4_LABEL:

        REXXC_line = 10;
        if (!REXXC_EqualNV_(5, &C_7))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant5);

    IF_END_5_LABEL:

        REXXC_line = 11;
        if (!REXXC_EqualNV_(6, &C_7))
        {
            goto IF_END_6_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant6);

    IF_END_6_LABEL:

        REXXC_line = 12;
        if (!REXXC_EqualNV_(7, &C_7))
        {
            goto IF_END_7_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant7);

    IF_END_7_LABEL:

        REXXC_line = 13;
        if (!REXXC_EqualNV_(8, &C_7))
        {
            goto IF_END_8_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant8);

    IF_END_8_LABEL:

        REXXC_line = 14;
        if (!REXXC_EqualNV_(9, &C_7))
        {
            goto IF_END_9_LABEL;
        }
        else
        {
        }
        /* The last assignment in this row whose constant has the same number in its name as in its
           text, apart from the one for 33. A check of the rest has to go by the texts. */
        REXXC_Assign(&X_8, &constant9);

    IF_END_9_LABEL:

        REXXC_line = 15;
        if (!REXXC_EqualNV_(10, &C_7))
        {
            goto IF_END_10_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant23);

    IF_END_10_LABEL:

        REXXC_line = 16;
        if (!REXXC_EqualNV_(11, &C_7))
        {
            goto IF_END_11_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant27);

    IF_END_11_LABEL:

        REXXC_line = 17;
        if (!REXXC_EqualNV_(12, &C_7))
        {
            goto IF_END_12_LABEL;
        }
        else
        {
        }
        /* constant15 is the entry with the text 12. A mix-up with constant12, which is 48, would
           still compile, and with C_7 at 40 it would not show in the output either, since this
           assignment is not reached. */
        REXXC_Assign(&X_8, &constant15);

    IF_END_12_LABEL:

        REXXC_line = 18;
        if (!REXXC_EqualNV_(13, &C_7))
        {
            goto IF_END_13_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant19);

    IF_END_13_LABEL:

        REXXC_line = 19;
        if (!REXXC_EqualNV_(14, &C_7))
        {
            goto IF_END_14_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant38);

    IF_END_14_LABEL:

        REXXC_line = 20;
        if (!REXXC_EqualNV_(15, &C_7))
        {
            goto IF_END_15_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant41);

    IF_END_15_LABEL:

        REXXC_line = 21;
        if (!REXXC_EqualNV_(16, &C_7))
        {
            goto IF_END_16_LABEL;
        }
        else
        {
        }
        /* The text is 16. The reverse does not hold: constant16 is 49 and belongs to the test for
           49 in segment1. */
        REXXC_Assign(&X_8, &constant31);

    IF_END_16_LABEL:

        REXXC_line = 22;
        if (!REXXC_EqualNV_(17, &C_7))
        {
            goto IF_END_17_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant35);

    IF_END_17_LABEL:

        REXXC_line = 23;
        if (!REXXC_EqualNV_(18, &C_7))
        {
            goto IF_END_18_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant51);

    IF_END_18_LABEL:

        REXXC_line = 24;
        if (!REXXC_EqualNV_(19, &C_7))
        {
            goto IF_END_19_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant55);

    IF_END_19_LABEL:

        REXXC_line = 25;
        if (!REXXC_EqualNV_(20, &C_7))
        {
            goto IF_END_20_LABEL;
        }
        else
        {
        }
        /* The value 20 is in constant30 and the value 30 in constant36, so there is no fixed
           distance between name and value that one could reckon with. */
        REXXC_Assign(&X_8, &constant30);

    IF_END_20_LABEL:

        REXXC_line = 26;
        if (!REXXC_EqualNV_(21, &C_7))
        {
            goto IF_END_21_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant34);

    IF_END_21_LABEL:

        REXXC_line = 27;
        if (!REXXC_EqualNV_(22, &C_7))
        {
            goto IF_END_22_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant37);

    IF_END_22_LABEL:

        REXXC_line = 28;
        if (!REXXC_EqualNV_(23, &C_7))
        {
            goto IF_END_23_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant40);

    IF_END_23_LABEL:

        REXXC_line = 29;
        if (!REXXC_EqualNV_(24, &C_7))
        {
            goto IF_END_24_LABEL;
        }
        else
        {
        }
        /* constant14 is 24, while constant24 is 59 and is used by the test for 59 in segment1. */
        REXXC_Assign(&X_8, &constant14);

    IF_END_24_LABEL:

        REXXC_line = 30;
        if (!REXXC_EqualNV_(25, &C_7))
        {
            goto IF_END_25_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant18);

    IF_END_25_LABEL:

        REXXC_line = 31;
        if (!REXXC_EqualNV_(26, &C_7))
        {
            goto IF_END_26_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant22);

    IF_END_26_LABEL:

        REXXC_line = 32;
        if (!REXXC_EqualNV_(27, &C_7))
        {
            goto IF_END_27_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant26);

    IF_END_27_LABEL:

        REXXC_line = 33;
        if (!REXXC_EqualNV_(28, &C_7))
        {
            goto IF_END_28_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant59);

    IF_END_28_LABEL:

        REXXC_line = 34;
        if (!REXXC_EqualNV_(29, &C_7))
        {
            goto IF_END_29_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant62);

    IF_END_29_LABEL:

        REXXC_line = 35;
        if (!REXXC_EqualNV_(30, &C_7))
        {
            goto IF_END_30_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant36);

    IF_END_30_LABEL:

        REXXC_line = 36;
        if (!REXXC_EqualNV_(31, &C_7))
        {
            goto IF_END_31_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant39);

    IF_END_31_LABEL:

        REXXC_line = 37;
        if (!REXXC_EqualNV_(32, &C_7))
        {
            goto IF_END_32_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant29);

    IF_END_32_LABEL:

        REXXC_line = 38;
        /* The last test in this function. 33 has no special part here, unlike in PICK, where it is
           the argument that counts; C_7 at 40 passes it by. */
        if (!REXXC_EqualNV_(33, &C_7))
        {
            goto IF_END_33_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant33);

    IF_END_33_LABEL:

        /* The index of the next function in segments[], so REXXC_Function goes on with segment1. A
           C label is known only inside its own function, so no goto can cross this border. What
           does cross it are the file-level variables, the runtime's counters and the activation
           record. */
        return (1);
}

/* Carries on the row of tests, from 34 to 67. One of them is true in this run: C_7 is 40, so the
   test for 40 sets X_8 to 40, and the other 33 leave X_8 alone. The function has no label at its
   head, as it is not entered by a call of a label but by the index that segment0 returns. */
REXXC_RUNS_ONCE static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
        REXXC_line = 39;
        if (!REXXC_EqualNV_(34, &C_7))
        {
            goto IF_END_34_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant21);

    IF_END_34_LABEL:

        REXXC_line = 40;
        if (!REXXC_EqualNV_(35, &C_7))
        {
            goto IF_END_35_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant25);

    IF_END_35_LABEL:

        REXXC_line = 41;
        if (!REXXC_EqualNV_(36, &C_7))
        {
            goto IF_END_36_LABEL;
        }
        else
        {
        }
        /* 36 is the text of constant13, and 13 in turn is constant19. */
        REXXC_Assign(&X_8, &constant13);

    IF_END_36_LABEL:

        REXXC_line = 42;
        if (!REXXC_EqualNV_(37, &C_7))
        {
            goto IF_END_37_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant17);

    IF_END_37_LABEL:

        REXXC_line = 43;
        if (!REXXC_EqualNV_(38, &C_7))
        {
            goto IF_END_38_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant68);

    IF_END_38_LABEL:

        REXXC_line = 44;
        /* Still false, so X_8 goes into the next block with the 0 from segment0. After this one 39
           tests have been made and none has assigned. */
        if (!REXXC_EqualNV_(39, &C_7))
        {
            goto IF_END_39_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant72);

    IF_END_39_LABEL:

        REXXC_line = 45;
        /* The one test on C_7 that is true in this run, as the PARSE gave C_7 the value 40. The
           negated condition is false, so control passes through the empty else branch to the
           assignment and does not jump. */
        if (!REXXC_EqualNV_(40, &C_7))
        {
            goto IF_END_40_LABEL;
        }
        else
        {
        }
        /* The same constant that supplied the first word of the parsed text. X_8 now stays 40 up
           to the SAY in segment2, because the 30 tests still to come, 41 to 70, all fail. */
        REXXC_Assign(&X_8, &constant44);

    IF_END_40_LABEL:

        REXXC_line = 46;
        /* Made although the match has been found, since nothing ends the row early. 40 = 41 is
           false and the earlier value survives; an assignment without its test at this place would
           wipe out the 40. */
        if (!REXXC_EqualNV_(41, &C_7))
        {
            goto IF_END_41_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant47);

    IF_END_41_LABEL:

        REXXC_line = 47;
        if (!REXXC_EqualNV_(42, &C_7))
        {
            goto IF_END_42_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant50);

    IF_END_42_LABEL:

        REXXC_line = 48;
        if (!REXXC_EqualNV_(43, &C_7))
        {
            goto IF_END_43_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant54);

    IF_END_43_LABEL:

        REXXC_line = 49;
        if (!REXXC_EqualNV_(44, &C_7))
        {
            goto IF_END_44_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant58);

    IF_END_44_LABEL:

        REXXC_line = 50;
        if (!REXXC_EqualNV_(45, &C_7))
        {
            goto IF_END_45_LABEL;
        }
        else
        {
        }
        /* constant61 is 45 and has nothing to do with the value 61, which is constant63. */
        REXXC_Assign(&X_8, &constant61);

    IF_END_45_LABEL:

        REXXC_line = 51;
        if (!REXXC_EqualNV_(46, &C_7))
        {
            goto IF_END_46_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant67);

    IF_END_46_LABEL:

        REXXC_line = 52;
        if (!REXXC_EqualNV_(47, &C_7))
        {
            goto IF_END_47_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant71);

    IF_END_47_LABEL:

        REXXC_line = 53;
        if (!REXXC_EqualNV_(48, &C_7))
        {
            goto IF_END_48_LABEL;
        }
        else
        {
        }
        /* This is the place for constant12, whose text is 48. */
        REXXC_Assign(&X_8, &constant12);

    IF_END_48_LABEL:

        REXXC_line = 54;
        if (!REXXC_EqualNV_(49, &C_7))
        {
            goto IF_END_49_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant16);

    IF_END_49_LABEL:

        REXXC_line = 55;
        if (!REXXC_EqualNV_(50, &C_7))
        {
            goto IF_END_50_LABEL;
        }
        else
        {
        }
        /* The text is 50. The entry called constant50 is 42 and belongs to the test eight steps
           further up. */
        REXXC_Assign(&X_8, &constant49);

    IF_END_50_LABEL:

        REXXC_line = 56;
        if (!REXXC_EqualNV_(51, &C_7))
        {
            goto IF_END_51_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant53);

    IF_END_51_LABEL:

        REXXC_line = 57;
        if (!REXXC_EqualNV_(52, &C_7))
        {
            goto IF_END_52_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant43);

    IF_END_52_LABEL:

        REXXC_line = 58;
        if (!REXXC_EqualNV_(53, &C_7))
        {
            goto IF_END_53_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant46);

    IF_END_53_LABEL:

        REXXC_line = 59;
        if (!REXXC_EqualNV_(54, &C_7))
        {
            goto IF_END_54_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant66);

    IF_END_54_LABEL:

        REXXC_line = 60;
        if (!REXXC_EqualNV_(55, &C_7))
        {
            goto IF_END_55_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant70);

    IF_END_55_LABEL:

        REXXC_line = 61;
        if (!REXXC_EqualNV_(56, &C_7))
        {
            goto IF_END_56_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant57);

    IF_END_56_LABEL:

        REXXC_line = 62;
        if (!REXXC_EqualNV_(57, &C_7))
        {
            goto IF_END_57_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant60);

    IF_END_57_LABEL:

        REXXC_line = 63;
        if (!REXXC_EqualNV_(58, &C_7))
        {
            goto IF_END_58_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant20);

    IF_END_58_LABEL:

        REXXC_line = 64;
        if (!REXXC_EqualNV_(59, &C_7))
        {
            goto IF_END_59_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant24);

    IF_END_59_LABEL:

        REXXC_line = 65;
        if (!REXXC_EqualNV_(60, &C_7))
        {
            goto IF_END_60_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant56);

    IF_END_60_LABEL:

        REXXC_line = 66;
        if (!REXXC_EqualNV_(61, &C_7))
        {
            goto IF_END_61_LABEL;
        }
        else
        {
        }
        /* This constant is also the second word of the parsed text and so the value of D_6. That
           plays no part here: the test looks at C_7, which is 40, so X_8 does not become 61. */
        REXXC_Assign(&X_8, &constant63);

    IF_END_61_LABEL:

        REXXC_line = 67;
        if (!REXXC_EqualNV_(62, &C_7))
        {
            goto IF_END_62_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant65);

    IF_END_62_LABEL:

        REXXC_line = 68;
        if (!REXXC_EqualNV_(63, &C_7))
        {
            goto IF_END_63_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant69);

    IF_END_63_LABEL:

        REXXC_line = 69;
        if (!REXXC_EqualNV_(64, &C_7))
        {
            goto IF_END_64_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant42);

    IF_END_64_LABEL:

        REXXC_line = 70;
        if (!REXXC_EqualNV_(65, &C_7))
        {
            goto IF_END_65_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant45);

    IF_END_65_LABEL:

        REXXC_line = 71;
        if (!REXXC_EqualNV_(66, &C_7))
        {
            goto IF_END_66_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant48);

    IF_END_66_LABEL:

        REXXC_line = 72;
        /* The last of the 34 tests in this function. Three more, for 68 to 70, stand at the head
           of segment2, so X_8 is not final before those have been made. */
        if (!REXXC_EqualNV_(67, &C_7))
        {
            goto IF_END_67_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_8, &constant52);

    IF_END_67_LABEL:

        /* Leads to segment2. X_8 is handed over as 40 in its file-level entry, and nothing is put
           into the activation record. */
        return (2);
}

/* Ends the row of tests with 68 to 70, says X_8, sets Y_9 to none and runs the first ten of the 70
   loops. A loop does D_6 // 7 rounds and in each round compares D_6 with the loop's own number.
   Loops 1 to 10 thus do five rounds each for D_6 at 61 and assign nothing, so Y_9 goes on to
   segment3 as none. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the ids of the loops that are running, the innermost last. The loops of this function
       follow one another and are not nested, so at most one of the 64 places is in use. */
    int activeLoopStack[64];
    /* The number of running loops, which is also the next free place in activeLoopStack. It is 0
       between two loops and 1 inside one. */
    int loopIndex = 0;
    /* The loops have a counter each, held as a C long. A counter is set to 0 right before its
       loop, so it needs no start value here. The list goes from the last loop of the function to
       the first. */
    long loopCounter10;
    long loopCounter9;
    long loopCounter8;
    long loopCounter7;
    long loopCounter6;
    long loopCounter5;
    long loopCounter4;
    long loopCounter3;
    long loopCounter2;
    long loopCounter1;
    /* The limit of loop 10, worked out once before the loop starts and then read at the top of
       each round. As the limits have records of their own, they stay valid while slots of constBuf
       are taken and given back. Like a constant, the record has no name, because no REXX variable
       stands for it. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount10 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount9 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount8 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount7 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount6 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount5 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount4 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount3 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount2 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount1 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        REXXC_line = 73;
        /* Parentheses round the name keep C from expanding a macro of that name that takes
           arguments, so this calls the function itself. In this function the tests and assignments
           outside the loops are written so, and those inside the loops use the plain name. The
           test itself is of the same kind as in segment1: 40 = 68 is false. */
        if (!(REXXC_EqualNV_)(68, &C_7))
        {
            goto IF_END_68_LABEL;
        }
        else
        {
        }
        (REXXC_Assign)(&X_8, &constant28);

    IF_END_68_LABEL:

        REXXC_line = 74;
        if (!(REXXC_EqualNV_)(69, &C_7))
        {
            goto IF_END_69_LABEL;
        }
        else
        {
        }
        (REXXC_Assign)(&X_8, &constant32);

    IF_END_69_LABEL:

        REXXC_line = 75;
        /* The seventieth and last test on C_7. A C_7 of 0, or one above 70, would get past this
           point with X_8 still at 0. */
        if (!(REXXC_EqualNV_)(70, &C_7))
        {
            goto IF_END_70_LABEL;
        }
        else
        {
        }
        (REXXC_Assign)(&X_8, &constant64);

    IF_END_70_LABEL:

        REXXC_line = 76;
        /* Says x and the value that is left in X_8, here 40 from the fortieth test. The step has
           to stand after the last test, as any of the 70 could still change X_8. The NULL ends the
           list of values. */
        REXXC_Say(&constant74, &X_8, NULL);
        REXXC_line = 77;
        (REXXC_Assign)(&Y_9, &constant77);
        /* The counter shows the rounds already done. With a limit of 5 the rounds run at 0, 1, 2,
           3 and 4, and the loop ends when the counter stands at 5. */
        loopCounter1 = 0;
        REXXC_line = 78;
        /* The limit is the remainder of D_6 by 7, plus 0, which in REXX turns a value into a plain
           number. 61 is 8 times 7 and 5 over, so the limit is 5. Because this is done above the
           top label it happens once, and a change of D_6 inside the loop would not alter the
           number of rounds. */
        REXXC_AssignNumber(&loopCount1, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        /* Gives back two slots of constBuf: the one taken by j++ for the remainder and the one
           from REXXC_Slot for the sum. By then the limit is in loopCount1. The step is needed in
           each of the 70 loops, or j would creep up by two per loop. */
        j-=2;
        /* Marks loop 1 as running. The matching loopIndex-- stands below the bottom label, so it
           is done however many rounds there were, even none. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        /* Set again in each round, because the body has moved REXXC_line on to 79 and the jump
           back arrives with that value. The test of the counter belongs to 78. */
        REXXC_line = 78;
        /* Ends the loop on equality and not on greater-or-equal, so the limit has to be a whole
           number of 0 or more; otherwise the counter would run past it. The remainder of a
           positive whole D_6 fits, as it lies between 0 and 6. With a limit of 0 the first test is
           already true and the body is skipped. */
        if (REXXC_Equal_(CN(loopCounter1), &loopCount1))
        {
            /* The test uses one slot of constBuf, which has to be given back on both ways: here
               before leaving the loop and in the else branch before the body. A single step after
               the if would be jumped over by the goto. */
            j-=1;
            goto DO_1_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 79;
        /* Compares D_6 with the number of the loop and not with the counter, so the answer is the
           same in each round: 61 = 1 is false five times. In a loop whose number matches, the same
           assignment is made in every round. */
        if (!REXXC_EqualNV_(1, &D_6))
        {
            goto IF_END_71_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant1);

    IF_END_71_LABEL:

        /* Counts the round whether the test has matched or not, since both ways meet at the label
           above. Without this step the counter would never reach its limit. */
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Takes loop 1 off the stack again, so that loop 2 is entered at place 0 as this one was. */
        loopIndex--;
        loopCounter2 = 0;
        REXXC_line = 81;
        /* The limit is worked out anew for this loop, although D_6 has not changed since loop 1,
           and comes to 5 again. No loop uses the limit of another, so one can be moved or taken
           out without harm to its neighbours. */
        REXXC_AssignNumber(&loopCount2, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 81;
        /* loopCounter2 is the running count and loopCount2 the limit. The names differ in their
           ending alone, so take care not to swap them in an edit. */
        if (REXXC_Equal_(CN(loopCounter2), &loopCount2))
        {
            j-=1;
            goto DO_2_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 82;
        if (!REXXC_EqualNV_(2, &D_6))
        {
            goto IF_END_72_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant2);

    IF_END_72_LABEL:

        loopCounter2++;
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        loopCounter3 = 0;
        REXXC_line = 84;
        REXXC_AssignNumber(&loopCount3, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 84;
        if (REXXC_Equal_(CN(loopCounter3), &loopCount3))
        {
            j-=1;
            goto DO_3_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 85;
        if (!REXXC_EqualNV_(3, &D_6))
        {
            /* The IF labels count on from the tests on C_7, which have used 1 to 70, so the test
               in loop n jumps to the label with n + 70, here 73. */
            goto IF_END_73_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant3);

    IF_END_73_LABEL:

        loopCounter3++;
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        loopCounter4 = 0;
        REXXC_line = 87;
        REXXC_AssignNumber(&loopCount4, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 87;
        if (REXXC_Equal_(CN(loopCounter4), &loopCount4))
        {
            j-=1;
            goto DO_4_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 88;
        /* Were D_6 equal to 4, the limit would be 4 // 7 = 4. The loop would then do four rounds
           and assign 4 to Y_9 in each of them. */
        if (!REXXC_EqualNV_(4, &D_6))
        {
            goto IF_END_74_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant4);

    IF_END_74_LABEL:

        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        loopCounter5 = 0;
        REXXC_line = 90;
        REXXC_AssignNumber(&loopCount5, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 90;
        if (REXXC_Equal_(CN(loopCounter5), &loopCount5))
        {
            j-=1;
            goto DO_5_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 91;
        if (!REXXC_EqualNV_(5, &D_6))
        {
            goto IF_END_75_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant5);

    IF_END_75_LABEL:

        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        loopCounter6 = 0;
        REXXC_line = 93;
        REXXC_AssignNumber(&loopCount6, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 93;
        if (REXXC_Equal_(CN(loopCounter6), &loopCount6))
        {
            j-=1;
            goto DO_6_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 94;
        if (!REXXC_EqualNV_(6, &D_6))
        {
            goto IF_END_76_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant6);

    IF_END_76_LABEL:

        loopCounter6++;
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        loopCounter7 = 0;
        REXXC_line = 96;
        REXXC_AssignNumber(&loopCount7, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 96;
        if (REXXC_Equal_(CN(loopCounter7), &loopCount7))
        {
            j-=1;
            goto DO_7_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 97;
        /* A match and a run exclude each other in this loop. The test is true only for D_6 at 7,
           but then 7 // 7 is 0 and the body is not entered. The same holds for loops 14, 21 and so
           on up to 70, which is why Y_9 stays none for such a D_6. */
        if (!REXXC_EqualNV_(7, &D_6))
        {
            goto IF_END_77_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant7);

    IF_END_77_LABEL:

        loopCounter7++;
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        loopCounter8 = 0;
        REXXC_line = 99;
        REXXC_AssignNumber(&loopCount8, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 99;
        if (REXXC_Equal_(CN(loopCounter8), &loopCount8))
        {
            j-=1;
            goto DO_8_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 100;
        /* 8 // 7 is 1, so with D_6 at 8 this loop would do a single round and assign once, the
           shortest run in which a loop can assign at all. */
        if (!REXXC_EqualNV_(8, &D_6))
        {
            goto IF_END_78_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant8);

    IF_END_78_LABEL:

        loopCounter8++;
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        loopCounter9 = 0;
        REXXC_line = 102;
        REXXC_AssignNumber(&loopCount9, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 102;
        if (REXXC_Equal_(CN(loopCounter9), &loopCount9))
        {
            j-=1;
            goto DO_9_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 103;
        if (!REXXC_EqualNV_(9, &D_6))
        {
            goto IF_END_79_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant9);

    IF_END_79_LABEL:

        loopCounter9++;
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        loopCounter10 = 0;
        REXXC_line = 105;
        REXXC_AssignNumber(&loopCount10, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        REXXC_line = 105;
        if (REXXC_Equal_(CN(loopCounter10), &loopCount10))
        {
            j-=1;
            goto DO_10_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 106;
        if (!REXXC_EqualNV_(10, &D_6))
        {
            goto IF_END_80_LABEL;
        }
        else
        {
        }
        /* The first loop whose constant has another number in its name: the text 10 is in
           constant23, as in the tenth test of segment0. */
        REXXC_Assign(&Y_9, &constant23);

    IF_END_80_LABEL:

        loopCounter10++;
        goto DO_10_TOP;

    DO_10_BOTTOM:

        /* All ten entries have been taken off again by now, so loopIndex is 0 when the function
           ends. The stack is a local, and segment3 begins with one of its own. */
        loopIndex--;
        /* On to segment3, with Y_9 still none. After 50 rounds no slot of constBuf is left in use,
           so j has the value it had before loop 1. */
        return (3);
}

/* Runs loops 11 to 22, twelve loops built like those of segment2. They are tied together by D_6
   and Y_9 alone: D_6 is read for the limit and for the test, and Y_9 is assigned on a match. As 61
   lies outside 11 to 22, the 60 rounds done here leave Y_9 as it was. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Local to this function, so loop 11 gets place 0 just as loop 1 did in segment2. No loop is
       running when a segment ends, so there is nothing to hand over. */
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter22;
    long loopCounter21;
    long loopCounter20;
    long loopCounter19;
    long loopCounter18;
    long loopCounter17;
    long loopCounter16;
    long loopCounter15;
    long loopCounter14;
    long loopCounter13;
    long loopCounter12;
    long loopCounter11;
    /* The zeros and NULLs are an empty record. REXXC_AssignNumber has to fill it before the top of
       the loop reads it, so the two steps must not change places. */
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount22 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount21 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount20 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount19 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount18 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount17 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount16 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount15 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount14 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount13 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount12 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount11 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        /* The start of a loop keeps this order: counter to 0, limit worked out, slots given back,
           loop entered on the stack. Control then falls into the top label, so the first test of
           the counter comes before the first round. */
        loopCounter11 = 0;
        REXXC_line = 108;
        REXXC_AssignNumber(&loopCount11, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 11;

    DO_11_TOP:

        REXXC_line = 108;
        /* The counter passes through 0 to 5 in six tests. The first five are false and lead into
           the body; in the sixth 5 equals the limit and control goes to the bottom label. */
        if (REXXC_Equal_(CN(loopCounter11), &loopCount11))
        {
            j-=1;
            goto DO_11_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 109;
        /* False for 61. With D_6 at 11 the limit would be 11 // 7 = 4, and 11 would be assigned in
           each of the four rounds. */
        if (!REXXC_EqualNV_(11, &D_6))
        {
            goto IF_END_81_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant27);

    IF_END_81_LABEL:

        loopCounter11++;
        goto DO_11_TOP;

    DO_11_BOTTOM:

        loopIndex--;
        loopCounter12 = 0;
        REXXC_line = 111;
        REXXC_AssignNumber(&loopCount12, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        REXXC_line = 111;
        if (REXXC_Equal_(CN(loopCounter12), &loopCount12))
        {
            j-=1;
            goto DO_12_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 112;
        if (!REXXC_EqualNV_(12, &D_6))
        {
            goto IF_END_82_LABEL;
        }
        else
        {
        }
        /* 12 // 7 is 5, the same as for 61. With D_6 at 12 this loop would do what loop 61 does in
           the present run, five equal assignments. */
        REXXC_Assign(&Y_9, &constant15);

    IF_END_82_LABEL:

        loopCounter12++;
        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        loopCounter13 = 0;
        REXXC_line = 114;
        REXXC_AssignNumber(&loopCount13, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 13;

    DO_13_TOP:

        REXXC_line = 114;
        if (REXXC_Equal_(CN(loopCounter13), &loopCount13))
        {
            j-=1;
            goto DO_13_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 115;
        /* 6 is the largest remainder by 7 and so the highest limit a loop can have. D_6 at 13
           would reach it: seven tests of the counter and six assignments of 13. */
        if (!REXXC_EqualNV_(13, &D_6))
        {
            goto IF_END_83_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant19);

    IF_END_83_LABEL:

        loopCounter13++;
        goto DO_13_TOP;

    DO_13_BOTTOM:

        loopIndex--;
        loopCounter14 = 0;
        REXXC_line = 117;
        REXXC_AssignNumber(&loopCount14, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 14;

    DO_14_TOP:

        REXXC_line = 117;
        if (REXXC_Equal_(CN(loopCounter14), &loopCount14))
        {
            j-=1;
            goto DO_14_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 118;
        /* 14 is a multiple of 7, so a D_6 that made this test true would give a limit of 0 and
           keep control out of the body. */
        if (!REXXC_EqualNV_(14, &D_6))
        {
            goto IF_END_84_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant38);

    IF_END_84_LABEL:

        loopCounter14++;
        goto DO_14_TOP;

    DO_14_BOTTOM:

        loopIndex--;
        loopCounter15 = 0;
        REXXC_line = 120;
        REXXC_AssignNumber(&loopCount15, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 15;

    DO_15_TOP:

        REXXC_line = 120;
        if (REXXC_Equal_(CN(loopCounter15), &loopCount15))
        {
            j-=1;
            goto DO_15_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 121;
        if (!REXXC_EqualNV_(15, &D_6))
        {
            goto IF_END_85_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant41);

    IF_END_85_LABEL:

        loopCounter15++;
        goto DO_15_TOP;

    DO_15_BOTTOM:

        loopIndex--;
        loopCounter16 = 0;
        REXXC_line = 123;
        REXXC_AssignNumber(&loopCount16, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 16;

    DO_16_TOP:

        REXXC_line = 123;
        if (REXXC_Equal_(CN(loopCounter16), &loopCount16))
        {
            j-=1;
            goto DO_16_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 124;
        if (!REXXC_EqualNV_(16, &D_6))
        {
            goto IF_END_86_LABEL;
        }
        else
        {
        }
        /* constant31 is 16. The entry named constant16 is 49 and is used by loop 49 in segment6. */
        REXXC_Assign(&Y_9, &constant31);

    IF_END_86_LABEL:

        loopCounter16++;
        goto DO_16_TOP;

    DO_16_BOTTOM:

        loopIndex--;
        loopCounter17 = 0;
        REXXC_line = 126;
        /* D_6 is read afresh from its entry each time, so an assignment to it in one loop would
           change the limits of all later ones. No loop makes one, and the 70 limits are therefore
           all 5. */
        REXXC_AssignNumber(&loopCount17, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 17;

    DO_17_TOP:

        REXXC_line = 126;
        if (REXXC_Equal_(CN(loopCounter17), &loopCount17))
        {
            j-=1;
            goto DO_17_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 127;
        if (!REXXC_EqualNV_(17, &D_6))
        {
            goto IF_END_87_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant35);

    IF_END_87_LABEL:

        loopCounter17++;
        goto DO_17_TOP;

    DO_17_BOTTOM:

        loopIndex--;
        loopCounter18 = 0;
        REXXC_line = 129;
        REXXC_AssignNumber(&loopCount18, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 18;

    DO_18_TOP:

        REXXC_line = 129;
        if (REXXC_Equal_(CN(loopCounter18), &loopCount18))
        {
            j-=1;
            goto DO_18_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 130;
        if (!REXXC_EqualNV_(18, &D_6))
        {
            goto IF_END_88_LABEL;
        }
        else
        {
        }
        /* constant51 is 18, while constant18 is 25 and is used by loop 25 in segment4. */
        REXXC_Assign(&Y_9, &constant51);

    IF_END_88_LABEL:

        loopCounter18++;
        goto DO_18_TOP;

    DO_18_BOTTOM:

        loopIndex--;
        loopCounter19 = 0;
        REXXC_line = 132;
        REXXC_AssignNumber(&loopCount19, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 19;

    DO_19_TOP:

        REXXC_line = 132;
        if (REXXC_Equal_(CN(loopCounter19), &loopCount19))
        {
            j-=1;
            goto DO_19_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 133;
        if (!REXXC_EqualNV_(19, &D_6))
        {
            goto IF_END_89_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant55);

    IF_END_89_LABEL:

        loopCounter19++;
        /* Goes back to the top label and not to the start steps above it. The counter is therefore
           not cleared and the limit not worked out again, but the counter is tested before another
           round begins. */
        goto DO_19_TOP;

    DO_19_BOTTOM:

        loopIndex--;
        loopCounter20 = 0;
        REXXC_line = 135;
        REXXC_AssignNumber(&loopCount20, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 20;

    DO_20_TOP:

        REXXC_line = 135;
        if (REXXC_Equal_(CN(loopCounter20), &loopCount20))
        {
            j-=1;
            goto DO_20_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 136;
        if (!REXXC_EqualNV_(20, &D_6))
        {
            goto IF_END_90_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant30);

    IF_END_90_LABEL:

        loopCounter20++;
        goto DO_20_TOP;

    DO_20_BOTTOM:

        loopIndex--;
        loopCounter21 = 0;
        REXXC_line = 138;
        REXXC_AssignNumber(&loopCount21, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 21;

    DO_21_TOP:

        REXXC_line = 138;
        if (REXXC_Equal_(CN(loopCounter21), &loopCount21))
        {
            j-=1;
            goto DO_21_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 139;
        /* One of the ten loops, 7 to 70 in steps of 7, that can never assign. In the run with 61
           the test is still made five times and is false each time. */
        if (!REXXC_EqualNV_(21, &D_6))
        {
            goto IF_END_91_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant34);

    IF_END_91_LABEL:

        loopCounter21++;
        goto DO_21_TOP;

    DO_21_BOTTOM:

        loopIndex--;
        loopCounter22 = 0;
        REXXC_line = 141;
        REXXC_AssignNumber(&loopCount22, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 22;

    DO_22_TOP:

        REXXC_line = 141;
        if (REXXC_Equal_(CN(loopCounter22), &loopCount22))
        {
            j-=1;
            goto DO_22_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 142;
        if (!REXXC_EqualNV_(22, &D_6))
        {
            goto IF_END_92_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant37);

    IF_END_92_LABEL:

        loopCounter22++;
        goto DO_22_TOP;

    DO_22_BOTTOM:

        loopIndex--;
        /* The number is the position of segment4 in segments[], not a count of work done. A
           segment put in between would shift the ones behind it, and the returned numbers and
           labelSegment would have to follow. */
        return (4);
}

/* Runs loops 23 to 34 on the same pattern. Counters and limits are numbered with the loop, so
   loopCounter23 and loopCount23 belong together and are used by no other loop. None of the twelve
   numbers is 61, so Y_9 passes through as none. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter34;
    long loopCounter33;
    long loopCounter32;
    long loopCounter31;
    long loopCounter30;
    long loopCounter29;
    long loopCounter28;
    long loopCounter27;
    long loopCounter26;
    long loopCounter25;
    long loopCounter24;
    long loopCounter23;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount34 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount33 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount32 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount31 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount30 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount29 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount28 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount27 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount26 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount25 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount24 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount23 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        /* Loop 23 needs nothing from the loops of segment3 but an unchanged D_6 and a j that has
           been put back. */
        loopCounter23 = 0;
        REXXC_line = 144;
        REXXC_AssignNumber(&loopCount23, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 23;

    DO_23_TOP:

        REXXC_line = 144;
        if (REXXC_Equal_(CN(loopCounter23), &loopCount23))
        {
            j-=1;
            goto DO_23_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 145;
        /* With D_6 at 23 the limit would be 23 // 7 = 2, and the text of constant40, 23, would be
           assigned twice. */
        if (!REXXC_EqualNV_(23, &D_6))
        {
            goto IF_END_93_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant40);

    IF_END_93_LABEL:

        loopCounter23++;
        goto DO_23_TOP;

    DO_23_BOTTOM:

        loopIndex--;
        loopCounter24 = 0;
        REXXC_line = 147;
        REXXC_AssignNumber(&loopCount24, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 24;

    DO_24_TOP:

        REXXC_line = 147;
        if (REXXC_Equal_(CN(loopCounter24), &loopCount24))
        {
            j-=1;
            goto DO_24_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 148;
        if (!REXXC_EqualNV_(24, &D_6))
        {
            goto IF_END_94_LABEL;
        }
        else
        {
        }
        /* The same entry that the test for 24 in segment0 assigns and that segment8 passes to
           PICK. Tests, loops and calls share one constant for each number, so a wrong text would
           reach all three places. */
        REXXC_Assign(&Y_9, &constant14);

    IF_END_94_LABEL:

        loopCounter24++;
        goto DO_24_TOP;

    DO_24_BOTTOM:

        loopIndex--;
        loopCounter25 = 0;
        REXXC_line = 150;
        REXXC_AssignNumber(&loopCount25, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 25;

    DO_25_TOP:

        REXXC_line = 150;
        if (REXXC_Equal_(CN(loopCounter25), &loopCount25))
        {
            j-=1;
            goto DO_25_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 151;
        if (!REXXC_EqualNV_(25, &D_6))
        {
            goto IF_END_95_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant18);

    IF_END_95_LABEL:

        loopCounter25++;
        goto DO_25_TOP;

    DO_25_BOTTOM:

        loopIndex--;
        loopCounter26 = 0;
        REXXC_line = 153;
        REXXC_AssignNumber(&loopCount26, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        /* Done before the loop is entered, not after it has ended, so the slot used by the test of
           the counter is the first free one again. In this way a loop needs no more than two slots
           at any moment. */
        j-=2;
        activeLoopStack[loopIndex++] = 26;

    DO_26_TOP:

        REXXC_line = 153;
        if (REXXC_Equal_(CN(loopCounter26), &loopCount26))
        {
            j-=1;
            goto DO_26_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 154;
        if (!REXXC_EqualNV_(26, &D_6))
        {
            goto IF_END_96_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant22);

    IF_END_96_LABEL:

        loopCounter26++;
        goto DO_26_TOP;

    DO_26_BOTTOM:

        loopIndex--;
        loopCounter27 = 0;
        REXXC_line = 156;
        REXXC_AssignNumber(&loopCount27, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 27;

    DO_27_TOP:

        REXXC_line = 156;
        if (REXXC_Equal_(CN(loopCounter27), &loopCount27))
        {
            j-=1;
            goto DO_27_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 157;
        if (!REXXC_EqualNV_(27, &D_6))
        {
            goto IF_END_97_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant26);

    IF_END_97_LABEL:

        loopCounter27++;
        goto DO_27_TOP;

    DO_27_BOTTOM:

        loopIndex--;
        loopCounter28 = 0;
        REXXC_line = 159;
        REXXC_AssignNumber(&loopCount28, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 28;

    DO_28_TOP:

        REXXC_line = 159;
        if (REXXC_Equal_(CN(loopCounter28), &loopCount28))
        {
            j-=1;
            goto DO_28_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 160;
        /* With D_6 at 28 there would be no rounds, so the 28 in constant59 cannot reach Y_9 from
           here. X_8 has no such gap, because its tests do not stand inside a loop. */
        if (!REXXC_EqualNV_(28, &D_6))
        {
            goto IF_END_98_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant59);

    IF_END_98_LABEL:

        loopCounter28++;
        goto DO_28_TOP;

    DO_28_BOTTOM:

        loopIndex--;
        loopCounter29 = 0;
        REXXC_line = 162;
        REXXC_AssignNumber(&loopCount29, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 29;

    DO_29_TOP:

        REXXC_line = 162;
        if (REXXC_Equal_(CN(loopCounter29), &loopCount29))
        {
            j-=1;
            goto DO_29_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 163;
        if (!REXXC_EqualNV_(29, &D_6))
        {
            goto IF_END_99_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant62);

    IF_END_99_LABEL:

        loopCounter29++;
        goto DO_29_TOP;

    DO_29_BOTTOM:

        /* A loop that has done its rounds and one with a limit of 0 both arrive here, and both
           have been entered on the stack, so one step down is right in either case. */
        loopIndex--;
        loopCounter30 = 0;
        REXXC_line = 165;
        REXXC_AssignNumber(&loopCount30, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 30;

    DO_30_TOP:

        REXXC_line = 165;
        if (REXXC_Equal_(CN(loopCounter30), &loopCount30))
        {
            j-=1;
            goto DO_30_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 166;
        if (!REXXC_EqualNV_(30, &D_6))
        {
            goto IF_END_100_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant36);

    IF_END_100_LABEL:

        loopCounter30++;
        goto DO_30_TOP;

    DO_30_BOTTOM:

        loopIndex--;
        loopCounter31 = 0;
        REXXC_line = 168;
        /* The number of the loop has no part in the limit; D_6 alone sets it. That is why loop 31
           does 61 // 7 = 5 rounds like the others and not 31 // 7 = 3. */
        REXXC_AssignNumber(&loopCount31, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 31;

    DO_31_TOP:

        REXXC_line = 168;
        if (REXXC_Equal_(CN(loopCounter31), &loopCount31))
        {
            j-=1;
            goto DO_31_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 169;
        if (!REXXC_EqualNV_(31, &D_6))
        {
            goto IF_END_101_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant39);

    IF_END_101_LABEL:

        loopCounter31++;
        goto DO_31_TOP;

    DO_31_BOTTOM:

        loopIndex--;
        loopCounter32 = 0;
        REXXC_line = 171;
        REXXC_AssignNumber(&loopCount32, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 32;

    DO_32_TOP:

        REXXC_line = 171;
        if (REXXC_Equal_(CN(loopCounter32), &loopCount32))
        {
            j-=1;
            goto DO_32_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 172;
        if (!REXXC_EqualNV_(32, &D_6))
        {
            goto IF_END_102_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant29);

    IF_END_102_LABEL:

        loopCounter32++;
        goto DO_32_TOP;

    DO_32_BOTTOM:

        loopIndex--;
        loopCounter33 = 0;
        REXXC_line = 174;
        REXXC_AssignNumber(&loopCount33, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 33;

    DO_33_TOP:

        REXXC_line = 174;
        if (REXXC_Equal_(CN(loopCounter33), &loopCount33))
        {
            j-=1;
            goto DO_33_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 175;
        /* 33 is a loop number like any other here and is compared with D_6. The 33 that decides
           about Z_10 is compared with the argument of PICK in segment9. */
        if (!REXXC_EqualNV_(33, &D_6))
        {
            goto IF_END_103_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant33);

    IF_END_103_LABEL:

        loopCounter33++;
        goto DO_33_TOP;

    DO_33_BOTTOM:

        loopIndex--;
        loopCounter34 = 0;
        REXXC_line = 177;
        REXXC_AssignNumber(&loopCount34, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 34;

    DO_34_TOP:

        REXXC_line = 177;
        if (REXXC_Equal_(CN(loopCounter34), &loopCount34))
        {
            j-=1;
            goto DO_34_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 178;
        if (!REXXC_EqualNV_(34, &D_6))
        {
            goto IF_END_104_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant21);

    IF_END_104_LABEL:

        loopCounter34++;
        goto DO_34_TOP;

    DO_34_BOTTOM:

        loopIndex--;
        /* Goes on to segment5, where loop 35 follows loop 34. So far 34 loops have done 170
           rounds. */
        return (5);
}

/* Runs loops 35 to 46. A loop with five rounds tests its counter six times and D_6 five times, so
   the twelve loops make 72 tests of the first kind and 60 of the second, and all 60 are false for
   61. Nothing leaves a loop early, so the rounds are done to the end with or without a match. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter46;
    long loopCounter45;
    long loopCounter44;
    long loopCounter43;
    long loopCounter42;
    long loopCounter41;
    long loopCounter40;
    long loopCounter39;
    long loopCounter38;
    long loopCounter37;
    long loopCounter36;
    long loopCounter35;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount46 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount45 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount44 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount43 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount42 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount41 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount40 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount39 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount38 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount37 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount36 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount35 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        loopCounter35 = 0;
        REXXC_line = 180;
        REXXC_AssignNumber(&loopCount35, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 35;

    DO_35_TOP:

        REXXC_line = 180;
        /* The count is a C long and the limit a record, so the two cannot be compared with a plain
           == here. The slot used for this is given back in both branches below. */
        if (REXXC_Equal_(CN(loopCounter35), &loopCount35))
        {
            j-=1;
            goto DO_35_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 181;
        if (!REXXC_EqualNV_(35, &D_6))
        {
            goto IF_END_105_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant25);

    IF_END_105_LABEL:

        loopCounter35++;
        goto DO_35_TOP;

    DO_35_BOTTOM:

        loopIndex--;
        loopCounter36 = 0;
        REXXC_line = 183;
        REXXC_AssignNumber(&loopCount36, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 36;

    DO_36_TOP:

        REXXC_line = 183;
        if (REXXC_Equal_(CN(loopCounter36), &loopCount36))
        {
            j-=1;
            goto DO_36_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 184;
        if (!REXXC_EqualNV_(36, &D_6))
        {
            goto IF_END_106_LABEL;
        }
        else
        {
        }
        /* With D_6 at 36 this would be done once, as 36 // 7 is 1. The text 36 is in constant13. */
        REXXC_Assign(&Y_9, &constant13);

    IF_END_106_LABEL:

        loopCounter36++;
        goto DO_36_TOP;

    DO_36_BOTTOM:

        loopIndex--;
        loopCounter37 = 0;
        REXXC_line = 186;
        REXXC_AssignNumber(&loopCount37, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 37;

    DO_37_TOP:

        REXXC_line = 186;
        if (REXXC_Equal_(CN(loopCounter37), &loopCount37))
        {
            j-=1;
            goto DO_37_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 187;
        if (!REXXC_EqualNV_(37, &D_6))
        {
            goto IF_END_107_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant17);

    IF_END_107_LABEL:

        loopCounter37++;
        goto DO_37_TOP;

    DO_37_BOTTOM:

        loopIndex--;
        loopCounter38 = 0;
        REXXC_line = 189;
        REXXC_AssignNumber(&loopCount38, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 38;

    DO_38_TOP:

        REXXC_line = 189;
        if (REXXC_Equal_(CN(loopCounter38), &loopCount38))
        {
            j-=1;
            goto DO_38_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 190;
        /* With D_6 at 38 the limit would be 38 // 7 = 3, so the 38 in constant68 would be assigned
           three times. */
        if (!REXXC_EqualNV_(38, &D_6))
        {
            goto IF_END_108_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant68);

    IF_END_108_LABEL:

        loopCounter38++;
        goto DO_38_TOP;

    DO_38_BOTTOM:

        loopIndex--;
        loopCounter39 = 0;
        REXXC_line = 192;
        REXXC_AssignNumber(&loopCount39, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 39;

    DO_39_TOP:

        REXXC_line = 192;
        if (REXXC_Equal_(CN(loopCounter39), &loopCount39))
        {
            j-=1;
            goto DO_39_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 193;
        if (!REXXC_EqualNV_(39, &D_6))
        {
            goto IF_END_109_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant72);

    IF_END_109_LABEL:

        loopCounter39++;
        goto DO_39_TOP;

    DO_39_BOTTOM:

        loopIndex--;
        loopCounter40 = 0;
        REXXC_line = 195;
        REXXC_AssignNumber(&loopCount40, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 40;

    DO_40_TOP:

        REXXC_line = 195;
        if (REXXC_Equal_(CN(loopCounter40), &loopCount40))
        {
            j-=1;
            goto DO_40_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 196;
        /* The value 40 is in play here too, but it is D_6 that is tested, and that is 61. C_7,
           which is 40, has no part in the loops, so Y_9 is not set. */
        if (!REXXC_EqualNV_(40, &D_6))
        {
            goto IF_END_110_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant44);

    IF_END_110_LABEL:

        loopCounter40++;
        goto DO_40_TOP;

    DO_40_BOTTOM:

        loopIndex--;
        loopCounter41 = 0;
        REXXC_line = 198;
        REXXC_AssignNumber(&loopCount41, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 41;

    DO_41_TOP:

        REXXC_line = 198;
        if (REXXC_Equal_(CN(loopCounter41), &loopCount41))
        {
            j-=1;
            goto DO_41_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 199;
        if (!REXXC_EqualNV_(41, &D_6))
        {
            goto IF_END_111_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant47);

    IF_END_111_LABEL:

        loopCounter41++;
        goto DO_41_TOP;

    DO_41_BOTTOM:

        loopIndex--;
        loopCounter42 = 0;
        REXXC_line = 201;
        REXXC_AssignNumber(&loopCount42, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 42;

    DO_42_TOP:

        REXXC_line = 201;
        if (REXXC_Equal_(CN(loopCounter42), &loopCount42))
        {
            j-=1;
            goto DO_42_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 202;
        /* 42 is six times 7, so this is another loop that has no rounds for the very D_6 that
           would match it. */
        if (!REXXC_EqualNV_(42, &D_6))
        {
            goto IF_END_112_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant50);

    IF_END_112_LABEL:

        loopCounter42++;
        goto DO_42_TOP;

    DO_42_BOTTOM:

        loopIndex--;
        loopCounter43 = 0;
        REXXC_line = 204;
        REXXC_AssignNumber(&loopCount43, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 43;

    DO_43_TOP:

        REXXC_line = 204;
        if (REXXC_Equal_(CN(loopCounter43), &loopCount43))
        {
            j-=1;
            goto DO_43_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 205;
        if (!REXXC_EqualNV_(43, &D_6))
        {
            goto IF_END_113_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant54);

    IF_END_113_LABEL:

        loopCounter43++;
        goto DO_43_TOP;

    DO_43_BOTTOM:

        loopIndex--;
        loopCounter44 = 0;
        REXXC_line = 207;
        REXXC_AssignNumber(&loopCount44, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        /* Two back for two taken. If a further operation that needs a slot were added to the step
           above, this number would have to rise with it. */
        j-=2;
        activeLoopStack[loopIndex++] = 44;

    DO_44_TOP:

        REXXC_line = 207;
        if (REXXC_Equal_(CN(loopCounter44), &loopCount44))
        {
            j-=1;
            goto DO_44_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 208;
        if (!REXXC_EqualNV_(44, &D_6))
        {
            goto IF_END_114_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant58);

    IF_END_114_LABEL:

        loopCounter44++;
        goto DO_44_TOP;

    DO_44_BOTTOM:

        loopIndex--;
        loopCounter45 = 0;
        REXXC_line = 210;
        REXXC_AssignNumber(&loopCount45, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 45;

    DO_45_TOP:

        REXXC_line = 210;
        if (REXXC_Equal_(CN(loopCounter45), &loopCount45))
        {
            j-=1;
            goto DO_45_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 211;
        if (!REXXC_EqualNV_(45, &D_6))
        {
            goto IF_END_115_LABEL;
        }
        else
        {
        }
        /* constant61 holds 45, so finding that name here does not mean that Y_9 gets 61. The 61
           comes from constant63, in loop 61. */
        REXXC_Assign(&Y_9, &constant61);

    IF_END_115_LABEL:

        loopCounter45++;
        goto DO_45_TOP;

    DO_45_BOTTOM:

        loopIndex--;
        loopCounter46 = 0;
        REXXC_line = 213;
        REXXC_AssignNumber(&loopCount46, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 46;

    DO_46_TOP:

        REXXC_line = 213;
        if (REXXC_Equal_(CN(loopCounter46), &loopCount46))
        {
            j-=1;
            goto DO_46_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 214;
        if (!REXXC_EqualNV_(46, &D_6))
        {
            goto IF_END_116_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant67);

    IF_END_116_LABEL:

        loopCounter46++;
        goto DO_46_TOP;

    DO_46_BOTTOM:

        loopIndex--;
        /* Hands over to segment6. By now 46 of the 70 loops have run, 230 rounds in all, and Y_9
           is still none. */
        return (6);
}

/* Runs loops 47 to 58, which leave Y_9 as none for D_6 at 61. The order of loops and segments
   counts for Y_9, because an assignment replaces what an earlier one has left. If D_6 could match
   in two loops, the later one would win. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter58;
    long loopCounter57;
    long loopCounter56;
    long loopCounter55;
    long loopCounter54;
    long loopCounter53;
    long loopCounter52;
    long loopCounter51;
    long loopCounter50;
    long loopCounter49;
    long loopCounter48;
    long loopCounter47;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount58 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount57 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount56 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount55 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount54 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount53 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount52 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount51 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount50 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount49 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount48 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount47 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        loopCounter47 = 0;
        REXXC_line = 216;
        /* The remainder and the sum have a slot each, one from j++ and one from REXXC_Slot, so the
           addition does not write over the value it is still reading. */
        REXXC_AssignNumber(&loopCount47, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 47;

    DO_47_TOP:

        REXXC_line = 216;
        if (REXXC_Equal_(CN(loopCounter47), &loopCount47))
        {
            j-=1;
            goto DO_47_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 217;
        if (!REXXC_EqualNV_(47, &D_6))
        {
            goto IF_END_117_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant71);

    IF_END_117_LABEL:

        loopCounter47++;
        goto DO_47_TOP;

    DO_47_BOTTOM:

        loopIndex--;
        loopCounter48 = 0;
        REXXC_line = 219;
        REXXC_AssignNumber(&loopCount48, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 48;

    DO_48_TOP:

        REXXC_line = 219;
        if (REXXC_Equal_(CN(loopCounter48), &loopCount48))
        {
            j-=1;
            goto DO_48_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 220;
        if (!REXXC_EqualNV_(48, &D_6))
        {
            goto IF_END_118_LABEL;
        }
        else
        {
        }
        /* constant12 is 48, the same entry as in the test for 48 in segment1. With D_6 at 48 the
           limit would be 48 // 7 = 6 and the assignment would be made six times. */
        REXXC_Assign(&Y_9, &constant12);

    IF_END_118_LABEL:

        loopCounter48++;
        goto DO_48_TOP;

    DO_48_BOTTOM:

        loopIndex--;
        loopCounter49 = 0;
        REXXC_line = 222;
        REXXC_AssignNumber(&loopCount49, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 49;

    DO_49_TOP:

        REXXC_line = 222;
        if (REXXC_Equal_(CN(loopCounter49), &loopCount49))
        {
            j-=1;
            goto DO_49_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 223;
        /* Seven times 7: with D_6 at 49 there would be no rounds, and Y_9 would be said as none
           although a loop for 49 exists. */
        if (!REXXC_EqualNV_(49, &D_6))
        {
            goto IF_END_119_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant16);

    IF_END_119_LABEL:

        loopCounter49++;
        goto DO_49_TOP;

    DO_49_BOTTOM:

        loopIndex--;
        loopCounter50 = 0;
        REXXC_line = 225;
        REXXC_AssignNumber(&loopCount50, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 50;

    DO_50_TOP:

        REXXC_line = 225;
        if (REXXC_Equal_(CN(loopCounter50), &loopCount50))
        {
            j-=1;
            goto DO_50_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 226;
        if (!REXXC_EqualNV_(50, &D_6))
        {
            goto IF_END_120_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant49);

    IF_END_120_LABEL:

        loopCounter50++;
        goto DO_50_TOP;

    DO_50_BOTTOM:

        loopIndex--;
        loopCounter51 = 0;
        REXXC_line = 228;
        REXXC_AssignNumber(&loopCount51, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        /* The id is the number of the loop in the whole program, 51, and not its place among the
           twelve loops of this function. */
        activeLoopStack[loopIndex++] = 51;

    DO_51_TOP:

        REXXC_line = 228;
        if (REXXC_Equal_(CN(loopCounter51), &loopCount51))
        {
            j-=1;
            goto DO_51_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 229;
        if (!REXXC_EqualNV_(51, &D_6))
        {
            goto IF_END_121_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant53);

    IF_END_121_LABEL:

        loopCounter51++;
        goto DO_51_TOP;

    DO_51_BOTTOM:

        loopIndex--;
        loopCounter52 = 0;
        REXXC_line = 231;
        REXXC_AssignNumber(&loopCount52, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 52;

    DO_52_TOP:

        REXXC_line = 231;
        if (REXXC_Equal_(CN(loopCounter52), &loopCount52))
        {
            j-=1;
            goto DO_52_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 232;
        if (!REXXC_EqualNV_(52, &D_6))
        {
            goto IF_END_122_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant43);

    IF_END_122_LABEL:

        loopCounter52++;
        goto DO_52_TOP;

    DO_52_BOTTOM:

        loopIndex--;
        loopCounter53 = 0;
        REXXC_line = 234;
        REXXC_AssignNumber(&loopCount53, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 53;

    DO_53_TOP:

        REXXC_line = 234;
        if (REXXC_Equal_(CN(loopCounter53), &loopCount53))
        {
            j-=1;
            goto DO_53_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 235;
        if (!REXXC_EqualNV_(53, &D_6))
        {
            goto IF_END_123_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant46);

    IF_END_123_LABEL:

        loopCounter53++;
        goto DO_53_TOP;

    DO_53_BOTTOM:

        loopIndex--;
        loopCounter54 = 0;
        REXXC_line = 237;
        REXXC_AssignNumber(&loopCount54, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 54;

    DO_54_TOP:

        REXXC_line = 237;
        if (REXXC_Equal_(CN(loopCounter54), &loopCount54))
        {
            j-=1;
            goto DO_54_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 238;
        if (!REXXC_EqualNV_(54, &D_6))
        {
            goto IF_END_124_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant66);

    IF_END_124_LABEL:

        loopCounter54++;
        goto DO_54_TOP;

    DO_54_BOTTOM:

        loopIndex--;
        loopCounter55 = 0;
        REXXC_line = 240;
        REXXC_AssignNumber(&loopCount55, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 55;

    DO_55_TOP:

        REXXC_line = 240;
        if (REXXC_Equal_(CN(loopCounter55), &loopCount55))
        {
            j-=1;
            goto DO_55_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 241;
        if (!REXXC_EqualNV_(55, &D_6))
        {
            goto IF_END_125_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant70);

    IF_END_125_LABEL:

        loopCounter55++;
        goto DO_55_TOP;

    DO_55_BOTTOM:

        loopIndex--;
        loopCounter56 = 0;
        REXXC_line = 243;
        REXXC_AssignNumber(&loopCount56, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 56;

    DO_56_TOP:

        REXXC_line = 243;
        if (REXXC_Equal_(CN(loopCounter56), &loopCount56))
        {
            j-=1;
            goto DO_56_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 244;
        /* False for 61. A D_6 of 56 would not help either, as 56 // 7 is 0 and this point would
           not be reached. */
        if (!REXXC_EqualNV_(56, &D_6))
        {
            goto IF_END_126_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant57);

    IF_END_126_LABEL:

        loopCounter56++;
        goto DO_56_TOP;

    DO_56_BOTTOM:

        loopIndex--;
        loopCounter57 = 0;
        REXXC_line = 246;
        REXXC_AssignNumber(&loopCount57, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 57;

    DO_57_TOP:

        REXXC_line = 246;
        if (REXXC_Equal_(CN(loopCounter57), &loopCount57))
        {
            j-=1;
            goto DO_57_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 247;
        if (!REXXC_EqualNV_(57, &D_6))
        {
            goto IF_END_127_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant60);

    IF_END_127_LABEL:

        loopCounter57++;
        goto DO_57_TOP;

    DO_57_BOTTOM:

        loopIndex--;
        loopCounter58 = 0;
        REXXC_line = 249;
        REXXC_AssignNumber(&loopCount58, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 58;

    DO_58_TOP:

        REXXC_line = 249;
        if (REXXC_Equal_(CN(loopCounter58), &loopCount58))
        {
            j-=1;
            goto DO_58_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 250;
        /* With D_6 at 58 there would be two rounds, 58 // 7 being 2, and constant20, the entry for
           58, would be assigned in both. */
        if (!REXXC_EqualNV_(58, &D_6))
        {
            goto IF_END_128_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant20);

    IF_END_128_LABEL:

        loopCounter58++;
        goto DO_58_TOP;

    DO_58_BOTTOM:

        loopIndex--;
        /* Goes on to segment7, the last one with loops. Y_9 is still none, so the assignment in
           loop 61 will be the first to replace it. */
        return (7);
}

/* Runs the last twelve loops, 59 to 70, among them the one that matches in this run: loop 61 sets
   Y_9 to 61 in each of its five rounds. Loops 62 to 70 still follow, 45 rounds in which the test
   fails, so Y_9 goes to segment8 as 61. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter70;
    long loopCounter69;
    long loopCounter68;
    long loopCounter67;
    long loopCounter66;
    long loopCounter65;
    long loopCounter64;
    long loopCounter63;
    long loopCounter62;
    long loopCounter61;
    long loopCounter60;
    long loopCounter59;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount70 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount69 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount68 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount67 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount66 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount65 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount64 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount63 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount62 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount61 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount60 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopCount59 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
        loopCounter59 = 0;
        REXXC_line = 252;
        REXXC_AssignNumber(&loopCount59, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 59;

    DO_59_TOP:

        REXXC_line = 252;
        if (REXXC_Equal_(CN(loopCounter59), &loopCount59))
        {
            j-=1;
            goto DO_59_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 253;
        /* Two loops before the match. 61 = 59 is false, so Y_9 still has the none from segment2. */
        if (!REXXC_EqualNV_(59, &D_6))
        {
            goto IF_END_129_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant24);

    IF_END_129_LABEL:

        loopCounter59++;
        goto DO_59_TOP;

    DO_59_BOTTOM:

        loopIndex--;
        loopCounter60 = 0;
        REXXC_line = 255;
        REXXC_AssignNumber(&loopCount60, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 60;

    DO_60_TOP:

        REXXC_line = 255;
        if (REXXC_Equal_(CN(loopCounter60), &loopCount60))
        {
            j-=1;
            goto DO_60_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 256;
        if (!REXXC_EqualNV_(60, &D_6))
        {
            goto IF_END_130_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant56);

    IF_END_130_LABEL:

        loopCounter60++;
        goto DO_60_TOP;

    DO_60_BOTTOM:

        loopIndex--;
        loopCounter61 = 0;
        REXXC_line = 258;
        /* This limit decides whether the match can take effect at all: 61 // 7 = 5 is above 0, so
           the body is entered. With D_6 at 63 the same step in loop 63 would give 0, and the match
           would be lost. */
        REXXC_AssignNumber(&loopCount61, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 61;

    DO_61_TOP:

        REXXC_line = 258;
        if (REXXC_Equal_(CN(loopCounter61), &loopCount61))
        {
            j-=1;
            goto DO_61_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 259;
        /* True in all five rounds, and the one place in this run where a test on D_6 succeeds. The
           negated condition is false, so control passes the empty else branch and comes to the
           assignment. */
        if (!REXXC_EqualNV_(61, &D_6))
        {
            goto IF_END_131_LABEL;
        }
        else
        {
        }
        /* Made five times with the same constant, so the first time replaces none by 61 and the
           four repeats change nothing. */
        REXXC_Assign(&Y_9, &constant63);

    IF_END_131_LABEL:

        /* Reached after the assignment too, so a match does not cut the loop short; it ends by its
           limit like the others. */
        loopCounter61++;
        goto DO_61_TOP;

    DO_61_BOTTOM:

        loopIndex--;
        loopCounter62 = 0;
        REXXC_line = 261;
        REXXC_AssignNumber(&loopCount62, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 62;

    DO_62_TOP:

        REXXC_line = 261;
        if (REXXC_Equal_(CN(loopCounter62), &loopCount62))
        {
            j-=1;
            goto DO_62_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 262;
        /* 61 = 62 is false, so the 61 in Y_9 stays, as it does through the eight loops after this
           one. An assignment that did not depend on the test would destroy the result here. */
        if (!REXXC_EqualNV_(62, &D_6))
        {
            goto IF_END_132_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant65);

    IF_END_132_LABEL:

        loopCounter62++;
        goto DO_62_TOP;

    DO_62_BOTTOM:

        loopIndex--;
        loopCounter63 = 0;
        REXXC_line = 264;
        REXXC_AssignNumber(&loopCount63, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 63;

    DO_63_TOP:

        REXXC_line = 264;
        if (REXXC_Equal_(CN(loopCounter63), &loopCount63))
        {
            j-=1;
            goto DO_63_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 265;
        if (!REXXC_EqualNV_(63, &D_6))
        {
            goto IF_END_133_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant69);

    IF_END_133_LABEL:

        loopCounter63++;
        goto DO_63_TOP;

    DO_63_BOTTOM:

        loopIndex--;
        loopCounter64 = 0;
        REXXC_line = 267;
        REXXC_AssignNumber(&loopCount64, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 64;

    DO_64_TOP:

        REXXC_line = 267;
        if (REXXC_Equal_(CN(loopCounter64), &loopCount64))
        {
            j-=1;
            goto DO_64_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 268;
        if (!REXXC_EqualNV_(64, &D_6))
        {
            goto IF_END_134_LABEL;
        }
        else
        {
        }
        /* The text is 64. The entry named constant64 is 70 and is used in loop 70. */
        REXXC_Assign(&Y_9, &constant42);

    IF_END_134_LABEL:

        loopCounter64++;
        goto DO_64_TOP;

    DO_64_BOTTOM:

        loopIndex--;
        loopCounter65 = 0;
        REXXC_line = 270;
        REXXC_AssignNumber(&loopCount65, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 65;

    DO_65_TOP:

        REXXC_line = 270;
        if (REXXC_Equal_(CN(loopCounter65), &loopCount65))
        {
            j-=1;
            goto DO_65_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 271;
        if (!REXXC_EqualNV_(65, &D_6))
        {
            goto IF_END_135_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant45);

    IF_END_135_LABEL:

        loopCounter65++;
        goto DO_65_TOP;

    DO_65_BOTTOM:

        loopIndex--;
        loopCounter66 = 0;
        REXXC_line = 273;
        REXXC_AssignNumber(&loopCount66, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 66;

    DO_66_TOP:

        REXXC_line = 273;
        if (REXXC_Equal_(CN(loopCounter66), &loopCount66))
        {
            j-=1;
            goto DO_66_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 274;
        /* 66 // 7 is 3, so three rounds would assign constant48, whose text is 66, if D_6 were 66. */
        if (!REXXC_EqualNV_(66, &D_6))
        {
            goto IF_END_136_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant48);

    IF_END_136_LABEL:

        loopCounter66++;
        goto DO_66_TOP;

    DO_66_BOTTOM:

        loopIndex--;
        loopCounter67 = 0;
        REXXC_line = 276;
        REXXC_AssignNumber(&loopCount67, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 67;

    DO_67_TOP:

        REXXC_line = 276;
        if (REXXC_Equal_(CN(loopCounter67), &loopCount67))
        {
            j-=1;
            goto DO_67_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 277;
        if (!REXXC_EqualNV_(67, &D_6))
        {
            goto IF_END_137_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant52);

    IF_END_137_LABEL:

        loopCounter67++;
        goto DO_67_TOP;

    DO_67_BOTTOM:

        loopIndex--;
        loopCounter68 = 0;
        REXXC_line = 279;
        REXXC_AssignNumber(&loopCount68, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 68;

    DO_68_TOP:

        REXXC_line = 279;
        if (REXXC_Equal_(CN(loopCounter68), &loopCount68))
        {
            j-=1;
            goto DO_68_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 280;
        if (!REXXC_EqualNV_(68, &D_6))
        {
            goto IF_END_138_LABEL;
        }
        else
        {
        }
        /* 68 is in constant28, and 28 in constant59. With D_6 at 68 the assignment would be made
           five times, as 68 // 7 is 5. */
        REXXC_Assign(&Y_9, &constant28);

    IF_END_138_LABEL:

        loopCounter68++;
        goto DO_68_TOP;

    DO_68_BOTTOM:

        loopIndex--;
        loopCounter69 = 0;
        REXXC_line = 282;
        REXXC_AssignNumber(&loopCount69, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 69;

    DO_69_TOP:

        REXXC_line = 282;
        if (REXXC_Equal_(CN(loopCounter69), &loopCount69))
        {
            j-=1;
            goto DO_69_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 283;
        if (!REXXC_EqualNV_(69, &D_6))
        {
            goto IF_END_139_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant32);

    IF_END_139_LABEL:

        loopCounter69++;
        goto DO_69_TOP;

    DO_69_BOTTOM:

        loopIndex--;
        loopCounter70 = 0;
        REXXC_line = 285;
        REXXC_AssignNumber(&loopCount70, REXXC_AddVN(REXXC_RemainderVN(&D_6, 7, &constBuf[j++]), 0, REXXC_Slot()));
        j-=2;
        activeLoopStack[loopIndex++] = 70;

    DO_70_TOP:

        REXXC_line = 285;
        if (REXXC_Equal_(CN(loopCounter70), &loopCount70))
        {
            j-=1;
            goto DO_70_BOTTOM;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 286;
        /* The last test on D_6; its fifth round is the 350th such test of the run. Even D_6 at 70
           could not make it true, as 70 // 7 is 0 and the body would be skipped. */
        if (!REXXC_EqualNV_(70, &D_6))
        {
            goto IF_END_140_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&Y_9, &constant64);

    IF_END_140_LABEL:

        loopCounter70++;
        goto DO_70_TOP;

    DO_70_BOTTOM:

        loopIndex--;
        /* Leads to segment8, with X_8 already said, Y_9 at 61 and Z_10 not yet assigned. */
        return (8);
}

/* Closes the main program: says Y_9, sets Z_10 to unset, calls PICK with 1 to 70 and says Z_10.
   The calls go through REXXC_Function again, so a second activation runs segment9 while the one of
   the main program waits. The function does not hand on a next index but leaves by longjmp, which
   also ends the outer REXXC_Function without its closing steps. */
REXXC_RUNS_ONCE static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
        REXXC_line = 288;
        /* Says y and 61. The value could come from the none in segment2 or from any loop that
           assigned, so this step has to stand after the last loop. */
        REXXC_Say(&constant75, &Y_9, NULL);
        REXXC_line = 289;
        /* Has to come before the calls, because PICK writes to this same entry. Placed after them,
           it would wipe out the product. */
        REXXC_Assign(&Z_10, &constant73);
        REXXC_line = 290;
        /* PICK is called by its id, so labelName can be NULL. The argument list is built in
           exprBuf at index k. The returned pointer is not used: PICK returns no value and reports
           by setting Z_10. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1)));
        /* Puts k back after the argument list of one call, as the steps on j do for constBuf. It
           has to wait until the call is over, because PICK reads its argument from the list. If it
           were left out, k would be 70 too high after the last call. */
        k-=1;
        /* REXXC_Function saves this line on entry and restores it on return. PICK moves REXXC_line
           to 362, and after the call with 2 it is 291 again. */
        REXXC_line = 291;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)));
        k-=1;
        REXXC_line = 292;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3)));
        k-=1;
        REXXC_line = 293;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4)));
        k-=1;
        REXXC_line = 294;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5)));
        k-=1;
        REXXC_line = 295;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6)));
        k-=1;
        REXXC_line = 296;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant7)));
        k-=1;
        REXXC_line = 297;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)));
        k-=1;
        REXXC_line = 298;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9)));
        k-=1;
        REXXC_line = 299;
        /* From the tenth call on the constants have to be read by their text: constant23 is 10,
           constant27 is 11 and constant15 is 12. The calls go through the values 1 to 70 in order,
           without a gap or a repeat. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant23)));
        k-=1;
        REXXC_line = 300;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant27)));
        k-=1;
        REXXC_line = 301;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant15)));
        k-=1;
        REXXC_line = 302;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant19)));
        k-=1;
        REXXC_line = 303;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant38)));
        k-=1;
        REXXC_line = 304;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant41)));
        k-=1;
        REXXC_line = 305;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant31)));
        k-=1;
        REXXC_line = 306;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant35)));
        k-=1;
        REXXC_line = 307;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant51)));
        k-=1;
        REXXC_line = 308;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant55)));
        k-=1;
        REXXC_line = 309;
        /* Passes 20. PICK finds that 33 = 20 is false and returns with Z_10 still at unset, as for
           the other arguments below 33. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant30)));
        k-=1;
        REXXC_line = 310;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant34)));
        k-=1;
        REXXC_line = 311;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant37)));
        k-=1;
        REXXC_line = 312;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant40)));
        k-=1;
        REXXC_line = 313;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant14)));
        k-=1;
        REXXC_line = 314;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18)));
        k-=1;
        REXXC_line = 315;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant22)));
        k-=1;
        REXXC_line = 316;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant26)));
        k-=1;
        REXXC_line = 317;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant59)));
        k-=1;
        REXXC_line = 318;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant62)));
        k-=1;
        REXXC_line = 319;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant36)));
        k-=1;
        REXXC_line = 320;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant39)));
        k-=1;
        REXXC_line = 321;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant29)));
        k-=1;
        REXXC_line = 322;
        /* The call that counts: PICK gets 33, its test is true, and Z_10 becomes 10 * 33 = 330.
           constant33 does have the text 33, the one entry above constant9 where a number in the
           name and the value agree. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant33)));
        k-=1;
        REXXC_line = 323;
        /* PICK does not touch Z_10 when its test fails, so the 330 lives through this call with 34
           and the 36 calls after it. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant21)));
        k-=1;
        REXXC_line = 324;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant25)));
        k-=1;
        REXXC_line = 325;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)));
        k-=1;
        REXXC_line = 326;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant17)));
        k-=1;
        REXXC_line = 327;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant68)));
        k-=1;
        REXXC_line = 328;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant72)));
        k-=1;
        REXXC_line = 329;
        /* 40 chose the assignment of X_8, but here it is an ordinary argument. It is not 33, so
           Z_10 stays as it is. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant44)));
        k-=1;
        REXXC_line = 330;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant47)));
        k-=1;
        REXXC_line = 331;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant50)));
        k-=1;
        REXXC_line = 332;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant54)));
        k-=1;
        REXXC_line = 333;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant58)));
        k-=1;
        REXXC_line = 334;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant61)));
        k-=1;
        REXXC_line = 335;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant67)));
        k-=1;
        REXXC_line = 336;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant71)));
        k-=1;
        REXXC_line = 337;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant12)));
        k-=1;
        REXXC_line = 338;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant16)));
        k-=1;
        REXXC_line = 339;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant49)));
        k-=1;
        REXXC_line = 340;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant53)));
        k-=1;
        REXXC_line = 341;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant43)));
        k-=1;
        REXXC_line = 342;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant46)));
        k-=1;
        REXXC_line = 343;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant66)));
        k-=1;
        REXXC_line = 344;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant70)));
        k-=1;
        REXXC_line = 345;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant57)));
        k-=1;
        REXXC_line = 346;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant60)));
        k-=1;
        REXXC_line = 347;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20)));
        k-=1;
        REXXC_line = 348;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant24)));
        k-=1;
        REXXC_line = 349;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant56)));
        k-=1;
        REXXC_line = 350;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant63)));
        k-=1;
        REXXC_line = 351;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant65)));
        k-=1;
        REXXC_line = 352;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant69)));
        k-=1;
        REXXC_line = 353;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant42)));
        k-=1;
        REXXC_line = 354;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant45)));
        k-=1;
        REXXC_line = 355;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant48)));
        k-=1;
        REXXC_line = 356;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant52)));
        k-=1;
        REXXC_line = 357;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant28)));
        k-=1;
        REXXC_line = 358;
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant32)));
        k-=1;
        REXXC_line = 359;
        /* The seventieth and last call. Once the k-=1 below has been done, k is where it was
           before the first call. */
        REXXC_Function(PICK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant64)));
        k-=1;
        REXXC_line = 360;
        /* Says z and 330. The value was assigned in segment9, under an inner call of
           REXXC_Function, and can be seen here because both sides use the same file-level Z_10. */
        REXXC_Say(&constant76, &Z_10, NULL);
        /* The end of the main program is an EXIT, so control must not go on to the next entry of
           segments[]: that is segment9, the body of PICK, which would then run without having been
           called. */
        goto EXIT_LABEL;
        return (9);

    EXIT_LABEL:

        /* Goes back to the setjmp in runProgram with 1 as its result. segment8 and the
           REXXC_Function that called it are left at once, so the caller's line is not restored and
           no value is returned for the main program. */
        longjmp(env, 1);
}

/* The body of PICK, run when REXXC_Function is called with PICK_L. It compares the first argument
   with 33 and on a match sets the main program's Z_10 to ten times the argument; otherwise it
   assigns nothing. It names no next segment, so the call ends after it. */
static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PICK_LABEL:

        REXXC_line = 362;
        /* constant1 says which argument is wanted, the first, and is not itself compared. The test
           asks whether that argument is 33, which is false for 69 of the 70 calls and true for
           one. */
        if (!REXXC_EqualNV_(33, REXXC_ArgValue(args, &constant1, NULL)))
        {
            /* Reading the argument uses a slot of constBuf, so this test has a j to put back,
               unlike those on C_7. It is done in both branches, because the goto would jump over a
               step placed after the if. */
            j-=1;
            goto IF_END_141_LABEL;
        }
        else
        {
            /* The same step on the way to the assignment. The argument is read once more there, so
               its slot need not be kept. */
            j-=1;
        }
        /* Reads the argument again, multiplies it by 10 and assigns the product: 10 * 33 = 330. As
           the factor is the argument and not a fixed 33, the result would follow if the test were
           changed to another number. */
        REXXC_Assign(&Z_10, REXXC_MultiplyNV(10, REXXC_ArgValue(args, &constant1, NULL), &constBuf[j++]));
        /* Two slots this time, one for the argument and one for the product. They may go only now
           that Z_10 has its value. */
        j-=2;

    IF_END_141_LABEL:

        /* A RETURN without a value. Calls with and without a match both come this way, and
           returnValue in the activation record stays NULL. */
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Ends the loop in REXXC_Function. At this point j is as it was on entry whichever way was
           taken: one slot used and given back without a match, three with one. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* The order carries meaning, because the index is what the segments return and what labelSegment
   lists. segment0 to segment7 return their own index plus one, segment8 leaves by longjmp and
   segment9 ends its call. The first nine entries thus stand in the order of the main program. */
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
};

/* Gives for a label id the segment in which its code begins. The last row stands for names that
   are not labels of this program; its negative value sends REXXC_Function to an outside program. A
   new label needs its row before that one, and its code has to start at the head of a segment or
   be found through entry. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    9,  /* PICK_L */
    -1  /* UNKNOWN */
};

/* Runs one activation, from its start at a label to its RETURN. It finds the first segment by id
   or by name, lets the segments pass control on through the numbers they return, and then restores
   the caller's line. The main program is run by it too but leaves by longjmp from segment8. As
   segment8 calls it again for PICK, what belongs to one call is held in locals. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* A record for this call alone, so the 70 inner calls do not touch the one of the main
       program. NULL and FALSE are the outcome of a call that returns no value and has no scope to
       close. */
    Activation activation = {NULL, FALSE};
    /* Saved before a segment can change it. For the call of PICK with 33 this is 322, and segment9
       then sets 362. */
    int callerLine = REXXC_line;
    /* fn is passed to the segments as the caller gave it. entry is a working copy, which is
       corrected below when the label was given by name. */
    int entry = fn;
    int segment;

    /* Ids from 0 up to but not including UNKNOWN, here 0 and 1, are used as they are. With any
       other id labelName decides, so a caller that has just a name passes UNKNOWN along with it. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Turns the place in labelTable into a label id: PICK at 0 becomes 1, because 0 is the
           main program, which has no name in the table. A name that was not found becomes UNKNOWN,
           2. Either way entry is a valid index for labelSegment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* A negative row means that the label has no code here. The name is then run as an outside
       program with the arguments as one line, and its result comes back as text. For a real label
       id the name is taken from labelTable, since labelName may be NULL then, as in the calls in
       segment8; otherwise labelName is used. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Calls one segment after another until SEGMENT_RETURNS comes back. For PICK that is after one
       call; for the main program the index goes from 0 up to 8, where the longjmp ends it. entry
       counts for the first segment alone: after that it is MAIN_PROGRAM_L, because control then
       comes in at the top of a segment and not at a label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Done after the last segment, since all the segments of one call share its scope and a later
       one may still need it. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Without this the caller would go on with the line of the callee, 362 after PICK, until its
       next step sets a line of its own. */
    REXXC_line = callerLine;
    /* Is NULL after PICK, so a caller that wants a value has to allow for that; the calls in
       segment8 ignore it. */
    return (activation.returnValue);
}
