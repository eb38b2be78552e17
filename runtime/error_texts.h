/* REXX's error texts, by error number and subcode. */
#ifndef QUILLFEN_RUNTIME_ERROR_TEXTS_H
#define QUILLFEN_RUNTIME_ERROR_TEXTS_H

/* The text of error.subcode (subcode 0: the error's own text), with its <name> placeholders as
   REXX lists them; "" for a number REXX gives no text. Numbers above 100 are 100 plus a system
   error number, whose text the system gives. */
const char *rexxErrorText(int error, int subcode);

#endif
