/* Streams: the table of the files a program reads and writes, and the built-in functions on
   them (LINEIN, LINES, LINEOUT, CHARIN, CHAROUT, CHARS, STREAM). The empty name is the default
   stream: standard input for reading, standard output for writing; "<stdin>", "<stdout>" and
   "<stderr>" name the standard streams themselves. */
#define _XOPEN_SOURCE 700 /* realpath */

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/builtin_call.h"

/* ---- The stream table ---- */

typedef enum StreamState { READY, NOTREADY, FAILED } StreamState;

/* A file in use: a reader from its start and a writer at its end, each opened on first use, and
   what the last operation left. A standard stream has the fixed reader or writer. */
typedef struct Stream {
    struct Stream *next;
    FILE *reader, *writer;
    bool standard;
    StreamState state;
    int error; /* errno of the last failure */
    char name[];
} Stream;

static Stream *streams = NULL;

static Stream *findStream(const char *name) {
    for (Stream *stream = streams; stream != NULL; stream = stream->next)
        if (strcmp(stream->name, name) == 0) return stream;
    return NULL;
}

/* The stream of the name, entered into the table on first use. */
static Stream *streamNamed(const char *name) {
    if (name == NULL) name = "";
    Stream *stream = findStream(name);
    if (stream != NULL) return stream;
    size_t size = strlen(name) + 1;
    stream = REXXC_Allocate(sizeof *stream + size);
    memcpy(stream->name, name, size);
    stream->reader = stream->writer = NULL;
    stream->standard = true;
    if (*name == '\0' || strcmp(name, "<stdin>") == 0) stream->reader = stdin;
    if (*name == '\0' || strcmp(name, "<stdout>") == 0) stream->writer = stdout;
    else if (strcmp(name, "<stderr>") == 0) stream->writer = stderr;
    else if (strcmp(name, "<stdin>") != 0) stream->standard = false;
    stream->state = READY;
    stream->error = 0;
    stream->next = streams;
    streams = stream;
    return stream;
}

static void fail(Stream *stream) {
    stream->state = FAILED;
    stream->error = errno;
}

/* The stream's reader, opened at the file's start on first use; null when it cannot be read (the
   next use tries again: the file may appear). What was written is flushed first. */
static FILE *readerOf(Stream *stream) {
    if (stream->writer != NULL) fflush(stream->writer);
    if (stream->reader == NULL && !stream->standard) {
        stream->reader = fopen(stream->name, "r");
        if (stream->reader == NULL) fail(stream);
    }
    return stream->reader;
}

/* The writer appends to the file, which it creates when it does not exist. */
static FILE *writerOf(Stream *stream) {
    if (stream->writer == NULL && !stream->standard) {
        stream->writer = fopen(stream->name, "a");
        if (stream->writer == NULL) fail(stream);
    }
    return stream->writer;
}

/* Closes the files of the stream and forgets it; the standard streams stay open. */
static void closeStream(const char *name) {
    for (Stream **link = &streams; *link != NULL; link = &(*link)->next) {
        Stream *stream = *link;
        if (strcmp(stream->name, name) != 0) continue;
        if (stream->standard) {
            if (stream->writer != NULL) fflush(stream->writer);
            return;
        }
        if (stream->reader != NULL) fclose(stream->reader);
        if (stream->writer != NULL) fclose(stream->writer);
        *link = stream->next;
        free(stream);
        return;
    }
}

FILE *inputStream(const char *name) { return readerOf(streamNamed(name)); }

/* ---- Reading ---- */

bool readLine(FILE *file, RexxBuffer buffer, size_t *length) {
    *length = 0;
    reserveText(buffer, 0)[0] = '\0';
    if (file == NULL) return false;
    int c = getc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = getc(file)) {
        char *text = reserveText(buffer, *length + 1);
        text[(*length)++] = (char)c;
    }
    buffer->text[*length] = '\0';
    return true;
}

/* Puts the reader at the start of line `line` (from 1) of the file. */
static void seekLine(Stream *stream, FILE *file, long line) {
    if (stream->standard) return;
    rewind(file);
    size_t length;
    for (long skipped = 1; skipped < line; ++skipped)
        if (!readLine(file, builtinScratch(), &length)) break;
}

