/* QUILLFEN: numbers_cut_operands.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Works through a fixed run of decimal arithmetic in the Rexx manner and prints the results in
   batches, with many operands longer than the precision in force. main joins the arguments and
   hands runProgram to the runtime; runProgram calls REXXC_Function, which reaches segment0 by way
   of labelSegment and segments. There a printing clause puts its results into constBuf slots
   counted by j, passes them to REXXC_Say and then gives the slots back. Precision is shared state,
   so a clause's output depends on the last REXXC_NumericDigits call before it. The program ends
   with a longjmp to runProgram, not with a return through REXXC_Function. */
#define MAIN_PROGRAM_L      0
/* One past the last real entry: the upper bound for fn and also the row of labelSegment that leads
   to no segment. A new entry point moves this number up and needs a matching name in labelTable
   and a row in labelSegment. */
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names of the internal labels, closed by NULL and without the main program, so a match at index i
   stands for entry i + 1. */
char *labelTable[] = {NULL};
/* Starts without text; segment0 first assigns it the text A, because an unset Rexx variable yields
   its own name. */
SYMBOL_ENTRY A_0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* In these constants the text goes with its length and its length plus one, here 13 and 14, so
   editing a text means editing both numbers. Plain texts carry a 1 in the ninth inner field, while
   numeric texts have 0 there. */
