/* QUILLFEN: run_untyped.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
#define EXPOSE_C_L          1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names that REXXC_LabelIndex searches, ended by NULL. The name at index 0 has id 1, since id 0 is
   the main program, so the order here must follow the label ids above. */
char *labelTable[] = {"EXPOSE_C",
                      NULL};
SYMBOL_ENTRY EXPOSE_C_0 = {"EXPOSE_C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PADDED_8 = {"PADDED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_4 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY G_3 = {"G", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_11 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_7 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_5 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY T_2 = {"T", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_12 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_10 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_9 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_6 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {22402, 0, 0.000000, "text on one path", 0, 0, 1, 1, 1, 0, 0, 16, 17, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {31788, 0, 0.000000, "parsed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {6026, 0, 0.000000, "EXPOSE_C", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {55968, 0, 0.000000, "scale", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {8332, 0, 0.000000, "PADDED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {55302, 0, 0.000000, "power", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {140, 0, 0.000000, "G", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {57292, 0, 0.000000, "division", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {162, 0, 0.000000, "P", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {41480, 0, 0.000000, "function result", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {54024, 0, 0.000000, "three", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Keeps both the text 007 and the number 7. The variable assigned from it shows the zeros until
   arithmetic gives it a new value, which is what the later addition of 0 does. */
SYMBOL_ENTRY constant30 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Has a floating value and text but no whole number, since the decimal part matters in Rexx: 3 *
   1.0 gives 3.0 and not 3. */
SYMBOL_ENTRY constant31 = {NULL, {48, 0, 1L, "1.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {466, 0, 0.000000, "leading zeros", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
/* Eleven digits: the constant carries its text alone, with the number field left at 0 and its flag
   clear. Code must not take that 0 as the value. */
SYMBOL_ENTRY constant35 = {NULL, {21824, 0, 0.000000, "10000000000", 0, 0, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {57274, 0, 0.000000, "wide literal", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {37042, 0, 0.000000, "exposed", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {4174, 0, 0.000000, "fraction", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The EXIT_LABEL jump lands here and drops the REXXC_Function call in progress. It brings back
       1, so the program is not started a second time. */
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
        /* Turns the NUL that ends the joined text so far into a blank, which links the next
           argument to it. One pass is made for each argument after the first, so x and y become "x
           y" after a single pass. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_untyped.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that has raised scope, so that REXXC_Function ends that scope after the
       last segment. It starts as FALSE, and a label that shares its caller's variables leaves it
       so. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Assigns the words from left to right, and as usual in a Rexx template the last variable takes
   what is left. "a b" therefore gives a to P and b to REST. PARSE_ITEM_END has to close the list. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, P_7),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_6),
                                                  PARSE_ITEM_END};
 
/* Runs the main program, in which the variables take a number on one path and text, a fraction or
   a parsed word on another. It calls EXPOSE_C near the end through REXXC_Function and then leaves
   by longjmp. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    long long I_11_w = 0;
    int I_11_s = 0;
    long long P_7_w = 0;
    int P_7_s = 0;
    long long typed0 = 0;
     
    /* The parentheses round REXXC_Assign keep a function-like macro of that name from being
       expanded, so the function itself is called. The values stored are the variables' own names,
       the Rexx default for an unset variable. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&EXPOSE_C_0, &constant3);
        (REXXC_Assign)(&C_1, &constant15);
        (REXXC_Assign)(&T_2, &constant23);
        (REXXC_Assign)(&G_3, &constant17);
        (REXXC_Assign)(&E_4, &constant16);
        (REXXC_Assign)(&Q_5, &constant21);
        (REXXC_Assign)(&REST_6, &constant29);
        (REXXC_Assign)(&P_7, &constant20);
        (REXXC_Assign)(&PADDED_8, &constant11);
        (REXXC_Assign)(&Z_9, &constant26);
        (REXXC_Assign)(&Y_10, &constant25);
        (REXXC_Assign)(&I_11, &constant18);
        (REXXC_Assign)(&X_12, &constant24);
        REXXC_line = 2;
        (REXXC_Assign)(&X_12, &constant7);
        REXXC_line = 3;
        (REXXC_Assign)(&I_11, &constant7);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        if ((REXXC_TYPED_READY(I_11, I_11_w, I_11_s) ? I_11_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_11, I_11_s, I_11_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        /* X is both operand and target. The sum is built in a temporary slot and then assigned,
           and the slot is given back once the assignment is done. X goes 2, 3, 4 over the three
           passes. */
        REXXC_Assign(&X_12, REXXC_AddNV(1, &X_12, &constBuf[j++]));
        j-=1;
        REXXC_line = 5;
        if (!(REXXC_TYPED_READY(I_11, I_11_w, I_11_s) ? 3 == I_11_w : REXXC_EqualNV_(3, REXXC_Current(&I_11, I_11_s, I_11_w))))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        REXXC_Assign(&X_12, &constant28);

    IF_END_1_LABEL:

        REXXC_line = 3;
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_FitsWhole(typed0 = I_11_w + 1))
            I_11_w = typed0, I_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_11, I_11_s, I_11_w), 1);
            I_11_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 7;
        REXXC_Say(&constant0, &X_12, NULL);
        REXXC_line = 8;
        (REXXC_Assign)(&Y_10, &constant6);
        REXXC_line = 9;
        (REXXC_Assign)(&I_11, &constant7);
        /* Loop 1 may have left 4 in the shadow. If the flag stayed set, loop 2 would start at 4,
           run once and leave Y at 1; starting from the entry's 1 it runs four times and Y reaches
           4. */
        I_11_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 9;
        if ((REXXC_TYPED_READY(I_11, I_11_w, I_11_s) ? I_11_w > 4 : REXXC_GreaterVN_(REXXC_Current(&I_11, I_11_s, I_11_w), 4)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 10;
        REXXC_Assign(&Y_10, REXXC_AddNV(1, &Y_10, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        if (REXXC_TYPED_READY(I_11, I_11_w, I_11_s) && REXXC_FitsWhole(typed0 = I_11_w + 1))
            I_11_w = typed0, I_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_11, I_11_s, I_11_w), 1);
            I_11_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 12;
        (REXXC_Assign)(&Y_10, REXXC_Add(&Y_10, &constant32, &constBuf[j++]));
        /* Y was a whole number up to here; 4 + 0.5 makes it 4.5. The slot is released after the
           assignment has used it. */
        j-=1;
        REXXC_line = 13;
        REXXC_Say(&constant38, &Y_10, NULL);
        REXXC_line = 14;
        (REXXC_Assign)(&Z_9, &constant22);
        REXXC_line = 15;
        (REXXC_Assign)(&Z_9, (REXXC_DivideVN)(&Z_9, 4, &constBuf[j++]));
        /* 10 / 4 gives 2.5, so Z too moves from a whole number to a fraction. */
        j-=1;
        REXXC_line = 16;
        REXXC_Say(&constant19, &Z_9, NULL);
        REXXC_line = 17;
        (REXXC_Assign)(&PADDED_8, &constant30);
        REXXC_line = 18;
        (REXXC_Assign)(&PADDED_8, (REXXC_AddNV)(0, &PADDED_8, &constBuf[j++]));
        j-=1;
        REXXC_line = 19;
        REXXC_Say(&constant34, &PADDED_8, NULL);
        REXXC_line = 20;
        (REXXC_Assign)(&P_7, &constant13);
        REXXC_line = 21;
        (REXXC_Assign)(&P_7, (REXXC_AddNV)(1, &P_7, &constBuf[j++]));
        j-=1;
        REXXC_line = 22;
        /* The template assigns to the entry of P directly. A live shadow must be written back and
           dropped first, or later reads through it would miss the parsed word. */
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        REXXC_Parse("a b", parseTemplate0, FALSE);
        REXXC_line = 23;
        REXXC_Say(&constant1, &P_7, &REST_6, NULL);
        REXXC_line = 24;
        (REXXC_Assign)(&Q_5, &constant7);
        REXXC_line = 25;
        (REXXC_Assign)(&Q_5, (REXXC_MultiplyNV)(2, &Q_5, &constBuf[j++]));
        j-=1;
        REXXC_line = 26;
        (REXXC_Assign)(&Q_5, REXXC_Add(CN(strlen("abc")), &Q_5, &constBuf[j++]));
        /* Two slots: one for the length 3 that CN wraps and one for the sum. Q is 2 at this point,
           so it becomes 3 + 2 = 5. */
        j-=2;
        REXXC_line = 27;
        REXXC_Say(&constant27, &Q_5, NULL);
        REXXC_line = 28;
        (REXXC_Assign)(&E_4, &constant14);
        REXXC_line = 29;
        (REXXC_Assign)(&E_4, (REXXC_PowerVN)(&E_4, 2, &constBuf[j++]));
        j-=1;
        REXXC_line = 30;
        REXXC_Say(&constant12, &E_4, NULL);
        REXXC_line = 31;
        (REXXC_Assign)(&G_3, &constant9);
        REXXC_line = 32;
        (REXXC_Assign)(&G_3, REXXC_Multiply(&G_3, &constant31, &constBuf[j++]));
        j-=1;
        REXXC_line = 33;
        REXXC_Say(&constant5, &G_3, NULL);
        REXXC_line = 34;
        (REXXC_Assign)(&T_2, &constant8);
        REXXC_line = 35;
        (REXXC_Assign)(&T_2, (REXXC_AddSV)("10000000000", &T_2, &constBuf[j++]));
        /* The first operand is passed as text because it is too wide for the whole-number form
           used by the shorter constants. */
        j-=1;
        REXXC_line = 36;
        REXXC_Say(&constant36, &T_2, NULL);
        REXXC_line = 37;
        (REXXC_Assign)(&C_1, &constant9);
        REXXC_line = 38;
        (REXXC_Assign)(&C_1, REXXC_Add(&C_1, &C_1, &constBuf[j++]));
        j-=1;
        REXXC_line = 39;
        /* The called label works on the entries and cannot see this function's local shadows. They
           are written back before the call, and the flags are cleared so that reads afterwards
           start from the entries again. */
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 0;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 0;
        REXXC_Function(EXPOSE_C_L, NULL, NULL);
        REXXC_line = 40;
        /* C was 3 + 3 = 6 before the call, and the exposed append makes it 6! here. */
        REXXC_Say(&constant37, &C_1, NULL);
        goto EXIT_LABEL;
        if (I_11_s) REXXC_WriteShadow(&I_11, I_11_w, I_11_s), I_11_s = 2;
        if (P_7_s) REXXC_WriteShadow(&P_7, P_7_w, P_7_s), P_7_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    EXPOSE_C_LABEL:

        ;
        /* Opens a new variable scope for the label. killScope is set along with it so that
           REXXC_Function calls REXXC_EndScope; changing one without the other would leave the
           scope count out of step. */
        scope++;
        activation->killScope = TRUE;
        /* Must come after the scope is raised and before C is used. It lets the label work on the
           caller's C, so the appended text is still there after the scope ends. */
        REXXC_Expose(&C_1);
        REXXC_line = 43;
        REXXC_Append(&C_1, &constant2);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Stops the loop in REXXC_Function. No result was stored, so the caller gets NULL back,
           and the call in segment0 ignores it. */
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
    1,  /* EXPOSE_C_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* An id outside the range of known labels means the call is by name. The name's index is
       raised by 1 to skip the main program, so EXPOSE_C at index 0 gives id 1; a negative index
       becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment belongs to this id, so the routine is run by name with the arguments turned into
       one line. A known id supplies its name from labelTable; otherwise labelName is used. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Runs after the last segment, while the label's code can no longer touch the scope it opened. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The label has set REXXC_line to its own source lines, 43 here; the caller's 39 is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
