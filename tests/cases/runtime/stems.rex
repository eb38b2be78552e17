/* stems as arrays and tables: unset compounds, tails from variables, defaults, PROCEDURE */
say a.1 a.fred
i = 7
a.i = 'seven'
say a.i a.7 a.8
j = 'x'
b.i.j = 'ix'
say b.7.X b.i.j b.i.k
x = 'fred'
say c.x c.
a. = 0
say a.i a.99 a.
a.5 = a.5 + 1
say a.5 a.6
do n = 1 to 10000
  s.n = n * 2
end
say s.1 s.5000 s.10000 s.10001
a.1 = 'outer'
call p
say a.1 a.2
call r 3
exit
p: procedure
say a.1 a.
a.1 = 'inner'
a. = 'd'
say a.1 a.2 a.
return
r: procedure
arg n
s.n = n
if n > 0 then call r n - 1
say n s.n s.0
return
