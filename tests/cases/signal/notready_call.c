/* QUILLFEN: notready_call.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program, turned into C, that reads past the end of a two-line file, writes below a
   directory it never made and queries an absent file, with NOTREADY trapped by call. main joins
   the arguments, and runProgram starts REXXC_Function, which looks up the segment for a label and
   runs it. The main segment leaves by longjmp to env, while the two handler segments return to
   REXXC_Function. All segments work on the same global variables, so a handler sees and changes
   the values the main segment uses. REXXC_line must be current when a routine is called, because
   SIGL is taken from it. */
#define MAIN_PROGRAM_L      0
#define NOTREADY_L          1
#define OTHER_L             2
#define UNKNOWN             3
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Index i holds the name of label number i + 1, so "OTHER" at index 1 belongs to OTHER_L, 2. Keep
   this order in step with the label numbers; the NULL is the only mark of the table's end. */
char *labelTable[] = {"NOTREADY",
                      "OTHER",
                      NULL};
/* Variables start with a NULL text. The main segment has to assign them before use. */
SYMBOL_ENTRY I_5 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY RESULT_6 = {"RESULT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY TEXT_3 = {"TEXT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY SIGL_0 = {"SIGL", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LINE_4 = {"LINE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY LEFT_1 = {"LEFT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY DIR_8 = {"DIR", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY FILE_7 = {"FILE", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY COUNT_2 = {"COUNT", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* The 15 and 16 are the length of "notready_call.d" without and with its closing NUL, so a changed
   text needs both changed. */
SYMBOL_ENTRY constant0 = {NULL, {24842, 0, 0.000000, "notready_call.d", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {3638, 0, 0.000000, "off", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {25604, 0, 0.000000, "result", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {36900, 0, 0.000000, "/lines.txt", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
/* A numeric constant carries its integer value beside its text, here 1 and "1". */
SYMBOL_ENTRY constant4 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {13240, 0, 0.000000, "notready", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {12612, 0, 0.000000, "RESULT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {14394, 0, 0.000000, "lost", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {59494, 0, 0.000000, "other", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {26484, 0, 0.000000, "second", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {8290, 0, 0.000000, "TEXT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {65532, 0, 0.000000, "chars", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {63258, 0, 0.000000, "first", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {8874, 0, 0.000000, "SIGL", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {1013, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {57380, 0, 0.000000, "lines", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {30870, 0, 0.000000, "CONDITION", 0, 0, 1, 1, 1, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {43708, 0, 0.000000, "CHARS", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {6558, 0, 0.000000, "STREAM", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {11632, 0, 0.000000, "LINE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {5044, 0, 0.000000, "/missing.txt", 0, 0, 1, 1, 1, 0, 0, 12, 13, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {24194, 0, 0.000000, "/none/x.txt", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {22484, 0, 0.000000, "LINEOUT", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {24192, 0, 0.000000, "/none/y.txt", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {43704, 0, 0.000000, "CHARIN", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {57862, 0, 0.000000, "mkdir", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {22096, 0, 0.000000, "rm -rf", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {2630, 0, 0.000000, "DIR", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {10336, 0, 0.000000, "FILE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {54694, 0, 0.000000, "rm -r", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {43858, 0, 0.000000, "COUNT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* The first pass gets 0 and runs the program. A longjmp to env comes back here with 1, skips
       the call and lets runProgram return normally. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    int argNumber = 2;
    /* This is NULL when there are no arguments, but then the loop below does not run, so it is not
       read. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* Finds the NUL that ends the text so far and turns it into a blank, joining the next
           argument on. With a, b and c, argc is 4, two NULs are replaced and argv[1] reads "a b
           c". This relies on the argument strings lying one after another in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "notready_call.rex";
    /* Hands the runtime the SIGL variable of this program before anything runs. */
    REXXC_TrapRecords(&SIGL_0, NULL);
    REXXC_Initialize();
    /* No arguments are passed on as NULL, which keeps them distinct from an empty argument text. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Stays NULL unless a segment stores a result, and REXXC_Function hands it to the caller as it
       is. */
    SYMBOL_ENTRY *returnValue;
    int killScope;
    /* Label number that a signal is to continue at; it selects the segment through signalSegment. */
    int signalled;
} Activation;

/* Both control values are negative so that they cannot clash with a segment number, which is an
   index from 0. */
#define SEGMENT_RETURNS             (-1)

#define SEGMENT_SIGNALS             (-2)

static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
    int activeLoopStack[64];
    int loopIndex = 0;
     
    /* An unset REXX variable has its own name in capitals as its value, so each variable is first
       assigned that name. The parentheses around REXXC_Assign call the function itself even where
       a macro of the same name exists; the loop below uses the plain form. */
    MAIN_PROGRAM_LABEL:

        (REXXC_Assign)(&SIGL_0, &constant21);
        /* The halt flag is polled between clauses, so a halt is acted on at a clause boundary and
           not in the middle of an assignment. */
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&LEFT_1, &constant31);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&COUNT_2, &constant39);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&TEXT_3, &constant17);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&LINE_4, &constant27);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&I_5, &constant9);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&RESULT_6, &constant10);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&FILE_7, &constant37);
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&DIR_8, &constant36);
        if (REXXC_halting) REXXC_Halt();
        /* From here NOTREADY calls label 1 and does not abandon the running code, so the program
           goes on after the handler returns. */
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_CALL, NOTREADY_L);
        REXXC_line = 3;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&DIR_8, &constant0);
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 4;
        if (REXXC_halting) REXXC_Halt();
        /* Builds "rm -rf notready_call.d". Removing leftovers first matters because LINEOUT adds
           to the end of an existing file, and old lines would change what the loop reads. */
        REXXC_Command(NULL, (getString)(REXXC_BlankJoin(&constant35, &DIR_8, NULL)));
        /* j drops by one for each temporary value the clause made, here the joined command text.
           Clauses with nested calls drop it by more, and a wrong count would leave the temporaries
           out of step. */
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 5;
        if (REXXC_halting) REXXC_Halt();
        /* Makes only the top directory. The later writes below "/none" depend on that directory
           being absent. */
        REXXC_Command(NULL, (getString)(REXXC_BlankJoin(&constant34, &DIR_8, NULL)));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 6;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&FILE_7, REXXC_Join(&DIR_8, &constant3));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 7;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&RESULT_6, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&FILE_7, &constant20}));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 8;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&RESULT_6, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){&FILE_7, &constant16}));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        /* LINEOUT with a name and no line writes no further text; it finishes the writing before
           the same file is read back. */
        REXXC_line = 9;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&RESULT_6, REXXC_BuiltinLINEOUT(1, (SYMBOL_ENTRY *[]){&FILE_7}));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 10;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&I_5, &constant4);
        if (REXXC_halting) REXXC_Halt();
        /* Notes loop 1 as active. DO_1_BOTTOM takes the entry off again, so loopIndex is back at 0
           after the loop. */
        activeLoopStack[loopIndex++] = 1;

    DO_1_TOP:

        REXXC_line = 10;
        if (REXXC_halting) REXXC_Halt();
        if (REXXC_halting) REXXC_Halt();
        if (REXXC_GreaterVN_(&I_5, 3))
        {
            goto DO_1_BOTTOM;
        }
        else
        {
        }
        REXXC_line = 11;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&LINE_4, CS(REXXC_LineIn(getString(&FILE_7))));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 12;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&I_5, REXXC_Join(REXXC_Join(&constant13, &LINE_4), &constant15), NULL);
        /* The two nested joins that put brackets around the line each made a temporary. */
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 10;
        if (REXXC_halting) REXXC_Halt();
        REXXC_IncrementN(&I_5, 1);
        goto DO_1_TOP;

    DO_1_BOTTOM:

        loopIndex--;
        /* CHARIN starts again at position 1 and asks for 100 characters. "first" and "second" with
           their line ends are far fewer, so the request cannot be filled and the text is shorter
           than asked. */
        REXXC_line = 14;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&TEXT_3, REXXC_BuiltinCHARIN(3, (SYMBOL_ENTRY *[]){&FILE_7, &constant4, &constant22}));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 15;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(CN((REXXC_TextLength)(&TEXT_3)), NULL);
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        /* Writes below a "/none" directory that was not made. LINEOUT returns the number of lines
           left unwritten, so a failed write puts 1 in RESULT, which the next clause prints. */
        REXXC_line = 16;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&RESULT_6, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_8, &constant29), &constant12}));
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 17;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant2, &RESULT_6, NULL);
        if (REXXC_halting) REXXC_Halt();
        /* No clause here creates "/missing.txt", so there are no lines to count. */
        REXXC_line = 18;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&COUNT_2, CS(REXXC_Lines((getString)(REXXC_Join(&DIR_8, &constant28)))));
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 19;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant23, &COUNT_2, NULL);
        if (REXXC_halting) REXXC_Halt();
        /* Replaces the handler for the same condition, so later NOTREADY events go to label 2. */
        REXXC_TrapOn(REXXC_CONDITION_NOTREADY, REXXC_TRAP_CALL, OTHER_L);
        REXXC_line = 21;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&LEFT_1, REXXC_BuiltinCHARS(1, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_8, &constant28)}));
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 22;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant18, &LEFT_1, NULL);
        if (REXXC_halting) REXXC_Halt();
        /* The trap must be off before the next read of the absent file, so that neither handler
           prints for it. */
        REXXC_TrapOff(REXXC_CONDITION_NOTREADY);
        REXXC_line = 24;
        if (REXXC_halting) REXXC_Halt();
        (REXXC_Assign)(&LINE_4, CS(REXXC_LineIn((getString)(REXXC_Join(&DIR_8, &constant28)))));
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 25;
        if (REXXC_halting) REXXC_Halt();
        /* Asks for the stream's state after the untrapped read, so the printed word reflects that
           read. */
        REXXC_Say(&constant1, REXXC_BuiltinSTREAM(1, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_8, &constant28)}), NULL);
        j-=2;
        if (REXXC_halting) REXXC_Halt();
        REXXC_line = 26;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Command(NULL, (getString)(REXXC_BlankJoin(&constant38, &DIR_8, NULL)));
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        goto EXIT_LABEL;
        return (1);

    EXIT_LABEL:

        /* Ends the program by returning to the setjmp in runProgram, past the rest of
           REXXC_Function. */
        longjmp(env, 1);
}

