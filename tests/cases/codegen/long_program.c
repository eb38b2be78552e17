/* QUILLFEN: long_program.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* 0 stands for the main program, so the labels are numbered from 1 and a number is the labelTable
   index plus one: TALLY, at index 1, is 2. UNKNOWN is one past the last number and marks a name
   without a label. */
#define MAIN_PROGRAM_L      0
#define DESCRIBE_L          1
#define TALLY_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* REXXC_LabelIndex gets this list without a length, so the closing NULL must stay last. A label
   added here also needs its number above and its place in labelSegment, all in the same order. */
char *labelTable[] = {"DESCRIBE",
                      "TALLY",
                      NULL};
/* The variables live at file level, so the segments all work on the same storage. The entries
   start without a string and get their first value at MAIN_PROGRAM_LABEL in segment0; code that
   reads them has to run after that. */
SYMBOL_ENTRY REST1_116 = {"REST1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST2_112 = {"REST2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST3_108 = {"REST3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE12_75 = {"VALUE12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE10_83 = {"VALUE10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE11_79 = {"VALUE11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE8_90 = {"LINE8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE9_86 = {"LINE9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LABEL_64 = {"LABEL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE2_114 = {"LINE2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE3_110 = {"LINE3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE1_118 = {"LINE1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE6_98 = {"LINE6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE7_94 = {"LINE7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE4_106 = {"LINE4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE5_102 = {"LINE5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_63 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_62 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_120 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_71 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_70 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_69 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_68 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_67 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST4_105 = {"FIRST4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST5_101 = {"FIRST5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST6_97 = {"FIRST6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHAT_65 = {"WHAT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST7_93 = {"FIRST7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST1_117 = {"FIRST1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST2_113 = {"FIRST2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST3_109 = {"FIRST3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST8_89 = {"FIRST8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST9_85 = {"FIRST9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE12_74 = {"LINE12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE10_82 = {"LINE10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE11_78 = {"LINE11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE8_91 = {"VALUE8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE9_87 = {"VALUE9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE6_99 = {"VALUE6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE7_95 = {"VALUE7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE4_107 = {"VALUE4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE5_103 = {"VALUE5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE2_115 = {"VALUE2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE3_111 = {"VALUE3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE1_121 = {"VALUE1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DESCRIBE_119 = {"DESCRIBE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRSTARG_66 = {"FIRSTARG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST12_73 = {"FIRST12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST10_81 = {"FIRST10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST11_77 = {"FIRST11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_123 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST12_72 = {"REST12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST10_80 = {"REST10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST11_76 = {"REST11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST8_88 = {"REST8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST9_84 = {"REST9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST4_104 = {"REST4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_122 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST5_100 = {"REST5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST6_96 = {"REST6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST7_92 = {"REST7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Entries ending in _in0 belong to DESCRIBE and those ending in _in1 to TALLY. They carry the same
   REXX names as LABEL_64, WHAT_65, A_63 and B_62 but are separate storage, so a routine that
   parses its arguments leaves the main program's variables alone. */
SYMBOL_ENTRY LABEL_64_in0 = {"LABEL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHAT_65_in0 = {"WHAT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_63_in1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_62_in1 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* One stem serves all twelve items. The compound lists below name the tail, from 1 to 12, and main
   fills in the stem's own name. */
RexxStemType NAMES_1_S;
/* A literal has one entry, shared by the statements that use it. constant22, "3", is both the
   value given to VALUE1 and the tail of NAMES.3, so changing an entry for one use changes the
   other as well. */
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {35976, 0, 0.000000, "REST1", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {35982, 0, 0.000000, "REST2", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {35980, 0, 0.000000, "REST3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {22910, 0, 0.000000, "VALUE12", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {22906, 0, 0.000000, "VALUE10", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {22904, 0, 0.000000, "VALUE11", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {53478, 0, 0.000000, "under", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {14886, 0, 0.000000, "over", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {46514, 0, 0.000000, "LINE8", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {46512, 0, 0.000000, "LINE9", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {45274, 0, 0.000000, "LABEL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {46502, 0, 0.000000, "LINE2", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {46500, 0, 0.000000, "LINE3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {46496, 0, 0.000000, "LINE1", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {46510, 0, 0.000000, "LINE6", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {46508, 0, 0.000000, "LINE7", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {46506, 0, 0.000000, "LINE4", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {46504, 0, 0.000000, "LINE5", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {213, 80, 0.000000, "80", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {4018, 0, 0.000000, "and", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {255, 36, 0.000000, "36", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {248, 25, 0.000000, "25", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Tail of NAMES.10 and start value of K in loop 16. The IF tests against 10 use a plain C number
   and do not read this entry. */
SYMBOL_ENTRY constant41 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {250, 27, 0.000000, "27", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {252, 35, 0.000000, "35", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {250, 33, 0.000000, "33", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {225, 50, 0.000000, "50", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {35076, 0, 0.000000, "FIRST4", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {35078, 0, 0.000000, "FIRST5", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {224, 45, 0.000000, "45", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {35072, 0, 0.000000, "FIRST6", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {8330, 0, 0.000000, "WHAT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {35074, 0, 0.000000, "FIRST7", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {228, 55, 0.000000, "55", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {35086, 0, 0.000000, "FIRST1", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {35080, 0, 0.000000, "FIRST2", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {35082, 0, 0.000000, "FIRST3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {27278, 0, 0.000000, "QUILLFEN 2.0 18 May 1992", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {35100, 0, 0.000000, "FIRST8", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {35102, 0, 0.000000, "FIRST9", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {55008, 0, 0.000000, "LINE12", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {55012, 0, 0.000000, "LINE10", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {55014, 0, 0.000000, "LINE11", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {56754, 0, 0.000000, "small", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {981, 180, 0.000000, "180", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {17068, 0, 0.000000, "three times", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {981, 240, 0.000000, "240", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {1021, 120, 0.000000, "120", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {46112, 0, 0.000000, "exactly", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {5716, 0, 0.000000, "VALUE8", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {965, 200, 0.000000, "200", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {1005, 160, 0.000000, "160", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {5718, 0, 0.000000, "VALUE9", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {12152, 0, 0.000000, "echo done", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {5704, 0, 0.000000, "VALUE6", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {5706, 0, 0.000000, "VALUE7", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {5708, 0, 0.000000, "VALUE4", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {973, 220, 0.000000, "220", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {997, 140, 0.000000, "140", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {5710, 0, 0.000000, "VALUE5", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {5696, 0, 0.000000, "VALUE2", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {993, 150, 0.000000, "150", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {5698, 0, 0.000000, "VALUE3", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant96 = {NULL, {5702, 0, 0.000000, "VALUE1", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant97 = {NULL, {13928, 0, 0.000000, "DESCRIBE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant98 = {NULL, {40172, 0, 0.000000, "FIRSTARG", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant99 = {NULL, {9304, 0, 0.000000, "FIRST12", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant100 = {NULL, {9308, 0, 0.000000, "FIRST10", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant101 = {NULL, {9310, 0, 0.000000, "FIRST11", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant102 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant103 = {NULL, {59288, 0, 0.000000, "large", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant104 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant105 = {NULL, {12864, 0, 0.000000, "REST12", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant106 = {NULL, {12868, 0, 0.000000, "REST10", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant107 = {NULL, {12870, 0, 0.000000, "REST11", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant108 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant109 = {NULL, {16428, 0, 0.000000, "nothing", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant110 = {NULL, {7382, 0, 0.000000, "Report generator", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant111 = {NULL, {35994, 0, 0.000000, "REST8", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant112 = {NULL, {35992, 0, 0.000000, "REST9", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant113 = {NULL, {35970, 0, 0.000000, "REST4", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant114 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant115 = {NULL, {35968, 0, 0.000000, "REST5", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant116 = {NULL, {35974, 0, 0.000000, "REST6", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant117 = {NULL, {35972, 0, 0.000000, "REST7", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* Tail lists for NAMES., each with one tail and a closing NULL. Item n uses three in a row,
   starting at compound 3*(n-1): the first to store the value, the second for the argument of the
   DESCRIBE call, the third to build the line. Item 1 has lists 0, 1 and 2. */
SYMBOL_ENTRY *compound0[] = {&constant18,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant18,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant18,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant20,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant20,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant20,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant22,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant22,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant22,
                             NULL};
/* Item 4 starts at 3*(4-1), which is 9. Its store with compound9 is in segment0 while the reads
   with compound10 and compound11 are in segment1; being at file level, the lists can be reached
   from both. */
SYMBOL_ENTRY *compound9[] = {&constant23,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant23,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant23,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant24,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant24,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant24,
                              NULL};
SYMBOL_ENTRY *compound15[] = {&constant25,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant25,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant25,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant26,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant26,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant26,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&constant28,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&constant28,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&constant28,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant41,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant41,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&constant41,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&constant42,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant42,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&constant42,
                              NULL};
/* The tail of item 12 is constant39, the same entry that gives VALUE4 its value of 12. */
SYMBOL_ENTRY *compound33[] = {&constant39,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&constant39,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&constant39,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program runs inside the branch where setjmp gives 0. The longjmp at EXIT_LABEL in
       segment3 comes back here with 1, whatever calls of REXXC_Function are open, and runProgram
       then returns to REXXC_RunMain in the normal way. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Argument 1 is already in place, so joining starts at 2. With argc 1, argv[1] is the null
       pointer that ends argv; the loop below then makes no pass and argPtr is not followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    NAMES_1_S.name.v.string = "NAMES.";
    /* The stem's name is marked as usable text, and the two flags that follow say that there is no
       number for it. This has to be done before REXXC_RunMain, since segment0 uses the stem within
       its first statements. */
    NAMES_1_S.name.v.string_ok = TRUE;
    NAMES_1_S.name.v.number_ok = FALSE;
    NAMES_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text gathered so far, which then becomes a blank. For arguments a,
           b and c the first pass joins b and the second joins c; argPtr moves on from where it
           stopped instead of starting again. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* The name of the source is in place before REXXC_Initialize, and both come before the program
       itself starts. */
    REXXC_file = "long_program.rex";
    REXXC_Initialize();
    /* argv[1] now begins the joined command line. Without arguments NULL is passed on, and
       runProgram hands it to REXXC_CommandLine. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Result of the call. It starts as NULL and stays so unless a RETURN with a value sets it.
       REXXC_Function hands the pointer back as it is, so what it points to must outlive the
       segment that set it. */
    SYMBOL_ENTRY *returnValue;
    /* Set to TRUE by a routine that has raised scope for variables of its own, so that
       REXXC_Function ends that scope after the last segment. The segments of the main program
       leave it FALSE. */
    int killScope;
} Activation;

/* Negative, so that it cannot be mistaken for an index into segments, which the other results of a
   segment are. */
#define SEGMENT_RETURNS             (-1)

/* Splits LINE1 as REXX PARSE does: the first word goes to FIRST1 and what follows to REST1. The
   targets are named here and not at the call, so each LINE variable needs a template of its own. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST1_117),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST1_116),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST2_113),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST2_112),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST3_109),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST3_108),
                                                  PARSE_ITEM_END};
 
/* Sets up the variables, runs items 1 to 3, stores the value of item 4 and returns 1 so that
   segment1 goes on from there. An item sets its VALUE and NAMES. entry, reports whether the value
   is large or small, adds it to TOTAL, raises COUNT in a loop and prints a line built from the
   result of DESCRIBE. At the end TOTAL is 18 and COUNT is 6. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Keeps the result of a call made inside an expression until the rest of that expression has
       been evaluated. */
    SYMBOL_ENTRY *hold[1];
    /* Whole-number shadow of COUNT: _w is the value and _s its state. State 0 means that the entry
       COUNT_122 holds the current value, state 1 that the shadow is newer. The shadow is local to
       this function, so a newer value has to be written back before a call or a return. */
    long long COUNT_122_w = 0;
    int COUNT_122_s = 0;
    long long I_120_w = 0;
    int I_120_s = 0;
    /* Holds a result until REXXC_FitsWhole has accepted it. The shadow is changed only after that,
       so if the result does not fit, the general branch still starts from the old value. */
    long long typed0 = 0;
     
    /* Start of the program. By the rules of REXX a variable without a value stands for its own
       name, so the entries get their names as text first. LABEL_64, WHAT_65, A_63 and B_62 are
       among them, but not their _in0 and _in1 namesakes, which the routines look after themselves. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&B_62, &constant33);
        (REXXC_Assign)(&A_63, &constant32);
        (REXXC_Assign)(&LABEL_64, &constant11);
        (REXXC_Assign)(&WHAT_65, &constant62);
        (REXXC_Assign)(&FIRSTARG_66, &constant98);
        (REXXC_Assign)(&Z_67, &constant56);
        (REXXC_Assign)(&Y_68, &constant53);
        (REXXC_Assign)(&X_69, &constant52);
        (REXXC_Assign)(&V_70, &constant49);
        (REXXC_Assign)(&K_71, &constant36);
        (REXXC_Assign)(&REST12_72, &constant105);
        (REXXC_Assign)(&FIRST12_73, &constant99);
        (REXXC_Assign)(&LINE12_74, &constant71);
        (REXXC_Assign)(&VALUE12_75, &constant4);
        (REXXC_Assign)(&REST11_76, &constant107);
        (REXXC_Assign)(&FIRST11_77, &constant101);
        (REXXC_Assign)(&LINE11_78, &constant73);
        (REXXC_Assign)(&VALUE11_79, &constant6);
        (REXXC_Assign)(&REST10_80, &constant106);
        (REXXC_Assign)(&FIRST10_81, &constant100);
        (REXXC_Assign)(&LINE10_82, &constant72);
        (REXXC_Assign)(&VALUE10_83, &constant5);
        (REXXC_Assign)(&REST9_84, &constant112);
        (REXXC_Assign)(&FIRST9_85, &constant70);
        (REXXC_Assign)(&LINE9_86, &constant10);
        (REXXC_Assign)(&VALUE9_87, &constant85);
        (REXXC_Assign)(&REST8_88, &constant111);
        (REXXC_Assign)(&FIRST8_89, &constant69);
        (REXXC_Assign)(&LINE8_90, &constant9);
        (REXXC_Assign)(&VALUE8_91, &constant82);
        (REXXC_Assign)(&REST7_92, &constant117);
        (REXXC_Assign)(&FIRST7_93, &constant63);
        (REXXC_Assign)(&LINE7_94, &constant17);
        (REXXC_Assign)(&VALUE7_95, &constant88);
        (REXXC_Assign)(&REST6_96, &constant116);
        (REXXC_Assign)(&FIRST6_97, &constant61);
        (REXXC_Assign)(&LINE6_98, &constant15);
        (REXXC_Assign)(&VALUE6_99, &constant87);
        (REXXC_Assign)(&REST5_100, &constant115);
        (REXXC_Assign)(&FIRST5_101, &constant59);
        (REXXC_Assign)(&LINE5_102, &constant21);
        (REXXC_Assign)(&VALUE5_103, &constant92);
        (REXXC_Assign)(&REST4_104, &constant113);
        (REXXC_Assign)(&FIRST4_105, &constant57);
        (REXXC_Assign)(&LINE4_106, &constant19);
        (REXXC_Assign)(&VALUE4_107, &constant89);
        (REXXC_Assign)(&REST3_108, &constant3);
        (REXXC_Assign)(&FIRST3_109, &constant67);
        (REXXC_Assign)(&LINE3_110, &constant13);
        (REXXC_Assign)(&VALUE3_111, &constant95);
        (REXXC_Assign)(&REST2_112, &constant2);
        (REXXC_Assign)(&FIRST2_113, &constant66);
        (REXXC_Assign)(&LINE2_114, &constant12);
        (REXXC_Assign)(&VALUE2_115, &constant93);
        (REXXC_Assign)(&REST1_116, &constant1);
        (REXXC_Assign)(&FIRST1_117, &constant65);
        (REXXC_Assign)(&LINE1_118, &constant14);
        (REXXC_Assign)(&DESCRIBE_119, &constant97);
        (REXXC_Assign)(&I_120, &constant35);
        (REXXC_Assign)(&VALUE1_121, &constant96);
        (REXXC_Assign)(&COUNT_122, &constant114);
        (REXXC_Assign)(&TOTAL_123, &constant104);
        /* Number of the REXX statement that comes next. It is set before the work is done, so
           while the runtime is busy with a statement REXXC_line already names it. */
        REXXC_line = 2;
        puts("Report generator");
        REXXC_line = 3;
        (REXXC_Assign)(&TOTAL_123, &constant16);
        REXXC_line = 4;
        (REXXC_Assign)(&COUNT_122, &constant16);
        REXXC_line = 5;
        /* Assigning to a stem gives all its tails that value, by the rules of REXX. It has to come
           before the first store into NAMES.1, which it would otherwise replace. */
        REXXC_SetStem(&NAMES_1_S, &constant0);
        REXXC_line = 7;
        (REXXC_Assign)(&VALUE1_121, &constant22);
        /* VALUE1 is 3. The text "item" and VALUE1 are joined, and the result is stored under the
           tail in compound0, which makes it NAMES.1. */
        REXXC_line = 8;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE1_121), compound0);
        j-=1;
        REXXC_line = 9;
        /* The test is turned round: a value that is not above 10 jumps to the ELSE part. VALUE1 is
           3, so the item is called "small". Parentheses around a name make C call the function
           even if a function-like macro of that name exists. */
        if (!(REXXC_GreaterVN_)(&VALUE1_121, 10))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE1_121, NULL);
        /* Jumps over the ELSE part; without it a large value would be reported as small as well. */
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 10;
        REXXC_Say(&constant75, &VALUE1_121, NULL);

    IF_END_1_LABEL:

        /* TOTAL is 0 here, so the sum is 3. Unlike COUNT and I, TOTAL has no shadow: each use
           works on the entry, and it never needs a write-back before a call. */
        REXXC_line = 11;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE1_121, &constBuf[j++]));
        /* constBuf[j++] moved j up by one for the sum, and this moves it back. Without it j would
           creep up with each item and index ever higher into constBuf. */
        j-=1;
        REXXC_line = 12;
        (REXXC_Assign)(&I_120, &constant18);
        /* The loop's number is pushed before the first pass and dropped at DO_1_BOTTOM, so
           loopIndex is 0 again when no loop is open. Each push needs its own loopIndex--. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 1 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 1)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        /* Adds 1 to COUNT. The quick way needs a usable shadow and a sum that fits, and the &&
           keeps typed0 from being worked out from a shadow that is not ready. State 1 then records
           that the entry COUNT_122 is behind. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            /* The general addition gets both the entry and the shadow through REXXC_Current, so it
               goes on from the latest value, and it stores the sum in the entry. */
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            /* The entry has just been written, so the shadow must no longer be taken for the newer
               value. */
            COUNT_122_s = 0;
        }
        REXXC_line = 14;
        /* COUNT is 1 here and the test is met, but both outcomes arrive at IF_END_2_LABEL, where
           the loop takes its step. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 1 == COUNT_122_w : REXXC_EqualNV_(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }

    IF_END_2_LABEL:

        REXXC_line = 12;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            /* This raises the variable directly and uses no constBuf slot, so there is no j to put
               back as there is after the addition for COUNT. */
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* A SELECT: the body runs once, and a case that matches leaves it with break, so one of
           the three texts is said and no more. The order counts, since a case is tried only when
           those before it have failed. */
        do
        {
            REXXC_line = 17;
            /* TOTAL is 3, which is neither above 20 nor equal to 5, so item 1 is reported as
               "under". */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 20))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 18;
            if ((REXXC_EqualVN_)(&TOTAL_123, 5))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 20;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 22;
        /* The called code works on the entries and cannot see the locals of this function, so a
           newer shadow is written back first. State 0 afterwards makes the next use start from the
           entry again. The comma keeps both steps under the if. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* A CALL with two arguments, VALUE1 and NAMES.1, whose result is not used. The label name
           may be NULL because DESCRIBE_L is a number in range. */
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE1_121, REXXC_EvalCompoundKept(&NAMES_1_S, compound1))));
        j-=1;
        /* exprBuf[k] served the argument list of the call above; with k put back, the next call
           can use the same place. */
        k-=1;
        REXXC_line = 23;
        /* Nothing between the two calls touches COUNT or I, so both states are still 0 and nothing
           is written. The pair of checks stands before each call all the same. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* DESCRIBE runs first and its result waits in hold[0]. C does not fix the order in which
           arguments are evaluated, so with the call written inside REXXC_BlankJoin, NAMES.1 could
           be fetched before DESCRIBE had run. */
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE1_121))));
        (REXXC_Assign)(&LINE1_118, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound2), NULL));
        /* The line has been assigned, so what the call and the joining took from j and k is given
           back in one go. The amounts belong to the two statements above and have to change with
           them. */
        j-=3;
        k-=1;
        REXXC_line = 24;
        /* LINE1 is the result of DESCRIBE, then "and", then NAMES.1, joined with blanks. Its first
           word goes to FIRST1 and the remainder to REST1. */
        REXXC_ParseValue(&LINE1_118, parseTemplate0, FALSE);
        REXXC_line = 25;
        /* Says the two halves with "|" between them. The list of values has no count, so it needs
           the closing NULL. */
        REXXC_Say(&FIRST1_117, &constant74, &REST1_116, NULL);
        REXXC_line = 27;
        (REXXC_Assign)(&VALUE2_115, &constant25);
        /* Item 2: VALUE2 is 6. The entry that supplies it, constant25, is used again as the tail
           of NAMES.6. */
        REXXC_line = 28;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE2_115), compound3);
        j-=1;
        REXXC_line = 29;
        /* 6 is not above 10 either, so this item is "small" too. */
        if (!(REXXC_GreaterVN_)(&VALUE2_115, 10))
        {
            goto IF_ELSE_3_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE2_115, NULL);
        goto IF_END_3_LABEL;


    IF_ELSE_3_LABEL:

        REXXC_line = 30;
        REXXC_Say(&constant75, &VALUE2_115, NULL);

    IF_END_3_LABEL:

        /* TOTAL goes from 3 to 9. */
        REXXC_line = 31;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE2_115, &constBuf[j++]));
        j-=1;
        REXXC_line = 32;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 32;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 2 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 2)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 33;
        /* COUNT comes in as 1, written back before the calls of item 1, and leaves as 3. The first
           pass finds state 0; the second finds state 1 if the quick branch was taken. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 34;
        /* Met in the first pass, where COUNT is 2, and not in the second, where it is 3. The loop
           goes on in the same way after both. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 2 == COUNT_122_w : REXXC_EqualNV_(2, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }

    IF_END_4_LABEL:

        REXXC_line = 32;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 37;
            /* For item n the limits are 20*n and 5*n, here 40 and 10. TOTAL is 9 and meets
               neither, so "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 40))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 38;
            if ((REXXC_EqualVN_)(&TOTAL_123, 10))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 40;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 42;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE2_115, REXXC_EvalCompoundKept(&NAMES_1_S, compound4))));
        j-=1;
        k-=1;
        REXXC_line = 43;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* In REXX a function used in an expression has to give a result, while a CALL can do
           without one. So this form passes through REXXC_Returned and the CALL above does not. */
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE2_115))));
        (REXXC_Assign)(&LINE2_114, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound5), NULL));
        j-=3;
        k-=1;
        REXXC_line = 44;
        REXXC_ParseValue(&LINE2_114, parseTemplate1, FALSE);
        REXXC_line = 45;
        REXXC_Say(&FIRST2_113, &constant74, &REST2_112, NULL);
        REXXC_line = 47;
        (REXXC_Assign)(&VALUE3_111, &constant28);
        /* Item 3: VALUE3 is 9, supplied by constant28, which is also the tail of NAMES.9. */
        REXXC_line = 48;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE3_111), compound6);
        j-=1;
        REXXC_line = 49;
        /* 9 is the last of the twelve values that does not pass this test; the next one, 12, does. */
        if (!(REXXC_GreaterVN_)(&VALUE3_111, 10))
        {
            goto IF_ELSE_5_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE3_111, NULL);
        goto IF_END_5_LABEL;


    IF_ELSE_5_LABEL:

        REXXC_line = 50;
        REXXC_Say(&constant75, &VALUE3_111, NULL);

    IF_END_5_LABEL:

        /* TOTAL goes from 9 to 18. */
        REXXC_line = 51;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE3_111, &constBuf[j++]));
        j-=1;
        REXXC_line = 52;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 52;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 53;
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 54;
        /* COUNT was 3 before the loop and is raised before it is tested, so the test sees 4, 5 and
           6 and is not met in any of the three passes. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 3 == COUNT_122_w : REXXC_EqualNV_(3, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_6_LABEL;
        }
        else
        {
        }

    IF_END_6_LABEL:

        REXXC_line = 52;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 57;
            /* The limits are 60 and 15. TOTAL went from 9 to 18 and so stepped over 15, which
               leaves "under". */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 60))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 58;
            if ((REXXC_EqualVN_)(&TOTAL_123, 15))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 60;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 62;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE3_111, REXXC_EvalCompoundKept(&NAMES_1_S, compound7))));
        j-=1;
        k-=1;
        REXXC_line = 63;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE3_111))));
        (REXXC_Assign)(&LINE3_110, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound8), NULL));
        j-=3;
        k-=1;
        REXXC_line = 64;
        REXXC_ParseValue(&LINE3_110, parseTemplate2, FALSE);
        REXXC_line = 65;
        REXXC_Say(&FIRST3_109, &constant74, &REST3_108, NULL);
        REXXC_line = 67;
        (REXXC_Assign)(&VALUE4_107, &constant39);
        /* VALUE4, 12, and NAMES.4 are set here although the rest of item 4 is in segment1. That
           works because both are at file level; no local of this function is needed to go on. */
        REXXC_line = 68;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE4_107), compound9);
        j-=1;
        /* The shadows end with this function, so a value held only there would be lost at the
           return. Here the calls of item 3 have already brought both states to 0 and nothing is
           left to write. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 2;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 2;
        /* Index in segments of the function to run next. The result of a REXX routine travels in
           activation->returnValue instead. */
        return (1);
}

/* Templates for LINE4, LINE5 and LINE6, ahead of segment1, which uses them. LINE7 is split in
   segment2, so its template stands there. */
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST4_105),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST4_104),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate4[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST5_101),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST5_100),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate5[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST6_97),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST6_96),
                                                  PARSE_ITEM_END};
 
/* Goes on with item 4 after its value has been stored and ends within item 7, after the SELECT. No
   label leads into it: it is entered at its first statement, straight after segment0. TOTAL goes
   from 18 to 84 and COUNT from 6 to 28. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    /* New shadows, separate from those of segment0 although the names are the same. With state 0
       the first use starts from the entry, which segment0 left up to date. */
    long long COUNT_122_w = 0;
    int COUNT_122_s = 0;
    long long I_120_w = 0;
    int I_120_s = 0;
    long long typed0 = 0;
        REXXC_line = 69;
        /* 12 is the first value above 10. From this item on the values pass the test and "large"
           is said. */
        if (!(REXXC_GreaterVN_)(&VALUE4_107, 10))
        {
            goto IF_ELSE_7_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE4_107, NULL);
        goto IF_END_7_LABEL;


    IF_ELSE_7_LABEL:

        REXXC_line = 70;
        REXXC_Say(&constant75, &VALUE4_107, NULL);

    IF_END_7_LABEL:

        /* TOTAL goes from 18 to 30. */
        REXXC_line = 71;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE4_107, &constBuf[j++]));
        j-=1;
        REXXC_line = 72;
        (REXXC_Assign)(&I_120, &constant18);
        /* loopIndex began at 0 again in this function, while the loop numbers go on through the
           whole program, so 4 is stored in the first place of the array. */
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 72;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 4)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 73;
        /* The first pass starts from the 6 that segment0 left in COUNT_122, and the fourth brings
           COUNT to 10. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 74;
        /* COUNT takes the values 7 to 10 here, so it is past 4 from the start and the test is not
           met. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 4 == COUNT_122_w : REXXC_EqualNV_(4, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_8_LABEL;
        }
        else
        {
        }

    IF_END_8_LABEL:

        REXXC_line = 72;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 77;
            /* TOTAL is 30 and the limits are 80 and 20. It is under the first and already past the
               second, so the last case applies. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 80))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 78;
            if ((REXXC_EqualVN_)(&TOTAL_123, 20))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 80;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 82;
        /* Brings COUNT 10 and I 5 into the entries before DESCRIBE runs. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* DESCRIBE gets 12 and the text of NAMES.4, both of which were stored by segment0. */
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE4_107, REXXC_EvalCompoundKept(&NAMES_1_S, compound10))));
        j-=1;
        k-=1;
        REXXC_line = 83;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE4_107))));
        (REXXC_Assign)(&LINE4_106, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound11), NULL));
        j-=3;
        k-=1;
        REXXC_line = 84;
        /* Templates are numbered from 0, so an item uses the one numbered one below it: LINE4 goes
           with parseTemplate3, LINE12 with parseTemplate11. */
        REXXC_ParseValue(&LINE4_106, parseTemplate3, FALSE);
        REXXC_line = 85;
        REXXC_Say(&FIRST4_105, &constant74, &REST4_104, NULL);
        REXXC_line = 87;
        (REXXC_Assign)(&VALUE5_103, &constant50);
        /* Item 5: VALUE5 is 15, and the first of its three tail lists is compound12, from 3*(5-1). */
        REXXC_line = 88;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE5_103), compound12);
        j-=1;
        REXXC_line = 89;
        if (!(REXXC_GreaterVN_)(&VALUE5_103, 10))
        {
            goto IF_ELSE_9_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE5_103, NULL);
        goto IF_END_9_LABEL;


    IF_ELSE_9_LABEL:

        REXXC_line = 90;
        REXXC_Say(&constant75, &VALUE5_103, NULL);

    IF_END_9_LABEL:

        /* TOTAL goes from 30 to 45. */
        REXXC_line = 91;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE5_103, &constBuf[j++]));
        j-=1;
        REXXC_line = 92;
        (REXXC_Assign)(&I_120, &constant18);
        /* The write-back before the calls of item 4 has left state 0 already. With this line the
           loop does not depend on that and stays right whatever runs before it. */
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        REXXC_line = 92;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 5)))
        {
            goto DO_5_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 93;
        /* COUNT goes from 10 to 15. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 94;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 5 == COUNT_122_w : REXXC_EqualNV_(5, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_10_LABEL;
        }
        else
        {
        }

    IF_END_10_LABEL:

        REXXC_line = 92;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 97;
            /* TOTAL is 45, between the limits 25 and 100, so "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 100))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 98;
            if ((REXXC_EqualVN_)(&TOTAL_123, 25))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 100;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 102;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE5_103, REXXC_EvalCompoundKept(&NAMES_1_S, compound13))));
        j-=1;
        k-=1;
        REXXC_line = 103;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* The call fills hold[0] before NAMES.5 is fetched for the line below, which fixes the
           order of the two. */
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE5_103))));
        (REXXC_Assign)(&LINE5_102, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound14), NULL));
        j-=3;
        k-=1;
        REXXC_line = 104;
        REXXC_ParseValue(&LINE5_102, parseTemplate4, FALSE);
        REXXC_line = 105;
        REXXC_Say(&FIRST5_101, &constant74, &REST5_100, NULL);
        REXXC_line = 107;
        (REXXC_Assign)(&VALUE6_99, &constant55);
        /* Item 6: VALUE6 is 18 and is stored under the tail "6". That tail is constant25, the
           entry that gave VALUE2 its value in segment0. */
        REXXC_line = 108;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE6_99), compound15);
        j-=1;
        REXXC_line = 109;
        if (!(REXXC_GreaterVN_)(&VALUE6_99, 10))
        {
            goto IF_ELSE_11_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE6_99, NULL);
        goto IF_END_11_LABEL;


    IF_ELSE_11_LABEL:

        REXXC_line = 110;
        REXXC_Say(&constant75, &VALUE6_99, NULL);

    IF_END_11_LABEL:

        /* TOTAL goes from 45 to 63. */
        REXXC_line = 111;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE6_99, &constBuf[j++]));
        j-=1;
        REXXC_line = 112;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 112;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 6 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 6)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 113;
        /* COUNT goes from 15 to 21, the sum of the loop limits 1 to 6. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 114;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 6 == COUNT_122_w : REXXC_EqualNV_(6, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_12_LABEL;
        }
        else
        {
        }

    IF_END_12_LABEL:

        REXXC_line = 112;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 117;
            /* TOTAL is 63 against the limits 120 and 30, so neither case applies. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 120))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 118;
            if ((REXXC_EqualVN_)(&TOTAL_123, 30))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 120;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 122;
        /* Writes COUNT 21 and I 7 to the entries. This is the last write of a newer COUNT before
           loop 7 raises it again. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE6_99, REXXC_EvalCompoundKept(&NAMES_1_S, compound16))));
        j-=1;
        k-=1;
        REXXC_line = 123;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE6_99))));
        (REXXC_Assign)(&LINE6_98, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound17), NULL));
        j-=3;
        k-=1;
        REXXC_line = 124;
        REXXC_ParseValue(&LINE6_98, parseTemplate5, FALSE);
        REXXC_line = 125;
        REXXC_Say(&FIRST6_97, &constant74, &REST6_96, NULL);
        REXXC_line = 127;
        (REXXC_Assign)(&VALUE7_95, &constant47);
        /* Item 7: VALUE7 is 21. The value is reported and counted in this segment, while the line
           for it is built in segment2. */
        REXXC_line = 128;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE7_95), compound18);
        j-=1;
        REXXC_line = 129;
        if (!(REXXC_GreaterVN_)(&VALUE7_95, 10))
        {
            goto IF_ELSE_13_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE7_95, NULL);
        goto IF_END_13_LABEL;


    IF_ELSE_13_LABEL:

        REXXC_line = 130;
        REXXC_Say(&constant75, &VALUE7_95, NULL);

    IF_END_13_LABEL:

        /* TOTAL goes from 63 to 84. */
        REXXC_line = 131;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE7_95, &constBuf[j++]));
        j-=1;
        REXXC_line = 132;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        REXXC_line = 132;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 7 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 7)))
        {
            goto DO_7_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 133;
        /* COUNT goes from 21 to 28. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 134;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 7 == COUNT_122_w : REXXC_EqualNV_(7, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_14_LABEL;
        }
        else
        {
        }

    IF_END_14_LABEL:

        REXXC_line = 132;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 137;
            /* TOTAL is 84 against the limits 140 and 35, and "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 140))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 138;
            if ((REXXC_EqualVN_)(&TOTAL_123, 35))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 140;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        /* No call has followed loop 7, so COUNT 28 and I 8 may exist only in the shadows. Without
           these two writes segment2 would go on from COUNT 21, the value written before the calls
           of item 6. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 2;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 2;
        return (2);
}

/* Templates for LINE7 to LINE10, the lines that segment2 builds and splits. LINE11 is built in
   segment3, after the next break. */
static const RexxParseArgType parseTemplate6[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST7_93),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST7_92),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate7[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST8_89),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST8_88),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate8[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST9_85),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST9_84),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate9[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST10_81),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST10_80),
                                                  PARSE_ITEM_END};
 
