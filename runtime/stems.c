/* Stems and compound variables: a hash table per stem and procedure depth, keyed by the tail. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"

/* One compound variable. Its record lives until the procedure depth that made it ends, so a
   pointer that an expression holds stays valid while the expression runs. */
typedef struct StemElement {
    struct StemElement *next; /* hash chain */
    uint32_t hash;
    unsigned generation; /* the frame's generation when the value was last set or refreshed */
    size_t nameLength;
    SYMBOL_ENTRY value;
    char name[]; /* the derived name: the stem's name followed by the tail, such as A.1 */
} StemElement;

/* The elements at one procedure depth. Setting the stem ("a. = v") starts a new generation:
   every older element is unset from then on and is refreshed when next read. */
typedef struct StemFrame {
    struct StemFrame *saved; /* the elements at the next shallower depth */
    int16_t level;
    unsigned generation;
    bool hasDefault; /* the stem's own value is the value of every unset element */
    size_t count, bucketCount;
    StemElement **buckets;
} StemFrame;

struct RexxStemTable {
    char *stemName; /* "A.": the stem's name as the program set it up */
    size_t stemNameLength;
    StemFrame *frame;
};

/* The derived name being looked up; grows to the longest name. */
static struct RexxBufferRecord nameBuffer;

static void *allocateOrFail(size_t size) {
    void *block = calloc(1, size);
    if (block == NULL) runtimeFailure(NO_MEMORY);
    return block;
}

static uint32_t hashName(const char *text, size_t length) {
    uint32_t hash = 2166136261u; /* FNV-1a */
    for (size_t index = 0; index < length; ++index) hash = (hash ^ (unsigned char)text[index]) * 16777619u;
    return hash;
}

/* ---- Frames ---- */

static StemFrame *newFrame(int16_t level, StemFrame *saved) {
    StemFrame *frame = allocateOrFail(sizeof *frame);
    frame->saved = saved;
    frame->level = level;
    frame->bucketCount = 16;
    frame->buckets = allocateOrFail(frame->bucketCount * sizeof *frame->buckets);
    return frame;
}

static void freeFrame(StemFrame *frame) {
    for (size_t bucket = 0; bucket < frame->bucketCount; ++bucket) {
        for (StemElement *element = frame->buckets[bucket], *next; element != NULL; element = next) {
            next = element->next;
            free(element->value.v.string);
            free(element);
        }
    }
    free(frame->buckets);
    free(frame);
}

/* The stem's scope step, in step with the value library's for variables: elements made at a
   deeper depth go once the program has returned, and a deeper depth starts with no elements. */
static void scopeStem(struct RexxStemTable *table) {
    while (table->frame->level > scope && table->frame->saved != NULL) {
        StemFrame *deeper = table->frame;
        table->frame = deeper->saved;
        freeFrame(deeper);
    }
    if (table->frame->level < scope) table->frame = newFrame(scope, table->frame);
}

/* On first use the stem takes its name from the text main gave its own value. That text is a
   string literal in the generated program; every record holding it gets a copy of its own, so
   the value library may later release it like any other text. */
static void adoptStem(RexxStemType *stem) {
    struct RexxStemTable *table = allocateOrFail(sizeof *table);
    SYMBOL_ENTRY *original = &stem->name;
    while (original->saved != NULL) original = original->saved;
    const char *initial = original->v.string != NULL ? original->v.string : "";
    table->stemName = REXXC_CopyText(initial);
    table->stemNameLength = strlen(initial);
    for (SYMBOL_ENTRY *entry = &stem->name; entry != NULL; entry = entry->saved) {
        if (entry->v.string == initial) entry->v.string = REXXC_CopyText(initial);
        entry->symbolName = table->stemName;
    }
    table->frame = newFrame(0, NULL);
    stem->table = table;
}

static StemFrame *currentFrame(RexxStemType *stem) {
    if (stem->table == NULL) adoptStem(stem);
    scopeStem(stem->table);
    return stem->table->frame;
}

