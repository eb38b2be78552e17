/* Direct calls of the runtime's argument lists: copies made at the call, the joined line, the
   texts by number, ARG's answers, lists built over texts of the same buffer, and PARSE ARG of
   one variable. */
#include <stdio.h>
#include <string.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

static SYMBOL_ENTRY text(const char *value) {
    SYMBOL_ENTRY entry = {NULL, {0, 0, 0.0L, (char *)value, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return entry;
}

static SYMBOL_ENTRY number(int n) {
    SYMBOL_ENTRY entry = {NULL, {0, (int16_t)n, 0.0L, NULL, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return entry;
}

static void show(const char *what, RexxArguments *args) {
    printf("%s: count %s line [%s]", what, REXXC_Arg(args, NULL, NULL), REXXC_ArgLine(args));
    for (int n = 0; n <= 4; ++n) printf(" %d=[%s]", n, REXXC_ArgText(args, n));
    printf("\n");
}

/* Records the runtime may give texts to live as long as the program, as variables do. */
static SYMBOL_ENTRY a, b, c, one, three, e, o, n, variable, fromLine, fromText, mixed, forty, target;

int main(int argc, char **argv) {
    REXXC_Initialize();
    a = text("alpha beta"), b = text(""), c = number(42);
    one = number(1), three = number(3), e = text("exists"), o = text("o"), n = text("N");

    RexxArguments *three_args = ARGS(REXXC_Arguments(exprBuf[k], 3, &a, &b, &c));
    show("three", three_args);
    printf("arg(1) [%s] arg(3) [%s] arg(1,E) %s arg(3,e) %s arg(1,o) %s arg(3,N) [%s]\n", REXXC_Arg(three_args, &one, NULL),
           REXXC_Arg(three_args, &three, NULL), REXXC_Arg(three_args, &one, &e), REXXC_Arg(three_args, &three, &e),
           REXXC_Arg(three_args, &one, &o), REXXC_Arg(three_args, &three, &n));

    RexxArguments *single = ARGS(REXXC_Arguments(exprBuf[k], 1, &a));
    show("one", single);
    printf("arg(3,E) %s arg(3,O) %s arg(3) [%s]\n", REXXC_Arg(single, &three, &e), REXXC_Arg(single, &three, &o),
           REXXC_Arg(single, &three, NULL));
    show("none", NULL);
    printf("arg(1,E) %s arg(1,O) %s\n", REXXC_Arg(NULL, &one, &e), REXXC_Arg(NULL, &one, &o));

    /* The list holds copies: changing a value afterwards does not change the argument. */
    variable = (SYMBOL_ENTRY){"V", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    setString(&variable, "before");
    RexxArguments *copied = ARGS(REXXC_Arguments(exprBuf[k], 2, &variable, &variable));
    setString(&variable, "after the call");
    show("copied", copied);

    /* A list made in a buffer from texts of that same buffer. */
    k -= 3;
    RexxArguments *first = REXXC_Arguments(exprBuf[k], 2, &a, &c);
    fromLine = text(REXXC_ArgLine(first)), fromText = text(REXXC_ArgText(first, 2));
    show("rebuilt", REXXC_Arguments(exprBuf[k], 2, &fromText, &fromLine));

    /* PARSE ARG of one variable, for every argument number (0: the line) of two lists, with and
       without upper-casing: the variable's text, and whether it kept the number view. */
    mixed = text(" Mixed 7 "), forty = number(40);
    target = (SYMBOL_ENTRY){"T", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    RexxArguments *lists[] = {ARGS(REXXC_Arguments(exprBuf[k], 4, &mixed, NULL, &forty, NULL)),
                              ARGS(REXXC_Arguments(exprBuf[k], 1, &forty))};
    for (int list = 0; list < 2; ++list) {
        printf("parse %d:", list);
        for (int number = 0; number <= 4; ++number) {
            for (int upper = 0; upper <= 1; ++upper) {
                REXXC_ParseArgument(lists[list], number, upper, &target);
                int numberView = target.v.number_ok;
                printf(" %d%c[%s]%d", number, upper ? 'U' : 'p', getString(&target), numberView);
            }
        }
        printf("\n");
    }
    k -= 2;

    show("command line", REXXC_CommandLine(argc > 1 ? argv[1] : "left  right"));
    show("no command line", REXXC_CommandLine(NULL));
    printf("slots in use: %d %d\n", j, k);
    return 0;
}
