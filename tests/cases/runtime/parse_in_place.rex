/* PARSE whose source is one of its own targets, in every position */
rest = 'alpha beta gamma delta'
do while rest \= ''
  parse var rest word rest
  say '<'word'>' '<'rest'>'
end
s = 'one two three four'
parse var s s a c
say '<'s'>' '<'a'>' '<'c'>'
s = 'one two three four'
parse var s a s c
say '<'a'>' '<'s'>' '<'c'>'
s = 'one,two,three'
parse var s a ',' s ',' c
say '<'a'>' '<'s'>' '<'c'>'
s = 'one two. three four'
parse var s a s '.' . y
say '<'a'>' '<'s'>' '<'y'>'
s = 'one two three'
parse var s s . .
say '<'s'>'
s = 'lower case words'
parse upper var s a s
say '<'a'>' '<'s'>'
s = 'UPPER CASE 123 words'
parse upper var s a s
say '<'a'>' '<'s'>'
s = 'NO LOWER CASE'
parse upper var s a s c
say '<'a'>' '<'s'>' '<'c'>'
s = 'first second third'
parse var s t.1 s t.2
say '<'||t.1||'>' '<'s'>' '<'||t.2||'>'
/* the routine's arguments are its caller's variable */
v = 'red green blue'
call cut v
say '<'v'>' '<'w'>'
exit
cut: parse arg w v
return
