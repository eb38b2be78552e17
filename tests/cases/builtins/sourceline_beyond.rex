/* SOURCELINE past the last line */
say sourceline(3)
say sourceline(4)
