/* REXX values: the value record, its views and conversions, scoping and the name hash. */
#include "values/values.h"
#include "values/views.h"
#include "values/decimal.h"
#include "values/blank.h"
#include "values/digits.h"

#include <math.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int32_t scope = 0;

/* A path taken rarely, kept out of line so that the common path of its caller saves no
   registers for it. */
#if defined(__GNUC__)
#define RARELY_TAKEN __attribute__((noinline, cold))
#define OUT_OF_LINE __attribute__((noinline))
#else
#define RARELY_TAKEN
#define OUT_OF_LINE
#endif

/* Flag masks for setFlags, in the order of the bit-fields. */
enum { NUMBER_OK = 1, FLOATING_OK = 2, STRING_OK = 4, HASH_OK = 8, NOTNUMBER_OK = 16, DECIMAL_OK = 32 };

static void setFlags(SYMBOL_VALUE *value, unsigned flags) {
    value->number_ok = (flags & NUMBER_OK) != 0;
    value->floating_ok = (flags & FLOATING_OK) != 0;
    value->string_ok = (flags & STRING_OK) != 0;
    value->hash_ok = (flags & HASH_OK) != 0;
    value->notnumber_ok = (flags & NOTNUMBER_OK) != 0;
    value->decimal_ok = (flags & DECIMAL_OK) != 0;
}

static const char *nameOf(const SYMBOL_ENTRY *entry) {
    return entry->symbolName != NULL ? entry->symbolName : "(null)";
}

/* A record without any view has the empty text; texts are never null for the scanners. */
static const char *textOf(const SYMBOL_ENTRY *entry) {
    return entry->v.string != NULL ? entry->v.string : "";
}

static const char *skipBlanks(const char *text) {
    while (isRexxBlank(*text)) ++text;
    return text;
}

/* ---- Memory ---- */

static _Noreturn void outOfMemory(void) {
    REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, NULL);
    /* The report returns only while the run is already ending; there is no block to give. */
    fflush(stdout);
    _Exit(1);
}

void *REXXC_Allocate(size_t size) {
    void *block = malloc(size != 0 ? size : 1);
    if (block == NULL) outOfMemory();
    return block;
}

char *REXXC_CopyText(const char *text) {
    size_t size = strlen(text) + 1;
    return memcpy(REXXC_Allocate(size), text, size);
}

/* ---- Text blocks ----
   Short texts come and go with every procedure call (a variable's text at each depth) and every
   word a PARSE cuts, so released blocks of up to POOLED_LIMIT bytes are kept by size, linked
   through their first bytes, and handed out again before the heap is asked. A record's capacity
   never exceeds its block, so a block filed under its capacity holds at least that much. */
enum { POOL_STEP = 16, POOLED_LIMIT = 64, POOL_CLASSES = POOLED_LIMIT / POOL_STEP, POOL_DEPTH = 256 };

static struct TextPool {
    void *head;
    unsigned count;
} textPool[POOL_CLASSES];

static char *allocateText(size_t size) {
    if (size % POOL_STEP == 0 && size != 0 && size <= POOLED_LIMIT) {
        struct TextPool *pool = &textPool[size / POOL_STEP - 1];
        if (pool->head != NULL) {
            void *block = pool->head;
            memcpy(&pool->head, block, sizeof pool->head);
            --pool->count;
            return block;
        }
    }
    return REXXC_Allocate(size);
}

/* Releases the record's block (its text view and stale text alike). */
static void releaseText(SYMBOL_VALUE *value) {
    /* A variable set at a new depth by number has no block (most procedure locals). */
    if (value->string == NULL) return;
    char *block = value->string - value->start;
    size_t size = value->capacity - value->capacity % POOL_STEP;
    if (size != 0 && size <= POOLED_LIMIT && textPool[size / POOL_STEP - 1].count < POOL_DEPTH) {
        struct TextPool *pool = &textPool[size / POOL_STEP - 1];
        memcpy(block, &pool->head, sizeof pool->head);
        pool->head = block;
        ++pool->count;
        return;
    }
    free(block);
}

void REXXC_ReleaseRecord(SYMBOL_ENTRY *record) {
    releaseText(&record->v);
    record->v.string = NULL;
    record->v.string_ok = 0;
    record->v.capacity = 0;
    record->v.start = 0;
}

/* The record's text becomes a fresh copy of text; the old block belongs to someone else. */
static void ownCopy(SYMBOL_VALUE *value, const char *text) {
    value->length = strlen(text);
    value->capacity = value->length + 1;
    value->start = 0;
    value->string = memcpy(allocateText(value->capacity), text, value->capacity);
}

/* The length of the text view (or of the stale text the record still owns). */
static size_t lengthOf(const SYMBOL_VALUE *value) { return value->capacity != 0 ? value->length : strlen(value->string); }

/* ---- Name hash ---- */

