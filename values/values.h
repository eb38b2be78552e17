/* REXX values: the value record with its integer, floating and text views, and its operators.
   Written in C: the compiler folds constants with it and generated programs link it. */
#ifndef QUILLFEN_VALUES_VALUES_H
#define QUILLFEN_VALUES_VALUES_H

#include <stddef.h>
#include <stdint.h>

#include "values/decimal.h"
#include "values/fatal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One value in up to three views at once; a view may be read only while its flag is set.
   Generated programs initialise this positionally: keep the field order and the flag order. */
typedef struct SYMBOL_VALUE {
    /* HashName of the text view, current while hash_ok is set. The compiler's constants carry it;
       of a variable's views, only the text of its own name that a variable without a value
       shows carries it (every other change of the views clears it), which is how
       REXXC_HoldsValue tells such a variable. */
    uint16_t hash;
    int64_t number;       /* integer view */
    long double floating; /* extended floating view */
    char *string;         /* text view; owned by the record even while string_ok is clear */
    uint16_t number_ok : 1;
    uint16_t floating_ok : 1;
    uint16_t string_ok : 1;
    uint16_t hash_ok : 1;
    /* Set while string_ok is and no numeric view is: the text has been read and is no number,
       so nobody reads it again. Every change of the text clears it. */
    uint16_t notnumber_ok : 1;
    /* Never set with number_ok: the number is exactly coefficient × 10^exponent, with its scale
       (see "How the views hold a number" below). */
    uint16_t decimal_ok : 1;
    int32_t exponent; /* of the decimal view; beside the flags, where the record has room */
    /* The block string points to, when the record's own operations made it: capacity bytes, of
       which the text takes length (and its terminator). Capacity 0 says nothing is known (every
       initialiser gives 0; the text is then measured): whoever points string elsewhere without
       these operations sets capacity to 0. */
    size_t length;
    size_t capacity;
    /* The bytes of that block before the text: a PARSE whose last target is its own source (parse
       var rest word rest) leaves the remaining text where it lies instead of moving it to the
       front. The block begins at string - start; start is 0 whenever capacity is. */
    size_t start;
    int64_t coefficient; /* of the decimal view, at most REXXC_MAX_DIGITS digits */
} SYMBOL_VALUE;

/* A variable, or a value of no variable (symbolName null). Field order fixed as above. */
typedef struct SYMBOL_ENTRY {
    const char *symbolName;     /* the variable's REXX name, not owned; null for a bare value */
    SYMBOL_VALUE v;
    int32_t scopeLevel;         /* procedure depth of the contents; -1: never scoped */
    struct SYMBOL_ENTRY *saved; /* the contents at the next shallower depth, owned; or null */
} SYMBOL_ENTRY;

/* Type codes of getNumber and setType, equal to the bits of number_ok, floating_ok, string_ok.
   REXXC_TYPE_FLOATING is every number that is not an integer view. */
enum {
    REXXC_TYPE_NUMBER = 1,
    REXXC_TYPE_FLOATING = 2,
    REXXC_TYPE_STRING = 4
};

/* How the views hold a number:
   - number_ok: the integer is the number, and a current text (if any) is that integer written
     without point or exponent (" 12", "-5", "007"). Texts, results and literals take it for
     whole numbers within the precision (below REXXC_WholeLimit in magnitude); one made under a
     larger NUMERIC DIGITS keeps it, and is rounded where arithmetic reads it;
   - floating_ok with string_ok: the text holds the number exactly, with its scale (1.50, 3.0,
     1.23456780E+10); the floating view is its nearest extended value;
   - floating_ok alone: the floating value is the number, with no scale; it is read at the
     precision, without trailing zeros after the point;
   - decimal_ok: coefficient × 10^exponent is the number exactly, with its scale, as arithmetic
     reads it; it decides over the floating view, which setType makes beside it (its nearest
     extended value) when something asks for the number. Beside a current text it is
     the number the text holds, every digit of it (a text of more digits than REXXC_MAX_DIGITS
     gets the floating view alone). Without a text it is a number whose printed form depends on no
     setting (a point within its digits or up to five zeros after "0.", no exponent: see
     REXXC_SettledDecimal), so the text made when something reads it is the one it would have
     had when it was made, whatever NUMERIC DIGITS and FORM say by then.
   Operator results that are whole numbers within the precision carry the integer view alone
   (they print as their digits); the others carry the decimal view, and the printed text as well when its form depends on the settings (an exponent, or digits of a
   whole number beyond the precision).
   notnumber_ok is no view: it says that the current text was read and is no number. */

