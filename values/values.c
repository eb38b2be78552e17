/* REXX values: the value record, its views and conversions. */
#include "values/values.h"

int16_t scope = 0;
