/* x = x || y appends in place: a megabyte built a character at a time, and the forms around it */
big = ''
do i = 1 to 1048576
  big = big || 'x'
end
say length(big)
x = 5
x = x || 1
say x x + 1
x = 'ab'
x = x || x
x = x || x
say x length(x)
s.1 = 'one'
z = ''
z = z || s.1
z = z || 2
say z
w = 'tail'
w = w'-'length(w)
say w
call deeper
say v
exit
deeper: procedure
v = v || '!'
say v
return
