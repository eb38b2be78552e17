/* DROP: variables, stems and compound variables read as their own names again. */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

void REXXC_Drop(SYMBOL_ENTRY *variable) { setString(variable, variable->symbolName); }

/* ---- DROP (list) ---- */

static int compareNames(const void *name, const void *entry) {
    return strcmp(name, ((const RexxNamedVariable *)entry)->name);
}

static const RexxNamedVariable *lookUpName(const char *name, const RexxNamedVariable *table, size_t count) {
    return count == 0 ? NULL : bsearch(name, table, count, sizeof *table, compareNames);
}

/* The characters of a REXX symbol. */
static bool isSymbolCharacter(char c) {
    return isalnum((unsigned char)c) || c == '.' || c == '_' || c == '?' || c == '!' || c == '@' || c == '#' || c == '$';
}

/* A variable's name: symbol characters only, and not starting as a constant symbol does. */
static bool isVariableName(const char *name) {
    if (*name == '\0' || *name == '.' || isdigit((unsigned char)*name)) return false;
    for (const char *c = name; *c != '\0'; ++c)
        if (!isSymbolCharacter(*c)) return false;
    return true;
}

/* The compound name's tail, past the stem's period: each part that names a variable stands for
   its value, every other part (a number, an empty part) for itself. */
static void dropCompoundNamed(RexxStemType *stem, char *tail, const RexxNamedVariable *table, size_t count) {
    size_t parts = 1;
    for (const char *c = tail; *c != '\0'; ++c) parts += *c == '.';
    SYMBOL_ENTRY *constants = REXXC_Allocate(parts * sizeof *constants);
    SYMBOL_ENTRY **values = REXXC_Allocate((parts + 1) * sizeof *values);
    char *part = tail;
    for (size_t i = 0; i < parts; ++i) {
        char *end = strchr(part, '.');
        if (end != NULL) *end = '\0';
        const RexxNamedVariable *named = isVariableName(part) ? lookUpName(part, table, count) : NULL;
        constants[i] = unscopedValue();
        if (named != NULL && named->variable != NULL) {
            values[i] = named->variable;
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

static void dropNamed(char *name, const RexxNamedVariable *table, size_t count) {
    if (!isVariableName(name)) return;
    char *period = strchr(name, '.');
    if (period == NULL) {
        const RexxNamedVariable *named = lookUpName(name, table, count);
        if (named != NULL && named->variable != NULL) REXXC_Drop(named->variable);
        return;
    }
    char saved = period[1];
    period[1] = '\0';
    const RexxNamedVariable *named = lookUpName(name, table, count);
    period[1] = saved;
    if (named == NULL || named->stem == NULL) return;
    if (saved == '\0') REXXC_DropStem(named->stem);
    else dropCompoundNamed(named->stem, period + 1, table, count);
}

void REXXC_DropNamed(const char *names, const RexxNamedVariable *table, size_t count) {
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
        dropNamed(word, table, count);
        *end = held;
        word = end;
    }
    free(words);
}
