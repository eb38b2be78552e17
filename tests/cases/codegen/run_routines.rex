/* routines: labels the frame would collide with, recursion, PROCEDURE, results */
call RETURN
call EXIT 'x'
say fact(5)
say twice(21)
v = 'outer'
call keep
say v
exit
RETURN: say 'label RETURN'
  return
EXIT: parse arg a
  say 'label EXIT' a
  return
fact: procedure
  parse arg m
  if m < 2 then return 1
  return m * fact(m - 1)
twice: procedure
  arg t
  return t + t
keep: procedure
  v = 'inner'
  return
