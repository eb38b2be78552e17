/* Decimal results read as tails, by SYMBOL and VALUE, DATATYPE, PARSE VALUE, routines and their
   RESULT, plain comparisons with and without fuzz (against literals too), loops and SELECT. */
x = 0.5 * 3
a.x = 'one'
say a.x a.1.5 symbol('a.x') value('x') datatype(x) datatype(x, 'N') datatype(x, 'W')
parse value x * 2 with p '.' q
say p q
call show x / 3
say result
say twice(x) (x * 2) == '3.0'
numeric fuzz 1
y = 1.00000001 * 1
say (y = 1) (1 = y) (y == 1) (y > 1) (y < 1.0000001) (y <> 1)
numeric fuzz 0
say (y = 1) (1 = y) (y > 1) (2 > y) (0 < y) (y >= 1)
do z = 0.25 to 1 by 0.25
  say z z * 2 z + 0
end
select
  when x = 1.5 then say 'yes' x
  otherwise say 'no'
end
say 1.5 * 2 || 'x' '['1 / 4']' abs(x) x x
drop x
say x
t = 3.00 * 1
say t / 1 t % 1 t // 2 t ** 2 -t +t
/* A number with decimal places is no boolean, even one that equals 1 */
b = 0.5 * 2
if b then say 'not reached'
exit
show: procedure
  say 'show' arg(1)
  return arg(1) * 3
twice: procedure
  parse arg v
  return v + v