/* ---- Elements ---- */

/* Builds the derived name of the tail in nameBuffer: the stem's name, then the texts of the tail's
   values joined by periods. Returns its length. */
static size_t deriveName(const struct RexxStemTable *table, SYMBOL_ENTRY **tail) {
    size_t length = table->stemNameLength;
    memcpy(reserveText(&nameBuffer, length), table->stemName, length);
    for (SYMBOL_ENTRY **part = tail; *part != NULL; ++part) {
        const char *text = getString(*part);
        size_t textLength = strlen(text);
        char *name = reserveText(&nameBuffer, length + textLength + 1);
        if (part != tail) name[length++] = '.';
        memcpy(name + length, text, textLength);
        length += textLength;
    }
    reserveText(&nameBuffer, length)[length] = '\0';
    return length;
}

static StemElement *findElement(const StemFrame *frame, const char *name, size_t length, uint32_t hash) {
    for (StemElement *element = frame->buckets[hash % frame->bucketCount]; element != NULL; element = element->next)
        if (element->hash == hash && element->nameLength == length && memcmp(element->name, name, length) == 0)
            return element;
    return NULL;
}

/* Doubles the buckets once there are more elements than buckets, so chains stay short. */
static void growBuckets(StemFrame *frame) {
    size_t bucketCount = frame->bucketCount * 2;
    StemElement **buckets = allocateOrFail(bucketCount * sizeof *buckets);
    for (size_t bucket = 0; bucket < frame->bucketCount; ++bucket) {
        for (StemElement *element = frame->buckets[bucket], *next; element != NULL; element = next) {
            next = element->next;
            element->next = buckets[element->hash % bucketCount];
            buckets[element->hash % bucketCount] = element;
        }
    }
    free(frame->buckets);
    frame->buckets = buckets;
    frame->bucketCount = bucketCount;
}

/* A new element without a value yet; the caller gives it one. */
static StemElement *addElement(StemFrame *frame, const char *name, size_t length, uint32_t hash) {
    if (frame->count >= frame->bucketCount) growBuckets(frame);
    StemElement *element = allocateOrFail(sizeof *element + length + 1);
    memcpy(element->name, name, length + 1);
    element->nameLength = length;
    element->hash = hash;
    element->value = unscopedValue();
    element->value.symbolName = element->name;
    element->next = frame->buckets[hash % frame->bucketCount];
    frame->buckets[hash % frame->bucketCount] = element;
    ++frame->count;
    return element;
}

static StemElement *lookUp(RexxStemType *stem, SYMBOL_ENTRY **tail, bool *added) {
    StemFrame *frame = currentFrame(stem);
    size_t length = deriveName(stem->table, tail);
    uint32_t hash = hashName(nameBuffer.text, length);
    StemElement *element = findElement(frame, nameBuffer.text, length, hash);
    *added = element == NULL;
    return element != NULL ? element : addElement(frame, nameBuffer.text, length, hash);
}

/* An unset element's value: the stem's value when one was set, else the element's own name. */
static void makeUnset(RexxStemType *stem, StemFrame *frame, StemElement *element) {
    if (frame->hasDefault)
        REXXC_Assign(&element->value, &stem->name);
    else
        setOwnedText(&element->value, element->name, element->nameLength);
    element->generation = frame->generation;
}

/* ---- Interface ---- */

void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value) {
    StemFrame *frame = currentFrame(stem);
    REXXC_Assign(&stem->name, value);
    frame->hasDefault = true;
    ++frame->generation;
}

void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail) {
    bool added;
    StemElement *element = lookUp(stem, tail, &added);
    REXXC_Assign(&element->value, value);
    element->generation = stem->table->frame->generation;
}

SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    bool added;
    StemElement *element = lookUp(stem, tail, &added);
    StemFrame *frame = stem->table->frame;
    if (added || element->generation != frame->generation) makeUnset(stem, frame, element);
    return &element->value;
}
