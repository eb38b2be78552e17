/* Built-in functions on numbers: the functions that round, compare and format REXX numbers, the
   conversions between whole numbers and characters or hexadecimal digits, DATATYPE and RANDOM. */
#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "runtime/builtin_call.h"

/* ---- Printing numbers ---- */

/* The digit of the number in the place of 10 to the power `place`. */
static char digitAt(const RexxNumber *number, long place) {
    long index = number->length + number->exponent - 1 - place;
    return index >= 0 && index < number->length ? number->digits[index] : '0';
}

/* The number without exponent, with `decimals` places after the period (the digits beyond are
   cut off, zeros added): "-12.30". A value that comes out as zero prints without sign. The
   output holds integer places + decimals + 3 characters. */
static size_t plainNumber(const RexxNumber *number, long decimals, char *out) {
    long integerDigits = number->length + number->exponent;
    long top = integerDigits > 0 ? integerDigits - 1 : 0;
    bool zero = true;
    for (long place = top; place >= -decimals; --place) zero = zero && digitAt(number, place) == '0';
    size_t at = 0;
    if (number->negative && !zero) out[at++] = '-';
    for (long place = top; place >= -decimals; --place) {
        if (place == -1) out[at++] = '.';
        out[at++] = digitAt(number, place);
    }
    out[at] = '\0';
    return at;
}

/* Whether a number with this many places before the period prints them all: numbers beyond are
   shown with an exponent even where REXX never uses one, rather than as a text of any length. */
static bool printsInFull(long integerDigits, long decimals) { return integerDigits <= 1000 && decimals <= 1000; }

/* The number as the value library's decimal number. */
static RexxDecimal decimalOf(const RexxNumber *number) {
    int64_t coefficient = 0;
    for (int i = 0; i < number->length; ++i) coefficient = coefficient * 10 + (number->digits[i] - '0');
    return (RexxDecimal){number->negative ? -coefficient : coefficient, (int32_t)number->exponent};
}

/* REXX's form of the number, as arithmetic prints its results. */
static size_t rexxNumberText(const RexxNumber *number, char *text) {
    return REXXC_FormatDecimal(decimalOf(number), text);
}

/* Whether REXX shows the number without exponent. */
static bool printsPlain(const RexxNumber *number) {
    char text[REXXC_NUMBER_TEXT_SIZE];
    rexxNumberText(number, text);
    return strchr(text, 'E') == NULL;
}

void resultNumber(const BuiltinCall *call, const RexxNumber *number) {
    char text[REXXC_NUMBER_TEXT_SIZE];
    size_t length = rexxNumberText(number, text);
    resultText(call, text, length);
}

/* ---- Rounding, signs, comparison ---- */

/* Rounds the number to `decimals` places after the period, half up. */
static RexxNumber roundToDecimals(RexxNumber number, long decimals) {
    if (number.exponent >= -decimals || number.length == 0) return number;
    long keep = number.length - (-decimals - number.exponent);
    RexxNumber rounded = {number.negative, true, 0, {0}, -decimals};
    if (keep < 0) return (RexxNumber){false, true, 0, {0}, 0};
    memcpy(rounded.digits, number.digits, (size_t)keep);
    rounded.length = (int)keep;
    roundRexxNumber(&rounded, number.digits[keep]);
    if (rounded.length == 0) rounded.negative = false;
    return rounded;
}

void builtinABS(const BuiltinCall *call) {
    RexxNumber number = numberArgument(call, 1);
    number.negative = false;
    resultNumber(call, &number);
}

void builtinSIGN(const BuiltinCall *call) {
    RexxNumber number = numberArgument(call, 1);
    resultWhole(call, number.length == 0 ? 0 : number.negative ? -1 : 1);
}

void builtinDIGITS(const BuiltinCall *call) { resultWhole(call, REXXC_Digits); }

/* TRUNC never uses an exponent: the whole part in full, then `decimals` places cut off. */
void builtinTRUNC(const BuiltinCall *call) {
    RexxNumber number = numberArgument(call, 1);
    long decimals = wholeArgument(call, 2, NONNEGATIVE, 0);
    long integerDigits = number.length + number.exponent;
    if (!printsInFull(integerDigits, decimals)) {
        resultNumber(call, &number);
        return;
    }
    char *text = REXXC_Allocate((size_t)((integerDigits > 0 ? integerDigits : 1) + decimals + 3));
    size_t length = plainNumber(&number, decimals, text);
    resultText(call, text, length);
    free(text);
}

static int compareMagnitude(const RexxNumber *a, const RexxNumber *b) {
    if (a->length == 0 || b->length == 0) return (a->length != 0) - (b->length != 0);
    long aTop = a->length + a->exponent, bTop = b->length + b->exponent;
    if (aTop != bTop) return aTop < bTop ? -1 : 1;
    for (int i = 0; i < a->length || i < b->length; ++i) {
        char da = i < a->length ? a->digits[i] : '0', db = i < b->length ? b->digits[i] : '0';
        if (da != db) return da < db ? -1 : 1;
    }
    return 0;
}

