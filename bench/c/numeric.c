/* numeric.c: numeric.rex written by hand in plain C, the measure of what the machine can do. */
#include <stdio.h>

int main(void) {
    long sum = 0, product = 1;
    for (long i = 1; i <= 3000000; ++i) {
        sum = sum + 7;
        if (sum > 30000) sum = sum - 30000;
        product = product * 3;
        while (product > 10000) product = product - 10000;
    }
    printf("sum %ld product %ld\n", sum, product);
    return 0;
}
