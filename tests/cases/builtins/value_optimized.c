/* QUILLFEN: value_optimized.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"INNER",
                      NULL};
SYMBOL_ENTRY INNER_14 = {"INNER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_22 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_17 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_20 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_18 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_19 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LOCAL_13 = {"LOCAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY HIDDEN_15 = {"HIDDEN", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SHARED_16 = {"SHARED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NAME_24 = {"NAME", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TOTAL_21 = {"TOTAL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY OLD_23 = {"OLD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_25 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_1_S;
SYMBOL_ENTRY constant0 = {NULL, {228, 0, 0.000000, "s.j", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {164, 0, 0.000000, "S.1", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {59616, 0, 0.000000, "caller", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {3532, 0, 0.000000, "two", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {53370, 0, 0.000000, "total", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {208, 0, 0.000000, "i", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {212, 0, 0.000000, "k", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {216, 0, 0.000000, "m", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {3212, 0, 0.000000, "SYMBOL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14512, 0, 0.000000, "mine", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {47066, 0, 0.000000, "LOCAL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {228, 0, 0.000000, "s.3", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {61592, 0, 0.000000, "HIDDEN", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {58010, 0, 0.000000, "local", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {10956, 0, 0.000000, "SHARED", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {42456, 0, 0.000000, "hidden", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {11624, 0, 0.000000, "NAME", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {32652, 0, 0.000000, "shared", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {34106, 0, 0.000000, "TOTAL", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {34184, 0, 0.000000, "VALUE", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2850, 0, 0.000000, "OLD", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {64714, 0, 0.000000, "after the loop", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {3938, 0, 0.000000, "set inside", 0, 0, 1, 1, 1, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&J_17,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant5,
                             NULL};
static const RexxNamedVariable namedVariables[] = {
    {"COUNT", &COUNT_25},
    {"HIDDEN", &HIDDEN_15},
    {"I", &I_22},
    {"INNER", &INNER_14},
    {"J", &J_17},
    {"K", &K_20},
    {"LOCAL", &LOCAL_13},
    {"M", &M_18},
    {"N", &N_19},
    {"NAME", &NAME_24},
    {"OLD", &OLD_23},
    {"SHARED", &SHARED_16},
    {"TOTAL", &TOTAL_21},
    {NULL, NULL}};
static const RexxNamedStem namedStems[] = {
    {"S.", &S_1_S},
    {NULL, NULL}};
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
    S_1_S.name.v.string = "S.";
    S_1_S.name.v.string_ok = TRUE;
    S_1_S.name.v.number_ok = FALSE;
    S_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "value_optimized.rex";
    REXXC_NamedVariables(namedVariables, 13, namedStems, 1);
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

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long loopCounter1;
    SYMBOL_ENTRY *hold[4];
    long long I_22_w = 0;
    int I_22_s = 0;
    long long K_20_w = 0;
    int K_20_s = 0;
    long long TOTAL_21_w = 0;
    int TOTAL_21_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        REXXC_line = 3;
        (REXXC_Assign)(&COUNT_25, &constant4);
        REXXC_line = 4;
        (REXXC_Assign)(&NAME_24, &constant36);
        loopCounter1 = 0;
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        if (loopCounter1 == 3)
            goto DO_1_BOTTOM;
        REXXC_line = 6;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        REXXC_Assign(&OLD_23, REXXC_Builtin(REXXC_BUILTIN_VALUE, 2, (SYMBOL_ENTRY *[]){&NAME_24, REXXC_AddVN(REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&NAME_24}), 1, &constBuf[j++])}));
        j-=3;
        loopCounter1++;
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 8;
        REXXC_Say(&COUNT_25, &OLD_23, NULL);
        REXXC_line = 10;
        (REXXC_Assign)(&I_22, &constant5);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 10;
        if ((REXXC_TYPED_READY(I_22, I_22_w, I_22_s) ? I_22_w > 10 : REXXC_GreaterVN_(REXXC_Current(&I_22, I_22_s, I_22_w), 10)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant19});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant19});
        REXXC_Say(REXXC_Current(&I_22, I_22_s, I_22_w), hold[0], hold[1], NULL);
        j-=2;
        REXXC_line = 12;
        if (!(REXXC_TYPED_READY(I_22, I_22_w, I_22_s) ? 2 == I_22_w : REXXC_EqualNV_(2, REXXC_Current(&I_22, I_22_s, I_22_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        REXXC_Assign(&OLD_23, REXXC_Builtin(REXXC_BUILTIN_VALUE, 2, (SYMBOL_ENTRY *[]){&constant11, REXXC_MultiplyVN(REXXC_Current(&I_22, I_22_s, I_22_w), 4, &constBuf[j++])}));
        j-=2;

    IF_END_1_LABEL:

        REXXC_line = 10;
        if (REXXC_TYPED_READY(I_22, I_22_w, I_22_s) && REXXC_FitsWhole(typed0 = I_22_w + 1))
            I_22_w = typed0, I_22_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_22, I_22_s, I_22_w), 1);
            I_22_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 14;
        REXXC_Say(&constant35, REXXC_Current(&I_22, I_22_s, I_22_w), NULL);
        REXXC_line = 15;
        (REXXC_Assign)(&TOTAL_21, &constant4);
        REXXC_line = 16;
        (REXXC_Assign)(&K_20, &constant5);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 16;
        if ((REXXC_TYPED_READY(K_20, K_20_w, K_20_s) ? K_20_w > 4 : REXXC_GreaterVN_(REXXC_Current(&K_20, K_20_s, K_20_w), 4)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 17;
        if (REXXC_TYPED_READY(TOTAL_21, TOTAL_21_w, TOTAL_21_s) && REXXC_TYPED_READY(K_20, K_20_w, K_20_s) && REXXC_FitsWhole(typed0 = TOTAL_21_w + K_20_w))
            TOTAL_21_w = typed0, TOTAL_21_s = 1;
        else
        {
            REXXC_Assign(&TOTAL_21, REXXC_Add(REXXC_Current(&TOTAL_21, TOTAL_21_s, TOTAL_21_w), REXXC_Current(&K_20, K_20_s, K_20_w), &constBuf[j++]));
            j-=1;
            TOTAL_21_s = 0;
        }
        REXXC_line = 16;
        if (REXXC_TYPED_READY(K_20, K_20_w, K_20_s) && REXXC_FitsWhole(typed0 = K_20_w + 1))
            K_20_w = typed0, K_20_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&K_20, K_20_s, K_20_w), 1);
            K_20_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 19;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant18});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant20});
        REXXC_Say(hold[0], hold[1], NULL);
        j-=2;
        REXXC_line = 21;
        (REXXC_Assign)(&N_19, &constant9);
        REXXC_line = 22;
        (REXXC_Assign)(&M_18, &constant16);
        REXXC_line = 23;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        REXXC_Say(REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant21}), REXXC_Add(&N_19, &M_18, &constBuf[j++]), NULL);
        j-=2;
        REXXC_line = 25;
        (REXXC_Assign)(&J_17, &constant6);
        REXXC_line = 26;
        (REXXC_SetCompound)(&S_1_S, &constant17, compound0);
        REXXC_line = 27;
        (REXXC_SetCompound)(&S_1_S, &constant1, compound1);
        REXXC_line = 28;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant0});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant3});
        hold[2] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant0});
        hold[3] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant25});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], NULL);
        j-=4;
        REXXC_line = 30;
        (REXXC_Assign)(&SHARED_16, &constant10);
        REXXC_line = 31;
        (REXXC_Assign)(&HIDDEN_15, &constant29);
        REXXC_line = 32;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        REXXC_Function(INNER_L, NULL, NULL);
        REXXC_line = 33;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w), I_22_s = 0;
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w), K_20_s = 0;
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w), TOTAL_21_s = 0;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant27});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant27});
        REXXC_Say(&SHARED_16, &HIDDEN_15, hold[0], hold[1], NULL);
        j-=2;
        goto EXIT_LABEL;
        if (I_22_s) REXXC_SetWhole(&I_22, I_22_w);
        if (K_20_s) REXXC_SetWhole(&K_20, K_20_w);
        if (TOTAL_21_s) REXXC_SetWhole(&TOTAL_21, TOTAL_21_w);
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[4];
     
    INNER_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_Expose(&SHARED_16);
        REXXC_line = 36;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant31});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant29});
        hold[2] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant31});
        hold[3] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant29});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], NULL);
        j-=4;
        REXXC_line = 37;
        REXXC_Assign(&LOCAL_13, &constant23);
        REXXC_line = 38;
        hold[0] = REXXC_Builtin(REXXC_BUILTIN_VALUE, 1, (SYMBOL_ENTRY *[]){&constant27});
        hold[1] = REXXC_Builtin(REXXC_BUILTIN_SYMBOL, 1, (SYMBOL_ENTRY *[]){&constant27});
        REXXC_Say(hold[0], hold[1], NULL);
        j-=2;
        REXXC_line = 39;
        REXXC_Assign(&OLD_23, REXXC_Builtin(REXXC_BUILTIN_VALUE, 2, (SYMBOL_ENTRY *[]){&constant31, &constant37}));
        j-=1;
        REXXC_line = 40;
        REXXC_Assign(&OLD_23, REXXC_Builtin(REXXC_BUILTIN_VALUE, 2, (SYMBOL_ENTRY *[]){&constant29, &constant37}));
        j-=1;
        REXXC_line = 41;
        REXXC_Say(&SHARED_16, &HIDDEN_15, &OLD_23, NULL);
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
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* INNER_L */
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
