/* REXX decimal numbers: reading, rounding to the precision, arithmetic and printing. */
#ifndef QUILLFEN_VALUES_DECIMAL_H
#define QUILLFEN_VALUES_DECIMAL_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The number coefficient × 10^exponent. The coefficient carries the sign and keeps the digits
   that give the number its scale: 1.50 is 150 × 10^-2, 3.0 (1.5 * 2) is 30 × 10^-1. A number
   read from a text keeps at most REXXC_MAX_DIGITS significant digits; a result of arithmetic
   keeps at most REXXC_Digits. Zero is the coefficient 0 with the exponent 0. */
typedef struct RexxDecimal {
    int64_t coefficient;
    /* Within ±(999999999 + REXXC_MAX_DIGITS), so that a value record keeps it in 32 bits; held
       in 64 so that the record passes and returns as two whole registers. */
    int64_t exponent;
} RexxDecimal;

enum {
    REXXC_DEFAULT_DIGITS = 9,
    REXXC_MAX_DIGITS = 18,    /* what the coefficient and the extended floating view hold exactly */
    REXXC_NUMBER_TEXT_SIZE = 40 /* room for the printed form of any number of up to REXXC_MAX_DIGITS
                                   digits, with its terminator */
};

/* The largest precision: REXX writes NUMERIC DIGITS with at most nine digits. */
#define REXXC_DIGITS_LIMIT 999999999L

/* The precision: the significant digits every result is rounded to (NUMERIC DIGITS). */
extern int REXXC_Digits;
/* The digits the numeric comparisons ignore (NUMERIC FUZZ): they compare at REXXC_Digits less
   these. */
extern int REXXC_Fuzz;
/* How exponents print (NUMERIC FORM): false for scientific, true for engineering. */
extern bool REXXC_Engineering;
/* 10^(REXXC_Digits - REXXC_Fuzz), at most 10^REXXC_MAX_DIGITS: whole numbers of smaller
   magnitude are exact results and exact comparands as they stand, in 64 bits. */
extern int64_t REXXC_WholeLimit;
/* 10^(REXXC_Digits + 1), or INT64_MAX from 18 digits up: a product of two whole numbers below it
   is rounded once, as the exact result (see REXXC_IntegerOperation). */
extern int64_t REXXC_ProductLimit;

/* 10^REXXC_Digits, at most 10^REXXC_MAX_DIGITS: a coefficient of smaller magnitude has no more
   digits than the precision. */
extern int64_t REXXC_DigitsLimit;

static inline bool REXXC_WithinDigits(int64_t coefficient) {
    return (uint64_t)coefficient + (uint64_t)(REXXC_DigitsLimit - 1) < (uint64_t)(2 * REXXC_DigitsLimit - 1);
}

/* 10^n for n from 0 to 19. */
extern const uint64_t REXXC_PowersOfTen[20];

/* Sets the precision; false (and nothing changes) unless digits is 1 to REXXC_DIGITS_LIMIT and
   above the fuzz. */
bool REXXC_SetDigits(long digits);
/* Sets the fuzz; false (and nothing changes) unless fuzz is 0 or more and below the precision. */
bool REXXC_SetFuzz(long fuzz);

/* Whether the arithmetic of the precision runs on coefficients of any length (REXXC_Text*
   below) rather than on RexxDecimal. */
static inline bool REXXC_LongPrecision(void) { return REXXC_Digits >= REXXC_MAX_DIGITS; }

/* The operations of REXXC_DecimalOperation, named by their REXX operators. */
typedef enum RexxDecimalOperation {
    REXXC_DECIMAL_ADD,            /* +  */
    REXXC_DECIMAL_SUBTRACT,       /* -  */
    REXXC_DECIMAL_MULTIPLY,       /* *  */
    REXXC_DECIMAL_DIVIDE,         /* /  */
    REXXC_DECIMAL_INTEGER_DIVIDE, /* %  */
    REXXC_DECIMAL_REMAINDER,      /* // */
    REXXC_DECIMAL_POWER           /* ** */
} RexxDecimalOperation;

/* Why an operation has no result. */
typedef enum RexxDecimalStatus {
    REXXC_DECIMAL_OK,
    REXXC_DECIMAL_DIVISION_BY_ZERO, /* /, % or // by zero, or zero to a negative power */
    REXXC_DECIMAL_NOT_WHOLE,        /* a power whose exponent is no whole number */
    REXXC_DECIMAL_TOO_MANY_DIGITS,  /* a % or // whose integer quotient has more digits than the precision */
    REXXC_DECIMAL_OVERFLOW          /* an exponent beyond what REXX numbers allow */
} RexxDecimalStatus;

/* Reads a REXX number: blanks, an optional sign (blanks may follow it), digits with an optional
   point, an optional exponent ("e" or "E", an optional sign, digits), blanks. The empty text and a
   text of blanks are no number; a lone point is 0 and a number whose exponent has no digits is
   the number alone ("1e" is 1).
   False when the text is no number; *number is then unchanged. */
bool REXXC_ReadDecimal(const char *text, RexxDecimal *number);
/* REXXC_ReadDecimal, telling whether the number holds every digit of the text (false when
   significant digits beyond REXXC_MAX_DIGITS were rounded away). */
bool REXXC_ReadExactDecimal(const char *text, RexxDecimal *number, bool *complete);