uint16_t HashName(const char *text) {
    uint16_t h = 0;
    for (const char *c = text; *c != '\0' && *c != '.'; ++c) {
        uint16_t extended = (uint16_t)(int16_t)(signed char)*c;
        unsigned bit14 = (h >> 14) & 1u, bit15 = (h >> 15) & 1u;
        /* Not a rotation: bit 14 comes back in and bit 15 enters inverted. Stored hashes in
           generated programs depend on exactly this mixing. */
        h = (uint16_t)((uint16_t)((uint16_t)(h << 2) + bit14 + (1u - bit15)) ^ extended);
    }
    return h;
}

/* ---- Scope step ----
   A record made at a shallower procedure depth is pushed (its contents saved) when first touched
   at a deeper one; contents made at a deeper depth are popped once the program has returned. */

/* Saved copies come and go with every procedure call, so released ones are kept for reuse
   (linked through their saved field) instead of going back to the heap. A spare copy keeps the
   text block of the deeper contents it was popped under (a short one, with no text in it that
   anyone reads), and the next contents pushed take that block for their own: the variable set at
   each new depth then writes its text into a block of the right size, without asking the pool
   for one and giving it back on every call. */
static SYMBOL_ENTRY *spareCopies = NULL;

static SYMBOL_ENTRY *newSavedCopy(void) {
    SYMBOL_ENTRY *copy = spareCopies;
    if (copy == NULL) {
        copy = REXXC_Allocate(sizeof *copy);
        copy->v.string = NULL;
        copy->v.capacity = 0;
        return copy;
    }
    spareCopies = copy->saved;
    return copy;
}

/* The copy takes the block of the contents going (whose text nobody reads again), when it is
   short and of known size; any other block goes back. */
static void releaseSavedCopy(SYMBOL_ENTRY *copy, SYMBOL_VALUE *going) {
    if (going->string != NULL && going->capacity != 0 && going->capacity <= POOLED_LIMIT) {
        copy->v.string = going->string - going->start;
        copy->v.capacity = going->capacity;
    } else {
        releaseText(going);
        copy->v.string = NULL;
        copy->v.capacity = 0;
    }
    copy->saved = spareCopies;
    spareCopies = copy;
}

static void popSavedContents(SYMBOL_ENTRY *entry) {
    while (entry->scopeLevel > scope && entry->saved != NULL) {
        SYMBOL_ENTRY *saved = entry->saved;
        SYMBOL_VALUE going = entry->v;
        *entry = *saved;
        releaseSavedCopy(saved, &going);
    }
}

/* Most steps find nothing deeper to pop: that test stays in the caller. */
static inline void popDeeperContents(SYMBOL_ENTRY *entry) {
    if (entry->scopeLevel > scope) popSavedContents(entry);
}

/* What took contents of its own at each procedure depth: when the procedure at that depth
   returns, each gets its caller's contents back at once, so that the next call at the same depth
   finds its variables unset again instead of taking the last call's values for its own. */
typedef struct {
    void *item;
    void (*leave)(void *item);
} DepthItem;

typedef struct {
    DepthItem *items;
    size_t count, capacity;
} DepthItems;

static DepthItems *itemsAtDepth = NULL;
static size_t depthsRecorded = 0;

/* Makes room for one more item at the depth (and for the depth itself). */
RARELY_TAKEN static void growItemsAtDepth(size_t depth) {
    if (depth >= depthsRecorded) {
        size_t depths = depthsRecorded < 8 ? 8 : depthsRecorded;
        while (depths <= depth) depths *= 2;
        DepthItems *grown = REXXC_Allocate(depths * sizeof *grown);
        if (depthsRecorded > 0) memcpy(grown, itemsAtDepth, depthsRecorded * sizeof *grown);
        memset(grown + depthsRecorded, 0, (depths - depthsRecorded) * sizeof *grown);
        free(itemsAtDepth);
        itemsAtDepth = grown;
        depthsRecorded = depths;
    }
    DepthItems *list = &itemsAtDepth[depth];
    if (list->count == list->capacity) {
        size_t capacity = list->capacity < 16 ? 16 : list->capacity * 2;
        DepthItem *items = REXXC_Allocate(capacity * sizeof *items);
        if (list->count > 0) memcpy(items, list->items, list->count * sizeof *items);
        free(list->items);
        list->items = items;
        list->capacity = capacity;
    }
}

static inline void rememberAtDepth(void *item, void (*leave)(void *item)) {
    if (scope < 0) return;
    size_t depth = (size_t)scope;
    if (depth >= depthsRecorded || itemsAtDepth[depth].count == itemsAtDepth[depth].capacity) growItemsAtDepth(depth);
    DepthItems *list = &itemsAtDepth[depth];
    list->items[list->count++] = (DepthItem){item, leave};
}

void REXXC_RememberAtDepth(void *item, void (*leave)(void *item)) { rememberAtDepth(item, leave); }

static void popDeeperContentsOf(void *entry) { popDeeperContents(entry); }

/* The saved copy takes the contents with their text block; the record keeps the copy's spare
   block (or none), a stale text of its own with no view. */
