/* sieve.c: sieve.rex written by hand in plain C: an array of byte flags. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 10000;
    unsigned char *flag = malloc((size_t)n + 1);
    if (flag == NULL) return 1;
    for (long i = 0; i <= n; ++i) flag[i] = 1;
    for (long i = 2; i * i <= n; ++i)
        if (flag[i])
            for (long j = i * i; j <= n; j += i) flag[j] = 0;
    long count = 0, last = 0, sum = 0;
    for (long i = 2; i <= n; ++i)
        if (flag[i]) {
            ++count;
            last = i;
            sum = (sum + i) % 1000000;
        }
    printf("primes %ld last %ld sum %ld\n", count, last, sum);
    free(flag);
    return 0;
}
