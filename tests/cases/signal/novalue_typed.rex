/* optimized, the whole-number variables of a routine that runs many times still raise NOVALUE
   where they could be unset: the loop counter is set before it is read, the sum is not */
signal on novalue
call count 3
call count 30
exit
count: procedure
  k = 1
  do i = 1 to arg(1)
    k = k + i
  end
  say k i
  do while k < 20
    total = total + k
    k = k + 1
  end
  say 'total' total
  return
novalue: say 'trapped' condition('D') sigl
