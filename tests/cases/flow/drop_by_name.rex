/* DROP (list) may drop any variable: nothing is propagated in such a program */
x = 5
list = 'x'
drop (list)
say x
