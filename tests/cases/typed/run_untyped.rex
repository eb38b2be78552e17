/* Variables that may hold something other than a whole number stay REXX values */
x = 1
do i = 1 to 3
  x = x + 1
  if i = 3 then x = 'three'
end
say 'text on one path' x
y = 0
do i = 1 to 4
  y = y + 1
end
y = y + 0.5
say 'fraction' y
z = 10
z = z / 4
say 'division' z
padded = '007'
padded = padded + 0
say 'leading zeros' padded
p = 5
p = p + 1
parse value 'a b' with p rest
say 'parsed' p rest
q = 1
q = q * 2
q = length('abc') + q
say 'function result' q
e = 6
e = e ** 2
say 'power' e
g = 3
g = g * 1.0
say 'scale' g
t = 2
t = t + 10000000000
say 'wide literal' t
c = 3
c = c + c
call expose_c
say 'exposed' c
exit
expose_c: procedure expose c
  c = c || '!'
  return