/* Starts with the DESCRIBE calls of item 7, handles items 8 to 10 in full and ends within item 11,
   after its loop. It has to follow segment1, which sets VALUE7 and NAMES.7. TOTAL goes from 84 to
   198 and COUNT from 28 to 66. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[1];
    long long COUNT_122_w = 0;
    int COUNT_122_s = 0;
    long long I_120_w = 0;
    int I_120_s = 0;
    long long typed0 = 0;
        REXXC_line = 142;
        /* Both states are 0, as the function has only just begun, so nothing is written. The
           entries are current because segment1 wrote its shadows back before it returned. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        /* DESCRIBE gets VALUE7, 21, and NAMES.7, set by the segment before. It reads its arguments
           from the list built here, so the break between the segments makes no difference to it. */
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE7_95, REXXC_EvalCompoundKept(&NAMES_1_S, compound19))));
        j-=1;
        k-=1;
        REXXC_line = 143;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE7_95))));
        (REXXC_Assign)(&LINE7_94, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound20), NULL));
        j-=3;
        k-=1;
        REXXC_line = 144;
        REXXC_ParseValue(&LINE7_94, parseTemplate6, FALSE);
        REXXC_line = 145;
        REXXC_Say(&FIRST7_93, &constant74, &REST7_92, NULL);
        REXXC_line = 147;
        (REXXC_Assign)(&VALUE8_91, &constant38);
        /* Item 8: VALUE8 is 24, and its tail lists start at compound21, from 3*(8-1). */
        REXXC_line = 148;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE8_91), compound21);
        j-=1;
        REXXC_line = 149;
        if (!(REXXC_GreaterVN_)(&VALUE8_91, 10))
        {
            goto IF_ELSE_15_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE8_91, NULL);
        goto IF_END_15_LABEL;


    IF_ELSE_15_LABEL:

        REXXC_line = 150;
        REXXC_Say(&constant75, &VALUE8_91, NULL);

    IF_END_15_LABEL:

        /* TOTAL goes from 84 to 108. */
        REXXC_line = 151;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE8_91, &constBuf[j++]));
        j-=1;
        REXXC_line = 152;
        (REXXC_Assign)(&I_120, &constant18);
        activeLoopStack[loopIndex++] = 8;

    DO_8_TOP:

        REXXC_line = 152;
        /* Eight passes. As the first loop of its segment it needs no reset of I_120_s, which has
           been 0 since the declaration. */
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 8 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 8)))
        {
            goto DO_8_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 153;
        /* COUNT goes from 28, the value segment1 wrote back, to 36. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 154;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 8 == COUNT_122_w : REXXC_EqualNV_(8, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_16_LABEL;
        }
        else
        {
        }

    IF_END_16_LABEL:

        REXXC_line = 152;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_8_TOP;

    DO_8_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 157;
            /* TOTAL has passed 100 for the first time, at 108, but the limit has grown to 160 with
               the item number. The other limit is 40, so "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 160))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 158;
            if ((REXXC_EqualVN_)(&TOTAL_123, 40))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 160;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 162;
        /* Brings COUNT 36 and I 9 into the entries before the calls of item 8. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE8_91, REXXC_EvalCompoundKept(&NAMES_1_S, compound22))));
        j-=1;
        k-=1;
        REXXC_line = 163;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE8_91))));
        (REXXC_Assign)(&LINE8_90, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound23), NULL));
        j-=3;
        k-=1;
        REXXC_line = 164;
        REXXC_ParseValue(&LINE8_90, parseTemplate7, FALSE);
        REXXC_line = 165;
        REXXC_Say(&FIRST8_89, &constant74, &REST8_88, NULL);
        REXXC_line = 167;
        (REXXC_Assign)(&VALUE9_87, &constant43);
        /* Item 9: VALUE9 is 27. The tail "9" is constant28, the entry that supplied VALUE3. */
        REXXC_line = 168;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE9_87), compound24);
        j-=1;
        REXXC_line = 169;
        if (!(REXXC_GreaterVN_)(&VALUE9_87, 10))
        {
            goto IF_ELSE_17_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE9_87, NULL);
        goto IF_END_17_LABEL;


    IF_ELSE_17_LABEL:

        REXXC_line = 170;
        REXXC_Say(&constant75, &VALUE9_87, NULL);

    IF_END_17_LABEL:

        /* TOTAL goes from 108 to 135. */
        REXXC_line = 171;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE9_87, &constBuf[j++]));
        j-=1;
        REXXC_line = 172;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 9;

    DO_9_TOP:

        REXXC_line = 172;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 9 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 9)))
        {
            goto DO_9_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 173;
        /* COUNT goes from 36 to 45. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 174;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 9 == COUNT_122_w : REXXC_EqualNV_(9, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_18_LABEL;
        }
        else
        {
        }

    IF_END_18_LABEL:

        REXXC_line = 172;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_9_TOP;

    DO_9_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 177;
            /* TOTAL is 135 against the limits 180 and 45. It is COUNT that stands at 45 here, but
               the SELECT looks at TOTAL alone, so "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 180))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 178;
            if ((REXXC_EqualVN_)(&TOTAL_123, 45))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 180;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 182;
        /* Brings COUNT 45 and I 10 into the entries before the calls of item 9. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE9_87, REXXC_EvalCompoundKept(&NAMES_1_S, compound25))));
        j-=1;
        k-=1;
        REXXC_line = 183;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE9_87))));
        (REXXC_Assign)(&LINE9_86, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound26), NULL));
        j-=3;
        k-=1;
        REXXC_line = 184;
        REXXC_ParseValue(&LINE9_86, parseTemplate8, FALSE);
        REXXC_line = 185;
        REXXC_Say(&FIRST9_85, &constant74, &REST9_84, NULL);
        REXXC_line = 187;
        (REXXC_Assign)(&VALUE10_83, &constant48);
        /* Item 10: VALUE10 is 30, and its lists start at compound27, from 3*(10-1). */
        REXXC_line = 188;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE10_83), compound27);
        j-=1;
        REXXC_line = 189;
        if (!(REXXC_GreaterVN_)(&VALUE10_83, 10))
        {
            goto IF_ELSE_19_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE10_83, NULL);
        goto IF_END_19_LABEL;


    IF_ELSE_19_LABEL:

        REXXC_line = 190;
        REXXC_Say(&constant75, &VALUE10_83, NULL);

    IF_END_19_LABEL:

        /* TOTAL goes from 135 to 165. */
        REXXC_line = 191;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE10_83, &constBuf[j++]));
        j-=1;
        REXXC_line = 192;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 10;

    DO_10_TOP:

        REXXC_line = 192;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 10)))
        {
            goto DO_10_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 193;
        /* COUNT goes from 45 to 55. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 194;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 10 == COUNT_122_w : REXXC_EqualNV_(10, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_20_LABEL;
        }
        else
        {
        }

    IF_END_20_LABEL:

        REXXC_line = 192;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_10_TOP;

    DO_10_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 197;
            /* TOTAL is 165 against the limits 200 and 50, so the last case applies. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 200))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 198;
            if ((REXXC_EqualVN_)(&TOTAL_123, 50))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 200;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 202;
        /* Writes COUNT 55 and I 11 back, the last such write before loop 11. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE10_83, REXXC_EvalCompoundKept(&NAMES_1_S, compound28))));
        j-=1;
        k-=1;
        REXXC_line = 203;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE10_83))));
        (REXXC_Assign)(&LINE10_82, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound29), NULL));
        j-=3;
        k-=1;
        REXXC_line = 204;
        REXXC_ParseValue(&LINE10_82, parseTemplate9, FALSE);
        REXXC_line = 205;
        REXXC_Say(&FIRST10_81, &constant74, &REST10_80, NULL);
        REXXC_line = 207;
        (REXXC_Assign)(&VALUE11_79, &constant46);
        /* Item 11: VALUE11 is 33 and goes to NAMES.11. segment3 reads both again for the DESCRIBE
           calls. */
        REXXC_line = 208;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE11_79), compound30);
        j-=1;
        REXXC_line = 209;
        if (!(REXXC_GreaterVN_)(&VALUE11_79, 10))
        {
            goto IF_ELSE_21_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE11_79, NULL);
        goto IF_END_21_LABEL;


    IF_ELSE_21_LABEL:

        REXXC_line = 210;
        REXXC_Say(&constant75, &VALUE11_79, NULL);

    IF_END_21_LABEL:

        /* TOTAL goes from 165 to 198. It is written straight to the entry, so the SELECT in
           segment3 finds it without a write-back. */
        REXXC_line = 211;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE11_79, &constBuf[j++]));
        j-=1;
        REXXC_line = 212;
        (REXXC_Assign)(&I_120, &constant18);
        I_120_s = 0;
        activeLoopStack[loopIndex++] = 11;

    DO_11_TOP:

        REXXC_line = 212;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 11 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 11)))
        {
            goto DO_11_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 213;
        /* COUNT goes from 55 to 66. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 214;
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 11 == COUNT_122_w : REXXC_EqualNV_(11, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_22_LABEL;
        }
        else
        {
        }

    IF_END_22_LABEL:

        REXXC_line = 212;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_11_TOP;

    DO_11_BOTTOM:

        loopIndex--;
        /* Loop 11 has just changed both shadows and the function is about to end. Without these
           writes loop 12 in segment3 would raise COUNT from 55 instead of 66, and the loops after
           it would work with wrong numbers. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 2;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 2;
        return (3);
}

/* Templates for the last two lines, LINE11 and LINE12. The templates after them belong to
   statements near the end of segment3. */
static const RexxParseArgType parseTemplate10[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST11_77),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST11_76),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate11[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST12_73),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST12_72),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate12[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, V_70),
                                                   PARSE_ITEM_END};
