/* ERRORTEXT takes a number of zero or more */
say errortext(16)
say errortext(-1)
