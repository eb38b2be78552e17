/* QUILLFEN: numbers.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* The valid label numbers run from MAIN_PROGRAM_L up to, but not including, UNKNOWN, and
   labelSegment has one row for each of them plus a last one for UNKNOWN. A new label would need a
   number between the two, a name in labelTable and a row in labelSegment, all in the same order,
   because REXXC_Function moves between them by plain arithmetic. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
/* Names start at index 0 while label numbers start at 1, which is why REXXC_Function adds one to
   the index it finds. The only element is NULL, so there is no name to match in this program. */
char *labelTable[] = {NULL};
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}, -1, NULL};
/* The integer and floating fields are zero here and both flags after the text are 0, so the number
   is carried by the text alone. The same goes for the entries written with an exponent. */
SYMBOL_ENTRY constant1 = {NULL, {98, 0, 0.000000, "0.0000001", 0, 0, 1, 1, 0, 0, 0, 9, 10, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {256, 0, 0.000000, "-1.23456e15", 0, 0, 1, 1, 0, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {328, 0, 0.000000, "1e", 0, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {98, 0, 0.000000, "0.000001", 0, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {43424, 0, 0.000000, "Number", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The floating field is only the nearest binary value to 0.1234, while the text is exact. The
   second flag after the text is 1 to mark that field as filled. */
SYMBOL_ENTRY constant6 = {NULL, {49, 0, 0.123399999999999999998L, "0.1234", 0, 1, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
/* The integer field holds 110, but the text keeps its leading zero. DATATYPE with "B" judges the
   characters, so the two forms are not interchangeable. */
SYMBOL_ENTRY constant7 = {NULL, {8034, 110, 0.000000, "0110", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {4060, 0, 0.000000, "abc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {486, 0, 0.000000, "12.5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {0, 0, 0.000000, ".", 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {98, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {243, 0, 12.3000000000000000002L, "12.3", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {35832, 0, 0.000000, "DATATYPE", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {55, 6, 0.000000, "6", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {54, 7, 0.000000, "7", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {57, 8, 0.000000, "8", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {56, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {1348, 0, 0.000000, "1e3", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {128, 0, 0.000000, "A", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {96, 0, 0.000000, "1.5e-20", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {36874, 0, 0.000000, "DIGITS", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {216, 99, 0.000000, "99", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {5478, 0, 0.000000, "1e12", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {5474, 0, 0.000000, "1e10", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {243, 12, 0.000000, "12", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {241, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {240, 11, 0.000000, "11", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {178, 0, 0.000000, "X", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {180, 0, 0.000000, "[", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {184, 0, 0.000000, "]", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {3636, 0, 0.000000, "a_c", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {50, 0, 3.14158999999999999993L, "3.14159", 0, 1, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {64866, 0, 0.000000, "01 0110", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {204, 0, 0.000000, "g", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {3804, 0, 0.000000, "aBc", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {262, -2, 0.000000, "-2", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {260, -3, 0.000000, "-3", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {0, 0, 0.000000, ".5", 0, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {256, -1, 0.000000, "-1", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
/* Has the same value as constant73, 1.5, but a different text. MIN is given both, and only the
   text can show which one it returned. */
SYMBOL_ENTRY constant52 = {NULL, {48, 0, 1.5L, "1.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {236, 0, 0.000000, "w", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {256, 0, 0.000000, "-1.256", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {242, 0, 0.000000, "x", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {35836, 0, 0.000000, "TRUNC", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {50, 0, 3.5L, "3.50", 0, 1, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {22184, 0, 0.000000, "1f 0A", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {8878, 0, 0.000000, "SIGN", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {34476, 0, 0.000000, "FORMAT", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {1990, 12, 0.000000, "012", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {2026, 100, 0.000000, "100", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant63 = {NULL, {260, 0, 0.000000, "-3.789", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant64 = {NULL, {966, 0, 0.000000, "ab", 0, 0, 1, 1, 1, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant65 = {NULL, {51, 0, 2.5L, "2.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant66 = {NULL, {51, 0, 2L, "2.0", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* Blanks around the number and after the sign are legal in a REXX number, so this text has the
   integer value 7. The stored length of 5 counts the blanks. */
SYMBOL_ENTRY constant67 = {NULL, {21202, 7, 0.000000, " + 7 ", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant68 = {NULL, {96, 0, 0.000000, "1.0", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant69 = {NULL, {49, 0, 0.5L, "0.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant70 = {NULL, {19852, 0, 0.000000, "-1e-7", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant71 = {NULL, {3534, 0, 0.000000, "a b", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant72 = {NULL, {96, 0, 0.000000, "1.5e-1", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant73 = {NULL, {48, 0, 1.5L, "1.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant74 = {NULL, {216, 0, 99.9599999999999999992L, "99.96", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant75 = {NULL, {260, 0, 0.000000, "-3.50", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant76 = {NULL, {52, 0, 5.5L, "5.5", 0, 1, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant77 = {NULL, {106, 0, 0.000000, "4.2", 0, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
/* The blank after the minus sign does not stop this from being a number; its integer field is -2. */
SYMBOL_ENTRY constant78 = {NULL, {1262, -2, 0.000000, "- 2", 1, 0, 1, 1, 0, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant79 = {NULL, {2716, 0, 0.000000, "ABC", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant80 = {NULL, {256, 0, 0.000000, "-1.5", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant81 = {NULL, {258, 0, 0.000000, "-0.04", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant82 = {NULL, {1314, 0, 0.000000, " -0.0 ", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant83 = {NULL, {192, 0, 0.000000, "a.b?!", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant84 = {NULL, {22128, 0, 0.000000, "1e-19", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant85 = {NULL, {2748, 0, 0.000000, "ABS", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant86 = {NULL, {96, 0, 0.000000, "1.2345", 0, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant87 = {NULL, {50, 0, 3.78899999999999999994L, "3.789", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant88 = {NULL, {49, 0, 0.998999999999999999979L, "0.999", 0, 1, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant89 = {NULL, {0, 0, 0.000000, ".005", 0, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant90 = {NULL, {98, 0, 0.000000, "0.000", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant91 = {NULL, {98, 0, 0.000000, "0.00000012", 0, 0, 1, 1, 0, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant92 = {NULL, {2910, 0, 0.000000, "MIN", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant93 = {NULL, {2866, 0, 0.000000, "MAX", 0, 0, 1, 1, 1, 0, 0, 3, 4, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant94 = {NULL, {360, 0, 0.000000, " 1.5e3 ", 0, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant95 = {NULL, {96, 0, 0.000000, "1.000", 0, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Two ways lead here. First setjmp gives 0 and the main program is run; later longjmp makes
       the same setjmp give 1, and the function simply returns, so REXXC_RunMain gets control back
       in the usual way. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* The first argument needs no joining, so the count begins with the second. For argc of 2 or
       less the loop below does nothing. */
    int argNumber = 2;
    /* Is NULL when the program has no arguments; it is followed only inside the loop, which needs
       an argc of at least 3. */
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        /* After the first pass the pointer rests on the blank just written, so the next search
           goes on from there through the next argument and does not start over. The joined text is
           built in place inside argv, with no copy, which works because the strings follow each
           other directly in memory. */
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "numbers.rex";
    REXXC_Initialize();
    /* Passes NULL, not an empty string, when there were no arguments, and otherwise the joined
       text. runProgram hands this on to REXXC_CommandLine, which makes the argument list for the
       main program. */
    REXXC_RunMain(runProgram, argc < 2 ? NULL : argv[1]);
    return (0);
}


/***** The program's segments: each runs to the next, or returns SEGMENT_RETURNS *****/
typedef struct Activation
{
    /* Belongs to one call of REXXC_Function, which sets it to NULL at the start and returns it
       after the last segment. */
    SYMBOL_ENTRY *returnValue;
    /* Starts as FALSE; only the exact value TRUE makes REXXC_Function end a scope. */
    int killScope;
} Activation;

/* Shares its value with the "not here" mark in labelSegment, so REXXC_Function has to sort out
   unknown labels before its loop compares against this. */
#define SEGMENT_RETURNS             (-1)

REXXC_RUNS_ONCE static int segment0(int fn, RexxArguments *args, Activation *activation, int entry)
{
     
    MAIN_PROGRAM_LABEL:

        /* Records the line of the REXX source that the next statement comes from; it is set before
           the statement so that it is already right while the statement runs. */
        REXXC_line = 2;
        /* The final NULL ends the list of values for REXXC_Say, so forgetting it would make the
           call read past its arguments. Each builtin gets its argument count first and then an
           array of entries. The sign goes but the digits stay: ABS of -3.50 is 3.50. */
        REXXC_Say(REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant75}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant20}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant82}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant50}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant72}), NULL);
        /* Six ABS results were taken from the shared temporaries, so j goes back by six. This has
           to wait until REXXC_Say has finished reading them. */
        j-=6;
        REXXC_line = 3;
        /* SIGN gives -1 for -3, 0 for both 0 and 0.000, and 1 for 4.2 and " + 7 ". */
        REXXC_Say(REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){&constant49}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){&constant11}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){&constant90}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){&constant77}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){&constant67}), NULL);
        j-=5;
        REXXC_line = 4;
        /* Comparison is by value, not by text: MAX(100, 99) is 100, although "99" sorts after
           "100". MAX(2, 2.0) and MIN(1.50, 1.5) are ties, so the printed form shows which argument
           was kept. */
        REXXC_Say(REXXC_BuiltinMAX(3, (SYMBOL_ENTRY *[]){&constant12, &constant76, &constant14}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){&constant51, &constant48}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){&constant13, &constant66}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){&constant62, &constant28}), REXXC_BuiltinMIN(3, (SYMBOL_ENTRY *[]){&constant16, &constant48, &constant20}), REXXC_BuiltinMIN(2, (SYMBOL_ENTRY *[]){&constant52, &constant73}), REXXC_BuiltinMIN(1, (SYMBOL_ENTRY *[]){&constant14}), NULL);
        j-=7;
        REXXC_line = 5;
        /* Twelve arguments check that the count is honoured well beyond two or three. The answer
           is 12; a comparison by text would pick 9. */
        REXXC_Say(REXXC_BuiltinMAX(12, (SYMBOL_ENTRY *[]){&constant12, &constant13, &constant14, &constant16, &constant17, &constant19, &constant20, &constant21, &constant22, &constant35, &constant37, &constant34}), REXXC_BuiltinMIN(2, (SYMBOL_ENTRY *[]){&constant86, &constant13}), NULL);
        j-=2;
        REXXC_line = 6;
        /* TRUNC cuts and does not round: 3.789 with two places gives 3.78, and -3.789 gives -3.
           Missing places are filled with zeros, so 12 with three places gives 12.000, and 1e3 is
           written out as 1000. */
        REXXC_Say(REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant87, &constant13}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){&constant87}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){&constant63}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant34, &constant14}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){&constant23}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant6, &constant13}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant72, &constant14}), NULL);
        j-=7;
        REXXC_line = 7;
        /* The brackets make leading blanks visible. FORMAT(3.14159, 6, 2) gives five blanks and
           3.14, because the 6 counts characters before the point. In FORMAT(-1.256, 3, 1) the sign
           takes one of the three, giving one blank and -1.3. A NULL inside the array is an omitted
           argument; the count of 3 is still needed to reach the one after it. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant44, &constant19, &constant13})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant65})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant54, &constant14, &constant12})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant73, NULL, &constant11})), &constant42), NULL);
        /* Twelve entries: each of the four values needs one for FORMAT and two for the joins that
           add its brackets. */
        j-=12;
        REXXC_line = 8;
        /* Rounding may carry into the digits before the point: 0.999 with two places becomes 1.00,
           and 99.96 with one place becomes 100.0, one digit wider. A half rounds up, so .005 gives
           0.01. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant88, &constant12, &constant13})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant15, NULL, &constant14})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant89, NULL, &constant13})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant74, NULL, &constant12})), &constant42), NULL);
        j-=12;
        REXXC_line = 9;
        /* Here -0.04 rounds to zero at one place, which tests what happens to the sign. 7 in a
           width of 4 gets three leading blanks, and with no other argument 1.000 keeps its zeros. */
        REXXC_Say(REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant81, NULL, &constant12})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant20, &constant16})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant95})), &constant42), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant80, &constant14})), &constant42), NULL);
        j-=12;
        REXXC_line = 10;
        /* DIGITS takes no arguments, hence the count of 0 with a NULL array. With one argument
           DATATYPE answers NUM or CHAR: " 1.5e3 " and "- 2" are numbers, while "1e", with no
           exponent digits, and a lone "." are not. */
        REXXC_Say(REXXC_BuiltinDIGITS(0, NULL), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant34}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant64}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant0}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant94}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant78}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant3}), REXXC_BuiltinDATATYPE(1, (SYMBOL_ENTRY *[]){&constant10}), NULL);
        j-=8;
        REXXC_line = 11;
        /* With a second argument DATATYPE gives 1 or 0. W asks for a whole number by value, so 1.0
           passes and 1.5 fails, and the lower-case w works as well. A accepts letters and digits
           only, so the underscore in a_c fails. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant34, &constant39}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant68, &constant53}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant73, &constant39}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant8, &constant24}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant43, &constant24}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant0, &constant24}), NULL);
        j-=6;
        REXXC_line = 12;
        /* B looks at the characters, so 012 fails because of its 2 although it is a number. L
           wants lower case throughout, so abc passes and aBc fails. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant7, &constant25}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant45, &constant25}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant61, &constant25}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant0, &constant25}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant8, &constant30}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant47, &constant30}), NULL);
        j-=6;
        REXXC_line = 13;
        /* M accepts letters of either case and U capitals only. S allows the point, question mark
           and exclamation mark of a REXX symbol, but not the blank in "a b". X allows blanks
           between whole bytes, so "1f 0A" passes. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant47, &constant31}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant79, &constant38}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant83, &constant36}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant71, &constant36}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant58, &constant40}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant46, &constant40}), NULL);
        j-=6;
        REXXC_line = 14;
        /* Only the first letter of the type counts, so "Number" asks the same question as "N"; x
           fails it and 12.5 passes. */
        REXXC_Say(REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant9, &constant33}), REXXC_BuiltinDATATYPE(2, (SYMBOL_ENTRY *[]){&constant55, &constant5}), NULL);
        j-=2;
        REXXC_line = 15;
        /* These values lie far outside nine digits, the REXX default, so FORMAT must choose
           between plain and exponential notation, both with and without requested widths. */
        REXXC_Say(REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant29}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant26, &constant14, &constant13}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant26}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant2, NULL, &constant12}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant84, NULL, &constant11}), NULL);
        j-=5;
        REXXC_line = 16;
        /* All values are below 0.000001. The same 0.0000001 is formatted bare, with seven places
           and with a width of 2, so the output shows how each argument affects the choice of
           notation. */
        REXXC_Say(REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant1}), REXXC_BuiltinFORMAT(1, (SYMBOL_ENTRY *[]){&constant91}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){&constant1, NULL, &constant20}), REXXC_Join(REXXC_Join(&constant41, REXXC_BuiltinFORMAT(2, (SYMBOL_ENTRY *[]){&constant1, &constant13})), &constant42), NULL);
        j-=6;
        REXXC_line = 17;
        /* ABS is tried on 0.0000001 and 0.000001, seven and six places after the point. TRUNC does
           not use exponential notation, so 1e12 is written out in full and 0.0000001 with eight
           places ends in 10. */
        REXXC_Say(REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant1}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){&constant4}), REXXC_BuiltinTRUNC(2, (SYMBOL_ENTRY *[]){&constant1, &constant21}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){&constant29}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){&constant32, &constant12}), REXXC_BuiltinMIN(2, (SYMBOL_ENTRY *[]){&constant70, &constant11}), NULL);
        j-=6;
        REXXC_line = 18;
        /* The arguments are now computed. REXXC_Negate writes into a temporary entry instead of
           changing the constant, which other statements share. The multiply and divide calls take
           one operand as a plain C number: 1.5 * 2 gives 3.0, and 10 / 4 gives 2.5, which beats 2
           in MAX. TRUNC of -2.5 is -2, cut toward zero. */
        REXXC_Say(REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant57, &constBuf[j++])}), REXXC_BuiltinSIGN(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant14, REXXC_Slot())}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant12, REXXC_Slot()), REXXC_Negate(&constant13, REXXC_Slot())}), REXXC_BuiltinMIN(2, (SYMBOL_ENTRY *[]){&constant16, REXXC_Negate(&constant13, REXXC_Slot())}), REXXC_BuiltinTRUNC(1, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant65, REXXC_Slot())}), REXXC_BuiltinFORMAT(3, (SYMBOL_ENTRY *[]){REXXC_Negate(&constant69, REXXC_Slot()), &constant13, &constant11}), REXXC_BuiltinABS(1, (SYMBOL_ENTRY *[]){REXXC_MultiplyVN(&constant73, 2, REXXC_Slot())}), REXXC_BuiltinMAX(2, (SYMBOL_ENTRY *[]){REXXC_DivideNV(10, &constant16, REXXC_Slot()), &constant13}), NULL);
        /* Eight builtin results and nine computed arguments make 17. The arguments must stay
           reserved until the builtins have read them, so the whole lot is released together. */
        j-=17;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Ends the program from inside the nested calls: control does not go back to the loop in
           REXXC_Function but straight to the setjmp in runProgram. */
        longjmp(env, 1);
}

/* The order fixes each segment's index, and both labelSegment and the segments' own return values
   refer to it, so an insertion in the middle would shift them all. */
static int (*const segments[])(int, RexxArguments *, Activation *, int) = {
    segment0,
};

/* Indexed by label number and one row longer than the list of real labels, so that UNKNOWN is
   itself a valid index. */
static const int labelSegment[] = {
    0,  /* MAIN_PROGRAM_L */
    -1  /* UNKNOWN */
};

/* Runs a label of this program, or passes the call to REXXC_Run if the label is not found here.
   The caller may give a number, or an out-of-range number together with a name. The main program
   enters with number 0 and a NULL name, which is fine because the name is read only when the
   number is no use. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    /* Fresh for each call, so nested calls keep separate results and scope flags. */
    Activation activation = {NULL, FALSE};
    /* Saved before any segment runs, because segments overwrite the shared REXXC_line at each
       statement. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        /* A negative index means no match. A match at index 0 becomes entry 1, since entry 0 is
           the main program. */
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* The label's own table name is used only for an entry strictly between the two limits;
       otherwise the name given by the caller goes to REXXC_Run, with the arguments turned into a
       single line. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the index of the next one, so control runs through the program without
       the segments calling each other. Resetting entry after the first pass makes later segments
       begin at their top, not at a label. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    /* Restored only after the scope has ended, as the last step before the result goes back. */
    REXXC_line = callerLine;
    return (activation.returnValue);
}
