/* a loop with an empty body tests UNTIL with the control variable's value after each step */
do j = 1 until j > 3
end
say j
do j=1 until j>3;end;say j
do k = 2 by 3 until k > 10; end
say k
do m = 1 to 20 until m * m > 30
end
say m
say firstover(5) firstover(12)
do i = 1 to 3
  do n = i until n >= i * 2
  end
  say i n
end
exit
firstover: procedure
  parse arg limit
  do c = 1 until c > limit
  end
  return c
