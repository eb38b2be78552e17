/* What a program learns of itself and its surroundings: the texts of REXX's errors, its own
   source lines, the user running it, its command environment and its trace setting. */
#define _DEFAULT_SOURCE /* getpwuid */

#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "runtime/builtin_call.h"
#include "runtime/error_texts.h"

/* ERRORTEXT(n [, option]): the text of error n, or of n.m written as a number with one period.
   The option, N (normal) or S (standard), changes nothing: every text is given in one form. */
void builtinERRORTEXT(const BuiltinCall *call) {
    const char *text = textArgument(call, 1, "");
    optionArgument(call, 2, "NS", 'N');
    RexxNumber number;
    if (!readRexxNumber(text, &number)) builtinError(call, NOT_A_NUMBER, 1, text);
    if (number.negative && number.length > 0) builtinError(call, NOT_NONNEGATIVE, 1, text);
    /* The digits before the period are the error, those after it the subcode. */
    long error = 0, subcode = 0;
    for (int i = 0; i < number.length; ++i) {
        int digit = number.digits[i] - '0';
        if (number.exponent + (number.length - 1 - i) >= 0) error = error * 10 + digit;
        else subcode = subcode * 10 + digit;
    }
    for (long e = number.exponent; e > 0; --e) error *= 10;
    if (error > 999999) builtinError(call, NOT_WHOLE, 1, text);
    resultString(call, rexxErrorText((int)error, (int)subcode));
}

/* USERID(): the login name of the user the program runs as, or "" when the system knows none. */
void builtinUSERID(const BuiltinCall *call) {
    const struct passwd *user = getpwuid(geteuid());
    resultString(call, user != NULL && user->pw_name != NULL ? user->pw_name : "");
}

/* The program's source lines, when it reads them: the generated program hands them over at its
   start. */
static struct {
    const char *const *lines;
    int count;
} source;

void REXXC_SourceLines(const char *const *lines, int count) {
    source.lines = lines;
    source.count = count;
}

/* SOURCELINE(): the number of lines of the program; SOURCELINE(n): line n. */
void builtinSOURCELINE(const BuiltinCall *call) {
    if (!argumentGiven(call, 1)) {
        resultWhole(call, source.count);
        return;
    }
    long line = wholeArgument(call, 1, POSITIVE, 1);
    if (line > source.count) builtinError(call, BEYOND_LAST_LINE, textArgument(call, 1, ""), source.count);
    resultString(call, source.lines[line - 1]);
}

/* ADDRESS(): the environment commands go to (SYSTEM until ADDRESS changes it). */
void builtinADDRESS(const BuiltinCall *call) { resultString(call, REXXC_Environment()); }

/* TRACE(): the trace setting (N until TRACE changes it). A compiled program traces nothing. */
void builtinTRACE(const BuiltinCall *call) { resultString(call, REXXC_TraceSetting()); }

/* QUEUED(): the number of lines in the data queue. */
void builtinQUEUED(const BuiltinCall *call) { resultWhole(call, REXXC_Queued()); }

/* ---- The entries generated programs call (see builtin_call.h) ---- */

REXXC_BUILTIN_ENTRY_POINT(ERRORTEXT)
REXXC_BUILTIN_ENTRY_POINT(USERID)
REXXC_BUILTIN_ENTRY_POINT(SOURCELINE)
REXXC_BUILTIN_ENTRY_POINT(ADDRESS)
REXXC_BUILTIN_ENTRY_POINT(TRACE)
REXXC_BUILTIN_ENTRY_POINT(QUEUED)
