x = 1
x = 2
x = 3
if c then x = 4
say x