SYMBOL_ENTRY constant0 = {NULL, {44390, 0, 0.000000, "  remainders:", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {56, 0, 9.57869999999999999999L, "9.5787", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {16220, 12661, 0.000000, "12661", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The floating value beside a decimal text is an approximation: here it is 1, while the text has a
   further 1 in its 31st decimal place. A result that depends on such late digits has to come from
   the text. */
SYMBOL_ENTRY constant4 = {NULL, {48, 0, 1L, "1.0000000000000000000000000000001", 0, 1, 1, 1, 0, 0, 0, 33, 34, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {209, 0, 90.9870000000000000023L, "90.987", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {208, 0, 91.9269999999999999976L, "91.927", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {64568, 117649, 0.000000, "117649", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4043, 1232, 0.000000, "1232", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {49, 0, 0.179900000000000000002L, "0.1799", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {245, 0, 28.5L, "28.5", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {64824, 0, 0.000000, "at 18:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 0, 1.00000000000000004998L, "1.000000000000000049999", 0, 1, 1, 1, 0, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {64832, 0, 0.000000, "at 17:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {47077, 0, 1.17649e+24L, "1176490000000000000000000.7", 0, 1, 1, 1, 0, 0, 0, 27, 28, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0.123456789012345678901L, "0.1234567890123456789012345678995", 0, 1, 1, 1, 0, 0, 0, 33, 34, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {64824, 0, 0.000000, "at 30:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {5464, 0, 1.00000000000000000002e+30L, "999999999999999999999999999999.4", 0, 1, 1, 1, 0, 0, 0, 32, 33, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {16128, 0, 12345.6788999999999996L, "12345.6789", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {224, 0, 79.3000000000000000028L, "79.3", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {244, 0, 15.3999999999999999997L, "15.4", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {49, 0, 0.102189000000000000002L, "0.1021890", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {32094, 0, 0.000000, "powers at 30:", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {32062, 0, 0.000000, "powers at 14:", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {235, 0, 66.8727357801999999984L, "66.8727357802", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {64840, 100001, 0.000000, "100001", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {54, 0, 7.13043999999999999996L, "7.13044", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {48, 0, 1.90738000000000000004L, "1.90738", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {48, 0, 1.00000000010000000003L, "1.0000000001", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {43693, 0, 99999999999999999.9922L, "99999999999999999.99", 0, 1, 1, 1, 0, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {49, 0, 0.953147000100000000027L, "0.9531470001", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {30308, 53507, 0.000000, "53507", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {238, 77, 0.000000, "77", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {13014, 235819966, 0.000000, "235819966", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {232, 71, 0.000000, "71", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {330, 0, 0.000000, "  ", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {49, 0, 0.0900000000000000000033L, "0.09", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {47700, 0, 6090014516678.96446514L, "6090014516678.964465207", 0, 1, 1, 1, 0, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {49, 0, 0.489806285414787391308L, "0.4898062854147873913", 0, 1, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
/* Signed constants have neither a native value nor a number flag, only their text; segment0 passes
   such operands as string literals to the SV calls. */
SYMBOL_ENTRY constant56 = {NULL, {256, 0, 0.000000, "-1.778", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {52, 0, 5.29203449999999999982L, "5.2920345", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {64821, 0, 126068.82587705103473L, "126068.825877051034732000", 0, 1, 1, 1, 0, 0, 0, 25, 26, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {49, 0, 0.0399999999999999999992L, "0.04", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {36076, 0, 2156135148.97872018651L, "2156135148.9787201864580", 0, 1, 1, 1, 0, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {51, 0, 2.41000000000000000008L, "2.41", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {17997, 0, 98765432109876543208.0L, "98765432109876543210.98765432109876543", 0, 1, 1, 1, 0, 0, 0, 38, 39, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {49, 0, 0.179900000010000000002L, "0.17990000001", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {50, 0, 3.65000000000000000009L, "3.65", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {232, 0, 71.4518421037999999987L, "71.4518421038", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {48, 0, 1.00000000048999999999L, "1.00000000049", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {236, 0, 61.84988234L, "61.84988234", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {1014, 397, 0.000000, "397", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {880, 0, 939.5L, "939.5", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {14785, 0, 1234567890.12345678918L, "1234567890.1234567891234", 0, 1, 1, 1, 0, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {48, 0, 1.23456789012345678899L, "1.2345678901234567890123", 0, 1, 1, 1, 0, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {3627, 0, 7426.56515050000000011L, "7426.5651505", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {17268, 0, 0.000000, "-9473.66307326355712472", 0, 0, 1, 1, 0, 0, 0, 23, 24, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {49, 0, 0.561021353392000000026L, "0.561021353392", 0, 1, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {19153, 0, 3.12345678901234567898e+30L, "3123456789012345678901234567890.123456789", 0, 1, 1, 1, 0, 0, 0, 41, 42, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {3677, 0, 6588.71300000000000008L, "6588.713", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {50, 0, 3.79583566880000000004L, "3.7958356688", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {50, 0, 3.09999999999999999991L, "3.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {3889, 0, 2050.34577634574998961L, "2050.34577634574998951234567", 0, 1, 1, 1, 0, 0, 0, 28, 29, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {52292, 1582293, 0.000000, "1582293", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {24334, 0, 0.000000, "powers at 9:", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {40702, 0, 0.000000, "products at 5:", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {49, 0, 0.953146999999999999993L, "0.953147000", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {48, 0, 1.72979062369999999997L, "1.7297906237", 0, 1, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {16486, 0, 0.000000, "  cut operands:", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {49, 0, 0.673371498940000000008L, "0.673371498940", 0, 1, 1, 1, 0, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {49, 0, 0.595166313320000000013L, "0.59516631332", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {51, 0, 2.71860000000000000004L, "2.7186", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {29762, 875003548, 0.000000, "875003548", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {48, 0, 1.00000000100000000002L, "1.000000001", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {36670, 0, 0.000000, "quotients at 9:", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {3426, 0, 9947.29999999999999982L, "9947.3", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {40606, 0, 0.000000, "products at 9:", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {3610, 0, 6267.47597707185000004L, "6267.475977071850", 0, 1, 1, 1, 0, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant96 = {NULL, {45526, 0, 0.000000, "sums at 5:", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant97 = {NULL, {49, 0, 0.844699999999999999998L, "0.8447", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant98 = {NULL, {48, 0, 1.00001000000000000003L, "1.00001", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant99 = {NULL, {52, 0, 5.29203451000000000019L, "5.29203451", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant100 = {NULL, {260, 0, 0.000000, "-3.14159265358979323846264338327950288", 0, 0, 1, 1, 0, 0, 0, 38, 39, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant101 = {NULL, {1005, 0, 288.802586950451557035L, "288.80258695045155703099", 0, 1, 1, 1, 0, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant102 = {NULL, {56961, 0, 16100385800180.6273661L, "16100385800180.62736601234567890123", 0, 1, 1, 1, 0, 0, 0, 35, 36, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant103 = {NULL, {50, 0, 3.00000000098999999995L, "3.00000000099", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant104 = {NULL, {49, 0, 0.631760000000000000004L, "0.63176", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant105 = {NULL, {240, 0, 11.7649L, "11.7649", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant106 = {NULL, {45494, 0, 0.000000, "sums at 9:", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant107 = {NULL, {14923, 0, 756880185770505721.75L, "756880185770505721.72", 0, 1, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant108 = {NULL, {903, 0, 482.474899999999999989L, "482.4749", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant109 = {NULL, {49, 0, 0.400000000000000000005L, "0.4000", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant110 = {NULL, {21851, 0, 99999999.9599999999991L, "99999999.96", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant111 = {NULL, {48, 0, 1.23444999999999999998L, "1.23445", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant112 = {NULL, {49, 0, 0.0110000000000000000003L, "0.011", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant113 = {NULL, {971, 0, 366.397123164000000001L, "366.397123164", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant114 = {NULL, {54, 0, 7.84683999999999999986L, "7.84684", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant115 = {NULL, {48, 0, 1.45099999999999999996L, "1.451", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant116 = {NULL, {49, 0, 0.158803999999999999996L, "0.158804", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, so the program starts; when segment0 ends with
       longjmp(env, 1) it gives 1 and the function just returns. The jump is valid only while this
       call is still active, so the program must be started from inside this if. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counts from 2 because argv[1] is the head of the joined string; with at most one argument
       the loop is skipped, and argPtr, which is NULL when there is none, is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the terminator that ends the text so far, which then becomes a blank, so that
           argument strings lying back to back in memory read as one. For the arguments a, b and c
           this happens twice and argv[1] becomes a b c. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "numbers_cut_operands.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* TRUE makes REXXC_Function call REXXC_EndScope once the segments are done; it starts as
       FALSE. */
    int killScope;
} Activation;

/* Must stay outside the indexes of segments, since another number returned by a segment is used as
   the next index. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&A_0, &constant34);
        /* Line of the .rex script that the next clause comes from, set before the clause so that
           the shared position is already right while it runs. */
        REXXC_line = 9;
        REXXC_NumericDigits(getString(&constant29));
        REXXC_line = 10;
        /* The suffix tells the operand kinds in order: V for a symbol entry, N for a native
           number, S for a string. Both 11.7649 * 1.00001 = 11.765017649 and 117649 * 100001 =
           11765017649 have eleven digits, so at nine they round to the same digits, 117650176,
           with different exponents. The closing NULL ends the variable argument list. */
        REXXC_Say(&constant94, REXXC_Multiply(&constant105, &constant98, &constBuf[j++]), REXXC_MultiplyNV(117649, &constant35, REXXC_Slot()), REXXC_Multiply(&constant104, &constant76, REXXC_Slot()), REXXC_MultiplyNV(235819966, &constant80, REXXC_Slot()), NULL);
        /* Gives back the four slots taken above, one by j++ and three by REXXC_Slot. The number
           has to equal the slots used in the clause, or j drifts for the clauses after it. */
        j-=4;
        REXXC_line = 11;
        REXXC_Say(&constant86, REXXC_Multiply(&constant64, &constant85, &constBuf[j++]), REXXC_Multiply(&constant74, &constant69, REXXC_Slot()), REXXC_MultiplyVN(&constant66, 1, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 12;
        /* Shows when operands are shortened: 2 / 3.00000000099 worked out in full is
           0.66666666644..., which rounds to 0.666666666, while a divisor first shortened to nine
           digits is 3.00000000 and gives 0.666666667. */
        REXXC_Say(&constant92, REXXC_DivideNV(875003548, &constant77, &constBuf[j++]), REXXC_Divide(&constant87, &constant6, REXXC_Slot()), REXXC_DivideNV(2, &constant103, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 13;
        /* Carries run through the digits: 999999999 + 0.5 needs ten digits and rounds half up to
           1.00000000E+9, and 99999999.96 + 0.04 is 100000000.00, of which nine digits remain. */
        REXXC_Say(&constant106, REXXC_AddNV(999999999, &constant83, &constBuf[j++]), REXXC_Add(&constant42, &constant63, REXXC_Slot()), REXXC_Add(&constant110, &constant59, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 14;
        REXXC_Say(&constant0, REXXC_Remainder(&constant72, &constant36, &constBuf[j++]), REXXC_Remainder(&constant99, &constant114, REXXC_Slot()), REXXC_IntegerDivide(&constant24, &constant91, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 15;
        REXXC_NumericDigits(getString(&constant25));
        REXXC_line = 16;
        /* 53507 * 28.5 is 1524949.5. Rounded once to five digits it is 1.5249E+6; rounding to six
           digits first would give 1.52495E+6 and then 1.5250E+6, so a second rounding would show
           in the output. */
        REXXC_Say(&constant82, REXXC_MultiplyNV(53507, &constant11, &constBuf[j++]), REXXC_Multiply(&constant27, &constant89, REXXC_Slot()), REXXC_Multiply(&constant111, &constant98, REXXC_Slot()), REXXC_Multiply(&constant93, &constant5, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 17;
        REXXC_Say(&constant96, REXXC_Add(&constant65, &constant33, &constBuf[j++]), REXXC_Add(&constant84, &constant10, REXXC_Slot()), REXXC_Subtract(&constant28, &constant2, REXXC_Slot()), REXXC_Add(&constant109, &constant97, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 18;
        REXXC_Say(&constant0, REXXC_Remainder(&constant72, &constant36, &constBuf[j++]), REXXC_Remainder(&constant57, &constant114, REXXC_Slot()), REXXC_RemainderVN(&constant113, 397, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 19;
        REXXC_NumericDigits(getString(&constant43));
        REXXC_line = 20;
        REXXC_Say(&constant14, REXXC_Add(&constant58, &constant108, &constBuf[j++]), REXXC_Multiply(&constant60, &constant55, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 21;
        /* 1.000000000000000049999 times 3 is 3.000000000000000149997 in full, which at 17 digits
           rounds to 3.0000000000000001. A factor shortened to 17 digits beforehand is exactly 1
           and would give 3.0000000000000000. */
        REXXC_Say(&constant52, REXXC_Add(&constant54, &constant101, &constBuf[j++]), REXXC_MultiplyVN(&constant13, 3, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 22;
        REXXC_NumericDigits(getString(&constant49));
        REXXC_line = 23;
        REXXC_Say(&constant12, REXXC_MultiplySV("-9473.66307326355712472", &constant116, &constBuf[j++]), REXXC_Remainder(&constant107, &constant95, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 24;
        REXXC_Say(&constant52, REXXC_DivideVN(&constant70, 7, &constBuf[j++]), REXXC_Add(&constant39, &constant112, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 25;
        REXXC_NumericDigits(getString(&constant46));
        REXXC_line = 26;
        REXXC_Assign(&A_0, &constant75);
        REXXC_line = 27;
        /* A has 40 digits, 31 of them before the point. Its whole quotient by 7 is about 4.46E+29
           and needs exactly 30 digits, the most that Rexx allows at this precision for whole
           division and remainder; with 29 digits both would be errors. */
        REXXC_Say(&constant17, REXXC_MultiplyVN(&A_0, 7, &constBuf[j++]), REXXC_DivideVN(&A_0, 7, REXXC_Slot()), REXXC_RemainderVN(&A_0, 7, REXXC_Slot()), REXXC_IntegerDivideVN(&A_0, 7, REXXC_Slot()), REXXC_Add(&A_0, &constant83, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 28;
        REXXC_Say(&constant52, REXXC_Multiply(&constant102, &constant79, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 29;
        REXXC_Say(&constant52, REXXC_Add(&constant23, &constant53, &constBuf[j++]), REXXC_Multiply(&constant105, &constant98, REXXC_Slot()), REXXC_MultiplyVN(&constant15, 100001, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 30;
        REXXC_Say(&constant52, REXXC_Remainder(&constant62, &constant78, &constBuf[j++]), REXXC_DivideVN(&constant16, 1, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 31;
        REXXC_NumericDigits(getString(&constant29));
        REXXC_line = 32;
        REXXC_Say(&constant81, REXXC_PowerVN(&constant37, 3, &constBuf[j++]), REXXC_PowerVN(&constant67, 3, REXXC_Slot()), REXXC_PowerVN(&constant88, 2, REXXC_Slot()), REXXC_PowerNV(71, &constant45, REXXC_Slot()), REXXC_PowerVN(&constant115, 12, REXXC_Slot()), REXXC_PowerSV("-1.778", &constant41, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 33;
        /* The exponent -5 is built by REXXC_Negate in a slot of its own, which is why this clause
           uses seven slots for six results. 12 to the power 0 is 1 and 0 to the power 3 is 0, the
           edge cases here. */
        REXXC_Say(&constant52, REXXC_Power(&constant61, REXXC_Negate(&constant25, &constBuf[j++]), REXXC_Slot()), REXXC_PowerVN(&constant30, 4, REXXC_Slot()), REXXC_PowerNV(1232, &constant26, REXXC_Slot()), REXXC_PowerVN(&constant38, 2, REXXC_Slot()), REXXC_PowerNV(12, &constant18, REXXC_Slot()), REXXC_PowerNV(0, &constant21, REXXC_Slot()), NULL);
        j-=7;
        REXXC_line = 34;
        REXXC_NumericDigits(getString(&constant45));
        REXXC_line = 35;
        REXXC_Say(&constant32, REXXC_PowerVN(&constant61, 13, &constBuf[j++]), REXXC_PowerVN(&constant61, 12, REXXC_Slot()), REXXC_PowerNV(12661, &constant29, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 36;
        REXXC_NumericDigits(getString(&constant46));
        REXXC_line = 37;
        REXXC_Say(&constant31, REXXC_PowerNV(7, &constant48, &constBuf[j++]), REXXC_PowerVN(&constant71, 3, REXXC_Slot()), REXXC_PowerSV("-3.14159265358979323846264338327950288", &constant26, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 38;
        /* (1 + 1E-31) to the power 1000 is about 1 + 1E-28, which 30 digits can show. A base
           shortened to 30 digits is exactly 1, and so would be its power, so the large exponent
           makes a lost digit visible. The negated exponent again takes an extra slot, three for
           two results. */
        REXXC_Say(&constant52, REXXC_PowerNV(2, REXXC_Negate(&constant47, &constBuf[j++]), REXXC_Slot()), REXXC_PowerVN(&constant4, 1000, REXXC_Slot()), NULL);
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program by going back to the setjmp in runProgram. The rest of REXXC_Function,
           which restores precision and line, is therefore passed over for the main program. */
        longjmp(env, 1);
}

/* Indexed by the numbers in labelSegment and by the return values of the segments, so the order
   here has to match both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Calls a routine by number, or by name when the number is no valid entry, and keeps the caller's
   line and precision from being changed by it. fn 0 goes straight to segment 0; a negative fn, or
   one from 1 up, leads to a lookup of labelName. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before a segment runs, because REXXC_NumericDigits changes settings that the caller
       shares. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The call goes outside through REXXC_Run when no segment belongs to the entry. The name comes
       from labelTable only for an entry strictly between 0 and UNKNOWN; with UNKNOWN at 1 there is
       none, so labelName is used. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one or SEGMENT_RETURNS. Only the first is given the
       requested entry; entry is then reset to MAIN_PROGRAM_L so that later ones are not sent to
       that label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
