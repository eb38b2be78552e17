x = 1
say x
say x
