/* QUILLFEN: run_results_handed_over.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small Rexx program as C, exercising how routine results reach their callers: inside
   expressions, through RESULT after a CALL, by recursion and with omitted arguments. main joins
   the command line into one string and runs runProgram, which enters REXXC_Function with the main
   label; from there routine calls come back through REXXC_Function, which picks a segment function
   and hands back its value. Variables and constants are file-level symbol entries, while j and k
   index shared working buffers that each statement must give back. Routines raise scope and leave
   lowering it to REXXC_Function. The main segment ends by a longjmp to runProgram, not by
   returning. */
#define MAIN_PROGRAM_L      0
/* Label numbers from here on are one more than the label's index in labelTable, because the main
   program takes 0 and has no name there. They also index labelSegment, so a new label means
   changing the three together. */
#define NOTHING_L           1
#define WRAP_L              2
#define TWICE_L             3
#define PICK_L              4
#define OMIT_L              5
#define BUMP_L              6
#define MANY_L              7
#define JOIN_L              8
#define ADD_L               9
#define DEPTH_L             10
#define FACT_L              11
/* Must stay one past the last real label: REXXC_Function uses it as the upper bound of its range
   test and as the index of the -1 entry in labelSegment. */
#define UNKNOWN             12
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Used to find a label by name, with NULL marking the end. The order must match the label numbers:
   "WRAP" sits at index 1 and WRAP_L is 2. */
char *labelTable[] = {"NOTHING",
                      "WRAP",
                      "TWICE",
                      "PICK",
                      "OMIT",
                      "BUMP",
                      "MANY",
                      "JOIN",
                      "ADD",
                      "DEPTH",
                      "FACT",
                      NULL};
/* Program variables carry a name and an empty value at load time; segment0 gives each its starting
   value before the first statement runs. Entries without an _in suffix are the ones segment0 works
   on, and some routines, such as FACT and DEPTH, use them directly as well. */
