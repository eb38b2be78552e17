/* Temporaries of generated programs: value slots, text buffers, and the texts built in them. */
#define _DEFAULT_SOURCE /* MAP_ANONYMOUS, MAP_NORESERVE */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <sys/mman.h>

#include "runtime/internal.h"

/* The leak checker finds the texts that slots and buffers own only in memory it is told to scan. */
#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_CHECKED 1
#endif
#endif
#ifdef LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

/* Untouched pages of a reservation are not counted against the memory the system commits. */
#ifdef MAP_NORESERVE
#define RESERVE_ONLY MAP_NORESERVE
#else
#define RESERVE_ONLY 0
#endif

SYMBOL_ENTRY *constBuf;
RexxBuffer *exprBuf;
int j = 0, k = 0;
int REXXC_valueSlots = 0, REXXC_textSlots = 0;

/* Enough for a few million levels of a recursive function: a call holds a text buffer and a
   few value slots while the routine it calls runs. Reserved, not allocated: a page is only
   taken from the system once a slot on it is used. */
enum { VALUE_SLOTS_WANTED = 1 << 23, TEXT_SLOTS_WANTED = 1 << 21, SLOTS_AT_LEAST = 20000 };

/* The buffers behind exprBuf; exprBuf[n] points at textBuffers[n] once k has reached n. The
   spare last one lets a statement fill exprBuf[k] even when k has reached the limit: M then
   reports the exhaustion before anything else is written. */
static struct RexxBufferRecord *textBuffers;
static int buffersMade = 0;

void *reserveMemory(size_t *bytes, size_t least) {
    for (size_t size = *bytes; size >= least && size > 0; size /= 2) {
        void *memory = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | RESERVE_ONLY, -1, 0);
        if (memory != MAP_FAILED) {
            *bytes = size;
            return memory;
        }
    }
    return NULL;
}

/* Reserves count entries of the size (at most the count wanted, at least SLOTS_AT_LEAST) plus
   one spare, and returns how many besides the spare it got. */
static int reserveSlots(void **entries, size_t size, int wanted) {
    size_t bytes = ((size_t)wanted + 1) * size;
    *entries = reserveMemory(&bytes, ((size_t)SLOTS_AT_LEAST + 1) * size);
    if (*entries == NULL) runtimeFailure(NO_MEMORY);
#ifdef LEAK_CHECKED
    __lsan_register_root_region(*entries, bytes);
#endif
    return (int)(bytes / size) - 1;
}

void initializeSlots(void) {
    if (constBuf != NULL) return;
    REXXC_valueSlots = reserveSlots((void **)&constBuf, sizeof *constBuf, VALUE_SLOTS_WANTED);
    int buffers = reserveSlots((void **)&textBuffers, sizeof *textBuffers, TEXT_SLOTS_WANTED);
    int pointers = reserveSlots((void **)&exprBuf, sizeof *exprBuf, TEXT_SLOTS_WANTED);
    REXXC_textSlots = buffers < pointers ? buffers : pointers;
    exprBuf[0] = &textBuffers[0];
    buffersMade = 1;
}

/* ---- Slots ---- */

SYMBOL_ENTRY *REXXC_Slot(void) { return takeSlot(); }

void takeTextBuffer(void) {
    if (k < 0 || k >= REXXC_textSlots) runtimeFailure(NO_TEXT_BUFFER);
    ++k;
    for (; buffersMade <= k; ++buffersMade) exprBuf[buffersMade] = &textBuffers[buffersMade];
}

SYMBOL_ENTRY *REXXC_CheckSlot(SYMBOL_ENTRY *slot) { return checkedSlot(slot); }

char *REXXC_TakeBuffer(char *filled) {
    takeTextBuffer();
    return filled;
}

