/* recursive routines with their own variables, and loops inside routines that LEAVE, ITERATE,
   RETURN and EXIT */
n = 'outer'
say 'fact(6) =' fact(6)
say 'fib(10) =' fib(10)
say 'n is still' n
say 'first even after 7:' firstEven(7)
call skipOdd 9
say 'counted' counted
call depth 1
say 'sum to 5:' sumTo(5)
call stopInLoop
say 'not reached'
exit

fact: procedure
  arg n
  if n <= 1 then return 1
  return n * fact(n - 1)

fib: procedure
  parse arg n
  if n < 2 then return n
  return fib(n - 1) + fib(n - 2)

firstEven: procedure
  arg from
  do i = from by 1
    if i // 2 = 0 then return i
  end

skipOdd: procedure expose counted
  arg top
  counted = 0
  do i = 1 to top
    if i // 2 = 1 then iterate
    do j = 1 to 10
      if j > 2 then leave
      counted = counted + 1
    end
  end
  return

depth: procedure
  arg level
  do k = 1 to 3
    if (k = 2) & (level < 3) then call depth level + 1
  end
  say 'depth' level 'k' k
  return

sumTo: procedure
  arg top
  total = 0
  do i = 1
    if i > top then leave
    total = total + i
  end
  return total

stopInLoop:
  do i = 1 to 5
    say 'loop' i
    if i = 3 then exit
  end
  return
