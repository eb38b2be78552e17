x = 1
say y
