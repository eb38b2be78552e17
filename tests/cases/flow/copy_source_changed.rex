parse arg x
y = x
x = x + 1
say y
say x
