/* QUILLFEN: trap_syntax.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* These numbers index labelTable with an offset of one, and labelSegment and signalSegment
   directly: CHECK_L is 3, its name is labelTable[2] and its code is segments[4]. They do not
   follow the order of the code, so neither number can be worked out from the other without the
   tables. */
#define MAIN_PROGRAM_L      0
#define SYNTAX_L            1
#define BAD2_L              2
#define CHECK_L             3
#define BAD_L               4
#define INSIDE_L            5
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"SYNTAX",
                      "BAD2",
                      "CHECK",
                      "BAD",
                      "INSIDE",
                      NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_1 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_3 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_5 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY CHECK_2 = {"CHECK", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_6 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {58724, 0, 0.000000, "caught", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {60402, 0, 0.000000, "after pass", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {192, 0, 0.000000, "a", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {6042, 0, 0.000000, "ERRORTEXT", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {60748, 0, 0.000000, "bad at", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {43494, 0, 0.000000, "inside", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {10186, 0, 0.000000, "not reached", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {14324, 0, 0.000000, "pass", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {17544, 0, 0.000000, "substr", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {43652, 0, 0.000000, "CHECK", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {4552, 0, 0.000000, "SUBSTR", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {23660, 0, 0.000000, "not reached either", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returns 0 once to start the main program. The exits in segment3 and segment5 jump back with
       1, which skips the call and lets runProgram finish. */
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
        /* Each turn of the outer loop overwrites one terminating zero with a blank, so the later
           arguments become part of argv[1]. For argc of 4 that is two blanks joining three
           arguments. The strings have to be adjacent in memory for this to work. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "trap_syntax.rex";
    /* SIGL and RC are registered before the run because the trap handlers below print both. */
    REXXC_TrapRecords(&SIGL_5, &RC_6);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL until a RETURN stores a value, and is handed back by REXXC_Function when the call
       ends. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* Label number of the handler to run next. REXXC_Function copies it out of the trap frame,
       then uses it to find both the segment and the label's name. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Gives the variables their own names as values, which is what REXX yields for a variable
           not yet assigned. */
        REXXC_Assign(&N_0, &constant10);
        REXXC_Assign(&RESULT_1, &constant11);
        REXXC_Assign(&CHECK_2, &constant26);
        REXXC_Assign(&Y_3, &constant14);
        REXXC_Assign(&I_4, &constant8);
        REXXC_Assign(&SIGL_5, &constant21);
        REXXC_Assign(&RC_6, &constant29);
        REXXC_Assign(&X_7, &constant13);
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, SYNTAX_L);
        REXXC_line = 5;
        /* No condition has been raised yet at this point, so this shows what CONDITION gives
           before the first trap. */
        REXXC_Say(REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant7}), &constant19, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), &constant19, NULL);
        j-=2;
        REXXC_line = 6;
        /* 1 / 0 raises SYNTAX, so control goes through the trap to segment1 and the puts below is
           skipped. */
        REXXC_Assign(&X_7, REXXC_DivideNV(1, &constant2, &constBuf[j++]));
        j-=1;
        REXXC_line = 7;
        puts("not reached");
        /* The result is the index of the segment that follows in the source, so code that did get
           this far would run on into the SYNTAX label. */
        return (1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Loop bookkeeping is local to this segment. A trap that jumps out of the loop simply abandons
       it, and the handler's segment starts without an open loop. */
    int activeLoopStack[64];
    int loopIndex = 0;
     
    SYNTAX_LABEL:

        REXXC_line = 8;
        REXXC_Say(&RC_6, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&RC_6}), &SIGL_5, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant7}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant8}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=4;
        REXXC_line = 9;
        REXXC_Assign(&I_4, &constant2);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 11;
        REXXC_Assign(&I_4, REXXC_AddVN(&I_4, 1, &constBuf[j++]));
        j-=1;
        /* Armed inside the loop on both passes, as in the source. REXX switches a SIGNAL ON trap
           off when it fires, so the one that led to SYNTAX_LABEL no longer covers this code. */
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, BAD_L);
        REXXC_line = 13;
        if (!REXXC_EqualVN_(&I_4, 2))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* "a" is not a number, so adding 2 to it raises SYNTAX. That is how the loop ends: it has
           no exit test, and nothing jumps to DO_1_BOTTOM. */
        REXXC_Assign(&Y_3, REXXC_AddSV("a", &I_4, &constBuf[j++]));
        j-=1;

    IF_END_1_LABEL:

        REXXC_line = 14;
        REXXC_Say(&constant23, &I_4, NULL);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        return (2);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BAD_LABEL:

        REXXC_line = 16;
        REXXC_Say(&constant17, &SIGL_5, &RC_6, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&RC_6}), &constant9, &I_4, NULL);
        j-=1;
        REXXC_line = 17;
        /* CHECK fails inside, but its own trap handles that and returns "caught". This segment
           therefore carries on after the call, and RESULT holds that text for the next SAY. */
        REXXC_SetResult(&RESULT_1, REXXC_Function(CHECK_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant1))));
        k-=1;
        REXXC_line = 18;
        REXXC_Say(&constant6, &RESULT_1, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=1;
        /* The trap to BAD was used up on the way here, so a new one is needed before the next
           failing statement. */
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, BAD2_L);
        REXXC_line = 20;
        /* SUBSTR counts positions from 1, so a start of 0 is an invalid argument and sends control
           to BAD2. */
        REXXC_Say(REXXC_BuiltinSUBSTR(2, (SYMBOL_ENTRY *[]){&constant1, &constant2}), NULL);
        j-=1;
        /* Index 3 is the BAD2 segment, the next one in the source. Without an error in SUBSTR,
           control would arrive there by this route. */
        return (3);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    BAD2_LABEL:

        REXXC_line = 21;
        REXXC_Say(&constant25, &RC_6, &SIGL_5, REXXC_BuiltinERRORTEXT(1, (SYMBOL_ENTRY *[]){&RC_6}), NULL);
        j-=1;
        REXXC_line = 22;
        REXXC_Assign(&N_0, &constant2);
        REXXC_line = 23;
        /* 7 // 0 raises SYNTAX once more, but this segment arms no trap after the one that brought
           it here. Under REXX rules the error is then not caught, and the program ends with it
           before the puts below. */
        REXXC_Assign(&Y_3, REXXC_RemainderNV(7, &N_0, &constBuf[j++]));
        j-=1;
        REXXC_line = 24;
        puts("not reached either");
        goto EXIT_LABEL;
        return (4);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    CHECK_LABEL:

        /* Opens a scope and records it in the activation at once. The multiplication below fails
           and REXXC_EndScope is still called, because the flag is tested by REXXC_Function after
           the INSIDE handler returns. */
        scope++;
        activation->killScope = TRUE;
        /* CHECK sets its own trap so that the failure is handled within this call. The handler
           then ends CHECK and not the code that called it. */
        REXXC_TrapOn(REXXC_CONDITION_SYNTAX, REXXC_TRAP_SIGNAL, INSIDE_L);
        REXXC_line = 28;
        /* "x" is not a number, so the product raises SYNTAX and returnValue is not set on this
           line. */
        activation->returnValue = REXXC_Return(REXXC_MultiplySV("x", &constant4, &constBuf[j++]));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INSIDE_LABEL:

        REXXC_line = 29;
        REXXC_Say(&constant20, &RC_6, &SIGL_5, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant12}), NULL);
        j-=1;
        REXXC_line = 30;
        /* Replaces the result that CHECK did not produce. The constant is static, so the pointer
           remains good after the activation is gone. */
        activation->returnValue = &constant0;
        /* When reached through CHECK, fn is CHECK_L, the test fails and the call returns normally.
           With fn at 0 the value would end the whole program. */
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

