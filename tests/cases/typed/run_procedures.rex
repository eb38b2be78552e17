/* Each procedure has its own whole-number variables; routines without PROCEDURE share them */
i = 0
total = 0
do i = 1 to 3
  total = total + inner(i)
end
say 'total' total 'i' i
say 'depth' depth(4)
count = 0
do 5
  call bump
  count = count + 10
end
say 'shared count' count
do k = 1 to 10
  if k = 3 then call skip
end
say 'shared control variable' k
n = 7
call unset_inside
say 'caller keeps' n
exit
inner: procedure
  arg limit
  i = 100
  do j = 1 to 2
    i = i + j
  end
  return i + limit
depth: procedure
  arg level
  here = 0
  do j = 1 to level
    here = here + j
  end
  if level > 1 then here = here + depth(level - 1)
  return here
bump:
  count = count + 1
  return
skip:
  k = k + 5
  return
unset_inside: procedure
  say 'inside' n
  n = 1
  n = n + 1
  say 'inside now' n
  return
