/* fibonacci.rex: recursive calls */
say 'fib(27) =' fib(27)
exit

fib: procedure
  arg n
  if n < 3 then return 1
  return fib(n - 1) + fib(n - 2)
