/* Variables set by PARSE and by a routine's arguments keep the text they were given, whatever
   arithmetic reads them; plain whole numbers among them are computed as C integers */
texts = ' 12|012|+12|12.0|1e1|-0|-|0|-7|abc|999999999|1000000000|-999999999|12 |'
do while texts \= ''
  parse var texts t '|' texts
  n = t
  parse var t k
  s = 0
  if datatype(k, 'W') then do
    do j = 1 to 3
      s = s + k * j
    end
  end
  say '['k']' '['s']' '['n']'
end
/* a stem read and set through a parsed index keeps the index's text as the tail */
a. = 'none'
a.1 = 'one'
a.12 = 'twelve'
parse value ' 1|12|012' with x '|' y '|' z
w = x
do q = 1 to 1
  x = x + 0
end
say a.w a.y a.z a.x
/* arguments through PROCEDURE routines */
say sum(5, 7) sum(' 5', 7) sum('05', 7) sum(5.0, 7) sum(-3, 3)
say twice(21) twice('21 ') twice(4e1)
total = 0
do i = 1 to 1000
  total = total + word(sum(i, i // 7), 2)
end
say total
/* PULL and ARG set their variables the same way */
push '  42 '
pull p
c = 0
do 2
  c = c + 1
end
say '['p']' c
call upper 'x9'
exit

sum: procedure
  parse arg a, b
  r = 0
  do m = 1 to b
    r = r + a
  end
  return '['a']' r + a

twice: procedure
  arg v
  d = v * 2
  return '['v']' d

upper: procedure
  arg u
  z = 0
  do 3
    z = z + 1
  end
  say '['u']' z
  return
