/* code runs on from one routine into the next label, and calls enter in the middle of a routine */
say 'main begins'
say 'middle gave' middle('called')
x = twice(21)
say 'twice gave' x
call second
say 'main runs on into the routines'
first:
  say 'first, arguments:' arg()
second:
  say 'second, arguments:' arg()
middle:
  parse arg how
  say 'middle' how
  if how = '' then return
  return 'end of' how
twice: procedure
  arg n
  return n * 2
