/* Routines without PROCEDURE change the caller's variables */
a = 3
do 2
  call bump
end
say 'count loop' a
b = 1
if a > 4 then call double
say 'then branch' b
c = 0
do while c < 2
  call next
end
say 'while loop' c
d = 5
do until d > 6
  call raise
end
say 'until loop' d
e = 1
do k = 1 to 2
  if k = 2 then call twice
end
say 'nested' e
g = 0
call spin
say 'forever' g
h = 1
if one(h) = 1 then nop
say 'condition' h
m = 2
x = 1 + one(m)
say 'expression' x h
p = 'a'
do 1
  call split
end
say 'parse' p q
i = 1
s.1 = 'one'
s.2 = 'two'
do 1
  call step
end
say 'stem' s.i
exit
bump: a = a + 1
  return
double: b = b + b
  return
next: c = c + 1
  return
raise: d = d + 1
  return
twice: call double2
  return
double2: e = e + e
  return
spin: do forever
    call incr
    if g > 2 then return
  end
incr: g = g + 1
  return
one: h = h + 1
  return 1
split: parse value 'x y' with p q
  return
step: i = 2
  return
