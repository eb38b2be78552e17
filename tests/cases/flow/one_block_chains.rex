x = 1
y = x
say x