SYMBOL_ENTRY SECOND_0 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_3 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NOTHING_32 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WRAP_36 = {"WRAP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWICE_33 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_5 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_30 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_6 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_35 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_34 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_38 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_37 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A20_27 = {"A20", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A16_12 = {"A16", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A17_11 = {"A17", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A14_14 = {"A14", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A15_13 = {"A15", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A12_16 = {"A12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A13_15 = {"A13", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A10_18 = {"A10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A11_17 = {"A11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_8 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A18_10 = {"A18", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A19_9 = {"A19", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A2_26 = {"A2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A3_25 = {"A3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A1_28 = {"A1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A6_22 = {"A6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A7_21 = {"A7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_1 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A4_24 = {"A4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A5_23 = {"A5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A8_20 = {"A8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A9_19 = {"A9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_31 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_7 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_29 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHICH_2 = {"WHICH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Entries with an _in suffix are private variables of single routines, kept apart from the
   same-named ones above: in0 belongs to ADD, in1 to BUMP, in2 to MANY, in3 to OMIT, in4 to PICK,
   in5 to TWICE and in6 to WRAP. Each is registered through REXXC_OwnVariable when its routine
   starts. */
SYMBOL_ENTRY A_5_in0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY STEP_3_in1 = {"STEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A1_28_in2 = {"A1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A10_18_in2 = {"A10", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A11_17_in2 = {"A11", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A12_16_in2 = {"A12", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A13_15_in2 = {"A13", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A14_14_in2 = {"A14", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A15_13_in2 = {"A15", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A16_12_in2 = {"A16", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A17_11_in2 = {"A17", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A18_10_in2 = {"A18", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A19_9_in2 = {"A19", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A2_26_in2 = {"A2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A20_27_in2 = {"A20", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A3_25_in2 = {"A3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A4_24_in2 = {"A4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A5_23_in2 = {"A5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A6_22_in2 = {"A6", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A7_21_in2 = {"A7", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A8_20_in2 = {"A8", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A9_19_in2 = {"A9", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_5_in3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_4_in3 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_1_in4 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SECOND_0_in4 = {"SECOND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHICH_2_in4 = {"WHICH", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY VALUE_7_in5 = {"VALUE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_8_in6 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Constants have no name and hold -1 where variables hold 0. The two numbers after the flags are
   the text length and that length plus one for the terminator, here 7 and 8, so editing a text
   means editing both. They are shared by many statements and must not be modified. */
SYMBOL_ENTRY constant0 = {NULL, {56490, 0, 0.000000, "by call", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {12852, 0, 0.000000, "SECOND", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {31902, 0, 0.000000, "omitted [", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {59606, 0, 0.000000, "long text here", 0, 0, 1, 1, 1, 0, 0, 14, 15, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {8482, 0, 0.000000, "STEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {92, 0, 0.000000, "/", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Whole-number constants keep the binary value beside the text and have the first flag set, so
   both forms must agree when one is edited. */
SYMBOL_ENTRY constant11 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {9154, 0, 0.000000, "WRAP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {122, 0, 0.000000, "<", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {126, 0, 0.000000, ">", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {36882, 0, 0.000000, "result still", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {242, 13, 0.000000, "13", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {2554, 0, 0.000000, "A20", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {2542, 0, 0.000000, "A16", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {2540, 0, 0.000000, "A17", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {2538, 0, 0.000000, "A14", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {229, 40, 0.000000, "40", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {2536, 0, 0.000000, "A15", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {2534, 0, 0.000000, "A12", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {2532, 0, 0.000000, "A13", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {248, 19, 0.000000, "19", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {2530, 0, 0.000000, "A10", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {2528, 0, 0.000000, "A11", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {26484, 0, 0.000000, "second", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {15074, 0, 0.000000, "kept", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {2546, 0, 0.000000, "A18", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {2544, 0, 0.000000, "A19", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {230, 0, 0.000000, "r", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {2620, 0, 0.000000, "] [", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {8964, 0, 0.000000, "PICK", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {11370, 0, 0.000000, "OMIT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {65514, 0, 0.000000, "kept too", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {990, 0, 0.000000, "bb", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* The one constant with a fraction: its value sits in the floating field and the second flag is
   set instead of the first. */
SYMBOL_ENTRY constant84 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {614, 0, 0.000000, "A2", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {612, 0, 0.000000, "A3", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {608, 0, 0.000000, "A1", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {622, 0, 0.000000, "A6", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {620, 0, 0.000000, "A7", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {618, 0, 0.000000, "A4", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {616, 0, 0.000000, "A5", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {11464, 0, 0.000000, "MANY", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {626, 0, 0.000000, "A8", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {624, 0, 0.000000, "A9", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant96 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant97 = {NULL, {11934, 0, 0.000000, "JOIN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant98 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant99 = {NULL, {34894, 0, 0.000000, "function", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant100 = {NULL, {2722, 0, 0.000000, "ADD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant101 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant102 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant103 = {NULL, {3800, 0, 0.000000, "x y", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant104 = {NULL, {40986, 0, 0.000000, "DEPTH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant105 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant106 = {NULL, {10554, 0, 0.000000, "FACT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant107 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant108 = {NULL, {33538, 0, 0.000000, "WHICH", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct call yields 0 and starts the program. When EXIT_LABEL does longjmp(env, 1),
       setjmp yields 1, the body is skipped and runProgram returns normally to its caller, however
       deep the program was at that moment. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

/* Turns the separate arguments into the single string a Rexx program receives, then starts the
   runtime. The process status is 0 whenever control comes back here. */
int main(int argc, char **argv)
{
    /* Counting starts at 2 because argv[1] already begins the joined string; with fewer than two
       arguments the loop never runs, so a null argv[1] is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the terminator that ends the text joined so far and overwrites it with a blank,
           which relies on the argument strings lying back to back in memory. With argc 4 this
           happens twice, and the terminator of argv[3] stays to end the whole string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* The program name is set before the runtime is initialised and before any statement runs. */
    REXXC_file = "run_results_handed_over.rex";
    REXXC_Initialize();
    /* With no arguments NULL is passed instead of a string; otherwise argv[1] now stands for the
       whole joined line. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL in REXXC_Function and stays so for a routine that returns without a value,
       which is how NOTHING differs from the others. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a routine right after it raises scope, telling REXXC_Function that one REXXC_EndScope
       is owed on the way out. */
    int killScope;
} Activation;

/* Negative so that it can't be mistaken for an index into segments; any other value a segment
   returns names the segment to run next. */
#define SEGMENT_RETURNS             (-1)

/* The main program. It sets up the variables, runs the statements in source order and leaves
   through longjmp, so the clean-up at the end of REXXC_Function is not reached for this
   activation. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Holds partial results so that calls happen in a fixed left-to-right order. C doesn't fix the
       order in which function arguments are evaluated, so nesting two routine calls in one
       REXXC_Say could run them the wrong way round. */
    SYMBOL_ENTRY *hold[5];
    /* Native copy of the loop variable I, letting the loop count without going through the symbol
       entry on each step. */
    long long I_30_w = 0;
    /* State of the native copy: 1 after a native increment, meaning it is newer than I_30, and 0
       when the symbol entry is the one to read. It starts at 0, so the first test in the loop
       works from the value assigned to I_30. */
    int I_30_s = 0;
    /* Takes the incremented counter for the range check before it is accepted into I_30_w. */
    long long typed0 = 0;
     
    /* A Rexx variable that has not been assigned yields its own name in upper case, so each one
       first gets the constant with that text, for example N_6 gets "N". The parentheses around
       REXXC_Assign stop a function-like macro of the same name from being expanded. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SECOND_0, &constant3);
        (REXXC_Assign)(&FIRST_1, &constant90);
        (REXXC_Assign)(&WHICH_2, &constant108);
        (REXXC_Assign)(&STEP_3, &constant6);
        (REXXC_Assign)(&B_4, &constant29);
        (REXXC_Assign)(&A_5, &constant28);
        (REXXC_Assign)(&N_6, &constant33);
        (REXXC_Assign)(&VALUE_7, &constant102);
        (REXXC_Assign)(&TEXT_8, &constant65);
        (REXXC_Assign)(&A19_9, &constant71);
        (REXXC_Assign)(&A18_10, &constant70);
        (REXXC_Assign)(&A17_11, &constant51);
        (REXXC_Assign)(&A16_12, &constant48);
        (REXXC_Assign)(&A15_13, &constant55);
        (REXXC_Assign)(&A14_14, &constant53);
        (REXXC_Assign)(&A13_15, &constant58);
        (REXXC_Assign)(&A12_16, &constant56);
        (REXXC_Assign)(&A11_17, &constant61);
        (REXXC_Assign)(&A10_18, &constant60);
        (REXXC_Assign)(&A9_19, &constant95);
        (REXXC_Assign)(&A8_20, &constant94);
        (REXXC_Assign)(&A7_21, &constant89);
        (REXXC_Assign)(&A6_22, &constant88);
        (REXXC_Assign)(&A5_23, &constant92);
        (REXXC_Assign)(&A4_24, &constant91);
        (REXXC_Assign)(&A3_25, &constant86);
        (REXXC_Assign)(&A2_26, &constant85);
        (REXXC_Assign)(&A20_27, &constant47);
        (REXXC_Assign)(&A1_28, &constant87);
        (REXXC_Assign)(&COUNT_29, &constant107);
        (REXXC_Assign)(&I_30, &constant32);
        (REXXC_Assign)(&TOTAL_31, &constant98);
        (REXXC_Assign)(&NOTHING_32, &constant12);
        (REXXC_Assign)(&TWICE_33, &constant26);
        (REXXC_Assign)(&R_34, &constant39);
        (REXXC_Assign)(&RESULT_35, &constant37);
        (REXXC_Assign)(&WRAP_36, &constant14);
        (REXXC_Assign)(&T_37, &constant44);
        (REXXC_Assign)(&S_38, &constant41);
        /* Keeps the current source line in step with the statement being run. It is set before the
           work starts, and REXXC_Function puts it back after a call. */
        REXXC_line = 3;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* ARGS builds the argument list in exprBuf at index k, and the result of the call occupies
           a working slot until the statement gives it back. */
        hold[0] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant66))));
        hold[1] = REXXC_Join(hold[0], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant83)))));
        /* The third part nests one call in another, so WRAP sees the finished inner result: "<c>"
           becomes "<<c>>". The whole line is "<a><bb><<c>>", because REXXC_Join adds no blank. */
        REXXC_Say(REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant69))))))))), NULL);
        /* Gives back the working space only after REXXC_Say has used it. The six slots in j are
           four returned values and two joins; the four in k are the argument lists. Changing the
           expression means recounting both, or later statements will start from the wrong index. */
        j-=6;
        k-=4;
        REXXC_line = 4;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* The first two arguments of JOIN are computed ahead, so three results of the same routine
           are alive at once and each needs a slot of its own. */
        hold[0] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        hold[1] = REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        /* The last argument is a product, 3 times 4, which WRAP turns into "<12>" before JOIN puts
           the three texts together. */
        REXXC_Say(REXXC_Returned(REXXC_Function(JOIN_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, hold[0], hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], (REXXC_MultiplyNV)(3, &constant17, &constBuf[j++]))))))))), NULL);
        /* Five slots: four returned values and the product. */
        j-=5;
        k-=4;
        REXXC_line = 5;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* TWICE picks its method by the argument's type: 21 gives the number 42, while "x" further
           down gives "xx". */
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant46))));
        /* The first result is held before the second call, since both come from TWICE and both are
           needed for the sum. */
        hold[1] = REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant84)))), &constBuf[j++]);
        hold[2] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant75))));
        /* COPIES makes "ab" forty times, 80 characters; TWICE doubles that text to 160 and only
           the length is printed. It checks that a long result arrives whole. */
        REXXC_Say(hold[1], hold[2], CN((REXXC_TextLength)(REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant82, &constant54}))))))), NULL);
        /* Seven slots: four returned values, the sum, the converted length and the COPIES result. */
        j-=7;
        k-=4;
        REXXC_line = 6;
        /* Each assignment below is its own clause, so the write-back and the release of working
           space are done for each one separately. */
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        (REXXC_Assign)(&S_38, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant78)))));
        j-=1;
        k-=1;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        (REXXC_Assign)(&T_37, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant63)))));
        j-=1;
        k-=1;
        /* Prints both variables after the second call to WRAP, showing that the first result,
           "<first>", was not overwritten by "<second>". */
        REXXC_Say(&S_38, &T_37, NULL);
        REXXC_line = 7;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* Factorials of 10, 3 and 0 give 3628800, 6 and 1; the last one takes the branch without
           recursion. */
        hold[0] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant38))));
        hold[1] = REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant16))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant11)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 8;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* Runs the recursive DEPTH twice, holding the first result so that the second recursion
           can't come before it. */
        hold[0] = REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8)))), NULL);
        j-=2;
        k-=2;
        REXXC_line = 9;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* A routine run as a CALL statement hands its value to RESULT instead of to an expression.
           Here RESULT becomes "<by call>". */
        REXXC_SetResult(&RESULT_35, REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant0))));
        /* Only k is lowered, since the value went straight to REXXC_SetResult and not through
           REXXC_Returned, so no slot in j was used. */
        k-=1;
        REXXC_line = 10;
        REXXC_Say(&constant7, &RESULT_35, NULL);
        REXXC_line = 11;
        /* A call inside an expression leaves RESULT alone: R gets "<function>" and RESULT_35 is
           not written. */
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        (REXXC_Assign)(&R_34, REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant99)))));
        j-=1;
        k-=1;
        REXXC_line = 12;
        /* Prints "result still <by call> r <function>", which proves that the two ways of
           receiving a value don't mix. */
        REXXC_Say(&constant31, &RESULT_35, &constant72, &R_34, NULL);
        REXXC_line = 13;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* RESULT becomes the number 14, which the next statement uses as text, in arithmetic and
           as an argument. */
        REXXC_SetResult(&RESULT_35, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant21))));
        k-=1;
        REXXC_line = 14;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* RESULT and RESULT plus 1 are both held before WRAP is called, so the line shows the
           values as they stood at that point: "result 14 15 <14>". */
        hold[0] = REXXC_Held(&RESULT_35);
        hold[1] = REXXC_Held((REXXC_AddNV)(1, &RESULT_35, &constBuf[j++]));
        REXXC_Say(&constant7, hold[0], hold[1], REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &RESULT_35)))), NULL);
        /* Four slots: two held values, the sum and the returned value. Only one argument list was
           built. */
        j-=4;
        k-=1;
        REXXC_line = 15;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* NOTHING returns no value, so REXXC_SetResult gets NULL here. In Rexx that leaves RESULT
           without a value, and the next statement prints what RESULT then yields. */
        REXXC_SetResult(&RESULT_35, REXXC_Function(NOTHING_L, NULL, NULL));
        REXXC_line = 16;
        REXXC_Say(&constant96, &RESULT_35, NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&TOTAL_31, &constant11);
        REXXC_line = 18;
        (REXXC_Assign)(&I_30, &constant13);
        /* The push stands before DO_1_TOP and the matching pop after DO_1_BOTTOM, because the top
           label is passed again on every round and a push there would grow the stack each time. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 18;
        if ((REXXC_TYPED_READY(I_30, I_30_w, I_30_s) ? I_30_w > 5 : REXXC_GreaterVN_(REXXC_Current(&I_30, I_30_s, I_30_w), 5)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 19;
        /* Writing back inside the loop is needed on every round, since ADD and WRAP are called
           below and the last increment may exist only in I_30_w. */
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* TOTAL is held first because Rexx evaluates from left to right: it is read before the
           calls to ADD and WRAP run. */
        hold[0] = REXXC_Held(&TOTAL_31);
        /* Adds ADD(I, I*10), for example 1 + 10 = 11 on the first round. The product inside
           already uses j++, and a second plain j++ in the same argument list would be unsequenced,
           so the slot for the sum comes from REXXC_Slot. */
        hold[1] = REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(ADD_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Current(&I_30, I_30_s, I_30_w), REXXC_MultiplyVN(REXXC_Current(&I_30, I_30_s, I_30_w), 10, &constBuf[j++]))))), REXXC_Slot());
        /* Adds the length of "<1>", which is 3. The rounds give 14, 39, 75, 122 and 180, so the
           line after the loop prints 180. */
        REXXC_Assign(&TOTAL_31, REXXC_Add(hold[1], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&I_30, I_30_s, I_30_w))))))), &constBuf[j++]));
        /* Seven slots: the held total, the product, ADD's result, the first sum, WRAP's result,
           the converted length and the second sum. They are given back inside the loop, or the
           indexes would climb on every round. */
        j-=7;
        k-=2;
        /* The increment belongs to the DO clause, so the line goes back to 18 after the body set
           it to 19. */
        REXXC_line = 18;
        /* The native increment is kept only if the new value passes REXXC_FitsWhole. It goes
           through typed0 first, so I_30_w still has the old value when the check fails. */
        if (REXXC_TYPED_READY(I_30, I_30_w, I_30_s) && REXXC_FitsWhole(typed0 = I_30_w + 1))
            I_30_w = typed0, I_30_s = 1;
        else
        {
            /* Fallback that increments the symbol entry from the current form of I, after which
               the entry is the newer one and the state must be 0. */
            REXXC_IncrementN(REXXC_Current(&I_30, I_30_s, I_30_w), 1);
            I_30_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        /* Undoes the push made before the loop. */
        loopIndex--;
        REXXC_line = 21;
        REXXC_Say(&constant64, &TOTAL_31, NULL);
        REXXC_line = 22;
        /* The loop ends right after an increment, so the native copy may still be ahead of I_30
           here. */
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* Calls OMIT in three ways: with no argument list at all, with the first argument left
           out, and with only the first given. Each text is joined in turn, so the calls run in the
           order they are printed. */
        hold[0] = REXXC_Join(&constant4, REXXC_Returned(REXXC_Function(OMIT_L, NULL, NULL)));
        hold[1] = REXXC_Join(hold[0], &constant73);
        /* The NULL in the list is an omitted first argument, yet the count is still 2 because "b"
           keeps the second position. */
        hold[2] = REXXC_Join(hold[1], REXXC_Returned(REXXC_Function(OMIT_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, NULL, &constant68)))));
        hold[3] = REXXC_Join(hold[2], &constant73);
        hold[4] = REXXC_Join(hold[3], REXXC_Returned(REXXC_Function(OMIT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant66)))));
        REXXC_Say(REXXC_Join(hold[4], &constant62), NULL);
        /* Nine slots, six joins and three returned values, but only two argument lists, as the
           first call passed NULL. */
        j-=9;
        k-=2;
        REXXC_line = 23;
        (REXXC_Assign)(&COUNT_29, &constant11);
        REXXC_line = 24;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* The order matters because BUMP changes COUNT: the first call gives "<5>" and the second
           "<11>". COUNT itself is passed last and printed as 11, being read after both calls. */
        hold[0] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant18))));
        hold[1] = REXXC_Returned(REXXC_Function(BUMP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant20))));
        REXXC_Say(hold[0], hold[1], &COUNT_29, NULL);
        j-=2;
        k-=2;
        REXXC_line = 25;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* PICK returns its second or third argument or falls through to a text of its own, so the
           line is "one two none3". */
        hold[0] = REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant13, &constant2, &constant50))));
        hold[1] = REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant15, &constant2, &constant50))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(PICK_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 3, &constant16, &constant2, &constant50)))), NULL);
        j-=3;
        k-=3;
        /* A1 and A20 are set so that the later print shows whether MANY, which has variables with
           the same names, disturbs them. */
        REXXC_line = 26;
        (REXXC_Assign)(&A1_28, &constant67);
        (REXXC_Assign)(&A20_27, &constant81);
        REXXC_line = 27;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 0;
        /* MANY gets one argument, the blank-separated string "1 2 ... 20", and not twenty
           arguments. The NULL at the end of the list stops REXXC_BlankJoin and must stay last. */
        hold[0] = REXXC_Returned(REXXC_Function(MANY_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_BlankJoin(&constant13, &constant15, &constant16, &constant17, &constant18, &constant20, &constant21, &constant22, &constant23, &constant38, &constant40, &constant35, &constant36, &constant49, &constant52, &constant43, &constant45, &constant57, &constant59, &constant42, NULL)))));
        /* Only two words this time, so the parse fills A1 with "x" and A2 with "y" and has no
           words left for the others. */
        hold[1] = REXXC_Returned(REXXC_Function(MANY_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant103))));
        REXXC_Say(hold[0], hold[1], &A1_28, &A20_27, NULL);
        j-=3;
        k-=2;
        goto EXIT_LABEL;
        if (I_30_s) REXXC_WriteShadow(&I_30, I_30_w, I_30_s), I_30_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the program from inside its activation: control goes back to the setjmp in
           runProgram, which then returns. */
        longjmp(env, 1);
}

