/* QUILLFEN: inline_examples.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program as C on the quillfen.h runtime and prints what its calls, stems, arithmetic,
   built-ins and constants give. main names the stems, joins the command-line arguments and passes
   runProgram to the runtime; runProgram enters REXXC_Function with label 0. REXXC_Function maps a
   label to a segment and runs segments until one returns SEGMENT_RETURNS, and segment0, the main
   program, calls the other routines back through it. Variables, stems and the scratch indexes j
   and k are global, so a callee works on the same ones as its caller, and slots taken for an
   expression are given back after it. */
#define MAIN_PROGRAM_L      0
/* Codes run one ahead of labelTable, because 0 is the main program and has no name there: "FOO" at
   index 4 is code 5. Labels that C cannot spell get a changed identifier, such as r2CIRC for
   "2CIRC" and pSQ for ".SQ". */
#define r2CIRC_L            1
#define F_L                 2
#define pSQ_L               3
#define DOTp_L              4
#define FOO_L               5
/* Must stay one past the last label: REXXC_Function treats codes from here up as names to look up,
   and labelSegment holds its -1 at this index. */
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The NULL marks the end, since REXXC_LabelIndex is given no length. A new label needs its name
   here, its code above and its row in labelSegment, all at matching positions. */
char *labelTable[] = {"2CIRC",
                      "F",
                      ".SQ",
                      "DOT.",
                      "FOO",
                      NULL};
/* Variables begin with their REXX name and no value, and segment0 assigns them before the first
   use. The table keeps the real spelling, here "!X", which would not be a legal C identifier. */
