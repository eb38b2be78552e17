/* QUILLFEN: novalue_reads.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Numbers 1 to 7 follow labelTable, while the program passes the labels in the order SIMPLE,
   ELEMENT, STEM, TAIL, PARSED, SUB, INNER. Adding a label shifts UNKNOWN and needs a new entry in
   labelTable, labelSegment and signalSegment. */
#define MAIN_PROGRAM_L      0
#define STEM_L              1
#define INNER_L             2
#define PARSED_L            3
#define SIMPLE_L            4
#define TAIL_L              5
#define SUB_L               6
#define ELEMENT_L           7
#define UNKNOWN             8
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {"STEM",
                      "INNER",
                      "PARSED",
                      "SIMPLE",
                      "TAIL",
                      "SUB",
                      "ELEMENT",
                      NULL};
/* The variables start without a value and are not preset to their names, since the checked reads
   below depend on seeing that a value is absent. */
SYMBOL_ENTRY J_8 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Q_0 = {"Q", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_7 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Y_1 = {"Y", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY UNDEFINEDVAR_10 = {"UNDEFINEDVAR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_2 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_9 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SUB_6 = {"SUB", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FIRST_3 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SOURCE_4 = {"SOURCE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY IDX_5 = {"IDX", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType T_0_S;
RexxStemType A_1_S;
SYMBOL_ENTRY constant0 = {NULL, {29466, 0, 0.000000, "default", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {31788, 0, 0.000000, "parsed", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {6410, 0, 0.000000, "element", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {15940, 0, 0.000000, "back", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {160, 0, 0.000000, "Q", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {176, 0, 0.000000, "Y", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {14942, 0, 0.000000, "UNDEFINEDVAR", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {21444, 0, 0.000000, "trapped at", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {53746, 0, 0.000000, "start", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {13594, 0, 0.000000, "tail", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {2150, 0, 0.000000, "SUB", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {41562, 0, 0.000000, "FIRST", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {15108, 0, 0.000000, "x is", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {12030, 0, 0.000000, "SOURCE", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {54024, 0, 0.000000, "SOURCELINE", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {2970, 0, 0.000000, "IDX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant4,
                             NULL};
/* Holds a pointer to J itself, so the tail takes the value J has when the element is evaluated:
   with J at 1, T.J is T.1. */
SYMBOL_ENTRY *compound1[] = {&J_8,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&J_8,
                             NULL};
/* IDX is not assigned anywhere in the program, unlike J, so this tail has no value to offer. */
SYMBOL_ENTRY *compound6[] = {&IDX_5,
                             NULL};
static const char *const sourceLines[] = {
    "/* with the NOVALUE trap on, a simple variable, an element or a dropped variable read without a",
    "   value signals the trap, whose description is the name read; an element of a stem that has a",
    "   value, or one that was set, raises nothing; a call's trap keeps the caller's CONDITION() */",
    "signal on novalue name simple",
    "say 'start'",
    "say undefinedvar",
    "exit",
    "simple: say 'trapped at' sigl condition('C') condition('D') condition()",
    "signal on novalue name element",
    "t.1 = 'one'",
    "j = 1",
    "say t.j t.1",
    "say t.2",
    "exit",
    "element: say 'element' condition('D') sigl sourceline(sigl)",
    "signal on novalue name stem",
    "a. = 'default'",
    "say a.7 a.j",
    "x = 5",
    "say x",
    "drop x",
    "say 'x is' x",
    "exit",
    "stem: say 'dropped' condition('D') sigl",
    "call sub",
    "say 'back' condition('D')",
    "signal on novalue name tail",
    "say t.idx",
    "exit",
    "tail: say 'tail' condition('D') sigl",
    "signal on novalue name parsed",
    "parse var source first rest",
    "exit",
    "parsed: say 'parsed' condition('D') sigl",
    "exit",
    "sub: procedure",
    "  signal on novalue name inner",
    "  y = 1",
    "  say y + q",
    "  return",
    "inner: say 'inner' condition('D') sigl",
    "  return",
    NULL};
/* In name order, with a NULL row that the count of 11 leaves out. */
static const RexxNamedVariable namedVariables[] = {
    {"FIRST", &FIRST_3},
    {"IDX", &IDX_5},
    {"J", &J_8},
    {"Q", &Q_0},
    {"REST", &REST_2},
    {"SIGL", &SIGL_9},
    {"SOURCE", &SOURCE_4},
    {"SUB", &SUB_6},
    {"UNDEFINEDVAR", &UNDEFINEDVAR_10},
    {"X", &X_7},
    {"Y", &Y_1},
    {NULL, NULL}};
/* Stem names keep their trailing period, which sets them apart from simple variables such as X. */
static const RexxNamedStem namedStems[] = {
    {"A.", &A_1_S},
    {"T.", &T_0_S},
    {NULL, NULL}};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Returns from here in two ways: REXXC_Function comes back, or an EXIT jumps to env and the
       second return of setjmp, with 1, skips the call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    T_0_S.name.v.string = "T.";
    /* Only the text form of the name is marked valid, so "T." is not taken for a number. The same
       holds for A. below. */
    T_0_S.name.v.string_ok = TRUE;
    T_0_S.name.v.number_ok = FALSE;
    T_0_S.name.v.floating_ok = FALSE;
    A_1_S.name.v.string = "A.";
    A_1_S.name.v.string_ok = TRUE;
    A_1_S.name.v.number_ok = FALSE;
    A_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* For argc 3 one terminator is replaced, the one after argv[1], so that string then runs
           on through argv[2]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "novalue_reads.rex";
    /* Hands over the SIGL variable, the source text and the name tables before the program starts,
       because its first handler already reads SIGL. */
    REXXC_TrapRecords(&SIGL_9, NULL);
    REXXC_SourceLines(sourceLines, 42);
    REXXC_NamedVariables(namedVariables, 11, namedStems, 2);
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Raised by SUB alone, the one routine here that opens a scope. */
    int killScope;
    /* Holds a label number, not a segment index: signalSegment translates it, for example 4 for
       SIMPLE to segment 1. */
    int signalled;
} Activation;

#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, SIMPLE_L);
        REXXC_line = 5;
        puts("start");
        REXXC_line = 6;
        /* UNDEFINEDVAR has no value, so the check signals and the EXIT after it is not reached;
           control goes to SIMPLE with SIGL at 6. */
        REXXC_Say(REXXC_CheckedValue(&UNDEFINEDVAR_10), NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SIMPLE_LABEL:

        REXXC_line = 8;
        /* Without an option CONDITION returns the instruction of the trap, so the line reads
           "trapped at 6 NOVALUE UNDEFINEDVAR SIGNAL". */
        REXXC_Say(&constant17, REXXC_CheckedValue(&SIGL_9), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_BuiltinCONDITION(0, NULL), NULL);
        j-=3;
        /* Firing switched the trap off, so it is set again, this time for the element reads below. */
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, ELEMENT_L);
        REXXC_line = 10;
        REXXC_SetCompound(&T_0_S, &constant1, compound0);
        REXXC_line = 11;
        REXXC_Assign(&J_8, &constant4);
        REXXC_line = 12;
        /* J is 1, so both operands are T.1 and print "one one"; a set element raises nothing. */
        REXXC_Say(REXXC_CheckedElement(REXXC_EvalCompound(&T_0_S, compound1)), REXXC_CheckedElement(REXXC_EvalCompound(&T_0_S, compound2)), NULL);
        j-=2;
        REXXC_line = 13;
        /* T. has no default value and T.2 was not set, so this read goes to ELEMENT. */
        REXXC_Say(REXXC_CheckedElement(REXXC_EvalCompound(&T_0_S, compound3)), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (2);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    ELEMENT_LABEL:

        REXXC_line = 15;
        /* SIGL is 13 here, so SOURCELINE returns "say t.2", the statement that raised the
           condition. */
        REXXC_Say(&constant3, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_CheckedValue(&SIGL_9), REXXC_BuiltinSOURCELINE(1, (SYMBOL_ENTRY *[]){REXXC_CheckedValue(&SIGL_9)}), NULL);
        j-=2;
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, STEM_L);
        REXXC_line = 17;
        /* Gives every element of A. the value "default", which is why A.7 and A.J below pass the
           check without having been set one by one. */
        REXXC_SetStem(&A_1_S, &constant0);
        REXXC_line = 18;
        REXXC_Say(REXXC_CheckedElement(REXXC_EvalCompound(&A_1_S, compound4)), REXXC_CheckedElement(REXXC_EvalCompound(&A_1_S, compound5)), NULL);
        j-=2;
        REXXC_line = 19;
        REXXC_Assign(&X_7, &constant6);
        REXXC_line = 20;
        REXXC_Say(REXXC_CheckedValue(&X_7), NULL);
        REXXC_line = 21;
        REXXC_Drop(&X_7);
        REXXC_line = 22;
        REXXC_Say(&constant25, REXXC_CheckedValue(&X_7), NULL);
        goto EXIT_LABEL;
        return (3);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    STEM_LABEL:

        REXXC_line = 24;
        /* Prints "dropped X 22". The trap is off from here until it is set for TAIL, so the call
           below starts without one in force. */
        REXXC_Say(&constant24, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_CheckedValue(&SIGL_9), NULL);
        j-=1;
        REXXC_line = 25;
        /* SUB runs in a nested REXXC_Function with its own trap frame, so its signal is resolved
           there and control comes back to the next line. */
        REXXC_Function(SUB_L, NULL, NULL);
        REXXC_line = 26;
        /* Shows that the description is still X, from this activation's own signal, although Q was
           trapped inside SUB in the meantime. */
        REXXC_Say(&constant8, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), NULL);
        j-=1;
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, TAIL_L);
        REXXC_line = 28;
        /* Neither IDX nor an element T.IDX has a value, and T. has no default, so the read leads
           to TAIL. */
        REXXC_Say(REXXC_CheckedElement(REXXC_EvalCompound(&T_0_S, compound6)), NULL);
        j-=1;
        goto EXIT_LABEL;
        return (4);

    EXIT_LABEL:

        longjmp(env, 1);
}

/* The first word goes to FIRST and the remainder to REST; the end item closes the template. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, FIRST_3),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_2),
                                                  PARSE_ITEM_END};
 
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TAIL_LABEL:

        REXXC_line = 30;
        REXXC_Say(&constant20, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_CheckedValue(&SIGL_9), NULL);
        j-=1;
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, PARSED_L);
        REXXC_line = 32;
        /* SOURCE is checked before the parse starts. It has no value, so the signal to PARSED
           leaves FIRST and REST unassigned. */
        REXXC_ParseValue(REXXC_CheckedValue(&SOURCE_4), parseTemplate0, FALSE);
        goto EXIT_LABEL;
        return (5);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    PARSED_LABEL:

        REXXC_line = 34;
        REXXC_Say(&constant2, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_CheckedValue(&SIGL_9), NULL);
        j-=1;
        /* Needed because SUB follows directly: without an exit the main program would run into a
           procedure it did not call. */
        goto EXIT_LABEL;
        return (6);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SUB_LABEL:

        /* Opens a scope for PROCEDURE, so Y and Q are looked up apart from the main program's
           variables. killScope is set straight after, before a statement that can signal. */
        scope++;
        activation->killScope = TRUE;
        REXXC_TrapOn(REXXC_CONDITION_NOVALUE, REXXC_TRAP_SIGNAL, INNER_L);
        REXXC_line = 38;
        REXXC_Assign(&Y_1, &constant4);
        REXXC_line = 39;
        /* Y is 1 and passes, Q has no value, so the signal comes before the addition and goes to
           INNER. The sum would use the constBuf slot that j++ takes and the line below gives back. */
        REXXC_Say(REXXC_Add(REXXC_CheckedValue(&Y_1), REXXC_CheckedValue(&Q_0), &constBuf[j++]), NULL);
        j-=1;
        goto RETURN_LABEL;
        return (7);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment7(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    INNER_LABEL:

        REXXC_line = 41;
        /* Prints "inner Q 39", naming the variable and the line inside SUB. */
        REXXC_Say(&constant26, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant10}), REXXC_CheckedValue(&SIGL_9), NULL);
        j-=1;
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
    segment6,
    segment7,
};

/* Used for calls; SUB_L, 6, happens to map to segment 6, while STEM_L, 1, maps to segment 3. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* STEM_L */
    7,  /* INNER_L */
    5,  /* PARSED_L */
    1,  /* SIMPLE_L */
    4,  /* TAIL_L */
    6,  /* SUB_L */
    2,  /* ELEMENT_L */
    -1  /* UNKNOWN */
};

/* Used for signals, indexed by the label that TrapOn was given. Its entries equal those of
   labelSegment, and a moved segment has to be changed in both. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* STEM_L */
    7,  /* INNER_L */
    5,  /* PARSED_L */
    1,  /* SIMPLE_L */
    4,  /* TAIL_L */
    6,  /* SUB_L */
    2,  /* ELEMENT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    /* Saved at entry because the called code overwrites REXXC_line: during SUB it runs to 41, and
       the caller needs 25 back. */
    int callerLine = REXXC_line;
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    /* A label number in range skips the search by name, which is why the calls in this program can
       pass NULL for labelName. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_9, callerLine);
    /* Must come before setjmp, which fills the jump buffer inside this frame; a signal raised in
       this activation returns through that buffer. */
    REXXC_EnterTraps(&frame);
    if (setjmp(frame.jump) != 0)
    {
        /* For the signal in SUB this is INNER_L, 2. The loop then starts with the handler instead
           of the segment that was interrupted, which is not resumed. */
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    REXXC_LeaveTraps(&frame);
    /* After SUB this closes its scope, although INNER was the segment that returned, because both
       shared the same activation record. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
