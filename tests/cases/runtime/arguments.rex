/* separate arguments to internal routines */
say add(1, 2) add(3, 4)
call show 'a b', 'c', 'd e f'
say count() count(1) count(1, 2, 3)
say exists(7, 8)
call pairs 'x y', 'z'
say gcd(48, 18) power(2, 10)
exit
add: return arg(1) + arg(2) arg()
show: parse arg first, second, third
  say '[' || first || ']' '[' || second || ']' '[' || third || ']' arg()
  return
count: return arg()
exists: say arg(1, 'E') arg(2, 'e') arg(3, 'E') arg(3, 'O') arg(1, 'o') arg(3) || '|'
  return arg(2) arg(1, 'N')
pairs: procedure
  parse arg a b, c
  say 'a=' || a 'b=' || b 'c=' || c
  arg d, e
  say d e
  return
gcd: procedure
  parse arg x, y
  if y = 0 then return x
  if x < y then return gcd(y, x)
  return gcd(x - y, y)
power: procedure
  arg base, n
  if n = 0 then return 1
  return base * power(base, n - 1)
