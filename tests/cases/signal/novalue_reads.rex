/* with the NOVALUE trap on, a simple variable, an element or a dropped variable read without a
   value signals the trap, whose description is the name read; an element of a stem that has a
   value, or one that was set, raises nothing; a call's trap keeps the caller's CONDITION() */
signal on novalue name simple
say 'start'
say undefinedvar
exit
simple: say 'trapped at' sigl condition('C') condition('D') condition()
signal on novalue name element
t.1 = 'one'
j = 1
say t.j t.1
say t.2
exit
element: say 'element' condition('D') sigl sourceline(sigl)
signal on novalue name stem
a. = 'default'
say a.7 a.j
x = 5
say x
drop x
say 'x is' x
exit
stem: say 'dropped' condition('D') sigl
call sub
say 'back' condition('D')
signal on novalue name tail
say t.idx
exit
tail: say 'tail' condition('D') sigl
signal on novalue name parsed
parse var source first rest
exit
parsed: say 'parsed' condition('D') sigl
exit
sub: procedure
  signal on novalue name inner
  y = 1
  say y + q
  return
inner: say 'inner' condition('D') sigl
  return
