/* QUILLFEN: results_from_traps.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that uses returned values inside larger expressions, where a call may
   fail and be trapped or may change the numeric precision. REXXC_Function gives each call an
   Activation, a trap frame and a saved copy of the numeric settings, then runs the section and
   undoes these afterwards. An error trapped in SAFE jumps back into REXXC_Function, which goes on
   with FAILED in the same call, so the caller gets FAILED's value in place of SAFE's. Operands are
   worked out one by one into hold[] to keep their order, and j and k must be lowered by the slots
   each statement used. */
#define MAIN_PROGRAM_L      0
#define INNER_L             1
#define PRECISE_L           2
#define SAFE_L              3
#define FAILED_L            4
#define OUTER_L             5
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Label n has its name at index n - 1, so "FAILED" at index 3 belongs to FAILED_L, 4. Both the
   search by name and the signal handling rely on this. */
char *labelTable[] = {"INNER",
                      "PRECISE",
                      "SAFE",
                      "FAILED",
                      "OUTER",
                      NULL};
SYMBOL_ENTRY A_3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_2 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY M_0 = {"M", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_5 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY PRECISE_4 = {"PRECISE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SAFE_6 = {"SAFE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {48358, 0, 0.000000, "INNER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {118, 0, 0.000000, ":", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {6656, 0, 0.000000, "PRECISE", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {253, 20, 0.000000, "20", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {9136, 0, 0.000000, "SAFE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* Not a number: it is passed to SAFE as a divisor to make the division fail. */
SYMBOL_ENTRY constant23 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {20290, 0, 0.000000, "precise", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {33868, 0, 0.000000, "nested", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {49740, 0, 0.000000, "failed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {14064, 0, 0.000000, "safe", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {1016, 0, 0.000000, "q=", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {48678, 0, 0.000000, "OUTER", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The longjmp in EXIT_LABEL returns here with 1, so the call is not made a second time and
       runProgram ends. */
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
        /* Each pass overwrites one terminator with a blank and leaves the last one alone: argc 3
           means one pass, joining argv[2] to argv[1]. The strings have to follow each other in
           memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "results_from_traps.rex";
    REXXC_TrapRecords(NULL, NULL);
    REXXC_Initialize();
    /* With no arguments argv[1] is NULL, and the same NULL is passed on explicitly. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* The label number to go on with after a trapped error; it is read only while the segment is
       SEGMENT_SIGNALS. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

/* Differs from SEGMENT_RETURNS and from the segment numbers, which start at 0, so the loop in
   REXXC_Function stays active and picks the trap's section. */
#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    MAIN_PROGRAM_LABEL:

        /* Gives each variable its own name as its value, the REXX rule for a variable that has not
           been set. */
        REXXC_Assign(&M_0, &constant14);
        REXXC_Assign(&N_1, &constant15);
        REXXC_Assign(&B_2, &constant13);
        REXXC_Assign(&A_3, &constant12);
        REXXC_Assign(&PRECISE_4, &constant17);
        REXXC_Assign(&RESULT_5, &constant16);
        REXXC_Assign(&SAFE_6, &constant22);
        REXXC_line = 3;
        /* Each call is a statement of its own because C leaves the order of arguments within one
           call open, while REXX works from left to right. The values are q=2.5 for 10 and 4, then
           "failed 1 0" and "failed 7 x" from the trap, and q=2 for 6 and 3. */
        hold[0] = REXXC_Returned(REXXC_Function(SAFE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant18, &constant6))));
        hold[1] = REXXC_Returned(REXXC_Function(SAFE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant3, &constant2))));
        hold[2] = REXXC_Returned(REXXC_Function(SAFE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant8, &constant23))));
        REXXC_Say(&constant28, hold[0], hold[1], hold[2], REXXC_Returned(REXXC_Function(SAFE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant7, &constant5)))), NULL);
        j-=4;
        /* One for each of the four argument lists built since the last statement. */
        k-=4;
        REXXC_line = 4;
        hold[0] = REXXC_Returned(REXXC_Function(PRECISE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        /* Divides in the main program right after PRECISE has used 20 digits. As the settings are
           restored on return, 1/3 has the REXX default of 9 digits here. */
        hold[1] = REXXC_Held(REXXC_DivideNV(1, &constant5, &constBuf[j++]));
        hold[2] = REXXC_Returned(REXXC_Function(PRECISE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        REXXC_Say(&constant25, hold[0], &constant24, hold[1], &constant24, REXXC_Join(hold[2], REXXC_Returned(REXXC_Function(PRECISE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant6))))), NULL);
        /* Six slots: three returned values, the held quotient, its constBuf entry and the join of
           0.125 with 0.25. */
        j-=6;
        k-=3;
        REXXC_line = 5;
        hold[0] = REXXC_Returned(REXXC_Function(OUTER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        /* INNER turns 2 into "2:4", whose length 3 becomes the argument of OUTER. Both OUTER calls
           therefore get 3 and give the same text. */
        REXXC_Say(&constant26, hold[0], REXXC_Returned(REXXC_Function(OUTER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], CN(REXXC_TextLength(REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4)))))))))), NULL);
        j-=4;
        k-=3;
        REXXC_line = 6;
        /* The division 9 by 3 succeeds, so RESULT becomes q=3; the failures trapped earlier have
           no effect on this call. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(SAFE_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant10, &constant5))));
        k-=1;
        REXXC_line = 7;
        REXXC_Say(&constant1, &RESULT_5, NULL);
        REXXC_line = 8;
        /* Here the value goes into RESULT without further arithmetic, so 1/7 keeps its 20 digits
           although the caller works with fewer. */
        REXXC_SetResult(&RESULT_5, REXXC_Function(PRECISE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant8))));
        k-=1;
        REXXC_line = 9;
        REXXC_Say(&constant1, &RESULT_5, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the run by returning to the setjmp in runProgram, so nothing after this point in
           the open calls is carried out. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SAFE_LABEL:

        scope++;
        activation->killScope = TRUE;
        /* Set before the arguments are used, so an error in the division goes to FAILED. The trap
           belongs to this call and ends with its frame in REXXC_Function. */
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, FAILED_L);
        REXXC_line = 14;
        /* A and B must be set before the division, because FAILED reads them when it fails. */
        REXXC_ParseArgument(args, 1, FALSE, &A_3);
        REXXC_ParseArgument(args, 2, FALSE, &B_2);
        REXXC_line = 15;
        /* If the division fails, control leaves from inside this statement and neither the return
           value nor the lines below are reached. */
        activation->returnValue = REXXC_Return(REXXC_Join(&constant29, REXXC_Divide(&A_3, &B_2, &constBuf[j++])));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Runs as the second half of a failed SAFE call. SAFE's scope is still open, so A and B are its
   arguments: 1 and 0 give "failed 1 0". */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    FAILED_LABEL:

        REXXC_line = 17;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&constant27, &A_3, &B_2, NULL));
        j-=1;
        /* fn is still SAFE_L after a signal, so the value goes back to SAFE's caller and does not
           end the program. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PRECISE_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 20;
        /* Raises the precision to 20 digits for this call; REXXC_Function puts the former settings
           back. */
        REXXC_NumericDigits(getString(&constant19));
        REXXC_line = 21;
        /* Divides 1 by the first argument, chosen by constant3, which is "1". The quotient must be
           formed after the precision is raised. */
        activation->returnValue = REXXC_Return(REXXC_DivideNV(1, REXXC_ArgValue(args, &constant3, NULL), &constBuf[j++]));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[3];
     
    OUTER_LABEL:

        scope++;
        activation->killScope = TRUE;
        REXXC_line = 24;
        REXXC_ParseArgument(args, 0, FALSE, &N_1);
        REXXC_line = 25;
        /* With N = 3 the pieces are "[3:9", then "4:16" for N + 1 with "]" joined on, then "6:36"
           for N * 2. The result is "[3:9 4:16]6:36". */
        hold[0] = REXXC_Join(&constant20, REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &N_1)))));
        hold[1] = REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(&N_1, 1, &constBuf[j++])))));
        hold[2] = REXXC_Join(hold[1], &constant21);
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(hold[0], REXXC_Join(hold[2], REXXC_Returned(REXXC_Function(INNER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_MultiplyVN(&N_1, 2, &constBuf[j++])))))), NULL));
        /* Nine slots: three returned values, three joins, the blank join and the two constBuf
           entries for N + 1 and N * 2. */
        j-=9;
        k-=3;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        /* M is set in a scope of its own, so repeated calls from one expression leave the caller's
           variables alone. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 28;
        REXXC_ParseArgument(args, 0, FALSE, &M_0);
        REXXC_line = 29;
        /* Joins M, a colon and M squared, so 4 gives "4:16". */
        activation->returnValue = REXXC_Return(REXXC_Join(REXXC_Join(&M_0, &constant11), REXXC_Multiply(&M_0, &M_0, &constBuf[j++])));
        j-=3;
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
    segment2,
    segment3,
    segment4,
    segment5,
};

