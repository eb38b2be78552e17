/* The REXX blank: the one test that the scanner, the value library and the runtime share. */
#ifndef QUILLFEN_VALUES_BLANK_H
#define QUILLFEN_VALUES_BLANK_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* A blank separates words, is stripped around numbers and splits PARSE templates: the space and
   the horizontal tab. */
static inline bool isRexxBlank(char c) { return c == ' ' || c == '\t'; }

#endif
