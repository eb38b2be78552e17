/* a label named like a built-in function takes every call of that name, whatever its arguments */
s = 'abcd'
say length(s) length(s, 1)
say length( s )+1 LENGTH('xy') "LENGTH"(s)
say twice(s)
do i = 1 to 2
  say i length(i) length(s || i)
end
say lines("none") lines()
exit
twice: procedure
  parse arg t
  return length(t) * 2
length: return 1000 + arg()
lines: return 'L' arg(1)