/* Gives the segment index for a label number. The orders differ: INNER_L is 1, but its code is
   segment5. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    5,  /* INNER_L */
    3,  /* PRECISE_L */
    1,  /* SAFE_L */
    2,  /* FAILED_L */
    4,  /* OUTER_L */
    -1  /* UNKNOWN */
};

/* Looked up with the label of a trap instead of a call: FAILED_L, 4, leads to segment2. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    5,  /* INNER_L */
    3,  /* PRECISE_L */
    1,  /* SAFE_L */
    2,  /* FAILED_L */
    4,  /* OUTER_L */
    -1  /* UNKNOWN */
};

/* Carries out one call, including a trapped error in it. The trap frame, numeric settings, scope
   and line number are handled here so that sections need not undo them on their way out. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* Both change after the setjmp below. C leaves a changed local undefined after a longjmp
       unless it is volatile. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    /* Taken before the section can change the precision, so the caller's settings are the ones put
       back. */
    RexxNumericSettings numeric = REXXC_NumericSettings();
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* An unknown name is run as an outside routine. This returns before the trap frame is entered,
       so there is no frame to leave. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    REXXC_EnterTraps(&frame);
    /* The direct call returns 0 and goes on to the loop. A trapped error lands here again with
       another value, and frame.label then says where to continue. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        /* After a signal the normal step above is skipped and the trap's section runs with the
           same args and activation. For SAFE this is segment2, whose SEGMENT_RETURNS ends both
           loops. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    REXXC_LeaveTraps(&frame);
    REXXC_RestoreNumeric(numeric);
    /* Comes after the loop because a trap section still needs the scope of the section that
       failed. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
