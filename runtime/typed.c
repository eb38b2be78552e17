/* Typed variables: the REXX values of variables that generated programs keep in C integers. */
#include "quillfen.h"

void REXXC_SetWhole(SYMBOL_ENTRY *variable, long long whole) { setNumber(variable, whole); }
