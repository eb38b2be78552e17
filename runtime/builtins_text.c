/* Built-in functions on texts and words, and the conversions between characters, hexadecimal
   and binary digits. */
#include <ctype.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/builtin_call.h"

/* ---- Building a result ---- */

/* A result text grows in the core's scratch buffer and becomes the result when it is complete;
   one whose length is known from the start is written straight into the result record's own
   block when that block holds it (room), and is complete as it is written. */
typedef struct TextBuilder {
    RexxBuffer buffer;
    char *room;
    /* The number of bytes appended so far, and so the offset at which the next append writes. */
    size_t length;
} TextBuilder;

static TextBuilder startText(void) {
    TextBuilder builder = {builtinScratch(), NULL, 0};
    reserveText(builder.buffer, 0);
    return builder;
}

static TextBuilder startSizedText(const BuiltinCall *call, size_t length) {
    char *room = ownedTextRoom(call->result, length);
    if (room == NULL) return startText();
    return (TextBuilder){NULL, room, 0};
}

/* Room for count more bytes at the end of the text. */
static char *extend(TextBuilder *builder, size_t count) {
    char *storage = builder->room != NULL ? builder->room : reserveText(builder->buffer, builder->length + count);
    builder->length += count;
    return storage + builder->length - count;
}

static void appendBytes(TextBuilder *builder, const char *text, size_t count) {
    if (count > 0) memcpy(extend(builder, count), text, count);
}

static void appendRepeated(TextBuilder *builder, char c, size_t count) {
    if (count > 0) memset(extend(builder, count), c, count);
}

static void finishText(const BuiltinCall *call, TextBuilder *builder) {
    if (builder->room == NULL) resultText(call, builder->buffer->text, builder->length);
}

/* A length argument defaults to the rest of the text from the start position. */
static size_t restFrom(size_t length, size_t start) { return start <= length ? length - start : 0; }

/* ---- Words ---- */

static bool isBlankByte(char c) { return isRexxBlank(c); }

/* The offset of the first byte at or after `from` that is a blank (blanks set) or is none (blanks
   clear), or size; with spacesOnly, a tab is no blank. */
static size_t findBlankOrNot(const char *text, size_t size, size_t from, bool blanks, bool spacesOnly) {
    while (from < size && (spacesOnly ? text[from] == ' ' : isBlankByte(text[from])) != blanks) ++from;
    return from;
}

/* The next word at or after offset *at of the text of `size` bytes: its offset and length, with
   *at moved past it; false when there is none. With spacesOnly, only spaces end words. */
static bool nextWordBetween(const char *text, size_t size, size_t *at, size_t *start, size_t *length, bool spacesOnly) {
    size_t begin = findBlankOrNot(text, size, *at, false, spacesOnly);
    if (begin == size) {
        *at = size;
        return false;
    }
    size_t end = findBlankOrNot(text, size, begin + 1, true, spacesOnly);
    *start = begin;
    *length = end - begin;
    *at = end;
    return true;
}

static bool nextWord(const char *text, size_t size, size_t *at, size_t *start, size_t *length) {
    return nextWordBetween(text, size, at, start, length, false);
}

/* The n-th blank-delimited word (from 1) of the text of `size` bytes: its offset and length;
   false when there is none. *at is left past it, for the words after it. Where the byte order
   allows it, the words are counted eight bytes at a time: each byte of a 64-bit load gets its
   top bit set when it is a blank, a word starts at each byte that is none after one that is (or
   at the text's start), and the starts are counted until the n-th lies among them, with no
   branch per byte. The last bytes are read from a copy padded with blanks. */
#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
enum { EIGHT = 8 };
static const uint64_t LOW_BITS = 0x7F7F7F7F7F7F7F7Full, TOP_BITS = 0x8080808080808080ull, ONES = 0x0101010101010101ull;

/* 0x80 in each byte of the eight that is a blank (the space or the tab), 0 in the others: a byte
   is zero after the exclusive or exactly when its top bit stays clear after adding 0x7F to its
   low bits and or-ing in the byte itself, with no carry between bytes. */
static inline uint64_t blankBytes(uint64_t bytes) {
    uint64_t space = bytes ^ (ONES * ' '), tab = bytes ^ (ONES * '\t');
    return ~(((space & LOW_BITS) + LOW_BITS) | space | LOW_BITS) | ~(((tab & LOW_BITS) + LOW_BITS) | tab | LOW_BITS);
}

