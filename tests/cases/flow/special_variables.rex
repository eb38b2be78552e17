/* CALL changes RESULT and a command RC: -o must not carry their earlier values over them */
result = 'none'
rc = 'none'
call f
say result
rc = 'before'; 'exit 2'; say rc
x = result
call g
say x result
y = 5
call f
say y result
exit
f: return 'from f'
g: return 'from g'
