/* omitted arguments of routines: counted up to the last one given */
say g(1,) g(,) g(,,3) g(1, , 3)
call h , 'b'
call h 'a', , 'c'
exit
g: return arg() || arg(1,'O') || arg(2, 'E') || '[' || arg(2) || ']'
h: procedure
  parse arg x, y, z
  say arg() arg(1, 'e') arg(2, 'o') '<' || x || '|' || y || '|' || z || '>'
  return
