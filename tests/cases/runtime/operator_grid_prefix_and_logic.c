/* QUILLFEN: operator_grid_prefix_and_logic.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program, translated to C, that prints the results of concatenation, prefix minus and
   the logical operators over fixed operands. It joins all 64 pairs of eight values, then negates
   seven numbers, then works through the truth tables; the last two parts print an expected value
   beside the computed one, and nothing here compares them. main has the runtime run runProgram,
   which enters REXXC_Function, and that drives segment0 and then segment1. The two share the
   global variables and must run in that order. The program ends with a longjmp from segment1 back
   to runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds only the terminator, as the program has no labels of its own; a call by name therefore
   finds nothing to match here. */
char *labelTable[] = {NULL};
/* A_9 and B_8 carry the operands of the concatenations, X_7 those of prefix minus, and P_6 and Q_5
   those of the logical operators. They are global because a clause begun in segment0 is finished
   in segment1 and needs the values set there. */
SYMBOL_ENTRY A_9 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_8 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_6 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_5 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Operand v.6 of the grid. Nine nines are the largest whole number that fits the nine digits Rexx
   works with by default, and joining anything to it as text goes beyond that length without any
   rounding. */
SYMBOL_ENTRY constant0 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Caption for one cell of the grid. No variable v exists here: v.1 to v.8 stand for the operands
   7, -3, 0, 2.50, 1e3, 999999999, 0.1 and " 4 ", which reach A_9 and B_8 as constants. A caption
   is plain text, so changing an operand does not change it. */
