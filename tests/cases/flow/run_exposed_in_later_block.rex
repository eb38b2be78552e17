/* an exposed variable keeps the caller's value in every block of the procedure, not its own name */
x = 5
call f
say x
exit
f: procedure expose x
do i = 1 to 2
  say x
end
x = 7
return
