/* REXX decimal numbers of any length: the arithmetic of decimal.c on GMP coefficients, for precisions above 18 digits. */
#include "values/decimal.h"

#include <gmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "values/digits.h"
#include "values/fatal.h"
#include "values/values.h"

/* REXX allows exponents of up to nine digits. */
#define EXPONENT_LIMIT 999999999L

/* A number: the magnitude times 10^exponent, with its sign. Zero is 0 × 10^0. */
typedef struct Long {
    mpz_t magnitude;
    bool negative;
    int64_t exponent;
} Long;

static void initLong(Long *number) {
    mpz_init(number->magnitude);
    number->negative = false;
    number->exponent = 0;
}

static void clearLong(Long *number) { mpz_clear(number->magnitude); }

/* ---- Scratch blocks of the module ---- */

static void *grow(void *block, size_t size) {
    void *grown = realloc(block, size);
    if (grown == NULL) REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, NULL);
    return grown;
}

/* A block of at least size bytes, kept between calls. */
typedef struct Scratch {
    char *text;
    size_t size;
} Scratch;

static char *scratchOf(Scratch *scratch, size_t size) {
    if (scratch->size < size) {
        scratch->text = grow(scratch->text, size);
        scratch->size = size;
    }
    return scratch->text;
}

static Scratch resultText, digitText, readText;

/* ---- Powers of ten and digit counts ---- */

/* The powers the operations ask for again and again (the precision's, the alignment of the same
   operands), kept in a small table by exponent. */
enum { POWER_CACHE = 64 };
static struct {
    bool made;
    unsigned long exponent;
    mpz_t power;
} powers[POWER_CACHE];

static const mpz_t *powerOfTen(unsigned long exponent) {
    unsigned slot = (unsigned)(exponent % POWER_CACHE);
    if (!powers[slot].made) {
        mpz_init(powers[slot].power);
        powers[slot].made = true;
    } else if (powers[slot].exponent == exponent) {
        return (const mpz_t *)&powers[slot].power;
    }
    mpz_ui_pow_ui(powers[slot].power, 10, exponent);
    powers[slot].exponent = exponent;
    return (const mpz_t *)&powers[slot].power;
}

/* The decimal digits of a magnitude (1 for zero); GMP's estimate is exact or one too many. */
static int64_t digitCount(const mpz_t magnitude) {
    if (mpz_sgn(magnitude) == 0) return 1;
    size_t estimate = mpz_sizeinbase(magnitude, 10);
    if (estimate > 1 && mpz_cmp(magnitude, *powerOfTen(estimate - 1)) < 0) --estimate;
    return (int64_t)estimate;
}

static int64_t adjustedExponent(const Long *number) { return number->exponent + digitCount(number->magnitude) - 1; }

static bool isZero(const Long *number) { return mpz_sgn(number->magnitude) == 0; }

/* ---- Rounding ---- */

/* Drops the digits below 10^position, rounding half up on the magnitude, when there are any. */
static void roundAt(Long *number, int64_t position) {
    if (number->exponent >= position) return;
    unsigned long dropped = (unsigned long)(position - number->exponent);
    if ((int64_t)dropped > digitCount(number->magnitude)) {
        mpz_set_ui(number->magnitude, 0);
    } else {
        mpz_t rest;
        mpz_init(rest);
        mpz_tdiv_qr(number->magnitude, rest, number->magnitude, *powerOfTen(dropped));
        mpz_mul_2exp(rest, rest, 1);
        if (mpz_cmp(rest, *powerOfTen(dropped)) >= 0) mpz_add_ui(number->magnitude, number->magnitude, 1);
        mpz_clear(rest);
    }
    number->exponent = position;
}

/* Drops the digits below 10^position without rounding. */
static void truncateAt(Long *number, int64_t position) {
    if (number->exponent >= position) return;
    unsigned long dropped = (unsigned long)(position - number->exponent);
    if ((int64_t)dropped > digitCount(number->magnitude))
        mpz_set_ui(number->magnitude, 0);
    else
        mpz_tdiv_q(number->magnitude, number->magnitude, *powerOfTen(dropped));
    number->exponent = position;
}

/* Rounds half up to at most digits significant digits. */
static void roundTo(Long *number, int64_t digits) {
    /* GMP's estimate is never below the count: within the precision, no power of ten is needed. */
    if ((int64_t)mpz_sizeinbase(number->magnitude, 10) <= digits) return;
    int64_t count = digitCount(number->magnitude);
    if (count <= digits) return;
    roundAt(number, number->exponent + count - digits);
    if (digitCount(number->magnitude) > digits) { /* 999.. rounded up to 1000.. */
        mpz_tdiv_q_ui(number->magnitude, number->magnitude, 10);
        ++number->exponent;
    }
}

/* Removes trailing zeros while the exponent stays below limit. */
static void stripZeros(Long *number, int64_t limit) {
    if (isZero(number)) return;
    while (number->exponent < limit && mpz_divisible_ui_p(number->magnitude, 10)) {
        mpz_divexact_ui(number->magnitude, number->magnitude, 10);
        ++number->exponent;
    }
}

