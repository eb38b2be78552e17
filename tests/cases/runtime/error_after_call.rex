say 'start'
x = twice(2) + 'abc'
say 'not reached'
exit
twice: procedure
  arg n
  say 'twice' n
  return n * 2
