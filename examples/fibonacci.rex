/* fibonacci.rex: recursive routines with their own variables */
do n = 1 to 15
  say 'fib(' || n || ') =' fib(n)
end
exit

fib: procedure
  arg n
  if n < 3 then return 1
  return fib(n - 1) + fib(n - 2)