/* Three targets in a row: the first two take one word each and the last takes what remains of the
   text. */
static const RexxParseArgType parseTemplate13[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_69),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_68),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Z_67),
                                                   PARSE_ITEM_END};
static const RexxParseArgType parseTemplate14[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRSTARG_66),
                                                   PARSE_ITEM_IGNORE,
                                                   PARSE_ITEM_END};
 
/* Starts with the SELECT of item 11, handles item 12 and then runs five loops of other kinds on
   COUNT, a C counter and K. It begins with TOTAL 198 and COUNT 66 from segment2. The program ends
   from inside the last loop, through EXIT_LABEL, and not by a return to REXXC_Function. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Counts the passes of loop 15. That loop has no REXX variable, so a plain C number is enough
       and nothing has to be written back for it. It gets its 0 just before the loop. */
    long loopCounter15;
    SYMBOL_ENTRY *hold[1];
    long long COUNT_122_w = 0;
    int COUNT_122_s = 0;
    long long I_120_w = 0;
    int I_120_s = 0;
    /* K is first used by loop 16, but its shadow lasts for the whole function. That is why the
       checks before the calls below include it, with its state still 0. */
    long long K_71_w = 0;
    int K_71_s = 0;
    long long typed0 = 0;
        do
        {
            REXXC_line = 217;
            /* TOTAL is 198 against the limits 220 and 55, so "under" is said. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 220))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 218;
            if ((REXXC_EqualVN_)(&TOTAL_123, 55))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 220;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 222;
        /* Nothing in this segment has changed the three variables yet, so the checks find state 0
           and write nothing. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        if (K_71_s) REXXC_WriteShadow(&K_71, K_71_w, K_71_s), K_71_s = 0;
        /* Passes VALUE11, 33, and NAMES.11, both stored near the end of segment2. */
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE11_79, REXXC_EvalCompoundKept(&NAMES_1_S, compound31))));
        j-=1;
        k-=1;
        REXXC_line = 223;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        if (K_71_s) REXXC_WriteShadow(&K_71, K_71_w, K_71_s), K_71_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE11_79))));
        (REXXC_Assign)(&LINE11_78, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound32), NULL));
        j-=3;
        k-=1;
        REXXC_line = 224;
        REXXC_ParseValue(&LINE11_78, parseTemplate10, FALSE);
        REXXC_line = 225;
        REXXC_Say(&FIRST11_77, &constant74, &REST11_76, NULL);
        REXXC_line = 227;
        (REXXC_Assign)(&VALUE12_75, &constant37);
        /* Item 12, the last: VALUE12 is 36 and its lists start at compound33, from 3*(12-1). */
        REXXC_line = 228;
        (REXXC_SetCompound)(&NAMES_1_S, REXXC_Join(&constant34, &VALUE12_75), compound33);
        j-=1;
        REXXC_line = 229;
        if (!(REXXC_GreaterVN_)(&VALUE12_75, 10))
        {
            goto IF_ELSE_23_LABEL;
        }
        else
        {
        }
        REXXC_Say(&constant103, &VALUE12_75, NULL);
        goto IF_END_23_LABEL;


    IF_ELSE_23_LABEL:

        REXXC_line = 230;
        REXXC_Say(&constant75, &VALUE12_75, NULL);

    IF_END_23_LABEL:

        /* TOTAL goes from 198 to 234, the sum of the twelve values from 3 to 36. No later
           statement of the main program changes it. */
        REXXC_line = 231;
        (REXXC_Assign)(&TOTAL_123, REXXC_Add(&TOTAL_123, &VALUE12_75, &constBuf[j++]));
        j-=1;
        REXXC_line = 232;
        (REXXC_Assign)(&I_120, &constant18);
        activeLoopStack[loopIndex++] = 12;

    DO_12_TOP:

        REXXC_line = 232;
        if ((REXXC_TYPED_READY(I_120, I_120_w, I_120_s) ? I_120_w > 12 : REXXC_GreaterVN_(REXXC_Current(&I_120, I_120_s, I_120_w), 12)))
        {
            goto DO_12_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 233;
        /* COUNT goes from 66 to 78, the sum of the limits of the twelve loops. The loops that
           follow start from this number. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 1 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(1, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 234;
        /* COUNT is 67 to 78 in this loop, far past 12, so the test is not met. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? 12 == COUNT_122_w : REXXC_EqualNV_(12, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w))))
        {
            goto IF_END_24_LABEL;
        }
        else
        {
        }

    IF_END_24_LABEL:

        REXXC_line = 232;
        if (REXXC_TYPED_READY(I_120, I_120_w, I_120_s) && REXXC_FitsWhole(typed0 = I_120_w + 1))
            I_120_w = typed0, I_120_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_120, I_120_s, I_120_w), 1);
            I_120_s = 0;
        }
        goto DO_12_TOP;

    DO_12_BOTTOM:

        loopIndex--;
        do
        {
            REXXC_line = 237;
            /* This is the nearest TOTAL comes to its first limit, 234 against 240, but it is still
               not above it. The exact match would need 60, so "under" is said once more, as for
               all the items before. */
            if ((REXXC_GreaterVN_)(&TOTAL_123, 240))
            {
                REXXC_Say(&constant8, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 238;
            if ((REXXC_EqualVN_)(&TOTAL_123, 60))
            {
                REXXC_Say(&constant80, &TOTAL_123, NULL);
                break;
            }
            REXXC_line = 240;
            REXXC_Say(&constant7, &TOTAL_123, NULL);
        }
        while (0);
        REXXC_line = 242;
        /* Writes COUNT 78 and I 13 back before the last two calls of DESCRIBE. The loops after
           them make no calls to a label, so COUNT can stay in its shadow from there on. */
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        if (K_71_s) REXXC_WriteShadow(&K_71, K_71_w, K_71_s), K_71_s = 0;
        REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &VALUE12_75, REXXC_EvalCompoundKept(&NAMES_1_S, compound34))));
        j-=1;
        k-=1;
        REXXC_line = 243;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 0;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 0;
        if (K_71_s) REXXC_WriteShadow(&K_71, K_71_w, K_71_s), K_71_s = 0;
        /* The third use of item 12: the result for VALUE12 is kept first, then joined with "and"
           and NAMES.12 into LINE12. */
        hold[0] = REXXC_Returned(REXXC_Function(DESCRIBE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &VALUE12_75))));
        (REXXC_Assign)(&LINE12_74, REXXC_BlankJoin(hold[0], &constant31, (REXXC_EvalCompound)(&NAMES_1_S, compound35), NULL));
        j-=3;
        k-=1;
        REXXC_line = 244;
        REXXC_ParseValue(&LINE12_74, parseTemplate11, FALSE);
        REXXC_line = 245;
        REXXC_Say(&FIRST12_73, &constant74, &REST12_72, NULL);
        activeLoopStack[loopIndex++] = 13;

    DO_13_TOP:

        REXXC_line = 246;
        /* A DO WHILE, tested before each pass, so with COUNT at 100 or more the body would not run
           at all. COUNT goes 78, 85, 92, 99, 106, which makes four passes; 99 still counts as
           below the limit. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? COUNT_122_w < 100 : REXXC_LessVN_(REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), 100)))
        {
            goto DO_13_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 247;
        /* The same two ways as for the steps of 1, here with 7. The sum is checked for size before
           the shadow takes it. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 7 + COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_AddNV(7, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        goto DO_13_TOP;

    DO_13_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 14;

    DO_14_TOP:

        REXXC_line = 250;
        /* A DO UNTIL: the body stands before the test, so it runs at least once. COUNT comes in as
           106 and is doubled to 212. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = 2 * COUNT_122_w))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_MultiplyNV(2, REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        /* The UNTIL belongs to the DO statement, so the number goes back from 250 to 249 for the
           test. */
        REXXC_line = 249;
        /* Back to the top as long as COUNT is not above 200. It is 212 after the first pass, so
           the loop ends there. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? COUNT_122_w > 200 : REXXC_GreaterVN_(REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), 200)))
        {
            goto DO_14_TOP;
        }
        else
        {
        }

    DO_14_BOTTOM:

        loopIndex--;
        /* Has to be 0 before the label, since a jump back to DO_15_TOP must not start the count
           again. */
        loopCounter15 = 0;
        activeLoopStack[loopIndex++] = 15;

    DO_15_TOP:

        /* Checked before the pass, with the counter at 0, 1 and 2 for the three passes that run.
           At 3 the loop is left. */
        if (loopCounter15 == 3)
            goto DO_15_BOTTOM;
        REXXC_line = 253;
        puts("three times");
        loopCounter15++;
        goto DO_15_TOP;

    DO_15_BOTTOM:

        loopIndex--;
        REXXC_line = 255;
        (REXXC_Assign)(&K_71, &constant41);
        /* K has just been set to 10 in its entry. The state of its shadow is still 0, so the test
           below starts from that value. */
        activeLoopStack[loopIndex++] = 16;

    DO_16_TOP:

        REXXC_line = 255;
        /* The loop counts upward with the limit 1, and K starts at 10, which is above it. The
           first test already leaves the loop, so "never" is not printed. */
        if ((REXXC_TYPED_READY(K_71, K_71_w, K_71_s) ? K_71_w > 1 : REXXC_GreaterVN_(REXXC_Current(&K_71, K_71_s, K_71_w), 1)))
        {
            goto DO_16_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 256;
        puts("never");
        REXXC_line = 255;
        if (REXXC_TYPED_READY(K_71, K_71_w, K_71_s) && REXXC_FitsWhole(typed0 = K_71_w + 1))
            K_71_w = typed0, K_71_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_71, K_71_s, K_71_w), 1);
            K_71_s = 0;
        }
        goto DO_16_TOP;

    DO_16_BOTTOM:

        loopIndex--;
        activeLoopStack[loopIndex++] = 17;

    DO_17_TOP:

        REXXC_line = 259;
        /* A loop without a limit: nothing is tested at the top, and each pass takes 1 from COUNT,
           which comes in as 212. */
        if (REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) && REXXC_FitsWhole(typed0 = COUNT_122_w - 1))
            COUNT_122_w = typed0, COUNT_122_s = 1;
        else
        {
            REXXC_Assign(&COUNT_122, REXXC_SubtractVN(REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), 1, &constBuf[j++]));
            j-=1;
            COUNT_122_s = 0;
        }
        REXXC_line = 260;
        /* Once COUNT is below 150 the program ends. That is so at 149, after 63 passes; at 150 the
           loop still goes round. */
        if (!(REXXC_TYPED_READY(COUNT_122, COUNT_122_w, COUNT_122_s) ? COUNT_122_w < 150 : REXXC_LessVN_(REXXC_Current(&COUNT_122, COUNT_122_s, COUNT_122_w), 150)))
        {
            goto IF_END_25_LABEL;
        }
        else
        {
        }
        /* This is an exit from the whole program, not a jump behind the loop, and it is the loop's
           one way out. */
        goto EXIT_LABEL;

    IF_END_25_LABEL:

        goto DO_17_TOP;

    DO_17_BOTTOM:

        loopIndex--;
        REXXC_line = 262;
        system("echo done");
        REXXC_line = 263;
        REXXC_Parse("QUILLFEN 2.0 18 May 1992", parseTemplate12, FALSE);
        REXXC_line = 264;
        REXXC_Parse("a b c", parseTemplate13, FALSE);
        REXXC_line = 265;
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate14, FALSE);
        REXXC_line = 266;
        REXXC_Say(&X_69, &Y_68, &Z_67, &FIRSTARG_66, NULL);
        goto EXIT_LABEL;
        if (COUNT_122_s) REXXC_WriteShadow(&COUNT_122, COUNT_122_w, COUNT_122_s), COUNT_122_s = 2;
        if (I_120_s) REXXC_WriteShadow(&I_120, I_120_w, I_120_s), I_120_s = 2;
        if (K_71_s) REXXC_WriteShadow(&K_71, K_71_w, K_71_s), K_71_s = 2;
        return (4);

    EXIT_LABEL:

        /* Returns to the setjmp in runProgram. The loop in REXXC_Function that called this segment
           does not resume, so segment4 is not run on behind the main program. */
        longjmp(env, 1);
}

