/* The call of a built-in function: its name, the readers of its arguments, its results and the
   one report of a bad call, shared by every family of built-in functions. */
#include <ctype.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/builtin_call.h"
#include "values/digits.h"

/* The functions' REXX names, made from the one list. */
static const char *const names[REXXC_BUILTIN_COUNT] = {
#define REXXC_BUILTIN_NAME(name, fewest, most) [REXXC_BUILTIN_##name] = #name,
    REXXC_BUILTIN_FUNCTIONS(REXXC_BUILTIN_NAME)
#undef REXXC_BUILTIN_NAME
};

/* CENTRE is CENTER by its other spelling, and its reports name it CENTER, as regina's do. */
const char *builtinName(const BuiltinCall *call) {
    return names[call->function == REXXC_BUILTIN_CENTRE ? REXXC_BUILTIN_CENTER : call->function];
}

/* ---- The report of a bad call ---- */

/* REXX's error number and texts of each fault: the function's name stands between `before` and
   `after`, and `after` takes the fault's details. */
static const struct {
    int error, subcode;
    const char *before, *after;
} faults[] = {
    [TOO_FEW_ARGUMENTS] = {40, 3, "Not enough arguments in invocation of \"", "\"; minimum expected is %d"},
    [TOO_MANY_ARGUMENTS] = {40, 4, "Too many arguments in invocation of \"", "\"; maximum expected is %d"},
    [NOT_A_NUMBER] = {40, 11, "", " argument %d must be a number; found \"%s\""},
    [NOT_WHOLE] = {40, 12, "", " argument %d must be a whole number; found \"%s\""},
    [NOT_NONNEGATIVE] = {40, 13, "", " argument %d must be zero or positive; found \"%s\""},
    [NOT_POSITIVE] = {40, 14, "", " argument %d must be positive; found \"%s\""},
    [NOT_A_CHARACTER] = {40, 23, "", " argument %d must be a single character; found \"%s\""},
    [NOT_BINARY] = {40, 24, "", " argument %d must be a binary string; found \"%s\""},
    [NOT_HEXADECIMAL] = {40, 25, "", " argument %d must be a hexadecimal string; found \"%s\""},
    [BAD_OPTION] = {40, 28, "", " argument %d, option must start with one of \"%s\"; found \"%s\""},
    [RANGE_TOO_WIDE] = {40, 32, "", " the difference between argument 1 (\"%s\") and argument 2 (\"%s\") must not exceed 100000"},
    [RANGE_REVERSED] = {40, 33, "", " argument 1 (\"%s\") must be less than or equal to argument 2 (\"%s\")"},
    [FORMAT_TOO_NARROW] = {40, 38, "", " argument %d is not large enough to format \"%s\""},
    [NOT_IN_FORMAT] = {40, 19, "", " argument 2, \"%s\", is not in the format described by argument 3, \"%c\""},
    [YEAR_OUT_OF_RANGE] = {40, 18, "", " conversion must have a year in the range 0001 to 9999"},
    [BEYOND_LAST_LINE] = {40, 34, "", " argument 1 (\"%s\") must be less than or equal to the number of lines in the program (%d)"},
    [NOT_A_SYMBOL] = {40, 26, "", " argument %d must be a valid symbol; found \"%s\""},
    [NOT_A_POOL] = {40, 37, "", " argument %d must be the name of a pool; found \"%s\""},
    [NOT_ZERO_OR_ONE] = {40, 39, "", " argument %d is not zero or one; found \"%s\""},
    [BAD_STREAM_OPTION] = {93, 1, "[", " command %s must be followed by one of \"%s\"; found \"%s\"]"},
    [BAD_STREAM_COMMAND] = {93, 3, "[", " command must be one of \"CLOSE FLUSH OPEN POSITION QUERY SEEK\"; found \"%s\"]"},
};

static const char *errorText(int error) {
    return error == 40 ? "Incorrect call to routine" : "[Incorrect call to routine]";
}

_Noreturn void builtinError(const BuiltinCall *call, BuiltinFault fault, ...) {
    reportRexxError(faults[fault].error, errorText(faults[fault].error));
    fprintf(stderr, "Error %d.%d: %s%s", faults[fault].error, faults[fault].subcode, faults[fault].before, builtinName(call));
    va_list details;
    va_start(details, fault);
    vfprintf(stderr, faults[fault].after, details);
    va_end(details);
    fputc('\n', stderr);
    exit(1);
}

/* ---- Arguments ---- */

const char *textArgument(const BuiltinCall *call, int n, const char *fallback) {
    return argumentGiven(call, n) ? getString(call->argv[n - 1]) : fallback;
}

/* The texts of the arguments that are integer views without a text (a counter, a typed
   variable): written here, one per argument, rather than made the record's own text, which
   would cost a copy into its block; each lives until the next call. */
enum { WHOLE_TEXTS = 8 };
static char wholeTexts[WHOLE_TEXTS][REXXC_WHOLE_TEXT_SIZE];

const char *measuredArgument(const BuiltinCall *call, int n, const char *fallback, size_t *length) {
    if (!argumentGiven(call, n)) {
        *length = strlen(fallback);
        return fallback;
    }
    const SYMBOL_ENTRY *entry = call->argv[n - 1];
    if (entry->v.number_ok && !entry->v.string_ok && REXXC_InScope(entry) && n <= WHOLE_TEXTS) {
        /* the digits getString would write, after a '-' when negative */
        int64_t number = entry->v.number;
        char *end = wholeTexts[n - 1] + REXXC_WHOLE_TEXT_SIZE - 1;
        char *first = REXXC_DigitsBefore(end, number < 0 ? 0u - (uint64_t)number : (uint64_t)number);
        if (number < 0) *--first = '-';
        *end = '\0';
        *length = (size_t)(end - first);
        return first;
    }
    const char *text = getString(call->argv[n - 1]);
    *length = textLengthOf(call->argv[n - 1], text);
    return text;
}