static void pushContents(SYMBOL_ENTRY *entry) {
    SYMBOL_ENTRY *copy = newSavedCopy();
    char *spare = copy->v.string;
    size_t room = copy->v.capacity;
    *copy = *entry;
    entry->saved = copy;
    entry->scopeLevel = scope;
    entry->v.string = spare;
    entry->v.capacity = room;
    entry->v.start = 0;
    rememberAtDepth(entry, popDeeperContentsOf);
}

/* A variable that holds no view at all has never been given a value (the program reads it
   before any assignment reaches it): its value is its own name, as for every unset variable. */
RARELY_TAKEN static void showOwnName(SYMBOL_ENTRY *entry) {
    REXXC_ReplaceText(&entry->v, entry->symbolName, strlen(entry->symbolName));
    entry->v.hash = HashName(entry->symbolName);
    setFlags(&entry->v, STRING_OK | HASH_OK);
}

static inline void nameUnsetVariable(SYMBOL_ENTRY *entry) {
    if (entry->v.number_ok || entry->v.floating_ok || entry->v.decimal_ok || entry->v.string_ok || entry->symbolName == NULL)
        return;
    showOwnName(entry);
}

/* Before reading: a variable new at this depth has its own name as its value. A value of no
   variable keeps its contents, with a text of its own since the saved copy owns the old one. */
static void stepForReading(SYMBOL_ENTRY *entry) {
    popDeeperContents(entry);
    if (entry->scopeLevel >= scope) {
        nameUnsetVariable(entry);
        return;
    }
    pushContents(entry);
    if (entry->symbolName != NULL) {
        showOwnName(entry);
    } else if (entry->saved->v.string != NULL) {
        releaseText(&entry->v);
        ownCopy(&entry->v, entry->saved->v.string);
    }
}

static inline void scopeForReading(SYMBOL_ENTRY *entry) {
    if (!REXXC_InScope(entry)) stepForReading(entry);
    else nameUnsetVariable(entry);
}

/* Before setting: the old text stays with the saved copy, and the setter stores the new value. */
RARELY_TAKEN static void stepForSetting(SYMBOL_ENTRY *entry) {
    popDeeperContents(entry);
    if (entry->scopeLevel >= scope) return;
    pushContents(entry);
}

static inline void scopeForSetting(SYMBOL_ENTRY *entry) {
    if (entry->scopeLevel != scope) stepForSetting(entry);
}

bool REXXC_HoldsValue(SYMBOL_ENTRY *variable) {
    scopeForReading(variable);
    return !variable->v.hash_ok;
}

void REXXC_ShareScope(SYMBOL_ENTRY *entry) {
    --scope;
    popDeeperContents(entry);
    if (entry->scopeLevel < scope) {
        pushContents(entry); /* the saved copy keeps the old text */
        setFlags(&entry->v, 0);
    }
    ++scope;
    entry->scopeLevel = scope;
}

void REXXC_LeaveScope(void) {
    if (scope >= 0 && (size_t)scope < depthsRecorded) {
        DepthItems *list = &itemsAtDepth[scope];
        --scope;
        while (list->count > 0) {
            DepthItem *last = &list->items[--list->count];
            last->leave(last->item);
        }
        ++scope;
    }
    --scope;
}

void REXXC_UnshareScope(SYMBOL_ENTRY *entry) {
    popDeeperContents(entry);
    if (entry->scopeLevel == scope) entry->scopeLevel = scope - 1;
}

/* ---- Texts ---- */

/* The bytes to allocate for a text of length bytes: some room beyond it, so that a text a little
   longer later fits the same block. */
static size_t blockSize(size_t length) { return (length | 15u) + 1; }

/* memmove of length bytes; a short text (the most frequent: a word, a number) is moved by a few
   loads and then as many stores, which is right however the two places overlap. */
static inline void moveText(char *to, const char *from, size_t length) {
    if (length >= 8 && length <= 16) {
        uint64_t head, tail;
        memcpy(&head, from, 8);
        memcpy(&tail, from + length - 8, 8);
        memcpy(to, &head, 8);
        memcpy(to + length - 8, &tail, 8);
    } else if (length >= 4 && length < 8) {
        uint32_t head, tail;
        memcpy(&head, from, 4);
        memcpy(&tail, from + length - 4, 4);
        memcpy(to, &head, 4);
        memcpy(to + length - 4, &tail, 4);
    } else if (length > 0 && length < 4) {
        char first = from[0], middle = from[length / 2], last = from[length - 1];
        to[0] = first;
        to[length / 2] = middle;
        to[length - 1] = last;
    } else if (length > 16) {
        memmove(to, from, length);
    }
}

/* The old block is written over when it holds the text and is not many times too big (so a short
   text does not keep a long one's block). A block of unknown size is at least its text and the
   terminator: the old text is always a whole text of such a block, even while string_ok is
   clear. */
