/* fibonacci.c: fibonacci.rex written by hand in plain C, the measure of what the machine can do. */
#include <stdio.h>

static long fib(long n) {
    if (n < 3) return 1;
    return fib(n - 1) + fib(n - 2);
}

int main(void) {
    printf("fib(27) = %ld\n", fib(27));
    return 0;
}
