call first
call second 7
call third
say 'back'
exit
first:
  say 'in first'
  return
second:
  procedure
  parse arg n
  say 'in second' n
  return
third:
fourth:
  say 'in third'
  return
