/* Routine calls: the argument lists that calls hand to routines, the ARG built-in, and the
   special variables RESULT and RC. */
#include <ctype.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

/* ---- Argument lists ---- */

/* The buffer's argument record with room for count texts. */
static RexxArguments *argumentRecord(RexxBuffer buffer, int count) {
    if ((size_t)count > buffer->textsCapacity) {
        size_t capacity = buffer->textsCapacity < 4 ? 4 : buffer->textsCapacity;
        while (capacity < (size_t)count) capacity *= 2;
        char **texts = realloc(buffer->arguments.texts, capacity * sizeof *texts);
        if (texts == NULL) runtimeFailure(NO_MEMORY);
        buffer->arguments.texts = texts;
        buffer->textsCapacity = capacity;
    }
    buffer->arguments.count = count;
    return &buffer->arguments;
}

/* The text of a value given for an argument; an omitted argument (null) has none. */
static const char *givenText(SYMBOL_ENTRY *value) { return value != NULL ? getString(value) : ""; }

static size_t givenLength(SYMBOL_ENTRY *value, const char *text) {
    return value != NULL ? textLengthOf(value, text) : 0;
}

/* The list of one argument, the most frequent: its text is the line. */
static RexxArguments *singleArgument(RexxBuffer buffer, SYMBOL_ENTRY *value) {
    if (value == NULL) return argumentRecord(buffer, 0);
    const char *text = getString(value);
    size_t length = textLengthOf(value, text);
    char *oldStorage;
    char *line = startFill(buffer, length, insideBuffer(buffer, text), &oldStorage);
    memmove(line, text, length);
    line[length] = '\0';
    free(oldStorage);
    RexxArguments *arguments = argumentRecord(buffer, 1);
    arguments->texts[0] = arguments->line = line;
    return arguments;
}

/* The buffer holds the line (the texts joined by blanks; an omitted argument adds an empty text)
   and, for two texts or more, each text on its own after it; a single text is the line itself.
   Omitted arguments after the last one given are not counted, as in REXX. Every text is read
   twice, once to measure and once to copy: getString keeps a text until its record changes, and
   nothing changes the records between the two reads. */
RexxArguments *REXXC_Arguments(RexxBuffer buffer, int count, ...) {
    va_list values;
    if (count == 1) {
        va_start(values, count);
        SYMBOL_ENTRY *value = va_arg(values, SYMBOL_ENTRY *);
        va_end(values);
        return singleArgument(buffer, value);
    }
    size_t textLength = 0;
    int given = 0;
    bool sourcesInside = false; /* a text in this very buffer, such as an earlier call's line */
    va_start(values, count);
    for (int i = 0; i < count; ++i) {
        SYMBOL_ENTRY *value = va_arg(values, SYMBOL_ENTRY *);
        const char *text = givenText(value);
        textLength += givenLength(value, text);
        sourcesInside = sourcesInside || insideBuffer(buffer, text);
        if (value != NULL) given = i + 1;
    }
    va_end(values);
    size_t separators = given > 1 ? (size_t)given - 1 : 0;
    size_t size = textLength + separators + 1 + (given > 1 ? textLength + (size_t)given : 0);

    char *oldStorage;
    char *line = startFill(buffer, size, sourcesInside, &oldStorage);
    RexxArguments *arguments = argumentRecord(buffer, given);
    char *end = line, *own = line + textLength + separators + 1;
    va_start(values, count);
    for (int i = 0; i < given; ++i) {
        SYMBOL_ENTRY *value = va_arg(values, SYMBOL_ENTRY *);
        const char *text = givenText(value);
        size_t length = givenLength(value, text);
        if (i > 0) *end++ = ' ';
        memcpy(end, text, length);
        end += length;
        if (given > 1) {
            memcpy(own, text, length);
            own[length] = '\0';
            arguments->texts[i] = value != NULL ? own : NULL;
            own += length + 1;
        }
    }
    va_end(values);
    *end = '\0';
    if (given == 1) arguments->texts[0] = line;
    arguments->line = line;
    free(oldStorage);
    return arguments;
}

RexxArguments *REXXC_TakeArguments(RexxArguments *filled) {
    if (k < 0 || k >= REXXC_TEXT_SLOTS) runtimeFailure(NO_TEXT_BUFFER);
    ++k;
    return filled;
}

RexxArguments *REXXC_CommandLine(char *text) {
    static char *commandText;
    static RexxArguments commandLine = {1, &commandText, NULL};
    if (text == NULL) return NULL;
    commandText = text;
    commandLine.line = text;
    return &commandLine;
}

char *REXXC_ArgLine(RexxArguments *arguments) { return arguments != NULL ? arguments->line : ""; }