/* The number rounded to the precision as a result; zero is always 0 × 10^0. */
static RexxDecimalStatus finish(Long *number) {
    roundTo(number, REXXC_Digits);
    if (isZero(number)) {
        number->negative = false;
        number->exponent = 0;
        return REXXC_DECIMAL_OK;
    }
    /* The adjusted exponent is that of GMP's estimate or one less; the exact one is needed only
       near the limits. */
    int64_t estimate = number->exponent + (int64_t)mpz_sizeinbase(number->magnitude, 10) - 1;
    if (estimate <= EXPONENT_LIMIT && estimate - 1 >= -EXPONENT_LIMIT) return REXXC_DECIMAL_OK;
    int64_t adjusted = adjustedExponent(number);
    return adjusted > EXPONENT_LIMIT || adjusted < -EXPONENT_LIMIT ? REXXC_DECIMAL_OVERFLOW : REXXC_DECIMAL_OK;
}

/* ---- Reading and printing ---- */

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

/* ---- Results just computed ----
   A long result is mostly an operand of one of the next operations (f = f * i, e = e + t): the
   last few are kept beside their texts, so that reading such a text again copies the number in
   time proportional to its length instead of converting its digits. */

/* Texts shorter than this are read faster than they are compared. */
enum { RECENT_COUNT = 4, RECENT_LEAST_LENGTH = 64 };

static struct {
    bool made;
    Scratch text;
    size_t length;
    Long number;
} recent[RECENT_COUNT];
static unsigned nextRecent;

/* Whether readLong gives the number itself for its printed text: the significant digits of the
   text are those of the magnitude (no zeros added to fill a whole part or an engineering
   mantissa), and the point and the exponent of the text make the number's exponent. */
static bool readsBackAs(const char *text, const Long *number, size_t digitsOfMagnitude) {
    const char *c = text;
    if (*c == '-') ++c;
    size_t significant = 0;
    int64_t exponent = 0;
    bool point = false;
    for (; isDigit(*c) || *c == '.'; ++c) {
        if (*c == '.') point = true;
        else {
            if (significant > 0 || *c != '0') ++significant;
            if (point) --exponent;
        }
    }
    if (*c == 'E') exponent += strtol(c + 1, NULL, 10);
    return significant == digitsOfMagnitude && exponent == number->exponent;
}

static void rememberResult(const char *text, size_t length, const Long *number, size_t digitsOfMagnitude) {
    if (length < RECENT_LEAST_LENGTH || !readsBackAs(text, number, digitsOfMagnitude)) return;
    unsigned slot = nextRecent++ % RECENT_COUNT;
    if (!recent[slot].made) {
        initLong(&recent[slot].number);
        recent[slot].made = true;
    }
    memcpy(scratchOf(&recent[slot].text, length + 1), text, length + 1);
    recent[slot].length = length;
    mpz_set(recent[slot].number.magnitude, number->magnitude);
    recent[slot].number.negative = number->negative;
    recent[slot].number.exponent = number->exponent;
}

static bool readRecent(const char *text, size_t length, Long *number) {
    if (length < RECENT_LEAST_LENGTH) return false;
    for (unsigned slot = 0; slot < RECENT_COUNT; ++slot) {
        if (!recent[slot].made || recent[slot].length != length || memcmp(recent[slot].text.text, text, length) != 0)
            continue;
        mpz_set(number->magnitude, recent[slot].number.magnitude);
        number->negative = recent[slot].number.negative;
        number->exponent = recent[slot].number.exponent;
        return true;
    }
    return false;
}

/* The number of a text that REXXC_ReadDecimal takes for one: its digits, all of them, with the
   point and the exponent worked into the exponent. */
static void readLong(const char *text, Long *number) {
    size_t length = strlen(text);
    if (readRecent(text, length, number)) return;
    char *digits = scratchOf(&readText, length + 2);
    size_t count = 0;
    int64_t exponent = 0;
    const char *c = text;
    while (*c == ' ' || *c == '\t') ++c;
    number->negative = *c == '-';
    if (*c == '+' || *c == '-') ++c;
    while (*c == ' ' || *c == '\t') ++c;
    for (; isDigit(*c); ++c) digits[count++] = *c;
    if (*c == '.')
        for (++c; isDigit(*c); ++c, --exponent) digits[count++] = *c;
    if ((*c == 'e' || *c == 'E') && count > 0) exponent += strtol(c + 1, NULL, 10);
    digits[count] = '\0';
    if (count == 0) mpz_set_ui(number->magnitude, 0);
    else mpz_set_str(number->magnitude, digits, 10);
    number->exponent = exponent;
    if (isZero(number)) {
        number->negative = false;
        number->exponent = 0;
    }
}

/* The printed form of a rounded number, in the module's result block. */
static const char *printLong(const Long *number, size_t *length) {
    if (isZero(number)) {
        *length = 1;
        return strcpy(scratchOf(&resultText, 2), "0");
    }
    size_t size = mpz_sizeinbase(number->magnitude, 10) + 2;
    char *digits = mpz_get_str(scratchOf(&digitText, size), 10, number->magnitude);
    size_t count = strlen(digits);
    char *text = scratchOf(&resultText, count + REXXC_NumberTextSize());
    *length = REXXC_FormatDigits(number->negative, digits, count, number->exponent, text);
    return text;
}

