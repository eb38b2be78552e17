/* A routine's arguments keep every byte, '00'x included, through ARG() and PARSE ARG. */
call f 'a'||'00'x||'b', '00'x
say c2x(g('x'||'00'x))
z = '00'x
parse value 'abc' with x (z) y
say x '['y']'
exit
f:
  say arg() length(arg(1)) c2x(arg(1)) c2x(arg(2)) length(arg(2)) arg(2, 'E') arg(3, 'E')
  parse arg one, two
  say c2x(one) c2x(two) length(one)
  say (arg(1) = 'a') (arg(1) == 'a'||'00'x||'b') (arg(2) = '')
  return
g: return arg(1)||arg(1)
