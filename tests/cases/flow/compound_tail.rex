i = 1
say a.i
