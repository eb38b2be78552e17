/* QUILLFEN: format_decimal_views.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Ids 0 and 1 select a slot in labelSegment: 0 leads to segment0, which holds the whole test, and
   1 leads to an external call. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The list holds just its NULL end mark, as this program has no named labels of its own. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY PADDED_3 = {"PADDED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_6 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LESS_5 = {"LESS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LONG_1 = {"LONG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_7 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NET_4 = {"NET", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WHOLE_2 = {"WHOLE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Decimal constants carry both their text and a long double. The binary value can be slightly off,
   as the 1.19999... here shows for 0.0000012, so the text is the exact form. */
SYMBOL_ENTRY constant0 = {NULL, {49, 0, 1.19999999999999999998e-06L, "0.0000012", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {49, 0, 9.99999999999999999985e-08L, "0.0000001", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* Nine nines is still stored as a whole number, whereas the twelve-digit 123456789012 further down
   has both number flags clear and exists as text. */
SYMBOL_ENTRY constant2 = {NULL, {43694, 999999999, 0.000000, "999999999", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Four blanks and five characters give the length 9. This is the exact text that PADDED is later
   compared with. */
SYMBOL_ENTRY constant4 = {NULL, {22476, 0, 0.000000, "    3.142", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {63598, 123456, 0.000000, "123456", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {243, 0, 12.5L, "12.5", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {8332, 0, 0.000000, "PADDED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {31298, 0, 0.000000, "SCIENTIFIC", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {4045, 0, 1234.5L, "1234.5", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {34306, 0, 0.000000, "STRIP", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14790, 0, 0.000000, "123456789012", 0, 0, 1, 1, 0, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {14785, 0, 1234567890.12L, "1234567890.12", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {1013, 0, 100.5L, "100.5", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {57812, 1234567, 0.000000, "1234567", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {43687, 0, 999999999999999.98999L, "999999999999999.99", 0, 1, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
/* The long double lies just under 9.995. Rounded from that value, two places would give 9.99;
   decimal rounding of the text gives 10.00. */
SYMBOL_ENTRY constant29 = {NULL, {56, 0, 9.9949999999999999999L, "9.995", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {247, 16, 0.000000, "16", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {245, 14, 0.000000, "14", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {249, 30, 0.000000, "30", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {54, 0, 7.25L, "7.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {249, 18, 0.000000, "18", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {50, 0, 3.14158999999999999993L, "3.14159", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {48, 0, 1.25L, "1.25", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {49, 0, 0L, "0.00", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The trailing zero cannot be held in a binary number. This entry has its number flags clear, so
   1.50 is kept as text. */
SYMBOL_ENTRY constant47 = {NULL, {96, 0, 0.000000, "1.50", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {40163, 0, 123456789012.345678002L, "123456789012.345678", 0, 1, 1, 1, 0, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {243, 0, 12.3500000000000000003L, "12.35", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {35104, 0, 0.000000, "123456789012345678", 0, 0, 1, 1, 0, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {49, 0, 0.949999999999999999989L, "0.95", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {5978, 12, 0.000000, " 12 ", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {29778, 0, 0.000000, "ENGINEERING", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {56, 0, 9.5L, "9.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {11316, 0, 0.000000, "LESS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {16128, 0, 12345.6779999999999999L, "12345.678", 0, 1, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {856, 0, 999.989999999999999991L, "999.99", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant67 = {NULL, {49, 0, 0.400000000000000000005L, "0.4", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {49, 0, 0.100000000000000000001L, "0.1", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {54, 0, 7.59999999999999999991L, "7.6", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {7416, 123456789, 0.000000, "123456789", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {48, 0, 1.23456789011999999999L, "1.23456789012", 0, 1, 1, 1, 0, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {49, 0, 0.995000000000000000004L, "0.995", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {50, 0, 3.125L, "3.125", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {50, 0, 3.14199999999999999992L, "3.142", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {49, 0, 1.20000000000000000003e-07L, "0.00000012", 0, 1, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant78 = {NULL, {49, 0, 0.000999999999999999999958L, "0.001", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {2922, 0, 0.000000, "NET", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {49, 0, 0.00399999999999999999983L, "0.004", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {49, 0, 0.0049999999999999999999L, "0.005", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {33696, 0, 0.000000, "WHOLE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {1022, 0, 123.456000000000000003L, "123.456", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {243, 0, 12.3450000000000000002L, "12.345", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Saves the return point for EXIT_LABEL. It has to be set before REXXC_Function is called,
       because segment0 leaves by longjmp and not by returning. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The first argument needs no joining, so the loop runs argc - 2 times: not at all for one
       argument, twice for three. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text so far and turns its terminator into a blank, so that the
           argument lying directly behind it becomes part of the same string. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    /* The source name is set before the runtime starts, and the program runs after both. */
    REXXC_file = "format_decimal_views.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Shared between REXXC_Function and the segments it calls, so a result outlives the segment
       that made it. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

/* Negative, so it cannot be mistaken for an index into segments. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* The eight variables start out holding their own names, the Rexx value of an unset
           variable. Further down, each is given a computed or literal value before it is first
           read. */
        REXXC_Assign(&Y_0, &constant40);
        REXXC_Assign(&LONG_1, &constant61);
        REXXC_Assign(&WHOLE_2, &constant82);
        REXXC_Assign(&PADDED_3, &constant13);
        REXXC_Assign(&NET_4, &constant79);
        REXXC_Assign(&LESS_5, &constant57);
        REXXC_Assign(&X_6, &constant39);
        REXXC_Assign(&BIG_7, &constant75);
        REXXC_line = 4;
        /* The first operand of FORMAT is the number, the second the width before the point and the
           third the number of decimals; NULL marks an operand left out. That is why a count of 3
           is passed, while the NULL that closes REXXC_Say ends its list. By Rexx rounding, 12.5 *
           0.95 = 11.875 becomes 11.88 and -3.125 becomes -3.13, halves moving away from zero. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Multiply(&constant7, &constant52, &constBuf[j++]), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant69, 2, REXXC_Slot()), &constant11, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant37, 1, REXXC_Slot()), &constant18, &constant10}), REXXC_Join(REXXC_Join(&constant50, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant74, REXXC_Slot()), 1, REXXC_Slot()), &constant21, &constant10})), &constant50), NULL);
        /* Eleven temporaries were used: four FORMAT results, five from arithmetic, counting the
           negation, and two joins. Adding or removing a call above means changing this number too. */
        j-=11;
        REXXC_line = 5;
        /* Rounding carries into the integer part here. 999.99 + 0.005 = 999.995 becomes 1000.00,
           9.995 becomes 10.00 and just fills its width of 2, and 0.995 becomes 1.00. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Add(&constant65, &constant81, &constBuf[j++]), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Subtract(REXXC_Negate(&constant65, REXXC_Slot()), &constant81, REXXC_Slot()), &constant22, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant29, 1, REXXC_Slot()), &constant10, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant73, 1, REXXC_Slot()), NULL, &constant10}), NULL);
        j-=9;
        REXXC_line = 6;
        /* These values sit around zero. At two places -0.001 and -0.004 round away to nothing,
           while -0.005 is exactly half and becomes -0.01. The last operand, 1.5 - 1.5, shows a
           computed zero with three decimals. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant78, &constBuf[j++]), 1, REXXC_Slot()), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant81, REXXC_Slot()), 1, REXXC_Slot()), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant80, REXXC_Slot()), 1, REXXC_Slot()), &constant11, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant46, 1, REXXC_Slot()), &constant11, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Subtract(&constant69, &constant69, REXXC_Slot()), NULL, &constant11}), NULL);
        j-=13;
        REXXC_line = 7;
        /* Zero decimals drops the point as well as the digits: 2.5 gives 3, -2.5 gives -3, 0.4
           gives 0 and 12.5 * 4 = 50.0 gives 50. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant64, 1, &constBuf[j++]), NULL, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant64, REXXC_Slot()), 1, REXXC_Slot()), NULL, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant67, 1, REXXC_Slot()), &constant10, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant67, REXXC_Slot()), 1, REXXC_Slot()), &constant10, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant7, 4, REXXC_Slot()), NULL, &constant8}), NULL);
        j-=12;
        REXXC_line = 8;
        /* Zeros are added or cut on the right: 1.50 + 0 becomes 1.500 with three places and 1.50
           becomes 1.5 with one. The small values gain one zero, so 0.0000012 at eight places is
           0.00000120. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_AddSV("1.50", &constant8, &constBuf[j++]), NULL, &constant11}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant47, 1, REXXC_Slot()), NULL, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant0, 1, REXXC_Slot()), NULL, &constant21}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant77, 1, REXXC_Slot()), NULL, &constant22}), NULL);
        j-=8;
        REXXC_line = 9;
        /* At the default nine digits, 123456789 * 1000 needs twelve and turns into 1.23456789E+11,
           so two decimals apply to the mantissa and give 1.23E+11. The product 0.1 * 3 at twenty
           places would expose any binary error, since the decimal answer is 0.3 followed by zeros. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyNV(123456789, &constant3, &constBuf[j++]), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyNV(123456789, &constant31, REXXC_Slot()), &constant11, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant68, 3, REXXC_Slot()), NULL, &constant34}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant45, 1, REXXC_Slot()), NULL, &constant41}), NULL);
        j-=8;
        REXXC_line = 10;
        /* The setting stays in force for the statements that follow until the next NUMERIC DIGITS,
           so these blocks depend on their order. */
        REXXC_NumericDigits(getString(&constant16));
        REXXC_line = 11;
        /* With five digits, 123456 * 1.0 is first cut to 1.2346E+5 and then shown as 1.23E+5.
           12.345 just fits in five digits, so its rounding to 12.35 happens in FORMAT. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyNV(123456, &constant66, &constBuf[j++]), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant84, 1, REXXC_Slot()), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant15, 1, REXXC_Slot()), &constant18, &constant9}), NULL);
        j-=6;
        REXXC_line = 12;
        /* Thirty digits leave room for the exact product assigned next, which needs twenty before
           the point. */
        REXXC_NumericDigits(getString(&constant36));
        REXXC_line = 13;
        /* The product is 12407407295740740639.0. BIG keeps these digits for the next statement,
           which is still under the same setting. */
        REXXC_Assign(&BIG_7, REXXC_MultiplySV("123456789012345678", &constant26, &constBuf[j++]));
        j-=1;
        REXXC_line = 14;
        /* BIG itself needs no temporary, so the count below is three FORMAT results plus a
           quotient and a product. Dividing by 7 gives 1772486756534391519.857..., shown with
           .8571. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&BIG_7, NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&BIG_7, 7, &constBuf[j++]), NULL, &constant12}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant69, 3, REXXC_Slot()), &constant12, &constant11}), NULL);
        j-=5;
        REXXC_line = 15;
        REXXC_NumericDigits(getString(&constant41));
        REXXC_line = 16;
        /* 999999999999999.99 has seventeen digits and so survives the multiplication under
           eighteen; one decimal then carries it up to 1000000000000000.0. The second value fills
           the eighteen digits exactly and ends in .3457. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant28, 1, &constBuf[j++]), NULL, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant48, 1, REXXC_Slot()), NULL, &constant12}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant55, 1, REXXC_Slot()), NULL, &constant41}), NULL);
        j-=6;
        REXXC_line = 17;
        REXXC_NumericDigits(getString(&constant30));
        REXXC_line = 18;
        /* X is computed while twelve digits are in force, so it keeps 1.23456789012 in full. The
           setting drops to nine before X is displayed. */
        REXXC_Assign(&X_6, REXXC_MultiplyVN(&constant72, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        REXXC_NumericDigits(getString(&constant22));
        REXXC_line = 20;
        /* FORMAT first rounds its number to the current nine digits, making X 1.23456789, and then
           applies the decimals. Three places give 1.235, while eleven and twelve places are filled
           with zeros and do not bring back the lost digits. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&X_6, NULL, &constant11}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&X_6, &constant10, &constant32}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&X_6, NULL, &constant30}), NULL);
        j-=3;
        REXXC_line = 21;
        REXXC_NumericForm(getString(&constant54));
        REXXC_line = 22;
        /* Engineering form affects numbers written with an exponent. 12345.678 * 1000 = 12345678
           has eight integer digits, within the limit of nine, so it stays in plain notation. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant84, 1, &constBuf[j++]), NULL, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant59, 1000, REXXC_Slot()), NULL, &constant10}), NULL);
        j-=4;
        REXXC_line = 23;
        /* Returns to scientific form so that the remaining statements are not affected by the
           engineering setting. */
        REXXC_NumericForm(getString(&constant14));
        REXXC_line = 24;
        /* From here on formatted results are stored and used again. LESS holds the rounded 12.35
           and not 12.345. */
        REXXC_Assign(&LESS_5, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant84, 1, &constBuf[j++]), NULL, &constant10}));
        j-=2;
        REXXC_line = 25;
        /* Works from the rounded text: 100 + 12.35 = 112.35, with no trace of the dropped third
           decimal. */
        REXXC_Assign(&NET_4, REXXC_AddNV(100, &LESS_5, &constBuf[j++]));
        j-=1;
        REXXC_line = 26;
        /* LESS is looked at as a number and as text. It is not whole, it equals 12.35 both
           numerically and character by character, its length is 5, and doubling it gives 24.70. */
        REXXC_Say(&LESS_5, &NET_4, REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&LESS_5, &constant38}), REXXC_Equal(&LESS_5, &constant49, &constBuf[j++]), REXXC_StrictEqualSV("12.35", &LESS_5, REXXC_Slot()), CN(REXXC_TextLength(&LESS_5)), REXXC_AddVN(&LESS_5, 0, REXXC_Slot()), REXXC_MultiplyVN(&LESS_5, 2, REXXC_Slot()), NULL);
        j-=6;
        REXXC_line = 27;
        /* A width of 5 before the point puts four blanks in front of the 3, and three decimals
           round 3.14159 to 3.142. */
        REXXC_Assign(&PADDED_3, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant44, 1, &constBuf[j++]), &constant16, &constant11}));
        j-=2;
        REXXC_line = 28;
        /* The blanks count for the strict comparison and for the bracketed output, but not for
           arithmetic or ordinary equality: PADDED + 1 is 4.142 and PADDED = 3.142 holds. STRIP
           removes them before the exclamation mark is joined on. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant42, &PADDED_3), &constant43), REXXC_AddVN(&PADDED_3, 1, &constBuf[j++]), REXXC_StrictEqualSV("    3.142", &PADDED_3, REXXC_Slot()), REXXC_Equal(&PADDED_3, &constant76, REXXC_Slot()), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&PADDED_3}), REXXC_Join(REXXC_BuiltinSTRIP(1, (SYMBOL_ENTRY *[]){&PADDED_3}), &constant5), NULL);
        j-=8;
        REXXC_line = 29;
        /* 7.6 rounds to 8, and the width of 4 makes the stored text three blanks and the digit. */
        REXXC_Assign(&WHOLE_2, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant70, 1, &constBuf[j++]), &constant12, &constant8}));
        j-=2;
        REXXC_line = 30;
        /* A padded whole number still works as one: adding 1 gives 9, the remainder by 3 is 2, and
           COPIES repeats "ab" eight times for sixteen characters. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant42, &WHOLE_2), &constant43), REXXC_AddVN(&WHOLE_2, 1, &constBuf[j++]), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&WHOLE_2, &constant38}), REXXC_RemainderVN(&WHOLE_2, 3, REXXC_Slot()), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant63, &WHOLE_2}), NULL);
        j-=6;
        REXXC_line = 31;
        /* Whole numbers go through the same formatting. The sign takes up part of the width, so -7
           at width 4 has two blanks before it. Blanks and leading zeros in the input are dropped
           first: " 12 " is laid out afresh and 007 becomes 7.0. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant16, NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant19, &constBuf[j++]), &constant12, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_DivideNV(100, &constant60, REXXC_Slot()), &constant18, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant53, &constant12, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant8, NULL, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant8, REXXC_Slot()), &constant10, &constant8}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant62, NULL, &constant9}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant2, NULL, &constant10}), NULL);
        /* Eight FORMAT results, two negations and one quotient make the eleven. */
        j-=11;
        REXXC_line = 32;
        REXXC_NumericDigits(getString(&constant30));
        REXXC_line = 33;
        /* A plain assignment does no arithmetic, so the twelve digits are stored as written. */
        REXXC_Assign(&LONG_1, &constant23);
        REXXC_line = 34;
        REXXC_NumericDigits(getString(&constant22));
        REXXC_line = 35;
        /* Under nine digits LONG becomes 1.23456789E+11 when formatted, so two decimals give
           1.23E+11. The product 4 * 5 is formatted as 20.000 and then used in a sum, giving
           21.000. The last three ask for more decimals than the digits setting, which pads with
           zeros. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&LONG_1, NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&LONG_1, &constant34, &constant8}), REXXC_AddVN(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyNV(4, &constant16, &constBuf[j++]), NULL, &constant11}), 1, REXXC_Slot()), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant30, NULL, &constant41}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant58, NULL, &constant33}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant27, REXXC_Slot()), NULL, &constant30}), NULL);
        j-=9;
        REXXC_line = 36;
        REXXC_NumericDigits(getString(&constant30));
        REXXC_line = 37;
        /* 1234567890.12 has twelve digits, so the multiplication under this setting loses nothing.
           X is then viewed at nine digits, as in the earlier block. */
        REXXC_Assign(&X_6, REXXC_MultiplyVN(&constant25, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 38;
        /* The negation happens first and its result feeds the multiplication, which accounts for
           the two temporaries given back below. */
        REXXC_Assign(&Y_0, REXXC_MultiplyVN(REXXC_Negate(&constant1, &constBuf[j++]), 1, REXXC_Slot()));
        j-=2;
        REXXC_line = 39;
        REXXC_NumericDigits(getString(&constant22));
        REXXC_line = 40;
        /* X now needs an exponent, since its ten integer digits exceed nine: 1.23456789E+9 shows
           as 1.23E+9. Y is -0.0000001 and just reaches its seventh decimal; ten times Y needs six.
           In -1.25 the sign uses one of the two places before the point. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&X_6, NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&X_6, &constant35, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&X_6, &constBuf[j++]), NULL, &constant10}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&Y_0, NULL, &constant19}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&Y_0, 10, REXXC_Slot()), &constant11, &constant18}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(REXXC_Negate(&constant45, REXXC_Slot()), 1, REXXC_Slot()), &constant10, &constant10}), NULL);
        j-=10;
        REXXC_line = 41;
        /* 123.456 has three integer digits but a width of 2 is requested. Rexx treats that as an
           error and does not cut the number, so statements placed after this one could not count
           on being reached. */
        REXXC_Say(REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant83, 1, &constBuf[j++]), &constant10, &constant9}), NULL);
        j-=2;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Leaves for the setjmp in runProgram, so on this path the numeric settings and line
           number are not put back by REXXC_Function. */
        longjmp(env, 1);
}

/* Indexed by the values in labelSegment and by what a segment returns, so the order of entries
   here must agree with both. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* The position is the label id and the value is the segment to start in; a negative value sends
   the call outside. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Taken before a segment can run, so it holds the caller's digits and form settings. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    /* For ids outside the local range, labelName decides. A name that is not found becomes
       UNKNOWN, whose -1 in labelSegment leads to the external call. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This return comes before the segment loop, so the saved settings need no restoring by this
       function. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs segments until one returns SEGMENT_RETURNS. The same activation is passed along, so a
       result or scope request set in one segment is still there at the end. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* NUMERIC changes made inside a routine end with it: a caller working with nine digits gets
       nine back even if a segment had set thirty. */
    REXXC_RestoreNumeric(numeric);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
