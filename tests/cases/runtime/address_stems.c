/* QUILLFEN: address_stems.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX script that redirects command input, output and error text to and from stems, then
   prints the elements to show what arrived. main must name the stems before it starts the runtime,
   because segment0 passes them straight to the command and lookup calls. Control goes from
   runProgram through REXXC_Function into segment0 and leaves by longjmp to env. By REXX convention
   element 0 of a stem holds the line count and the lines start at 1; later commands reuse some
   stems, so the order of statements matters. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY CMD_2 = {"CMD", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RC_3 = {"RC", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* A stem has static storage and so starts zeroed; main fills in the name fields before the script
   runs. */
RexxStemType O2_17_S;
RexxStemType V_24_S;
RexxStemType S_13_S;
RexxStemType Q_20_S;
RexxStemType NN_22_S;
RexxStemType IN_15_S;
RexxStemType X_25_S;
RexxStemType ER_19_S;
RexxStemType E_18_S;
RexxStemType O_16_S;
RexxStemType OUT_14_S;
RexxStemType BL_23_S;
RexxStemType QO_21_S;
SYMBOL_ENTRY constant0 = {NULL, {28836, 0, 0.000000, "printf \"no newline\"", 0, 0, 1, 1, 1, 0, 0, 19, 20, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {32600, 0, 0.000000, "echo from a variable", 0, 0, 1, 1, 1, 0, 0, 20, 21, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {12502, 0, 0.000000, "echo one; echo two", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {48638, 0, 0.000000, "ls /nonexistent_dir_q", 0, 0, 1, 1, 1, 0, 0, 21, 22, 0, 0}, -1, NULL};
/* For a numeric constant the second field holds the whole number and the text holds its digits, as
   "4" with 4 shows further down. The flags differ from those of the plain text constants. */
SYMBOL_ENTRY constant4 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {4010, 0, 0.000000, "cat", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {40224, 0, 0.000000, "echo err 1>&2; echo more 1>&2", 0, 0, 1, 1, 1, 0, 0, 29, 30, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {286, 0, 0.000000, "SYSTEM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {43776, 0, 0.000000, "echo again 1>&2", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {51918, 0, 0.000000, "echo new", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {56508, 0, 0.000000, "echo x", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {54978, 0, 0.000000, "world", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {64742, 0, 0.000000, "echo still to the screen", 0, 0, 1, 1, 1, 0, 0, 24, 25, 0, 0}, -1, NULL};
/* The doubled backslashes leave \n for the shell's printf to turn into line ends. The 17 counts
   the backslash and the n separately: 7 for "printf " and 10 for the quoted part. */
SYMBOL_ENTRY constant19 = {NULL, {36112, 0, 0.000000, "printf \"a\\n\\nb\\n\"", 0, 0, 1, 1, 1, 0, 0, 17, 18, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {26534, 0, 0.000000, "printf \"a\\nb\\nc\\n\"", 0, 0, 1, 1, 1, 0, 0, 18, 19, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {60948, 0, 0.000000, "hello", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {2730, 0, 0.000000, "CMD", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {540, 0, 0.000000, "RC", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {59844, 0, 0.000000, "exit 4", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* A tail list names the parts after the stem's period and ends with NULL. This one holds "0", so
   with S_13_S it selects S.0. */
SYMBOL_ENTRY *compound0[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound5[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound6[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound7[] = {&constant5,
                             NULL};
SYMBOL_ENTRY *compound8[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound9[] = {&constant4,
                             NULL};
SYMBOL_ENTRY *compound10[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound11[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound12[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound13[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound14[] = {&constant6,
                              NULL};
/* Holds "3"; used with O_16_S it selects O.3, the first line added by the second command that
   writes to that stem. */
SYMBOL_ENTRY *compound15[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound16[] = {&constant8,
                              NULL};
SYMBOL_ENTRY *compound17[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound18[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound19[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound20[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound21[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound22[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound23[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound24[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound25[] = {&constant4,
                              NULL};
/* Selects ER.3, the line expected from the command that adds to the two error lines already held. */
SYMBOL_ENTRY *compound26[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound27[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound28[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound29[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound30[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound31[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound32[] = {&constant6,
                              NULL};
SYMBOL_ENTRY *compound33[] = {&constant7,
                              NULL};
SYMBOL_ENTRY *compound34[] = {&constant4,
                              NULL};
SYMBOL_ENTRY *compound35[] = {&constant5,
                              NULL};
SYMBOL_ENTRY *compound36[] = {&constant4,
                              NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Only the direct return from setjmp is 0. When segment0 jumps back, the value is 1 and the
       script is not started a second time. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    O2_17_S.name.v.string = "O2.";
    /* The name is valid as text only, so the number and floating forms are marked as not
       available. The period belongs to the stem's name, and the same four settings follow for each
       stem. */
    O2_17_S.name.v.string_ok = TRUE;
    O2_17_S.name.v.number_ok = FALSE;
    O2_17_S.name.v.floating_ok = FALSE;
    V_24_S.name.v.string = "V.";
    V_24_S.name.v.string_ok = TRUE;
    V_24_S.name.v.number_ok = FALSE;
    V_24_S.name.v.floating_ok = FALSE;
    S_13_S.name.v.string = "S.";
    S_13_S.name.v.string_ok = TRUE;
    S_13_S.name.v.number_ok = FALSE;
    S_13_S.name.v.floating_ok = FALSE;
    Q_20_S.name.v.string = "Q.";
    Q_20_S.name.v.string_ok = TRUE;
    Q_20_S.name.v.number_ok = FALSE;
    Q_20_S.name.v.floating_ok = FALSE;
    NN_22_S.name.v.string = "NN.";
    NN_22_S.name.v.string_ok = TRUE;
    NN_22_S.name.v.number_ok = FALSE;
    NN_22_S.name.v.floating_ok = FALSE;
    IN_15_S.name.v.string = "IN.";
    IN_15_S.name.v.string_ok = TRUE;
    IN_15_S.name.v.number_ok = FALSE;
    IN_15_S.name.v.floating_ok = FALSE;
    X_25_S.name.v.string = "X.";
    X_25_S.name.v.string_ok = TRUE;
    X_25_S.name.v.number_ok = FALSE;
    X_25_S.name.v.floating_ok = FALSE;
    ER_19_S.name.v.string = "ER.";
    ER_19_S.name.v.string_ok = TRUE;
    ER_19_S.name.v.number_ok = FALSE;
    ER_19_S.name.v.floating_ok = FALSE;
    E_18_S.name.v.string = "E.";
    E_18_S.name.v.string_ok = TRUE;
    E_18_S.name.v.number_ok = FALSE;
    E_18_S.name.v.floating_ok = FALSE;
    O_16_S.name.v.string = "O.";
    O_16_S.name.v.string_ok = TRUE;
    O_16_S.name.v.number_ok = FALSE;
    O_16_S.name.v.floating_ok = FALSE;
    OUT_14_S.name.v.string = "OUT.";
    OUT_14_S.name.v.string_ok = TRUE;
    OUT_14_S.name.v.number_ok = FALSE;
    OUT_14_S.name.v.floating_ok = FALSE;
    BL_23_S.name.v.string = "BL.";
    BL_23_S.name.v.string_ok = TRUE;
    BL_23_S.name.v.number_ok = FALSE;
    BL_23_S.name.v.floating_ok = FALSE;
    QO_21_S.name.v.string = "QO.";
    QO_21_S.name.v.string_ok = TRUE;
    QO_21_S.name.v.number_ok = FALSE;
    QO_21_S.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* The pointer is not reset between rounds: it rests on the blank just written and scans on
           from there. With argc 3 there is one round, and the second argument's own NUL ends the
           joined text. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        /* Starts at 2 because argv[1] is the text being extended, so the loop runs argc - 2 times
           and not at all for one argument or none. */
        argNumber++;
    }

    REXXC_file = "address_stems.rex";
    REXXC_Initialize();
    /* The stems have to be named by now, since this call is what leads to segment0. NULL stands
       for a run without arguments. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    SYMBOL_ENTRY *returnValue;
    /* Starts as FALSE; a segment that opens a variable scope would set it so that REXXC_Function
       closes the scope. */
    int killScope;
} Activation;

#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Gives CMD and RC their own names as values, the REXX rule for variables not yet
           assigned. */
        REXXC_Assign(&CMD_2, &constant22);
        REXXC_Assign(&RC_3, &constant23);
        REXXC_line = 2;
        /* The array pairs a direction number with a stem, and the last argument is the number of
           pairs. Here 1 goes with the stem that takes the output: "echo x" should give S.0 = 1 and
           S.1 = x. The array lives until the enclosing block ends, well past the call. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant16), (const RexxRedirection[]){{1, &S_13_S}}, 1));
        REXXC_line = 3;
        REXXC_Say(REXXC_EvalCompound(&S_13_S, compound0), REXXC_EvalCompound(&S_13_S, compound1), NULL);
        /* Each stem lookup uses one scratch value, and there are two in this SAY. */
        j-=2;
        REXXC_line = 4;
        /* Three printed lines are expected as OUT.0 = 3 and OUT.1 to OUT.3 holding a, b and c. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant20), (const RexxRedirection[]){{1, &OUT_14_S}}, 1));
        REXXC_line = 5;
        REXXC_Say(REXXC_EvalCompound(&OUT_14_S, compound2), REXXC_EvalCompound(&OUT_14_S, compound3), REXXC_EvalCompound(&OUT_14_S, compound4), REXXC_EvalCompound(&OUT_14_S, compound5), NULL);
        j-=4;
        REXXC_line = 6;
        /* An input stem needs its count as well as its lines. These three calls set IN.0 to 2,
           IN.1 to hello and IN.2 to world before cat reads them. */
        REXXC_SetCompound(&IN_15_S, &constant6, compound6);
        REXXC_SetCompound(&IN_15_S, &constant21, compound7);
        REXXC_SetCompound(&IN_15_S, &constant17, compound8);
        REXXC_line = 7;
        /* Two redirections at once: 0 goes with the stem that feeds the command and 1 with the one
           that collects its output, so O. should end as a copy of IN. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant9), (const RexxRedirection[]){{0, &IN_15_S}, {1, &O_16_S}}, 2));
        REXXC_line = 8;
        REXXC_Say(REXXC_EvalCompound(&O_16_S, compound9), REXXC_EvalCompound(&O_16_S, compound10), REXXC_EvalCompound(&O_16_S, compound11), NULL);
        j-=3;
        REXXC_line = 9;
        /* Uses 2 where the earlier calls use 1, on a stem that already holds two lines. The SAY
           after it reads up to O.4: hello, world, one, two, with a count of 4 if the new lines are
           added. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant2), (const RexxRedirection[]){{2, &O_16_S}}, 1));
        REXXC_line = 10;
        REXXC_Say(REXXC_EvalCompound(&O_16_S, compound12), REXXC_EvalCompound(&O_16_S, compound13), REXXC_EvalCompound(&O_16_S, compound14), REXXC_EvalCompound(&O_16_S, compound15), REXXC_EvalCompound(&O_16_S, compound16), NULL);
        j-=5;
        REXXC_line = 11;
        /* Back to 1 on the same stem, so the output replaces the four lines. One line is expected:
           O.0 = 1 and O.1 = new. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant15), (const RexxRedirection[]){{1, &O_16_S}}, 1));
        REXXC_line = 12;
        /* Also reads O.2, beyond the new count, to show what is left of an element from the
           earlier, longer content. */
        REXXC_Say(REXXC_EvalCompound(&O_16_S, compound17), REXXC_EvalCompound(&O_16_S, compound18), REXXC_EvalCompound(&O_16_S, compound19), NULL);
        j-=3;
        REXXC_line = 13;
        /* The directory is not meant to exist, so ls writes to its error stream. Pairing 3 with E.
           and 1 with O2. keeps the two streams apart, and RC is printed with them. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant3), (const RexxRedirection[]){{1, &O2_17_S}, {3, &E_18_S}}, 2));
        REXXC_line = 14;
        REXXC_Say(REXXC_EvalCompound(&O2_17_S, compound20), REXXC_EvalCompound(&E_18_S, compound21), &RC_3, NULL);
        /* Two and not three, because RC_3 is a variable and takes no scratch value. */
        j-=2;
        REXXC_line = 15;
        /* Both echo commands send their text to the error stream, so ER. should get 2 lines, err
           and more, although no output stem is given. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant10), (const RexxRedirection[]){{3, &ER_19_S}}, 1));
        REXXC_line = 16;
        REXXC_Say(REXXC_EvalCompound(&ER_19_S, compound22), REXXC_EvalCompound(&ER_19_S, compound23), REXXC_EvalCompound(&ER_19_S, compound24), NULL);
        j-=3;
        REXXC_line = 17;
        /* 4 is to the error stream what 2 is to output: ER. already holds two lines, and the SAY
           looks for a count in ER.0 and the new line in ER.3. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant14), (const RexxRedirection[]){{4, &ER_19_S}}, 1));
        REXXC_line = 18;
        REXXC_Say(REXXC_EvalCompound(&ER_19_S, compound25), REXXC_EvalCompound(&ER_19_S, compound26), NULL);
        j-=2;
        REXXC_line = 19;
        /* Only the count is set. Q.0 = 0 describes an input of no lines, so cat should write
           nothing and QO.0 should be 0. */
        REXXC_SetCompound(&Q_20_S, &constant4, compound27);
        REXXC_line = 20;
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant9), (const RexxRedirection[]){{0, &Q_20_S}, {1, &QO_21_S}}, 2));
        REXXC_line = 21;
        REXXC_Say(REXXC_EvalCompound(&QO_21_S, compound28), NULL);
        j-=1;
        REXXC_line = 22;
        /* The text has no line end. The SAY reads NN.0 and NN.1 to show how an unfinished last
           line is counted and stored. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant0), (const RexxRedirection[]){{1, &NN_22_S}}, 1));
        REXXC_line = 23;
        REXXC_Say(REXXC_EvalCompound(&NN_22_S, compound29), REXXC_EvalCompound(&NN_22_S, compound30), NULL);
        j-=2;
        REXXC_line = 24;
        /* The middle line is empty: a, nothing, b. It still has to count, so that b lands in BL.3. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant19), (const RexxRedirection[]){{1, &BL_23_S}}, 1));
        REXXC_line = 25;
        /* The brackets make the empty BL.2 visible, as [] between the count and b. */
        REXXC_Say(REXXC_EvalCompound(&BL_23_S, compound31), REXXC_Join(REXXC_Join(&constant12, REXXC_EvalCompound(&BL_23_S, compound32)), &constant13), REXXC_EvalCompound(&BL_23_S, compound33), NULL);
        /* Five scratch values: three stem lookups and two joins, the inner join putting "[" in
           front of BL.2 and the outer one adding "]". */
        j-=5;
        REXXC_line = 26;
        REXXC_Assign(&CMD_2, &constant1);
        REXXC_line = 27;
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&CMD_2), (const RexxRedirection[]){{1, &V_24_S}}, 1));
        REXXC_line = 28;
        REXXC_Say(REXXC_EvalCompound(&V_24_S, compound34), REXXC_EvalCompound(&V_24_S, compound35), NULL);
        j-=2;
        REXXC_line = 29;
        /* A command that prints nothing and ends with status 4, which checks RC and the line count
           of an output stem together. */
        REXXC_SetRc(&RC_3, REXXC_AddressCommand("SYSTEM", getString(&constant24), (const RexxRedirection[]){{1, &X_25_S}}, 1));
        REXXC_line = 30;
        REXXC_Say(&RC_3, REXXC_EvalCompound(&X_25_S, compound36), NULL);
        j-=1;
        REXXC_line = 31;
        /* No redirection list here: the command writes to the program's own output, which shows
           that the earlier stems do not stay attached. */
        REXXC_SetRc(&RC_3, system("echo still to the screen"));
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Returns control to the setjmp in runProgram, so no segment number goes back to the loop
           in REXXC_Function. */
        longjmp(env, 1);
}

static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number. UNKNOWN maps to -1, which sends the call outside this program. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Begins with no return value and no scope to close; the segments get its address and report
       back through it. */
    Activation activation = {NULL, FALSE};
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A missing name gives a negative index and so UNKNOWN, whose table value is -1. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Runs on until a segment returns -1. The entry label is reset to 0 after the first segment,
       since it applies to that one only. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
