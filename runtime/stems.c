/* Stems and compound variables: a hash table per stem and procedure depth, keyed by the tail. */
#define _DEFAULT_SOURCE /* MAP_ANONYMOUS, MADV_HUGEPAGE */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <sys/mman.h>

#include "runtime/internal.h"
#include "values/views.h"

/* An element whose tail is no number within the number index, in the stem's hash table (open
   addressing, probed in order): the tail's hash and length beside it, and a tail of up to
   INLINE_TAIL bytes in the entry itself, so that a probe that meets another element costs no
   read elsewhere; a longer tail lies in the frame's blocks. An entry is free while its element's
   kind is REXXC_ELEMENT_UNSET: an element enters the table only when it is set. */
enum { INLINE_TAIL = 8 };
typedef struct HashedElement {
    RexxStemElement element;
    uint32_t hash;
    uint32_t length;
    union {
        char text[INLINE_TAIL];
        const char *elsewhere;
    } tail;
} HashedElement;

/* Room cut from blocks of the frame that go all at once with it: the records of elements whose
   value is no whole number alone, and tails too long for their entry. No allocation of its own
   for each, and no allocator's header beside each. A block's room starts after its header. */
typedef struct ElementBlock {
    struct ElementBlock *older;
    size_t used, size; /* bytes of the block, header included */
} ElementBlock;

/* The first block of a frame is small, for the stems of a procedure that hold a few elements;
   each next one doubles, up to the largest. */
enum { FIRST_BLOCK_BYTES = 2048, LARGEST_BLOCK_BYTES = 1 << 20 };

/* The elements at one procedure depth. Setting the stem ("a. = v") starts a new generation:
   every older element is unset from then on. An element whose tail is a number within the number
   index is there and nowhere else; every other element is in the hash table. The index stays
   dense (it grows only to numbers near the count of elements, so "a.1000000000 = 1" makes no huge
   array: such an element is in the hash table until the index reaches its number, and then moves
   to the index). */
typedef struct StemFrame {
    RexxStemNumbers numbers; /* its level and generation are the frame's */
    struct StemFrame *saved; /* the elements at the next shallower depth */
    bool hasDefault; /* the stem's own value is the value of every unset element */
    size_t count;    /* of all elements set */
    size_t hashed;   /* of those in the hash table */
    size_t capacity; /* of the hash table's entries: 0, or a power of two */
    HashedElement *entries;
    size_t unindexedNumbers; /* elements with a number tail that only the hash table knows */
    ElementBlock *blocks;    /* the newest first */
} StemFrame;

struct RexxStemTable {
    char *stemName; /* "A.": the stem's name as the program set it up */
    size_t stemNameLength;
    StemFrame *frame;
};

/* The tail being looked up, when it has more than one part; grows to the longest tail. */
static struct RexxBufferRecord tailBuffer;
/* The name of an unset element, its value when the stem has none. */
static struct RexxBufferRecord nameBuffer;

static void *allocateOrFail(size_t size) {
    void *block = calloc(1, size);
    if (block == NULL) runtimeFailure(NO_MEMORY);
    return block;
}

/* A hash table of many entries lies in pages of its own, which the system is asked to make large
   ones: each probe lands on a random entry, and with small pages nearly every probe of a large
   table would first miss the address cache as well. Smaller tables come from the heap. */
enum { OWN_PAGES_BYTES = 4 << 20 };