/* Prints what the condition was and resumes the interrupted program. It stores no returnValue, so
   its caller gets NULL. */
static int segment1(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    NOTREADY_LABEL:

        REXXC_line = 29;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant8, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant6}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant7}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant9}), REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant11}), &SIGL_0, NULL);
        j-=4;
        if (REXXC_halting) REXXC_Halt();
        goto RETURN_LABEL;
        return (2);

    RETURN_LABEL:

        return (SEGMENT_RETURNS);
}

/* Second handler, which itself causes a failing write while it handles NOTREADY. */
static int segment2(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    OTHER_LABEL:

        REXXC_line = 32;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Say(&constant14, REXXC_BuiltinCONDITION(1, (SYMBOL_ENTRY *[]){&constant7}), &SIGL_0, NULL);
        j-=1;
        if (REXXC_halting) REXXC_Halt();
        /* REXX holds a CALL trap in delay while its handler runs, so this write does not start the
           handler again inside itself. The assignment changes the same RESULT the main segment
           uses. */
        REXXC_line = 33;
        if (REXXC_halting) REXXC_Halt();
        REXXC_Assign(&RESULT_6, REXXC_BuiltinLINEOUT(2, (SYMBOL_ENTRY *[]){REXXC_Join(&DIR_8, &constant32), &constant19}));
        j-=2;
        if (REXXC_halting) REXXC_Halt();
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

/* Indexed by segment number; the order must agree with the numbers in the two tables below. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
    segment1,
    segment2,
};

/* Turns a label number into the segment that holds it. The -1 for UNKNOWN sends the call to a
   program outside this one. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* NOTREADY_L */
    2,  /* OTHER_L */
    -1  /* UNKNOWN */
};

