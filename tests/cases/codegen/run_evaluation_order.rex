/* operands with effects run left to right under every C compiler */
n = 10
say next(1) next(1) next(1)
x = next(1) + next(1)
say x
say next(1) || (next(1) || next(1))
say next(1) - next(1) next(1) * 2
if next(1) < next(1) then say 'in order'
say length(next(1) next(1)) n
exit
next: n = n + 1
  return n
