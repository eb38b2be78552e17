/* Command environments (ADDRESS) and the redirection of a command's input and output to stems,
   the TRACE setting and PARSE SOURCE. */
#define _POSIX_C_SOURCE 200809L /* fork, dup2 and the wait status macros */

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/internal.h"

/* ---- Environments ---- */

enum { ENVIRONMENT_LENGTH = 250 };

static struct {
    char current[ENVIRONMENT_LENGTH + 1], previous[ENVIRONMENT_LENGTH + 1];
} environments = {"SYSTEM", "SYSTEM"};

/* The environments whose commands the shell runs. */
static bool isKnownEnvironment(const char *environment) {
    static const char *const known[] = {"SYSTEM", "COMMAND", "PATH", "SH", "CMD", "ENVIRONMENT", "OS2ENVIRONMENT"};
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i)
        if (strcasecmp(environment, known[i]) == 0) return true;
    return false;
}

/* An environment's name is at most ENVIRONMENT_LENGTH characters, as in REXX. */
static void setEnvironment(char *slot, const char *environment) {
    size_t length = strlen(environment);
    if (length > ENVIRONMENT_LENGTH)
        REXXC_FatalError(1, REXXC_ERR_SYSTEM, "The name of a command environment is longer than %d characters: %s",
                         ENVIRONMENT_LENGTH, environment);
    memcpy(slot, environment, length + 1);
}

void REXXC_Address(const char *environment) {
    memcpy(environments.previous, environments.current, sizeof environments.current);
    setEnvironment(environments.current, environment);
}

void REXXC_AddressSwap(void) {
    char held[ENVIRONMENT_LENGTH + 1];
    memcpy(held, environments.current, sizeof held);
    memcpy(environments.current, environments.previous, sizeof held);
    memcpy(environments.previous, held, sizeof held);
}

const char *REXXC_Environment(void) { return environments.current; }

/* A command for an environment that runs none: said on the error stream, and RC is 0, as regina
   gives it. */
static bool refusedCommand(const char *environment) {
    if (isKnownEnvironment(environment)) return false;
    fflush(stdout);
    fprintf(stderr, "Command not run in file %s line %d: the environment \"%s\" is not known\n",
            REXXC_file != NULL ? REXXC_file : "(unknown)", REXXC_line, environment);
    return true;
}

int REXXC_System(const char *command) {
    if (refusedCommand(environments.current)) return 0;
    /* The command writes to the same standard output, after what the program has said so far. */
    fflush(stdout);
    return system(command);
}

/* ---- Redirection ---- */

/* Each read of an element takes a value slot; these give theirs back once the value is used. */
static long stemCount(RexxStemType *stem) {
    int slots = j;
    SYMBOL_ENTRY *count = REXXC_EvalNumbered(stem, 0);
    int64_t whole;
    long double floating;
    bool number = setType(count) == REXXC_TYPE_NUMBER;
    if (number) getNumber(count, &whole, &floating);
    j = slots;
    return number && whole > 0 ? (long)whole : 0;
}

/* stem.1 to stem.n (n = stem.0) as lines of a new temporary file, read from its start. */
static FILE *linesOfStem(RexxStemType *stem) {
    FILE *file = tmpfile();
    if (file == NULL) REXXC_FatalError(1, REXXC_ERR_SYSTEM, "No temporary file for the input of a command");
    long count = stemCount(stem);
    for (long line = 1; line <= count; ++line) {
        fputs(getString(REXXC_EvalNumbered(stem, line)), file);
        --j;
        fputc('\n', file);
    }
    rewind(file);
    return file;
}

