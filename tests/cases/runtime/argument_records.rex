/* ARG(n) reads the argument's own record, arguments copy constants and variables (set, unset, or
   set only by the caller of a procedure), RETURN hands a built text over, and joins of short and
   long texts, numbers among them: the values stay right however often they are read, passed on
   or joined */
say first('abc', 7) first(12, 'x' || '00'x || 'y') first(, 'b')
say again('text') again(41) again(2.50)
say down(5, '')
say pair() pair() || pair()
x = built('a', 'b') built('c', 'd')
say x '|' built('e', 'f') || built('g', 'h')
say same('w')
long = copies('ab', 100)
say length(join2(long, long)) length(spaced(long, long)) right(spaced(long, 'end'), 8)
say length(spaced(copies('x', 127), copies('y', 127))) length(spaced(copies('x', 127), copies('y', 128)))
say nested(3)
b = 'outer'
t = 'text'
say first(t, unset) outside(t) first(b, t)
n = 7
m = -12
say n m n || m (n * m) || n spaced(n + 0, m * 1) join2(n - 7, m + 1) numbers(n, m)
say length(copies('z', 250) (n * 1000)) right(copies('z', 250) || (m * 1000), 8) length(spaced(copies('z', 250), m * 1000))
exit
outside: procedure
  parse arg a
  return first(a, b) first(b, a)
first: return arg(1) arg(2) arg(1) || arg(2) length(arg(2)) arg(1, 'E') arg(2, 'O')
again: procedure
  parse arg v
  v = v 'changed'
  return arg(1) v arg(1) || '!' datatype(arg(1))
down: procedure
  if arg(1) = 0 then return arg(2)
  return down(arg(1) - 1, arg(2) || arg(1)) arg(1)
pair: procedure
  return 'p' || random(0, 0)
built: procedure
  return arg(1) arg(2)
same: procedure
  parse arg w
  return w w w || w
join2: return arg(1) || arg(2)
spaced: return arg(1) arg(2)
numbers: procedure
  parse arg a, b
  return a b a || b (a + b) || a 'item' || a * b
nested: procedure
  parse arg n
  if n = 0 then return '.'
  return '(' nested(n - 1) arg(1) ')' arg(1)
