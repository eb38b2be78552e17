/* DROP (list): the names a variable holds, looked up when the statement runs */
list = 'x y a.'
x = 1; y = 2; a.1 = 3
drop (list)
say x y a.1 list
list = 'b.1'
b.1 = 7; b.2 = 8
drop (list)
say b.1 b.2
i = 2; c.2 = 'two'; c.x.i = 'deep'
list = 'c.i C.X.I'
drop (list)
say c.2 c.x.2
list = 'n 1abc .x a+b  '
n = 'still'
drop (list) z
say n z
count = 0
do i = 1 to 3
  count = count + i
end
names = 'count'
drop (names)
say count i
