/* REXX numbers read from text as digit strings of the precision, for the built-in functions. */
#ifndef QUILLFEN_VALUES_NUMBER_H
#define QUILLFEN_VALUES_NUMBER_H

#include <stdbool.h>

#include "values/decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A number as REXX reads it: the sign, the significant digits without leading zeros (none for
   zero) and the power of ten of the last one. Only the digits of the precision (REXXC_Digits)
   are kept, the rest rounded as arithmetic rounds. The digits lie in a block of the library's
   (see REXXC_NumberDigits), which copies of the record share. */
typedef struct RexxNumber {
    bool negative;
    bool inexact;  /* a digit that is not 0 was rounded away */
    int length;    /* digits kept */
    char *digits;  /* '0' to '9', not terminated */
    long exponent;
} RexxNumber;

/* A block for count digits, which lives until REXXC_ReleaseNumbers; the built-in functions
   release them all at the start of each call. A call that read no number leaves nothing to
   release, which the inline test tells without a call. */
char *REXXC_NumberDigits(size_t count);
extern bool REXXC_numbersHeld; /* digits handed out since the last release */
void REXXC_ReleaseNumberBlocks(void);
static inline void REXXC_ReleaseNumbers(void) {
    if (REXXC_numbersHeld) REXXC_ReleaseNumberBlocks();
}

/* Reads a REXX number (blanks around it, a sign, digits with one period, an exponent); false when
   the text is no number. The value is rounded to the precision. */
bool readRexxNumber(const char *text, RexxNumber *number);

/* Reads a REXX number as readRexxNumber does, with every significant digit the text holds. */
bool readRexxNumberInFull(const char *text, RexxNumber *number);

/* Rounds a number whose digits were cut short: adds one unit in the last place kept when next,
   the first digit dropped, is 5 or more. */
void roundRexxNumber(RexxNumber *number, char next);

#ifdef __cplusplus
}
#endif

#endif
