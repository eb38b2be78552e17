/* variables, stems, constants of every kind and compound tails */
a.i.1 = 5
b. = 'all'
x = 1.5
y = a.i.1 a.x.70000 a.
say x y
