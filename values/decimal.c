/* REXX decimal numbers: exact decimal arithmetic on 64-bit coefficients, rounded to the precision. */
#include "values/decimal.h"
#include "values/blank.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int REXXC_Digits = REXXC_DEFAULT_DIGITS;
int REXXC_Fuzz = 0;
bool REXXC_Engineering = false;
int64_t REXXC_WholeLimit = 1000000000;
int64_t REXXC_DigitsLimit = 1000000000;
int64_t REXXC_ProductLimit = 10000000000;

/* Intermediate results: the products of two coefficients and the aligned sums need up to 38
   decimal digits. */
__extension__ typedef unsigned __int128 Wide;

/* REXX allows exponents of up to nine digits. */
#define EXPONENT_LIMIT 999999999L

/* Whole numbers below 10^(digits - fuzz) keep their value in every operation that rounds to the
   precision and compare exactly at the comparisons' precision. */
static int64_t powerOfTenUpTo18(int digits) {
    if (digits > REXXC_MAX_DIGITS) digits = REXXC_MAX_DIGITS;
    int64_t power = 1;
    while (digits-- > 0) power *= 10;
    return power;
}

static void setWholeLimit(void) {
    REXXC_WholeLimit = powerOfTenUpTo18(REXXC_Digits - REXXC_Fuzz);
    REXXC_DigitsLimit = powerOfTenUpTo18(REXXC_Digits);
    REXXC_ProductLimit = REXXC_Digits < REXXC_MAX_DIGITS ? powerOfTenUpTo18(REXXC_Digits + 1) : INT64_MAX;
}

bool REXXC_SetDigits(long digits) {
    if (digits < 1 || digits > REXXC_DIGITS_LIMIT || digits <= REXXC_Fuzz) return false;
    REXXC_Digits = (int)digits;
    setWholeLimit();
    return true;
}

bool REXXC_SetFuzz(long fuzz) {
    if (fuzz < 0 || fuzz >= REXXC_Digits) return false;
    REXXC_Fuzz = (int)fuzz;
    setWholeLimit();
    return true;
}

size_t REXXC_NumberTextSize(void) { return (size_t)REXXC_Digits + REXXC_NUMBER_TEXT_SIZE; }

/* ---- Digits of wide magnitudes ---- */

/* The powers of ten that fit 64 bits; the wider ones are products of two of them. */
const uint64_t REXXC_PowersOfTen[20] = {1u,
                                         10u,
                                         100u,
                                         1000u,
                                         10000u,
                                         100000u,
                                         1000000u,
                                         10000000u,
                                         100000000u,
                                         1000000000u,
                                         10000000000u,
                                         100000000000u,
                                         1000000000000u,
                                         10000000000000u,
                                         100000000000000u,
                                         1000000000000000u,
                                         10000000000000000u,
                                         100000000000000000u,
                                         1000000000000000000u,
                                         10000000000000000000u};

/* 10^n (1 for n <= 0); beyond 10^38 the wide type wraps, as it would multiplying by ten. */
static Wide powerOfTen(int n) {
    if (n <= 0) return 1;
    if (n < 20) return REXXC_PowersOfTen[n];
    if (n <= 38) return (Wide)REXXC_PowersOfTen[19] * REXXC_PowersOfTen[n - 19];
    Wide power = (Wide)REXXC_PowersOfTen[19] * REXXC_PowersOfTen[19];
    for (n -= 38; n > 0; --n) power *= 10;
    return power;
}

/* magnitude / 10^n for n from 0 to 19: each divisor a constant, which the compiler divides by with
   a multiplication instead of the machine's slow division. */
static inline uint64_t dividePowerOfTen(uint64_t magnitude, int n) {
    switch (n) {
#define DIVIDE_CASE(n, power) \
    case n: return magnitude / power##u;
        DIVIDE_CASE(1, 10)
        DIVIDE_CASE(2, 100)
        DIVIDE_CASE(3, 1000)
        DIVIDE_CASE(4, 10000)
        DIVIDE_CASE(5, 100000)
        DIVIDE_CASE(6, 1000000)
        DIVIDE_CASE(7, 10000000)
        DIVIDE_CASE(8, 100000000)
        DIVIDE_CASE(9, 1000000000)
        DIVIDE_CASE(10, 10000000000)
        DIVIDE_CASE(11, 100000000000)
        DIVIDE_CASE(12, 1000000000000)
        DIVIDE_CASE(13, 10000000000000)
        DIVIDE_CASE(14, 100000000000000)
        DIVIDE_CASE(15, 1000000000000000)
        DIVIDE_CASE(16, 10000000000000000)
        DIVIDE_CASE(17, 100000000000000000)
        DIVIDE_CASE(18, 1000000000000000000)
        DIVIDE_CASE(19, 10000000000000000000)
#undef DIVIDE_CASE
        default: return magnitude;
    }
}

/* The decimal digits of a 64-bit magnitude, without division: the bits give the count or one
   less (log10(2) is about 1233 / 4096), and one comparison with the table tells which. */
