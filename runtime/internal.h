/* Runtime internals shared by the runtime's own files; generated programs never see these. */
#ifndef QUILLFEN_RUNTIME_INTERNAL_H
#define QUILLFEN_RUNTIME_INTERNAL_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "runtime/quillfen.h"

struct RexxBufferRecord {
    char *text;      /* null until first filled */
    size_t capacity; /* bytes allocated for text */
};

/* Makes room for a text of length bytes (plus its terminator) and returns the buffer's storage.
   The old contents are kept. */
char *reserveText(RexxBuffer buffer, size_t length);

/* Replaces the text view of a record that the runtime owns (a value slot, a stem element, a
   temporary): the record holds exactly this text afterwards. Records of variables go through
   setString instead, which does their scope step. */
void setOwnedText(SYMBOL_ENTRY *entry, const char *text, size_t length);

/* A record that never takes part in scoping and holds no view yet. */
SYMBOL_ENTRY unscopedValue(void);

/* Hands a routine's result up to its caller: the runtime keeps it until the next result. */
char *handUpResult(char *owned);

/* Ends the program with a report of the category (REXXC_ERR_...) and the message. */
_Noreturn void runtimeFailure(int16_t category, const char *message);

/* Points exprBuf at its buffers; part of REXXC_Initialize. */
void initializeSlots(void);

static inline bool isRexxBlank(char c) { return c == ' ' || c == '\t'; }

#endif