/* Targets for splitting a string into words, taken in order, so the entries run from A1 to A20 by
   number and not in the order the variables are declared. They are MANY's private variables. The
   end marker must stay last. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A1_28_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A2_26_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A3_25_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A4_24_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A5_23_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A6_22_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A7_21_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A8_20_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A9_19_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A10_18_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A11_17_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A12_16_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A13_15_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A14_14_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A15_13_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A16_12_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A17_11_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A18_10_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A19_9_in2),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, A20_27_in2),
                                                  PARSE_ITEM_END};
 
/* Body of MANY: splits its argument into words and returns them in reverse order, followed by "|". */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MANY_LABEL:

        ;
        /* The scope is raised and marked for clean-up before the private variables are registered,
           so that they belong to this call and REXXC_Function can end the scope afterwards. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A1_28_in2);
        REXXC_OwnVariable(&A10_18_in2);
        REXXC_OwnVariable(&A11_17_in2);
        REXXC_OwnVariable(&A12_16_in2);
        REXXC_OwnVariable(&A13_15_in2);
        REXXC_OwnVariable(&A14_14_in2);
        REXXC_OwnVariable(&A15_13_in2);
        REXXC_OwnVariable(&A16_12_in2);
        REXXC_OwnVariable(&A17_11_in2);
        REXXC_OwnVariable(&A18_10_in2);
        REXXC_OwnVariable(&A19_9_in2);
        REXXC_OwnVariable(&A2_26_in2);
        REXXC_OwnVariable(&A20_27_in2);
        REXXC_OwnVariable(&A3_25_in2);
        REXXC_OwnVariable(&A4_24_in2);
        REXXC_OwnVariable(&A5_23_in2);
        REXXC_OwnVariable(&A6_22_in2);
        REXXC_OwnVariable(&A7_21_in2);
        REXXC_OwnVariable(&A8_20_in2);
        REXXC_OwnVariable(&A9_19_in2);
        REXXC_line = 31;
        /* The whole argument line is parsed at once; the last target, A20, takes whatever follows
           the nineteenth word. */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate0, FALSE);
        REXXC_line = 32;
        /* Joining from A20 down to A1 turns "1 2 ... 20" into "20 19 ... 1 |". The closing "|"
           makes the end of the text visible even when variables are blank. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A20_27_in2, &A19_9_in2, &A18_10_in2, &A17_11_in2, &A16_12_in2, &A15_13_in2, &A14_14_in2, &A13_15_in2, &A12_16_in2, &A11_17_in2, &A10_18_in2, &A9_19_in2, &A8_20_in2, &A7_21_in2, &A6_22_in2, &A5_23_in2, &A4_24_in2, &A3_25_in2, &A2_26_in2, &A1_28_in2, &constant76, NULL));
        /* Lowered only after REXXC_Return has received the joined text, since the slot may be
           reused from this point on. */
        j-=1;
        /* fn is the label REXXC_Function was asked for. When it is a routine, the value goes back
           to the caller; when it is the main program, a RETURN ends the program with that value.
           The same test follows the value returns in the other routines. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of WRAP: puts its argument between "<" and ">", so that the exact start and end of a value
   can be seen when printed. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    WRAP_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&TEXT_8_in6);
        REXXC_line = 35;
        /* Routines with a single parsed argument pass 0 here, while ADD, OMIT and PICK pass
           positions counted from 1. */
        REXXC_ParseArgument(args, 0, FALSE, &TEXT_8_in6);
        REXXC_line = 36;
        /* Two plain joins, each with a working slot, which is why j drops by 2 below. */
        activation->returnValue = REXXC_Return(REXXC_Join(REXXC_Join(&constant24, &TEXT_8_in6), &constant27));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of JOIN: reads its three arguments without copying them into variables, so it registers
   none, and returns them with " + " between them. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[2];
     
    JOIN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 39;
        /* The position is given as a constant holding the number 1. The first two values are held
           so that the arguments are fetched in order. */
        hold[0] = REXXC_ArgValue(args, &constant13, NULL);
        hold[1] = REXXC_ArgValue(args, &constant15, NULL);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], &constant9, hold[1], &constant9, REXXC_ArgValue(args, &constant16, NULL), NULL));
        /* Four slots: three argument values and the joined text. */
        j-=4;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of TWICE: a number is multiplied by 2 and anything else is written twice, so 7 gives 14 and
   "x" gives "xx". */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&VALUE_7_in5);
        REXXC_line = 42;
        REXXC_ParseArgument(args, 0, FALSE, &VALUE_7_in5);
        REXXC_line = 43;
        /* DATATYPE with "N" asks whether the value is a valid number. The constant is the same one
           that gives the variable N its starting value. */
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&VALUE_7_in5, &constant33})))
        {
            /* The DATATYPE slot is given back on both branches, since control leaves this
               statement either way. */
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(&VALUE_7_in5, 2, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_1_LABEL:

        REXXC_line = 44;
        /* Reached only for values that are not numbers; the two copies are joined without a blank. */
        activation->returnValue = REXXC_Return(REXXC_Join(&VALUE_7_in5, &VALUE_7_in5));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of FACT: returns 1 for values up to 1 and otherwise N times FACT(N - 1). Its argument goes
   into the shared N_6, so every level of the recursion overwrites the same variable. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    FACT_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 47;
        REXXC_ParseArgument(args, 0, FALSE, &N_6);
        REXXC_line = 48;
        /* The test is negated, so the jump is taken when N is greater than 1. 0 and 1 stay here
           and end the recursion. */
        if (!REXXC_NotGreaterVN_(&N_6, 1))
        {
            goto IF_END_2_LABEL;
        }
        else
        {
        }
        /* The constant "1" is returned directly; no slot was used, so j is left alone on this
           path. */
        activation->returnValue = &constant13;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_2_LABEL:

        REXXC_line = 49;
        /* N must be held before the recursive call, because that call parses its own argument into
           N_6. For FACT(3) the held 3 is multiplied by 2; reading N_6 afterwards would give 1,
           left there by the innermost level. */
        hold[0] = REXXC_Held(&N_6);
        /* The subtraction inside already uses j++, so the slot for the product comes from
           REXXC_Slot, as in the main loop. */
        activation->returnValue = REXXC_Return(REXXC_Multiply(hold[0], REXXC_Returned(REXXC_Function(FACT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_SubtractVN(&N_6, 1, &constBuf[j++]))))), REXXC_Slot()));
        /* Four slots: the held N, the difference, the returned value and the product. Each level
           gives back its own before returning, so the indexes balance however deep the recursion
           goes. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of DEPTH: calls itself with the text less its first character and adds 1 per level, ending
   with 0 when the text strictly equals the literal tested below. Like FACT it parses into a shared
   variable, TEXT_8. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    DEPTH_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 52;
        REXXC_ParseArgument(args, 0, FALSE, &TEXT_8);
        REXXC_line = 53;
        if (!REXXC_StrictEqualSV_("", &TEXT_8))
        {
            goto IF_END_3_LABEL;
        }
        else
        {
        }
        activation->returnValue = &constant11;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_3_LABEL:

        REXXC_line = 54;
        /* SUBSTR from position 2 drops one character. TEXT_8 is read to build the argument and is
           not needed after the call, so it can be overwritten without being held. */
        hold[0] = REXXC_AddNV(1, REXXC_Returned(REXXC_Function(DEPTH_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&TEXT_8, &constant15}))))), &constBuf[j++]);
        activation->returnValue = REXXC_Return(REXXC_Join(hold[0], &constant1));
        /* Four slots: the SUBSTR result, the returned value, the sum and the join. */
        j-=4;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of ADD: returns the sum of its two arguments, kept in private variables so that the
   caller's A and B are untouched. */
