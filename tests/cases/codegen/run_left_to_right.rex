/* an operand that calls a routine runs before the operands to its right are read, and after those to its left */
n = 0
say f() abs(n) (n + 0) n
say n + 0 '-' f() '-' n
say max(n, f(), n) min(n + 0, f(), n * 1) right(n, f() - 4, n)
x = n * 1 + f() + n
say 'sum' x
if n = f() then say 'equal'; else say 'unequal' n
if f() > n then say 'greater' n
say n || '/' || f() || '/' || n
parse value n + 0 '-' f() n with a '-' b c
say 'parsed' a b c
say g(n + 0, f(), n) g(f(), n, f())
do i = n * 1 to f() + n by n - n + 1 for 2
  say 'loop' i n
end
do i = 1 to 2
  say 'in loop' i (n * 2) f() n * 2
end
m = 5
say (m + 0) bump() m (m * 1) bump() m
exit
f: n = n + 1
return 7
g: return arg(1) || ':' || arg(2) || ':' || arg(3)
bump: m = m + 10
return 'b'