SYMBOL_ENTRY xX_29 = {"!X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY h_31 = {"#", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY qY_28 = {"?Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_24 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_27 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_23 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DIGITS_37 = {"DIGITS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_20 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_25 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_26 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_32 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_21 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUMd_30 = {"SUM$", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SAY_36 = {"SAY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOO_22 = {"FOO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY END_38 = {"END", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_39 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FOR_33 = {"FOR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BY_34 = {"BY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TO_35 = {"TO", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The stems have no initialiser, so as globals they start zeroed; main fills in their names before
   the program runs. */
RexxStemType V_12_S;
RexxStemType aLIST_7_S;
RexxStemType Z_9_S;
RexxStemType DOT_10_S;
RexxStemType A_11_S;
RexxStemType a_8_S;
RexxStemType ST_13_S;
/* Constants have a NULL name and -1 where variables have 0. After the flags come the text length
   and that length plus one for the terminator: 5 and 6 for "2CIRC". Change them together with the
   text. */
SYMBOL_ENTRY constant0 = {NULL, {19484, 0, 0.000000, "2CIRC", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16792, 0, 0.000000, "Total:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {32714, 0, 0.000000, "1 1 0 0", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {434, 0, 0.000000, "!X", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {68, 0, 0.000000, "#", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {72, 0, 0.000000, "%", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {320, 0, 0.000000, "?Y", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {86, 0, 0.000000, "*", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {3916, 0, 0.000000, "foo", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* A whole number also carries its integer value in the second field, with a 1 straight after the
   text to mark it, so arithmetic need not parse the text. */
SYMBOL_ENTRY constant15 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {34306, 0, 0.000000, "STRIP", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {7530, 4100, 0.000000, "4100", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {1348, 0, 0.000000, "1e3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {60520, 0, 0.000000, "ab abcd it's say \"hi\" AB A", 0, 0, 1, 1, 1, 0, 0, 26, 27, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {3898, 0, 0.000000, "dot", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {96, 0, 0.000000, "1.23456780E+10", 0, 0, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
/* An octal escape takes at most three digits, so this is byte 1 followed by the letter B, two
   bytes in all, as the length field says. */
SYMBOL_ENTRY constant29 = {NULL, {134, 0, 0.000000, "\001B", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {16220, 0, 0.000000, "circ", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* A decimal constant carries a long double value and sets the flag one place later than a whole
   number does. The text stays "4.00", so printing it keeps the zeros. Forms such as "1e3" set
   neither flag and have just their text. */
SYMBOL_ENTRY constant37 = {NULL, {53, 0, 4L, "4.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {5474, 0, 0.000000, "1e10", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {0, 0, 0.000000, ".SQ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {200, 0, 0.000000, "e", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {48, 0, 1.10000000000000000002L, "1.10", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {3364, 0, 0.000000, "uno", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {98, 0, 0.000000, "0.25", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {100, 0, 0.000000, "3.5 3 0.666666667 -3 -1", 0, 0, 1, 1, 1, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {234, 0, 0.000000, "t", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {96, 0, 0.000000, "1.00000000E+9", 0, 0, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {62792, 1000001, 0.000000, "1000001", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {1092, 0, 0.000000, "1E3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {8618, 0, 0.000000, "SUM$", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {15620, 0, 0.000000, "64 9 0 x3", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {43480, 0, 0.000000, "43B0421", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {2036, 0, 0.000000, "127.0.0.1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {2288, 0, 0.000000, "SAY", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {19662, 0, 0.000000, "**ab*", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {18290, 0, 0.000000, "'SUBSTR'", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {52, 0, 5.5L, "5.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {256, 0, 0.000000, "-1.50", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {2572, 0, 0.000000, "FOO", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {96, 0, 0.000000, "1.2.3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {2674, 0, 0.000000, "END", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {2614, 0, 0.000000, "FOR", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {680, 0, 0.000000, "BY", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {18018, 0, 0.000000, "1E-10", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {564, 0, 0.000000, "TO", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {0, 0, 0.000000, ".5 5. -0.25 1E3 2.5E-1 1E+6", 0, 0, 1, 1, 1, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The compoundN arrays list the tail pieces of a compound variable, ended by NULL; the stem is
   passed separately. With aLIST_7_S this one means @LIST.7. */
SYMBOL_ENTRY *compound0[] = {&constant21,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant1,
                             &constant1,
                             NULL};
/* This holds the address of X_32, not a copy, so the tail follows whatever X contains when the
   element is looked up. */
SYMBOL_ENTRY *compound2[] = {&constant1,
                             &X_32,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant1,
                             &constant1,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant1,
                             &X_32,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant1,
                             &constant1,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant15,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&B_27,
                             NULL};
/* The tail is the text "01", while compound9 has "1". REXX compares tails as text, so V.01 and V.1
   are two elements although both tails are worth 1. */
SYMBOL_ENTRY *compound8[] = {&constant42,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant15,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant42,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant15,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant16,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant16,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the program. A longjmp to env comes back here
       with a non-zero value, skips the call and lets runProgram return to the runtime. env can be
       used just while runProgram is active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Prepares the stems first, then the argument text, then the runtime, and runs the program last,
   because segment0 relies on all three. */
int main(int argc, char **argv)
{
    int argNumber = 2;
    /* With no arguments this is NULL, but the joining loop needs argc of at least 3 before it
       reads through the pointer. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    V_12_S.name.v.string = "V.";
    /* The flags say that the name is usable as text and that the zeroed numeric fields hold
       nothing. Until the program assigns the stem, its own value is thus the text "V.". The six
       stems below follow the same pattern. */
    V_12_S.name.v.string_ok = TRUE;
    V_12_S.name.v.number_ok = FALSE;
    V_12_S.name.v.floating_ok = FALSE;
    aLIST_7_S.name.v.string = "@LIST.";
    aLIST_7_S.name.v.string_ok = TRUE;
    aLIST_7_S.name.v.number_ok = FALSE;
    aLIST_7_S.name.v.floating_ok = FALSE;
    Z_9_S.name.v.string = "Z.";
    Z_9_S.name.v.string_ok = TRUE;
    Z_9_S.name.v.number_ok = FALSE;
    Z_9_S.name.v.floating_ok = FALSE;
    DOT_10_S.name.v.string = "DOT.";
    DOT_10_S.name.v.string_ok = TRUE;
    DOT_10_S.name.v.number_ok = FALSE;
    DOT_10_S.name.v.floating_ok = FALSE;
    A_11_S.name.v.string = "A.";
    A_11_S.name.v.string_ok = TRUE;
    A_11_S.name.v.number_ok = FALSE;
    A_11_S.name.v.floating_ok = FALSE;
    a_8_S.name.v.string = "@.";
    a_8_S.name.v.string_ok = TRUE;
    a_8_S.name.v.number_ok = FALSE;
    a_8_S.name.v.floating_ok = FALSE;
    ST_13_S.name.v.string = "ST.";
    ST_13_S.name.v.string_ok = TRUE;
    ST_13_S.name.v.number_ok = FALSE;
    ST_13_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each pass finds the end of one argument and turns its terminator into a blank, so
           strings laid end to end in memory become one. For a, b and c, argc is 4, the loop runs
           twice and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        /* Counting starts at 2, so the loop runs argc - 2 times and the last argument keeps its
           terminator. */
        argNumber++;
    }

    REXXC_file = "inline_examples.rex";
    REXXC_Initialize();
    /* NULL tells the runtime that no arguments were given. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless the routine returns a value; segment1 and segment3 set it, while FOO, DOT.
       and 2CIRC leave it alone. */
    SYMBOL_ENTRY *returnValue;
    /* Starts FALSE for each call; TRUE would make REXXC_Function end a scope once the segments are
       done. */
    int killScope;
} Activation;

/* Has to lie outside the indexes of segments[], since other return values name the next segment to
   run. */
#define SEGMENT_RETURNS             (-1)

/* The main program. Each statement first sets REXXC_line to its line in the REXX source.
   Temporaries live in constBuf, indexed by j, and argument lists in exprBuf, indexed by k; the
   subtraction after a statement must equal the number of slots it used, including those taken
   inside calls such as REXXC_Join, or later statements would start from the wrong slot. */
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps partial results of one statement, so that calls happen left to right as REXX requires;
       C leaves the order of function arguments open. */
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has not been set reads as its own name in upper case, so each one
           is first given that name as text. */
        REXXC_Assign(&N_20, &constant39);
        REXXC_Assign(&Y_21, &constant47);
        REXXC_Assign(&FOO_22, &constant76);
        REXXC_Assign(&C_23, &constant32);
        REXXC_Assign(&A_24, &constant30);
        REXXC_Assign(&RESULT_25, &constant43);
        REXXC_Assign(&S_26, &constant44);
        REXXC_Assign(&B_27, &constant31);
        REXXC_Assign(&qY_28, &constant9);
        REXXC_Assign(&xX_29, &constant5);
        REXXC_Assign(&SUMd_30, &constant63);
        REXXC_Assign(&h_31, &constant7);
        REXXC_Assign(&X_32, &constant46);
        REXXC_Assign(&FOR_33, &constant83);
        REXXC_Assign(&BY_34, &constant84);
        REXXC_Assign(&TO_35, &constant86);
        REXXC_Assign(&SAY_36, &constant68);
        REXXC_Assign(&DIGITS_37, &constant35);
        REXXC_Assign(&END_38, &constant78);
        REXXC_Assign(&VALUE_39, &constant80);
        REXXC_line = 2;
        REXXC_Assign(&VALUE_39, &constant20);
        REXXC_line = 3;
        /* In the runtime's arithmetic names, NV puts the C number on the left and VN puts it on
           the right. This one computes 1 + 5, so END becomes 6. */
        REXXC_Assign(&END_38, REXXC_AddNV(1, &VALUE_39, &constBuf[j++]));
        j-=1;
        REXXC_line = 4;
        REXXC_Assign(&DIGITS_37, &constant1);
        REXXC_line = 5;
        REXXC_Assign(&SAY_36, &constant15);
        REXXC_line = 6;
        REXXC_Say(&VALUE_39, &END_38, REXXC_Join(REXXC_Join(&constant48, &DIGITS_37), &constant49), &SAY_36, NULL);
        /* Two slots, one for each REXXC_Join; passing variables directly takes none. */
        j-=2;
        REXXC_line = 7;
        REXXC_Assign(&TO_35, &constant58);
        REXXC_line = 8;
        REXXC_Say(&VALUE_39, &TO_35, NULL);
        REXXC_line = 9;
        REXXC_Assign(&BY_34, &constant16);
        REXXC_Assign(&FOR_33, &constant17);
        REXXC_line = 10;
        REXXC_Assign(&X_32, REXXC_Add(&BY_34, &FOR_33, &constBuf[j++]));
        j-=1;
        REXXC_line = 11;
        REXXC_Say(&X_32, NULL);
        REXXC_line = 12;
        REXXC_Assign(&h_31, &constant15);
        REXXC_Assign(&SUMd_30, &constant16);
        REXXC_Assign(&xX_29, &constant17);
        REXXC_Assign(&qY_28, &constant18);
        /* Assigning to a stem gives that value to all its elements, so @LIST.7, read just below
           without an assignment of its own, yields 5. */
        REXXC_SetStem(&aLIST_7_S, &constant20);
        REXXC_line = 13;
        REXXC_Say(&h_31, &SUMd_30, &xX_29, &qY_28, REXXC_EvalCompound(&aLIST_7_S, compound0), NULL);
        j-=1;
        REXXC_line = 14;
        REXXC_SetCompound(&a_8_S, &constant51, compound1);
        REXXC_SetCompound(&Z_9_S, &constant52, compound2);
        REXXC_line = 15;
        REXXC_Say(REXXC_EvalCompound(&a_8_S, compound3), REXXC_EvalCompound(&Z_9_S, compound4), REXXC_EvalCompound(&Z_9_S, compound5), NULL);
        j-=3;
        REXXC_line = 16;
        REXXC_Say(&constant88, REXXC_AddSV("1E3", &constant14, &constBuf[j++]), &constant65, &constant66, &constant77, &constant13, NULL);
        j-=1;
        REXXC_line = 17;
        REXXC_SetStem(&a_8_S, &constant13);
        REXXC_line = 18;
        REXXC_Say(REXXC_EvalCompound(&a_8_S, compound6), NULL);
        j-=1;
        REXXC_line = 19;
        /* Calls .SQ with the argument 4, and segment3 gives back 16. REXXC_Returned uses one
           constBuf slot and the argument list one exprBuf slot, hence both subtractions. */
        REXXC_Say(REXXC_Returned(REXXC_Function(pSQ_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18)))), NULL);
        j-=1;
        k-=1;
        REXXC_line = 20;
        /* DOT. ends without a value, so REXXC_SetResult receives NULL here, and again for 2CIRC
           below. With no argument list, k is left alone. */
        REXXC_SetResult(&RESULT_25, REXXC_Function(DOTp_L, NULL, NULL));
        REXXC_line = 21;
        REXXC_SetResult(&RESULT_25, REXXC_Function(r2CIRC_L, NULL, NULL));
        REXXC_line = 22;
        /* C2X writes two hexadecimal digits per byte: byte 1 and the letter B give 0142. */
        REXXC_Say(&constant26, REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&constant29}), NULL);
        j-=1;
        REXXC_line = 23;
        REXXC_SetStem(&A_11_S, &constant30);
        REXXC_Assign(&B_27, &constant31);
        REXXC_line = 24;
        /* A_11_S.name is the stem used without a tail. Since the whole stem was set to "A", both
           it and A.B read "A". */
        REXXC_Say(&A_11_S.name, &B_27, REXXC_Join(&A_11_S.name, &constant59), REXXC_EvalCompound(&A_11_S, compound7), NULL);
        j-=2;
        REXXC_line = 25;
        REXXC_Say(REXXC_AddSV("1e3", &constant14, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 26;
        REXXC_Assign(&S_26, &constant36);
        REXXC_line = 27;
        /* The NULL stands for an omitted option, so STRIP uses its default and removes "*" from
           both ends: "**ab*" becomes "ab". This must be done before the two calls of F. */
        hold[0] = REXXC_Held(REXXC_BuiltinSTRIP(3, (SYMBOL_ENTRY *[]){&constant70, NULL, &constant11}));
        hold[1] = REXXC_Join(&constant48, REXXC_Returned(REXXC_Function(F_L, NULL, NULL)));
        hold[2] = REXXC_Join(hold[1], &constant49);
        /* F(,) passes a list of two omitted arguments, unlike the NULL list of the call above, so
           segment1 can tell the two apart. */
        hold[3] = REXXC_Join(&constant48, REXXC_Returned(REXXC_Function(F_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, NULL)))));
        REXXC_Say(hold[0], hold[2], REXXC_Join(hold[3], &constant49), NULL);
        /* The count is one for STRIP, one for REXXC_Held, two for REXXC_Returned and four for
           REXXC_Join. Just one call had an argument list, so k drops by 1. */
        j-=8;
        k-=1;
        REXXC_line = 28;
        /* The remainder of 5.5 by 2 is 1.5, and adding 0 to "1e3" makes REXX reformat it as 1000,
           while the constants print as written. */
        REXXC_Say(&constant57, REXXC_RemainderVN(&constant74, 2, &constBuf[j++]), &constant55, &constant75, REXXC_AddNV(0, &constant25, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 29;
        puts("1 1 0 0");
        REXXC_line = 30;
        /* At most one j++ is written out per expression, and further results ask REXXC_Slot(),
           because two unsequenced j++ would be undefined in C. The three results are worth 3, 2.5
           and 2. */
        REXXC_Say(REXXC_MultiplyNV(2, &constant71, &constBuf[j++]), REXXC_AddNV(1, &constant56, REXXC_Slot()), REXXC_DivideVN(&constant37, 2, REXXC_Slot()), &constant28, &constant85, &constant61, &constant60, NULL);
        j-=3;
        REXXC_line = 31;
        /* Both are printed from their text, so "1.10" and "007" keep their zeros. */
        REXXC_Say(&constant53, &constant67, NULL);
        REXXC_line = 32;
        REXXC_SetCompound(&V_12_S, &constant3, compound8);
        REXXC_SetCompound(&V_12_S, &constant54, compound9);
        REXXC_line = 33;
        REXXC_Say(REXXC_EvalCompound(&V_12_S, compound10), REXXC_EvalCompound(&V_12_S, compound11), NULL);
        j-=2;
        REXXC_line = 34;
        REXXC_Say(REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant75}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){&constant15, &constant38}), NULL);
        j-=2;
        REXXC_line = 35;
        /* The built-in's result goes straight into RESULT, as a REXX CALL would leave it: "abc"
           from position 2 is "bc". */
        REXXC_Assign(&RESULT_25, REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&constant10, &constant16}));
        j-=1;
        REXXC_line = 36;
        REXXC_Say(&RESULT_25, NULL);
        REXXC_line = 37;
        puts("64 9 0 x3");
        REXXC_line = 38;
        REXXC_Assign(&A_24, &constant15);
        REXXC_Assign(&B_27, &constant16);
        REXXC_Assign(&C_23, &constant15);
        REXXC_line = 39;
        /* With A=1, B=2 and C=1, both equalities hold, so the first item is 1; A<B gives 1, which
           equals C, so the second is 1 too. The five comparisons and the And use five slots in
           total. */
        REXXC_Say(REXXC_And(REXXC_EqualNV(1, &A_24, &constBuf[j++]), REXXC_EqualNV(2, &B_27, REXXC_Slot()), REXXC_Slot()), REXXC_Equal(REXXC_Less(&A_24, &B_27, REXXC_Slot()), &C_23, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 40;
        /* The argument is worked out before the call, so FOO receives 3. It needs a slot in each
           buffer, and both are released after the call has finished with them. */
        REXXC_SetResult(&RESULT_25, REXXC_Function(FOO_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddNV(1, &constant16, &constBuf[j++])))));
        j-=1;
        k-=1;
        REXXC_line = 41;
        REXXC_SetResult(&RESULT_25, REXXC_Function(FOO_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant15, &constant16))));
        k-=1;
        REXXC_line = 42;
        REXXC_Say(REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&S_26, &constant16}), NULL);
        j-=1;
        REXXC_line = 43;
        REXXC_Assign(&RESULT_25, REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&S_26, &constant16}));
        j-=1;
        REXXC_line = 44;
        REXXC_Say(&RESULT_25, NULL);
        REXXC_line = 45;
        REXXC_SetCompound(&ST_13_S, &constant45, compound12);
        REXXC_Assign(&Y_21, &constant20);
        REXXC_Assign(&N_20, &constant17);
        REXXC_line = 46;
        /* X is still 5 here. F runs first and its result is joined into hold[1] before the other
           items are built. */
        hold[0] = REXXC_Returned(REXXC_Function(F_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &X_32))));
        hold[1] = REXXC_Join(hold[0], &constant6);
        /* With Y=5 and N=3, the middle items are "5!", "5 5" (LEFT pads 5 to two characters),
           "[two]" and "2%". */
        REXXC_Say(hold[1], REXXC_Join(&Y_21, &constant6), REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&Y_21, &constant16}), &Y_21), REXXC_Join(REXXC_Join(&constant48, REXXC_EvalCompound(&ST_13_S, compound13)), &constant49), REXXC_Join(CN(strlen("ab")), &constant8), &constant2, &N_20, NULL);
        /* Six joins plus one slot each for REXXC_Returned, LEFT, the compound lookup and CN make
           10. */
        j-=10;
        k-=1;
        REXXC_line = 47;
        REXXC_Assign(&X_32, &constant17);
        REXXC_line = 49;
        REXXC_Say(&X_32, NULL);
        REXXC_line = 50;
        /* X2C("00") is a single zero byte, so the length has to come from REXXC_TextLength: "a"
           joined to it counts 2, where strlen would stop at 1. X2C("4100") likewise keeps its
           trailing zero byte, and C2X shows 4100 again. */
        REXXC_Say(REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant41})}), CN(REXXC_TextLength(REXXC_Join(&constant50, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant41})))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant14})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant23})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant23})}), NULL);
        j-=11;
        REXXC_line = 51;
        /* Passes 0 - 1, that is "-1", as the program's exit value. */
        REXXC_Exit(getString(REXXC_SubtractNV(0, &constant15, &constBuf[j++])));
        return (1);
}

