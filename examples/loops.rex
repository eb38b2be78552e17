/* loops.rex: every kind of DO loop */
do i = 1 to 9 by 2
  say 'odd' i
end
do 3
  say 'three times'
end
n = 0
do while n < 4
  n = n + 1
end
say 'while stopped at' n
do until n = 0
  n = n - 1
end
say 'until stopped at' n
do i = 1 for 4
  say 'for' i
end