/* The offset, in the eight bytes, of the first one whose top bit is set in the mark (not 0). */
static inline size_t firstMarked(uint64_t mark) {
#if defined(__GNUC__)
    return (size_t)__builtin_ctzll(mark) / EIGHT;
#else
    size_t at = 0;
    for (; (mark & 0x80) == 0; mark >>= EIGHT) ++at;
    return at;
#endif
}

static bool findWordFrom(const char *text, size_t size, long n, size_t *at, size_t *start, size_t *length) {
    uint64_t blankBefore = 0x80; /* the byte before the text counts as a blank */
    long seen = 0;
    for (size_t from = 0; from < size; from += EIGHT) {
        uint64_t bytes;
        size_t left = size - from;
        if (left >= EIGHT) {
            memcpy(&bytes, text + from, EIGHT);
        } else if (size >= EIGHT) {
            /* the text's last eight bytes, less those already counted, blanks above them */
            memcpy(&bytes, text + size - EIGHT, EIGHT);
            bytes = (bytes >> (EIGHT * (EIGHT - left))) | ((ONES * ' ') << (EIGHT * left));
        } else {
            char rest[EIGHT] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
            memcpy(rest, text + from, left);
            memcpy(&bytes, rest, EIGHT);
        }
        uint64_t blanks = blankBytes(bytes);
        uint64_t starts = ~blanks & TOP_BITS & ((blanks << EIGHT) | blankBefore);
        long count = (long)(((starts >> 7) * ONES) >> 56);
        if (seen + count >= n) {
            for (long skipped = n - seen - 1; skipped > 0; --skipped) starts &= starts - 1;
            size_t first = firstMarked(starts);
            *start = from + first;
            /* Its end: the first blank after it among these bytes (those past the text count as
               blanks), else the first beyond them. */
            uint64_t after = blanks & ((~0ull << 7) << (EIGHT * first));
            *at = after != 0 ? from + firstMarked(after) : findBlankOrNot(text, size, from + EIGHT, true, false);
            *length = *at - *start;
            return true;
        }
        seen += count;
        blankBefore = blanks >> 56;
    }
    *at = size;
    return false;
}
#else
static bool findWordFrom(const char *text, size_t size, long n, size_t *at, size_t *start, size_t *length) {
    *at = 0;
    for (long word = 1;; ++word) {
        if (!nextWord(text, size, at, start, length)) return false;
        if (word == n) return true;
    }
}
#endif

static bool findWord(const char *text, size_t size, long n, size_t *start, size_t *length) {
    size_t at;
    return findWordFrom(text, size, n, &at, start, length);
}

static long countWords(const char *text, size_t size) {
    long count = 0;
    size_t at = 0, start, length;
    while (nextWord(text, size, &at, &start, &length)) ++count;
    return count;
}

/* ---- Searching ---- */

/* The offset of the first occurrence of the needle at or after `from`, or -1. An empty needle is
   found nowhere. */
static long findText(const char *haystack, size_t haystackLength, const char *needle, size_t needleLength,
                     size_t from) {
    if (needleLength == 0 || needleLength > haystackLength) return -1;
    for (size_t i = from; i + needleLength <= haystackLength; ++i)
        if (memcmp(haystack + i, needle, needleLength) == 0) return (long)i;
    return -1;
}

void builtinPOS(const BuiltinCall *call) {
    size_t needleLength, length;
    const char *needle = sizedArgument(call, 1, "", &needleLength), *haystack = sizedArgument(call, 2, "", &length);
    long start = wholeArgument(call, 3, POSITIVE, 1);
    long found = (size_t)start - 1 <= length ? findText(haystack, length, needle, needleLength, (size_t)start - 1) : -1;
    resultWhole(call, found + 1);
}

void builtinLASTPOS(const BuiltinCall *call) {
    size_t needleLength, haystackLength;
    const char *needle = sizedArgument(call, 1, "", &needleLength);
    const char *haystack = sizedArgument(call, 2, "", &haystackLength);
    long start = wholeArgument(call, 3, POSITIVE, (long)haystackLength);
    long found = 0;
    if (needleLength != 0 && needleLength <= haystackLength) {
        size_t last = (size_t)start < haystackLength ? (size_t)start : haystackLength;
        for (size_t end = last; end >= needleLength && found == 0; --end)
            if (memcmp(haystack + end - needleLength, needle, needleLength) == 0) found = (long)(end - needleLength + 1);
    }
    resultWhole(call, found);
}