/* ---- Arithmetic ---- */

/* left becomes left + right, exactly, with the sign of the result. */
static void addExactly(Long *left, const Long *right) {
    int64_t exponent = left->exponent < right->exponent ? left->exponent : right->exponent;
    mpz_t other;
    mpz_init(other);
    mpz_mul(left->magnitude, left->magnitude, *powerOfTen((unsigned long)(left->exponent - exponent)));
    mpz_mul(other, right->magnitude, *powerOfTen((unsigned long)(right->exponent - exponent)));
    left->exponent = exponent;
    if (left->negative == right->negative) {
        mpz_add(left->magnitude, left->magnitude, other);
    } else if (mpz_cmp(left->magnitude, other) >= 0) {
        mpz_sub(left->magnitude, left->magnitude, other);
    } else {
        mpz_sub(left->magnitude, other, left->magnitude);
        left->negative = right->negative;
    }
    mpz_clear(other);
}

/* The sum keeps the digits of the precision counted from the first digit of the larger operand:
   the operands lose what lies more than one digit below them, and the sum is rounded at the last
   of them (so 15.4 - 9.5787 is 5.821 at five digits, as the reference prints it). */
static RexxDecimalStatus add(Long *left, Long *right) {
    if (isZero(right)) return finish(left);
    if (isZero(left)) {
        mpz_swap(left->magnitude, right->magnitude);
        left->negative = right->negative;
        left->exponent = right->exponent;
        return finish(left);
    }
    int64_t larger = adjustedExponent(left) > adjustedExponent(right) ? adjustedExponent(left) : adjustedExponent(right);
    int64_t last = larger - REXXC_Digits + 1;
    truncateAt(left, last - 1);
    truncateAt(right, last - 1);
    addExactly(left, right);
    /* A sum that carries into a new first digit is rounded once, to the precision (see add in
       decimal.c). */
    if (adjustedExponent(left) <= larger) roundAt(left, last);
    return finish(left);
}

/* An operand of a product or of a division of any kind cut to one digit more than the precision
   (see operandOf in decimal.c). */
static void cutOperand(Long *number) {
    int64_t count = digitCount(number->magnitude);
    if (count > REXXC_Digits + 1) truncateAt(number, number->exponent + count - REXXC_Digits - 1);
}

/* The product of the operands cut to one digit more than the precision; one a digit shorter than
   its operands together is rounded to one digit more first, then to the precision, as the
   reference rounds it (see multiply in decimal.c). */
static RexxDecimalStatus multiply(Long *left, Long *right) {
    cutOperand(left);
    cutOperand(right);
    int64_t operandDigits = digitCount(left->magnitude) + digitCount(right->magnitude);
    mpz_mul(left->magnitude, left->magnitude, right->magnitude);
    left->exponent += right->exponent;
    left->negative = left->negative != right->negative;
    int64_t count = digitCount(left->magnitude);
    if (count > REXXC_Digits + 1 && count == operandDigits - 1) roundTo(left, REXXC_Digits + 1);
    return finish(left);
}

/* The quotient to one digit more than the precision, truncated (enough to round half up); one
   that ends within the precision is the exact one without zeros at its end, any other is rounded
   and loses the zeros at the end of its fraction only (see divide in decimal.c). */
static RexxDecimalStatus divide(Long *left, Long *right) {
    cutOperand(left);
    cutOperand(right);
    int64_t shift = REXXC_Digits + 1 + digitCount(right->magnitude) - digitCount(left->magnitude);
    if (shift < 0) shift = 0;
    mpz_t rest;
    mpz_init(rest);
    mpz_mul(left->magnitude, left->magnitude, *powerOfTen((unsigned long)shift));
    mpz_tdiv_qr(left->magnitude, rest, left->magnitude, right->magnitude);
    bool exact = mpz_sgn(rest) == 0;
    mpz_clear(rest);
    int64_t own = left->exponent - right->exponent; /* see divide in decimal.c */
    left->exponent = own - shift;
    left->negative = left->negative != right->negative;
    if (exact) stripZeros(left, own > 0 ? own : 0);
    if (!exact || digitCount(left->magnitude) > REXXC_Digits) {
        roundTo(left, REXXC_Digits);
        stripZeros(left, 0);
    }
    return finish(left);
}

/* The magnitudes of both operands at their common exponent, into a and b. */
static int64_t aligned(const Long *left, const Long *right, mpz_t a, mpz_t b) {
    int64_t exponent = left->exponent < right->exponent ? left->exponent : right->exponent;
    mpz_mul(a, left->magnitude, *powerOfTen((unsigned long)(left->exponent - exponent)));
    mpz_mul(b, right->magnitude, *powerOfTen((unsigned long)(right->exponent - exponent)));
    return exponent;
}

/* The integer part of left / right into quotient, and the rest (at the common exponent, which
   is answered) into rest; false when the quotient has more digits than the precision. */