/* The number rounded to the precision, as REXX prints it: plain digits while the whole part has no
   more digits than the precision and at most five zeros follow the point before the first
   significant digit, otherwise one digit (one to three under engineering, which keeps exponents
   that are multiples of three), the other digits after a point, "E", the exponent's sign and the
   exponent (1.23456780E+10, 1E-10, 123.45E+12). Zero prints as 0. text holds
   REXXC_NumberTextSize() bytes; the result is the length written. */
size_t REXXC_FormatDecimal(RexxDecimal number, char *text);

/* Whether the number prints the same at every precision and form, as REXXC_FormatDecimal prints
   it at the precision it was made at: it has a fraction (a negative exponent), at most five
   zeros after the point before its first digit, and no more than REXXC_MAX_DIGITS digits. */
static inline bool REXXC_SettledDecimal(RexxDecimal number) {
    if (number.exponent >= 0 || number.exponent < -(REXXC_MAX_DIGITS + 6) || number.coefficient == 0) return false;
    /* The first digit lies at 10^-6 or above: the magnitude reaches 10^(-exponent - 6). */
    uint64_t magnitude = number.coefficient < 0 ? 0u - (uint64_t)number.coefficient : (uint64_t)number.coefficient;
    int below = (int)-number.exponent - 6;
    return below <= 0 || magnitude >= REXXC_PowersOfTen[below];
}

/* The printed form of a settled number (REXXC_SettledDecimal); text holds REXXC_NUMBER_TEXT_SIZE
   bytes. The result is the length written. */
size_t REXXC_FormatSettled(RexxDecimal number, char *text);

/* The number of count digits (no leading zeros, already rounded) times 10^exponent, printed
   as REXXC_FormatDecimal prints; text holds count + REXXC_NumberTextSize() bytes. */
size_t REXXC_FormatDigits(bool negative, const char *digits, size_t count, int64_t exponent, char *text);

/* Room for the printed form of any number of the precision's digits, with its terminator. */
size_t REXXC_NumberTextSize(void);

/* The operation of REXX on left and right, at the precision, into *result. */
RexxDecimalStatus REXXC_DecimalOperation(RexxDecimalOperation operation, RexxDecimal left, RexxDecimal right,
                                         RexxDecimal *result);

/* Negative, zero or positive as left is less than, equal to or greater than right, both cut to
   the precision less the fuzz first, with half a unit of the last digit kept where the first digit
   cut away is 5 or more (so at 9 digits 1.0000000001 equals 1, and 1.0000000006 too). */
int REXXC_CompareDecimals(RexxDecimal left, RexxDecimal right);

/* The number rounded to the precision. */
RexxDecimal REXXC_RoundDecimal(RexxDecimal number);

/* The number as the nearest extended floating value. */
long double REXXC_DecimalToFloating(RexxDecimal number);

/* A floating value as a number of the precision's significant digits, without trailing zeros
   after the point (the floating view keeps no scale). False for infinities and NaNs. */
bool REXXC_DecimalFromFloating(long double floating, RexxDecimal *number);

/* The number rounded half up to `places` decimal places (0 to REXXC_MAX_DIGITS), as a
   coefficient of the exponent -places, with the count of digits the number had before (1 for
   zero): false, and nothing written, when the rounded coefficient would have more than
   REXXC_MAX_DIGITS digits. A rounded negative number keeps its sign unless it comes to zero. */
bool REXXC_RoundToPlaces(RexxDecimal number, int places, RexxDecimal *rounded, int *digits);

/* The whole number's value when it has one that fits 64 bits. */
bool REXXC_DecimalToWhole(RexxDecimal number, int64_t *whole);

/* ---- Numbers of any length ----
   The same arithmetic on numbers of any number of digits, given and answered as texts (the
   coefficient is a GMP integer inside). The texts must be numbers (REXXC_ReadDecimal says so);
   a result is written into a block of the library's own, valid until the next call here. */

/* The operation of REXX on the numbers of two texts, at the precision. */
RexxDecimalStatus REXXC_TextOperation(RexxDecimalOperation operation, const char *left, const char *right,
                                      const char **result, size_t *length);

/* REXXC_CompareDecimals of the numbers of two texts. */
int REXXC_CompareTexts(const char *left, const char *right);

/* The number of the text rounded to the precision and printed as REXX prints it. */
const char *REXXC_NormalizeText(const char *number, size_t *length);

/* The whole number of the text, when it is one that fits 64 bits. */
bool REXXC_TextToWhole(const char *number, int64_t *whole);

/* The whole number of the text as digits of base 2^bits (bits 4 or 8), most significant first, each
   the digit's value: places of them (the leftmost cut off, two's complement for a negative
   number), or with places -1 as many as it needs, at least one. *count is the number written; the
   block is the caller's to free. False for a text that is no whole number of any size. */
bool REXXC_WholeToDigits(const char *number, int bits, long places, unsigned char **digits, size_t *count);

/* The number that count digits of base 2^bits (values, most significant first) make, unsigned,
   or two's complement when isSigned and the first digit's top bit is set; printed in full, at
   any precision, as the reference prints X2D and C2D. */
const char *REXXC_WholeFromDigits(const unsigned char *digits, size_t count, int bits, bool isSigned, size_t *length);

#ifdef __cplusplus
}
#endif

#endif
