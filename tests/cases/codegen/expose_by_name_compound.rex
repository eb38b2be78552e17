/* A compound variable in the list is not exposed yet: the run ends with a report. */
list = 'a. c.1'
c.1 = 'one'
call f
exit
f: procedure expose (list)
  say 'not reached'
  return
