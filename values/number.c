/* REXX numbers read from text with the precision's significant digits. */
#include "values/number.h"
#include "values/blank.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "values/values.h"

/* ---- Digit blocks: a chain of them, none ever moved, all released at once ---- */

typedef struct DigitBlock {
    struct DigitBlock *next;
    size_t size, used;
    char digits[];
} DigitBlock;

static DigitBlock *digitBlocks = NULL;
bool REXXC_numbersHeld = false;

char *REXXC_NumberDigits(size_t count) {
    if (count == 0) count = 1;
    if (digitBlocks == NULL || digitBlocks->size - digitBlocks->used < count) {
        size_t size = count > 4096 ? count : 4096;
        DigitBlock *block = REXXC_Allocate(sizeof *block + size);
        *block = (DigitBlock){digitBlocks, size, 0};
        digitBlocks = block;
    }
    char *digits = digitBlocks->digits + digitBlocks->used;
    digitBlocks->used += count;
    REXXC_numbersHeld = true;
    return digits;
}

/* The newest block stays for the next numbers; the others go. */
void REXXC_ReleaseNumberBlocks(void) {
    REXXC_numbersHeld = false;
    if (digitBlocks == NULL) return;
    for (DigitBlock *block = digitBlocks->next; block != NULL;) {
        DigitBlock *next = block->next;
        free(block);
        block = next;
    }
    digitBlocks->next = NULL;
    digitBlocks->used = 0;
}

/* Keeps `keep` digits (the precision's) and the first one beyond; rounds on that at the end. */
typedef struct DigitCollector {
    RexxNumber number;
    size_t keep;
    char next;      /* the first digit not kept, or 0 */
    long dropped;   /* digits not kept */
    long fraction;  /* digits seen after the period */
} DigitCollector;

static void collectDigit(DigitCollector *collector, char digit, bool afterPoint) {
    RexxNumber *number = &collector->number;
    if (afterPoint) ++collector->fraction;
    if (number->length == 0 && digit == '0') return; /* a leading zero */
    if ((size_t)number->length < collector->keep) number->digits[number->length++] = digit;
    else {
        if (collector->dropped == 0) collector->next = digit;
        ++collector->dropped;
        number->inexact = number->inexact || digit != '0';
    }
}

/* All nines become 1000...: the same length and one more power of ten. */
void roundRexxNumber(RexxNumber *number, char next) {
    if (next < '5') return;
    if (number->length == 0) {
        number->digits[0] = '1';
        number->length = 1;
        return;
    }
    int i = number->length - 1;
    while (i >= 0 && number->digits[i] == '9') number->digits[i--] = '0';
    if (i >= 0) {
        ++number->digits[i];
        return;
    }
    number->digits[0] = '1';
    ++number->exponent;
}

static const char *skipRexxBlanks(const char *c) {
    while (isRexxBlank(*c)) ++c;
    return c;
}

/* The exponent after "E": a sign and at least one digit. */
static const char *readExponent(const char *c, long *exponent) {
    bool negative = *c == '-';
    if (*c == '+' || *c == '-') ++c;
    if (!isdigit((unsigned char)*c)) return NULL;
    long value = 0;
    for (; isdigit((unsigned char)*c); ++c)
        if (value < 1000000000L) value = value * 10 + (*c - '0');
    *exponent = negative ? -value : value;
    return c;
}

/* Reads the number with at most `keep` significant digits, rounding the rest away. */
static bool readKeeping(const char *text, RexxNumber *number, size_t keep) {
    /* No more digits than the text holds, nor than are kept. */
    size_t room = strlen(text);
    if (room > keep) room = keep;
    DigitCollector collector = {{false, false, 0, REXXC_NumberDigits(room), 0}, room, 0, 0, 0};
    const char *c = skipRexxBlanks(text);
    if (*c == '+' || *c == '-') {
        collector.number.negative = *c == '-';
        c = skipRexxBlanks(c + 1);
    }
    bool point = false, anyDigit = false;
    for (; isdigit((unsigned char)*c) || (*c == '.' && !point); ++c) {
        if (*c == '.') point = true;
        else {
            collectDigit(&collector, *c, point);
            anyDigit = true;
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    if (*c == 'e' || *c == 'E') {
        c = readExponent(c + 1, &exponent);
        if (c == NULL) return false;
    }
    if (*skipRexxBlanks(c) != '\0') return false;
    *number = collector.number;
    number->exponent = collector.dropped - collector.fraction + exponent;
    roundRexxNumber(number, collector.next);
    if (number->length == 0) {
        number->negative = false;
        number->exponent = 0;
    }
    return true;
}

bool readRexxNumber(const char *text, RexxNumber *number) { return readKeeping(text, number, (size_t)REXXC_Digits); }

bool readRexxNumberInFull(const char *text, RexxNumber *number) { return readKeeping(text, number, strlen(text)); }
