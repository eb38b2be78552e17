/* SYMBOL and VALUE after DROP of variables, elements and DROP (list), and of a variable only VALUE made */
x = 5; a.1 = 2; a.2 = 3
say symbol('x') symbol('a.1')
drop x a.1
say symbol('x') symbol('a.1') symbol('a.2') x a.1
list = 'a.2 y'
y = 1
drop (list)
say symbol('a.2') symbol('y') a.2 y value('y')
call value 'q', 4
list = 'q'
drop (list)
say symbol('q') q