/* LINEIN(name, line, count): the next line, or none with a count of 0. */
void builtinLINEIN(const BuiltinCall *call) {
    Stream *stream = streamNamed(textArgument(call, 1, ""));
    long line = wholeArgument(call, 2, POSITIVE, 0);
    long count = wholeArgument(call, 3, NONNEGATIVE, 1);
    FILE *file = readerOf(stream);
    if (file != NULL && line > 0) seekLine(stream, file, line);
    size_t length = 0;
    if (count > 0 && file != NULL) stream->state = readLine(file, builtinScratch(), &length) ? READY : NOTREADY;
    resultText(call, count > 0 && file != NULL ? builtinScratch()->text : "", length);
}

/* The lines left to read without moving the reader. A standard stream answers 1 until a read
   has met its end, and 0 from then on, as REXX does: it may be a terminal or a pipe, whose end
   shows only in a read, so 1 says that a line may follow (input from /dev/null gives 1 and then
   one empty line; a last line that ends in a newline leaves 1, one without it 0). */
static long linesLeft(Stream *stream, bool count) {
    FILE *file = readerOf(stream);
    if (file == NULL) return 0;
    if (stream->standard) return feof(file) ? 0 : 1;
    int c = getc(file);
    if (c == EOF) return 0;
    ungetc(c, file);
    if (!count) return 1;
    long position = ftell(file), lines = 0;
    int last = '\n';
    while ((c = getc(file)) != EOF) {
        if (c == '\n') ++lines;
        last = c;
    }
    if (last != '\n') ++lines;
    fseek(file, position, SEEK_SET);
    return lines;
}

void builtinLINES(const BuiltinCall *call) {
    Stream *stream = streamNamed(textArgument(call, 1, ""));
    char option = optionArgument(call, 2, "CN", 'N');
    resultWhole(call, linesLeft(stream, option == 'C'));
}

char *REXXC_Lines(const char *name) { return linesLeft(streamNamed(name), false) > 0 ? "1" : "0"; }
char *REXXC_LinesStdIn(void) { return REXXC_Lines(""); }

/* The last line read by REXXC_LineIn; CS copies it before the next one is read. */
static struct RexxBufferRecord lineBuffer;

char *REXXC_LineIn(const char *name) {
    size_t length;
    Stream *stream = streamNamed(name);
    FILE *file = readerOf(stream);
    bool read = readLine(file, &lineBuffer, &length);
    if (file != NULL) stream->state = read ? READY : NOTREADY;
    return lineBuffer.text;
}

char *REXXC_StandardIn(void) { return REXXC_LineIn(""); }

void builtinCHARIN(const BuiltinCall *call) {
    Stream *stream = streamNamed(textArgument(call, 1, ""));
    long start = wholeArgument(call, 2, POSITIVE, 0);
    long count = wholeArgument(call, 3, NONNEGATIVE, 1);
    FILE *file = readerOf(stream);
    if (file != NULL && start > 0 && !stream->standard) fseek(file, start - 1, SEEK_SET);
    RexxBuffer buffer = builtinScratch();
    size_t length = 0;
    reserveText(buffer, (size_t)count);
    for (int c; file != NULL && (long)length < count && (c = getc(file)) != EOF;) buffer->text[length++] = (char)c;
    if (file != NULL) stream->state = (long)length == count ? READY : NOTREADY;
    resultText(call, buffer->text, length);
}

/* The characters left; a standard stream answers 1 while any is left. */
void builtinCHARS(const BuiltinCall *call) {
    Stream *stream = streamNamed(textArgument(call, 1, ""));
    optionArgument(call, 2, "CN", 'N');
    FILE *file = readerOf(stream);
    long left = 0;
    if (file != NULL && stream->standard) {
        int c = getc(file);
        if (c != EOF) left = 1;
        ungetc(c, file);
    } else if (file != NULL) {
        long position = ftell(file);
        fseek(file, 0, SEEK_END);
        left = ftell(file) - position;
        fseek(file, position, SEEK_SET);
    }
    resultWhole(call, left);
}

/* ---- Writing ---- */

/* LINEOUT and CHAROUT: without a text the stream is closed; with one, they answer the number of
   lines or characters not written (0, or all of them after a failure). */