static bool integerQuotient(const Long *left, const Long *right, mpz_t quotient, mpz_t rest, int64_t *exponent) {
    if (adjustedExponent(left) - adjustedExponent(right) >= REXXC_Digits + 1) return false;
    mpz_t divisor;
    mpz_init(divisor);
    if (adjustedExponent(left) < adjustedExponent(right)) { /* no alignment: the exponents may lie far apart */
        mpz_set_ui(quotient, 0);
        mpz_set(rest, left->magnitude);
        *exponent = left->exponent;
    } else {
        *exponent = aligned(left, right, rest, divisor);
        mpz_tdiv_qr(quotient, rest, rest, divisor);
    }
    mpz_clear(divisor);
    return digitCount(quotient) <= REXXC_Digits;
}

static RexxDecimalStatus integerDivide(Long *left, const Long *right) {
    mpz_t rest;
    mpz_init(rest);
    int64_t exponent = 0;
    bool fits = integerQuotient(left, right, left->magnitude, rest, &exponent);
    mpz_clear(rest);
    if (!fits) return REXXC_DECIMAL_TOO_MANY_DIGITS;
    left->exponent = 0;
    left->negative = left->negative != right->negative;
    return finish(left);
}

/* left - (left % right) × right, with the sign of left; trailing zeros after the point go. */
static RexxDecimalStatus remainderOf(Long *left, const Long *right) {
    mpz_t quotient;
    mpz_init(quotient);
    int64_t exponent = 0;
    bool fits = integerQuotient(left, right, quotient, left->magnitude, &exponent);
    mpz_clear(quotient);
    if (!fits) return REXXC_DECIMAL_TOO_MANY_DIGITS;
    left->exponent = exponent;
    roundTo(left, REXXC_Digits); /* rounded before its zeros go (see remainderOf in decimal.c) */
    stripZeros(left, 0);
    return finish(left);
}

/* The whole number of a power's exponent (at most nine digits), or false. */
static bool wholeExponent(Long *number, long *whole) {
    stripZeros(number, 0);
    if (number->exponent < 0 || digitCount(number->magnitude) + number->exponent > 9) return false;
    mpz_mul(number->magnitude, number->magnitude, *powerOfTen((unsigned long)number->exponent));
    *whole = mpz_get_si(number->magnitude);
    if (number->negative) *whole = -*whole;
    return true;
}

/* One step of a power (as powerStep in decimal.c): the product kept to one digit more than the
   precision when it is a digit shorter than its operands together, else rounded to the precision. */
static bool powerStep(Long *product, const Long *factor) {
    int64_t operandDigits = digitCount(product->magnitude) + digitCount(factor->magnitude);
    mpz_mul(product->magnitude, product->magnitude, factor->magnitude);
    product->exponent += factor->exponent;
    product->negative = product->negative != factor->negative;
    roundTo(product, digitCount(product->magnitude) == operandDigits - 1 ? REXXC_Digits + 1 : REXXC_Digits);
    return llabs(adjustedExponent(product)) <= EXPONENT_LIMIT;
}

/* REXX's power (as raise in decimal.c): the base cut to one digit more than the precision, then
   from the second highest bit of the exponent down a square at each bit and a product with the
   base where the bit is set; the result rounded to the precision, without the zeros at the end of
   its fraction. A negative power is the reciprocal of the positive one. */
static RexxDecimalStatus raise(Long *base, Long *exponentNumber) {
    long exponent = 0;
    if (!wholeExponent(exponentNumber, &exponent)) return REXXC_DECIMAL_NOT_WHOLE;
    unsigned long count = exponent < 0 ? (unsigned long)-exponent : (unsigned long)exponent;
    if (isZero(base) || count == 0) {
        if (isZero(base) && exponent < 0) return REXXC_DECIMAL_DIVISION_BY_ZERO;
        mpz_set_ui(base->magnitude, isZero(base) && exponent != 0 ? 0 : 1);
        base->exponent = 0;
        base->negative = false;
        return finish(base);
    }
    cutOperand(base);
    Long product, square;
    initLong(&product);
    initLong(&square);
    mpz_set(product.magnitude, base->magnitude);
    product.exponent = base->exponent;
    product.negative = base->negative;
    RexxDecimalStatus status = REXXC_DECIMAL_OK;
    unsigned long bit = 1;
    while (bit <= count / 2) bit <<= 1;
    for (bit >>= 1; bit != 0 && status == REXXC_DECIMAL_OK; bit >>= 1) {
        mpz_set(square.magnitude, product.magnitude);
        square.exponent = product.exponent;
        square.negative = product.negative;
        if (!powerStep(&product, &square) || ((count & bit) != 0 && !powerStep(&product, base)))
            status = REXXC_DECIMAL_OVERFLOW;
    }
    if (status == REXXC_DECIMAL_OK && exponent < 0) {
        bool negative = product.negative;
        product.negative = false;
        mpz_set_ui(base->magnitude, 1);
        base->exponent = 0;
        base->negative = false;
        status = divide(base, &product);
        base->negative = negative && !isZero(base);
    } else if (status == REXXC_DECIMAL_OK) {
        mpz_swap(base->magnitude, product.magnitude);
        base->exponent = product.exponent;
        base->negative = product.negative;
        roundTo(base, REXXC_Digits);
        stripZeros(base, 0);
        status = finish(base);
    }
    clearLong(&product);
    clearLong(&square);
    return status;
}

