/* QUILLFEN: expressions.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Works through REXX comparisons, arithmetic, joins, input functions, calls and compound
   variables, storing result after result in X. Intermediate values live in constBuf slots counted
   by j, and argument lists in exprBuf counted by k. Once a statement is finished, both indices are
   lowered by exactly what it claimed, so the next one starts from the same level. The program has
   no labels of its own, so REXXC_Function passes calls to F on to REXXC_Run. The segment ends by
   longjmp back to runProgram. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY A_10 = {"A", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY B_9 = {"B", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY C_8 = {"C", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_7 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY F_6 = {"F", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_11 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType A_1_S;
SYMBOL_ENTRY constant0 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {142, 0, 0.000000, "F", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {206, 0, 0.000000, "f", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {228, 0, 0.000000, "s", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
/* Tail parts of A.B.1, ended by NULL. B is listed as a variable, so its current value goes into
   the tail, while the 1 is a constant. */
SYMBOL_ENTRY *compound0[] = {&B_9,
                             &constant1,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&C_8,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The direct return of setjmp is 0 and starts the program; the longjmp at its end comes back
       here with 1, which skips the call. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_1_S.name.v.string = "A.";
    /* The stem's name is valid as text and not as an integer or floating value, so the flags must
       say so before the runtime starts. */
    A_1_S.name.v.string_ok = TRUE;
    A_1_S.name.v.number_ok = FALSE;
    A_1_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "expressions.rex";
    REXXC_Initialize();
    /* Without arguments argv[1] is NULL by the C standard, and NULL is passed on explicitly in
       that case. */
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
    /* Keeps operands that come from input or calls. C does not fix the order in which arguments
       are evaluated, while REXX works from left to right, so the earlier operands are fetched in
       separate statements. */
    SYMBOL_ENTRY *hold[4];
     
    MAIN_PROGRAM_LABEL:

        /* An unassigned REXX variable has its own name as its value, so these assignments give F
           the text "F", A the text "A" and so on before the first statement. */
        REXXC_Assign(&F_6, &constant7);
        REXXC_Assign(&D_7, &constant6);
        REXXC_Assign(&C_8, &constant5);
        REXXC_Assign(&B_9, &constant4);
        REXXC_Assign(&A_10, &constant3);
        REXXC_Assign(&X_11, &constant8);
        REXXC_line = 2;
        /* The comparison is stored as a value, so it needs a slot for its result. The slot is
           released after the assignment has used it. */
        REXXC_Assign(&X_11, REXXC_GreaterVN(&A_10, 1, &constBuf[j++]));
        j-=1;
        REXXC_line = 3;
        REXXC_Assign(&X_11, REXXC_LessNV(1, &A_10, &constBuf[j++]));
        j-=1;
        REXXC_line = 4;
        REXXC_Assign(&X_11, REXXC_EqualSV("abc", &A_10, &constBuf[j++]));
        j-=1;
        REXXC_line = 5;
        REXXC_Assign(&X_11, REXXC_NotEqualSV("abc", &A_10, &constBuf[j++]));
        j-=1;
        REXXC_line = 6;
        /* Strict comparison in REXX looks at the characters as they are, while the plain form
           ignores surrounding blanks and compares numbers by value. */
        REXXC_Assign(&X_11, REXXC_StrictEqual(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 7;
        REXXC_Assign(&X_11, REXXC_StrictNotEqual(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 8;
        REXXC_Assign(&X_11, REXXC_StrictGreater(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 9;
        REXXC_Assign(&X_11, REXXC_StrictLess(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 10;
        REXXC_Assign(&X_11, REXXC_NotLess(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 11;
        REXXC_Assign(&X_11, REXXC_StrictNotLess(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 12;
        REXXC_Assign(&X_11, REXXC_NotGreater(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 13;
        REXXC_Assign(&X_11, REXXC_StrictNotGreater(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 14;
        REXXC_Assign(&X_11, REXXC_Xor(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 15;
        REXXC_Assign(&X_11, REXXC_Subtract(&A_10, &B_9, &constBuf[j++]));
        j-=1;
        REXXC_line = 16;
        /* Two slots are in use at once, one for 2 * B and one for the sum, hence j-=2. The second
           comes from REXXC_Slot(), as C leaves two j++ in the same argument list unsequenced. */
        REXXC_Assign(&X_11, REXXC_Add(&A_10, REXXC_MultiplyNV(2, &B_9, &constBuf[j++]), REXXC_Slot()));
        j-=2;
        REXXC_line = 17;
        REXXC_Assign(&X_11, &constant2);
        REXXC_line = 18;
        /* No slot is passed, yet the join uses one, so j still drops by 1. With B holding "B" the
           result is "abcB". */
        REXXC_Assign(&X_11, REXXC_Join(&constant0, &B_9));
        j-=1;
        REXXC_line = 19;
        /* Three joins make three slots: "AB", "CD" and then "ABCD". */
        REXXC_Assign(&X_11, REXXC_Join(REXXC_Join(&A_10, &B_9), REXXC_Join(&C_8, &D_7)));
        j-=3;
        REXXC_line = 20;
        /* The lengths are 3, 1 and 3, the last being that of "A B", which gives "3 1 3". Three CN
           values and two blank joins account for the 5 slots. NULL ends the operand list. */
        REXXC_Assign(&X_11, REXXC_BlankJoin(CN(strlen("abc")), CN(REXXC_TextLength(&A_10)), CN(REXXC_TextLength(REXXC_BlankJoin(&A_10, &B_9, NULL))), NULL));
        j-=5;
        REXXC_line = 21;
        /* The first two counts are held before the third is taken inside the join. Three CS values
           and the join make 4 slots. */
        hold[0] = CS(REXXC_LinesStdIn());
        hold[1] = CS(REXXC_Lines("f"));
        REXXC_Assign(&X_11, REXXC_BlankJoin(hold[0], hold[1], CS(REXXC_Lines(getString(&F_6))), NULL));
        j-=4;
        REXXC_line = 22;
        /* Reading a line moves the read position, so a changed order could change the result. The
           extra slot compared with the statement before is for the name "A B". */
        hold[0] = CS(REXXC_LineIn("f"));
        hold[1] = CS(REXXC_LineIn(getString(&F_6)));
        REXXC_Assign(&X_11, REXXC_BlankJoin(hold[0], hold[1], CS(REXXC_LineIn(getString(REXXC_BlankJoin(&A_10, &B_9, NULL)))), NULL));
        j-=5;
        REXXC_line = 23;
        /* F is no label here, so UNKNOWN forces a search by name, which fails and leads to
           REXXC_Run. */
        hold[0] = REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Argument(exprBuf[k], &A_10))));
        hold[1] = REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Argument(exprBuf[k], &constant10))));
        hold[2] = REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Argument(exprBuf[k], REXXC_AddVN(&A_10, 1, &constBuf[j++])))));
        hold[3] = REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Arguments(exprBuf[k], 2, &A_10, &B_9))));
        REXXC_Assign(&X_11, REXXC_BlankJoin(hold[0], hold[1], hold[2], hold[3], REXXC_Returned(REXXC_Function(UNKNOWN, "F", ARGS(REXXC_Argument(exprBuf[k], REXXC_BlankJoin(&A_10, &B_9, NULL))))), NULL));
        /* Five returned values, the sum A + 1, the inner blank join and the outer one make 8
           slots. */
        j-=8;
        /* Five calls were made with one argument list for each. */
        k-=5;
        REXXC_line = 24;
        /* Both compound lookups use a slot and the sum takes a third, so j drops by 3. */
        REXXC_Assign(&X_11, REXXC_Add(REXXC_EvalCompound(&A_1_S, compound0), REXXC_EvalCompound(&A_1_S, compound1), &constBuf[j++]));
        j-=3;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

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

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* labelTable holds just its NULL end mark, so a name finds no entry and the call becomes
           UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This route returns early: no segment has run, so there is no scope to close, and the
       caller's line is not written back here. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
