/* Results of routines handed to their callers: each stays whole while other calls run and hand
   back longer, shorter or numeric results, in one expression and across statements */
say wrap('a') || wrap('bb') || wrap(wrap('c'))
say join(wrap('long text here'), wrap(''), wrap(3 * 4))
say twice(21) + twice(0.5) twice('x') length(twice(copies('ab', 40)))
s = wrap('first'); t = wrap('second'); say s t
say fact(10) fact(3) fact(0)
say depth('') depth('abc')
call wrap 'by call'
say 'result' result
r = wrap('function')
say 'result still' result 'r' r
call twice 7
say 'result' result (result + 1) wrap(result)
call nothing
say 'dropped' result
total = 0
do i = 1 to 5
  total = total + add(i, i * 10) + length(wrap(i))
end
say 'total' total
say 'omitted [' || omit() || '] [' || omit(, 'b') || '] [' || omit('a') || ']'
count = 0
say bump(5) bump(6) count
say pick(1, 'one', 'two') pick(2, 'one', 'two') pick(3, 'one', 'two')
exit

wrap: procedure
  parse arg text
  return '<' || text || '>'

join: procedure
  return arg(1) '+' arg(2) '+' arg(3)

twice: procedure
  parse arg value
  if datatype(value, 'N') then return value * 2
  return value || value

fact: procedure
  parse arg n
  if n <= 1 then return 1
  return n * fact(n - 1)

depth: procedure
  parse arg text
  if text == '' then return 0
  return 1 + depth(substr(text, 2)) || ''

add: procedure
  parse arg a, b
  return a + b

nothing: procedure
  return

omit: procedure
  parse arg a, b
  return arg() a || '/' || b arg(1, 'E') arg(2, 'O')

bump: procedure expose count
  parse arg step
  count = count + step
  return wrap(count)

pick: procedure
  parse arg which, first, second
  if which = 1 then return first
  if which = 2 then return second
  return 'none' || which