static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ADD_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_5_in0);
        REXXC_OwnVariable(&B_4_in0);
        REXXC_line = 57;
        REXXC_ParseArgument(args, 1, FALSE, &A_5_in0);
        REXXC_ParseArgument(args, 2, FALSE, &B_4_in0);
        REXXC_line = 58;
        activation->returnValue = REXXC_Return(REXXC_Add(&A_5_in0, &B_4_in0, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (8);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of NOTHING: returns without setting returnValue, so the caller gets the initial NULL. It
   still raises scope, and REXXC_Function lowers it again. */
static int segment8(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        goto RETURN_LABEL;
        return (9);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of OMIT: reports the argument count, both arguments around a "/", whether the first exists
   and whether the second is omitted. */
static int segment9(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    OMIT_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_5_in3);
        REXXC_OwnVariable(&B_4_in3);
        REXXC_line = 64;
        REXXC_ParseArgument(args, 1, FALSE, &A_5_in3);
        REXXC_ParseArgument(args, 2, FALSE, &B_4_in3);
        REXXC_line = 65;
        /* With neither position nor option this is Rexx's ARG() and gives the number of arguments. */
        hold[0] = REXXC_ArgValue(args, NULL, NULL);
        hold[1] = REXXC_Held(REXXC_Join(REXXC_Join(&A_5_in3, &constant10), &B_4_in3));
        /* Option E yields 1 if the argument exists, and the O used below yields 1 if it is
           omitted. For the call with only "b" in second place both are 0; for the call with only
           "a" both are 1. */
        hold[2] = REXXC_ArgValue(args, &constant13, &constant30);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], hold[1], hold[2], REXXC_ArgValue(args, &constant15, &constant34), NULL));
        /* Seven slots: three ARG values, two joins, the held text and the final blank join. */
        j-=7;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (10);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of BUMP: adds its argument to the caller's COUNT and returns the new value through WRAP, so
   one routine's result is passed on as another's. */