static HashedElement *newEntries(size_t capacity) {
    size_t bytes = capacity * sizeof(HashedElement);
    if (bytes < OWN_PAGES_BYTES) return allocateOrFail(bytes);
    void *entries = mmap(NULL, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (entries == MAP_FAILED) runtimeFailure(NO_MEMORY);
#ifdef MADV_HUGEPAGE
    madvise(entries, bytes, MADV_HUGEPAGE);
#endif
    return entries;
}

static void freeEntries(HashedElement *entries, size_t capacity) {
    size_t bytes = capacity * sizeof(HashedElement);
    if (bytes < OWN_PAGES_BYTES) free(entries);
    else munmap(entries, bytes);
}

/* FNV-1a over the tail, its bits then mixed so that the low ones, which pick the entry, depend
   on every byte (tails that differ in their last digit land apart, not in one run). */
static uint32_t hashOf(const char *text, size_t length) {
    uint32_t hash = 2166136261u;
    for (size_t index = 0; index < length; ++index) hash = (hash ^ (unsigned char)text[index]) * 16777619u;
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash;
}

/* ---- Frames ---- */

static StemFrame *newFrame(int32_t level, StemFrame *saved) {
    StemFrame *frame = allocateOrFail(sizeof *frame);
    frame->saved = saved;
    frame->numbers.level = level;
    return frame;
}

/* The text of an element's own record (whose block the frame frees). */
static void releaseRecordOf(const RexxStemElement *element) {
    if (element->kind == REXXC_ELEMENT_RECORD) {
        const SYMBOL_VALUE *value = &element->held.record->v;
        if (value->string != NULL) free(value->string - value->start);
    }
}

static void freeFrame(StemFrame *frame) {
    for (size_t entry = 0; entry < frame->capacity; ++entry) releaseRecordOf(&frame->entries[entry].element);
    for (size_t number = 0; number < frame->numbers.size; ++number) releaseRecordOf(&frame->numbers.elements[number]);
    for (ElementBlock *block = frame->blocks, *older; block != NULL; block = older) {
        older = block->older;
        free(block);
    }
    if (frame->entries != NULL) freeEntries(frame->entries, frame->capacity);
    free(frame->numbers.elements);
    free(frame);
}

/* Elements made at a depth deeper than scope go. */
static void dropDeeperFrames(RexxStemType *stem) {
    struct RexxStemTable *table = stem->table;
    while (table->frame->numbers.level > scope && table->frame->saved != NULL) {
        StemFrame *deeper = table->frame;
        table->frame = deeper->saved;
        freeFrame(deeper);
    }
    stem->numbers = &table->frame->numbers;
}

static void dropDeeperFramesOf(void *stem) { dropDeeperFrames(stem); }

/* The stem's scope step, in step with the value library's for variables: elements made at a
   deeper depth go once the program has returned, and a deeper depth starts with no elements. */
static void scopeStem(RexxStemType *stem) {
    struct RexxStemTable *table = stem->table;
    dropDeeperFrames(stem);
    if (table->frame->numbers.level < scope) {
        table->frame = newFrame(scope, table->frame);
        REXXC_RememberAtDepth(stem, dropDeeperFramesOf);
    }
    stem->numbers = &table->frame->numbers;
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
        if (entry->v.string == initial) {
            entry->v.string = REXXC_CopyText(initial);
            entry->v.capacity = 0;
            entry->v.start = 0;
        }
        entry->symbolName = table->stemName;
    }
    table->frame = newFrame(0, NULL);
    stem->table = table;
    stem->numbers = &table->frame->numbers;
}

void shareStemScope(RexxStemType *stem) {
    if (stem->table == NULL) adoptStem(stem);
    --scope;
    scopeStem(stem);
    ++scope;
    stem->table->frame->numbers.level = scope;
    REXXC_ShareScope(&stem->name);
}

void unshareStemScope(RexxStemType *stem) {
    scopeStem(stem);
    stem->table->frame->numbers.level = scope - 1;
    REXXC_UnshareScope(&stem->name);
}

static inline StemFrame *currentFrame(RexxStemType *stem) {
    if (stem->table == NULL) adoptStem(stem);
    if (stem->table->frame->numbers.level != scope) scopeStem(stem);
    return stem->table->frame;
}

/* ---- Elements ---- */

/* The text of a tail after the stem's name: the texts of its values joined by periods. A tail of
   one value is that value's own text, read in place; a longer one is built in tailBuffer. Reading
   the texts changes none of the values. */
static const char *tailText(SYMBOL_ENTRY **tail, size_t *length) {
    if (tail[0] != NULL && tail[1] == NULL) {
        const char *text = getString(tail[0]);
        *length = textLengthOf(tail[0], text);
        return text;
    }
    size_t used = 0;
    for (SYMBOL_ENTRY **part = tail; *part != NULL; ++part) {
        const char *text = getString(*part);
        size_t textLength = textLengthOf(*part, text);
        char *built = reserveText(&tailBuffer, used + textLength + 1);
        if (part != tail) built[used++] = '.';
        memcpy(built + used, text, textLength);
        used += textLength;
    }
    reserveText(&tailBuffer, used)[used] = '\0';
    *length = used;
    return tailBuffer.text;
}