void REXXC_ReplaceText(SYMBOL_VALUE *value, const char *text, size_t length) {
    char *old = value->string != NULL ? value->string - value->start : NULL;
    /* Whatever the new text is, it has not been read: no number of its own is known yet. */
    value->notnumber_ok = 0;
    value->decimal_ok = 0;
    size_t room = value->capacity != 0 ? value->capacity : old != NULL ? strlen(old) + 1 : 0;
    if (old != NULL && room > length && room <= 2 * length + 64) {
        moveText(old, text, length);
        old[length] = '\0';
        value->string = old;
        value->start = 0;
        value->length = length;
        value->capacity = room;
        return;
    }
    size_t size = blockSize(length);
    char *copy = memcpy(allocateText(size), text, length); /* before the release */
    copy[length] = '\0';
    releaseText(value);
    value->string = copy;
    value->start = 0;
    value->length = length;
    value->capacity = size;
}

/* Out of line, so that the setters' common case of a block that holds the text stays short. */
OUT_OF_LINE static void replaceText(SYMBOL_VALUE *value, const char *text, size_t length) {
    REXXC_ReplaceText(value, text, length);
}

/* ---- Setting and assigning ---- */

void setString(SYMBOL_ENTRY *entry, const char *text) { setText(entry, text, strlen(text)); }

void setText(SYMBOL_ENTRY *entry, const char *text, size_t length) {
    scopeForSetting(entry);
    SYMBOL_VALUE *value = &entry->v;
    /* The common case of REXXC_ReplaceText, a known block that holds the text, done here: every
       word a PARSE cuts comes this way. */
    if (value->capacity > length && value->capacity <= 2 * length + 64) {
        char *block = value->string - value->start;
        moveText(block, text, length);
        block[length] = '\0';
        value->string = block;
        value->start = 0;
        value->length = length;
    } else {
        replaceText(value, text, length);
    }
    setFlags(value, STRING_OK);
}

RARELY_TAKEN static void dropTextFrontByCopy(SYMBOL_ENTRY *entry, size_t count) {
    setText(entry, textOf(entry) + count, lengthOf(&entry->v) - count);
}

void REXXC_DropTextFront(SYMBOL_ENTRY *entry, size_t count) {
    SYMBOL_VALUE *value = &entry->v;
    if (value->string_ok && value->capacity != 0 && entry->scopeLevel == scope) {
        value->string += count;
        value->start += count;
        value->length -= count;
        setFlags(value, STRING_OK);
        return;
    }
    dropTextFrontByCopy(entry, count);
}

void setNumber(SYMBOL_ENTRY *entry, int64_t number) {
    scopeForSetting(entry);
    entry->v.number = number;
    setFlags(&entry->v, NUMBER_OK);
}

void setFloating(SYMBOL_ENTRY *entry, long double floating) {
    scopeForSetting(entry);
    entry->v.floating = floating;
    setFlags(&entry->v, FLOATING_OK);
}

/* The views of from and their flags, beside the text to holds already (from's, or none). */
static inline void copyViews(SYMBOL_VALUE *to, const SYMBOL_VALUE *from) {
    if (from->number_ok) to->number = from->number;
    if (from->floating_ok) to->floating = from->floating;
    if (from->decimal_ok) {
        to->coefficient = from->coefficient;
        to->exponent = from->exponent;
    }
    to->string_ok = from->string_ok;
    to->number_ok = from->number_ok;
    to->floating_ok = from->floating_ok;
    to->decimal_ok = from->decimal_ok;
    to->notnumber_ok = from->notnumber_ok; /* the same text */
    to->hash_ok = 0;
}

void REXXC_Assign(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source) {
    scopeForReading(source);
    scopeForReading(target);
    SYMBOL_VALUE *to = &target->v;
    const SYMBOL_VALUE *from = &source->v;
    /* The old text is the target's even when stale; the two records may be one. */
    if (from->string_ok && from->string != to->string) replaceText(to, from->string, lengthOf(from));
    copyViews(to, from);
}

void REXXC_AssignNumber(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source) {
    const SYMBOL_VALUE *from = &source->v;
    if (!REXXC_InScope(source) || !(from->number_ok || from->floating_ok || from->decimal_ok)) {
        REXXC_Assign(target, source);
        return;
    }
    scopeForReading(target);
    SYMBOL_VALUE *to = &target->v;
    copyViews(to, from);
    to->string_ok = 0;
    to->notnumber_ok = 0;
}

void REXXC_AssignTaking(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source) {
    SYMBOL_VALUE *to = &target->v, *from = &source->v;
    char *string = to->string;
    size_t length = to->length, capacity = to->capacity, start = to->start;
    to->string = from->string;
    to->length = from->length;
    to->capacity = from->capacity;
    to->start = from->start;
    from->string = string;
    from->length = length;
    from->capacity = capacity;
    from->start = start;
    copyViews(to, from);
    setFlags(from, 0);
}

/* ---- Text view ---- */

