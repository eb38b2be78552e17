/* Built-in functions on numbers: the functions that round, compare and format REXX numbers, the
   conversions between whole numbers and characters or hexadecimal digits, DATATYPE and RANDOM. */
#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "runtime/builtin_call.h"
#include "values/digits.h"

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
    /* The places shown are the digits from index integerDigits - 1 - top to integerDigits - 1 +
       decimals; the value is zero when none of those that the number has is not 0. */
    bool zero = true;
    long first = integerDigits - 1 - top, last = integerDigits - 1 + decimals;
    for (long index = first > 0 ? first : 0; index <= last && index < number->length && zero; ++index)
        zero = number->digits[index] == '0';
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
   shown with an exponent even where REXX never uses one, rather than as a text of any length
   (the whole part of a number of the precision always prints). */
static bool printsInFull(long integerDigits, long decimals) {
    return (integerDigits <= 1000 || integerDigits <= REXXC_Digits) && decimals <= 1000;
}

/* REXX's form of the number, as arithmetic prints its results, written in the core's scratch
   buffer and copied into the result's own block. */
void resultNumber(const BuiltinCall *call, const RexxNumber *number) {
    char *text = reserveText(builtinScratch(), (size_t)number->length + REXXC_NumberTextSize());
    size_t length = number->length == 0 ? (size_t)sprintf(text, "0")
                    : REXXC_FormatDigits(number->negative, number->digits, (size_t)number->length, number->exponent, text);
    resultText(call, text, length);
}

/* ---- Rounding, signs, comparison ---- */

/* Rounds the number to `decimals` places after the period, half up, in place (the rounded digits
   in a block of their own). */
