/* Lines said go into standard output's buffer while it has room for them and through a buffer
   of their own when it has not: short lines, lines that fill the room left, a line longer than
   the whole buffer, numbers and texts in one line, many pieces, empty lines, and CHAROUT and
   LINEOUT between them; then an error, after which what was said is all out, in order */
do n = 1 to 24
  say n copies('ab', n * 15) n
end
call charout , 'no end'
say '' 'of line'
say copies('y', 4500) 'end'
say copies('z', 70000) 'end'
do n = 1 to 1500
  say n copies('cd', 20) n
end
say
say ''
say 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30
x = 12
say x x x || x (x + 1) x / 7
call lineout , 'by lineout'
do i = 1 to 3
  call charout , i
  say '' i * i
end
say 'last' left('said', 10) || '|'
y = 'abc'
z = y + x
say 'never'