static int compareNumbers(const RexxNumber *a, const RexxNumber *b) {
    int signA = a->length == 0 ? 0 : a->negative ? -1 : 1, signB = b->length == 0 ? 0 : b->negative ? -1 : 1;
    if (signA != signB) return signA < signB ? -1 : 1;
    return signA >= 0 ? compareMagnitude(a, b) : -compareMagnitude(a, b);
}

/* MAX and MIN: the first of the largest or smallest numbers. */
static void extreme(const BuiltinCall *call, int wanted) {
    RexxNumber best = numberArgument(call, 1);
    for (int n = 2; n <= call->argc; ++n) {
        if (!argumentGiven(call, n)) builtinError(call, TOO_FEW_ARGUMENTS, call->argc);
        RexxNumber candidate = numberArgument(call, n);
        if (compareNumbers(&candidate, &best) == wanted) best = candidate;
    }
    resultNumber(call, &best);
}

void builtinMAX(const BuiltinCall *call) { extreme(call, 1); }
void builtinMIN(const BuiltinCall *call) { extreme(call, -1); }

/* FORMAT(number, before, after): the number rounded to `after` places (as it is when omitted),
   its whole part right-aligned in `before` places (as wide as it is when omitted). */
void builtinFORMAT(const BuiltinCall *call) {
    RexxNumber number = numberArgument(call, 1);
    long before = wholeArgument(call, 2, NONNEGATIVE, -1);
    long after = wholeArgument(call, 3, NONNEGATIVE, -1);
    /* A number that REXX shows with an exponent keeps it: its mantissa, one digit before the
       period, is what is rounded and aligned. */
    bool exponential = !printsPlain(&number);
    long exponent = number.length + number.exponent - 1;
    if (exponential) number.exponent = 1 - number.length;
    if (after >= 0) number = roundToDecimals(number, after);
    long decimals = after >= 0 ? after : number.exponent < 0 ? -number.exponent : 0;
    long integerDigits = number.length + number.exponent;
    char *text = REXXC_Allocate((size_t)((integerDigits > 0 ? integerDigits : 1) + decimals + 32));
    size_t length = plainNumber(&number, decimals, text);
    if (exponential) length += (size_t)sprintf(text + length, "E%c%ld", exponent < 0 ? '-' : '+', labs(exponent));
    const char *point = strpbrk(text, ".E");
    long whole = point != NULL ? point - text : (long)length;
    if (before >= 0 && before < whole) {
        free(text);
        builtinError(call, FORMAT_TOO_NARROW, 2, textArgument(call, 1, ""));
    }
    long pad = before > whole ? before - whole : 0;
    char *out = REXXC_Allocate((size_t)pad + length + 1);
    memset(out, ' ', (size_t)pad);
    memcpy(out + pad, text, length);
    resultText(call, out, (size_t)pad + length);
    free(out);
    free(text);
}

/* ---- DATATYPE ---- */

static bool allCharacters(const char *text, int (*test)(int)) {
    if (*text == '\0') return false;
    for (; *text != '\0'; ++text)
        if (!test((unsigned char)*text)) return false;
    return true;
}


static bool isWholeNumber(const char *text) {
    RexxNumber number;
    if (!readRexxNumber(text, &number) || number.inexact) return false;
    for (int i = 0; i < number.length; ++i)
        if (number.exponent + (number.length - 1 - i) < 0 && number.digits[i] != '0') return false;
    return true;
}

void builtinDATATYPE(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    /* A text that holds '00'x is of no type: the readers below stop at that byte. */
    bool whole = strlen(text) == length;
    RexxNumber number;
    if (!argumentGiven(call, 2)) {
        resultString(call, whole && readRexxNumber(text, &number) ? "NUM" : "CHAR");
        return;
    }
    bool answer = false;
    char option = optionArgument(call, 2, "ABLMNSUWX", 'N');
    if (!whole) option = '\0';
    switch (option) {
        case 'A': answer = allCharacters(text, isalnum); break;
        case 'B': answer = isPackedDigits(text, length, 2); break;
        case 'L': answer = allCharacters(text, islower); break;
        case 'M': answer = allCharacters(text, isalpha); break;
        case 'N': answer = readRexxNumber(text, &number); break;
        case 'S': answer = allCharacters(text, isSymbolCharacter); break;
        case 'U': answer = allCharacters(text, isupper); break;
        case 'W': answer = isWholeNumber(text); break;
        case 'X': answer = isPackedDigits(text, length, 16); break;
        default: break;
    }
    resultWhole(call, answer);
}

/* ---- Whole numbers and characters or hexadecimal digits ---- */

/* Makes the result a whole number of any size: exact while it has at most the precision's digits,
   rounded with an exponent beyond. */
static void resultLargeWhole(const BuiltinCall *call, long double value) {
    char text[64];
    snprintf(text, sizeof text, "%.0Lf", value);
    RexxNumber number;
    readRexxNumber(text, &number);
    resultNumber(call, &number);
}