/* The first word of the argument line goes to WHAT and the rest to LABEL, the reverse of the order
   in which DESCRIBE puts them into its result. The targets are the routine's own _in0 entries. */
static const RexxParseArgType parseTemplate15[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WHAT_65_in0),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, LABEL_64_in0),
                                                   PARSE_ITEM_END};
 
/* The routine DESCRIBE. It takes its arguments as one line, splits it into two variables of its
   own and returns a text through activation->returnValue. Having its own segment, it is reached
   through labelSegment and runs alone. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DESCRIBE_LABEL:

        ;
        /* Opens a scope for the routine. The next line is the other half: it tells REXXC_Function
           to end the scope, so no way out of this segment has to do it. The two belong together. */
        scope++;
        activation->killScope = TRUE;
        /* Both variables are made the routine's own after the scope has been raised and before the
           parse below stores into them. */
        REXXC_OwnVariable(&LABEL_64_in0);
        REXXC_OwnVariable(&WHAT_65_in0);
        /* TOTAL is the one variable of the main program that is exposed to the routine, although
           the statements below do not use it. */
        REXXC_Expose(&TOTAL_123);
        REXXC_line = 269;
        /* The main program calls with VALUE and NAMES. as two arguments or with VALUE alone. In
           the second case the value is the whole line, so WHAT takes it and nothing is left for
           LABEL. */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate15, FALSE);
        REXXC_line = 270;
        /* The test is turned round: if the two are not equal, the first RETURN is skipped and the
           result is built from the arguments instead. */
        if (!REXXC_EqualSV_("", &WHAT_65_in0))
        {
            goto IF_END_26_LABEL;
        }
        else
        {
        }
        /* The constant lies at file level and outlives the call, so its address can be handed back
           as it is. The text built further down goes through REXXC_Return instead. */
        activation->returnValue = &constant109;
        /* fn tells how the code was reached: it is MAIN_PROGRAM_L if the main program itself has
           run into these statements. A RETURN then means the end of the program with this value,
           not a return to a caller. For a call to DESCRIBE, fn is 1 and this is skipped. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_26_LABEL:

        REXXC_line = 271;
        /* Puts LABEL first, then ":", then WHAT. The inner join has to be finished before the
           outer one can use it. */
        activation->returnValue = REXXC_Return(REXXC_Join(REXXC_Join(&LABEL_64_in0, &constant29), &WHAT_65_in0));
        /* There were two joins, so j goes back by two. This comes after REXXC_Return has been
           given the text. */
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        /* Ends the loop in REXXC_Function, which then closes the scope and returns the value. */
        return (SEGMENT_RETURNS);
}