/* The running program's procedure depth; always 0 in the compiler. */
extern int32_t scope;

/* Heap blocks for values, released with free(). Exhausted memory ends the run with an
   "Out of memory" report and status 1; these never return null. */
void *REXXC_Allocate(size_t size);
char *REXXC_CopyText(const char *text);

/* The hash of a name up to its first point, so that a compound name hashes like its stem. */
uint16_t HashName(const char *text);

/* Setters: the record holds exactly the new view afterwards. */
void setString(SYMBOL_ENTRY *entry, const char *text);
/* setString of the length bytes at text, which need not end there and may lie in the record's
   own text. */
void setText(SYMBOL_ENTRY *entry, const char *text, size_t length);

/* setText of the record's own text less its first count bytes (at most its length): the rest
   stays where it lies in the block when the record's text is current and its own, at this depth. */
void REXXC_DropTextFront(SYMBOL_ENTRY *entry, size_t count);

/* The record's text becomes a copy of length bytes of text, which may lie in the record's own
   block; the block is reused while it has room and is not far too big. No scope step and no
   flags: for records that take part in no scoping, through the runtime's own setters. */
void REXXC_ReplaceText(SYMBOL_VALUE *value, const char *text, size_t length);

/* The length of the text getString(entry) returns, without measuring it when it is known. */
size_t REXXC_TextLength(SYMBOL_ENTRY *entry);

/* The variable's text followed by length bytes of text (which may be its own): getString of the
   variable, then the joined text as its only view, in a block that grows by doubling so that a
   text built by repeated appending costs time in proportion to its length. */
void REXXC_AppendText(SYMBOL_ENTRY *entry, const char *text, size_t length);
/* The integer view of a whole number within the precision (a larger one would print as its
   digits, where REXX prints it in exponent form: see setWholeNumber in the runtime). */
void setNumber(SYMBOL_ENTRY *entry, int64_t number);
void setFloating(SYMBOL_ENTRY *entry, long double floating);

/* The text view, built from a numeric view when it is not current; owned by the record and
   valid until the record next changes. Not const: generated programs pass it where the REXX
   function interface takes plain char pointers. Callers must not write through it. */
char *getString(SYMBOL_ENTRY *entry);
/* The text getString makes of an integer view: the decimal digits of number, after a '-' when it
   is negative, and a terminator, in text (REXXC_WHOLE_TEXT_SIZE bytes at least); answers their
   count without the terminator. */
enum { REXXC_WHOLE_TEXT_SIZE = 24 };
size_t REXXC_FormatWhole(long long number, char *text);

/* 0 or 1; any other value ends the run with a "Math" report. */
int16_t getBoolean(SYMBOL_ENTRY *entry);

/* REXXC_TYPE_NUMBER with the integer stored through number, or REXXC_TYPE_FLOATING with the value
   stored through floating. A text that is no number ends the run with "%s is not a number". */
int16_t getNumber(SYMBOL_ENTRY *entry, int64_t *number, long double *floating);

/* Like getNumber, but a text that is no number answers REXXC_TYPE_STRING and changes no view: it
   only sets notnumber_ok, so that the text is not read again while it stays. */
int16_t setType(SYMBOL_ENTRY *entry);

/* Whether the variable has a value at the current depth: false for one never set there, whose
   value is its own name (SYMBOL answers LIT for it). */
bool REXXC_HoldsValue(SYMBOL_ENTRY *variable);

/* PROCEDURE EXPOSE, at the procedure's depth (scope): the record's contents at the calling depth
   become its contents at this depth too (unset when the caller never gave it a value), so both
   depths see one variable. REXXC_UnshareScope, when the procedure returns (before scope is
   lowered), hands them back to the calling depth, after dropping what deeper calls left. */
void REXXC_ShareScope(SYMBOL_ENTRY *entry);
void REXXC_UnshareScope(SYMBOL_ENTRY *entry);

