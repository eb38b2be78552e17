total = 0
do i = 1 to 10
  if i = 3 then iterate    /* skip three */
  if i > 6 then leave      /* stop after six */
  total = total + i
end
say 'total' total 'i' i
do j = 1 to 3
  do k = 1 to 3
    if k = 2 then iterate j
    if j = 3 then leave j
    say 'pair' j k
  end k
end j
say 'j' j 'k' k
n = 0
do forever
  n = n + 1
  if n < 3 then iterate
  say 'forever' n
  if n = 4 then leave
end
m = 1
do until m > 50
  m = m + 10
  if m = 31 then iterate
  say 'until' m
end
w = 0
do while w < 30
  w = w + 7
  if w < 20 then iterate
  say 'while' w
end
do 3
  say 'counted'
  leave
  say 'never'
end
x = 1
do forever
  leave
  x = 5
end
say 'x' x
do c = 1 to 3
  do while 1 = 1
    do until 1 = 1
      leave c
    end
  end
end
say 'c' c
do until 1 = 1
  say 'once'
  iterate
  say 'never'
end
do i = 1 to 2
  if i = 1 then do until 1 = 1
    leave
  end
  else say i
end
select
  when 1 = 1 then do until 1 = 1
    iterate
  end
end
say "ok"
x = 1
do i = 1 to 5
  select
    when i = 2 then iterate
    when i = 4 then leave
    otherwise x = x + i
  end
  say 'i' i x
end
say x i
y = 1
do forever
  select
    when y > 0 then leave
    otherwise nop
  end
  y = 7
end
say y
say 'end'