static int segment10(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BUMP_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&STEP_3_in1);
        /* COUNT is exposed instead of owned, so the change outlives the call. Without that, a
           second call would not build on the first. */
        REXXC_Expose(&COUNT_29);
        REXXC_line = 68;
        REXXC_ParseArgument(args, 0, FALSE, &STEP_3_in1);
        REXXC_line = 69;
        /* From 0, a step of 5 leaves 5 and a following step of 6 leaves 11. */
        REXXC_Assign(&COUNT_29, REXXC_Add(&COUNT_29, &STEP_3_in1, &constBuf[j++]));
        j-=1;
        REXXC_line = 70;
        /* WRAP's result is handed on as this routine's own, so REXXC_Return is applied before the
           slot and the argument list are given back. */
        activation->returnValue = REXXC_Return(REXXC_Returned(REXXC_Function(WRAP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &COUNT_29)))));
        j-=1;
        k-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (11);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Body of PICK: returns the argument chosen by the first one, or "none" with the selector attached
   when it is neither 1 nor 2. */
static int segment11(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PICK_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&FIRST_1_in4);
        REXXC_OwnVariable(&SECOND_0_in4);
        REXXC_OwnVariable(&WHICH_2_in4);
        REXXC_line = 73;
        REXXC_ParseArgument(args, 1, FALSE, &WHICH_2_in4);
        REXXC_ParseArgument(args, 2, FALSE, &FIRST_1_in4);
        REXXC_ParseArgument(args, 3, FALSE, &SECOND_0_in4);
        REXXC_line = 74;
        /* The comparison is numeric, against the native number 1. */
        if (!REXXC_EqualNV_(1, &WHICH_2_in4))
        {
            goto IF_END_4_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&FIRST_1_in4);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_4_LABEL:

        REXXC_line = 75;
        if (!REXXC_EqualNV_(2, &WHICH_2_in4))
        {
            goto IF_END_5_LABEL;
        }
        else
        {
        }
        activation->returnValue = REXXC_Return(&SECOND_0_in4);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;

    IF_END_5_LABEL:

        REXXC_line = 76;
        /* A selector of 3 gives "none3", with no blank between the parts. */
        activation->returnValue = REXXC_Return(REXXC_Join(&constant77, &WHICH_2_in4));
        j-=1;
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

