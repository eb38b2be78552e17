parse arg x
y = x
say y
