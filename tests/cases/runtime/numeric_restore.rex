/* NUMERIC DIGITS, FUZZ and FORM set inside an internal routine last until it returns: the
   caller's settings come back, after a CALL and after a function call, with or without
   PROCEDURE, through nested calls and after a SIGNAL inside the routine */
numeric digits 12
numeric fuzz 2
call settings 'main'
call change 5, 1, 'ENGINEERING'
call settings 'after call'
x = changed(20, 3)
say 'returned' x
call settings 'after function'
call outer
call settings 'after nested'
call jumping
call settings 'after signal'
say 'recursion' deep(3)
call settings 'after recursion'
say 2/3 1e7 * 1e7
exit

settings:
  say arg(1)':' digits() fuzz() form()
  return

change: procedure
  numeric digits arg(1)
  numeric fuzz arg(2)
  numeric form value arg(3)
  call settings 'inside'
  say 2/3 1e7 * 1e7
  return

changed:
  numeric digits arg(1)
  numeric fuzz arg(2)
  call settings 'inside function'
  return 1/7

outer: procedure
  numeric digits 7
  call inner
  call settings 'outer after inner'
  return

inner: procedure
  numeric digits 4
  numeric form engineering
  call settings 'inner'
  return

jumping:
  numeric digits 6
  signal there
  say 'not reached'
there:
  call settings 'jumped'
  return

deep: procedure
  parse arg level
  numeric digits level + 3
  if level = 0 then return digits()
  inner = deep(level - 1)
  return digits() inner