void builtinCOUNTSTR(const BuiltinCall *call) {
    size_t needleLength, length;
    const char *needle = sizedArgument(call, 1, "", &needleLength), *haystack = sizedArgument(call, 2, "", &length);
    long count = 0;
    for (long at = findText(haystack, length, needle, needleLength, 0); at >= 0;
         at = findText(haystack, length, needle, needleLength, (size_t)at + needleLength))
        ++count;
    resultWhole(call, count);
}

void builtinCHANGESTR(const BuiltinCall *call) {
    size_t needleLength, length, replacementLength, from = 0;
    const char *needle = sizedArgument(call, 1, "", &needleLength), *haystack = sizedArgument(call, 2, "", &length);
    const char *replacement = sizedArgument(call, 3, "", &replacementLength);
    TextBuilder builder = startText();
    for (long at = findText(haystack, length, needle, needleLength, 0); at >= 0;
         at = findText(haystack, length, needle, needleLength, from)) {
        appendBytes(&builder, haystack + from, (size_t)at - from);
        appendBytes(&builder, replacement, replacementLength);
        from = (size_t)at + needleLength;
    }
    appendBytes(&builder, haystack + from, length - from);
    finishText(call, &builder);
}

void builtinABBREV(const BuiltinCall *call) {
    size_t informationLength, length;
    const char *information = sizedArgument(call, 1, "", &informationLength);
    const char *abbreviation = sizedArgument(call, 2, "", &length);
    long shortest = wholeArgument(call, 3, NONNEGATIVE, (long)length);
    bool prefix = length <= informationLength && memcmp(information, abbreviation, length) == 0;
    resultWhole(call, prefix && (long)length >= shortest);
}

void builtinCOMPARE(const BuiltinCall *call) {
    size_t firstLength, secondLength;
    const char *first = sizedArgument(call, 1, "", &firstLength), *second = sizedArgument(call, 2, "", &secondLength);
    char pad = padArgument(call, 3, ' ');
    size_t longest = firstLength > secondLength ? firstLength : secondLength;
    long position = 0;
    for (size_t i = 0; i < longest && position == 0; ++i) {
        char a = i < firstLength ? first[i] : pad, b = i < secondLength ? second[i] : pad;
        if (a != b) position = (long)i + 1;
    }
    resultWhole(call, position);
}

/* VERIFY: the position of the first character from `start` on that is not in the reference
   (option N) or that is in it (option M), or 0. */
void builtinVERIFY(const BuiltinCall *call) {
    size_t length, referenceLength;
    const char *text = sizedArgument(call, 1, "", &length), *reference = sizedArgument(call, 2, "", &referenceLength);
    char option = optionArgument(call, 3, "MN", 'N');
    long start = wholeArgument(call, 4, POSITIVE, 1);
    long position = 0;
    for (size_t i = (size_t)start - 1; i < length && position == 0; ++i) {
        bool inReference = memchr(reference, text[i], referenceLength) != NULL;
        if (inReference == (option == 'M')) position = (long)i + 1;
    }
    resultWhole(call, position);
}

/* ---- Pieces of texts ---- */

void builtinLENGTH(const BuiltinCall *call) {
    size_t length;
    sizedArgument(call, 1, "", &length);
    resultWhole(call, (long)length);
}

/* The piece [start, start + count) of the text, padded where it lies beyond the text's end. */
static void appendPiece(TextBuilder *builder, const char *text, size_t length, size_t start, size_t count, char pad) {
    /* `inside` is the part of the piece that the text can supply. With length 5, start 3 and count
       4 it is 2, and 2 pads follow. A start at or past the end gives 0, so the piece is all pads;
       testing that first keeps length - start from wrapping. */
    size_t inside = start < length ? (count < length - start ? count : length - start) : 0;
    if (inside > 0) appendBytes(builder, text + start, inside);
    appendRepeated(builder, pad, count - inside);
}

