/* recursion with PROCEDURE, arguments, results in REXX order, hidden variables */
say fact(7) fib(15)
call show 'a' 'b  c'
n = 10
say nextval(1) nextval(1) nextval(1)
x = 'outer'
call setx
say x
say depth(1)
exit
fact: procedure
arg n
if n < 2 then return 1
return n * fact(n - 1)
fib: procedure
parse arg n
if n < 2 then return n
return fib(n - 1) + fib(n - 2)
show: procedure
parse arg a b
say 'show' a '|' b
return
nextval: n = n + 1
return n
setx: procedure
say x
x = 'inner'
return
depth: procedure
arg d
if d = 100 then return d
return depth(d + 1)