/* The routine F: returns what REXXC_ArgValue gives when no argument number is passed, through
   activation->returnValue. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    F_LABEL:

        REXXC_line = 52;
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, NULL, NULL));
        j-=1;
        /* fn remains the label of the original call even when control runs on from an earlier
           segment. A RETURN reached by the main program therefore ends the program, while one
           inside a called routine goes back to its caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The routine FOO: prints its arguments and sets no return value, so its callers get NULL. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FOO_LABEL:

        REXXC_line = 53;
        /* Read into hold first, so that this lookup comes before the one for argument 1 whatever
           order C picks for the arguments of REXXC_Say. */
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        REXXC_Say(&constant12, hold[0], REXXC_ArgValue(args, &constant15, NULL), NULL);
        j-=2;
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The routine .SQ: returns argument 1 raised to the power 2. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    pSQ_LABEL:

        REXXC_line = 54;
        activation->returnValue = REXXC_Return(REXXC_PowerVN(REXXC_ArgValue(args, &constant15, NULL), 2, &constBuf[j++]));
        /* One slot for the argument and one for the power. The returned value has already been
           through REXXC_Return when they are released. */
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The routine DOT.: prints fixed text and returns no value. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DOTp_LABEL:

        REXXC_line = 55;
        puts("dot");
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The routine 2CIRC: prints fixed text and returns no value. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    r2CIRC_LABEL:

        REXXC_line = 56;
        puts("circ");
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

/* The order matters: labelSegment and the segments' own return values are indexes into this table. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
};

/* Indexed by label code, not by segment: labels are numbered in one order and their code stands in
   another, so FOO_L, 5, leads to segment 2. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    5,  /* r2CIRC_L */
    1,  /* F_L */
    3,  /* pSQ_L */
    4,  /* DOTp_L */
    2,  /* FOO_L */
    -1  /* UNKNOWN */
};

/* Runs one call of an internal routine, or hands the name to REXXC_Run if there is no such label.
   Each call has its own Activation, so nested calls do not overwrite each other's return value. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A code outside the known labels means that the routine is given by name. "FOO" is found at
       index 4 and becomes entry 5; fn itself is not changed, so the routine still counts as called
       rather than as the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The first segment gets the real entry; later ones get MAIN_PROGRAM_L, since control merely
       runs on into them. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee changed REXXC_line: .SQ leaves 54, and the calling statement must see 19 again. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
