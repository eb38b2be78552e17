/* Assignments of expression results that hold texts: the variable takes the result's text block
   and the value slot the variable's old one, whatever their sizes, at every depth */
a = 'x'
do i = 1 to 4
  b = a || i
  a = copies(b, i) || '.'
  c = left(a, 3) || right(a, 2)
  say i length(a) b c
end
d = a; a = 'short' || ''; say length(d) a
say rec(3) '|' own(2) own(30) '|' a
say 'numbers' 1 + 2 || '' (3 * 4) || 5
exit

rec: procedure
  parse arg n
  t = 'level' n
  if n > 0 then t = t || ',' rec(n - 1)
  return t

own: procedure
  a = copies('o', arg(1)) || '!'
  b = a || a
  a = length(b) || ''
  return a b
