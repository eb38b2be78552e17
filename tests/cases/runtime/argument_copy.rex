/* a routine sees the argument's value at the call, even when it changes the variable first */
x = 'old'
call change x
say x
exit
change: x = 'new'
  parse arg a
  say 'argument' a
  return