static RexxDecimalStatus operate(RexxDecimalOperation operation, Long *left, Long *right) {
    switch (operation) {
        case REXXC_DECIMAL_SUBTRACT:
            right->negative = !right->negative && !isZero(right);
            return add(left, right);
        case REXXC_DECIMAL_ADD: return add(left, right);
        case REXXC_DECIMAL_MULTIPLY: return multiply(left, right);
        case REXXC_DECIMAL_DIVIDE:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            if (isZero(left)) return finish(left);
            return divide(left, right);
        case REXXC_DECIMAL_INTEGER_DIVIDE:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            cutOperand(left);
            cutOperand(right);
            return integerDivide(left, right);
        case REXXC_DECIMAL_REMAINDER:
            if (isZero(right)) return REXXC_DECIMAL_DIVISION_BY_ZERO;
            cutOperand(left);
            cutOperand(right);
            return remainderOf(left, right);
        case REXXC_DECIMAL_POWER: return raise(left, right);
    }
    return REXXC_DECIMAL_OK;
}

/* ---- A long number times a small one, on its decimal digits ----
   A product of a long number and one of at most nine digits (f * i in a factorial) is worked out
   on the digits of the texts, nine at a time, as multiply and finish would give it: converting
   the long one to binary and its product back would cost more than the product. */

/* A number's text as its digits (leading zeros left out, the point taken out) and the power of
   ten of the last one, as readLong reads it; false for a text of another form. */
typedef struct TextDigits {
    bool negative;
    const char *digits;
    size_t count;
    int64_t exponent;
} TextDigits;

/* A whole number written as its digits alone, the first not 0 (as results print): no copy. */
static bool plainWhole(const char *text, size_t length, TextDigits *number) {
    const char *first = text + (*text == '-');
    if (*first < '1' || *first > '9' || !isDigit(text[length - 1])) return false;
    size_t count = length - (size_t)(first - text);
    static const char others[] = {'.', 'E', 'e', ' ', '\t', '+', '-'};
    for (size_t i = 0; i < sizeof others; ++i)
        if (memchr(first, others[i], count) != NULL) return false;
    *number = (TextDigits){*text == '-', first, count, 0};
    return true;
}

static bool textDigits(const char *text, Scratch *scratch, TextDigits *number) {
    size_t length = strlen(text);
    if (length > 0 && plainWhole(text, length, number)) return true;
    char *digits = scratchOf(scratch, length + 1);
    const char *c = text;
    number->negative = *c == '-';
    if (*c == '-') ++c;
    size_t count = 0;
    int64_t exponent = 0;
    for (; isDigit(*c); ++c)
        if (count > 0 || *c != '0') digits[count++] = *c;
    if (*c == '.')
        for (++c; isDigit(*c); ++c, --exponent)
            if (count > 0 || *c != '0') digits[count++] = *c;
    if (*c == 'E') {
        char *end;
        exponent += strtol(c + 1, &end, 10);
        c = end;
    }
    number->digits = digits;
    number->count = count;
    number->exponent = exponent;
    return *c == '\0';
}

enum { SMALL_DIGITS = 9 };
static const uint64_t CHUNK = 1000000000u; /* 10^SMALL_DIGITS */

static uint64_t chunkValue(const char *digits, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + (uint64_t)(digits[i] - '0');
    return value;
}

/* The digits of a chunk (below 10^9) written backwards from end, all nine of them. */
static void putChunk(char *end, uint64_t value) { REXXC_DigitsExactlyBefore(end, value, SMALL_DIGITS); }

static Scratch leftDigits, rightDigits, productDigits;

/* Rounds the digits half up to kept digits; 99..9 rounded up is 10..0, one power higher. */
static void roundDigitsTo(char *digits, size_t *count, int64_t *exponent, size_t kept) {
    if (*count <= kept) return;
    bool up = digits[kept] >= '5';
    *exponent += (int64_t)(*count - kept);
    *count = kept;
    if (!up) return;
    size_t i = kept;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
        ++digits[i - 1];
    } else {
        digits[0] = '1';
        ++*exponent;
    }
}

static void roundDigits(char *digits, size_t *count, int64_t *exponent) {
    roundDigitsTo(digits, count, exponent, (size_t)REXXC_Digits);
}

/* An operand of a product or a quotient cut to one digit more than the precision (see
   cutOperand). */
static void cutDigits(TextDigits *number) {
    size_t kept = (size_t)REXXC_Digits + 1;
    if (number->count <= kept) return;
    number->exponent += (int64_t)(number->count - kept);
    number->count = kept;
}

/* The result of rounded digits, in the module's result block, or the overflow of its exponent. */
static RexxDecimalStatus printDigits(bool negative, const char *digits, size_t count, int64_t exponent,
                                     const char **result, size_t *length) {
    int64_t adjusted = exponent + (int64_t)count - 1;
    if (adjusted > EXPONENT_LIMIT || adjusted < -EXPONENT_LIMIT) return REXXC_DECIMAL_OVERFLOW;
    char *text = scratchOf(&resultText, count + REXXC_NumberTextSize());
    *length = REXXC_FormatDigits(negative, digits, count, exponent, text);
    *result = text;
    return REXXC_DECIMAL_OK;
}