/* Something that took contents of its own at the current depth: leave(item) runs, one depth up,
   when the procedure at this depth returns. REXXC_LeaveScope, as a procedure returns, runs them
   (newest first), so every record and stem gets its caller's contents back, then lowers scope. */
void REXXC_RememberAtDepth(void *item, void (*leave)(void *item));
void REXXC_LeaveScope(void);

/* The record's number exactly as REXX arithmetic reads it (the text with its scale when it holds
   one), or false for a text that is no number. */
bool REXXC_DecimalOf(SYMBOL_ENTRY *entry, RexxDecimal *number);
/* Like REXXC_DecimalOf, but a text that is no number ends the run with "%s is not a number";
   answers the type code of setType. */
int16_t REXXC_GetDecimal(SYMBOL_ENTRY *entry, RexxDecimal *number);

/* The number, rounded to the precision, as an operator's result (scopeLevel -1): a whole number
   within the precision that prints as its digits takes the integer view alone; any other number
   the decimal and floating views, with its printed text only when the form of that text depends
   on the settings (REXXC_SettledDecimal). REXXC_WholeResult is the same for a whole number. */
SYMBOL_ENTRY *REXXC_DecimalResult(SYMBOL_ENTRY *result, RexxDecimal number);
/* The same, given the number's two parts (which stay in registers: no record of the two in memory). */
SYMBOL_ENTRY *REXXC_DecimalPartsResult(SYMBOL_ENTRY *result, int64_t coefficient, int64_t exponent);
SYMBOL_ENTRY *REXXC_WholeResult(SYMBOL_ENTRY *result, int64_t whole);
/* The same for the printed text of a number of any length (REXXC_TextOperation's results). */
SYMBOL_ENTRY *REXXC_LongResult(SYMBOL_ENTRY *result, const char *text, size_t length);

/* The target takes the source's views; its name, scope level and saved contents stay its own. */
void REXXC_Assign(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source);
/* The target takes the source's numeric views alone when it holds one, and no text: a loop's
   limit, step or count is only ever read as a number, and its record, in the C frame of the loop,
   then owns no text block that a segment left by SIGNAL or EXIT would never release. A source
   without a numeric view is assigned whole. */
void REXXC_AssignNumber(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source);
/* REXXC_Assign from a source that nothing reads afterwards (a temporary) into a target at this
   depth: the target takes the source's views and its text block as they are, and the source the
   target's old block, with no view. */
void REXXC_AssignTaking(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source);
/* Gives back the record's text block; the record holds no text after it. For the records a
   generated segment keeps on its own stack (a loop's limit, step and count). */
void REXXC_ReleaseRecord(SYMBOL_ENTRY *record);

/* Operators: they write the result into result (scopeLevel -1) and return it. Arithmetic is
   REXX decimal arithmetic at the precision (REXXC_Digits); its result is an integer view, or the
   decimal view (see REXXC_DecimalResult). Division, integer division and
   remainder by zero, and a power with an exponent that is no whole number, end the run with a
   "Math" report. Comparisons and logical operators give the integer 0 or 1: the plain
   comparisons compare numbers as numbers when both operands are numbers (else the texts, with
   blanks around them ignored), the strict ones compare the texts exactly, byte by byte. */
SYMBOL_ENTRY *REXXC_Add(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Subtract(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Multiply(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Divide(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_IntegerDivide(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Remainder(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Power(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Equal(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_NotEqual(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictEqual(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictNotEqual(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Greater(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_NotGreater(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictGreater(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictNotGreater(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Less(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_NotLess(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictLess(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_StrictNotLess(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_And(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Or(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Xor(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);
/* The prefix operators: - is 0 - operand, + is 0 + operand (so +1e3 is 1000), \ is logical not. */
SYMBOL_ENTRY *REXXC_Negate(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Plus(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result);
SYMBOL_ENTRY *REXXC_Not(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result);

/* The plain order of two texts of the given lengths, which may hold any byte ('00'x included):
   white space before and after either is ignored, the rest compares byte by byte, unsigned, and a
   text that is the start of the other sorts first. Negative, zero or positive. */
int REXXC_OrderTexts(const char *first, size_t firstLength, const char *second, size_t secondLength);
/* REXXC_OrderTexts of two texts that end at their first '00'x. */
int strcmpg(const char *first, const char *second);

#ifdef __cplusplus
}
#endif

#endif
