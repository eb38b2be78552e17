/* PARSE of a variable into itself: the source as the last, first and middle target */
rest = '  alpha   beta gamma  '
do while rest \= ''
  parse var rest word rest
  say '['word']' '['rest']' length(rest)
end
say '[' || rest || ']' length(rest)
/* the source as the first target, and in the middle */
s = 'one two three four'
parse var s s t
say '['s']' '['t']'
s = 'one two three four'
parse var s a s c
say '['a']' '['s']' '['c']'
/* an empty remainder, and one blank after the last word */
s = 'single'
parse var s w s
say '['w']' '['s']' length(s)
s = 'single '
parse var s w s
say '['w']' '['s']' length(s)
/* tabs inside the remainder stay as they are */
tab = d2c(9)
s = 'a' || tab || 'b c' || tab
parse var s w s
say '['w']' length(s) (s == 'b c' || tab)
/* control characters and a zero byte are no blanks: they stay inside a word */
s = 'ab' || d2c(0) || 'cd ef'
parse var s w s
say length(w) '['s']'
s = 'ab' || d2c(31) || 'cd' || tab || 'ef g'
parse var s w s
say length(w) length(s)
/* after a pattern, and with upper */
s = 'key=value rest'
parse var s k '=' s
say '['k']' '['s']'
s = 'ABC DEF GHI'
parse upper var s w s
say '['w']' '['s']'
s = 'abc def ghi'
parse upper var s w s
say '['w']' '['s']'
/* the remainder is then extended, replaced, compared and used as a number */
s = 'x 12'
parse var s w s
say s + 1 (s = 12)
s = s || ' more text that makes the value longer than before'
say '['s']'
parse var s w s
say '['w']' '['s']'
s = 'short'
say '['s']'
/* a long text that shrinks word by word and then grows again */
long = ''
do i = 1 to 300
  long = long 'w' || i
end
count = 0
do while long \= ''
  parse var long w long
  count = count + 1
  if count = 150 then long = long 'extra1 extra2'
end
say count w
/* a remainder that is set again by a later PARSE, then grows past its block */
b = ''
do i = 1 to 10
  b = b || 'abcdefghi '
end
parse var b w b
parse value left(b, 70) with b
say length(b) '[' || b || ']'
b = b || b
say length(b) right(b, 12)
/* a stem element as the source and the target */
st.1 = 'red green blue'
parse var st.1 w st.1
say '['w']' '[' || st.1 || ']'
i = 2
st.i = 'p q'
parse var st.i st.i w
say '[' || st.i || ']' '['w']'
/* the remainder seen from a procedure and after a call */
r = 'first second third'
call takeword
say '['r']' '['taken']'
parse var r w r
say '['w']' '['r']'
exit
takeword: procedure expose r taken
  parse var r taken r
  return