void builtinSUBSTR(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t start = (size_t)wholeArgument(call, 2, POSITIVE, 1) - 1;
    size_t count = (size_t)wholeArgument(call, 3, NONNEGATIVE, (long)restFrom(length, start));
    char pad = padArgument(call, 4, ' ');
    TextBuilder builder = startSizedText(call, count);
    appendPiece(&builder, text, length, start, count, pad);
    finishText(call, &builder);
}

void builtinLEFT(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t count = (size_t)wholeArgument(call, 2, NONNEGATIVE, 0);
    char pad = padArgument(call, 3, ' ');
    TextBuilder builder = startSizedText(call, count);
    appendPiece(&builder, text, length, 0, count, pad);
    finishText(call, &builder);
}

void builtinRIGHT(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t count = (size_t)wholeArgument(call, 2, NONNEGATIVE, 0);
    char pad = padArgument(call, 3, ' ');
    TextBuilder builder = startSizedText(call, count);
    if (count > length) appendRepeated(&builder, pad, count - length);
    appendBytes(&builder, text + (count < length ? length - count : 0), count < length ? count : length);
    finishText(call, &builder);
}

/* CENTER: the text in the middle of `count` pads; a text that is too long loses more at its end
   than at its start, and so does the padding. */
static void centre(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t count = (size_t)wholeArgument(call, 2, NONNEGATIVE, 0);
    char pad = padArgument(call, 3, ' ');
    TextBuilder builder = startSizedText(call, count);
    if (count >= length) {
        size_t before = (count - length) / 2;
        appendRepeated(&builder, pad, before);
        appendBytes(&builder, text, length);
        appendRepeated(&builder, pad, count - length - before);
    } else {
        appendBytes(&builder, text + (length - count) / 2, count);
    }
    finishText(call, &builder);
}

void builtinCENTER(const BuiltinCall *call) { centre(call); }
void builtinCENTRE(const BuiltinCall *call) { centre(call); }

void builtinCOPIES(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t count = (size_t)wholeArgument(call, 2, NONNEGATIVE, 0);
    if (length == 0) count = 0;
    if (count > 0 && length > (SIZE_MAX - 1) / count) runtimeFailure(NO_MEMORY);
    /* The first copy, then the copies made so far doubled until the whole is filled. */
    TextBuilder builder = startSizedText(call, length * count);
    char *start = extend(&builder, length * count);
    if (count > 0) memcpy(start, text, length);
    for (size_t done = length, total = length * count; done < total; done *= 2)
        memcpy(start + done, start, done < total - done ? done : total - done);
    finishText(call, &builder);
}

void builtinREVERSE(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    TextBuilder builder = startText();
    for (size_t i = length; i-- > 0;) appendBytes(&builder, text + i, 1);
    finishText(call, &builder);
}

void builtinDELSTR(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t start = (size_t)wholeArgument(call, 2, POSITIVE, 1) - 1;
    size_t count = (size_t)wholeArgument(call, 3, NONNEGATIVE, (long)restFrom(length, start));
    TextBuilder builder = startText();
    appendBytes(&builder, text, start < length ? start : length);
    if (start < length && count < length - start) appendBytes(&builder, text + start + count, length - start - count);
    finishText(call, &builder);
}

/* INSERT and OVERLAY: the new text, cut or padded to `count`, put into the target after `start`
   characters (the target padded up to there). OVERLAY replaces what it covers. */
static void placeText(const BuiltinCall *call, bool replace) {
    size_t insertedLength, targetLength;
    const char *inserted = sizedArgument(call, 1, "", &insertedLength);
    const char *target = sizedArgument(call, 2, "", &targetLength);
    size_t start = replace ? (size_t)wholeArgument(call, 3, POSITIVE, 1) - 1 : (size_t)wholeArgument(call, 3, NONNEGATIVE, 0);
    size_t count = (size_t)wholeArgument(call, 4, NONNEGATIVE, (long)insertedLength);
    char pad = padArgument(call, 5, ' ');
    TextBuilder builder = startText();
    appendPiece(&builder, target, targetLength, 0, start, pad);
    appendPiece(&builder, inserted, insertedLength, 0, count, pad);
    size_t resume = replace ? start + count : start;
    if (resume < targetLength) appendBytes(&builder, target + resume, targetLength - resume);
    finishText(call, &builder);
}