/* ---- Elements by number ---- */

/* Tails with more digits than this are never indexed by number; the limit keeps the conversion
   within size_t. */
enum { NUMBER_DIGITS = 18 };

/* The number whose decimal form the tail is (no sign, no leading zero, no blanks), or -1. The
   tails 01 and 1 name different elements: only the second is the number 1. */
static long long tailNumber(const char *tail, size_t length) {
    if (length == 0 || length > NUMBER_DIGITS || (tail[0] == '0' && length > 1)) return -1;
    long long number = 0;
    for (size_t index = 0; index < length; ++index) {
        if (tail[index] < '0' || tail[index] > '9') return -1;
        number = number * 10 + (tail[index] - '0');
    }
    return number;
}

/* Room for size bytes at the alignment in the frame's newest block, or in a new one twice as
   large (or as large as the room needs). */
static void *frameRoom(StemFrame *frame, size_t size, size_t alignment) {
    const size_t header = (sizeof(ElementBlock) + _Alignof(max_align_t) - 1) / _Alignof(max_align_t) * _Alignof(max_align_t);
    ElementBlock *block = frame->blocks;
    size_t at = block == NULL ? 0 : (block->used + alignment - 1) / alignment * alignment;
    if (block == NULL || at > block->size || block->size - at < size) {
        size_t blockSize = block == NULL ? FIRST_BLOCK_BYTES : block->size * 2;
        if (blockSize > LARGEST_BLOCK_BYTES) blockSize = LARGEST_BLOCK_BYTES;
        if (blockSize - header < size) blockSize = header + size;
        block = allocateOrFail(blockSize);
        block->older = frame->blocks;
        block->size = blockSize;
        frame->blocks = block;
        at = header;
    }
    block->used = at + size;
    return (char *)block + at;
}

/* ---- The hash table ---- */

static const char *tailOf(const HashedElement *entry) {
    return entry->length <= INLINE_TAIL ? entry->tail.text : entry->tail.elsewhere;
}

/* The entry of the tail, or the free entry where it would go. The table is never full. */
static HashedElement *probe(const StemFrame *frame, const char *tail, size_t length, uint32_t hash) {
    size_t mask = frame->capacity - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        HashedElement *entry = &frame->entries[at];
        if (entry->element.kind == REXXC_ELEMENT_UNSET) return entry;
        if (entry->hash == hash && entry->length == length && memcmp(tailOf(entry), tail, length) == 0) return entry;
    }
}

/* The entries again in a table of capacity entries; those whose number the index now holds
   move to it. */
static void rebuildTable(StemFrame *frame, size_t capacity) {
    HashedElement *old = frame->entries;
    size_t oldCapacity = frame->capacity;
    frame->entries = newEntries(capacity);
    frame->capacity = capacity;
    for (size_t at = 0; at < oldCapacity; ++at) {
        HashedElement *entry = &old[at];
        if (entry->element.kind == REXXC_ELEMENT_UNSET) continue;
        if (frame->unindexedNumbers > 0) {
            long long number = tailNumber(tailOf(entry), entry->length);
            if (number >= 0 && (size_t)number < frame->numbers.size) {
                frame->numbers.elements[number] = entry->element;
                --frame->hashed;
                --frame->unindexedNumbers;
                continue;
            }
        }
        size_t mask = capacity - 1, place = entry->hash & mask;
        while (frame->entries[place].element.kind != REXXC_ELEMENT_UNSET) place = (place + 1) & mask;
        frame->entries[place] = *entry;
    }
    if (old != NULL) freeEntries(old, oldCapacity);
}

/* ---- The number index ---- */

/* The index grows to take number when number lies near the elements there are, so that it stays
   dense; the elements of the new range that only the hash table knew move to it at once (when
   there are any: a stem filled from 1 up has none, and growing its index reads no entry). */
static bool growNumbers(StemFrame *frame, size_t number) {
    RexxStemNumbers *numbers = &frame->numbers;
    if (number > 2 * frame->count + 64) return false;
    size_t size = numbers->size < 64 ? 64 : numbers->size;
    while (size <= number) size *= 2;
    RexxStemElement *elements = realloc(numbers->elements, size * sizeof *elements);
    if (elements == NULL) runtimeFailure(NO_MEMORY);
    memset(elements + numbers->size, 0, (size - numbers->size) * sizeof *elements);
    numbers->elements = elements;
    numbers->size = size;
    if (frame->unindexedNumbers > 0) rebuildTable(frame, frame->capacity);
    return true;
}

