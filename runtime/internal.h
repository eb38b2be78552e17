/* Runtime internals shared by the runtime's own files; generated programs never see these. */
#ifndef QUILLFEN_RUNTIME_INTERNAL_H
#define QUILLFEN_RUNTIME_INTERNAL_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <stdio.h>

#include "runtime/failure.h"
#include "runtime/quillfen.h"
#include "values/blank.h"

/* A call's arguments: count records up to the last argument given, each holding a copy of the
   argument's value (scope level -1, no name); an omitted argument's record holds no view. The
   records keep their text blocks from call to call. The line, the texts joined by blanks, is
   built in the owner's text when it is first read. */
struct RexxArguments {
    int count;
    SYMBOL_ENTRY *values;
    size_t capacity;       /* records allocated for values */
    struct RexxBufferRecord *owner;
    bool lineBuilt;
};

struct RexxBufferRecord {
    char *text;                /* null until first filled */
    size_t capacity;           /* bytes allocated for text */
    RexxArguments arguments;   /* a call's arguments, held by the buffer */
};

/* Makes room for a text of length bytes (plus its terminator) and returns the buffer's storage.
   The old contents are kept. */
char *reserveText(RexxBuffer buffer, size_t length);

/* True when the text lies in the buffer's storage. */
bool insideBuffer(RexxBuffer buffer, const char *text);

/* Makes room for a text of length bytes that is built from sources, some of which may lie in
   the buffer itself (sourcesInside): then the buffer gets fresh storage and *oldStorage the old
   one, to be released once the new text is complete; else *oldStorage is null. */
char *startFill(RexxBuffer buffer, size_t length, bool sourcesInside, char **oldStorage);

/* Replaces the text view of a record that the runtime owns (a value slot, a stem element, a
   temporary): the record holds exactly this text afterwards. Records of variables go through
   setString instead, which does their scope step. */
void setOwnedText(SYMBOL_ENTRY *entry, const char *text, size_t length);

/* The block a record keeps, when it holds a text of length bytes on the terms REXXC_ReplaceText
   keeps it (large enough, not too large); null for none. */
static inline char *keptBlock(const SYMBOL_VALUE *value, size_t length) {
    if (value->capacity <= length || value->capacity > 2 * length + 64) return NULL;
    return value->string - value->start;
}

/* The first length bytes of the record's block become its text and its only view. */
static inline void takeBlockText(SYMBOL_VALUE *value, char *block, size_t length) {
    block[length] = '\0';
    value->string = block;
    value->start = 0;
    value->length = length;
    REXXC_ClearViews(value);
    value->string_ok = 1;
}

/* Makes such a record hold a text of length bytes in the block it has, when the block fits it,
   and returns the block for the caller to fill (terminated already); null, leaving the record as
   it was, when the text needs another block (setOwnedText then). No text the caller still reads
   may lie in that block. */
static inline char *ownedTextRoom(SYMBOL_ENTRY *entry, size_t length) {
    char *block = keptBlock(&entry->v, length);
    if (block != NULL) takeBlockText(&entry->v, block, length);
    return block;
}

/* Makes a runtime-owned record hold a C integer: the integer view when it is within the
   precision, else the floating view together with the exact text, which the floating view's own
   text would round. */
void setWholeNumber(SYMBOL_ENTRY *entry, long number);

