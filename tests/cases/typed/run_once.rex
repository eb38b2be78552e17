/* Statements outside loops and before the first label run once: they take the general path,
   reading and setting the typed variables that the loops around them keep in C integers. */
total = 0
do i = 1 to 5
  total = total + i
end
say 'after the loop' total i
total = total * 2
say 'doubled' total
do k = 1 to 3
  total = total + k
end
say 'after the second loop' total k
if total > 30 then total = total + 999999970
say 'past the precision' total
count = 999999997
do 3
  count = count + 1
end
say 'counted' count
step = 7 % 2
do n = step to 10 by step
  parse value n 'x' with first second
end
say 'parsed' first second n
call show total
do j = 1 to 2
  call show j
end
say 'after the label' j
exit
show: procedure
  arg v
  w = v + 1
  say 'show' v w
  return