/* The text of argument number (from 1), or null when it is omitted or beyond the last one. */
static char *argumentText(RexxArguments *arguments, long number) {
    if (arguments == NULL || number < 1 || number > arguments->count) return NULL;
    return arguments->texts[number - 1];
}

char *REXXC_ArgText(RexxArguments *arguments, int number) {
    char *text = argumentText(arguments, number);
    return text != NULL ? text : "";
}

/* ---- The ARG built-in ---- */

/* ARG's argument number: a positive whole number. */
static long argumentNumber(SYMBOL_ENTRY *value) {
    int16_t type = setType(value);
    long double floating = value->v.floating;
    long number = 0;
    if (type == REXXC_TYPE_NUMBER) number = value->v.number;
    else if (type == REXXC_TYPE_FLOATING && floating > -1e9L && floating < 1e9L && floating == (long double)(long)floating)
        number = (long)floating;
    else
        REXXC_FatalError(1, REXXC_ERR_SYSTEM, "ARG argument 1 must be a whole number; found \"%s\"", getString(value));
    if (number < 1) REXXC_FatalError(1, REXXC_ERR_SYSTEM, "ARG argument 1 must be positive; found \"%s\"", getString(value));
    return number;
}

char *REXXC_Arg(RexxArguments *arguments, SYMBOL_ENTRY *number, SYMBOL_ENTRY *option) {
    static char count[16];
    int given = arguments != NULL ? arguments->count : 0;
    if (number == NULL) {
        snprintf(count, sizeof count, "%d", given);
        return count;
    }
    long n = argumentNumber(number);
    char *text = argumentText(arguments, n);
    if (option == NULL) return text != NULL ? text : "";
    switch (toupper((unsigned char)*getString(option))) {
        case 'E': return text != NULL ? "1" : "0";
        case 'O': return text != NULL ? "0" : "1";
        case 'N': return text != NULL ? text : "";
        default:
            REXXC_FatalError(1, REXXC_ERR_SYSTEM, "ARG argument 2, option must start with one of \"ENO\"; found \"%s\"",
                             getString(option));
            return "";
    }
}

/* ---- RESULT and RC ---- */

void REXXC_SetResult(SYMBOL_ENTRY *result, const char *returned) {
    /* A dropped variable has its own name as its value again. */
    setString(result, returned != NULL ? returned : result->symbolName != NULL ? result->symbolName : "RESULT");
}

void REXXC_SetRc(SYMBOL_ENTRY *rc, int status) {
    int code = commandExitCode(status);
    if (code >= INT16_MIN && code <= INT16_MAX) {
        setNumber(rc, (int16_t)code);
        return;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", code);
    setString(rc, text);
}

/* ---- PROCEDURE EXPOSE ---- */

/* The variables and stems that active procedures expose, innermost last, with the depth of the
   procedure that exposed each. */
typedef struct Exposure {
    SYMBOL_ENTRY *variable; /* or null for a stem */
    RexxStemType *stem;
    int16_t depth;
} Exposure;

static struct {
    Exposure *entries;
    size_t count, capacity;
} exposures;

/* True when this procedure has exposed the record already ("expose a a"): sharing it twice would
   take the procedure's own contents for the caller's. */
static bool exposedHere(const SYMBOL_ENTRY *variable, const RexxStemType *stem) {
    for (size_t i = exposures.count; i-- > 0 && exposures.entries[i].depth == scope;)
        if (exposures.entries[i].variable == variable && exposures.entries[i].stem == stem) return true;
    return false;
}

static void remember(SYMBOL_ENTRY *variable, RexxStemType *stem) {
    if (exposures.count == exposures.capacity) {
        size_t capacity = exposures.capacity < 16 ? 16 : exposures.capacity * 2;
        Exposure *entries = realloc(exposures.entries, capacity * sizeof *entries);
        if (entries == NULL) runtimeFailure(NO_MEMORY);
        exposures.entries = entries;
        exposures.capacity = capacity;
    }
    exposures.entries[exposures.count++] = (Exposure){variable, stem, scope};
}

void REXXC_Expose(SYMBOL_ENTRY *variable) {
    if (exposedHere(variable, NULL)) return;
    REXXC_ShareScope(variable);
    remember(variable, NULL);
}

void REXXC_ExposeStem(RexxStemType *stem) {
    if (exposedHere(NULL, stem)) return;
    shareStemScope(stem);
    remember(NULL, stem);
}

void REXXC_EndScope(void) {
    while (exposures.count > 0 && exposures.entries[exposures.count - 1].depth == scope) {
        Exposure *last = &exposures.entries[--exposures.count];
        if (last->stem != NULL) unshareStemScope(last->stem);
        else REXXC_UnshareScope(last->variable);
    }
    REXXC_LeaveScope();
}
