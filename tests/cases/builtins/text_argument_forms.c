/* QUILLFEN: text_argument_forms.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY N_4 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_1 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_0 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_2 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HALF_3 = {"HALF", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {64928, 0, 0.000000, "one two  three", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {86, 0, 0.000000, "*", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {84, 0, 0.000000, "+", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {14680, 0, 0.000000, "item", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {53, 0, 4L, "4.00", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {14878, 0, 0.000000, "nul:", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {27988, 0, 0.000000, "one two", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {34594, 12345678, 0.000000, "12345678", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {50, 0, 3.14158999999999999993L, "3.14159", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {196, 0, 0.000000, "c", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {1056, 0, 0.000000, "2E1", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {1088, 0, 0.000000, "1E1", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {216, 0, 99.9989999999999999991L, "99.999", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {824, 0, 0.000000, "xy", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {1022, 123, 0.000000, "123", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {16128, 0, 12345.6779999999999999L, "12345.678", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {52808, 0, 0.000000, "  one  ", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {11878, 0, 0.000000, "HALF", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {13992, 0, 0.000000, "same", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {104, 0, 0.000000, "5.0", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {256, 0, 0.000000, "-1.25", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {1474, 5, 0.000000, " 5 ", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {49, 0, 1.23400000000000000003e-06L, "0.000001234", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {49, 0, 0.00399999999999999999983L, "0.004", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {1022, 0, 123.456000000000000003L, "123.456", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "text_argument_forms.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&S_0, &constant28);
        REXXC_Assign(&Q_1, &constant27);
        REXXC_Assign(&Z_2, &constant30);
        REXXC_Assign(&HALF_3, &constant51);
        REXXC_Assign(&N_4, &constant23);
        REXXC_line = 4;
        REXXC_Assign(&N_4, &constant12);
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant3, &N_4})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant3, REXXC_AddVN(&N_4, 2, &constBuf[j++])})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant8})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant8})), &constant32), NULL);
        j-=13;
        REXXC_line = 6;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant56})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant53})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant21, &constant38})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 3, (SYMBOL_ENTRY *[]){&constant48, &constant41, &constant4})), &constant32), NULL);
        j-=12;
        REXXC_line = 7;
        REXXC_Assign(&HALF_3, &constant49);
        REXXC_line = 8;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant21, REXXC_MultiplyVN(&HALF_3, 2, &constBuf[j++])})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant21, REXXC_MultiplyVN(&HALF_3, 2, REXXC_Slot())})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 3, (SYMBOL_ENTRY *[]){&constant43, REXXC_DivideNV(7, &constant17, REXXC_Slot()), &constant7})), &constant32), NULL);
        j-=12;
        REXXC_line = 9;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 3, (SYMBOL_ENTRY *[]){&constant39, &constant13, &constant6})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 3, (SYMBOL_ENTRY *[]){&constant39, &constant13, &constant8})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 3, (SYMBOL_ENTRY *[]){&constant0, &constant12, &constant5})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant0, &constant8})), &constant32), NULL);
        j-=12;
        REXXC_line = 10;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant48, &N_4})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant48, &constant8})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&constant0, &constant15})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_SUBSTR, 4, (SYMBOL_ENTRY *[]){&constant21, &N_4, &constant11, &constant7})), &constant32), NULL);
        j-=12;
        REXXC_line = 11;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_WORD, 2, (SYMBOL_ENTRY *[]){&constant1, &N_4})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_WORD, 2, (SYMBOL_ENTRY *[]){&constant26, &N_4})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_WORD, 2, (SYMBOL_ENTRY *[]){&constant47, &constant50})), &constant32), NULL);
        j-=9;
        REXXC_line = 12;
        REXXC_Assign(&Z_2, REXXC_Join(REXXC_Join(&constant34, REXXC_Builtin(REXXC_BUILTIN_X2C, 1, (SYMBOL_ENTRY *[]){&constant25})), &constant35));
        j-=3;
        REXXC_line = 13;
        REXXC_Say(&constant24, &Z_2, REXXC_Join(REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&Z_2, &constant13}), &Z_2), &constant10, NULL);
        j-=2;
        REXXC_line = 14;
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_C2X, 1, (SYMBOL_ENTRY *[]){REXXC_Builtin(REXXC_BUILTIN_LEFT, 3, (SYMBOL_ENTRY *[]){&Z_2, &constant15, REXXC_Builtin(REXXC_BUILTIN_X2C, 1, (SYMBOL_ENTRY *[]){&constant25})})}), REXXC_Builtin(REXXC_BUILTIN_C2X, 1, (SYMBOL_ENTRY *[]){REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&Z_2, &constant13})}), REXXC_Builtin(REXXC_BUILTIN_C2X, 1, (SYMBOL_ENTRY *[]){REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&Z_2, &constant11})}), CN(REXXC_TextLength(REXXC_Builtin(REXXC_BUILTIN_COPIES, 2, (SYMBOL_ENTRY *[]){&Z_2, &N_4}))), REXXC_Builtin(REXXC_BUILTIN_C2X, 1, (SYMBOL_ENTRY *[]){REXXC_Builtin(REXXC_BUILTIN_WORD, 2, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(&Z_2, &constant36, NULL), &constant11})}), NULL);
        j-=12;
        REXXC_line = 15;
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant33, &constant13, &constant11}), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant49, &constBuf[j++]), NULL, &constant8}), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 5, (SYMBOL_ENTRY *[]){&constant46, &constant11, &constant11, &constant11, &constant8}), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant17, &N_4, &N_4}), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant55, &constant11, &constant9}), NULL);
        j-=6;
        REXXC_line = 16;
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant57, NULL, &constant12}), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 2, (SYMBOL_ENTRY *[]){&constant45, &constant15}), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant61, &constBuf[j++]), &constant11, &constant11})), &constant32), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant42, &constant12, &constant11}), NULL);
        j-=7;
        REXXC_line = 17;
        REXXC_Assign(&Q_1, &constant17);
        REXXC_line = 18;
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&Q_1, &constant16}), REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&Q_1, 1000, &constBuf[j++]), &constant12}), REXXC_Join(REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){REXXC_Join(&constant20, &Q_1), &constant18}), &constant40), REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){REXXC_Negate(&Q_1, REXXC_Slot()), &constant13}), REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){REXXC_DivideVN(&Q_1, 2, REXXC_Slot()), &constant16}), NULL);
        j-=10;
        REXXC_line = 19;
        REXXC_Assign(&S_0, &constant52);
        REXXC_line = 20;
        REXXC_Say(&S_0, &S_0, &S_0, NULL);
        REXXC_line = 21;
        REXXC_NumericDigits(getString(&constant12));
        REXXC_line = 22;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_LEFT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant15})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant3, &constant22})), &constant32), REXXC_Join(REXXC_Join(&constant31, REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){&constant29, &constant13})), &constant32), REXXC_Builtin(REXXC_BUILTIN_FORMAT, 3, (SYMBOL_ENTRY *[]){&constant62, NULL, &constant9}), REXXC_Builtin(REXXC_BUILTIN_RIGHT, 2, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&Q_1, 1000, &constBuf[j++]), &constant15}), NULL);
        j-=12;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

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

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
