/* Direct calls of the runtime: every operator form, text buffers, value slots, routine results, label lookup. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define RUNTIME

#include "quillfen.h"

SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args) {
    (void)fn, (void)labelName, (void)args;
    return NULL;
}

static SYMBOL_ENTRY number(int n) {
    SYMBOL_ENTRY entry = {NULL, {0, (int16_t)n, 0.0L, NULL, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return entry;
}

/* One operator in all its forms on two numbers, as one digit per form: the plain form, NV, VN,
   SV, VS, then the five truth forms. Every form must agree with the plain one. */
static char *formDigits(char *out, int plain, int nv, int vn, int sv, int vs) {
    snprintf(out, 8, "%d%d%d%d%d", plain, nv, vn, sv, vs);
    return out;
}

#define FORMS(name, left, right)                                                                            \
    do {                                                                                                    \
        SYMBOL_ENTRY l = number(left), r = number(right);                                                   \
        char lt[16], rt[16], values[8], truths[8];                                                          \
        snprintf(lt, sizeof lt, "%d", left);                                                                \
        snprintf(rt, sizeof rt, "%d", right);                                                               \
        formDigits(values, atoi(getString(REXXC_##name(&l, &r, &constBuf[j++]))),                           \
                   atoi(getString(REXXC_##name##NV(left, &r, REXXC_Slot()))),                               \
                   atoi(getString(REXXC_##name##VN(&l, right, REXXC_Slot()))),                              \
                   atoi(getString(REXXC_##name##SV(lt, &r, REXXC_Slot()))),                                 \
                   atoi(getString(REXXC_##name##VS(&l, rt, REXXC_Slot()))));                                \
        formDigits(truths, REXXC_##name##_(&l, &r), REXXC_##name##NV_(left, &r), REXXC_##name##VN_(&l, right), \
                   REXXC_##name##SV_(lt, &r), REXXC_##name##VS_(&l, rt));                                   \
        printf(" %d,%d:%s|%s", left, right, values, truths);                                               \
        free(l.v.string); /* the strict comparisons read the texts, which the records then own */         \
        free(r.v.string);                                                                                   \
        j -= 5;                                                                                             \
    } while (0)

/* Comparisons on less, equal and greater operands; the three results tell every relation apart. */
#define COMPARISON_FORMS(name)   \
    do {                         \
        printf("%-16s", #name);  \
        FORMS(name, 3, 4);       \
        FORMS(name, 4, 4);       \
        FORMS(name, 4, 3);       \
        putchar('\n');           \
    } while (0)

/* Operands whose results are 1 and 0, so that the truth forms apply (Xor takes truth values). */
#define ONE_ZERO_FORMS(name, left1, right1, left0, right0) \
    do {                                                     \
        printf("%-16s", #name);                              \
        FORMS(name, left1, right1);                          \
        FORMS(name, left0, right0);                          \
        putchar('\n');                                       \
    } while (0)

int main(int argc, char **argv) {
    REXXC_Initialize();

    puts("-- operator forms");
    COMPARISON_FORMS(Equal);
    COMPARISON_FORMS(StrictEqual);
    COMPARISON_FORMS(NotEqual);
    COMPARISON_FORMS(StrictNotEqual);
    COMPARISON_FORMS(Greater);
    COMPARISON_FORMS(Less);
    COMPARISON_FORMS(StrictGreater);
    COMPARISON_FORMS(StrictLess);
    COMPARISON_FORMS(NotLess);
    COMPARISON_FORMS(StrictNotLess);
    COMPARISON_FORMS(NotGreater);
    COMPARISON_FORMS(StrictNotGreater);
    ONE_ZERO_FORMS(Xor, 1, 0, 1, 1);
    ONE_ZERO_FORMS(Subtract, 4, 3, 3, 3);
    ONE_ZERO_FORMS(Add, 1, 0, 0, 0);
    ONE_ZERO_FORMS(Multiply, 1, 1, 0, 1);

    puts("-- numbers beyond the integer view");
    REXXC_Say(REXXC_AddNV(100000, CN(1), &constBuf[j++]), REXXC_SubtractVN(CN(-32768), 1, REXXC_Slot()),
              REXXC_Subtract(CN(-1), CN(32767), REXXC_Slot()), REXXC_SubtractSV("2.5", CN(1), REXXC_Slot()),
              REXXC_MultiplyVS(CN(3), "1e2", REXXC_Slot()), NULL);
    j -= 11;
    REXXC_Say(REXXC_LessVS(CS("abc"), "abd", &constBuf[j++]), REXXC_EqualSV(" 7 ", CN(7), REXXC_Slot()),
              REXXC_GreaterNV(10, CS("9"), REXXC_Slot()), NULL);
    j -= 6;

    puts("-- loop steps");
    SYMBOL_ENTRY counter = {"I", {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NULL};
    REXXC_Assign(&counter, CS("32766"));
    REXXC_IncrementN(&counter, 1);
    REXXC_Say(&counter, NULL);
    REXXC_IncrementN(&counter, 1);
    REXXC_Say(&counter, NULL);
    REXXC_Increment(&counter, CS("0.5"));
    REXXC_Say(&counter, NULL);
    j -= 2;
    free(counter.v.string);

    puts("-- text buffers");
    char *text = M(REXXC_Concat(exprBuf[k], "abc", "def"));
    /* Both sources in the buffer being filled, one of them past its start. */
    char *again = REXXC_Concat(exprBuf[k - 1], text + 3, text);
    printf("%s\n", again);
    SYMBOL_ENTRY inside = {NULL, {0, 0, 0.0L, again, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    printf("%s\n", getString(REXXC_BlankJoin(&inside, CS("x"), &inside, NULL)));
    inside.v.string = NULL;
    printf("[%s]\n", getString(REXXC_BlankJoin(CS(""), CS(""), NULL)));
    j -= 5;
    k -= 1;
    /* A routine's result is held until the next one is handed back; the caller's copy in a slot
       outlives it, and keeps the number view of a number. */
    SYMBOL_ENTRY *first = REXXC_Returned(REXXC_Return(CS("handed up")));
    SYMBOL_ENTRY *second = REXXC_Returned(REXXC_Return(REXXC_AddVN(CN(39999), 1, REXXC_Slot())));
    REXXC_Say(first, second, NULL);
    printf("%d %d %s\n", second->v.string_ok, REXXC_Return(CN(7))->v.number_ok,
           REXXC_ReturnText(NULL) == NULL ? "none" : "a result");
    j -= 6;

    puts("-- labels");
    char *labels[] = {"ONE", "TWO", NULL};
    char *none[] = {NULL};
    printf("%d %d %d %d %d\n", REXXC_LabelIndex("ONE", labels), REXXC_LabelIndex("TWO", labels),
           REXXC_LabelIndex("two", labels), REXXC_LabelIndex(NULL, labels), REXXC_LabelIndex("ONE", none));

    printf("slots in use: %d %d\n", j, k);
    (void)argc, (void)argv;
    return 0;
}