/* The lines of the file as stem.first to stem.n, and n in stem.0. */
static void stemOfLines(RexxStemType *stem, FILE *file, bool append) {
    long line = append ? stemCount(stem) : 0;
    struct RexxBufferRecord buffer = {0};
    size_t length;
    SYMBOL_ENTRY value = unscopedValue();
    rewind(file);
    while (readLine(file, &buffer, &length)) {
        setOwnedText(&value, buffer.text, length);
        REXXC_SetNumbered(stem, &value, ++line);
    }
    setWholeNumber(&value, line);
    REXXC_SetNumbered(stem, &value, 0);
    free(value.v.string);
    free(buffer.text);
}

/* Runs the command through the shell with the standard streams that the files give (null: the
   program's own); the status as system() gives it. */
static int runWithStreams(const char *command, FILE *input, FILE *output, FILE *error) {
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (input != NULL) dup2(fileno(input), STDIN_FILENO);
        if (output != NULL) dup2(fileno(output), STDOUT_FILENO);
        if (error != NULL) dup2(fileno(error), STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", command, (char *)NULL);
        _exit(127);
    }
    int status;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

int REXXC_AddressCommand(const char *environment, const char *command, const RexxRedirection *redirections, int count) {
    if (refusedCommand(environment)) return 0;
    if (count == 0) {
        fflush(stdout);
        return system(command);
    }
    FILE *files[3] = {NULL, NULL, NULL}; /* input, output, error */
    const RexxRedirection *targets[3] = {NULL, NULL, NULL};
    for (int i = 0; i < count; ++i) {
        int stream = redirections[i].kind == REXXC_REDIRECT_INPUT ? 0 : redirections[i].kind < REXXC_REDIRECT_ERROR ? 1 : 2;
        if (files[stream] != NULL) fclose(files[stream]);
        targets[stream] = &redirections[i];
        files[stream] = stream == 0 ? linesOfStem(redirections[i].stem) : tmpfile();
        if (files[stream] == NULL) REXXC_FatalError(1, REXXC_ERR_SYSTEM, "No temporary file for the output of a command");
    }
    int status = runWithStreams(command, files[0], files[1], files[2]);
    for (int stream = 0; stream < 3; ++stream) {
        if (files[stream] == NULL) continue;
        if (stream > 0) {
            int kind = targets[stream]->kind;
            stemOfLines(targets[stream]->stem, files[stream], kind == REXXC_REDIRECT_OUTPUT + REXXC_REDIRECT_APPEND ||
                                                                  kind == REXXC_REDIRECT_ERROR + REXXC_REDIRECT_APPEND);
        }
        fclose(files[stream]);
    }
    return status;
}

/* ---- TRACE ---- */

/* The letter of the setting, and interactive tracing, which each ? before a letter switches on
   or off and the letter O switches off. */
static struct {
    char letter;
    bool interactive;
    char text[3];
} trace = {'N', false, "N"};

void REXXC_Trace(const char *setting) {
    const char *letter = setting;
    while (*letter == ' ') ++letter;
    bool interactive = trace.interactive;
    for (; *letter == '?' || *letter == '!'; ++letter)
        if (*letter == '?') interactive = !interactive;
    if (isdigit((unsigned char)*letter) || ((*letter == '-' || *letter == '+') && isdigit((unsigned char)letter[1])))
        return;
    char upper = *letter == '\0' ? 'N' : (char)toupper((unsigned char)*letter);
    if (strchr("ACEFILNOR", upper) == NULL)
        REXXC_FatalError(1, REXXC_ERR_SYSTEM, "TRACE request letter must be one of \"ACEFILNOR\"; found \"%s\"", setting);
    trace.letter = upper;
    trace.interactive = interactive && upper != 'O';
    snprintf(trace.text, sizeof trace.text, "%s%c", trace.interactive ? "?" : "", upper);
}

const char *REXXC_TraceSetting(void) { return trace.text; }

/* ---- PARSE SOURCE ---- */

char *REXXC_SourceText(void) {
    static struct RexxBufferRecord text;
    const char *name = REXXC_file != NULL ? REXXC_file : "";
    REXXC_Concat(&text, "UNIX COMMAND ", name);
    return text.text;
}