static inline int digitCount64(uint64_t magnitude) {
#if defined(__GNUC__)
    if (magnitude == 0) return 1;
    int estimate = ((64 - __builtin_clzll(magnitude)) * 1233) >> 12;
    return estimate + 1 - (magnitude < REXXC_PowersOfTen[estimate]);
#else
    int count = 1;
    while (count < 20 && magnitude >= REXXC_PowersOfTen[count]) ++count;
    return count;
#endif
}

static inline int digitCount(Wide magnitude) {
    if (magnitude <= UINT64_MAX) return digitCount64((uint64_t)magnitude);
    int count = 20;
    while (count < 39 && magnitude >= powerOfTen(count)) ++count;
    return count;
}

static uint64_t magnitudeOf(int64_t coefficient) {
    return coefficient < 0 ? 0u - (uint64_t)coefficient : (uint64_t)coefficient;
}

/* A number being built: sign, magnitude and exponent, with the exponent in a wide type so that
   overflow can be seen before it is stored. */
typedef struct Exact {
    bool negative;
    Wide magnitude;
    int64_t exponent;
} Exact;

static Exact exactOf(RexxDecimal number) {
    return (Exact){number.coefficient < 0, magnitudeOf(number.coefficient), number.exponent};
}

/* quotient and rest of dividend / divisor. Where both fit 64 bits, or the quotient does and the
   machine divides 128 bits by 64 in one instruction, no 128-bit division runs. */
static inline void divideWide(Wide dividend, Wide divisor, Wide *quotient, Wide *rest) {
    if (divisor <= UINT64_MAX) {
        uint64_t narrowDivisor = (uint64_t)divisor;
        if (dividend <= UINT64_MAX) {
            uint64_t narrow = (uint64_t)dividend, kept = narrow / narrowDivisor;
            *quotient = kept;
            *rest = narrow - kept * narrowDivisor;
            return;
        }
#if defined(__GNUC__) && defined(__x86_64__)
        uint64_t high = (uint64_t)(dividend >> 64), low = (uint64_t)dividend;
        if (high < narrowDivisor) { /* the quotient fits 64 bits: divq cannot fault */
            uint64_t kept, remainder;
            __asm__("divq %4" : "=a"(kept), "=d"(remainder) : "a"(low), "d"(high), "rm"(narrowDivisor));
            *quotient = kept;
            *rest = remainder;
            return;
        }
#endif
    }
    *quotient = dividend / divisor;
    *rest = dividend % divisor;
}

/* Rounds half up (away from zero on the magnitude) to at most digits significant digits. */
static inline Exact roundTo(Exact number, int digits) {
    int count = digitCount(number.magnitude);
    if (count <= digits) return number;
    Wide kept = 0;
    if (number.magnitude <= UINT64_MAX) {
        /* The common case divides in 64 bits, which is several times cheaper than 128. */
        uint64_t magnitude = (uint64_t)number.magnitude, divisor = REXXC_PowersOfTen[count - digits];
        uint64_t narrow = dividePowerOfTen(magnitude, count - digits);
        if ((magnitude - narrow * divisor) >= divisor - (magnitude - narrow * divisor)) ++narrow;
        kept = narrow;
    } else {
        Wide divisor = powerOfTen(count - digits), rest = 0;
        divideWide(number.magnitude, divisor, &kept, &rest);
        if (rest * 2 >= divisor) ++kept;
    }
    number.exponent += count - digits;
    if (kept == powerOfTen(digits)) { /* 999.. rounded up to 1000..: one digit too many */
        kept /= 10;
        ++number.exponent;
    }
    number.magnitude = kept;
    return number;
}

/* Removes trailing zeros while the exponent stays below limit. */
static Exact stripZeros(Exact number, int64_t limit) {
    if (number.magnitude <= UINT64_MAX) {
        uint64_t magnitude = (uint64_t)number.magnitude;
        while (magnitude != 0 && number.exponent < limit && magnitude % 10 == 0) {
            magnitude /= 10;
            ++number.exponent;
        }
        number.magnitude = magnitude;
        return number;
    }
    while (number.magnitude != 0 && number.exponent < limit && number.magnitude % 10 == 0) {
        number.magnitude /= 10;
        ++number.exponent;
    }
    return number;
}

/* The rounded number as a result; zero is always 0 × 10^0. */
static inline RexxDecimalStatus finish(Exact number, RexxDecimal *result) {
    number = roundTo(number, REXXC_Digits);
    if (number.magnitude == 0) {
        *result = (RexxDecimal){0, 0};
        return REXXC_DECIMAL_OK;
    }
    int64_t adjusted = number.exponent + digitCount(number.magnitude) - 1;
    if (adjusted > EXPONENT_LIMIT || adjusted < -EXPONENT_LIMIT) return REXXC_DECIMAL_OVERFLOW;
    int64_t coefficient = (int64_t)number.magnitude;
    *result = (RexxDecimal){number.negative ? -coefficient : coefficient, (int32_t)number.exponent};
    return REXXC_DECIMAL_OK;
}

RexxDecimal REXXC_RoundDecimal(RexxDecimal number) {
    RexxDecimal rounded = {0, 0};
    if (finish(exactOf(number), &rounded) != REXXC_DECIMAL_OK) return number;
    return rounded;
}

/* ---- Reading ---- */

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

