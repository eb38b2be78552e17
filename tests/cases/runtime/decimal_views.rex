/* Arithmetic results keep their decimal value and get their text only when it is read: each
   way of reading them prints what the text made at once would have printed. */
say 'scale:' 1.5 * 2 1.50 + 0 0.1 + 0.2 2.50 * 1 (0.5 - 0.5) (-0.5 * 3) 7 / 4
say 'small:' 0.000001 * 1.5 0.0000001 * 1.5 0.00001234 / 10 1 / 1000000
x = 1.5 * 2
say 'reused:' x + 1 x * x x - 3 (x = 3) (x == '3.0') (x == 3) length(x)
/* A change of precision between making a value and reading it */
third = 1 / 3
near = 1.00001 * 1
numeric digits 4
say 'digits 4:' third third + 0 third * 3 (near = 1) (1 = near) (near > 1) (third = 0.3333)
numeric digits 9
/* A value printed in exponent form is printed at once: FORM changes later do not reach it */
big = 12345 * 1e6
tiny = 1.5 / 1e8
numeric form engineering
say 'form:' big tiny big + 0 tiny * 1
numeric form scientific
/* Long precision reads the text of a decimal view made at nine digits */
seventh = 1 / 7
numeric digits 30
say 'long:' seventh seventh * 3 seventh / 3 seventh + 1e-25
numeric digits 9
/* Read as text, then used in arithmetic again */
y = 4.5 * 1
z = y || '0'
say 'text:' y z z + 1 y + 1 substr(y, 2) (y || '1') + 0
w = 2.25 * 1
parse var w whole '.' fraction
say 'parse:' whole fraction w * 2
/* Numbers that leave 64 bits */
numeric digits 18
h = 123456789.123456789 * 1
say 'wide:' h h * h h / 7 h + 0.000000001
numeric digits 9
/* Through stems, routines, loops and built-ins */
a.1 = 2.5 * 1
a.2 = a.1 / 2
say 'stem:' a.1 a.2 a.1 + a.2
say 'routine:' half(3.5 * 1) twice(0.25 * 1)
do v = 0.1 to 0.5 by 0.1
  call charout , v' '
end
say
say 'builtins:' format(1 / 3, , 4) format(2.50 * 1, , 1) format(1.5 * 2) datatype(1.5 * 2, 'W') abs(-0.5 * 3),
  max(0.5 * 1, 0.25 * 1) trunc(2.75 * 1, 1) sign(-1.5 * 1) format(0.000001 * 1.5, , , , 0)
/* FORMAT reads a decimal view as it stands, a text of more digits than it holds from the text */
f = 123.456 * 1
g = '  -7.250 '
h = '1.23456789012345678901234'
say 'read:' g + 0 h + 0
numeric digits 4
say 'format:' format(f) format(f, , 1) format(f, 5) format(g) format(g, , 1) format(h) format(h, , 22) format(h, 2, 3)
numeric digits 9
say 'format:' format(-0.5 * 1, 3, 2) format(0 * 1.5, , 2) format(1.5 * 1e-8, , , , 0) format(1.5 * 1e-8),
  format(2.5 * 1, , 0) format(-0.004 * 1, , 2) format(99.995 * 1, , 2) format(12345.678 * 1, , , , 3),
  format(0.000123 * 1, , 2, 2, 0)
exit
half: procedure
  return arg(1) / 2 arg(1)
twice: procedure
  parse arg n
  return n + n n