void builtinINSERT(const BuiltinCall *call) { placeText(call, false); }
void builtinOVERLAY(const BuiltinCall *call) { placeText(call, true); }

void builtinSTRIP(const BuiltinCall *call) {
    size_t start = 0, end;
    const char *text = sizedArgument(call, 1, "", &end);
    char option = optionArgument(call, 2, "LTB", 'B');
    char removed = padArgument(call, 3, ' ');
    if (option != 'T')
        while (start < end && text[start] == removed) ++start;
    if (option != 'L')
        while (end > start && text[end - 1] == removed) --end;
    resultText(call, text + start, end - start);
}

/* UPPER and LOWER change the letters of the piece [start, start + length) only. */
static void changeCase(const BuiltinCall *call, int (*convert)(int)) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    size_t start = (size_t)wholeArgument(call, 2, POSITIVE, 1) - 1;
    size_t count = (size_t)wholeArgument(call, 3, NONNEGATIVE, (long)restFrom(length, start));
    padArgument(call, 4, ' ');
    TextBuilder builder = startText();
    appendBytes(&builder, text, length);
    for (size_t i = start; i < length && i - start < count; ++i)
        builder.buffer->text[i] = (char)convert((unsigned char)text[i]);
    finishText(call, &builder);
}

void builtinUPPER(const BuiltinCall *call) { changeCase(call, toupper); }
void builtinLOWER(const BuiltinCall *call) { changeCase(call, tolower); }

/* TRANSLATE without tables upper-cases the text. Otherwise each character found in the input table
   (all characters in order when it is omitted) becomes the one at the same place of the output
   table, or the pad beyond its end. */
void builtinTRANSLATE(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    TextBuilder builder = startText();
    appendBytes(&builder, text, length);
    char *out = builder.buffer->text;
    if (!argumentGiven(call, 2) && !argumentGiven(call, 3)) {
        for (size_t i = 0; i < length; ++i) out[i] = (char)toupper((unsigned char)out[i]);
        finishText(call, &builder);
        return;
    }
    size_t outputLength, inputLength = 0;
    const char *output = sizedArgument(call, 2, "", &outputLength);
    const char *input = argumentGiven(call, 3) ? sizedArgument(call, 3, "", &inputLength) : NULL;
    char pad = padArgument(call, 4, ' ');
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        long place = c;
        if (input != NULL) {
            const char *found = memchr(input, (char)c, inputLength);
            place = found != NULL ? found - input : -1;
        }
        if (place >= 0) out[i] = (size_t)place < outputLength ? output[place] : pad;
    }
    finishText(call, &builder);
}

/* ---- Words ---- */

void builtinWORDS(const BuiltinCall *call) {
    size_t size;
    const char *text = sizedArgument(call, 1, "", &size);
    resultWhole(call, countWords(text, size));
}

void builtinWORD(const BuiltinCall *call) {
    size_t size, start, length;
    const char *text = sizedArgument(call, 1, "", &size);
    if (findWord(text, size, wholeArgument(call, 2, POSITIVE, 1), &start, &length)) resultText(call, text + start, length);
    else resultString(call, "");
}

void builtinWORDINDEX(const BuiltinCall *call) {
    size_t size, start, length;
    const char *text = sizedArgument(call, 1, "", &size);
    resultWhole(call, findWord(text, size, wholeArgument(call, 2, POSITIVE, 1), &start, &length) ? (long)start + 1 : 0);
}

void builtinWORDLENGTH(const BuiltinCall *call) {
    size_t size, start, length;
    const char *text = sizedArgument(call, 1, "", &size);
    resultWhole(call, findWord(text, size, wholeArgument(call, 2, POSITIVE, 1), &start, &length) ? (long)length : 0);
}

/* The offsets [from, to) of words n to n + count - 1; a count of -1 means all the rest. The piece
   is empty when word n does not exist. */
static void wordRange(const char *text, size_t size, long n, long count, size_t *from, size_t *to) {
    size_t start, length, at;
    *from = *to = size;
    if (count == 0 || !findWordFrom(text, size, n, &at, &start, &length)) return;
    *from = start;
    *to = start + length;
    for (long word = n + 1; count < 0 || word < n + count; ++word) {
        if (!nextWord(text, size, &at, &start, &length)) break;
        *to = start + length;
    }
}

