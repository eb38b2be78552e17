/* a routine that returns nothing used as a function ends the program */
call nothing 1
say 'call is fine'
say 'value' nothing(1)
say 'not reached'
exit
nothing: parse arg n
  say 'argument' n
  return
