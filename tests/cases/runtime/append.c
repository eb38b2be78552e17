/* QUILLFEN: append.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that checks text appending: a long loop, digits, a variable appended to
   itself, a stem element, and a variable private to a procedure. main names the stem, then
   runProgram sets env and starts REXXC_Function at label 0. segment0 runs the main program and
   calls REXXC_Function again for DEEPER, which is segment1 and returns normally, while the main
   program ends by longjmp. The loop counter lives partly in C locals, so it has to be written back
   to its entry before other code may look at it. */
#define MAIN_PROGRAM_L      0
#define DEEPER_L            1
#define UNKNOWN             2
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* The position fixes the label number: index 0 plus 1 is DEEPER_L, so the names must stay in the
   order of the label defines. */
char *labelTable[] = {"DEEPER",
                      NULL};
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W_2 = {"W", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY X_4 = {"X", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_3 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DEEPER_1 = {"DEEPER", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY BIG_6 = {"BIG", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A second entry also named "V": DEEPER works on this one, and the V of the main program stays
   untouched. */
SYMBOL_ENTRY V_0_in0 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
RexxStemType S_0_S;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3696, 0, 0.000000, "one", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {64, 0, 0.000000, "!", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {88, 0, 0.000000, "-", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {174, 0, 0.000000, "V", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {63966, 1048576, 0.000000, "1048576", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {13594, 0, 0.000000, "tail", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {35488, 0, 0.000000, "DEEPER", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {2732, 0, 0.000000, "BIG", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY *compound0[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant4,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero means a fresh start; the value 1 sent by longjmp makes runProgram return. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    S_0_S.name.v.string = "S.";
    /* The stem's name counts as text and not as a number. */
    S_0_S.name.v.string_ok = TRUE;
    S_0_S.name.v.number_ok = FALSE;
    S_0_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Each round turns the NUL between two arguments into a blank, so x and y become "x y" in
           argv[1]. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "append.rex";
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
    long long I_5_w = 0;
    int I_5_s = 0;
    long long typed0 = 0;
     
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&V_0, &constant8);
        (REXXC_Assign)(&DEEPER_1, &constant16);
        (REXXC_Assign)(&W_2, &constant9);
        (REXXC_Assign)(&Z_3, &constant11);
        (REXXC_Assign)(&X_4, &constant10);
        (REXXC_Assign)(&I_5, &constant7);
        (REXXC_Assign)(&BIG_6, &constant17);
        REXXC_line = 2;
        (REXXC_Assign)(&BIG_6, &constant0);
        REXXC_line = 3;
        (REXXC_Assign)(&I_5, &constant4);
        /* Notes loop 1 as active; the matching decrement at DO_1_BOTTOM keeps the stack level. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 3;
        /* The test comes before the body and compares with >, so the body runs for I = 1 to
           1048576 and the loop ends at 1048577. If the integer copy cannot be used, the runtime
           compares the current value. */
        if ((REXXC_TYPED_READY(I_5, I_5_w, I_5_s) ? I_5_w > 1048576 : REXXC_GreaterVN_(REXXC_Current(&I_5, I_5_s, I_5_w), 1048576)))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 4;
        REXXC_Append(&BIG_6, &constant13);
        /* The step and test belong to the DO statement, so the line goes back from 4 to 3. */
        REXXC_line = 3;
        /* The sum goes to typed0 first and reaches the copy only if it fits a REXX whole number.
           The flag then becomes 1, as the entry I_5 is now out of date. */
        if (REXXC_TYPED_READY(I_5, I_5_w, I_5_s) && REXXC_FitsWhole(typed0 = I_5_w + 1))
            I_5_w = typed0, I_5_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&I_5, I_5_s, I_5_w), 1);
            /* The runtime has updated the entry itself, so the integer copy no longer counts. */
            I_5_s = 0;
        }
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 6;
        /* One character was added per pass to an empty text, so this prints 1048576. The
           parentheses around the function name keep a macro of that name from being expanded. */
        REXXC_Say(CN((REXXC_TextLength)(&BIG_6)), NULL);
        j-=1;
        REXXC_line = 7;
        (REXXC_Assign)(&X_4, &constant6);
        REXXC_line = 8;
        /* Appending works on text even for a number: 5 followed by 1 gives 51, not 6. */
        REXXC_Append(&X_4, &constant4);
        REXXC_line = 9;
        /* Uses the same X as a number: 1 + 51, so the line reads 51 52. The sum is built in the
           scratch slot taken by j++ and released below. */
        REXXC_Say(&X_4, (REXXC_AddNV)(1, &X_4, &constBuf[j++]), NULL);
        j-=1;
        REXXC_line = 10;
        (REXXC_Assign)(&X_4, &constant14);
        REXXC_line = 11;
        /* Target and source are the same entry. Two such steps take ab to abab and then abababab,
           so the length printed is 8. */
        REXXC_Append(&X_4, &X_4);
        REXXC_line = 12;
        REXXC_Append(&X_4, &X_4);
        REXXC_line = 13;
        REXXC_Say(&X_4, CN((REXXC_TextLength)(&X_4)), NULL);
        j-=1;
        REXXC_line = 14;
        (REXXC_SetCompound)(&S_0_S, &constant1, compound0);
        REXXC_line = 15;
        (REXXC_Assign)(&Z_3, &constant0);
        REXXC_line = 16;
        /* S.1 was set to "one", so Z goes from empty to "one"; the next append makes it "one2". */
        REXXC_Append(&Z_3, (REXXC_EvalCompound)(&S_0_S, compound1));
        j-=1;
        REXXC_line = 17;
        REXXC_Append(&Z_3, &constant5);
        REXXC_line = 18;
        REXXC_Say(&Z_3, NULL);
        REXXC_line = 19;
        (REXXC_Assign)(&W_2, &constant15);
        /* W is read twice on the right before it is assigned: "tail", "-" and its length 4 give
           "tail-4". The length must be that of the old value. */
        REXXC_line = 20;
        (REXXC_Assign)(&W_2, REXXC_Join(REXXC_Join(&W_2, &constant3), CN((REXXC_TextLength)(&W_2))));
        /* Two joins and the converted length make three scratch values. */
        j-=3;
        REXXC_line = 21;
        REXXC_Say(&W_2, NULL);
        REXXC_line = 22;
        /* Writes the counter back to I_5 before the call, so code outside this function finds the
           current value there, and clears the flag to match. */
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 0;
        /* The label number is in range, so no name is needed; DEEPER takes no arguments and its
           result is ignored. */
        REXXC_Function(DEEPER_L, NULL, NULL);
        REXXC_line = 23;
        /* Still prints V, because DEEPER changed only its own entry. */
        REXXC_Say(&V_0, NULL);
        goto EXIT_LABEL;
        if (I_5_s) REXXC_WriteShadow(&I_5, I_5_w, I_5_s), I_5_s = 2;
        return (1);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    DEEPER_LABEL:

        ;
        /* Opens the procedure's scope before V is claimed for it. killScope tells REXXC_Function
           to close it after the segment returns, which keeps the two in step. */
        scope++;
        activation->killScope = TRUE;
        REXXC_OwnVariable(&V_0_in0);
        REXXC_line = 26;
        /* The private V has no value yet and so stands for its name; the append should give "V!". */
        REXXC_Append(&V_0_in0, &constant2);
        REXXC_line = 27;
        REXXC_Say(&V_0_in0, NULL);
        goto RETURN_LABEL;
        if (fn != MAIN_PROGRAM_L)
            goto RETURN_LABEL;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    RETURN_LABEL:

        /* Stops the segment loop, so REXXC_Function goes on to close the scope and restore the
           caller's line. */
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
};

/* Entries follow the label defines: 0 leads to segment0, 1 to segment1, and -1 marks a routine to
   be run from outside. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* DEEPER_L */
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
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A call by the name DEEPER finds index 0 and becomes label 1, the same entry as a direct
           call with DEEPER_L. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* True after DEEPER, which raised the scope; the main program leaves by longjmp and does not
       get here. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
