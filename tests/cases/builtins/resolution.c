/* QUILLFEN: resolution.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

#define MAIN_PROGRAM_L      0
/* A label's number is its place in labelTable plus one, because 0 belongs to the main program. A
   new label needs matching entries in labelTable and labelSegment, and a higher UNKNOWN. */
#define RIGHT_L             1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"RIGHT",
                      NULL};
SYMBOL_ENTRY RESULT_1 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_0 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The stored length must match the text: "own right of" has 12 characters, and the next field is
   13 to count the closing NUL. */
SYMBOL_ENTRY constant0 = {NULL, {14500, 0, 0.000000, "own right of", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {43604, 0, 0.000000, "CHAROUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {15622, 0, 0.000000, "four", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {63360, 0, 0.000000, "five!", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {50272, 0, 0.000000, "REVERSE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {63560, 0, 0.000000, "abcdef", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {198, 0, 0.000000, "b", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {8552, 0, 0.000000, "TIME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {13732, 0, 0.000000, "'LENGTH'", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {3094, 0, 0.000000, "xyz", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {222, 0, 0.000000, "n", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {18290, 0, 0.000000, "'SUBSTR'", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {53902, 0, 0.000000, "OVERLAY", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {10400, 0, 0.000000, "DATE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {51992, 0, 0.000000, "no argument before the comma: ", 0, 0, 1, 1, 1, 0, 0, 30, 31, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first return of setjmp is 0 and runs the program. An exit jumps back with 1, which skips
       the call and lets runProgram return, even if the exit came from inside a nested
       REXXC_Function. */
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

    REXXC_file = "resolution.rex";
    REXXC_Initialize();
    /* With no arguments NULL is passed on as the command line, rather than an empty text. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Filled in by a segment that returns a value; otherwise the caller of REXXC_Function gets the
       initial NULL. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Keeps operands between C statements. C does not fix the order in which arguments are
       evaluated, so operands that must be worked out from left to right are stored here first. */
    SYMBOL_ENTRY *hold[3];
     
    MAIN_PROGRAM_LABEL:

        /* TEXT and RESULT begin as their own names, the value Rexx gives to a variable before its
           first assignment. */
        REXXC_Assign(&TEXT_0, &constant16);
        REXXC_Assign(&RESULT_1, &constant13);
        REXXC_line = 2;
        /* Rexx positions count from 1: three characters of "abcdef" from position 2 are "bcd". */
        REXXC_Assign(&RESULT_1, REXXC_BuiltinSUBSTR(3, (SYMBOL_ENTRY *[]){&constant11, &constant7, &constant8}));
        /* The builtin took one constBuf slot for its result. It is released after the assignment
           has read it, not before. */
        j-=1;
        REXXC_line = 3;
        REXXC_Say(&RESULT_1, NULL);
        REXXC_line = 4;
        /* "abc" is shorter than the width of 5, so the pad character fills it to "abc..", shown in
           brackets by the next SAY. */
        REXXC_Assign(&RESULT_1, REXXC_BuiltinLEFT(3, (SYMBOL_ENTRY *[]){&constant3, &constant9, &constant4}));
        j-=1;
        REXXC_line = 5;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, &RESULT_1), &constant15), NULL);
        j-=2;
        REXXC_line = 6;
        REXXC_Assign(&RESULT_1, REXXC_BuiltinREVERSE(1, (SYMBOL_ENTRY *[]){&constant3}));
        j-=1;
        REXXC_line = 7;
        REXXC_Say(&RESULT_1, NULL);
        REXXC_line = 8;
        /* The program has its own RIGHT label, so RIGHT calls go through REXXC_Function while LEFT
           stays a builtin. LEFT gives "ab" and must be kept before the calls, which reuse the same
           buffers and assign to TEXT. */
        hold[0] = REXXC_Held(REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&constant3, &constant7}));
        hold[1] = REXXC_Returned(REXXC_Function(RIGHT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant3))));
        /* One program call can stay inside the SAY because the two operands before it are already
           in hold. The second call overwrites TEXT, which the first had set to "abc". */
        REXXC_Say(hold[0], hold[1], REXXC_Returned(REXXC_Function(RIGHT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant21)))), NULL);
        j-=4;
        /* k counts the exprBuf slots used for arguments, one for each of the two RIGHT calls, and
           is balanced apart from j. */
        k-=2;
        REXXC_line = 9;
        /* The length of a literal needs no builtin call: strlen gives 5 for "five!". The other two
           operands give "cdef" and 4. */
        REXXC_Say(REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&constant11, &constant8}), REXXC_BuiltinLENGTH(1, (SYMBOL_ENTRY *[]){&constant2}), CN(strlen("five!")), NULL);
        j-=3;
        REXXC_line = 10;
        /* NULL marks an argument left out, and the count still includes it, trailing ones too.
           Without a length SUBSTR takes the rest, giving [bc]; OVERLAY starts at position 1 and
           gives [b]; the last SUBSTR pads with blanks to 5 characters. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant3, &constant7, NULL, &constant4})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinOVERLAY(5, (SYMBOL_ENTRY *[]){&constant17, &constant18, NULL, NULL, NULL})), &constant15), REXXC_Join(REXXC_Join(&constant14, REXXC_BuiltinSUBSTR(4, (SYMBOL_ENTRY *[]){&constant3, &constant6, &constant9, NULL})), &constant15), NULL);
        /* Nine slots: three builtin results and two joins for each bracketed text. */
        j-=9;
        REXXC_line = 11;
        /* DATE() and DATE("N") name the same format, so the two are compared as text. Separate
           statements keep the calls in order and leave one j++ in each expression. */
        hold[0] = REXXC_BuiltinDATE(0, NULL);
        hold[1] = REXXC_Equal(hold[0], REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant12}), &constBuf[j++]);
        /* Lengths are compared rather than times, because the clock can move on between the two
           TIME calls while the format stays the same width. */
        hold[2] = CN(REXXC_TextLength(REXXC_BuiltinTIME(0, NULL)));
        REXXC_Say(hold[1], REXXC_Equal(hold[2], CN(REXXC_TextLength(REXXC_BuiltinTIME(1, (SYMBOL_ENTRY *[]){&constant22}))), &constBuf[j++]), NULL);
        j-=8;
        REXXC_line = 12;
        /* Leaving out the stream name sends the text to standard output. The builtin's result goes
           into RESULT, as a Rexx CALL does. */
        REXXC_Assign(&RESULT_1, REXXC_BuiltinCHAROUT(2, (SYMBOL_ENTRY *[]){NULL, &constant30}));
        j-=1;
        REXXC_line = 13;
        /* RESULT is read as the text to write before it is overwritten, so this line shows what
           CHAROUT returned, right after its text. Swapping the two statements would lose that. */
        REXXC_Assign(&RESULT_1, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){NULL, &RESULT_1}));
        j-=1;
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    RIGHT_LABEL:

        REXXC_line = 15;
        /* RIGHT opens no variable scope of its own, so this assigns to the same TEXT that the main
           program uses. */
        REXXC_ParseArgument(args, 0, FALSE, &TEXT_0);
        REXXC_line = 16;
        /* For the argument "abc" the value is "own right of" followed by abc. It is stored before
           the temporary is released. */
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant0, &TEXT_0, NULL));
        j-=1;
        /* fn keeps the label of the original call even when control runs on from one segment to
           the next. It therefore tells a RETURN in the main program, which ends the run with this
           value, from a return to a caller. */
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

/* The order must agree with the numbers in labelSegment, since REXXC_Function uses them as indexes
   here. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* RIGHT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Saved because the callee sets REXXC_line for its own statements; it is put back on return so
       that the caller's line number is current again. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number in range is used directly, as the RIGHT_L calls do. Outside that range labelName is
       searched for: "RIGHT" at index 0 becomes entry 1, and a name not found becomes UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* Just UNKNOWN maps to -1, so a name without a label here is handed to REXXC_Run with its
       arguments as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* RIGHT runs one segment: segment1 returns SEGMENT_RETURNS, which ends the loop. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