void setOwnedText(SYMBOL_ENTRY *entry, const char *text, size_t length) {
    /* A slot keeps its block while the texts fit it, so a slot costs no allocation per use. */
    SYMBOL_VALUE *value = &entry->v;
    char *block = keptBlock(value, length);
    if (block != NULL) {
        memmove(block, text, length); /* the text may be a piece of the block's own */
        takeBlockText(value, block, length);
        return;
    }
    REXXC_ReplaceText(value, text, length);
    value->number_ok = 0;
    value->floating_ok = 0;
    value->string_ok = 1;
    value->hash_ok = 0;
}

SYMBOL_ENTRY *REXXC_TextValue(const char *text) {
    if (text == NULL) runtimeFailure(NO_RESULT);
    SYMBOL_ENTRY *slot = REXXC_Slot();
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    setOwnedText(slot, text, strlen(text));
    return slot;
}

void setWholeNumber(SYMBOL_ENTRY *entry, long number) {
    if (REXXC_WithinPrecision(number)) {
        /* a stale text stays with the record until the text view is rebuilt */
        REXXC_NumberResult(entry, number);
        return;
    }
    char text[24];
    int length = snprintf(text, sizeof text, "%ld", number);
    setOwnedText(entry, text, (size_t)length);
    entry->v.floating = (long double)number;
    entry->v.floating_ok = 1;
}

SYMBOL_ENTRY *REXXC_NumberValue(long number) {
    SYMBOL_ENTRY *slot = REXXC_Slot();
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    setWholeNumber(slot, number);
    return slot;
}

/* ---- Text buffers ---- */

char *reserveText(RexxBuffer buffer, size_t length) {
    if (length >= buffer->capacity) {
        size_t capacity = buffer->capacity < 64 ? 64 : buffer->capacity;
        while (capacity <= length) capacity = capacity > SIZE_MAX / 2 ? length + 1 : capacity * 2;
        char *text = realloc(buffer->text, capacity);
        if (text == NULL) runtimeFailure(NO_MEMORY);
        buffer->text = text;
        buffer->capacity = capacity;
    }
    return buffer->text;
}

bool insideBuffer(RexxBuffer buffer, const char *text) {
    uintptr_t address = (uintptr_t)text, first = (uintptr_t)buffer->text;
    return buffer->text != NULL && address >= first && address < first + buffer->capacity;
}

/* A buffer whose old text is still being read while the new one is built gets fresh storage;
   the old storage is released once the new text is complete. */
char *startFill(RexxBuffer buffer, size_t length, bool sourcesInside, char **oldStorage) {
    *oldStorage = NULL;
    if (!sourcesInside) return reserveText(buffer, length);
    *oldStorage = buffer->text;
    buffer->text = NULL;
    buffer->capacity = 0;
    return reserveText(buffer, length);
}

char *REXXC_Concat(RexxBuffer buffer, const char *left, const char *right) {
    size_t leftLength = strlen(left), rightLength = strlen(right);
    char *oldStorage;
    char *text = startFill(buffer, leftLength + rightLength, insideBuffer(buffer, left) || insideBuffer(buffer, right), &oldStorage);
    memmove(text, left, leftLength);
    memmove(text + leftLength, right, rightLength + 1);
    free(oldStorage);
    return text;
}

/* Texts joined for a slot are built in a buffer on the stack while they are short (most are), so
   that the slot's block is written once; a longer text grows in the slot's block itself. */
enum { SHORT_JOIN = 256 };

/* A slot for a bare value. */
static SYMBOL_ENTRY *bareSlot(void) {
    SYMBOL_ENTRY *slot = REXXC_Slot();
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    return slot;
}

/* The slot, a bare value, takes the length bytes of text as its only view. */
static SYMBOL_ENTRY *joinedSlot(const char *text, size_t length) {
    SYMBOL_ENTRY *slot = bareSlot();
    setOwnedText(slot, text, length);
    return slot;
}

/* The text of a piece of a join. The digits of a value that holds only an integer view (an
   operator's result, a number handed to a routine) are written into digits, without making the
   value a text of its own that it would keep. */
