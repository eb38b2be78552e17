/* Results that routines make in their value slots and hand back while traps, NUMERIC settings
   and the calls of an expression's other operands run on the way */
say 'safe' safe(10, 4) safe(1, 0) safe(7, 'x') safe(6, 3)
say 'precise' precise(3) '|' (1 / 3) '|' precise(8) || precise(4)
say 'nested' outer(3) outer(length(inner(2)))
call safe 9, 3
say 'result' result
call precise 7
say 'result' result
exit

safe: procedure
  signal on syntax name failed
  parse arg a, b
  return 'q=' || a / b
failed:
  return 'failed' a b

precise: procedure
  numeric digits 20
  return 1 / arg(1)

outer: procedure
  parse arg n
  return '[' || inner(n) inner(n + 1) || ']' || inner(n * 2)

inner: procedure
  parse arg m
  return m || ':' || m * m