static const char *skipBlanks(const char *text) {
    while (isRexxBlank(*text)) ++text;
    return text;
}

/* The digits of the mantissa: significant digits beyond the maximum are dropped, noting whether
   the first of them rounds the last digit kept up. */
typedef struct Mantissa {
    uint64_t magnitude;
    int digits;       /* significant digits kept */
    int64_t exponent; /* of the last digit kept */
    bool roundUp;     /* the first digit dropped was 5 or more */
    bool dropping;    /* digits are being dropped */
} Mantissa;

static void takeDigit(Mantissa *mantissa, int digit, bool fraction) {
    if (mantissa->digits == 0 && digit == 0) {
        if (fraction) --mantissa->exponent;
        return;
    }
    if (mantissa->digits < REXXC_MAX_DIGITS) {
        mantissa->magnitude = mantissa->magnitude * 10 + (uint64_t)digit;
        ++mantissa->digits;
        if (fraction) --mantissa->exponent;
        return;
    }
    if (!mantissa->dropping) mantissa->roundUp = digit >= 5;
    mantissa->dropping = true;
    if (!fraction) ++mantissa->exponent;
}

static const char *readMantissa(const char *c, Mantissa *mantissa, bool *any) {
    for (; isDigit(*c); ++c, *any = true) takeDigit(mantissa, *c - '0', false);
    if (*c != '.') return c;
    for (++c; isDigit(*c); ++c, *any = true) takeDigit(mantissa, *c - '0', true);
    return c;
}

/* The exponent after "e": an optional sign and digits (none counts as 0). */
static const char *readExponent(const char *c, int64_t *exponent, bool *valid) {
    bool negative = *c == '-';
    if (*c == '+' || *c == '-') ++c;
    int64_t value = 0;
    for (; isDigit(*c); ++c)
        if (value <= EXPONENT_LIMIT) value = value * 10 + (*c - '0');
    if (value > EXPONENT_LIMIT) *valid = false;
    *exponent = negative ? -value : value;
    return c;
}

/* The common text, read in one pass: an optional minus, digits with at most one point, nothing
   else, and at most REXXC_MAX_DIGITS significant digits. False sends every other text to the
   general reader, which also tells which of them are no number. */