void builtinSUBWORD(const BuiltinCall *call) {
    size_t size;
    const char *text = sizedArgument(call, 1, "", &size);
    long n = wholeArgument(call, 2, POSITIVE, 1), count = wholeArgument(call, 3, NONNEGATIVE, -1);
    size_t from, to;
    wordRange(text, size, n, count, &from, &to);
    resultText(call, text + from, to - from);
}

/* DELWORD removes the words and the blanks after the last of them, but none before the first. */
void builtinDELWORD(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    long n = wholeArgument(call, 2, POSITIVE, 1), count = wholeArgument(call, 3, NONNEGATIVE, -1);
    size_t from, to;
    wordRange(text, length, n, count, &from, &to);
    while (to < length && isBlankByte(text[to])) ++to;
    TextBuilder builder = startText();
    appendBytes(&builder, text, from);
    appendBytes(&builder, text + to, length - to);
    finishText(call, &builder);
}

void builtinSPACE(const BuiltinCall *call) {
    size_t size;
    const char *text = sizedArgument(call, 1, "", &size);
    long blanks = wholeArgument(call, 2, NONNEGATIVE, 1);
    char pad = padArgument(call, 3, ' ');
    TextBuilder builder = startText();
    /* SPACE alone takes only spaces between words, as regina does: a tab stays in its word. */
    size_t start, length, at = 0;
    for (long n = 1; nextWordBetween(text, size, &at, &start, &length, true); ++n) {
        if (n > 1) appendRepeated(&builder, pad, (size_t)blanks);
        appendBytes(&builder, text + start, length);
    }
    finishText(call, &builder);
}

/* WORDPOS: the number of the word from which the phrase's words follow in the text, or 0. */
void builtinWORDPOS(const BuiltinCall *call) {
    size_t phraseSize, textSize;
    const char *phrase = sizedArgument(call, 1, "", &phraseSize), *text = sizedArgument(call, 2, "", &textSize);
    long start = wholeArgument(call, 3, POSITIVE, 1);
    long phraseWords = countWords(phrase, phraseSize), textWords = countWords(text, textSize), found = 0;
    /* Each candidate word is compared with the phrase's words from where it lies, walking both
       texts word by word. */
    size_t candidate = 0, ts = 0, tl = 0;
    if (phraseWords > 0 && start + phraseWords - 1 <= textWords) findWordFrom(text, textSize, start, &candidate, &ts, &tl);
    for (long n = start; phraseWords > 0 && n + phraseWords - 1 <= textWords && found == 0; ++n) {
        if (n > start) nextWord(text, textSize, &candidate, &ts, &tl);
        size_t phraseAt = 0, textAt = candidate, ps = 0, pl = 0, ws = ts, wl = tl;
        bool match = true;
        for (long w = 0; w < phraseWords && match; ++w) {
            nextWord(phrase, phraseSize, &phraseAt, &ps, &pl);
            if (w > 0) nextWord(text, textSize, &textAt, &ws, &wl);
            match = pl == wl && memcmp(phrase + ps, text + ws, pl) == 0;
        }
        if (match) found = n;
    }
    resultWhole(call, found);
}

/* ---- Characters, hexadecimal and binary digits ---- */

static const char hexDigits[] = "0123456789ABCDEF";

void builtinC2X(const BuiltinCall *call) {
    size_t length;
    const char *text = sizedArgument(call, 1, "", &length);
    TextBuilder builder = startText();
    for (const char *c = text; c < text + length; ++c) {
        char pair[2] = {hexDigits[(unsigned char)*c >> 4], hexDigits[(unsigned char)*c & 15]};
        appendBytes(&builder, pair, 2);
    }
    finishText(call, &builder);
}

/* Hexadecimal digits into characters, two to a character, with a leading 0 when they are odd in
   number. The digits are read out of the scratch buffer before the result is built there. */
static void hexToCharacters(const BuiltinCall *call, const char *hex, size_t count) {
    size_t bytes = (count + 1) / 2;
    char small[64];
    /* Up to 64 bytes fit on the stack; a longer result is allocated, and only then is there
       something to free at the end. */
    char *out = bytes <= sizeof small ? small : REXXC_Allocate(bytes);
    for (size_t b = 0, i = 0; b < bytes; ++b) {
        /* An odd count gives the first byte an assumed high digit of 0 and consumes only one digit
           for it: 'ABC' makes 2 bytes, 0A and BC. After that each byte takes two digits. */
        int high = count % 2 == 1 && b == 0 ? 0 : digitValue(hex[i++], 16);
        out[b] = (char)(high * 16 + digitValue(hex[i++], 16));
    }
    resultText(call, out, bytes);
    if (out != small) free(out);
}

