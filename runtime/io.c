/* The data queue, PULL, and the external routines run through the shell. */
#define _POSIX_C_SOURCE 200809L /* popen, pclose and the wait status macros */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include "runtime/internal.h"

/* ---- The data queue ---- */

/* The lines PUSH and QUEUE put in the queue, as a ring of copies: `first` is the next line PULL
   takes, and PUSH puts a line in front of it, QUEUE after the last. */
static struct {
    char **lines;
    size_t capacity, first, count;
} queue;

static char **queueSlot(size_t position) { return &queue.lines[(queue.first + position) % queue.capacity]; }

static void growQueue(void) {
    size_t capacity = queue.capacity == 0 ? 16 : queue.capacity * 2;
    char **lines = malloc(capacity * sizeof *lines);
    if (lines == NULL) runtimeFailure(NO_MEMORY);
    for (size_t i = 0; i < queue.count; ++i) lines[i] = *queueSlot(i);
    free(queue.lines);
    queue.lines = lines;
    queue.capacity = capacity;
    queue.first = 0;
}

static char *copyLine(const char *text) {
    size_t length = strlen(text);
    char *line = malloc(length + 1);
    if (line == NULL) runtimeFailure(NO_MEMORY);
    memcpy(line, text, length + 1);
    return line;
}

void REXXC_Push(const char *text) {
    if (queue.count == queue.capacity) growQueue();
    queue.first = (queue.first + queue.capacity - 1) % queue.capacity;
    queue.lines[queue.first] = copyLine(text);
    ++queue.count;
}

void REXXC_Queue(const char *text) {
    if (queue.count == queue.capacity) growQueue();
    *queueSlot(queue.count) = copyLine(text);
    ++queue.count;
}

long REXXC_Queued(void) { return (long)queue.count; }

/* ---- Lines ---- */

/* PULL takes the first line of the queue, or reads standard input while the queue is empty; at
   the end of the input the line is empty. */
char *REXXC_Pull(RexxBuffer buffer) {
    if (queue.count > 0) {
        char *line = queue.lines[queue.first];
        size_t length = strlen(line);
        memcpy(reserveText(buffer, length), line, length + 1);
        free(line);
        queue.first = (queue.first + 1) % queue.capacity;
        --queue.count;
        return buffer->text;
    }
    size_t length;
    readLine(stdin, buffer, &length);
    return buffer->text;
}

/* ---- Commands ---- */

int commandExitCode(int status) {
    return status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

static char statusText[16];

static char *commandStatus(int status) {
    snprintf(statusText, sizeof statusText, "%d", commandExitCode(status));
    return statusText;
}

static bool hasLowerCase(const char *text) {
    for (; *text != '\0'; ++text)
        if (islower((unsigned char)*text)) return true;
    return false;
}

/* Appends text to the line at *length, growing it. */
static void appendText(struct RexxBufferRecord *line, size_t *length, const char *text, size_t count) {
    char *start = reserveText(line, *length + count);
    memcpy(start + *length, text, count);
    *length += count;
}

/* "name 'word' 'word' ...": the name in lower case when it has no lower-case letter, then each
   blank-delimited word of the arguments as one single-quoted shell word. The words reach the
   external program as its arguments, and no text of the arguments (which may come from the
   program's input) can change which command the shell runs. */
static char *externalCommandLine(const char *name, const char *args) {
    struct RexxBufferRecord line = {0};
    size_t length = 0;
    bool lower = !hasLowerCase(name);
    for (const char *c = name; *c != '\0'; ++c) {
        char letter = lower ? (char)tolower((unsigned char)*c) : *c;
        appendText(&line, &length, &letter, 1);
    }
    const char *c = args;
    for (;;) {
        while (*c == ' ' || *c == '\t') ++c;
        if (*c == '\0') break;
        appendText(&line, &length, " '", 2);
        for (; *c != '\0' && *c != ' ' && *c != '\t'; ++c) {
            if (*c == '\'') appendText(&line, &length, "'\\''", 4);
            else appendText(&line, &length, c, 1);
        }
        appendText(&line, &length, "'", 1);
    }
    char *text = reserveText(&line, length);
    text[length] = '\0';
    return text;
}

/* Everything the command writes on its standard output, less one trailing newline. */
static char *capturedOutput(const char *commandLine) {
    struct RexxBufferRecord output = {0};
    size_t length = 0;
    fflush(stdout);
    FILE *pipe = popen(commandLine, "r");
    if (pipe != NULL) {
        size_t got;
        do {
            char *text = reserveText(&output, length + 4096);
            got = fread(text + length, 1, 4096, pipe);
            length += got;
        } while (got > 0);
        pclose(pipe);
    }
    char *text = reserveText(&output, length);
    if (length > 0 && text[length - 1] == '\n') --length;
    text[length] = '\0';
    return text;
}

char *REXXC_Run(SYMBOL_ENTRY *command, const char *args) {
    if (args == NULL) return commandStatus(REXXC_System(getString(command)));
    char *commandLine = externalCommandLine(getString(command), args);
    /* The dispatch made the name with CS just before this call and counts no slot for it. */
    if (j > 0 && command == &constBuf[j - 1]) --j;
    char *output = capturedOutput(commandLine);
    free(commandLine);
    return handUpResult(output);
}
