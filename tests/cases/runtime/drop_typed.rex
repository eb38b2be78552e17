/* DROP of variables kept in C integers: by name and through a list, in a routine that runs
   more than once */
do round = 1 to 2
  call work round
end
exit
work:
  n = 0
  do i = 1 to 3
    n = n + i
  end
  m = n * 2
  list = 'n'
  if arg(1) = 2 then drop (list)
  say n m
  m = m + 1
  drop m
  say m n
  return