/* Targets for TALLY: the first word of its argument line goes to A_63_in1 and the rest to
   B_62_in1. */
static const RexxParseArgType parseTemplate16[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A_63_in1),
                                                   PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, B_62_in1),
                                                   PARSE_ITEM_END};
 
/* The routine TALLY, which returns the sum of its two parts: an argument line of 2 3 gives 5. It
   follows the same steps as DESCRIBE, first the scope, then the variables, then the parse. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TALLY_LABEL:

        ;
        scope++;
        /* Without this the scope raised just above would stay open after the routine returned. */
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_63_in1);
        REXXC_OwnVariable(&B_62_in1);
        REXXC_line = 273;
        /* The last argument is TRUE here, while the other parses in the program pass FALSE. */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate16, TRUE);
        REXXC_line = 274;
        /* The sum is made in a constBuf slot and goes through REXXC_Return before j is put back,
           because the next addition will use the same slot. */
        activation->returnValue = REXXC_Return(REXXC_Add(&A_63_in1, &B_62_in1, &constBuf[j++]));
        j-=1;
        /* With fn MAIN_PROGRAM_L the main program would have run into this code, and the RETURN
           ends it with the sum as its result. A call by label goes on to RETURN_LABEL. */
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

/* The position in this table is the number that a segment returns to name its successor and that
   labelSegment holds. segment0 returns 1, segment1 returns 2 and segment2 returns 3, so a segment
   that is moved or added changes those numbers too. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
    segment5,
};

/* Gives the segment that holds each label. The main program is spread over segments 0 to 3, but
   only its start is listed; the others are reached through the results of the segments before
   them. -1 stands for a name that is not in the program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    4,  /* DESCRIBE_L */
    5,  /* TALLY_L */
    -1  /* UNKNOWN */
};

