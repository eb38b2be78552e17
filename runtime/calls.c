/* Routine calls: the argument lists that calls hand to routines and the results they hand back,
   the ARG built-in, and the special variables RESULT and RC. */
#include <ctype.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

/* ---- Argument lists ---- */

static bool isGiven(const SYMBOL_ENTRY *record) {
    return record->v.number_ok || record->v.floating_ok || record->v.decimal_ok || record->v.string_ok;
}

static void growValues(RexxArguments *arguments, int count) {
    size_t capacity = arguments->capacity < 4 ? 4 : arguments->capacity;
    while (capacity < (size_t)count) capacity *= 2;
    SYMBOL_ENTRY *values = realloc(arguments->values, capacity * sizeof *values);
    if (values == NULL) runtimeFailure(NO_MEMORY);
    for (size_t index = arguments->capacity; index < capacity; ++index) values[index] = unscopedValue();
    arguments->values = values;
    arguments->capacity = capacity;
}

static inline void reserveValues(RexxArguments *arguments, int count) {
    if ((size_t)count > arguments->capacity) growValues(arguments, count);
}

/* The numeric views of from, and their flags, beside whatever text to holds (a view is copied only
   when it is held: the floating one is an x87 load and store). */
static inline void copyNumericViews(SYMBOL_VALUE *to, const SYMBOL_VALUE *from) {
    if (from->number_ok) to->number = from->number;
    if (from->floating_ok) to->floating = from->floating;
    if (from->decimal_ok) {
        to->coefficient = from->coefficient;
        to->exponent = from->exponent;
    }
    to->number_ok = from->number_ok;
    to->floating_ok = from->floating_ok;
    to->decimal_ok = from->decimal_ok;
}

/* The record (of the runtime's own, outside all scoping) takes the value's views. A value that
   holds only a floating view gets its text here, as the caller prints it: the routine may run at
   another precision, and must see the number the caller passed. */
static inline void copyValue(SYMBOL_ENTRY *record, SYMBOL_ENTRY *value) {
    SYMBOL_VALUE *to = &record->v;
    const SYMBOL_VALUE *from = &value->v;
    if (from->number_ok && !from->string_ok && REXXC_InScope(value)) {
        /* An operator's result: the views alone, no text to copy and no scope step to take. */
        to->number = from->number;
        if (from->floating_ok) to->floating = from->floating; /* an x87 load and store: only when held */
        to->number_ok = 1;
        to->floating_ok = from->floating_ok;
        to->string_ok = 0;
        to->hash_ok = 0;
        to->notnumber_ok = 0;
        to->decimal_ok = 0; /* never beside the integer view */
        return;
    }
    if (from->string_ok && REXXC_InScope(value)) {
        /* A constant, a bare value or a variable of this depth that holds a text: its text and
           views, with no scope step to take. */
        REXXC_ReplaceText(to, from->string, textLengthOf(value, from->string));
        copyNumericViews(to, from);
        to->string_ok = 1;
        to->hash_ok = 0;
        to->notnumber_ok = from->notnumber_ok;
        return;
    }
    REXXC_Assign(record, value);
    if (!to->number_ok && !to->string_ok) getString(record);
}

static void finishList(RexxArguments *arguments, RexxBuffer buffer, int given) {
    arguments->count = given;
    arguments->owner = buffer;
    arguments->lineBuilt = false;
}

/* The values are records of their own, so none of them can lie in the list being filled. An
   omitted argument after the last one given is not counted, as in REXX. */
RexxArguments *REXXC_Argument(RexxBuffer buffer, SYMBOL_ENTRY *value) {
    RexxArguments *arguments = &buffer->arguments;
    if (value == NULL) {
        finishList(arguments, buffer, 0);
        return arguments;
    }
    reserveValues(arguments, 1);
    copyValue(&arguments->values[0], value);
    finishList(arguments, buffer, 1);
    return arguments;
}

