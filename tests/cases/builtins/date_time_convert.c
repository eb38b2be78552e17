/* QUILLFEN: date_time_convert.rex */


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Runs a REXX program that prints dates and times converted between the formats of the DATE and
   TIME functions, with cases at leap days, midnight, noon and the ends of the calendar. Most
   inputs are fixed, but three comparisons are built from the current year and print true or false
   instead of a date. runProgram enters REXXC_Function, which runs segment0 through a table, and
   the segment finishes with a longjmp back to runProgram. Within a line, results are gathered in
   hold before printing, while the index j counts the constBuf slots to be released afterwards. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY THIS_0 = {"THIS", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY constant0 = {NULL, {26736, 0, 0.000000, "12/31/99", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {7690, 3600, 0.000000, "3600", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {30794, 36000, 0.000000, "36000", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
/* The leading zero counts: this text is joined to a year to make a sortable date, and the integer
   form 101 has lost it. */
SYMBOL_ENTRY constant3 = {NULL, {8040, 101, 0.000000, "0101", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {7944, 201, 0.000000, "0201", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {3868, 3661, 0.000000, "3661", 1, 0, 1, 1, 0, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {33290, 0, 0.000000, "10:30:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {59472, 0, 0.000000, "11:59pm", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {49, 0, 0.000000, "0", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {48, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {50252, 0, 0.000000, "05 Mar 2024", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {51, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {50, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {53, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {52, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {134, 0, 0.000000, "B", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {132, 0, 0.000000, "C", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {138, 0, 0.000000, "D", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {136, 0, 0.000000, "E", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant19 = {NULL, {16226, 0, 0.000000, "2024-03-05", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant20 = {NULL, {146, 0, 0.000000, "H", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant21 = {NULL, {144, 0, 0.000000, "I", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant22 = {NULL, {154, 0, 0.000000, "L", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant23 = {NULL, {152, 0, 0.000000, "M", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant24 = {NULL, {158, 0, 0.000000, "N", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant25 = {NULL, {156, 0, 0.000000, "O", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant26 = {NULL, {8516, 0, 0.000000, "THIS", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant27 = {NULL, {33802, 0, 0.000000, "10:00:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant28 = {NULL, {164, 0, 0.000000, "S", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant29 = {NULL, {251, 32, 0.000000, "32", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant30 = {NULL, {170, 0, 0.000000, "T", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant31 = {NULL, {168, 0, 0.000000, "U", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant32 = {NULL, {172, 0, 0.000000, "W", 0, 0, 1, 1, 1, 0, 0, 1, 2, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant33 = {NULL, {224, 45, 0.000000, "45", 1, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant34 = {NULL, {60400, 0, 0.000000, "1:00pm", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant35 = {NULL, {8552, 0, 0.000000, "TIME", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant36 = {NULL, {19816, 20240101, 0.000000, "20240101", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant37 = {NULL, {33802, 0, 0.000000, "10:00:00.123456", 0, 0, 1, 1, 1, 0, 0, 15, 16, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant38 = {NULL, {19856, 20241231, 0.000000, "20241231", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant39 = {NULL, {19752, 20240301, 0.000000, "20240301", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant40 = {NULL, {52208, 0, 0.000000, "01:00pm", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant41 = {NULL, {62328, 0, 0.000000, "12:00am", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant42 = {NULL, {17522, 0, 0.000000, "29 Feb 2000", 0, 0, 1, 1, 1, 0, 0, 11, 12, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant43 = {NULL, {36466, 3652058, 0.000000, "3652058", 1, 0, 1, 1, 0, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant44 = {NULL, {58378, 0, 0.000000, "13:00:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant45 = {NULL, {52590, 19700102, 0.000000, "19700102", 1, 0, 1, 1, 0, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant46 = {NULL, {62448, 0, 0.000000, "12:00pm", 0, 0, 1, 1, 1, 0, 0, 7, 8, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant47 = {NULL, {522, 0, 0.000000, "00:30:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant48 = {NULL, {49674, 0, 0.000000, "12:30:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant49 = {NULL, {3568, 0, 0.000000, "31/12/99", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant50 = {NULL, {3510, 0, 0.000000, "99/12/31", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant51 = {NULL, {2698, 0, 0.000000, "00:59:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant52 = {NULL, {11410, 0, 0.000000, "LEFT", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant53 = {NULL, {42058, 0, 0.000000, "1 Jan 2024", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant54 = {NULL, {28272, 86399, 0.000000, "86399", 1, 0, 1, 1, 0, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant55 = {NULL, {52742, 738886, 0.000000, "738886", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant56 = {NULL, {1034, 0, 0.000000, "00:00:00", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant57 = {NULL, {34850, 0, 0.000000, "RIGHT", 0, 0, 1, 1, 1, 0, 0, 5, 6, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant58 = {NULL, {42320, 0, 0.000000, "1 Jan 0001", 0, 0, 1, 1, 1, 0, 0, 10, 11, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant59 = {NULL, {52034, 730178, 0.000000, "730178", 1, 0, 1, 1, 0, 0, 0, 6, 7, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant60 = {NULL, {10400, 0, 0.000000, "DATE", 0, 0, 1, 1, 1, 0, 0, 4, 5, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant61 = {NULL, {27312, 0, 0.000000, "23:59:59", 0, 0, 1, 1, 1, 0, 0, 8, 9, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant62 = {NULL, {63740, 0, 0.000000, "01/01/", 0, 0, 1, 1, 1, 0, 0, 6, 7, 0, 0}, -1, NULL};
/***** End DECLARATIONS of all variables *****************************/

static void runProgram(char *commandLine)
{
    /* Zero comes back only when the jump point is first set. The later return, caused by longjmp,
       gives 1 and lets the function end, so runProgram must still be active when the segment
       jumps. */
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(commandLine));
}

int main(int argc, char **argv)
{
    /* Counting from 2 leaves argv[1] as the head of the joined line: with argc 4, two terminators
       are replaced by spaces. For argc below 2 the loop is skipped and argPtr is not followed. */
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_file = "date_time_convert.rex";
    REXXC_Initialize();
    /* The joined line starts at argv[1]; null is passed when there were no arguments. */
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
    /* C does not fix the order in which call arguments are evaluated, so a line with several DATE
       or TIME calls stores the earlier results here, one statement each, to keep them left to
       right. The last result can be made inside REXXC_Say, as reading hold has no side effect.
       Five places suffice because the longest lines print six values. */
    SYMBOL_ENTRY *hold[5];
     
    MAIN_PROGRAM_LABEL:

        /* REXX gives an unset variable its own name in capitals as its value. */
        REXXC_Assign(&THIS_0, &constant26);
        REXXC_line = 2;
        /* The arguments are output format, date and input format. 1 January 2024, given in sorted
           form, was a Monday. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant32, &constant36, &constant28});
        /* Without an input format DATE expects the normal form, day, month name and year, so this
           gives 20240101. */
        hold[1] = REXXC_BuiltinDATE(2, (SYMBOL_ENTRY *[]){&constant28, &constant53});
        /* Base days count from 1 January 0001 as day 0, which makes this 738885; the next call
           turns 738886 into the following day, 2 Jan 2024. */
        hold[2] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant15, &constant36, &constant28});
        hold[3] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant24, &constant55, &constant15});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant31, &constant19, &constant21}), NULL);
        /* j is lowered only after printing, as hold still points at the results until then. Five
           matches the DATE calls made for this line. */
        j-=5;
        REXXC_line = 3;
        /* The century count includes both ends: from 1 January 2000 to 1 March 2024 is 8827 days,
           with the leap day just before the end. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant16, &constant39, &constant28});
        /* European order puts the day first, 01/03/24, whereas the U form printed last puts the
           month first, 03/01/24. */
        hold[1] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant18, &constant39, &constant28});
        hold[2] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant23, &constant39, &constant28});
        hold[3] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant25, &constant39, &constant28});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant31, &constant39, &constant28}), NULL);
        j-=5;
        REXXC_line = 4;
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant32, &constant39, &constant28});
        hold[1] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant21, &constant39, &constant28});
        /* A null first argument stands for an omitted option, so the normal form is used: 1 Mar
           2024. */
        hold[2] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){NULL, &constant39, &constant28});
        /* The input day is written 05, while the normal output form has no leading zero: 5 Mar
           2024. */
        hold[3] = REXXC_BuiltinDATE(2, (SYMBOL_ENTRY *[]){&constant24, &constant10});
        /* 2024 is a leap year, so its last day is number 366. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant17, &constant38, &constant28}), NULL);
        j-=5;
        REXXC_line = 5;
        /* This call and the next two read the same day, 31 December 99, in European, ordered and
           USA layouts, so the three sorted dates must agree. The two-digit year leaves the century
           to DATE. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant49, &constant18});
        hold[1] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant50, &constant25});
        hold[2] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant0, &constant31});
        /* The first day of the calendar gives base day 0, the lower end of the range. */
        hold[3] = REXXC_BuiltinDATE(2, (SYMBOL_ENTRY *[]){&constant15, &constant58});
        /* The upper end: base day 3652058 is 31 December 9999, the last date a four-digit year can
           show. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant43, &constant15}), NULL);
        j-=5;
        REXXC_line = 6;
        /* The T format counts seconds from the start of 1970, so one day later is 86400. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant30, &constant45, &constant28});
        /* 86399 times 3 is 259197, three seconds short of three full days, so the date is still
           19700103. */
        hold[1] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, REXXC_MultiplyNV(86399, &constant12, &constBuf[j++]), &constant30});
        hold[2] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant8, &constant30});
        /* 2000 is divisible by 400 and so has a 29 February, a Tuesday. Base day 730178 in the
           last call is that same date. */
        hold[3] = REXXC_BuiltinDATE(2, (SYMBOL_ENTRY *[]){&constant32, &constant42});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant21, &constant59, &constant15}), NULL);
        /* The product takes a slot besides the five DATE results, hence six. */
        j-=6;
        REXXC_line = 7;
        hold[0] = REXXC_BuiltinDATE(1, (SYMBOL_ENTRY *[]){&constant28});
        /* The first four characters of today's sorted date are the year, which the next two
           printed lines build on. */
        REXXC_Assign(&THIS_0, REXXC_BuiltinLEFT(2, (SYMBOL_ENTRY *[]){hold[0], &constant13}));
        j-=2;
        REXXC_line = 8;
        /* Day 1 with no year given is taken in the current year, so the result should be this year
           followed by 0101. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, &constant9, &constant17});
        hold[1] = REXXC_Equal(hold[0], REXXC_Join(&THIS_0, &constant3), &constBuf[j++]);
        /* 1 February is day 32 in leap and common years alike, so this check holds whatever the
           year. */
        REXXC_Say(hold[1], REXXC_EqualNV(32, REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant17, REXXC_Join(&THIS_0, &constant4), &constant28}), &constBuf[j++]), NULL);
        /* Six slots: two dates, two joins and two comparisons. */
        j-=6;
        REXXC_line = 9;
        /* Only the last two digits of the year are passed, so DATE has to supply the century; for
           2024 the text is 01/01/24 and the result must be 20240101. */
        hold[0] = REXXC_BuiltinDATE(3, (SYMBOL_ENTRY *[]){&constant28, REXXC_Join(&constant62, REXXC_BuiltinRIGHT(2, (SYMBOL_ENTRY *[]){&THIS_0, &constant11})), &constant31});
        REXXC_Say(REXXC_Equal(hold[0], REXXC_Join(&THIS_0, &constant3), &constBuf[j++]), NULL);
        j-=5;
        REXXC_line = 10;
        /* The twelve-hour clock has no hour 0: midnight is 12:00am, half past it is 12:30am, and
           12:30:00 is 12:30pm. */
        hold[0] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant16, &constant56});
        hold[1] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant16, &constant48});
        hold[2] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant16, &constant47});
        hold[3] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant20, &constant61});
        /* Hours are whole and not rounded, so 00:59:00 gives 0. */
        hold[4] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant20, &constant51});
        /* Minutes since midnight: 10 times 60 plus 30 is 630. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant23, &constant6}), NULL);
        j-=6;
        REXXC_line = 11;
        /* One in the afternoon is 13 times 3600, or 46800 seconds. The hour has no leading zero
           here but has one in the next call, 01:00pm. */
        hold[0] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant28, &constant34, &constant16});
        hold[1] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant40, &constant16});
        /* 12:00am must become 00:00:00, while 12:00pm in the next call stays 12:00:00; simply
           adding twelve for pm would get noon wrong. */
        hold[2] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant41, &constant16});
        hold[3] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant46, &constant16});
        /* The long form adds six decimals, zeros here as the input has no fraction. */
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant22, &constant27}), NULL);
        j-=5;
        REXXC_line = 12;
        /* 45 minutes after midnight is 00:45:00, and the next call reads 5 as hours, giving
           05:00:00. */
        hold[0] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant33, &constant23});
        hold[1] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant14, &constant20});
        /* 3661 is one hour, one minute and one second, so the long form starts 01:01:01. */
        hold[2] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant22, &constant5, &constant28});
        hold[3] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant2, &constant30});
        /* With the output option omitted, the normal form is used and 13:00:00 comes back
           unchanged. */
        hold[4] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){NULL, &constant44});
        REXXC_Say(hold[0], hold[1], hold[2], hold[3], hold[4], REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant1, &constant28}), NULL);
        j-=6;
        REXXC_line = 13;
        /* Going from the long to the normal form drops the fraction. */
        hold[0] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant24, &constant37, &constant22});
        /* 86399 is the last second of a day, and the final call on this line turns that count back
           into hour 23. */
        hold[1] = REXXC_BuiltinTIME(2, (SYMBOL_ENTRY *[]){&constant28, &constant61});
        /* 23 times 60 plus 59 is 1439, the last minute of the day. */
        hold[2] = REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant23, &constant7, &constant16});
        REXXC_Say(hold[0], hold[1], hold[2], REXXC_BuiltinTIME(3, (SYMBOL_ENTRY *[]){&constant20, &constant54, &constant28}), NULL);
        j-=4;
        goto EXIT_LABEL;
        return (SEGMENT_RETURNS);

    EXIT_LABEL:

        /* Jumping to env ends the program from inside the segment; the lines after the loop in
           REXXC_Function are passed over. */
        longjmp(env, 1);
}

