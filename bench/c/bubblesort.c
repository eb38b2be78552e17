/* bubblesort.c: bubblesort.rex written by hand in plain C, the measure of what the machine can do. */
#include <stdio.h>

int main(void) {
    enum { n = 2000 };
    static long a[n + 1];
    long x = 1;
    for (long i = 1; i <= n; ++i) {
        x = x * 17 + 3;
        while (x > 9999) x = x - 9999;
        a[i] = x;
    }
    for (long i = 1; i <= n - 1; ++i) {
        for (long j = 1; j <= n - i; ++j) {
            long k = j + 1;
            if (a[j] > a[k]) {
                long t = a[j];
                a[j] = a[k];
                a[k] = t;
            }
        }
    }
    printf("first %ld middle %ld last %ld\n", a[1], a[1000], a[2000]);
    return 0;
}
