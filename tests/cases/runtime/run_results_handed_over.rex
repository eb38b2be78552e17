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
a1 = 'kept'; a20 = 'kept too'
say many(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20) many('x y') a1 a20
exit

many: procedure
  parse arg a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12 a13 a14 a15 a16 a17 a18 a19 a20
  return a20 a19 a18 a17 a16 a15 a14 a13 a12 a11 a10 a9 a8 a7 a6 a5 a4 a3 a2 a1 "|"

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
