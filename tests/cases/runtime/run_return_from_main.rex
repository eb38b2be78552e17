/* RETURN with a value from a routine hands it back; from the main program it ends the program */
say f(1)
return 6
say 'never'
f: return 2
