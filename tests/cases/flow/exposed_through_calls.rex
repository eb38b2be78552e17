/* a call changes what the routines it reaches expose, at any depth: -o keeps no value over it */
deep = 'before'
total = 1
call p
say deep
call q
say total
say deep
exit
p: procedure expose list. deep
  deep = 'after p'
  return
q: procedure expose total
  call r
  return
r: procedure expose total deep
  total = total + 10
  deep = 'r local to q'
  return