/* The length of a whole number's decimal form, its sign included. */
static size_t wholeLength(long long number) {
    static const unsigned long long powers[] = {10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                                100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                                1000000000000ull, 10000000000000ull, 100000000000000ull,
                                                1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
                                                1000000000000000000ull, 10000000000000000000ull};
    unsigned long long magnitude = number < 0 ? 0ull - (unsigned long long)number : (unsigned long long)number;
    size_t count = 1; /* digits: one more for each power of ten the magnitude reaches */
    while (count <= sizeof powers / sizeof powers[0] && magnitude >= powers[count - 1]) ++count;
    return count + (number < 0);
}

/* The decimal form of a whole number, as "%ld" writes it, in the length bytes that wholeLength
   gives and a terminator; written in place from the last digit. */
static void writeWhole(long long number, char *text, size_t length) {
    unsigned long long magnitude = number < 0 ? 0ull - (unsigned long long)number : (unsigned long long)number;
    text[length] = '\0';
    REXXC_DigitsBefore(text + length, magnitude);
    if (number < 0) text[0] = '-';
}

/* The decimal form of a whole number; text holds at least 24 bytes. */
static size_t formatWhole(long long number, char *text) {
    size_t length = wholeLength(number);
    writeWhole(number, text, length);
    return length;
}

size_t REXXC_FormatWhole(long long number, char *text) { return formatWhole(number, text); }

/* The printed form of a floating view, which keeps no scale: its value at the precision without
   trailing zeros after the point. */
static size_t formatFloating(long double floating, char *text) {
    RexxDecimal number;
    if (floating > -(long double)REXXC_WholeLimit && floating < (long double)REXXC_WholeLimit &&
        (long double)(int64_t)floating == floating)
        return formatWhole((int64_t)floating, text);
    if (REXXC_DecimalFromFloating(floating, &number)) return REXXC_FormatDecimal(number, text);
    return (size_t)snprintf(text, REXXC_NUMBER_TEXT_SIZE, "%Lg", floating);
}

/* Above 18 digits a floating view may print as long as the precision (1e300 in plain digits). */
RARELY_TAKEN static char *formatLongFloating(SYMBOL_VALUE *value) {
    char *text = REXXC_Allocate(REXXC_NumberTextSize());
    RexxDecimal number;
    size_t length = REXXC_DecimalFromFloating(value->floating, &number)
                        ? REXXC_FormatDecimal(number, text)
                        : (size_t)snprintf(text, REXXC_NUMBER_TEXT_SIZE, "%Lg", value->floating);
    replaceText(value, text, length);
    free(text);
    value->string_ok = 1;
    return value->string;
}

/* The printed form of a decimal view at the current settings, which may be as long as the
   precision. */
RARELY_TAKEN static char *formatUnsettledDecimal(SYMBOL_VALUE *value) {
    char *text = REXXC_Allocate(REXXC_NumberTextSize());
    size_t length = REXXC_FormatDecimal((RexxDecimal){value->coefficient, value->exponent}, text);
    replaceText(value, text, length);
    free(text);
    value->decimal_ok = REXXC_WithinDigits(value->coefficient); /* unless the text was rounded */
    value->string_ok = 1;
    return value->string;
}

/* The text view made from a numeric view, or the name of a variable never set, or the text of a
   record of an outer level: everything but a current text of the level that reads it. */
OUT_OF_LINE static char *makeString(SYMBOL_ENTRY *entry) {
    scopeForReading(entry);
    SYMBOL_VALUE *value = &entry->v;
    if (!value->string_ok) {
        char text[REXXC_NUMBER_TEXT_SIZE];
        size_t length = 0;
        text[0] = '\0'; /* a record without any view reads as the empty text */
        if (value->decimal_ok) {
            /* A decimal view without text prints the same at every setting (one whose text was
               given back prints at the current ones). */
            RexxDecimal number = {value->coefficient, value->exponent};
            if (!REXXC_SettledDecimal(number)) return formatUnsettledDecimal(value);
            length = REXXC_FormatSettled(number, text);
        } else if (value->floating_ok && REXXC_LongPrecision()) {
            return formatLongFloating(value);
        } else if (value->floating_ok) {
            length = formatFloating(value->floating, text);
        } else if (value->number_ok) {
            /* The digits go straight into a kept block that holds them, on the terms of
               REXXC_ReplaceText, beside the number view. */
            length = wholeLength(value->number);
            if (value->capacity > length && value->capacity <= 2 * length + 64) {
                char *block = value->string - value->start;
                writeWhole(value->number, block, length);
                value->string = block;
                value->start = 0;
                value->length = length;
                value->notnumber_ok = 0;
                value->string_ok = 1;
                return block;
            }
            writeWhole(value->number, text, length);
        }
        /* The text is the number's own: the decimal view stays beside it. */
        bool decimal = value->decimal_ok;
        replaceText(value, text, length);
        value->decimal_ok = decimal;
        value->string_ok = 1;
    }
    return value->string;
}

/* A current text at the level that reads it, the most frequent case, answers without a frame. */
char *getString(SYMBOL_ENTRY *entry) {
    if (entry->v.string_ok && REXXC_InScope(entry)) return entry->v.string;
    return makeString(entry);
}

