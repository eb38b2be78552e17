/* QUILLFEN: procedure_text_blocks.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a Rexx program whose main loop calls six procedures for three rounds and prints what they
   return, to show which variables a procedure keeps to itself and which it shares. Calls go
   through REXXC_Function, which turns a label number into a segment index and runs segments until
   one returns SEGMENT_RETURNS. A procedure raises scope and sets killScope, and REXXC_Function
   ends that scope after the segment has stored its return value. The counters j and k are shared
   by callers and callees, so they must be back at their old values when a statement ends. */
#define MAIN_PROGRAM_L      0
#define NUMBER_L            1
#define LONG_L              2
#define NEST_L              3
#define SHARED_L            4
#define UNSET_L             5
#define SHORT_L             6
#define UNKNOWN             7
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The order must match the label numbers less one: "NEST" is at index 2 and NEST_L is 3. NULL ends
   the list for the search by name. */
char *labelTable[] = {"NUMBER",
                      "LONG",
                      "NEST",
                      "SHARED",
                      "UNSET",
                      "SHORT",
                      NULL};
SYMBOL_ENTRY A_6 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_4 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_2 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_1 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_0 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY ROUND_3 = {"ROUND", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The entries with an _in suffix belong to single procedures: in0 to LONG, in1 to NUMBER, in2 to
   SHARED, in3 to SHORT and in4 to UNSET. They let a procedure have its own A without touching A_6,
   which the main program and NEST use. */
SYMBOL_ENTRY A_6_in0 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5_in0 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6_in1 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_4_in1 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6_in2 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6_in3 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY A_6_in4 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_5_in4 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_4_in4 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {4069, 1000, 0.000000, "1000", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* The number in a constant's name is just its position, not its value: constant4 holds "3" and
   constant5 holds "4". */
SYMBOL_ENTRY constant4 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {44802, 0, 0.000000, "COPIES", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {237, 60, 0.000000, "60", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {233, 70, 0.000000, "70", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {53770, 0, 0.000000, "unset", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {64736, 0, 0.000000, "NUMBER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {56882, 0, 0.000000, "short", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {250, 0, 0.000000, "|", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {11700, 0, 0.000000, "LONG", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {11578, 0, 0.000000, "NEST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {10956, 0, 0.000000, "SHARED", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {24850, 0, 0.000000, "now set", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {32652, 0, 0.000000, "shared", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {34634, 0, 0.000000, "UNSET", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {35698, 0, 0.000000, "SHORT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {36808, 0, 0.000000, "caller a", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {64232, 0, 0.000000, "and a", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {2580, 0, 0.000000, "ARG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {35186, 0, 0.000000, "ROUND", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Starts the program on the direct return, which is 0. When segment0 jumps back here the
       result is 1, and runProgram simply returns. */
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
        /* The scan goes on from the blank written last time, so one pass over the text joins the
           words after argv[1] to it. With fewer than two words the outer loop does not run, and
           argPtr is not read. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "procedure_text_blocks.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment returns a value. */
    SYMBOL_ENTRY *returnValue;
    /* Set by a segment that raised scope, so that REXXC_Function ends exactly the scope this call
       opened. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    /* Main program: sets the caller's variables, runs the three rounds and prints the variables
       again at the end, which shows what the procedures changed. */
    int activeLoopStack[64];
    int loopIndex = 0;
    SYMBOL_ENTRY *hold[5];
    /* A C copy of the loop variable for fast arithmetic. While ROUND_3_s is 1 this copy is newer
       than the entry ROUND_3, so the entry must be brought up to date before other code reads it. */
    long long ROUND_3_w = 0;
    int ROUND_3_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&TEXT_0, &constant17);
        (REXXC_Assign)(&N_1, &constant13);
        (REXXC_Assign)(&D_2, &constant11);
        (REXXC_Assign)(&ROUND_3, &constant35);
        (REXXC_Assign)(&C_4, &constant10);
        (REXXC_Assign)(&B_5, &constant9);
        (REXXC_Assign)(&A_6, &constant8);
        /* The parentheses around REXXC_Assign keep a function-like macro of that name from
           expanding, so the function itself is called. */
        REXXC_line = 4;
        (REXXC_Assign)(&A_6, &constant32);
        (REXXC_Assign)(&B_5, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant9, &constant16}));
        j-=1;
        (REXXC_Assign)(&C_4, &constant14);
        REXXC_line = 5;
        (REXXC_Assign)(&ROUND_3, &constant3);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* Compares in plain C when the typed copy can be used, and otherwise through the runtime.
           The round goes 1, 2, 3; at 4 the test holds and the loop ends. */
        if ((REXXC_TYPED_READY(ROUND_3, ROUND_3_w, ROUND_3_s) ? ROUND_3_w > 3 : REXXC_GreaterVN_(REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w), 3)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        /* The procedures called below cannot see the C locals, so a pending value is first written
           back to ROUND_3. */
        if (ROUND_3_s) REXXC_WriteShadow(&ROUND_3, ROUND_3_w, ROUND_3_s), ROUND_3_s = 0;
        /* C does not fix the order in which arguments are evaluated. Storing the results in hold
           one statement at a time keeps the calls in the program's order, which matters because
           SHARED changes D and UNSET prints as it runs. The last call can stay inside REXXC_Say,
           since the earlier ones are done by then. */
        hold[0] = REXXC_Held(REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w));
        hold[1] = REXXC_Returned(REXXC_Function(SHORT_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w)))));
        hold[2] = REXXC_Returned(REXXC_Function(LONG_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w)))));
        hold[3] = REXXC_Returned(REXXC_Function(NUMBER_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w)))));
        hold[4] = REXXC_Returned(REXXC_Function(UNSET_L, NULL, NULL));
        REXXC_Say(hold[0], hold[1], &constant22, hold[2], &constant22, hold[3], &constant22, hold[4], &constant22, REXXC_Returned(REXXC_Function(SHARED_L, NULL, ARGS(REXXC_Argument(exprBuf[k], REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w))))), NULL);
        /* One slot for REXXC_Held and one for each of the five returned values. */
        j-=6;
        /* Four calls passed an argument list; UNSET was called with NULL and took none. */
        k-=4;
        REXXC_line = 7;
        if (ROUND_3_s) REXXC_WriteShadow(&ROUND_3, ROUND_3_w, ROUND_3_s), ROUND_3_s = 0;
        hold[0] = REXXC_Held(REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w));
        REXXC_Say(hold[0], REXXC_Returned(REXXC_Function(NEST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, &constant4, &constant21)))), NULL);
        j-=2;
        k-=1;
        REXXC_line = 5;
        /* The sum goes to typed0 first, so if it does not fit, ROUND_3_w still has the old value
           for the runtime to increment. On success just the copy changes, and the state 1 marks
           the entry as out of date. */
        if (REXXC_TYPED_READY(ROUND_3, ROUND_3_w, ROUND_3_s) && REXXC_FitsWhole(typed0 = ROUND_3_w + 1))
            ROUND_3_w = typed0, ROUND_3_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&ROUND_3, ROUND_3_s, ROUND_3_w), 1);
            ROUND_3_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 9;
        /* B_5 still has the 70 letters from before the loop, so its length is 70 and LEFT gives
           "BBB". D_2 shows the text of the last round, "shared 3", because SHARED exposes it. */
        REXXC_Say(&A_6, &constant22, CN((REXXC_TextLength)(&B_5)), REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){&B_5, &constant4}), &constant22, &C_4, &constant22, &D_2, NULL);
        j-=2;
        goto EXIT_LABEL;
        if (ROUND_3_s) REXXC_WriteShadow(&ROUND_3, ROUND_3_w, ROUND_3_s), ROUND_3_s = 2;
        return (1);

    EXIT_LABEL:

        /* Ends the program by returning to the setjmp in runProgram, so REXXC_Function does not
           get control back from this call. */
        longjmp(env, 1);
}

