/* QUILLFEN: result_values.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a small REXX program that shows what RESULT holds after calls that return a value and calls
   that return none. main joins the command-line words and hands over runProgram, which enters
   REXXC_Function for the main section; that section calls the labelled sections through the same
   function. A section leaves its value in the Activation record of its call, and REXXC_Function
   passes it back. The sections share the REXX variables, the line number and the buffer indexes j
   and k, so a statement must give back the slots it took. The run ends with a longjmp to
   runProgram. */
#define MAIN_PROGRAM_L      0
#define NOTHING_L           1
#define TWICE_L             2
#define KEEP_L              3
#define LOUD_L              4
#define NESTED_L            5
#define UNKNOWN             6
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must follow the label numbers, because label n has its name at index n - 1: "TWICE" at
   index 1 belongs to TWICE_L, which is 2. */
char *labelTable[] = {"NOTHING",
                      "TWICE",
                      "KEEP",
                      "LOUD",
                      "NESTED",
                      NULL};
SYMBOL_ENTRY NOTHING_6 = {"NOTHING", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TWICE_5 = {"TWICE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_0 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_7 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_1 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY KEEP_3 = {"KEEP", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LOUD_4 = {"LOUD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY NESTED_2 = {"NESTED", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A constant holds its text together with the matching number and lengths, which have to change
   together: "21" in constant9 has the value 21, the length 2 and that length plus one, 3. */
SYMBOL_ENTRY constant0 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {5482, 0, 0.000000, "NOTHING", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {15525, 20000, 0.000000, "20000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {35480, 0, 0.000000, "TWICE", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {252, 21, 0.000000, "21", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {3466, 0, 0.000000, "set", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {62328, 0, 0.000000, "empty", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {33868, 0, 0.000000, "nested", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {12034, 0, 0.000000, "KEEP", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {53586, 0, 0.000000, "dropped", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {11626, 0, 0.000000, "LOUD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
/* The blanks belong to the text, so the length is 3 although the numeric value is 7. KEEP can thus
   hand back the blanks while arithmetic on the same value still works. */
SYMBOL_ENTRY constant19 = {NULL, {1490, 7, 0.000000, " 7 ", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {54804, 0, 0.000000, "dropped again", 0, 0, 1, 1, 1, 0, 0, 13, 14, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {53516, 0, 0.000000, "NESTED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {58036, 0, 0.000000, "after call", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {59814, 0, 0.000000, "inner", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass returns 0 and starts the program. The longjmp in EXIT_LABEL comes back here
       with 1, which skips the call and lets runProgram return, however many REXXC_Function calls
       were still open. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] is the string the later words are joined to. With no arguments
       the loop is not entered and the NULL in argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the end of the text joined so far and turns its terminator into a blank. With the
           words a, b and c, argc is 4 and two passes make "a b c"; this counts on the argument
           strings lying back to back in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "result_values.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL when the section returns no value, which is how the caller's RESULT learns that
       there was none. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a section that raised scope, so that REXXC_Function ends that scope after the section
       has returned. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* A REXX variable that has no value yet reads as its own name in upper case, so each one
           is first given its name as text. */
        REXXC_Assign(&N_0, &constant7);
        REXXC_Assign(&V_1, &constant10);
        REXXC_Assign(&NESTED_2, &constant21);
        REXXC_Assign(&KEEP_3, &constant16);
        REXXC_Assign(&LOUD_4, &constant18);
        REXXC_Assign(&TWICE_5, &constant6);
        REXXC_Assign(&NOTHING_6, &constant1);
        REXXC_Assign(&RESULT_7, &constant8);
        REXXC_line = 2;
        /* Gives RESULT a known value first, so that the effect of the next call on it can be seen. */
        REXXC_Assign(&RESULT_7, &constant13);
        REXXC_line = 3;
        REXXC_Say(&RESULT_7, NULL);
        REXXC_line = 4;
        /* NOTHING returns no value, so NULL arrives here. In REXX such a CALL drops RESULT, and
           the variable then reads as its own name. */
        REXXC_SetResult(&RESULT_7, REXXC_Function(NOTHING_L, NULL, NULL));
        REXXC_line = 5;
        REXXC_Say(&constant17, &RESULT_7, NULL);
        REXXC_line = 6;
        REXXC_SetResult(&RESULT_7, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant9))));
        /* Gives back the one argument list that ARGS built in the call above; a statement with
           NULL arguments has nothing to give back in k. */
        k-=1;
        REXXC_line = 7;
        /* TWICE made 42 out of 21, so this shows 42 and 43. The sum takes one constBuf slot,
           returned by the next line. */
        REXXC_Say(&constant0, &RESULT_7, REXXC_AddNV(1, &RESULT_7, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 8;
        REXXC_SetResult(&RESULT_7, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant5))));
        k-=1;
        REXXC_line = 9;
        REXXC_Say(&constant0, &RESULT_7, REXXC_AddNV(1, &RESULT_7, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 10;
        /* The two arguments change nothing, since NOTHING does not look at them: RESULT again
           receives NULL. */
        REXXC_SetResult(&RESULT_7, REXXC_Function(NOTHING_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant2, &constant3))));
        k-=1;
        REXXC_line = 11;
        REXXC_Say(&constant20, &RESULT_7, NULL);
        REXXC_line = 12;
        REXXC_SetResult(&RESULT_7, REXXC_Function(LOUD_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant22))));
        k-=1;
        REXXC_line = 13;
        REXXC_Say(&constant0, &RESULT_7, NULL);
        REXXC_line = 14;
        REXXC_SetResult(&RESULT_7, REXXC_Function(LOUD_L, NULL, NULL));
        REXXC_line = 15;
        /* The brackets show where the value begins and ends, even when it has no text. The two
           joins account for the two slots given back below. */
        REXXC_Say(&constant14, REXXC_Join(REXXC_Join(&constant11, &RESULT_7), &constant12), NULL);
        j-=2;
        REXXC_line = 16;
        REXXC_SetResult(&RESULT_7, REXXC_Function(KEEP_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant19))));
        k-=1;
        REXXC_line = 17;
        REXXC_Say(REXXC_Join(REXXC_Join(&constant11, &RESULT_7), &constant12), REXXC_MultiplyNV(2, &RESULT_7, &constBuf[j++]), NULL);
        j-=3;
        REXXC_line = 18;
        /* NESTED gets 5 and returns 12: twice 5 is 10, and twice 1 adds 2. */
        REXXC_SetResult(&RESULT_7, REXXC_Function(NESTED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant4))));
        k-=1;
        REXXC_line = 19;
        REXXC_Say(&constant15, &RESULT_7, NULL);
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Leaves through the setjmp in runProgram, which must still be active. Control does not
           come back, so this section hands no segment number to the loop in REXXC_Function. */
        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    TWICE_LABEL:

        REXXC_line = 21;
        /* constant2 is "1" and picks the first argument, which is then doubled. TWICE opens no
           scope of its own and works on the argument without assigning a variable. */
        activation->returnValue = REXXC_Return(REXXC_MultiplyVN(REXXC_ArgValue(args, &constant2, NULL), 2, &constBuf[j++]));
        j-=2;
        /* fn is the label the call was made with, so a called section skips this. Only a main
           program that had run on into the section would end here with the value as its exit
           value. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Goes straight to its return and leaves activation->returnValue at the NULL set in
   REXXC_Function. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTHING_LABEL:

        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LOUD_LABEL:

        REXXC_line = 23;
        /* V is the caller's variable, because no new scope is opened here. The TRUE flag is the
           one difference from the parsing in KEEP. */
        REXXC_ParseArgument(args, 0, TRUE, &V_1);
        REXXC_line = 24;
        activation->returnValue = REXXC_Return(&V_1);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    KEEP_LABEL:

        REXXC_line = 25;
        REXXC_ParseArgument(args, 0, FALSE, &V_1);
        REXXC_line = 26;
        activation->returnValue = REXXC_Return(&V_1);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
    SYMBOL_ENTRY *hold[1];
     
    NESTED_LABEL:

        /* Opens a scope for the variables of this section; killScope must be set with it, or
           REXXC_Function would leave the scope open. */
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 28;
        REXXC_ParseArgument(args, 0, FALSE, &N_0);
        REXXC_line = 29;
        REXXC_SetResult(&RESULT_7, REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &N_0))));
        k-=1;
        REXXC_line = 30;
        REXXC_Say(&constant24, &RESULT_7, NULL);
        REXXC_line = 31;
        /* The left operand is taken in a statement of its own, because C does not fix the order in
           which arguments of one call are evaluated. RESULT is thus read before TWICE runs again. */
        hold[0] = REXXC_Held(&RESULT_7);
        activation->returnValue = REXXC_Return(REXXC_Add(hold[0], REXXC_Returned(REXXC_Function(TWICE_L, NULL, ARGS(REXXC_Argument(exprBuf[k], &constant2)))), &constBuf[j++]));
        /* Three slots come back: one for the held operand, one for the returned value and one for
           the sum. */
        j-=3;
        k-=1;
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

/* Maps a label number to its index in segments. The two orders differ, as NOTHING_L is 1 but its
   code is segment2, so a new label needs its entry in the right place here. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    2,  /* NOTHING_L */
    1,  /* TWICE_L */
    4,  /* KEEP_L */
    3,  /* LOUD_L */
    5,  /* NESTED_L */
    -1  /* UNKNOWN */
};

/* Runs one call: finds the section for fn or labelName, follows segments until one returns, then
   closes the call's scope and hands back its value, or NULL if there was none. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* A number outside the known labels means the call is by name. A match at index 1 gives entry
       2, TWICE_L; no match gives UNKNOWN. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No section here has that name, so it is run as an outside routine, with the arguments passed
       as one line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* Must follow the loop, since the return value is worked out from variables of that scope. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* The called section has moved the line number on; the caller's statement needs its own line
       back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