size_t REXXC_TextLength(SYMBOL_ENTRY *entry) {
    getString(entry);
    return lengthOf(&entry->v);
}

void REXXC_AppendText(SYMBOL_ENTRY *entry, const char *text, size_t length) {
    /* A text of the variable's own (x = x || x) moves with its block. */
    uintptr_t address = (uintptr_t)text, start = (uintptr_t)entry->v.string;
    bool own = entry->v.string != NULL && address >= start && address <= start + lengthOf(&entry->v);
    size_t offset = own ? address - start : 0;
    getString(entry);
    SYMBOL_VALUE *value = &entry->v;
    size_t oldLength = lengthOf(value), total = oldLength + length;
    if (value->start != 0) { /* the text goes back to the front of its block, to grow there */
        value->string = memmove(value->string - value->start, value->string, oldLength + 1);
        value->start = 0;
    }
    if (value->capacity <= total) {
        size_t capacity = value->capacity > 32 ? value->capacity : 32;
        while (capacity <= total) capacity *= 2;
        char *grown = realloc(value->string, capacity);
        if (grown == NULL) outOfMemory();
        value->string = grown;
        value->capacity = capacity;
    }
    if (own) text = value->string + offset;
    memmove(value->string + oldLength, text, length);
    value->string[total] = '\0';
    value->length = total;
    setFlags(value, STRING_OK);
}

/* ---- Number recognition in text ---- */

/* The common case of a text of digits and nothing else whose number is within the precision,
   read without the full reader; it gives what the reader gives. */
static bool scanPlainInteger(const char *text, int64_t *number) {
    int64_t whole = 0;
    size_t length = 0;
    for (; text[length] >= '0' && text[length] <= '9'; ++length) {
        if (length == REXXC_MAX_DIGITS) return false; /* 18 digits stay below 2^63 */
        whole = whole * 10 + (text[length] - '0');
    }
    if (length == 0 || text[length] != '\0' || whole >= REXXC_WholeLimit) return false;
    *number = whole;
    return true;
}

/* A number written without point or exponent ("-10", " +5 ", "007") whose value is within the
   precision prints as that integer after any operation, so it may take the integer view. */
static bool isWholeForm(const char *text) { return strpbrk(text, ".eE") == NULL; }

/* Stores the number read from the record's text as its numeric view beside the text: the
   integer, or the floating view, with the decimal view when it holds every digit of the text. */
static int16_t storeReadNumber(SYMBOL_VALUE *value, const char *text, RexxDecimal number, bool complete) {
    int64_t whole = 0;
    if (isWholeForm(text) && REXXC_DecimalToWhole(number, &whole) && REXXC_WithinPrecision(whole)) {
        value->number = whole;
        setFlags(value, NUMBER_OK | STRING_OK);
        return REXXC_TYPE_NUMBER;
    }
    value->floating = REXXC_DecimalToFloating(number);
    value->coefficient = number.coefficient;
    value->exponent = (int32_t)number.exponent;
    setFlags(value, FLOATING_OK | STRING_OK | (complete ? DECIMAL_OK : 0));
    return REXXC_TYPE_FLOATING;
}

/* ---- Numeric view ---- */

int16_t setType(SYMBOL_ENTRY *entry) {
    scopeForReading(entry);
    SYMBOL_VALUE *value = &entry->v;
    if (value->number_ok) return REXXC_TYPE_NUMBER;
    if (value->decimal_ok) {
        /* The floating view of a decimal view is made when something asks for the number. */
        if (!value->floating_ok) {
            value->floating = REXXC_DecimalToFloating((RexxDecimal){value->coefficient, value->exponent});
            value->floating_ok = 1;
        }
        return REXXC_TYPE_FLOATING;
    }
    if (value->floating_ok) {
        /* Beside a current text or a decimal view the floating view only approximates the
           number they hold with its scale (3.0 is no integer). */
        if (value->string_ok || value->decimal_ok || !REXXC_IsIntegerFloating(value->floating)) return REXXC_TYPE_FLOATING;
        value->number = (int64_t)value->floating;
        value->number_ok = 1;
        return REXXC_TYPE_NUMBER;
    }
    if (value->string_ok && value->notnumber_ok) return REXXC_TYPE_STRING;
    const char *text = textOf(entry);
    /* A text holding '00'x is no number, though the part before that byte may read as one. */
    bool holdsNul = value->capacity != 0 && memchr(text, '\0', value->length) != NULL;
    if (!holdsNul && scanPlainInteger(text, &value->number)) {
        setFlags(value, NUMBER_OK | STRING_OK);
        return REXXC_TYPE_NUMBER;
    }
    RexxDecimal number;
    bool complete;
    if (!holdsNul && REXXC_ReadExactDecimal(text, &number, &complete)) return storeReadNumber(value, text, number, complete);
    /* Remembered until the text changes, which clears the flag with the other views' flags. */
    if (value->string_ok) value->notnumber_ok = 1;
    return REXXC_TYPE_STRING;
}

