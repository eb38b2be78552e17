/* PROCEDURE EXPOSE (list): the variable LIST is exposed, then every name its value holds. */
list = 'total  s.'||'09'x||'count'
total = 10; s.1 = 'one'; count = 'caller count'; other = 'caller other'
call add 5
say 'after add:' total s.1 s.2 count other
say 'list after add:' list
/* The list read after the routine changed it is the new one. */
call again
say 'after again:' total found
/* An empty list exposes the list variable alone. */
list = ''
call nothing
say 'after nothing:' total list
/* Names in any case, repeated, no symbols at all, or named nowhere else: only the known ones. */
list = 'Total total 1x a+b NOWHERE'
call mixed
say 'after mixed:' total
/* A routine exposes a name its caller had exposed by name: the same variable, two calls up. */
list = 'deep'
call outer
say 'after outer:' deep
exit

add: procedure expose (list) other
  arg step
  say 'in add:' total s.1 count other
  total = total + step; s.2 = 'two'; count = count 'changed'; other = 'routine other'
  found = 'set in add only'
  list = 'total found'
  return

again: procedure expose (list)
  say 'in again:' total found
  found = 'set in again'
  return

nothing: procedure expose (list)
  say 'in nothing:' total '['list']'
  list = 'set in nothing'
  return

mixed: procedure expose (list)
  total = total + 1
  return

outer: procedure expose (list)
  call inner
  return

inner: procedure expose deep
  deep = 'set two calls down'
  return
