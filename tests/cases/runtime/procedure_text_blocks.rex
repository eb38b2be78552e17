/* Variables given values at each new procedure depth, in turn short texts, long texts, numbers
   and nothing at all, while the caller's values of the same names stay as they were: each depth's
   text takes a block that an earlier depth gave up */
a = 'caller a'; b = copies('B', 70); c = 12
do round = 1 to 3
  say round short(round) '|' long(round) '|' number(round) '|' unset() '|' shared(round)
  say round nest(3, 'x')
end
say a '|' length(b) left(b, 3) '|' c '|' d
exit

short: procedure
  parse arg a
  a = a || 'short'
  return a

long: procedure
  a = copies('L', 60 + arg(1) * 5)
  b = a || a
  return length(a) length(b) right(b, 4)

number: procedure
  a = arg(1) * 1000
  c = a || ''
  return a c length(a)

unset: procedure
  say 'unset' a b c d
  a = 'now set'
  return a d

shared: procedure expose d
  d = 'shared' arg(1)
  a = d 'and a'
  return a

nest: procedure
  parse arg n, text
  a = text || n
  if n > 0 then b = nest(n - 1, a)
  else b = ''
  return a b
