a.1 = 'x'
call p
exit
p: procedure expose a.1
  say a.1
  return
