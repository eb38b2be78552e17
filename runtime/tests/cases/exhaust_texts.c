/* Text buffers run out: M reports it before a buffer past the last one is taken. */
#include <stdio.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

int main(int argc, char **argv) {
    REXXC_Initialize();
    puts("start");
    for (int taken = 0;; ++taken) {
        char *text = M(REXXC_Concat(exprBuf[k], "ab", "cd"));
        if (taken % 500000 == 0) printf("%d %s\n", taken, text);
    }
}
