/* strings.c: strings.rex written by hand in plain C, the measure of what the machine can do: each
   line is built as a text and split into blank-delimited words, the rest kept as a text too. */
#include <stdio.h>
#include <string.h>

int main(void) {
    long words = 0, letters = 0;
    char line[128], rest[128];
    for (long n = 1; n <= 90000; ++n) {
        snprintf(line, sizeof line, "line %ld of the benchmark with some words in it", n);
        strcpy(rest, line);
        while (rest[0] != '\0') {
            const char *position = rest;
            while (*position == ' ') ++position;
            size_t length = strcspn(position, " ");
            const char *after = position + length;
            if (*after == ' ') ++after;
            words = words + 1;
            letters = letters + (long)length;
            if (letters > 10000) letters = letters - 10000;
            memmove(rest, after, strlen(after) + 1);
        }
    }
    printf("words %ld letters %ld\n", words, letters);
    return 0;
}
