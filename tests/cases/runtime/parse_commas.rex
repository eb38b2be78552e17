/* PARSE templates with commas, argument by argument */
call skip 'one', 'two', 'three'
call skip 'only'
parse value 'a b' with x, y
say '[' || x || ']' '[' || y || ']'
s = 'left right'
parse var s p, q r
say '[' || p || ']' '[' || q || ']' '[' || r || ']'
call shout 'mixed Case', 'more'
exit
skip: parse arg , second, , fourth
  say 'second=' || second 'fourth=' || fourth || '.' arg()
  return
shout: arg first, second
  say first second
  return