void builtinX2C(const BuiltinCall *call) {
    size_t count;
    const char *digits = digitsArgument(call, 16, &count);
    hexToCharacters(call, digits, count);
}

void builtinX2B(const BuiltinCall *call) {
    size_t count;
    const char *digits = digitsArgument(call, 16, &count);
    /* The bits get storage of their own because the digits are still being read from the scratch
       buffer. The extra byte keeps the size above 0 when there are no digits. */
    char *bits = REXXC_Allocate(count * 4 + 1);
    for (size_t i = 0; i < count; ++i) {
        int value = digitValue(digits[i], 16);
        /* The highest bit comes first: 'A' has the value 10 and becomes '1010'. */
        for (int bit = 0; bit < 4; ++bit) bits[i * 4 + bit] = (char)('0' + ((value >> (3 - bit)) & 1));
    }
    resultText(call, bits, count * 4);
    free(bits);
}

void builtinB2X(const BuiltinCall *call) {
    size_t count;
    const char *digits = digitsArgument(call, 2, &count);
    size_t groups = (count + 3) / 4;
    char *hex = REXXC_Allocate(groups + 1);
    /* Only the first group may be short, as if zeros stood in front. For '101101' there are 2
       groups and the first has 2 digits: '10' gives 2 and '1101' gives 13, so the result is '2D'.
       `at` runs on through the digits across the groups. */
    size_t first = count % 4 == 0 ? 4 : count % 4, at = 0;
    for (size_t g = 0; g < groups; ++g) {
        int value = 0;
        for (size_t bit = 0; bit < (g == 0 ? first : 4); ++bit) value = value * 2 + (digits[at++] - '0');
        hex[g] = hexDigits[value];
    }
    resultText(call, hex, count == 0 ? 0 : groups);
    free(hex);
}

/* ---- Character ranges and bits ---- */

/* Every byte from the start to the end, wrapping from 'FF'x to '00'x when the start is above
   the end. */
void builtinXRANGE(const BuiltinCall *call) {
    unsigned char first = (unsigned char)padArgument(call, 1, '\0');
    unsigned char last = (unsigned char)padArgument(call, 2, '\xff');
    TextBuilder builder = startText();
    for (unsigned char c = first;; ++c) {
        appendBytes(&builder, (const char *)&c, 1);
        if (c == last) break;
    }
    finishText(call, &builder);
}

/* The bytes of both texts combined one by one. Where the shorter text ends, the pad stands in for
   it; without a pad the rest of the longer text is kept as it is. */
static void combineBits(const BuiltinCall *call, char (*combine)(char, char)) {
    size_t firstLength, secondLength;
    const char *first = sizedArgument(call, 1, "", &firstLength), *second = sizedArgument(call, 2, "", &secondLength);
    bool padded = argumentGiven(call, 3);
    char pad = padArgument(call, 3, ' ');
    const char *longer = firstLength >= secondLength ? first : second;
    size_t common = firstLength < secondLength ? firstLength : secondLength;
    size_t length = firstLength > secondLength ? firstLength : secondLength;
    TextBuilder builder = startText();
    for (size_t i = 0; i < length; ++i) {
        char c = i < common ? combine(first[i], second[i]) : padded ? combine(longer[i], pad) : longer[i];
        appendBytes(&builder, &c, 1);
    }
    finishText(call, &builder);
}

static char bitAnd(char a, char b) { return (char)(a & b); }
static char bitOr(char a, char b) { return (char)(a | b); }
static char bitXor(char a, char b) { return (char)(a ^ b); }

void builtinBITAND(const BuiltinCall *call) { combineBits(call, bitAnd); }
void builtinBITOR(const BuiltinCall *call) { combineBits(call, bitOr); }
void builtinBITXOR(const BuiltinCall *call) { combineBits(call, bitXor); }

/* The words, one blank apart, spread to the length: the pad fills the gaps between them, each
   gap as wide as the others or one wider, the wider ones in the middle run of gaps. A text of
   one word is padded on the right; a text longer than the length is cut. */
