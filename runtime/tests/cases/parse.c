/* QUILLFEN: parse.rex */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <setjmp.h>

#define RUNTIME

#include "quillfen.h"

/* Case number of the main program, which runs a series of small checks. Each one fills
   parseTemplate, parses a text and prints the targets between square brackets, so that blanks and
   empty results can be seen. */
#define MAIN_PROGRAM_L      0
#define UNKNOWN             1
 
/***** Begin DECLARATIONS of all variables ***************************/
jmp_buf env;
char *labelTable[] = {NULL};
SYMBOL_ENTRY FIRST_1 = {"FIRST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY REST_2 = {"REST", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W1_3 = {"W1", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W2_4 = {"W2", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W3_5 = {"W3", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W4_6 = {"W4", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY W5_7 = {"W5", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY K_8 = {"K", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY V_9 = {"V", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY R_10 = {"R", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY D_11 = {"D", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY P_12 = {"P", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY S_13 = {"S", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY I_14 = {"I", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
SYMBOL_ENTRY N_15 = {"N", {0, 0, 0.0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
/* Stems are a type of their own and have no initializer here; main sets their names before
   REXXC_Initialize is called. */
RexxStemType A_0;
RexxStemType T_1;
RexxStemType B_2;
SYMBOL_ENTRY constant0 = {NULL, {0, 0, 0.000000, "[", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant1 = {NULL, {0, 0, 0.000000, "][", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant2 = {NULL, {0, 0, 0.000000, "]", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant3 = {NULL, {0, 0, 0.000000, "=", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant4 = {NULL, {0, 0, 0.000000, ",", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant5 = {NULL, {0, 3, 0.000000, "3", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant6 = {NULL, {0, 1, 0.000000, "1", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant7 = {NULL, {0, 2, 0.000000, "2", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant8 = {NULL, {0, 0, 0.000000, "c", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant9 = {NULL, {0, 5, 0.000000, "5", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant10 = {NULL, {0, 10, 0.000000, "10", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant11 = {NULL, {0, 0, 0.000000, "zz", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant12 = {NULL, {0, 0, 0.000000, "", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant13 = {NULL, {0, 0, 0.000000, "one two three", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant14 = {NULL, {0, 9, 0.000000, "9", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant15 = {NULL, {0, 4, 0.000000, "4", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant16 = {NULL, {0, 0, 0.000000, "a", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant17 = {NULL, {0, 0, 0.000000, "\t", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
SYMBOL_ENTRY constant18 = {NULL, {0, 0, 0.000000, "b c", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
/* A compound is a stem plus a list of pointers to its tail parts, closed by NULL. This list stands
   for tail 1; used with A_0 it names A.1. */
SYMBOL_ENTRY *compound0[] = {&constant6,
                             NULL};
SYMBOL_ENTRY *compound1[] = {&constant7,
                             NULL};
SYMBOL_ENTRY *compound2[] = {&constant14,
                             NULL};
SYMBOL_ENTRY *compound3[] = {&I_14,
                             NULL};
SYMBOL_ENTRY *compound4[] = {&constant15,
                             NULL};
/***** End DECLARATIONS of all variables *****************************/

int main(int argc, char **argv)
{
    int argNumber = 2;
    char *argPtr = argv[1];

    /***** Begin INITIALIZATION of all variables *********************/
    A_0.name.v.string = "A.";
    /* Marks the text form as the valid one. Together with the two FALSE flags below, this makes
       the stem start out as the text "A." with no number form. */
    A_0.name.v.string_ok = TRUE;
    A_0.name.v.number_ok = FALSE;
    A_0.name.v.floating_ok = FALSE;
    T_1.name.v.string = "T.";
    T_1.name.v.string_ok = TRUE;
    T_1.name.v.number_ok = FALSE;
    T_1.name.v.floating_ok = FALSE;
    B_2.name.v.string = "B.";
    B_2.name.v.string_ok = TRUE;
    B_2.name.v.number_ok = FALSE;
    B_2.name.v.floating_ok = FALSE;
    /***** End INITIALIZATION of all variables ***********************/

    while(argNumber < argc)
    {
        while(*argPtr != '\000')
            argPtr++;
        *argPtr = ' ';
        argNumber++;
    }

    REXXC_Initialize();
    if (setjmp(env) == 0)
        REXXC_Function(MAIN_PROGRAM_L, NULL, REXXC_CommandLine(argc < 2 ? NULL : argv[1]));
    return (0);
}


SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args)
{
    SYMBOL_ENTRY *returnValue = NULL;
    int killScope = FALSE;
    int activeLoopStack[64];
    int loopIndex = 0;
    /* Eight entries are exactly enough for the longest template below: four targets, three
       patterns between them and the end mark. */
    RexxParseArgType parseTemplate[8];
     
    switch (fn)
    {
        case MAIN_PROGRAM_L:
            goto MAIN_PROGRAM_LABEL;
        default:
            switch(REXXC_LabelIndex(labelName, labelTable))
            {
                default:
                    return (REXXC_ReturnText(REXXC_Run(CS(labelName), REXXC_ArgLine(args))));
            }
    }

    MAIN_PROGRAM_LABEL:

        /* An unset REXX variable has its own name in upper case as its value, so each simple
           variable is given that text before the program proper starts. */
        REXXC_Assign(&FIRST_1, CS("FIRST"));
        j-=1;
        REXXC_Assign(&REST_2, CS("REST"));
        j-=1;
        REXXC_Assign(&W1_3, CS("W1"));
        j-=1;
        REXXC_Assign(&W2_4, CS("W2"));
        j-=1;
        REXXC_Assign(&W3_5, CS("W3"));
        j-=1;
        REXXC_Assign(&W4_6, CS("W4"));
        j-=1;
        REXXC_Assign(&W5_7, CS("W5"));
        j-=1;
        REXXC_Assign(&K_8, CS("K"));
        j-=1;
        REXXC_Assign(&V_9, CS("V"));
        j-=1;
        REXXC_Assign(&R_10, CS("R"));
        j-=1;
        REXXC_Assign(&D_11, CS("D"));
        j-=1;
        REXXC_Assign(&P_12, CS("P"));
        j-=1;
        REXXC_Assign(&S_13, CS("S"));
        j-=1;
        REXXC_Assign(&I_14, CS("I"));
        j-=1;
        REXXC_Assign(&N_15, CS("N"));
        j-=1;
        /* parse arg first rest; arg first rest */
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, FIRST_1);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, REST_2);
        SETUP_PARSE_END(2);
        /* FALSE keeps the case of the text. With the arguments "Hello big World", FIRST becomes
           "Hello", and REST, as the last target, takes all that is left: "big World". */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&FIRST_1))))), getString(&constant1))))), getString(&REST_2))))), getString(&constant2)))), NULL);
        /* Five pieces are glued by four joins, and each join uses one CS and one REXXC_Concat. In
           general n pieces cost n - 1 on both j and k. */
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, FIRST_1);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, REST_2);
        SETUP_PARSE_END(2);
        /* The argument line is fetched again and not rebuilt from FIRST and REST. With TRUE the
           same arguments give "HELLO" and "BIG WORLD". */
        REXXC_Parse(REXXC_ArgLine(args), parseTemplate, TRUE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&FIRST_1))))), getString(&constant1))))), getString(&REST_2))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* words */
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        /* By REXX word rules W1 skips the leading blanks and becomes "a". The last target loses
           just the one blank that ends the word before it, so W2 keeps the other two and the
           trailing ones: "  b  c  ". */
        REXXC_Parse("  a   b  c  ", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_END(1);
        /* With a single target there is no word splitting at all, so W1 receives the text with its
           outer blanks unchanged. */
        REXXC_Parse("  a   b  c  ", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant2)))), NULL);
        j-=2;
        k-=2;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W3_5);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W4_6);
        SETUP_PARSE_SIMPLE(4, REXXC_PARSE_ASSIGN, W5_7);
        SETUP_PARSE_END(5);
        /* There are more targets than words: W1 to W3 get "a", "b" and "c", while W4 and W5 become
           empty. They do not keep an older value, as a parse sets every target in its template. */
        REXXC_Parse("  a   b  c  ", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant1))))), getString(&W3_5))))), getString(&constant1))))), getString(&W4_6))))), getString(&constant1))))), getString(&W5_7))))), getString(&constant2)))), NULL);
        /* The printed text has eleven pieces, five values and six bracket constants, so there are
           ten joins to undo. */
        j-=10;
        k-=10;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        /* An ignored entry, the period in REXX, still uses up a word. Here it swallows "b", so W2
           starts at the next word and gets "c d". */
        SETUP_PARSE_IGNORE(1);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        REXXC_Parse("a b c d", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* string patterns */
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, K_8);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant3);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, V_9);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, R_10);
        SETUP_PARSE_END(4);
        /* The "=" cuts the text first, and splitting into words is then done within each part. K
           gets "key", and V and R share "val rest" as two words. */
        REXXC_Parse("key=val rest", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&K_8))))), getString(&constant1))))), getString(&V_9))))), getString(&constant1))))), getString(&R_10))))), getString(&constant2)))), NULL);
        j-=6;
        k-=6;
        REXXC_Assign(&D_11, &constant4);
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        /* The pattern is taken from the variable D, which was set to "," just before. The SIMPLE
           form names a variable, where the LITERAL form points to a constant. */
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_PATTERN, D_11);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_PATTERN, D_11);
        SETUP_PARSE_SIMPLE(4, REXXC_PARSE_ASSIGN, W3_5);
        SETUP_PARSE_SIMPLE(5, REXXC_PARSE_PATTERN, D_11);
        SETUP_PARSE_SIMPLE(6, REXXC_PARSE_ASSIGN, W4_6);
        SETUP_PARSE_END(7);
        /* The text has two commas but the template asks for three. A pattern that is not found
           matches at the end of the text, so W3 gets "c" and W4 is empty. */
        REXXC_Parse("a,b,c", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant1))))), getString(&W3_5))))), getString(&constant1))))), getString(&W4_6))))), getString(&constant2)))), NULL);
        /* Four values and five bracket constants are nine pieces, which makes eight joins. */
        j-=8;
        k-=8;
        /* positions */
        SETUP_PARSE_LITERAL(0, REXXC_PARSE_POSITION, &constant5);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W1_3);
        /* Moving back to an earlier column is allowed. As column 1 is not beyond the start of W1,
           W1 runs to the end of the text instead of stopping there. */
        SETUP_PARSE_LITERAL(2, REXXC_PARSE_POSITION, &constant6);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(4);
        /* W1 starts at column 3 and gets "cdef"; W2 starts over at column 1 and gets "abcdef". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_POSITION, &constant5);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_LITERAL(3, REXXC_PARSE_POSITION, &constant7);
        SETUP_PARSE_SIMPLE(4, REXXC_PARSE_ASSIGN, W3_5);
        SETUP_PARSE_END(5);
        /* W1 is columns 1 and 2, "ab". W2 starts at 3, and since the next position, 2, lies behind
           it, it runs to the end as "cdef". W3 then begins at 2 with "bcdef". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant1))))), getString(&W3_5))))), getString(&constant2)))), NULL);
        j-=6;
        k-=6;
        SETUP_PARSE_LITERAL(0, REXXC_PARSE_POSITION, &constant7);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W1_3);
        /* A relative position counts from the last position used and not from the start of the
           text: 2 + 2 = 4 here. */
        SETUP_PARSE_LITERAL(2, REXXC_PARSE_RELATIVE_PLUS, &constant7);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(4);
        /* W1 covers columns 2 and 3, "bc", and W2 starts at column 4 with "def". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_LITERAL(0, REXXC_PARSE_PATTERN, &constant8);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W1_3);
        /* After a string pattern, a relative move counts from the first matched character, not
           from the one behind the match. */
        SETUP_PARSE_LITERAL(2, REXXC_PARSE_RELATIVE_PLUS, &constant6);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(4);
        /* With pattern, target and relative move in this order, REXX does not skip the matched
           text. The "c" is at column 3 and +1 leads to 4, so W1 is "c" and W2 is "def". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant4);
        /* Two position entries follow each other with no target between them, so the second simply
           moves the point that the first one found. */
        SETUP_PARSE_LITERAL(2, REXXC_PARSE_RELATIVE_MINUS, &constant6);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(4);
        /* The comma is at column 4 and W1 gets "abc". One step back leads to column 3, so W2 is
           "c,def" and the comma shows up again in the result. */
        REXXC_Parse("abc,def", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* P holds 3 for the next three templates, which use it in turn as a fixed column, a step
           forward and a step back. */
        REXXC_Assign(&P_12, &constant5);
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_POSITION, P_12);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        /* As a column, 3 ends W1 after "ab" and starts W2 at "cdef". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_RELATIVE_PLUS, P_12);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        /* As a step forward the same 3 counts from column 1 and leads to column 4, giving "abc"
           and "def". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_LITERAL(0, REXXC_PARSE_POSITION, &constant9);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_RELATIVE_MINUS, P_12);
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(4);
        /* W1 starts at column 5, and stepping back 3 leads to column 2. That lies behind W1, so W1
           runs to the end as "ef", and W2 is "bcdef". */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_RELATIVE_PLUS, &constant10);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        /* Ten columns on from the start would be past the end of a six-character text, so the
           position stops at the end: W1 gets all of "abcdef" and W2 is empty. */
        REXXC_Parse("abcdef", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant11);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        /* "zz" does not occur in the text, so W1 takes the whole of "abc" and nothing is left for
           W2. */
        REXXC_Parse("abc", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant12);
        SETUP_PARSE_SIMPLE(2, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(3);
        REXXC_Parse("abc", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* parse upper value; parse var s w1 s */
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        /* TRUE turns the text to upper case before it is handed out, so the mixed "abc Def"
           arrives as "ABC" and "DEF". */
        REXXC_Parse("abc Def", parseTemplate, TRUE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        REXXC_Assign(&S_13, &constant13);
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        /* S is the source of this parse and also its last target, the usual REXX way of taking one
           word off the front of a list. */
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, S_13);
        SETUP_PARSE_END(2);
        /* The source must stay readable until S has been written. W1 becomes "one" and S shrinks
           from "one two three" to "two three". */
        REXXC_Parse(getString(&S_13), parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&S_13))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* stems and compounds as targets */
        SETUP_PARSE_COMPOUND(0, REXXC_PARSE_ASSIGN, A_0, compound0);
        SETUP_PARSE_COMPOUND(1, REXXC_PARSE_ASSIGN, A_0, compound1);
        /* Here the target is the stem as a whole. By REXX rules this gives every element of T. the
           assigned value, including elements that were never named. */
        SETUP_PARSE_STEM(2, REXXC_PARSE_ASSIGN, T_1);
        SETUP_PARSE_END(3);
        /* The three words go to A.1, A.2 and T., so T.9 reads as "z" too even though nothing was
           stored there by name. */
        REXXC_Parse("x y z", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(REXXC_EvalCompound(&A_0, compound0)))))), getString(&constant1))))), getString(REXXC_EvalCompound(&A_0, compound1)))))), getString(&constant1))))), getString(&T_1.name))))), getString(&constant1))))), getString(REXXC_EvalCompound(&T_1, compound2)))))), getString(&constant2)))), NULL);
        /* This time j and k differ. The eight joins count on both, and the three
           REXXC_EvalCompound calls add 3 to j alone: 8 + 3 = 11. */
        j-=11;
        k-=8;
        REXXC_Assign(&I_14, &constant15);
        SETUP_PARSE_COMPOUND(0, REXXC_PARSE_ASSIGN, A_0, compound3);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_PATTERN, &constant4);
        SETUP_PARSE_COMPOUND(2, REXXC_PARSE_ASSIGN, B_2, compound3);
        SETUP_PARSE_END(3);
        REXXC_Parse("10,20", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(REXXC_EvalCompound(&A_0, compound4)))))), getString(&constant1))))), getString(REXXC_EvalCompound(&B_2, compound4)))))), getString(&constant2)))), NULL);
        /* Four joins plus two REXXC_EvalCompound calls make 6 for j, while k counts the joins
           alone. */
        j-=6;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, N_15);
        SETUP_PARSE_LITERAL(1, REXXC_PARSE_RELATIVE_PLUS, &constant6);
        SETUP_PARSE_IGNORE(2);
        /* N is the first target of this same template and is used here as a distance. This works
           because a REXX parse goes from left to right, so N has its new value by the time this
           entry is reached. */
        SETUP_PARSE_SIMPLE(3, REXXC_PARSE_RELATIVE_PLUS, N_15);
        SETUP_PARSE_SIMPLE(4, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_END(5);
        /* N takes column 1, "2", and +1 leads to column 2. From there N moves on by 2 to column 4,
           the ignored entry swallows " x", and W1 gets "yzzy". */
        REXXC_Parse("2 xyzzy", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&N_15))))), getString(&constant1))))), getString(&W1_3))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* parse pull; pull; parse linein; parse pull at the end of the input */
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        /* The line is read into exprBuf[k] and passed on as plain text without a CS, so k has to
           be taken back below but j does not. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate, FALSE);
        k-=1;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        /* This is the plain PULL, which differs from PARSE PULL above in the TRUE that asks for
           upper case. Each call takes another line, so the order of these blocks decides which
           input line goes where. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate, TRUE);
        k-=1;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_END(1);
        /* REXXC_StandardIn delivers its text without being given an exprBuf entry, and CS wraps it
           here. The cleanup is therefore on j instead of k. */
        REXXC_Parse(getString(CS(REXXC_StandardIn())), parseTemplate, FALSE);
        j-=1;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant2)))), NULL);
        j-=2;
        k-=2;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_END(1);
        /* A single target takes the result undivided, so the brackets printed below show exactly
           what a pull yields once the input is used up. */
        REXXC_Parse(M(REXXC_Pull(exprBuf[k])), parseTemplate, FALSE);
        k-=1;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant2)))), NULL);
        j-=2;
        k-=2;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        REXXC_Parse("", parseTemplate, FALSE);
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        SETUP_PARSE_SIMPLE(0, REXXC_PARSE_ASSIGN, W1_3);
        SETUP_PARSE_SIMPLE(1, REXXC_PARSE_ASSIGN, W2_4);
        SETUP_PARSE_END(2);
        /* The source is "a", a tab and "b c" joined together. The output shows whether a tab
           separates words: if it does, W1 is "a" and W2 is "b c"; if not, W1 keeps the tab and W2
           is just "c". */
        REXXC_Parse(getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant16), getString(&constant17))))), getString(&constant18))))), parseTemplate, FALSE);
        /* The joined source is still needed by the parse, so its two slots are given back after
           the call and not inside it. */
        j-=2;
        k-=2;
        REXXC_Say(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(CS(M(REXXC_Concat(exprBuf[k], getString(&constant0), getString(&W1_3))))), getString(&constant1))))), getString(&W2_4))))), getString(&constant2)))), NULL);
        j-=4;
        k-=4;
        /* The many subtractions above are written out by hand count per statement. If one did not
           fit its joins, the numbers printed here would drift from those of a balanced run. */
        printf("slots in use: %d %d\n", j, k);
        goto EXIT_LABEL;
    RETURN_LABEL:
        /* killScope stays FALSE in this program, since the main label does not open a scope; the
           shared scope counter must not be lowered without a matching increase. */
        if (killScope == TRUE)
            scope--;
        return (returnValue);
    EXIT_LABEL:
        /* Ends the program by returning to the setjmp in main with 1. This is valid because main
           is still active at that point, waiting for this call. */
        longjmp(env, 1);
}