/* The current text of a record that keeps it in a block of its own, with its length (a
   built-in's result, a variable); NULL for any other, which getString answers. */
static inline const char *keptText(const SYMBOL_ENTRY *value, size_t *length) {
    const SYMBOL_VALUE *views = &value->v;
    if (!views->string_ok || views->capacity == 0 || !REXXC_InScope(value)) return NULL;
    *length = views->length;
    return views->string;
}

static inline const char *pieceText(SYMBOL_ENTRY *value, char digits[REXXC_WHOLE_TEXT_SIZE], size_t *length) {
    const char *text = keptText(value, length);
    if (text != NULL) return text;
    const SYMBOL_VALUE *views = &value->v;
    if (views->number_ok && !views->floating_ok && !views->string_ok && REXXC_InScope(value)) {
        *length = REXXC_FormatWhole(views->number, digits);
        return digits;
    }
    text = getString(value);
    *length = textLengthOf(value, text);
    return text;
}

SYMBOL_ENTRY *REXXC_Join(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {
    /* Reading the right text leaves the left one in place: each belongs to its own record. */
    char leftDigits[REXXC_WHOLE_TEXT_SIZE], rightDigits[REXXC_WHOLE_TEXT_SIZE];
    size_t leftLength, rightLength;
    const char *leftText = pieceText(left, leftDigits, &leftLength);
    const char *rightText = pieceText(right, rightDigits, &rightLength);
    size_t length = leftLength + rightLength;
    SYMBOL_ENTRY *slot = bareSlot();
    /* Most often the block the slot kept from its last use holds the text: it is written there
       (unless a piece is the slot itself, given back and taken again, whose text it would be). */
    char *room = slot != left && slot != right ? keptBlock(&slot->v, length) : NULL;
    if (room != NULL) {
        memcpy(room, leftText, leftLength);
        memcpy(room + leftLength, rightText, rightLength);
        takeBlockText(&slot->v, room, length);
    } else if (length < SHORT_JOIN) {
        char joined[SHORT_JOIN];
        memcpy(joined, leftText, leftLength);
        memcpy(joined + leftLength, rightText, rightLength);
        setOwnedText(slot, joined, length);
    } else {
        setOwnedText(slot, leftText, leftLength);
        REXXC_AppendText(slot, rightText, rightLength);
    }
    return slot;
}

/* The text is read after everything appended before it: it may be the variable's own. */
void REXXC_Append(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *value) {
    char digits[REXXC_WHOLE_TEXT_SIZE];
    size_t length;
    const char *text = pieceText(value, digits, &length);
    REXXC_AppendText(variable, text, length);
}

/* The pieces are joined on the stack while they fit; a longer text is joined again in the slot's
   own block (reading a text again gives the same text: getString keeps it until its record
   changes, and nothing changes the records meanwhile). */
SYMBOL_ENTRY *REXXC_BlankJoin(SYMBOL_ENTRY *first, ...) {
    char joined[SHORT_JOIN];
    size_t length = 0, index = 0; /* by position: the same record may stand in the list twice */
    bool fits = true;
    va_list values;
    va_start(values, first);
    for (SYMBOL_ENTRY *value = first; value != NULL; value = va_arg(values, SYMBOL_ENTRY *), ++index) {
        char digits[REXXC_WHOLE_TEXT_SIZE];
        size_t textLength;
        const char *text = pieceText(value, digits, &textLength);
        if (length + (index > 0) + textLength >= SHORT_JOIN) {
            fits = false;
            break;
        }
        if (index > 0) joined[length++] = ' ';
        memcpy(joined + length, text, textLength);
        length += textLength;
    }
    va_end(values);
    if (fits) return joinedSlot(joined, length);
    SYMBOL_ENTRY *slot = joinedSlot("", 0);
    index = 0;
    va_start(values, first);
    for (SYMBOL_ENTRY *value = first; value != NULL; value = va_arg(values, SYMBOL_ENTRY *), ++index) {
        const char *text = getString(value);
        if (index > 0) REXXC_AppendText(slot, " ", 1);
        REXXC_AppendText(slot, text, textLengthOf(value, text));
    }
    va_end(values);
    return slot;
}

void REXXC_AppendPieces(SYMBOL_ENTRY *variable, const char *blanks, SYMBOL_ENTRY *first, ...) {
    va_list values;
    va_start(values, first);
    for (SYMBOL_ENTRY *value = first; value != NULL; value = va_arg(values, SYMBOL_ENTRY *), ++blanks) {
        if (*blanks == '1') REXXC_AppendText(variable, " ", 1);
        REXXC_Append(variable, value);
    }
    va_end(values);
}

/* The line is put together where standard output's buffer has room for it, when the C library
   shows that room (glibc does, to its own putc_unlocked), and counted in once complete: the
   stream then sends it as it sends whatever fwrite hands it. A line that does not fit, and every
   line of a stream that sends each line at once (a terminal's, whose room glibc keeps at zero),
   is put together in a buffer of its own and handed to the stream in one fwrite. Either way the
   stream keeps it in order with everything else written there (LINEOUT, CHAROUT, the output of
   commands and error reports, which flush it first). */
#if defined(__GLIBC__)
#define OUTPUT_ROOM_SHOWN 1
#endif

enum { SHORT_PIECE = 16 };

void REXXC_Say(SYMBOL_ENTRY *first, ...) {
    static struct RexxBufferRecord line;
    char *storage = line.text;
    size_t room = line.capacity, length = 0;
    bool inStream = false;
#ifdef OUTPUT_ROOM_SHOWN
    if (stdout->_IO_write_ptr < stdout->_IO_write_end) {
        storage = stdout->_IO_write_ptr;
        room = (size_t)(stdout->_IO_write_end - storage);
        inStream = true;
    }
#endif
    va_list values;
    va_start(values, first);
    bool separate = false; /* by position: the same record may stand in the list twice */
    for (SYMBOL_ENTRY *value = first; value != NULL; value = va_arg(values, SYMBOL_ENTRY *), separate = true) {
        /* A number said gains its text, as when it is read otherwise. */
        size_t size;
        const char *text = keptText(value, &size);
        size_t readable = text != NULL ? value->v.capacity - value->v.start : 0;
        if (text == NULL) {
            text = getString(value);
            size = textLengthOf(value, text);
        }
        /* room for the blank, the piece and the line's end */
        if (length + size + 1 >= room) {
            reserveText(&line, length + size + 1);
            if (inStream) memcpy(line.text, storage, length);
            storage = line.text;
            room = line.capacity;
            inStream = false;
        }
        if (separate) storage[length++] = ' ';
        /* A short piece whose block has SHORT_PIECE bytes from its text on moves as one word of
           that size, where the line has room for it: the bytes past the piece are written over
           by what follows it. */
        if (size <= SHORT_PIECE && readable >= SHORT_PIECE && length + SHORT_PIECE < room)
            memcpy(storage + length, text, SHORT_PIECE);
        else
            memcpy(storage + length, text, size);
        length += size;
    }
    va_end(values);
    if (length >= room) {
        storage = reserveText(&line, length);
        room = line.capacity;
    }
    storage[length++] = '\n';
#ifdef OUTPUT_ROOM_SHOWN
    if (inStream) {
        stdout->_IO_write_ptr += length;
        return;
    }
#endif
    fwrite(storage, 1, length, stdout);
}

/* ---- Output handed up from external routines ---- */

static char *pendingResult = NULL;

char *handUpResult(char *owned) {
    /* The dispatch copies the output into the routine's result (REXXC_ReturnText) before any
       other routine can end, so the previous block is done. */
    free(pendingResult);
    pendingResult = owned;
    return owned;
}
