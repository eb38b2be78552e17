/* The plain operator forms check the result slot they are given before the value library writes it. */
#include <stdio.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

int main(int argc, char **argv) {
    REXXC_Initialize();
    SYMBOL_ENTRY *one = CN(1);
    /* As if recursion had taken every slot but one. */
    j = REXXC_valueSlots - 1;
    REXXC_Say(REXXC_Add(one, one, &constBuf[j++]), NULL);
    REXXC_Say(REXXC_Multiply(one, one, &constBuf[j++]), NULL);
    puts("not reached");
    return 0;
}
