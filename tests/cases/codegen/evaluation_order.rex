/* operands with effects are evaluated left to right in statements of their own */
say next(0) next(0) next(0)
say linein(f) linein(f)
x = next(0) + next(0)
x = next(0) || (next(0) || next(0))
x = f(next(0), next(0))
if next(0) = next(0) then nop
say next(0) 'plain' a + 1 b + 1
exit
next: return 1
f: return 2