/* One walk: room for every position first, so that an omitted argument in the middle is cleared
   where it stands and the count ends at the last one given. */
RexxArguments *REXXC_Arguments(RexxBuffer buffer, int count, ...) {
    RexxArguments *arguments = &buffer->arguments;
    reserveValues(arguments, count);
    va_list values;
    va_start(values, count);
    int given = 0;
    for (int index = 0; index < count; ++index) {
        SYMBOL_ENTRY *value = va_arg(values, SYMBOL_ENTRY *), *record = &arguments->values[index];
        if (value != NULL) {
            copyValue(record, value);
            given = index + 1;
        } else {
            record->v.number_ok = record->v.floating_ok = record->v.string_ok = record->v.hash_ok = 0;
            record->v.notnumber_ok = record->v.decimal_ok = 0;
        }
    }
    va_end(values);
    finishList(arguments, buffer, given);
    return arguments;
}

RexxArguments *REXXC_TakeArguments(RexxArguments *filled) {
    takeTextBuffer();
    return filled;
}

RexxArguments *REXXC_CommandLine(char *text) {
    static struct RexxBufferRecord commandLine;
    if (text == NULL) return NULL;
    SYMBOL_ENTRY value = unscopedValue();
    value.v.string = text;
    value.v.string_ok = 1;
    return REXXC_Argument(&commandLine, &value);
}

/* The record of argument number (from 1), or null when it is omitted or beyond the last one. */
static SYMBOL_ENTRY *argumentValue(RexxArguments *arguments, long number) {
    if (arguments == NULL || number < 1 || number > arguments->count) return NULL;
    SYMBOL_ENTRY *record = &arguments->values[number - 1];
    return isGiven(record) ? record : NULL;
}

static const char *givenText(SYMBOL_ENTRY *record, size_t *length) {
    if (!isGiven(record)) {
        *length = 0;
        return "";
    }
    const char *text = getString(record);
    *length = textLengthOf(record, text);
    return text;
}

/* The texts joined by blanks, in the owner's text; an omitted argument adds an empty text.
   Every text is read twice, once to measure and once to copy: getString keeps a text until its
   record changes, and nothing changes the records between the two reads. */
static void buildLine(RexxArguments *arguments) {
    size_t length = 0, textLength;
    for (int index = 0; index < arguments->count; ++index) {
        givenText(&arguments->values[index], &textLength);
        length += textLength + (index > 0);
    }
    char *end = reserveText(arguments->owner, length);
    for (int index = 0; index < arguments->count; ++index) {
        const char *text = givenText(&arguments->values[index], &textLength);
        if (index > 0) *end++ = ' ';
        memcpy(end, text, textLength);
        end += textLength;
    }
    *end = '\0';
    arguments->lineBuilt = true;
}

char *REXXC_ArgLine(RexxArguments *arguments) {
    if (arguments == NULL || arguments->count == 0) return "";
    if (arguments->count == 1) return getString(&arguments->values[0]);
    if (!arguments->lineBuilt) buildLine(arguments);
    return arguments->owner->text;
}

char *REXXC_ArgText(RexxArguments *arguments, int number) {
    SYMBOL_ENTRY *value = argumentValue(arguments, number);
    return value != NULL ? getString(value) : "";
}

/* The variable takes the value's views, with the scope step of a setter: at a new depth it is
   set, not read, so it needs no name as its value first. The setter gives it the text, or no view
   yet; the numeric views follow. */
static void setValue(SYMBOL_ENTRY *variable, const SYMBOL_ENTRY *value) {
    const SYMBOL_VALUE *from = &value->v;
    if (from->string_ok) setText(variable, from->string, textLengthOf(value, from->string));
    else setNumber(variable, 0);
    SYMBOL_VALUE *to = &variable->v;
    copyNumericViews(to, from);
    to->notnumber_ok = from->notnumber_ok; /* the same text, or none */
}