/* Whether the number index takes the element whose tail is number (-1 for no number): it holds
   the number, or grows to hold it. */
static bool indexTakes(StemFrame *frame, long long number) {
    return number >= 0 && ((size_t)number < frame->numbers.size || growNumbers(frame, (size_t)number));
}

/* A tail of one value whose text is, or would be built as, the decimal form of its current integer
   view from 0 up: its text is not current (it would be built from the number), or it is that form
   itself (the text 01 is not). Otherwise -1. */
static long long numberOfTail(SYMBOL_ENTRY **tail) {
    SYMBOL_ENTRY *part = tail[0];
    if (part == NULL || tail[1] != NULL || !REXXC_HasInteger(part) || part->v.number < 0) return -1;
    if (part->v.string_ok && tailNumber(part->v.string, strlen(part->v.string)) != part->v.number) return -1;
    return part->v.number;
}

/* ---- Finding and adding elements ---- */

/* What a lookup learnt of a tail that the index does not hold: its text, number (-1 for none),
   hash, and the free entry of the hash table where its element would go. */
typedef struct TailKey {
    const char *text;
    size_t length;
    long long number;
    uint32_t hash;
    HashedElement *free;
} TailKey;

/* The element the tail names at the current depth: an entry of the number index (which may be
   unset), an element of the hash table, or null when the hash table has none (key tells where it
   would go). */
static RexxStemElement *findElement(RexxStemType *stem, SYMBOL_ENTRY **tail, TailKey *key) {
    StemFrame *frame = currentFrame(stem);
    long long number = numberOfTail(tail);
    if (number >= 0 && (size_t)number < frame->numbers.size) return &frame->numbers.elements[number];
    key->text = tailText(tail, &key->length);
    if (number < 0) number = tailNumber(key->text, key->length);
    key->number = number;
    /* A number within the index has its element there or nowhere. */
    if (number >= 0 && (size_t)number < frame->numbers.size) return &frame->numbers.elements[number];
    key->hash = hashOf(key->text, key->length);
    key->free = NULL;
    if (frame->capacity == 0) return NULL;
    HashedElement *entry = probe(frame, key->text, key->length, key->hash);
    if (entry->element.kind != REXXC_ELEMENT_UNSET) return &entry->element;
    key->free = entry;
    return NULL;
}

/* A new element, unset, in the number index when it takes the tail's number, else in the hash
   table (which grows to stay at most three quarters full); the caller gives it a value, and so
   its kind, at once. */
static RexxStemElement *addElement(StemFrame *frame, const TailKey *key) {
    if (key->length >= UINT32_MAX) runtimeFailure(NO_MEMORY);
    ++frame->count;
    if (indexTakes(frame, key->number)) return &frame->numbers.elements[key->number];
    if (key->number >= 0) ++frame->unindexedNumbers;
    HashedElement *entry = key->free;
    if (entry == NULL || 4 * (frame->hashed + 1) > 3 * frame->capacity) {
        rebuildTable(frame, frame->capacity == 0 ? 16 : 2 * frame->capacity);
        entry = probe(frame, key->text, key->length, key->hash);
    }
    entry->hash = key->hash;
    entry->length = (uint32_t)key->length;
    if (key->length <= INLINE_TAIL) {
        memcpy(entry->tail.text, key->text, key->length);
    } else {
        char *text = frameRoom(frame, key->length, 1);
        memcpy(text, key->text, key->length);
        entry->tail.elsewhere = text;
    }
    ++frame->hashed;
    return &entry->element;
}

/* ---- Values of elements ---- */

/* Whether the text is the decimal form of the number (a minus sign, digits, no leading zero). */
static bool isDecimalOf(const char *text, int64_t number) {
    char digits[24];
    char *first = digits + sizeof digits;
    uint64_t magnitude = number < 0 ? 0 - (uint64_t)number : (uint64_t)number;
    do {
        *--first = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) *--first = '-';
    size_t length = (size_t)(digits + sizeof digits - first);
    return strncmp(text, first, length) == 0 && text[length] == '\0';
}

