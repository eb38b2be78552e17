/* QUILLFEN: stem_store.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program about stem variables: main joins the command-line arguments and hands
   runProgram to the runtime, and runProgram calls REXXC_Function for the main code. REXXC_Function
   turns a label number into a segment function, and the main segment calls back into it for the
   four internal routines. Values travel as SYMBOL_ENTRY pointers, with intermediate results in the
   shared constBuf stack indexed by j. Every statement must therefore lower j by exactly the number
   of slots it used. The main code leaves through longjmp to runProgram, while the routines return
   to REXXC_Function, which closes their scope. */
#define MAIN_PROGRAM_L      0
#define TELL_L              1
#define BUMP_L              2
#define SHARED_L            3
#define OWN_L               4
/* One past the last real label. REXXC_Function sends any number outside 0 to 4 to a lookup by
   name, and falls back to this value when the name is not in labelTable. */
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers, because REXXC_Function turns a position into a label by
   adding 1: BUMP is at index 1 and BUMP_L is 2. The NULL marks the end for the search. */
char *labelTable[] = {"TELL",
                      "BUMP",
                      "SHARED",
                      "OWN",
                      NULL};
/* The simple variables start with no value here. The start of segment0 gives each one its own name
   as its value, so that has to run before any of them serves as a tail. */
