/* QUILLFEN: say_buffer_room.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a translated REXX program that writes lines of many lengths, from empty to over 70000
   characters, through several output routes. Runtime SAY calls, CHAROUT, LINEOUT and plain puts
   take turns, so the result depends on their text coming out in program order. main hands
   runProgram to the runtime, which leads through REXXC_Function to segment0, the one segment
   holding the whole program. Loop counters live partly in integer shadows beside their variables,
   and temporary results take slots counted by j. The program ends by longjmp to env, not by
   returning. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The program has no labels of its own, so the list holds just its closing NULL. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY I_8 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_11 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_10 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_9 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_7 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_6 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4021, 1500, 0.000000, "1500", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {3829, 4500, 0.000000, "4500", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3890, 0, 0.000000, "end", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {249, 24, 0.000000, "24", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {48052, 0, 0.000000, "no end", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {45136, 0, 0.000000, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30", 0, 0, 1, 1, 1, 0, 0, 80, 81, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {244, 15, 0.000000, "15", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {29514, 70000, 0.000000, "70000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {240, 0, 0.000000, "y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {246, 0, 0.000000, "z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {14842, 0, 0.000000, "last", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {33922, 0, 0.000000, "by lineout", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {560, 0, 0.000000, " of line", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {986, 0, 0.000000, "cd", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {13962, 0, 0.000000, "said", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {57638, 0, 0.000000, "never", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the first pass, which starts the program. The longjmp in segment0 arrives
       here with 1, the test fails and runProgram returns normally. The jump is therefore valid
       only while this call is still active. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the string the later arguments are joined to. With no
       arguments argPtr is NULL, but the loop that reads through it is skipped. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Overwrites the terminator between two arguments with a blank. argPtr stays on that
           blank, so the next pass walks on through the following argument; this relies on the
           strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "say_buffer_room.rex";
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
    long long I_8_w = 0;
    int I_8_s = 0;
    long long N_11_w = 0;
    int N_11_s = 0;
    long long typed0 = 0;
     
    /* An unset REXX variable reads as its own name, so each variable first receives its name as
       text. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Z_6, &constant22);
        (REXXC_Assign)(&Y_7, &constant21);
        (REXXC_Assign)(&I_8, &constant10);
        (REXXC_Assign)(&X_9, &constant20);
        (REXXC_Assign)(&RESULT_10, &constant14);
        (REXXC_Assign)(&N_11, &constant11);
        REXXC_line = 5;
        (REXXC_Assign)(&N_11, &constant6);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* The limit is tested before the body, so N runs from 1 to 24 and the loop ends at 25.
           Without a ready shadow the runtime compares the variable itself. */
        if ((REXXC_TYPED_READY(N_11, N_11_w, N_11_s) ? N_11_w > 24 : REXXC_GreaterVN_(REXXC_Current(&N_11, N_11_s, N_11_w), 24)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* The middle piece is N * 15 copies of "ab": 30 characters for N = 1, growing by 30 a pass
           to 720 for N = 24. N stands on both sides, so a cut or misplaced line shows at either
           end. */
        REXXC_Say(REXXC_Current(&N_11, N_11_s, N_11_w), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant30, REXXC_MultiplyVN(REXXC_Current(&N_11, N_11_s, N_11_w), 15, &constBuf[j++])}), REXXC_Current(&N_11, N_11_s, N_11_w), NULL);
        j-=2;
        REXXC_line = 5;
        /* As long as N + 1 passes the whole number check, only the shadow is advanced and flagged
           as newer. Otherwise the variable itself is incremented, and the flag must drop to 0 or
           later reads would take the old shadow. */
        if (REXXC_TYPED_READY(N_11, N_11_w, N_11_s) && REXXC_FitsWhole(typed0 = N_11_w + 1))
            N_11_w = typed0, N_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_11, N_11_s, N_11_w), 1);
            N_11_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* CHAROUT with its stream name left out writes to standard output and adds no line end, so
           the line stays open for the next statement. Its return value goes to RESULT, as a REXX
           CALL does. */
        REXXC_line = 8;
        (REXXC_Assign)(&RESULT_10, REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, &constant16}));
        j-=1;
        REXXC_line = 9;
        /* Completes the open line to "no end of line". This holds only if the text from CHAROUT
           reaches the output ahead of what puts writes. */
        puts(" of line");
        REXXC_line = 10;
        REXXC_Say(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant24, &constant4}), &constant5, NULL);
        j-=1;
        REXXC_line = 11;
        /* 70000 characters in one piece is more than a 16-bit length can count. The word after it
           shows whether the tail of the line arrived. */
        REXXC_Say(REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant25, &constant23}), &constant5, NULL);
        j-=1;
        REXXC_line = 12;
        (REXXC_Assign)(&N_11, &constant6);
        /* The first loop can leave 25 in the shadow with its flag set. Clearing the flag makes the
           1 just assigned to N_11 count; otherwise this loop would start from 25. */
        N_11_s = 0;
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(N_11, N_11_w, N_11_s) ? N_11_w > 1500 : REXXC_GreaterVN_(REXXC_Current(&N_11, N_11_s, N_11_w), 1500)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        /* Many short lines instead of a few long ones: 1500 passes, each with 20 copies of "cd",
           40 characters, between two copies of N. */
        REXXC_Say(REXXC_Current(&N_11, N_11_s, N_11_w), REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant31, &constant17}), REXXC_Current(&N_11, N_11_s, N_11_w), NULL);
        j-=1;
        REXXC_line = 12;
        if (REXXC_TYPED_READY(N_11, N_11_w, N_11_s) && REXXC_FitsWhole(typed0 = N_11_w + 1))
            N_11_w = typed0, N_11_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&N_11, N_11_s, N_11_w), 1);
            N_11_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        puts("");
        REXXC_line = 16;
        puts("");
        REXXC_line = 17;
        /* A single constant of 80 characters, written directly by puts without a runtime slot. */
        puts("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30");
        REXXC_line = 18;
        (REXXC_Assign)(&X_9, &constant12);
        REXXC_line = 19;
        /* With X = 12 the pieces are 12, 12, the joined 1212, the sum 13 and the quotient 12/7.
           The join, the sum and the quotient account for the three slots given back below. */
        REXXC_Say(&X_9, &X_9, REXXC_Join(&X_9, &X_9), (REXXC_AddNV)(1, &X_9, &constBuf[j++]), (REXXC_DivideVN)(&X_9, 7, REXXC_Slot()), NULL);
        j-=3;
        /* LINEOUT without a stream name also goes to standard output but, unlike CHAROUT, ends the
           line itself. */
        REXXC_line = 20;
        (REXXC_Assign)(&RESULT_10, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){NULL, &constant28}));
        j-=1;
        REXXC_line = 21;
        (REXXC_Assign)(&I_8, &constant6);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 21;
        if ((REXXC_TYPED_READY(I_8, I_8_w, I_8_s) ? I_8_w > 3 : REXXC_GreaterVN_(REXXC_Current(&I_8, I_8_s, I_8_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 22;
        REXXC_Assign(&RESULT_10, REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, REXXC_Current(&I_8, I_8_s, I_8_w)}));
        j-=1;
        REXXC_line = 23;
        REXXC_Say(&constant0, REXXC_Multiply(REXXC_Current(&I_8, I_8_s, I_8_w), REXXC_Current(&I_8, I_8_s, I_8_w), &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 21;
        if (REXXC_TYPED_READY(I_8, I_8_w, I_8_s) && REXXC_FitsWhole(typed0 = I_8_w + 1))
            I_8_w = typed0, I_8_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_8, I_8_s, I_8_w), 1);
            I_8_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 25;
        /* LEFT pads "said" with six blanks to a width of 10, and the bar after it makes those
           trailing blanks visible. */
        REXXC_Say(&constant27, REXXC_Join(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant32, &constant15}), &constant26), NULL);
        j-=2;
        REXXC_line = 26;
        (REXXC_Assign)(&Y_7, &constant3);
        /* Y holds "abc", which is not a number, and REXX raises an error for arithmetic on such a
           value. The text "never" below is printed only if this addition returns. */
        REXXC_line = 27;
        (REXXC_Assign)(&Z_6, REXXC_Add(&Y_7, &X_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 28;
        puts("never");
        goto EXIT_LABEL;
        if (I_8_s) REXXC_WriteShadow(&I_8, I_8_w, I_8_s);
        if (N_11_s) REXXC_WriteShadow(&N_11, N_11_w, N_11_s);
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Goes straight back to the setjmp in runProgram, skipping the rest of REXXC_Function,
           including its scope and line handling. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number; the negative entry marks a routine that has no segment here. */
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

    /* A number outside the label range is looked up by name. With an empty label list there is
       nothing to match, so such a call becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No integer lies between MAIN_PROGRAM_L, 0, and UNKNOWN, 1, so the name handed to REXXC_Run
       is the caller's labelName. The result text is wrapped as a return value. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Follows the index each segment returns until it gets SEGMENT_RETURNS. entry falls back to
       the main number after the first segment, because a segment that is run into was not called
       by label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