/* Indexed by label number. BAD_L is 4 and leads to segment 2, while BAD2_L is 2 and leads to
   segment 3, so the entries must not be sorted to match segments. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SYNTAX_L */
    3,  /* BAD2_L */
    4,  /* CHECK_L */
    2,  /* BAD_L */
    5,  /* INSIDE_L */
    -1  /* UNKNOWN */
};

static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* SYNTAX_L */
    3,  /* BAD2_L */
    4,  /* CHECK_L */
    2,  /* BAD_L */
    5,  /* INSIDE_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    int callerLine = REXXC_line;
    /* Kept volatile, like segment, because both are written after setjmp and must be dependable
       after a longjmp. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* Label numbers start at 1, so the index found is raised by one: "CHECK" at index 2 gives
           3. A negative index gives UNKNOWN, and the -1 stored for it selects REXXC_Run with the
           name as it was passed. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* For the call from BAD the caller's line is 17, and CHECK starts with that in SIGL. A trap
       inside CHECK may replace it before INSIDE prints it. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_5, callerLine);
    REXXC_EnterTraps(&frame);
    /* This frame can be jumped to more than once. In the main activation it receives SYNTAX_L,
       then BAD_L, then BAD2_L, and after each jump the loop below starts again with the new label.
       The call of CHECK has a frame of its own. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    /* Ordinary segments hand back the index of the next one until SEGMENT_RETURNS. After the first
       round entry becomes 0, since later segments are entered from their start. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* The frame's jump buffer belongs to this call, so it has to be withdrawn before the function
       returns. */
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The callee has moved REXXC_line to its own statements, so the caller's line is put back for
       the rest of the calling statement. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
