/* a variable set on one branch of a statement that a label begins may keep its value */
n = 5
call g
say 'main' n
call g 'x'
say 'main' n
call h 3
exit
g: if arg(1) == "x" then n = 0
say 'g' n
return
h: procedure
  m = 7
  do i = 1 to arg(1)
    call k i
  end
  return
k: procedure expose m
here: if arg(1) = 2 then m = 0; else nop
  say 'k' arg(1) m
  return