/* Runs the main program or a label. The label is turned into a segment, the segments are run in
   turn with one shared Activation, and then the scope and the line number are put right. A name
   without a label goes to REXXC_Run instead. Calls may be nested, as when segment0 calls DESCRIBE,
   because the state of a call is in these locals. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* The calls in this program pass a number in range, so the name is not looked at and may be
       NULL. A caller with only a name has to pass a number outside 0 to 2 to get the search. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Table index 0 is label 1, hence the + 1: TALLY is found at index 1 and gives 2. A name
           that is not found gets UNKNOWN, 3, which is still a valid index into labelSegment. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Only UNKNOWN has a negative segment in this program, and for it the conditional picks
       labelName, the name the caller passed. No scope has been opened and REXXC_line has not been
       touched here, so the early return skips nothing that is needed. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* For the main program this runs segments 0, 1, 2 and 3 in turn; for DESCRIBE it runs segment
       4 and stops. fn is passed unchanged to all of them, so they can still tell what was called,
       while entry falls back to MAIN_PROGRAM_L after the first. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Done after the last segment, so the variables of the routine are still there while it works
       out its result. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    /* NULL if no RETURN with a value was carried out. A caller that needs a result passes it
       through REXXC_Returned, as the main program does for the LINE variables. */
    return (activation.returnValue);
}