int16_t getNumber(SYMBOL_ENTRY *entry, int64_t *number, long double *floating) {
    int16_t type = setType(entry);
    if (type == REXXC_TYPE_STRING) {
        REXXC_FatalError(1, REXXC_ERR_MATH, "%s is not a number", textOf(entry));
        /* Reached only while the run is already ending: count the text as 0. */
        *number = 0;
        return REXXC_TYPE_NUMBER;
    }
    if (type == REXXC_TYPE_NUMBER)
        *number = entry->v.number;
    else
        *floating = entry->v.floating;
    return type;
}

bool REXXC_DecimalOf(SYMBOL_ENTRY *entry, RexxDecimal *number) {
    if (entry->v.decimal_ok && REXXC_InScope(entry)) {
        *number = (RexxDecimal){entry->v.coefficient, entry->v.exponent};
        return true;
    }
    int16_t type = setType(entry);
    if (type == REXXC_TYPE_STRING) return false;
    const SYMBOL_VALUE *value = &entry->v;
    if (type == REXXC_TYPE_NUMBER) {
        *number = (RexxDecimal){value->number, 0};
        return true;
    }
    if (value->decimal_ok) {
        *number = (RexxDecimal){value->coefficient, value->exponent};
        return true;
    }
    if (value->string_ok) {
        /* A text beside a floating view (a literal of the program's, a number read before) is
           read once: the number it holds with every digit becomes its decimal view. */
        bool complete = false;
        if (REXXC_ReadExactDecimal(textOf(entry), number, &complete)) {
            if (complete) {
                entry->v.coefficient = number->coefficient;
                entry->v.exponent = (int32_t)number->exponent;
                entry->v.decimal_ok = 1;
            }
            return true;
        }
    }
    int64_t whole;
    if (REXXC_WholeValue(entry, &whole)) {
        *number = (RexxDecimal){whole, 0};
        return true;
    }
    return REXXC_DecimalFromFloating(value->floating, number);
}

int16_t REXXC_GetDecimal(SYMBOL_ENTRY *entry, RexxDecimal *number) {
    if (REXXC_DecimalOf(entry, number)) return entry->v.number_ok ? REXXC_TYPE_NUMBER : REXXC_TYPE_FLOATING;
    REXXC_FatalError(1, REXXC_ERR_MATH, "%s is not a number", textOf(entry));
    /* Reached only while the run is already ending: count the text as 0. */
    *number = (RexxDecimal){0, 0};
    return REXXC_TYPE_NUMBER;
}

/* ---- Results ---- */

/* About the number of a REXX number's text, from its first digits: strtold would read all of a
   long one. The digits of the whole part left out count in the exponent. */
static long double leadingFloating(const char *text, size_t length) {
    enum { TAKEN = 30 };
    if (length <= 2 * TAKEN) return strtold(text, NULL);
    const char *e = memchr(text, 'E', length);
    size_t mantissa = e != NULL ? (size_t)(e - text) : length;
    const char *point = memchr(text, '.', mantissa);
    size_t whole = point != NULL ? (size_t)(point - text) : mantissa;
    size_t taken = mantissa < TAKEN ? mantissa : TAKEN;
    long exponent = e != NULL ? strtol(e + 1, NULL, 10) : 0;
    if (whole > taken) exponent += (long)(whole - taken);
    char brief[TAKEN + 32];
    memcpy(brief, text, taken);
    snprintf(brief + taken, sizeof brief - taken, "E%ld", exponent);
    return strtold(brief, NULL);
}

SYMBOL_ENTRY *REXXC_LongResult(SYMBOL_ENTRY *result, const char *text, size_t length) {
    result->scopeLevel = -1;
    int64_t whole = 0;
    if (length <= REXXC_MAX_DIGITS && isWholeForm(text) && REXXC_TextToWhole(text, &whole) && REXXC_WithinPrecision(whole))
        return REXXC_WholeNumberResult(result, whole);
    replaceText(&result->v, text, length);
    result->v.floating = leadingFloating(text, length);
    setFlags(&result->v, FLOATING_OK | STRING_OK);
    return result;
}

/* Above 18 digits the printed form may be as long as the precision. */
RARELY_TAKEN static SYMBOL_ENTRY *longDecimalResult(SYMBOL_ENTRY *result, RexxDecimal number) {
    char *text = REXXC_Allocate(REXXC_NumberTextSize());
    size_t length = REXXC_FormatDecimal(number, text);
    REXXC_LongResult(result, text, length);
    free(text);
    return result;
}

/* The decimal view; the text, when given, beside it. The floating view waits for setType. */
static SYMBOL_ENTRY *decimalViews(SYMBOL_ENTRY *result, RexxDecimal number, unsigned flags) {
    SYMBOL_VALUE *value = &result->v;
    value->coefficient = number.coefficient;
    value->exponent = (int32_t)number.exponent;
    setFlags(value, DECIMAL_OK | flags);
    return result;
}

