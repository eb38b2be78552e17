/* SIGNAL OFF NOVALUE reads a variable without a value as its name again; a trap that fired is
   off until it is set again; a routine's trap goes with its end */
signal on novalue
signal off novalue
say undefinedvar
x.1 = 1
call setter
say 'after the call' nothing
signal on novalue
say x.1 x.2
exit
novalue: say 'trapped' condition('D') sigl
say 'now off' again
exit
setter: signal on novalue name never
  return
never: say 'never'