/* PARSE gives a template of one variable the whole text, blanks and all, so the variable takes
   the argument's value itself. Upper-casing changes nothing in a value without a text (its text
   is digits) or in a text without lower-case letters; any other text goes through PARSE. */
void REXXC_ParseArgument(RexxArguments *arguments, int number, int caseMode, SYMBOL_ENTRY *variable) {
    SYMBOL_ENTRY *value = number > 0 ? argumentValue(arguments, number)
                          : arguments != NULL && arguments->count == 1 ? &arguments->values[0]
                                                                        : NULL;
    size_t length = value != NULL && value->v.string_ok ? textLengthOf(value, value->v.string) : 0;
    bool changesCase = value != NULL && ((caseMode & REXXC_PARSE_UPPER && value->v.string_ok && hasLetters(value->v.string, length, islower)) ||
                                         (caseMode & REXXC_PARSE_LOWER && (!value->v.string_ok || hasLetters(value->v.string, length, isupper))));
    if (value != NULL && !changesCase) {
        if (variable->scopeLevel == scope) {
            /* A variable of this depth needs no scope step: it takes the text and the views here. */
            SYMBOL_VALUE *to = &variable->v;
            const SYMBOL_VALUE *from = &value->v;
            if (from->string_ok) REXXC_ReplaceText(to, from->string, length);
            copyNumericViews(to, from);
            to->string_ok = from->string_ok;
            to->notnumber_ok = from->notnumber_ok;
            to->hash_ok = 0;
            return;
        }
        setValue(variable, value);
        return;
    }
    RexxParseArgType slots[] = {{REXXC_PARSE_ASSIGN, variable, NULL, NULL}, {REXXC_PARSE_NULL, NULL, NULL, NULL}};
    if (value != NULL) REXXC_ParseValue(value, slots, caseMode);
    else REXXC_Parse(number > 0 ? "" : REXXC_ArgLine(arguments), slots, caseMode);
}

/* ---- Results ---- */

/* The result a routine hands back, until the next one. */
static SYMBOL_ENTRY returned = {.symbolName = NULL, .scopeLevel = -1};

/* A slot of constBuf is a temporary that nothing reads once the RETURN has its value (the
   statement then gives its slots back), and nothing takes a slot again before the caller takes
   the result (the routine's frame only gives back its depth, its traps and its settings on the
   way): the slot itself is the result, with its views and its text block as they are. */
static bool isSlot(const SYMBOL_ENTRY *value) {
    uintptr_t address = (uintptr_t)value, first = (uintptr_t)constBuf;
    return address >= first && address < (uintptr_t)(constBuf + REXXC_valueSlots);
}

SYMBOL_ENTRY *REXXC_Return(SYMBOL_ENTRY *value) {
    if (isSlot(value)) {
        value->v.hash_ok = 0;
        return value;
    }
    copyValue(&returned, value);
    return &returned;
}

SYMBOL_ENTRY *REXXC_ReturnText(const char *text) {
    if (text == NULL) return NULL;
    setOwnedText(&returned, text, strlen(text));
    return &returned;
}

SYMBOL_ENTRY *REXXC_Returned(SYMBOL_ENTRY *result) {
    if (result == NULL) runtimeFailure(NO_RESULT);
    SYMBOL_ENTRY *slot = REXXC_Slot();
    /* The routine's slots began with this one: its result, when the routine made it in that
       slot, is in place already. */
    if (result == slot) return slot;
    /* A constant of the program lives as long as it and never changes: it serves as it is, and
       the slot the caller counted stays unused. */
    if (result != &returned && !isSlot(result)) return result;
    /* The slot takes the result's views and its text block as they are, and the result's record
       (the runtime's own, or a slot the routine gave back) takes the slot's old block: nothing
       reads the result again once its caller holds it, so no text is copied, and each record
       owns the block it ends with. */
    SYMBOL_VALUE held = slot->v;
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    slot->v = result->v;
    result->v = held;
    return slot;
}