/* False when neither operand is small (nor either zero): the general multiply takes it. */
static bool multiplySmall(const char *left, const char *right, const char **result, size_t *length,
                          RexxDecimalStatus *status) {
    TextDigits l, r;
    if (!textDigits(left, &leftDigits, &l) || !textDigits(right, &rightDigits, &r)) return false;
    if (l.count < r.count) {
        TextDigits swap = l;
        l = r;
        r = swap;
    }
    if (r.count == 0 || r.count > SMALL_DIGITS) return false;
    cutDigits(&l);
    uint64_t factor = chunkValue(r.digits, r.count);
    /* At most nine digits more than the long operand's. */
    char *out = scratchOf(&productDigits, l.count + 2 * SMALL_DIGITS + 1), *end = out + l.count + 2 * SMALL_DIGITS;
    uint64_t carry = 0;
    size_t rest = l.count;
    for (; rest >= SMALL_DIGITS; rest -= SMALL_DIGITS, end -= SMALL_DIGITS) {
        uint64_t product = chunkValue(l.digits + rest - SMALL_DIGITS, SMALL_DIGITS) * factor + carry;
        putChunk(end, product % CHUNK);
        carry = product / CHUNK;
    }
    uint64_t top = chunkValue(l.digits, rest) * factor + carry; /* below 10^18 */
    for (; top != 0; top /= 10) *--end = (char)('0' + top % 10);
    while (*end == '0') ++end; /* the highest full chunk's zeros, where nothing came above it */
    size_t count = (size_t)(out + l.count + 2 * SMALL_DIGITS - end);
    int64_t exponent = l.exponent + r.exponent;
    /* A product a digit shorter than its operands together is rounded twice (see multiply). */
    if (count > (size_t)REXXC_Digits + 1 && count == l.count + r.count - 1)
        roundDigitsTo(end, &count, &exponent, (size_t)REXXC_Digits + 1);
    roundDigits(end, &count, &exponent);
    *status = printDigits(l.negative != r.negative, end, count, exponent, result, length);
    return true;
}

static Scratch dividendDigits;

/* The quotient of a number by one of at most nine digits, as divide and finish give it, by long
   division of the digits nine at a time. */
static bool divideSmall(const char *left, const char *right, const char **result, size_t *length,
                        RexxDecimalStatus *status) {
    TextDigits l, r;
    if (!textDigits(left, &leftDigits, &l) || !textDigits(right, &rightDigits, &r)) return false;
    if (l.count == 0 || r.count == 0 || r.count > SMALL_DIGITS) return false;
    cutDigits(&l);
    uint64_t divisor = chunkValue(r.digits, r.count);
    /* The dividend's digits with zeros after them, for a quotient of one digit more than the
       precision. */
    int64_t shift = REXXC_Digits + 1 + (int64_t)r.count - (int64_t)l.count;
    if (shift < 0) shift = 0;
    size_t total = l.count + (size_t)shift;
    char *dividend = scratchOf(&dividendDigits, total + 1);
    memcpy(dividend, l.digits, l.count);
    memset(dividend + l.count, '0', (size_t)shift);
    char *quotient = scratchOf(&productDigits, total + 1);
    uint64_t rest = 0;
    size_t at = total % SMALL_DIGITS;
    if (at > 0) {
        uint64_t part = chunkValue(dividend, at);
        rest = part % divisor;
        part /= divisor;
        for (size_t i = at; i > 0; --i, part /= 10) quotient[i - 1] = (char)('0' + part % 10);
    }
    for (; at < total; at += SMALL_DIGITS) {
        uint64_t part = rest * CHUNK + chunkValue(dividend + at, SMALL_DIGITS);
        rest = part % divisor;
        putChunk(quotient + at + SMALL_DIGITS, part / divisor);
    }
    char *digits = quotient;
    while (digits < quotient + total && *digits == '0') ++digits;
    size_t count = (size_t)(quotient + total - digits);
    if (count == 0) return false;
    int64_t own = l.exponent - r.exponent, exponent = own - shift;
    /* An exact quotient loses the zeros at its end down to the place of the operands' own digits
       (see divide in decimal.c); any other is rounded, and loses the zeros of its fraction. */
    if (rest == 0)
        for (; exponent < (own > 0 ? own : 0) && digits[count - 1] == '0'; --count) ++exponent;
    if (rest != 0 || count > (size_t)REXXC_Digits) {
        roundDigits(digits, &count, &exponent);
        for (; exponent < 0 && digits[count - 1] == '0'; --count) ++exponent;
    }
    *status = printDigits(l.negative != r.negative, digits, count, exponent, result, length);
    return true;
}

/* ---- Sums on decimal digits ----
   A sum needs no product of digits: it is worked out on the digits of the texts, as add and
   finish would give it, without converting them to binary and back. */

/* A number cut below the place 10^position (as truncateAt): its digits then end there or above. */
static void cutBelow(TextDigits *number, int64_t position) {
    if (number->exponent >= position) return;
    int64_t kept = number->exponent + (int64_t)number->count - position;
    number->count = kept > 0 ? (size_t)kept : 0;
    number->exponent = position;
}