/* SHORT: returns its argument followed by "short", so round 1 gives "1short". */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHORT_LABEL:

        ;
        /* Opens the procedure's scope. It must come before REXXC_OwnVariable, which sets up the
           variable for the scope now current. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_6_in3);
        REXXC_line = 13;
        REXXC_ParseArgument(args, 0, FALSE, &A_6_in3);
        REXXC_line = 14;
        /* Extends the variable in place, so no slot is used and j stays as it is. */
        REXXC_Append(&A_6_in3, &constant20);
        REXXC_line = 15;
        /* The value is taken while the scope is still open; REXXC_EndScope runs later, in
           REXXC_Function. */
        activation->returnValue = REXXC_Return(&A_6_in3);
        /* fn keeps the label the call was made with. If it were the main program's, a RETURN would
           end the program with this value instead of going back to a caller. */
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* LONG: builds texts whose length depends on the round and returns both lengths with the last four
   letters. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    LONG_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_6_in0);
        REXXC_OwnVariable(&B_5_in0);
        REXXC_line = 18;
        /* The length is 60 + 5 * argument: 65, 70 and 75 letters in the three rounds. */
        REXXC_Assign(&A_6_in0, REXXC_BuiltinCOPIES(2, (SYMBOL_ENTRY *[]){&constant12, REXXC_AddNV(60, REXXC_MultiplyVN(REXXC_ArgValue(args, &constant3, NULL), 5, &constBuf[j++]), REXXC_Slot())}));
        j-=4;
        REXXC_line = 19;
        /* Joining the text to itself doubles it, so round 1 gives 130 letters and the procedure
           returns "65 130 LLLL". */
        REXXC_Assign(&B_5_in0, REXXC_Join(&A_6_in0, &A_6_in0));
        j-=1;
        REXXC_line = 20;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(CN(REXXC_TextLength(&A_6_in0)), CN(REXXC_TextLength(&B_5_in0)), REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&B_5_in0, &constant5}), NULL));
        j-=4;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (3);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* NUMBER: multiplies its argument by 1000 and then uses the number as text. The results 1000, 2000
   and 3000 each have the length 4. */
