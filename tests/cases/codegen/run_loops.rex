/* DO loops: limits, steps and counts are evaluated once, when the loop begins */
n = 3
do i = 1 to n
  n = n + 1
  say 'i' i 'n' n
end
do i = 2 to 9 by 3
  say 'by' i
end
s = 2
do i = 1 to 7 by s
  s = 5
  say 'step' i
end
do i = 1 to 10 for 3
  say 'for' i
end
c = 2
do i = 5 for c + 1
  c = 10
  say 'count' i
end
do 3
  say 'three'
end
k = 2
do k
  k = 5
  say 'k'
end
do 2
  do 2
    say 'inner'
  end
end
x = 0
do while x < 3
  x = x + 1
end
say 'while' x
do until x > 5
  x = x + 1
end
say 'until' x
do forever
  x = x + 1
  if x > 8 then leave_by_call = 1
  if x > 8 then exit
end