/* The digit of the number in the place of 10^place, or 0. */
static int digitAtPlace(const TextDigits *number, int64_t place) {
    int64_t index = number->exponent + (int64_t)number->count - 1 - place;
    return index >= 0 && index < (int64_t)number->count ? number->digits[index] - '0' : 0;
}

static Scratch sumDigits;

static RexxDecimalStatus addDigits(TextDigits l, TextDigits r, const char **result, size_t *length) {
    int64_t leftAdjusted = l.exponent + (int64_t)l.count - 1, rightAdjusted = r.exponent + (int64_t)r.count - 1;
    int64_t larger = leftAdjusted > rightAdjusted ? leftAdjusted : rightAdjusted;
    int64_t last = larger - REXXC_Digits + 1;
    cutBelow(&l, last - 1);
    cutBelow(&r, last - 1);
    /* An operand cut to nothing still counts at the place of the cut, as in add. */
    int64_t low = l.exponent < r.exponent ? l.exponent : r.exponent;
    /* Places low to larger + 1: one more for a carry. */
    size_t places = (size_t)(larger + 2 - low);
    char *sum = scratchOf(&sumDigits, places + 2) + 1; /* room before it for a new first digit */
    bool negative = l.negative;
    if (l.negative == r.negative) {
        int carry = 0;
        for (size_t i = 0; i < places; ++i) {
            int64_t place = low + (int64_t)i;
            int digit = digitAtPlace(&l, place) + digitAtPlace(&r, place) + carry;
            carry = digit >= 10;
            sum[places - 1 - i] = (char)('0' + digit - 10 * carry);
        }
    } else {
        /* The smaller magnitude from the larger; the sign is the larger one's. */
        int order = 0;
        for (int64_t place = larger; place >= low && order == 0; --place)
            order = digitAtPlace(&l, place) - digitAtPlace(&r, place);
        const TextDigits *big = order >= 0 ? &l : &r, *small = order >= 0 ? &r : &l;
        negative = big->negative;
        int borrow = 0;
        for (size_t i = 0; i < places; ++i) {
            int64_t place = low + (int64_t)i;
            int digit = digitAtPlace(big, place) - digitAtPlace(small, place) - borrow;
            borrow = digit < 0;
            sum[places - 1 - i] = (char)('0' + digit + 10 * borrow);
        }
    }
    char *digits = sum;
    while (digits < sum + places && *digits == '0') ++digits;
    size_t count = (size_t)(sum + places - digits);
    int64_t exponent = low;
    /* Rounded half up at the place 10^last, then to the precision; a sum that carries into a new
       first digit only to the precision (see add). */
    if (exponent < last && count > 0 && exponent + (int64_t)count - 1 <= larger) {
        size_t dropped = (size_t)(last - exponent);
        bool up = dropped <= count && digits[count - dropped] >= '5';
        count = dropped < count ? count - dropped : 0;
        exponent = last;
        if (up) {
            size_t i = count;
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i > 0) {
                ++digits[i - 1];
            } else {
                *--digits = '1'; /* a new first digit, in the room of the zeros before */
                ++count;
            }
        }
    }
    if (count == 0) {
        *length = 1;
        *result = strcpy(scratchOf(&resultText, 2), "0");
        return REXXC_DECIMAL_OK;
    }
    roundDigits(digits, &count, &exponent);
    return printDigits(negative, digits, count, exponent, result, length);
}

/* False when a text is of a form the digits do not read (the general sum takes it). */
static bool addTexts(const char *left, const char *right, bool subtract, const char **result, size_t *length,
                     RexxDecimalStatus *status) {
    TextDigits l, r;
    if (!textDigits(left, &leftDigits, &l) || !textDigits(right, &rightDigits, &r)) return false;
    if (l.count == 0 || r.count == 0) return false;
    if (subtract) r.negative = !r.negative;
    *status = addDigits(l, r, result, length);
    return true;
}

RexxDecimalStatus REXXC_TextOperation(RexxDecimalOperation operation, const char *left, const char *right,
                                      const char **result, size_t *length) {
    RexxDecimalStatus quick;
    if (operation == REXXC_DECIMAL_MULTIPLY && multiplySmall(left, right, result, length, &quick)) return quick;
    if (operation == REXXC_DECIMAL_DIVIDE && divideSmall(left, right, result, length, &quick)) return quick;
    if ((operation == REXXC_DECIMAL_ADD || operation == REXXC_DECIMAL_SUBTRACT) &&
        addTexts(left, right, operation == REXXC_DECIMAL_SUBTRACT, result, length, &quick))
        return quick;
    Long l, r;
    initLong(&l);
    initLong(&r);
    readLong(left, &l);
    readLong(right, &r);
    RexxDecimalStatus status = operate(operation, &l, &r);
    if (status == REXXC_DECIMAL_OK) {
        *result = printLong(&l, length);
        if (!isZero(&l)) rememberResult(*result, *length, &l, strlen(digitText.text));
    }
    clearLong(&l);
    clearLong(&r);
    return status;
}

/* ---- Comparison and other views ---- */

