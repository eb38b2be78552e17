/* QUILLFEN: constant_symbols.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program that uses symbols with unusual spellings as numbers, texts, stem tails,
   variable names and a label. main fills in the stem names, joins the arguments and starts the
   runtime, which reaches segment0 through runProgram and REXXC_Function. The function call near
   the end enters the dispatcher again for segment1, and its result travels back in
   Activation.returnValue. Intermediate values sit in constBuf, indexed by the shared j, so every
   step that takes slots must give back the same number before the next statement. Exit is a
   longjmp to runProgram. */
#define MAIN_PROGRAM_L      0
#define pSQ_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {".SQ",
                      NULL};
/* Characters such as # and ! cannot appear in a C identifier, so a letter takes their place in the
   C name. The string keeps the real Rexx name, which is also the starting value. */
SYMBOL_ENTRY hW_10 = {"#W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY xX_13 = {"!X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY dV_9 = {"$V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY qY_12 = {"?Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_17 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_14 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY IP_16 = {"IP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY _Z_11 = {"_Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY MID_15 = {"MID", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_5_S;
RexxStemType Z_6_S;
RexxStemType A_7_S;
RexxStemType a_4_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {444, 0, 0.000000, "#W", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {434, 0, 0.000000, "!X", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {64878, 0, 0.000000, "p q r", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {390, 0, 0.000000, "$V", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {262, 0, 0.000000, "1B", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {320, 0, 0.000000, "?Y", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {56802, 0, 0.000000, "1001 1001 0.2 1000001 0.01 6 1E3x 1E3", 0, 0, 1, 1, 1, 0, 0, 37, 38, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {40174, 0, 0.000000, "43B0421 1.E3 1.5E 0X1F 1E3X 1E3.4 .ABC .5E2", 0, 0, 1, 1, 1, 0, 0, 43, 44, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {0, 0, 0.000000, ".SQ", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {96, 0, 0.000000, "1.5.5 0.5", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {202, 0, 0.000000, "d", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {96, 0, 0.000000, "1.00", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The text keeps the trailing zero, which the floating value beside it cannot show. */
SYMBOL_ENTRY constant21 = {NULL, {48, 0, 1.10000000000000000002L, "1.10", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {0, 0, 0.000000, ".5", 0, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {3466, 0, 0.000000, "set", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {1092, 0, 0.000000, "1E3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {2036, 0, 0.000000, "127.0.0.1", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
/* The text 007 is kept beside the number 7, so printing it does not lose the leading zeros. */
SYMBOL_ENTRY constant27 = {NULL, {1988, 7, 0.000000, "007", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {96, 0, 0.000000, "1.5", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {738, 0, 0.000000, "IP", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {96, 0, 0.000000, "1.2.3", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {56620, 0, 0.000000, "a b c", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {4434, 0, 0.000000, "1E3 .5 5. 2.5E-1 999999.75", 0, 0, 1, 1, 1, 0, 0, 26, 27, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {582, 0, 0.000000, "_Z", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {2890, 0, 0.000000, "MID", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {0, 0, 0.000000, ".25", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant10,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant11,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant0,
                             &X_17,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant0,
                             &constant0,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant0,
                             &X_17,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant0,
                             &X_17,
                             NULL};
/* X is the whole tail here, unlike in compound8 and compound10, where it is the second piece. */
SYMBOL_ENTRY *compound9[] = {&X_17,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant0,
                              &X_17,
                              NULL};
/* 1B begins with a digit, so it is a constant symbol and not a variable: the tail is the text 1B
   itself. */
SYMBOL_ENTRY *compound11[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant5,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program is started only on the direct return of setjmp, which is 0. After an exit,
       control comes back with 1 and falls out of the function, ending the callback given to
       REXXC_RunMain. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_5_S.name.v.string = "S.";
    /* Marks the text as the only valid form of the name, so the numeric fields of the entry are
       not to be used. */
    S_5_S.name.v.string_ok = TRUE;
    S_5_S.name.v.number_ok = FALSE;
    S_5_S.name.v.floating_ok = FALSE;
    Z_6_S.name.v.string = "Z.";
    Z_6_S.name.v.string_ok = TRUE;
    Z_6_S.name.v.number_ok = FALSE;
    Z_6_S.name.v.floating_ok = FALSE;
    A_7_S.name.v.string = "A.";
    A_7_S.name.v.string_ok = TRUE;
    A_7_S.name.v.number_ok = FALSE;
    A_7_S.name.v.floating_ok = FALSE;
    a_4_S.name.v.string = "@.";
    a_4_S.name.v.string_ok = TRUE;
    a_4_S.name.v.number_ok = FALSE;
    a_4_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* There are argc - 2 joins: three words need two terminators turned into blanks. The
           terminator of the last word is kept and ends the whole command line. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "constant_symbols.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled by segment1 with the routine's result and handed to the caller by REXXC_Function. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* The ignored item at the end takes the rest of the text, so S.2 gets a single word. From "p q r",
   S.1 becomes p, S.2 becomes q, and r is dropped. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, S_5_S, compound1),
                                                  PARSE_ITEM_COMPOUND(REXXC_PARSE_ASSIGN, S_5_S, compound2),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
/* The first three items pick the second word, then the position item moves the scan back to column
   1 for the first word. "a b c" gives MID = b and FIRST = a. */
static const RexxParseArgType parseTemplate1[] = {PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, MID_15),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_LITERAL(REXXC_PARSE_POSITION, &constant10),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_14),
                                                  PARSE_ITEM_IGNORE,
                                                  PARSE_ITEM_END};
 
REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&dV_9, &constant4);
        REXXC_Assign(&hW_10, &constant1);
        REXXC_Assign(&_Z_11, &constant34);
        REXXC_Assign(&qY_12, &constant6);
        REXXC_Assign(&xX_13, &constant2);
        REXXC_Assign(&FIRST_14, &constant29);
        REXXC_Assign(&MID_15, &constant35);
        REXXC_Assign(&IP_16, &constant30);
        REXXC_Assign(&X_17, &constant17);
        REXXC_line = 2;
        /* Assigning to a stem gives every tail the same value, so the element with tail 5 reads as
           "." although it was not set by itself. */
        REXXC_SetStem(&a_4_S, &constant8);
        REXXC_line = 3;
        /* Both the element and the length, 1, are temporary values, hence the two slots given back
           below. */
        REXXC_Say(REXXC_EvalCompound(&a_4_S, compound0), CN(strlen(".")), NULL);
        j-=2;
        REXXC_line = 4;
        REXXC_Assign(&X_17, &constant28);
        REXXC_line = 5;
        /* X is 1.5 at this point, so the difference is 1.25. */
        REXXC_Say(REXXC_SubtractVS(&X_17, ".25", &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 6;
        /* 1E3 is a number in exponential form, so adding 0 gives 1000. The second item is only
           printed, without arithmetic, and keeps its text 1.00. */
        REXXC_Say(REXXC_AddSV("1E3", &constant9, &constBuf[j++]), &constant20, NULL);
        j-=1;
        REXXC_line = 7;
        REXXC_Assign(&IP_16, &constant26);
        REXXC_line = 8;
        REXXC_Say(&IP_16, &constant31, NULL);
        REXXC_line = 9;
        REXXC_Say(&constant33, &constant21, &constant27, NULL);
        REXXC_line = 10;
        /* The whole output is known text, so puts can write it with its newline. No slot is taken
           and j stays as it is. */
        puts("43B0421 1.E3 1.5E 0X1F 1E3X 1E3.4 .ABC .5E2");
        REXXC_line = 11;
        puts("1001 1001 0.2 1000001 0.01 6 1E3x 1E3");
        REXXC_line = 12;
        /* Only the sum needs a slot. Its operands are .5 and 1.10, which add up to 1.6 in value. */
        REXXC_Say(&constant18, REXXC_AddSV(".5", &constant21, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 13;
        REXXC_Parse("p q r", parseTemplate0, FALSE);
        REXXC_line = 14;
        REXXC_Say(REXXC_EvalCompound(&S_5_S, compound3), REXXC_EvalCompound(&S_5_S, compound4), NULL);
        j-=2;
        REXXC_line = 15;
        REXXC_Parse("a b c", parseTemplate1, FALSE);
        REXXC_line = 16;
        REXXC_Say(&MID_15, &FIRST_14, NULL);
        REXXC_line = 17;
        /* This replaces the earlier value of the whole stem. Both elements read next were not set
           by themselves, so they give d. */
        REXXC_SetStem(&a_4_S, &constant19);
        REXXC_line = 18;
        REXXC_Say(REXXC_EvalCompound(&a_4_S, compound5), REXXC_EvalCompound(&a_4_S, compound6), NULL);
        j-=2;
        REXXC_line = 19;
        REXXC_SetCompound(&Z_6_S, &constant23, compound7);
        /* This has to follow the store above. That value was filed while X was 1.5, and the three
           reads below build their tails from x, so they do not find it and give their derived
           names instead. */
        REXXC_Assign(&X_17, &constant24);
        REXXC_line = 20;
        REXXC_Say(REXXC_EvalCompound(&Z_6_S, compound8), REXXC_EvalCompound(&Z_6_S, compound9), REXXC_EvalCompound(&Z_6_S, compound10), NULL);
        j-=3;
        REXXC_line = 21;
        REXXC_SetCompound(&A_7_S, &constant14, compound11);
        /* Both tail lists hold the same text, 1B, so both reads find the 5 just stored. */
        REXXC_Say(REXXC_EvalCompound(&A_7_S, compound12), REXXC_EvalCompound(&A_7_S, compound13), NULL);
        j-=2;
        REXXC_line = 22;
        /* Each oddly named variable gets its own digit, so the SAY that follows prints 1 to 5 in
           order and would show up any mix-up between names. */
        REXXC_Assign(&xX_13, &constant10);
        REXXC_Assign(&qY_12, &constant11);
        REXXC_Assign(&_Z_11, &constant12);
        REXXC_Assign(&hW_10, &constant13);
        REXXC_Assign(&dV_9, &constant14);
        REXXC_line = 23;
        REXXC_Say(&xX_13, &qY_12, &_Z_11, &hW_10, &dV_9, NULL);
        REXXC_line = 24;
        /* Calls the routine with 4 and prints the value it returns, 16. One constBuf slot and one
           argument list are given back afterwards. */
        REXXC_Say(REXXC_Returned(REXXC_Function(pSQ_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13)))), NULL);
        j-=1;
        k-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    pSQ_LABEL:

        REXXC_line = 26;
        /* Squares the first argument. The argument and the power take one slot each, so j drops by
           two, and the result must go through REXXC_Return before those slots are free for reuse. */
        activation->returnValue = REXXC_Return(REXXC_PowerVN(REXXC_ArgValue(args, &constant10, NULL), 2, &constBuf[j++]));
        j-=2;
        /* fn is the label that started this activation, not the segment now running. If that was
           the main program, RETURN ends the program with the value; for a call to .SQ, fn is 1 and
           the test fails. */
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

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* The -1 for UNKNOWN makes REXXC_Function leave the segment table alone and pass the call to
   REXXC_Run. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* pSQ_L */
    -1  /* UNKNOWN */
};

/* Resolves a label, runs its segments with one shared Activation, and returns what they left
   there. It is re-entrant: each call has its own Activation and saved line, so segment0 can call
   it while it is itself being run by it. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* Adds 1 because the main program has label 0 but no entry in labelTable, so .SQ at index
           0 gives 1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment's return value picks the next segment, so control can run on from one to another
       within the same call. The negative case was handled above, so the first index is valid. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The routine set the line to 26. Putting back 24 lets the rest of the calling statement run
       under its own line number. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
