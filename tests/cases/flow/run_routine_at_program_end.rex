/* a routine that runs off the end of the program returns to its caller, as RETURN would */
call f
say 'back'
say 'again' other()
call f
exit
other: return 'v'
f:
nop
