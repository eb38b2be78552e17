/* The data queue: PUSH before the other lines, QUEUE after them, PULL from the queue first and
   then from standard input, QUEUED counting the lines, and a queue grown past its first block.
   queue.expected is what regina prints for the same steps written in REXX. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

static long queued(void) { return atol(getString(REXXC_Builtin(REXXC_BUILTIN_QUEUED, 0, NULL))); }

static void pull(void) { printf("[%s]", REXXC_Pull(exprBuf[0])); }

int main(int argc, char **argv) {
    REXXC_Initialize();
    printf("%ld\n", queued());
    REXXC_Push("a");
    REXXC_Queue("b");
    REXXC_Push("c");
    REXXC_Queue("");
    printf("%ld\n", queued());
    for (int i = 0; i < 5; ++i) pull();
    printf(" %ld\n", queued());
    /* Far more lines than the first block holds, pushed and queued in turn. */
    char line[16];
    for (int i = 0; i < 100; ++i) {
        snprintf(line, sizeof line, "%d", i);
        if (i % 2 == 0) REXXC_Queue(line);
        else REXXC_Push(line);
    }
    printf("%ld\n", queued());
    for (int i = 0; i < 3; ++i) pull();
    printf(" ...");
    for (int i = 3; i < 97; ++i) REXXC_Pull(exprBuf[0]);
    for (int i = 97; i < 100; ++i) pull();
    printf(" %ld\n", queued());
    pull();
    pull();
    printf(" %ld\n", queued());
    return 0;
}
