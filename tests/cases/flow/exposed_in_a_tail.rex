/* "expose list. deep" parses as a compound: DEEP is still exposed */
deep = 'before'
call p
say deep
exit
p: procedure expose list. deep
  deep = 'after p'
  return
