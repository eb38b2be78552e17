/* calls.c: calls.rex written by hand in plain C: each routine a C function that writes its
   text into the caller's buffer. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void item(char *out, size_t size, long number) { snprintf(out, size, "item%ld", number); }

static void describe(char *out, size_t size, const char *name, long quantity, long price, const char *unit) {
    snprintf(out, size, "%s: %ld at %ld %s", name, quantity, price, unit);
}

/* The zeros exist only in the text: 5 at width 3 is written as "005", and atol reads that as
   decimal 5, so the number comes back unchanged. */
static long pad(long number, int width) {
    char text[32];
    snprintf(text, sizeof text, "%0*ld", width, number);
    return atol(text);
}

/* For "item1" and seed 1 this gives 5 * 31 + 1 = 156, already below 997. */
static long check(const char *text, long seed) { return ((long)strlen(text) * 31 + seed) % 997; }

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 1000;
    long total = 0, width = 0;
    char name[32], line[96];
    for (long i = 1; i <= n; ++i) {
        item(name, sizeof name, i);
        describe(line, sizeof line, name, i % 7 + 1, i % 100, "each");
        width += (long)strlen(line);
        total = (total + pad(i % 13, 3) + check(name, i)) % 1000000;
    }
    /* Each pass calls each of the four routines once, hence n * 4. */
    printf("calls %ld width %ld total %ld\n", n * 4, width, total);
    printf("last %s\n", line);
    return 0;
}