/* The sign of the number: -1, 0 or 1. */
static int signOf(const Long *number) { return isZero(number) ? 0 : number->negative ? -1 : 1; }

/* The number as the numeric comparisons see it (see comparand in decimal.c): cut to the
   comparisons' precision and one digit more, that digit made 0 below 5 and 5 from 5 up. */
static void makeComparand(Long *number) {
    int64_t digits = REXXC_Digits - REXXC_Fuzz, count = digitCount(number->magnitude);
    if (count <= digits) return;
    truncateAt(number, number->exponent + count - digits - 1);
    unsigned long last = mpz_fdiv_ui(number->magnitude, 10);
    mpz_sub_ui(number->magnitude, number->magnitude, last);
    if (last >= 5) mpz_add_ui(number->magnitude, number->magnitude, 5);
}

static int compareLongs(Long *l, Long *r) {
    makeComparand(l);
    makeComparand(r);
    int sign = signOf(l), otherSign = signOf(r);
    if (sign != otherSign || sign == 0) return sign - otherSign;
    int64_t leftAdjusted = adjustedExponent(l), rightAdjusted = adjustedExponent(r);
    if (leftAdjusted != rightAdjusted) return sign * (leftAdjusted < rightAdjusted ? -1 : 1);
    mpz_t a, b;
    mpz_init(a);
    mpz_init(b);
    aligned(l, r, a, b);
    int order = mpz_cmp(a, b);
    mpz_clear(a);
    mpz_clear(b);
    return sign * (order < 0 ? -1 : order > 0);
}

int REXXC_CompareTexts(const char *left, const char *right) {
    Long l, r;
    initLong(&l);
    initLong(&r);
    readLong(left, &l);
    readLong(right, &r);
    int order = compareLongs(&l, &r);
    clearLong(&l);
    clearLong(&r);
    return order;
}

const char *REXXC_NormalizeText(const char *number, size_t *length) {
    Long n;
    initLong(&n);
    readLong(number, &n);
    roundTo(&n, REXXC_Digits);
    const char *text = printLong(&n, length);
    clearLong(&n);
    return text;
}

bool REXXC_TextToWhole(const char *number, int64_t *whole) {
    Long n;
    initLong(&n);
    readLong(number, &n);
    stripZeros(&n, 0);
    bool fits = n.exponent >= 0 && digitCount(n.magnitude) + n.exponent <= REXXC_MAX_DIGITS;
    if (fits) {
        mpz_mul(n.magnitude, n.magnitude, *powerOfTen((unsigned long)n.exponent));
        *whole = mpz_get_si(n.magnitude);
        if (n.negative) *whole = -*whole;
    }
    clearLong(&n);
    return fits;
}

/* ---- Whole numbers in other bases ---- */

bool REXXC_WholeToDigits(const char *number, int bits, long places, unsigned char **digits, size_t *count) {
    Long n;
    initLong(&n);
    readLong(number, &n);
    stripZeros(&n, 0);
    bool whole = n.exponent >= 0;
    if (whole) {
        mpz_mul(n.magnitude, n.magnitude, *powerOfTen((unsigned long)n.exponent));
        if (n.negative) mpz_neg(n.magnitude, n.magnitude);
        size_t wanted = places >= 0 ? (size_t)places : 1;
        if (places < 0)
            while (mpz_sizeinbase(n.magnitude, 2) > wanted * (size_t)bits) ++wanted;
        /* Two's complement in places digits: the value modulo 2^(bits × places). */
        mpz_fdiv_r_2exp(n.magnitude, n.magnitude, (mp_bitcnt_t)(wanted * (size_t)bits));
        unsigned char *out = REXXC_Allocate(wanted + 1);
        for (size_t i = 0; i < wanted; ++i) {
            size_t shift = (wanted - 1 - i) * (size_t)bits;
            unsigned value = 0;
            for (int b = bits - 1; b >= 0; --b) value = value * 2 + (unsigned)mpz_tstbit(n.magnitude, shift + (size_t)b);
            out[i] = (unsigned char)value;
        }
        *digits = out;
        *count = wanted;
    }
    clearLong(&n);
    return whole;
}

const char *REXXC_WholeFromDigits(const unsigned char *digits, size_t count, int bits, bool isSigned, size_t *length) {
    Long n;
    initLong(&n);
    for (size_t i = 0; i < count; ++i) {
        mpz_mul_2exp(n.magnitude, n.magnitude, (mp_bitcnt_t)bits);
        mpz_add_ui(n.magnitude, n.magnitude, digits[i]);
    }
    if (isSigned && count > 0 && (digits[0] >> (bits - 1)) != 0) {
        mpz_t power;
        mpz_init(power);
        mpz_ui_pow_ui(power, 2, (unsigned long)(count * (size_t)bits));
        mpz_sub(n.magnitude, power, n.magnitude);
        mpz_clear(power);
        n.negative = true;
    }
    /* In full, whatever the precision, as the reference prints these. */
    char *text = scratchOf(&resultText, mpz_sizeinbase(n.magnitude, 10) + 3);
    text[0] = '-';
    mpz_get_str(text + (n.negative && !isZero(&n)), 10, n.magnitude);
    *length = strlen(text);
    clearLong(&n);
    return text;
}