/* A record that never takes part in scoping and holds no view yet. */
static inline SYMBOL_ENTRY unscopedValue(void) {
    SYMBOL_ENTRY entry = {NULL, {0, 0, 0.0L, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, NULL};
    return entry;
}

/* The element whose tail is the decimal form of number, through the number index alone (no text
   of the number is made): setNumberedElement sets it and answers true when the index holds the
   number or grows to hold it; numberedElementValue reads it as REXXC_EvalCompound does when it
   is set or the stem's value stands for it, and is null otherwise (then taking no slot). */
bool setNumberedElement(RexxStemType *stem, SYMBOL_ENTRY *value, long long number);
SYMBOL_ENTRY *numberedElementValue(RexxStemType *stem, long long number);

/* PROCEDURE EXPOSE of a whole stem: its elements and its own value at the calling depth are the
   procedure's too, until unshareStemScope hands them back as the procedure returns. */
void shareStemScope(RexxStemType *stem);
void unshareStemScope(RexxStemType *stem);
/* Whether "stem. = value" has given the stem a value at the current depth. */
bool stemHasValue(RexxStemType *stem);
/* Whether the element the tail names was given a value of its own at the current depth. */
bool compoundHoldsValue(RexxStemType *stem, SYMBOL_ENTRY **tail);

/* A command for the current environment (environments.c); generated programs reach it through
   their own declaration in quillfen.h. */
int REXXC_System(const char *command);

/* The exit code of a command from system()'s status: its own code, 128 plus the signal that
   ended it, or -1 when no shell could run. */
int commandExitCode(int status);

/* Runs a command through the shell after flushing standard output: system()'s status. Generated
   programs reach it through quillfen.h's system(). */
int REXXC_System(const char *command);

/* The length of the text that getString(entry) has just returned, measured only when unknown. */
static inline size_t textLengthOf(const SYMBOL_ENTRY *entry, const char *text) {
    return entry->v.capacity != 0 && entry->v.string == text ? entry->v.length : strlen(text);
}

/* Whether one of the length bytes of the text passes the test (islower or isupper). */
static inline bool hasLetters(const char *text, size_t length, int (*test)(int)) {
    for (size_t at = 0; at < length; ++at)
        if (test((unsigned char)text[at])) return true;
    return false;
}

/* Hands the output of an external routine up: the runtime keeps the block until the next one. */
char *handUpResult(char *owned);

/* Whether the record is one of the value slots of constBuf. */
static inline bool isValueSlot(const SYMBOL_ENTRY *record) {
    uintptr_t address = (uintptr_t)record, first = (uintptr_t)constBuf;
    return address >= first && address < (uintptr_t)(constBuf + REXXC_valueSlots);
}

/* REXXC_Slot, inline for the runtime's own calls. */
static inline SYMBOL_ENTRY *takeSlot(void) {
    if (j < 0 || j >= REXXC_valueSlots) runtimeFailure(NO_VALUE_SLOT);
    return &constBuf[j++];
}

/* The slot, after making sure it lies in constBuf (REXXC_CheckSlot inside the runtime). */
static inline SYMBOL_ENTRY *checkedSlot(SYMBOL_ENTRY *slot) {
    if (!isValueSlot(slot)) runtimeFailure(NO_VALUE_SLOT);
    return slot;
}

/* Catches the fault of an exhausted C stack; nearStackTop is an address in main's caller's reach. */
void installStackGuard(void *nearStackTop);
/* SIGINT ends the program with REXX's report of error 4 (Program interrupted) and status 252,
   which reportInterrupt gives; while haltTrapped is set, it only sets REXXC_halting, the first
   time, and a second interrupt before the program takes the first ends it. */
void installInterruptReport(void);
_Noreturn void reportInterrupt(void);
/* A stream operation that failed or met the end of its input raises NOTREADY, the stream's name
   its description, while the trap is on; nothing happens otherwise. True when a CALL trap's
   routine ran and the operation goes on. */
bool raiseNotReady(const char *stream);
extern volatile sig_atomic_t haltTrapped;

/* Reads one line without its newline into the buffer (terminated); false, with the empty line,
   when none is left. */
bool readLine(FILE *file, RexxBuffer buffer, size_t *length);

/* Reserves address space of *bytes (halved until it is granted, but not below least), which
   takes memory only as it is used; sets *bytes to what it got. Null when nothing could be had. */
void *reserveMemory(size_t *bytes, size_t least);
/* Reserves constBuf and exprBuf; part of REXXC_Initialize. */
void initializeSlots(void);
/* Takes the next text buffer (k), after making sure one is left. */
void takeTextBuffer(void);

/* The record of the variable or stem (its name ends in its period) of that upper-case name at the
   current procedure depth: the program's own, or one made on first use for a name the program's
   text never names (builtins_variables.c). */
SYMBOL_ENTRY *variableNamed(const char *name);
RexxStemType *stemNamed(const char *name);
/* Whether the text is a variable's name: a simple symbol, a stem or a compound, no constant. */
bool isVariableName(const char *name);

#endif
