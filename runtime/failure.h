/* The fatal reports of a running program: the runtime's own failures, the value library's errors
   and the file they name. The bottom of the runtime: it uses nothing of the runtime above it. */
#ifndef QUILLFEN_RUNTIME_FAILURE_H
#define QUILLFEN_RUNTIME_FAILURE_H

#include <stddef.h>
#include <stdint.h>

/* The ways a running program can fail in the runtime itself; their messages are in failure.c. */
typedef enum RuntimeFailure {
    NO_VALUE_SLOT,   /* constBuf exhausted */
    NO_TEXT_BUFFER,  /* exprBuf exhausted */
    NO_STACK,        /* the C stack exhausted */
    NO_MEMORY,       /* the heap exhausted */
    NO_RESULT        /* a routine without a result used as a function */
} RuntimeFailure;

/* Ends the program with the failure's framed report on the error stream and status 1. */
_Noreturn void runtimeFailure(RuntimeFailure failure);

/* The failure's message and error category, as runtimeFailure reports them. */
const char *failureMessage(RuntimeFailure failure);
int16_t failureCategory(RuntimeFailure failure);

/* The program file that fatal reports name: the REXX source (REXXC_file), or the program's own
   name when no source was given. */
const char *reportedFile(void);

/* The opening of every fatal report, up to the line number: a line end, the category's name and
   " error in file ", the program file, " line ". Like snprintf, returns the length it needed.
   The stack guard prepares it in advance, since it can only write once the stack is gone. */
int formatReportHead(int16_t category, char *head, size_t size);

/* The line that opens REXX's report of error number `error` on the error stream, after what the
   program wrote so far: "Error N running "FILE", line L: TEXT". */
void reportRexxError(int error, const char *text);

/* Set while SIGNAL ON SYNTAX may be in force: every REXX error is offered to it, with its number
   and description, before it is reported; it does not return when the condition is trapped.
   offerSyntaxError offers one to it, when it is set. */
extern void (*syntaxTrap)(int error, const char *description);
void offerSyntaxError(int error, const char *description);

/* Makes the program's own name (the last part of the path name, when it is given and not empty)
   the file that reports name while REXXC_file is not set. */
void nameReportedProgram(const char *name);

#endif