static int segment3(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NUMBER_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_6_in1);
        REXXC_OwnVariable(&C_4_in1);
        REXXC_line = 23;
        REXXC_Assign(&A_6_in1, REXXC_MultiplyNV(1000, REXXC_ArgValue(args, &constant3, NULL), &constBuf[j++]));
        j-=2;
        REXXC_line = 24;
        REXXC_Assign(&C_4_in1, REXXC_Join(&A_6_in1, &constant0));
        j-=1;
        REXXC_line = 25;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_6_in1, &C_4_in1, CN(REXXC_TextLength(&A_6_in1)), NULL));
        j-=2;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (4);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* UNSET: prints its variables before giving them values. An unset Rexx variable shows its own
   name, so A, B and C must not show what the caller or an earlier round stored. */
static int segment4(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    UNSET_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_6_in4);
        REXXC_OwnVariable(&B_5_in4);
        REXXC_OwnVariable(&C_4_in4);
        REXXC_line = 28;
        REXXC_Say(&constant18, &A_6_in4, &B_5_in4, &C_4_in4, &D_2, NULL);
        REXXC_line = 29;
        /* Assigned after the print, so the next round tests that this value is gone again. */
        REXXC_Assign(&A_6_in4, &constant26);
        REXXC_line = 30;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_6_in4, &D_2, NULL));
        j-=1;
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (5);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* SHARED: the one procedure here that writes to a caller's variable. */
static int segment5(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    SHARED_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&A_6_in2);
        /* Makes D_2 refer to the caller's variable. It has to come before the assignment, or the
           new text would be lost with the scope. */
        REXXC_Expose(&D_2);
        REXXC_line = 33;
        REXXC_Assign(&D_2, REXXC_BlankJoin(&constant28, REXXC_ArgValue(args, &constant3, NULL), NULL));
        j-=2;
        REXXC_line = 34;
        /* Uses the D just assigned, so round 1 returns "shared 1 and a". */
        REXXC_Assign(&A_6_in2, REXXC_BlankJoin(&D_2, &constant33, NULL));
        j-=1;
        REXXC_line = 35;
        activation->returnValue = REXXC_Return(&A_6_in2);
        if (fn == MAIN_PROGRAM_L)
            REXXC_Exit(getString(activation->returnValue));
        goto RETURN_LABEL;
        return (6);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* NEST: calls itself with a number one lower and its own text until the number reaches 0. NEST(3,
   "x") builds "x3", then "x32", "x321" and "x3210", four calls deep. */
static int segment6(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NEST_LABEL:

        ;
        scope++;
        activation->killScope = TRUE;
        REXXC_line = 38;
        REXXC_ParseArgument(args, 1, FALSE, &N_1);
        REXXC_ParseArgument(args, 2, FALSE, &TEXT_0);
        REXXC_line = 39;
        /* Both arguments are parsed before A_6 is assigned, because the nested call gets A_6
           itself as its second argument. */
        REXXC_Assign(&A_6, REXXC_Join(&TEXT_0, &N_1));
        j-=1;
        REXXC_line = 40;
        if (!REXXC_GreaterVN_(&N_1, 0))
        {
            goto IF_ELSE_1_LABEL;
        }
        else
        {
        }
        /* The nested call assigns A_6, B_5, N_1 and TEXT_0 too. The return below still needs this
           level's A_6, so it depends on the nested scope having been ended by then. */
        REXXC_Assign(&B_5, REXXC_Returned(REXXC_Function(NEST_L, NULL, ARGS(REXXC_Arguments(exprBuf[k], 2, REXXC_SubtractVN(&N_1, 1, &constBuf[j++]), &A_6)))));
        j-=2;
        k-=1;
        goto IF_END_1_LABEL;


    IF_ELSE_1_LABEL:

        REXXC_line = 41;
        REXXC_Assign(&B_5, &constant0);

    IF_END_1_LABEL:

        REXXC_line = 42;
        activation->returnValue = REXXC_Return(REXXC_BlankJoin(&A_6, &B_5, NULL));
        j-=1;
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
    segment6,
};

/* Label numbers and segments have different orders, so this table links them: LONG_L is 2 and runs
   segment2, but NEST_L is 3 and runs segment6. A new procedure needs matching changes here, in
   segments, in labelTable and in the label numbers. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    3,  /* NUMBER_L */
    2,  /* LONG_L */
    6,  /* NEST_L */
    5,  /* SHARED_L */
    4,  /* UNSET_L */
    1,  /* SHORT_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    /* Calls change REXXC_line, so the caller's line is kept and put back once the segment has
       returned. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A call by name finds "NEST" at index 2, which becomes label 3; a negative index becomes
           UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* A segment returns the index of the next one to run. entry names the label for the first
       segment and is 0 for later ones, which start at their top. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
