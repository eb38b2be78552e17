/* QUILLFEN: decimal_views.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers follow the order of labelTable and not that of the code: TWICE is 1 and HALF is 2,
   although HALF's segment comes first. labelSegment translates between the two orders. */
#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define HALF_L              2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Position plus one must equal the label number, since REXXC_Function adds 1 to the index it
   finds: "HALF" is at index 1 and HALF_L is 2. The closing NULL marks the end of the table. */
char *labelTable[] = {"TWICE",
                      "HALF",
                      NULL};
SYMBOL_ENTRY F_2 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_1 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY H_5 = {"H", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TINY_12 = {"TINY", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_3 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_4 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_8 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_16 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_10 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_9 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SEVENTH_11 = {"SEVENTH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NEAR_14 = {"NEAR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FRACTION_6 = {"FRACTION", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY THIRD_15 = {"THIRD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_13 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHOLE_7 = {"WHOLE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second symbol with the REXX name N, used by TWICE alone. The main program's N is N_0, so the
   routine can set its own without touching the caller's. */
SYMBOL_ENTRY N_0_in0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The floating field is the nearest long double and misses the decimal text by a tiny amount.
   Exact decimal results therefore have to come from the text, which is kept beside it. */
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 9.99999999999999999985e-08L, "0.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {53526, 0, 0.000000, "stem:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4498, 0, 0.000000, "1E-8", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 1.00000000000000000004e-06L, "0.000001", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000123000000000000000006L, "0.000123", 0, 1, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {58278, 0, 0.000000, "long:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {16128, 12345, 0.000000, "12345", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {66, 0, 0.000000, " ", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {30392, 0, 0.000000, "small:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {62582, 0, 0.000000, "form:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {27376, 0, 0.000000, "scale:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {8520, 0, 0.000000, "TINY", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Unlike the shorter decimals, this 24-digit number has no floating value and neither numeric flag
   set, so whatever reads it as a number must work from the characters. */
SYMBOL_ENTRY constant32 = {NULL, {96, 0, 0.000000, "1.23456789012345678901234", 0, 0, 1, 1, 0, 0, 0, 25, 26, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {255, 22, 0.000000, "22", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {49, 0, 0.25L, "0.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {55286, 0, 0.000000, "wide:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {54526, 0, 0.000000, "text:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {1106, 0, 0.000000, "1E8", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {51, 0, 2.5L, "2.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {59330, 0, 0.000000, "SEVENTH", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {51, 0, 2.75L, "2.75", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {1102, 0, 0.000000, "1E6", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {62794, 1000000, 0.000000, "1000000", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {35836, 0, 0.000000, "TRUNC", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {216, 0, 99.9950000000000000025L, "99.995", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {51, 0, 2.25L, "2.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The blanks around the number are part of the value and count towards its stored length of 9.
   They stay when the variable is copied out as text, and arithmetic has to skip them. */
SYMBOL_ENTRY constant54 = {NULL, {5548, 0, 0.000000, "  -7.250 ", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {8878, 0, 0.000000, "SIGN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {3708, 0, 123456789.123456788999L, "123456789.123456789", 0, 1, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {16128, 0, 12345.6779999999999999L, "12345.678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {56158, 0, 0.000000, "read:", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {100, 0, 0.000000, "3.0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {47496, 0, 0.000000, "builtins:", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {50, 0, 3.5L, "3.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {11878, 0, 0.000000, "HALF", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {49, 0, 0.200000000000000000003L, "0.2", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {22390, 0, 0.000000, "digits 4:", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {53, 0, 4.5L, "4.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {11686, 0, 0.000000, "NEAR", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {48, 0, 1.00001000000000000003L, "1.00001", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {49, 0, 9.99999999999999999981e-10L, "0.000000001", 0, 1, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {20422, 0, 0.000000, "format:", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {17680, 0, 0.000000, "FRACTION", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {18032, 0, 0.000000, "1E-25", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {34194, 0, 0.000000, "THIRD", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {12510, 0, 0.000000, "routine:", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {49, 0, 1.23400000000000000001e-05L, "0.00001234", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {49, 0, 0.00399999999999999999983L, "0.004", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {31888, 0, 0.000000, "parse:", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {33696, 0, 0.000000, "WHOLE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {1022, 0, 123.456000000000000003L, "123.456", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {40644, 0, 0.000000, "reused:", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {49, 0, 0.333299999999999999994L, "0.3333", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* Each use of a stem element has its own NULL-terminated list of tail parts. compound0, 1, 3 and 5
   name A.1, while compound2, 4 and 6 name A.2. */
SYMBOL_ENTRY *compound0[] = {&constant13,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant13,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant13,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant13,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant14,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Covers the main program and its two routines alike: a longjmp from any segment lands here
       with 1, and the calls still open at that point are abandoned. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0_S.name.v.string = "A.";
    /* The stem has no initializer at its declaration, so its name is filled in here before the
       program starts. It is marked as text only, because "A." has no numeric reading. */
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Joins the arguments in place by overwriting each terminator between them with a blank.
           For arguments 10 and 20, argc is 3, one pass runs and the program sees "10 20". The
           strings must follow one another directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "decimal_views.rex";
    REXXC_Initialize();
    /* With no arguments argv[1] is a null pointer, and NULL is passed on explicitly. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has opened a variable scope, so that REXXC_Function knows to close it
       once the segments are done. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Splits a value at its first point: the text before it goes to WHOLE and the text after it to
   FRACTION, so 2.25 gives "2" and "25". The point itself is in neither. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WHOLE_7),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant11),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FRACTION_6),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Records the direction of the loop over V once, so the step's sign need not be examined on
       each pass. */
    int loopDown1;
    /* Keeps the first routine's result while the second call of the same statement is made. */
    SYMBOL_ENTRY *hold[1];
     
    /* Each variable first receives its own name as its value, which is what REXX gives for a
       variable that has not been set. The parentheses round the function names stop a macro of the
       same name from being expanded there. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&N_0, &constant28);
        (REXXC_Assign)(&G_1, &constant25);
        (REXXC_Assign)(&F_2, &constant24);
        (REXXC_Assign)(&RESULT_3, &constant30);
        (REXXC_Assign)(&V_4, &constant35);
        (REXXC_Assign)(&H_5, &constant26);
        (REXXC_Assign)(&FRACTION_6, &constant78);
        (REXXC_Assign)(&WHOLE_7, &constant87);
        (REXXC_Assign)(&W_8, &constant36);
        (REXXC_Assign)(&Z_9, &constant40);
        (REXXC_Assign)(&Y_10, &constant38);
        (REXXC_Assign)(&SEVENTH_11, &constant47);
        (REXXC_Assign)(&TINY_12, &constant29);
        (REXXC_Assign)(&BIG_13, &constant81);
        (REXXC_Assign)(&NEAR_14, &constant72);
        (REXXC_Assign)(&THIRD_15, &constant80);
        (REXXC_Assign)(&X_16, &constant37);
        REXXC_line = 3;
        /* Results keep the decimal places their operands call for: 1.5 times 2 is 3.0, 1.50 plus 0
           is 1.50, and 0.1 plus 0.2 is exactly 0.3. Just the first slot is taken with a bare j++,
           because two of those in one argument list would be unsequenced, which C leaves
           undefined. */
        REXXC_Say(&constant27, (REXXC_MultiplyVN)(&constant68, 2, &constBuf[j++]), (REXXC_AddVN)(&constant42, 0, REXXC_Slot()), REXXC_Add(&constant67, &constant69, REXXC_Slot()), (REXXC_MultiplyVN)(&constant46, 1, REXXC_Slot()), REXXC_Subtract(&constant66, &constant66, REXXC_Slot()), (REXXC_MultiplyVN)(REXXC_Negate(&constant66, REXXC_Slot()), 3, REXXC_Slot()), (REXXC_DivideNV)(7, &constant16, REXXC_Slot()), NULL);
        /* The count includes inner results: the negation of 0.5 and its product with 3 take a slot
           each, which makes eight for seven printed numbers. */
        j-=8;
        REXXC_line = 4;
        /* Results of a millionth and below, where the choice between plain and exponential
           notation matters: 0.000001 times 1.5 is 0.0000015, and 1 divided by 1000000 is 0.000001. */
        REXXC_Say(&constant10, REXXC_Multiply(&constant4, &constant68, &constBuf[j++]), REXXC_Multiply(&constant1, &constant68, REXXC_Slot()), (REXXC_DivideVN)(&constant84, 10, REXXC_Slot()), (REXXC_DivideNV)(1, &constant50, REXXC_Slot()), NULL);
        j-=4;
        REXXC_line = 5;
        (REXXC_Assign)(&X_16, (REXXC_MultiplyVN)(&constant68, 2, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        /* X was stored as 3.0, and here it is read both as a number and as text. It equals 3
           numerically and is strictly equal to "3.0", yet it is not strictly equal to 3, and its
           length is 3 characters. */
        REXXC_Say(&constant90, (REXXC_AddVN)(&X_16, 1, &constBuf[j++]), REXXC_Multiply(&X_16, &X_16, REXXC_Slot()), (REXXC_SubtractVN)(&X_16, 3, REXXC_Slot()), (REXXC_EqualVN)(&X_16, 3, REXXC_Slot()), (REXXC_StrictEqualSV)("3.0", &X_16, REXXC_Slot()), (REXXC_StrictEqualNV)(3, &X_16, REXXC_Slot()), CN((REXXC_TextLength)(&X_16)), NULL);
        j-=7;
        REXXC_line = 8;
        (REXXC_Assign)(&THIRD_15, (REXXC_DivideNV)(1, &constant15, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        (REXXC_Assign)(&NEAR_14, (REXXC_MultiplyVN)(&constant73, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 10;
        REXXC_NumericDigits((getString)(&constant16));
        REXXC_line = 11;
        /* Printing THIRD alone shows all nine digits, since precision applies to operations and
           not to stored values. Adding 0 rounds it to 0.3333. NEAR is 1.00001, which at 4 digits
           compares equal to 1 and not greater. */
        REXXC_Say(&constant70, &THIRD_15, (REXXC_AddVN)(&THIRD_15, 0, &constBuf[j++]), (REXXC_MultiplyVN)(&THIRD_15, 3, REXXC_Slot()), (REXXC_EqualVN)(&NEAR_14, 1, REXXC_Slot()), (REXXC_EqualNV)(1, &NEAR_14, REXXC_Slot()), (REXXC_GreaterVN)(&NEAR_14, 1, REXXC_Slot()), REXXC_Equal(&THIRD_15, &constant91, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 12;
        /* Back to 9 digits, so the values computed next are not cut to 4. */
        REXXC_NumericDigits((getString)(&constant21));
        REXXC_line = 14;
        (REXXC_Assign)(&BIG_13, (REXXC_MultiplyNV)(12345, &constant49, &constBuf[j++]));
        j-=1;
        REXXC_line = 15;
        (REXXC_Assign)(&TINY_12, (REXXC_DivideVS)(&constant68, "1E8", &constBuf[j++]));
        j-=1;
        REXXC_line = 16;
        /* The form changes after BIG and TINY have been computed. Moving it above them would
           remove the contrast that the next SAY prints. */
        REXXC_NumericForm((getString)(&constant56));
        REXXC_line = 17;
        /* BIG keeps the notation it was given when it was computed, 1.2345E+10. Adding 0 makes a
           new result under the engineering form, whose exponent is a multiple of three: 12.345E+9. */
        REXXC_Say(&constant23, &BIG_13, &TINY_12, (REXXC_AddVN)(&BIG_13, 0, &constBuf[j++]), (REXXC_MultiplyVN)(&TINY_12, 1, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 18;
        /* Restores the scientific form, as the later exponents are expected in that notation. */
        REXXC_NumericForm((getString)(&constant18));
        REXXC_line = 20;
        (REXXC_Assign)(&SEVENTH_11, (REXXC_DivideNV)(1, &constant20, &constBuf[j++]));
        j-=1;
        REXXC_line = 21;
        /* Raising the precision now cannot bring back digits already rounded away from SEVENTH. It
           affects only the operations that follow. */
        REXXC_NumericDigits((getString)(&constant34));
        REXXC_line = 22;
        /* Three times SEVENTH is 0.428571429, not a closer value of 3/7. Adding 1E-25 fits within
           30 digits, so the small term survives as a 1 in the twenty-fifth decimal place. */
        REXXC_Say(&constant6, &SEVENTH_11, (REXXC_MultiplyVN)(&SEVENTH_11, 3, &constBuf[j++]), (REXXC_DivideVN)(&SEVENTH_11, 3, REXXC_Slot()), (REXXC_AddVS)(&SEVENTH_11, "1E-25", REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 23;
        REXXC_NumericDigits((getString)(&constant21));
        REXXC_line = 25;
        (REXXC_Assign)(&Y_10, (REXXC_MultiplyVN)(&constant71, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 26;
        (REXXC_Assign)(&Z_9, REXXC_Join(&Y_10, &constant12));
        j-=1;
        REXXC_line = 27;
        /* Moves between text and number: Z plus 1 is 5.50 because Z has two places, while Y plus 1
           is 5.5. The substring from position 2 is ".5", and joining 1 to Y before adding 0 gives
           4.51. */
        REXXC_Say(&constant44, &Y_10, &Z_9, (REXXC_AddVN)(&Z_9, 1, &constBuf[j++]), (REXXC_AddVN)(&Y_10, 1, REXXC_Slot()), REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&Y_10, &constant14}), (REXXC_AddVN)(REXXC_Join(&Y_10, &constant13), 0, REXXC_Slot()), NULL);
        j-=5;
        REXXC_line = 28;
        (REXXC_Assign)(&W_8, (REXXC_MultiplyVN)(&constant53, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 29;
        /* W was just computed as 2.25, so parsing needs its text form. WHOLE becomes "2" and
           FRACTION "25". */
        REXXC_ParseValue(&W_8, parseTemplate0, FALSE);
        REXXC_line = 30;
        /* W is still used as a number after being parsed as text: twice 2.25 is 4.50, with both
           decimal places kept. */
        REXXC_Say(&constant86, &WHOLE_7, &FRACTION_6, (REXXC_MultiplyVN)(&W_8, 2, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 32;
        /* The literal read next has exactly 18 digits, so this is the lowest precision that keeps
           it whole when it is multiplied by 1. */
        REXXC_NumericDigits((getString)(&constant39));
        REXXC_line = 33;
        (REXXC_Assign)(&H_5, (REXXC_MultiplyVN)(&constant57, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 34;
        /* Adding 0.000000001 to H carries in its last place and gives 123456789.123456790, whose
           closing zero stays. An approximate floating value could not be relied on for that digit. */
        REXXC_Say(&constant43, &H_5, REXXC_Multiply(&H_5, &H_5, &constBuf[j++]), (REXXC_DivideVN)(&H_5, 7, REXXC_Slot()), REXXC_Add(&H_5, &constant74, REXXC_Slot()), NULL);
        j-=3;
        REXXC_line = 35;
        REXXC_NumericDigits((getString)(&constant21));
        REXXC_line = 37;
        (REXXC_SetCompound)(&A_0_S, (REXXC_MultiplyVN)(&constant62, 1, &constBuf[j++]), compound0);
        j-=1;
        REXXC_line = 38;
        (REXXC_SetCompound)(&A_0_S, (REXXC_DivideVN)((REXXC_EvalCompound)(&A_0_S, compound1), 2, &constBuf[j++]), compound2);
        /* Two slots go back, one for fetching A.1 and one for the quotient 1.25 that is stored in
           A.2. */
        j-=2;
        REXXC_line = 39;
        /* Prints 2.5, 1.25 and their sum 3.75. Each of the four element reads takes a slot and so
           does the sum, hence the five given back. */
        REXXC_Say(&constant2, (REXXC_EvalCompound)(&A_0_S, compound3), (REXXC_EvalCompound)(&A_0_S, compound4), REXXC_Add((REXXC_EvalCompound)(&A_0_S, compound5), (REXXC_EvalCompound)(&A_0_S, compound6), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 40;
        /* HALF is called in a statement of its own, before TWICE. C does not fix the order in
           which arguments are evaluated, so with both calls inside the SAY either could run first,
           while REXX works from left to right. For 3.5 the result is "1.75 3.5". */
        hold[0] = REXXC_Returned(REXXC_Function(HALF_L, NULL, ARGS(REXXC_Argument(exprBuf[k], (REXXC_MultiplyVN)(&constant64, 1, &constBuf[j++])))));
        REXXC_Say(&constant83, hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], (REXXC_MultiplyVN)(&constant41, 1, &constBuf[j++]))))), NULL);
        /* Each call uses two j slots, for the computed argument and the returned value, and one k
           slot for its argument list. */
        j-=4;
        k-=2;
        REXXC_line = 41;
        (REXXC_Assign)(&V_4, (REXXC_AddNV)(0, &constant67, &constBuf[j++]));
        j-=1;
        /* The step is 0.1, so this is false and the loop counts upwards. */
        loopDown1 = REXXC_LessVN_(&constant67, 0);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 41;
        /* An upward loop ends once V is above 0.5, and a downward one would end once V is below
           it. In decimal arithmetic the steps are exact, so V reaches 0.5 itself and the body runs
           five times, leaving V at 0.6. */
        if (loopDown1 ? REXXC_Less_(&V_4, &constant66) : REXXC_Greater_(&V_4, &constant66))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 42;
        /* The NULL is an omitted stream name, which for CHAROUT means standard output. The routine
           is used like a CALL, so its return value goes to RESULT. */
        REXXC_Assign(&RESULT_3, REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, REXXC_Join(&V_4, &constant9)}));
        j-=2;
        REXXC_line = 41;
        /* The step is added to the variable itself, and control goes back to the test before the
           body can run again. */
        REXXC_Increment(&V_4, &constant67);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 44;
        /* CHAROUT writes no line end, so the row of numbers is closed here before the next SAY. */
        puts("");
        REXXC_line = 45;
        /* Computed numbers go straight into the built-in functions, with NULL for each omitted
           argument. Thus 1/3 with 4 places is 0.3333, truncating 2.75 to one place gives 2.7, and
           the final 0 asks for an exponent wherever one applies, so 0.0000015 becomes 1.5E-6. */
        REXXC_Say(&constant63, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_DivideNV)(1, &constant15, &constBuf[j++]), NULL, &constant16}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant46, 1, REXXC_Slot()), NULL, &constant13}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant68, 2, REXXC_Slot())}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant68, 2, REXXC_Slot()), &constant36}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(REXXC_Negate(&constant66, REXXC_Slot()), 3, REXXC_Slot())}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant66, 1, REXXC_Slot()), (REXXC_MultiplyVN)(&constant41, 1, REXXC_Slot())}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant48, 1, REXXC_Slot()), &constant13}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(REXXC_Negate(&constant68, REXXC_Slot()), 1, REXXC_Slot())}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){REXXC_Multiply(&constant4, &constant68, REXXC_Slot()), NULL, NULL, NULL, &constant12}), NULL);
        /* Nine built-in calls take a slot each, and the twelve arithmetic results inside them take
           the rest. MAX alone accounts for three. */
        j-=21;
        REXXC_line = 48;
        (REXXC_Assign)(&F_2, (REXXC_MultiplyVN)(&constant89, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 49;
        (REXXC_Assign)(&G_1, &constant54);
        REXXC_line = 50;
        (REXXC_Assign)(&H_5, &constant32);
        REXXC_line = 51;
        /* Both variables hold text that becomes numeric by adding 0. The blanks round -7.250
           disappear and its last zero stays, while the 24-digit value is rounded to 1.23456789. */
        REXXC_Say(&constant60, (REXXC_AddVN)(&G_1, 0, &constBuf[j++]), (REXXC_AddVN)(&H_5, 0, REXXC_Slot()), NULL);
        j-=2;
        REXXC_line = 52;
        /* F, G and H were assigned earlier and keep their full text. The lower precision takes
           effect when FORMAT reads them as numbers. */
        REXXC_NumericDigits((getString)(&constant16));
        REXXC_line = 53;
        /* FORMAT rounds to the current 4 digits before it lays the number out: 123.456 gives
           123.5, and asking for 5 places before the point pads that with two blanks. One decimal
           place turns -7.250 into -7.3. For H, 22 places after the point yield 1.235 and zeros,
           since the lost digits do not return. */
        REXXC_Say(&constant76, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&F_2}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&F_2, NULL, &constant13}), REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&F_2, &constant17}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&G_1}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&G_1, NULL, &constant13}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&H_5}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&H_5, NULL, &constant33}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&H_5, &constant14, &constant15}), NULL);
        j-=8;
        REXXC_line = 54;
        REXXC_NumericDigits((getString)(&constant21));
        REXXC_line = 55;
        /* Edge cases of layout at 9 digits. Rounding 99.995 to two places carries into a new
           leading digit, 100.00, and 2.5 with no places gives 3. An exponent trigger of 3 turns
           12345.678 into 1.2345678E+4, because five digits stand before the point. A two-digit
           exponent field gives 1.23E-04 for 0.000123. */
        REXXC_Say(&constant76, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(REXXC_Negate(&constant66, &constBuf[j++]), 1, REXXC_Slot()), &constant15, &constant14}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyNV)(0, &constant68, REXXC_Slot()), NULL, &constant14}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVS)(&constant68, "1E-8", REXXC_Slot()), NULL, NULL, NULL, &constant12}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVS)(&constant68, "1E-8", REXXC_Slot())}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant62, 1, REXXC_Slot()), NULL, &constant12}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(REXXC_Negate(&constant85, REXXC_Slot()), 1, REXXC_Slot()), NULL, &constant14}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant52, 1, REXXC_Slot()), NULL, &constant14}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant59, 1, REXXC_Slot()), NULL, NULL, NULL, &constant15}), REXXC_BuiltinFORMAT(5, (SYMBOL_ENTRY *[]){(REXXC_MultiplyVN)(&constant5, 1, REXXC_Slot()), NULL, &constant14, &constant14, &constant12}), NULL);
        j-=20;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the program from inside the main segment, so the numeric settings and line number
           saved by REXXC_Function are not put back on this path. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    HALF_LABEL:

        /* Opens a variable scope for the routine. The flag must be set along with it, because
           REXXC_Function closes the scope only when it finds the flag TRUE. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 60;
        /* The quotient is computed ahead of the join, which reads the same argument a second time.
           This keeps the REXX order of evaluation from left to right. */
        hold[0] = REXXC_DivideVN(REXXC_ArgValue(args, &constant13, NULL), 2, &constBuf[j++]);
        /* The result is handed to REXXC_Return before the four slots it was built from are given
           back: two argument reads, the quotient and the join. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_ArgValue(args, &constant13, NULL), NULL));
        j-=4;
        /* fn stays at the label that was called, whichever segment is running. A value of
           MAIN_PROGRAM_L would mean that no routine call is active, and a RETURN then ends the
           program with this text as its result. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        /* Ends the segment loop in REXXC_Function, so control goes back to the caller instead of
           running on into TWICE. */
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        /* As in HALF, the new scope and the flag belong together. The scope has to exist before
           the routine's own N is set up below. */
        scope++;
        activation->killScope = TRUE;
        /* Makes N private to this call, and it has to come before the argument is parsed into it. */
        REXXC_OwnVariable(&N_0_in0);
        REXXC_line = 62;
        REXXC_ParseArgument(args, 0, FALSE, &N_0_in0);
        REXXC_line = 63;
        /* N is used as a number and then as text. For 0.25 the sum is 0.50, and the join gives
           "0.50 0.25", with the argument shown as it was passed. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Add(&N_0_in0, &N_0_in0, &constBuf[j++]), &N_0_in0, NULL));
        j-=2;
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

/* Kept in the order of the program text, so a segment that runs on can name its successor by
   number. labelSegment refers to these positions and must change with them. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Indexed by label number. HALF_L is 2 and finds 1 here, which selects segment1, while TWICE_L is
   1 and selects segment2. The -1 for UNKNOWN sends the call to an outside command. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    1,  /* HALF_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* HALF and TWICE are called here by number and skip the search. A call by name adds 1 to the
       index found, as the table leaves out the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This return comes before the cleanup below, which an outside command does not need: no
       segment has run, so no scope was opened and no line was changed here. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* The result of each segment is the number of the next one, and SEGMENT_RETURNS stops the
       chain. Both routines stop it after a single segment. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Digits and form belong to the routine that set them, as REXX requires, so the caller goes on
       with the precision it had before the call. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