/* Whether the value is a whole number alone as an element keeps it: the integer view, with no
   floating view and no text but the one the number gives (text and number are then one). */
static bool keptWhole(const SYMBOL_ENTRY *value) {
    if (!value->v.number_ok || value->v.floating_ok) return false;
    return !value->v.string_ok || (value->v.string != NULL && isDecimalOf(value->v.string, value->v.number));
}

/* A record taking part in no scoping, for the contents at this depth of a value whose record
   needs a scope step. */
static SYMBOL_ENTRY scopedCopy = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};

/* The element's value in a record of its own from now on: a whole number held in the element
   moves to it. */
static void keepInRecord(StemFrame *frame, RexxStemElement *element) {
    if (element->kind == REXXC_ELEMENT_RECORD) return;
    SYMBOL_ENTRY *record = frameRoom(frame, sizeof *record, _Alignof(SYMBOL_ENTRY));
    *record = unscopedValue();
    if (element->kind == REXXC_ELEMENT_WHOLE) REXXC_NumberResult(record, element->held.number);
    element->held.record = record;
    element->kind = REXXC_ELEMENT_RECORD;
}

static void setElement(StemFrame *frame, RexxStemElement *element, SYMBOL_ENTRY *value) {
    if (!REXXC_InScope(value)) {
        REXXC_Assign(&scopedCopy, value);
        value = &scopedCopy;
    }
    if (element->kind != REXXC_ELEMENT_RECORD && keptWhole(value)) {
        element->kind = REXXC_ELEMENT_WHOLE;
        element->held.number = value->v.number;
    } else {
        keepInRecord(frame, element);
        REXXC_Assign(element->held.record, value);
    }
    element->generation = frame->numbers.generation;
}

/* An element without a value shows its own name with the hash of that text current, as a variable
   without one does (REXXC_HoldsValue). */
static void markOwnName(SYMBOL_ENTRY *value, const char *name) {
    value->v.hash = HashName(name);
    value->v.hash_ok = 1;
}

/* The value of an unset element, in the slot: the stem's value when one was set, else the
   element's own name, the stem's name followed by the tail. */
static SYMBOL_ENTRY *unsetValue(RexxStemType *stem, const StemFrame *frame, SYMBOL_ENTRY **tail, SYMBOL_ENTRY *slot) {
    if (frame->hasDefault) {
        REXXC_Assign(slot, &stem->name);
        return slot;
    }
    const struct RexxStemTable *table = stem->table;
    size_t length;
    const char *text = tailText(tail, &length);
    char *name = reserveText(&nameBuffer, table->stemNameLength + length);
    memcpy(name, table->stemName, table->stemNameLength);
    memcpy(name + table->stemNameLength, text, length);
    setOwnedText(slot, name, table->stemNameLength + length);
    markOwnName(slot, name);
    return slot;
}

/* ---- Interface ---- */

void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value) {
    StemFrame *frame = currentFrame(stem);
    REXXC_Assign(&stem->name, value);
    frame->hasDefault = true;
    ++frame->numbers.generation;
}

void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail) {
    TailKey key;
    RexxStemElement *element = findElement(stem, tail, &key);
    StemFrame *frame = stem->table->frame;
    if (element == NULL) element = addElement(frame, &key);
    else if (element->kind == REXXC_ELEMENT_UNSET) ++frame->count; /* an entry of the index met first */
    setElement(frame, element, value);
}

SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    TailKey key;
    const RexxStemElement *element = findElement(stem, tail, &key);
    const StemFrame *frame = stem->table->frame;
    SYMBOL_ENTRY *slot = REXXC_Slot();
    if (element != NULL && element->generation == frame->numbers.generation) {
        if (element->kind == REXXC_ELEMENT_RECORD) return element->held.record;
        if (element->kind == REXXC_ELEMENT_WHOLE) {
            slot->symbolName = NULL;
            slot->scopeLevel = -1;
            return REXXC_NumberResult(slot, element->held.number);
        }
    }
    if (frame->hasDefault) return &stem->name; /* read where it lies: a stem of defaults fills nothing */
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    return unsetValue(stem, frame, tail, slot);
}

/* The element of a number tail (the decimal form of number) when the number index holds it or
   grows to hold it, without the tail's text; null otherwise. */
