/* QUILLFEN: stem_store.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define TELL_L              1
#define BUMP_L              2
#define SHARED_L            3
#define OWN_L               4
#define UNKNOWN             5
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TELL",
                      "BUMP",
                      "SHARED",
                      "OWN",
                      NULL};
SYMBOL_ENTRY I_30 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_18 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_29 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_20 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_28 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_27 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_22 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_21 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_16 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K1_31 = {"K1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHARED_17 = {"SHARED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_26 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_RATHER_LONG_TAIL_77_24 = {"A_RATHER_LONG_TAIL_77", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K2000_25 = {"K2000", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K2001_23 = {"K2001", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OWN_19 = {"OWN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_9_S;
RexxStemType P_15_S;
RexxStemType E_14_S;
RexxStemType D_11_S;
RexxStemType C_12_S;
RexxStemType A_8_S;
RexxStemType O_13_S;
RexxStemType H_10_S;
SYMBOL_ENTRY constant0 = {NULL, {3877, 2000, 0.000000, "2000", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {39844, 0, 0.000000, "inner k", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16410, 0, 0.000000, "999999999999999999999", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {15842, 0, 0.000000, "dflt", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3846, 0, 0.000000, "far", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {488, 1, 0.000000, "01", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {246, 17, 0.000000, "17", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {21832, 0, 0.000000, "1000000000", 0, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {134, -7, 0.000000, "-7", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {8434, 0, 0.000000, "TELL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {224, 0, 0.000000, "q", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {14580, 0, 0.000000, "long", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {12926, 0, 0.000000, "farther", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {981, 300, 0.000000, "300", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {10690, 0, 0.000000, "BUMP", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {980, 301, 0.000000, "301", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {560, 0, 0.000000, "K1", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {10956, 0, 0.000000, "SHARED", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {64698, 0, 0.000000, "a_rather_long_tail_", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {30604, 0, 0.000000, "1 2 3", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {13602, 0, 0.000000, "text", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {1172, 0, 0.000000, "A_RATHER_LONG_TAIL_77", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {35402, 0, 0.000000, "K2000", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {35400, 0, 0.000000, "K2001", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {1478, 12, 0.000000, " 12", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {23198, 0, 0.000000, "zero one", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {3054, 0, 0.000000, "OWN", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {63764, 0, 0.000000, "shared k", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {61618, 0, 0.000000, "changed", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant17,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&K1_31,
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
SYMBOL_ENTRY *compound8[] = {&constant17,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&K1_31,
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
SYMBOL_ENTRY *compound15[] = {&I_30,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&I_30,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&I_30,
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
SYMBOL_ENTRY *compound24[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound26[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant2,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&N_29,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant21,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&constant39,
                              NULL};
SYMBOL_ENTRY *compound33[] = {&constant27,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&constant41,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&T_28,
                              NULL};
SYMBOL_ENTRY *compound36[] = {&U_27,
                              NULL};
SYMBOL_ENTRY *compound37[] = {&T_28,
                              NULL};
SYMBOL_ENTRY *compound38[] = {&U_27,
                              NULL};
SYMBOL_ENTRY *compound39[] = {&K1_31,
                              NULL};
SYMBOL_ENTRY *compound40[] = {&K2000_25,
                              NULL};
SYMBOL_ENTRY *compound41[] = {&A_RATHER_LONG_TAIL_77_24,
                              NULL};
SYMBOL_ENTRY *compound42[] = {&K2001_23,
                              NULL};
SYMBOL_ENTRY *compound43[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound44[] = {&X_22,
                              NULL};
SYMBOL_ENTRY *compound45[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound46[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound47[] = {&X_22,
                              NULL};
SYMBOL_ENTRY *compound48[] = {&Z_21,
                              NULL};
SYMBOL_ENTRY *compound49[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound50[] = {&X_22,
                              NULL};
SYMBOL_ENTRY *compound51[] = {&constant14,
                              NULL};
SYMBOL_ENTRY *compound52[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound53[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound54[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound55[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound56[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound57[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound58[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound59[] = {&Q_20,
                              NULL};
SYMBOL_ENTRY *compound60[] = {&Q_20,
                              NULL};
SYMBOL_ENTRY *compound61[] = {&Q_20,
                              NULL};
SYMBOL_ENTRY *compound62[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound63[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound64[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound65[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound66[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound67[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound68[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound69[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound70[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound71[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound72[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound73[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound74[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound75[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound76[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound77[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound78[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound79[] = {&Q_20,
                              NULL};
SYMBOL_ENTRY *compound80[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound81[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound82[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound83[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound84[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound85[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound86[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound87[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound88[] = {&K_18,
                              NULL};
SYMBOL_ENTRY *compound89[] = {&constant7,
                              NULL};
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
    S_9_S.name.v.string = "S.";
    S_9_S.name.v.string_ok = TRUE;
    S_9_S.name.v.number_ok = FALSE;
    S_9_S.name.v.floating_ok = FALSE;
    P_15_S.name.v.string = "P.";
    P_15_S.name.v.string_ok = TRUE;
    P_15_S.name.v.number_ok = FALSE;
    P_15_S.name.v.floating_ok = FALSE;
    E_14_S.name.v.string = "E.";
    E_14_S.name.v.string_ok = TRUE;
    E_14_S.name.v.number_ok = FALSE;
    E_14_S.name.v.floating_ok = FALSE;
    D_11_S.name.v.string = "D.";
    D_11_S.name.v.string_ok = TRUE;
    D_11_S.name.v.number_ok = FALSE;
    D_11_S.name.v.floating_ok = FALSE;
    C_12_S.name.v.string = "C.";
    C_12_S.name.v.string_ok = TRUE;
    C_12_S.name.v.number_ok = FALSE;
    C_12_S.name.v.floating_ok = FALSE;
    A_8_S.name.v.string = "A.";
    A_8_S.name.v.string_ok = TRUE;
    A_8_S.name.v.number_ok = FALSE;
    A_8_S.name.v.floating_ok = FALSE;
    O_13_S.name.v.string = "O.";
    O_13_S.name.v.string_ok = TRUE;
    O_13_S.name.v.number_ok = FALSE;
    O_13_S.name.v.floating_ok = FALSE;
    H_10_S.name.v.string = "H.";
    H_10_S.name.v.string_ok = TRUE;
    H_10_S.name.v.number_ok = FALSE;
    H_10_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "stem_store.rex";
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

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_15_S, compound67),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_15_S, compound68),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_15_S, compound69),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, P_15_S, compound74),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_16),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long N_29_w = 0;
    int N_29_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&REST_16, &constant36);
        (REXXC_Assign)(&SHARED_17, &constant43);
        (REXXC_Assign)(&K_18, &constant15);
        (REXXC_Assign)(&OWN_19, &constant53);
        (REXXC_Assign)(&Q_20, &constant18);
        (REXXC_Assign)(&Z_21, &constant24);
        (REXXC_Assign)(&X_22, &constant23);
        (REXXC_Assign)(&K2001_23, &constant50);
        (REXXC_Assign)(&A_RATHER_LONG_TAIL_77_24, &constant48);
        (REXXC_Assign)(&K2000_25, &constant49);
        (REXXC_Assign)(&TOTAL_26, &constant47);
        (REXXC_Assign)(&U_27, &constant22);
        (REXXC_Assign)(&T_28, &constant20);
        (REXXC_Assign)(&N_29, &constant16);
        (REXXC_Assign)(&I_30, &constant13);
        (REXXC_Assign)(&K1_31, &constant42);
        REXXC_line = 3;
        (REXXC_SetCompound)(&A_8_S, &constant19, compound0);
        (REXXC_SetCompound)(&A_8_S, &constant52, compound1);
        (REXXC_SetCompound)(&A_8_S, &constant46, compound2);
        (REXXC_SetCompound)(&A_8_S, &constant29, compound3);
        (REXXC_SetCompound)(&A_8_S, &constant31, compound4);
        (REXXC_SetCompound)(&A_8_S, &constant38, compound5);
        (REXXC_SetCompound)(&A_8_S, &constant51, compound6);
        REXXC_line = 4;
        REXXC_Say((REXXC_EvalCompound)(&A_8_S, compound7), (REXXC_EvalCompound)(&A_8_S, compound8), (REXXC_EvalCompound)(&A_8_S, compound9), (REXXC_EvalCompound)(&A_8_S, compound10), (REXXC_EvalCompound)(&A_8_S, compound11), (REXXC_EvalCompound)(&A_8_S, compound12), CN((REXXC_TextLength)((REXXC_EvalCompound)(&A_8_S, compound13))), (REXXC_EvalCompound)(&A_8_S, compound14), NULL);
        j-=9;
        REXXC_line = 5;
        (REXXC_Assign)(&I_30, &constant17);
        REXXC_Say((REXXC_EvalCompound)(&A_8_S, compound15), NULL);
        j-=1;
        (REXXC_Assign)(&I_30, &constant6);
        REXXC_Say((REXXC_EvalCompound)(&A_8_S, compound16), (REXXC_AddNV)(1, (REXXC_EvalCompound)(&A_8_S, compound17), &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 6;
        (REXXC_SetCompound)(&A_8_S, (REXXC_AddNV)(1, (REXXC_EvalCompound)(&A_8_S, compound18), &constBuf[j++]), compound19);
        j-=2;
        (REXXC_SetCompound)(&A_8_S, &constant12, compound20);
        REXXC_Say((REXXC_EvalCompound)(&A_8_S, compound21), (REXXC_EvalCompound)(&A_8_S, compound22), (REXXC_MultiplyNV)(2, (REXXC_EvalCompound)(&A_8_S, compound23), &constBuf[j++]), NULL);
        j-=4;
        REXXC_line = 8;
        (REXXC_SetCompound)(&S_9_S, &constant4, compound24);
        (REXXC_SetCompound)(&S_9_S, &constant37, compound25);
        REXXC_Say((REXXC_EvalCompound)(&S_9_S, compound26), (REXXC_EvalCompound)(&S_9_S, compound27), (REXXC_EvalCompound)(&S_9_S, compound28), NULL);
        j-=3;
        REXXC_line = 9;
        (REXXC_Assign)(&N_29, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(N_29, N_29_w, N_29_s) ? N_29_w > 300 : REXXC_GreaterVN_(REXXC_Current(&N_29, N_29_s, N_29_w), 300)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_SetElement(&S_9_S, REXXC_Multiply(REXXC_Current(&N_29, N_29_s, N_29_w), REXXC_Current(&N_29, N_29_s, N_29_w), &constBuf[j++]), N_29_s, N_29_w, compound29);
        j-=1;
        if (REXXC_TYPED_READY(N_29, N_29_w, N_29_s) && REXXC_FitsWhole(typed0 = N_29_w + 1))
            N_29_w = typed0, N_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_29, N_29_s, N_29_w), 1);
            N_29_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Say((REXXC_EvalCompound)(&S_9_S, compound30), (REXXC_EvalCompound)(&S_9_S, compound31), (REXXC_EvalCompound)(&S_9_S, compound32), (REXXC_EvalCompound)(&S_9_S, compound33), (REXXC_EvalCompound)(&S_9_S, compound34), NULL);
        j-=5;
        REXXC_line = 12;
        (REXXC_Assign)(&N_29, &constant6);
        N_29_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(N_29, N_29_w, N_29_s) ? N_29_w > 2000 : REXXC_GreaterVN_(REXXC_Current(&N_29, N_29_s, N_29_w), 2000)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        REXXC_Assign(&T_28, REXXC_Join(&constant28, REXXC_Current(&N_29, N_29_s, N_29_w)));
        j-=1;
        REXXC_Assign(&U_27, REXXC_Join(&constant44, REXXC_Current(&N_29, N_29_s, N_29_w)));
        j-=1;
        REXXC_line = 14;
        REXXC_SetCompound(&H_10_S, REXXC_Current(&N_29, N_29_s, N_29_w), compound35);
        REXXC_SetCompound(&H_10_S, CS(M(REXXC_CreateArgLine(exprBuf[k], &constant33, REXXC_Current(&N_29, N_29_s, N_29_w), NULL))), compound36);
        j-=1;
        k-=1;
        REXXC_line = 12;
        if (REXXC_TYPED_READY(N_29, N_29_w, N_29_s) && REXXC_FitsWhole(typed0 = N_29_w + 1))
            N_29_w = typed0, N_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_29, N_29_s, N_29_w), 1);
            N_29_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 16;
        (REXXC_Assign)(&TOTAL_26, &constant5);
        REXXC_line = 17;
        (REXXC_Assign)(&N_29, &constant6);
        N_29_s = 0;
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 17;
        if ((REXXC_TYPED_READY(N_29, N_29_w, N_29_s) ? N_29_w > 2000 : REXXC_GreaterVN_(REXXC_Current(&N_29, N_29_s, N_29_w), 2000)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 18;
        REXXC_Assign(&T_28, REXXC_Join(&constant28, REXXC_Current(&N_29, N_29_s, N_29_w)));
        j-=1;
        REXXC_Assign(&U_27, REXXC_Join(&constant44, REXXC_Current(&N_29, N_29_s, N_29_w)));
        j-=1;
        REXXC_line = 19;
        REXXC_Assign(&TOTAL_26, REXXC_Add(REXXC_Add(&TOTAL_26, REXXC_EvalCompound(&H_10_S, compound37), &constBuf[j++]), REXXC_Builtin(REXXC_BUILTIN_WORD, 2, (SYMBOL_ENTRY *[]){REXXC_EvalCompound(&H_10_S, compound38), &constant7}), REXXC_Slot()));
        j-=5;
        REXXC_line = 17;
        if (REXXC_TYPED_READY(N_29, N_29_w, N_29_s) && REXXC_FitsWhole(typed0 = N_29_w + 1))
            N_29_w = typed0, N_29_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_29, N_29_s, N_29_w), 1);
            N_29_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 21;
        REXXC_Say(&TOTAL_26, (REXXC_EvalCompound)(&H_10_S, compound39), (REXXC_EvalCompound)(&H_10_S, compound40), (REXXC_EvalCompound)(&H_10_S, compound41), (REXXC_EvalCompound)(&H_10_S, compound42), NULL);
        j-=4;
        REXXC_line = 23;
        REXXC_SetStem(&D_11_S, &constant3);
        (REXXC_SetCompound)(&D_11_S, &constant10, compound43);
        (REXXC_SetCompound)(&D_11_S, &constant35, compound44);
        REXXC_Say((REXXC_EvalCompound)(&D_11_S, compound45), (REXXC_EvalCompound)(&D_11_S, compound46), (REXXC_EvalCompound)(&D_11_S, compound47), (REXXC_EvalCompound)(&D_11_S, compound48), NULL);
        j-=4;
        REXXC_line = 24;
        REXXC_SetStem(&D_11_S, &constant5);
        REXXC_Say((REXXC_EvalCompound)(&D_11_S, compound49), (REXXC_EvalCompound)(&D_11_S, compound50), (REXXC_EvalCompound)(&D_11_S, compound51), NULL);
        j-=3;
        (REXXC_SetCompound)(&D_11_S, (REXXC_AddNV)(1, (REXXC_EvalCompound)(&D_11_S, compound52), &constBuf[j++]), compound53);
        j-=2;
        REXXC_Say((REXXC_EvalCompound)(&D_11_S, compound54), (REXXC_EvalCompound)(&D_11_S, compound55), NULL);
        j-=2;
        REXXC_line = 26;
        (REXXC_SetCompound)(&C_12_S, &constant6, compound56);
        REXXC_line = 27;
        if (N_29_s) REXXC_SetWhole(&N_29, N_29_w), N_29_s = 0;
        REXXC_Say(REXXC_Returned(REXXC_Function(BUMP_L, NULL, NULL)), REXXC_EvalCompoundKept(&C_12_S, compound57), NULL);
        j-=2;
        REXXC_line = 28;
        (REXXC_Assign)(&X_22, (REXXC_AddNV)(0, (REXXC_EvalCompound)(&C_12_S, compound58), &constBuf[j++]));
        j-=2;
        REXXC_Say(&X_22, NULL);
        REXXC_line = 29;
        (REXXC_SetCompound)(&C_12_S, &constant32, compound59);
        if (N_29_s) REXXC_SetWhole(&N_29, N_29_w), N_29_s = 0;
        REXXC_Say(REXXC_Returned(REXXC_Function(TELL_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_EvalCompoundKept(&C_12_S, compound60))))), REXXC_EvalCompoundKept(&C_12_S, compound61), NULL);
        j-=3;
        k-=1;
        REXXC_line = 31;
        if (N_29_s) REXXC_SetWhole(&N_29, N_29_w), N_29_s = 0;
        REXXC_Function(OWN_L, NULL, NULL);
        REXXC_Say((REXXC_EvalCompound)(&O_13_S, compound62), (REXXC_EvalCompound)(&O_13_S, compound63), NULL);
        j-=2;
        REXXC_line = 32;
        if (N_29_s) REXXC_SetWhole(&N_29, N_29_w), N_29_s = 0;
        REXXC_Function(SHARED_L, NULL, NULL);
        REXXC_Say((REXXC_EvalCompound)(&E_14_S, compound64), (REXXC_EvalCompound)(&E_14_S, compound65), (REXXC_EvalCompound)(&E_14_S, compound66), NULL);
        j-=3;
        REXXC_line = 33;
        REXXC_Parse("1 2 3", parseTemplate0, FALSE);
        REXXC_Say((REXXC_EvalCompound)(&P_15_S, compound70), (REXXC_EvalCompound)(&P_15_S, compound71), (REXXC_EvalCompound)(&P_15_S, compound72), NULL);
        j-=3;
        REXXC_line = 34;
        REXXC_Parse((getString)((REXXC_EvalCompound)(&P_15_S, compound73)), parseTemplate1, FALSE);
        j-=1;
        REXXC_Say((REXXC_EvalCompound)(&P_15_S, compound75), REXXC_Join(REXXC_Join(&constant25, &REST_16), &constant26), NULL);
        j-=3;
        goto EXIT_LABEL;
        if (N_29_s) REXXC_SetWhole(&N_29, N_29_w);
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BUMP_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&C_12_S);
        REXXC_line = 37;
        REXXC_SetCompound(&C_12_S, REXXC_AddNV(1, REXXC_EvalCompound(&C_12_S, compound76), &constBuf[j++]), compound77);
        j-=2;
        REXXC_line = 38;
        activation->returnValue = REXXC_Return(REXXC_EvalCompound(&C_12_S, compound78));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TELL_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&C_12_S);
        REXXC_line = 40;
        REXXC_SetCompound(&C_12_S, &constant55, compound79);
        REXXC_line = 41;
        activation->returnValue = REXXC_Return(CS(REXXC_Arg(args, &constant6, NULL)));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OWN_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 43;
        REXXC_SetCompound(&O_13_S, &constant57, compound80);
        REXXC_SetCompound(&O_13_S, &constant1, compound81);
        REXXC_Say(REXXC_EvalCompound(&O_13_S, compound82), REXXC_EvalCompound(&O_13_S, compound83), REXXC_EvalCompound(&O_13_S, compound84), NULL);
        j-=3;
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHARED_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_ExposeStem(&E_14_S);
        REXXC_line = 46;
        REXXC_SetCompound(&E_14_S, &constant6, compound85);
        REXXC_SetCompound(&E_14_S, &constant54, compound86);
        REXXC_Say(REXXC_EvalCompound(&E_14_S, compound87), REXXC_EvalCompound(&E_14_S, compound88), REXXC_EvalCompound(&E_14_S, compound89), NULL);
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

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
    segment4,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TELL_L */
    1,  /* BUMP_L */
    4,  /* SHARED_L */
    3,  /* OWN_L */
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
