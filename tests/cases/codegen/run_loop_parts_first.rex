/* a loop's TO, BY and FOR are evaluated before the control variable takes its start value */
t = 10
do t = 1 to t
end
say t
t = 10
do t=1 to t; end; say t
t = 3
do t = t * 2 to t + 5 by t - 2
  say 'step' t
end
k = 2
do k = 1 for k
  say 'for' k
end
say 'k' k
n = 4
do n = 1 to limit()
end
say 'n' n
say counted(6) counted(2)
do i = 1 to 2
  j = 5
  do j = 1 to j by i
  end
  say 'inner' i j
end
exit
limit: return n + 1
counted: procedure
  parse arg c
  do c = 1 to c
  end
  return c
