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
    int32_t exponent;
} RexxDecimal;

enum {
    REXXC_DEFAULT_DIGITS = 9,
    REXXC_MIN_DIGITS = 5,     /* so whole numbers of up to five digits are within every precision */
    REXXC_MAX_DIGITS = 18,    /* what the coefficient and the extended floating view hold exactly */
    REXXC_NUMBER_TEXT_SIZE = 40 /* room for the printed form of any number, with its terminator */
};

/* The precision: the significant digits every result is rounded to (NUMERIC DIGITS). */
extern int REXXC_Digits;
/* 10^REXXC_Digits: whole numbers of smaller magnitude are exact results as they stand. */
extern int64_t REXXC_WholeLimit;

/* Sets the precision; false (and nothing changes) unless digits is REXXC_MIN_DIGITS to
   REXXC_MAX_DIGITS. */
bool REXXC_SetDigits(long digits);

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
   text of blanks are 0, as are a lone point and a number whose exponent has no digits ("1e" is 1).
   False when the text is no number; *number is then unchanged. */
bool REXXC_ReadDecimal(const char *text, RexxDecimal *number);

/* The number rounded to the precision, as REXX prints it: plain digits while the whole part has no
   more digits than the precision and at most five zeros follow the point before the first
   significant digit, otherwise one digit, the other digits after a point, "E", the exponent's
   sign and the exponent (1.23456780E+10, 1E-10). Zero prints as 0. text holds
   REXXC_NUMBER_TEXT_SIZE bytes; the result is the length written. */
size_t REXXC_FormatDecimal(RexxDecimal number, char *text);

/* The operation of REXX on left and right, at the precision, into *result. */
RexxDecimalStatus REXXC_DecimalOperation(RexxDecimalOperation operation, RexxDecimal left, RexxDecimal right,
                                         RexxDecimal *result);

/* Negative, zero or positive as left is less than, equal to or greater than right, both rounded
   to the precision first (so at 9 digits 1.0000000001 equals 1). */
int REXXC_CompareDecimals(RexxDecimal left, RexxDecimal right);

/* The number rounded to the precision. */
RexxDecimal REXXC_RoundDecimal(RexxDecimal number);

/* The number as the nearest extended floating value. */
long double REXXC_DecimalToFloating(RexxDecimal number);

/* A floating value as a number of the precision's significant digits, without trailing zeros
   after the point (the floating view keeps no scale). False for infinities and NaNs. */
bool REXXC_DecimalFromFloating(long double floating, RexxDecimal *number);

/* The whole number's value when it has one that fits 64 bits. */
bool REXXC_DecimalToWhole(RexxDecimal number, int64_t *whole);

#ifdef __cplusplus
}
#endif

#endif
