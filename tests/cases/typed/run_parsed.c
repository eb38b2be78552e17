/* QUILLFEN: run_parsed.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define TWICE_L             1
#define UPPER_L             2
#define SUM_L               3
#define UNKNOWN             4
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"TWICE",
                      "UPPER",
                      "SUM",
                      NULL};
SYMBOL_ENTRY TEXTS_22 = {"TEXTS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_8 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_1 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_10 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_17 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_19 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_3 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_20 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_9 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_12 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_4 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_18 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_21 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_0 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_2 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_13 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_16 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_15 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_14 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UPPER_7 = {"UPPER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_11 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY U_0_in1 = {"U", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {33068, 0, 0.000000, "TEXTS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {30934, 0, 0.000000, "twelve", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {166, 0, 0.000000, "R", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {480, 5, 0.000000, "05", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {34854, 0, 0.000000, "UPPER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {1248, 0, 0.000000, "4E1", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {352, 5, 0.000000, " 5", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {14832, 0, 0.000000, "none", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {1954, 21, 0.000000, "21 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {32620, 0, 0.000000, " 1|12|012", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {22010, 42, 0.000000, "  42 ", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {2168, 0, 0.000000, "SUM", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {52, 0, 5L, "5.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {952, 0, 0.000000, "x9", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {34790, 0, 0.000000, " 12|012|+12|12.0|1e1|-0|-|0|-7|abc|999999999|1000000000|-999999999|12 |", 0, 0, 1, 1, 1, 0, 0, 71, 72, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant22,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&W_13,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&Y_15,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&Z_14,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&X_16,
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
    A_0_S.name.v.string = "A.";
    A_0_S.name.v.string_ok = TRUE;
    A_0_S.name.v.number_ok = FALSE;
    A_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_parsed.rex";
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

static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, T_21),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant42),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, TEXTS_22),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, K_19),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate2[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, X_16),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant42),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Y_15),
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_PATTERN, &constant42),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, Z_14),
                                                  PARSE_ITEM_END};
static const RexxParseArgType parseTemplate3[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_9),
                                                  PARSE_ITEM_END};
 
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter5;
    SYMBOL_ENTRY *hold[4];
    long long C_8_w = 0;
    int C_8_s = 0;
    long long I_10_w = 0;
    int I_10_s = 0;
    long long J_17_w = 0;
    int J_17_s = 0;
    long long K_19_w = 0;
    int K_19_s = 0;
    long long Q_12_w = 0;
    int Q_12_s = 0;
    long long S_18_w = 0;
    int S_18_s = 0;
    long long X_16_w = 0;
    int X_16_s = 0;
    long long Z_14_w = 0;
    int Z_14_s = 0;
    long long typed0 = 0;
    long long typed1 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&U_0, &constant30);
        (REXXC_Assign)(&D_1, &constant16);
        (REXXC_Assign)(&V_2, &constant31);
        (REXXC_Assign)(&M_3, &constant20);
        (REXXC_Assign)(&R_4, &constant25);
        (REXXC_Assign)(&B_5, &constant14);
        (REXXC_Assign)(&A_6, &constant13);
        (REXXC_Assign)(&UPPER_7, &constant38);
        (REXXC_Assign)(&C_8, &constant15);
        (REXXC_Assign)(&P_9, &constant23);
        (REXXC_Assign)(&I_10, &constant17);
        (REXXC_Assign)(&TOTAL_11, &constant49);
        (REXXC_Assign)(&Q_12, &constant24);
        (REXXC_Assign)(&W_13, &constant32);
        (REXXC_Assign)(&Z_14, &constant35);
        (REXXC_Assign)(&Y_15, &constant34);
        (REXXC_Assign)(&X_16, &constant33);
        (REXXC_Assign)(&J_17, &constant18);
        (REXXC_Assign)(&S_18, &constant26);
        (REXXC_Assign)(&K_19, &constant19);
        (REXXC_Assign)(&N_20, &constant21);
        (REXXC_Assign)(&T_21, &constant27);
        (REXXC_Assign)(&TEXTS_22, &constant2);
        REXXC_line = 3;
        (REXXC_Assign)(&TEXTS_22, &constant51);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 4;
        if (!REXXC_NotEqualSV_("", &TEXTS_22))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 5;
        REXXC_ParseValue(&TEXTS_22, parseTemplate0, FALSE);
        REXXC_line = 6;
        REXXC_Assign(&N_20, &T_21);
        REXXC_line = 7;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 0;
        REXXC_ParseValue(&T_21, parseTemplate1, FALSE);
        REXXC_line = 8;
        S_18_w = 0, S_18_s = 1;
        REXXC_line = 9;
        if (!getBoolean(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){REXXC_Current(&K_19, K_19_s, K_19_w), &constant32})))
        {
            j-=1;
            goto IF_END_1_LABEL;
        }
        else
        {
            j-=1;
        }
        REXXC_line = 10;
        J_17_w = 1, J_17_s = 1;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(J_17, J_17_w, J_17_s) ? J_17_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_17, J_17_s, J_17_w), 3)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (REXXC_TYPED_READY(S_18, S_18_w, S_18_s) && REXXC_TYPED_READY(K_19, K_19_w, K_19_s) && REXXC_TYPED_READY(J_17, J_17_w, J_17_s) && REXXC_FitsWhole(typed0 = K_19_w * J_17_w) && REXXC_FitsWhole(typed1 = S_18_w + typed0))
            S_18_w = typed1, S_18_s = 1;
        else
        {
            REXXC_Assign(&S_18, REXXC_Add(REXXC_Current(&S_18, S_18_s, S_18_w), REXXC_Multiply(REXXC_Current(&K_19, K_19_s, K_19_w), REXXC_Current(&J_17, J_17_s, J_17_w), &constBuf[j++]), REXXC_Slot()));
            j-=2;
            S_18_s = 0;
        }
        REXXC_line = 10;
        if (REXXC_TYPED_READY(J_17, J_17_w, J_17_s) && REXXC_FitsWhole(typed0 = J_17_w + 1))
            J_17_w = typed0, J_17_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_17, J_17_s, J_17_w), 1);
            J_17_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;

    IF_END_1_LABEL:

        REXXC_line = 14;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&K_19, K_19_s, K_19_w)), &constant37), REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&S_18, S_18_s, S_18_w)), &constant37), REXXC_Join(REXXC_Join(&constant36, &N_20), &constant37), NULL);
        j-=6;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 17;
        REXXC_SetStem(&A_0_S, &constant43);
        REXXC_line = 18;
        (REXXC_SetCompound)(&A_0_S, &constant1, compound0);
        REXXC_line = 19;
        (REXXC_SetCompound)(&A_0_S, &constant4, compound1);
        REXXC_line = 20;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 0;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        REXXC_Parse(" 1|12|012", parseTemplate2, FALSE);
        REXXC_line = 21;
        (REXXC_Assign)(&W_13, &X_16);
        REXXC_line = 22;
        (REXXC_Assign)(&Q_12, &constant6);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 22;
        if ((REXXC_TYPED_READY(Q_12, Q_12_w, Q_12_s) ? Q_12_w > 1 : REXXC_GreaterVN_(REXXC_Current(&Q_12, Q_12_s, Q_12_w), 1)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 23;
        if (REXXC_TYPED_READY(X_16, X_16_w, X_16_s) && REXXC_FitsWhole(typed0 = 0 + X_16_w))
            X_16_w = typed0, X_16_s = 1;
        else
        {
            REXXC_Assign(&X_16, REXXC_AddNV(0, REXXC_Current(&X_16, X_16_s, X_16_w), &constBuf[j++]));
            j-=1;
            X_16_s = 0;
        }
        REXXC_line = 22;
        if (REXXC_TYPED_READY(Q_12, Q_12_w, Q_12_s) && REXXC_FitsWhole(typed0 = Q_12_w + 1))
            Q_12_w = typed0, Q_12_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&Q_12, Q_12_s, Q_12_w), 1);
            Q_12_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 25;
        REXXC_Say((REXXC_EvalCompound)(&A_0_S, compound2), (REXXC_EvalCompound)(&A_0_S, compound3), (REXXC_EvalCompound)(&A_0_S, compound4), REXXC_EvalElement(&A_0_S, X_16_s, X_16_w, compound5), NULL);
        j-=4;
        REXXC_line = 27;
        if (C_8_s) REXXC_WriteShadow(&C_8, C_8_w, C_8_s), C_8_s = 0;
        if (I_10_s) REXXC_WriteShadow(&I_10, I_10_w, I_10_s), I_10_s = 0;
        if (J_17_s) REXXC_WriteShadow(&J_17, J_17_w, J_17_s), J_17_s = 0;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 0;
        if (Q_12_s) REXXC_WriteShadow(&Q_12, Q_12_w, Q_12_s), Q_12_s = 0;
        if (S_18_s) REXXC_WriteShadow(&S_18, S_18_w, S_18_s), S_18_s = 0;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 0;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant9, &constant11))));
        hold[1] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant41, &constant11))));
        hold[2] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant29, &constant11))));
        hold[3] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant48, &constant11))));
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Negate(&constant8, &constBuf[j++]), &constant8)))), NULL);
        j-=6;
        k-=5;
        REXXC_line = 28;
        if (C_8_s) REXXC_WriteShadow(&C_8, C_8_w, C_8_s), C_8_s = 0;
        if (I_10_s) REXXC_WriteShadow(&I_10, I_10_w, I_10_s), I_10_s = 0;
        if (J_17_s) REXXC_WriteShadow(&J_17, J_17_w, J_17_s), J_17_s = 0;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 0;
        if (Q_12_s) REXXC_WriteShadow(&Q_12, Q_12_w, Q_12_s), Q_12_s = 0;
        if (S_18_s) REXXC_WriteShadow(&S_18, S_18_w, S_18_s), S_18_s = 0;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 0;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        hold[0] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant28))));
        hold[1] = REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant44))));
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant39)))), NULL);
        j-=3;
        k-=3;
        REXXC_line = 29;
        (REXXC_Assign)(&TOTAL_11, &constant5);
        REXXC_line = 30;
        (REXXC_Assign)(&I_10, &constant6);
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        REXXC_line = 30;
        if ((REXXC_TYPED_READY(I_10, I_10_w, I_10_s) ? I_10_w > 1000 : REXXC_GreaterVN_(REXXC_Current(&I_10, I_10_s, I_10_w), 1000)))
        {
            goto DO_4_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 31;
        if (C_8_s) REXXC_WriteShadow(&C_8, C_8_w, C_8_s), C_8_s = 0;
        if (I_10_s) REXXC_WriteShadow(&I_10, I_10_w, I_10_s), I_10_s = 0;
        if (J_17_s) REXXC_WriteShadow(&J_17, J_17_w, J_17_s), J_17_s = 0;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 0;
        if (Q_12_s) REXXC_WriteShadow(&Q_12, Q_12_w, Q_12_s), Q_12_s = 0;
        if (S_18_s) REXXC_WriteShadow(&S_18, S_18_w, S_18_s), S_18_s = 0;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 0;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        hold[0] = REXXC_Held(&TOTAL_11);
        hold[1] = REXXC_Returned(REXXC_Function(SUM_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_Current(&I_10, I_10_s, I_10_w), REXXC_RemainderVN(REXXC_Current(&I_10, I_10_s, I_10_w), 7, &constBuf[j++])))));
        REXXC_Assign(&TOTAL_11, REXXC_Add(hold[0], REXXC_BuiltinWORD(2, (SYMBOL_ENTRY *[]){hold[1], &constant7}), &constBuf[j++]));
        j-=5;
        k-=1;
        REXXC_line = 30;
        if (REXXC_TYPED_READY(I_10, I_10_w, I_10_s) && REXXC_FitsWhole(typed0 = I_10_w + 1))
            I_10_w = typed0, I_10_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_10, I_10_s, I_10_w), 1);
            I_10_s = 0;
        }
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 33;
        REXXC_Say(&TOTAL_11, NULL);
        REXXC_line = 35;
        REXXC_Push("  42 ");
        REXXC_line = 36;
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate3, TRUE);
        k-=1;
        REXXC_line = 37;
        (REXXC_Assign)(&C_8, &constant5);
        loopCounter5 = 0;
        activeLoopStack[loopIndex++] = 5;

    DO_5_TOP:

        if (loopCounter5 == 2)
            goto DO_5_BOTTOM;
        REXXC_line = 39;
        if (REXXC_TYPED_READY(C_8, C_8_w, C_8_s) && REXXC_FitsWhole(typed0 = 1 + C_8_w))
            C_8_w = typed0, C_8_s = 1;
        else
        {
            REXXC_Assign(&C_8, REXXC_AddNV(1, REXXC_Current(&C_8, C_8_s, C_8_w), &constBuf[j++]));
            j-=1;
            C_8_s = 0;
        }
        loopCounter5++;
        goto DO_5_TOP;

    DO_5_BOTTOM:

        loopIndex--;
        REXXC_line = 41;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, &P_9), &constant37), REXXC_Current(&C_8, C_8_s, C_8_w), NULL);
        j-=2;
        REXXC_line = 42;
        if (C_8_s) REXXC_WriteShadow(&C_8, C_8_w, C_8_s), C_8_s = 0;
        if (I_10_s) REXXC_WriteShadow(&I_10, I_10_w, I_10_s), I_10_s = 0;
        if (J_17_s) REXXC_WriteShadow(&J_17, J_17_w, J_17_s), J_17_s = 0;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 0;
        if (Q_12_s) REXXC_WriteShadow(&Q_12, Q_12_w, Q_12_s), Q_12_s = 0;
        if (S_18_s) REXXC_WriteShadow(&S_18, S_18_w, S_18_s), S_18_s = 0;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 0;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        REXXC_Function(UPPER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant50)));
        k-=1;
        goto EXIT_LABEL;
        if (C_8_s) REXXC_WriteShadow(&C_8, C_8_w, C_8_s), C_8_s = 2;
        if (I_10_s) REXXC_WriteShadow(&I_10, I_10_w, I_10_s), I_10_s = 2;
        if (J_17_s) REXXC_WriteShadow(&J_17, J_17_w, J_17_s), J_17_s = 2;
        if (K_19_s) REXXC_WriteShadow(&K_19, K_19_w, K_19_s), K_19_s = 2;
        if (Q_12_s) REXXC_WriteShadow(&Q_12, Q_12_w, Q_12_s), Q_12_s = 2;
        if (S_18_s) REXXC_WriteShadow(&S_18, S_18_w, S_18_s), S_18_s = 2;
        if (X_16_s) REXXC_WriteShadow(&X_16, X_16_w, X_16_s), X_16_s = 2;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    REXXC_FRAME_RECORD SYMBOL_ENTRY loopLimit6 = {NULL, {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    long long A_6_w = 0;
    int A_6_s = 0;
    long long M_3_w = 0;
    int M_3_s = 0;
    long long R_4_w = 0;
    int R_4_s = 0;
    long long typed0 = 0;
    int loopWhole6 = 0;
    long long loopLimitWhole6 = 0;
     
    SUM_LABEL:

        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 0;
        if (M_3_s) REXXC_WriteShadow(&M_3, M_3_w, M_3_s), M_3_s = 0;
        if (R_4_s) REXXC_WriteShadow(&R_4, R_4_w, R_4_s), R_4_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&B_5_in0);
        REXXC_line = 46;
        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 0;
        REXXC_ParseArgument(args, 1, FALSE, &A_6);
        REXXC_ParseArgument(args, 2, FALSE, &B_5_in0);
        REXXC_line = 47;
        R_4_w = 0, R_4_s = 1;
        REXXC_line = 48;
        M_3_w = 1, M_3_s = 1;
        REXXC_Assign(&loopLimit6, REXXC_AddVN(&B_5_in0, 0, &constBuf[j++]));
        j-=1;
        loopWhole6 = REXXC_LoadWhole(&loopLimit6, &loopLimitWhole6);
        activeLoopStack[loopIndex++] = 6;

    DO_6_TOP:

        REXXC_line = 48;
        if ((REXXC_TYPED_READY(M_3, M_3_w, M_3_s) && loopWhole6 ? M_3_w > loopLimitWhole6 : REXXC_Greater_(REXXC_Current(&M_3, M_3_s, M_3_w), &loopLimit6)))
        {
            goto DO_6_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 49;
        if (REXXC_TYPED_READY(R_4, R_4_w, R_4_s) && REXXC_TYPED_READY(A_6, A_6_w, A_6_s) && REXXC_FitsWhole(typed0 = R_4_w + A_6_w))
            R_4_w = typed0, R_4_s = 1;
        else
        {
            REXXC_Assign(&R_4, REXXC_Add(REXXC_Current(&R_4, R_4_s, R_4_w), REXXC_Current(&A_6, A_6_s, A_6_w), &constBuf[j++]));
            j-=1;
            R_4_s = 0;
        }
        REXXC_line = 48;
        if (REXXC_TYPED_READY(M_3, M_3_w, M_3_s) && REXXC_FitsWhole(typed0 = M_3_w + 1))
            M_3_w = typed0, M_3_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&M_3, M_3_s, M_3_w), 1);
            M_3_s = 0;
        }
        goto DO_6_TOP;

    DO_6_BOTTOM:

        loopIndex--;
        REXXC_line = 51;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&A_6, A_6_s, A_6_w)), &constant37), REXXC_Add(REXXC_Current(&R_4, R_4_s, R_4_w), REXXC_Current(&A_6, A_6_s, A_6_w), &constBuf[j++]), NULL));
        j-=4;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 2;
        if (M_3_s) REXXC_WriteShadow(&M_3, M_3_w, M_3_s), M_3_s = 2;
        if (R_4_s) REXXC_WriteShadow(&R_4, R_4_w, R_4_s), R_4_s = 2;
        return (2);

    RETURN_LABEL:

        if (A_6_s) REXXC_WriteShadow(&A_6, A_6_w, A_6_s), A_6_s = 2;
        if (M_3_s) REXXC_WriteShadow(&M_3, M_3_w, M_3_s), M_3_s = 2;
        if (R_4_s) REXXC_WriteShadow(&R_4, R_4_w, R_4_s), R_4_s = 2;
        return (SEGMENT_RETURNS);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
    long long D_1_w = 0;
    int D_1_s = 0;
    long long V_2_w = 0;
    int V_2_s = 0;
    long long typed0 = 0;
     
    TWICE_LABEL:

        if (D_1_s) REXXC_WriteShadow(&D_1, D_1_w, D_1_s), D_1_s = 0;
        if (V_2_s) REXXC_WriteShadow(&V_2, V_2_w, V_2_s), V_2_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 54;
        if (V_2_s) REXXC_WriteShadow(&V_2, V_2_w, V_2_s), V_2_s = 0;
        REXXC_ParseArgument(args, 0, TRUE, &V_2);
        REXXC_line = 55;
        if (REXXC_TYPED_READY(V_2, V_2_w, V_2_s) && REXXC_FitsWhole(typed0 = 2 * V_2_w))
            D_1_w = typed0, D_1_s = 1;
        else
        {
            REXXC_Assign(&D_1, REXXC_MultiplyNV(2, REXXC_Current(&V_2, V_2_s, V_2_w), &constBuf[j++]));
            j-=1;
            D_1_s = 0;
        }
        REXXC_line = 56;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(REXXC_Join(REXXC_Join(&constant36, REXXC_Current(&V_2, V_2_s, V_2_w)), &constant37), REXXC_Current(&D_1, D_1_s, D_1_w), NULL));
        j-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        if (D_1_s) REXXC_WriteShadow(&D_1, D_1_w, D_1_s), D_1_s = 2;
        if (V_2_s) REXXC_WriteShadow(&V_2, V_2_w, V_2_s), V_2_s = 2;
        return (3);

    RETURN_LABEL:

        if (D_1_s) REXXC_WriteShadow(&D_1, D_1_w, D_1_s), D_1_s = 2;
        if (V_2_s) REXXC_WriteShadow(&V_2, V_2_w, V_2_s), V_2_s = 2;
        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter7;
    long long Z_14_w = 0;
    int Z_14_s = 0;
    long long typed0 = 0;
     
    UPPER_LABEL:

        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 0;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&U_0_in1);
        REXXC_line = 59;
        REXXC_ParseArgument(args, 0, TRUE, &U_0_in1);
        REXXC_line = 60;
        Z_14_w = 0, Z_14_s = 1;
        loopCounter7 = 0;
        activeLoopStack[loopIndex++] = 7;

    DO_7_TOP:

        if (loopCounter7 == 3)
            goto DO_7_BOTTOM;
        REXXC_line = 62;
        if (REXXC_TYPED_READY(Z_14, Z_14_w, Z_14_s) && REXXC_FitsWhole(typed0 = 1 + Z_14_w))
            Z_14_w = typed0, Z_14_s = 1;
        else
        {
            REXXC_Assign(&Z_14, REXXC_AddNV(1, REXXC_Current(&Z_14, Z_14_s, Z_14_w), &constBuf[j++]));
            j-=1;
            Z_14_s = 0;
        }
        loopCounter7++;
        goto DO_7_TOP;

    DO_7_BOTTOM:

        loopIndex--;
        REXXC_line = 64;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant36, &U_0_in1), &constant37), REXXC_Current(&Z_14, Z_14_s, Z_14_w), NULL);
        j-=2;
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 2;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        if (Z_14_s) REXXC_WriteShadow(&Z_14, Z_14_w, Z_14_s), Z_14_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
    segment3,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* TWICE_L */
    3,  /* UPPER_L */
    1,  /* SUM_L */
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
