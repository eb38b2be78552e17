/* A whole-number variable read again after its record was written from its C integer: the same
   statement and the next ones see the value, its text and its stem element, until it changes */
do i = 8 to 11
  say 'item' || i left(i, 3)'|' right(i, 4) i // 7 + 1 i * 3
  seen.i = 'at' i
  say seen.i length(i) 'item' || i
end
say 'after the loop' i seen.11 seen.8
n = 0
do k = 1 to 3
  n = n + k
  say n n + 1 'n='n
  mark.n = k
  n = n * 10
  say n mark.1 mark.12 mark.123 'n='n
end
parse value '  12 ' with p
say '['p']' p + 0 '['p']'
q = p + 0
say '['q']' q * 2 '['q']'
w.12 = 'twelve'
say w.q w.p
big = 999999998
do 3
  big = big + 1
  say big big + 1 'big='big
end
count = 5
call bump
say count 'count='count count + 1
exit
bump:
  count = count + 1
  say 'in bump' count
  return