/* A number whose printed form depends on the settings gets its text now, as they are. */
RARELY_TAKEN static SYMBOL_ENTRY *printedDecimalResult(SYMBOL_ENTRY *result, RexxDecimal number) {
    char text[REXXC_NUMBER_TEXT_SIZE];
    size_t length = REXXC_FormatDecimal(number, text);
    replaceText(&result->v, text, length);
    return decimalViews(result, number, STRING_OK);
}

/* The result of a number that is no whole number within the precision and prints the same
   later: the decimal view alone, no text until something reads it. */
static inline SYMBOL_ENTRY *settledResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    SYMBOL_VALUE *value = &result->v;
    value->coefficient = coefficient;
    value->exponent = (int32_t)exponent;
    setFlags(value, DECIMAL_OK);
    return result;
}

/* A number with more digits than the precision is rounded first: the views hold it as it
   prints. The number comes as its two parts, so that the common path keeps them in registers. */
RARELY_TAKEN static SYMBOL_ENTRY *roundedDecimalResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    return REXXC_DecimalResult(result, REXXC_RoundDecimal((RexxDecimal){coefficient, exponent}));
}

/* The rest of REXXC_DecimalResult, kept out of line: the numbers whose printed form depends on
   the settings. A whole number with an exponent (15E+2, the sum '1.5E+3' + 0) keeps it in its
   decimal view, for it takes part in later arithmetic with its own digits only: at five digits
   that sum times 123 is 1.845E+5, where 1500 * 123 is 1.8450E+5. */
static SYMBOL_ENTRY *otherDecimalResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    return printedDecimalResult(result, (RexxDecimal){coefficient, exponent});
}

RARELY_TAKEN static SYMBOL_ENTRY *longResultOf(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    return longDecimalResult(result, (RexxDecimal){coefficient, exponent});
}

SYMBOL_ENTRY *REXXC_DecimalResult(SYMBOL_ENTRY *result, RexxDecimal number) {
    return REXXC_DecimalPartsResult(result, number.coefficient, number.exponent);
}

SYMBOL_ENTRY *REXXC_DecimalPartsResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent) {
    if (REXXC_LongPrecision()) return longResultOf(result, coefficient, exponent);
    if (!REXXC_WithinDigits(coefficient)) return roundedDecimalResult(result, coefficient, exponent);
    result->scopeLevel = -1;
    /* A whole number within the precision prints as its digits: the integer view alone. */
    if (exponent == 0 && REXXC_WithinPrecision(coefficient)) return REXXC_NumberResult(result, coefficient);
    if (REXXC_SettledDecimal((RexxDecimal){coefficient, exponent})) return settledResult(result, coefficient, exponent);
    return otherDecimalResult(result, coefficient, exponent);
}

SYMBOL_ENTRY *REXXC_WholeResult(SYMBOL_ENTRY *result, int64_t whole) {
    return REXXC_DecimalResult(result, REXXC_RoundDecimal((RexxDecimal){whole, 0}));
}

/* ---- Boolean view ----
   After a fatal report (which returns only while the run is already ending) the value is 0. */

static int16_t textBoolean(SYMBOL_ENTRY *entry) {
    SYMBOL_VALUE *value = &entry->v;
    const char *text = textOf(entry);
    for (const char *c = skipBlanks(text); *c != '\0'; ++c) {
        if (*c == '0' || *c == '1') {
            value->number = (int16_t)(*c - '0');
        } else if (isRexxBlank(*c)) {
            if (*skipBlanks(c) == '\0') break;
            REXXC_FatalError(1, REXXC_ERR_MATH, "%s is not valid for boolean operations", text);
            return 0;
        } else {
            REXXC_FatalError(1, REXXC_ERR_MATH, "%s = %s is not valid for boolean operations", nameOf(entry), text);
            return 0;
        }
    }
    setFlags(value, NUMBER_OK | STRING_OK);
    return (int16_t)value->number;
}

int16_t getBoolean(SYMBOL_ENTRY *entry) {
    scopeForReading(entry);
    SYMBOL_VALUE *value = &entry->v;
    if (value->number_ok) {
        if (value->number == 0 || value->number == 1) return (int16_t)value->number;
        REXXC_FatalError(1, REXXC_ERR_MATH, "%s = %lld is not valid for boolean operations", nameOf(entry),
                         (long long)value->number);
        return 0;
    }
    /* A number with decimal places (1.0 included) is no boolean, as its text says; a current
       text (the literal 1.0 beside its floating view) says so too. */
    if (value->decimal_ok || (value->floating_ok && value->string_ok)) {
        getString(entry);
        return textBoolean(entry);
    }
    if (value->floating_ok) {
        if (value->floating == 0.0L || value->floating == 1.0L) {
            value->number = (int64_t)value->floating;
            return (int16_t)value->number;
        }
        REXXC_FatalError(1, REXXC_ERR_MATH, "%s = %Lg is not valid for boolean operations", nameOf(entry), value->floating);
        return 0;
    }
    return textBoolean(entry);
}
