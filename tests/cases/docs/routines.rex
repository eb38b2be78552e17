say fact(5)
exit
fact: procedure
  arg n
  if n < 2 then return 1
  return n * fact(n - 1)