SYMBOL_ENTRY I_34 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_20 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_33 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K47199_26 = {"K47199", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_22 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_32 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_31 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_24 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_23 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_18 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K1_35 = {"K1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHARED_19 = {"SHARED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K1168204_25 = {"K1168204", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_30 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_RATHER_LONG_TAIL_77_28 = {"A_RATHER_LONG_TAIL_77", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K2000_29 = {"K2000", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K2001_27 = {"K2001", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OWN_21 = {"OWN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The stems get no initialiser here; main fills in their names before the runtime starts the
   program. */
RexxStemType S_10_S;
RexxStemType P_17_S;
RexxStemType X_12_S;
RexxStemType E_16_S;
RexxStemType D_13_S;
RexxStemType C_14_S;
RexxStemType A_9_S;
RexxStemType O_15_S;
RexxStemType H_11_S;
/* Each literal is prepared in advance with its text, a numeric form where one is held, and flags
   telling which forms are valid. Here the whole number 2000 sits beside "2000", with length 4 and
   size 5 to count the closing null. Many tail lists share these entries, so code may read them but
   must not assign to them. */
SYMBOL_ENTRY constant0 = {NULL, {3877, 2000, 0.000000, "2000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {39844, 0, 0.000000, "inner k", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
/* These 21 digits have no numeric form: the number is 0 and its flag is off, so only the text
   counts. As a tail that is enough, since Rexx matches tails by their characters. */
SYMBOL_ENTRY constant2 = {NULL, {16410, 0, 0.000000, "999999999999999999999", 0, 0, 1, 1, 0, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15842, 0, 0.000000, "dflt", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3846, 0, 0.000000, "far", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {9910, 0, 0.000000, "K47199", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The number is 1 but the text stays "01". Used as a tail it names a different element from "1",
   so the text must not be normalised. */
SYMBOL_ENTRY constant18 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {26484, 0, 0.000000, "second", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* Although it looks like a whole number, this ten-digit literal is held as text only, with its
   number flag off. The zero in the number field is therefore not its value. */
SYMBOL_ENTRY constant29 = {NULL, {21832, 0, 0.000000, "1000000000", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {134, -7, 0.000000, "-7", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {8434, 0, 0.000000, "TELL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The only literal with a floating form: 1.5 is flagged valid while the whole-number form is not.
   The text keeps the trailing zero, so printing the value unchanged gives 1.50. */
SYMBOL_ENTRY constant33 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {14580, 0, 0.000000, "long", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {12926, 0, 0.000000, "farther", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {980, 301, 0.000000, "301", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {560, 0, 0.000000, "K1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {10956, 0, 0.000000, "SHARED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {64698, 0, 0.000000, "a_rather_long_tail_", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {30604, 0, 0.000000, "1 2 3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {62820, 0, 0.000000, "K1168204", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {1172, 0, 0.000000, "A_RATHER_LONG_TAIL_77", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {35402, 0, 0.000000, "K2000", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {35400, 0, 0.000000, "K2001", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The leading blank belongs to the text, so the length is 3 although the number is 12. The LENGTH
   call in the main code depends on this. */
SYMBOL_ENTRY constant55 = {NULL, {1478, 12, 0.000000, " 12", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {23198, 0, 0.000000, "zero one", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {3054, 0, 0.000000, "OWN", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {63764, 0, 0.000000, "shared k", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Each compoundN array lists the tail parts for one use of a stem element and ends with NULL. A
   part is either a literal, as here, or a variable whose value is looked up when the element is
   used. */
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant18,
                             NULL};
/* The tail is the variable K1, not fixed text. It selects the element "K1" only because K1 still
   holds its own name. */
SYMBOL_ENTRY *compound2[] = {&K1_35,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant8,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant9,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant18,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&K1_35,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant10,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant11,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&I_34,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&I_34,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&I_34,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&constant9,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&constant29,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&constant29,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&N_33,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant22,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&constant42,
                              NULL};
SYMBOL_ENTRY *compound33[] = {&constant29,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&constant44,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&T_32,
                              NULL};
SYMBOL_ENTRY *compound36[] = {&U_31,
                              NULL};
SYMBOL_ENTRY *compound37[] = {&T_32,
                              NULL};
SYMBOL_ENTRY *compound38[] = {&U_31,
                              NULL};
SYMBOL_ENTRY *compound39[] = {&K1_35,
                              NULL};
SYMBOL_ENTRY *compound40[] = {&K2000_29,
                              NULL};
SYMBOL_ENTRY *compound41[] = {&A_RATHER_LONG_TAIL_77_28,
                              NULL};
SYMBOL_ENTRY *compound42[] = {&K2001_27,
                              NULL};
SYMBOL_ENTRY *compound43[] = {&K47199_26,
                              NULL};
SYMBOL_ENTRY *compound44[] = {&K1168204_25,
                              NULL};
SYMBOL_ENTRY *compound45[] = {&K1168204_25,
                              NULL};
SYMBOL_ENTRY *compound46[] = {&K47199_26,
                              NULL};
SYMBOL_ENTRY *compound47[] = {&K1168204_25,
                              NULL};
SYMBOL_ENTRY *compound48[] = {&T_32,
                              NULL};
SYMBOL_ENTRY *compound49[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound50[] = {&X_24,
                              NULL};
SYMBOL_ENTRY *compound51[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound52[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound53[] = {&X_24,
                              NULL};
SYMBOL_ENTRY *compound54[] = {&Z_23,
                              NULL};
SYMBOL_ENTRY *compound55[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound56[] = {&X_24,
                              NULL};
SYMBOL_ENTRY *compound57[] = {&constant14,
                              NULL};
SYMBOL_ENTRY *compound58[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound59[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound60[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound61[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound62[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound63[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound64[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound65[] = {&Q_22,
                              NULL};
SYMBOL_ENTRY *compound66[] = {&Q_22,
                              NULL};
SYMBOL_ENTRY *compound67[] = {&Q_22,
                              NULL};
SYMBOL_ENTRY *compound68[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound69[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound70[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound71[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound72[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound73[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound74[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound75[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound76[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound77[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound78[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound79[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound80[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound81[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound82[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound83[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound84[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound85[] = {&Q_22,
                              NULL};
SYMBOL_ENTRY *compound86[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound87[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound88[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound89[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound90[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound91[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound92[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound93[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound94[] = {&K_20,
                              NULL};
SYMBOL_ENTRY *compound95[] = {&constant7,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp returns 0 on the direct call, which starts the main code. When that code ends,
       longjmp returns here with 1, the test fails and runProgram returns normally. env is valid
       only while runProgram is active, so the segments may jump to it only beneath this call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is already the head of the joined line, so only the arguments
       after it need attaching. With one argument or none the loop below does not run. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_10_S.name.v.string = "S.";
    /* A stem name is text only. The numeric flags are switched off so that the name is not taken
       for a number; the same pattern is repeated for each stem. */
    S_10_S.name.v.string_ok = TRUE;
    S_10_S.name.v.number_ok = FALSE;
    S_10_S.name.v.floating_ok = FALSE;
    P_17_S.name.v.string = "P.";
    P_17_S.name.v.string_ok = TRUE;
    P_17_S.name.v.number_ok = FALSE;
    P_17_S.name.v.floating_ok = FALSE;
    X_12_S.name.v.string = "X.";
    X_12_S.name.v.string_ok = TRUE;
    X_12_S.name.v.number_ok = FALSE;
    X_12_S.name.v.floating_ok = FALSE;
    E_16_S.name.v.string = "E.";
    E_16_S.name.v.string_ok = TRUE;
    E_16_S.name.v.number_ok = FALSE;
    E_16_S.name.v.floating_ok = FALSE;
    D_13_S.name.v.string = "D.";
    D_13_S.name.v.string_ok = TRUE;
    D_13_S.name.v.number_ok = FALSE;
    D_13_S.name.v.floating_ok = FALSE;
    C_14_S.name.v.string = "C.";
    C_14_S.name.v.string_ok = TRUE;
    C_14_S.name.v.number_ok = FALSE;
    C_14_S.name.v.floating_ok = FALSE;
    A_9_S.name.v.string = "A.";
    A_9_S.name.v.string_ok = TRUE;
    A_9_S.name.v.number_ok = FALSE;
    A_9_S.name.v.floating_ok = FALSE;
    O_15_S.name.v.string = "O.";
    O_15_S.name.v.string_ok = TRUE;
    O_15_S.name.v.number_ok = FALSE;
    O_15_S.name.v.floating_ok = FALSE;
    H_11_S.name.v.string = "H.";
    H_11_S.name.v.string_ok = TRUE;
    H_11_S.name.v.number_ok = FALSE;
    H_11_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Walks to the null that ends the line so far and overwrites it with a blank, which joins
           on the next argument. This depends on the argument strings lying back to back in memory.
           With arguments "a" and "b", one pass turns argv[1] into "a b". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stem_store.rex";
    REXXC_Initialize();
    /* argv[1] now holds the whole joined line. NULL is passed when the program was started without
       arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when a routine returns without a value, as OWN and SHARED do. Their callers
       ignore the result, whereas BUMP and TELL set it for callers that use it. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine that has opened a scope, so that REXXC_Function knows it must close one
       after the segment returns. */
    int killScope;
} Activation;

/* Must stay outside the valid indexes of segments, because a segment's return value is otherwise
   taken as the number of the next segment to run. */
#define SEGMENT_RETURNS             (-1)

/* Template for P.1 P.K P.3. Targets are filled from left to right, so the words of "1 2 3" go to
   them in that order, and the end item closes the list. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_17_S, compound73),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_17_S, compound74),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_17_S, compound75),
                                                  PARSE_ITEM_END};
/* Template for P.K followed by REST: P.K takes the first word and REST, as the last target, takes
   whatever remains. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_17_S, compound80),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_18),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Holds a routine's result so that the call finishes before the SAY arguments are evaluated. C
       does not fix the order of arguments within one call, and the routines change elements that
       the same SAY prints. */
    SYMBOL_ENTRY *hold[1];
    /* Working copy of N as a machine integer, so the loops can test and step N without updating
       the symbol on each pass. */
    long long N_33_w = 0;
    /* State of that copy: nonzero means N_33_w carries N's current value, and 0 means the symbol
       N_33 must be consulted. Any direct assignment to N_33 while the copy is live has to reset it
       to 0. */
    int N_33_s = 0;
    /* Receives the stepped value before it is accepted, so N_33_w is left untouched if the result
       does not fit. */
    long long typed0 = 0;
     
    /* In Rexx a variable that was not assigned has its own name in upper case as its value. These
       assignments set that up, so K yields "K" and a tail written as K selects element "K" until K
       is changed. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&REST_18, &constant38);
        (REXXC_Assign)(&SHARED_19, &constant46);
        (REXXC_Assign)(&K_20, &constant15);
        (REXXC_Assign)(&OWN_21, &constant57);
        (REXXC_Assign)(&Q_22, &constant19);
        (REXXC_Assign)(&Z_23, &constant25);
        (REXXC_Assign)(&X_24, &constant24);
        (REXXC_Assign)(&K1168204_25, &constant50);
        (REXXC_Assign)(&K47199_26, &constant17);
        (REXXC_Assign)(&K2001_27, &constant54);
        (REXXC_Assign)(&A_RATHER_LONG_TAIL_77_28, &constant52);
        (REXXC_Assign)(&K2000_29, &constant53);
        (REXXC_Assign)(&TOTAL_30, &constant51);
        (REXXC_Assign)(&U_31, &constant23);
        (REXXC_Assign)(&T_32, &constant21);
        (REXXC_Assign)(&N_33, &constant16);
        (REXXC_Assign)(&I_34, &constant13);
        (REXXC_Assign)(&K1_35, &constant45);
        /* Records which line of the Rexx source is running. It is set again whenever execution
           moves to another source line, and REXXC_Function restores it after a call. */
        REXXC_line = 3;
        (REXXC_SetCompound)(&A_9_S, &constant20, compound0);
        (REXXC_SetCompound)(&A_9_S, &constant56, compound1);
        (REXXC_SetCompound)(&A_9_S, &constant49, compound2);
        (REXXC_SetCompound)(&A_9_S, &constant31, compound3);
        (REXXC_SetCompound)(&A_9_S, &constant33, compound4);
        (REXXC_SetCompound)(&A_9_S, &constant41, compound5);
        (REXXC_SetCompound)(&A_9_S, &constant55, compound6);
        REXXC_line = 4;
        /* A.1 and A.01 are separate elements and give 10 and "zero one". A.4 prints as 007 because
           its text was not touched, and the length of " 12" is 3. A.6 was not assigned, so Rexx
           gives its name, A.6. */
        REXXC_Say((REXXC_EvalCompound)(&A_9_S, compound7), (REXXC_EvalCompound)(&A_9_S, compound8), (REXXC_EvalCompound)(&A_9_S, compound9), (REXXC_EvalCompound)(&A_9_S, compound10), (REXXC_EvalCompound)(&A_9_S, compound11), (REXXC_EvalCompound)(&A_9_S, compound12), CN((REXXC_TextLength)((REXXC_EvalCompound)(&A_9_S, compound13))), (REXXC_EvalCompound)(&A_9_S, compound14), NULL);
        /* Pops the temporaries of the SAY above: eight element reads and one slot for the length
           make nine. When a statement changes, this count must change with it, or j drifts and
           later results land in the wrong slots. */
        j-=9;
        REXXC_line = 5;
        (REXXC_Assign)(&I_34, &constant18);
        REXXC_Say((REXXC_EvalCompound)(&A_9_S, compound15), NULL);
        j-=1;
        (REXXC_Assign)(&I_34, &constant6);
        REXXC_Say((REXXC_EvalCompound)(&A_9_S, compound16), (REXXC_AddNV)(1, (REXXC_EvalCompound)(&A_9_S, compound17), &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 6;
        (REXXC_SetCompound)(&A_9_S, (REXXC_AddNV)(1, (REXXC_EvalCompound)(&A_9_S, compound18), &constBuf[j++]), compound19);
        j-=2;
        (REXXC_SetCompound)(&A_9_S, &constant12, compound20);
        /* A.3 was just replaced by 8, A.4 became 8 above, and A.2 is -7, so the line prints 8, 8
           and -14. */
        REXXC_Say((REXXC_EvalCompound)(&A_9_S, compound21), (REXXC_EvalCompound)(&A_9_S, compound22), (REXXC_MultiplyNV)(2, (REXXC_EvalCompound)(&A_9_S, compound23), &constBuf[j++]), NULL);
        j-=4;
        REXXC_line = 8;
        (REXXC_SetCompound)(&S_10_S, &constant4, compound24);
        (REXXC_SetCompound)(&S_10_S, &constant40, compound25);
        /* The two long numeric tails are distinct elements and give "far" and "farther". S.1 is
           not set until the loop below, so here it yields its own name. */
        REXXC_Say((REXXC_EvalCompound)(&S_10_S, compound26), (REXXC_EvalCompound)(&S_10_S, compound27), (REXXC_EvalCompound)(&S_10_S, compound28), NULL);
        j-=3;
        REXXC_line = 9;
        (REXXC_Assign)(&N_33, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        /* The limit is tested before the body, so N runs from 1 to 300 and leaves the loop as 301.
           The quick comparison uses the integer copy; if that is not ready, the general Rexx
           comparison works on N's current value. */
        if ((REXXC_TYPED_READY(N_33, N_33_w, N_33_s) ? N_33_w > 300 : REXXC_GreaterVN_(REXXC_Current(&N_33, N_33_s, N_33_w), 300)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        /* Stores N squared in S.N, for example 289 in S.17. The copy and its state are passed
           along because the symbol N_33, which the tail list names, may lag behind them. */
        REXXC_SetElement(&S_10_S, REXXC_Multiply(REXXC_Current(&N_33, N_33_s, N_33_w), REXXC_Current(&N_33, N_33_s, N_33_w), &constBuf[j++]), N_33_s, N_33_w, compound29);
        j-=1;
        /* Steps the integer copy only if it is usable and N + 1 is still in the whole-number
           range. Otherwise the general increment is used and the state is cleared, so that an
           outdated copy is not read on the next pass. */
        if (REXXC_TYPED_READY(N_33, N_33_w, N_33_s) && REXXC_FitsWhole(typed0 = N_33_w + 1))
            N_33_w = typed0, N_33_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_33, N_33_s, N_33_w), 1);
            N_33_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        /* Prints 1, 289, 90000 and "far". S.301 yields its own name, because the loop stopped
           before storing an element for 301. */
        REXXC_Say((REXXC_EvalCompound)(&S_10_S, compound30), (REXXC_EvalCompound)(&S_10_S, compound31), (REXXC_EvalCompound)(&S_10_S, compound32), (REXXC_EvalCompound)(&S_10_S, compound33), (REXXC_EvalCompound)(&S_10_S, compound34), NULL);
        j-=5;
        REXXC_line = 12;
        (REXXC_Assign)(&N_33, &constant6);
        /* N was just set to 1 in the symbol, while the copy still holds 301 from the previous
           loop. Clearing the state keeps that old value from ending this loop at once. */
        N_33_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(N_33, N_33_w, N_33_s) ? N_33_w > 2000 : REXXC_GreaterVN_(REXXC_Current(&N_33, N_33_s, N_33_w), 2000)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        /* Builds two keys for each N, for example "k5" and "a_rather_long_tail_5". T and U must be
           assigned before the stores below, because those use them as tails. */
        REXXC_Assign(&T_32, REXXC_Join(&constant30, REXXC_Current(&N_33, N_33_s, N_33_w)));
        j-=1;
        REXXC_Assign(&U_31, REXXC_Join(&constant47, REXXC_Current(&N_33, N_33_s, N_33_w)));
        j-=1;
        REXXC_line = 14;
        /* H.T receives N and H.U receives "long" followed by N. Over 2000 passes the stem grows to
           4000 elements, which gives its storage a real load. */
        REXXC_SetCompound(&H_11_S, REXXC_Current(&N_33, N_33_s, N_33_w), compound35);
        REXXC_SetCompound(&H_11_S, REXXC_BlankJoin(&constant35, REXXC_Current(&N_33, N_33_s, N_33_w), NULL), compound36);
        j-=1;
        /* Stepping N belongs to the DO statement, so the recorded source line goes back to the
           loop head first. */
        REXXC_line = 12;
        if (REXXC_TYPED_READY(N_33, N_33_w, N_33_s) && REXXC_FitsWhole(typed0 = N_33_w + 1))
            N_33_w = typed0, N_33_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_33, N_33_s, N_33_w), 1);
            N_33_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        (REXXC_Assign)(&TOTAL_30, &constant5);
        REXXC_line = 17;
        (REXXC_Assign)(&N_33, &constant6);
        /* The previous loop left the copy at 2001, so it must be discarded again for N to restart
           at 1. */
        N_33_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 17;
        if ((REXXC_TYPED_READY(N_33, N_33_w, N_33_s) ? N_33_w > 2000 : REXXC_GreaterVN_(REXXC_Current(&N_33, N_33_s, N_33_w), 2000)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 18;
        REXXC_Assign(&T_32, REXXC_Join(&constant30, REXXC_Current(&N_33, N_33_s, N_33_w)));
        j-=1;
        REXXC_Assign(&U_31, REXXC_Join(&constant47, REXXC_Current(&N_33, N_33_s, N_33_w)));
        j-=1;
        REXXC_line = 19;
        /* Adds N twice, once from H.T and once as the second word of H.U, so "long 5" contributes
           5. The final total is 2 * 2000 * 2001 / 2 = 4002000, which shows that every element was
           found again. */
        REXXC_Assign(&TOTAL_30, REXXC_Add(REXXC_Add(&TOTAL_30, REXXC_EvalCompound(&H_11_S, compound37), &constBuf[j++]), REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){REXXC_EvalCompound(&H_11_S, compound38), &constant7}), REXXC_Slot()));
        /* Five slots: two element reads, the inner sum, the WORD result and the outer sum. */
        j-=5;
        REXXC_line = 17;
        if (REXXC_TYPED_READY(N_33, N_33_w, N_33_s) && REXXC_FitsWhole(typed0 = N_33_w + 1))
            N_33_w = typed0, N_33_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_33, N_33_s, N_33_w), 1);
            N_33_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        /* The tail variables hold upper-case names such as "K1", while the loop stored lower-case
           keys such as "k1". Rexx compares tails with case, so these four elements are unset and
           print as their own names after the total. */
        REXXC_Say(&TOTAL_30, (REXXC_EvalCompound)(&H_11_S, compound39), (REXXC_EvalCompound)(&H_11_S, compound40), (REXXC_EvalCompound)(&H_11_S, compound41), (REXXC_EvalCompound)(&H_11_S, compound42), NULL);
        j-=4;
        REXXC_line = 23;
        (REXXC_SetCompound)(&X_12_S, &constant39, compound43);
        /* Only X.K47199 has been set, so X.K1168204 must still yield its name. Finding "first"
           here would mean that the two tails had been confused. */
        REXXC_Say((REXXC_EvalCompound)(&X_12_S, compound44), NULL);
        j-=1;
        (REXXC_SetCompound)(&X_12_S, &constant28, compound45);
        (REXXC_Assign)(&T_32, &constant17);
        REXXC_line = 24;
        /* T now holds the text "K47199", so X.T is the same element as X.K47199. The line prints
           first, second, first. */
        REXXC_Say((REXXC_EvalCompound)(&X_12_S, compound46), (REXXC_EvalCompound)(&X_12_S, compound47), (REXXC_EvalCompound)(&X_12_S, compound48), NULL);
        j-=3;
        REXXC_line = 26;
        /* Assigning to the stem itself gives a value to every element, including those not yet
           named. The two element assignments that follow override it for D.1 and D.X only. */
        REXXC_SetStem(&D_13_S, &constant3);
        (REXXC_SetCompound)(&D_13_S, &constant10, compound49);
        (REXXC_SetCompound)(&D_13_S, &constant37, compound50);
        /* Prints 5, dflt, y, dflt: D.2 and D.Z were not set individually and take the stem's
           value. */
        REXXC_Say((REXXC_EvalCompound)(&D_13_S, compound51), (REXXC_EvalCompound)(&D_13_S, compound52), (REXXC_EvalCompound)(&D_13_S, compound53), (REXXC_EvalCompound)(&D_13_S, compound54), NULL);
        j-=4;
        REXXC_line = 27;
        /* A new stem assignment also replaces elements set one by one, so D.1 and D.X lose 5 and
           "y" and the next SAY prints 0 three times. */
        REXXC_SetStem(&D_13_S, &constant5);
        REXXC_Say((REXXC_EvalCompound)(&D_13_S, compound55), (REXXC_EvalCompound)(&D_13_S, compound56), (REXXC_EvalCompound)(&D_13_S, compound57), NULL);
        j-=3;
        (REXXC_SetCompound)(&D_13_S, (REXXC_AddNV)(1, (REXXC_EvalCompound)(&D_13_S, compound58), &constBuf[j++]), compound59);
        j-=2;
        REXXC_Say((REXXC_EvalCompound)(&D_13_S, compound60), (REXXC_EvalCompound)(&D_13_S, compound61), NULL);
        j-=2;
        REXXC_line = 29;
        (REXXC_SetCompound)(&C_14_S, &constant6, compound62);
        REXXC_line = 30;
        /* Writes N back to its symbol before the call, since code outside this function cannot see
           the local copy. The state becomes 0 because the symbol is now the current holder. */
        if (N_33_s) REXXC_WriteShadow(&N_33, N_33_w, N_33_s), N_33_s = 0;
        /* BUMP raises C.1 from 1 to 2 and returns it. The call must finish before C.1 is read
           below, so that both printed values are 2. */
        hold[0] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, NULL));
        REXXC_Say(hold[0], (REXXC_EvalCompound)(&C_14_S, compound63), NULL);
        j-=2;
        REXXC_line = 31;
        (REXXC_Assign)(&X_24, (REXXC_AddNV)(0, (REXXC_EvalCompound)(&C_14_S, compound64), &constBuf[j++]));
        j-=2;
        REXXC_Say(&X_24, NULL);
        REXXC_line = 32;
        (REXXC_SetCompound)(&C_14_S, &constant34, compound65);
        /* N has not changed since it was last written back, so the state is already 0 and nothing
           happens here. The check matters again if code that steps N is put in between. */
        if (N_33_s) REXXC_WriteShadow(&N_33, N_33_w, N_33_s), N_33_s = 0;
        /* The argument is C.Q, the very element that TELL overwrites before it reads its argument.
           Rexx passes arguments by value, so TELL still returns "q" while C.Q reads "changed"
           afterwards. */
        hold[0] = REXXC_Returned(REXXC_Function(TELL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_EvalCompoundKept(&C_14_S, compound66)))));
        REXXC_Say(hold[0], (REXXC_EvalCompound)(&C_14_S, compound67), NULL);
        j-=3;
        /* The argument took a slot in exprBuf, which has its own index k, so it is released
           separately from the three constBuf slots. */
        k-=1;
        REXXC_line = 34;
        if (N_33_s) REXXC_WriteShadow(&N_33, N_33_w, N_33_s), N_33_s = 0;
        REXXC_Function(OWN_L, NULL, NULL);
        /* OWN sets elements of the same names in its own scope without exposing the stem. Nothing
           comes back to the caller, so both elements print as their names. */
        REXXC_Say((REXXC_EvalCompound)(&O_15_S, compound68), (REXXC_EvalCompound)(&O_15_S, compound69), NULL);
        j-=2;
        REXXC_line = 35;
        if (N_33_s) REXXC_WriteShadow(&N_33, N_33_w, N_33_s), N_33_s = 0;
        REXXC_Function(SHARED_L, NULL, NULL);
        /* SHARED exposes E., so its assignments are visible here: E.1 is 1 and E.K is "shared k".
           E.2 was set in neither place and yields its name. */
        REXXC_Say((REXXC_EvalCompound)(&E_16_S, compound70), (REXXC_EvalCompound)(&E_16_S, compound71), (REXXC_EvalCompound)(&E_16_S, compound72), NULL);
        j-=3;
        REXXC_line = 36;
        REXXC_Parse("1 2 3", parseTemplate0, FALSE);
        /* The parse gave one word to each target, so this prints 1, 2 and 3. */
        REXXC_Say((REXXC_EvalCompound)(&P_17_S, compound76), (REXXC_EvalCompound)(&P_17_S, compound77), (REXXC_EvalCompound)(&P_17_S, compound78), NULL);
        j-=3;
        REXXC_line = 37;
        /* P.K is both the source and the first target. Its value is evaluated before the parse
           starts; the single word 2 goes back into P.K and leaves no word for REST. */
        REXXC_ParseValue((REXXC_EvalCompound)(&P_17_S, compound79), parseTemplate1, FALSE);
        j-=1;
        /* The brackets make the content of REST visible even if it has no characters. One element
           read and two joins account for the three slots released below. */
        REXXC_Say((REXXC_EvalCompound)(&P_17_S, compound81), REXXC_Join(REXXC_Join(&constant26, &REST_18), &constant27), NULL);
        j-=3;
        goto EXIT_LABEL;
        if (N_33_s) REXXC_WriteShadow(&N_33, N_33_w, N_33_s), N_33_s = 2;
        return (1);

    EXIT_LABEL:

        /* Jumps to the setjmp in runProgram, skipping the rest of REXXC_Function for the main
           program. The main code therefore hands back no value through activation. */
        longjmp(env, 1);
}

/* Adds 1 to the caller's C.1 and returns the new value. It works on the caller's element only
   because C. is exposed after the new scope is opened. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BUMP_LABEL:

        ;
        /* Opens a scope for this routine's variables. killScope must be set along with it, because
           REXXC_Function closes the scope only when that flag is TRUE. */
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&C_14_S);
        REXXC_line = 40;
        /* Reads the exposed C.1, adds 1 and stores it back: the main program's 1 becomes 2. */
        REXXC_SetCompound(&C_14_S, REXXC_AddNV(1, REXXC_EvalCompound(&C_14_S, compound82), &constBuf[j++]), compound83);
        j-=2;
        REXXC_line = 41;
        activation->returnValue = REXXC_Return(REXXC_EvalCompound(&C_14_S, compound84));
        j-=1;
        /* fn is the label that was called, not the segment now running. If it is the main program,
           control ran into this code without a call, and in Rexx a RETURN at that level ends the
           program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Changes the caller's C.Q and then returns its first argument, which shows that the argument
   keeps the value it had at the call. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TELL_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&C_14_S);
        REXXC_line = 43;
        /* Q is not exposed, but its default value is its own name, the same text the main program
           uses. The tail therefore selects the caller's element "Q". */
        REXXC_SetCompound(&C_14_S, &constant59, compound85);
        REXXC_line = 44;
        activation->returnValue = REXXC_Return(REXXC_ArgValue(args, &constant6, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Works on a private O. stem: without an expose call, its elements vanish when REXXC_Function
   closes the scope. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OWN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 46;
        REXXC_SetCompound(&O_15_S, &constant61, compound86);
        REXXC_SetCompound(&O_15_S, &constant1, compound87);
        /* Prints inner, inner k and O.2; the last element is unset and shows its name. */
        REXXC_Say(REXXC_EvalCompound(&O_15_S, compound88), REXXC_EvalCompound(&O_15_S, compound89), REXXC_EvalCompound(&O_15_S, compound90), NULL);
        j-=3;
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* The counterpart of OWN: because E. is exposed, the elements set here outlive the routine's scope
   and the main program prints them again. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHARED_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&E_16_S);
        REXXC_line = 49;
        REXXC_SetCompound(&E_16_S, &constant6, compound91);
        REXXC_SetCompound(&E_16_S, &constant58, compound92);
        /* Prints 1, shared k and E.2, the same values the caller shows right after the call. */
        REXXC_Say(REXXC_EvalCompound(&E_16_S, compound93), REXXC_EvalCompound(&E_16_S, compound94), REXXC_EvalCompound(&E_16_S, compound95), NULL);
        j-=3;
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

/* The positions are the segment numbers used in labelSegment and in the segments' return values,
   so entries cannot be reordered on their own. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
};

/* Indexed by label number, which follows a different order from the segments: TELL_L is 1 but its
   code is segment 2, while BUMP_L is 2 with segment 1. The -1 for UNKNOWN means there is no
   internal code to run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TELL_L */
    1,  /* BUMP_L */
    4,  /* SHARED_L */
    3,  /* OWN_L */
    -1  /* UNKNOWN */
};

/* Runs one label and returns its value, or NULL if the routine set none. Known label numbers are
   used directly, other numbers are resolved by name, and names not found are run as external
   programs. After an internal routine it closes the scope and restores the caller's source line. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* The search covers only the named routines, so a match at index 0 is label 1. For the
           name "BUMP" the index is 1, entry becomes 2 and segment 1 is chosen. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN maps to a negative segment. It is handled before the loop, because -1 is not a
       valid index into segments; no scope has been opened at this point, so none has to be closed. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns either the number of the segment to continue with or SEGMENT_RETURNS. fn
       is passed on unchanged, so each segment can still tell a called routine from the main
       program. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Closes the scope the routine opened, balancing its scope++. This comes after the routine has
       stored its result through REXXC_Return, because its local variables end here. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
