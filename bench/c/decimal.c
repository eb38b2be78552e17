/* decimal.c: decimal.rex written by hand in plain C, the measure of what the machine can do. The
   money is held in whole cents and the balance in units of 10^-10, each rounded half up to nine
   significant digits where REXX rounds; the square roots run in binary floating point. */
#include <stdio.h>
#include <stdlib.h>

/* value rounded half up to nine significant digits, at its own scale. */
static long long round9(long long value) {
    long long magnitude = llabs(value), unit = 1;
    while (magnitude / unit >= 1000000000LL) unit *= 10;
    if (unit == 1) return value;
    long long kept = (magnitude + unit / 2) / unit * unit;
    return value < 0 ? -kept : kept;
}

/* value rounded half up to a whole number of units (value >= 0). */
static long long roundTo(long long value, long long unit) { return (value + unit / 2) / unit * unit; }

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 200;
    long long total = 0, taxes = 0, interest = 0, roots = 0; /* cents; roots whole */
    for (long i = 1; i <= n; ++i) {
        long long price = (i * 7919) % 100000;          /* cents */
        long long tax = roundTo(price * 825, 10000) / 10000; /* price * 0.0825 to cents */
        taxes = round9(taxes + tax);
        total = round9(round9(total + price) + tax);
        long long balance = 1000LL * 10000000000LL;      /* units of 10^-10 */
        long long rate = 10000 + (i % 7 + 1) * 25;       /* units of 10^-4 */
        for (int m = 0; m < 12; ++m) balance = round9(balance * rate) / 10000;
        interest = round9(interest + roundTo(balance - 1000LL * 10000000000LL, 100000000) / 100000000);
        double square = (double)i * (double)i, x = square / 2 + 1, previous = 0;
        while (x != previous) {
            previous = x;
            x = (x + square / x) / 2;
        }
        roots += (long long)(x + 0.5);
    }
    printf("items %ld\n", n);
    printf("total %lld.%02lld tax %lld.%02lld\n", total / 100, total % 100, taxes / 100, taxes % 100);
    printf("interest %lld.%02lld\n", interest / 100, interest % 100);
    printf("roots %lld\n", roots);
    return 0;
}