/* Position in this table is the number that labelSegment holds, so the two must change together. */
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
    /* Segment code overwrites REXXC_line as it goes, so the caller's line is kept for the way
       back. */
    int callerLine = REXXC_line;
    int entry = fn;
    int segment;

    /* Entry numbers outside the known range are looked up by name instead. */
    if (fn < MAIN_PROGRAM_L || fn >= UNKNOWN)
    {
        int index = REXXC_LabelIndex(labelName, labelTable);
        entry = index < 0 ? UNKNOWN : index + 1;
    }
    segment = labelSegment[entry];
    /* No segment here, so the name goes to REXXC_Run and the text it yields becomes the result. */
    if (segment < 0)
        return (REXXC_ReturnText(REXXC_Run(CS(entry > MAIN_PROGRAM_L && entry < UNKNOWN ? labelTable[entry - 1] : labelName),
                                            REXXC_ArgLine(args))));
    /* Each segment returns the number of the next one; SEGMENT_RETURNS ends the loop. Resetting
       entry makes a following segment start from its beginning. */
    for (; segment != SEGMENT_RETURNS; entry = MAIN_PROGRAM_L)
        segment = segments[segment](fn, args, &activation, entry);
    /* The scope is ended only if a segment set killScope; it starts as FALSE. */
    if (activation.killScope == TRUE)
        REXXC_EndScope();
    REXXC_line = callerLine;
    return (activation.returnValue);
}
