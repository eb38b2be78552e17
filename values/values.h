/* REXX values: the value record with its integer, floating and text views, and its operators.
   Written in C: the compiler folds constants with it and generated programs link it. */
#ifndef QUILLFEN_VALUES_VALUES_H
#define QUILLFEN_VALUES_VALUES_H

#include <stdint.h>

#include "values/fatal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The running program's procedure depth; always 0 in the compiler. */
extern int16_t scope;

#ifdef __cplusplus
}
#endif

#endif