SYMBOL_ENTRY *REXXC_Held(SYMBOL_ENTRY *value) {
    SYMBOL_ENTRY *slot = REXXC_Slot();
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    copyValue(slot, value);
    return slot;
}

/* ---- The ARG built-in ---- */

/* ARG's argument number: a positive whole number. */
static long argumentNumber(SYMBOL_ENTRY *value) {
    int16_t type = setType(value);
    long number = 0;
    if (type == REXXC_TYPE_NUMBER) number = value->v.number;
    else if (type == REXXC_TYPE_FLOATING && value->v.floating > -1e9L && value->v.floating < 1e9L &&
             value->v.floating == (long double)(long)value->v.floating)
        number = (long)value->v.floating;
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
    SYMBOL_ENTRY *value = argumentValue(arguments, argumentNumber(number));
    char *text = value != NULL ? getString(value) : NULL;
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

/* ARG(n) of an argument given is the argument's own record: expressions only read their operands,
   and the record stays as it is until the routine returns (a call the routine makes fills a list
   of its own), so its views serve without a copy of the text; the slot the caller counted stays
   unused then. */
SYMBOL_ENTRY *REXXC_ArgValue(RexxArguments *arguments, SYMBOL_ENTRY *number, SYMBOL_ENTRY *option) {
    SYMBOL_ENTRY *slot = REXXC_Slot();
    if (number != NULL && option == NULL) {
        SYMBOL_ENTRY *value = argumentValue(arguments, argumentNumber(number));
        if (value != NULL) return value;
    }
    const char *text = REXXC_Arg(arguments, number, option);
    SYMBOL_ENTRY *value = number != NULL ? argumentValue(arguments, argumentNumber(number)) : NULL;
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    /* The argument's own text is measured by its record: it may hold '00'x. */
    bool own = value != NULL && value->v.string_ok && value->v.string == text;
    setOwnedText(slot, text, own ? textLengthOf(value, text) : strlen(text));
    return slot;
}

/* ---- RESULT and RC ---- */

void REXXC_SetResult(SYMBOL_ENTRY *result, SYMBOL_ENTRY *returned) {
    if (returned != NULL) setValue(result, returned);
    /* A dropped variable has its own name as its value again. */
    else setString(result, result->symbolName != NULL ? result->symbolName : "RESULT");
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
    int32_t depth;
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

void REXXC_ExposeNames(SYMBOL_ENTRY *list) {
    const char *value = getString(list);
    size_t length = textLengthOf(list, value);
    /* A copy: exposing a variable may replace the list's text. */
    char *words = REXXC_Allocate(length + 1);
    memcpy(words, value, length);
    words[length] = '\0';
    for (size_t at = 0; at < length;) {
        while (at < length && isRexxBlank(words[at])) ++at;
        size_t end = at;
        while (end < length && !isRexxBlank(words[end])) ++end;
        if (end == at) break;
        char *word = words + at;
        words[end] = '\0';
        for (char *c = word; *c != '\0'; ++c) *c = (char)toupper((unsigned char)*c);
        at = end + 1;
        if (memchr(word, '\0', end - (size_t)(word - words)) != NULL || !isVariableName(word)) continue;
        char *period = strchr(word, '.');
        if (period != NULL && period[1] != '\0')
            REXXC_FatalError(1, REXXC_ERR_SYSTEM, "EXPOSE (%s) names the compound variable %s: only simple variables and "
                             "whole stems can be exposed", list->symbolName, word);
        if (period != NULL) REXXC_ExposeStem(stemNamed(word));
        else REXXC_Expose(variableNamed(word));
    }
    free(words);
}

void REXXC_EndScope(void) {
    while (exposures.count > 0 && exposures.entries[exposures.count - 1].depth == scope) {
        Exposure *last = &exposures.entries[--exposures.count];
        if (last->stem != NULL) unshareStemScope(last->stem);
        else REXXC_UnshareScope(last->variable);
    }
    REXXC_LeaveScope();
}
