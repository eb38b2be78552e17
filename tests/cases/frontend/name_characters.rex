#a = 1
a# = 2
$ = 3
sum$ = #a + a# + $
@list.1 = 'one'
!x = 'bang'
?q = 'query'
say #a a# $ sum$ @list.1 !x ?q
call @sub! 5
exit
@sub!:
  parse arg v
  say 'sub' v
  return
