/* PARSE: splits a text by a template of targets, string patterns and positions. */
#include <ctype.h>
#include <string.h>

#include "runtime/internal.h"

/* The text being parsed, when it has to be copied first (see parseInPlace). */
static struct RexxBufferRecord sourceBuffer;

/* The piece of the source that a run of targets receives, as offsets [start, end). */
typedef struct Segment {
    size_t start, end;
} Segment;

/* Where the last pattern matched: breakStart is where it began (the base of relative positions),
   breakEnd where the data after it begins. */
typedef struct ParseState {
    const char *text;
    size_t length;
    size_t breakStart, breakEnd;
    bool caseless; /* string patterns match in any case */
} ParseState;

static bool isTarget(const RexxParseArgType *slot) {
    return slot->kind == REXXC_PARSE_ASSIGN || slot->kind == REXXC_PARSE_IGNORE;
}

/* The record a slot names: a variable or constant, a compound variable, or a stem's own value. */
static SYMBOL_ENTRY *operandOf(const RexxParseArgType *slot) {
    if (slot->value != NULL) return slot->value;
    if (slot->tail != NULL) return REXXC_EvalCompound(slot->stem, slot->tail);
    return &slot->stem->name;
}

/* A position or length given by a value: a whole number (a floating view with no fraction counts,
   as positions in long texts exceed the integer view). */
static long wholeNumber(SYMBOL_ENTRY *operand) {
    int16_t type = setType(operand);
    if (type == REXXC_TYPE_NUMBER) return operand->v.number;
    long double floating = operand->v.floating;
    if (type == REXXC_TYPE_FLOATING && floating > -1e18L && floating < 1e18L && floating == (long double)(long)floating)
        return (long)floating;
    REXXC_FatalError(1, REXXC_ERR_PARSE, "%s is not a whole number", getString(operand));
    return 0;
}

/* ---- Breaking the source at the next pattern ---- */

static size_t clampPosition(long position, size_t length) {
    if (position < 0) return 0;
    return (size_t)position > length ? length : (size_t)position;
}

/* A string pattern found after the last break ends the segment where it begins; one that is not
   found (or is empty) matches at the end of the source. */
/* Whether the length bytes at text are the pattern's, in any case of its letters when caseless. */
static bool matchesAt(const char *text, const char *pattern, size_t length, bool caseless) {
    if (!caseless) return memcmp(text, pattern, length) == 0;
    for (size_t at = 0; at < length; ++at)
        if (toupper((unsigned char)text[at]) != toupper((unsigned char)pattern[at])) return false;
    return true;
}

/* Over the lengths: the source and the pattern may hold '00'x. */
static Segment breakAtPattern(ParseState *state, SYMBOL_ENTRY *operand) {
    const char *pattern = getString(operand);
    size_t length = REXXC_TextLength(operand);
    Segment segment = {state->breakEnd, state->length};
    const char *found = NULL;
    for (size_t at = state->breakEnd; length > 0 && at + length <= state->length; ++at) {
        if (!state->caseless) {
            const char *first = memchr(state->text + at, pattern[0], state->length - length + 1 - at);
            if (first == NULL) break;
            at = (size_t)(first - state->text);
        }
        if (matchesAt(state->text + at, pattern, length, state->caseless)) {
            found = state->text + at;
            break;
        }
    }
    if (found == NULL) {
        state->breakStart = state->breakEnd = state->length;
        return segment;
    }
    segment.end = (size_t)(found - state->text);
    state->breakStart = segment.end;
    state->breakEnd = segment.end + length;
    return segment;
}

/* A position ends the segment that starts at `start`; a position at or before that point leaves
   the segment running to the end of the source. */
static Segment breakAtPosition(ParseState *state, size_t start, size_t position) {
    Segment segment = {start, position > start ? position : state->length};
    state->breakStart = state->breakEnd = position;
    return segment;
}

