/* Loops whose control variable, limit and step are whole numbers run on C integers */
n = 5
do i = 1 to n
  line = ''
  do j = 1 to n - i + 1
    line = line || j
  end
  say i line
end
do i = 10 to 1 by -3
  say 'down' i
end
step = 2
do d = 1 to 6 by step
  say 'by a variable' d
end
do i = 0 to 20 by 7 for 2
  say 'for' i
end
do i = 1 to 10
  if i // 2 = 0 then iterate
  if i > 7 then leave
  say 'odd' i
end
say 'left at' i
do i = 1 to 10
  i = i * 2
  say 'doubled' i
end
do i = 1 to 4.5
  say 'to a fraction' i
end
limit = 2
do i = 1 to limit * 2
  limit = 10
  say 'limit evaluated once' i
end
x = 0
do until x >= 30
  x = x + 7
end
say 'until' x
y = 100
do while y > 3 * 5
  y = y % 2
end
say 'while' y
do i = 32766 to 32769
  say 'sixteen bits' i
end
do i = 999999998 to 999999999
  say 'near the precision' i
end
say 'after' i
