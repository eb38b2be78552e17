/* stems.rex: a stem used as an array and as a table at once: N elements with whole-number tails
   and N with text tails are filled, read back and counted (N is the argument, 1000 without one) */
parse arg n
if n = '' then n = 1000
do i = 1 to n
  a.i = i
  k = 'k'i
  a.k = i * 2
end
total = 0
found = 0
do i = 1 to n
  k = 'k'i
  total = (total + a.i + a.k) // 1000000
  if a.k // 3 = 0 then found = found + 1
end
say 'elements' 2 * n 'total' total 'found' found
