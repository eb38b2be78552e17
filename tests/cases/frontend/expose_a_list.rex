/* EXPOSE of the names a variable holds is not translated yet: a compile error, not a wrong run. */
list = 'a b'
call f
exit
f: procedure expose (list) c
return
