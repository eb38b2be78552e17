/* Stand-in for the runtime's header: the declarations generated C files need, so that the file
   cases can check their generated C with the C compilers before the runtime library exists.
   Nothing here is ever linked. */
#ifndef QUILLFEN_TEST_STUB_H
#define QUILLFEN_TEST_STUB_H

#include "values/values.h"

/* Every generated program's frame declares the loop stack, its index and RETURN_LABEL, used or
   not, and a loop that only EXIT or RETURN leaves has a bottom label nothing jumps to. The real
   header must silence the same three warnings. */
#pragma GCC diagnostic ignored "-Wunused-label"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"

/* The generated text passes values' texts to parameters typed char *. */
#define getString(entry) ((char *)getString(entry))

#define TRUE 1
#define FALSE 0

typedef struct RexxBufferRecord *RexxBuffer;
typedef struct {
    SYMBOL_ENTRY name;
    void *elements;
} RexxStemType;
typedef struct {
    int kind;
    void *target;
    SYMBOL_ENTRY **tail;
} RexxParseArgType;

extern SYMBOL_ENTRY constBuf[];
extern int j, k;
extern RexxBuffer exprBuf[];

SYMBOL_ENTRY *REXXC_StringSlot(const char *text);
SYMBOL_ENTRY *REXXC_NumberSlot(long n);
char *REXXC_TakeBuffer(char *filled);
#define CS(text) REXXC_StringSlot(text)
#define CN(n) REXXC_NumberSlot(n)
#define M(filled) REXXC_TakeBuffer(filled)
SYMBOL_ENTRY *REXXC_Slot(void);

void REXXC_Initialize(void);
int REXXC_LabelIndex(char *name, char **labels);
char *REXXC_Function(int fn, char *labelName, char *args);
char *REXXC_Run(SYMBOL_ENTRY *name, char *args);
char *REXXC_Concat(RexxBuffer buffer, const char *left, const char *right);
char *REXXC_CreateArgLine(RexxBuffer buffer, ...);
void REXXC_Say(SYMBOL_ENTRY *first, ...);
char *REXXC_Copy(const char *text, const char *use);
char *REXXC_Pull(RexxBuffer buffer);
char *REXXC_StandardIn(void);
char *REXXC_LineIn(const char *name);
char *REXXC_LinesStdIn(void);
char *REXXC_Lines(const char *name);
void REXXC_Parse(const char *text, RexxParseArgType *slots, int upper);
void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value);
void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail);
SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail);
void REXXC_IncrementN(SYMBOL_ENTRY *variable, int step);
void REXXC_Increment(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step);

void REXXC_SetupSlot(RexxParseArgType *slot, int kind, void *target, SYMBOL_ENTRY **tail);
#define SETUP_PARSE_END(i) REXXC_SetupSlot(&parseTemplate[i], REXXC_PARSE_NULL, NULL, NULL)
#define SETUP_PARSE_IGNORE(i) REXXC_SetupSlot(&parseTemplate[i], REXXC_PARSE_IGNORE, NULL, NULL)
#define SETUP_PARSE_LITERAL(i, kind, value) REXXC_SetupSlot(&parseTemplate[i], kind, value, NULL)
#define SETUP_PARSE_SIMPLE(i, kind, variable) REXXC_SetupSlot(&parseTemplate[i], kind, &variable, NULL)
#define SETUP_PARSE_STEM(i, kind, stem) REXXC_SetupSlot(&parseTemplate[i], kind, &stem, NULL)
#define SETUP_PARSE_COMPOUND(i, kind, stem, tail) REXXC_SetupSlot(&parseTemplate[i], kind, &stem, tail)
enum {
    REXXC_PARSE_NULL, REXXC_PARSE_ASSIGN, REXXC_PARSE_IGNORE, REXXC_PARSE_POSITION,
    REXXC_PARSE_RELATIVE_PLUS, REXXC_PARSE_RELATIVE_MINUS, REXXC_PARSE_PATTERN
};

/* Every operator in its five value forms and five truth-value forms. */
#define QUILLFEN_STUB_OPERATOR(N)                                                                  \
    SYMBOL_ENTRY *REXXC_##N(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);         \
    SYMBOL_ENTRY *REXXC_##N##NV(int left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);               \
    SYMBOL_ENTRY *REXXC_##N##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);       \
    SYMBOL_ENTRY *REXXC_##N##VN(SYMBOL_ENTRY *left, int right, SYMBOL_ENTRY *result);               \
    SYMBOL_ENTRY *REXXC_##N##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result);       \
    int REXXC_##N##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right);                                      \
    int REXXC_##N##NV_(int left, SYMBOL_ENTRY *right);                                              \
    int REXXC_##N##SV_(const char *left, SYMBOL_ENTRY *right);                                      \
    int REXXC_##N##VN_(SYMBOL_ENTRY *left, int right);                                              \
    int REXXC_##N##VS_(SYMBOL_ENTRY *left, const char *right);
QUILLFEN_STUB_OPERATOR(Equal)
QUILLFEN_STUB_OPERATOR(StrictEqual)
QUILLFEN_STUB_OPERATOR(NotEqual)
QUILLFEN_STUB_OPERATOR(StrictNotEqual)
QUILLFEN_STUB_OPERATOR(Greater)
QUILLFEN_STUB_OPERATOR(Less)
QUILLFEN_STUB_OPERATOR(StrictGreater)
QUILLFEN_STUB_OPERATOR(StrictLess)
QUILLFEN_STUB_OPERATOR(NotLess)
QUILLFEN_STUB_OPERATOR(StrictNotLess)
QUILLFEN_STUB_OPERATOR(NotGreater)
QUILLFEN_STUB_OPERATOR(StrictNotGreater)
QUILLFEN_STUB_OPERATOR(Xor)
QUILLFEN_STUB_OPERATOR(Subtract)
QUILLFEN_STUB_OPERATOR(Add)
QUILLFEN_STUB_OPERATOR(Multiply)

#endif
