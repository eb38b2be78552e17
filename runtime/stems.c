/* Stems and compound variables: a hash table per stem and procedure depth, keyed by the tail. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/internal.h"
#include "values/views.h"

/* One compound variable. Its record lives until the procedure depth that made it ends, so a
   pointer that an expression holds stays valid while the expression runs. The hash chain and the
   name's hash are in shown, in the room after its generation. An element made in the number
   index is shown alone, without the rest: its name is the stem's name and its number, and it
   never moves to the hash table. */
typedef struct StemElement {
    RexxStemElement shown; /* first: the number index points at it */
    uint32_t nameLength;
    char name[]; /* the derived name: the stem's name followed by the tail, such as A.1 */
} StemElement;

/* The elements of a depth are cut from blocks of their frame and go all at once with it: no
   allocation of its own for each, and no allocator's header beside each. A block's elements start
   after its header, at the elements' alignment. */
typedef struct ElementBlock {
    struct ElementBlock *older;
    size_t used, size; /* bytes of the block, header included */
} ElementBlock;

/* The first block of a frame is small, for the stems of a procedure that hold a few elements;
   each next one doubles, up to the largest. */
enum { FIRST_BLOCK_BYTES = 2048, LARGEST_BLOCK_BYTES = 1 << 20 };

/* The elements at one procedure depth. Setting the stem ("a. = v") starts a new generation:
   every older element is unset from then on and is refreshed when next read. An element whose
   tail is a number within the number index is there and nowhere else; every other element is in
   the hash table. The index stays dense (it grows only to numbers near the count of elements, so
   "a.1000000000 = 1" makes no huge array: such an element is in the hash table until the index
   reaches its number, and then moves to the index). */
typedef struct StemFrame {
    RexxStemNumbers numbers; /* its level and generation are the frame's */
    struct StemFrame *saved; /* the elements at the next shallower depth */
    bool hasDefault; /* the stem's own value is the value of every unset element */
    size_t count;       /* of all elements */
    size_t hashed;      /* of those in the hash table */
    size_t bucketCount; /* a power of two */
    RexxStemElement **buckets;
    size_t unindexedNumbers; /* elements with a number tail that only the hash table knows */
    ElementBlock *blocks;    /* the newest first */
} StemFrame;

struct RexxStemTable {
    char *stemName; /* "A.": the stem's name as the program set it up */
    size_t stemNameLength;
    uint32_t stemNameHash; /* the hash of a name's first stemNameLength bytes */
    StemFrame *frame;
};

/* The tail being looked up, when it has more than one part; grows to the longest tail. */
static struct RexxBufferRecord tailBuffer;

static void *allocateOrFail(size_t size) {
    void *block = calloc(1, size);
    if (block == NULL) runtimeFailure(NO_MEMORY);
    return block;
}

/* FNV-1a, continued from hash over the next length bytes: a name hashes as its stem's name and
   then its tail, so the tail is hashed without building the whole name. */
static uint32_t continueHash(uint32_t hash, const char *text, size_t length) {
    for (size_t index = 0; index < length; ++index) hash = (hash ^ (unsigned char)text[index]) * 16777619u;
    return hash;
}

enum { FNV_START = 2166136261u };

/* ---- Frames ---- */

static StemFrame *newFrame(int32_t level, StemFrame *saved) {
    StemFrame *frame = allocateOrFail(sizeof *frame);
    frame->saved = saved;
    frame->numbers.level = level;
    frame->bucketCount = 16;
    frame->buckets = allocateOrFail(frame->bucketCount * sizeof *frame->buckets);
    return frame;
}

