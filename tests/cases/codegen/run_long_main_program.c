/* QUILLFEN: run_long_main_program.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program as C: its statements become calls into the runtime declared in quillfen.h,
   working on global symbol entries for the variables and on a pool of constants. main joins the
   command line and hands runProgram to the runtime, runProgram sets a return point and calls
   REXXC_Function, which steps through a table of segments where each names the next. The segments
   share the variables through their entries, so whatever one keeps in local whole numbers must be
   written back before it returns. The program counts rounds in N_3, adds small loops into TOTAL_2,
   prints both after each loop and leaves by longjmp. */
#define MAIN_PROGRAM_L      0
/* One past the last label number. It is the upper bound for a usable fn and also the entry for a
   name that is not a label here, so labelSegment needs an element at this index. With the main
   program as the sole label, 0 is the one value of fn that passes the range test, and adding a
   label means raising this number. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names of internal routines, closed by NULL; this program has none, so NULL is the sole element.
   A name at index i would belong to label number i + 1, because 0 is taken by the main program. */
char *labelTable[] = {NULL};
/* The four REXX variables start with no text and with lengths of 0, and segment0 gives them their
   first values. They are global so that a segment can go on with what the one before it left
   behind. */
SYMBOL_ENTRY I_1 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_0 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_3 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* TOTAL_2 and J_0 are the two variables that segments also hold as local whole numbers, so during
   a loop this entry can lag behind the real value. Read it through REXXC_Current, as the REXXC_Say
   calls do; I_1 and N_3 have no such local and can be passed directly. */
SYMBOL_ENTRY TOTAL_2 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Inside the inner braces the second number is the whole value, the fourth item the text, the
   twelfth its length and the thirteenth the length plus one. Here "done" has 4 and 5. These were
   worked out in advance, so changing a text by hand means changing them too. Constants have no
   name and -1 after the braces, where the variables have a name and 0. */