/* The same mapping for labels reached by a signal, indexed by activation.signalled. */
static const int signalSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    1,  /* NOTREADY_L */
    2,  /* OTHER_L */
    -1  /* UNKNOWN */
};

/* Calls a routine by label number, or by name when the number is out of range, and runs segments
   until one returns SEGMENT_RETURNS. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    Activation activation = {NULL, FALSE, 0};
    /* Saved first, because the called segments overwrite REXXC_line. */
    int callerLine = REXXC_line;
    /* entry and segment change after setjmp, and C keeps such locals intact across a longjmp only
       if they are volatile. */
    volatile int entry = fn;
    volatile int segment;
    RexxTrapFrame frame;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        /* A found name at index 0 becomes label 1, and a name not in the table becomes UNKNOWN. */
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* This return comes before REXXC_EnterTraps, so there is no trap frame to leave. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* SIGL gets the line the routine was called from; the main program has no calling line. */
    if (entry != MAIN_PROGRAM_L)
        setNumber(&SIGL_0, callerLine);
    REXXC_EnterTraps(&frame);
    /* A signal jumps back here with its label in frame.label. The loop then starts at that label
       without running the first segment again. */
    if (setjmp(frame.jump) != 0)
    {
        activation.signalled = frame.label;
        segment = SEGMENT_SIGNALS;
    }
    /* Only the first segment receives the entry label; a segment reached by running on starts at
       its top with entry 0. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
    {
        if (segment != SEGMENT_SIGNALS)
            segment = segments[segment](fn, args, &activation, entry);
        /* A segment may signal again, so this repeats until a segment gives another result. Label
           2 has its name at index 1, hence the minus one. */
        while (segment == SEGMENT_SIGNALS)
            segment = segments[REXXC_SignalledSegment(signalSegment[activation.signalled], labelTable[activation.signalled - 1])]
                              (fn, args, &activation, activation.signalled);
    }
    /* Pairs with REXXC_EnterTraps and must run before the routine returns to its caller. */
    REXXC_LeaveTraps(&frame);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Puts the caller's line back, so that its later calls record the right SIGL. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