static void writeOut(const BuiltinCall *call, bool line) {
    const char *name = textArgument(call, 1, "");
    if (!argumentGiven(call, 2)) {
        closeStream(name);
        resultWhole(call, 0);
        return;
    }
    const char *text = textArgument(call, 2, "");
    wholeArgument(call, 3, POSITIVE, 1);
    Stream *stream = streamNamed(name);
    FILE *file = writerOf(stream);
    size_t length = strlen(text);
    bool written = file != NULL && fwrite(text, 1, length, file) == length && (!line || putc('\n', file) != EOF);
    if (written) stream->state = READY;
    else if (file != NULL) fail(stream);
    resultWhole(call, written ? 0 : line ? 1 : (long)length);
}

void builtinLINEOUT(const BuiltinCall *call) { writeOut(call, true); }
void builtinCHAROUT(const BuiltinCall *call) { writeOut(call, false); }

/* ---- STREAM ---- */

static const char *stateName(const Stream *stream) {
    if (stream == NULL) return "UNKNOWN";
    return stream->state == READY ? "READY" : stream->state == NOTREADY ? "NOTREADY" : "ERROR";
}

/* The command's words in upper case, at most two, each cut to 15 characters. */
static int commandWords(const char *command, char words[2][16]) {
    int count = 0;
    for (const char *c = command; *c != '\0' && count < 2;) {
        while (isRexxBlank(*c)) ++c;
        if (*c == '\0') break;
        size_t length = 0;
        for (; *c != '\0' && !isRexxBlank(*c); ++c)
            if (length < 15) words[count][length++] = (char)toupper((unsigned char)*c);
        words[count++][length] = '\0';
    }
    return count;
}

static void openCommand(const BuiltinCall *call, const char *name, const char *mode) {
    Stream *stream = streamNamed(name);
    bool reading = *mode == '\0' || strcmp(mode, "READ") == 0 || strcmp(mode, "BOTH") == 0;
    bool writing = *mode == '\0' || strcmp(mode, "WRITE") == 0 || strcmp(mode, "BOTH") == 0;
    if (!reading && !writing) builtinError(call, BAD_STREAM_COMMAND, textArgument(call, 3, ""));
    bool opened = (!writing || writerOf(stream) != NULL) && (!reading || readerOf(stream) != NULL);
    char answer[32];
    if (opened) {
        stream->state = READY;
        snprintf(answer, sizeof answer, "READY:");
    } else {
        snprintf(answer, sizeof answer, "ERROR:%d", stream->error);
        stream->state = FAILED;
    }
    resultString(call, answer);
}

static void queryCommand(const BuiltinCall *call, const char *name, const char *what) {
    char answer[PATH_MAX + 32] = "";
    FILE *file;
    if (strcmp(what, "EXISTS") == 0) {
        if (realpath(name, answer) == NULL) answer[0] = '\0';
    } else if (strcmp(what, "SIZE") == 0) {
        if ((file = fopen(name, "r")) != NULL) {
            fseek(file, 0, SEEK_END);
            snprintf(answer, sizeof answer, "%ld", ftell(file));
            fclose(file);
        }
    } else {
        builtinError(call, BAD_STREAM_COMMAND, textArgument(call, 3, ""));
    }
    resultString(call, answer);
}

/* STREAM(name, 'S' or 'D'): the state, or its description; STREAM(name, 'C', command): OPEN
   [READ|WRITE|BOTH], CLOSE, FLUSH, QUERY EXISTS, QUERY SIZE. */
void builtinSTREAM(const BuiltinCall *call) {
    const char *name = textArgument(call, 1, "");
    char option = optionArgument(call, 2, "CSD", 'S');
    Stream *stream = findStream(name);
    if (option == 'S' || option == 'D') {
        if (option == 'D' && stream != NULL && stream->state == FAILED) resultString(call, strerror(stream->error));
        else resultString(call, stateName(stream));
        return;
    }
    const char *command = textArgument(call, 3, "");
    char words[2][16] = {"", ""};
    commandWords(command, words);
    if (strcmp(words[0], "OPEN") == 0) openCommand(call, name, words[1]);
    else if (strcmp(words[0], "CLOSE") == 0) {
        closeStream(name);
        resultString(call, stateName(findStream(name)));
    } else if (strcmp(words[0], "FLUSH") == 0) {
        if (stream != NULL && stream->writer != NULL) fflush(stream->writer);
        resultString(call, "READY:");
    } else if (strcmp(words[0], "QUERY") == 0) {
        queryCommand(call, name, words[1]);
    } else {
        builtinError(call, BAD_STREAM_COMMAND, command);
    }
}