SYMBOL_ENTRY constant0 = {NULL, {15600, 0, 0.000000, "done", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Texts that are numbers carry their value ready made as well, with 1 in the fifth position and 0
   in the ninth; words have these two the other way round. For "0" the value is 0, the same as
   words have in that position, so the value alone does not tell whether a text is a number. */
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Up to constant10 the value is the index minus one, but from here on index and value have no
   fixed relation: constant11 is 92, while 10 is held by constant44. A few match by chance, such as
   constant74 and constant123. Look up the text here before using a constant elsewhere. */
SYMBOL_ENTRY constant11 = {NULL, {211, 92, 0.000000, "92", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {213, 80, 0.000000, "80", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {210, 93, 0.000000, "93", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {212, 81, 0.000000, "81", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {215, 82, 0.000000, "82", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {208, 91, 0.000000, "91", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {214, 83, 0.000000, "83", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The leading number goes with the text but is not unique to it: 215 stands here for 96 and also
   at constant15 for 82. */
SYMBOL_ENTRY constant18 = {NULL, {215, 96, 0.000000, "96", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {209, 84, 0.000000, "84", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {214, 97, 0.000000, "97", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {208, 85, 0.000000, "85", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {213, 94, 0.000000, "94", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {211, 86, 0.000000, "86", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {212, 95, 0.000000, "95", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {210, 87, 0.000000, "87", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {221, 88, 0.000000, "88", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {220, 89, 0.000000, "89", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* This and the constants for J, N and TOTAL hold the variables' own names. In REXX a variable that
   has not been assigned yet has its name in upper case as its value, and segment0 uses these to
   set up that state. */
SYMBOL_ENTRY constant28 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {217, 98, 0.000000, "98", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {237, 48, 0.000000, "48", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {255, 36, 0.000000, "36", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {236, 49, 0.000000, "49", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {254, 37, 0.000000, "37", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {233, 58, 0.000000, "58", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {253, 34, 0.000000, "34", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {251, 26, 0.000000, "26", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {232, 59, 0.000000, "59", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {252, 35, 0.000000, "35", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {250, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The length counts blanks and the colon: 3 + 1 + 4 + 1 + 4 + 1 + 6 gives 20, followed by 21. */
SYMBOL_ENTRY constant49 = {NULL, {64220, 0, 0.000000, "the last line fails:", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {229, 68, 0.000000, "68", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {251, 32, 0.000000, "32", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {228, 69, 0.000000, "69", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {250, 33, 0.000000, "33", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {225, 78, 0.000000, "78", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {255, 22, 0.000000, "22", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {224, 79, 0.000000, "79", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {248, 31, 0.000000, "31", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {254, 23, 0.000000, "23", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {239, 76, 0.000000, "76", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {233, 64, 0.000000, "64", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {227, 52, 0.000000, "52", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {238, 77, 0.000000, "77", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {232, 65, 0.000000, "65", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {226, 53, 0.000000, "53", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {228, 41, 0.000000, "41", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {237, 74, 0.000000, "74", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {235, 66, 0.000000, "66", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {231, 42, 0.000000, "42", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {236, 75, 0.000000, "75", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {234, 67, 0.000000, "67", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {224, 51, 0.000000, "51", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {230, 43, 0.000000, "43", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {235, 72, 0.000000, "72", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {231, 56, 0.000000, "56", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Shared by the four lines printed after the loops, together with "rounds:", so a change to either
   text shows up in each of them. */
SYMBOL_ENTRY constant87 = {NULL, {65254, 0, 0.000000, "after", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The pool goes from 44 to 46 in value. 45, 90 and 135 are absent as well, because those rounds of
   the program are loops, which do not set I_1. */
SYMBOL_ENTRY constant88 = {NULL, {225, 44, 0.000000, "44", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {245, 28, 0.000000, "28", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {234, 73, 0.000000, "73", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {236, 61, 0.000000, "61", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {230, 57, 0.000000, "57", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {244, 29, 0.000000, "29", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {239, 62, 0.000000, "62", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant96 = {NULL, {229, 54, 0.000000, "54", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant97 = {NULL, {227, 46, 0.000000, "46", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant98 = {NULL, {241, 38, 0.000000, "38", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant99 = {NULL, {232, 71, 0.000000, "71", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant100 = {NULL, {238, 63, 0.000000, "63", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant101 = {NULL, {228, 55, 0.000000, "55", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant102 = {NULL, {226, 47, 0.000000, "47", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant103 = {NULL, {240, 39, 0.000000, "39", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant104 = {NULL, {49372, 0, 0.000000, "rounds:", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* Joined in front of the program's argument in the last statement. Whatever follows it, a text
   beginning with x is not a REXX number. */
SYMBOL_ENTRY constant105 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant106 = {NULL, {997, 168, 0.000000, "168", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant107 = {NULL, {1019, 132, 0.000000, "132", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant108 = {NULL, {1021, 120, 0.000000, "120", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant109 = {NULL, {1015, 116, 0.000000, "116", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant110 = {NULL, {1009, 104, 0.000000, "104", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant111 = {NULL, {996, 169, 0.000000, "169", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant112 = {NULL, {1018, 133, 0.000000, "133", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant113 = {NULL, {1020, 121, 0.000000, "121", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant114 = {NULL, {1014, 117, 0.000000, "117", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant115 = {NULL, {1008, 105, 0.000000, "105", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant116 = {NULL, {993, 178, 0.000000, "178", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant117 = {NULL, {1017, 130, 0.000000, "130", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant118 = {NULL, {1023, 122, 0.000000, "122", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant119 = {NULL, {1013, 114, 0.000000, "114", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant120 = {NULL, {1011, 106, 0.000000, "106", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant121 = {NULL, {992, 179, 0.000000, "179", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant122 = {NULL, {1016, 131, 0.000000, "131", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant123 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant124 = {NULL, {1012, 115, 0.000000, "115", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant125 = {NULL, {1010, 107, 0.000000, "107", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant126 = {NULL, {1005, 148, 0.000000, "148", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant127 = {NULL, {1023, 136, 0.000000, "136", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant128 = {NULL, {1017, 124, 0.000000, "124", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant129 = {NULL, {1011, 112, 0.000000, "112", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant130 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant131 = {NULL, {1004, 149, 0.000000, "149", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant132 = {NULL, {1022, 137, 0.000000, "137", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant133 = {NULL, {1016, 125, 0.000000, "125", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant134 = {NULL, {1010, 113, 0.000000, "113", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant135 = {NULL, {1012, 101, 0.000000, "101", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant136 = {NULL, {1001, 158, 0.000000, "158", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant137 = {NULL, {1021, 134, 0.000000, "134", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant138 = {NULL, {1019, 126, 0.000000, "126", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant139 = {NULL, {1009, 110, 0.000000, "110", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant140 = {NULL, {1015, 102, 0.000000, "102", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant141 = {NULL, {1000, 159, 0.000000, "159", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant142 = {NULL, {1018, 127, 0.000000, "127", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant143 = {NULL, {1008, 111, 0.000000, "111", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant144 = {NULL, {1014, 103, 0.000000, "103", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant145 = {NULL, {1003, 172, 0.000000, "172", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant146 = {NULL, {1005, 160, 0.000000, "160", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant147 = {NULL, {999, 156, 0.000000, "156", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant148 = {NULL, {993, 144, 0.000000, "144", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant149 = {NULL, {1013, 128, 0.000000, "128", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant150 = {NULL, {1002, 173, 0.000000, "173", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant151 = {NULL, {1004, 161, 0.000000, "161", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant152 = {NULL, {998, 157, 0.000000, "157", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant153 = {NULL, {992, 145, 0.000000, "145", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant154 = {NULL, {1012, 129, 0.000000, "129", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant155 = {NULL, {1001, 170, 0.000000, "170", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant156 = {NULL, {1007, 162, 0.000000, "162", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant157 = {NULL, {997, 154, 0.000000, "154", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant158 = {NULL, {995, 146, 0.000000, "146", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant159 = {NULL, {1009, 138, 0.000000, "138", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant160 = {NULL, {1000, 171, 0.000000, "171", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant161 = {NULL, {1006, 163, 0.000000, "163", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant162 = {NULL, {996, 155, 0.000000, "155", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant163 = {NULL, {994, 147, 0.000000, "147", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant164 = {NULL, {1008, 139, 0.000000, "139", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant165 = {NULL, {1007, 176, 0.000000, "176", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant166 = {NULL, {1001, 164, 0.000000, "164", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant167 = {NULL, {995, 152, 0.000000, "152", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant168 = {NULL, {997, 140, 0.000000, "140", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant169 = {NULL, {1021, 108, 0.000000, "108", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant170 = {NULL, {1006, 177, 0.000000, "177", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant171 = {NULL, {1000, 165, 0.000000, "165", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant172 = {NULL, {994, 153, 0.000000, "153", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant173 = {NULL, {996, 141, 0.000000, "141", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant174 = {NULL, {1020, 109, 0.000000, "109", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant175 = {NULL, {1005, 174, 0.000000, "174", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant176 = {NULL, {1003, 166, 0.000000, "166", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant177 = {NULL, {993, 150, 0.000000, "150", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant178 = {NULL, {999, 142, 0.000000, "142", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant179 = {NULL, {1017, 118, 0.000000, "118", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant180 = {NULL, {1004, 175, 0.000000, "175", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant181 = {NULL, {1002, 167, 0.000000, "167", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant182 = {NULL, {992, 151, 0.000000, "151", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant183 = {NULL, {998, 143, 0.000000, "143", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant184 = {NULL, {1016, 119, 0.000000, "119", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant185 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant186 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 when called directly, so the program is started once. When EXIT_LABEL in
       segment2 calls longjmp(env, 1), control comes back to this test with 1, the call is skipped
       and runProgram returns normally. env is valid only while this function is still active,
       which holds here because REXXC_Function runs inside it. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Builds one command line out of the separate arguments, since the REXX program takes a single
   string, and then starts the runtime. The joining is done in place in the memory of argv, without
   a buffer. */
int main(int argc, char **argv)
{
    /* Starts at 2 because argv[0] is the program name and argv[1] is the string the others are
       joined to. With argc of 0, 1 or 2 the loop does not run and nothing is changed. */
    int argNumber = 2;
    /* With no arguments this is NULL. That does no harm here, because the loop that reads through
       it needs an argc of at least 3. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the current argument and replaces its terminator by a blank, which
           makes the following argument part of the same string. This relies on the argv strings
           lying one behind the other in memory. For the arguments a, b and c two terminators are
           replaced and argv[1] reads "a b c". Quoted arguments lose their borders, as a blank
           inside one looks like a blank between two. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        /* argPtr stays on the blank just written, so the next pass walks on from there to the end
           of the next argument. The terminator of the last argument is kept and ends the joined
           string. */
        argNumber++;
    }

    /* Names the REXX source that the numbers in REXXC_line refer to. It is set before the runtime
       is initialized and before a statement can run. */
    REXXC_file = "run_long_main_program.rex";
    REXXC_Initialize();
    /* runProgram is passed as a function, so the runtime decides when to call it. NULL stands for
       a start without arguments, which differs from a start with one empty argument, where argv[1]
       is an empty string. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    /* The exit status here does not depend on anything the REXX program did or on a result of
       REXXC_RunMain. */
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* The REXX result of a routine. A segment cannot return it directly, because its int result is
       already used to name the next segment, so it goes through this structure, which
       REXXC_Function owns and passes to each segment it runs. */
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function to close a variable scope after the last segment. It has to be TRUE
       exactly, since the test there compares with that value. */
    int killScope;
} Activation;

/* Negative so that it cannot be mistaken for an index into segments. It ends the loop in
   REXXC_Function. */
#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Holds the numbers of the loops now running. The loops of this program follow one another and
       are not nested, so no more than one of the 64 places is in use at a time. */
    int activeLoopStack[64];
    int loopIndex = 0;
    /* The _w variable is a local whole-number copy of the REXX variable and _s is its state. State
       0 means only the symbol entry counts, 1 means the copy has a newer value than the entry, and
       2 means the copy has just been written to the entry. This lets a loop count in plain C
       arithmetic instead of working on REXX numbers. */
    long long J_0_w = 0;
    int J_0_s = 0;
    long long TOTAL_2_w = 0;
    int TOTAL_2_s = 0;
    /* Takes a sum on trial. The copies are replaced only after REXXC_FitsWhole has accepted it, so
       a rejected sum leaves the old operands intact for the general path. */
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&J_0, &constant30);
        (REXXC_Assign)(&I_1, &constant28);
        (REXXC_Assign)(&TOTAL_2, &constant185);
        (REXXC_Assign)(&N_3, &constant32);
        /* Gives the source line of the statements that follow. It has to be set before they are
           evaluated, so that the runtime has the right line number at hand if one of them fails.
           N_3 becomes 0 here. */
        REXXC_line = 2;
        (REXXC_Assign)(&N_3, &constant1);
        /* TOTAL_2 starts at 0 and grows by 6 in each of the four loops: 6, 12, 18 and 24. */
        REXXC_line = 3;
        (REXXC_Assign)(&TOTAL_2, &constant1);
        REXXC_line = 4;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        /* Gives back the place in constBuf taken by j++ in the addition. This has to come after
           the assignment, because the next addition uses the same place for its result. The two
           steps must stay paired, or places would run out over the many rounds. */
        j-=1;
        (REXXC_Assign)(&I_1, &constant2);
        REXXC_line = 5;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant3);
        REXXC_line = 6;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant4);
        REXXC_line = 7;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant5);
        REXXC_line = 8;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant6);
        REXXC_line = 9;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant7);
        REXXC_line = 10;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant8);
        REXXC_line = 11;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant9);
        REXXC_line = 12;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant10);
        REXXC_line = 13;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant44);
        /* I_1 has just been set to 10 and now goes on to 11 through constant48; the indexes jump,
           the values go up by one. */
        REXXC_line = 14;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant48);
        REXXC_line = 15;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant36);
        REXXC_line = 16;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant40);
        REXXC_line = 17;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant61);
        REXXC_line = 18;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant65);
        REXXC_line = 19;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant53);
        REXXC_line = 20;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant57);
        REXXC_line = 21;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant78);
        REXXC_line = 22;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant83);
        REXXC_line = 23;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant52);
        REXXC_line = 24;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant56);
        REXXC_line = 25;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant60);
        REXXC_line = 26;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant64);
        REXXC_line = 27;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant35);
        REXXC_line = 28;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant39);
        REXXC_line = 29;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant43);
        REXXC_line = 30;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant47);
        REXXC_line = 31;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant89);
        REXXC_line = 32;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant93);
        REXXC_line = 33;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant59);
        REXXC_line = 34;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant63);
        REXXC_line = 35;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant51);
        REXXC_line = 36;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant55);
        REXXC_line = 37;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant42);
        REXXC_line = 38;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant46);
        REXXC_line = 39;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant34);
        REXXC_line = 40;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant38);
        REXXC_line = 41;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant98);
        REXXC_line = 42;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant103);
        REXXC_line = 43;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant69);
        REXXC_line = 44;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant73);
        REXXC_line = 45;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant77);
        REXXC_line = 46;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant82);
        REXXC_line = 47;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant88);
        /* The loop takes the place of round 45. Its start value goes straight into the symbol
           entry. J_0_s is still 0 from its declaration, so there is no old copy that could hide
           the new 1. */
        REXXC_line = 48;
        (REXXC_Assign)(&J_0, &constant2);
        /* Enters the loop under its number, 1. The matching step down is at DO_1_BOTTOM, and a way
           out of the loop that misses it would leave the stack one too high. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 48;
        /* The test comes before the body, so a start value over the limit would give no pass at
           all. If J_0 can be used as a whole number the C comparison decides, otherwise the
           runtime compares the current value of the entry. J_0 passes with 1, 2 and 3 and leaves
           the loop with 4. */
        if ((REXXC_TYPED_READY(J_0, J_0_w, J_0_s) ? J_0_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_0, J_0_s, J_0_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* The order of the conditions matters: typed0 is computed only when both copies are ready,
           because && stops at the first false part. With TOTAL_2 at 1 and J_0 at 2, typed0 is 3;
           if it fits, it becomes the new copy with state 1, and the symbol entry is left behind
           until the copy is written out. */
        if (REXXC_TYPED_READY(TOTAL_2, TOTAL_2_w, TOTAL_2_s) && REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = TOTAL_2_w + J_0_w))
            TOTAL_2_w = typed0, TOTAL_2_s = 1;
        else
        {
            /* General path for values that are not whole numbers or sums that do not fit.
               REXXC_Current gets entry, state and copy, so that the addition works with the newest
               value even if earlier passes changed only the copy. */
            REXXC_Assign(&TOTAL_2, REXXC_Add(REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), REXXC_Current(&J_0, J_0_s, J_0_w), &constBuf[j++]));
            j-=1;
            /* The result is now in the symbol entry, which makes the copy out of date. Without
               this, the next read would prefer the old whole number and lose the sum. */
            TOTAL_2_s = 0;
        }
        /* Steps the loop variable in the same way: the copy changes only if the result fits. This
           comes after the addition to TOTAL_2, so the body has seen the old value, and before the
           jump back to the test. */
        if (REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = J_0_w + 1))
            J_0_w = typed0, J_0_s = 1;
        else
        {
            /* Adds 1 to the symbol entry itself, after REXXC_Current has supplied its newest
               value. The state is then cleared, as the entry is the one to trust. */
            REXXC_IncrementN(REXXC_Current(&J_0, J_0_s, J_0_w), 1);
            J_0_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Takes the number of the loop off the stack. Control gets here only from the test at the
           top, so each entry into the loop is matched by one step down. */
        loopIndex--;
        REXXC_line = 49;
        /* The parts are after, 44, rounds:, 44 and 6, and NULL closes the list. TOTAL_2 has to go
           through REXXC_Current, because its entry can still hold the 0 from before the loop while
           the sum 6 is only in the local copy. */
        REXXC_Say(&constant87, &I_1, &constant104, &N_3, REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), NULL);
        /* From here on I_1 and N_3 differ. The loop used up round 45 without adding to N_3, so N_3
           becomes 45 while I_1 is set to 46. The difference grows by one with each loop: 1 now, 2
           after the second and 3 after the third. */
        REXXC_line = 50;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant97);
        REXXC_line = 51;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant102);
        REXXC_line = 52;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant33);
        REXXC_line = 53;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant37);
        REXXC_line = 54;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant76);
        REXXC_line = 55;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant81);
        REXXC_line = 56;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant68);
        REXXC_line = 57;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant72);
        REXXC_line = 58;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant96);
        REXXC_line = 59;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant101);
        REXXC_line = 60;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant86);
        REXXC_line = 61;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant92);
        REXXC_line = 62;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant41);
        REXXC_line = 63;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant45);
        REXXC_line = 64;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant85);
        REXXC_line = 65;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant91);
        REXXC_line = 66;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant95);
        REXXC_line = 67;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant100);
        REXXC_line = 68;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant67);
        REXXC_line = 69;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant71);
        REXXC_line = 70;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant75);
        REXXC_line = 71;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant80);
        REXXC_line = 72;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant50);
        REXXC_line = 73;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant54);
        REXXC_line = 74;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant94);
        REXXC_line = 75;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant99);
        REXXC_line = 76;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant84);
        REXXC_line = 77;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant90);
        REXXC_line = 78;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant74);
        REXXC_line = 79;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant79);
        REXXC_line = 80;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant66);
        REXXC_line = 81;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant70);
        REXXC_line = 82;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant58);
        REXXC_line = 83;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant62);
        /* Round 80. It uses constant12, well away from the index used for 79, which is constant62;
           these blocks cannot be extended by counting the indexes on. */
        REXXC_line = 84;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant12);
        REXXC_line = 85;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant14);
        REXXC_line = 86;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant15);
        REXXC_line = 87;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant17);
        REXXC_line = 88;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant19);
        REXXC_line = 89;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant21);
        REXXC_line = 90;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant23);
        REXXC_line = 91;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant25);
        REXXC_line = 92;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant26);
        REXXC_line = 93;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant27);
        /* Only the start value of the second loop is set here, while the loop itself begins
           segment1. The break between segments can fall within a source line, so the variables
           must be complete in their symbol entries at this point. */
        REXXC_line = 94;
        (REXXC_Assign)(&J_0, &constant2);
        /* J_0 was just set to 1 in its entry, but the copy may still hold 4 from the first loop.
           Clearing the state drops that copy. Otherwise the next line would write 4 over the 1,
           and the loop in segment1 would end before its first pass. */
        J_0_s = 0;
        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 2;
        /* The copy is local and is lost on return, so the 6 from the first loop has to go into the
           symbol entry now. The state is set to 2 after the write, since copy and entry then
           agree. This pair of lines belongs at each place where a segment hands over to another. */
        if (TOTAL_2_s) REXXC_WriteShadow(&TOTAL_2, TOTAL_2_w, TOTAL_2_s), TOTAL_2_s = 2;
        /* Index of segment1 in the table segments. It has to change if the order of that table
           does. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long J_0_w = 0;
    /* State 0 at the start makes the symbol entries the only source, which is why the earlier
       segment had to write its copies out. The 0 in J_0_w is not the value of J_0 and must not be
       used before REXXC_TYPED_READY has held. */
    int J_0_s = 0;
    long long TOTAL_2_w = 0;
    int TOTAL_2_s = 0;
    long long typed0 = 0;
        /* Loop numbers run through the whole program, while the stack is new in each segment. A
           loop therefore has to be entered and left within the same segment. */
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 94;
        /* On the first pass J_0 is the 1 assigned at the end of segment0, read by way of its
           symbol entry. */
        if ((REXXC_TYPED_READY(J_0, J_0_w, J_0_s) ? J_0_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_0, J_0_s, J_0_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        /* TOTAL_2 goes from 6 through 7 and 9 to 12. The sum is tried in typed0 first, so if it
           does not fit, the addition below still has both old operands. */
        if (REXXC_TYPED_READY(TOTAL_2, TOTAL_2_w, TOTAL_2_s) && REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = TOTAL_2_w + J_0_w))
            TOTAL_2_w = typed0, TOTAL_2_s = 1;
        else
        {
            /* Both operands come from REXXC_Current because either may be ahead of its entry, even
               when it was the other that made the quick path fail. */
            REXXC_Assign(&TOTAL_2, REXXC_Add(REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), REXXC_Current(&J_0, J_0_s, J_0_w), &constBuf[j++]));
            j-=1;
            TOTAL_2_s = 0;
        }
        if (REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = J_0_w + 1))
            J_0_w = typed0, J_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_0, J_0_s, J_0_w), 1);
            J_0_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 95;
        /* Prints after, 89, rounds:, 88 and 12. The last round that set I_1 was 89, and one loop
           so far has gone by without raising N_3. */
        REXXC_Say(&constant87, &I_1, &constant104, &N_3, REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), NULL);
        REXXC_line = 96;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant16);
        REXXC_line = 97;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant11);
        REXXC_line = 98;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant13);
        REXXC_line = 99;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant22);
        REXXC_line = 100;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant24);
        REXXC_line = 101;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant18);
        REXXC_line = 102;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant20);
        REXXC_line = 103;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant29);
        REXXC_line = 104;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant31);
        /* Round 100 is the first with a three-digit text. Nothing changes in the code, as the
           length is kept in the constant. */
        REXXC_line = 105;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant130);
        REXXC_line = 106;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant135);
        REXXC_line = 107;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant140);
        REXXC_line = 108;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant144);
        REXXC_line = 109;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant110);
        REXXC_line = 110;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant115);
        REXXC_line = 111;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant120);
        REXXC_line = 112;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant125);
        REXXC_line = 113;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant169);
        REXXC_line = 114;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant174);
        REXXC_line = 115;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant139);
        REXXC_line = 116;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant143);
        REXXC_line = 117;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant129);
        REXXC_line = 118;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant134);
        REXXC_line = 119;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant119);
        REXXC_line = 120;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant124);
        REXXC_line = 121;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant109);
        REXXC_line = 122;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant114);
        REXXC_line = 123;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant179);
        REXXC_line = 124;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant184);
        REXXC_line = 125;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant108);
        REXXC_line = 126;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant113);
        REXXC_line = 127;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant118);
        REXXC_line = 128;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant123);
        REXXC_line = 129;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant128);
        REXXC_line = 130;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant133);
        REXXC_line = 131;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant138);
        REXXC_line = 132;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant142);
        REXXC_line = 133;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant149);
        REXXC_line = 134;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant154);
        REXXC_line = 135;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant117);
        REXXC_line = 136;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant122);
        REXXC_line = 137;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant107);
        REXXC_line = 138;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant112);
        REXXC_line = 139;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant137);
        /* Round 135 is the third loop. Unlike the first and the last one, it follows another loop
           in the same segment, so a copy of J_0 may be left over. */
        REXXC_line = 140;
        (REXXC_Assign)(&J_0, &constant2);
        /* The copy can still be 4 from the second loop, while the entry has just been set to 1. If
           the state stayed at 1, the test at DO_3_TOP would see 4 > 3 and the loop would be left
           at once, with TOTAL_2 still at 12. */
        J_0_s = 0;
        /* The second loop has already been taken off the stack, so number 3 goes into the same
           place that 2 had. */
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 140;
        if ((REXXC_TYPED_READY(J_0, J_0_w, J_0_s) ? J_0_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_0, J_0_s, J_0_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        /* TOTAL_2 may still be in its local copy from the second loop, as no assignment in between
           has touched it. The sum then goes on from 12 through 13 and 15 to 18 without a detour
           through the entry. */
        if (REXXC_TYPED_READY(TOTAL_2, TOTAL_2_w, TOTAL_2_s) && REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = TOTAL_2_w + J_0_w))
            TOTAL_2_w = typed0, TOTAL_2_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_2, REXXC_Add(REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), REXXC_Current(&J_0, J_0_s, J_0_w), &constBuf[j++]));
            j-=1;
            TOTAL_2_s = 0;
        }
        /* J_0 needs to be loaded only once for the loop; after the first quick step its copy has
           state 1 and the later passes go on with it. */
        if (REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = J_0_w + 1))
            J_0_w = typed0, J_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_0, J_0_s, J_0_w), 1);
            J_0_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 141;
        /* Prints after, 134, rounds:, 132 and 18. */
        REXXC_Say(&constant87, &I_1, &constant104, &N_3, REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), NULL);
        REXXC_line = 142;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant127);
        REXXC_line = 143;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant132);
        REXXC_line = 144;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant159);
        REXXC_line = 145;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant164);
        REXXC_line = 146;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant168);
        REXXC_line = 147;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant173);
        REXXC_line = 148;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant178);
        REXXC_line = 149;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant183);
        REXXC_line = 150;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant148);
        REXXC_line = 151;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant153);
        REXXC_line = 152;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant158);
        REXXC_line = 153;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant163);
        REXXC_line = 154;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant126);
        REXXC_line = 155;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant131);
        REXXC_line = 156;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant177);
        REXXC_line = 157;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant182);
        REXXC_line = 158;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant167);
        REXXC_line = 159;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant172);
        REXXC_line = 160;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant157);
        REXXC_line = 161;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant162);
        REXXC_line = 162;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant147);
        REXXC_line = 163;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant152);
        REXXC_line = 164;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant136);
        REXXC_line = 165;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant141);
        REXXC_line = 166;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant146);
        REXXC_line = 167;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant151);
        REXXC_line = 168;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant156);
        REXXC_line = 169;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant161);
        REXXC_line = 170;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant166);
        REXXC_line = 171;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant171);
        REXXC_line = 172;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant176);
        REXXC_line = 173;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant181);
        REXXC_line = 174;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant106);
        REXXC_line = 175;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant111);
        REXXC_line = 176;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant155);
        REXXC_line = 177;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant160);
        REXXC_line = 178;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant145);
        REXXC_line = 179;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant150);
        REXXC_line = 180;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        /* J_0 is at 4 after the third loop and no new value was assigned to it since, so unlike at
           the end of segment0 its copy is written out too. A copy with state 0 is passed over, as
           the entry is then already the newest value. */
        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 2;
        if (TOTAL_2_s) REXXC_WriteShadow(&TOTAL_2, TOTAL_2_w, TOTAL_2_s), TOTAL_2_s = 2;
        /* Index of segment2, which finishes the program. */
        return (2);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    long long J_0_w = 0;
    int J_0_s = 0;
    long long TOTAL_2_w = 0;
    int TOTAL_2_s = 0;
    long long typed0 = 0;
        (REXXC_Assign)(&I_1, &constant175);
        REXXC_line = 181;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant180);
        REXXC_line = 182;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant165);
        REXXC_line = 183;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant170);
        REXXC_line = 184;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant116);
        REXXC_line = 185;
        (REXXC_Assign)(&N_3, (REXXC_AddNV)(1, &N_3, &constBuf[j++]));
        j-=1;
        (REXXC_Assign)(&I_1, &constant121);
        /* The loop stands in for round 180. J_0 still has 4 in its entry from the third loop and
           is set to 1 here; the state needs no clearing, because this segment has not used its
           copy yet. */
        REXXC_line = 186;
        (REXXC_Assign)(&J_0, &constant2);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 186;
        /* Written out for this loop like the others, with the limit 3 as a C number in both
           branches. A change of the limit has to be made in both, or the result would depend on
           how J_0 is held. */
        if ((REXXC_TYPED_READY(J_0, J_0_w, J_0_s) ? J_0_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_0, J_0_s, J_0_w), 3)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        /* Starts from the 18 that segment1 wrote to the entry and goes through 19 and 21 to 24.
           Had that write been left out, the older value in the entry would be used here. */
        if (REXXC_TYPED_READY(TOTAL_2, TOTAL_2_w, TOTAL_2_s) && REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = TOTAL_2_w + J_0_w))
            TOTAL_2_w = typed0, TOTAL_2_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_2, REXXC_Add(REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), REXXC_Current(&J_0, J_0_s, J_0_w), &constBuf[j++]));
            j-=1;
            TOTAL_2_s = 0;
        }
        /* Leaves J_0 at 4 at the end, one step past the limit, as the step comes before the test
           that ends the loop. */
        if (REXXC_TYPED_READY(J_0, J_0_w, J_0_s) && REXXC_FitsWhole(typed0 = J_0_w + 1))
            J_0_w = typed0, J_0_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_0, J_0_s, J_0_w), 1);
            J_0_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 187;
        /* Prints after, 179, rounds:, 176 and 24. 176 is four blocks of 44 rounds; the fourth loop
           is not counted, just as the three before it. */
        REXXC_Say(&constant87, &I_1, &constant104, &N_3, REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), NULL);
        REXXC_line = 188;
        /* Prints done, 176 and 24. TOTAL_2 is asked for through REXXC_Current again, because the
           call above does not change its state here. */
        REXXC_Say(&constant0, &N_3, REXXC_Current(&TOTAL_2, TOTAL_2_s, TOTAL_2_w), NULL);
        REXXC_line = 189;
        /* Takes N_3 in a statement of its own, because C does not fix the order in which the
           arguments of a call are evaluated. This way the left operand is taken before the right
           one is built, as the REXX expression reads. */
        hold[0] = REXXC_Held(&N_3);
        REXXC_Say(&constant49, REXXC_Add(hold[0], REXXC_Join(&constant105, REXXC_ArgValue(args, &constant2, NULL)), &constBuf[j++]), NULL);
        j-=4;
        /* The end of the program is handled like an exit: control goes to the label below and does
           not return to the loop in REXXC_Function. */
        goto EXIT_LABEL;
        if (J_0_s) REXXC_WriteShadow(&J_0, J_0_w, J_0_s), J_0_s = 2;
        if (TOTAL_2_s) REXXC_WriteShadow(&TOTAL_2, TOTAL_2_w, TOTAL_2_s), TOTAL_2_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Goes back to the setjmp in runProgram, which then yields 1. The calls of this segment
           and of REXXC_Function are dropped without finishing, so the steps after the loop there
           are not carried out for this way out. */
        longjmp(env, 1);
}

/* The position in this table is the number a segment returns to name its follower: segment0
   returns 1 and segment1 returns 2. Inserting or moving a segment means changing these return
   values and labelSegment as well. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Gives the segment in which a label starts, indexed by label number, so the order must be that of
   the defines at the top. The -1 for UNKNOWN sends REXXC_Function to look outside this program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Calls a routine by label number or by name. It first turns the two into an entry, then either
   runs the matching segments in turn or, if the name is not a label here, has the runtime run it
   as something external. runProgram uses it with MAIN_PROGRAM_L and no name, which is possible
   because a valid number makes the name unnecessary. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Lives for one call, so nested calls each have their own result and scope flag. If no segment
       sets a result, the caller gets NULL. */
    Activation activation = {NULL, FALSE};
    /* Saved before a segment runs, because the segments overwrite REXXC_line with the numbers of
       their own statements. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the range means that only the name is known. Here the range is 0 to 0, so
       each fn other than 0 is looked up by name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The shift by one leaves 0 to the main program: a name found at index 0 would be label 1.
           A negative index means not found and becomes UNKNOWN, which keeps entry within the
           bounds of labelSegment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The name comes from labelTable only for a number strictly between MAIN_PROGRAM_L and
       UNKNOWN. With 0 and 1 there is none, so labelName is used, and it has to be given whenever
       fn is not 0. This branch returns before a segment is run. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next, for the main program 0, 1 and 2. The entry label
       matters only for the first segment; it is then reset to MAIN_PROGRAM_L, so that the
       following ones start at their top. The last segment does not come back here but leaves by
       longjmp. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Done after the last segment, as the scope has to stay open for as long as statements of the
       routine can use its variables. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts the caller's source line back, so that an error in the rest of the calling statement is
       not reported with a line from the routine. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
