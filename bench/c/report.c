/* report.c: report.rex written by hand in plain C: money in whole cents, the discount in
   ten-thousandths rounded half up to cents, as a C programmer would keep it. */
#include <stdio.h>
#include <stdlib.h>

static void money(long cents, int width) { printf("%*ld.%02ld", width, cents / 100, cents % 100); }

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 300;
    static const char *const kinds[] = {"bolt", "nut", "screw", "washer", "rivet", "pin", "spring"};
    printf("%-12s %-8s %6s %9s %12s %12s\n", "item", "kind", "qty", "price", "amount", "net");
    printf("----------------------------------------------------------------\n");
    long total = 0, net = 0;
    for (long i = 1; i <= n; ++i) {
        long quantity = i % 5 + 1;
        long price = (i * 37) % 1000;
        long amount = quantity * price;
        long less = (amount * 95 + 50) / 100;
        total += amount;
        net += less;
        char item[32];
        snprintf(item, sizeof item, "item%ld", i);
        printf("%-12s %-8s %6ld ", item, kinds[i % 7], quantity);
        money(price, 6);
        putchar(' ');
        money(amount, 9);
        putchar(' ');
        money(less, 9);
        putchar('\n');
    }
    printf("----------------------------------------------------------------\n");
    printf("%-12s %-8s %6ld %9s ", "total", "", n, "");
    money(total, 9);
    putchar(' ');
    money(net, 9);
    putchar('\n');
    return 0;
}
