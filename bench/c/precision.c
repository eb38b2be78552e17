/* precision.c: precision.rex written by hand in C on GMP integers, the measure of what the machine can do. */
#include <gmp.h>
#include <stdio.h>
#include <string.h>

/* The first width characters of the number's decimal text (padded with blanks, as LEFT pads). */
static void printLeft(const char *text, size_t width) {
    size_t length = strlen(text);
    fwrite(text, 1, length < width ? length : width, stdout);
    for (size_t i = length; i < width; ++i) putchar(' ');
}

/* value / 10^places as "w.fff...", value holding the places digits of the fraction. */
static char *fixedPoint(const mpz_t value, int places, char *text) {
    static char digits[8192];
    mpz_get_str(digits, 10, value);
    size_t length = strlen(digits), whole = length - (size_t)places;
    memcpy(text, digits, whole);
    text[whole] = '.';
    strcpy(text + whole + 1, digits + whole);
    return text;
}

int main(void) {
    static char text[8192];
    mpz_t f, e, t, one, root, scaled;
    mpz_inits(f, e, t, one, root, scaled, NULL);

    mpz_fac_ui(f, 1000);
    mpz_get_str(text, 10, f);
    size_t length = strlen(text);
    printf("%zu %.40s %s\n", length, text, text + length - 10);

    /* e = 2 + the sum of 1/n! from n = 2, in fixed point with guard digits, while 1/n! > 1e-2000. */
    int places = 2020;
    mpz_ui_pow_ui(one, 10, (unsigned long)places);
    mpz_mul_ui(e, one, 2);
    mpz_set(t, one);
    mpz_t limit;
    mpz_init(limit);
    mpz_ui_pow_ui(limit, 10, (unsigned long)(places - 2000));
    long n = 2;
    for (;; ++n) {
        mpz_tdiv_q_ui(t, t, (unsigned long)n);
        mpz_add(e, e, t);
        if (mpz_cmp(t, limit) <= 0) break;
    }
    printf("%ld ", n + 1);
    printLeft(fixedPoint(e, places, text), 1990);
    putchar('\n');

    for (unsigned long k = 2; k <= 40; ++k) {
        printf("%lu ", k);
        mpz_ui_pow_ui(scaled, 10, 1000);
        mpz_mul_ui(scaled, scaled, k);
        mpz_sqrt(root, scaled);
        /* Newton's method gives a perfect square's root exactly: it prints as its digits. */
        mpz_t check;
        mpz_init_set_ui(check, k);
        if (mpz_perfect_square_p(check)) {
            mpz_sqrt(check, check);
            mpz_get_str(text, 10, check);
        } else {
            fixedPoint(root, 500, text);
        }
        mpz_clear(check);
        printLeft(text, 480);
        putchar('\n');
    }
    mpz_clears(f, e, t, one, root, scaled, limit, NULL);
    return 0;
}