/* The text of argument n, checked to be a whole number in range, and its number. */
static const char *readWholeArgument(const BuiltinCall *call, int n, WholeRange range, RexxNumber *read) {
    const char *text = getString(call->argv[n - 1]);
    RexxNumber number;
    if (!readRexxNumber(text, &number) || number.inexact || number.length + number.exponent > REXXC_Digits)
        builtinError(call, NOT_WHOLE, n, text);
    for (int i = 0; i < number.length; ++i)
        if (number.exponent + (number.length - 1 - i) < 0 && number.digits[i] != '0') builtinError(call, NOT_WHOLE, n, text);
    if (range == NONNEGATIVE && number.negative) builtinError(call, NOT_NONNEGATIVE, n, text);
    if (range == POSITIVE && (number.negative || number.length == 0)) builtinError(call, NOT_POSITIVE, n, text);
    *read = number;
    return text;
}

const char *wholeTextArgument(const BuiltinCall *call, int n, WholeRange range) {
    RexxNumber number;
    return readWholeArgument(call, n, range, &number);
}

/* The long way of wholeArgument: the number of a given argument, read from its text. A count or a
   position is taken as regina takes it, whatever the precision: a whole number (every digit of its
   fraction 0) of at most 2147483647 in magnitude, so that at five digits LEFT(s, 123456) is
   123456 characters long. */
long readWholeNumberArgument(const BuiltinCall *call, int n, WholeRange range) {
    const char *text = getString(call->argv[n - 1]);
    RexxNumber number;
    if (!readRexxNumberInFull(text, &number) || number.length + number.exponent > 10) builtinError(call, NOT_WHOLE, n, text);
    int64_t whole = 0;
    for (int i = 0; i < number.length; ++i) {
        bool fraction = number.exponent + (number.length - 1 - i) < 0;
        if (fraction && number.digits[i] != '0') builtinError(call, NOT_WHOLE, n, text);
        if (!fraction) whole = whole * 10 + (number.digits[i] - '0');
    }
    for (long e = number.exponent; e > 0; --e) whole *= 10;
    if (whole > WHOLE_ARGUMENT_LIMIT) builtinError(call, NOT_WHOLE, n, text);
    if (range == NONNEGATIVE && number.negative && whole != 0) builtinError(call, NOT_NONNEGATIVE, n, text);
    if (range == POSITIVE && (number.negative || whole == 0)) builtinError(call, NOT_POSITIVE, n, text);
    return number.negative ? -(long)whole : (long)whole;
}

char padArgument(const BuiltinCall *call, int n, char fallback) {
    if (!argumentGiven(call, n)) return fallback;
    size_t length;
    const char *text = sizedArgument(call, n, "", &length);
    if (length != 1) builtinError(call, NOT_A_CHARACTER, n, text);
    return text[0];
}

char optionArgument(const BuiltinCall *call, int n, const char *letters, char fallback) {
    if (!argumentGiven(call, n)) return fallback;
    const char *text = getString(call->argv[n - 1]);
    char option = (char)toupper((unsigned char)text[0]);
    if (option == '\0' || strchr(letters, option) == NULL) builtinError(call, BAD_OPTION, n, letters, text);
    return option;
}

RexxNumber numberArgument(const BuiltinCall *call, int n) {
    const char *text = textArgument(call, n, "");
    RexxNumber number;
    if (!readRexxNumber(text, &number)) builtinError(call, NOT_A_NUMBER, n, text);
    return number;
}

int isSymbolCharacter(int c) { return isalnum(c) || (c != '\0' && strchr(".!?_@#$", c) != NULL); }

/* ---- Hexadecimal and binary digits ---- */

int digitValue(char c, int base) {
    int value = isdigit((unsigned char)c) ? c - '0' : isxdigit((unsigned char)c) ? toupper((unsigned char)c) - 'A' + 10 : -1;
    return value < base ? value : -1;
}

bool isPackedDigits(const char *text, size_t length, int base) {
    size_t group = base == 16 ? 2 : 4, run = 0, total = 0;
    if (length > 0 && (isRexxBlank(text[0]) || isRexxBlank(text[length - 1]))) return false;
    for (size_t i = 0; i < length; ++i) {
        if (isRexxBlank(text[i])) {
            /* a group after the first must be whole */
            if (run == 0 || (total != run && run % group != 0)) return false;
            run = 0;
            continue;
        }
        if (digitValue(text[i], base) < 0) return false;
        ++run;
        ++total;
    }
    return run == 0 || total == run || run % group == 0;
}

const char *digitsArgument(const BuiltinCall *call, int base, size_t *count) {
    size_t textLength;
    const char *text = sizedArgument(call, 1, "", &textLength);
    if (!isPackedDigits(text, textLength, base)) builtinError(call, base == 16 ? NOT_HEXADECIMAL : NOT_BINARY, 1, text);
    char *digits = reserveText(builtinScratch(), textLength);
    size_t length = 0;
    for (size_t i = 0; i < textLength; ++i)
        if (!isRexxBlank(text[i])) digits[length++] = text[i];
    *count = length;
    return digits;
}

/* ---- Results ---- */

void resultText(const BuiltinCall *call, const char *text, size_t length) { setOwnedText(call->result, text, length); }

void resultString(const BuiltinCall *call, const char *text) { resultText(call, text, strlen(text)); }

void resultWhole(const BuiltinCall *call, long number) { setWholeNumber(call->result, number); }

RexxBuffer builtinScratch(void) {
    static struct RexxBufferRecord scratch;
    return &scratch;
}
