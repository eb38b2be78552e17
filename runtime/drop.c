/* DROP: variables, stems and compound variables read as their own names again. */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

/* The variable shows its own name with the hash of that text current: it holds no value
   (REXXC_HoldsValue). */
void REXXC_Drop(SYMBOL_ENTRY *variable) {
    setString(variable, variable->symbolName);
    variable->v.hash = HashName(variable->symbolName);
    variable->v.hash_ok = 1;
}

/* ---- DROP (list) ---- */

/* The compound name's tail, past the stem's period: each part that names a variable stands for
   its value, every other part (a number, an empty part) for itself. */
static void dropCompoundNamed(RexxStemType *stem, char *tail) {
    size_t parts = 1;
    for (const char *c = tail; *c != '\0'; ++c) parts += *c == '.';
    SYMBOL_ENTRY *constants = REXXC_Allocate(parts * sizeof *constants);
    SYMBOL_ENTRY **values = REXXC_Allocate((parts + 1) * sizeof *values);
    char *part = tail;
    for (size_t i = 0; i < parts; ++i) {
        char *end = strchr(part, '.');
        if (end != NULL) *end = '\0';
        constants[i] = unscopedValue();
        if (isVariableName(part)) {
            values[i] = variableNamed(part);
        } else {
            setOwnedText(&constants[i], part, strlen(part));
            values[i] = &constants[i];
        }
        if (end != NULL) part = end + 1;
    }
    values[parts] = NULL;
    REXXC_DropCompound(stem, values);
    for (size_t i = 0; i < parts; ++i) free(constants[i].v.string);
    free(constants);
    free(values);
}

static void dropNamed(char *name) {
    if (!isVariableName(name)) return;
    char *period = strchr(name, '.');
    if (period == NULL) {
        REXXC_Drop(variableNamed(name));
        return;
    }
    char saved = period[1];
    period[1] = '\0';
    RexxStemType *stem = stemNamed(name);
    period[1] = saved;
    if (saved == '\0') REXXC_DropStem(stem);
    else dropCompoundNamed(stem, period + 1);
}

void REXXC_DropNamed(const char *names) {
    size_t length = strlen(names);
    char *words = REXXC_Allocate(length + 1);
    for (size_t i = 0; i <= length; ++i) words[i] = (char)toupper((unsigned char)names[i]);
    for (char *word = words; *word != '\0';) {
        while (isRexxBlank(*word)) ++word;
        if (*word == '\0') break;
        char *end = word;
        while (*end != '\0' && !isRexxBlank(*end)) ++end;
        char held = *end;
        *end = '\0';
        dropNamed(word);
        *end = held;
        word = end;
    }
    free(words);
}