/* After a string pattern, an absolute position's segment begins after the matched text, while a
   relative position counts from where the match began and so does its segment ('c' p +1 gives
   p the c itself). After a position the two points are the same. */
static Segment breakAtOperand(ParseState *state, const RexxParseArgType *slot) {
    size_t base = state->breakStart;
    long offset = (long)base;
    switch (slot->kind) {
        case REXXC_PARSE_PATTERN: return breakAtPattern(state, operandOf(slot));
        case REXXC_PARSE_POSITION:
            return breakAtPosition(state, state->breakEnd, clampPosition(wholeNumber(operandOf(slot)) - 1, state->length));
        case REXXC_PARSE_RELATIVE_PLUS:
            return breakAtPosition(state, base, clampPosition(offset + wholeNumber(operandOf(slot)), state->length));
        case REXXC_PARSE_RELATIVE_MINUS:
            return breakAtPosition(state, base, clampPosition(offset - wholeNumber(operandOf(slot)), state->length));
        default: break; /* the end of the template */
    }
    Segment rest = {state->breakEnd, state->length};
    return rest;
}

/* A compound operand's read takes a value slot, given back once the pattern has been matched. */
static Segment breakAt(ParseState *state, const RexxParseArgType *slot) {
    int slots = j;
    Segment segment = breakAtOperand(state, slot);
    j = slots;
    return segment;
}

/* ---- Giving the pieces to the targets ---- */

static void assignPiece(const RexxParseArgType *target, ParseState *state, size_t start, size_t end) {
    if (target->kind == REXXC_PARSE_IGNORE) return;
    if (target->value != NULL) {
        /* The rest of a variable's own text, as the last target of a parse of that variable,
           stays where it lies (the source is read no further: see examineTemplate). */
        if (target->value->v.string == state->text && end == state->length)
            REXXC_DropTextFront(target->value, start);
        else
            setText(target->value, state->text + start, end - start);
        return;
    }
    /* Stems and compound variables take a record; the piece is terminated in place for the
       moment of the assignment, which copies it (such a source is always a copy of our own). */
    char *text = (char *)state->text;
    char saved = text[end];
    text[end] = '\0';
    SYMBOL_ENTRY piece = unscopedValue();
    piece.v.string = text + start;
    piece.v.string_ok = 1;
    if (target->tail != NULL)
        REXXC_SetCompound(target->stem, &piece, target->tail);
    else
        REXXC_SetStem(target->stem, &piece);
    text[end] = saved;
}

/* Each target but the last takes one blank-delimited word; the last takes the rest, less the one
   blank that ends the word before it. */
static void assignWords(const RexxParseArgType *targets, size_t count, ParseState *state, Segment segment) {
    size_t position = segment.start;
    for (size_t index = 0; index < count; ++index) {
        if (index + 1 == count) {
            assignPiece(&targets[index], state, position, segment.end);
            break;
        }
        while (position < segment.end && isRexxBlank(state->text[position])) ++position;
        size_t wordStart = position;
        while (position < segment.end && !isRexxBlank(state->text[position])) ++position;
        assignPiece(&targets[index], state, wordStart, position);
        if (position < segment.end) ++position;
    }
}

/* assignWords on the whole source for a template of targets alone (at least one), in one pass.
   The source ends in its terminator, so a byte above the blank (never a blank, and never the
   terminator) continues a word without a look at the end. */
static void assignAllWords(const RexxParseArgType *targets, ParseState *state) {
    const char *text = state->text, *position = text, *end = text + state->length;
    for (; targets[1].kind != REXXC_PARSE_NULL; ++targets) {
        while (position < end && isRexxBlank(*position)) ++position;
        const char *word = position;
        while ((unsigned char)*position > ' ' || (position < end && !isRexxBlank(*position))) ++position;
        assignPiece(targets, state, (size_t)(word - text), (size_t)(position - text));
        if (position < end) ++position;
    }
    assignPiece(targets, state, (size_t)(position - text), state->length);
}

