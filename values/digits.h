/* Writing decimal digits two at a time: one division by 100 and one copy from a table of the
   hundred pairs "00" to "99" per two digits, where a digit at a time costs a division each. */
#ifndef QUILLFEN_VALUES_DIGITS_H
#define QUILLFEN_VALUES_DIGITS_H

#include <stdint.h>
#include <string.h>

static const char REXXC_DIGIT_PAIRS[201] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                           "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                           "8081828384858687888990919293949596979899";

/* The digits of value, at least one, written backwards so that the last one lies just before end;
   answers where the first one lies (at most 20 bytes before end). */
static inline char *REXXC_DigitsBefore(char *end, uint64_t value) {
    while (value >= 100) {
        end -= 2;
        memcpy(end, REXXC_DIGIT_PAIRS + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        memcpy(end, REXXC_DIGIT_PAIRS + 2 * value, 2);
    } else {
        *--end = (char)('0' + value);
    }
    return end;
}

/* Exactly count digits of value (below 10^count), zeros before them as needed, written backwards
   so that the last one lies just before end. */
static inline void REXXC_DigitsExactlyBefore(char *end, uint64_t value, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        memcpy(end, REXXC_DIGIT_PAIRS + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count == 1) end[-1] = (char)('0' + value);
}

#endif
