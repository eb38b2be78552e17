/* QUILLFEN: run_lengths.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Label ids double as indexes into labelSegment, and ids from UNKNOWN upward mean the label has no
   segment here. A new label needs its id below UNKNOWN and a matching row in that table. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Holds nothing but NULL, so this program defines no labels that can be called by name. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY LETTERS_9 = {"LETTERS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY E_1 = {"E", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_4 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY J_2 = {"J", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_3 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_5 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY Z_0 = {"Z", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_8 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY WORD_6 = {"WORD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_7 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* A number is stored as both value and text, here 999999990 and "999999990". The later pair 9, 10
   is the text length without and with its terminator, so an edit to the text must change all of
   them together. */
SYMBOL_ENTRY constant1 = {NULL, {43708, 999999990, 0.000000, "999999990", 1, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {16314, 0, 0.000000, "abcd", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {2594, 0, 0.000000, "LETTERS", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {16832, 0, 0.000000, "empty and own length", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {150, 0, 0.000000, "J", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {148, 0, 0.000000, "K", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {182, 0, 0.000000, "Z", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {64620, 0, 0.000000, "digits of the counter", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {8402, 0, 0.000000, "WORD", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {62732, 0, 0.000000, "past the precision", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {9018, 0, 0.000000, "REST", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {24420, 0, 0.000000, "letters", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {41702, 0, 0.000000, "the quick brown fox jumps", 0, 0, 1, 1, 1, 0, 0, 25, 26, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* setjmp gives 0 on the direct call, which starts the program. The longjmp at the program's
       exit comes back here with 1, so the test fails and control returns to REXXC_RunMain instead
       of starting again. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Starts at 2 because argv[1] needs no joining. With fewer than two entries the loop below is
       skipped and argPtr is not read. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Turns the arguments into one string in place by overwriting each terminator with a
           blank, which relies on the strings lying one after another. For arguments a, b and c the
           loop runs twice and argv[1] reads "a b c". */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "run_lengths.rex";
    REXXC_Initialize();
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Starts as NULL and is what REXXC_Function hands back once the segment loop ends. */
    SYMBOL_ENTRY *returnValue;
    /* When a segment leaves this TRUE, REXXC_Function closes the scope after the last segment has
       run. */
    int killScope;
} Activation;

/* Must stay negative, since zero and upward are indexes into segments. */
#define SEGMENT_RETURNS             (-1)

/* The order matters: WORD takes the first word and the last target, REST, takes what remains. "fox
   jumps" gives "fox" and "jumps"; the next parse gives "jumps" and an empty REST. */
static const RexxParseArgType parseTemplate0[] = {PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, WORD_6),
                                                  PARSE_ITEM_SIMPLE(REXXC_PARSE_ASSIGN, REST_7),
                                                  PARSE_ITEM_END};
 
/* Runs the whole program and leaves through longjmp. Arithmetic is tried first on native integers
   held in locals, and falls back to the runtime's decimal routines when a value is not ready or
   does not fit. */
static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Counts the passes of the fourth loop, which has no REXX control variable. */
    long loopCounter4;
    /* Each _w local shadows a variable's whole value and _s tells its state. At 1 the newest value
       is in _w and the symbol entry may be out of date, so readers go through REXXC_Current; at 0
       the entry is the one to trust. */
    long long I_4_w = 0;
    int I_4_s = 0;
    long long J_2_w = 0;
    int J_2_s = 0;
    long long K_3_w = 0;
    int K_3_s = 0;
    long long LETTERS_9_w = 0;
    int LETTERS_9_s = 0;
    long long N_5_w = 0;
    int N_5_s = 0;
    long long Z_0_w = 0;
    int Z_0_s = 0;
    /* Scratch for intermediate results. They are tested here before being copied to a shadow, so a
       failed test leaves the old value intact for the fallback. */
    long long typed0 = 0;
    long long typed1 = 0;
    long long typed2 = 0;
    long long typed3 = 0;
     
    /* A REXX variable that has not been set evaluates to its own name in capitals, so each one
       first receives that name as text. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&Z_0, &constant17);
        (REXXC_Assign)(&E_1, &constant9);
        (REXXC_Assign)(&J_2, &constant12);
        (REXXC_Assign)(&K_3, &constant13);
        (REXXC_Assign)(&I_4, &constant11);
        (REXXC_Assign)(&N_5, &constant14);
        (REXXC_Assign)(&WORD_6, &constant20);
        (REXXC_Assign)(&REST_7, &constant22);
        (REXXC_Assign)(&TEXT_8, &constant18);
        (REXXC_Assign)(&LETTERS_9, &constant8);
        /* REXXC_line carries the source line of the statement about to run, so it is set before
           the work. */
        REXXC_line = 2;
        (REXXC_Assign)(&LETTERS_9, &constant3);
        REXXC_line = 3;
        (REXXC_Assign)(&TEXT_8, &constant25);
        REXXC_line = 4;
        (REXXC_Assign)(&REST_7, &TEXT_8);
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 5;
        /* REST is tested before each parse, so an empty text would give no passes. The five words
           here give five. */
        if (!REXXC_NotEqualSV_("", &REST_7))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 6;
        REXXC_ParseValue(&REST_7, parseTemplate0, FALSE);
        REXXC_line = 7;
        if (REXXC_TYPED_READY(LETTERS_9, LETTERS_9_w, LETTERS_9_s) && REXXC_FitsWhole(typed0 = (long long)REXXC_TextLength(&WORD_6)) && REXXC_FitsWhole(typed1 = LETTERS_9_w + typed0))
            LETTERS_9_w = typed1, LETTERS_9_s = 1;
        else
        {
            /* The fallback reads LETTERS through REXXC_Current, as the entry may lag behind the
               shadow, and stores the result before its temporaries are given back. */
            REXXC_Assign(&LETTERS_9, REXXC_Add(REXXC_Current(&LETTERS_9, LETTERS_9_s, LETTERS_9_w), CN(REXXC_TextLength(&WORD_6)), &constBuf[j++]));
            /* Gives back two constBuf slots, one taken by j++ and one by CN. The number must match
               the slots used, or j drifts with every pass. */
            j-=2;
            /* The entry now holds the new sum and LETTERS_9_w the old one, so the shadow must not
               be used until it is loaded again. */
            LETTERS_9_s = 0;
        }
        REXXC_line = 8;
        if (!(REXXC_TYPED_READY(LETTERS_9, LETTERS_9_w, LETTERS_9_s) ? LETTERS_9_w > 10 : REXXC_GreaterVN_(REXXC_Current(&LETTERS_9, LETTERS_9_s, LETTERS_9_w), 10)))
        {
            goto IF_END_1_LABEL;
        }
        else
        {
        }
        /* The length of "ab" is folded to 2. At 13 the steps are 13 - 25 = -12 and -12 + 2 = -10,
           each tested for fit before LETTERS changes. */
        if (REXXC_TYPED_READY(LETTERS_9, LETTERS_9_w, LETTERS_9_s) && REXXC_FitsWhole(typed0 = (long long)REXXC_TextLength(&TEXT_8)) && REXXC_FitsWhole(typed1 = LETTERS_9_w - typed0) && REXXC_FitsWhole(typed2 = typed1 + 2))
            LETTERS_9_w = typed2, LETTERS_9_s = 1;
        else
        {
            /* Four slots are in use here: two through CN, one through j++ and one through
               REXXC_Slot(). A second j++ in the same argument lists would change j twice without a
               defined order. */
            REXXC_Assign(&LETTERS_9, REXXC_Add(REXXC_Subtract(REXXC_Current(&LETTERS_9, LETTERS_9_s, LETTERS_9_w), CN(REXXC_TextLength(&TEXT_8)), &constBuf[j++]), CN(strlen("ab")), REXXC_Slot()));
            j-=4;
            LETTERS_9_s = 0;
        }

    IF_END_1_LABEL:

        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        REXXC_line = 10;
        REXXC_Say(&constant23, REXXC_Current(&LETTERS_9, LETTERS_9_s, LETTERS_9_w), NULL);
        REXXC_line = 11;
        (REXXC_Assign)(&N_5, &constant3);
        REXXC_line = 12;
        (REXXC_Assign)(&I_4, &constant4);
        activeLoopStack[loopIndex++] = 2;

    DO_2_TOP:

        REXXC_line = 12;
        if ((REXXC_TYPED_READY(I_4, I_4_w, I_4_s) ? I_4_w > 12 : REXXC_GreaterVN_(REXXC_Current(&I_4, I_4_s, I_4_w), 12)))
        {
            goto DO_2_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 13;
        if (REXXC_TYPED_READY(N_5, N_5_w, N_5_s) && REXXC_FitsWhole(typed0 = (long long)REXXC_TextLength(REXXC_Current(&I_4, I_4_s, I_4_w))) && REXXC_FitsWhole(typed1 = 2 * typed0) && REXXC_FitsWhole(typed2 = N_5_w + typed1))
            N_5_w = typed2, N_5_s = 1;
        else
        {
            REXXC_Assign(&N_5, REXXC_Add(REXXC_Current(&N_5, N_5_s, N_5_w), REXXC_MultiplyNV(2, CN(REXXC_TextLength(REXXC_Current(&I_4, I_4_s, I_4_w))), &constBuf[j++]), REXXC_Slot()));
            j-=3;
            N_5_s = 0;
        }
        /* Stepping belongs to the DO clause, so the line goes back from the body's 13 to 12. */
        REXXC_line = 12;
        if (REXXC_TYPED_READY(I_4, I_4_w, I_4_s) && REXXC_FitsWhole(typed0 = I_4_w + 1))
            I_4_w = typed0, I_4_s = 1;
        else
        {
            /* Steps the entry itself; clearing the mark afterwards keeps the older I_4_w from
               being taken for the current count. */
            REXXC_IncrementN(REXXC_Current(&I_4, I_4_s, I_4_w), 1);
            I_4_s = 0;
        }
        goto DO_2_TOP;

    DO_2_BOTTOM:

        loopIndex--;
        REXXC_line = 15;
        REXXC_Say(&constant19, REXXC_Current(&N_5, N_5_s, N_5_w), NULL);
        REXXC_line = 16;
        (REXXC_Assign)(&K_3, &constant1);
        REXXC_line = 17;
        (REXXC_Assign)(&J_2, &constant4);
        activeLoopStack[loopIndex++] = 3;

    DO_3_TOP:

        REXXC_line = 17;
        if ((REXXC_TYPED_READY(J_2, J_2_w, J_2_s) ? J_2_w > 3 : REXXC_GreaterVN_(REXXC_Current(&J_2, J_2_s, J_2_w), 3)))
        {
            goto DO_3_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 18;
        /* The 4 is the length of "abcd". K goes from 999999990 to 999999994 and 999999998; the
           third sum, 1000000002, has ten digits, and REXXC_FitsWhole decides which path handles
           it. */
        if (REXXC_TYPED_READY(K_3, K_3_w, K_3_s) && REXXC_FitsWhole(typed0 = K_3_w + 4))
            K_3_w = typed0, K_3_s = 1;
        else
        {
            REXXC_Assign(&K_3, REXXC_Add(REXXC_Current(&K_3, K_3_s, K_3_w), CN(strlen("abcd")), &constBuf[j++]));
            j-=2;
            K_3_s = 0;
        }
        REXXC_line = 17;
        if (REXXC_TYPED_READY(J_2, J_2_w, J_2_s) && REXXC_FitsWhole(typed0 = J_2_w + 1))
            J_2_w = typed0, J_2_s = 1;
        else
        {
            REXXC_IncrementN(REXXC_Current(&J_2, J_2_s, J_2_w), 1);
            J_2_s = 0;
        }
        goto DO_3_TOP;

    DO_3_BOTTOM:

        loopIndex--;
        REXXC_line = 20;
        REXXC_Say(&constant21, REXXC_Current(&K_3, K_3_s, K_3_w), NULL);
        REXXC_line = 21;
        (REXXC_Assign)(&E_1, &constant0);
        /* E is now empty, so the next statement sets Z to 5 - 0 = 5. It goes straight into the
           entry, which is fine because Z has no shadow value yet. */
        REXXC_line = 22;
        (REXXC_Assign)(&Z_0, (REXXC_SubtractNV)(5, CN((REXXC_TextLength)(&E_1)), &constBuf[j++]));
        j-=2;
        loopCounter4 = 0;
        activeLoopStack[loopIndex++] = 4;

    DO_4_TOP:

        /* Checked before the body, so exactly two passes are made. */
        if (loopCounter4 == 2)
            goto DO_4_BOTTOM;
        REXXC_line = 24;
        /* Both uses of Z read the value from before the assignment: 5 + 0 + 1 = 6, then 6 + 0 + 1
           = 7. That is why the length of Z is taken before Z_0_w is written. */
        if (REXXC_TYPED_READY(Z_0, Z_0_w, Z_0_s) && REXXC_FitsWhole(typed0 = (long long)REXXC_TextLength(&E_1)) && REXXC_FitsWhole(typed1 = Z_0_w + typed0) && REXXC_FitsWhole(typed2 = (long long)REXXC_TextLength(REXXC_Current(&Z_0, Z_0_s, Z_0_w))) && REXXC_FitsWhole(typed3 = typed1 + typed2))
            Z_0_w = typed3, Z_0_s = 1;
        else
        {
            REXXC_Assign(&Z_0, REXXC_Add(REXXC_Add(REXXC_Current(&Z_0, Z_0_s, Z_0_w), CN(REXXC_TextLength(&E_1)), &constBuf[j++]), CN(REXXC_TextLength(REXXC_Current(&Z_0, Z_0_s, Z_0_w))), REXXC_Slot()));
            j-=4;
            Z_0_s = 0;
        }
        loopCounter4++;
        goto DO_4_TOP;

    DO_4_BOTTOM:

        loopIndex--;
        REXXC_line = 26;
        REXXC_Say(&constant10, REXXC_Current(&Z_0, Z_0_s, Z_0_w), NULL);
        goto EXIT_LABEL;
        if (I_4_s) REXXC_WriteShadow(&I_4, I_4_w, I_4_s), I_4_s = 2;
        if (J_2_s) REXXC_WriteShadow(&J_2, J_2_w, J_2_s), J_2_s = 2;
        if (K_3_s) REXXC_WriteShadow(&K_3, K_3_w, K_3_s), K_3_s = 2;
        if (LETTERS_9_s) REXXC_WriteShadow(&LETTERS_9, LETTERS_9_w, LETTERS_9_s), LETTERS_9_s = 2;
        if (N_5_s) REXXC_WriteShadow(&N_5, N_5_w, N_5_s), N_5_s = 2;
        if (Z_0_s) REXXC_WriteShadow(&Z_0, Z_0_w, Z_0_s), Z_0_s = 2;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Unwinds straight to runProgram, passing over the rest of REXXC_Function, so the line
           restore there does not happen on this way out. */
        longjmp(env, 1);
}

/* Segment numbers are positions in this table; labelSegment and the return values of segments
   refer to them. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Finds the segment for a label and runs segments until one returns SEGMENT_RETURNS. A name with
   no segment goes to REXXC_Run with its arguments as one line. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* An id outside the table is looked up by name. A negative index becomes UNKNOWN; others are
       shifted by one because id 0 is the main program. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next. Only the first sees the requested entry; the
       step expression resets it to MAIN_PROGRAM_L for those that follow. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* A called routine sets REXXC_line to its own lines, so the caller's is put back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
