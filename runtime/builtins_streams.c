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
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "runtime/builtin_call.h"

/* ---- The stream table ---- */

typedef enum StreamState { READY, NOTREADY, FAILED } StreamState;

/* A file in use: a reader from its start and a writer at its end, each opened on first use, and
   what the last operation left. A standard stream has the fixed reader or writer. A write at a
   position moves the writer there; the lines written from there on end the file (as regina's
   LINEOUT does), so a line written over a longer one leaves nothing of it. */
typedef struct Stream {
    struct Stream *next;
    FILE *reader, *writer;
    bool standard;
    bool writerMoved; /* the writer may stand before the file's end */
    bool readerStale; /* written since the reader last filled its buffer */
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
    stream->writerMoved = stream->readerStale = false;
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

/* The name a condition gives the stream: the default one is standard input or output. */
static const char *conditionName(const Stream *stream, bool reading) {
    return *stream->name != '\0' ? stream->name : reading ? "<stdin>" : "<stdout>";
}

static void fail(Stream *stream) {
    stream->state = FAILED;
    stream->error = errno;
}

/* The stream's reader, opened at the file's start on first use; null when it cannot be read (the
   next use tries again: the file may appear). What was written is flushed first. */
static FILE *readerOf(Stream *stream) {
    if (stream->writer != NULL) fflush(stream->writer);
    if (stream->readerStale && stream->reader != NULL) {
        /* What the reader holds may predate the writes: it reads again from where it stands. */
        long position = ftell(stream->reader);
        fflush(stream->reader);
        fseek(stream->reader, position, SEEK_SET);
    }
    stream->readerStale = false;
    if (stream->reader == NULL && !stream->standard) {
        stream->reader = fopen(stream->name, "r");
        if (stream->reader == NULL) fail(stream);
    }
    return stream->reader;
}

/* The writer starts at the file's end, and creates the file when it does not exist; a file that
   can be written but not read is appended to. */
static FILE *writerOf(Stream *stream) {
    if (stream->writer == NULL && !stream->standard) {
        stream->writer = fopen(stream->name, "r+");
        if (stream->writer == NULL && errno == ENOENT) stream->writer = fopen(stream->name, "w+");
        if (stream->writer == NULL) stream->writer = fopen(stream->name, "a");
        if (stream->writer == NULL) fail(stream);
        else fseek(stream->writer, 0, SEEK_END);
    }
    return stream->writer;
}

/* The byte where line `line` (from 1) of the writer's file starts, or the file's end when it has
   fewer lines. */
static long lineOffset(FILE *file, long line) {
    fflush(file);
    rewind(file);
    long offset = 0;
    for (long newlines = 0; newlines < line - 1;) {
        int c = getc(file);
        if (c == EOF) break;
        ++offset;
        if (c == '\n') ++newlines;
    }
    return offset;
}

static long fileSize(FILE *file) {
    fflush(file);
    fseek(file, 0, SEEK_END);
    return ftell(file);
}

/* Moves the writer to the start of line `position` (LINEOUT), or to character `position`
   (CHAROUT); false for a character beyond the one after the file's end. What the reader holds is
   read again from the file. */
static bool moveWriter(Stream *stream, FILE *file, long position, bool line) {
    if (stream->standard) return true;
    long offset = line ? lineOffset(file, position) : position - 1;
    if (!line && offset > fileSize(file)) return false;
    fseek(file, offset, SEEK_SET);
    stream->writerMoved = true;
    return true;
}

/* After a line written where the writer was moved to: the file ends after it. */
static void endFileAtWriter(Stream *stream, FILE *file) {
    fflush(file);
    long end = ftell(file);
    if (end >= 0 && ftruncate(fileno(file), end) == 0 && fileSize(file) == end) stream->writerMoved = false;
    fseek(file, end, SEEK_SET);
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

/* LINEIN(name, line, count): the next line (from line `line` when given), or none with a count
   of 0; the count is 0 or 1. */
void builtinLINEIN(const BuiltinCall *call) {
    Stream *stream = streamNamed(textArgument(call, 1, ""));
    long line = wholeArgument(call, 2, POSITIVE, 0);
    long count = wholeArgument(call, 3, NONNEGATIVE, 1);
    if (count > 1) builtinError(call, NOT_ZERO_OR_ONE, 3, textArgument(call, 3, ""));
    FILE *file = readerOf(stream);
    if (file != NULL && line > 0) seekLine(stream, file, line);
    size_t length = 0;
    if (count > 0 && file != NULL) stream->state = readLine(file, builtinScratch(), &length) ? READY : NOTREADY;
    resultText(call, count > 0 && file != NULL ? builtinScratch()->text : "", length);
    if (file == NULL || (count > 0 && stream->state == NOTREADY)) raiseNotReady(conditionName(stream, true));
}

/* The lines left to read without moving the reader. A standard stream answers 1 until a read
   has met its end, and 0 from then on, as REXX does: it may be a terminal or a pipe, whose end
   shows only in a read, so 1 says that a line may follow (input from /dev/null gives 1 and then
   one empty line; a last line that ends in a newline leaves 1, one without it 0). */
static long linesLeft(Stream *stream, bool count) {
    FILE *file = readerOf(stream);
    if (file == NULL) {
        raiseNotReady(conditionName(stream, true));
        return 0;
    }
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
    if (!read) raiseNotReady(conditionName(stream, true));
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
    if ((long)length < count) raiseNotReady(conditionName(stream, true));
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
    if (file == NULL) raiseNotReady(conditionName(stream, true));
}

/* ---- Writing ---- */

/* LINEOUT and CHAROUT: without a text or a position the stream is closed; with a position the
   writer moves to that line or character first (a line past the last is the file's end; a
   character past the one after it writes nothing). With a text they answer the number of lines or
   characters not written (0, or all of them after a failure). */
static void writeOut(const BuiltinCall *call, bool line) {
    const char *name = textArgument(call, 1, "");
    long position = wholeArgument(call, 3, POSITIVE, 0);
    if (!argumentGiven(call, 2) && position == 0) {
        closeStream(name);
        resultWhole(call, 0);
        return;
    }
    const char *text = textArgument(call, 2, "");
    Stream *stream = streamNamed(name);
    FILE *file = writerOf(stream);
    size_t length = strlen(text);
    bool placed = file != NULL && (position == 0 || moveWriter(stream, file, position, line));
    if (!argumentGiven(call, 2)) {
        resultWhole(call, 0);
        return;
    }
    bool written = placed && fwrite(text, 1, length, file) == length && (!line || putc('\n', file) != EOF);
    if (written && line && stream->writerMoved) endFileAtWriter(stream, file);
    if (written) stream->state = READY;
    else if (file != NULL && placed) fail(stream);
    if (!stream->standard) stream->readerStale = true;
    resultWhole(call, written ? 0 : line ? 1 : (long)length);
    /* A failure that a CALL trap took counts as nothing left unwritten. */
    if (!written && raiseNotReady(conditionName(stream, false))) resultWhole(call, 0);
}

void builtinLINEOUT(const BuiltinCall *call) { writeOut(call, true); }
void builtinCHAROUT(const BuiltinCall *call) { writeOut(call, false); }

/* ---- STREAM ---- */

static const char *stateName(const Stream *stream) {
    if (stream == NULL) return "UNKNOWN";
    return stream->state == READY ? "READY" : stream->state == NOTREADY ? "NOTREADY" : "ERROR";
}

/* A command in upper case, without blanks around it, in the scratch buffer; its words are read
   from the front one at a time. */
static char *upperCommand(const char *command) {
    while (isRexxBlank(*command)) ++command;
    size_t length = strlen(command);
    while (length > 0 && isRexxBlank(command[length - 1])) --length;
    char *text = reserveText(builtinScratch(), length);
    for (size_t i = 0; i < length; ++i) text[i] = (char)toupper((unsigned char)command[i]);
    text[length] = '\0';
    return text;
}

/* Whether the text starts with the word (followed by a blank or its end); *rest is then the text
   after it without the blanks that follow. */
static bool takeWord(const char *text, const char *word, const char **rest) {
    size_t length = strlen(word);
    if (strncmp(text, word, length) != 0 || (text[length] != '\0' && !isRexxBlank(text[length]))) return false;
    for (text += length; isRexxBlank(*text);) ++text;
    *rest = text;
    return true;
}

/* OPEN [READ | WRITE [APPEND | REPLACE] | BOTH [APPEND | REPLACE]]: REPLACE empties the file. */
static void openCommand(const BuiltinCall *call, const char *name, const char *mode) {
    Stream *stream = streamNamed(name);
    const char *rest = "";
    bool reading = *mode == '\0' || takeWord(mode, "READ", &rest) || takeWord(mode, "BOTH", &rest);
    bool both = takeWord(mode, "BOTH", &rest);
    bool writing = *mode == '\0' || both || takeWord(mode, "WRITE", &rest);
    if ((!reading && !writing) || (reading && !both && *rest != '\0'))
        builtinError(call, BAD_STREAM_OPTION, "OPEN", "BOTH READ WRITE ''", mode);
    const char *after = "";
    bool replace = takeWord(rest, "REPLACE", &after);
    if (*rest != '\0' && !replace && !takeWord(rest, "APPEND", &after))
        builtinError(call, BAD_STREAM_OPTION, both ? "OPEN BOTH" : "OPEN WRITE", "APPEND REPLACE ''", rest);
    if (*rest != '\0' && *after != '\0')
        builtinError(call, BAD_STREAM_OPTION, both ? "OPEN BOTH" : "OPEN WRITE", "APPEND REPLACE ''", rest);
    if (replace && !stream->standard) {
        closeStream(name);
        stream = streamNamed(name);
        FILE *emptied = fopen(name, "w");
        if (emptied != NULL) fclose(emptied);
    }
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

/* QUERY EXISTS (the full name), SIZE, DATETIME (MM-DD-YY hh:mm:ss), TIMESTAMP (YYYY-MM-DD
   hh:mm:ss) or STREAMTYPE (PERSISTENT) of a file; empty for a file that does not exist. */
static void queryCommand(const BuiltinCall *call, const char *name, const char *what) {
    char answer[PATH_MAX + 32] = "";
    struct stat status;
    bool exists = stat(name, &status) == 0;
    bool datetime = strcmp(what, "DATETIME") == 0, timestamp = strcmp(what, "TIMESTAMP") == 0;
    if (strcmp(what, "EXISTS") == 0) {
        if (realpath(name, answer) == NULL) answer[0] = '\0';
    } else if (strcmp(what, "SIZE") == 0) {
        if (exists) snprintf(answer, sizeof answer, "%lld", (long long)status.st_size);
    } else if (datetime || timestamp) {
        struct tm parts;
        if (exists && localtime_r(&status.st_mtime, &parts) != NULL)
            strftime(answer, sizeof answer, datetime ? "%m-%d-%y %H:%M:%S" : "%Y-%m-%d %H:%M:%S", &parts);
    } else if (strcmp(what, "STREAMTYPE") == 0) {
        if (exists) snprintf(answer, sizeof answer, "PERSISTENT");
    } else {
        builtinError(call, BAD_STREAM_OPTION, "QUERY", "DATETIME TIMESTAMP EXISTS HANDLE SIZE STREAMTYPE SEEK POSITION", what);
    }
    resultString(call, answer);
}

/* STREAM(name, 'S' or 'D'): the state, or its description; STREAM(name, 'C', command): OPEN
   [READ | WRITE [APPEND|REPLACE] | BOTH [APPEND|REPLACE]], CLOSE, FLUSH (which answers the
   state), QUERY EXISTS|SIZE|DATETIME|TIMESTAMP|STREAMTYPE. */
void builtinSTREAM(const BuiltinCall *call) {
    const char *name = textArgument(call, 1, "");
    char option = optionArgument(call, 2, "CSD", 'S');
    Stream *stream = findStream(name);
    if (option == 'S' || option == 'D') {
        if (option == 'D' && stream != NULL && stream->state == FAILED) resultString(call, strerror(stream->error));
        else resultString(call, stateName(stream));
        return;
    }
    char *command = upperCommand(textArgument(call, 3, ""));
    const char *rest = "";
    if (takeWord(command, "OPEN", &rest)) {
        openCommand(call, name, rest);
    } else if (strcmp(command, "CLOSE") == 0) {
        closeStream(name);
        resultString(call, stateName(findStream(name)));
    } else if (strcmp(command, "FLUSH") == 0) {
        if (stream != NULL && stream->writer != NULL) fflush(stream->writer);
        resultString(call, stateName(stream));
    } else if (takeWord(command, "QUERY", &rest)) {
        if (stream != NULL && stream->writer != NULL) fflush(stream->writer); /* the size counts what was written */
        queryCommand(call, name, rest);
    } else {
        builtinError(call, BAD_STREAM_COMMAND, command);
    }
}

/* ---- The entries generated programs call (see builtin_call.h) ---- */

REXXC_BUILTIN_ENTRY_POINT(LINEIN)
REXXC_BUILTIN_ENTRY_POINT(LINES)
REXXC_BUILTIN_ENTRY_POINT(CHARIN)
REXXC_BUILTIN_ENTRY_POINT(CHARS)
REXXC_BUILTIN_ENTRY_POINT(LINEOUT)
REXXC_BUILTIN_ENTRY_POINT(CHAROUT)
REXXC_BUILTIN_ENTRY_POINT(STREAM)
