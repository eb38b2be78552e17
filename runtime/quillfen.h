/* QUILLFEN runtime: the types, globals and calls that generated programs are written against. */
#ifndef QUILLFEN_H
#define QUILLFEN_H

#include <stddef.h>

#include "values/values.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* ---- Temporaries ----
   A statement takes value slots (constBuf, counted by j) and text buffers (exprBuf, counted by k)
   while its expression runs, and gives them back with "j-=n; k-=n;" afterwards. Recursion keeps
   the slots of every active statement, so both arrays are bounded; every take is checked and
   running out ends the program with a report, never with a write past the end. */
#define REXXC_VALUE_SLOTS 20000
#define REXXC_TEXT_SLOTS 20000

/* A growable text buffer; its text lives until the buffer is filled again. */
typedef struct RexxBufferRecord *RexxBuffer;

extern SYMBOL_ENTRY constBuf[];
extern RexxBuffer exprBuf[]; /* REXXC_TEXT_SLOTS usable buffers and one spare, made by REXXC_Initialize */
extern int j, k;

/* CS: a value holding its own copy of the text, in the next value slot. A null text (a function
   that returned no data) ends the program. CN: a value holding the number, in the next slot.
   M: the text that the call inside filled into exprBuf[k]; takes that buffer. */
SYMBOL_ENTRY *REXXC_TextValue(const char *text);
SYMBOL_ENTRY *REXXC_NumberValue(long number);
char *REXXC_TakeBuffer(char *filled);
#define CS(text) REXXC_TextValue(text)
#define CN(number) REXXC_NumberValue(number)
#define M(filled) REXXC_TakeBuffer(filled)

/* The next value slot, taken inside the runtime so that it is sequenced whatever the C compiler's
   argument order; REXXC_CheckSlot passes a slot through after making sure it lies in constBuf. */
SYMBOL_ENTRY *REXXC_Slot(void);
SYMBOL_ENTRY *REXXC_CheckSlot(SYMBOL_ENTRY *slot);

/* Fill a buffer and return its text. Either source text may live in the buffer itself. */
char *REXXC_Concat(RexxBuffer buffer, const char *left, const char *right);
/* The texts of the values up to the terminating NULL, one blank between them. */
char *REXXC_CreateArgLine(RexxBuffer buffer, SYMBOL_ENTRY *first, ...);

/* The values' texts up to the terminating NULL, one blank between them, then a newline. */
void REXXC_Say(SYMBOL_ENTRY *first, ...);

/* A copy of the text that a routine hands back to its caller; it lives until the next one is made
   (the caller's CS copies it at once). use names the purpose for the out-of-memory report. */
char *REXXC_Copy(const char *text, const char *use);

/* ---- Program ---- */

/* Once, before the program runs. programName (argv[0]) names the program in fatal reports. */
void REXXC_InitializeProgram(const char *programName);
void REXXC_Initialize(void);

/* 0-based position of name in the NULL-terminated label array, or -1 when it is no label. */
int REXXC_LabelIndex(const char *name, char **labels);

/* args NULL: the value's text is a command for the shell; the result is its exit status as text.
   Otherwise the external function or routine "name args": the command's standard output without
   its trailing newline is the result (living until the next result is handed back). A name with
   no lower-case letter is run in lower case, since REXX symbols arrive upper-cased. The function
   form is reached from the label dispatch, whose CS(labelName) slot it gives back. */
char *REXXC_Run(SYMBOL_ENTRY *command, const char *args);

/* The generated program itself: the main program (MAIN_PROGRAM_L), a label, or an unknown name. */
char *REXXC_Function(int fn, char *labelName, char *args);

/* ---- Input ----
   Lines are read without their newline; at the end of the input the line is empty. The texts
   returned live until the next line is read. LINES answers "1" while lines are left, else "0". */
char *REXXC_Pull(RexxBuffer buffer);
char *REXXC_StandardIn(void);
char *REXXC_LineIn(const char *name);
char *REXXC_LinesStdIn(void);
char *REXXC_Lines(const char *name);

/* ---- Stems and compound variables ---- */

/* A stem: name is its own value (its name, such as "A.", until "a. = v" gives it a value that
   every unset element then has); table holds the elements and is made on first use. */
typedef struct RexxStemType {
    SYMBOL_ENTRY name;
    struct RexxStemTable *table;
} RexxStemType;

/* A tail is the NULL-terminated array of the values whose texts, joined by periods, name the element. */
void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value);
void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail);
/* The element's value; an unset element has the stem's value if one was set, else its own name
   (for example A.1). The record stays valid while the program runs. */
SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail);

/* ---- PARSE ---- */

/* Slot kinds, in the order of the code generator's kind table. */
enum {
    REXXC_PARSE_NULL = 0,
    REXXC_PARSE_ASSIGN = 1,
    REXXC_PARSE_IGNORE = 2,
    REXXC_PARSE_POSITION = 3,
    REXXC_PARSE_RELATIVE_PLUS = 4,
    REXXC_PARSE_RELATIVE_MINUS = 5,
    REXXC_PARSE_PATTERN = 6
};

/* One template item: its kind and its operand, a value (variable or constant), a stem, or a
   stem with a tail (compound variable). */
typedef struct RexxParseArgType {
    int kind;
    SYMBOL_ENTRY *value;
    RexxStemType *stem;
    SYMBOL_ENTRY **tail;
} RexxParseArgType;

