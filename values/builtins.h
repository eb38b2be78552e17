/* The built-in functions: one list that the compiler and the runtime both read. */
#ifndef QUILLFEN_VALUES_BUILTINS_H
#define QUILLFEN_VALUES_BUILTINS_H

/* Each entry: the function's REXX name, then the fewest and the most arguments it takes
   (REXXC_ANY_NUMBER: no limit). The compiler turns a call of one of these names that is no
   label of the program into a call of REXXC_Builtin with REXXC_BUILTIN_name; the runtime's
   dispatch table is made from the same list, so the two cannot fall out of step. */
#define REXXC_ANY_NUMBER (-1)
#define REXXC_BUILTIN_FUNCTIONS(X)                                                                 \
    X(ABBREV, 2, 3) X(ABS, 1, 1) X(ADDRESS, 0, 0) X(B2X, 1, 1) X(BITAND, 1, 3) X(BITOR, 1, 3)      \
    X(BITXOR, 1, 3) X(C2D, 1, 2) X(C2X, 1, 1) X(CENTER, 2, 3) X(CENTRE, 2, 3) X(CHANGESTR, 3, 3)   \
    X(CHARIN, 0, 3) X(CHAROUT, 0, 3) X(CHARS, 0, 2) X(COMPARE, 2, 3) X(CONDITION, 0, 1) X(COPIES, 2, 2) \
    X(COUNTSTR, 2, 2) X(D2C, 1, 2) X(D2X, 1, 2) X(DATATYPE, 1, 2) X(DATE, 0, 3) X(DELSTR, 2, 3)    \
    X(DELWORD, 2, 3) X(DIGITS, 0, 0) X(ERRORTEXT, 1, 2) X(FORM, 0, 0) X(FORMAT, 1, 5)              \
    X(FUZZ, 0, 0) X(INSERT, 2, 5) X(JUSTIFY, 2, 3) X(LASTPOS, 2, 3) X(LEFT, 2, 3) X(LENGTH, 1, 1)  \
    X(LINEIN, 0, 3) X(LINEOUT, 0, 3) X(LINES, 0, 2) X(LOWER, 1, 4) X(MAX, 1, REXXC_ANY_NUMBER)     \
    X(MIN, 1, REXXC_ANY_NUMBER) X(OVERLAY, 2, 5) X(POS, 2, 3) X(QUEUED, 0, 0) X(RANDOM, 0, 3)      \
    X(REVERSE, 1, 1) X(RIGHT, 2, 3) X(SIGN, 1, 1) X(SOURCELINE, 0, 1) X(SPACE, 1, 3)               \
    X(STREAM, 1, 3) X(STRIP, 1, 3) X(SUBSTR, 2, 4) X(SUBWORD, 2, 3) X(SYMBOL, 1, 1) X(TIME, 0, 3)  \
    X(TRACE, 0, 0) X(TRANSLATE, 1, 4) X(TRUNC, 1, 2) X(UPPER, 1, 4) X(USERID, 0, 0) X(VALUE, 1, 3)     \
    X(VERIFY, 2, 4) X(WORD, 2, 2)                                                                  \
    X(WORDINDEX, 2, 2) X(WORDLENGTH, 2, 2) X(WORDPOS, 2, 3) X(WORDS, 1, 1) X(X2B, 1, 1)            \
    X(X2C, 1, 1) X(X2D, 1, 2) X(XRANGE, 0, 2)

/* REXXC_BUILTIN_ABBREV, REXXC_BUILTIN_ABS, ...: the functions' numbers, in the list's order. */
enum RexxBuiltinFunction {
#define REXXC_BUILTIN_NUMBER(name, fewest, most) REXXC_BUILTIN_##name,
    REXXC_BUILTIN_FUNCTIONS(REXXC_BUILTIN_NUMBER)
#undef REXXC_BUILTIN_NUMBER
    REXXC_BUILTIN_COUNT
};

#endif