/* base to the power of count: programs link without the maths library. */
static long double powerOf(long double base, size_t count) {
    long double value = 1;
    while (count-- > 0) value *= base;
    return value;
}

/* The value of bytes read as one unsigned binary number, most significant first; with `length`
   given (not -1), only the last `length` bytes, read as a signed two's complement number. */
static long double bytesValue(const unsigned char *bytes, size_t count, long length) {
    if (length >= 0 && (size_t)length < count) {
        bytes += count - (size_t)length;
        count = (size_t)length;
    }
    long double value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 256 + bytes[i];
    if (length > 0 && count > 0 && (size_t)length == count && (bytes[0] & 0x80) != 0) value -= powerOf(256, count);
    return value;
}

void builtinC2D(const BuiltinCall *call) {
    size_t count;
    const char *text = sizedArgument(call, 1, "", &count);
    long length = wholeArgument(call, 2, NONNEGATIVE, -1);
    resultLargeWhole(call, bytesValue((const unsigned char *)text, count, length));
}

/* X2D reads the hexadecimal digits as an unsigned number; with a length, the last `length` of
   them (zeros before them when there are fewer) as a signed one. */
void builtinX2D(const BuiltinCall *call) {
    size_t count;
    const char *digits = digitsArgument(call, 16, &count);
    long length = wholeArgument(call, 2, NONNEGATIVE, -1);
    size_t first = length >= 0 && (size_t)length < count ? count - (size_t)length : 0;
    long double value = 0;
    for (size_t i = first; i < count; ++i) {
        int digit = isdigit((unsigned char)digits[i]) ? digits[i] - '0' : toupper((unsigned char)digits[i]) - 'A' + 10;
        value = value * 16 + digit;
    }
    bool signBit = length > 0 && (size_t)length <= count && strchr("89ABCDEFabcdef", digits[first]) != NULL;
    if (signBit) value -= powerOf(16, (size_t)length);
    resultLargeWhole(call, value);
}

/* Digit i (0 the rightmost) of the whole number in base 2 to the power `bits`, in two's
   complement: a negative number has all bits set beyond its 64. */
static unsigned digitOf(long value, int bits, size_t i) {
    size_t shift = i * (size_t)bits;
    if (shift >= 64) return value < 0 ? (1u << bits) - 1 : 0;
    return (unsigned)(((uint64_t)value >> shift) & ((1u << bits) - 1));
}

/* D2X and D2C: the whole number's digits in base 2 to the power `bits`, as the table spells
   them (none: as bytes). With a length, that many of them (two's complement for a negative
   number; the leftmost cut off); without, as many as it needs, and at least one. */
static void wholeDigits(const BuiltinCall *call, int bits, const char *table) {
    long places = wholeArgument(call, 2, NONNEGATIVE, -1);
    long value = wholeArgument(call, 1, places < 0 ? NONNEGATIVE : ANY_WHOLE, 0);
    size_t count = places >= 0 ? (size_t)places : 1;
    if (places < 0)
        while (count * (size_t)bits < 64 && ((uint64_t)value >> (count * (size_t)bits)) != 0) ++count;
    char *out = REXXC_Allocate(count + 1);
    for (size_t i = 0; i < count; ++i) {
        unsigned digit = digitOf(value, bits, count - 1 - i);
        out[i] = table != NULL ? table[digit] : (char)digit;
    }
    resultText(call, out, count);
    free(out);
}

void builtinD2X(const BuiltinCall *call) { wholeDigits(call, 4, "0123456789ABCDEF"); }
void builtinD2C(const BuiltinCall *call) { wholeDigits(call, 8, NULL); }

/* ---- RANDOM ---- */

/* A 64-bit linear congruential generator: a seed gives the same numbers on every run. */
static struct {
    uint64_t state;
    bool seeded;
} randomness;

static uint32_t nextRandom(void) {
    randomness.state = randomness.state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (uint32_t)(randomness.state >> 33);
}

/* RANDOM(), RANDOM(max), RANDOM(min, max), and a third argument that seeds the generator. */
void builtinRANDOM(const BuiltinCall *call) {
    long low = 0, high = 999;
    if (call->argc == 1) high = wholeArgument(call, 1, NONNEGATIVE, 999);
    else if (call->argc >= 2) {
        low = wholeArgument(call, 1, NONNEGATIVE, 0);
        high = wholeArgument(call, 2, NONNEGATIVE, 999);
    }
    if (argumentGiven(call, 3)) {
        randomness.state = (uint64_t)wholeArgument(call, 3, NONNEGATIVE, 0);
        randomness.seeded = true;
    }
    if (low > high) builtinError(call, RANGE_REVERSED, textArgument(call, 1, "0"), textArgument(call, 2, "999"));
    if (high - low > 100000) builtinError(call, RANGE_TOO_WIDE, textArgument(call, 1, "0"), textArgument(call, 2, "999"));
    if (!randomness.seeded) {
        randomness.state = (uint64_t)time(NULL) ^ (uint64_t)clock();
        randomness.seeded = true;
    }
    resultWhole(call, low + (long)(nextRandom() % (uint32_t)(high - low + 1)));
}