/* Indexed by segment number, in the order the routines stand in the program. This differs from the
   label numbering, so labelSegment has to translate. */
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
    segment10,
    segment11,
};

/* Maps a label number to the segment where it begins, for example WRAP_L, 2, to segment2 and
   ADD_L, 9, to segment7. The -1 entry means that no routine of this program has that label. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    8,  /* NOTHING_L */
    2,  /* WRAP_L */
    4,  /* TWICE_L */
    11,  /* PICK_L */
    9,  /* OMIT_L */
    10,  /* BUMP_L */
    1,  /* MANY_L */
    3,  /* JOIN_L */
    7,  /* ADD_L */
    6,  /* DEPTH_L */
    5,  /* FACT_L */
    -1  /* UNKNOWN */
};

/* Calls a routine and returns its value, or NULL if it gave none. It is used for expression calls
   and CALL statements alike, and also starts the main program. Recursion is possible because each
   call has its own Activation, while the symbol entries and working buffers are shared. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because the callee changes REXXC_line for each of its own statements. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels means the target is known by name only. The calls made by
       the segments above use valid numbers and pass no name. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* The added 1 makes room for the main program at 0: "ADD" is found at index 8 and becomes
           ADD_L, 9. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Not a label here, so the name is run as something external with the arguments joined into
       one line. This path returns early, before any scope was raised or line number changed by a
       segment. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the one to run next or SEGMENT_RETURNS, so control can run
       on from one routine into the following one within a single activation. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Ends the scope the routine raised. It has to happen after the last segment, since private
       variables are still read while the return value is being built. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts back the caller's line, so the rest of the calling statement is again reported under
       its own number. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