/* Each fills slot i of the enclosing function's parseTemplate array. */
#define REXXC_PARSE_SLOT(i, kind, value, stem, tail) (parseTemplate[i] = (RexxParseArgType){(kind), (value), (stem), (tail)})
#define SETUP_PARSE_END(i) REXXC_PARSE_SLOT(i, REXXC_PARSE_NULL, NULL, NULL, NULL)
#define SETUP_PARSE_IGNORE(i) REXXC_PARSE_SLOT(i, REXXC_PARSE_IGNORE, NULL, NULL, NULL)
#define SETUP_PARSE_LITERAL(i, kind, value) REXXC_PARSE_SLOT(i, kind, value, NULL, NULL)
#define SETUP_PARSE_SIMPLE(i, kind, variable) REXXC_PARSE_SLOT(i, kind, &(variable), NULL, NULL)
#define SETUP_PARSE_STEM(i, kind, stem) REXXC_PARSE_SLOT(i, kind, NULL, &(stem), NULL)
#define SETUP_PARSE_COMPOUND(i, kind, stem, tail) REXXC_PARSE_SLOT(i, kind, NULL, &(stem), tail)

/* Splits the text (null counts as empty, upper-cased first when upper is set) by the template
   slots up to the REXXC_PARSE_NULL slot, as REXX PARSE does. */
void REXXC_Parse(const char *text, RexxParseArgType *slots, int upper);

/* ---- Arithmetic and comparison ---- */

/* Adds the step to the variable (the BY step of a DO loop). */
void REXXC_IncrementN(SYMBOL_ENTRY *variable, long step);
void REXXC_Increment(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step);

/* Subtraction, with the integer and floating rules of REXXC_Add. */
SYMBOL_ENTRY *REXXC_Subtract(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);

/* The operators the code generator writes, each in every operand form: NV (C integer, value),
   VN (value, C integer), SV (C string, value), VS (value, C string) store the result in their
   third argument and return it; the forms ending in "_" return the result as a C truth value. */
#define REXXC_GENERATED_OPERATORS(X)                                                            \
    X(Equal) X(StrictEqual) X(NotEqual) X(StrictNotEqual) X(Greater) X(Less) X(StrictGreater)    \
    X(StrictLess) X(NotLess) X(StrictNotLess) X(NotGreater) X(StrictNotGreater) X(Xor)           \
    X(Subtract) X(Add) X(Multiply)

#define REXXC_DECLARE_OPERATOR_FORMS(name)                                                      \
    SYMBOL_ENTRY *REXXC_##name##NV(long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);         \
    SYMBOL_ENTRY *REXXC_##name##VN(SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result);         \
    SYMBOL_ENTRY *REXXC_##name##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);  \
    SYMBOL_ENTRY *REXXC_##name##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result);  \
    int REXXC_##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right);                                 \
    int REXXC_##name##NV_(long left, SYMBOL_ENTRY *right);                                        \
    int REXXC_##name##VN_(SYMBOL_ENTRY *left, long right);                                        \
    int REXXC_##name##SV_(const char *left, SYMBOL_ENTRY *right);                                 \
    int REXXC_##name##VS_(SYMBOL_ENTRY *left, const char *right);
REXXC_GENERATED_OPERATORS(REXXC_DECLARE_OPERATOR_FORMS)
#undef REXXC_DECLARE_OPERATOR_FORMS

#ifdef RUNTIME
/* Only in generated programs. */

/* Every program's frame declares the loop stack, its index and RETURN_LABEL whether the program
   uses them or not, and a loop that only EXIT or RETURN leaves has a bottom label that nothing
   jumps to: none of these is a fault of the program. */
#pragma GCC diagnostic ignored "-Wunused-label"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"

/* The program's name comes from main's own argv. */
#define REXXC_Initialize() REXXC_InitializeProgram(argc > 0 ? argv[0] : NULL)

/* Texts of values go to parameters typed char * (the arguments of REXXC_Function); generated
   code only reads them. */
#define getString(entry) ((char *)getString(entry))

/* A command written as a literal runs after everything said so far has reached standard output. */
int REXXC_System(const char *command);
#define system(command) REXXC_System(command)

/* The plain operator forms take their result slot as "&constBuf[j++]": check it before the value
   library writes there. */
#define REXXC_Equal(left, right, result) (REXXC_Equal)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictEqual(left, right, result) (REXXC_StrictEqual)(left, right, REXXC_CheckSlot(result))
#define REXXC_NotEqual(left, right, result) (REXXC_NotEqual)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictNotEqual(left, right, result) (REXXC_StrictNotEqual)(left, right, REXXC_CheckSlot(result))
#define REXXC_Greater(left, right, result) (REXXC_Greater)(left, right, REXXC_CheckSlot(result))
#define REXXC_Less(left, right, result) (REXXC_Less)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictGreater(left, right, result) (REXXC_StrictGreater)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictLess(left, right, result) (REXXC_StrictLess)(left, right, REXXC_CheckSlot(result))
#define REXXC_NotLess(left, right, result) (REXXC_NotLess)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictNotLess(left, right, result) (REXXC_StrictNotLess)(left, right, REXXC_CheckSlot(result))
#define REXXC_NotGreater(left, right, result) (REXXC_NotGreater)(left, right, REXXC_CheckSlot(result))
#define REXXC_StrictNotGreater(left, right, result) (REXXC_StrictNotGreater)(left, right, REXXC_CheckSlot(result))
#define REXXC_Xor(left, right, result) (REXXC_Xor)(left, right, REXXC_CheckSlot(result))
#define REXXC_Subtract(left, right, result) (REXXC_Subtract)(left, right, REXXC_CheckSlot(result))
#define REXXC_Add(left, right, result) (REXXC_Add)(left, right, REXXC_CheckSlot(result))
#define REXXC_Multiply(left, right, result) (REXXC_Multiply)(left, right, REXXC_CheckSlot(result))
#endif

#ifdef __cplusplus
}
#endif

#endif
