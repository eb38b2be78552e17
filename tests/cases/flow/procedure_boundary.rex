x = 5
call p
say x
exit
p: procedure
say x
x = 7
return