static RexxStemElement *numberedElement(RexxStemType *stem, long long number) {
    StemFrame *frame = currentFrame(stem);
    return indexTakes(frame, number) ? &frame->numbers.elements[number] : NULL;
}

bool setNumberedElement(RexxStemType *stem, SYMBOL_ENTRY *value, long long number) {
    RexxStemElement *element = numberedElement(stem, number);
    if (element == NULL) return false;
    StemFrame *frame = stem->table->frame;
    if (element->kind == REXXC_ELEMENT_UNSET) ++frame->count;
    setElement(frame, element, value);
    return true;
}

SYMBOL_ENTRY *numberedElementValue(RexxStemType *stem, long long number) {
    StemFrame *frame = currentFrame(stem);
    const RexxStemElement *element = NULL;
    if (number >= 0 && (size_t)number < frame->numbers.size) element = &frame->numbers.elements[number];
    else if (number < 0 || frame->unindexedNumbers > 0) return NULL; /* the hash table may hold it */
    bool set = element != NULL && element->kind != REXXC_ELEMENT_UNSET && element->generation == frame->numbers.generation;
    if (!set && !frame->hasDefault) return NULL;
    SYMBOL_ENTRY *slot = REXXC_Slot();
    if (!set) return &stem->name; /* the stem's value, read where it lies */
    if (element->kind == REXXC_ELEMENT_RECORD) return element->held.record;
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    return REXXC_NumberResult(slot, element->held.number);
}

/* The element (null: none yet, to be added where key tells) takes the unset value in the slot
   as its own, in a record of its own, still marked as no value of its own when it is its name. */
static SYMBOL_ENTRY *keepUnsetValue(StemFrame *frame, RexxStemElement *element, const TailKey *key, SYMBOL_ENTRY *slot) {
    if (element == NULL) element = addElement(frame, key);
    else if (element->kind == REXXC_ELEMENT_UNSET) ++frame->count;
    if (element->kind != REXXC_ELEMENT_RECORD) element->kind = REXXC_ELEMENT_UNSET;
    keepInRecord(frame, element);
    SYMBOL_ENTRY *record = element->held.record;
    REXXC_Assign(record, slot);
    if (slot->v.hash_ok) {
        record->v.hash = slot->v.hash;
        record->v.hash_ok = 1;
    }
    element->generation = frame->numbers.generation;
    return record;
}

SYMBOL_ENTRY *REXXC_EvalCompoundKept(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    TailKey key;
    RexxStemElement *element = findElement(stem, tail, &key);
    StemFrame *frame = stem->table->frame;
    SYMBOL_ENTRY *slot = REXXC_Slot();
    if (element == NULL || element->kind == REXXC_ELEMENT_UNSET || element->generation != frame->numbers.generation) {
        /* The unset value becomes the element's, as a read of it would give it each time. */
        slot->symbolName = NULL;
        slot->scopeLevel = -1;
        unsetValue(stem, frame, tail, slot);
        return keepUnsetValue(frame, element, &key, slot);
    }
    keepInRecord(frame, element);
    return element->held.record;
}

bool stemHasValue(RexxStemType *stem) { return currentFrame(stem)->hasDefault; }

bool compoundHoldsValue(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    TailKey key;
    const RexxStemElement *element = findElement(stem, tail, &key);
    const StemFrame *frame = stem->table->frame;
    if (element == NULL || element->kind == REXXC_ELEMENT_UNSET || element->generation != frame->numbers.generation)
        return false;
    return element->kind == REXXC_ELEMENT_WHOLE || !element->held.record->v.hash_ok;
}

void REXXC_DropStem(RexxStemType *stem) {
    StemFrame *frame = currentFrame(stem);
    setString(&stem->name, stem->table->stemName);
    frame->hasDefault = false;
    ++frame->numbers.generation;
}

/* A dropped element holds its own name, marked as no value of its own, even where the stem has a
   value: in a record of its own, which reads give as it is. */
void REXXC_DropCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    TailKey key;
    RexxStemElement *element = findElement(stem, tail, &key);
    StemFrame *frame = stem->table->frame;
    SYMBOL_ENTRY *slot = REXXC_Slot();
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    bool hadDefault = frame->hasDefault;
    frame->hasDefault = false;
    unsetValue(stem, frame, tail, slot);
    frame->hasDefault = hadDefault;
    keepUnsetValue(frame, element, &key, slot);
    --j;
}
