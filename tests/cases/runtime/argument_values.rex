/* arguments and results of internal routines: numbers keep their values, texts their case and blanks */
call both 'mixed Case', 'low'
say shout('abc') keep('abc') shout(' 7 ') || '|' || keep(' 7 ') || '|'
say shout('1e3') keep('1e3') (shout('1e3') + 1) keep('1e3' + 0) (shout('2.50') + 1) (keep(' 1.5e1 ') * 2) (shout(12345678 * 1000) + 0)
say words3(' a  b ') || '|' || firstword(' a  b ') || '|'
say plus(41) plus(' 8 ') plus('1e2') plus(32767) plus(99999) plus(-5) plus(2.5)
say fact(7) fact(12) fact(15)
say fib(20) twice(twice(twice(3)))
say depth(1)
say count() count(1) count(1, 2) count(1, , 3) count(, ) gaps(1, , 3) gaps(, 'b')
call many 'one', 2, 'three', 4
call pattern 'key=value'
x = 10
call change x
say 'x is now' x
exit
both: parse arg a, b
  say a '/' b '/' arg(1) '/' arg(2)
  arg a, b
  say a '/' b '/' arg(1) '/' arg(2)
  return
shout: arg v
  return v
keep: parse arg v
  return v
words3: parse arg one two
  return one || two
firstword: parse arg one .
  return one
plus: procedure
  parse arg n
  return n + 1
fact: procedure
  arg n
  if n < 2 then return 1
  return n * fact(n - 1)
fib: procedure
  arg n
  if n < 3 then return 1
  return fib(n - 1) + fib(n - 2)
twice: return arg(1) * 2
depth: procedure
  arg d
  if d = 500 then return d
  return depth(d + 1)
count: return arg()
gaps: procedure
  parse arg a, b, c
  return '<' || a || '|' || b || '|' || c || '>' || arg(2, 'O') || arg(3, 'E')
many: procedure
  parse arg first, second
  say first second arg() arg(3) arg(4)
  return
pattern: procedure
  parse arg name '=' setting
  say name setting
  return
nothing: return
change: x = 'changed'
  arg v
  say 'argument' v 'x' x
  return
