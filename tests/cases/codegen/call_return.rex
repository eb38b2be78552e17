/* CALL and functions: labels, unknown names, names written as strings */
call sub
call sub x
call sub 'text'
call sub x, y
call 'sub' 1
call 'ls' '-a'
call ext x
r = sub(x) f2(1) 'ext'(1) "SUB"(2)
return x + 1
sub: procedure expose x
  return
f2: return 'f2'
