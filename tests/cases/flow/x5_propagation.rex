x = 5
say x
