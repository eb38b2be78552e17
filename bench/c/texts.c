/* texts.c: texts.rex written by hand in plain C: one growing buffer for the text, copies for
   its transforms, and strstr and memchr scans from where the last one ended. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
    char *text;
    size_t length, size;
} Text;

/* Keeps room for a terminator after the length characters. When space runs short the buffer grows
   to twice the need, so small appends seldom reallocate. The source must not lie in the same
   buffer, since realloc may move it. */
static void append(Text *to, const char *text, size_t length) {
    if (to->length + length + 1 > to->size) {
        to->size = (to->length + length + 1) * 2;
        to->text = realloc(to->text, to->size);
        if (to->text == NULL) exit(1);
    }
    memcpy(to->text + to->length, text, length);
    to->length += length;
    to->text[to->length] = '\0';
}

static char *copyOf(const Text *text) {
    char *copy = malloc(text->length + 1);
    if (copy == NULL) exit(1);
    memcpy(copy, text->text, text->length + 1);
    return copy;
}

int main(int argc, char **argv) {
    size_t n = argc > 1 ? (size_t)atol(argv[1]) : 20000;
    Text text = {0};
    /* Appending nothing still allocates the buffer and writes the terminator, so text.text is a
       string from the start. */
    append(&text, "", 0);
    long i = 0;
    char piece[96];
    /* The length is tested only between blocks of 40 pieces, so the text can overshoot n: the
       first block alone adds 9 * 47 + 31 * 48 = 1911 characters. */
    while (text.length < n)
        for (int c = 0; c < 40; ++c) {
            ++i;
            int length = snprintf(piece, sizeof piece, "the quick brown fox %ld jumps over the lazy dog; ", i);
            append(&text, piece, (size_t)length);
        }
    size_t length = text.length;
    printf("length %zu pieces %ld\n", length, i);

    char *back = copyOf(&text);
    for (size_t a = 0; a < length; ++a) back[a] = text.text[length - 1 - a];
    printf("reverse %.30s\n", back);
    char *caps = copyOf(&text);
    for (size_t a = 0; a < length; ++a)
        if (caps[a] >= 'a' && caps[a] <= 'z') caps[a] = (char)toupper((unsigned char)caps[a]);
    printf("translate %s\n", caps + length - 30);
    size_t mid = length / 2;
    char *over = copyOf(&text);
    memcpy(over + mid - 1, "<middle>", 8);
    printf("overlay %.20s\n", over + mid - 6);
    char *changed = copyOf(&text);
    /* Both words have three letters, so the swap is done in place and the length holds. */
    for (char *at = changed; (at = strstr(at, "fox")) != NULL; at += 3) memcpy(at, "cat", 3);
    printf("changestr %zu %.30s\n", length, changed);

    Text line = {0};
    append(&line, "", 0);
    long foxes = 0;
    const char *last = "";
    size_t lastLength = 0;
    /* Each "fox " is followed by a number and a blank, so strchr finds an end. last points into
       text.text with no terminator of its own, hence lastLength. */
    for (char *at = strstr(text.text, "fox "); at != NULL;) {
        ++foxes;
        char *number = at + 4;
        char *end = strchr(number, ' ');
        append(&line, " ", 1);
        append(&line, number, (size_t)(end - number));
        last = number;
        lastLength = (size_t)(end - number);
        at = strstr(end, "fox ");
    }
    printf("foxes %ld numbers %ld %.*s\n", foxes, foxes, (int)lastLength, last);

    Text out = {0};
    append(&out, "", 0);
    /* Written as q + 10 because length - 10 would wrap around for a short text. */
    for (size_t q = 0; q + 10 < length; q += 97) {
        append(&out, text.text + q, 10);
        append(&out, "|", 1);
    }
    printf("sample %zu %.44s\n", out.length, out.text);
    free(back), free(caps), free(over), free(changed), free(text.text), free(line.text), free(out.text);
    return 0;
}