static bool readPlain(const char *c, RexxDecimal *number) {
    bool negative = *c == '-', point = false, any = false;
    if (negative) ++c;
    uint64_t magnitude = 0;
    int digits = 0;
    int64_t fraction = 0;
    for (;; ++c) {
        unsigned digit = (unsigned)(unsigned char)*c - '0';
        if (digit < 10) {
            if (digits == REXXC_MAX_DIGITS) return false;
            magnitude = magnitude * 10 + digit;
            digits += magnitude != 0;
            fraction += point;
            any = true;
        } else if (*c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    /* A fraction so long that its exponent nears the limit goes the general way too. */
    if (*c != '\0' || !any || fraction > 1000000) return false;
    int64_t coefficient = (int64_t)magnitude;
    *number = magnitude == 0 ? (RexxDecimal){0, 0} : (RexxDecimal){negative ? -coefficient : coefficient, (int32_t)-fraction};
    return true;
}

bool REXXC_ReadDecimal(const char *text, RexxDecimal *number) {
    bool complete;
    return REXXC_ReadExactDecimal(text, number, &complete);
}

bool REXXC_ReadExactDecimal(const char *text, RexxDecimal *number, bool *complete) {
    *complete = true;
    if (readPlain(text, number)) return true;
    const char *c = skipBlanks(text);
    bool negative = false;
    if (*c == '+' || *c == '-') {
        negative = *c == '-';
        c = skipBlanks(c + 1);
        if (!isDigit(*c) && !(*c == '.' && isDigit(c[1]))) return false;
    }
    Mantissa mantissa = {0, 0, 0, false, false};
    bool any = false, valid = true;
    if (!isDigit(*c) && *c != '.') return false;
    c = readMantissa(c, &mantissa, &any);
    int64_t exponent = 0;
    if ((*c == 'e' || *c == 'E') && any) c = readExponent(c + 1, &exponent, &valid);
    if (*skipBlanks(c) != '\0' || (!valid && mantissa.magnitude != 0)) return false;
    Exact exact = {negative, mantissa.magnitude, mantissa.exponent + exponent};
    /* Digits were dropped: the number is exact only when they were all zeros, which the mantissa
       does not record, so it is counted inexact. */
    *complete = !mantissa.dropping;
    /* Below 18 digits of precision the digits past the 18th are cut: every operation cuts its
       operands to at most one digit more than the precision and rounds only its result, so
       rounding here could round twice. At 18 they round the 18th. */
    if (REXXC_Digits < REXXC_MAX_DIGITS) mantissa.roundUp = false;
    if (exact.magnitude == 0 && !mantissa.roundUp) {
        *number = (RexxDecimal){0, 0};
        return true;
    }
    /* The text's own exponent decides whether it is a number; rounding to 18 digits may carry
       it one power beyond (9.999999999999999999E+999999999 at 19 digits). */
    int64_t adjusted = exact.exponent + digitCount(exact.magnitude) - 1;
    if (adjusted > EXPONENT_LIMIT || adjusted < -EXPONENT_LIMIT) return false;
    if (mantissa.roundUp) {
        exact.magnitude += 1;
        exact = roundTo(exact, REXXC_MAX_DIGITS);
    }
    int64_t coefficient = (int64_t)exact.magnitude;
    *number = (RexxDecimal){negative ? -coefficient : coefficient, (int32_t)exact.exponent};
    return true;
}

/* ---- Printing ---- */

static size_t putDigits(uint64_t magnitude, char *text) {
    char digits[24];
    size_t count = 0;
    do {
        digits[count++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (size_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    return count;
}

/* The exponent form: the digits with a point after the first (the first one to three under
   engineering, so that the exponent is a multiple of three, with zeros added where the
   coefficient is shorter), then E, the sign and the exponent. */
static size_t exponentForm(const char *digits, size_t count, int64_t adjusted, char *text) {
    size_t whole = 1, length = 0;
    if (REXXC_Engineering) {
        int64_t shift = adjusted % 3;
        if (shift < 0) shift += 3;
        whole += (size_t)shift;
        adjusted -= shift;
    }
    for (size_t i = 0; i < whole; ++i) text[length++] = i < count ? digits[i] : '0';
    if (count > whole) {
        text[length++] = '.';
        memcpy(text + length, digits + whole, count - whole);
        length += count - whole;
    }
    if (adjusted != 0 || !REXXC_Engineering || whole == 1)
        length += (size_t)snprintf(text + length, 24, "E%c%lld", adjusted < 0 ? '-' : '+',
                                   (long long)(adjusted < 0 ? -adjusted : adjusted));
    return length;
}

size_t REXXC_FormatDigits(bool negative, const char *digits, size_t count, int64_t exponent, char *text) {
    size_t length = 0;
    int64_t adjusted = exponent + (int64_t)count - 1;
    if (negative) text[length++] = '-';
    if (exponent >= 0 && (int64_t)count + exponent <= REXXC_Digits) {
        memcpy(text + length, digits, count);
        length += count;
        memset(text + length, '0', (size_t)exponent);
        length += (size_t)exponent;
    } else if (exponent < 0 && adjusted >= -6) {
        int64_t whole = (int64_t)count + exponent; /* digits before the point */
        if (whole <= 0) {
            text[length++] = '0';
            text[length++] = '.';
            memset(text + length, '0', (size_t)-whole);
            length += (size_t)-whole;
            memcpy(text + length, digits, count);
            length += count;
        } else {
            memcpy(text + length, digits, (size_t)whole);
            length += (size_t)whole;
            text[length++] = '.';
            memcpy(text + length, digits + whole, count - (size_t)whole);
            length += count - (size_t)whole;
        }
    } else {
        length += exponentForm(digits, count, adjusted, text + length);
    }
    text[length] = '\0';
    return length;
}

/* A nonzero number with at most REXXC_MAX_DIGITS digits, printed as it stands. */
static size_t printCoefficient(RexxDecimal number, char *text) {
    char digits[24];
    size_t count = putDigits(magnitudeOf(number.coefficient), digits);
    return REXXC_FormatDigits(number.coefficient < 0, digits, count, number.exponent, text);
}

size_t REXXC_FormatDecimal(RexxDecimal number, char *text) {
    /* A result of arithmetic has the precision's digits already. */
    if (REXXC_Digits > REXXC_MAX_DIGITS || magnitudeOf(number.coefficient) >= REXXC_PowersOfTen[REXXC_Digits])
        number = REXXC_RoundDecimal(number);
    if (number.coefficient == 0) {
        memcpy(text, "0", 2);
        return 1;
    }
    return printCoefficient(number, text);
}

size_t REXXC_FormatSettled(RexxDecimal number, char *text) { return printCoefficient(number, text); }

bool REXXC_RoundToPlaces(RexxDecimal number, int places, RexxDecimal *rounded, int *digits) {
    uint64_t magnitude = magnitudeOf(number.coefficient);
    int64_t shift = number.exponent + places; /* the places the coefficient moves left */
    uint64_t shown;
    if (shift >= 0) {
        if (shift > REXXC_MAX_DIGITS || magnitude >= REXXC_PowersOfTen[REXXC_MAX_DIGITS - shift]) return false;
        shown = magnitude * REXXC_PowersOfTen[shift];
    } else if (shift >= -19) {
        /* Half up: the digits dropped are compared with half a unit of the last place kept. */
        int dropped = (int)-shift;
        shown = dividePowerOfTen(magnitude, dropped);
        if (magnitude - shown * REXXC_PowersOfTen[dropped] >= REXXC_PowersOfTen[dropped - 1] * 5u) ++shown;
        if (shown >= REXXC_PowersOfTen[REXXC_MAX_DIGITS]) return false;
    } else {
        shown = 0; /* below half a unit of the last place: the magnitude is under 10^19 */
    }
    *digits = digitCount64(magnitude);
    *rounded = (RexxDecimal){number.coefficient < 0 ? -(int64_t)shown : (int64_t)shown, -places};
    return true;
}

/* ---- Arithmetic ---- */

static bool isZero(RexxDecimal number) { return number.coefficient == 0; }

/* The adjusted exponent: that of the first significant digit. */
static int64_t adjustedExponent(Exact number) { return number.exponent + digitCount(number.magnitude) - 1; }

/* Drops the digits below 10^position, rounding half up when roundHalf is set, else cutting. */
static inline Exact dropBelow(Exact number, int64_t position, bool roundHalf) {
    if (number.exponent >= position) return number;
    int64_t dropped = position - number.exponent;
    if (number.magnitude <= UINT64_MAX) {
        uint64_t magnitude = (uint64_t)number.magnitude;
        uint64_t divisor = dropped < 20 ? REXXC_PowersOfTen[dropped] : 0;
        uint64_t kept = divisor != 0 ? dividePowerOfTen(magnitude, (int)dropped) : 0, rest = magnitude - kept * divisor;
        if (roundHalf && divisor != 0 && rest >= divisor - rest) ++kept;
        number.magnitude = kept;
        number.exponent = position;
        return number;
    }
    Wide divisor = dropped <= digitCount(number.magnitude) ? powerOfTen((int)dropped) : 0;
    Wide kept = divisor != 0 ? number.magnitude / divisor : 0;
    if (roundHalf && divisor != 0 && (number.magnitude % divisor) * 2 >= divisor) ++kept;
    number.magnitude = kept;
    number.exponent = position;
    return number;
}

/* The sum of two operands that lie within the window of the sum's digits (no digit of either is
   dropped, nor of the sum below its last place), computed in 64 bits when the aligned operands
   and the sum fit them; sum holds the exponent and the larger operand's sign already. */
static bool narrowSum(Exact left, Exact right, Exact *sum) {
    int64_t exponent = sum->exponent;
    if (left.magnitude > UINT64_MAX || right.magnitude > UINT64_MAX || left.exponent - exponent >= 19 ||
        right.exponent - exponent >= 19)
        return false;
    uint64_t leftScaled, rightScaled, magnitude;
    if (__builtin_mul_overflow((uint64_t)left.magnitude, REXXC_PowersOfTen[left.exponent - exponent], &leftScaled) ||
        __builtin_mul_overflow((uint64_t)right.magnitude, REXXC_PowersOfTen[right.exponent - exponent], &rightScaled))
        return false;
    if (left.negative == right.negative) {
        if (__builtin_add_overflow(leftScaled, rightScaled, &magnitude)) return false;
    } else if (leftScaled >= rightScaled) {
        magnitude = leftScaled - rightScaled;
    } else {
        magnitude = rightScaled - leftScaled;
        sum->negative = right.negative;
    }
    sum->magnitude = magnitude;
    return true;
}

/* The sum of two nonzero numbers keeps the digits of the precision counted from the first digit of
   the larger operand, as the reference computes it: the operands lose what lies more than one
   digit below the last of them, and the sum is rounded at that last digit (so 15.4 - 9.5787 is
   5.821 at five digits), or to the precision when it carries into a new first digit. Aligned at most one digit below that window, both fit the wide type. */
static RexxDecimalStatus add(Exact left, Exact right, RexxDecimal *result) {
    if (adjustedExponent(left) < adjustedExponent(right)) {
        Exact swap = left;
        left = right;
        right = swap;
    }
    int64_t larger = adjustedExponent(left), last = larger - REXXC_Digits + 1;
    int64_t exponent = left.exponent < right.exponent ? left.exponent : right.exponent;
    Exact sum = {left.negative, 0, exponent};
    /* Nothing is dropped, of the operands or of the sum (whether it carries or not). */
    if (exponent >= last && narrowSum(left, right, &sum)) return finish(sum, result);
    left = dropBelow(left, last - 1, false);
    right = dropBelow(right, last - 1, false);
    exponent = left.exponent < right.exponent ? left.exponent : right.exponent;
    sum.exponent = exponent;
    Wide leftScaled = left.magnitude * powerOfTen((int)(left.exponent - exponent));
    Wide rightScaled = right.magnitude * powerOfTen((int)(right.exponent - exponent));
    if (left.negative == right.negative) {
        sum.magnitude = leftScaled + rightScaled;
    } else if (leftScaled >= rightScaled) {
        sum.magnitude = leftScaled - rightScaled;
    } else {
        sum.magnitude = rightScaled - leftScaled;
        sum.negative = right.negative;
    }
    /* A sum that carries into a new first digit is rounded once, to the precision: at five digits
       0.953147 + 0.1799 is 1.1330. */
    if (adjustedExponent(sum) > larger) return finish(sum, result);
    return finish(dropBelow(sum, last, true), result);
}

/* The operand of a product or of a division of any kind as the reference reads it: cut (not
   rounded) to one digit more than the precision. */
static inline Exact operandOf(Exact number) {
    int count = digitCount(number.magnitude);
    if (count <= REXXC_Digits + 1) return number;
    return dropBelow(number, number.exponent + count - REXXC_Digits - 1, false);
}

/* The product of the operands cut to one digit more than the precision. A product one digit
   shorter than its operands together is rounded to one digit more than the precision first,
   then to the precision, as the reference rounds it: at nine digits 11.7649 * 1.00001 (exactly
   11.765017649) is 11.7650177, where 53507 * 28.5 (1524949.5, as long as its operands) is
   1.5249E+6 at five. */
static RexxDecimalStatus multiply(Exact left, Exact right, RexxDecimal *result) {
    left = operandOf(left);
    right = operandOf(right);
    Exact product = {left.negative != right.negative, left.magnitude * right.magnitude, left.exponent + right.exponent};
    int count = digitCount(product.magnitude);
    if (count > REXXC_Digits + 1 && count == digitCount(left.magnitude) + digitCount(right.magnitude) - 1)
        product = roundTo(product, REXXC_Digits + 1);
    return finish(product, result);
}

/* The quotient to one digit more than the precision, truncated (enough to round half up). A
   quotient that ends within the precision is the exact one, without zeros at its end (6 / 2 is 3,
   4.00 / 2 is 2, 1e10 / 2 is 5E+9); any other is rounded and loses the zeros at the end of its
   fraction only (at nine digits 86595 / 841.99 / 7.1746416 is 14.334603, but 49.49232 /
   -815e-17 is -6.07267730E+15), as the reference's long division gives them. */
static RexxDecimalStatus divide(Exact left, Exact right, RexxDecimal *result) {
    left = operandOf(left);
    right = operandOf(right);
    int divisorDigits = digitCount(right.magnitude);
    int64_t own = left.exponent - right.exponent;
    if (right.magnitude == powerOfTen(divisorDigits - 1)) {
        /* A power of ten only moves the exponent: the quotient is exact, and loses its zeros as
           the exact quotient below does (the long division's added zeros go first). */
        Exact exact = stripZeros((Exact){left.negative != right.negative, left.magnitude, own - (divisorDigits - 1)}, own > 0 ? own : 0);
        if (digitCount(exact.magnitude) <= REXXC_Digits) return finish(exact, result);
    }
    int shift = REXXC_Digits + 1 + divisorDigits - digitCount(left.magnitude);
    if (shift < 0) shift = 0;
    Wide dividend = left.magnitude * powerOfTen(shift), rest = 0;
    Exact quotient = {left.negative != right.negative, 0, left.exponent - right.exponent - shift};
    divideWide(dividend, right.magnitude, &quotient.magnitude, &rest);
    if (rest == 0) {
        /* An exact quotient loses the zeros at its end down to the place the operands' own
           digits reach, and those of its fraction: 1.2000E+10 / 4 is 3.000E+9, 4.00 / 2 is 2. */
        Exact exact = stripZeros(quotient, own > 0 ? own : 0);
        if (digitCount(exact.magnitude) <= REXXC_Digits) return finish(exact, result);
    }
    return finish(stripZeros(roundTo(quotient, REXXC_Digits), 0), result);
}

/* The integer part of left / right, exactly, or false when it has more digits than the precision. */
static bool integerQuotient(Exact left, Exact right, Wide *quotient) {
    /* Zero divided by anything is zero, however small the divisor. */
    if (left.magnitude == 0) {
        *quotient = 0;
        return true;
    }
    int64_t difference = left.exponent - right.exponent;
    if (difference >= 0) {
        /* left.magnitude × 10^difference / right.magnitude: too many digits once the scaled
           dividend passes 10^(precision + digits of the divisor). */
        int limit = REXXC_Digits + digitCount(right.magnitude);
        if (digitCount(left.magnitude) + difference > limit) return false;
        Wide rest = 0;
        divideWide(left.magnitude * powerOfTen((int)difference), right.magnitude, quotient, &rest);
    } else {
        int64_t divisorDigits = digitCount(right.magnitude) - difference;
        if (divisorDigits > digitCount(left.magnitude)) {
            *quotient = 0;
            return true;
        }
        Wide rest = 0;
        divideWide(left.magnitude, right.magnitude * powerOfTen((int)-difference), quotient, &rest);
    }
    return digitCount(*quotient) <= REXXC_Digits;
}

static RexxDecimalStatus integerDivide(Exact left, Exact right, RexxDecimal *result) {
    Wide quotient = 0;
    if (!integerQuotient(left, right, &quotient)) return REXXC_DECIMAL_TOO_MANY_DIGITS;
    return finish((Exact){left.negative != right.negative, quotient, 0}, result);
}

/* left - (left % right) × right, with the sign of left, rounded; trailing zeros after the point
   go. */
static RexxDecimalStatus remainderOf(Exact left, Exact right, RexxDecimal *result) {
    Wide quotient = 0;
    if (!integerQuotient(left, right, &quotient)) return REXXC_DECIMAL_TOO_MANY_DIGITS;
    if (quotient == 0) return finish(stripZeros(roundTo(left, REXXC_Digits), 0), result);
    int64_t exponent = left.exponent < right.exponent ? left.exponent : right.exponent;
    Wide dividend = left.magnitude * powerOfTen((int)(left.exponent - exponent));
    Wide divisor = right.magnitude * powerOfTen((int)(right.exponent - exponent));
    Exact rest = {left.negative, dividend - quotient * divisor, exponent};
    /* Rounded before its zeros go: at five digits 7426.5651505 // 7.13044 is 3.772. */
    return finish(stripZeros(roundTo(rest, REXXC_Digits), 0), result);
}

/* The whole number of a power's exponent, or false. */
static bool wholeExponent(Exact number, int64_t *whole) {
    Wide magnitude = number.magnitude;
    int64_t exponent = number.exponent;
    for (; exponent < 0; ++exponent) {
        if (magnitude % 10 != 0) return false;
        magnitude /= 10;
    }
    if (digitCount(magnitude) + exponent > 9) return false;
    magnitude *= powerOfTen((int)exponent);
    *whole = number.negative ? -(int64_t)magnitude : (int64_t)magnitude;
    return true;
}

/* One step of a power, as the reference takes it: the product of the operands (each of at most
   one digit more than the precision) kept to one digit more than the precision when it is a digit
   shorter than the two together, else rounded to the precision; the next step reads it so. */
static bool powerStep(Exact *product, Exact factor) {
    int operandDigits = digitCount(product->magnitude) + digitCount(factor.magnitude);
    Exact next = {product->negative != factor.negative, product->magnitude * factor.magnitude,
                  product->exponent + factor.exponent};
    *product = roundTo(next, digitCount(next.magnitude) == operandDigits - 1 ? REXXC_Digits + 1 : REXXC_Digits);
    return llabs(adjustedExponent(*product)) <= EXPONENT_LIMIT;
}

/* REXX's power, as the reference computes it: the base cut to one digit more than the precision,
   then from the second highest bit of the exponent down, a square at each bit and a product with
   the base where the bit is set (see powerStep); the result is rounded to the precision and loses
   the zeros at the end of its fraction. A negative power is the reciprocal of the positive one. */
static RexxDecimalStatus raise(Exact base, Exact exponentNumber, RexxDecimal *result) {
    int64_t exponent = 0;
    if (!wholeExponent(exponentNumber, &exponent)) return REXXC_DECIMAL_NOT_WHOLE;
    uint64_t count = exponent < 0 ? (uint64_t)-exponent : (uint64_t)exponent;
    if (base.magnitude == 0) {
        if (exponent < 0) return REXXC_DECIMAL_DIVISION_BY_ZERO;
        *result = (RexxDecimal){exponent == 0 ? 1 : 0, 0};
        return REXXC_DECIMAL_OK;
    }
    if (count == 0) return finish((Exact){false, 1, 0}, result);
    base = operandOf(base);
    Exact product = base;
    uint64_t bit = 1;
    while (bit <= count / 2) bit <<= 1;
    for (bit >>= 1; bit != 0; bit >>= 1) {
        if (!powerStep(&product, product)) return REXXC_DECIMAL_OVERFLOW;
        if ((count & bit) != 0 && !powerStep(&product, base)) return REXXC_DECIMAL_OVERFLOW;
    }
    if (exponent < 0) {
        RexxDecimalStatus status = divide((Exact){false, 1, 0}, (Exact){false, product.magnitude, product.exponent}, result);
        if (product.negative) result->coefficient = -result->coefficient;
        return status;
    }
    return finish(stripZeros(roundTo(product, REXXC_Digits), 0), result);
}

RexxDecimalStatus REXXC_DecimalOperation(RexxDecimalOperation operation, RexxDecimal left, RexxDecimal right,
                                         RexxDecimal *result) {
    if ((operation == REXXC_DECIMAL_ADD || operation == REXXC_DECIMAL_SUBTRACT) && left.exponent == right.exponent &&
        left.coefficient != 0 && right.coefficient != 0 && REXXC_WithinDigits(left.coefficient) &&
        REXXC_WithinDigits(right.coefficient) && left.exponent <= EXPONENT_LIMIT - REXXC_MAX_DIGITS &&
        left.exponent >= -EXPONENT_LIMIT) {
        /* Two nonzero numbers of the same exponent and of no more digits than the precision lie
           within the sum's window: a sum that stays within the precision is exact, in 64 bits. */
        int64_t sum = operation == REXXC_DECIMAL_ADD ? left.coefficient + right.coefficient
                                                     : left.coefficient - right.coefficient;
        if (REXXC_WithinDigits(sum)) {
            *result = sum == 0 ? (RexxDecimal){0, 0} : (RexxDecimal){sum, left.exponent};
            return REXXC_DECIMAL_OK;
        }
    }
    Exact l = exactOf(left), r = exactOf(right);
    switch (operation) {
        case REXXC_DECIMAL_SUBTRACT:
            r.negative = !r.negative;
            /* fall through */
        case REXXC_DECIMAL_ADD:
            /* Adding zero gives the other operand, rounded: 1E+9 + 0 stays 1E+9. */
            if (isZero(right)) return finish(l, result);
            if (isZero(left)) return finish(r, result);
            return add(l, r, result);
        case REXXC_DECIMAL_MULTIPLY: {
            /* Two magnitudes of 32 bits whose product is within the precision multiply exactly in
               64 bits, with no operand cut and no rounding (a zero product is 0 × 10^0). */
            int64_t exponent = left.exponent + right.exponent;
            uint64_t product = (uint64_t)l.magnitude * (uint64_t)r.magnitude;
            if (l.magnitude <= UINT32_MAX && r.magnitude <= UINT32_MAX && product < (uint64_t)REXXC_DigitsLimit &&
                exponent <= EXPONENT_LIMIT - REXXC_MAX_DIGITS && exponent >= -EXPONENT_LIMIT) {
                int64_t coefficient = l.negative != r.negative ? -(int64_t)product : (int64_t)product;
                *result = product == 0 ? (RexxDecimal){0, 0} : (RexxDecimal){coefficient, exponent};
                return REXXC_DECIMAL_OK;
            }
            return multiply(l, r, result);
        }
        case REXXC_DECIMAL_DIVIDE:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            if (isZero(left)) return finish((Exact){false, 0, 0}, result);
            return divide(l, r, result);
        case REXXC_DECIMAL_INTEGER_DIVIDE:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            return integerDivide(operandOf(l), operandOf(r), result);
        case REXXC_DECIMAL_REMAINDER:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            return remainderOf(operandOf(l), operandOf(r), result);
        case REXXC_DECIMAL_POWER: return raise(l, r, result);
    }
    return REXXC_DECIMAL_OK;
}

/* ---- Comparison ---- */

/* The number as the numeric comparisons see it, as the reference has them: cut to the digits of
   the comparisons' precision, with half a unit of the last digit kept when the first digit cut
   away is 5 or more (at two digits 116 and 119 are equal, 116 and 120 are not, 110 > 105). */
static Exact comparand(Exact number) {
    int digits = REXXC_Digits - REXXC_Fuzz, count = digitCount(number.magnitude);
    if (count <= digits) return number;
    Wide kept = number.magnitude / powerOfTen(count - digits - 1), last = kept % 10;
    number.magnitude = kept - last + (last >= 5 ? 5 : 0);
    number.exponent += count - digits - 1;
    return number;
}

int REXXC_CompareDecimals(RexxDecimal left, RexxDecimal right) {
    Exact l = comparand(exactOf(left)), r = comparand(exactOf(right));
    int sign = l.magnitude == 0 ? 0 : l.negative ? -1 : 1;
    int otherSign = r.magnitude == 0 ? 0 : r.negative ? -1 : 1;
    if (sign != otherSign || sign == 0) return sign - otherSign;
    int order = 0;
    int64_t leftAdjusted = adjustedExponent(l), rightAdjusted = adjustedExponent(r);
    if (leftAdjusted != rightAdjusted) {
        order = leftAdjusted < rightAdjusted ? -1 : 1;
    } else {
        /* Same first digit position: pad the shorter coefficient to the other's length. */
        int leftDigits = digitCount(l.magnitude), rightDigits = digitCount(r.magnitude);
        Wide a = l.magnitude * powerOfTen(rightDigits > leftDigits ? rightDigits - leftDigits : 0);
        Wide b = r.magnitude * powerOfTen(leftDigits > rightDigits ? leftDigits - rightDigits : 0);
        order = a < b ? -1 : a > b ? 1 : 0;
    }
    return sign * order;
}

/* ---- Other views ---- */

/* 10^exponent by repeated squaring (the program need not link the mathematics library). */
static long double floatingPowerOfTen(int32_t exponent) {
    long double result = 1.0L, base = 10.0L;
    for (uint32_t n = exponent < 0 ? 0u - (uint32_t)exponent : (uint32_t)exponent; n != 0; n >>= 1) {
        if (n & 1u) result *= base;
        base *= base;
    }
    return exponent < 0 ? 1.0L / result : result;
}

/* Powers of ten up to 10^27 are exact in the extended type (5^27 fits its 64-bit mantissa). */
static const long double floatingPowers[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                               1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                               1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

long double REXXC_DecimalToFloating(RexxDecimal number) {
    long double value = (long double)number.coefficient;
    int32_t exponent = (int32_t)number.exponent;
    /* One rounding for most numbers. */
    if (exponent < 0 && exponent >= -27) return value / floatingPowers[-exponent];
    if (exponent > 0 && exponent <= 27) return value * floatingPowers[exponent];
    return exponent == 0 ? value : value * floatingPowerOfTen(exponent);
}

bool REXXC_DecimalFromFloating(long double floating, RexxDecimal *number) {
    if (!isfinite(floating)) return false;
    char text[64];
    /* The floating view holds no more digits than REXXC_MAX_DIGITS. */
    snprintf(text, sizeof text, "%.*Le", (REXXC_Digits < REXXC_MAX_DIGITS ? REXXC_Digits : REXXC_MAX_DIGITS) - 1, floating);
    RexxDecimal read = {0, 0};
    if (!REXXC_ReadDecimal(text, &read)) return false;
    Exact exact = stripZeros(exactOf(read), 0);
    return finish(exact, number) == REXXC_DECIMAL_OK;
}

bool REXXC_DecimalToWhole(RexxDecimal number, int64_t *whole) {
    Exact exact = stripZeros(exactOf(number), 0);
    if (exact.exponent < 0 || digitCount(exact.magnitude) + exact.exponent > 18) return false;
    int64_t value = (int64_t)(exact.magnitude * powerOfTen((int)exact.exponent));
    *whole = exact.negative ? -value : value;
    return true;
}
