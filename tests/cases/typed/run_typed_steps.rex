/* Loops stepped by a typed variable or expression: the step is taken once when the loop begins
   (a body that changes what it names does not change it), a negative step counts down, and a
   control variable that passes a billion leaves the C integers for REXX arithmetic */
k = 3
line = ''
do i = 1 to 20 by k
  k = k + 10
  line = line i
end
say 'by k:' line 'k' k
d = 2
line = ''
do i = 10 to 1 by 1 - d * 2
  line = line i
end
say 'down:' line
step = 7
line = ''
do i = 999999980 to 1000000010 by step
  line = line i
end
say 'past:' line
n = 0
line = ''
do i = 5 to 40 by n * n + 4
  n = n + 1
  line = line i
end
say 'squares:' line 'n' n