static void roundToDecimals(RexxNumber *number, long decimals) {
    if (number->exponent >= -decimals || number->length == 0) return;
    long keep = number->length - (-decimals - number->exponent);
    if (keep < 0) {
        *number = (RexxNumber){false, true, 0, NULL, 0};
        return;
    }
    char *digits = REXXC_NumberDigits((size_t)keep + 1);
    memcpy(digits, number->digits, (size_t)keep);
    char next = number->digits[keep];
    number->inexact = true;
    number->digits = digits;
    number->length = (int)keep;
    number->exponent = -decimals;
    roundRexxNumber(number, next);
    if (number->length == 0) number->negative = false;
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

void builtinFORM(const BuiltinCall *call) { resultString(call, REXXC_Engineering ? "ENGINEERING" : "SCIENTIFIC"); }

void builtinFUZZ(const BuiltinCall *call) { resultWhole(call, REXXC_Fuzz); }

/* TRUNC never uses an exponent: the whole part in full, then `decimals` places cut off. */
void builtinTRUNC(const BuiltinCall *call) {
    RexxNumber number = numberArgument(call, 1);
    long decimals = wholeArgument(call, 2, NONNEGATIVE, 0);
    long integerDigits = number.length + number.exponent;
    if (!printsInFull(integerDigits, decimals)) {
        resultNumber(call, &number);
        return;
    }
    /* A negative number cut down to zero keeps its sign (trunc(-0.5) is -0), as in regina; zero
       itself has none. The text is written after room for that sign. */
    char *text = reserveText(builtinScratch(), (size_t)((integerDigits > 0 ? integerDigits : 1) + decimals + 4));
    size_t length = plainNumber(&number, decimals, text + 1);
    bool sign = number.negative && text[1] != '-';
    text[0] = '-';
    resultText(call, sign ? text : text + 1, length + sign);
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

/* ---- FORMAT ---- */

/* The number divided by 10^shift (its digits stay, its exponent moves). */
static RexxNumber shifted(RexxNumber number, long shift) {
    number.exponent -= shift;
    return number;
}

/* The exponent a mantissa of the number takes: the power of its first digit, or under
   engineering the multiple of three at or below it. */
static long mantissaExponent(const RexxNumber *number, long extra) {
    long exponent = number->length + number->exponent - 1 + extra;
    if (REXXC_Engineering) exponent -= ((exponent % 3) + 3) % 3;
    return exponent;
}

/* The whole part of the mantissa may hold one digit (one to three under engineering). */
static bool mantissaFits(const RexxNumber *mantissa) {
    return mantissa->length == 0 || mantissa->length + mantissa->exponent <= (REXXC_Engineering ? 3 : 1);
}

/* "E+12", its digits padded with zeros to `places` (-1: as many as needed); an exponent of 0
   is places + 2 blanks. False when the exponent has more digits than places. */
static bool exponentPart(long exponent, long places, char *out) {
    if (exponent == 0) {
        long blanks = places >= 0 ? places + 2 : 0;
        memset(out, ' ', (size_t)blanks);
        out[blanks] = '\0';
        return true;
    }
    char digits[24];
    int count = snprintf(digits, sizeof digits, "%ld", labs(exponent));
    if (places >= 0 && count > places) return false;
    sprintf(out, "E%c%0*ld", exponent < 0 ? '-' : '+', places >= 0 ? (int)places : count, labs(exponent));
    return true;
}

/* FORMAT(number, before, after, expp, expt): the number rounded to `after` places (as it is
   when omitted), its whole part right-aligned in `before` places (as wide as it is when
   omitted). It takes an exponent when its whole part has more digits than expt (the precision
   when omitted; 0: always) or it is below 1E-6 as REXX prints it, unless expp is 0; the
   exponent then has expp digits (as many as it needs when omitted), and its mantissa one digit
   before the period (one to three under engineering) before it is rounded and aligned. Alone,
   the number is first rounded to the precision; given any other argument, it keeps all its
   digits, as in regina (format(1.23456789012, , 11) is 1.23456789012 at nine digits). */
/* FORMAT's number straight from a current decimal view, which holds every digit of the number:
   false when the argument has none, or (unshaped) has more digits than the precision, which the
   reading of its text rounds. */
static bool decimalNumber(const BuiltinCall *call, bool shaped, RexxNumber *number) {
    const SYMBOL_ENTRY *value = argumentGiven(call, 1) ? call->argv[0] : NULL;
    if (value == NULL || !value->v.decimal_ok || !REXXC_InScope(value)) return false;
    int64_t coefficient = value->v.coefficient;
    if (!shaped && !REXXC_WithinDigits(coefficient)) return false;
    uint64_t magnitude = coefficient < 0 ? 0u - (uint64_t)coefficient : (uint64_t)coefficient;
    char digits[24], *end = digits + sizeof digits, *first = magnitude != 0 ? REXXC_DigitsBefore(end, magnitude) : end;
    int count = (int)(end - first);
    *number = (RexxNumber){coefficient < 0, false, count, REXXC_NumberDigits((size_t)count + 1), value->v.exponent};
    memcpy(number->digits, first, (size_t)count);
    if (count == 0) number->exponent = 0; /* zero: no digits */
    return true;
}

/* FORMAT(number, before, after) of a current decimal or integer view that prints without exponent, laid out
   straight from its coefficient rounded to `after` places: false, with nothing done, where the
   general layout below is needed (no decimal view, an exponent argument, more places or digits
   than 64 bits round, a whole part that prints with an exponent or does not fit `before`). The
   result keeps the rounded number as its decimal view when it has a fraction, as a reading of
   its text would. */
static bool formatDecimalView(const BuiltinCall *call) {
    const SYMBOL_ENTRY *value = argumentGiven(call, 1) ? call->argv[0] : NULL;
    if (value == NULL || !(value->v.decimal_ok || value->v.number_ok) || !REXXC_InScope(value) ||
        !argumentGiven(call, 3) || argumentGiven(call, 4) || argumentGiven(call, 5))
        return false;
    /* An integer view is its number with every digit (one made at a larger precision too: FORMAT
       given its places keeps all the digits of its number). */
    RexxDecimal number = value->v.number_ok ? (RexxDecimal){value->v.number, 0}
                                            : (RexxDecimal){value->v.coefficient, value->v.exponent};
    long before = wholeArgument(call, 2, NONNEGATIVE, -1);
    long after = wholeArgument(call, 3, NONNEGATIVE, -1);
    /* A number that has as many places as are asked for (a sum of amounts of cents formatted to
       cents) is its own rounding. */
    bool asItIs = number.exponent == -after;
    RexxDecimal rounded = number;
    int digits = 0;
    if (after > REXXC_MAX_DIGITS || (!asItIs && !REXXC_RoundToPlaces(number, (int)after, &rounded, &digits))) return false;
    /* The digits of the rounded coefficient (at most REXXC_MAX_DIGITS), with zeros before them
       to at least one more than the places after the period: a zero before it. */
    uint64_t magnitude = rounded.coefficient < 0 ? 0u - (uint64_t)rounded.coefficient : (uint64_t)rounded.coefficient;
    char digitsText[REXXC_MAX_DIGITS + 2], *end = digitsText + sizeof digitsText;
    char *first = REXXC_DigitsBefore(end, magnitude);
    if (asItIs) digits = (int)(end - first);
    long integerDigits = digits + number.exponent;
    if (number.coefficient != 0 && (integerDigits > REXXC_Digits || integerDigits - 1 < -6)) return false;
    while (end - first <= after) *--first = '0';
    bool negative = rounded.coefficient < 0;
    size_t integer = (size_t)(end - first - after);
    long whole = (long)integer + negative;
    if (before >= 0 && before < whole) return false;
    size_t pad = before > whole ? (size_t)(before - whole) : 0, length = pad + (size_t)whole + (after > 0 ? (size_t)after + 1 : 0);
    /* Laid out straight in the result's own block when it has room, else in the scratch buffer. */
    char *text = ownedTextRoom(call->result, length), *at;
    bool inPlace = text != NULL;
    if (!inPlace) text = reserveText(builtinScratch(), length + 1);
    /* A few bytes each: plain loops, where library calls would cost more than the copies. */
    at = text;
    for (size_t blank = 0; blank < pad; ++blank) *at++ = ' ';
    if (negative) *at++ = '-';
    for (const char *digit = first; digit < end; ++digit) {
        if (digit == end - after) *at++ = '.';
        *at++ = *digit;
    }
    if (!inPlace) resultText(call, text, length);
    if (after > 0) {
        call->result->v.coefficient = rounded.coefficient;
        call->result->v.exponent = (int32_t)rounded.exponent;
        call->result->v.decimal_ok = 1;
    }
    return true;
}

/* The general layout, out of line so that the common path above saves no registers for it. */
#if defined(__GNUC__)
__attribute__((noinline))
#endif
static void formatInGeneral(const BuiltinCall *call) {
    bool shaped = false;
    for (int n = 2; n <= 5; ++n) shaped = shaped || argumentGiven(call, n);
    RexxNumber number;
    if (decimalNumber(call, shaped, &number)) {
        /* read from the decimal view */
    } else if (!shaped) {
        number = numberArgument(call, 1);
    } else {
        /* All the digits, read once; a text that is no number is none read either way. */
        const char *text = textArgument(call, 1, "");
        if (!readRexxNumberInFull(text, &number)) builtinError(call, NOT_A_NUMBER, 1, text);
    }
    long before = wholeArgument(call, 2, NONNEGATIVE, -1);
    long after = wholeArgument(call, 3, NONNEGATIVE, -1);
    long places = wholeArgument(call, 4, NONNEGATIVE, -1);
    long trigger = wholeArgument(call, 5, NONNEGATIVE, -1);
    long integerDigits = number.length + number.exponent, adjusted = integerDigits - 1;
    bool exponential = number.length != 0 && places != 0 &&
                       (integerDigits > (trigger >= 0 ? trigger : REXXC_Digits) || adjusted < -6 || trigger == 0);
    long exponent = exponential ? mantissaExponent(&number, 0) : 0;
    RexxNumber shown = shifted(number, exponent);
    if (after >= 0) roundToDecimals(&shown, after);
    if (exponential && !mantissaFits(&shown)) { /* 9.99 rounded to 10.0: one power up */
        exponent = mantissaExponent(&number, 1);
        shown = shifted(number, exponent);
        if (after >= 0) roundToDecimals(&shown, after);
    }
    /* Shaped without a number of decimals, the number shows no zeros at the end of its fraction,
       as regina has it: format(1.50, 3) is "  1.5", format(12345678900.00, 2) " 1.23456789E+10". */
    if (shaped && after < 0)
        while (shown.length > 0 && shown.exponent < 0 && shown.digits[shown.length - 1] == '0') {
            --shown.length;
            ++shown.exponent;
        }
    long decimals = after >= 0 ? after : shown.exponent < 0 ? -shown.exponent : 0;
    long wholeDigits = shown.length + shown.exponent;
    /* The number is written in the core's scratch buffer after room for the blanks before it, so
       that the result is one piece, copied once into the result's own block. */
    size_t lead = before > 0 ? (size_t)before : 0;
    char *storage = reserveText(builtinScratch(), lead + (size_t)((wholeDigits > 0 ? wholeDigits : 1) + decimals + 32));
    char *text = storage + lead;
    size_t length = plainNumber(&shown, decimals, text);
    if (exponential) {
        if (!exponentPart(exponent, places, text + length)) builtinError(call, FORMAT_TOO_NARROW, 4, textArgument(call, 1, ""));
        length += strlen(text + length);
    }
    /* The whole part ends at the period, or where the exponent (or its blanks) begins. */
    long whole = 0;
    while ((size_t)whole < length && text[whole] != '.' && text[whole] != 'E' && text[whole] != ' ') ++whole;
    if (before >= 0 && before < whole) builtinError(call, FORMAT_TOO_NARROW, 2, textArgument(call, 1, ""));
    size_t pad = before > whole ? (size_t)(before - whole) : 0;
    memset(text - pad, ' ', pad);
    resultText(call, text - pad, pad + length);
}

void builtinFORMAT(const BuiltinCall *call) {
    if (!formatDecimalView(call)) formatInGeneral(call);
}

/* ---- DATATYPE ---- */

static bool allCharacters(const char *text, int (*test)(int)) {
    if (*text == '\0') return false;
    for (; *text != '\0'; ++text)
        if (!test((unsigned char)*text)) return false;
    return true;
}


/* A whole number within the precision: one of more digits would print with an exponent. */
static bool isWholeNumber(const char *text) {
    RexxNumber number;
    if (!readRexxNumber(text, &number) || number.inexact || number.length + number.exponent > REXXC_Digits) return false;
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

/* The whole number of digits of base 2^bits as the result, in full. */
static void resultFromDigits(const BuiltinCall *call, const unsigned char *digits, size_t count, int bits, bool isSigned) {
    size_t length = 0;
    const char *text = REXXC_WholeFromDigits(digits, count, bits, isSigned, &length);
    resultText(call, text, length);
}

/* C2D: the bytes read as one unsigned binary number, most significant first; with `length`
   given, only the last `length` bytes (zeros before them when there are fewer), read as a signed
   two's complement number. */
void builtinC2D(const BuiltinCall *call) {
    size_t count;
    const char *text = sizedArgument(call, 1, "", &count);
    long length = wholeArgument(call, 2, NONNEGATIVE, -1);
    if (length >= 0 && (size_t)length < count) {
        text += count - (size_t)length;
        count = (size_t)length;
    }
    resultFromDigits(call, (const unsigned char *)text, count, 8, length > 0 && (size_t)length == count);
}

/* X2D reads the hexadecimal digits as an unsigned number; with a length, the last `length` of
   them (zeros before them when there are fewer) as a signed one. */
void builtinX2D(const BuiltinCall *call) {
    size_t count;
    const char *digits = digitsArgument(call, 16, &count);
    long length = wholeArgument(call, 2, NONNEGATIVE, -1);
    size_t first = length >= 0 && (size_t)length < count ? count - (size_t)length : 0;
    unsigned char *values = REXXC_Allocate(count - first + 1);
    for (size_t i = first; i < count; ++i) values[i - first] = (unsigned char)digitValue(digits[i], 16);
    resultFromDigits(call, values, count - first, 4, length > 0 && (size_t)length <= count);
    free(values);
}

/* D2X and D2C: the whole number's digits in base 2 to the power `bits`, as the table spells
   them (none: as bytes). With a length, that many of them (two's complement for a negative
   number; the leftmost cut off); without, as many as it needs, and at least one. */
static void wholeDigits(const BuiltinCall *call, int bits, const char *table) {
    long places = wholeArgument(call, 2, NONNEGATIVE, -1);
    const char *number = wholeTextArgument(call, 1, places < 0 ? NONNEGATIVE : ANY_WHOLE);
    unsigned char *digits = NULL;
    size_t count = 0;
    REXXC_WholeToDigits(number, bits, places, &digits, &count);
    if (table != NULL)
        for (size_t i = 0; i < count; ++i) digits[i] = (unsigned char)table[digits[i]];
    resultText(call, (const char *)digits, count);
    free(digits);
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
