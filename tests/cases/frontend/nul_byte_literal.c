/* QUILLFEN: nul_byte_literal.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Checks that REXX strings keep zero bytes when they are joined, measured, searched, translated
   and compared. Zero bytes are produced at run time by REXXC_BuiltinX2C from hex digits, and
   results are mostly printed as hex through REXXC_BuiltinC2X. The program also has its own label
   X2C, so segment0 uses both the built-in function and, through REXXC_Function, the routine in
   segment1. Temporary results share the scratch buffers indexed by j and k, which are wound back
   after each clause that used them. */
#define MAIN_PROGRAM_L      0
#define X2C_L               1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The label has the same name as a built-in function; the calls in segment0 decide explicitly
   which of the two runs. */
char *labelTable[] = {"X2C",
                      NULL};
SYMBOL_ENTRY X_1 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_0 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_2 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {8010, 0, 0.000000, "0000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {3850, 0, 0.000000, "cut", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Hex digits are kept as ordinary text with length 4. The second value is the decimal reading 41,
   not the value of the bytes. */
SYMBOL_ENTRY constant3 = {NULL, {8040, 41, 0.000000, "0041", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {28984, 0, 0.000000, "TRANSLATE", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {2410, 0, 0.000000, "C2X", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {7530, 4100, 0.000000, "4100", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {2492, 0, 0.000000, "D2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {55008, 0, 0.000000, "whole", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {2620, 0, 0.000000, "X2C", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {490, 0, 0.000000, "00", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {2292, 0, 0.000000, "POS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {3494, 0, 0.000000, "a-b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {25788, 0, 0.000000, "'X2C'", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {58778, 0, 0.000000, "label", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The program starts on the 0 result only; a return through longjmp gives 1 and falls out of
       the function. */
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

    REXXC_file = "nul_byte_literal.rex";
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
    /* Keeps the result of a call into the program itself while the rest of the clause is
       evaluated. */
    SYMBOL_ENTRY *hold[1];
     
    MAIN_PROGRAM_LABEL:

        REXXC_Assign(&Y_0, &constant15);
        REXXC_Assign(&X_1, &constant14);
        REXXC_Assign(&Z_2, &constant16);
        REXXC_line = 2;
        /* Prints "a 4100 1 0041 2": the digits "00" make one byte and "0000" two, and a zero byte
           survives both at the end and at the start of a string. */
        REXXC_Say(&constant17, REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant8})}), CN(REXXC_TextLength(REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}))), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant3})}), CN(REXXC_TextLength(REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant1}))), NULL);
        /* Four X2C results, two C2X results and two lengths were in use, which makes the eight
           slots given back. */
        j-=8;
        REXXC_line = 3;
        REXXC_Assign(&Z_2, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}));
        j-=1;
        REXXC_line = 4;
        /* X becomes three bytes: a, the zero byte from Z, and b. */
        REXXC_Assign(&X_1, REXXC_Join(REXXC_Join(&constant17, &Z_2), &constant18));
        j-=2;
        REXXC_line = 5;
        /* Prints "3 610062 0000 2 610062" in ASCII. The length counts past the zero byte, POS
           finds it at position 2, and TRANSLATE turns the "-" of "a-b" into a zero byte. */
        REXXC_Say(CN(REXXC_TextLength(&X_1)), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&X_1}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_Join(&Z_2, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}))}), REXXC_BuiltinPOS(2, (SYMBOL_ENTRY *[]){REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}), &X_1}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinTRANSLATE(3, (SYMBOL_ENTRY *[]){&constant21, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}), &constant5})}), NULL);
        j-=10;
        REXXC_line = 6;
        REXXC_Say(&X_1, NULL);
        REXXC_line = 7;
        /* Calls the program's own X2C, which returns "label", so this is the hex of that word,
           6C6162656C in ASCII. The call is made first because C does not fix the order in which
           arguments are evaluated. */
        hold[0] = REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_Returned(REXXC_Function(X2C_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant13))))});
        REXXC_Say(hold[0], REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BuiltinD2C(1, (SYMBOL_ENTRY *[]){&constant6})}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_Join(REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}), &constant10)}), NULL);
        /* Seven slots: two for the value in hold, two for the D2C part and three for the joined
           part. They are released only after the SAY, since hold[0] is still needed there. */
        j-=7;
        k-=1;
        REXXC_line = 9;
        /* X begins with "a" but is longer, so by REXX's strict rules it is not equal to "a" and
           sorts after it. "ab" sorts after X, because b is greater than the zero byte in second
           place. */
        REXXC_Say(REXXC_StrictEqualSV("", &Z_2, &constBuf[j++]), REXXC_StrictNotEqualSV("", &Z_2, REXXC_Slot()), REXXC_StrictEqualSV("a", &X_1, REXXC_Slot()), REXXC_StrictGreaterVS(&X_1, "a", REXXC_Slot()), REXXC_StrictLessSV("a", &X_1, REXXC_Slot()), REXXC_StrictEqual(&X_1, REXXC_Join(REXXC_Join(&constant17, &Z_2), &constant18), REXXC_Slot()), REXXC_StrictGreaterSV("ab", &X_1, REXXC_Slot()), NULL);
        /* Seven comparison results and the two joins that rebuild the value of X. */
        j-=9;
        REXXC_line = 10;
        /* The test is inverted: a mismatch jumps to the ELSE part, which prints "whole", and a
           match falls through to "cut". */
        if (!REXXC_StrictEqualSV_("", &Z_2))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        puts("cut");
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 10;
        puts("whole");

    IF_END_1_LABEL:

        REXXC_line = 12;
        /* Joins with single blanks, giving 1 + 1 + 3 + 1 + 1 = 7 bytes, with zero bytes at the
           start, in the middle and at the end. */
        REXXC_Assign(&Y_0, REXXC_BlankJoin(&Z_2, &X_1, REXXC_BuiltinX2C(1, (SYMBOL_ENTRY *[]){&constant13}), NULL));
        j-=2;
        REXXC_line = 13;
        /* Prints "7 00206100622000 0020610062 7" in ASCII; the last number is X, a blank and X
           again, 3 + 1 + 3. */
        REXXC_Say(CN(REXXC_TextLength(&Y_0)), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){&Y_0}), REXXC_BuiltinC2X(1, (SYMBOL_ENTRY *[]){REXXC_BlankJoin(&Z_2, &X_1, NULL)}), CN(REXXC_TextLength(REXXC_BlankJoin(&X_1, &X_1, NULL))), NULL);
        j-=6;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* Body of the label X2C. It ignores its argument and returns a fixed text, which shows in the
   output that this routine ran and not the built-in. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    X2C_LABEL:

        REXXC_line = 16;
        /* The address of a file-level constant, so it stays valid after this function has
           returned. */
        activation->returnValue = &constant23;
        /* fn is the number of the original call. If it were the main program's, RETURN would end
           the whole run with this value; for a call it just goes back to the caller. */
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

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* X2C_L */
    -1  /* UNKNOWN */
};

/* Finds the starting segment for a label and runs from there. Here it is entered a second time,
   for X2C, while the main program's own call is still active. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Needed for the nested call: segment1 sets the line to 16, and the caller must continue with
       its own line. */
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
    /* For X2C this is the entry with the text "label"; it would be NULL if no segment had stored a
       value. */
    return (activation.returnValue);
}