static void freeFrame(StemFrame *frame) {
    for (size_t bucket = 0; bucket < frame->bucketCount; ++bucket)
        for (RexxStemElement *element = frame->buckets[bucket]; element != NULL; element = element->next)
            free(element->value.v.string);
    for (size_t number = 0; number < frame->numbers.size; ++number)
        if (frame->numbers.elements[number] != NULL) free(frame->numbers.elements[number]->value.v.string);
    for (ElementBlock *block = frame->blocks, *older; block != NULL; block = older) {
        older = block->older;
        free(block);
    }
    free(frame->buckets);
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
    table->stemNameHash = continueHash(FNV_START, initial, table->stemNameLength);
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

/* The bucket of a hash among a power of two of them. */
static inline size_t bucketOf(uint32_t hash, size_t bucketCount) { return hash & (bucketCount - 1); }

static StemElement *findElement(const StemFrame *frame, size_t stemNameLength, const char *tail, size_t length, uint32_t hash) {
    for (RexxStemElement *shown = frame->buckets[bucketOf(hash, frame->bucketCount)]; shown != NULL; shown = shown->next) {
        StemElement *element = (StemElement *)shown; /* shown is its first member */
        if (shown->hash == hash && element->nameLength == stemNameLength + length &&
            memcmp(element->name + stemNameLength, tail, length) == 0)
            return element;
    }
    return NULL;
}

/* Doubles the buckets once there are more elements in them than buckets, so chains stay short. */
static void growBuckets(StemFrame *frame) {
    size_t bucketCount = frame->bucketCount * 2;
    RexxStemElement **buckets = allocateOrFail(bucketCount * sizeof *buckets);
    for (size_t bucket = 0; bucket < frame->bucketCount; ++bucket) {
        for (RexxStemElement *element = frame->buckets[bucket], *next; element != NULL; element = next) {
            next = element->next;
            element->next = buckets[bucketOf(element->hash, bucketCount)];
            buckets[bucketOf(element->hash, bucketCount)] = element;
        }
    }
    free(frame->buckets);
    frame->buckets = buckets;
    frame->bucketCount = bucketCount;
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

static long long elementNumber(const StemElement *element, size_t stemNameLength) {
    return tailNumber(element->name + stemNameLength, element->nameLength - stemNameLength);
}

/* The index grows to take number when number lies near the elements there are, so that it stays
   dense; the elements of the new range that only the hash table knew are indexed at once (when
   there are any: a stem filled from 1 up has none, and growing its index reads no element). */
static bool growNumbers(StemFrame *frame, size_t number, size_t stemNameLength) {
    RexxStemNumbers *numbers = &frame->numbers;
    if (number > 2 * frame->count + 64) return false;
    size_t size = numbers->size < 64 ? 64 : numbers->size;
    while (size <= number) size *= 2;
    RexxStemElement **elements = realloc(numbers->elements, size * sizeof *elements);
    if (elements == NULL) runtimeFailure(NO_MEMORY);
    memset(elements + numbers->size, 0, (size - numbers->size) * sizeof *elements);
    size_t oldSize = numbers->size;
    numbers->elements = elements;
    numbers->size = size;
    for (size_t bucket = 0; bucket < frame->bucketCount && frame->unindexedNumbers > 0; ++bucket) {
        for (RexxStemElement **link = &frame->buckets[bucket]; *link != NULL;) {
            RexxStemElement *shown = *link;
            long long found = elementNumber((StemElement *)shown, stemNameLength);
            if (found >= 0 && (size_t)found >= oldSize && (size_t)found < size) {
                elements[found] = shown;
                *link = shown->next;
                --frame->hashed;
                --frame->unindexedNumbers;
            } else {
                link = &shown->next;
            }
        }
    }
    return true;
}

/* Whether the number index takes the element whose tail is number (-1 for no number): it holds
   the number, or grows to hold it. */
static bool indexTakes(StemFrame *frame, long long number, size_t stemNameLength) {
    return number >= 0 &&
           ((size_t)number < frame->numbers.size || growNumbers(frame, (size_t)number, stemNameLength));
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

/* Room for an element of size bytes (a multiple of the elements' alignment) in the frame's newest
   block, or in a new one twice as large (or as large as the element needs). */
static void *elementRoom(StemFrame *frame, size_t size) {
    enum { ALIGNMENT = _Alignof(StemElement) };
    const size_t header = (sizeof(ElementBlock) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    ElementBlock *block = frame->blocks;
    if (block == NULL || block->size - block->used < size) {
        size_t blockSize = block == NULL ? FIRST_BLOCK_BYTES : block->size * 2;
        if (blockSize > LARGEST_BLOCK_BYTES) blockSize = LARGEST_BLOCK_BYTES;
        if (blockSize - header < size) blockSize = header + size;
        block = allocateOrFail(blockSize);
        block->older = frame->blocks;
        block->size = blockSize;
        block->used = header;
        frame->blocks = block;
    }
    void *room = (char *)block + block->used;
    block->used += size;
    return room;
}

/* A new element of the number index, without a value yet (nor a name: see StemElement). */
static RexxStemElement *addNumbered(StemFrame *frame, size_t number) {
    enum { SIZE = (sizeof(RexxStemElement) + _Alignof(StemElement) - 1) / _Alignof(StemElement) * _Alignof(StemElement) };
    RexxStemElement *shown = elementRoom(frame, SIZE);
    shown->value = unscopedValue();
    shown->generation = 0;
    shown->next = NULL;
    ++frame->count;
    frame->numbers.elements[number] = shown;
    return shown;
}

/* A new element without a value yet, in the number index when it takes the tail's number, else in
   the hash table; the caller gives it a value. The element of the hash table is returned with its
   name, the other as its shown part alone. */
static RexxStemElement *addElement(StemFrame *frame, const struct RexxStemTable *table, const char *tail, size_t length,
                                   long long number, uint32_t hash) {
    if (indexTakes(frame, number, table->stemNameLength)) return addNumbered(frame, (size_t)number);
    size_t nameLength = table->stemNameLength + length;
    if (nameLength >= UINT32_MAX) runtimeFailure(NO_MEMORY);
    const size_t alignment = _Alignof(StemElement);
    size_t size = (offsetof(StemElement, name) + nameLength + 1 + alignment - 1) / alignment * alignment;
    StemElement *element = elementRoom(frame, size);
    memcpy(element->name, table->stemName, table->stemNameLength);
    memcpy(element->name + table->stemNameLength, tail, length);
    element->name[nameLength] = '\0';
    element->nameLength = (uint32_t)nameLength;
    element->shown.value = unscopedValue();
    element->shown.value.symbolName = element->name;
    element->shown.generation = 0;
    element->shown.hash = hash;
    ++frame->count;
    if (number >= 0) ++frame->unindexedNumbers;
    if (frame->hashed >= frame->bucketCount) growBuckets(frame);
    element->shown.next = frame->buckets[bucketOf(hash, frame->bucketCount)];
    frame->buckets[bucketOf(hash, frame->bucketCount)] = &element->shown;
    ++frame->hashed;
    return &element->shown;
}

/* The element the tail names. When there is none yet it is added (without a value) if create is
   set, else the result is null; *added tells which. The number the tail is (or -1) is stored
   through numberOut. */
static RexxStemElement *lookUp(RexxStemType *stem, SYMBOL_ENTRY **tail, bool create, bool *added, long long *numberOut) {
    StemFrame *frame = currentFrame(stem);
    long long number = numberOfTail(tail);
    *added = false;
    *numberOut = number;
    if (number >= 0 && (size_t)number < frame->numbers.size && frame->numbers.elements[number] != NULL)
        return frame->numbers.elements[number];
    const struct RexxStemTable *table = stem->table;
    size_t length;
    const char *text = tailText(tail, &length);
    if (number < 0) number = tailNumber(text, length);
    *numberOut = number;
    uint32_t hash = continueHash(table->stemNameHash, text, length);
    if (number >= 0 && (size_t)number < frame->numbers.size) {
        /* A number within the index has its element there or nowhere. */
        if (frame->numbers.elements[number] != NULL) return frame->numbers.elements[number];
    } else {
        StemElement *element = findElement(frame, table->stemNameLength, text, length, hash);
        if (element != NULL) return &element->shown;
    }
    if (!create) return NULL;
    *added = true;
    return addElement(frame, table, text, length, number, hash);
}

/* The decimal form of a number from 0 up, in text (24 bytes at least); its length. */
static size_t numberText(unsigned long long number, char *text) {
    char digits[24];
    size_t count = 0, length = 0;
    do {
        digits[count++] = (char)('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) text[length++] = digits[--count];
    text[length] = '\0';
    return length;
}

/* An element without a value shows its own name with the hash of that text current, as a variable
   without one does (REXXC_HoldsValue). */
static void markOwnName(SYMBOL_ENTRY *value, const char *name) {
    value->v.hash = HashName(name);
    value->v.hash_ok = 1;
}

/* The element's own name as its value: an element of the number index keeps no name and has
   the stem's name followed by its number. */
static void giveOwnName(const RexxStemType *stem, RexxStemElement *shown, long long number) {
    if (shown->value.symbolName != NULL || number < 0) {
        const StemElement *element = (const StemElement *)shown; /* shown is its first member */
        setOwnedText(&shown->value, element->name, element->nameLength);
        markOwnName(&shown->value, element->name);
    } else {
        const struct RexxStemTable *table = stem->table;
        char *name = reserveText(&tailBuffer, table->stemNameLength + 24);
        memcpy(name, table->stemName, table->stemNameLength);
        size_t length = table->stemNameLength + numberText((unsigned long long)number, name + table->stemNameLength);
        setOwnedText(&shown->value, name, length);
        markOwnName(&shown->value, name);
    }
}

/* An unset element's value: the stem's value when one was set, else the element's own name, kept
   with an element of the hash table and built from the stem's name and number for one made in
   the number index. */
static void makeUnset(RexxStemType *stem, StemFrame *frame, RexxStemElement *shown, long long number) {
    if (frame->hasDefault)
        REXXC_Assign(&shown->value, &stem->name);
    else
        giveOwnName(stem, shown, number);
    shown->generation = frame->numbers.generation;
}

/* Whether the value is a whole number whose text, if current, is the one its integer view would
   print as: an element then takes the integer alone, and owns no copy of the text until a
   reader asks for it. */
static bool isPlainWhole(const SYMBOL_ENTRY *value) {
    if (!value->v.number_ok || value->v.floating_ok || !REXXC_InScope(value)) return false;
    if (!value->v.string_ok) return true;
    const char *text = value->v.string;
    long long number = value->v.number;
    if (number < 0) {
        if (*text++ != '-') return false;
        number = -number;
    }
    return tailNumber(text, strlen(text)) == number;
}

void REXXC_SetElementValue(RexxStemType *stem, RexxStemElement *shown, SYMBOL_ENTRY *value) {
    if (isPlainWhole(value)) REXXC_NumberResult(&shown->value, value->v.number);
    else REXXC_Assign(&shown->value, value);
    shown->generation = stem->numbers->generation;
}

/* ---- Interface ---- */

bool stemHasValue(RexxStemType *stem) { return currentFrame(stem)->hasDefault; }

bool elementHoldsValue(const SYMBOL_ENTRY *element) { return !element->v.hash_ok; }

void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value) {
    StemFrame *frame = currentFrame(stem);
    REXXC_Assign(&stem->name, value);
    frame->hasDefault = true;
    ++frame->numbers.generation;
}

void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail) {
    bool added;
    long long number;
    RexxStemElement *shown = lookUp(stem, tail, true, &added, &number);
    if (added) {
        /* Nothing reads a new element before this value: without its name for the time of the
           assignment, it gets no text of its name first (a block that every element would keep). */
        const char *name = shown->value.symbolName;
        shown->value.symbolName = NULL;
        REXXC_SetElementValue(stem, shown, value);
        shown->value.symbolName = name;
        return;
    }
    REXXC_SetElementValue(stem, shown, value);
}

/* An unset element of a stem with a value reads as that value, the stem's own record: it is made
   only when it is set, so reading a stem of defaults fills nothing. */
SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    bool added;
    long long number;
    StemFrame *frame = currentFrame(stem);
    RexxStemElement *shown = lookUp(stem, tail, !frame->hasDefault, &added, &number);
    if (shown == NULL) return &stem->name;
    if (added || shown->generation != frame->numbers.generation) makeUnset(stem, frame, shown, number);
    return &shown->value;
}

/* The tail of one value that is the number's decimal form, in text (24 bytes at least): the
   element it names is the one a variable holding the number names. */
static SYMBOL_ENTRY numberTail(char *text, long long number) {
    if (number < 0) {
        text[0] = '-';
        numberText(0ull - (unsigned long long)number, text + 1);
    } else {
        numberText((unsigned long long)number, text);
    }
    SYMBOL_ENTRY tail = {.v = {.string = text, .string_ok = 1}, .scopeLevel = -1};
    return tail;
}

/* The element whose tail is the decimal form of number: straight from the number index when the
   index holds the number, else through the tail's text. */
SYMBOL_ENTRY *REXXC_EvalNumbered(RexxStemType *stem, long long number) {
    StemFrame *frame = currentFrame(stem);
    if (number >= 0 && (size_t)number < frame->numbers.size) {
        RexxStemElement *shown = frame->numbers.elements[number];
        bool added = shown == NULL;
        if (added) {
            if (frame->hasDefault) return &stem->name;
            shown = addNumbered(frame, (size_t)number);
        }
        if (added || shown->generation != frame->numbers.generation) makeUnset(stem, frame, shown, number);
        return &shown->value;
    }
    char text[24];
    SYMBOL_ENTRY part = numberTail(text, number);
    SYMBOL_ENTRY *tail[] = {&part, NULL};
    return REXXC_EvalCompound(stem, tail);
}

void REXXC_SetNumbered(RexxStemType *stem, SYMBOL_ENTRY *value, long long number) {
    StemFrame *frame = currentFrame(stem);
    if (indexTakes(frame, number, stem->table->stemNameLength)) {
        RexxStemElement *shown = frame->numbers.elements[number];
        if (shown == NULL) shown = addNumbered(frame, (size_t)number);
        REXXC_SetElementValue(stem, shown, value);
        return;
    }
    char text[24];
    SYMBOL_ENTRY part = numberTail(text, number);
    SYMBOL_ENTRY *tail[] = {&part, NULL};
    REXXC_SetCompound(stem, value, tail);
}

void REXXC_DropStem(RexxStemType *stem) {
    StemFrame *frame = currentFrame(stem);
    setString(&stem->name, stem->table->stemName);
    frame->hasDefault = false;
    ++frame->numbers.generation;
}

void REXXC_DropCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    bool added;
    long long number;
    RexxStemElement *shown = lookUp(stem, tail, true, &added, &number);
    giveOwnName(stem, shown, number);
    shown->generation = stem->numbers->generation;
}