SYMBOL_ENTRY constant1 = {NULL, {238, 0, 0.000000, "v.8 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16882, 0, 0.000000, "1 && 1 =", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {16850, 0, 0.000000, "1 && 0 =", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {29168, 0, 0.000000, "0 & 1 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {238, 0, 0.000000, "v.8 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {29136, 0, 0.000000, "0 & 0 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {238, 0, 0.000000, "v.8 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {238, 0, 0.000000, "v.8 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {238, 0, 0.000000, "v.8 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {238, 0, 0.000000, "v.8 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {238, 0, 0.000000, "v.8 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Serves both as operand and as expected answer: it is v.3 in the grid, false in the truth tables
   and the result of negating zero. */
SYMBOL_ENTRY constant13 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {238, 0, 0.000000, "v.8 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {120, 0, 0.000000, "=", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Operand v.5, kept in exponent form. Concatenation must show the characters 1e3 and not 1000, so
   the text is what counts; the number fields of this entry are zero. */
SYMBOL_ENTRY constant19 = {NULL, {1348, 0, 0.000000, "1e3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {312, 5, 0.000000, "+5", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {130, -3, 0.000000, "-3", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {134, -7, 0.000000, "-7", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {132, -5, 0.000000, "-5", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Operand v.4. The trailing zero is part of the text and has to survive an assignment and a join,
   so this entry cannot be merged with the constant "2.5". */
SYMBOL_ENTRY constant29 = {NULL, {102, 0, 0.000000, "2.50", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {238, 0, 0.000000, "v.5 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {58864, 0, 0.000000, "1 | 1 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {58832, 0, 0.000000, "1 | 0 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {238, 0, 0.000000, "v.4 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {49650, 0, 0.000000, "0 && 1 =", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {44528, 0, 0.000000, "\\ 1 =", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {49618, 0, 0.000000, "0 && 0 =", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {238, 0, 0.000000, "v.7 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {238, 0, 0.000000, "v.5 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {44496, 0, 0.000000, "\\ 0 =", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {238, 0, 0.000000, "v.5 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {238, 0, 0.000000, "v.5 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {238, 0, 0.000000, "v.6 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {238, 0, 0.000000, "v.4 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {238, 0, 0.000000, "v.4 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {238, 0, 0.000000, "v.5 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Expected answer for negating " -2.5 ": the sign and the blanks around the number are gone. */
SYMBOL_ENTRY constant46 = {NULL, {102, 0, 0.000000, "2.5", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {238, 0, 0.000000, "v.4 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {238, 0, 0.000000, "v.7 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {238, 0, 0.000000, "v.5 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {238, 0, 0.000000, "v.1 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {238, 0, 0.000000, "v.7 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {238, 0, 0.000000, "v.5 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {238, 0, 0.000000, "v.4 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {238, 0, 0.000000, "v.7 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {238, 0, 0.000000, "v.5 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Operand v.7, and the one entry in this table whose floating-point field is not zero. The text
   beside it is still what a concatenation shows. */
SYMBOL_ENTRY constant56 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {238, 0, 0.000000, "v.6 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {238, 0, 0.000000, "v.4 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {238, 0, 0.000000, "v.6 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {238, 0, 0.000000, "v.4 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {238, 0, 0.000000, "v.7 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {238, 0, 0.000000, "v.6 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {238, 0, 0.000000, "v.4 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {238, 0, 0.000000, "v.7 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {238, 0, 0.000000, "v.3 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {238, 0, 0.000000, "v.1 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {238, 0, 0.000000, "v.7 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {238, 0, 0.000000, "v.1 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {238, 0, 0.000000, "v.6 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {50672, 0, 0.000000, "0 | 1 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {238, 0, 0.000000, "v.7 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {238, 0, 0.000000, "v.1 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {238, 0, 0.000000, "v.6 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {238, 0, 0.000000, "v.2 || v.8 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {50640, 0, 0.000000, "0 | 0 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {238, 0, 0.000000, "v.6 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Operand v.8. It counts as the number 4, yet its blanks belong to the text, so a join must keep
   them on both sides. */
SYMBOL_ENTRY constant77 = {NULL, {1482, 4, 0.000000, " 4 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {238, 0, 0.000000, "v.1 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {238, 0, 0.000000, "v.6 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {238, 0, 0.000000, "v.3 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {238, 0, 0.000000, "v.1 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {20976, 0, 0.000000, "1 & 1 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {238, 0, 0.000000, "v.3 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {238, 0, 0.000000, "v.1 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {20944, 0, 0.000000, "1 & 0 =", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {238, 0, 0.000000, "v.3 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {238, 0, 0.000000, "v.1 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/* Operand for prefix minus with blanks around a signed number, which Rexx accepts as numeric. It
   is printed with its blanks, while its negation comes out without them. */
SYMBOL_ENTRY constant88 = {NULL, {1318, 0, 0.000000, " -2.5 ", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {238, 0, 0.000000, "v.2 || v.3 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {238, 0, 0.000000, "v.2 || v.2 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {238, 0, 0.000000, "v.3 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {238, 0, 0.000000, "v.2 || v.1 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {238, 0, 0.000000, "v.3 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {238, 0, 0.000000, "v.3 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {238, 0, 0.000000, "v.2 || v.7 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant96 = {NULL, {238, 0, 0.000000, "v.3 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant97 = {NULL, {238, 0, 0.000000, "v.2 || v.6 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant98 = {NULL, {238, 0, 0.000000, "v.2 || v.5 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant99 = {NULL, {238, 0, 0.000000, "v.2 || v.4 =", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return of setjmp is 0 and starts the program. The longjmp that ends the program
       makes setjmp return a second time with 1, so the call is not repeated and runProgram returns
       to its caller. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the text being extended and the loop adds one more argument
       in each pass. With no arguments argPtr is NULL, but the loop is then not entered, so the
       pointer is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and replaces its NUL with a space, so that it
           runs on into the next argument. This needs the argument strings to lie one after another
           in memory. With x and y, argc is 3, one pass is made and argv[1] reads "x y". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "operator_grid_prefix_and_logic.rex";
    REXXC_Initialize();
    /* Passes NULL when there is no argument, which keeps that case apart from an argument that is
       present but empty. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result; REXXC_Function gives it to its caller once the
       segments are done. */
    SYMBOL_ENTRY *returnValue;
    /* Tells REXXC_Function to close a variable scope after the last segment. A segment that sets
       it must have opened that scope itself. */
    int killScope;
} Activation;

/* Must stay negative, because every value from 0 up is an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* In Rexx a variable that has not been set has its own name in capitals as its value.
           These five assignments give each variable that value before the first clause runs, so
           reading P early would yield the text P. */
        REXXC_Assign(&Q_5, &constant23);
        REXXC_Assign(&P_6, &constant22);
        REXXC_Assign(&X_7, &constant24);
        REXXC_Assign(&B_8, &constant21);
        REXXC_Assign(&A_9, &constant20);
        REXXC_line = 2;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant72, REXXC_Join(&A_9, &B_8), NULL);
        /* The 1 matches the single REXXC_Join in the clause. A clause that gains or loses such a
           call needs this amount changed with it. */
        j-=1;
        REXXC_line = 3;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant26);
        /* Joining works on characters and does no arithmetic, so the minus sign lands in the
           middle: 7 and -3 give 7-3, not 4. */
        REXXC_Say(&constant68, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 4;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant66, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 5;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant87, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 6;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant19);
        /* The join gives 71e3, which happens to look like a number again; it is still only the two
           texts side by side. */
        REXXC_Say(&constant84, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 7;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant81, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 8;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant78, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&A_9, &constant17);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant50, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 10;
        /* Second row, with -3 on the left. Its sign now leads the result, so joining 7 gives -37,
           which reads as a negative number although nothing was calculated. */
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant92, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 11;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant90, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 12;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant89, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 13;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant99, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 14;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant98, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 15;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant97, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 16;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant56);
        /* Gives -30.1: the 0 that begins 0.1 follows the 3 directly, with no blank or separator
           put in. */
        REXXC_Say(&constant95, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 17;
        REXXC_Assign(&A_9, &constant26);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant74, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 18;
        /* Third row, with 0 on the left. The zero must stay in front as a character, so the join
           with 7 is 07 and not 7. */
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant86, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 19;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant83, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 20;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant13);
        /* Gives 00, two characters; a result treated as a number would shrink to a single 0. */
        REXXC_Say(&constant80, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 21;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant96, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 22;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant94, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 23;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant93, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 24;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant91, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 25;
        REXXC_Assign(&A_9, &constant13);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant65, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 26;
        /* Fourth row, with 2.50 on the left. Joining 7 gives 2.507, which shows that the trailing
           zero was kept when the constant was assigned to A_9. */
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant47, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 27;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant44, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 28;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant43, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 29;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant29);
        /* Gives 2.502.50. With two decimal points this is no longer a number, which does no harm
           because || takes any text. */
        REXXC_Say(&constant63, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 30;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant60, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 31;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant58, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 32;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant53, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 33;
        REXXC_Assign(&A_9, &constant29);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant33, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 34;
        /* Fifth row, with 1e3 on the left. The digit joined on lengthens the exponent as text: 7
           gives 1e37, whereas a value first worked out as 1000 would have given 10007. */
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant41, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 35;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant40, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 36;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant38, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 37;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant55, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 38;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant19);
        /* Gives 1e31e3, again not a number, as neither operand is evaluated on the way. */
        REXXC_Say(&constant52, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 39;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant49, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 40;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant45, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 41;
        REXXC_Assign(&A_9, &constant19);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant30, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 42;
        /* Sixth row, with 999999999 on the left. Joining 7 already gives ten digits, one more than
           Rexx keeps by default in arithmetic, and all ten are kept here. */
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant62, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 43;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant59, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 44;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant57, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 45;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant79, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 46;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant76, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 47;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant0);
        /* The longest number in the grid: eighteen nines in a row, unrounded and without an
           exponent. */
        REXXC_Say(&constant73, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 48;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant69, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 49;
        REXXC_Assign(&A_9, &constant0);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant42, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 50;
        /* Seventh row, with 0.1 on the left. The result has to come from the text and not from the
           floating-point field, so joining 7 gives exactly 0.17. */
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant54, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 51;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant51, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 52;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant48, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 53;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant71, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 54;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant67, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 55;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant64, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 56;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant61, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 57;
        REXXC_Assign(&A_9, &constant56);
        REXXC_Assign(&B_8, &constant77);
        REXXC_Say(&constant37, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 58;
        /* Last row, with " 4 " on the left. Its trailing blank ends up between the operands:
           joining 7 gives a blank, 4, a blank and 7. */
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant17);
        REXXC_Say(&constant8, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 59;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant26);
        REXXC_Say(&constant7, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 60;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant13);
        REXXC_Say(&constant5, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 61;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant29);
        REXXC_Say(&constant16, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 62;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant19);
        REXXC_Say(&constant12, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 63;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant0);
        REXXC_Say(&constant10, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 64;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant56);
        REXXC_Say(&constant9, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 65;
        REXXC_Assign(&A_9, &constant77);
        REXXC_Assign(&B_8, &constant77);
        /* Two blanks stand between the fours, one from the end of the left operand and one from
           the start of the right; outer blanks remain too, six characters in all. */
        REXXC_Say(&constant1, REXXC_Join(&A_9, &B_8), NULL);
        j-=1;
        REXXC_line = 66;
        /* Starts the prefix minus part. Each clause prints a minus sign, the operand, an equals
           sign, the computed negation and last the expected value, so for 7 the final two items
           should both be -7. The operand is printed from X_7 itself, which REXXC_Negate leaves
           alone by writing to a separate constBuf entry. */
        REXXC_Assign(&X_7, &constant17);
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), &constant27, NULL);
        j-=1;
        REXXC_line = 67;
        REXXC_Assign(&X_7, &constant26);
        /* A negative operand turns positive and carries no plus sign: the minus sign printed in
           front of -3 gives 3. */
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), &constant15, NULL);
        j-=1;
        REXXC_line = 68;
        REXXC_Assign(&X_7, &constant13);
        /* Zero has no sign in Rexx, so the expected answer is plain 0 and not -0; the operand
           constant doubles as the answer. */
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 69;
        REXXC_Assign(&X_7, &constant29);
        /* Here the expected value is worked out too, by negating the constant, so the clause shows
           whether negating the variable and negating the constant agree. Each call gets its own
           place for the result; sharing one would let the second overwrite the first. */
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), REXXC_Negate(&constant29, REXXC_Slot()), NULL);
        /* 2 instead of 1, matching the one j++ and the one REXXC_Slot() in the clause. */
        j-=2;
        REXXC_line = 70;
        REXXC_Assign(&X_7, &constant19);
        /* Arithmetic, unlike concatenation, does evaluate 1e3: under Rexx rules both negations
           come out as -1000, although the operand itself is still printed as 1e3. */
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), REXXC_Negate(&constant19, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 71;
        REXXC_Assign(&X_7, &constant88);
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), &constant46, NULL);
        j-=1;
        REXXC_line = 72;
        REXXC_Assign(&X_7, &constant25);
        /* A leading plus is allowed on a Rexx number and vanishes in the calculation, so +5
           becomes -5 and not -+5. */
        REXXC_Say(&constant11, &X_7, &constant18, REXXC_Negate(&X_7, &constBuf[j++]), &constant28, NULL);
        j-=1;
        REXXC_line = 73;
        /* Starts the truth tables. For each pair of P and Q, in the order 0 0, 0 1, 1 0 and 1 1,
           four clauses test and, or, exclusive or and not, which makes sixteen source lines, 73 to
           88. The last item printed is the expected answer, always 0 or 1. */
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant13);
        REXXC_Say(&constant6, REXXC_And(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 74;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant13);
        REXXC_Say(&constant75, REXXC_Or(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 75;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant13);
        /* In Rexx && is exclusive or, not the logical and of C, so two equal operands give 0. */
        REXXC_Say(&constant36, REXXC_Xor(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 76;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Say(&constant39, REXXC_Not(&P_6, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 77;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant14);
        REXXC_Say(&constant4, REXXC_And(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 78;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant14);
        REXXC_Say(&constant70, REXXC_Or(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 79;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Assign(&Q_5, &constant14);
        /* First pair on which and differs from the other two: 0 and 1 give 0 under &, but 1 under
           both | and &&. */
        REXXC_Say(&constant34, REXXC_Xor(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 80;
        REXXC_Assign(&P_6, &constant13);
        REXXC_Say(&constant39, REXXC_Not(&P_6, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 81;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Assign(&Q_5, &constant13);
        REXXC_Say(&constant85, REXXC_And(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 82;
        REXXC_Assign(&P_6, &constant14);
        return (1);
}

REXXC_RUNS_ONCE static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
        REXXC_Assign(&Q_5, &constant13);
        REXXC_Say(&constant32, REXXC_Or(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 83;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Assign(&Q_5, &constant13);
        REXXC_Say(&constant3, REXXC_Xor(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 84;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Say(&constant35, REXXC_Not(&P_6, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 85;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Assign(&Q_5, &constant14);
        REXXC_Say(&constant82, REXXC_And(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 86;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Assign(&Q_5, &constant14);
        /* With both operands 1, or still gives 1; only the exclusive or on the next source line
           drops to 0, which is what tells the two operators apart. */
        REXXC_Say(&constant31, REXXC_Or(&P_6, &Q_5, &constBuf[j++]), &constant14, NULL);
        j-=1;
        REXXC_line = 87;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Assign(&Q_5, &constant14);
        REXXC_Say(&constant2, REXXC_Xor(&P_6, &Q_5, &constBuf[j++]), &constant13, NULL);
        j-=1;
        REXXC_line = 88;
        REXXC_Assign(&P_6, &constant14);
        REXXC_Say(&constant35, REXXC_Not(&P_6, &constBuf[j++]), &constant13, NULL);
        j-=1;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the whole program and not just this segment: control goes straight to the setjmp in
           runProgram, past the loop in REXXC_Function. That call of runProgram must still be
           active, as env is valid only until it returns. */
        longjmp(env, 1);
}

/* The positions are fixed by the numbers used elsewhere: labelSegment starts the program at 0, and
   segment0 returns 1 to go on to segment1. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Indexed by label number, so the entry for UNKNOWN has to sit at position 1. Its -1 means that no
   segment here belongs to the label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Segments change REXXC_line as they go, so the value is saved here and put back for a caller
       that gets control again. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number in range is used as it is. Any other means the routine is known only by name and
       has to be looked up. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Position 0 in the name list would be label 1, since label 0 is the nameless main
           program. A negative index means no match and selects UNKNOWN. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Nothing to run here, so the routine is called by name through REXXC_Run with the arguments
       as one line, and its answer is converted for return. As UNKNOWN is 1, no entry lies between
       it and the main program, and labelName is the name used. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next, so the main program runs 0 and then 1. Only the
       first one gets the requested entry; the step then resets it to MAIN_PROGRAM_L, as a
       following segment is run from its top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Done only for a scope opened during this call; closing one unasked would take away variables
       that belong to the caller. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