/* What one look at the template tells about the source text. */
typedef struct TemplateFacts {
    bool inPlace;       /* the source may be read where it lies */
    bool targetsOnly;   /* no pattern or position: words, the last target the rest */
} TemplateFacts;

/* The source is read where it lies unless a target could change it while it is still read: a
   variable holding the very text, unless it is the template's last item (it is written last,
   from a piece of its own text, which the value library copies safely); any stem or compound
   target (their pieces are terminated in place); or an upper-cased parse of a text with
   lower-case letters (a text without them is its own upper-case form). Sources are the whole
   texts of their records or buffers, so a variable holds the source exactly when its text is
   the same block. */
static TemplateFacts examineTemplate(const char *text, size_t length, const RexxParseArgType *slots, int caseMode) {
    bool changesCase = (caseMode & REXXC_PARSE_UPPER && hasLetters(text, length, islower)) ||
                       (caseMode & REXXC_PARSE_LOWER && hasLetters(text, length, isupper));
    TemplateFacts facts = {!changesCase, true};
    for (const RexxParseArgType *slot = slots; slot->kind != REXXC_PARSE_NULL; ++slot) {
        if (!isTarget(slot)) facts.targetsOnly = false;
        if (slot->kind != REXXC_PARSE_ASSIGN) continue;
        const SYMBOL_ENTRY *target = slot->value;
        if (target == NULL) {
            facts.inPlace = false;
        } else if (target->v.string == text) {
            if (slot[1].kind != REXXC_PARSE_NULL) facts.inPlace = false;
        }
    }
    return facts;
}

/* The text of length bytes, which a terminator follows. */
static void parseText(const char *text, size_t length, const RexxParseArgType *slots, int caseMode) {
    TemplateFacts facts = examineTemplate(text, length, slots, caseMode);
    ParseState state = {text, length, 0, 0, (caseMode & REXXC_PARSE_CASELESS) != 0};
    if (!facts.inPlace) {
        char *copy = reserveText(&sourceBuffer, state.length);
        memcpy(copy, text, state.length + 1);
        if (caseMode & REXXC_PARSE_UPPER)
            for (size_t at = 0; at < state.length; ++at) copy[at] = (char)toupper((unsigned char)copy[at]);
        if (caseMode & REXXC_PARSE_LOWER)
            for (size_t at = 0; at < state.length; ++at) copy[at] = (char)tolower((unsigned char)copy[at]);
        state.text = copy;
    }
    if (facts.targetsOnly) {
        if (slots[0].kind != REXXC_PARSE_NULL) assignAllWords(slots, &state);
        return;
    }

    for (size_t index = 0;; ++index) {
        size_t first = index;
        while (isTarget(&slots[index])) ++index;
        Segment segment = breakAt(&state, &slots[index]);
        assignWords(&slots[first], index - first, &state, segment);
        if (slots[index].kind == REXXC_PARSE_NULL) break;
    }
}

void REXXC_Parse(const char *text, const RexxParseArgType *slots, int caseMode) {
    if (text == NULL) text = "";
    /* A target that holds the very text knows its length (parse var rest word rest), which is
       then not measured again. */
    for (const RexxParseArgType *slot = slots; slot->kind != REXXC_PARSE_NULL; ++slot) {
        const SYMBOL_ENTRY *target = slot->kind == REXXC_PARSE_ASSIGN ? slot->value : NULL;
        if (target != NULL && target->v.string == text && target->v.string_ok && target->v.capacity != 0) {
            parseText(text, target->v.length, slots, caseMode);
            return;
        }
    }
    parseText(text, strlen(text), slots, caseMode);
}

void REXXC_ParseValue(SYMBOL_ENTRY *source, const RexxParseArgType *slots, int caseMode) {
    const char *text = getString(source);
    parseText(text, REXXC_TextLength(source), slots, caseMode);
}