void builtinJUSTIFY(const BuiltinCall *call) {
    size_t textSize;
    const char *text = sizedArgument(call, 1, "", &textSize);
    size_t length = (size_t)wholeArgument(call, 2, NONNEGATIVE, 0);
    char pad = padArgument(call, 3, ' ');
    size_t letters = 0, words = 0, at = 0, start = 0, size = 0;
    while (nextWord(text, textSize, &at, &start, &size)) {
        letters += size;
        ++words;
    }
    size_t gaps = words > 1 ? words - 1 : 0;
    size_t spare = letters + gaps < length ? length - letters - gaps : 0;
    size_t wider = gaps > 0 ? spare % gaps : 0, firstWider = (gaps - wider) / 2;
    TextBuilder builder = startText();
    at = 0;
    for (size_t n = 1; n <= words && builder.length < length; ++n) {
        nextWord(text, textSize, &at, &start, &size);
        appendBytes(&builder, text + start, size);
        if (n == words) break;
        size_t gap = n - 1;
        size_t width = 1 + spare / gaps + (gap >= firstWider && gap < firstWider + wider ? 1 : 0);
        appendRepeated(&builder, pad, width);
    }
    if (builder.length > length) builder.length = length;
    appendRepeated(&builder, pad, length - builder.length);
    finishText(call, &builder);
}

/* ---- The entries generated programs call (see builtin_call.h) ---- */

REXXC_BUILTIN_ENTRY_POINT(POS)
REXXC_BUILTIN_ENTRY_POINT(LASTPOS)
REXXC_BUILTIN_ENTRY_POINT(COUNTSTR)
REXXC_BUILTIN_ENTRY_POINT(CHANGESTR)
REXXC_BUILTIN_ENTRY_POINT(ABBREV)
REXXC_BUILTIN_ENTRY_POINT(COMPARE)
REXXC_BUILTIN_ENTRY_POINT(VERIFY)
REXXC_BUILTIN_ENTRY_POINT(LENGTH)
REXXC_BUILTIN_ENTRY_POINT(SUBSTR)
REXXC_BUILTIN_ENTRY_POINT(LEFT)
REXXC_BUILTIN_ENTRY_POINT(RIGHT)
REXXC_BUILTIN_ENTRY_POINT(CENTER)
REXXC_BUILTIN_ENTRY_POINT(CENTRE)
REXXC_BUILTIN_ENTRY_POINT(COPIES)
REXXC_BUILTIN_ENTRY_POINT(REVERSE)
REXXC_BUILTIN_ENTRY_POINT(DELSTR)
REXXC_BUILTIN_ENTRY_POINT(INSERT)
REXXC_BUILTIN_ENTRY_POINT(OVERLAY)
REXXC_BUILTIN_ENTRY_POINT(STRIP)
REXXC_BUILTIN_ENTRY_POINT(UPPER)
REXXC_BUILTIN_ENTRY_POINT(LOWER)
REXXC_BUILTIN_ENTRY_POINT(TRANSLATE)
REXXC_BUILTIN_ENTRY_POINT(WORDS)
REXXC_BUILTIN_ENTRY_POINT(WORD)
REXXC_BUILTIN_ENTRY_POINT(WORDINDEX)
REXXC_BUILTIN_ENTRY_POINT(WORDLENGTH)
REXXC_BUILTIN_ENTRY_POINT(SUBWORD)
REXXC_BUILTIN_ENTRY_POINT(DELWORD)
REXXC_BUILTIN_ENTRY_POINT(SPACE)
REXXC_BUILTIN_ENTRY_POINT(WORDPOS)
REXXC_BUILTIN_ENTRY_POINT(C2X)
REXXC_BUILTIN_ENTRY_POINT(X2C)
REXXC_BUILTIN_ENTRY_POINT(X2B)
REXXC_BUILTIN_ENTRY_POINT(B2X)
REXXC_BUILTIN_ENTRY_POINT(XRANGE)
REXXC_BUILTIN_ENTRY_POINT(BITAND)
REXXC_BUILTIN_ENTRY_POINT(BITOR)
REXXC_BUILTIN_ENTRY_POINT(BITXOR)
REXXC_BUILTIN_ENTRY_POINT(JUSTIFY)
